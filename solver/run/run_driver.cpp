#include "solver/run/run_driver.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"
#include "platform/system_services.h"
#include "platform/run_progress.h"
#include "solver/network/flow_paths.h"
#include "solver/network/reference_pressure.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_reset.h"
#include "solver/network/solver_services.h"
#include "solver/network/sum_legs.h"
#include "solver/run/gsc_variables.h"
#include "solver/run/pre_run_checks.h"
#include "solver/run/run_status.h"
#include "solver/run/transient_events.h"
#include "solver/run/transient_junction_data.h"
#include "solver/run/transient_output.h"
#include "solver/run/transient_totals.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

constexpr const char* kRunErrorText = "Error occurred while running Solver.";

// How a run ends.
enum class RunEnd { FinalStatus, ErrorExit, QuietEnd, Mode3Failure, Return };

class Driver {
 public:
  Driver(SolverContext& ctx, int16_t mode, int16_t& errorFlag, std::string& text)
      : ctx_(ctx), run_(ctx.Run), svc_(ctx.Run.Services), mode_(mode), errorFlag_(errorFlag), text_(text) {}

  void Run() {
    const bool trap = ctx_.RunErrorTrapping && (!ctx_.App || ctx_.App->ErrorTrappingOn);
    RunEnd end = RunEnd::Return;
    if (!trap) {
      end = Body();
    } else {
      try {
        end = Body();
      } catch (const std::out_of_range& e) {
        // An index fault is reported once, at the run boundary.
        ctx_.SolverErrorCode = RunError::SubscriptOutOfRange;
        faultText_ = e.what();
        end = mode_ == RunMode::SystemCurve ? RunEnd::Mode3Failure : RunEnd::ErrorExit;
      } catch (const std::exception& e) {
        faultText_ = e.what();
        end = mode_ == RunMode::SystemCurve ? RunEnd::Mode3Failure : RunEnd::ErrorExit;
      }
    }
    switch (end) {
      case RunEnd::FinalStatus: FinalStatus(); break;
      case RunEnd::ErrorExit: ErrorExit(); break;
      case RunEnd::QuietEnd: QuietEnd(); break;
      case RunEnd::Mode3Failure: Mode3Failure(); break;
      case RunEnd::Return: break;
    }
  }

 private:
  int16_t& Code() { return ctx_.SolverErrorCode; }
  void Progress(const std::string& line) {
    if (ctx_.Progress && mode_ != RunMode::SystemCurve) ctx_.Progress->AddLine(line);
  }
  bool Batch() const { return run_.BatchMode || (ctx_.App && ctx_.App->BatchRunning); }
  // Shown, or written to the batch log in a batch run.
  void Message(const std::string& text, int style) {
    if (!ctx_.App) return;
    MessageTarget target;
    target.service = ctx_.App->Messages;
    target.batchRunning = Batch();
    target.modelFilePath = ctx_.App->ModelFilePath;
    target.title = ctx_.App->ApplicationTitle;
    // The batch log goes to the batch's folder (the working folder it pinned).
    if (ctx_.App->System) target.batchFolder = ctx_.App->System->WorkingFolder();
    ShowOrLog(target, text, style);
  }
  void Beep() {
    if (ctx_.App && ctx_.App->Messages && !Batch()) ctx_.App->Messages->Beep();
  }
  CTransientOutput* File() { return run_.ResultsFile; }
  void CloseAndDeleteFile() {
    if (File()) File()->CloseAndDeleteFile();
  }

  // Extended-time run data from the transient control settings.
  void InitializeRunData() {
    const TransientControlRecord& tc = run_.TransientControl;
    run_.TransientStartTime = tc.StartTimeInternal;
    run_.TransientTimeStep = tc.TimeStepInternal;
    run_.TransientStopTime = tc.StopTimeInternal;
    run_.VariableTankCount = 0;
    if (ctx_.Junctions) ctx_.Junctions->Context().TransientStartTime = tc.StartTimeInternal;
    SetupAllInitialSolverData(ctx_, transient_ ? 0 : 1, true);
    if (ctx_.Junctions) {
      for (int16_t i = 1; i <= ctx_.Junctions->JunctionCount(); ++i) {
        const CJctCommon* j = ctx_.Junctions->Junction(i);
        if (j && j->JctType == 2 && j->JTank() && j->JTank()->TankType > 0) ++run_.VariableTankCount;
      }
    }
  }

