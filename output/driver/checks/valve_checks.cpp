#include "output/driver/checks/valve_checks.h"

#include <algorithm>
#include <cctype>

#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/pipes/pipe.h"
#include "output/junctions/valve_output_values.h"
#include "solver/solver_context.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

double ValveValue(const CheckEnv& env, int16_t j, int16_t paramId, const std::string& unit, bool convert) {
  OneBased<int16_t> rows;
  rows.Resize(1);
  rows[1] = j;
  OneBased<double> values;
  values.Resize(1);
  GetValveOutputValues(*env.Out, 1, rows, values, paramId, unit, 1, convert, -1, false);
  return values[1];
}

bool HasStars(const std::string& line) { return line.find("***") != std::string::npos; }

void ControlValveLines(const CheckEnv& env, int16_t j) {
  const CJctCommon& jct = env.Jct(j);
  CJctControlValve* cv = jct.JControlValve();
  if (cv == nullptr) return;
  CheckSink& sink = *env.Sink;
  const bool transient = !env.Steady();
  const std::string nameA = JunctionNameText(jct, true);
  const std::string nameB = JunctionNameText(jct, false);
  const std::string number = std::to_string(jct.Number());
  auto timeText = [&env, cv]() {
    return env.Sink->TimeText(env.TransientTimeIndex(cv->ValveFailureTime()), true);
  };
  if (cv->ValveFailed()) {
    if (transient && !cv->UseDefaultFailureAction &&
        (cv->FailureActionInlet != cv->FailureActionInletSolver ||
         cv->FailureActionOutlet != cv->FailureActionOutletSolver)) {
      sink.RaiseWarningLevel(warninglevel::Caution);
      sink.AddWarningLine(env.WarningLine(
          "CAUTION", env.Lang(12,
                              "Default control valve actions at Junction xxxx used when setpoint not achievable "
                              "because analysis is transient",
                              nameA)));
    }
    std::string message;
    switch (cv->ValveType) {
      case 0: message = env.Lang(12, "PRV could not control pressure at Junction xxxx", nameA); break;
      case 1: message = env.Lang(12, "PSV could not control pressure at Junction xxxx", nameA); break;
      case 2: message = env.Lang(12, "FCV could not control flow at Junction xxxx", nameA); break;
      // A failed pressure drop control valve is named in the form of the others.
      default: message = env.Lang(12, "PDCV could not control pressure drop at Junction xxxx", nameA); break;
    }
    if (transient) message += ". " + env.Lang(12, "First time when control was lost was xxxx", timeText());
    sink.AddWarningLine(env.WarningLine("WARNING", message));
    sink.RaiseWarningLevel(warninglevel::Warning);
    return;
  }
  if (!cv->ValveAddedPressure) return;
  float flow = 0.0f;
  const int16_t p1 = jct.PipeIndex(1);
  if (p1 >= 1 && p1 <= env.PipeCount()) flow = static_cast<float>(env.Pipe(p1).OutputFlowPipe);
  double added = 0.0, fullOpen = 0.0, actual = 0.0;
  const std::string dpUnit = env.PreferredUnit(UnitFamilyIndex::PressureDiff);
  if (env.Steady() && flow > 0.0f) {
    actual = ValveValue(env, j, 4, "psid", true);
    fullOpen = cv->GetFullOpenDP(flow);
    added = fullOpen - actual;
    const UnitConverter* u = env.Pipes().Units;
    if (u != nullptr) {
      actual = u->ConvertPressure(static_cast<float>(actual), "psid", dpUnit);
      fullOpen = u->ConvertPressure(static_cast<float>(fullOpen), "psid", dpUnit);
      added = u->ConvertPressure(static_cast<float>(added), "psid", dpUnit);
    }
  }
  const char* reasonAdded = "Pressure was added to achieve control pressure. See Valve Summary for more information.";
  const char* reasonReverse = "Reverse flow through valve. See Valve Summary for more information.";
  const char* reasonBoth =
      "Reverse flow through valve, pressure was added to achieve control pressure. See Valve Summary for more "
      "information.";
  std::string could, reason, labelAdded;
  const int16_t state = cv->SolverFailureState;
  switch (cv->ValveType) {
    case 1:
      if (state == 4) {
        could = env.Lang(12, "PSV could not control pressure at Junction xxxx", nameB);
        reason = reasonAdded;
        labelAdded = "PSV added pressure = ";
      } else if (state == 2 || state == 3) {
        could = env.Lang(12, "PSV could not control pressure at Junction xxxx", number);
        reason = state == 2 ? reasonReverse : reasonBoth;
      }
      break;
    case 2:
      could = env.Lang(12, "FCV could not control flow at Junction xxxx", number);
      reason = "Pressure was added to achieve control flow. See Valve Summary for more information.";
      labelAdded = "FCV added pressure =";
      break;
    case 0:
      if (state == 1 || state == 5 || state == 6) {
        could = env.Lang(12, "PRV could not control pressure at Junction xxxx", nameB);
        reason = state == 1 ? reasonAdded : state == 5 ? reasonReverse : reasonBoth;
        if (state == 1) labelAdded = "PRV added pressure = ";
      }
      break;
    default: break;
  }
  if (!could.empty()) {
    sink.AddWarningLine(env.WarningLine("CRITICAL WARNING", could + " - " + env.Lang(2, reason)));
    if (!labelAdded.empty() && fullOpen > 0.0) {
      const bool fcv = cv->ValveType == 2;
      sink.AddWarningLine(env.WarningLine(
          "CRITICAL WARNING",
          jct.NumberAndName(true, 1, false) + " " + env.Lang(12, labelAdded) + " " + env.Format(added) + " " + dpUnit +
              ", " + env.Lang(12, fcv ? "Pressure loss when valve is fully open =" : "Pressure loss when valve is fully open = ") +
              " " + env.Format(fullOpen) + ", " + env.Lang(12, fcv ? "Actual pressure loss =" : "Actual pressure loss = ") +
              " " + env.Format(actual)));
    }
  }
  if (transient)
    sink.AddWarningLine(
        env.WarningLine("CRITICAL WARNING", env.Lang(12, "First time when pressure was added was xxxx", timeText())));
  sink.RaiseWarningLevel(warninglevel::Warning);
}

}  // namespace

