#pragma once
//! \brief The unrecognised-unit warning shared by every conversion of the
//! units subsystem.

#include <string>
#include <string_view>

namespace korvi {
struct AppContext;
}

namespace korvi::unit_messages {

//! "An incorrect set of units was passed to the <word> conversion routine.
//! Subsequent processing may be in error. Unknown units are:", two line
//! breaks, six blanks and the unit name.
std::string UnknownUnitText(std::string_view word, std::string_view unit);

//! Sounds the beep and shows UnknownUnitText through the message routine
//! (exclamation icon, OK button, no help context; one line of "BATCH.LOG"
//! in batch runs).  While a load gathers its warnings (AppContext::
//! Gathering), the warning is gathered instead: one per unit name.
void ReportUnknownUnit(const AppContext& app, std::string_view word, std::string_view unit);

}  // namespace korvi::unit_messages
