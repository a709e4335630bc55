#include "output/driver/checks/flow_direction_checks.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/driver/checks/output_history.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_result_services.h"
#include "solver/solver_context.h"

namespace korvi {

void AddRelaxationWarnings(const CheckEnv& env) {
  if (env.Solver == nullptr) return;
  const SolverContext& s = *env.Solver;
  if (s.SolutionControl.PresTolType != 0 && !(s.Tol.PresRelaxationSolver > s.Tol.PresRelTolSolver)) {
    env.Sink->RaiseWarningLevel(warninglevel::Critical);
    env.Sink->AddWarningLine(env.WarningLine(
        "CRITICAL WARNING",
        env.Lang(11, "Setting relaxation lower than relative pressure tolerance gives unreliable results") + "."));
  }
  if (s.SolutionControl.FlowTolType != 0 && !(s.Tol.FlowRelaxationSolver > s.Tol.FlowRelTolSolver)) {
    env.Sink->RaiseWarningLevel(warninglevel::Critical);
    env.Sink->AddWarningLine(env.WarningLine(
        "CRITICAL WARNING",
        env.Lang(11, "Setting relaxation lower than relative flow tolerance gives unreliable results") + "."));
  }
}

namespace {

bool SkippedInThroughPass(const CheckEnv& env, int16_t j) {
  const CJctCommon& jct = env.Jct(j);
  switch (jct.JctType) {
    case JctTypeNum::Tank:
    case JctTypeNum::PressureKnown:
    case JctTypeNum::TeeWye:
    case JctTypeNum::Branch:
    case JctTypeNum::Spray:
    case JctTypeNum::ThreeWayValve:
    case JctTypeNum::Compressor:
    case JctTypeNum::Separator: return true;
    case JctTypeNum::ControlValve: return env.Junctions == nullptr || !env.Junctions->IsPressureDropControlValve(j);
    case JctTypeNum::ReliefValve:
      return env.Junctions != nullptr && env.Junctions->ReliefValveKind(j) == 3 && env.Out->Services != nullptr &&
             env.Out->Services->IsJunctionOpen(j);
    default: return false;
  }
}

void NegativeFlowPass(const CheckEnv& env, int16_t paramId, bool spraysOnly) {
  OneBased<double> all;
  bool read = false;
  for (int16_t j : env.JunctionIndexByNumber()) {
    const CJctCommon& jct = env.Jct(j);
    if (spraysOnly ? jct.JctType != JctTypeNum::Spray : SkippedInThroughPass(env, j)) continue;
    double flow = 0.0;
    std::string time;
    if (env.Steady()) {
      if (!read) {
        all.Resize(static_cast<size_t>(env.JunctionCount()));
        GetJunctionOutputValues(*env.Out, all, paramId, "", 0, false, -1, false);
        read = true;
      }
      flow = all[static_cast<size_t>(j)];
    } else {
      OutputHistory history;
      int32_t first = -1, last = -1;
      GetJunctionOutputHistory(env, history, paramId, "", j, false, first, last);
      first = last = -1;
      const OutputLimits limits = FindOutputLimitTimes(env, history, 1, j, first, last);
      if (!limits.Found) continue;
      flow = limits.Smallest;
      time = limits.SmallestTime;
    }
    if (IsUndefined(flow) || !(flow < 0.0)) continue;
    std::string line = env.WarningLine("CAUTION", env.Lang(13, "Flow is negative through Junction xxxx",
                                                           JunctionNameText(jct, false)) +
                                                      ". " + env.Lang(13, "Loss factors may be in error") + ".");
    if (!env.Steady()) line += " (" + time + " " + env.OutputTimeUnits + ")";
    env.Sink->AddWarningLine(line);
    env.Sink->RaiseWarningLevel(warninglevel::Caution);
  }
}

}  // namespace

void AddNegativeFlowCautions(const CheckEnv& env) {
  NegativeFlowPass(env, 29, false);
  NegativeFlowPass(env, 27, true);
}

void AddPipeElevationCautions(const CheckEnv& env) {
  for (int16_t i = 1; i <= env.PipeCount(); ++i) {
    const CPipe& p = env.Pipe(i);
    const float change = std::fabs(p.ElevationFeetAt(1) - p.ElevationFeetAt(2));
    const float limit = p.LengthTotalFeet() * 1.001f;
    if (!(limit < change)) continue;
    env.Sink->AddWarningLine(env.WarningLine(
        "CAUTION", env.Lang(13, "Pipe xxxx length is shorter than the elevation change (between Junction yyyy and zzzz).",
                            std::to_string(p.Number()), std::to_string(p.UpstreamJctLabel),
                            std::to_string(p.DownstreamJctLabel))));
    env.Sink->RaiseWarningLevel(warninglevel::Caution);
  }
}

}  // namespace korvi
