#include "pipe_flow_leg_march.h"

#include <cmath>
#include <cstdlib>

#include "solver/pipeflow/gas_dynamics.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;

PipeFlowLegMarch::PipeFlowLegMarch(PipeFlowSolver& solver, LegJunctionModel* junctions)
    : solver_(solver), junctions_(junctions != nullptr ? junctions : &lossless_) {}

void PipeFlowLegMarch::Prepare(SolverContext& ctx) {
  const int16_t n = PipeCount(ctx);
  pipes_ = OneBased<SolverPipe>(static_cast<std::size_t>(n));
  const double speciesR = ctx.SpeciesGasConstant.Valid(1) ? ctx.SpeciesGasConstant[1] : 0.0;
  int32_t maxSections = 1;
  for (int16_t i = 1; i <= n; ++i) {
    CPipe& p = *PipeAt(ctx, i);
    SolverPipe sp = SolverPipeFromModel(p, i);
    sp.Rg = p.OutputRg(1) > 0.0 ? p.OutputRg(1) : speciesR;
    sp.LossK = ctx.PipeLossK.Valid(i) ? ctx.PipeLossK[static_cast<std::size_t>(i)] : 0.0f;
    sp.FlowPipe = p.OutputFlowPipe;
    maxSections = std::max<int32_t>(maxSections, std::max<int32_t>(sp.NumCompSectionsMin, solver_.Settings().LumpedSections));
    pipes_[static_cast<std::size_t>(i)] = sp;
  }
  solver_.DimensionSections(n, std::max<int32_t>(maxSections, ctx.MaxSectionsPerPipe));
}

std::vector<LegPipe>& PipeFlowLegMarch::PipesOf(const CLegObject& leg) {
  legPipes_.clear();
  for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
    const int16_t pi = leg.PipeIndex(k);
    if (!pipes_.Valid(pi)) continue;
    legPipes_.push_back({&pipes_[static_cast<std::size_t>(pi)], static_cast<int16_t>(leg.PipeIndexSigned(k) < 0 ? -1 : 1)});
  }
  return legPipes_;
}

PipeEndState PipeFlowLegMarch::UpstreamState(SolverContext& ctx, int16_t jct, const SolverPipe& pipe, int16_t end) {
  PipeEndState s;
  const CJctCommon* j = Jct(ctx, jct);
  const CPipe* p = PipeAt(ctx, pipe.Index);
  s.P0 = j != nullptr ? j->OutputPressureStag : 0.0;
  s.T0 = j != nullptr ? j->OutputTemperatureStag : 0.0;
  s.Gamma = p != nullptr && p->OutputGamma(end) > 1.0 ? p->OutputGamma(end) : 1.4;
  s.Z = p != nullptr && p->OutputZ(end) > 0.0 ? p->OutputZ(end) : 1.0;
  s.H0 = j != nullptr && j->OutputEnthalpyStag != 0.0 ? j->OutputEnthalpyStag : solver_.CalcEnthalpy(s.T0, s.P0);
  s.Ps = s.P0;
  s.Ts = s.T0;
  return s;
}

void PipeFlowLegMarch::WriteEnds(SolverContext& ctx, const CLegObject& leg, double flow, int16_t upTo) {
  const int16_t n = leg.NumPipes();
  for (int16_t k = 1; k <= n; ++k) {
    const int16_t pi = leg.PipeIndex(k);
    CPipe* p = PipeAt(ctx, pi);
    if (p == nullptr) continue;
    const double pipeFlow = leg.PipeIndexSigned(k) < 0 ? -flow : flow;
    p->OutputFlowPipe = pipeFlow;
    pipes_[static_cast<std::size_t>(pi)].FlowPipe = pipeFlow;
    const bool reached = flow >= 0.0 ? k <= upTo : k >= upTo;
    if (!reached) continue;
    for (int16_t e = 1; e <= 2; ++e)
      WritePipeEndResults(*p, e, ends_[static_cast<std::size_t>(k)].End[e], pipes_[static_cast<std::size_t>(pi)].Rg,
                          solver_.Fluid());
  }
}

LegMarchOutcome PipeFlowLegMarch::MarchLeg(SolverContext& ctx, int16_t legIndex, double flow, float machLimit,
                                           bool store) {
  LegMarchOutcome out;
  CLegObject& leg = legIndex == 0 ? ctx.Legs.Scratch() : Leg(ctx, legIndex);
  std::vector<LegPipe>& lp = PipesOf(leg);
  if (lp.empty()) return out;
  const bool forward = flow >= 0.0;
  const int16_t up = forward ? leg.FirstJctIndex() : leg.LastJctIndex();
  const LegPipe& first = forward ? lp.front() : lp.back();
  const int16_t firstEnd = (first.Direction > 0) == forward ? 1 : 2;
  const PipeEndState upstream = UpstreamState(ctx, up, *first.Pipe, firstEnd);
  const LegMarchResult res = korvi::MarchLeg(solver_, lp, flow, upstream, machLimit, *junctions_, ends_);
  leg.LegDP_Hydro = 0.0;
  leg.AddedTYPressureInLeg = -res.AddedPressure;
  out.PressureOut = res.PressureOut;
  out.Choked = res.Choked;
  if (res.Choked && res.StopPosition > 0) out.ChokedPipe = leg.PipeIndex(res.StopPosition);
  if (store && ctx.SolverErrorCode == 0) {
    const int16_t reached = res.StopPosition > 0 ? res.StopPosition : (forward ? leg.NumPipes() : 1);
    WriteEnds(ctx, leg, flow, reached);
  }
  return out;
}