void AddValveStateWarnings(const CheckEnv& env) {
  if (env.Solver != nullptr) {
    for (const std::string& message : env.Solver->Steady.SpecialStateMessages) {
      env.Sink->AddWarningLine(message);
      env.Sink->RaiseWarningLevel(warninglevel::Special);
      if (HasStars(message)) env.Sink->RaiseWarningLevel(warninglevel::Warning);
    }
  }
  for (int16_t j : env.JunctionIndexByNumber()) {
    const CJctCommon& jct = env.Jct(j);
    if (jct.JctType == JctTypeNum::CheckValve) {
      if (jct.GetJctState() == 1 && jct.SpecialCondition() != 1) {
        env.Sink->AddWarningLine(env.WarningLine(
            "CAUTION", env.Lang(12, "Check Valve closed at Junction xxxx", JunctionNameText(jct, true))));
        env.Sink->RaiseWarningLevel(warninglevel::Caution);
      }
    } else if (jct.JctType == JctTypeNum::ControlValve) {
      ControlValveLines(env, j);
    }
  }
}

void AddControlValveOpenPercentWarnings(const CheckEnv& env) {
  if (!env.Steady()) return;
  for (int16_t j : env.JunctionIndexByNumber()) {
    const CJctCommon& jct = env.Jct(j);
    if (jct.JctType != JctTypeNum::ControlValve || !jct.JctClosedBy.empty()) continue;
    const float open = static_cast<float>(ValveValue(env, j, 9, "", false));
    if (open <= UndefinedValueSingle(UndefinedKind::NoValue, true)) continue;
    if (open >= 0.0f && open <= 1.0f) continue;
    env.Sink->AddWarningLine(env.WarningLine(
        "WARNING", env.Lang(12, "Control valve open percentage outside valid range of 0-100% at Junction xxxx",
                            JunctionNameText(jct, false)) +
                       " (" + env.Lang(12, "Open Percent") + "= " + env.Format(open * 100.0f) + "%)"));
    env.Sink->RaiseWarningLevel(warninglevel::Warning);
  }
}

}  // namespace korvi
