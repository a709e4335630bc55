// Goal seek and control results, the optimization and cost blocks, the
// special pipe model block and the overall delta pressure line.

#include <gtest/gtest.h>

#include <algorithm>

#include "output/driver/driver_env.h"
#include "output/driver/general_section.h"
#include "output/driver/goal_seek.h"
#include "output/driver/settings_blocks.h"
#include "output/driver/special_models.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/valves/jct_valve.h"

namespace korvi::testing {
namespace {

class FakeGoalSeek : public GoalSeekView {
 public:
  std::vector<GscGoalItem> goals;
  std::vector<GscVariableItem> variables;
  int16_t NumGoals() const override { return static_cast<int16_t>(goals.size()); }
  GscGoalItem Goal(int16_t p) const override { return goals.at(static_cast<std::size_t>(p - 1)); }
  int16_t NumVariables() const override { return static_cast<int16_t>(variables.size()); }
  GscVariableItem Variable(int16_t p) const override { return variables.at(static_cast<std::size_t>(p - 1)); }
  int16_t NumAppliedVariables() const override {
    return static_cast<int16_t>(std::count_if(variables.begin(), variables.end(), [](auto& v) { return v.Apply; }));
  }
  int16_t NumAppliedGoals() const override {
    return static_cast<int16_t>(std::count_if(goals.begin(), goals.end(), [](auto& g) { return g.Apply; }));
  }
  std::string GoalParamName(int16_t, int16_t p) const override { return p == 1 ? "Mass Flow Rate" : ""; }
  std::string VariableParamName(int16_t, int16_t p) const override { return p == 0 ? "Pressure" : ""; }
};

GscGoalItem Goal(float value, float reached, bool apply = true) {
  GscGoalItem g;
  g.Apply = apply;
  g.GoalValue = value;
  g.GoalActualUser = reached;
  g.GoalValueUnits = "lbm/sec";
  g.ObjectType = 0;
  g.Object1Tag = "1";
  g.ParameterType = 1;
  return g;
}

TEST(GoalResults, MetWithinTheirBands) {
  struct Case {
    float goal, reached;
    bool met;
  };
  for (const Case& c : {Case{100, 99.6f, true}, Case{100, 99.4f, false}, Case{0, 0.008f, true}, Case{0, 0.02f, false},
                        Case{0.05f, 0.05004f, true}, Case{0.05f, 0.0501f, false}, Case{-50, 50, false}})
    EXPECT_EQ(GoalResultMet(c.goal, c.reached), c.met) << c.goal << " " << c.reached;
}

TEST(GoalResults, UnmetGoalsOpenTheWarningsWithTheRecommendation) {
  DriverEnv env;
  env.files[1] = {};
  FakeGoalSeek gsc;
  gsc.goals = {Goal(100, 99.4f), Goal(5, 5), Goal(7, 1, false), Goal(2, 3)};
  env.in.General.Goals = &gsc;
  env.in.General.GscAccess = 1;
  CJctCommon& a = env.AddJct(2, 1);
  CJctCommon& b = env.AddJct(4, 2);
  env.Link(1, a, b, 3.0);
  env.Build();
  const auto w = env.Warnings();
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(w[2],
            "***WARNING*** GSC Goal may not be valid. User goal = 100 lbm/sec. Final goal result = 99.4 lbm/sec.");
  EXPECT_NE(w[3].find("Final goal result = 3 lbm/sec."), std::string::npos);
  EXPECT_EQ(w[4].rfind("***RECOMMENDATION*** It is recommended", 0), 0u);
  EXPECT_NE(w[4].find("Press the F2 key"), std::string::npos);
  EXPECT_TRUE(env.in.General.GSCWarning);
  EXPECT_EQ(env.form.WarningLevel(), 3);
  // The goals table: three applied goals, point goals on a pipe only.
  const Grid& g = env.form.GRD_GSCGoals;
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cols(), 9);
  EXPECT_EQ(g.TextMatrix(0, 3), "Object ID");
  EXPECT_EQ(g.TextMatrix(3, 0), "4");
  EXPECT_EQ(g.RowData(3), 4);
  EXPECT_EQ(g.TextMatrix(1, 5), "Mass Flow Rate");
}

TEST(SettingsBlocks, CostOnlyRunAndItsInitialCostConstraint) {
  OutputForm form;
  GeneralPage page(form, nullptr);
  SettingsBlockInputs s;
  s.OptimizationLevel = 2;
  AddOptimizationSettingsLines(page, form.LST_GeneralOutput, s, false);
  ASSERT_EQ(form.LST_GeneralOutput.ListCount(), 2);
  EXPECT_EQ(form.LST_GeneralOutput.List(1), "Optimization Type = Cost Report Only");
  s.InitialDesignCost = 12500.0;
  CheckMaxInitialCostConstraint(page, s);  // no limit
  EXPECT_EQ(form.LST_GeneralWarnings.ListCount(), 0);
  s.MaxInitialCost = 10000.0f;
  CheckMaxInitialCostConstraint(page, s);
  ASSERT_EQ(form.LST_GeneralWarnings.ListCount(), 1);
  EXPECT_EQ(form.LST_GeneralWarnings.List(0),
            "***CRITICAL WARNING*** Constraint Violated: Maximum Initial Cost -- Cost = 12,500 U.S. Dollars   "
            "(Constraint = 10,000 U.S. Dollars)");
  EXPECT_EQ(form.WarningLevel(), 4);
}

TEST(SettingsBlocks, SystemLifeAgainstTheSimulatedTime) {
  for (int32_t steps : {8760, 8761}) {
    DriverEnv env;
    GeneralPage page(env.form, nullptr);
    OutputCheckContext ctx;
    ctx.Page = &page;
    ctx.AnalysisType = 0;
    ctx.Transient.StepCount = steps;
    SettingsBlockInputs s;
    s.CostLevel = 2;
    s.SystemLife = 1.0f;
    s.SystemLifeUnits = "years";
    s.TimeStep = 1.0f;
    s.TimeStepUnits = "hours";
    s.TimeLongToHoursFactor = [](const std::string& u) { return u == "years" ? 8760.0 : 1.0; };
    CheckSystemLifeAgainstRunTime(ctx, s);
    EXPECT_EQ(env.form.LST_GeneralWarnings.ListCount(), steps == 8760 ? 0 : 1) << steps;
  }
}

TEST(SpecialModels, ADownstreamModelWithoutFeedingPipeIsNamedAndLeftAsSet) {
  DriverEnv env;
  GeneralPage page(env.form, nullptr);
  OutputCheckContext ctx;
  ctx.Page = &page;
  ctx.Junctions = &env.jctx;
  CJctCommon& a = env.AddJct(2, 1);
  CJctCommon& b = env.AddJct(1, 2);
  CJctCommon& c = env.AddJct(4, 3);
  CPipe& p1 = env.Link(11, a, b, 5.0);
  CPipe& p2 = env.Link(12, b, c, 5.0);
  p2.StaticBoundaryAngle = 0.0f;       // upstream static pressure from pipe 11
  p1.StaticBoundaryAngleDownstream = 0.0f;  // no other pipe flows into junction 2
  SpecialModelInputs in;
  in.StaticPressure = true;
  AddSpecialPipeModelLines(ctx, in);
  const auto g = env.General();
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[1], "-- Special pipe pressure loss models --");
  EXPECT_NE(g[2].find("Pipe 11: Downstream static pressure model not applied"), std::string::npos);
  EXPECT_EQ(g[3], "Pipe 12: Upstream static pressure from pipe 11");
  EXPECT_EQ(p1.StaticBoundaryAngleDownstream, 0.0f);
}

