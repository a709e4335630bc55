// A converged run closes the mass balance of every junction to the run's
// flow tolerance, also where a pressure reducing valve holds the pressure
// downstream of a loop and the flows are under-relaxed: the flow change of
// a relaxed pass is only a fraction of what separates the flows from a
// balanced network, so the change test alone may pass too early.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "common/support/app_context.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "program/program_model.h"
#include "program/program_run.h"
#include "program/run_test_model.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

using namespace korvi::testing;

struct LoopBalanceParts {
  ScriptedMessages messages;
  FixedSystemServices system;
  korvi::testing::TempFolder temp{"loop-balance"};
  AppContext context;
  std::unique_ptr<ProgramModelHost> programHost;

  LoopBalanceParts() {
    system.working = temp.Path();
    system.user = temp.Path();
    system.local = temp.Path();
    system.common = temp.Path();
    context.Messages = &messages;
    context.System = &system;
    messages.SetDefaultAnswer(msg::ResultOk);
    programHost = std::make_unique<ProgramModelHost>(context);
  }
};

struct LoopBalance : ::testing::Test, LoopBalanceParts, RunModelBuilder {
  LoopBalance() : RunModelBuilder(context, *programHost, temp.Path()) {}

  // Net inflow of junction `number` over its pipes, against the largest
  // pipe flow there.
  double RelativeImbalance(int16_t number) {
    const CJctCommon& jc = JctNumbered(number);
    double net = 0.0, scale = 0.0;
    for (int16_t k = 1; k <= jc.NumberOfPipes(); ++k) {
      const int16_t tag = jc.PipeNumber(k);
      const CPipe& p = P(static_cast<int16_t>(tag < 0 ? -tag : tag));
      const double into = tag > 0 ? p.OutputFlowPipe : -p.OutputFlowPipe;
      net += into;
      scale = std::max(scale, std::fabs(into));
    }
    return scale > 0.0 ? std::fabs(net) / scale : 0.0;
  }
};

// Tank 100 psia -> branch 2, which feeds branch 3 through two parallel pipes
// and branch 4 directly; branch 3 feeds branch 4 (a loop) -> pipe 6 -> a
// pressure reducing valve set to 82 psia -> pipe 7 -> tank 80 psia.
TEST_F(LoopBalance, PressureReducingValveBehindALoopClosesEveryJunctionBalance) {
  struct Case {
    int16_t relaxationType;
    float flowRelaxation;
  };
  // Fixed relaxations of 0.1 and 0.5, and the automatic one.
  for (const Case c : {Case{1, 0.1f}, Case{1, 0.5f}, Case{0, 1.0f}}) {
    SCOPED_TRACE(::testing::Message() << "relaxation type " << c.relaxationType << ", " << c.flowRelaxation);
    host.NewModel();
    Tank(1, 100.0f);
    Branch(2);
    Branch(3);
    Branch(4);
    CJctControlValve& v = *Jct(JctTypeNum::ControlValve, 5).JControlValve();
    v.ValveType = 0;
    v.ControlType = 1;
    v.ControlValue = 82.0f;
    v.ControlUnits = "psia";
    Tank(6, 80.0f);
    Pipe(1, 1, 2);
    Pipe(2, 2, 3);
    Pipe(3, 2, 3);
    Pipe(4, 3, 4);
    Pipe(5, 2, 4);
    Pipe(6, 4, 5);
    Pipe(7, 5, 6);
    Settings(5);
    SolutionControlRecord& sc = Model().Records().SolutionControl;
    sc.FlowTolType = 1;
    sc.FlowRelTol = 1e-4f;
    sc.PresRelTol = 1e-4f;
    sc.RelaxationType = c.relaxationType;
    sc.FlowRelaxation = c.flowRelaxation;
    sc.PresRelaxation = 1.0f;
    SaveAndReopen("loop-prv.krv");
    ProgramRun run(Model());
    ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
    ASSERT_TRUE(run.Converged());
    // The valve controls: the static pressure entering its outlet pipe is
    // the set pressure, and one flow passes through it.
    EXPECT_NEAR(P(7).OutputPressureStatic(1), 82.0, 1e-2);
    EXPECT_GT(P(7).OutputFlowPipe, 0.0);
    EXPECT_NEAR(P(6).OutputFlowPipe, P(7).OutputFlowPipe, 1e-12);
    for (int16_t j = 2; j <= 5; ++j) EXPECT_LE(RelativeImbalance(j), 1e-4) << "junction " << j;
  }
}

}  // namespace
}  // namespace korvi
