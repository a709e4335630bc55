#include "solver/run/clear_results.h"

#include <algorithm>
#include <string>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/model_status.h"
#include "solver/network/solver_reset.h"
#include "solver/run/run_status.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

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
  if (svc.ResetCostAmounts) {
    svc.ResetCostAmounts();
  } else {
    if (ctx.Pipes) {
      for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) {
        if (CPipe* p = ctx.Pipes->Pipe(i)) {
          p->ResetCostTypeAmounts(0, 2);
          p->ResetCostTypeAmounts(0, 5);
        }
      }
    }
    if (ctx.Junctions) {
      for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
        if (CJctCommon* j = ctx.Junctions->Junction(i)) j->ResetCostTypeAmounts(0);
      }
    }
  }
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

namespace {

std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(' ');
  const auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

void TransferResultsToInitialGuesses(SolverContext& ctx, bool silent, bool& modelSaved) {
  if (!silent && ctx.Run.OptimizationLevel >= 4) return;
  if (!ctx.Units || !ctx.UnitPrefs) return;
  const UnitConverter& u = *ctx.Units;
  const UnitState& prefs = *ctx.UnitPrefs;
  const JctPreferences* jp = ctx.Junctions ? &ctx.Junctions->Context().Prefs : nullptr;
  const int16_t flowType = jp ? jp->PreferredFlowType : int16_t{1};
  const int16_t pressureType = jp ? jp->PreferredPressureType : int16_t{1};
  const bool mass = flowType == 1;
  const std::string flowUnit =
      Trimmed(prefs.PreferredUnits[mass ? UnitFamilyIndex::MassFlow : UnitFamilyIndex::VolumeFlow]);
  const double factor = mass ? u.LbmPerSecToMassFlowFactor(flowUnit) : u.CuFtPerSecToVolumeFlowFactor(flowUnit);
  if (ctx.Pipes) {
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) {
      CPipe* p = ctx.Pipes->Pipe(i);
      if (!p) continue;
      p->InitialFlowType = flowType;
      p->InitialFlowUnits = flowUnit;
      if (mass) {
        p->InitialFlow = factor * p->OutputFlowPipe;
      } else {
        // The mean density of the pipe's two ends; no flow gives 0.
        const double rho = 0.5 * (p->OutputRhoStatic(1) + p->OutputRhoStatic(2));
        p->InitialFlow = p->OutputFlowPipe == 0.0 || rho <= 0.0 ? 0.0 : factor * p->OutputFlowPipe / rho;
      }
    }
  }
  if (ctx.Junctions) {
    const std::string pressureUnit = Trimmed(prefs.PreferredUnits[pressureType == 0 ? UnitFamilyIndex::Length
                                                                                    : UnitFamilyIndex::Pressure]);
    const std::string temperatureUnit = Trimmed(prefs.PreferredUnits[UnitFamilyIndex::Temperature]);
    for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
      CJctCommon* j = ctx.Junctions->Junction(i);
      if (!j) continue;
      j->InitialPressureType = pressureType;
      j->InitialPressureUnits = pressureUnit;
      // A head guess is not formed from the results: the value stays.
      if (j->InitialPressureType != 0)
        j->InitialPressure = u.ConvertPressure(static_cast<float>(j->OutputPressureStag), "psia", pressureUnit);
      j->InitialTemperatureUnits = temperatureUnit;
      double t = j->OutputTemperatureStag;
      if (ctx.Run.Services.ClampTemperatureToFluidRange) t = ctx.Run.Services.ClampTemperatureToFluidRange(ctx, t);
      j->InitialTemperature = u.ConvertTemperature(static_cast<float>(t), "deg. R", temperatureUnit);
    }
  }
  if (!silent) modelSaved = false;
}

}  // namespace korvi
