#include "fluids/fluid_equations.h"

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/display_text.h"
#include "platform/message_service.h"

namespace korvi {

FluidEquations::FluidEquations(AppContext& app) : app_(app) {}

bool FluidEquations::Evaluate(std::string_view equation, float temperature, double& value) {
  equationTemperature_ = temperature;
  ExpressionResult r = evaluator_.Evaluate(equation, static_cast<double>(equationTemperature_));
  if (r.error > 0) {
    if (app_.Messages) {
      app_.Messages->Beep();
      // Through ShowMessage so that a batch run logs the error instead of
      // stopping on a dialog.
      ShowMessage(app_, "Equation error- " + GetEquationErrorText(static_cast<int16_t>(r.error)), msg::Exclamation,
                  msg::NoHelpContext);
    }
    value = -100000.0;
    return false;
  }
  value = r.value;
  return true;
}

}  // namespace korvi
