#pragma once
//! \file
//! The tank table's result getter: pressure, temperature, mass of gas, net
//! mass flow and accumulated mass of the tanks of a table (ids 1 to 7 of the
//! tank catalogue), one value per row in the unit asked for.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

//! Fills values[row] for the rows of \p rowSpec (-1 the tank table's row
//! map, 0 rows 1..rowCount, n >= 1 row n); \p rowList gives the junction of
//! each live row.  Ids 1 and 2 (texts) and unknown ids give "N/A".
void GetTankOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                         OneBased<double>& values, int16_t paramId, const std::string& unitName, int16_t rowSpec,
                         bool convertUnits, int32_t timeStep, bool fromResultsFile);

}  // namespace korvi
