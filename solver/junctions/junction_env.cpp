#include "solver/junctions/junction_env.h"

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/solver_context.h"

namespace korvi {

JunctionSolverEnv::JunctionSolverEnv(SolverContext& ctx) : Ctx(ctx) {
  if (ctx.Junctions != nullptr) RawData = ctx.Junctions->Context().RawData;
}

CPipe* JunctionSolverEnv::Pipe(int16_t index) const {
  return Ctx.Pipes != nullptr && index >= 1 && index <= Ctx.Pipes->PipeCount() ? Ctx.Pipes->Pipe(index) : nullptr;
}

CJctCommon* JunctionSolverEnv::Jct(int16_t index) const {
  return Ctx.Junctions != nullptr && index >= 1 && index <= Ctx.Junctions->JunctionCount()
             ? Ctx.Junctions->Junction(index)
             : nullptr;
}

int16_t JunctionSolverEnv::PipeCount() const { return Ctx.Pipes != nullptr ? Ctx.Pipes->PipeCount() : 0; }

int16_t JunctionSolverEnv::JunctionCount() const {
  return Ctx.Junctions != nullptr ? Ctx.Junctions->JunctionCount() : 0;
}

float JunctionSolverEnv::JctCoef(int16_t jct, int16_t slot) const {
  if (slot < 0 || slot > 4 || !Ctx.JctCurveConstsSolver.Valid(jct)) return 0.0f;
  return Ctx.JctCurveConstsSolver[static_cast<std::size_t>(jct)][static_cast<std::size_t>(slot)];
}

void JunctionSolverEnv::SetJctCoef(int16_t jct, int16_t slot, float value) {
  if (slot < 0 || slot > 4 || jct < 1) return;
  if (!Ctx.JctCurveConstsSolver.Valid(jct)) Ctx.JctCurveConstsSolver.Resize(static_cast<std::size_t>(jct));
  Ctx.JctCurveConstsSolver[static_cast<std::size_t>(jct)][static_cast<std::size_t>(slot)] = value;
}

}  // namespace korvi
