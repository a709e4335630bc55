#pragma once
//! \file jct_model_data.h
//! \brief The Model Data column lists of the junction types as the model
//! file and the saved control formats keep them: one line per junction type
//! the program offers (1 to 17, 20, 21 and 26), "Junction Parameters(" + the
//! type number + ")= " followed by the list's text (count first, then the
//! ids, CJctCommon::BuildMDParams).  The three way valve's list is neither
//! written nor read and keeps its default.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

class CJctCommon;

//! The key of a type's line: "Junction Parameters(" + type + ")= ".
std::string JunctionMDParamsKey(int16_t jctType);
//! The lines of every written type, from the template junction's lists.
std::vector<std::string> BuildJunctionMDParamLines(const CJctCommon& templateJunction);
//! Reads one line: when it carries the key of a written type, that type's
//! list is replaced by the ids after the count, in their order (an id named
//! twice gives one column), and true is returned; other lines give false
//! and change nothing.
bool ParseJunctionMDParamLine(CJctCommon& templateJunction, std::string_view line);

}  // namespace korvi
