#include "platform/expression.h"

#include <muParser.h>

#include <cfenv>
#include <cmath>

namespace korvi {

struct ExpressionEvaluator::Impl {
  mu::Parser parser;
  double t = 0;
  std::string current;
  bool hasExpr = false;

  Impl() {
    parser.DefineVar("T", &t);
    parser.DefineVar("t", &t);
  }
};

namespace {

int MapParserError(const mu::ParserError& e) {
  switch (e.GetCode()) {
    case mu::ecUNASSIGNABLE_TOKEN:
    case mu::ecUNEXPECTED_VAR:
      return expr::UnrecognizedVariable;
    case mu::ecMISSING_PARENS:
    case mu::ecUNEXPECTED_PARENS:
      return expr::UnbalancedBrackets;
    case mu::ecDIV_BY_ZERO:
      return expr::DivisionByZero;
    case mu::ecDOMAIN_ERROR:
      return expr::DomainError;
    case mu::ecINTERNAL_ERROR:
    case mu::ecGENERIC:
      return expr::UnknownError;
    default:
      return expr::SyntaxError;
  }
}

}  // namespace

ExpressionEvaluator::ExpressionEvaluator() : impl_(std::make_unique<Impl>()) {}
ExpressionEvaluator::~ExpressionEvaluator() = default;

ExpressionResult ExpressionEvaluator::Evaluate(std::string_view expression, double t) {
  impl_->t = t;
  // Floating-point flags tell division by zero, domain errors and overflow
  // apart; constant parts are folded on the first evaluation, so the flags
  // are cleared before the expression is set as well.
  std::feclearexcept(FE_ALL_EXCEPT);
  double v = 0;
  try {
    if (!impl_->hasExpr || impl_->current != expression) {
      impl_->current.assign(expression);
      impl_->hasExpr = true;
      impl_->parser.SetExpr(impl_->current);
    }
    v = impl_->parser.Eval();
  } catch (const mu::ParserError& e) {
    impl_->hasExpr = false;
    return {MapParserError(e), 0};
  } catch (...) {
    impl_->hasExpr = false;
    return {expr::UnknownError, 0};
  }
  int flags = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  if (std::isfinite(v) && !(flags & FE_DIVBYZERO)) return {expr::Ok, v};
  if (flags & FE_DIVBYZERO) return {std::isnan(v) ? expr::Singularity : expr::DivisionByZero, 0};
  if ((flags & FE_INVALID) || std::isnan(v)) return {expr::DomainError, 0};
  return {expr::Overflow, 0};
}

ExpressionResult EvaluateExpression(std::string_view expression, double t) {
  ExpressionEvaluator e;
  return e.Evaluate(expression, t);
}

}  // namespace korvi
