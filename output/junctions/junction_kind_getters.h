#pragma once
// The getters of the junction type tables by kind.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_summary_tables.h"

namespace korvi::jtable {

//! The text getter of a kind over rows of \p mode (-1 the map, 0 1..count).
void KindTexts(JunctionOutputContext& ctx, JunctionSummaryKind kind, int32_t count, const OneBased<int16_t>& list,
               OneBased<std::string>& texts, int16_t param, int32_t mode, int32_t step);
//! The result getter of a kind.
void KindValues(JunctionOutputContext& ctx, JunctionSummaryKind kind, int32_t count, const OneBased<int16_t>& list,
                OneBased<double>& values, int16_t param, const std::string& units, int16_t rowSpec, int32_t step,
                bool fromFile);

}  // namespace korvi::jtable
