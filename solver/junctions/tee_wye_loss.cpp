#include "solver/junctions/tee_wye_loss.h"

#include <algorithm>
#include <cmath>

#include "model/fittings/tee/tee_correlations.h"
#include "model/fittings/tee/tee_loss_tables.h"
#include "model/junctions/fittings/jct_tee_wye.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/network/leg_object.h"
#include "solver/solver_context.h"

namespace korvi {

using namespace jctmodels;

int16_t TeeFlowPattern(int16_t sa, int16_t sb, int16_t sc) {
  if (sa >= 1 && sb <= 0 && sc <= 0) return 1;
  if (sa >= 0 && sb < 0 && sc >= 1) return 2;
  if (sa <= 0 && sb >= 1 && sc <= 0) return 3;
  if (sa < 0 && sb >= 0 && sc >= 1) return 4;
  if (sa < 0 && sb < 0 && sc >= 1) return 5;
  if (sa > 0 && sb > 0 && sc < 0) return 6;
  return 0;
}

float CalcTeeWyeLossFactor(JunctionSolverEnv& env, int16_t jct, int16_t pipe, int32_t legSelector) {
  const CJctCommon* j = env.Jct(jct);
  if (j == nullptr || j->JTeeWye() == nullptr) return 0.0f;
  const CJctTeeWye& tw = *j->JTeeWye();
  const auto alpha = static_cast<float>(tw.Angle);
  TeeFlows f;
  for (int16_t k = 1; k <= 3; ++k) {
    const int16_t s = j->PipeIndexSigned(k);
    const int16_t absS = static_cast<int16_t>(std::abs(s));
    const CPipe* p = env.Pipe(absS);
    if (p == nullptr) continue;
    if (legSelector < 0) {
      const int16_t legIdx = p->PipeInWhichLeg;
      if (!env.Ctx.Legs.Valid(legIdx)) continue;
      const CLegObject& leg = env.Ctx.Legs[static_cast<std::size_t>(legIdx)];
      const int16_t d = leg.GetPipeDirectionSign(s);
      const int v = d * s;
      for (int16_t slot = 1; slot <= 3; ++slot) {
        if (v != 0 && j->PipeIndex(slot) == std::abs(v)) {
          f.Sign[static_cast<std::size_t>(slot - 1)] =
              static_cast<int16_t>(Sgn(leg.FlowLeg) * (v > 0 ? 1 : -1));
          f.M[static_cast<std::size_t>(slot - 1)] = std::fabs(leg.FlowLeg);
          break;
        }
      }
    } else {
      for (int16_t slot = 1; slot <= 3; ++slot) {
        if (j->PipeIndex(slot) == absS) {
          const double m = p->OutputFlowPipe;
          const int16_t e = JctPipeEndAtJunction(env, absS, jct);
          f.Sign[static_cast<std::size_t>(slot - 1)] = static_cast<int16_t>(e == 1 ? -Sgn(m) : Sgn(m));
          f.M[static_cast<std::size_t>(slot - 1)] = std::fabs(m);
          break;
        }
      }
    }
  }
  const int16_t pattern = TeeFlowPattern(f.Sign[0], f.Sign[1], f.Sign[2]);
  float k = 0.0f;
  switch (tw.TYType) {
    case 0: k = CalcSharpTeeLossFactor(env, f, pattern, jct, pipe, alpha); break;
    case 1: k = CalcRoundedTeeLossFactor(env, f, pattern, jct, pipe, alpha); break;
    case 2: k = CalcAreaChangeTeeLossFactor(env, f, pattern, jct, pipe, alpha); break;
    case 3: k = CalcSymmetricWyeLossFactor(env, f, pattern, jct, pipe, alpha); break;
    default: return 0.0f;
  }
  if (k >= 0.0f || (f.Sign[0] != 0 && f.Sign[1] != 0 && f.Sign[2] != 0)) return k;
  return 0.0f;
}

namespace {

//! Per-pipe quantities of one correlation call.
class TeeState {
 public:
  TeeState(JunctionSolverEnv& env, TeeFlows& flows, int16_t jct) : env_(env), flows_(flows), jct_(jct) {
    const CJctCommon* j = env.Jct(jct);
    for (int16_t k = 0; k < 3; ++k) pipes_[static_cast<std::size_t>(k)] = j != nullptr ? j->PipeIndex(k + 1) : 0;
  }
  //! Slot (0..2) of a pipe; -1 when not at the junction.
  int Slot(int16_t pipe) const {
    for (int k = 0; k < 3; ++k) {
      if (pipes_[static_cast<std::size_t>(k)] == pipe) return k;
    }
    return -1;
  }
  double& M(int k) { return flows_.M[static_cast<std::size_t>(k)]; }
  double Area(int k) const {
    const CPipe* p = env_.Pipe(pipes_[static_cast<std::size_t>(k)]);
    return p != nullptr ? p->Area(3) : 0.0;
  }
  double Rho(int k) {
    const int16_t pipe = pipes_[static_cast<std::size_t>(k)];
    const int16_t e = JctPipeEndAtJunction(env_, pipe, jct_);
    return JctGetPipeDensity(env_, pipe, e == 0 ? 2 : e, M(k));
  }
  double V(int k) { return M(k) / (Area(k) * Rho(k)); }
  double P(int k) {
    return CalcPipeEndDynamicPressure(env_, jct_, pipes_[static_cast<std::size_t>(k)], 0.0, true, true);
  }
  int16_t LossType() const {
    const CJctCommon* j = env_.Jct(jct_);
    return j != nullptr && j->JTeeWye() != nullptr ? j->JTeeWye()->LossType() : int16_t{2};
  }

