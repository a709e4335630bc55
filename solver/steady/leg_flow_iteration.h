#pragma once
//! \file
//! \brief The flow update of the outer iteration: new leg flows from the
//! converged pressures, under-relaxed, with the choke check of each leg and
//! the automatic lowering of the flow relaxation; and the small leg services
//! around it.  (SetPipeFlowsFromLegs is declared with the network services.)

#include <cstdint>

namespace korvi {

struct SolverContext;

//! \p k: the outer (flow) iteration number of the steady solution.
void IterateLegFlows(SolverContext& ctx, bool& converged, int32_t k, bool& chokeChanged, bool showProgress,
                     bool showRelaxation);
void UpdateDependentLegFlows(SolverContext& ctx);
void UpdateVolumetricCompressorLegFlows(SolverContext& ctx, bool& changed);
void LowerRelaxation(SolverContext& ctx, float maxAbs, float maxRel, bool showRelaxation);
void ResetChokeStatus(SolverContext& ctx);
void ResetSumLegTypes(SolverContext& ctx);
void RestoreUniqueChokes(SolverContext& ctx);
void UpdateLegCriticalPressureStatus(SolverContext& ctx);
void UpdateDynamicMixtureFlags(SolverContext& ctx);
//! Discharge flows of sprays and inline-exit relief valves into their legs.
void UpdateDischargeLegFlows(SolverContext& ctx);

}  // namespace korvi