TEST(SpecialModels, ValvePressureRatioAndFlowParameterOfTheSpecialCurve) {
  DriverEnv env;
  GeneralPage page(env.form, nullptr);
  OutputCheckContext ctx;
  ctx.Page = &page;
  ctx.Junctions = &env.jctx;
  CJctCommon& a = env.AddJct(2, 1);
  CJctCommon& valve = env.AddJct(8, 4);
  CJctCommon& c = env.AddJct(4, 3);
  CPipe& in = env.Link(1, a, valve, 2.0);
  CPipe& out = env.Link(2, valve, c, 2.0);
  CJctValve& v = *valve.JValve();
  v.SetLossType(0);
  v.SpecialLossType = 1;
  v.SetCurveFitConstant(0, 1.0f);
  v.SetCurveFitConstant(1, 1.0f);
  SpecialModelInputs special;
  special.SpecialValveCurve = true;
  for (double ratio : {1.0, 1.5}) {
    env.form.LST_GeneralOutput.Clear();
    in.SetOutputPressureStag(2, 100.0 * ratio);
    out.SetOutputPressureStag(1, 100.0);
    AddValvePressureRatioLines(ctx, special);
    if (ratio == 1.0) {
      EXPECT_EQ(env.form.LST_GeneralOutput.ListCount(), 0);  // no line, no blank
      continue;
    }
    ASSERT_EQ(env.form.LST_GeneralOutput.ListCount(), 2);
    EXPECT_EQ(env.form.LST_GeneralOutput.List(1),
              "Valve Junction 4: Pressure Ratio =1.50 , Flow Parameter =0.5000");
  }
}

