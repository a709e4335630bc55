#pragma once
//! \class korvi::FluidEquations
//! \brief Evaluates the text equations of fluid properties in the variable T.
//!
//! Holds the program-wide `EquationTemperature` (the value of T while an
//! equation is evaluated) and the expression evaluator of the platform layer,
//! which needs no window.  An equation the evaluator rejects gives -100000
//! and reports "Equation error- " with the error text: at the screen after a
//! beep, in a warning box titled with the application title; during a batch
//! run as one line in "BATCH.LOG", without beep or box.
//! One object serves the whole program; it is used from one thread.

#include <string>
#include <string_view>

#include "platform/expression.h"

namespace korvi {

struct AppContext;

class FluidEquations {
 public:
  explicit FluidEquations(AppContext& app);

  //! The value of T during the last evaluation (32-bit).
  float EquationTemperature() const { return equationTemperature_; }
  void SetEquationTemperature(float t) { equationTemperature_ = t; }

  //! Sets EquationTemperature to \p temperature and evaluates \p equation.
  //! On success returns true with the value in \p value; on an evaluator
  //! error shows the message, returns false and sets \p value to -100000.
  bool Evaluate(std::string_view equation, float temperature, double& value);

 private:
  AppContext& app_;
  ExpressionEvaluator evaluator_;
  float equationTemperature_ = 0;
};

}  // namespace korvi
