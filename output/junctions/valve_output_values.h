#pragma once
//! \file
//! The valve table's result getter (ids of the valve catalogue) over the
//! valves, control valves, check valves, relief valves and three-way valves
//! of a table.  A three-way valve takes two rows: the positive junction
//! index shows path 1 (its second connection), the negated index path 2
//! (its third connection).

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

//! Fills values[row] for the rows of \p rowSpec (-1 the valve table's row
//! map, 0 rows 1..rowCount, n >= 1 row n); \p rowList holds the signed
//! junction index of each row.
void GetValveOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                          OneBased<double>& values, int16_t paramId, const std::string& unitName, int16_t rowSpec,
                          bool convertUnits, int32_t timeStep, bool fromResultsFile);

//! The area [ft2] of a sharp-edged orifice of discharge coefficient
//! \p dischargeCoefficient that loses what loss factor \p lossFactor loses
//! at the flow of \p pipeIndex (0: the junction's first pipe, written
//! back); the sonic area over the coefficient when the pipe is choked; "N/A"
//! when the iteration does not settle or a Mach number is not found.
float CalcEquivalentOrificeArea(const JunctionOutputContext& ctx, int16_t jct, float lossFactor, int16_t& pipeIndex,
                                float dischargeCoefficient);

}  // namespace korvi
