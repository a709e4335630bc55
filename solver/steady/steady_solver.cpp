#include "solver/steady/steady_solver.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "platform/matrix.h"
#include "platform/message_service.h"
#include "platform/run_progress.h"
#include "solver/network/connectivity.h"
#include "solver/network/flow_paths.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/reference_pressure.h"
#include "solver/network/selection_workspace.h"
#include "solver/network/solver_messages.h"
#include "solver/network/solver_services.h"
#include "solver/network/sum_legs.h"
#include "solver/steady/dependent_flows.h"
#include "solver/steady/energy_balance.h"
#include "solver/steady/enthalpy_mixing.h"
#include "solver/steady/known_flow_march.h"
#include "solver/steady/leg_flow_iteration.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/leg_resistances.h"
#include "solver/steady/linear_solvers.h"
#include "solver/steady/no_flow_legs.h"
#include "solver/steady/pressure_equations.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/result_transfer.h"
#include "solver/steady/species.h"
#include "solver/steady/steady_access.h"
#include "solver/steady/valve_states.h"

namespace korvi {

using namespace steady;

namespace {

std::string FormatCount(int32_t n) { return std::to_string(n); }

bool HasJunctionType(const SolverContext& ctx, int16_t type) {
  for (int16_t j = 1; j <= JctCount(ctx); ++j)
    if (JctTypeOf(ctx, j) == type) return true;
  return false;
}

void AddProgress(SolverContext& ctx, const std::string& line) {
  if (ctx.Progress != nullptr) ctx.Progress->AddLine(line);
}

//! One steady solution; the state that the return paths share.
class SteadySolution {
 public:
  SteadySolution(SolverContext& ctx, SteadyRunMode& runMode, bool& failureNotShown, const std::string& suffix)
      : ctx_(ctx), s_(ctx.Steady), sc_(ctx.SolutionControl), mode_(runMode), notShown_(failureNotShown),
        suffix_(suffix) {}

  //! Returns false when the running totals must not be restored.
  bool Run();

 private:
  bool Show() const { return mode_.Mode != 3; }
  bool Messages() const { return s_.OptimizationType <= 2 && mode_.Mode != 3; }
  void FailureRule() {
    if (IsFailureReportable(ctx_, mode_))
      s_.SolutionElapsedSeconds = ElapsedSolverSeconds(ctx_);
    else
      notShown_ = true;
  }
  bool SolvePressures(int32_t outer, int32_t& newton, bool& pConv);
  void PressureFailure();
  void FlowFailure();
  bool SetUpAgain();