  RunEnd Body() {
    UpdateGravityConstant(ctx_);
    transient_ = ctx_.AnalysisType == 0;
    lastStep_ = transient_ ? std::max(run_.TransientControl.TotalSteps, 0) : 0;
    InitializeRunData();
    if (transient_ && !CheckTransientEventReferences(ctx_)) {
      if (ctx_.Progress) ctx_.Progress->Unload();
      return RunEnd::Return;
    }
    stepsSinceOutput_ = 0;

    gscActive_ = ctx_.GscAccess == 1 && mode_ != RunMode::SystemCurve;
    if (gscActive_) {
      const RunEnd gsc = SetUpGoalSeek();
      if (gsc != RunEnd::FinalStatus) return gsc;
    }
    if (run_.OptimizationLevel >= 1 && mode_ != RunMode::SystemCurve) {
      Message("This model asks for cost calculation or optimization, which this version cannot run. Set the "
              "optimization type to none in the Optimization Control to run the model.",
              msg::Exclamation);
      Code() = RunError::OptimizationSetup;
      return RunEnd::ErrorExit;
    }

    run_.RunPassCount = 0;
    run_.SolverCallCount = 0;
    run_.CancelledAtRunStart = ctx_.Progress && ctx_.Progress->Cancelled();

    bool skipSetup = false;
    if (mode_ == RunMode::Resume && run_.RunState == RunPhase::Solving) {
      run_.RunStartTime.StartAt(run_.RunElapsedSeconds);
      skipSetup = true;
    } else {
      run_.SpecialStateChangeCount = 0;
      run_.FinalFlowRelaxation = run_.FinalFlowRelTol = -1.0f;
      run_.RunStartTime.Start();
      if (ctx_.Progress) ctx_.Progress->SetCancelled(false);
      ResetTransientTotals(ctx_);
    }

    if (!skipSetup) {
      const RunEnd setup = SetUp();
      if (setup != RunEnd::FinalStatus) return setup;
    }

    if (mode_ == RunMode::SystemCurve) {
      if (!svc_.SolveSteadyState) return RunEnd::Mode3Failure;
      int16_t flag = 0;
      svc_.SolveSteadyState(ctx_, 3, errorFlag_, text_, -1, flag);
      return errorFlag_ != 0 || Code() != 0 ? RunEnd::Mode3Failure : RunEnd::Return;
    }
    if (!svc_.SolveSteadyState) {
      faultText_ = "The steady-state solver is not available.";
      Code() = RunError::General;
      return RunEnd::ErrorExit;
    }
    if (gscActive_) Call(svc_.PrepareOptimizerParameters);
    run_.RunState = RunPhase::Solving;
    Progress("Running Solver...");
    return StepLoop();
  }

