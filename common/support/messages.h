#pragma once
//! \file
//! \brief The program's general way to tell the user something: a message
//! box when a user is at the screen, one line in "BATCH.LOG" during a batch
//! run, so that an unattended run never stops at a dialog.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/support/app_context.h"

namespace korvi {

//! While ctx.BatchRunning: appends ctx.ModelFilePath + ": " + text + CR LF
//! to "BATCH.LOG" in the working folder (created when missing, never
//! truncated); nothing is shown.  Otherwise resets the mouse pointer and
//! shows a box titled ctx.ApplicationTitle with \p style (msg:: flags), plus
//! the Help button when \p helpContext is not -1.  The pressed button is not
//! reported.  A batch log that cannot be written loses the line; with
//! ctx.ErrorTrappingOn false that failure throws std::runtime_error instead.
void ShowMessage(const AppContext& ctx, std::string_view text, int style, int helpContext = msg::NoHelpContext);

//! "Yes" for any non-zero value, "No" for zero.
std::string YesNoText(long long value);
inline std::string YesNoText(bool value) { return value ? "Yes" : "No"; }

}  // namespace korvi
