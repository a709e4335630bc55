#pragma once
//! \file
//! \brief Species concentrations through the network: flow-weighted mixing
//! at junctions, separators, mixture gas constants, the concentration pass.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! \p propagate: sweep the concentrations (only while the balance is on);
//! \p rederive: junction losses, standard flows and compressor curves again.
void UpdateSpeciesConcentrations(SolverContext& ctx, bool rederive, bool propagate);
void IterateConcentrations(SolverContext& ctx, bool& converged, int32_t newtonCount, int32_t energyCount,
                           int32_t concentrationCount, int32_t outerCount, bool show, bool last);
double CalcJunctionMixtureGasConstant(SolverContext& ctx, int16_t jct);

}  // namespace korvi