  SolverContext& ctx_;
  SteadySolverData& s_;
  SolutionControlSettings& sc_;
  SteadyRunMode& mode_;
  bool& notShown_;
  const std::string& suffix_;
  std::unique_ptr<LinearSystem> system_;
  int16_t systemMethod_ = -1;
  std::vector<std::pair<int32_t, int32_t>> pattern_;
  std::vector<double> x_;
};

bool SteadySolution::SolvePressures(int32_t outer, int32_t& newton, bool& pConv) {
  const int32_t maxIt = ctx_.Tol.MaxIterationsSolver;
  const int32_t n = ctx_.PressureEquationCount;
  pConv = true;
  if (n <= 0) return true;
  pConv = false;
  // The equation set and its pattern are fixed for the pass; a system with
  // the same pattern is kept (its sparse ordering is analysed once).
  std::vector<std::pair<int32_t, int32_t>> pattern = JacobianPattern(ctx_);
  if (system_ == nullptr || sc_.MatrixMethod != systemMethod_ || n != system_->Size() || pattern != pattern_) {
    system_ = MakeNewtonSystem(sc_.MatrixMethod, n, s_.SparseThreshold);
    system_->SetPattern(n, pattern);
    systemMethod_ = sc_.MatrixMethod;
    pattern_ = std::move(pattern);
  }
  UpdateLegCriticalPressureStatus(ctx_);
  if (sc_.Exhaustive) SaveJunctionPressures(ctx_, false);
  while (!pConv && newton <= maxIt) {
    ++newton;
    system_->Reset();
    BuildMassResiduals(ctx_, *system_);
    BuildJacobian(ctx_, *system_);
    AddJacobianOffDiagonalTerms(ctx_, *system_);
    s_.MatrixStep = true;
    system_->Solve(x_);
    UpdatePressures(ctx_, x_, pConv, newton, outer, Show());
    s_.MatrixStep = false;
    UpdateLegCriticalPressureStatus(ctx_);
    if (ctx_.SolverErrorCode != 0) {
      FailureRule();
      return false;
    }
  }
  if (sc_.Exhaustive)
    CheckJunctionPressureChange(ctx_, pConv, newton, 0, outer, true, false);
  s_.PressureIterationTotal += newton;
  if (newton > maxIt) {
    PressureFailure();
    return false;
  }
  return true;
}

void SteadySolution::PressureFailure() {
  ctx_.SolverErrorCode = SteadyError::PressureNotConverged;
  if (IsFailureReportable(ctx_, mode_)) {
    s_.SolutionElapsedSeconds = ElapsedSolverSeconds(ctx_);
    ShowSolverMessage(ctx_,
                      "Did not converge on pressure solution in " + FormatCount(ctx_.Tol.MaxIterationsSolver) +
                          " iterations." + suffix_,
                      msg::Information);
    ApplyControlSetPressures(ctx_);
  } else {
    notShown_ = true;
  }
}

void SteadySolution::FlowFailure() {
  ctx_.SolverErrorCode = SteadyError::FlowNotConverged;
  if (IsFailureReportable(ctx_, mode_)) {
    s_.SolutionElapsedSeconds = ElapsedSolverSeconds(ctx_);
    ShowSolverMessage(ctx_,
                      "Did not converge on Flow solution in " + FormatCount(ctx_.Tol.MaxIterationsSolver) +
                          " iterations.",
                      msg::Information);
  } else {
    notShown_ = true;
  }
}

//! The network set up again after special junction states changed; false
//! when the solution must end.
bool SteadySolution::SetUpAgain() {
  SetModelStatus(ctx_, false, false, false);
  if (ctx_.AnalysisType == 1 && mode_.Mode != 3 && ctx_.GscAccess != 1) {
    SetModelStatus(ctx_, true, true, true);
    DetermineLegTypes(ctx_, true);
    FindLoops(ctx_);
    if (ctx_.Workspace != nullptr) ctx_.Workspace->UpdateWorkspaceGraphics();
  } else {
    SetModelStatus(ctx_, true, false, true);
    DetermineLegTypes(ctx_, false);
    FindLoops(ctx_);
  }
  CheckFlowPathsAndSetTopLegs(ctx_);
  bool shown = false;
  if (!CheckReferencePressure(ctx_, true, shown, false, false)) {
    ctx_.SolverErrorCode = SteadyError::ReferencePressureLost;
    return false;
  }
  ApplyControlSetPressures(ctx_);
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    CLegObject& leg = Leg(ctx_, l);
    if (leg.LegType == 5 || leg.LegType == 4) leg.FlowLeg = GetDependentLegFlow(ctx_, l);
  }
  ResetChokeStatus(ctx_);
  DetermineSumLegs(ctx_);
  AssignLegFlowGroups(ctx_);
  if (HasJunctionType(ctx_, JctTypeNum::ControlValve) || AnyFixedFlowOrControllingCompressor(ctx_))
    UpdateDependentLegFlows(ctx_);
  NumberPressureEquations(ctx_);
  DropFlowGroupEquations(ctx_);
  if (!CheckReferencePressure(ctx_, false, shown, false, false) && ctx_.SolverErrorCode != 0) return false;
  MarkFlowSetGroups(ctx_);
  if (ctx_.GscAccess != 1 && mode_.Mode != 3 && mode_.Mode != 4)
    AddProgress(ctx_, "Re-running Solver because one or more special junction states changed...");
  return true;
}

bool SteadySolution::Run() {
  const int32_t maxIt = ctx_.Tol.MaxIterationsSolver;
  ctx_.SolverErrorCode = 0;
  s_.MatrixStep = false;
  if (sc_.Method <= 5 && sc_.UseLumpedMethodToInitialize) {
    s_.SavedSolutionMethod = sc_.Method;
    sc_.Method = 6;
  } else {
    s_.SavedSolutionMethod = -1;
  }
  MarkJunctionConcentrationMixing(ctx_);
  const bool hasCompressors = HasJunctionType(ctx_, JctTypeNum::Compressor);
  JunctionFlowModels& models = JunctionModelsOf(ctx_);
  bool pConv = false, fConv = false, eConv = false, cConv = false;
  int32_t reruns = 0;
  for (;;) {
    fConv = false;
    int32_t outer = 0;
    int16_t retry = 0;
    int32_t newton = 0;
    while (!(pConv && fConv && eConv && cConv)) {
      if (outer > maxIt) break;
      s_.LocalFailures.Clear();
      ++outer;
      newton = 0;
      double largestChange = 0.0;
      UpdateLegResistances(ctx_, largestChange);
      // (A resistance update cut short by a failure or a cancel leaves legs
      // unmarched: the failure is reported, not their missing resistance.)
      if (outer == 1 && ctx_.SolverErrorCode == 0 && CheckZeroFrictionLegs(ctx_)) return true;
      if (ctx_.SolverErrorCode != 0) {
        s_.FlowIterationTotal += outer;
        return true;
      }
      if (!SolvePressures(outer, newton, pConv)) return true;
      if (sc_.FlowBalance) {
        models.UpdateDischargeJunctionResistances(ctx_);
        bool chokeChanged = false;
        IterateLegFlows(ctx_, fConv, outer, chokeChanged, Show(), Show());
        models.UpdateDischargeJunctionResistances(ctx_);
        if (ctx_.SolverErrorCode != 0) {
          s_.FlowIterationTotal += outer;
          return true;
        }
        bool marched = false;
        MarchAllLegs(ctx_, 1, 2, marched);
        if (ctx_.SolverErrorCode != 0) {
          FailureRule();
          s_.FlowIterationTotal += outer;
          return true;
        }
        if (s_.CheckRelaxResistance && static_cast<float>(largestChange) > s_.ResistanceTol && fConv) fConv = false;
      } else {
        fConv = true;
      }
      if (sc_.ConcentrationBalance) {
        IterateConcentrations(ctx_, cConv, newton, 0, 1, outer, Show(), false);
        ++s_.ConcentrationIterationTotal;
        if (ctx_.SolverErrorCode != 0) {
          FailureRule();
          s_.FlowIterationTotal += outer;
          return true;
        }
      } else {
        cConv = true;
      }
      if (sc_.Method == 7 || !sc_.EnergyBalance) {
        eConv = true;
      } else {
        IterateEnergyBalance(ctx_, eConv, 1, outer, 2, Show(), true);
        ++s_.EnergyIterationTotal;
        if (ctx_.SolverErrorCode != 0) {
          FailureRule();
          s_.FlowIterationTotal += outer;
          return true;
        }
      }
      if (hasCompressors) UpdateLegCompressorRises(ctx_);
      if (outer == 1) fConv = false;
      if (pConv && fConv && eConv && cConv && s_.LocalIterationFailureCount() > 0 &&
          retry < sc_.MaxLocalIterationRetries) {
        ++retry;
        fConv = false;
        if (Messages())
          AddProgress(ctx_, "A local iteration parameter did not meet required tolerance. Retry #" +
                                std::to_string(retry) + ".");
      }
      if (s_.SolutionAbandoned) {
        s_.SolutionElapsedSeconds = ElapsedSolverSeconds(ctx_);
        return false;
      }
    }
    const bool outerConverged = pConv && fConv && eConv && cConv;

    // The last flow group and a final energy and concentration iteration.
    const std::size_t reference = s_.LocalFailures.Count();
    if (sc_.FlowBalance) {
      bool marched = false;
      MarchAllLegs(ctx_, 3, 3, marched);
      if (ctx_.SolverErrorCode != 0) {
        s_.FlowIterationTotal += outer;
        return true;
      }
      if (s_.LocalFailures.Count() > reference && retry < sc_.MaxLocalIterationRetries) marched = true;
      if (marched) {
        eConv = cConv = false;
        int32_t energy = 0, conc = 0, pass = 0;
        int16_t retry2 = 0;
        while (!(eConv && cConv) && energy <= maxIt && conc <= maxIt) {
          ++pass;
          s_.LocalFailures.Truncate(reference);
          ++s_.FlowIterationTotal;
          bool changed = false;
          UpdateVolumetricCompressorLegFlows(ctx_, changed);
          if (changed) {
            ResetSumLegTypes(ctx_);
            DetermineSumLegs(ctx_);
            AssignLegFlowGroups(ctx_);
            UpdateDependentLegFlows(ctx_);
          }
          if (pass >= 2) MarchAllLegs(ctx_, 3, 3, marched);
          if (sc_.ConcentrationBalance) {
            ++s_.ConcentrationIterationTotal;
            ++conc;
            IterateConcentrations(ctx_, cConv, newton, energy, conc, outer, Show(), false);
          } else {
            cConv = true;
          }
          if (sc_.EnergyBalance && sc_.Method != 7) {
            ++energy;
            IterateEnergyBalance(ctx_, eConv, energy, outer, 3, Show(), true);
          } else {
            eConv = true;
          }
          if (ctx_.SolverErrorCode != 0) {
            FailureRule();
            s_.FlowIterationTotal += outer;
            return true;
          }
          if (eConv && cConv && s_.LocalFailures.Count() > reference && retry2 < sc_.MaxLocalIterationRetries) {
            ++retry2;
            eConv = false;
            if (Messages())
              AddProgress(ctx_, "A local iteration parameter did not meet required tolerance. Retry #" +
                                    std::to_string(retry2) + ".");
          }
        }
      }
    }
    FillNoFlowLegStates(ctx_);
    s_.FlowIterationTotal += outer;

    if (sc_.UseLumpedMethodToInitialize && s_.SavedSolutionMethod >= 0) {
      sc_.Method = s_.SavedSolutionMethod;
      s_.SavedSolutionMethod = -1;
      if (Messages()) AddProgress(ctx_, "Model converged using Lumped Adiabatic method");
      RestoreUniqueChokes(ctx_);
      continue;
    }

    bool unchanged = true;
    if (s_.OptimizationType <= 2 && s_.SpecialJunctionsExist && NoLegChokeExceeded(ctx_)) {
      if (ctx_.GscAccess != 1 && mode_.Mode != 3) AddProgress(ctx_, "Checking for special junction states...");
      if (mode_.Mode != 3 || s_.AllowValveStateChangesInSystemCurve)
        unchanged = CheckValveControlStates(ctx_, mode_.Mode, -1);
    }
    if (!unchanged) {
      // The states must settle: a bounded number of re-runs, then a failure
      // that names the junctions still changing.
      if (++reruns > s_.MaxSpecialStateReruns) {
        ctx_.SolverErrorCode = SteadyError::SpecialStatesNotSettled;
        std::string names;
        for (int16_t j : s_.UnsettledSpecialJunctions) {
          const CJctCommon* jc = Jct(ctx_, j);
          if (jc == nullptr) continue;
          names += (names.empty() ? "" : ", ") + std::string("J") + std::to_string(jc->Number());
        }
        if (IsFailureReportable(ctx_, mode_)) {
          s_.SolutionElapsedSeconds = ElapsedSolverSeconds(ctx_);
          ShowSolverMessage(ctx_,
                            "The states of special junctions kept changing after " +
                                std::to_string(s_.MaxSpecialStateReruns) +
                                " repeated solutions; still changing: " + (names.empty() ? "none named" : names) + ".",
                            msg::Information);
        } else {
          notShown_ = true;
        }
        return true;
      }
      if (!SetUpAgain()) return true;
      continue;
    }

    MarchOf(ctx_).FillLumpedPipeSectionResults(ctx_);
    if (hasCompressors) UpdateCompressorBestEfficiencyPoints(ctx_, 0);
    MarchOf(ctx_).ReverseSectionDataOfBackflowPipes(ctx_);
    // A solution that passed all four tests is a solution, also on the last
    // permitted pass; the final energy and concentration loop must have
    // converged as well.
    if (!(outerConverged && eConv && cConv)) FlowFailure();
    return true;
  }
}

}  // namespace

