#pragma once
#include <algorithm>
#include <cmath>
// A unit state with its converter wired to a scripted message service, for
// the unit tests.  Strict by default: any message box nobody expected throws.

#include "common/support/app_context.h"
#include "platform/headless/scripted_messages.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi::testing {

struct UnitsEnv {
  ScriptedMessages messages;
  AppContext app;
  UnitState state;
  ReferenceDensities densities;
  UnitConverter conv{app, state, densities};

  UnitsEnv() {
    app.Messages = &messages;
    app.ApplicationTitle = "QEB Korvi";
  }
};

// Relative closeness within n units in the last place of a float.
inline bool WithinFloatUlps(double actual, double expected, int ulps = 2) {
  const double scale = std::max(std::abs(actual), std::abs(expected));
  return std::abs(actual - expected) <= ulps * scale * 5.960464477539063e-08;  // 2^-24
}

}  // namespace korvi::testing
