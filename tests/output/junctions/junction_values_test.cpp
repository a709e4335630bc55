// The junction result getter over hand-built solved states: unit steps and
// marker rules of the state parameters, the net and through flows with the
// flow tolerance rule, accumulated masses, status codes, stored rows, and a
// sweep of every id over rows holding each marker.

#include <gtest/gtest.h>

#include <cmath>

#include "model/junctions/jct_catalogue.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_state.h"
#include "model/junctions/valves/jct_control_valve.h"

namespace korvi::testing {
namespace {

struct JunctionValues : ::testing::Test, JunctionOutputEnv {
  CPipe* p1 = nullptr;
  CPipe* p2 = nullptr;
  JunctionValues() {
    p1 = &AddSolvedPipe(1, 100.0f, 0.5f);
    p2 = &AddSolvedPipe(2, 100.0f, 0.5f);
    SetEnds(*p1, 3.0, {120, 110}, {601, 600}, {0.0, 0.0}, 1.4, 0.068559, {101, 100});
    SetEnds(*p2, 3.0, {100, 80}, {591, 590}, {0.0, 0.0}, 1.4, 0.068559, {99, 98});
  }
  OneBased<double> Get(int16_t id, const std::string& unit, int16_t rowSpec = 0, bool convert = true,
                       int32_t step = -1, bool fromFile = false) {
    OneBased<double> v(static_cast<size_t>(std::max<int32_t>(jctx.JunctionCount(), 1)));
    for (size_t i = 1; i <= v.Count(); ++i) v[i] = 12345.0;
    GetJunctionOutputValues(jctx, v, id, unit, rowSpec, convert, step, fromFile);
    return v;
  }
  CJctCommon& InlineValve() {
    CJctCommon& v = AddJct(JctTypeNum::Valve, 1);
    Connect(v, 1, *p1, 1, true);
    Connect(v, 1, *p2, 2, false);
    return v;
  }
};

TEST_F(JunctionValues, StateParametersConvertOrKeepInternalUnits) {
  InlineValve();
  EXPECT_DOUBLE_EQ(Get(3, "", 0, false)[1], 110.0);
  EXPECT_NEAR(Get(3, "kPa")[1], 110.0 * 6.894757, 1e-3);
  EXPECT_DOUBLE_EQ(Get(14, "", 0, false)[1], 600.0);
  EXPECT_DOUBLE_EQ(Get(6, "", 0, false)[1], 10.0);
  // Stagnation temperature loss: each end converted before the subtraction.
  EXPECT_NEAR(Get(16, "deg. C")[1], 5.0, 1e-4);
  EXPECT_NEAR(Get(16, "deg. F")[1], 9.0, 1e-4);
  EXPECT_DOUBLE_EQ(Get(16, "", 0, false)[1], 9.0);
}

TEST_F(JunctionValues, EnthalpyFactor) {
  InlineValve();
  p1->SetOutputEnthalpyStag(2, 100.0);  // no flow speed: static = stagnation
  EXPECT_NEAR(Get(17, "kJ/kg")[1], 232.6, 1e-3);
  EXPECT_DOUBLE_EQ(Get(17, "Btu/lbm")[1], 100.0);
  jcts.Junction(1)->SolutionStatus = 10;
  EXPECT_EQ(Get(17, "kJ/kg")[1], NoSolutionValue());
}

TEST_F(JunctionValues, StaticLossMarkersAreRemapped) {
  CJctCommon& tank = AddJct(JctTypeNum::Tank, 1);
  Connect(tank, 1, *p1, 1, false);
  Connect(tank, 1, *p2, 2, false);
  CPipe& p3 = AddSolvedPipe(3, 10.0f, 0.5f);
  Connect(tank, 1, p3, 3, true);
  SetInletLoss(1, 1.0f);
  EXPECT_EQ(Get(5, "psid")[1], NAValue());  // no single static loss
  EXPECT_EQ(Get(6, "psid")[1], UndefinedValue(UndefinedKind::SeeLosses));  // passes unchanged
  tank.SolutionStatus = 8;
  EXPECT_EQ(Get(6, "psid")[1], NoSolutionValue());
}

TEST_F(JunctionValues, UnhandledIdsFillEveryRowWithNA) {
  InlineValve();
  AddJct(JctTypeNum::Tank, 2);
  for (int16_t id : {7, 31, 32, 35, 37, 39, 40, 41, 56, 58, 64, 0}) {
    OneBased<double> v = Get(id, "");
    EXPECT_EQ(v[1], NAValue()) << id;
    EXPECT_EQ(v[2], NAValue()) << id;
  }
}

TEST_F(JunctionValues, AssignedFlowNetFlowAndThroughFlow) {
  CJctCommon& a = AddJct(JctTypeNum::FlowKnown, 1);
  a.FlowJct = 10.0f;
  Connect(a, 1, *p1, 1, false);
  p1->OutputFlowPipe = 10.0;
  jservices.legOutflow[1] = 10.0f;
  jservices.tolerances.AbsoluteFlowTolerance = 0.001f;
  jservices.tolerances.FlowRelaxation = 0.5f;
  EXPECT_FLOAT_EQ(GetJunctionThroughFlow(jctx, 1, 1, 0), 10.0f);
  EXPECT_DOUBLE_EQ(Get(27, "lbm/sec")[1], -10.0);
  EXPECT_DOUBLE_EQ(Get(29, "lbm/sec")[1], 10.0);
  a.JctClosedBy = "Valve J5";
  EXPECT_DOUBLE_EQ(Get(29, "lbm/sec")[1], 0.0);
}

TEST_F(JunctionValues, TankUnbalancedBeyondTheToleranceBound) {
  CJctCommon& t = AddJct(JctTypeNum::Tank, 1);
  Connect(t, 1, *p1, 1, true);
  Connect(t, 1, *p2, 2, true);
  jservices.tolerances.FlowTolType = 0;
  jservices.tolerances.AbsoluteFlowTolerance = 0.001f;
  jservices.tolerances.FlowRelaxation = 0.5f;
  jservices.legOutflow[1] = -4.0f;  // receives 4 lbm/s net
  EXPECT_FLOAT_EQ(GetJunctionThroughFlow(jctx, 1, 1, 0), -4.0f);
  EXPECT_DOUBLE_EQ(Get(27, "lbm/sec")[1], 4.0);
  // Inside the bound (0.004 / 0.5 at the start; the lowered relaxation rules).
  jservices.legOutflow[1] = -0.003f;
  EXPECT_FLOAT_EQ(GetJunctionThroughFlow(jctx, 1, 1, 0), 0.0f);
  jservices.tolerances.FinalFlowRelaxation = 0.01f;
  jservices.legOutflow[1] = -0.15f;  // bound 0.002 / 0.01
  EXPECT_FLOAT_EQ(GetJunctionThroughFlow(jctx, 1, 1, 0), 0.0f);
  // Either tolerance met counts as balanced.
  jservices.tolerances = {};
  jservices.tolerances.FlowTolType = 2;
  jservices.tolerances.AbsoluteFlowTolerance = 0.001f;
  jservices.tolerances.RelativeFlowTolerance = 0.1f;
  jservices.tolerances.FlowRelaxation = 1.0f;
  jservices.legOutflow[1] = -0.1f;
  EXPECT_FLOAT_EQ(GetJunctionThroughFlow(jctx, 1, 1, 0), 0.0f);
}

TEST_F(JunctionValues, AccumulatedMassesFollowTheAnalysis) {
  CJctCommon& t = AddJct(JctTypeNum::Tank, 1);
  t.OutputMassFlowAcc = 120.0;
  scenarios.AnalysisType = 1;
  EXPECT_EQ(Get(55, "lbm")[1], NAValue());
  scenarios.AnalysisType = 0;
  EXPECT_DOUBLE_EQ(Get(55, "lbm")[1], 120.0);
  EXPECT_NEAR(Get(55, "kg")[1], 120.0 * 0.45359237, 1e-4);
  FakeReader file;
  file.scenario = 1;
  scenarios.TransientOutput = &file;
  EXPECT_DOUBLE_EQ(Get(57, "lbm", 0, true, 0, true)[1], 0.0);  // step 0
}

TEST_F(JunctionValues, StatusCodesAndSubType) {
  CJctCommon& cv = AddJct(JctTypeNum::ControlValve, 1);
  AddJct(JctTypeNum::Valve, 2);
  cv.JControlValve()->ValveType = 1;
  cv.ModelStatus = 5;
  cv.SolutionStatus = 9;
  cv.SpecialConditionSolver = 2;
  cv.DesignFactor = 1.25f;
  EXPECT_DOUBLE_EQ(Get(63, "")[1], 1.0);
  EXPECT_DOUBLE_EQ(Get(63, "")[2], 0.0);
  EXPECT_DOUBLE_EQ(Get(59, "")[1], 5.0);
  EXPECT_DOUBLE_EQ(Get(60, "")[1], 9.0);
  EXPECT_DOUBLE_EQ(Get(61, "")[1], 2.0);
  EXPECT_DOUBLE_EQ(Get(54, "")[1], 1.25);
  jservices.controlValveK = -2.0;
  EXPECT_EQ(Get(38, "")[1], NAValue());
}

TEST_F(JunctionValues, StoredRowsAreTheStoredFloats) {
  InlineValve();
  FakeReader file;
  file.scenario = 1;
  scenarios.AnalysisType = 0;
  scenarios.TransientOutput = &file;
  file.values[{1, 1, 3, 2}] = 101.3f;
  file.values[{1, 1, 16, 2}] = 9.0f;
  file.values[{1, 1, 19, 2}] = static_cast<float>(NAValue());
  EXPECT_EQ(Get(3, "", 0, false, 2)[1], static_cast<double>(101.3f));
  EXPECT_NEAR(Get(16, "deg. C", 0, true, 2)[1], 5.0, 1e-5);
  EXPECT_EQ(Get(19, "kJ/kg", 0, true, 2)[1], NAValue());
}

TEST_F(JunctionValues, EveryIdOverMarkedAndUnsolvedRowsGivesNoNaN) {
  // Row 1: no solution; row 2: zero flow; row 3: a tee with losses.
  CJctCommon& v = InlineValve();
  v.SolutionStatus = 8;
  CJctCommon& w = AddJct(JctTypeNum::Valve, 2);
  CPipe& p3 = AddSolvedPipe(3, 10.0f, 0.5f);
  CPipe& p4 = AddSolvedPipe(4, 10.0f, 0.5f);
  SetEnds(p3, 0.0, {0, 0}, {0, 0}, {0, 0}, 1.4, 0.068559, {0, 0});
  SetEnds(p4, 0.0, {0, 0}, {0, 0}, {0, 0}, 1.4, 0.068559, {0, 0});
  Connect(w, 2, p3, 3, true);
  Connect(w, 2, p4, 4, false);
  CJctCommon& tee = AddJct(JctTypeNum::TeeWye, 3);
  Connect(tee, 3, *p1, 1, false);
  Connect(tee, 3, p3, 3, false);
  Connect(tee, 3, p4, 4, true);
  SetInletLoss(1, 2.0f);
  scenarios.AnalysisType = 0;
  for (int16_t id = 1; id <= 63; ++id) {
      OneBased<double> vals = Get(id, "", 0, false);
      for (size_t r = 1; r <= 3; ++r) {
        EXPECT_TRUE(std::isfinite(vals[r])) << "id " << id << " row " << r;
        EXPECT_NE(vals[r], 12345.0) << "id " << id << " row " << r << " not written";
      }
    }
}

}  // namespace
}  // namespace korvi::testing
