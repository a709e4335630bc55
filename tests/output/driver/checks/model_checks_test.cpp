// Pipe design alerts, pressure and temperature extremes, fluid range and
// saturation warnings, and the mixture checks of standard flow units and
// separators.

#include <gtest/gtest.h>

#include <cstring>

#include "common/support/sentinels.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/fittings/jct_separator.h"
#include "model/junctions/jct_catalogue.h"
#include "output/driver/checks/check_test_env.h"
#include "output/driver/checks/design_alert_checks.h"
#include "output/driver/checks/extreme_lines.h"
#include "output/driver/checks/fluid_range_checks.h"
#include "output/driver/checks/mixture_flow_checks.h"
#include "output/driver/checks/model_check_services.h"
#include "fluids/steam/steam_engine.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "solver/pipeflow/steam_property_source.h"
#include "platform/types.h"
#include "units/unit_codes.h"

namespace korvi::testing {
namespace {

struct ModelChecks : ::testing::Test, CheckTestEnv {
  ModelChecks() {
    AddJct(JctTypeNum::Tank, 1);
    AddJct(JctTypeNum::Valve, 2);
    AddJct(JctTypeNum::Tank, 3);
    Link(12, 1, 2, 2.0);
    Link(4, 2, 3, 2.0);
    units.PreferredUnits[UnitFamilyIndex::Pressure] = "psia";
    units.PreferredUnits[UnitFamilyIndex::Temperature] = "deg. R";
  }
};

TEST_F(ModelChecks, DesignAlertExceededAtTheOutletColoursItsCell) {
  CPipe& p = *pipes.Pipe(1);
  p.AddDesignLimit(7, 2, 100.0f, "feet/sec");  // maximum on Velocity Average
  p.AddDesignLimit(7, 1, 90.0f, "feet/sec");   // minimum equal to the inlet value: not exceeded
  services.velocity[1] = {90.0, 104.3};
  catalogues.PipeOutputParams[6].GridColumn = 3;
  p.OutputGridRow = 2;
  sink.warnings.push_back("***CAUTION*** earlier");
  CheckPipeDesignAlerts(env);
  ASSERT_EQ(sink.warnings.size(), 4u);
  EXPECT_EQ(sink.warnings[1], " ");
  EXPECT_EQ(sink.warnings[2], "===== Pipe Design Alerts =====");
  EXPECT_EQ(sink.warnings[3], "Velocity is above the maximum design alert of 100 feet/sec at Pipe 12 Outlet");
  EXPECT_EQ(sink.level, 3);
  EXPECT_TRUE(sink.marked);
  ASSERT_EQ(sink.cells.size(), 1u);
  EXPECT_EQ(sink.cells.begin()->first, std::make_pair(2, 3));
  EXPECT_EQ(sink.cells.begin()->second, Rgb(255, 255, 0));
}

TEST_F(ModelChecks, DesignAlertsIgnoreMarkersAndHiddenPipesGetNoCell) {
  CPipe& a = *pipes.Pipe(1);
  CPipe& b = *pipes.Pipe(2);
  a.AddDesignLimit(13, 1, 50.0f, "psia");  // minimum stagnation pressure
  a.SolutionStatus = 8;                    // no solution: markers at both ends
  b.AddDesignLimit(13, 1, 115.0f, "psia");
  b.ShowInOutput = 0;
  b.OutputGridRow = 1;
  catalogues.PipeOutputParams[12].GridColumn = 4;
  CheckPipeDesignAlerts(env);
  ASSERT_EQ(sink.warnings.size(), 2u);  // header and pipe 4's outlet (110 psia)
  EXPECT_EQ(sink.warnings[0], "===== Pipe Design Alerts =====");  // an empty list gets no blank line
  EXPECT_EQ(sink.warnings[1],
            "Pressure Stagnation is below the minimum design alert of 115 psia at Pipe 4 Outlet");
  EXPECT_TRUE(sink.cells.empty());
}

TEST_F(ModelChecks, NoExceededAlertLeavesEverythingAlone) {
  pipes.Pipe(1)->AddDesignLimit(4, 2, 5.0f, "lbm/sec");
  pipes.Pipe(1)->AddDesignLimit(4, 3, 0.0f, "lbm/sec");  // neither minimum nor maximum
  CheckPipeDesignAlerts(env);
  EXPECT_TRUE(sink.warnings.empty());
  EXPECT_FALSE(sink.marked);
  EXPECT_EQ(sink.level, 0);
}

TEST_F(ModelChecks, PressureExtremesSkipTheTankInletAndUndefinedSides) {
  // Pipe 12's outlet state is the valve's inlet, pipe 4's inlet its outlet.
  AddPressureExtremesLines(env);
  ASSERT_EQ(sink.general.size(), 2u);
  EXPECT_EQ(sink.general[0], "Maximum Pressure is 119.2 psia at Junction 2 Outlet");
  AddTemperatureExtremesLines(env);
  ASSERT_EQ(sink.general.size(), 4u);
  EXPECT_EQ(sink.general[2], "Maximum Static Temperature is 599.8 deg. R at Junction 2 Outlet");
  EXPECT_EQ(sink.level, 0);
}

TEST(ExtremeLines, NoDefinedSideGivesNA) {
  CheckTestEnv empty;
  AddPressureExtremesLines(empty.env);
  ASSERT_EQ(empty.sink.general.size(), 2u);
  EXPECT_EQ(empty.sink.general[0], "Maximum Pressure is N/A at Junction N/A");
  EXPECT_EQ(empty.sink.general[1], "Minimum Pressure is N/A at Junction N/A");
}

TEST_F(ModelChecks, SteamBelowSaturationGivesAGroupWithHeader) {
  env.Fluid.FluidPropertyMethod = 4;
  // Static temperature of pipe 12's outlet: 600 / (1 + 0.2 * 0.01) deg R.
  props.tsat[{1, 0, 2}] = 672.0f;
  props.tsat[{1, 0, 1}] = static_cast<float>(UndefinedValue(UndefinedKind::NoSolution));
  sink.warnings.push_back("***CAUTION*** earlier");
  AddSaturationWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 4u);
  EXPECT_EQ(sink.warnings[1], " ");
  EXPECT_EQ(sink.warnings[2], "***WARNING*** Temperature is below the saturation line for the following:");
  EXPECT_EQ(sink.warnings[3].rfind("\tPipe 12 outlet, Actual Temperature = 598.8", 0), 0u);
  EXPECT_NE(sink.warnings[3].find(",  Saturated Temperature = 672 deg. R"), std::string::npos);
  EXPECT_EQ(sink.level, 3);

