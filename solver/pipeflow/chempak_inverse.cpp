#include <cmath>
#include <utility>
#include <vector>

#include "common/text/polynomials.h"
#include "solver/pipeflow/pipe_flow.h"
#include "solver/pipeflow/pipe_flow_constants.h"

namespace korvi {

using namespace pipeflow;

double PipeFlowSolver::GetChempakPropertyAtPressure(int16_t outCode, int16_t inCode, double p, double value) {
  const double t = inCode == 1 ? value : ChempakTemperatureFromProperty(inCode, value, p);
  if (outCode == 1) return t;
  if (outCode < 1) return 0.0;
  int16_t status = 0;
  return fluid_.ChempakProperty(outCode, t, p, status);
}

double PipeFlowSolver::ChempakTemperatureFromProperty(int16_t code, double target, double p) {
  if (!(p > 0.0)) p = 14.7;
  const double tol = fluid_.Settings().InterpolationType == 2 ? 0.0001 : 0.00001;
  auto clamp = [&](double t) { return fluid_.ClampTemperatureToFluidRange(t); };
  auto prop = [&](double t, int16_t& st) { return fluid_.ChempakProperty(code, t, p, st); };
  int16_t st = 0;
  const double tsat = fluid_.ChempakPropertyMode(1, 1.0, p, true, st);
  double t0 = 0.0, y0 = 0.0;
  if (st == 4) {
    t0 = 560.0;
    y0 = prop(t0, st);
  } else if (st > 0) {
    t0 = 750.0;
    y0 = prop(t0, st);
  } else {
    t0 = tsat;
    y0 = fluid_.ChempakPropertyMode(code, tsat, p, true, st);
  }
  t0 = clamp(t0);
  double tLo = 0.0, tMid = 0.0, tHi = 0.0, yLo = 0.0, yMid = 0.0, yHi = 0.0;
  if (target < y0) {
    // Downward from the reference state.
    tHi = t0;
    yHi = y0;
    tLo = clamp(t0 - 10.0);
    if (!(tLo > 0.0)) {
      ErrorCode() = PipeFlowError::TemperatureFromEnthalpy;
      return 100.0;
    }
    yLo = prop(tLo, st);
    for (int moves = 0; target < yLo; ++moves) {
      if (st > 0 || moves > 1000) return t0;
      tHi = tLo;
      yHi = yLo;
      tLo = clamp(tLo - 10.0);
      yLo = prop(tLo, st);
    }
  } else {
    tLo = clamp(t0 + 10.0);
    tHi = clamp(tLo + 25.0);
    yLo = prop(tLo, st);
    yHi = prop(tHi, st);
    if (target < yLo) {
      tHi = tLo;
      yHi = yLo;
      tLo = t0;
      yLo = y0;
    } else {
      for (int moves = 0; target >= yHi; ++moves) {
        if (moves > 1000) {
          ErrorCode() = PipeFlowError::TemperatureFromEnthalpy;
          return 100.0;
        }
        tLo = tHi;
        yLo = yHi;
        tHi = clamp(tHi + 25.0);
        yHi = prop(tHi, st);
      }
    }
  }
  // Refinement by the quadratic T(Y) through the three points.
  tMid = 0.5 * (tLo + tHi);
  yMid = prop(tMid, st);
  if (yLo == yHi) return tMid;
  double tNew = 0.0, tPrev = 0.0, yNew = 0.0;
  for (int32_t i = 1;; ++i) {
    tPrev = tNew;
    const double ys[3] = {yLo, yMid, yHi};
    const double ts[3] = {tLo, tMid, tHi};
    int16_t degree = 2;
    std::vector<double> c;
    FitPolynomialDouble(ys, ts, 3, degree, c);
    c.resize(3, 0.0);
    tNew = clamp(c[2] * target * target + c[1] * target + c[0]);
    if (!std::isfinite(tNew)) tNew = tMid;
    yNew = prop(tNew, st);
    if (yNew < yMid) {
      tHi = tMid;
      yHi = yMid;
    } else if (yNew > yMid) {
      tLo = tMid;
      yLo = yMid;
    } else {
      tPrev = tNew;
    }
    if (yLo == yHi) {
      tPrev = tNew;
      yNew = target;
    } else if (yNew != yLo && yNew != yHi) {
      tMid = tNew;
      yMid = yNew;
    } else {
      tMid = 0.5 * (tLo + tHi);
      yMid = prop(tMid, st);
      tNew = tMid;
      yNew = yMid;
    }
    if (tLo > tMid) {
      std::swap(tLo, tMid);
      std::swap(yLo, yMid);
    } else if (tMid > tHi) {
      std::swap(tMid, tHi);
      std::swap(yMid, yHi);
    }
    const float yChange = target != 0.0 ? static_cast<float>(std::fabs((target - yNew) / target)) : 0.0f;
    const float tChange = tNew != 0.0 ? static_cast<float>(std::fabs((tNew - tPrev) / tNew)) : 0.0f;
    const bool going = (yChange >= tol && std::fabs(target - yNew) >= 0.01) || tChange >= tol;
    if (!going) break;
    if (i > 1000) {
      ErrorCode() = PipeFlowError::TemperatureFromEnthalpy;
      break;
    }
  }
  return clamp(tNew);
}

}  // namespace korvi
