#include "solver/junctions/junction_fluid_state.h"

#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/pipeflow/pipe_flow_constants.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;

namespace {

double JunctionEndValue(JunctionSolverEnv& env, int16_t jct, bool gamma) {
  const double fallback = gamma ? 1.4 : 1.0;
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return fallback;
  auto valueOf = [&](int16_t pipe) {
    const CPipe* p = env.Pipe(pipe);
    if (p == nullptr) return 0.0;
    const int16_t e = JctPipeEndAtJunction(env, pipe, jct);
    const int16_t end = e == 0 ? 2 : e;
    return gamma ? p->OutputGamma(end) : p->OutputZ(end);
  };
  for (int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
    const CPipe* p = env.Pipe(j->PipeIndex(k));
    if (p != nullptr && p->OutputFlowPipe > 0.0 && j->PipeIndexSigned(k) <= 0) {
      const double v = valueOf(j->PipeIndex(k));
      return v == 0.0 ? fallback : v;
    }
  }
  double sum = 0.0;
  const int16_t n = j->NumberOfPipes() > 0 ? j->NumberOfPipes() : int16_t{1};
  for (int16_t k = 1; k <= j->NumberOfPipes(); ++k) sum += valueOf(j->PipeIndex(k));
  return sum == 0.0 ? fallback : sum / n;
}

}  // namespace

double GetJunctionGamma(JunctionSolverEnv& env, int16_t jct) { return JunctionEndValue(env, jct, true); }
double GetJunctionZ(JunctionSolverEnv& env, int16_t jct) { return JunctionEndValue(env, jct, false); }

double CalcJunctionDensity(JunctionSolverEnv& env, int16_t jct) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr) return 0.1;
  double machSum = 0.0, p0Sum = 0.0, t0Sum = 0.0;
  int n = 0;
  for (int16_t k = 1; k <= j->NumberOfPipes(); ++k) {
    const CPipe* p = env.Pipe(j->PipeIndex(k));
    if (p == nullptr || p->ChokeStatus != 0) continue;
    const int16_t e = JctPipeEndAtJunction(env, j->PipeIndex(k), jct);
    const int16_t end = e == 0 ? 2 : e;
    const double m = p->OutputMachNumber(end);
    machSum += m == 0.0 ? 0.01 : m;
    p0Sum += p->OutputPressureStag(end);
    t0Sum += p->OutputTemperatureStag(end);
    ++n;
  }
  double mach = 0.0, p0 = 0.0, t0 = 0.0;
  if (machSum > 0.0 && n > 0) {
    mach = machSum / n;
    p0 = p0Sum / n;
    t0 = t0Sum / n;
  } else if (const CPipe* p1 = env.Pipe(j->PipeIndex(1))) {
    const int16_t e = JctPipeEndAtJunction(env, j->PipeIndex(1), jct);
    p0 = p1->OutputPressureStag(e == 0 ? 2 : e);
    t0 = p1->OutputTemperatureStag(e == 0 ? 2 : e);
  }
  const double gamma = GetJunctionGamma(env, jct);
  double rg = j->OutputRg;
  if (rg <= 0.0) {
    if (const CPipe* p1 = env.Pipe(j->PipeIndex(1))) rg = p1->OutputRg(2) > 0.0 ? p1->OutputRg(2) : p1->OutputRg(1);
  }
  double ps = 0.0, ts = 0.0;
  StaticState(p0, t0, mach, gamma, ps, ts);
  if (ps > 0.0 && ts > 0.0) {
    const double rho = GasDensity(env, ps, ts, rg, -1.0);
    if (env.Ctx.SolverErrorCode == pipeflow::PipeFlowError::Steam) return rho;
    if (rho > 0.0 && std::isfinite(rho)) return rho;
  }
  return 0.1;
}

}  // namespace korvi
