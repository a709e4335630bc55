#pragma once
//! \file
//! \brief Short access to the model objects and legs of a solver context
//! for the steady solution's own code (not a public interface).

#include <cmath>
#include <cstdint>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/solver_context.h"

namespace korvi::steady {

inline int16_t JctCount(const SolverContext& ctx) {
  return ctx.Junctions != nullptr ? ctx.Junctions->JunctionCount() : 0;
}
inline int16_t PipeCount(const SolverContext& ctx) { return ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0; }
//! nullptr for 0 or outside the model.
inline CJctCommon* Jct(const SolverContext& ctx, int16_t j) {
  return (ctx.Junctions != nullptr && j >= 1 && j <= ctx.Junctions->JunctionCount()) ? ctx.Junctions->Junction(j)
                                                                                      : nullptr;
}
inline CPipe* PipeAt(const SolverContext& ctx, int16_t p) {
  return (ctx.Pipes != nullptr && p >= 1 && p <= ctx.Pipes->PipeCount()) ? ctx.Pipes->Pipe(p) : nullptr;
}
inline CLegObject& Leg(SolverContext& ctx, int16_t l) { return ctx.Legs[static_cast<std::size_t>(l)]; }
inline const CLegObject& Leg(const SolverContext& ctx, int16_t l) { return ctx.Legs[static_cast<std::size_t>(l)]; }
inline bool ValidLeg(const SolverContext& ctx, int16_t l) { return ctx.Legs.Valid(l); }
inline double JctPressure(const SolverContext& ctx, int16_t j) {
  const CJctCommon* jc = Jct(ctx, j);
  return jc != nullptr ? jc->OutputPressureStag : 0.0;
}
inline int16_t JctTypeOf(const SolverContext& ctx, int16_t j) {
  const CJctCommon* jc = Jct(ctx, j);
  return jc != nullptr ? jc->JctType : 0;
}
inline double Sign(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }
template <typename T>
inline T PerObject(const OneBased<T>& a, int16_t i, T fallback) {
  return a.Valid(i) ? a[static_cast<std::size_t>(i)] : fallback;
}
//! The pipe of leg \p l next to its end junction: its first pipe when the
//! leg starts at the junction (signed entry < 0), else its last pipe.
inline int16_t LegPipeAtJct(const CLegObject& leg, int16_t signedEntry) {
  return signedEntry < 0 ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
}
//! 1 when the junction is at the pipe's inlet end, 2 at its outlet, 0 neither.
inline int16_t PipeEndAtJct(const SolverContext& ctx, int16_t pipe, int16_t jct) {
  const CPipe* p = PipeAt(ctx, pipe);
  if (p == nullptr) return 0;
  if (p->UpstreamJctIndex == jct) return 1;
  if (p->DownstreamJctIndex == jct) return 2;
  return 0;
}

}  // namespace korvi::steady
