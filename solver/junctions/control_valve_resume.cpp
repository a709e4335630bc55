#include "solver/junctions/control_valve_resume.h"

#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/solver_context.h"

namespace korvi {

bool ShouldControlValveResumeControl(JunctionSolverEnv& env, int16_t jct, float t, ControlSetPointAt setPointAt) {
  CJctCommon* j = env.Jct(jct);
  if (env.Ctx.AnalysisType == 1 || t == env.TransientStartTime || j == nullptr ||
      j->JctType != JctTypes::ControlValve || j->JControlValve() == nullptr) {
    return false;
  }
  CJctControlValve& v = *j->JControlValve();
  if (v.ValveType == 3 || v.ValveType < 0 || j->GetJctState() == 0) return false;
  const CPipe* p1 = env.Pipe(j->PipeIndex(1));
  const CPipe* p2 = env.Pipe(j->PipeIndex(2));
  if (p1 == nullptr || p2 == nullptr) return false;
  const bool transient = v.TransientExists();
  if (v.ValveType == 0 || v.ValveType == 1) {
    if (!(j->SpecialConditionSolver == 1 || j->SpecialConditionSolver == 2)) return false;
    if (!(transient || j->SpecialCondition() == 0)) return false;
    const auto pin = static_cast<float>(p1->OutputPressureStag(2));
    const auto pout = static_cast<float>(p2->OutputPressureStag(1));
    const float ps = setPointAt != nullptr ? setPointAt(env, jct, t) : v.PressureControlSteady;
    const auto dyn = v.Stagnation == 1
                         ? static_cast<float>(CalcPipeEndDynamicPressure(env, jct, j->PipeIndex(1), p1->OutputFlowPipe,
                                                                         false, true))
                         : 0.0f;
    const float set = ps + dyn;
    bool resume = false;
    if (p2->OutputFlowPipe > 0.0) {
      resume = (v.ValveType == 0 && set <= pout) || (v.ValveType == 1 && pin <= set);
    } else {
      resume = pin > set && pout < set;
    }
    if (!resume) return false;
    v.PressureControlSolver = set - dyn;
    v.PrSet = set;
    j->OutputPressureStag = v.PrSet;
    return true;
  }
  if (v.ValveType == 2) {
    if (j->SpecialConditionSolver != 2 || !(j->SpecialCondition() == 0 || transient)) return false;
    const float fs = setPointAt != nullptr ? setPointAt(env, jct, t) : v.FlowControlSteady;
    if (static_cast<float>(p1->OutputFlowPipe) > fs) {
      j->FlowJct = fs;
      return true;
    }
  }
  return false;
}

}  // namespace korvi
