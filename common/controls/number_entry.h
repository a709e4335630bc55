#pragma once
//! \file
//! \brief Checking a number the user entered against a lower and an upper
//! limit.  A failure shows a warning naming the quantity and raises the
//! caller's entry-error flag (never lowers it), so a window can run a series
//! of checks with one flag and decide at the end whether it may close.
//!
//! Limit modes, per side: 0 refuses values beyond the limit (the limit is
//! allowed), 1 refuses the limit too, any other value makes no check.

#include <string>
#include <string_view>

#include "common/support/app_context.h"
#include "platform/controls/basic.h"

namespace korvi {

//! Checks the number in \p box.  Empty text passes untouched.  A valid entry
//! is rewritten in its general text form ("12.50 " becomes "12.5").  On a
//! failure: beep, default pointer, the warning message; a negative entry is
//! replaced by its magnitude; an enabled, visible box gets the focus with
//! its whole text selected; \p entryError becomes true.  A number outside
//! single precision gives "Improper entry for <label>." the same way.
void ValidateNumberEntry(TextBox& box, std::string_view label, float lowerLimit, int lowerMode, float upperLimit,
                         int upperMode, bool& entryError, const AppContext& ctx);

//! Checks \p value (not held in a text box) with the lower side worded for
//! a lower limit of zero.  On a failure \p entryError becomes true and the
//! message is shown (\p showMessage) or stored in \p message; \p message is
//! untouched otherwise.
void ValidateNumberValue(float value, std::string_view label, float lowerLimit, int lowerMode, float upperLimit,
                         int upperMode, bool showMessage, std::string& message, bool& entryError,
                         const AppContext& ctx);

}  // namespace korvi
