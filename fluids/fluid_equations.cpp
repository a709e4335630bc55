#include "fluids/fluid_equations.h"

#include "common/support/app_context.h"
#include "platform/message_service.h"

namespace korvi {

namespace {

// Texts of the evaluator's error codes.
std::string EquationErrorText(int code) {
  switch (code) {
    case 1: return "Cannot open file.";
    case 2: return "Line too long.";
    case 3: return "Field too long.";
    case 4:
    case 5: return "Invalid field index.";
    case 6: return "Syntax error.";
    case 7: return "Unrecognized variable.";
    case 8: return "Unbalanced brackets.";
    case 9: return "Division by zero.";
    case 10: return "Argument domain error.";
    case 11: return "Argument has singularity.";
    case 12: return "Overflow.";
    case 13:
    case 14:
    case 15:
    case 16: return "Unknown error.";
    default: return {};
  }
}

}  // namespace

FluidEquations::FluidEquations(AppContext& app) : app_(app) {}

bool FluidEquations::Evaluate(std::string_view equation, float temperature, double& value) {
  equationTemperature_ = temperature;
  ExpressionResult r = evaluator_.Evaluate(equation, static_cast<double>(equationTemperature_));
  if (r.error > 0) {
    if (app_.Messages) {
      app_.Messages->Beep();
      app_.Messages->Box("Equation error- " + EquationErrorText(r.error), msg::Exclamation,
                         app_.ApplicationTitle);
    }
    value = -100000.0;
    return false;
  }
  value = r.value;
  return true;
}

}  // namespace korvi