bool IsFailureReportable(const SolverContext& ctx, const SteadyRunMode& runMode) {
  if (ctx.GscAccess == 1 && ctx.Steady.OuterPassCount > 0) return false;
  return runMode.Mode != 3 && ctx.Steady.OptimizationPhase < 1;
}

void SolveSteadyState(SolverContext& ctx, SteadyRunMode& runMode, bool& failureNotShown,
                      const std::string& messageSuffix, int32_t /*timeStep*/, int16_t& statusWord) {
  SteadySolverData& s = ctx.Steady;
  statusWord = 0;
  const int32_t savedP = s.PressureIterationTotal, savedE = s.EnergyIterationTotal, savedF = s.FlowIterationTotal;
  if (s.SolverStartTime == 0.0) s.SolverStartTime = ElapsedSolverSeconds(ctx);
  SteadySolution solution(ctx, runMode, failureNotShown, messageSuffix);
  bool restore = true;
  auto fail = [&](const std::string& what, bool matrix) {
    restore = false;
    s.MatrixStep = false;
    const bool reportable = IsFailureReportable(ctx, runMode);
    if (reportable)
      s.SolutionElapsedSeconds = ElapsedSolverSeconds(ctx);
    else
      failureNotShown = true;
    std::string text;
    if (matrix) {
      ctx.SolverErrorCode = SteadyError::MatrixFailure;
      text = "The matrix solution of the junction pressures failed (" + what +
             "). Try another matrix method, such as \"Gaussian Elimination With Pivoting\".";
    } else {
      const std::string title = ctx.App != nullptr ? ctx.App->ApplicationTitle : std::string("Korvi");
      text = "The following error occurred during the solution: \r\n\r\n          " + what +
             "\r\n\r\nPossible causes are input errors in the model, an inconsistent model, or insufficient"
             " initialization (either by " + title + " or by user). Please see documentation for"
             " additional discussion.";
      ctx.SolverErrorCode = 1;
    }
    if (!((ctx.GscAccess == 1 && s.OuterPassCount > 1) || s.GeneticMethod))
      ShowSolverMessage(ctx, text, msg::Critical);
  };
  if (!ctx.RunErrorTrapping) {
    restore = solution.Run();
  } else {
    try {
      restore = solution.Run();
    } catch (const MatrixError& e) {
      fail(e.what(), true);
    } catch (const std::exception& e) {
      fail(e.what(), s.MatrixStep);
    }
  }
  if (restore && runMode.Mode == 3) {
    s.PressureIterationTotal = savedP;
    s.EnergyIterationTotal = savedE;
    s.FlowIterationTotal = savedF;
  }
}

