#pragma once
//! \file
//! \brief The state of one analysis run: its phase, its clock, its counters
//! and the flags the run window and the output read.  It lives in the
//! solver context (SolverContext::Run) and is reset by the run driver.

#include <chrono>
#include <string>
#include <utility>
#include <cstdint>
#include <vector>

#include "common/support/transient_control.h"
#include "solver/run/run_services.h"

namespace korvi {

class CTransientOutput;

//! Phase of a run, kept for a resume after a pause.
namespace RunPhase {
inline constexpr int16_t Solving = 0;
inline constexpr int16_t ContinuousOptimization = 1;
inline constexpr int16_t DiscreteOptimization = 2;
}  // namespace RunPhase

//! The run clock: a monotonic clock from which intervals that wait for the
//! user (pauses, confirmation windows) are removed by moving the start
//! forward.  Elapsed time never jumps with the wall clock or at midnight.
class RunClock {
 public:
  using Clock = std::chrono::steady_clock;

  //! The start is now.
  void Start() { start_ = Clock::now(); }
  //! The start is now minus \p elapsedSeconds (resume after a pause).
  void StartAt(double elapsedSeconds) {
    start_ = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(elapsedSeconds));
  }
  //! Moves the start forward by \p seconds, so that an interval spent
  //! waiting for the user does not count.
  void Exclude(double seconds) {
    start_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }
  //! Seconds since the start, paused intervals removed.
  double Elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  //! The current time of the clock, for timing an interval to exclude.
  static Clock::time_point Now() { return Clock::now(); }
  static double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

 private:
  Clock::time_point start_ = Clock::now();
};

//! Run-wide state of the run driver.
struct SolverRunState {
  //! RunPhase: 0 solving, 1 continuous optimization, 2 discrete phase;
  //! back to 0 at every end of a run.
  int16_t RunState = RunPhase::Solving;
  //! The run clock (start shifted by every excluded interval).
  RunClock RunStartTime;
  //! Elapsed run time in seconds, taken by the progress display, the error
  //! exit and the final status.
  float RunElapsedSeconds = 0.0f;
  //! Starts of the current run (1 on the first pass).
  int16_t RunPassCount = 0;
  //! The run window's Cancelled taken when the driver starts.
  bool CancelledAtRunStart = false;
  //! Steady solutions of the current goal seek pass or optimizer phase.
  int32_t SolverCallCount = 0;
  //! Lines of the special state messages (relief valves that opened or
  //! cycle); 0 at a fresh start.
  int16_t SpecialStateChangeCount = 0;
  //! Relaxation and relative flow tolerance reached by automatic lowering;
  //! -1 when none.
  float FinalFlowRelaxation = -1.0f;
  float FinalFlowRelTol = -1.0f;
  //! 1 while the optimization engine serves goal seek and control.
  int32_t GscOptimizationMode = 0;
  //! Solutions of the current time step (tank repeats).
  int32_t StepRepeatCount = 0;
  //! Results of this run exist.
  bool OutputAvailable = false;
  //! A batch run is in progress.
  bool BatchMode = false;
  //! Cost of the initial design of an optimization (display units).
  double InitialDesignCost = 0.0;
  bool InitialDesignFeasible = false;
  //! Material plus installation cost (cost report runs).
  double CostReportValue = 0.0;
  //! 0 after the optimization set-up; 1 when the discrete step finished its
  //! continuous part; 2 once reported.
  int16_t DiscretePhaseStage = 0;
  //! The archived results of a scenario were put back (not solved).
  bool ResultsRestoredFromArchive = false;
  //! An older model file was just converted: its object states need one
  //! reset at the next clear.
  bool ModelConvertedFlag = false;
  //! A scenario was just loaded: its archive may still hold old results.
  bool ScenarioJustLoaded = false;
  //! General preference "ConfirmClear": ask before results are cleared.
  bool ConfirmClear = true;
  //! The workspace redraws everything when it is next activated.
  bool WorkspaceRedrawPending = false;

  // ---- settings a run reads
  //! Optimization control: 0 none, 2 cost report, 4 continuous, 5 discrete.
  int16_t OptimizationLevel = 0;
  //! Output preference "Auto Transfer Results= " is 1.
  bool AutoTransferResults = false;
  //! Output preferences "Output To Printer= " or "Output To File= " are 1.
  bool AutoOutput = false;
  //! KeepIterationHistory is 1: the History button is offered.
  bool KeepIterationHistory = false;
  //! The results file of the active scenario (null: no file is written).
  CTransientOutput* ResultsFile = nullptr;

  //! Current time of the extended-time step being solved (s).
  float CurrentTime = 0.0f;
  //! Step being solved (0 for a steady run).
  int32_t CurrentStep = 0;

  //! The steps of other subsystems the run calls.
  RunServices Services;

  // ---- extended-time run data (set before the step loop)
  //! The extended-time settings of the run (TotalSteps, Frequency,
  //! DifferenceMethod, MaxIterations, times in seconds).
  TransientControlRecord TransientControl;
  //! Start time and time step of an extended-time run (s).
  float TransientStartTime = 0.0f;
  float TransientTimeStep = 0.0f;
  //! Some junction waits for an event.
  bool TransientEventsExist = false;
  //! Tanks whose level varies (TankType above 0).
  int16_t VariableTankCount = 0;
  //! Extrapolate time tables through their last two points (else hold the
  //! last value).
  bool ExtrapolateTransientData = false;
  //! Stop time of the run (s): a table read beyond its range up to here is
  //! reported as extrapolated.
  float TransientStopTime = 0.0f;

  //! Accumulated totals of the junctions kept in double (the junction
  //! objects hold single copies where they have a field): per junction
  //! index, mass, volume and the four powers of compressors (kW-hr), mass of
  //! valves (Mass2: the second path of a three-way valve), mass and heat of
  //! heat exchangers.  The compressor and plain valve mass totals live only
  //! here.
  struct JunctionTotals {
    double Mass = 0.0, Volume = 0.0;
    double OverallPower = 0.0, IdealPower = 0.0, ShaftPower = 0.0, MotorPower = 0.0;
    double Mass2 = 0.0, Energy = 0.0;
  };
  std::vector<JunctionTotals> Totals;

  //! Updates RunElapsedSeconds from the clock and returns it.
  float UpdateElapsed() {
    RunElapsedSeconds = static_cast<float>(RunStartTime.Elapsed());
    return RunElapsedSeconds;
  }
};

}  // namespace korvi
