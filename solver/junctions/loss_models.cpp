#include "solver/junctions/loss_models.h"

#include <cmath>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;

float CalcLossCurveVariable(JunctionSolverEnv& env, int16_t jct, int16_t pipe, int16_t flowType, double massFlow,
                            float area, float density) {
  const double m = std::fabs(massFlow);
  if (m == 0.0) return 0.0f;
  const int16_t e0 = JctPipeEndAtJunction(env, pipe, jct);
  const int16_t e = e0 == 0 ? 2 : e0;
  const double rho = density > 0.0f ? density : JctGetPipeDensity(env, pipe, e, m);
  switch (flowType) {
    case 0:
      return rho > 0.0 ? static_cast<float>(m / rho) : 0.0f;
    case 1:
      return static_cast<float>(m);
    case 2:
      return rho > 0.0 && area > 0.0f ? static_cast<float>(m / (rho * area)) : 0.0f;
    case 3: {
      const CPipe* p = env.Pipe(pipe);
      if (p == nullptr) return 0.0f;
      const StoredEnd s = ReadEnd(*p, e);
      double mu = 0.0;
      if (!Viscosity(env, s.Ts, s.Ps, mu)) return 0.0f;
      const double a = p->Area(3);
      return a > 0.0 ? static_cast<float>(m * p->IDFeet(3) / (a * mu)) : 0.0f;
    }
    default:
      return 0.0f;
  }
}

float EvalLossFactorCurve(const float* c, float x) {
  const float s = c[0] + c[1] * x + c[2] * x * x;
  if (x == 0.0f) return s;
  return static_cast<float>(s + c[3] * std::pow(static_cast<double>(x), static_cast<double>(c[4])));
}

float EvalResistancePolynomial(const float* c, float x) {
  double sum = 0.0, xp = 1.0;
  for (int i = 0; i <= 4; ++i) {
    sum += c[i] * xp;
    xp *= x;
  }
  return static_cast<float>(sum);
}

double CalcJunctionLossFromModel(JunctionSolverEnv& env, int16_t jct, int16_t lossModel, int16_t flowType,
                                 double massFlow, int16_t adjacentPipe, float area) {
  const CJctCommon* j = env.Jct(jct);
  const CPipe* adj = env.Pipe(adjacentPipe);
  if (j == nullptr) return 0.0;
  if (area < 0.0f) area = adj != nullptr ? adj->Area(3) : 0.0f;
  std::array<float, 5> c{};
  for (int16_t i = 0; i < 5; ++i) c[static_cast<std::size_t>(i)] = env.JctCoef(jct, i);
  const double r = j->BaseAreaRatio() > 0.0f ? j->BaseAreaRatio() : 1.0;
  switch (lossModel) {
    case 0:
    case 1:
      return c[0];
    case 2: {
      const float x = CalcLossCurveVariable(env, jct, adjacentPipe, flowType, massFlow, area, 0.0f);
      return Finite(EvalLossFactorCurve(c.data(), x) / (r * r));
    }
    case 3: {
      if (adj == nullptr) return 0.0;
      const float x = CalcLossCurveVariable(env, jct, adjacentPipe, flowType, massFlow, area, 0.0f);
      const LossModelData d = LossModelOf(*j);
      double dp = 0.0;
      double mult = 1.0;
      if (d.CurveFitType == 2) {
        const CRawDataSet* set = RawDataSetNamed(env, j->RawDataFileName);
        if (set == nullptr) return 0.0;
        dp = set->GetInterpolatedValueSolverUnits(x, 1, true);
        mult = d.Multiplier;
      } else {
        dp = EvalResistancePolynomial(c.data(), x);
      }
      const int16_t e = JctPipeEndAtJunction(env, adjacentPipe, jct);
      const double rho = JctGetPipeDensity(env, adjacentPipe, e == 0 ? 2 : e, massFlow);
      double k = 0.0;
      if (massFlow != 0.0) {
        k = area * area * rho * 2.0 * dp / (kDynamicPressureFactor * massFlow * massFlow);
      } else {
        k = area * area * 2.0 * env.Ctx.GravityFtPerSec2 * rho;
      }
      return Finite(k * mult / (r * r));
    }
    default:
      return 0.0;
  }
}

}  // namespace korvi
