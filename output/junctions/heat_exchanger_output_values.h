#pragma once
//! \file
//! The heat exchanger table's result getter (ids 1 to 22 of the heat
//! exchanger catalogue) and the log mean temperature difference of an
//! exchanger with a secondary fluid.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

//! Fills values[row] for the rows of \p rowSpec (-1 the heat exchanger
//! table's row map, 0 rows 1..rowCount, n >= 1 row n).
void GetHeatExchangerOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                                  OneBased<double>& values, int16_t paramId, const std::string& unitName,
                                  int16_t rowSpec, bool convertUnits, int32_t timeStep, bool fromResultsFile);

//! Log mean temperature difference [deg R].  0 for a junction that is not
//! a heat exchanger with a secondary fluid, one the user closed, or an end
//! difference of 0 (the limit); equal end differences give that
//! difference; end differences of opposite sign (a temperature cross) give
//! the "N/A" marker.
float GetHeatExchangerLMTD(const JunctionOutputContext& ctx, int16_t jct);

}  // namespace korvi
