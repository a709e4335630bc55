#include "output/driver/checks/local_iteration_checks.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "model/pipes/pipe.h"
#include "solver/solver_context.h"

namespace korvi {

void KeepLocalIterationFailuresOfStep(const SolverContext& ctx, int32_t step,
                                      std::vector<TimedLocalIterationFailure>& kept) {
  for (const LocalIterationFailure& f : ctx.Steady.LocalFailures.Entries()) kept.push_back({f, step});
}

float LocalIterationViolationFactor(const SolverContext& ctx) {
  const float f = ctx.SolutionControl.LocalIterationTolerance;
  return f < 1.0f ? 1.0f : f;
}

bool LocalIterationFailureCounts(const LocalIterationFailure& failure, float factor) {
  const bool undefinedTolerance = failure.Tolerance < UndefinedValueSingle(UndefinedKind::NoValue, true);
  if (undefinedTolerance) return true;
  return std::fabs(failure.Error) > std::fabs(failure.Tolerance) * factor;
}

void ReportLocalIterationWarnings(const CheckEnv& env, const std::vector<TimedLocalIterationFailure>* steps) {
  if (env.Solver == nullptr) return;
  const float factor = LocalIterationViolationFactor(*env.Solver);
  auto add = [&env](const std::string& message) {
    env.Sink->RaiseWarningLevel(warninglevel::Warning);
    env.Sink->AddWarningLine(env.WarningLine("WARNING", message));
  };
  if (steps != nullptr) {
    for (const TimedLocalIterationFailure& t : *steps) {
      if (!LocalIterationFailureCounts(t.Failure, factor)) continue;
      add(t.Failure.Message + " (" + env.Sink->TimeText(t.Step, false) + " " + env.OutputTimeUnits + ")");
    }
    return;
  }
  for (const LocalIterationFailure& f : env.Solver->Steady.LocalFailures.Entries())
    if (LocalIterationFailureCounts(f, factor)) add(f.Message);
}

namespace {

void PipeEndLines(const CheckEnv& env, const std::vector<ClampedPipeEnd>& ends, const char* message) {
  for (const ClampedPipeEnd& c : ends) {
    std::string pipe = "?";
    if (c.Pipe >= 1 && c.Pipe <= env.PipeCount()) pipe = std::to_string(env.Pipe(c.Pipe).Number());
    const std::string end = env.Lang(2, c.End == 1 ? "Inlet" : "Outlet");
    env.Sink->RaiseWarningLevel(warninglevel::Warning);
    env.Sink->AddWarningLine(env.WarningLine("WARNING", env.Lang(13, message, end, pipe)));
  }
}

}  // namespace

void AddClampedPipeEndWarnings(const CheckEnv& env) {
  if (env.Solver != nullptr)
    PipeEndLines(env, env.Solver->ClampedPipeEnds,
                 "State at xxxx of pipe yyyy is held at a limit of the fluid property range. Results at this end are "
                 "uncertain.");
  if (env.ForcedSteamStates != nullptr)
    PipeEndLines(env, *env.ForcedSteamStates,
                 "Steam state at xxxx of pipe yyyy was taken as saturated vapor. Results at this end are uncertain.");
}

bool IsChokedLeg(const SolverContext& ctx, int16_t leg) {
  if (leg < 1 || leg > ctx.LegCount()) return false;
  const CLegObject& l = ctx.Legs[static_cast<size_t>(leg)];
  return l.ChokeStatus >= 2 && ctx.Pipes != nullptr && l.ChokedPipesInLegLeg(ctx);
}

DoubtfulResultCounts CountDoubtfulResults(const SolverContext& ctx,
                                          const std::vector<TimedLocalIterationFailure>* steps,
                                          const std::vector<ClampedPipeEnd>* forcedSteam) {
  DoubtfulResultCounts counts;
  const float factor = LocalIterationViolationFactor(ctx);
  if (steps != nullptr) {
    for (const TimedLocalIterationFailure& t : *steps)
      counts.LocalIterationFailures += LocalIterationFailureCounts(t.Failure, factor) ? 1 : 0;
  } else {
    for (const LocalIterationFailure& f : ctx.Steady.LocalFailures.Entries())
      counts.LocalIterationFailures += LocalIterationFailureCounts(f, factor) ? 1 : 0;
  }
  for (int16_t leg = 1; leg <= ctx.LegCount(); ++leg) counts.ChokedLegs += IsChokedLeg(ctx, leg) ? 1 : 0;
  counts.ClampedStates = static_cast<int32_t>(ctx.ClampedPipeEnds.size());
  counts.ForcedSteamStates = forcedSteam != nullptr ? static_cast<int32_t>(forcedSteam->size()) : 0;
  return counts;
}

}  // namespace korvi
