#include "units/detail/unit_messages.h"

#include "common/support/app_context.h"
#include "common/support/message_gathering.h"
#include "common/support/messages.h"
#include "units/detail/unit_text.h"

namespace korvi::unit_messages {

std::string UnknownUnitText(std::string_view word, std::string_view unit) {
  std::string text = "An incorrect set of units was passed to the ";
  text += word;
  text += " conversion routine. Subsequent processing may be in error. Unknown units are:";
  text += "\r\n\r\n      ";
  text += unit;
  return text;
}

void ReportUnknownUnit(const AppContext& app, std::string_view word, std::string_view unit) {
  const std::string text = UnknownUnitText(word, unit);
  if (app.Gathering != nullptr) {
    // One warning per unknown name for the whole load.
    app.Gathering->Add("unknown unit:" + std::string(unit_text::TrimBlanks(unit)), text, msg::Exclamation, true);
    return;
  }
  if (app.Messages) app.Messages->Beep();
  ShowMessage(app, text, msg::Exclamation, msg::NoHelpContext);
}

}  // namespace korvi::unit_messages
