#pragma once
//! \file
//! The text-valued pipe results: friction model and roughness, heat
//! transfer model, fluid name, connecting junctions, material, size, type,
//! name and status, and the average Reynolds number as text.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {

//! Fills texts[First..Last] for parameter 89, 105 or 108..115; any other
//! parameter writes nothing.  \p designOption (112, 113): 0 the output
//! tables' form, 1 the design as entered, 2 the design the solver used.
//! The status step is the Output window's current step in an extended-time
//! model (the \p timeStep passed is not used).
void GetPipeTextOutputValues(PipeOutputContext& ctx, OneBased<std::string>& texts, int16_t paramNumber,
                             int16_t rowSelector, int16_t designOption, int32_t timeStep = -1);

//! The closed-by tag list shortened to its first tag and "+" (letters J
//! then P searched from the second character, ignoring case); "" for "".
std::string ShortenClosedByTags(const std::string& tags);

//! The text of a pipe status code in English.
std::string PipeStatusText(int16_t code);

}  // namespace korvi
