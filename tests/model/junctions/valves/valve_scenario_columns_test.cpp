// The four valve types: scenario delta lines rebuild the full type part,
// data origins, and Model Data rows that stay aligned with their headers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "platform/grid.h"
#include "tests/model/junctions/valves/valve_test_env.h"

namespace korvi::testing {
namespace {

std::string ScenarioPart(CJctType& t, int16_t action, const std::string& own, const std::string& parent,
                         int16_t& source) {
  int32_t ip = 2;
  int32_t pp = 2;
  int16_t sv = 2;
  int16_t pv = 2;
  source = 2;
  return t.BuildJctTypeScenarioData(action, ip, own, 0, pp, parent, 0, 0, source, "Child", -1, &sv, 16, &pv);
}

struct ValveSetup {
  int16_t type;
  std::function<void(CJctType&)> base;    // the parent scenario's data
  std::function<void(CJctType&)> change;  // what the child changes
  int16_t originEntry;                     // data group of the change
};

class ValveScenarioLine : public ::testing::TestWithParam<int> {};

std::vector<ValveSetup> Setups() {
  return {
      {JctTypeNum::CheckValve,
       [](CJctType& t) {
         auto& v = dynamic_cast<CJctCheckValve&>(t);
         v.SetLossType(2);
         v.SetCurveFitConstant(0, 2.0f);
         v.AddLossMultiplier(0.5f, 1.1f, 0, 1, 0, 1, 0, 1, 0);
         v.AddConstraint("S");
         v.DeltaPressureUnits = "psid";
       },
       [](CJctType& t) { dynamic_cast<CJctCheckValve&>(t).SetLossValueUser(9.0f); }, 2},
      {JctTypeNum::ReliefValve,
       [](CJctType& t) {
         auto& v = dynamic_cast<CJctReliefValve&>(t);
         v.ValveType = 2;
         v.CrackPressure = 20.0f;
         v.CrackPressureUnits = "psid";
       },
       [](CJctType& t) { dynamic_cast<CJctReliefValve&>(t).BackPressure = 15.0f; }, 8},
      {JctTypeNum::ControlValve,
       [](CJctType& t) {
         auto& v = dynamic_cast<CJctControlValve&>(t);
         v.AddOpenPct(0, 0, 0, 0.6f);
         v.AddOpenPct(100, 80, 5, 0.7f);
         v.AddTransientData(0, 0.0f, 50.0f);
         v.AddTransientData(0, 1.0f, 60.0f);
       },
       [](CJctType& t) {
         auto& v = dynamic_cast<CJctControlValve&>(t);
         v.ControlValue = 75.0f;
         v.ControlUnits = "psia";
       },
       3},
      {JctTypeNum::ThreeWayValve,
       [](CJctType& t) {
         auto& v = dynamic_cast<CJctThreeWayValve&>(t);
         v.AddOpenPct(0, 0, 0, 10, 1);
         v.AddOpenPct(100, 10, 1, 0, 0);
         v.PctOpen = 50.0f;
         v.AddConstraint("T");
       },
       [](CJctType& t) { dynamic_cast<CJctThreeWayValve&>(t).SetCv2(4.0f); }, 5},
  };
}

TEST_P(ValveScenarioLine, DeltaRebuildsTheFullLineAndMarksItsOrigin) {
  const ValveSetup s = Setups()[static_cast<size_t>(GetParam())];
  ValveEnv env;
  CJctType& parentType = *env.AddJct(s.type, 1).SpecificJunctionType();
  s.base(parentType);
  const std::string parent = parentType.BuildJctTypeData(false);
  CJctType& childType = *env.AddJct(s.type, 2).SpecificJunctionType();
  s.base(childType);
  s.change(childType);
  const std::string child = childType.BuildJctTypeData(false);
  ASSERT_NE(child, parent);

  CJctType& scratch = *env.AddJct(s.type, 3).SpecificJunctionType();
  int16_t source = 0;
  const std::string delta = ScenarioPart(scratch, 2, child, parent, source);
  EXPECT_EQ(source, 1);
  EXPECT_LT(delta.size(), child.size());
  EXPECT_EQ(ScenarioPart(scratch, 1, delta, parent, source), child);
  EXPECT_EQ(ScenarioPart(scratch, 4, delta, parent, source), child);
  EXPECT_EQ(scratch.DataOrigin(s.originEntry), "Child");

  // A line equal to its parent gives a delta that rebuilds the parent.
  const std::string same = ScenarioPart(scratch, 2, parent, parent, source);
  EXPECT_EQ(ScenarioPart(scratch, 1, same, parent, source), parent);
}

INSTANTIATE_TEST_SUITE_P(FourValveTypes, ValveScenarioLine, ::testing::Range(0, 4));

class ValveModelDataColumns : public ::testing::TestWithParam<int16_t> {};

TEST_P(ValveModelDataColumns, EveryRowCellLiesUnderItsHeader) {
  ValveEnv env;
  CJctCommon& j = env.AddJct(GetParam(), 1);
  CJctType& t = *j.SpecificJunctionType();
  for (int16_t id = 100; id <= 131; ++id) {
    Grid grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetRow(0);
    int16_t col = 0;
    t.LoadJctTypeMDHeader(grid, col, id);
    std::string row;
    t.FillJctTypeMDGrid(j, grid, id, row);
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), col) << "parameter " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(FourValveTypes, ValveModelDataColumns,
                         ::testing::Values(JctTypeNum::CheckValve, JctTypeNum::ReliefValve,
                                           JctTypeNum::ControlValve, JctTypeNum::ThreeWayValve));

TEST(CheckValveLossFactor, CvValveBetweenLargerPipes) {
  ValveEnv env;
  env.AddPipe(1, 4.0f * 0.08333333f);
  env.AddPipe(2, 4.0f * 0.08333333f);
  CJctCommon& j = env.AddJct(JctTypeNum::CheckValve, 1);
  j.AddPipe(1, false, false);
  j.AddPipe(-2, false, false);
  CJctCheckValve& v = ValveEnv::Type<CJctCheckValve>(j);
  v.SetLossValueUser(100.0f);
  v.SetRestrictedArea(0.7f);  // Xt
  v.SetIDUnits("inches");
  v.SetID(2.0f);
  v.UpdateBaseAreaSqFt();  // upstream pipe area: the loss factors follow
  EXPECT_GT(v.BaseAreaSqFt(), 0.0f);
  EXPECT_NEAR(v.XtSolver(), 0.7f, 1e-6);
  EXPECT_NEAR(v.FP, 0.7924f, 1e-3);
  EXPECT_NEAR(v.XtpSolver, 0.7271f, 1e-3);

  // A K valve keeps FP 1 and its Xt values.
  v.SetLossType(1);
  int32_t kind = 0;
  v.UpdateLossFactor(kind);
  EXPECT_FLOAT_EQ(v.FP, 1.0f);
  EXPECT_NEAR(v.XtpSolver, 0.7271f, 1e-3);
}

}  // namespace
}  // namespace korvi::testing
