#include "solver/network/jct_roles.h"

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/network_jct_queries.h"
#include "solver/solver_context.h"

namespace korvi {

namespace T = JctTypeNum;

CJctCommon* SolverJct(const SolverContext& ctx, int16_t jctIndex) {
  if (ctx.Junctions == nullptr || jctIndex < 1 || jctIndex > ctx.Junctions->JunctionCount()) return nullptr;
  return ctx.Junctions->Junction(jctIndex);
}

const NetworkJctQueries& JctQueriesOf(const SolverContext& ctx) {
  static const NetworkJctQueries defaults;
  return ctx.JctQueries != nullptr ? *ctx.JctQueries : defaults;
}

namespace {

int16_t ReliefKind(const CJctCommon& j) {
  const CJctReliefValve* r = j.JReliefValve();
  return r != nullptr ? r->ValveType : 0;
}

//! Kind of a control valve (0 PRV, 1 PSV, 2 FCV, 3 PDCV); -1 otherwise.
int16_t ControlKind(const CJctCommon& j) {
  if (j.JctType != T::ControlValve) return -1;
  const CJctControlValve* cv = j.JControlValve();
  return cv != nullptr ? cv->ValveType : -1;
}

bool ControllingKind(const SolverContext& ctx, int16_t jctIndex, int16_t kind) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  return j != nullptr && ControlKind(*j) == kind && j->GetJctState() != 2;
}

}  // namespace

bool IsExitJunction(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return false;
  switch (j->JctType) {
    case T::Valve: return j->JValve() != nullptr && j->JValve()->ExitType();
    case T::Orifice: return JctQueriesOf(ctx).OrificeExitType(*j);
    case T::ReliefValve: {
      const int16_t kind = ReliefKind(*j);
      if (kind == 2) return true;
      return kind == 3 && j->GetJctState() == 0 && j->NumOpenLegsAtJct() == 1;
    }
    default: return false;
  }
}

bool IsOpenBoundaryJunction(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->SpecialConditionSolver == 1) return false;
  switch (j->JctType) {
    case T::Tank:
    case T::PressureKnown: return true;
    case T::Valve:
    case T::Orifice: return IsExitJunction(ctx, jctIndex);
    case T::ReliefValve: return IsExitJunction(ctx, jctIndex) && j->GetJctState() != 1;
    case T::Spray: return IsJunctionOpen(ctx, jctIndex);
    default: return false;
  }
}

bool IsJunctionPressureKnown(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return false;
  if (j->JctType == T::Tank || j->JctType == T::PressureKnown) return true;
  if (j->GetJctState() == 0) {
    if ((j->JctType == T::Valve || j->JctType == T::Orifice) && IsExitJunction(ctx, jctIndex)) return true;
    if (j->JctType == T::ReliefValve) {
      const int16_t kind = ReliefKind(*j);
      if (kind == 2 || (kind == 3 && j->NumOpenLegsAtJct() == 1)) return true;
    }
  }
  if (j->ModelStatus != 0) return false;
  if (j->JctType == T::Spray && j->NumOpenLegsAtJct() == 1) return true;
  if (IsControllingPressureReducingValve(ctx, jctIndex) || IsControllingPressureSustainingValve(ctx, jctIndex))
    return true;
  const int16_t status = GetCompressorControlStatus(ctx, jctIndex);
  return status == 5 || status == 6;
}

bool IsJunctionFlowKnown(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return false;
  if (j->JctType == T::FlowKnown || j->JctType == T::DeadEnd || IsFlowControlledCompressor(ctx, jctIndex) ||
      IsNoFlowJunction(ctx, jctIndex) || IsControllingFlowControlValve(ctx, jctIndex))
    return true;
  if (j->JctType == T::Spray) return !IsJunctionOpen(ctx, jctIndex) && j->NumOpenLegsAtJct() == 1;
  if (j->JctType == T::ReliefValve) {
    const int16_t kind = ReliefKind(*j);
    return (kind == 1 || kind == 2) && j->GetJctState() == 1;
  }
  return false;
}