void PipeFlowLegMarch::CalcLegEndPressures(SolverContext& ctx, int16_t legIndex, int16_t /*mode*/, int16_t targetJct) {
  CLegObject& leg = legIndex == 0 ? ctx.Legs.Scratch() : Leg(ctx, legIndex);
  const double flow = leg.FlowLeg;
  const int16_t down = flow >= 0.0 ? leg.LastJctIndex() : leg.FirstJctIndex();
  CJctCommon* target = Jct(ctx, targetJct);
  if (target == nullptr || targetJct == down) {
    const LegMarchOutcome out = MarchLeg(ctx, legIndex, flow, 0.99f, true);
    if (ctx.SolverErrorCode != 0) return;
    if (out.Choked || out.PressureOut <= 0.0) {
      leg.ChokeStatus = 4;
      if (target != nullptr) target->OutputPressureStag = ctx.Steady.MinimumPressure;
      return;
    }
    if (target != nullptr) {
      target->OutputPressureStag = out.PressureOut;
      const int16_t pi = flow >= 0.0 ? leg.LastPipeIndex(false) : leg.PipeIndex(1);
      if (const CPipe* p = PipeAt(ctx, pi)) {
        const int16_t e = PipeEndAtJct(ctx, pi, targetJct);
        target->OutputTemperatureStag = p->OutputTemperatureStag(e);
        target->OutputEnthalpyStag = p->OutputEnthalpyStag(e);
      }
    }
    return;
  }
  // The target is the upstream end: its pressure is the one from which the
  // march reaches the downstream junction's pressure.
  std::vector<LegPipe>& lp = PipesOf(leg);
  if (lp.empty()) return;
  const bool forward = flow >= 0.0;
  const LegPipe& first = forward ? lp.front() : lp.back();
  const int16_t firstEnd = (first.Direction > 0) == forward ? 1 : 2;
  const PipeEndState upstream = UpstreamState(ctx, targetJct, *first.Pipe, firstEnd);
  bool choked = false;
  const double p = IterateLegInletPressure(solver_, lp, flow, upstream, JctPressure(ctx, down), *junctions_, ends_, choked);
  if (ctx.SolverErrorCode != 0) return;
  if (p > 0.0) target->OutputPressureStag = p;
  WriteEnds(ctx, leg, flow, forward ? leg.NumPipes() : 1);
}

double PipeFlowLegMarch::CalcLumpedLegFlow(SolverContext& ctx, int16_t legIndex, int16_t upJct, int16_t downJct,
                                           bool& choked) {
  choked = false;
  CLegObject& leg = Leg(ctx, legIndex);
  const int16_t pi = leg.PipeIndex(1);
  if (!pipes_.Valid(pi)) return leg.FlowLeg;
  SolverPipe& sp = pipes_[static_cast<std::size_t>(pi)];
  const double dir = upJct == leg.FirstJctIndex() ? 1.0 : -1.0;
  const bool pipeForward = (leg.PipeIndexSigned(1) > 0) == (dir > 0.0);
  const int16_t inEnd = pipeForward ? 1 : 2;
  PipeEndState inlet = UpstreamState(ctx, upJct, sp, inEnd), outlet;
  const double m = solver_.LumpedSinglePipeLegFlow(sp, JctPressure(ctx, upJct), inlet.T0, JctPressure(ctx, downJct),
                                                   inlet, outlet, choked);
  if (ctx.SolverErrorCode != 0) return 0.0;
  if (CPipe* p = PipeAt(ctx, pi)) {
    p->OutputFlowPipe = (pipeForward ? 1.0 : -1.0) * m;
    WritePipeEndResults(*p, inEnd, inlet, sp.Rg, solver_.Fluid());
    WritePipeEndResults(*p, inEnd == 1 ? 2 : 1, outlet, sp.Rg, solver_.Fluid());
  }
  return dir * m;
}

bool PipeFlowLegMarch::SetPipeEndAtRest(SolverContext& ctx, int16_t pipe, int16_t end, double p0, double t0,
                                        double h0) {
  CPipe* p = PipeAt(ctx, pipe);
  if (p == nullptr || !pipes_.Valid(pipe)) return true;
  PipeEndState s;
  s.P0 = s.Ps = p0;
  s.T0 = s.Ts = t0;
  s.H0 = h0;
  s.Mach = 0.0;
  s.Gamma = p->OutputGamma(end) > 1.0 ? p->OutputGamma(end) : 1.4;
  s.Z = p->OutputZ(end) > 0.0 ? p->OutputZ(end) : 1.0;
  WritePipeEndResults(*p, end, s, pipes_[static_cast<std::size_t>(pipe)].Rg, solver_.Fluid());
  return ctx.SolverErrorCode != SteadyError::SteamProperty;
}

double PipeFlowLegMarch::CalcEnthalpy(SolverContext& /*ctx*/, double t, double p, int16_t /*object*/) {
  return solver_.CalcEnthalpy(t, p);
}

double PipeFlowLegMarch::CalcTemperatureFromEnthalpy(SolverContext& /*ctx*/, double h, double p, int16_t /*object*/) {
  return solver_.CalcTemperatureFromEnthalpy(h, p);
}

double PipeFlowLegMarch::ClampTemperatureToFluidRange(SolverContext& /*ctx*/, double t) {
  return solver_.Fluid().ClampTemperatureToFluidRange(t);
}

void PipeFlowLegMarch::FillLumpedPipeSectionResults(SolverContext& /*ctx*/) {
  const int16_t method = solver_.Settings().Method;
  if (method != 6 && method != 7) return;
  for (auto& sp : pipes_)
    if (sp.FlowPipe != 0.0) solver_.FillLumpedPipeSectionResults(sp);
}

}  // namespace korvi
