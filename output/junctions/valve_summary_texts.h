#pragma once
//! \file
//! The texts of the valve tables' text columns: the valve kind ("Valve
//! Type"), the valve state ("Valve State") and the junction name, one text
//! per row.  Kinds are translated in text group 15, states in group 5.
//!
//! A row is live (its junction is read directly) when it belongs to the
//! current scenario; a row of another scenario, and every row's state in
//! extended-time output, is stored: its codes come from the results file of
//! the row's scenario at the step shown.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

//! Valve summary parameter ids with texts.
namespace ValveTextParam {
inline constexpr int16_t Kind = 1;
inline constexpr int16_t State = 11;
inline constexpr int16_t Name = 12;
}  // namespace ValveTextParam

//! Fills texts[row] for the rows of \p rowSelector: -1 every row of the
//! valve row map, 0 rows 1..rowCount (the junction of row r being
//! |rowJunctions[r]|), n >= 1 row n only.  The sign of a row's junction
//! tells the two rows of a three-way valve apart.  \p timeStep below 0
//! means the Output window's current step.  A row no rule gives a text
//! keeps what the caller put there.
void GetValveTextOutputValues(JunctionOutputContext& ctx, int32_t rowCount, const OneBased<int16_t>& rowJunctions,
                              OneBased<std::string>& texts, int16_t parameterId, int32_t rowSelector,
                              int32_t timeStep);

}  // namespace korvi
