#pragma once
//! \file
//! The stagnation pressure change across the junction at each end of every
//! pipe, worked out from the converged results before the output tables are
//! built.  The values go to the output's own PipeEndQuantities; the solver's
//! arrays are only read (for the entries kept as the solver left them).

#include <cstdint>

#include "output/pipes/pipe_output_context.h"

namespace korvi {

//! Refreshes ctx.EndQuantities for every pipe.
void CalcJunctionPressureDropsAtPipeEnds(PipeOutputContext& ctx);

//! Pressure drop from the exit end of a choked pipe across its junction
//! [psi]; 0 for a pipe that is not choked.
float CalcChokedEndPressureDrop(const PipeOutputContext& ctx, int16_t pipeIndex);

//! The pipe's inlet junction first when it has one, else its outlet junction.
void GetPipeEndJunctions(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t& first, int16_t& second);

}  // namespace korvi
