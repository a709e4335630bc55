#include "output/driver/checks/constraint_checks.h"

#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe.h"
#include "output/junctions/junction_state.h"

namespace korvi {

void AddOptimizationConstraintErrors(const CheckEnv& env) {
  bool first = true;
  for (int16_t j : env.JunctionIndexByNumber()) {
    const CJctCommon& jct = env.Jct(j);
    if (jct.SpecialConditionSolver != 0) continue;
    const int16_t p = jct.PipeIndex(1);
    const bool pipeOk = p >= 1 && p <= env.PipeCount();
    const char* message = nullptr;
    if (jct.JctType == JctTypeNum::CheckValve) {
      if (pipeOk && env.Pipe(p).OutputFlowPipe < 0.0)
        message =
            "Check Valve has negative flow at Junction xxxx. A constraint on the upstream pipe should be applied.";
    } else if (jct.JctType == JctTypeNum::ReliefValve) {
      const CJctReliefValve* rv = jct.JReliefValve();
      if (rv != nullptr && pipeOk && static_cast<float>(env.Pipe(p).OutputPressureStag(2)) >= rv->PrCrack)
        message =
            "Relief Valve upstream pressure greater than cracking pressure at Junction xxxx. A constraint on the "
            "upstream pipe should be applied.";
    } else if (jct.JctType == JctTypeNum::ControlValve) {
      const CJctControlValve* cv = jct.JControlValve();
      if (cv != nullptr && cv->ValveType != 3) {
        const float drop = GetJunctionStagnationPressureDrop(*env.Out, j);
        if (drop < 0.0f && drop > UndefinedValueSingle(UndefinedKind::NoValue, true))
          message =
              "Control valve has negative dP (added pressure) at Junction xxxx. A constraint on the junction should "
              "be applied.";
      }
    }
    if (message == nullptr) continue;
    if (first) {
      env.OpenGroup();
      first = false;
    }
    env.Sink->AddWarningLine(env.WarningLine("ERROR", env.Lang(12, message, JunctionNameText(jct, false))));
    env.Sink->RaiseWarningLevel(warninglevel::Warning);
  }
}

}  // namespace korvi
