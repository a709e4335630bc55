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
    // The solver evaluates these equations too, so a batch run logs the
    // error in "BATCH.LOG" instead of stopping at a box nobody answers.
    if (app_.Messages && !app_.BatchRunning) app_.Messages->Beep();
    ShowMessage(app_, "Equation error- " + GetEquationErrorText(static_cast<int16_t>(r.error)), msg::Exclamation);
    value = -100000.0;
    return false;
  }
  value = r.value;
  return true;
}

}  // namespace korvi
