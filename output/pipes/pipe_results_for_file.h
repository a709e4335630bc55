#pragma once
//! \file
//! The pipe values the extended-time results file stores at each saved
//! step: live values in internal units, markers as they are, through the
//! same getters the output tables use.  The results file's model view
//! answers its pipe, optimized-pipe and pipe-species requests with these.

#include <cstdint>
#include <vector>

#include "output/pipes/pipe_output_context.h"

namespace korvi {

//! Values of pipe parameter \p param (kind 0) or optimization parameter
//! (kind 8) for the live pipes \p indexes; false for another kind.
bool GetPipeValuesForResultsFile(PipeOutputContext& ctx, int32_t kind, int16_t param,
                                 const std::vector<int32_t>& indexes, std::vector<double>& values);

//! Species values (kind 13) of every live pipe for one species parameter.
bool GetPipeSpeciesValuesForResultsFile(PipeOutputContext& ctx, int16_t param, int16_t species,
                                        std::vector<double>& values);

}  // namespace korvi
