#pragma once
//! \file
//! The text-only junction output values (37 "Junction Type", 39 "Connecting
//! Pipes", 40 "Junction Name", 41 "Junction Status"), one text per row, and
//! the two small texts they share with other tables: the list of a
//! junction's connected pipes and the short form of a closed-by tag list.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

class CLanguage;

//! Fills values[row] with the texts of parameter \p paramId (37, 39, 40 or
//! 41) for the rows of \p rowSpec (-1 the junction row map, n >= 1 junction
//! n, 0 or another negative value junctions 1..JunctionCount()).  Other ids
//! and elements outside the rows are left as they are.  A row without a
//! live junction gives "N/A" for 37, 39 and 40 and its stored status for 41.
void GetJunctionTextOutputValues(const JunctionOutputContext& ctx, OneBased<std::string>& values, int16_t paramId,
                                 int16_t rowSpec);

//! The connected pipes of junction \p jct: the pipes' numbers in slot order
//! joined by "," (a pipe that leaves the junction negated), no blanks.  A
//! junction with fixed slots lists its occupied slots only.
std::string GetConnectedPipesText(const JunctionOutputContext& ctx, int16_t jct);

//! The display form of a closed-by tag list ("J12", "J12P5", ...): the
//! list whole when it holds one tag, else its leading tag and "+".
std::string GetTagDisplayText(std::string_view tags);

//! The text of junction status \p code: "Normal", "Closed By" and what
//! closed it (\p closedBy the tag list; without a live junction "Another
//! Object"), ..., "Unavailable"; translated (group 5) when an output
//! language is chosen.
std::string JunctionStatusText(int16_t code, bool liveJunction, std::string_view closedBy,
                               const CLanguage* language);

}  // namespace korvi
