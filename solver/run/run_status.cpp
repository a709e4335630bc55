#include "solver/run/run_status.h"

#include <array>
#include <utility>

#include "platform/run_progress.h"
#include "solver/run/run_state.h"

namespace korvi {

namespace {

// The codes are tested in this order; the first match wins.
const std::array<std::pair<int16_t, const char*>, 50> kCodeTexts{{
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
    {-20, nullptr},  // matrix inversion, built below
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
    {-55, "Custom fluid created by user does not have gas thermal conductivity data which is required for pipe heat "
          "transfer calculations."},
    {-56, "There are areas in the model that do not have a reference pressure."},
    {-57, "Error with Solution Control parameters."},
    {-100, "Error running the continuous optimization problem."},
    {-101, "Error running the continuous optimization problem in WK dimension. Contact QEB for assistance."},
    {-102,
     "Error running the continuous optimization problem in upper and lower bounds. Contact QEB for assistance."},
    {-103,
     "Error running the continuous optimization problem in constraint gradient matrix size. Contact QEB for "
     "assistance."},
    {-104,
     "Error running the continuous optimization problem in constraint gradient matrix size. Contact QEB for "
     "assistance."},
    {-105, "No feasible design found for the continuous optimization problem."},
    {-200, "Error running the discrete optimization problem."},
    {-201, "Error running the discrete optimization problem in WK dimension. Contact QEB for assistance."},
    {-202, "Error running the discrete optimization problem in upper and lower bounds. Contact QEB for assistance."},
    {-203,
     "Error running the discrete optimization problem in constraint gradient matrix size. Contact QEB for "
     "assistance."},
    {-204,
     "Error running the discrete optimization problem in constraint gradient matrix size. Contact QEB for "
     "assistance."},
    {-205, "No feasible design found for the discrete optimization problem."},
    {-999, "Local iteration problem ignored.."},
    {0, nullptr},
    {0, nullptr},
    {0, nullptr},
    {0, nullptr},
}};

// Name of matrix method 1.
constexpr const char* kPivotingMethodName = "Gaussian Elimination With Pivoting";

}  // namespace

std::string RunTimeErrorDescription(int16_t number) {
  switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 28: return "Out of stack space";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable not set";
    default: return "Application-defined or object-defined error";
  }
}

std::string SolverErrorMessage(int16_t code) {
  if (code > 0) return RunTimeErrorDescription(code);
  if (code == 0 || code == RunError::Cancelled) return {};
  for (const auto& [value, text] : kCodeTexts) {
    if (value == 0) break;
    if (value != code) continue;
    if (value == RunError::MatrixInversion) {
      return std::string("An error occurred during matrix inversion. Try a different matrix method in Solution "
                         "Control, such as ") +
             kPivotingMethodName + ".";
    }
    return text;
  }
  return "Unknown error.";
}

void ShowConvergedStatus(SolverRunState& run, RunProgressSink& window, const RunStatusOptions& options) {
  using B = RunProgressSink::Button;
  window.SetButtonEnabled(B::ViewOutput, true);
  window.SetButtonEnabled(B::ViewVisualResults, true);
  window.SetButtonEnabled(B::Pause, false);
  if (options.KeepIterationHistory) window.SetButtonEnabled(B::History, true);
  window.SetButtonEnabled(B::Help, true);

  const bool changed = run.SpecialStateChangeCount >= 1;
  const char* caption = nullptr;
  const char* line = nullptr;
  switch (run.RunState) {
    case RunPhase::Solving:
      caption = "Converged";
      line = "Calculations converged.";
      break;
    case RunPhase::ContinuousOptimization:
      caption = "Continuous Optimum Obtained";
      line = "Continuous optimum obtained. Calculations complete.";
      break;
    case RunPhase::DiscreteOptimization:
      caption = "Discrete Optimum Obtained";
      line = "Discrete optimum obtained. Calculations complete.";
      break;
    default: return;
  }
  if (changed) line = "Calculations converged. Check for control/check valve status in General Output";
  window.SetCaption(caption);
  window.AddLine(" ");
  window.AddLine(line);

  // A converged solution that still holds doubtful values says so; the code
  // stays 0 (goal seek and the optimizer rely on it).
  std::string doubts;
  auto add = [&doubts](int32_t count, const char* what) {
    if (count <= 0) return;
    if (!doubts.empty()) doubts += ", ";
    doubts += std::to_string(count) + " " + what;
  };
  add(options.LocalIterationFailures, "local iteration failure(s)");
  add(options.ClampedStates, "state(s) held at a property limit");
  add(options.ChokedLegs, "choked leg(s)");
  add(options.ForcedSteamStates, "steam state(s) moved to saturated vapor");
  if (!doubts.empty()) window.AddLine("Solution holds " + doubts + ": see the warnings in General Output.");
}

void ShowRunStatus(int16_t code, SolverRunState& run, RunProgressSink& window, const RunStatusOptions& options) {
  using B = RunProgressSink::Button;
  if (code == 0) {
    run.UpdateElapsed();
    window.SetElapsedSeconds(run.RunElapsedSeconds);
    ShowConvergedStatus(run, window, options);
    return;
  }
  if (code > 0) {
    window.AddLine("Error occurred: " + RunTimeErrorDescription(code));
    window.SetCaption("Error");
    return;
  }
  if (code == RunError::Cancelled) return;
  window.AddLine(SolverErrorMessage(code));
  window.SetCaption("Convergence Failed");
  window.SetButtonEnabled(B::ViewOutput, true);
  window.SetButtonEnabled(B::Pause, false);
  if (options.KeepIterationHistory) window.SetButtonEnabled(B::History, true);
  window.SetButtonEnabled(B::Help, true);
  window.SetButtonEnabled(B::SolutionControl, true);
}

}  // namespace korvi
