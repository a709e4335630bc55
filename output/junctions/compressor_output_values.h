#pragma once
//! \file
//! The compressor and fan table's result getter (ids of the compressor and
//! fan catalogue) with the polytropic head rise and exponent it shows.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

//! Fills values[row] for the rows of \p rowSpec (-1 the compressor table's
//! row map, 0 rows 1..rowCount, n >= 1 row n).
void GetCompressorOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                               OneBased<double>& values, int32_t paramId, const std::string& unitName,
                               int16_t rowSpec, bool convertUnits, int32_t timeStep, bool fromResultsFile);

//! Static polytropic head rise [ft]; the "N/A" marker where it has no
//! value (a missing pipe, a zero suction pressure, k = 1).
double CalcCompressorHeadRise(const JunctionOutputContext& ctx, int16_t jct);
//! Effective polytropic exponent n from the suction and discharge static
//! states; 1 for equal temperatures or a junction that is not a compressor
//! with two pipes; "N/A" when the ratio of logarithms is 1.
double CalcCompressorPolytropicConstant(const JunctionOutputContext& ctx, int16_t jct);

//! Extended-time columns of the compressor table beyond the standard ones:
//! none.
inline bool IsCompressorTransientOptionOn(int16_t) { return false; }

}  // namespace korvi
