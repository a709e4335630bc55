#pragma once
//! \file
//! Warning lines for states the solution holds on a limit: a pipe end whose
//! fluid properties were held at the edge of their range, and steam states
//! the property engine moved to saturated vapour.  The run's closing line
//! counts them; the Warnings list names each, so the counts agree.

#include <cstdint>
#include <vector>

#include "solver/pipeflow/clamped_pipe_end.h"

namespace korvi {

struct OutputCheckContext;

struct ClampedStateInputs {
  //! Pipe ends (pipe index, end) held on a property limit, as recorded.
  std::vector<ClampedPipeEnd> ClampedEnds;
  //! Steam states moved to saturated vapour (the closing line's count).
  int32_t ForcedSteamStates = 0;
};

//! A WARNING per clamped pipe end and one for the forced steam states.
void AddClampedStateWarnings(OutputCheckContext& ctx, const ClampedStateInputs& in);

}  // namespace korvi
