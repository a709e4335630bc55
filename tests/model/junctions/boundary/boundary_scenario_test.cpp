// Scenario lines, copying and parameter changes of the boundary types.

#include <gtest/gtest.h>

#include <string>

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/junctions/boundary/boundary_test_env.h"

namespace korvi::testing {
namespace {

//! The type part built from a scenario's type part over the parent's.
std::string Build(CJctType& type, int16_t action, const std::string& scenario, const std::string& parent,
                  int16_t pipes, int16_t* source = nullptr, const std::string& name = "Child",
                  bool usesVersions = true) {
  int32_t pos = 2;
  int32_t parentPos = 2;
  int16_t dataSource = 2;
  int16_t scenVer = 0;
  int16_t parentVer = 0;
  std::string result = type.BuildJctTypeScenarioData(action, pos, scenario, pipes, parentPos, parent, pipes, 0,
                                                     dataSource, name, -1, &scenVer, 0, &parentVer);
  if (source != nullptr) *source = dataSource;
  if (usesVersions) {
    EXPECT_EQ(scenVer, 2);
    EXPECT_EQ(parentVer, 2);
  }
  return result;
}

bool OnlyCommasAndMarks(const std::string& text) {
  for (char c : text)
    if (c != ',' && c != '-' && (c < '0' || c > '9')) return false;
  return true;
}

class BoundaryScenario : public ::testing::Test {
 protected:
  BoundaryEnv env;
};

TEST_F(BoundaryScenario, DeadEndFieldsAndDataOrigins) {
  CJctDeadEnd& d = *env.Make(JctTypeNum::DeadEnd, 1, {2}).JDeadEnd();
  int16_t source = 0;
  EXPECT_EQ(Build(d, 2, ",3,NA", ",3,NA", 1, &source), ",,");
  EXPECT_EQ(source, 2);
  EXPECT_EQ(Build(d, 2, ",2,NA", ",3,NA", 1, &source), ",2,");
  EXPECT_EQ(source, 1);
  EXPECT_EQ(Build(d, 1, ",,", ",3,NA", 1), ",3,NA");
  EXPECT_EQ(Build(d, 3, ",2,NA", ",3,NA", 1), "");
  Build(d, 4, ",2,", ",3,NA", 1, nullptr, "Hot Day");
  EXPECT_EQ(d.DataOrigin(2), "Hot Day");
  EXPECT_EQ(d.DataOrigin(3), "");
  d.SetDataOrigin(3, "ignored");
  EXPECT_EQ(d.DataOrigin(4), "");
}

TEST_F(BoundaryScenario, AssignedPressureDeltaRebuildsItsParent) {
  CJctCommon& pj = env.Make(JctTypeNum::PressureKnown, 1, {2, 3});
  CJctPressureKnown& p = *pj.JPresKnown();
  p.Pressure = 20.0f;
  p.PressureUnits = "psia";
  p.SetK_In(2, 0.4f);
  p.AddTransientData(0, 0.0f, 20.0f);
  p.AddTransientData(0, 4.0f, 25.0f);
  const std::string parent = p.BuildJctTypeData(false);

  const std::string same = Build(p, 2, parent, parent, 2);
  EXPECT_TRUE(OnlyCommasAndMarks(same)) << same;
  EXPECT_EQ(Build(p, 1, same, parent, 2), parent);

  p.Pressure = 22.0f;
  p.SetK_In(1, 0.1f);
  p.AddTransientData(0, 8.0f, 21.0f);
  const std::string changed = p.BuildJctTypeData(false);
  int16_t source = 0;
  const std::string delta = Build(p, 2, changed, parent, 2, &source);
  EXPECT_EQ(source, 1);
  EXPECT_NE(delta.find(",22,"), std::string::npos);
  EXPECT_EQ(Build(p, 1, delta, parent, 2), changed);
  Build(p, 4, delta, parent, 2, nullptr, "Scenario B");
  EXPECT_EQ(p.DataOrigin(2), "Scenario B");  // the pressure group
  EXPECT_EQ(p.DataOrigin(6), "Scenario B");  // the per-pipe table
  EXPECT_EQ(p.DataOrigin(3), "");            // the temperature was inherited
}

TEST_F(BoundaryScenario, ComponentComparisonIgnoresTheBaseAreaUnits) {
  CJctPressureKnown& p = *env.Make(JctTypeNum::PressureKnown, 1, {2}).JPresKnown();
  const std::string component = p.BuildJctTypeData(true);
  p.SetBaseAreaUnits("feet2");
  std::string diff = Build(p, 3, p.BuildJctTypeData(true), component, 0);
  EXPECT_FALSE(IsOnlyCommasFrom(diff, 1));
  EXPECT_TRUE(IsOnlyCommasFrom(p.RemoveNonCustomData(diff), 1));
  p.Pressure = 5.0f;
  diff = Build(p, 3, p.BuildJctTypeData(true), component, 0);
  EXPECT_FALSE(IsOnlyCommasFrom(p.RemoveNonCustomData(diff), 1));
}

TEST_F(BoundaryScenario, FlowTypeZeroCarriesNoFlow) {
  CJctFlowKnown& f = *env.Make(JctTypeNum::FlowKnown, 1, {-2}).JFlowKnown();
  // The assigned flow has no data version of its own to hand back.
  EXPECT_EQ(Build(f, 1, ",0,12,kg/sec", ",1,10,lbm/sec", 1, nullptr, "Child", false), ",0,0,None");
  EXPECT_EQ(Build(f, 1, ",,12,kg/sec", ",0,10,lbm/sec", 1, nullptr, "Child", false), ",0,0,None");
  EXPECT_EQ(Build(f, 1, ",,12,", ",1,10,lbm/sec", 1, nullptr, "Child", false), ",1,12,lbm/sec");
}

TEST_F(BoundaryScenario, TankTablesAndFieldsRebuildWhole) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  t.TankVolumeData()->AddXYData(1.0f, 2.0f, 1, CRawDataSet::kAppendPoint);
  const std::string parent = t.BuildJctTypeData(false);
  t.TankVolumeData()->AddXYData(3.0f, 4.0f, 1, CRawDataSet::kAppendPoint);
  t.SurfacePressure = 3.0f;
  const std::string changed = t.BuildJctTypeData(false);
  const std::string delta = Build(t, 2, changed, parent, 1);
  EXPECT_EQ(Build(t, 1, delta, parent, 1), changed);
  EXPECT_EQ(Build(t, 1, Build(t, 2, parent, parent, 1), parent, 1), parent);
  EXPECT_EQ(t.RemoveNonCustomData(",0,5,None"), ",,5,None");
}

TEST_F(BoundaryScenario, OldTankLinesCarryTwoLossFactorsAndSevenFields) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  const std::string scenario = ",1,2,0,feet,5,psia,62.4,lbm/ft3,60,more";
  const std::string parent = ",1,3,0,feet,4,psia,62.4,lbm/ft3,60,more";
  int32_t pos = 2;
  int32_t parentPos = 2;
  int16_t source = 2;
  int16_t scenVer = 0;
  int16_t parentVer = 0;
  const std::string delta =
      t.BuildJctTypeScenarioData(2, pos, scenario, 1, parentPos, parent, 1, 0, source, "Old", 6, &scenVer, 6, &parentVer);
  EXPECT_EQ(delta, ",,2,,,5,,,,");
  EXPECT_EQ(source, 1);
  EXPECT_EQ(scenVer, 0);
}

