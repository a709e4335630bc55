#pragma once
//! \file
//! The texts of the compressor and fan tables' text columns: the junction
//! name, the number of machines ("3 parallel", "2 series" or "1"), the
//! impeller of the configuration in use ("12.5 in") and the model of the
//! machine ("Compressor/Fan Curve", ...), translated in text group 10.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

namespace CompressorTextParam {
inline constexpr int32_t Name = 15;
inline constexpr int32_t Machines = 29;
inline constexpr int32_t Impeller = 30;
inline constexpr int32_t Model = 31;
}  // namespace CompressorTextParam

//! Fills texts[row] for the rows of \p rowMode: -1 the compressor row map
//! (a row of another scenario shows "N/A"), k >= 1 row k only, any other
//! value rows 1..rowCount; \p rowJunctions gives the junction of a row
//! outside the map.  Another parameter gives "N/A" on every row.
void GetCompressorTextOutputValues(JunctionOutputContext& ctx, int32_t rowCount,
                                   const OneBased<int16_t>& rowJunctions, OneBased<std::string>& texts,
                                   int32_t parameterId, int32_t rowMode);

}  // namespace korvi