  // Goal seek and control set-up and checks; FinalStatus means go on.
  RunEnd SetUpGoalSeek() {
    if (!svc_.ContinuousOptimizerStep || !svc_.GscSetupSolver) {
      Message("This model uses Goal Seek and Control, which this version cannot run. Turn Goal Seek and Control "
              "off in the Analysis menu to run the model.",
              msg::Exclamation);
      Code() = RunError::GoalSeekSetup;
      return RunEnd::ErrorExit;
    }
    run_.GscOptimizationMode = 1;
    std::string problems;
    if (!svc_.GscSetupSolver(ctx_, problems)) {
      RunInfoList list;
      list.Caption = "Goal Seek and Control Initialization Problems";
      list.Header = "The information listed below describes potential problems with the Goal Seek and Control input "
                    "data. Do you want to continue the run?";
      list.Lines = Lines(problems);
      list.OkCancel = true;
      if (svc_.ShowInfo && !svc_.ShowInfo(list)) {
        Code() = RunError::GoalSeekSetup;
        return RunEnd::ErrorExit;
      }
    }
    problems.clear();
    if (svc_.GscCheckVariablesAndGoals && !svc_.GscCheckVariablesAndGoals(ctx_, problems)) {
      RunInfoList list;
      list.Caption = "Goal Seek and Control Inconsistencies";
      list.Lines = Lines(problems);
      if (svc_.ShowInfo) svc_.ShowInfo(list);
      Code() = RunError::GoalSeekSetup;
      return RunEnd::ErrorExit;
    }
    return RunEnd::FinalStatus;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
      start = end + 1;
    }
    return out;
  }

  void Call(const std::function<void(SolverContext&)>& f) {
    if (f) f(ctx_);
  }

  // The solution passes of one step (with goal seek and control, one per
  // candidate the optimizer asks for).  FinalStatus or ErrorExit end the
  // run; Return means the passes are done.
  RunEnd SolutionPasses(int32_t step, int16_t& stepFlag) {
    int32_t request = 0;
    do {
      if (gscActive_) {
        if (run_.SolverCallCount == 0) {
          request = 1;  // the first solution evaluates the starting point
        } else {
          if (run_.SolverCallCount == 1) request = 0;
          svc_.ContinuousOptimizerStep(ctx_, request, false);
          if (Code() != 0) return RunEnd::FinalStatus;
          Call(svc_.ApplyDesignVariables);
          ApplyGscVariables(ctx_, 0, stepFlag != 0, false);
          InitializeRelaxation(ctx_, false);
          Call(svc_.ApplyControlSetPressures);
        }
      } else {
        request = 0;
      }
      const int16_t runType = transient_ && step > 0 ? int16_t{4} : mode_;
      int16_t flag = 0;
      std::string none;
      svc_.SolveSteadyState(ctx_, runType, flag, none, step, stepFlag);
      if (Code() == RunError::Cancelled) return RunEnd::FinalStatus;
      if (gscActive_) {
        if (run_.SolverCallCount == 0) {
          Call(svc_.GscInitializeGoals);
          if (svc_.EvaluateCurrentDesign) svc_.EvaluateCurrentDesign(ctx_, true);
        } else {
          if (Code() == 0) SaveLastGoodSolution(ctx_);
          if (svc_.EvaluateCurrentDesign) svc_.EvaluateCurrentDesign(ctx_, false);
        }
        if (Code() == RunError::Cancelled) return RunEnd::FinalStatus;
        if (Code() != 0) {
          // A failed candidate costs one evaluation: back to the last good solution.
          Code() = 0;
          RestoreLastGoodSolution(ctx_);
        }
        ++run_.SolverCallCount;
        if (ctx_.Progress) {
          ctx_.Progress->SetOptimizerValues(run_.SolverCallCount, "", "");
          ctx_.Progress->Yield();
        }
        if (request == 3) return RunEnd::ErrorExit;
      } else {
        ++run_.SolverCallCount;
      }
    } while (request > 0);
    if (gscActive_) Call(svc_.GscUpdateFinalValues);
    return RunEnd::Return;
  }

  RunEnd SetUp() {
    ++run_.RunPassCount;
    Code() = 0;
    if (mode_ == RunMode::SystemCurve) {
      errorFlag_ = 0;
      ClearSolverArrays(ctx_);
      ResetJunctionAndPipeStatus(ctx_, true);
      if (svc_.SetupModel) svc_.SetupModel(ctx_);
      else SetupModel(ctx_, false, false, true);
      if (Code() != 0 && ctx_.RunErrorTrapping) return RunEnd::Mode3Failure;
    } else {
      text_.clear();
      if (ctx_.Pipes) {
        for (int16_t i = 1; i <= ctx_.Pipes->PipeCount(); ++i) {
          if (CPipe* p = ctx_.Pipes->Pipe(i)) p->ResetPipeIDandArea();
        }
      }
      if (transient_) {
        CheckTransientInitialConsistency(ctx_);
        if (Code() != 0) return RunEnd::ErrorExit;
      }
      const int16_t method = ctx_.Fluids ? ctx_.Fluids->FluidPropertyMethod() : 1;
      if ((method == 2 || method == 3) && svc_.CheckChempakDataAndWarn && !svc_.CheckChempakDataAndWarn(ctx_)) {
        return RunEnd::QuietEnd;  // the warning told why
      }
      CheckChempakJunctionFluids(ctx_);
      if (Code() != 0) return RunEnd::ErrorExit;
      CheckCustomFluidReference(ctx_);
      if (Code() != 0) return RunEnd::ErrorExit;
      if (svc_.SetupModel) svc_.SetupModel(ctx_);
      else SetupModel(ctx_, false, true, true);
      if (Code() != 0 && ctx_.RunErrorTrapping) return RunEnd::ErrorExit;
      Code() = 0;
      if (run_.RunPassCount == 1 && File()) {
        Code() = File()->CreateAndOpenFile();
        if (Code() != 0) return RunEnd::ErrorExit;
      }
      if (svc_.RedrawWorkspace) svc_.RedrawWorkspace();
    }
    run_.TransientEventsExist = transient_ && (ctx_.TransientEventsPending || AnyTransientEventPending(ctx_));

    // Network checks and preparation.
    const bool paths = svc_.CheckFlowPaths ? svc_.CheckFlowPaths(ctx_) : CheckFlowPathsAndSetTopLegs(ctx_);
    if (!paths) return RunEnd::QuietEnd;
    if (mode_ == RunMode::SystemCurve) {
      if (svc_.InitializeModel) svc_.InitializeModel(ctx_, false);
      if (Code() != 0) return RunEnd::Mode3Failure;
      if (!ReferencePressureOk(true)) {
        errorFlag_ = -1;
        return RunEnd::QuietEnd;
      }
    } else {
      const auto waitStart = RunClock::Now();
      const bool curves = CheckCompressorCurveFits(ctx_);
      run_.RunStartTime.Exclude(RunClock::SecondsSince(waitStart));
      if (!curves) return RunEnd::QuietEnd;
      if (!ReferencePressureOk(false)) {
        run_.OutputAvailable = false;
        return RunEnd::QuietEnd;
      }
      if (svc_.InitializeModel) svc_.InitializeModel(ctx_, true);
      if (Code() != 0) return RunEnd::ErrorExit;
    }
    if (svc_.PrepareLegGroups) {
      svc_.PrepareLegGroups(ctx_);
    } else {
      DetermineSumLegs(ctx_);
      AssignLegFlowGroups(ctx_);
      MarkFlowSetGroups(ctx_);
    }
    if (mode_ == RunMode::SetupOnly) {
      if (svc_.TransferLegResultsToPipes) svc_.TransferLegResultsToPipes(ctx_);
      return RunEnd::Return;
    }
    return RunEnd::FinalStatus;  // set-up done
  }

  bool ReferencePressureOk(bool systemCurve) {
    if (svc_.CheckReferencePressure) return svc_.CheckReferencePressure(ctx_);
    bool shown = false;
    return CheckReferencePressure(ctx_, !systemCurve, shown, systemCurve, false);
  }

  RunEnd StepLoop() {
    const TransientControlRecord& tc = run_.TransientControl;
    int32_t step = -1;
    run_.RunState = RunPhase::Solving;
    do {
      ++step;
      run_.CurrentStep = step;
      int16_t stepFlag = 0;
      if (transient_) {
        run_.CurrentTime = static_cast<float>(static_cast<double>(run_.TransientTimeStep) * step +
                                              static_cast<double>(run_.TransientStartTime));
        ++stepsSinceOutput_;
        if (step > 0) InitializeRelaxation(ctx_, false);
      }
      run_.StepRepeatCount = 1;
      run_.SolverCallCount = 0;
      if (gscActive_) Call(svc_.ResetBestObjectiveValues);
      for (;;) {
        const RunEnd passes = SolutionPasses(step, stepFlag);
        if (passes != RunEnd::Return) return passes;
        if (transient_) ReviewControlValveConditions(ctx_, run_.CurrentTime);
        if (Code() != 0) {
          CloseAndDeleteFile();
          return RunEnd::FinalStatus;
        }
        if (!transient_) {
          ReviewControlValveConditions(ctx_, -1.0f);
          return RunEnd::FinalStatus;
        }
        if (step == 0) SetupJunctionTransientData(ctx_);
        if (step >= 1 && tc.DifferenceMethod == 1 && run_.VariableTankCount > 0) ClampTankSurfacePressures(ctx_, 0);
        const bool converged = AreTankLevelsConverged(ctx_);
        const bool accept =
            (converged && run_.StepRepeatCount > 1) || step == 0 || tc.DifferenceMethod != 1;
        if (accept) break;
        ++run_.StepRepeatCount;
        if (run_.StepRepeatCount >= tc.MaxIterations) {
          CloseAndDeleteFile();
          Code() = RunError::TankRepeats;
          return RunEnd::FinalStatus;
        }
        InitializeRelaxation(ctx_, false);
        run_.SolverCallCount = 0;
      }
      if (step >= 1) AccumulateTransientTotals(ctx_);
      bool written = false;
      if (stepsSinceOutput_ >= tc.Frequency || step == 0) {
        if (!WriteResults()) return RunEnd::ErrorExit;
        stepsSinceOutput_ = 0;
        written = true;
      }
      if (run_.TransientEventsExist) ProcessAllJunctionEvents(ctx_, run_.CurrentTime);
      if (step < lastStep_) {
        ApplyTransientJunctionData(ctx_, run_.CurrentTime, step, 0);
        if (svc_.ApplyControlSetPressures) svc_.ApplyControlSetPressures(ctx_);
      }
      if (written && step > 0 && run_.VariableTankCount > 0 && tc.DifferenceMethod == 1 && File()) {
        Code() = File()->UpdateReservoirOutput(step);
        if (Code() != 0) return RunEnd::ErrorExit;
      }
      if (Code() != 0) {
        CloseAndDeleteFile();
        return RunEnd::FinalStatus;
      }
      if (step + 1 <= lastStep_) UpdateTransientProgress(ctx_, step + 1);
    } while (step < lastStep_);
    return RunEnd::FinalStatus;
  }

  // One block of results; false (code -54, file closed and deleted) when
  // it could not be written.
  bool WriteResults() {
    if (!File()) return true;
    if (svc_.CalcUpstreamJunctionEnthalpyChanges) svc_.CalcUpstreamJunctionEnthalpyChanges(ctx_);
    Code() = File()->WriteCurrentOutput();
    return Code() == 0;
  }

  void FinalStatus() {
    const bool cancelled = Code() == RunError::Cancelled;
    // The final state is written once more, before the status is shown, so
    // that a file that cannot be completed is reported as such.
    if (!cancelled && Code() == 0) {
      if (!WriteResults()) {
        ErrorExit();
        return;
      }
    }
    if (File() && File()->FileIsOpen && !File()->CloseFile(false)) {
      Code() = RunError::ResultsFileWrite;
      ErrorExit();
      return;
    }
    RunStatusOptions options;
    options.KeepIterationHistory = run_.KeepIterationHistory;
    options.ClampedStates = static_cast<int32_t>(ctx_.ClampedPipeEnds.size());
    if (svc_.CountDoubtfulResults)
      svc_.CountDoubtfulResults(ctx_, options.LocalIterationFailures, options.ChokedLegs, options.ForcedSteamStates);
    if (ctx_.Progress) ShowRunStatus(Code(), run_, *ctx_.Progress, options);
    else if (Code() == 0) run_.UpdateElapsed();
    run_.OutputAvailable = Code() == 0 || (Code() != RunError::Cancelled && Code() < 0);
    if (Code() == 0 && run_.AutoTransferResults && !cancelled && run_.OptimizationLevel < 4 &&
        svc_.TransferResultsToInitialGuesses) {
      svc_.TransferResultsToInitialGuesses();
    }
    run_.RunState = RunPhase::Solving;
    if (!cancelled && ctx_.Progress) {
      if (Batch()) ctx_.Progress->StartContinueTimer(1.0);
      else if (run_.AutoOutput) ctx_.Progress->StartContinueTimer(5.0);
    }
  }

  void ErrorExit() {
    CloseAndDeleteFile();
    run_.RunState = RunPhase::Solving;
    run_.OutputAvailable = false;
    const int16_t code = Code();
    if (code == RunError::Cancelled || code == RunError::OptimizationSetup || code == RunError::GoalSeekSetup) return;
    run_.UpdateElapsed();
    Beep();
    std::string detail = SolverErrorMessage(code);
    if (code == 0 || code == RunError::SubscriptOutOfRange || code == RunError::General) {
      if (!faultText_.empty()) detail += (detail.empty() ? "" : " ") + faultText_;
    }
    if (code != 0 && !ctx_.SolverErrorDetail.empty()) detail += "\r\n" + ctx_.SolverErrorDetail;
    Message(std::string(kRunErrorText) + "\r\n" + detail, msg::Information);
    if (!ctx_.Progress) return;
    if (Batch()) {
      ctx_.Progress->Unload();
      return;
    }
    using B = RunProgressSink::Button;
    ctx_.Progress->SetCaption("Error");
    ctx_.Progress->SetButtonEnabled(B::Pause, false);
    if (run_.KeepIterationHistory) ctx_.Progress->SetButtonEnabled(B::History, true);
    ctx_.Progress->SetButtonEnabled(B::Help, true);
    ctx_.Progress->Yield();
  }

  void QuietEnd() {
    run_.RunState = RunPhase::Solving;
    run_.OutputAvailable = false;
    if (ctx_.Progress && mode_ != RunMode::SystemCurve) ctx_.Progress->Unload();
    CloseAndDeleteFile();
  }

  void Mode3Failure() {
    Beep();
    std::string detail = text_;
    if (!faultText_.empty()) detail = faultText_ + (detail.empty() ? "" : " ") + detail;
    Message(std::string(kRunErrorText) + detail, msg::Information);
    errorFlag_ = -1;
  }

  SolverContext& ctx_;
  SolverRunState& run_;
  RunServices& svc_;
  int16_t mode_;
  int16_t& errorFlag_;
  std::string& text_;
  bool transient_ = false;
  bool gscActive_ = false;
  int32_t lastStep_ = 0;
  int32_t stepsSinceOutput_ = 0;
  std::string faultText_;
};

}  // namespace

