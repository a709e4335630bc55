#pragma once
//! \file
//! \brief Routines of the pipe module for fittings texts: the conversion of the two older text forms of a pipe's fittings list
//! (found in older model files) into the current form.  The area-change K
//! (CalcAreaChangeK) lives with the fittings list (fittings/pipe_add_loss.h).

#include <cstdint>
#include <string>

namespace korvi {

class PipeCollection;

//! True when the pipe at \p pipeIndex has a fittings text.
bool IsPipeLossStringSet(const PipeCollection& pipes, int16_t pipeIndex);
//! The oldest fittings text to the "05 " form.
std::string ConvertLossStringTo05(const std::string& text);
//! A fittings code of the oldest form to the "05 " form.
int32_t ConvertLossIDTo05(int32_t code, int16_t angle);
//! The "05 " form to the current form.
std::string ConvertLossStringFrom05(const std::string& text);

}  // namespace korvi