bool IsNoFlowJunction(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return false;
  if (j->JctType == T::DeadEnd) return true;
  return j->JctType == T::ReliefValve && ReliefKind(*j) == 2 && j->GetJctState() == 1;
}

bool IsControllingPressureReducingValve(const SolverContext& ctx, int16_t jctIndex) {
  return ControllingKind(ctx, jctIndex, 0);
}
bool IsControllingPressureSustainingValve(const SolverContext& ctx, int16_t jctIndex) {
  return ControllingKind(ctx, jctIndex, 1);
}
bool IsControllingFlowControlValve(const SolverContext& ctx, int16_t jctIndex) {
  return ControllingKind(ctx, jctIndex, 2);
}
bool IsPressureDropControlValve(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  return j != nullptr && ControlKind(*j) == 3;
}

bool IsFlowControlledCompressor(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->JctType != T::Compressor || j->SpecialConditionSolver != 0) return false;
  const NetworkJctQueries& q = JctQueriesOf(ctx);
  return q.IsFixedFlowCompressor(*j) || q.IsControlFlowCompressor(*j);
}

bool IsControllingSuctionPressureCompressor(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->JctType != T::Compressor) return false;
  const int16_t status = GetCompressorControlStatus(ctx, jctIndex);
  return JctQueriesOf(ctx).IsControlSuctionPressureCompressor(*j) && (status == 5 || status == 6);
}

bool IsControllingDischargePressureCompressor(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->JctType != T::Compressor) return false;
  const int16_t status = GetCompressorControlStatus(ctx, jctIndex);
  return JctQueriesOf(ctx).IsControlDischargePressureCompressor(*j) && (status == 5 || status == 6);
}

int16_t GetCompressorControlStatus(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->JctType != T::Compressor) return 0;
  return JctQueriesOf(ctx).CompressorControlStatus(*j);
}

bool IsLegEndPressureFixed(const SolverContext& ctx, int16_t legIndex, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return false;
  const auto pipeInLeg = [&](int16_t position) {
    if (legIndex <= 0 || ctx.Pipes == nullptr) return false;
    const CPipe* p = ctx.Pipes->Pipe(j->PipeIndex(position));
    return p != nullptr && p->PipeInWhichLeg == legIndex;
  };
  switch (j->JctType) {
    case T::Tank:
    case T::PressureKnown: return true;
    case T::Spray: return IsJunctionOpen(ctx, jctIndex) && j->ModelStatus == 0;
    case T::Valve:
    case T::Orifice:
    case T::ReliefValve: return IsExitJunction(ctx, jctIndex) && j->GetJctState() == 0;
    case T::ControlValve: {
      if (legIndex <= 0) return false;
      int16_t position = 0;
      if (IsControllingPressureReducingValve(ctx, jctIndex) && j->GetJctState() == 0) position = 2;
      else if (IsControllingPressureSustainingValve(ctx, jctIndex) && j->GetJctState() == 0) position = 1;
      else return false;
      return pipeInLeg(position) && j->ModelStatus == 0 && ctx.Legs.Valid(legIndex) &&
             ctx.Legs[static_cast<std::size_t>(legIndex)].LegType != 6;
    }
    case T::Compressor: {
      const int16_t status = GetCompressorControlStatus(ctx, jctIndex);
      if (status != 5 && status != 6) return false;
      if (IsControllingDischargePressureCompressor(ctx, jctIndex) && pipeInLeg(2)) return true;
      return IsControllingSuctionPressureCompressor(ctx, jctIndex) && pipeInLeg(1);
    }
    default: return false;
  }
}

bool IsUpstreamPipeOfJunction(const SolverContext& ctx, int16_t jctIndex, int16_t pipeIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr) return false;
  return pipeIndex == j->PipeIndexSigned(1) || pipeIndex == j->PipeIndexSigned(2);
}

bool IsJunctionOpen(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  return j != nullptr && j->SpecialConditionSolver != 1 && j->JctClosedBy.empty();
}

int16_t GetJunctionReliefValveType(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->JctType != T::ReliefValve) return -1;
  return ReliefKind(*j);
}

}  // namespace korvi