TEST_F(BoundaryScenario, CopyBetweenJunctionsOfTheSameType) {
  CJctCommon& a = env.Make(JctTypeNum::Tank, 1, {2, 3});
  CJctTank& s = *a.JTank();
  s.SetK_In(2, 4.0f);
  s.JctCostDBDesc = "Source";
  s.SetOptimizeFlag(2);
  s.TransientModel = 1;
  s.AddTransientData(1, 0.0f, 9.0f);
  CJctCommon& b = env.Make(JctTypeNum::Tank, 2, {4, 5, 6});
  CJctTank& t = *b.JTank();
  t.SetK_In(3, 7.0f);
  t.CopyJctTypeFrom(a);
  EXPECT_EQ(t.K_In(2), 4.0f);
  EXPECT_EQ(t.K_In(3), 7.0f);  // beyond the source's pipes: kept
  EXPECT_EQ(t.JctCostDBDesc, "NA");
  EXPECT_EQ(t.OptimizeFlag(), 2);
  EXPECT_EQ(t.TransientModel, 1);
  EXPECT_EQ(t.TransientData(1)->NumDataPoints(), 1);
  EXPECT_NE(t.TransientData(1), s.TransientData(1));  // points, not the table

  CJctCommon& other = env.Make(JctTypeNum::DeadEnd, 3, {7});
  other.JDeadEnd()->SetOptimizeFlag(3);
  t.CopyJctTypeFrom(other);
  EXPECT_EQ(t.OptimizeFlag(), 2);
}

struct ChangeCase {
  int16_t type;
  int32_t id;
  int32_t code;
  float real;
  int16_t integer;
  int32_t status;
};

class BoundaryChange : public ::testing::TestWithParam<ChangeCase> {
 protected:
  BoundaryEnv env;
};

TEST_P(BoundaryChange, StatusOfOneChange) {
  const ChangeCase c = GetParam();
  CJctCommon& j = env.Make(c.type, 1, {-2});
  if (CJctTank* t = j.JTank()) t->SurfacePressureUnits = "psig";
  if (CJctPressureKnown* p = j.JPresKnown()) p->PressureUnits = "psia";
  if (CJctFlowKnown* f = j.JFlowKnown()) f->TemperatureUnits = "deg. C";
  EXPECT_EQ(j.SpecificJunctionType()->ChangeJctSpecificParams(c.id, c.code, c.real, c.integer, ""), c.status);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boundary, BoundaryChange, ::testing::Values(
  ChangeCase{JctTypeNum::DeadEnd,       5,   11, 0,   1, 4},
  ChangeCase{JctTypeNum::DeadEnd,       5,   11, 0,   2, 0},
  ChangeCase{JctTypeNum::DeadEnd,       5,    1, 0,   2, 5},
  ChangeCase{JctTypeNum::DeadEnd,       4,   11, 0,   0, 2},
  ChangeCase{JctTypeNum::Tank,        200,    1, -5,  0, 0},   // -5 psig is above vacuum
  ChangeCase{JctTypeNum::Tank,        202,    1, 5,   0, 2},
  ChangeCase{JctTypeNum::Tank,          5,   11, 0,   3, 0},
  ChangeCase{JctTypeNum::PressureKnown, 400,  1, 0,   0, 4},   // 0 psia
  ChangeCase{JctTypeNum::PressureKnown, 402,  1, 1,   0, 2},
  ChangeCase{JctTypeNum::PressureKnown, 4,   11, 0,   1, 0},
  ChangeCase{JctTypeNum::PressureKnown, 4,   11, 0,   2, 4},
  ChangeCase{JctTypeNum::FlowKnown,   300,    1, 0,   0, 4},
  ChangeCase{JctTypeNum::FlowKnown,   301,    1, -10, 0, 0},   // -10 deg. C
  ChangeCase{JctTypeNum::FlowKnown,   302,    1, 1,   0, 2},
  ChangeCase{JctTypeNum::FlowKnown,     5,   11, 0,   5, 4}));
// clang-format on

}  // namespace
}  // namespace korvi::testing
