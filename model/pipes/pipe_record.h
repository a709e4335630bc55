#pragma once
//! \file
//! \brief Rebuilding a pipe record of an older layout in the current one,
//! as the conversion of pipe lines from older or sibling files does.

#include <string>

namespace korvi {

struct PipeModelContext;

//! Reads \p line (layout version \p version) into a temporary pipe of
//! \p context and returns the record the current layout writes for it.
std::string RebuildPipeRecord(PipeModelContext& context, const std::string& line, float version);

}  // namespace korvi
