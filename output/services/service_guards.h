#pragma once
//! \file
//! \brief Small guards the solver-backed result services share: the run's
//! error code put back after an output evaluation, and non-finite values
//! replaced before they leave a service.

#include <cmath>
#include <cstdint>

#include "solver/solver_context.h"

namespace korvi::output_services {

//! Puts the run's error code back on leaving a scope: output evaluations
//! never leave a code for the next run step to find.
class ErrorCodeGuard {
 public:
  explicit ErrorCodeGuard(SolverContext& ctx) : code_(ctx.SolverErrorCode), saved_(code_) {}
  ~ErrorCodeGuard() { code_ = saved_; }
  ErrorCodeGuard(const ErrorCodeGuard&) = delete;
  ErrorCodeGuard& operator=(const ErrorCodeGuard&) = delete;

 private:
  int16_t& code_;
  int16_t saved_;
};

//! \p v when finite, otherwise \p fallback.
inline double FiniteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace korvi::output_services
