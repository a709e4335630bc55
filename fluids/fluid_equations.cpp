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
      // A box also during a batch run: equations are evaluated for the
      // windows, never by the solver, so a batch run does not meet one.
      app_.Messages->SetDefaultPointer();
      app_.Messages->Box("Equation error- " + GetEquationErrorText(static_cast<int16_t>(r.error)), msg::Exclamation,
                         app_.ApplicationTitle);
    }
    value = -100000.0;
    return false;
  }
  value = r.value;
  return true;
}

}  // namespace korvi
