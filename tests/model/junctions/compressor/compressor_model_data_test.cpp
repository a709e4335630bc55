// Model Data columns of the compressor: defaults, choice items, headers and
// cells that always match in number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/not_specified.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

std::vector<std::string> Cells(const std::string& clip) {
  std::vector<std::string> v;
  size_t at = 0;
  while ((at = clip.find('\t', at)) != std::string::npos) {
    const size_t next = clip.find('\t', at + 1);
    v.push_back(clip.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
    at = at + 1;
  }
  return v;
}

struct CompressorModelDataTest : ::testing::Test {
  testing::TypeEnv env;
  CJctCommon& jct = env.AddJct(JctTypeNum::Compressor, 3);
  CJctCompressor& c = *jct.JCompressor();
  Grid grid;

  std::vector<std::string> Row(int16_t id) {
    std::string clip;
    c.FillJctTypeMDGrid(jct, grid, id, clip);
    return Cells(clip);
  }
};

TEST_F(CompressorModelDataTest, DefaultListAndChoiceItems) {
  OneBased<int16_t> common;
  for (int16_t id : {2, 9, 5, 6, 3}) common.Add(id);
  c.SetMDDefaults(common, 5, 0);
  std::vector<int16_t> ids;
  for (int16_t i = 1; i <= c.NumMDParams(); ++i) ids.push_back(c.MDParam(i));
  EXPECT_EQ(
      ids, (std::vector<int16_t>{2, 9, 5, 6, 3, 101, 102, 105, 103, 118, 119, 123, 151, 106, 107, 124, 115, 116, 117}));

  ListBox list("List");
  list.SetMultiSelect(1);
  for (int i = 0; i < 12; ++i) {
    list.AddItem("common " + std::to_string(i));
    list.SetItemData(i, i == 0 ? 2 : 1000 + i);
  }
  int16_t insert = 7;
  c.FillJctTypeMDSelection(list, insert);
  EXPECT_EQ(insert, 24);
  EXPECT_EQ(list.List(8), "Special Condition");
  EXPECT_EQ(list.List(24), "Constraint List");
  EXPECT_EQ(list.List(25), "common 8");
  EXPECT_TRUE(list.Selected(0));
  EXPECT_TRUE(list.Selected(9));    // 102
  EXPECT_FALSE(list.Selected(14));  // 121 is not chosen
}

TEST_F(CompressorModelDataTest, HeaderAndCellsAgreeForEveryId) {
  c.SetCompressorType(1);
  for (int16_t id = 100; id <= 160; ++id) {
    int16_t col = 4;
    c.LoadJctTypeMDHeader(grid, col, id);
    EXPECT_EQ(Row(id).size(), static_cast<size_t>(col - 4)) << id;
  }
  EXPECT_EQ(Row(102), (std::vector<std::string>{"Vol. Flow"}));
  EXPECT_EQ(Row(103), (std::vector<std::string>{"N/A"}));
  EXPECT_EQ(Row(118), (std::vector<std::string>(4, "")));
  EXPECT_EQ(Row(106), (std::vector<std::string>{""}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{}));
}

TEST_F(CompressorModelDataTest, CurveCompressorCells) {
  EXPECT_EQ(Row(103), (std::vector<std::string>{"Undefined"}));
  c.AddPumpConfig();
  c.CurrentConfig = 1;
  CCompressorConfiguration& cfg = *c.CompConfig(1);
  cfg.NumCurveFitConsts = 3;
  for (int16_t k = 0; k < 3; ++k) cfg.SetCurveFitConstant(k, k + 1.0f);
  EXPECT_EQ(Row(119), (std::vector<std::string>{"1", "2", "3", "0", "0"}));
  c.Speed = 0.85f;
  EXPECT_EQ(Row(106), (std::vector<std::string>{"85"}));
  c.ControlUnits = "psia";
  c.ControlPressureStagnation = 0;
  c.SetControlType(4);
  EXPECT_EQ(Row(106), (std::vector<std::string>{""}));
  EXPECT_EQ(Row(152)[2], "Discharge Stagnation");
  c.SetOptimizeFlag(4);
  EXPECT_EQ(Row(115), (std::vector<std::string>{"None"}));
  EXPECT_EQ(Row(116), (std::vector<std::string>{"N/A"}));
  EXPECT_EQ(Row(117), (std::vector<std::string>{"None"}));
  c.AddConstraint("A");
  c.AddConstraint("B");
  EXPECT_EQ(Row(117), (std::vector<std::string>{"A, B"}));
  EXPECT_EQ(Row(124), (std::vector<std::string>{"Adiabatic"}));
}

}  // namespace
}  // namespace korvi