  sink = RecordingSink();
  env.Fluid.FluidPropertyMethod = 3;  // Chempak without species tracking: nothing
  AddSaturationWarnings(env);
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(ModelChecks, ChempakRangeReportsAStateOutsideBothAsPressure) {
  env.Fluid.FirstFluidType = 2;
  props.maxTemperature = 599.0;
  props.maxPressure = 115.0;
  AddChempakRangeWarnings(env);
  // Both inlets lie outside both ranges: reported once, as pressure.
  ASSERT_GE(sink.warnings.size(), 2u);
  EXPECT_EQ(sink.warnings[0],
            "***WARNING*** Chempak temperature and/or pressure is out of range for the following:");
  bool pressureLine = false;
  for (const std::string& l : sink.warnings)
    pressureLine = pressureLine || l.rfind("\tPipe 12 Inlet, Actual Pressure = ", 0) == 0;
  EXPECT_TRUE(pressureLine);
}

TEST_F(ModelChecks, FluidTemperatureRangeUsesStoredLimitsAboveZero) {
  env.Fluid.MaxTemp = 550.0f;
  env.Fluid.MinTemp = -40.0f;  // stored at or below 0: never tested
  env.Fluid.TemperatureUnits = "deg. R";
  AddFluidTemperatureRangeWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 4u);
  EXPECT_EQ(sink.warnings[0],
            "***WARNING*** Temperature at inlet of pipe  12  is above max fluid temperature range.");
  EXPECT_EQ(sink.warnings[1], "***WARNING*** Temperature at exit of pipe  12  is above max fluid temperature range.");

