#pragma once
//! \file
//! The Junction Deltas table of the General tab strip: for every entry of
//! the output settings' junction delta list, the entry's parameter at its
//! upstream junction minus the same at its downstream junction (each the
//! inlet or the outlet value), in the entry's units.

#include <cstdint>
#include <string>

#include "output/catalogue/selection_utilities.h"
#include "output/junctions/junction_summary_tables.h"

namespace korvi {

//! Tab key of the Junction Deltas table on the General tab strip (its
//! print-format name too).
namespace gentab {
inline constexpr const char* JunctionDeltas = "Junction Deltas";
}  // namespace gentab

//! The short text of an entry's parameter ("dP", "dPo", "dHGL", "dEGL",
//! "dTs" for the static and "dT" for the stagnation temperature, "dEl");
//! empty for another code.
std::string JunctionDeltaTypeText(int16_t parameter);

//! The entry's parameter at junction \p signedNumber (positive: its inlet
//! value, zero or negative: its outlet value), converted to the entry's
//! units; an undefined-value marker where the junction has no such result.
float GetJunctionDeltaValue(JunctionOutputContext& ctx, const JctDeltaItem& entry, int16_t signedNumber);

//! Builds the table into summary grid 9 and appends its "Junction Deltas"
//! tab; nothing for an empty list.  Values are formatted with at most 5
//! digits; the output settings are never changed.
TableBuildReport BuildJunctionDeltasTable(JunctionSummaryInputs& in, const JctDeltaList& deltas);

}  // namespace korvi
