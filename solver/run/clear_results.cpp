#include "solver/run/clear_results.h"

#include "solver/network/model_status.h"
#include "solver/network/solver_reset.h"
#include "solver/run/run_status.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

bool ConfirmClearResults(SolverContext& ctx, bool force) {
  SolverRunState& run = ctx.Run;
  if (!run.ConfirmClear || !(force || run.OutputAvailable)) return false;
  bool ticked = false;
  const bool ok = run.Services.ConfirmClear ? run.Services.ConfirmClear(kConfirmClearMessage, kConfirmClearRemember, ticked)
                                            : true;
  if (!ok) return true;
  run.ConfirmClear = !ticked;
  return false;
}

bool ClearResults(SolverContext& ctx, const ClearResultsOptions& o) {
  SolverRunState& run = ctx.Run;
  RunServices& svc = run.Services;
  if (o.AskFirst && ConfirmClearResults(ctx, false)) return true;

  ClearSolverArrays(ctx);
  Call(svc.ClearLinkedPipeColors);
  if (!run.OutputAvailable && !run.ModelConvertedFlag && !o.Force) {
    if (o.ClearArchives && run.ScenarioJustLoaded) {
      if (svc.ClearCurrentArchive) svc.ClearCurrentArchive(true);
      run.ScenarioJustLoaded = false;
    }
    Call(svc.ShowOutputDirections);
    return false;
  }

  ResetJunctionAndPipeStatus(ctx, true);
  if (!o.Force) {
    Call(svc.RedrawWorkspace);
    run.WorkspaceRedrawPending = true;
  }
  if (!run.OutputAvailable && run.ModelConvertedFlag) {
    run.ModelConvertedFlag = false;
    return false;
  }
  run.ModelConvertedFlag = false;
  run.OutputAvailable = false;
  if (o.ClearArchives && svc.ClearCurrentArchive) svc.ClearCurrentArchive(!o.Force);
  run.ScenarioJustLoaded = false;
  Call(svc.ResetCostAmounts);
  Call(svc.ResetResultWindows);
  if (o.Redraw) {
    SetModelStatus(ctx, o.Force, false, true);
    Call(svc.RedrawWorkspace);
  }
  return false;
}

void RestoreScenarioResults(SolverContext& ctx) {
  SolverRunState& run = ctx.Run;
  RunServices& svc = run.Services;
  ctx.SolverErrorCode = 0;
  if (!svc.CurrentHasArchive || !svc.CurrentHasArchive()) return;
  bool ok = svc.UnarchiveOutput ? svc.UnarchiveOutput(false) : false;
  if (ok && svc.HasSpecialStateJunctions && svc.HasSpecialStateJunctions()) {
    SetModelStatus(ctx, false, false, false);
    SetModelStatus(ctx, true, true, true);
    ok = svc.UnarchiveOutput(true);
  }
  if (!ok) ctx.SolverErrorCode = RunError::Unarchiving;
  if (ctx.SolverErrorCode == RunError::Unarchiving) {
    run.OutputAvailable = false;
    return;
  }
  if (svc.TransferLegResultsToPipes) svc.TransferLegResultsToPipes(ctx);
  run.OutputAvailable = true;
  Call(svc.UnarchiveGscData);
  if (ctx.SpeciesCount > 0) Call(svc.UpdateSpeciesConcentrations);
  Call(svc.SetupCostOutputParams);
  ctx.SolverErrorCode = 0;
  run.ResultsRestoredFromArchive = true;
  Call(svc.BuildOutput);
}

}  // namespace korvi
