// Texts of the solver error codes and the final status in the run window.

#include "solver/run/run_status.h"

#include <gtest/gtest.h>

#include "platform/headless/run_progress_recorder.h"
#include "solver/run/run_services.h"
#include "solver/run/run_state.h"
#include "solver/run/solver_services_binding.h"
#include "solver/solver_context.h"

namespace korvi {
namespace {

TEST(SolverErrorMessage, EveryCodeHasItsText) {
  const std::vector<std::pair<int16_t, std::string>> table{
      {0, ""},
      {-3, ""},
      {-1, "Flow rate did not converge. Check Help for suggestions."},
      {-2, "Pressure did not converge. Check Help for suggestions."},
      {-4, "Temperature did not converge. Check Help for suggestions."},
      {-5, "General error."},
      {-6, "Problem occurred calculating Temperature From Enthalpy."},
      {-7, "Problem occurred calculating heat exchanger conditions."},
      {-8, "Problem occurred calculating heat transfer in a pipe."},
      {-9, "Problem occurred calculating heat flux in a pipe."},
      {-10, "Problem calculating compressibility using Redlich Kwong."},
      {-11, "Problem iterating on Mach number."},
      {-12, "Problem calculating enthalpy with Generalized method."},
      {-15, "Problem resolving log mean temperature for a pipe."},
      {-16, "Problem occurred calculating temperature from enthalpy and pressure."},
      {-17, "Problem calculating enthalpy at a junction with dynamic mixing."},
      {-36, "Relief valve convergence problem."},
      {-18, "Error calculating flow in pipe with volumetric flow compressor/fan."},
      {-20, "An error occurred during matrix inversion. Try a different matrix method in Solution Control, such as "
            "Gaussian Elimination With Pivoting."},
      {-22, "Problem calculating reference temperature for fluid."},
      {-23, "Problem calculating enthalpy with Table Lookup method."},
      {-24, "Problem calculating compressibility factor."},
      {-25, "Problem iterating for Mach Number in adiabatic solution."},
      {-26, "Problem iterating for Mach Number in isothermal solution."},
      {-30, "Some pipe costs have not been specified."},
      {-31, "Some junction costs have not been specified."},
      {-32, "There were errors in the model setup for optimization."},
      {-34, "Error unarchiving data."},
      {-35, "Pipe material not found in database."},
      {-40, "Error occurred when setting up goal seeking variables."},
      {-50, "Error occurred obtaining ASME Steam properties."},
      {-54, "Could not write to the .out file. Verify you have write permissions to the folder where the model file "
            "is located."},
      {-55, "Custom fluid created by user does not have gas thermal conductivity data which is required for pipe "
            "heat transfer calculations."},
      {-56, "There are areas in the model that do not have a reference pressure."},
      {-57, "Error with Solution Control parameters."},
      {-100, "Error running the continuous optimization problem."},
      {-101, "Error running the continuous optimization problem in WK dimension. Contact QEB for assistance."},
      {-102, "Error running the continuous optimization problem in upper and lower bounds. Contact QEB for "
             "assistance."},
      {-103, "Error running the continuous optimization problem in constraint gradient matrix size. Contact QEB for "
             "assistance."},
      {-104, "Error running the continuous optimization problem in constraint gradient matrix size. Contact QEB for "
             "assistance."},
      {-105, "No feasible design found for the continuous optimization problem."},
      {-200, "Error running the discrete optimization problem."},
      {-201, "Error running the discrete optimization problem in WK dimension. Contact QEB for assistance."},
      {-202, "Error running the discrete optimization problem in upper and lower bounds. Contact QEB for "
             "assistance."},
      {-203, "Error running the discrete optimization problem in constraint gradient matrix size. Contact QEB for "
             "assistance."},
      {-204, "Error running the discrete optimization problem in constraint gradient matrix size. Contact QEB for "
             "assistance."},
      {-205, "No feasible design found for the discrete optimization problem."},
      {-999, "Local iteration problem ignored.."},
      {-27, "Unknown error."},
      {-51, "Unknown error."},
      {-106, "Unknown error."},
      {-60, "Unknown error."},
      {9, "Subscript out of range"},
      {11, "Division by zero"},
  };
  for (const auto& [code, text] : table) EXPECT_EQ(SolverErrorMessage(code), text) << code;
}

TEST(RunStatus, ConvergedCaptionsAndClosingLinesByPhase) {
  struct Case {
    int16_t phase;
    int16_t changes;
    const char* caption;
    const char* line;
  };
  const Case cases[] = {
      {0, 0, "Converged", "Calculations converged."},
      {0, 1, "Converged", "Calculations converged. Check for control/check valve status in General Output"},
      {1, 0, "Continuous Optimum Obtained", "Continuous optimum obtained. Calculations complete."},
      {2, 0, "Discrete Optimum Obtained", "Discrete optimum obtained. Calculations complete."},
      {2, 3, "Discrete Optimum Obtained",
       "Calculations converged. Check for control/check valve status in General Output"},
  };
  for (const Case& c : cases) {
    SolverRunState run;
    RunProgressRecorder window;
    run.RunState = c.phase;
    run.SpecialStateChangeCount = c.changes;
    ShowRunStatus(0, run, window);
    EXPECT_EQ(window.Caption(), c.caption);
    ASSERT_EQ(window.Lines().size(), 2u);
    EXPECT_EQ(window.Lines()[0], " ");
    EXPECT_EQ(window.Lines()[1], c.line);
    EXPECT_EQ(window.ButtonState(RunProgressSink::Button::ViewOutput), 1);
    EXPECT_EQ(window.ButtonState(RunProgressSink::Button::Pause), 0);
  }
}

TEST(RunStatus, ConvergedWithDoubtfulValuesSaysHowManyAndKeepsCodeZero) {
  SolverRunState run;
  RunProgressRecorder window;
  RunStatusOptions options;
  options.LocalIterationFailures = 2;
  options.ChokedLegs = 1;
  const int16_t code = 0;
  ShowRunStatus(code, run, window, options);
  EXPECT_EQ(window.Caption(), "Converged");
  ASSERT_EQ(window.Lines().size(), 3u);
  EXPECT_EQ(window.Lines()[1], "Calculations converged.");
  EXPECT_EQ(window.Lines()[2],
            "Solution holds 2 local iteration failure(s), 1 choked leg(s): see the warnings in General Output.");
}

TEST(RunStatus, FailureErrorAndCancel) {
  SolverRunState run;
  RunProgressRecorder failed, error, cancelled;
  ShowRunStatus(-1, run, failed);
  EXPECT_EQ(failed.Caption(), "Convergence Failed");
  EXPECT_EQ(failed.Lines(), (std::vector<std::string>{"Flow rate did not converge. Check Help for suggestions."}));
  EXPECT_EQ(failed.ButtonState(RunProgressSink::Button::SolutionControl), 1);
  ShowRunStatus(11, run, error);
  EXPECT_EQ(error.Caption(), "Error");
  EXPECT_EQ(error.Lines(), (std::vector<std::string>{"Error occurred: Division by zero"}));
  ShowRunStatus(-3, run, cancelled);
  EXPECT_TRUE(cancelled.Lines().empty());
  EXPECT_EQ(cancelled.Caption(), "");
}

TEST(RunClock, PausedIntervalsAreExcluded) {
  RunClock clock;
  clock.StartAt(100.0);
  EXPECT_GE(clock.Elapsed(), 100.0);
  clock.Exclude(50.0);
  EXPECT_LT(clock.Elapsed(), 51.0);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST(SolverServicesBinding, FillsUnsetStepsAndKeepsGivenOnes) {
  RunServices s;
  int mine = 0;
  s.ResetChokeStatus = [&mine](SolverContext&) { ++mine; };
  BindSolverServices(s);
  EXPECT_TRUE(s.SolveSteadyState);
  EXPECT_TRUE(s.ApplyControlSetPressures);
  EXPECT_TRUE(s.GetDependentLegFlow);
  EXPECT_TRUE(s.TransferLegResultsToPipes);
  EXPECT_TRUE(s.CheckValveControlStates);
  EXPECT_TRUE(s.ValveLossFactors);
  EXPECT_TRUE(s.UpdateDischargeJunctionResistances);
  SolverContext ctx;
  s.ResetChokeStatus(ctx);
  EXPECT_EQ(mine, 1);
}

}  // namespace
}  // namespace korvi
