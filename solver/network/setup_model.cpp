#include "solver/network/setup_model.h"

#include <stdexcept>

#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"
#include "platform/run_progress.h"
#include "solver/network/connectivity.h"
#include "solver/network/jct_roles.h"
#include "solver/network/jct_solver_data.h"
#include "solver/network/leg_types.h"
#include "solver/network/model_status.h"
#include "solver/network/network_jct_queries.h"
#include "solver/network/solution_control_setup.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_input.h"
#include "solver/network/solver_messages.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;

void SetupModel(SolverContext& ctx, bool excludeClosed, bool showProgress, bool rebuildLegs) {
  const std::function<void()> steps[] = {
      [&] { SetConnectionIndices(ctx, 0, 0); },
      [&] { SetupSolverInput(ctx, showProgress); },
      [&] { ClearCompressorControlIfExceeded(ctx); },
      [&] { SetModelStatus(ctx, excludeClosed, showProgress, rebuildLegs); },
      [&] { SetupSolutionControl(ctx); },
      [&] { SetupJunctionSolverData(ctx); },
      [&] { InitializeCompressorSolverVariables(ctx); },
      [&] { DetermineLegTypes(ctx, showProgress); },
  };
  try {
    for (const auto& step : steps) {
      step();
      // A later step would work on arrays the failed one left unsized.
      if (ctx.SolverErrorCode != 0) return;
    }
  } catch (const std::exception& e) {
    if (ctx.App != nullptr && !ctx.App->ErrorTrappingOn) throw;
    ctx.SolverErrorCode = -5;
    ctx.SetupFailure = e.what();
    ShowSolverMessage(ctx, std::string("The following error occurred during model setup:") + "\r\n\r\n      " + e.what(),
                      msg::Information);
    return;
  }
  if (showProgress && ctx.Progress != nullptr) ctx.Progress->ShowSolutionControlSummary();
}

void SetupAllInitialSolverData(SolverContext& ctx, int32_t solverType, bool clearMessages) {
  SetupSolverLimits(ctx);
  if (solverType == 0) {
    if (ctx.Hooks.TransientSetup) ctx.Hooks.TransientSetup(ctx, clearMessages);
    ctx.FiniteTankCount = 0;
    if (ctx.Junctions != nullptr)
      for (int16_t k = 1; k <= ctx.Junctions->JunctionTypeCount(T::Tank); ++k) {
        const CJctCommon* j = ctx.Junctions->JunctionOfType(T::Tank, k);
        if (j != nullptr && j->JTank() != nullptr && j->JTank()->TankType > 0) ++ctx.FiniteTankCount;
      }
  }
  if (ctx.GscAccess == 1 && ctx.Hooks.GscSetupBoundsSolver) ctx.Hooks.GscSetupBoundsSolver(ctx);
  int32_t type = solverType;
  if (ctx.Junctions != nullptr)
    for (int16_t j = 1; j <= ctx.Junctions->JunctionCount(); ++j)
      ctx.Junctions->Junction(j)->SetupInitialSolverData(type, clearMessages);
  if (ctx.Pipes != nullptr)
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) ctx.Pipes->Pipe(i)->SetupInitialSolverData(solverType);
  ctx.TransientEventsPending = solverType != 0 ? false : AnyTransientEventPending(ctx);
  const CFluid* first = ctx.Fluids != nullptr ? ctx.Fluids->Fluid(1) : nullptr;
  if (first != nullptr && (first->FluidType == 2 || first->FluidType == 3))
    SetupSpeciesList(ctx, 1, ctx.Fluids->FluidCount());
}

void UpdateGravityConstant(SolverContext& ctx) { ctx.GravityFtPerSec2 = ctx.SystemData.Gravity * 32.17404f; }

void ClearCompressorControlIfExceeded(SolverContext& ctx) {
  if (ctx.Junctions == nullptr) return;
  const NetworkJctQueries& q = JctQueriesOf(ctx);
  for (int16_t jx = 1; jx <= ctx.Junctions->JunctionCount(); ++jx) {
    CJctCommon& j = *ctx.Junctions->Junction(jx);
    if (j.JctType != T::Compressor) continue;
    if ((q.IsControlDischargePressureCompressor(j) || q.IsControlSuctionPressureCompressor(j)) &&
        q.CompressorControlIfExceeded(j) > 0)
      q.SetCompressorControlling(j, false);
  }
}

void InitializeCompressorSolverVariables(SolverContext& ctx) {
  if (ctx.Junctions == nullptr) return;
  const NetworkJctQueries& q = JctQueriesOf(ctx);
  for (int16_t k = 1; k <= ctx.Junctions->JunctionTypeCount(T::Compressor); ++k)
    if (CJctCommon* j = ctx.Junctions->JunctionOfType(T::Compressor, k)) q.InitializeCompressorSolverVariables(*j);
}

void SetupSpeciesList(SolverContext& ctx, int16_t firstFluid, int16_t lastFluid) {
  std::vector<std::pair<std::string, int16_t>> list;
  for (int16_t i = firstFluid; ctx.Fluids != nullptr && i <= lastFluid; ++i) {
    const CFluid* f = ctx.Fluids->Fluid(i);
    if (f == nullptr) continue;
    if (f->CPNumFluidsInMixture() != 0) {
      for (int16_t c = 1; c <= f->CPNumFluidsInMixture(); ++c) {
        const auto m = f->CPMixture(c);
        if (m != nullptr && m->MixtureFraction >= 0.0f && m->Fluid_IR > 0) list.emplace_back(m->Fluidname, m->Fluid_IR);
      }
    } else {
      list.emplace_back(f->Fluidname, f->CPFluid_IR);
    }
  }
  // Duplicates: from the end, an entry named like an earlier one takes the
  // last entry's place and the list shortens by one.
  for (std::size_t i = list.size(); i >= 1; --i) {
    if (i > list.size()) continue;
    for (std::size_t l = 1; l < i; ++l) {
      if (UpperCase1252(list[l - 1].first) != UpperCase1252(list[i - 1].first)) continue;
      list[l - 1] = list.back();
      list.pop_back();
      break;
    }
  }
  ctx.SpeciesCount = static_cast<int16_t>(list.size());
  ctx.SpeciesNames.Clear();
  ctx.SpeciesChempakIds.Clear();
  ctx.SpeciesNameAliases.Clear();
  for (const auto& [name, id] : list) {
    ctx.SpeciesNames.Add(name);
    ctx.SpeciesChempakIds.Add(id);
    ctx.SpeciesNameAliases.Add(ctx.Fluids->GetFluidNameAlias(name));
  }
  if (ctx.Fluids != nullptr) ctx.Fluids->InitializeChempakSpecies(ctx.SpeciesChempakIds, ctx.SpeciesCount);
}

bool AnyTransientEventPending(const SolverContext& ctx) {
  if (ctx.Junctions == nullptr) return false;
  for (int16_t j = 1; j <= ctx.Junctions->JunctionCount(); ++j) {
    const CJctCommon& jc = *ctx.Junctions->Junction(j);
    if (jc.TransientSpecialCondition == 0 && jc.TransEventFlag >= 0) return true;
  }
  return false;
}

}  // namespace korvi
