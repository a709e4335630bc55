#pragma once
//! \file
//! \brief The gas relations of one compressor or heat exchanger step (not
//! for other folders): enthalpy and temperature, and the state of a pipe
//! end for a flow from a known pressure and a temperature or enthalpy.

#include <algorithm>
#include <cmath>

#include "solver/junctions/compressor_model.h"
#include "solver/junctions/jct_internal.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow.h"
#include "solver/pipeflow/pipe_flow_constants.h"

namespace korvi::jctmodels {

//! The gas relations of one compressor or heat exchanger step.
class StepGas {
 public:
  StepGas(JunctionSolverEnv& env, double r, double gamma) : env_(env), r_(r > 0.0 ? r : 0.0) {
    const double g = gamma > 1.0 ? gamma : 1.4;
    cp_ = g / (g - 1.0) * r_;
  }
  double R() const { return r_; }
  double H(double t, double p) const {
    if (env_.Flow != nullptr) return env_.Flow->CalcEnthalpy(t, p);
    return cp_ * t;
  }
  double T(double h, double p) const {
    if (env_.Flow != nullptr) return env_.Flow->CalcTemperatureFromEnthalpy(h, p);
    return cp_ > 0.0 ? h / cp_ : 0.0;
  }
  double Clamp(double t) const { return env_.Fluid != nullptr ? env_.Fluid->ClampTemperatureToFluidRange(t) : t; }
  double ClampP(double p) const { return env_.Fluid != nullptr ? env_.Fluid->ClampPressureToFluidRange(p) : p; }
  void Update(double ts, double ps, double& z, double& gamma) const {
    if (env_.Fluid == nullptr || r_ <= 0.0) return;
    FluidStateProperties props;
    props.Z = z;
    if (env_.Fluid->EvaluateFluidProperties(r_, ts, ps, props, false, false)) {
      z = props.Z;
      gamma = props.Gamma;
    }
  }
  double Sonic(double ts, double ps, double z, double gamma) const {
    return SonicVelocity(env_, ts, ps, z, gamma, r_);
  }
  //! The state of a pipe end for a flow through \p area: known stagnation
  //! pressure P0 and static temperature Ts (fills M, Ps, T0, H0).
  void FromStagnationAndTs(double m, double area, JctOutletState& s) const {
    const double g = s.Gamma, d = 0.5 * (g - 1.0);
    const double target = std::fabs(m) / area;
    auto flux = [&](double mach) {
      const double ps = s.P0 * std::pow(1.0 + d * mach * mach, -g / (g - 1.0));
      return ps / (pipeflow::kDensityFactor * s.Z * r_ * s.Ts) * mach * Sonic(s.Ts, ps, s.Z, g);
    };
    double lo = 0.0, hi = std::sqrt(2.0 / (g + 1.0));
    if (target <= 0.0 || area <= 0.0) {
      hi = 0.0;
    } else if (flux(hi) <= target) {
      lo = hi;
    } else {
      for (int i = 0; i < 80 && hi - lo > 1e-13; ++i) {
        const double mid = 0.5 * (lo + hi);
        (flux(mid) < target ? lo : hi) = mid;
      }
    }
    s.Mach = 0.5 * (lo + hi);
    s.Ps = s.P0 * std::pow(1.0 + d * s.Mach * s.Mach, -g / (g - 1.0));
    s.T0 = s.Ts * (1.0 + d * s.Mach * s.Mach);
    const double v = s.Mach * Sonic(s.Ts, s.Ps, s.Z, g);
    s.H0 = H(s.Ts, s.Ps) + v * v / (2.0 * pipeflow::kSonicFactor);
  }
  //! Known static pressure Ps and static temperature Ts.
  void FromStaticAndTs(double m, double area, JctOutletState& s) const {
    const double g = s.Gamma, d = 0.5 * (g - 1.0);
    const double rho = s.Ps / (pipeflow::kDensityFactor * s.Z * r_ * s.Ts);
    const double a = Sonic(s.Ts, s.Ps, s.Z, g);
    s.Mach = area > 0.0 && rho > 0.0 && a > 0.0 ? std::min(0.999, std::fabs(m) / (area * rho * a)) : 0.0;
    s.P0 = s.Ps * std::pow(1.0 + d * s.Mach * s.Mach, g / (g - 1.0));
    s.T0 = s.Ts * (1.0 + d * s.Mach * s.Mach);
    const double v = s.Mach * a;
    s.H0 = H(s.Ts, s.Ps) + v * v / (2.0 * pipeflow::kSonicFactor);
  }
  //! Known stagnation pressure and stagnation enthalpy.
  void FromStagnationAndH0(double m, double area, JctOutletState& s) const {
    const double t0 = T(s.H0, s.P0);
    s.T0 = t0;
    double mach = 0.0;
    pipeflow::SolveMachFromFlowParameter(JctCalcFlowParameter(s.P0, t0, m, static_cast<float>(area)), s.Z, s.Gamma,
                                         r_, mach);
    s.Mach = mach;
    StaticState(s.P0, t0, mach, s.Gamma, s.Ps, s.Ts);
  }
  //! Known static pressure and stagnation enthalpy.
  void FromStaticAndH0(double m, double area, JctOutletState& s) const {
    const double t0 = T(s.H0, s.Ps);
    const double g = s.Gamma, d = 0.5 * (g - 1.0);
    auto flux = [&](double mach) {
      const double ts = t0 / (1.0 + d * mach * mach);
      return s.Ps / (pipeflow::kDensityFactor * s.Z * r_ * ts) * mach * Sonic(ts, s.Ps, s.Z, g);
    };
    double lo = 0.0, hi = 0.999;
    const double target = area > 0.0 ? std::fabs(m) / area : 0.0;
    if (target <= 0.0) {
      hi = 0.0;
    } else if (flux(hi) <= target) {
      lo = hi;
    } else {
      for (int i = 0; i < 80 && hi - lo > 1e-13; ++i) {
        const double mid = 0.5 * (lo + hi);
        (flux(mid) < target ? lo : hi) = mid;
      }
    }
    s.Mach = 0.5 * (lo + hi);
    s.T0 = t0;
    s.Ts = t0 / (1.0 + d * s.Mach * s.Mach);
    s.P0 = s.Ps * std::pow(1.0 + d * s.Mach * s.Mach, g / (g - 1.0));
  }

 private:
  JunctionSolverEnv& env_;
  double r_ = 0.0;
  double cp_ = 0.0;
};

}  // namespace korvi::jctmodels