bool NoLegChokeExceeded(const SolverContext& ctx) {
  for (int16_t l = 1; l <= ctx.LegCount(); ++l)
    if (Leg(ctx, l).ChokeStatus == 4) return false;
  return true;
}

void SaveJunctionPressures(SolverContext& ctx, bool equationJunctionsOnly) {
  if (equationJunctionsOnly) {
    for (int32_t e = 1; e <= ctx.PressureEquationCount; ++e) {
      CJctCommon* j = Jct(ctx, ctx.PressureEquationJunctions[static_cast<std::size_t>(e)]);
      if (j != nullptr) j->OldOutputPressureStag = j->OutputPressureStag;
    }
    return;
  }
  for (int16_t j = 1; j <= JctCount(ctx); ++j) Jct(ctx, j)->OldOutputPressureStag = Jct(ctx, j)->OutputPressureStag;
}

void CheckJunctionPressureChange(SolverContext& ctx, bool& pressureConverged, int32_t newtonCount,
                                 int32_t energyCount, int32_t outerCount, bool refresh, bool equationJunctionsOnly) {
  SteadySolverData& s = ctx.Steady;
  bool absOK = true, relOK = true;
  double maxChange = 0.0, maxRel = 0.0;
  auto test = [&](CJctCommon& j) {
    double p = j.OutputPressureStag;
    const double pOld = j.OldOutputPressureStag;
    if (ctx.SolutionControl.RelaxationType == 1) {
      p = (pOld - p) * (1.0 - ctx.Tol.PresRelaxationSolver) + p;
      j.OutputPressureStag = p;
    }
    const double change = std::abs(pOld - p);
    if (static_cast<float>(change) > ctx.Tol.PresAbsTolSolver) absOK = false;
    if ((std::abs(p) > 0.0 && static_cast<float>(std::abs(change / p)) > ctx.Tol.PresRelTolSolver) ||
        (p == 0.0 && change > ctx.Tol.PresRelTolSolver))
      relOK = false;
    maxChange = std::max(maxChange, change);
    maxRel = std::max(maxRel, p != 0.0 ? change / std::abs(p) : change);
  };
  if (equationJunctionsOnly) {
    for (int32_t e = 1; e <= ctx.PressureEquationCount; ++e)
      test(*Jct(ctx, ctx.PressureEquationJunctions[static_cast<std::size_t>(e)]));
  } else {
    for (int16_t j = 1; j <= JctCount(ctx); ++j) test(*Jct(ctx, j));
  }
  switch (ctx.SolutionControl.PresTolType) {
    case 0: pressureConverged = absOK; break;
    case 1: pressureConverged = relOK; break;
    case 2: pressureConverged = absOK || relOK; break;
    case 3: pressureConverged = absOK && relOK; break;
    default: break;
  }
  if (!refresh) return;
  (void)energyCount;
  s.Figures.PressureIter = newtonCount + s.PressureIterationTotal;
  s.Figures.EnthalpyIter = s.EnergyIterationTotal;
  s.Figures.FlowIter = outerCount + s.FlowIterationTotal;
  s.Figures.ConcIter = s.ConcentrationIterationTotal;
  s.Figures.PressureAbs = static_cast<float>(maxChange * ctx.Tol.PresTolUnitFactor);
  s.Figures.PressureRel = static_cast<float>(maxRel);
  UpdateIterationDisplay(ctx);
  CheckForCancelOrPause(ctx);
}

}  // namespace korvi
