// Flow and energy totals, the flow and energy balance warnings and the
// Solution Balance Summary on small solved networks.

#include <gtest/gtest.h>

#include "common/support/sentinels.h"
#include "output/driver/driver_env.h"
#include "output/driver/general_section.h"

namespace korvi::testing {
namespace {

// Junction types used by the networks.
constexpr int16_t kBranch = 1, kTank = 2, kPressure = 4;

struct BalanceEnv : DriverEnv {
  GeneralPage page{form, nullptr};
  OutputCheckContext ctx;
  OneBased<int16_t> byNumber;

  BalanceEnv() {
    ctx.Page = &page;
    ctx.Junctions = &jctx;
    ctx.Units = &conv;
    ctx.JunctionIndexByNumber = &byNumber;
  }
  void Number() {
    byNumber.Clear();
    for (int16_t j = 1; j <= jcts.JunctionCount(); ++j) byNumber.Add(j);
  }
  //! Tank 1 -> pipe 1 -> branch 2 -> pipes 2 and 3 -> outlets 3 and 4.
  void Tree(double q3 = 4.0) {
    CJctCommon& tank = AddJct(kTank, 1);
    CJctCommon& tee = AddJct(kBranch, 2);
    CJctCommon& out3 = AddJct(kPressure, 3);
    CJctCommon& out4 = AddJct(kPressure, 4);
    Link(1, tank, tee, 10.0, 120.0, 118.0);
    Link(2, tee, out3, 6.0, 118.0, 117.0);
    Link(3, tee, out4, q3, 118.0, 116.0);
    Number();
  }
  //! Tank 1 -> pipe 1 -> branch 2, two parallel pipes 2 and 3 to branch 3,
  //! pipe 4 to outlet 4 (one loop).
  void Loop() {
    CJctCommon& tank = AddJct(kTank, 1);
    CJctCommon& a = AddJct(kBranch, 2);
    CJctCommon& b = AddJct(kBranch, 3);
    CJctCommon& out = AddJct(kPressure, 4);
    Link(1, tank, a, 10.0);
    Link(2, a, b, 7.5);
    Link(3, a, b, 2.5);
    Link(4, b, out, 10.0);
    Number();
  }
};

TEST(FlowBalance, ConvergedTreeAndLoopGiveNoLine) {
  for (int network = 0; network < 2; ++network) {
    BalanceEnv env;
    network == 0 ? env.Tree() : env.Loop();
    AddFlowBalanceWarnings(env.ctx, env.balance);
    AddEnergyBalanceWarnings(env.ctx, env.balance);
    EXPECT_EQ(env.form.LST_GeneralWarnings.ListCount(), 0) << network;
    EXPECT_EQ(env.form.WarningLevel(), 0);
  }
}

TEST(FlowBalance, AnImbalanceIsStatedInThePreferredMassFlowUnit) {
  struct Case {
    int16_t flowType;
    const char* unit;
    const char* total;
  };
  // A volumetric preferred flow still states the imbalance as a mass flow.
  for (const Case& c : {Case{1, "lbm/sec", "-0.1 lbm/sec"}, Case{0, "lbm/hr", "-360 lbm/hr"}}) {
    BalanceEnv env;
    env.Tree(3.9);
    env.ctx.Preferred.FlowType = c.flowType;
    env.ctx.Preferred.MassFlow = c.unit;
    AddFlowBalanceWarnings(env.ctx, env.balance);
    ASSERT_EQ(env.form.LST_GeneralWarnings.ListCount(), 1);
    EXPECT_EQ(env.form.LST_GeneralWarnings.List(0),
              std::string("***WARNING*** Flow may not be balanced at Junction 2 (total = ") + c.total + ")");
    EXPECT_EQ(env.form.WarningLevel(), 3);
  }
}

TEST(FlowBalance, ToleranceTypesSetTheThreshold) {
  // Imbalance 0.1 lbm/s at the tee, largest pipe flow 10 lbm/s.
  struct Case {
    int16_t type;
    float abs, rel;
    bool reported;
  };
  for (const Case& c : {Case{1, 1e30f, 0.0011f, false}, Case{1, 1e30f, 0.0009f, true}, Case{0, 0.011f, 1e30f, false},
                        Case{0, 0.009f, 1e30f, true}, Case{3, 0.0f, 0.0009f, true}}) {
    BalanceEnv env;
    env.Tree(3.9);
    env.balance.FlowTolType = c.type;
    env.balance.FlowAbsToleranceInUse = c.abs;
    env.balance.FlowRelToleranceInUse = c.rel;
    AddFlowBalanceWarnings(env.ctx, env.balance);
    EXPECT_EQ(env.form.LST_GeneralWarnings.ListCount(), c.reported ? 1 : 0) << c.type << " " << c.rel;
  }
}

TEST(FlowBalance, ExtendedTimeReportsEachFailingSavedStepWithItsTime) {
  BalanceEnv env;
  env.Tree();
  env.AddJct(kBranch, 5);  // no pipes, no value stored: skipped
  env.Number();
  env.ctx.AnalysisType = 0;
  env.ctx.Transient = {10, 4, 0.0f, 2.0f};
  env.form.Environment().TransientControl.TimeStepInternal = 2.0f;
  env.form.Environment().TimeDisplay.TimeNumberFormat = "0.00";
  std::vector<int32_t> asked;
  env.balance.NetFlowResult = [&](int16_t jct, int32_t step) {
    if (jct == 2) asked.push_back(step);
    if (jct == 5) return UndefinedValueSingle(UndefinedKind::NoValue);  // no value: skipped, never compared
    return (jct == 2 && step > 0) ? 0.5f : 0.0f;
  };
  AddFlowBalanceWarnings(env.ctx, env.balance);
  EXPECT_EQ(asked, (std::vector<int32_t>{0, 4, 8}));
  ASSERT_EQ(env.form.LST_GeneralWarnings.ListCount(), 2);
  EXPECT_EQ(env.form.LST_GeneralWarnings.List(0),
            "***WARNING*** Flow may not be balanced at Junction 2 (total = -0.5 lbm/sec) at time = 8 seconds");
  EXPECT_EQ(env.form.LST_GeneralWarnings.List(1),
            "***WARNING*** Flow may not be balanced at Junction 2 (total = -0.5 lbm/sec) at time = 16 seconds");
}

TEST(Totals, FlowEnergyAndHeatOfATree) {
  BalanceEnv env;
  env.Tree();
  EXPECT_FLOAT_EQ(CalcTotalSystemFlow(env.ctx, 1), 10.0f);
  EXPECT_FLOAT_EQ(CalcTotalSystemFlow(env.ctx, -1), 10.0f);
  // In: 10 x 120; out: 6 x 117 + 4 x 116; heat: 10 x -2 + 6 x -1 + 4 x -2.
  EXPECT_FLOAT_EQ(CalcTotalSystemEnergyFlow(env.ctx, 1), 1200.0f);
  EXPECT_FLOAT_EQ(CalcTotalSystemEnergyFlow(env.ctx, -1), 1166.0f);
  EXPECT_DOUBLE_EQ(TotalHeatTransferred(env.ctx), -34.0);
  AddFlowTotalsLines(env.ctx, env.balance);
  AddEnergyTotalsLines(env.ctx, env.balance);
  AddHeatTransferredLine(env.ctx, env.balance);
  const auto g = env.General();
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0], "Total Inflow= 10.00 lbm/sec");
  EXPECT_EQ(g[1], "Total Outflow= 10.00 lbm/sec");
  EXPECT_EQ(g[2], "Total Energy Inflow= 1,200 Btu/s");
  EXPECT_EQ(g[4], "Total Heat Transferred Into System= -34.00 Btu/s");
  // The tee's pipes meet it with one enthalpy: its energy balances.
  AddEnergyBalanceWarnings(env.ctx, env.balance);
  EXPECT_EQ(env.form.LST_GeneralWarnings.ListCount(), 0);
}

