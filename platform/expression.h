#pragma once
//! \class korvi::ExpressionEvaluator
//! \brief Evaluates the text equations of user fluid properties in the one
//! variable "T" (either letter case), returning an error code and a double.
//!
//! Error codes are those the equation error texts name: 0 none, 6 syntax
//! error, 7 unrecognized variable, 8 unbalanced brackets, 9 division by
//! zero, 10 argument domain error, 11 argument has singularity, 12 overflow,
//! 13 unknown error.  Built on muParser; the parsed form is kept while the
//! expression text stays the same, so repeated evaluation at new values of T
//! is cheap.

#include <memory>
#include <string>
#include <string_view>

namespace korvi {

namespace expr {
inline constexpr int Ok = 0;
inline constexpr int SyntaxError = 6;
inline constexpr int UnrecognizedVariable = 7;
inline constexpr int UnbalancedBrackets = 8;
inline constexpr int DivisionByZero = 9;
inline constexpr int DomainError = 10;
inline constexpr int Singularity = 11;
inline constexpr int Overflow = 12;
inline constexpr int UnknownError = 13;
}  // namespace expr

struct ExpressionResult {
  int error = expr::Ok;  //!< 0 when the value is valid
  double value = 0;      //!< the value; 0 when error is not 0
};

class ExpressionEvaluator {
 public:
  ExpressionEvaluator();
  ~ExpressionEvaluator();
  ExpressionEvaluator(const ExpressionEvaluator&) = delete;
  ExpressionEvaluator& operator=(const ExpressionEvaluator&) = delete;

  //! Evaluates \p expression with T = \p t.
  ExpressionResult Evaluate(std::string_view expression, double t);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

//! One-shot convenience: a fresh evaluator for one expression.
ExpressionResult EvaluateExpression(std::string_view expression, double t);

}  // namespace korvi
