// Optimization options of the compressor, orifice and screen: constraint
// list edits, spreadsheet parameter changes and component differences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/not_specified.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_screen.h"

namespace korvi {
namespace {

std::vector<std::string> Names(const CJctType& t) {
  std::vector<std::string> v;
  for (int16_t i = 1; i <= t.NumConstraints(); ++i) v.push_back(t.ConstraintName(i));
  return v;
}

TEST(OptimizationOptions, ConstraintListEdits) {
  CJctCompressor c;
  c.AddConstraint("  A  ");
  c.AddConstraint("");
  c.AddConstraint("B");
  c.AddConstraint("C");
  EXPECT_EQ(Names(c), (std::vector<std::string>{"A", "B", "C"}));
  c.DeleteConstraint(1);
  EXPECT_EQ(Names(c), (std::vector<std::string>{"C", "B"}));
  int16_t at = 0;
  EXPECT_FALSE(c.FindConstraint("b", at));
  EXPECT_EQ(at, 0);
  EXPECT_TRUE(c.FindConstraint("B", at));
  EXPECT_EQ(at, 2);
  c.RenameConstraint(2, " New ");
  EXPECT_EQ(c.ConstraintName(2), " New ");

  CJctOrifice o;
  for (const char* n : {"A", "B", "C"}) o.AddConstraint(n);
  EXPECT_FALSE(o.RemoveConstraint("ignored", 1));
  EXPECT_EQ(Names(o), (std::vector<std::string>{"B", "C"}));
  CJctOrifice p;
  p.AddConstraint("Old");
  p.CopyOptimizationData(o);
  EXPECT_EQ(Names(p), (std::vector<std::string>{"B", "C"}));
  o.RemoveConstraint("", 1);
  o.RemoveConstraint("", 1);
  EXPECT_EQ(o.NumConstraints(), 0);
  EXPECT_EQ(o.ConstraintName(1), "");
}

TEST(OptimizationOptions, CompressorParameterChanges) {
  CJctCompressor c;
  EXPECT_EQ(c.ChangeJctSpecificParams(5, 12, 0.0f, 1, ""), 4);
  EXPECT_EQ(c.OptimizeFlag(), 0);
  EXPECT_EQ(c.ChangeJctSpecificParams(5, 12, 0.0f, 2, ""), 0);
  EXPECT_EQ(c.OptimizeFlag(), 2);
  EXPECT_EQ(c.ChangeJctSpecificParams(5, 11, 0.0f, 5, ""), 4);
  EXPECT_EQ(c.ChangeJctSpecificParams(1700, 1, 85.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(c.Speed, 0.85f);
  EXPECT_EQ(c.ChangeJctSpecificParams(1700, 3, -100.0f, 0, ""), 4);
  EXPECT_FLOAT_EQ(c.Speed, 0.85f);
  EXPECT_EQ(c.ChangeJctSpecificParams(1701, 1, 5.0f, 0, ""), 4);
  EXPECT_EQ(c.DesignFlowHead(), 0.0f);
  EXPECT_EQ(c.ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 4);
  EXPECT_EQ(c.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 0);
  EXPECT_EQ(c.ChangeJctSpecificParams(9999, 1, 0.0f, 0, ""), 2);
}

TEST(OptimizationOptions, RestrictionParameterChanges) {
  CJctOrifice o;
  o.SetLossType(1);
  EXPECT_EQ(o.ChangeJctSpecificParams(1200, 1, 0.0f, 0, ""), 0);
  o.SetLossType(0);
  EXPECT_EQ(o.ChangeJctSpecificParams(1200, 1, 0.0f, 0, ""), 4);
  o.SetLossType(2);
  EXPECT_EQ(o.ChangeJctSpecificParams(1200, 1, 0.0f, 0, ""), 3);
  EXPECT_EQ(o.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 2);
  CJctScreen s;
  EXPECT_EQ(s.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""), 0);
  EXPECT_EQ(s.ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 4);
  EXPECT_EQ(s.ChangeJctSpecificParams(1400, 1, 2.5f, 0, ""), 0);
  EXPECT_FLOAT_EQ(s.LossValueUser(), 2.5f);
}

std::string NumberedFields(int count) {
  std::string text;
  for (int i = 2; i <= count; ++i) text += "," + std::to_string(i);
  return text;  // field 1 empty
}

TEST(OptimizationOptions, ComponentDifferenceLeavesOutModelFields) {
  CJctCompressor c;
  c.AddPumpConfig();
  c.CompConfig(1)->NumCurveFitConsts = 17;  // 34 + 12 = 46 fields
  for (int i = 0; i < 3; ++i) c.AddSealDrag("D", 1.0f, "hp");
  const std::string out = c.RemoveNonCustomData(NumberedFields(110));
  std::vector<int> emptied;
  for (int f = 2; f <= 110; ++f)
    if (GetNthField(f, out, 0).empty()) emptied.push_back(f);
  EXPECT_EQ(emptied, (std::vector<int>{4, 5, 13, 61, 62, 79, 80, 81, 82, 83, 86, 87, 88, 89, 100}));

  CJctOrifice o;
  o.NumCurveFitConsts = 3;
  o.OrificeType = 1;
  const std::string text = NumberedFields(30);
  EXPECT_EQ(GetNthField(20, o.RemoveNonCustomData(text), 0), "");
  EXPECT_EQ(GetNthField(19, o.RemoveNonCustomData(text), 0), "19");
  o.OrificeType = 2;
  EXPECT_EQ(o.RemoveNonCustomData(text), text);
}

}  // namespace
}  // namespace korvi
