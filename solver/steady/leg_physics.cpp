#include "solver/steady/leg_physics.h"

#include "model/junctions/jct_collection.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/model_initialization.h"
#include "solver/solver_context.h"

#include <cmath>

namespace korvi {

namespace {

//! Without a pipe flow: a leg keeps its state; the march reports the
//! downstream junction's pressure.
class NoMarch : public LegMarchService {
 public:
  LegMarchOutcome MarchLeg(SolverContext& ctx, int16_t leg, double flow, float /*machLimit*/,
                           bool /*store*/) override {
    LegMarchOutcome out;
    if (!ctx.Legs.Valid(leg) || ctx.Junctions == nullptr) return out;
    const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
    const int16_t down = flow >= 0.0 ? l.LastJctIndex() : l.FirstJctIndex();
    if (const CJctCommon* j = ctx.Junctions->Junction(down)) out.PressureOut = j->OutputPressureStag;
    return out;
  }
  void CalcLegEndPressures(SolverContext& /*ctx*/, int16_t /*leg*/, int16_t /*mode*/, int16_t /*target*/) override {}
  double CalcLumpedLegFlow(SolverContext& ctx, int16_t leg, int16_t /*up*/, int16_t /*down*/,
                           bool& choked) override {
    choked = false;
    return ctx.Legs.Valid(leg) ? ctx.Legs[static_cast<std::size_t>(leg)].FlowLeg : 0.0;
  }
};

NoMarch& DefaultMarch() {
  static NoMarch m;
  return m;
}

JunctionFlowModels& DefaultJunctionModels() {
  static JunctionFlowModels m;
  return m;
}

}  // namespace

void LegMarchService::ResetLegChokeStatus(SolverContext& ctx, int16_t leg, int16_t chokedPipe,
                                          int16_t secondPipe) {
  (void)secondPipe;
  if (!ctx.Legs.Valid(leg) || ctx.Pipes == nullptr) return;
  const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
  for (int16_t k = 1; k <= l.NumPipes(); ++k) {
    if (CPipe* p = ctx.Pipes->Pipe(l.PipeIndex(k))) p->ChokeStatus = (l.PipeIndex(k) == chokedPipe) ? 2 : 0;
  }
}

bool LegMarchService::SetPipeEndAtRest(SolverContext& ctx, int16_t pipe, int16_t end, double p0, double t0,
                                       double h0) {
  CPipe* p = ctx.Pipes != nullptr ? ctx.Pipes->Pipe(pipe) : nullptr;
  if (p == nullptr) return true;
  p->SetOutputPressureStag(end, p0);
  p->SetOutputTemperatureStag(end, t0);
  p->SetOutputEnthalpyStag(end, h0);
  p->SetOutputMachNumber(end, 0.0);
  p->SetOutputPressureStatic(end, p0);
  p->SetOutputTemperatureStatic(end, t0);
  return true;
}

double LegMarchService::CalcEnthalpy(SolverContext& /*ctx*/, double t, double /*p*/, int16_t /*object*/) {
  // Without a fluid property engine: a perfect gas of cp 0.24 Btu/lbm-R.
  return 0.24 * t;
}

double LegMarchService::CalcTemperatureFromEnthalpy(SolverContext& /*ctx*/, double h, double /*p*/,
                                                    int16_t /*object*/) {
  return h / 0.24;
}

double JunctionFlowModels::CompressorControlPressure(SolverContext& ctx, int16_t jct, double /*dynamicPressure*/) {
  const CJctCommon* j = ctx.Junctions != nullptr ? ctx.Junctions->Junction(jct) : nullptr;
  return j != nullptr ? j->OutputPressureStag : 0.0;
}

double LegMarchService::CalcLegFlowFromPressures(SolverContext& ctx, int16_t leg) {
  if (!ctx.Legs.Valid(leg) || ctx.Junctions == nullptr) return 0.0;
  const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
  if (l.LegType >= 6) return 0.0;
  if (l.LegType >= 1) return l.FlowLeg;
  const CJctCommon* first = ctx.Junctions->Junction(l.FirstJctIndex());
  const CJctCommon* last = ctx.Junctions->Junction(l.LastJctIndex());
  if (first == nullptr || last == nullptr) return l.FlowLeg;
  const double dP = first->OutputPressureStag + l.dPAddLeg() - last->OutputPressureStag;
  if (l.ChokeStatus >= 2 && l.CriticalPressureStatus != 1 && l.RLegChoke > 0.0) {
    const double pUp = dP >= 0.0 ? first->OutputPressureStag : last->OutputPressureStag;
    return (dP >= 0.0 ? 1.0 : -1.0) * pUp / l.RLegChoke;
  }
  if (!(l.RLeg > 0.0)) return l.FlowLeg;
  return (dP >= 0.0 ? 1.0 : -1.0) * std::sqrt(std::abs(dP) / l.RLeg);
}

bool JunctionFlowModels::DischargeResistance(const SolverContext& ctx, int16_t jct, double& rSpray,
                                             bool& isChoked) const {
  rSpray = 0.0;
  isChoked = false;
  const CJctCommon* j = ctx.Junctions != nullptr ? ctx.Junctions->Junction(jct) : nullptr;
  if (j == nullptr) return false;
  if (const auto* s = dynamic_cast<const CJctSpray*>(j->SpecificJunctionType())) {
    rSpray = s->RSpray;
    isChoked = s->IsChoked;
    return true;
  }
  if (const auto* r = dynamic_cast<const CJctReliefValve*>(j->SpecificJunctionType())) {
    rSpray = r->RSpray;
    isChoked = r->IsChoked;
    return true;
  }
  return false;
}

double JunctionFlowModels::DischargeFlow(const SolverContext& ctx, int16_t jct) const {
  const CJctCommon* j = ctx.Junctions != nullptr ? ctx.Junctions->Junction(jct) : nullptr;
  if (j == nullptr) return 0.0;
  if (const auto* s = dynamic_cast<const CJctSpray*>(j->SpecificJunctionType())) return s->FlowOut;
  if (const auto* r = dynamic_cast<const CJctReliefValve*>(j->SpecificJunctionType())) return r->MDotSpray;
  return 0.0;
}

bool JunctionFlowModels::HasSolverCdA(const SolverContext& ctx, int16_t jct) const {
  const CJctCommon* j = ctx.Junctions != nullptr ? ctx.Junctions->Junction(jct) : nullptr;
  return j != nullptr && j->CdASolverExists();
}

double LegMarchService::StartingFlow(SolverContext& ctx, int16_t leg, int16_t upJct) {
  if (!ctx.Legs.Valid(leg) || ctx.Pipes == nullptr || ctx.Junctions == nullptr) return 1e-3;
  const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
  const int16_t pi = upJct == l.FirstJctIndex() ? l.PipeIndex(1) : l.LastPipeIndex(false);
  const CPipe* p = ctx.Pipes->Pipe(pi);
  const CJctCommon* j = ctx.Junctions->Junction(upJct);
  if (p == nullptr || j == nullptr) return 1e-3;
  const int16_t end = p->UpstreamJctIndex == upJct ? 1 : 2;
  const double gamma = p->OutputGamma(end) > 1.0 ? p->OutputGamma(end) : 1.4;
  const double z = p->OutputZ(end) > 0.0 ? p->OutputZ(end) : 1.0;
  const double r = p->OutputRg(end) > 0.0 ? p->OutputRg(end) : 0.0686;
  const double m = InitialPipeFlow(j->OutputPressureStag, j->OutputTemperatureStag > 0.0 ? j->OutputTemperatureStag : 530.0,
                                   p->AreaSqFeet(), gamma, z, r, 1);
  return std::abs(m) > 0.0 && std::isfinite(m) ? std::abs(m) : 1e-3;
}

LegMarchService& MarchOf(SolverContext& ctx) {
  return ctx.Steady.March != nullptr ? *ctx.Steady.March : DefaultMarch();
}

JunctionFlowModels& JunctionModelsOf(SolverContext& ctx) {
  return ctx.Steady.JunctionModels != nullptr ? *ctx.Steady.JunctionModels : DefaultJunctionModels();
}

}  // namespace korvi
