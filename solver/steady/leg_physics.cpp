#include "solver/steady/leg_physics.h"

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/solver_context.h"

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

LegMarchService& MarchOf(SolverContext& ctx) {
  return ctx.Steady.March != nullptr ? *ctx.Steady.March : DefaultMarch();
}

JunctionFlowModels& JunctionModelsOf(SolverContext& ctx) {
  return ctx.Steady.JunctionModels != nullptr ? *ctx.Steady.JunctionModels : DefaultJunctionModels();
}

}  // namespace korvi