TEST(SpecialModels, MixtureSpeciesAndMixtureFluids) {
  DriverEnv env;
  GeneralPage page(env.form, nullptr);
  OutputCheckContext ctx;
  ctx.Page = &page;
  ctx.Junctions = &env.jctx;
  CJctCommon& tank = env.AddJct(2, 1);
  tank.JTank()->Fluidname = "flue gas (Chempak)";
  tank.OutputRg = 1.9858532979618 / 28.0;
  OneBased<CFluid> fluids;
  fluids.Resize(3);
  fluids[1].Fluidname = "Flue Gas";
  fluids[1].FluidNameAlias = "FLUE GAS";
  fluids[1].AddMixtureItem();
  fluids[2].Fluidname = "Syngas";
  fluids[2].FluidNameAlias = "Fuel";
  fluids[2].AddMixtureItem();
  fluids[3].Fluidname = "Nitrogen";  // not a mixture
  SpecialModelInputs in;
  in.FluidPropertyMethod = 2;
  in.SpeciesNames.Add("N2");
  in.SpeciesAliases.Add("n2");
  in.SpeciesMolecularWeights.Add(28.013f);
  in.SpeciesGasConstants.Add(0.0709f);
  in.Fluids = &fluids;
  env.in.NumberFormat.Digits = 5;
  ctx.NumberFormat.Digits = 5;
  AddMixtureFluidPropertyLines(ctx, in);
  const auto g = env.General();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0], "N2 Molecular Weight =28.013 amu,  Gas Constant =0.070900 Btu/lbm-R");
  EXPECT_EQ(g[1].rfind("Flue Gas Molecular Weight =28.000 amu,", 0), 0u) << g[1];
  EXPECT_EQ(g[2], "Fuel (Syngas) not used in model");
  in.FluidPropertyMethod = 1;
  env.form.LST_GeneralOutput.Clear();
  AddMixtureFluidPropertyLines(ctx, in);
  EXPECT_EQ(env.form.LST_GeneralOutput.ListCount(), 0);
}

TEST(GscTables, AppliedVariablesOnlyWithTheirPositions) {
  DriverEnv env;
  env.files[1] = {};
  FakeGoalSeek gsc;
  GscVariableItem v;
  v.Apply = true;
  v.ObjectType = 2;
  v.ObjectIndex = 1;
  v.VariableValueUser = 42.5f;
  gsc.variables = {v, v, v};
  gsc.variables[1].Apply = false;
  gsc.variables[2].VariableUserUnits = "psia";
  env.AddJct(2, 9);
  env.in.General.Goals = &gsc;
  env.in.General.GscAccess = 1;
  env.Build();
  const Grid& g = env.form.GRD_GSCVariables;
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(1, 0), "1");
  EXPECT_EQ(g.TextMatrix(2, 0), "3");
  EXPECT_EQ(g.RowData(2), 3);
  EXPECT_EQ(g.TextMatrix(1, 2), "J9  (Tank)");
  EXPECT_EQ(g.TextMatrix(1, 3), "Pressure");
  EXPECT_EQ(g.TextMatrix(1, 5), "N/A");
  EXPECT_EQ(g.TextMatrix(2, 5), "psia");
  EXPECT_EQ(g.TextMatrix(0, 0), "Variable");
  EXPECT_FALSE(g.Visible());
  bool tab = false;
  for (int t = 0; t < env.form.TBS_OutputGeneral.Tabs(); ++t)
    tab = tab || env.form.TBS_OutputGeneral.TabKey(t) == "GSC Variables";
  EXPECT_TRUE(tab);
  // No goal applied: no Goals tab, a one-row disabled grid.
  EXPECT_EQ(env.form.GRD_GSCGoals.Rows(), 1);
  EXPECT_FALSE(env.form.GRD_GSCGoals.Enabled());
}

TEST(OverallDeltaPressure, ASingleLegShowsMinusItsLosses) {
  DriverEnv env;
  GeneralPage page(env.form, nullptr);
  OutputCheckContext ctx;
  ctx.Page = &page;
  ctx.Junctions = &env.jctx;
  ctx.Units = &env.conv;
  OneBased<int16_t> order;
  CJctCommon& tank = env.AddJct(2, 1);
  CJctCommon& comp = env.AddJct(17, 2);
  CJctCommon& out = env.AddJct(4, 3);
  env.Link(1, tank, comp, 4.0);
  env.Link(2, comp, out, 4.0);
  for (int16_t j = 1; j <= 3; ++j) order.Add(j);
  ctx.JunctionIndexByNumber = &order;
  tank.OutputPressureStag = 100.0;
  out.OutputPressureStag = 110.0;
  env.jservices.legOutflow = {{1, 4.0f}, {3, -4.0f}};
  env.jservices.rise = {{2, 15.0}};
  GeneralSectionInputs in;
  AddOverallDeltaPressureLine(ctx, in);
  ASSERT_EQ(env.form.LST_GeneralOutput.ListCount(), 1);
  EXPECT_EQ(env.form.LST_GeneralOutput.List(0), "Overall Delta Pressure = -5.000 psid");
}

}  // namespace
}  // namespace korvi::testing
