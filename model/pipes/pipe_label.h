#pragma once
//! \file
//! \brief The drawn line thickness of a pipe on the workspace and in the
//! Visual Report.

#include <cstdint>

namespace korvi {

class PipeCollection;

//! Line thickness in pixels of pipe \p pipeIndex at \p scale (the zoom or
//! drawing scale): the pipe's own thickness, or the preference, varied with
//! the diameter when "Vary Thickness" asks for it.
int16_t GetPipeLineThickness(const PipeCollection& pipes, int16_t pipeIndex, float scale);

}  // namespace korvi