 private:
  JunctionSolverEnv& env_;
  TeeFlows& flows_;
  int16_t jct_;
  std::array<int16_t, 3> pipes_{};
};

constexpr int kA = 0, kB = 1, kC = 2;
enum class TeeKind { Sharp, Rounded, AreaChange };

float TeeCorrelation(TeeKind kind, JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct,
                     int16_t pipe, float alpha) {
  TeeState st(env, flows, jct);
  if (st.LossType() == 2) return 0.0f;
  const int t = st.Slot(pipe);
  if (t < 0 || pattern < 1 || pattern > 6) return 0.0f;
  const bool zeroExact = kind == TeeKind::Sharp;
  auto toOwnHead = [&](double k, int common, int asked) -> float {
    const double vt = st.V(asked);
    if (zeroExact ? vt == 0.0 : std::fabs(vt) <= 1e-10) return 0.0f;
    const double ratio = st.V(common) / vt;
    return static_cast<float>(k * ratio * ratio);
  };
  if (pattern <= 4) {
    const bool aCommon = pattern == 1 || pattern == 4;
    const int s = aCommon ? kA : kB;
    const int r = aCommon ? kB : kA;
    const float thetaDeg = std::min(aCommon ? 180.0f - alpha : alpha, 90.0f);
    const double theta = thetaDeg * kPiModels / 180.0;
    const double rhoS = st.Rho(s), rhoC = st.Rho(kC);
    double x = std::fabs((st.M(kC) / st.M(s)) * (rhoS / rhoC));
    if (x < 0.001) {
      x = 0.001;
      st.M(kC) = Sgn(st.M(kC)) * 0.001 * std::fabs(st.M(s) * rhoC / rhoS);
    }
    if (x > 1.0) x = 1.0;
    const double ar = st.Area(kC) / st.Area(s);
    const double arR = st.Area(r) / st.Area(s);
    const double xr = x / ar;
    const double cs = std::cos(theta);
    const auto fx = static_cast<float>(x), far = static_cast<float>(ar);
    if (pattern == 1 || pattern == 3) {
      if (t == s) return 0.0f;
      double k = 0.0;
      if (t == kC) {
        switch (kind) {
          case TeeKind::Sharp:
            k = GetTeeDividingBranchFactor(fx, far) * (1.0 + xr * xr - 2.0 * xr * cs);
            break;
          case TeeKind::Rounded:
            k = GetTeeDividingBranchK(fx, far, thetaDeg);
            break;
          case TeeKind::AreaChange:
            k = xr * xr * (1.0 - GetTeeAngleFactor(thetaDeg)) + 1.0 - 2.0 * xr * cs;
            break;
        }
      } else {
        switch (kind) {
          case TeeKind::Sharp:
            k = GetTeeDividingRunFactor(fx, far) * x * x;
            break;
          case TeeKind::Rounded:
            return TeeCorrelation(TeeKind::Sharp, env, flows, pattern, jct, pipe, alpha);
          case TeeKind::AreaChange:
            k = GetAreaChangeTeeRunK(fx, static_cast<float>(arR), thetaDeg);
            break;
        }
      }
      return toOwnHead(k, s, t);
    }
    // Combining into s.
    double kBr = 0.0, kRun = 0.0;
    switch (kind) {
      case TeeKind::Sharp:
        kBr = GetTeeCombiningBranchFactor(fx, far) *
              (1.0 + xr * xr - 2.0 * (1.0 - x) * (1.0 - x) - 2.0 * x * x * cs / ar);
        kRun = thetaDeg >= 75.0f ? 1.55 * x - x * x : 1.0 - (1.0 - x) * (1.0 - x) - 2.0 * x * x * cs / ar;
        break;
      case TeeKind::Rounded:
        kBr = GetTeeCombiningBranchK(fx, far, thetaDeg);
        kRun = GetTeeCombiningRunK(fx, far, thetaDeg);
        break;
      case TeeKind::AreaChange:
        kBr = 1.0 + xr * xr - 2.0 * (1.0 - x) * (1.0 - x) / arR - 2.0 * x * x * cs / ar +
              GetAreaChangeTeeBranchCorrection(far, thetaDeg);
        kRun = 1.0 + ((1.0 - x) / arR) * ((1.0 - x) / arR) - 2.0 * (1.0 - x) * (1.0 - x) / arR -
               2.0 * x * x * cs / ar + GetAreaChangeTeeRunCorrection(far, thetaDeg);
        break;
    }
    const double ps = st.P(s);
    if (st.LossType() == 1) {
      if (t == s) return 0.0f;
      if (t == kC) return st.M(kC) != 0.0 ? static_cast<float>(kBr * ps / st.P(kC)) : 0.0f;
      return st.M(r) != 0.0 ? static_cast<float>(kRun * ps / st.P(r)) : 0.0f;
    }
    if (t != s) return 0.0f;
    const double brTerm = st.M(kC) != 0.0 ? kBr * ps / st.P(kC) : 0.0;
    const double runTerm = st.M(r) != 0.0 ? kRun * ps / st.P(r) : 0.0;
    return static_cast<float>(x * brTerm + (1.0 - x) * runTerm);
  }
  const int16_t table5 = kind == TeeKind::Rounded ? 2 : 1;
  const int16_t table6 = kind == TeeKind::Rounded ? 4 : 3;
  if (pattern == 6 && st.LossType() == 0) {
    if (t != kC) return 0.0f;
    double one = 1.0;
    return GetTeeFlowRatioFactor(table6, one);
  }
  if (t == kC) return 0.0f;
  const double rhoT = st.Rho(t), rhoC = st.Rho(kC);
  if (0.001 * st.M(kC) > st.M(t)) {
    st.M(t) = Sgn(st.M(t)) * 0.001 * std::fabs(st.M(kC) * rhoT / rhoC);
  } else if (0.001 * st.M(t) > st.M(kC)) {
    st.M(kC) = Sgn(st.M(kC)) * 0.001 * std::fabs(st.M(t) * rhoC / rhoT);
  }
  double x = st.M(t) / st.M(kC);
  const double k = GetTeeFlowRatioFactor(pattern == 5 ? table5 : table6, x);
  return toOwnHead(k, kC, t);
}

}  // namespace

float CalcSharpTeeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct, int16_t pipe,
                             float alpha) {
  return TeeCorrelation(TeeKind::Sharp, env, flows, pattern, jct, pipe, alpha);
}

float CalcRoundedTeeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct, int16_t pipe,
                               float alpha) {
  return TeeCorrelation(TeeKind::Rounded, env, flows, pattern, jct, pipe, alpha);
}

float CalcAreaChangeTeeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct,
                                  int16_t pipe, float alpha) {
  return TeeCorrelation(TeeKind::AreaChange, env, flows, pattern, jct, pipe, alpha);
}

float CalcSymmetricWyeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct,
                                 int16_t pipe, float alpha) {
  TeeState st(env, flows, jct);
  if (st.LossType() == 2 || pattern < 5 || pattern > 6) return 0.0f;
  const int t = st.Slot(pipe);
  if (t < 0) return 0.0f;
  const double beta = alpha / 2.0;
  const double cb = std::cos(beta * 6.2831854 / 360.0);
  const double rhoC = st.Rho(kC);
  double xs[2] = {0.0, 0.0};
  for (int k = kA; k <= kB; ++k) {
    const double rho = st.Rho(k);
    double x = std::fabs((st.M(k) / st.M(kC)) * (rhoC / rho));
    if (x > 1.0) x = 1.0;
    if (x < 0.001) {
      x = 0.001;
      st.M(k) = Sgn(st.M(k)) * 0.001 * std::fabs(st.M(kC) * rho / rhoC);
    }
    xs[k] = x;
  }
  if (pattern == 5) {
    if (t == kC) return 0.0f;
    const double art = st.Area(t) / st.Area(kC);
    const double xr = xs[t] / art;
    const double k = xr * xr * (1.0 - GetTeeAngleFactor(static_cast<float>(beta))) + 1.0 - 2.0 * xr * cb;
    const double vt = st.V(t);
    if (std::fabs(vt) <= 1e-10) return 0.0f;
    const double ratio = st.V(kC) / vt;
    return static_cast<float>(k * ratio * ratio);
  }
  double k1 = 0.07, k2 = 7.3, k3 = 3.7, k4 = 2.64;
  if (beta >= 40.0) {
    k1 = 0.5, k2 = 5.6, k3 = 2.0, k4 = 1.8;
  } else if (beta >= 20.0) {
    k1 = 0.25, k2 = 6.6, k3 = 3.0, k4 = 2.3;
  }
  const double sum4 = std::pow(xs[0], 4) + std::pow(xs[1], 4);
  const double ka = k1 * sum4 + k2 * xs[0] - k3 * xs[0] * xs[0] - k4;
  const double kb = k1 * sum4 + k2 * xs[1] - k3 * xs[1] * xs[1] - k4;
  if (st.LossType() == 1) {
    if (t == kC) return 0.0f;
    const double pc = st.P(kC);
    if (t == kA) return st.M(kA) != 0.0 ? static_cast<float>(ka * pc / st.P(kA)) : 0.0f;
    return st.M(kB) != 0.0 ? static_cast<float>(kb * pc / st.P(kB)) : 0.0f;
  }
  if (t != kC) return 0.0f;
  return static_cast<float>(ka * xs[0] + kb * xs[1]);
}

}  // namespace korvi