void UpdateTransientProgress(SolverContext& ctx, int32_t step) {
  if (step < 0 || !ctx.Progress) return;
  const int32_t total = ctx.Run.TransientControl.TotalSteps;
  double percent = total > 0 ? static_cast<double>(step) / static_cast<double>(total) * 100.0 : 100.0;
  percent = std::min(percent, 100.0);
  ctx.Progress->SetTransientPercent(percent);
  ctx.Progress->Yield();
}

NumberSortedIndexLists BuildNumberSortedIndexLists(const SolverContext& ctx) {
  NumberSortedIndexLists lists;
  auto build = [](int16_t count, auto numberOf, OneBased<int16_t>& out) {
    std::vector<std::pair<int16_t, int16_t>> byNumber;
    for (int16_t i = 1; i <= count; ++i) byNumber.emplace_back(numberOf(i), i);
    std::stable_sort(byNumber.begin(), byNumber.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out = OneBased<int16_t>(byNumber.size());
    for (std::size_t k = 0; k < byNumber.size(); ++k) out[k + 1] = byNumber[k].second;
  };
  if (ctx.Pipes) {
    build(ctx.Pipes->PipeCount(), [&](int16_t i) { return ctx.Pipes->Pipe(i) ? ctx.Pipes->Pipe(i)->Number() : int16_t{0}; },
          lists.PipeIndexByNumber);
  }
  if (ctx.Junctions) {
    build(ctx.Junctions->JunctionCount(),
          [&](int16_t i) { return ctx.Junctions->Junction(i) ? ctx.Junctions->Junction(i)->Number() : int16_t{0}; },
          lists.JunctionIndexByNumber);
  }
  return lists;
}

void SaveLastGoodSolution(SolverContext& ctx) {
  if (ctx.Junctions) {
    for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i)
      if (CJctCommon* j = ctx.Junctions->Junction(i)) j->SaveRecentOutputToTempVars();
  }
  if (ctx.Pipes) {
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i)
      if (CPipe* p = ctx.Pipes->Pipe(i)) p->SaveRecentOutputToTempVars();
  }
}

void RestoreLastGoodSolution(SolverContext& ctx) {
  if (ctx.Junctions) {
    for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i)
      if (CJctCommon* j = ctx.Junctions->Junction(i)) j->LoadRecentOutputFromTempVars();
  }
  if (ctx.Pipes) {
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i)
      if (CPipe* p = ctx.Pipes->Pipe(i)) p->LoadRecentOutputFromTempVars();
  }
  for (CLegObject& leg : ctx.Legs) {
    leg.FlowLeg = 1.0;
    if (leg.NumPipes() < 1 || !ctx.Pipes) continue;
    const int16_t signedIndex = leg.PipeIndexSigned(1);
    const CPipe* p = ctx.Pipes->Pipe(static_cast<int16_t>(signedIndex < 0 ? -signedIndex : signedIndex));
    if (p) leg.FlowLeg = (signedIndex < 0 ? -1.0 : 1.0) * p->OutputFlowPipe;
  }
}

void RunSolver(SolverContext& ctx, int16_t mode, int16_t& errorFlag, std::string& text) {
  Driver(ctx, mode, errorFlag, text).Run();
}

}  // namespace korvi
