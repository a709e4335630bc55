#include "solver/network/solver_services.h"

#include <cmath>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/jct_roles.h"
#include "solver/network/flow_paths.h"
#include "solver/solver_context.h"

namespace korvi {

void SetPipeFlowsFromLegs(SolverContext& ctx, int16_t legIndex) {
  if (ctx.Pipes == nullptr) return;
  for (int16_t i = legIndex == 0 ? 1 : legIndex; i <= (legIndex == 0 ? ctx.LegCount() : legIndex); ++i) {
    if (!ctx.Legs.Valid(i)) continue;
    const CLegObject& leg = ctx.Legs[static_cast<std::size_t>(i)];
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      CPipe* p = ctx.Pipes->Pipe(leg.PipeIndex(k));
      if (p != nullptr) p->OutputFlowPipe = leg.PipeIndexSigned(k) < 0 ? -leg.FlowLeg : leg.FlowLeg;
    }
  }
}

double FlowParameterFromMach(double mach, double gamma, double z, double r) {
  if (mach == 0.0 || gamma <= 1.0 || z * r <= 0.0) return 0.0;
  const double m = mach > 1.0 ? 1.0 : mach;
  const double expo = -(gamma + 1.0) / (2.0 * (gamma - 1.0));
  return m * std::sqrt(gamma / (z * r)) * std::sqrt(0.0413458118607384) *
         std::pow(1.0 + (gamma - 1.0) / 2.0 * m * m, expo) / (0.08333333 * 0.08333333);
}

}  // namespace korvi