  sink = RecordingSink();
  pipes.Pipe(1)->PipeClosedBy = "J2";
  pipes.Pipe(2)->PipeClosedBy = "J2";
  AddFluidTemperatureRangeWarnings(env);
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(ModelChecks, StandardFlowUnitsRestoreTheMixtureDensities) {
  env.Fluid.FluidPropertyMethod = 2;
  env.Fluid.FluidCount = 2;
  env.Fluid.ConcentrationBalance = true;
  densities.StandardDensity = 0.0765f;
  densities.NormalDensity = 0.0807f;
  CJctCommon& out = AddJct(JctTypeNum::FlowKnown, 9);
  Link(30, 3, 4, 2.0);
  // Pipe 30's mixture: standard density 0.05 + 0.01 x 3 = 0.08 lbm/ft3.
  // 100 scfm = 100 x 0.08 / 60 lbm/s = 0.1333 lbm/s against 2 lbm/s solved.
  out.JFlowKnown()->FlowUnits = "scfm";
  out.JFlowKnown()->SetFlow(100.0f);
  out.JFlowKnown()->SetPosition(1);
  AddStandardFlowUnitWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 1u);
  EXPECT_EQ(sink.warnings[0],
            "***CRITICAL WARNING*** Junction 9 uses normal or standard flow units like scfm in a flow path with "
            "dynamic gas mixing. Flows cannot be calculated accurately unless GSC module is used.");
  EXPECT_EQ(sink.level, 4);
  EXPECT_GE(services.loads, 1);
  const float standard = 0.0765f, normal = 0.0807f;
  EXPECT_EQ(std::memcmp(&densities.StandardDensity, &standard, sizeof(float)), 0);
  EXPECT_EQ(std::memcmp(&densities.NormalDensity, &normal, sizeof(float)), 0);
}

TEST_F(ModelChecks, SeparatorRemovingMoreThanEnters) {
  ctx.MixtureSpeciesCount = 2;
  ctx.MixtureSpeciesNames.Resize(2);
  ctx.MixtureSpeciesNames[1] = "METHANE";
  ctx.MixtureSpeciesNames[2] = "WATER";
  CJctCommon& sep = AddJct(JctTypeNum::Separator, 14);
  CPipe& in = Link(40, 3, 4, 2.0);
  in.InitializeConcentrations(2);
  in.SetOutputConc(1, 0.5);
  in.SetOutputConc(2, 0.0);
  // The separator's first pipe is the one entering it.
  CJctSeparator& s = *sep.JSeparator();
  s.FlowrateUnits = "lbm/sec";
  s.AddSpecies("water", -1.0f);   // all available of none entering
  s.AddSpecies("Methane", 2.5f);  // more than the 1 lbm/s entering
  s.AddSpecies("HELIUM", 1.0f);   // not a mixture species: skipped
  AddSeparatorSpeciesWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 2u);
  EXPECT_EQ(sink.warnings[0],
            "***WARNING*** Separator junction 14 is trying to remove WATER but none is entering junction.");
  EXPECT_EQ(sink.warnings[1].rfind("***WARNING*** Separator junction 14 is trying to remove 2.5 lbm/sec of METHANE "
                                   "but only 1",
                                   0),
            0u);
  EXPECT_EQ(sink.level, 3);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

// The steam check over the program's IAPWS-IF97 engine.  Saturation
// temperatures from python3-iapws (IAPWS97(P, x=1)): 100 psia 787.4869 deg R,
// 14.696 psia 671.6239 deg R.
struct SteamSaturation : ::testing::Test, CheckTestEnv {
  steam::SteamEngine engine;
  SteamEngineSource source{engine};
  SteamCheckProperties steamProps{ctx, source};
  ModelCheckJunctions model{jctx};
  SteamSaturation() {
    env.Properties = &steamProps;
    env.Junctions = &model;
    env.Fluid.FluidPropertyMethod = 4;
    units.PreferredUnits[UnitFamilyIndex::Pressure] = "psia";
    units.PreferredUnits[UnitFamilyIndex::Temperature] = "deg. R";
    AddJct(JctTypeNum::Tank, 1);
    AddJct(JctTypeNum::Tank, 2);
    CPipe& p = Link(3, 1, 2, 1.0);
    // No flow speed: static equals stagnation.  Inlet 780 deg R at 100 psia
    // is below saturation; outlet 700 deg R at 14.696 psia is above it.
    SetEnds(p, 1.0, {100.0, 14.696}, {780.0, 700.0}, {0.0, 0.0}, 1.3, 0.11, {1200, 1190});
  }
};

TEST_F(SteamSaturation, SteamBelowTheSaturationLineAgainstTheReference) {
  float pp = 0.0f;
  EXPECT_NEAR(steamProps.SaturationTemperature(1, 0, 1, pp), 787.4869, 0.01);
  EXPECT_NEAR(steamProps.SaturationTemperature(1, 0, 2, pp), 671.6239, 0.01);
  AddSaturationWarnings(env);
  ASSERT_EQ(sink.warnings.size(), 2u);
  EXPECT_EQ(sink.warnings[0], "***WARNING*** Temperature is below the saturation line for the following:");
  EXPECT_EQ(sink.warnings[1].rfind("\tPipe 3 inlet, Actual Temperature = 780 deg. R,  Saturated Temperature = 787.4", 0),
            0u);
  EXPECT_EQ(sink.level, 3);
}

TEST_F(SteamSaturation, JunctionKindsFromTheModel) {
  CJctCommon& flow = AddJct(JctTypeNum::FlowKnown, 5);
  CJctCommon& pres = AddJct(JctTypeNum::PressureKnown, 6);
  CJctCommon& cv = AddJct(JctTypeNum::ControlValve, 7);
  pres.JPresKnown()->Stagnation = 0;
  cv.JControlValve()->ValveType = 3;
  (void)flow;
  EXPECT_FALSE(model.IsStaticPressureJunction(3));
  EXPECT_FALSE(model.IsStaticPressureJunction(4));
  EXPECT_TRUE(model.IsStaticPressureJunction(1));
  pres.JPresKnown()->Stagnation = 1;
  EXPECT_TRUE(model.IsStaticPressureJunction(4));
  EXPECT_TRUE(model.IsPressureDropControlValve(5));
  EXPECT_FALSE(model.IsPressureDropControlValve(1));
  EXPECT_EQ(model.ReliefValveKind(1), 0);
}

}  // namespace
}  // namespace korvi::testing
