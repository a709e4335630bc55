#pragma once
//! \file
//! \brief Messages of network preparation: a beep and the message box (or,
//! in a batch run, a line of the batch log), with no help.

#include <string_view>

namespace korvi {

struct SolverContext;

//! Beeps (outside batch runs) and shows \p text with \p style.
void ShowSolverMessage(const SolverContext& ctx, std::string_view text, int style, bool beep = true);

}  // namespace korvi
