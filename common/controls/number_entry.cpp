#include "common/controls/number_entry.h"

#include <cfloat>
#include <cmath>

#include "common/support/messages.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

// The first failing limit test: 0 none, 1..4 in the fixed order.
int FailingTest(float v, float lower, int lowerMode, float upper, int upperMode) {
  if (lowerMode == 0 && v < lower) return 1;
  if (lowerMode == 1 && v <= lower) return 2;
  if (upperMode == 0 && v > upper) return 3;
  if (upperMode == 1 && v >= upper) return 4;
  return 0;
}

// Beep, put the default pointer back (no hourglass of a long operation
// stays over the warning), then the warning.
void Complain(const AppContext& ctx, const std::string& text) {
  if (ctx.Messages) {
    ctx.Messages->Beep();
    ctx.Messages->SetDefaultPointer();
  }
  ShowMessage(ctx, text, msg::OkOnly | msg::Exclamation);
}

}  // namespace

void ValidateNumberEntry(TextBox& box, std::string_view label, float lowerLimit, int lowerMode, float upperLimit,
                         int upperMode, bool& entryError, const AppContext& ctx) {
  const std::string text = box.Text();
  if (text.empty()) return;
  const std::string lbl(label);
  std::string message;
  const double wide = TextToDouble(text);
  const float value = TextToSingle(text);
  if (std::isfinite(wide) && std::fabs(wide) > FLT_MAX) {
    message = "Improper entry for " + lbl + ".";
  } else {
    std::string comparison;
    float limit = 0;
    switch (FailingTest(value, lowerLimit, lowerMode, upperLimit, upperMode)) {
      case 1: comparison = " less than "; limit = lowerLimit; break;
      case 2: comparison = " less than or equal to "; limit = lowerLimit; break;
      case 3: comparison = " greater than "; limit = upperLimit; break;
      case 4: comparison = " greater or equal to "; limit = upperLimit; break;
      default:
        box.SetText(SingleToText(value));
        return;
    }
    message = "A " + lbl + comparison + SingleToText(limit) + " is not allowed." + " Please enter a new " + lbl + ".";
  }
  Complain(ctx, message);
  const float again = TextToSingle(box.Text());
  if (again < 0) box.SetText(SingleToText(std::fabs(again)));
  if (box.Enabled() && box.Visible()) {
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  }
  entryError = true;
}

void ValidateNumberValue(float value, std::string_view label, float lowerLimit, int lowerMode, float upperLimit,
                         int upperMode, bool showMessage, std::string& message, bool& entryError,
                         const AppContext& ctx) {
  const float v = TextToSingle(SingleToText(value));
  const std::string lbl(label);
  std::string text;
  switch (FailingTest(v, lowerLimit, lowerMode, upperLimit, upperMode)) {
    case 1: text = "A negative " + lbl + " is not allowed." + " Please enter a new " + lbl + " that is non-negative."; break;
    case 2: text = "The " + lbl + " must be greater than zero." + " Please enter a new " + lbl + "."; break;
    case 3:
      text = "A " + lbl + " greater than " + SingleToText(upperLimit) + " is not allowed." + " Please enter a new " + lbl + ".";
      break;
    case 4:
      text = "A " + lbl + " greater or equal to " + SingleToText(upperLimit) + " is not allowed." + " Please enter a new " +
             lbl + ".";
      break;
    default:
      return;
  }
  entryError = true;
  if (showMessage) {
    Complain(ctx, text);
  } else {
    message = text;
  }
}

}  // namespace korvi
