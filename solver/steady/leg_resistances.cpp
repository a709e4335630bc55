#include "solver/steady/leg_resistances.h"

#include <cmath>

#include "solver/network/jct_roles.h"
#include "solver/steady/leg_flows.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;

void UpdateLegResistances(SolverContext& ctx, double& largestChange) {
  largestChange = 0.0;
  constexpr double kSmall = 1e-6;
  LegMarchService& march = MarchOf(ctx);
  for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
    CLegObject& leg = Leg(ctx, l);
    double factor = 1.0, rOld = 0.0;
    if (leg.RLeg > 0.0 && ctx.SolutionControl.ResistRelaxation > 0.0f) {
      factor = ctx.SolutionControl.ResistRelaxation;
      rOld = leg.RLeg;
    }
    if (leg.LegType != 0) {
      leg.RLeg = 1.0;
      leg.RLegChoke = 1.0;
    } else {
      const double m = leg.FlowLeg;
      const int16_t up = m >= 0.0 ? leg.FirstJctIndex() : leg.LastJctIndex();
      const int16_t upPipe = m >= 0.0 ? leg.PipeIndex(1) : leg.LastPipeIndex(false);
      const LegMarchOutcome out = march.MarchLeg(ctx, l, m, 0.99f, true);
      if (ctx.SolverErrorCode <= -5) return;
      const double pDown = out.PressureOut;
      double pUp = JctPressure(ctx, up);
      if (m >= 0.0 && ((JctTypeOf(ctx, up) == JctTypeNum::Compressor && GetCompressorControlStatus(ctx, up) > 4) ||
                       IsControllingPressureReducingValve(ctx, up))) {
        if (const CPipe* p = PipeAt(ctx, upPipe)) pUp = p->OutputPressureStag(PipeEndAtJct(ctx, upPipe, up));
      }
      const double dPf = m >= 0.0 ? pUp + leg.dPAddLeg() - pDown : pUp - leg.dPAddLeg() - pDown;
      if (pUp != 0.0 && std::abs(dPf) / pUp < kSmall && std::abs(leg.dPAddLeg()) < kSmall &&
          IsFrictionlessLeg(ctx, l)) {
        leg.RLeg = -1.0;
      } else if (std::abs(m) < kSmall) {
        leg.RLeg = 1.0;
      } else {
        const double rNew = std::abs(dPf / (m * m));
        if (factor < 1.0) {
          if (rOld > 0.0 && leg.ChokeStatus <= 1) {
            const double change = std::abs((rNew - rOld) / rOld);
            if (change > largestChange) largestChange = change;
          }
          leg.RLeg = std::abs(rOld + (rNew - rOld) * factor);
        } else {
          leg.RLeg = rNew;
        }
        if (leg.RLeg == 0.0) leg.RLeg = 1.0;
      }
      leg.RLegChoke = 1.0;
      if (std::abs(m) > kSmall && leg.ChokeStatus >= 2) leg.RLegChoke = std::abs(pUp / m);
    }
    if (CheckForCancelOrPause(ctx)) return;
    RefreshElapsedTimeDisplay(ctx);
  }
}

bool IsFrictionlessLeg(SolverContext& ctx, int16_t legIndex) {
  const CLegObject& leg = Leg(ctx, legIndex);
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
    const int16_t pi = leg.PipeIndex(k);
    const CPipe* p = PipeAt(ctx, pi);
    if (p == nullptr || p->RoughnessType() != 7) return false;
    if (models.JunctionLossFactor(ctx, p->UpstreamJctIndex, pi) != 0.0) return false;
    if (models.JunctionLossFactor(ctx, p->DownstreamJctIndex, pi) != 0.0) return false;
  }
  return true;
}

}  // namespace korvi