TEST(EnergyBalance, AnImbalanceAndMismatchedEnthalpiesAreReportedInTwoPasses) {
  BalanceEnv env;
  CJctCommon& tank = env.AddJct(kTank, 1);
  CJctCommon& bend = env.AddJct(kBranch, 2);
  CJctCommon& out = env.AddJct(kPressure, 3);
  env.Link(1, tank, bend, 10.0, 120.0, 118.0);
  env.Link(2, bend, out, 10.0, 117.0, 117.0);
  env.Number();
  env.balance.IsJunctionPressureKnown = [](int16_t j) { return j != 2; };
  env.balance.PipeEnthalpiesMatchAtJunction = [](int16_t j) { return j != 2; };
  AddEnergyBalanceWarnings(env.ctx, env.balance);
  const auto w = env.Warnings();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], "***WARNING*** Energy may not be balanced at Junction 2 (total= 10 Btu/s)");
  EXPECT_EQ(w[1], "***WARNING*** Inlet and outlet pipes at Junction 2 do not have the same stagnation enthalpy.");
}

TEST(SolutionBalanceSummary, RowsPerJunctionWithTotals) {
  BalanceEnv env;
  env.Tree(3.9);
  BuildSolutionBalanceSummary(env.ctx, env.balance, -1);
  Grid& g = *env.form.GRD_Summary(11);
  EXPECT_EQ(g.Tag(), "Solution Balance Summary");
  // Junction 1: pipe, total; 2: three pipes, total; 3 and 4: pipe, total.
  ASSERT_EQ(g.Rows(), 1 + 2 + 4 + 2 + 2);
  EXPECT_EQ(g.TextMatrix(1, 0), "1   (Tank)");  // the name even when it is the default
  EXPECT_EQ(g.TextMatrix(2, 1), "TOTAL");
  EXPECT_EQ(g.TextMatrix(3, 0), "2   (Branch)");
  EXPECT_EQ(g.TextMatrix(3, 2), "10.00");  // pipe 1 arrives
  EXPECT_EQ(g.TextMatrix(4, 2), "-6.000");  // pipe 2 leaves
  EXPECT_EQ(g.TextMatrix(6, 1), "TOTAL");
  EXPECT_EQ(g.TextMatrix(6, 2), "0.1000");
  EXPECT_EQ(env.form.TBS_OutputGeneral.TabKey(env.form.TBS_OutputGeneral.Tabs() - 1), "Solution Balance Summary");
}

}  // namespace
}  // namespace korvi::testing
