#include "solver/steady/pressure_update.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/progress.h"
#include "solver/steady/steady_access.h"

namespace korvi {

using namespace steady;

namespace {

double ClockSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool Combine(int16_t tolType, bool absOK, bool relOK) {
  switch (tolType) {
    case 0: return absOK;
    case 1: return relOK;
    case 2: return absOK || relOK;
    case 3: return absOK && relOK;
    default: return false;
  }
}

}  // namespace

double ElapsedSolverSeconds(const SolverContext& ctx) { return ClockSeconds() - ctx.Steady.SolverStartTime; }

void UpdatePressures(SolverContext& ctx, std::span<const double> corrections, bool& converged, int32_t j, int32_t k,
                     bool showProgress) {
  SteadySolverData& s = ctx.Steady;
  converged = false;
  const float rt = ctx.SolutionControl.Exhaustive ? ctx.Tol.PresRelTolSolver * 0.01f : ctx.Tol.PresRelTolSolver;
  bool absOK = true, relOK = true;
  float maxAbs = 0.0f, maxRel = 0.0f;
  int16_t maxAbsJct = 0, maxRelJct = 0;
  const double relax = ctx.Tol.PresRelaxationSolver;
  for (int32_t i = 1; i <= ctx.PressureEquationCount && static_cast<std::size_t>(i) <= corrections.size(); ++i) {
    const int16_t jct = ctx.PressureEquationJunctions[static_cast<std::size_t>(i)];
    CJctCommon& jc = *Jct(ctx, jct);
    const double c = relax * corrections[static_cast<std::size_t>(i - 1)];
    jc.OutputPressureStag -= c;
    if (jc.OutputPressureStag < s.MinimumPressure) jc.OutputPressureStag = s.MinimumPressure;
    const float a = static_cast<float>(std::abs(c));
    if (a > ctx.Tol.PresAbsTolSolver) absOK = false;
    const float r = static_cast<float>(std::abs(c / jc.OutputPressureStag));
    if (r > rt) relOK = false;
    if (a > maxAbs) maxAbs = a, maxAbsJct = jct;
    if (r > maxRel) maxRel = r, maxRelJct = jct;
  }
  converged = Combine(ctx.SolutionControl.PresTolType, absOK, relOK);
  maxAbs *= ctx.Tol.PresTolUnitFactor;
  s.Figures.PressureAbs = maxAbs;
  s.Figures.PressureRel = maxRel;
  s.Figures.PressureIter = j + s.PressureIterationTotal;
  if (!showProgress) return;
  const double now = ClockSeconds();
  if (now > s.LastPressureRefreshTime + 1.0 || j > s.LastPressureRefreshIteration + 50 || j == 1 || converged) {
    s.LastPressureRefreshTime = now;
    s.LastPressureRefreshIteration = j;
    s.Figures.EnthalpyIter = s.EnergyIterationTotal;
    s.Figures.FlowIter = s.FlowIterationTotal + k;
    s.Figures.ConcIter = s.ConcentrationIterationTotal;
    UpdateIterationDisplay(ctx);
    if (CheckForCancelOrPause(ctx)) return;
  }
  if (ctx.SolutionControl.KeepIterationHistory == 1) {
    IterationHistoryRecord rec;
    rec.Kind = 'P';
    rec.FlowIteration = s.FlowIterationTotal + k;
    rec.PressureIterationTotal = j + s.PressureIterationTotal;
    rec.PressureIterationLocal = j;
    rec.EnthalpyIteration = s.EnergyIterationTotal;
    rec.ConcentrationIteration = s.ConcentrationIterationTotal;
    rec.MaxAbsChange = maxAbs;
    rec.MaxRelChange = maxRel;
    const CJctCommon* ja = Jct(ctx, maxAbsJct);
    const CJctCommon* jr = Jct(ctx, maxRelJct);
    rec.MaxAbsJunction = ja != nullptr ? ja->Number() : 0;
    rec.MaxRelJunction = jr != nullptr ? jr->Number() : 0;
    rec.MaxAbsPipe = rec.MaxRelPipe = -1;
    AppendIterationHistory(ctx, rec, false);
  }
}

void UpdateIterationDisplay(SolverContext& ctx) {
  SteadySolverData& s = ctx.Steady;
  s.Figures.ElapsedSeconds = ElapsedSolverSeconds(ctx);
  s.LastElapsedTimeRefresh = s.Figures.ElapsedSeconds;
  if (s.Display != nullptr) s.Display->ShowIterationFigures(s.Figures);
}

bool CheckForCancelOrPause(SolverContext& ctx) {
  Progress* p = ctx.Steady.RunControl;
  if (p == nullptr) return false;
  p->Yield();
  if (p->Cancelled()) {
    ctx.SolverErrorCode = SteadyError::Cancelled;
    return true;
  }
  if (!p->Paused()) return false;
  const double pausedAt = ClockSeconds();
  while (p->Paused()) {
    // Wait for the user without spinning: let the window run, then sleep.
    p->Yield();
    if (p->Cancelled()) {
      ctx.SolverErrorCode = SteadyError::Cancelled;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  // The pause does not count as run time.
  ctx.Steady.SolverStartTime += ClockSeconds() - pausedAt;
  if (p->Cancelled()) {
    ctx.SolverErrorCode = SteadyError::Cancelled;
    return true;
  }
  return false;
}

void AppendIterationHistory(SolverContext& ctx, IterationHistoryRecord record, bool copyCarried) {
  SteadySolverData& s = ctx.Steady;
  constexpr int16_t kRing = 10000;
  if (s.IterationHistory.Count() < static_cast<std::size_t>(kRing)) s.IterationHistory.Resize(kRing);
  int32_t next = s.IterationHistoryIndex + 1;
  if (next > kRing) next = 1;
  if (copyCarried && next > 1) {
    const IterationHistoryRecord& prev = s.IterationHistory[static_cast<std::size_t>(next - 1)];
    record.CarriedCount = prev.CarriedCount;
    record.PressureIterationLocal = prev.PressureIterationLocal;
  }
  s.IterationHistoryIndex = static_cast<int16_t>(next);
  s.IterationHistory[static_cast<std::size_t>(next)] = record;
}

}  // namespace korvi
