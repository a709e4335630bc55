#include "solver/pipeflow/pipe_flow.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "model/pipes/pipe.h"
#include "model/pipes/pipe_wall_ht.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow_constants.h"

namespace korvi {

using namespace pipeflow;

namespace {
constexpr int kMaxMachPasses = 500;
// Tolerances of the stagnation-pressure iteration of a section.
constexpr double kMarchTolerance = 5e-5;
constexpr double kMarchAbsTolerance = 1e-5;
// Tolerance of the section-length iteration of a Mach step.
constexpr double kMachStepTolerance = 1e-5;

}  // namespace

void WritePipeEndResults(CPipe& pipe, int16_t end, const PipeEndState& s, double gasConstant,
                         FluidPropertyEvaluator& fluid) {
  pipe.SetOutputPressureStag(end, s.P0);
  pipe.SetOutputTemperatureStag(end, s.T0);
  pipe.SetOutputEnthalpyStag(end, s.H0);
  pipe.SetOutputMachNumber(end, s.Mach);
  pipe.SetOutputZ(end, s.Z);
  pipe.SetOutputGamma(end, s.Gamma);
  pipe.SetOutputASonic(end, fluid.GetSonicVelocity(s.Ts, s.Ps, s.Z, s.Gamma, gasConstant));
  if (fluid.ErrorCode() == PipeFlowError::Steam) return;
  double r = gasConstant, z = s.Z;
  const double rho = fluid.CalcGasDensity(s.Ps, s.Ts, r, z);
  if (fluid.ErrorCode() == PipeFlowError::Steam) return;
  pipe.SetOutputRhoStatic(end, rho);
  pipe.SetOutputTemperatureStatic(end, s.Ts);
  pipe.SetOutputPressureStatic(end, s.Ps);
}

void PipeFlowSolver::DimensionSections(int16_t pipeCount, int32_t maxSections) {
  sections_.Clear();
  for (int16_t i = 1; i <= pipeCount; ++i) {
    sections_.Add(std::vector<PipeSectionStates>(static_cast<std::size_t>(std::max(maxSections, int32_t{1})) + 1));
  }
}

void PipeFlowSolver::Store(const SolverPipe& pipe, int32_t section, float x, double m, const PipeEndState& s,
                           float f) {
  if (!sections_.Valid(pipe.Index)) return;
  auto& rec = sections_[pipe.Index];
  if (section < 0 || static_cast<std::size_t>(section) >= rec.size()) {
    // A section beyond the dimensioned records is an index fault of the
    // caller: reported through the error code, never written.
    ErrorCode() = PipeFlowError::General;
    return;
  }
  PipeSectionStates& r = rec[static_cast<std::size_t>(section)];
  r.Position = x;
  r.MassFlow = m;
  r.State = s;
  r.Friction = f;
  r.U = pipe.HeatTransferModel == 2 ? lastU_ : 0.0f;
  r.HInternal = pipe.HeatTransferModel == 2 ? lastHi_ : 0.0f;
}

bool PipeFlowSolver::AmbientEnergyStep(const SolverPipe& pipe, double m, const PipeEndState& in, PipeEndState& out,
                                       double len) {
  if (out.Ts <= 0.0) out.Ts = in.Ts;
  if (out.Ps <= 0.0) out.Ps = in.Ps;
  if (out.T0 <= 0.0) out.T0 = in.T0;
  const double ts = 0.5 * (in.Ts + out.Ts);
  const double ps = 0.5 * (in.Ps + out.Ps);
  const float cp = fluid_.CalcSpecificHeat(ts, ps);
  if (ErrorCode() == PipeFlowError::Steam) return false;
  lastU_ = lastHi_ = 0.0f;
  if (pipe.Model == nullptr) {
    // Without the pipe's layers there is no conductance to the ambient:
    // never a silent adiabatic result.
    ErrorCode() = PipeFlowError::HeatFlux;
    return false;
  }
  LayerFaceTemperatures faces{};
  faces.fill(0.0);
  ht_.CalcPipeWallHeatTransfer(*pipe.Model, m, ts, ps, pipe.AmbientTemperatureR, faces, lastU_, lastHi_);
  if (ErrorCode() != 0) return false;
  const double ta = pipe.AmbientTemperatureR;
  const double k = cp > 0.0f && m > 0.0 ? lastU_ * len * pipe.Perimeter / (m * 3600.0 * cp) : 0.0;
  out.T0 = ta + (in.T0 - ta) * std::exp(-k);
  out.H0 = in.H0 + cp * (out.T0 - in.T0);
  return true;
}

void PipeFlowSolver::StoreWallProfile(SolverPipe& pipe, int32_t section, double m, const PipeEndState& s) {
  if (pipe.HeatTransferModel != 2 || pipe.Model == nullptr) return;
  CPipeWallHT* wall = pipe.Model->PipeWallHT();
  LayerFaceTemperatures faces{};
  faces.fill(0.0);
  ht_.CalcPipeWallHeatTransfer(*pipe.Model, m, s.Ts, s.Ps, pipe.AmbientTemperatureR, faces, lastU_, lastHi_);
  if (wall == nullptr) return;
  if (wall->NumSections() < section) wall->CreateSections(section, true);
  wall->SetTempProfile(0, section, fluid_.ClampTemperatureToFluidRange(s.Ts));
  wall->SetTempProfile(6, section, pipe.AmbientTemperatureR);
  for (int16_t r = 1; r <= 5; ++r) wall->SetTempProfile(r, section, faces[static_cast<std::size_t>(r)]);
}

void PipeFlowSolver::RecordClamp(const SolverPipe& pipe, int16_t end, const PipeEndState& s) {
  if (!fluid_.OnClamp(s.Ts, s.Ps) && !fluid_.OnClamp(s.T0, s.P0)) return;
  for (const ClampedPipeEnd& c : clamped_) {
    if (c.Pipe == pipe.Index && c.End == end) return;
  }
  clamped_.push_back({pipe.Index, end});
}

float PipeFlowSolver::EffectiveFriction(const SolverPipe& pipe, double massFlow, double ts, double ps) {
  const float mu = fluid_.CalcViscosity(ts, ps);
  const float re = ReynoldsNumber(pipe, massFlow, mu);
  return CalcFrictionFactor(pipe, re, friction_) + pipe.LossFriction();
}

// ------------------------------------------------------------------ enthalpy

double PipeFlowSolver::CalcEnthalpy(double t, double p) {
  const FluidPropertySettings& s = fluid_.Settings();
  p = fluid_.ClampPressureToFluidRange(p);
  t = fluid_.ClampTemperatureToFluidRange(t);
  switch (s.FluidPropertyMethod) {
    case 1:
      switch (s.EnthalpyModel) {
        case 1: return CalcReferenceEnthalpy(t);
        case 2: return CalcGeneralizedEnthalpy(t, p);
        case 3: return CalcEnthalpyFromTable(t, p);
        default: return 0.0;
      }
    case 2: return ChempakEnthalpy(t, p);
    case 4: return SteamEnthalpy(t, p);
    default: return 0.0;
  }
}

double PipeFlowSolver::CalcReferenceEnthalpy(double t) {
  const FluidPropertySettings& s = fluid_.Settings();
  double cp = s.CpCurve.Coef[0];
  if (s.CpCurve.HighestIndex != 0) {
    const double tm = fluid_.ClampTemperatureToFluidRange(0.5 * (s.RefTemperature + t));
    cp = fluid_.CalcSpecificHeat(tm, 0.0);
    if (ErrorCode() == PipeFlowError::Steam) return 0.0;
  }
  return (t - s.RefTemperature) * cp + s.RefEnthalpy;
}

double PipeFlowSolver::GeneralizedDeparture(double t, double p) const {
  const FluidPropertySettings& s = fluid_.Settings();
  if (!(s.CriticalPressure > 0.0f) || !(s.CriticalTemperature > 0.0f)) return 0.0;
  const float pr = static_cast<float>(p / s.CriticalPressure);
  const float tr = static_cast<float>(t / s.CriticalTemperature);
  if (!(tr > 0.0f)) return 0.0;
  const float b0 = 0.083f - 0.422f / std::pow(tr, 1.6f);
  const float b1 = 0.139f - 0.172f / std::pow(tr, 4.2f);
  const float db0 = 0.675f / std::pow(tr, 2.6f);
  const float db1 = 0.722f / std::pow(tr, 5.2f);
  const double dep = ((b1 - tr * db1) * s.AcentricFactor + (b0 - tr * db0)) *
                     static_cast<double>(s.CriticalTemperature) * s.GasConstant * pr;
  return std::isfinite(dep) ? dep : 0.0;
}

double PipeFlowSolver::CalcGeneralizedEnthalpy(double t, double p) {
  const double href = CalcReferenceEnthalpy(t);
  return href + GeneralizedDeparture(t, p);
}

double PipeFlowSolver::CalcEnthalpyFromTable(double& t, double p) {
  const FluidPropertySettings& s = fluid_.Settings();
  t = fluid_.ClampTemperatureToFluidRange(t);
  return PressureTableValue(s.EnthalpyTable, FluidPropertyEvaluator::ConvertRankineToCurveUnit(static_cast<float>(t), s.CurveTempUnit),
                    p);
}

double PipeFlowSolver::ReferenceTemperatureFromEnthalpy(double h, double p) {
  const FluidPropertySettings& s = fluid_.Settings();
  const double r = s.RefEnthalpy, tr0 = s.RefTemperature;
  if (s.SpecificHeatCurveFitType == -3 && s.CpCurve.HighestIndex == 0 && s.FluidPropertyMethod == 1) {
    const double c0 = s.CpCurve.Coef[0];
    return fluid_.ClampTemperatureToFluidRange(c0 != 0.0 ? (h - r) / c0 + tr0 : tr0);
  }
  float cp0 = tr0 != 0.0 ? static_cast<float>(r / tr0) : 0.0f;
  if (!(cp0 > 0.0f)) cp0 = 0.25f;
  double t = fluid_.ClampTemperatureToFluidRange((h - r) / cp0 + tr0);
  double prev = fluid_.ClampTemperatureToFluidRange(t != 0.0 ? 1.001 * t : 2.0);
  float change = t != 0.0 ? static_cast<float>(std::fabs((prev - t) / t)) : 1.0f;
  int32_t g = 0;
  const int32_t limit = set_.MaxLocalIterations;
  while (change >= 0.0001f && g <= limit) {
    prev = t;
    ++g;
    const double tm = fluid_.ClampTemperatureToFluidRange(0.5 * (tr0 + t));
    const float cp = fluid_.CalcSpecificHeat(tm, p);
    if (ErrorCode() == PipeFlowError::Steam) return 0.0;
    t = cp != 0.0f ? fluid_.ClampTemperatureToFluidRange((h - r) / cp + tr0) : prev;
    if (!(t > 0.0)) t = 0.001;
    change = static_cast<float>(std::fabs((prev - t) / t));
  }
  t = fluid_.ClampTemperatureToFluidRange(t);
  if (g > limit) ErrorCode() = PipeFlowError::ReferenceTemperature;
  return t;
}

double PipeFlowSolver::GeneralizedTemperatureFromEnthalpy(double h, double p) {
  double t = ReferenceTemperatureFromEnthalpy(h, p);
  double hPrev = h;
  double change = 0.0, tol = 1e-6;
  for (int32_t i = 1;; ++i) {
    if (ErrorCode() != 0) return 0.0;
    const double hStar = h - GeneralizedDeparture(t, p);
    if (hStar >= 1.0) {
      change = std::fabs((hStar - hPrev) / hStar);
      tol = 1e-6;
    } else {
      change = std::fabs(hStar - hPrev);
      tol = 1e-5;
    }
    if (change < tol || i > set_.MaxLocalIterations) {
      if (change > 10.0 * tol && i > set_.MaxLocalIterations) ErrorCode() = PipeFlowError::GeneralizedEnthalpy;
      return t;
    }
    hPrev = hStar;
    t = ReferenceTemperatureFromEnthalpy(hStar, p);
  }
}

double PipeFlowSolver::TableTemperatureFromEnthalpy(double t1, double h, double p) {
  const FluidPropertySettings& s = fluid_.Settings();
  double t = t1;
  double change = 1.0;
  int32_t i = 0;
  while (change >= 1e-6 && i <= set_.MaxLocalIterations) {
    ++i;
    const double h0 =
        PressureTableValue(s.EnthalpyTable, FluidPropertyEvaluator::ConvertRankineToCurveUnit(static_cast<float>(t), s.CurveTempUnit), p);
    const double h1 = PressureTableValue(
        s.EnthalpyTable, FluidPropertyEvaluator::ConvertRankineToCurveUnit(static_cast<float>(t + 0.01), s.CurveTempUnit), p);
    const double slope = (h1 - h0) / 0.01;
    const double old = t;
    if (!(slope != 0.0) || !std::isfinite(slope)) break;
    t = fluid_.ClampTemperatureToFluidRange((h - h0) / slope + t);
    change = t != 0.0 ? std::fabs((t - old) / t) : 0.0;
  }
  if (change >= 1e-6) ErrorCode() = PipeFlowError::TableEnthalpy;
  return t;
}

double PipeFlowSolver::ChempakEnthalpy(double t, double p) {
  int16_t status = 0;
  return fluid_.ChempakProperty(3, t, p, status);
}

double PipeFlowSolver::SteamEnthalpy(double t, double p) { return fluid_.GetSteamPropertyPT(3, p, t); }

float PipeFlowSolver::SteamCp(double t, double p) { return fluid_.CalcSpecificHeat(t, p); }

double PipeFlowSolver::NewtonTemperature(double h, double p, double (PipeFlowSolver::*enthalpy)(double, double),
                                         float (PipeFlowSolver::*cp)(double, double)) {
  double t = 500.0;
  for (int32_t i = 0; i <= set_.MaxLocalIterations + 50; ++i) {
    const double hi = (this->*enthalpy)(t, p);
    const double c = (this->*cp)(t, p);
    if (ErrorCode() != 0) return 0.0;
    if (!(c > 0.0)) break;
    const double next = fluid_.ClampTemperatureToFluidRange(t - (hi - h) / c);
    if (!std::isfinite(next)) break;
    const bool done = std::fabs(next - t) <= kLocalTolerance * std::fabs(next);
    t = next;
    if (done) return t;
  }
  ErrorCode() = PipeFlowError::TemperatureFromEnthalpy;
  return t;
}

bool PipeFlowSolver::SteamBelowSaturation(double h, double p) {
  const double ts = fluid_.GetSteamSaturationTemperature(p);
  if (ErrorCode() != 0 || !(ts > 0.0)) {
    if (ErrorCode() == PipeFlowError::Steam) ErrorCode() = 0;
    return false;
  }
  const double hg = SteamEnthalpy(ts, p);
  if (ErrorCode() != 0) return false;
  if (h >= hg - 1e-9 * std::fabs(hg)) return false;
  ErrorCode() = PipeFlowError::TemperatureFromEnthalpy;
  if (errorDetail_ != nullptr) {
    std::ostringstream s;
    s.precision(6);
    if (marching_ != nullptr && marching_->Model != nullptr)
      s << "Pipe " << marching_->Model->Number() << " (" << marching_->Model->Name() << "): ";
    s << "the steam condenses: its enthalpy " << h << " Btu/lbm at " << p
      << " psia is below the saturated vapour enthalpy " << hg << " Btu/lbm (saturation at " << ts - 459.67
      << " deg. F). The steam properties cover superheated steam only; check the pipe's heat loss (its "
         "insulation, outside coefficient and ambient temperature).";
    *errorDetail_ = s.str();
  }
  return true;
}

bool PipeFlowSolver::IsothermalSteamCondenses(double t, double p) {
  if (fluid_.Settings().FluidPropertyMethod != 4 || ErrorCode() != 0) return false;
  const double ts = fluid_.GetSteamSaturationTemperature(fluid_.ClampPressureToFluidRange(p));
  if (ErrorCode() != 0 || !(ts > 0.0)) {
    if (ErrorCode() == PipeFlowError::Steam) ErrorCode() = 0;
    return false;
  }
  if (t >= ts - 0.01) return false;
  ErrorCode() = PipeFlowError::TemperatureFromEnthalpy;
  if (errorDetail_ != nullptr) {
    std::ostringstream s;
    s.precision(6);
    if (marching_ != nullptr && marching_->Model != nullptr)
      s << "Pipe " << marching_->Model->Number() << " (" << marching_->Model->Name() << "): ";
    s << "the steam condenses: the isothermal pipe holds " << t - 459.67 << " deg. F, below the saturation "
      << "temperature " << ts - 459.67 << " deg. F of steam at " << p
      << " psia. The steam properties cover superheated steam only; an isothermal steam pipe needs a temperature "
         "above saturation, and heat lost to the ambient is the general heat transfer model's.";
    *errorDetail_ = s.str();
  }
  return true;
}

double PipeFlowSolver::CalcTemperatureFromEnthalpy(double h, double p) {
  const FluidPropertySettings& s = fluid_.Settings();
  p = fluid_.ClampPressureToFluidRange(p);
  switch (s.FluidPropertyMethod) {
    case 1:
      switch (s.EnthalpyModel) {
        case 1: return ReferenceTemperatureFromEnthalpy(h, p);
        case 2: return GeneralizedTemperatureFromEnthalpy(h, p);
        case 3: {
          const double t1 = ReferenceTemperatureFromEnthalpy(h, p);
          if (ErrorCode() != 0) return 0.0;
          return TableTemperatureFromEnthalpy(t1, h, p);
        }
        default: return 0.0;
      }
    case 2: return GetChempakPropertyAtPressure(1, 3, p, h);
    case 4:
      // The steam properties are those of the vapour: an enthalpy below the
      // saturated vapour's has no temperature.
      if (SteamBelowSaturation(h, p)) return fluid_.GetSteamSaturationTemperature(p);
      return NewtonTemperature(h, p, &PipeFlowSolver::SteamEnthalpy, &PipeFlowSolver::SteamCp);
    default: return 0.0;
  }
}

// ------------------------------------------------------------------ section march

bool PipeFlowSolver::SectionAtOutletPressure(const SolverPipe& pipe, double m, const PipeEndState& in,
                                             PipeEndState& out, double machLimit, double len) {
  const double r = pipe.Rg;
  FluidStateProperties props;
  props.Z = out.Z;
  if (pipe.HeatTransferModel == 1) {
    // Isothermal: the static temperature stays; find the static pressure
    // whose Mach number gives the outlet stagnation pressure.
    out.Ts = in.Ts;
    if (!fluid_.EvaluateFluidProperties(r, out.Ts, out.Ps > 0.0 ? out.Ps : in.Ps, props, false, false)) return false;
    const double g = props.Gamma;
    const double e = g / (g - 1.0);
    const double k = std::fabs(m) * kDensityFactor * props.Z * r * out.Ts / (pipe.Area * props.Sonic);
    double ps = out.Ps > 0.0 ? out.Ps : in.Ps * out.P0 / in.P0;
    for (int i = 0; i < 100; ++i) {
      const double mach = k / ps;
      if (mach * mach >= 2.0 / (g + 1.0)) return false;
      const double x = StagnationRatio(mach, g);
      const double f = ps * std::pow(x, e) - out.P0;
      const double slope = std::pow(x, e - 1.0) * (1.0 - 0.5 * (g + 1.0) * mach * mach);
      const double next = ps - f / slope;
      if (!(next > 0.0) || !std::isfinite(next)) return false;
      const bool done = std::fabs(next - ps) < 1e-12 * ps;
      ps = next;
      if (done) break;
    }
    out.Ps = ps;
    out.Mach = k / ps;
    out.Gamma = g;
    out.Z = props.Z;
    out.T0 = out.Ts * StagnationRatio(out.Mach, g);
    out.H0 = CalcEnthalpy(out.Ts, out.Ps) + props.Sonic * props.Sonic * out.Mach * out.Mach * 0.5 / kSonicFactor;
    return out.Mach < machLimit;
  }
  // Adiabatic: the stagnation state carries through; the Mach number follows
  // from the flow parameter at the outlet stagnation pressure.
  out.T0 = in.T0;
  out.H0 = in.H0;
  if (pipe.HeatTransferModel == 2) {
    if (!AmbientEnergyStep(pipe, m, in, out, len)) return false;
  }
  if (pipe.HeatTransferModel == 3) {
    // Constant heat flux: the section's heat raises the stagnation enthalpy.
    const double heated = len < 0.0 ? 0.0 : std::min(len, static_cast<double>(pipe.LengthFeet));
    out.H0 = in.H0 + pipe.HeatFlux * heated * pipe.Perimeter * pipe.HTAreaRatio / m;
    out.T0 = CalcTemperatureFromEnthalpy(out.H0, out.P0);
    if (ErrorCode() != 0) return false;
  }
  double gamma = out.Gamma > 1.0 ? out.Gamma : in.Gamma;
  double z = out.Z > 0.0 ? out.Z : in.Z;
  for (int pass = 0; pass < 3; ++pass) {
    double mach = 0.0;
    if (!SolveMachFromFlowParameter(CalcFlowParameter(out.P0, out.T0, m, pipe.Area), z, gamma, r, mach, out.Mach)) {
      return false;
    }
    StagnationToStatic(out.P0, out.T0, mach, gamma, out.Ps, out.Ts);
    out.Mach = mach;
    props.Z = z;
    if (!fluid_.EvaluateFluidProperties(r, out.Ts, out.Ps, props, false, false)) return false;
    const bool same = std::fabs(props.Gamma - gamma) < 1e-9 * gamma && std::fabs(props.Z - z) < 1e-9 * z;
    gamma = props.Gamma;
    z = props.Z;
    if (same) break;
  }
  out.Gamma = gamma;
  out.Z = z;
  return out.Mach < machLimit;
}

bool PipeFlowSolver::SectionAtOutletMach(const SolverPipe& pipe, double m, const PipeEndState& in, PipeEndState& out,
                                         double len) {
  const double r = pipe.Rg;
  const double area = pipe.Area;
  const double mach = out.Mach;
  FluidStateProperties props;
  if (!(area > 0.0) || !(mach > 0.0)) return false;
  if (pipe.HeatTransferModel == 1) {
    // Isothermal: the static temperature stays; the static pressure carries
    // the flow at the outlet Mach number.
    out.Ts = in.Ts;
    double ps = out.Ps > 0.0 ? out.Ps : (in.Ps > 0.0 ? in.Ps : 15.0);
    props.Z = out.Z > 0.0 ? out.Z : in.Z;
    if (!fluid_.EvaluateFluidProperties(r, out.Ts, ps, props, false, false)) return false;
    for (int32_t i = 1;; ++i) {
      const double prev = ps;
      double v = props.Sonic * mach;
      if (!(v > 0.0)) v = 1e-6;
      ps = m / (area * v) * props.Z * r * out.Ts * kDensityFactor;
      if (!(ps > 0.0) || !std::isfinite(ps)) ps = 1e-6;
      if (!fluid_.EvaluateFluidProperties(r, out.Ts, ps, props, false, false)) return false;
      const double change = std::fabs((ps - prev) / ps);
      if (change < kLocalTolerance) break;
      if (i > set_.MaxLocalIterations) {
        failures_.Report(static_cast<int16_t>(-pipe.Index), "Static Pressure", 216, change, kLocalTolerance);
        break;
      }
    }
    out.Ps = ps;
    out.Z = props.Z;
    out.Gamma = props.Gamma;
    StaticToStagnation(out.Ps, out.Ts, mach, out.Gamma, out.P0, out.T0);
    out.H0 = CalcEnthalpy(out.Ts, out.Ps) + props.Sonic * props.Sonic * mach * mach * 0.5 / kSonicFactor;
    return ErrorCode() == 0;
  }
  // Adiabatic or constant heat flux: the energy equation fixes the outlet
  // stagnation enthalpy; the static state follows from it and the Mach number.
  out.H0 = in.H0;
  if (pipe.HeatTransferModel == 2) {
    if (!AmbientEnergyStep(pipe, m, in, out, len)) return false;
  }
  if (pipe.HeatTransferModel == 3) {
    const double heated = len < 0.0 ? 0.0 : std::min(len, static_cast<double>(pipe.LengthFeet));
    out.H0 = in.H0 + pipe.HeatFlux * heated * pipe.Perimeter * pipe.HTAreaRatio / m;
  }
  double ts = out.Ts > 0.0 ? out.Ts : in.Ts;
  double ps = out.Ps > 0.0 ? out.Ps : (in.Ps > 0.0 ? in.Ps : 15.0);
  double t0 = out.T0 > 0.0 ? out.T0 : in.T0;
  props.Z = out.Z > 0.0 ? out.Z : in.Z;
  for (int32_t i = 1;; ++i) {
    const double prevT0 = t0;
    if (!fluid_.EvaluateFluidProperties(r, ts, ps, props, false, false)) return false;
    const double v = props.Sonic * mach;
    const double h = out.H0 - v * v * 0.5 / kSonicFactor;
    const double rho = v > 0.0 ? m / (area * v) : m / (area * 1e-6);
    ts = CalcTemperatureFromEnthalpy(h, ps);
    if (ErrorCode() != 0) return false;
    ps = std::max(rho * props.Z * r * ts * kDensityFactor, kMinimumPressure);
    double p0 = 0.0;
    StaticToStagnation(ps, ts, mach, props.Gamma, p0, t0);
    out.P0 = p0;
    const double change = t0 != 0.0 ? std::fabs((t0 - prevT0) / t0) : 0.0;
    if (change < kLocalTolerance) break;
    if (i > set_.MaxLocalIterations) {
      failures_.Report(static_cast<int16_t>(-pipe.Index), "Stagnation Temperature", 201, change, kLocalTolerance);
      break;
    }
  }
  out.Ts = ts;
  out.Ps = ps;
  out.T0 = t0;
  out.Z = props.Z;
  out.Gamma = props.Gamma;
  return true;
}

int PipeFlowSolver::LengthStep(SolverPipe& pipe, double m, const PipeEndState& a, PipeEndState& b, double len,
                               double limit, double accel, double flowSign, float& f, double& dp0Est) {
  const bool elevation = pipe.SinePipe != 0.0f && accel != 0.0;
  const double dz = elevation ? flowSign * len * pipe.SinePipe : 0.0;
  int16_t monitorCounter = -1;
  double best = 0.0, change = 0.0;
  bool converged = false;
  int32_t pass = 0;
  for (; pass <= set_.MaxLocalIterations && !converged; ++pass) {
    b.P0 = std::max(a.P0 - dp0Est, kMinimumPressure);
    if (!SectionAtOutletPressure(pipe, m, a, b, limit, len)) {
      if (ErrorCode() != 0) return -1;
      // No subsonic state carries the flow at this pressure: the pipe chokes
      // in this section.
      b.Mach = limit;
      const double fp = FlowParameterFromMach(limit, b.Gamma, b.Z, pipe.Rg);
      b.T0 = pipe.HeatTransferModel == 1 ? a.Ts * StagnationRatio(limit, b.Gamma) : b.T0;
      b.P0 = fp > 0.0 ? std::sqrt(b.T0) * m / (pipe.Area * fp) : a.P0;
      if (pipe.HeatTransferModel == 1) {
        b.Ts = a.Ts;
        b.Ps = b.P0 * std::pow(StagnationRatio(limit, b.Gamma), -b.Gamma / (b.Gamma - 1.0));
      } else {
        StagnationToStatic(b.P0, b.T0, limit, b.Gamma, b.Ps, b.Ts);
      }
      return 1;
    }
    f = EffectiveFriction(pipe, m, 0.5 * (a.Ts + b.Ts), 0.5 * (a.Ps + b.Ps));
    const double gBar = 0.5 * (a.Gamma + b.Gamma);
    const double mBar = 0.5 * (a.Mach + b.Mach);
    const double t = (a.T0 > 0.0 && b.T0 > 0.0) ? std::log(b.T0 / a.T0) : 0.0;
    const double zt = (a.Z > 0.0 && b.Z > 0.0) ? std::log(b.Z / a.Z) : 0.0;
    const double gt = std::log(b.Gamma / a.Gamma);
    double body = 0.0;
    if (elevation) {
      const double zts = 0.5 * (a.Z * a.Ts + b.Z * b.Ts);
      body = zts > 0.0 ? accel * dz / (zts * pipe.Rg) * kBtuPerFtLbf : 0.0;
    }
    const double e = -(gBar * mBar * mBar / 2.0) * (f * len / pipe.IDFeet + t + zt + gt) - body;
    const double guess = std::max(a.P0 * std::exp(e), kMinimumPressure);
    const double dp0 = a.P0 - guess;
    change = dp0 != 0.0 ? std::fabs((dp0 - dp0Est) / dp0) : 0.0;
    const double absChange = static_cast<float>(std::fabs(dp0 - dp0Est));
    dp0Est = dp0;
    if (change < 100.0 * kMarchTolerance && set_.LocalIterationMonitorOn) {
      failures_.Monitor(static_cast<int16_t>(-pipe.Index), "Stagnation Pressure", 304, change, kMarchTolerance,
                        monitorCounter, best);
      if (monitorCounter == -2) break;
    }
    converged = change < kMarchTolerance || absChange < kMarchAbsTolerance;
  }
  if (!converged && pass > set_.MaxLocalIterations) {
    // The section closes with its last values; the failure is listed.
    failures_.Report(static_cast<int16_t>(-pipe.Index), "Stagnation Pressure", 304, change, kMarchTolerance);
  }
  return 0;
}

int PipeFlowSolver::MachStep(SolverPipe& pipe, double m, const PipeEndState& a, PipeEndState& b, double target,
                             double accel, double flowSign, float& f, double& dx) {
  const bool elevation = pipe.SinePipe != 0.0f && accel != 0.0;
  b = a;
  b.Mach = target;
  double prev = dx;
  int16_t monitorCounter = -1;
  double best = 0.0;
  for (int32_t pass = 1;; ++pass) {
    if (!SectionAtOutletMach(pipe, m, a, b, dx)) return ErrorCode() != 0 ? -1 : 1;
    f = EffectiveFriction(pipe, m, 0.5 * (a.Ts + b.Ts), 0.5 * (a.Ps + b.Ps));
    const double gBar = 0.5 * (a.Gamma + b.Gamma);
    const double cT = MachCoefStagnationTemperature(a.Mach, b.Mach, gBar);
    const double cF = MachCoefFriction(a.Mach, b.Mach, gBar);
    const double cG = MachCoefGamma(a.Mach, b.Mach, gBar);
    double g = 0.0;
    if (elevation) {
      const double zts = 0.5 * (a.Z * a.Ts + b.Z * b.Ts);
      g = zts > 0.0 ? MachCoefBodyForce(a.Mach, b.Mach, gBar) * accel * flowSign * pipe.SinePipe / (zts * pipe.Rg) *
                          kBtuPerFtLbf
                    : 0.0;
    }
    const double t = (a.T0 > 0.0 && b.T0 > 0.0) ? std::log(b.T0 / a.T0)
                                                : (b.T0 - a.T0) / ((a.T0 + b.T0) / 2.0);
    const double zt = (a.Z > 0.0 && b.Z > 0.0) ? std::log(b.Z / a.Z) : 0.0;
    const double n = 2.0 * std::log(b.Mach / a.Mach) - cT * (t + zt) - cG * std::log(b.Gamma / a.Gamma);
    const double denom = cF * f / pipe.IDFeet + g;
    double next = denom != 0.0 ? n / denom : pipe.LengthFeet;
    if (!std::isfinite(next)) next = pipe.LengthFeet;
    if (next < 0.0) {
      next = prev > 0.0 ? prev / 2.0 : std::fabs(next) / 2.0;
      dx = next;
      prev = dx;
      if (pass > set_.MaxLocalIterations) break;
      continue;
    }
    dx = next;
    const double change = dx != 0.0 ? std::fabs((dx - prev) / dx) : 0.0;
    prev = dx;
    if (change < 100.0 * kMachStepTolerance && set_.LocalIterationMonitorOn) {
      failures_.Monitor(static_cast<int16_t>(-pipe.Index), "Computing Section Length Change", 305, change,
                        kMachStepTolerance, monitorCounter, best);
      if (monitorCounter == -2) break;
    }
    if (change < kMachStepTolerance) break;
    if (pass > set_.MaxLocalIterations) {
      failures_.Report(static_cast<int16_t>(-pipe.Index), "Computing Section Length Change", 305, change,
                       kMachStepTolerance);
      break;
    }
  }
  return 0;
}

bool PipeFlowSolver::MarchPipeSections(SolverPipe& pipe, double massFlow, const PipeEndState& in, PipeEndState& out,
                                       double machLimit, bool store) {
  out = in;
  const double m = std::fabs(massFlow);
  fluid_.SelectObject(pipe.Index, 2);
  const PipeInWork marching(*this, pipe);
  if (pipe.HeatTransferModel == 1 && m > 0.0 && IsothermalSteamCondenses(in.Ts, in.Ps)) return false;
  if (m == 0.0 || !(pipe.IDFeet > 0.0) || !(pipe.LengthFeet > 0.0) || !(pipe.Area > 0.0f)) {
    pipe.NumCompSections = 1;
    if (store) {
      Store(pipe, 0, 0.0f, massFlow, in, 0.0f);
      Store(pipe, 1, pipe.LengthFeet, massFlow, in, 0.0f);
    }
    return false;
  }
  const double limit = pipe.HeatTransferModel == 1 ? std::min(machLimit, 0.99 / std::sqrt(in.Gamma)) : machLimit;
  const double length = pipe.LengthFeet;
  float f = EffectiveFriction(pipe, m, in.Ts, in.Ps);
  int16_t method = set_.Method;
  if ((method == 2 || method == 4) && f == 0.0f) method = 3;
  const bool machSteps = method == 2 || method == 4;
  int32_t n = pipe.NumCompSectionsMin > 0 ? pipe.NumCompSectionsMin : 1;
  double dx = length / n;
  if (!machSteps && set_.SectionLengthFt > 0.0f && set_.SectionLengthFt < pipe.LengthFeet) {
    dx = set_.SectionLengthFt;
    n = static_cast<int32_t>(std::ceil(length / dx - 1e-9));
  }
  // The longest section of the Mach steps: the pipe (method 2) or its share
  // of the sections wanted (method 4).
  const double lengthLimit = method == 4 ? length / n : length;
  if (!machSteps && store && sections_.Valid(pipe.Index) && static_cast<std::size_t>(n) >= sections_[pipe.Index].size()) {
    ErrorCode() = PipeFlowError::General;
    return false;
  }
  pipe.NumCompSections = static_cast<int16_t>(machSteps ? 1 : n);
  if (pipe.HeatTransferModel == 2 && pipe.Model != nullptr && pipe.Model->PipeWallHT() != nullptr) {
    pipe.Model->PipeWallHT()->CreateSections(pipe.NumCompSections, false);
  }
  StoreWallProfile(pipe, 0, m, in);
  if (ErrorCode() != 0) return false;
  if (store) Store(pipe, 0, 0.0f, massFlow, in, f);
  PipeEndState a = in;
  double x = 0.0;
  hydrostatic_ = 0.0;
  const double flowSign = massFlow < 0.0 ? -1.0 : 1.0;
  // Body force: gravity in g's, or in a rotating system the centripetal
  // acceleration at the radius of the section's middle (pressure rising
  // outward).
  const bool rotating = set_.AccelerationSource == 1;
  const bool elevation = pipe.SinePipe != 0.0f && (rotating ? set_.Rpm != 0.0f : set_.Gravity != 0.0f);
  const double zIn = massFlow >= 0.0 ? pipe.ElevationEnd1 : pipe.ElevationEnd2;
  auto accelAt = [&](double len) {
    if (!elevation) return 0.0;
    if (!rotating) return static_cast<double>(set_.Gravity);
    return -CentrifugalAccelerationRatio(set_.Rpm, zIn + flowSign * (x + len / 2.0) * pipe.SinePipe);
  };
  const float machStep = set_.MachSize > 0.0f ? set_.MachSize : 0.01f;
  int32_t section = 0;
  auto close = [&](const PipeEndState& b, double len) {
    const double accel = accelAt(len);
    if (elevation) {
      double r = pipe.Rg, za = a.Z, zb = b.Z;
      const double rhoIn = fluid_.CalcGasDensity(a.Ps, a.Ts, r, za);
      const double rhoOut = fluid_.CalcGasDensity(b.Ps, b.Ts, r, zb);
      hydrostatic_ += 0.5 * (rhoIn + rhoOut) * len * pipe.SinePipe * accel * (0.08333333 * 0.08333333);
    }
    x += len;
    a = b;
    ++section;
    pipe.NumCompSections = static_cast<int16_t>(section);
    StoreWallProfile(pipe, section, m, a);
    if (store) {
      if (sections_.Valid(pipe.Index) && static_cast<std::size_t>(section) >= sections_[pipe.Index].size()) {
        // More Mach steps than records: every pipe's records grow.
        for (auto& rec : sections_) rec.resize(static_cast<std::size_t>(section) + 1);
      }
      Store(pipe, section, static_cast<float>(x), massFlow, a, f);
    }
  };
  auto overruns = [&](double len) {
    return static_cast<float>(x + len) > static_cast<float>(length / 0.9999999);
  };
  double dp0Est = 0.5 * a.Gamma * a.Mach * a.Mach * (f > 0.0f ? f : 0.02f) * dx / pipe.IDFeet * a.P0;
  while (static_cast<float>(x) <= static_cast<float>(0.9999999 * length) && a.Mach < limit) {
    PipeEndState b = a;
    if (machSteps && a.Mach > 0.0) {
      // A Mach step: the section is as long as the flow needs to raise its
      // Mach number by the step (up to the limit).
      const double target = std::min(a.Mach + machStep, limit);
      double len = target > a.Mach ? 2.0 * std::log(target / a.Mach) /
                                         (f * MachCoefFriction(a.Mach, target, a.Gamma) / pipe.IDFeet)
                                   : length - x;
      if (!std::isfinite(len) || len <= 0.0) len = length - x;
      const int status = target > a.Mach ? MachStep(pipe, m, a, b, target, accelAt(len), flowSign, f, len) : 1;
      if (status < 0) return false;
      if (status == 0 && !overruns(len) && len <= lengthLimit * 1.0000001) {
        if (b.Mach > (pipe.HeatTransferModel == 1 ? 1.0 / std::sqrt(b.Gamma) : 1.0)) {
          out = b;
          return true;
        }
        close(b, len);
        continue;
      }
      // The step would pass the pipe's end or the longest section: a length
      // step to whichever comes first.
      double step = std::min(lengthLimit, length - x);
      if (step <= 0.0) break;
      b = a;
      dp0Est = 0.5 * a.Gamma * a.Mach * a.Mach * (f > 0.0f ? f : 0.02f) * step / pipe.IDFeet * a.P0;
      const int ls = LengthStep(pipe, m, a, b, step, limit, accelAt(step), flowSign, f, dp0Est);
      if (ls < 0) return false;
      if (ls > 0) {
        out = b;
        RecordClamp(pipe, 2, out);
        return true;
      }
      close(b, step);
      continue;
    }
    const double len = std::min(dx, length - x);
    if (len <= 0.0) break;
    const int ls = LengthStep(pipe, m, a, b, len, limit, accelAt(len), flowSign, f, dp0Est);
    if (ls < 0) return false;
    if (ls > 0) {
      out = b;
      RecordClamp(pipe, 2, out);
      return true;
    }
    close(b, len);
  }
  out = a;
  RecordClamp(pipe, 2, out);
  return out.Mach >= machLimit;
}

// ------------------------------------------------------------------ lumped methods

double PipeFlowSolver::SolveFannoMachNumber(double known, int16_t mode, double gamma, float fld, bool& choked,
                                            double start) {
  double mach = mode == 2 ? known : (start < 0.0 ? known / 2.0 : start);
  float c = static_cast<float>(FannoFrictionParameter(known, gamma));
  if (mode == 2) {
    if (c < fld) {
      choked = true;
      return 1.0;
    }
    choked = false;
    c -= fld;
  } else {
    choked = known >= 1.0;
    c += fld;
  }
  double x = mach * mach;
  for (int pass = 0;; ++pass) {
    if (pass > kMaxMachPasses) {
      ErrorCode() = PipeFlowError::AdiabaticMach;
      return 0.0;
    }
    const double old = mach;
    const double slope = FannoFrictionParameterSlope(mach, gamma);
    if (slope == 0.0 || !std::isfinite(slope)) {
      mach = mode == 1 ? mach / 2.0 : (mach + 1.0) / 2.0;
      x = mach * mach;
      continue;
    }
    x = x - (FannoFrictionParameter(mach, gamma) - c) / slope;
    if (x > 0.0 && x < 1.0) {
      mach = std::sqrt(x);
    } else {
      mach = mode == 1 ? mach / 2.0 : (mach + 1.0) / 2.0;
      x = mach * mach;
    }
    if (std::fabs(static_cast<float>(old - mach)) < 1e-5f) return mach;
  }
}

double PipeFlowSolver::SolveIsothermalMachNumber(double known, int16_t mode, double gamma, float fld, bool& choked,
                                                 double start, double bound) {
  double mach = mode == 2 ? known : (start < 0.0 ? known / 2.0 : start);
  float c = static_cast<float>(IsothermalFrictionParameter(known, gamma));
  if (mode == 2) {
    if (c < fld) {
      choked = true;
      return 1.0;
    }
    choked = false;
    c -= fld;
  } else {
    choked = known >= bound;
    c += fld;
  }
  double x = mach * mach;
  for (int pass = 0;; ++pass) {
    if (pass > kMaxMachPasses) {
      ErrorCode() = PipeFlowError::IsothermalMach;
      return 0.0;
    }
    const double old = mach;
    const double slope = IsothermalFrictionParameterSlope(mach, gamma);
    if (slope == 0.0 || !std::isfinite(slope)) {
      mach = mode == 1 ? mach / 2.0 : (mach + 1.0) / 2.0;
      x = mach * mach;
      continue;
    }
    x = x - (IsothermalFrictionParameter(mach, gamma) - c) / slope;
    if (x > 0.0 && x < bound) {
      mach = std::sqrt(x);
    } else {
      mach = mode == 1 ? mach / 2.0 : (mach + 1.0) / 2.0;
      x = mach * mach;
    }
    if (std::fabs(static_cast<float>(old - mach)) < 1e-5f) return mach;
  }
}

bool PipeFlowSolver::LumpedAdiabaticPipe(SolverPipe& pipe, double massFlow, const PipeEndState& in,
                                         PipeEndState& out, bool store) {
  fluid_.SelectObject(pipe.Index, 2);
  if (!(in.Mach > 0.0)) {
    out = in;
    return false;
  }
  const float feff = EffectiveFriction(pipe, massFlow, in.Ts, in.Ps);
  const float fld = pipe.IDFeet > 0.0 ? static_cast<float>(pipe.LengthFeet * feff / pipe.IDFeet) : 0.0f;
  bool choked = false;
  double m2 = SolveFannoMachNumber(in.Mach, 2, in.Gamma, fld, choked, -1.0);
  out.Mach = m2;
  if (choked) {
    m2 = out.Mach = 1.0;
  } else if (ErrorCode() != 0) {
    return false;
  }
  const double g = in.Gamma;
  out.Gamma = g;
  out.Z = in.Z;
  out.T0 = in.T0;
  out.H0 = in.H0;
  auto u = [g](double mm) { return (g + 1.0) / (mm * mm * (g - 1.0) + 2.0); };
  out.Ps = std::sqrt(u(m2) / u(in.Mach)) * in.Mach * in.Ps / m2;
  out.Ts = u(m2) * in.Ts / u(in.Mach);
  double t0 = 0.0;
  StaticToStagnation(out.Ps, out.Ts, m2, g, out.P0, t0);
  out.P0 = fluid_.ClampPressureToFluidRange(out.P0);
  const int32_t n = std::max<int32_t>(set_.LumpedSections, 1);
  pipe.NumCompSections = static_cast<int16_t>(n);
  if (store) {
    Store(pipe, 0, 0.0f, massFlow, in, feff);
    Store(pipe, n, pipe.LengthFeet, massFlow, out, feff);
  }
  RecordClamp(pipe, 2, out);
  return choked;
}

bool PipeFlowSolver::LumpedIsothermalPipe(SolverPipe& pipe, double massFlow, const PipeEndState& in,
                                          PipeEndState& out, bool store) {
  fluid_.SelectObject(pipe.Index, 2);
  if (!(in.Mach > 0.0)) {
    out = in;
    return false;
  }
  const float feff = EffectiveFriction(pipe, massFlow, in.Ts, in.Ps);
  const float fld = pipe.IDFeet > 0.0 ? static_cast<float>(pipe.LengthFeet * feff / pipe.IDFeet) : 0.0f;
  bool choked = false;
  double m2 = SolveIsothermalMachNumber(in.Mach, 2, in.Gamma, fld, choked, -1.0, 1.0);
  out.Mach = m2;
  if (choked) {
    m2 = out.Mach = 1.0 / std::sqrt(in.Gamma);
  } else if (ErrorCode() != 0) {
    return false;
  }
  out.Gamma = in.Gamma;
  out.Z = in.Z;
  out.Ts = in.Ts;
  out.Ps = in.Mach * in.Ps / m2;
  StaticToStagnation(out.Ps, out.Ts, m2, out.Gamma, out.P0, out.T0);
  out.P0 = fluid_.ClampPressureToFluidRange(out.P0);
  out.T0 = fluid_.ClampTemperatureToFluidRange(out.T0);
  const double h = CalcEnthalpy(out.Ts, out.Ps);
  const double c = fluid_.GetSonicVelocity(out.Ts, out.Ps, in.Z, in.Gamma, pipe.Rg);
  if (ErrorCode() == PipeFlowError::Steam) return false;
  out.H0 = h + (m2 * c) * (m2 * c) * 0.5 / kSonicFactor;
  const int32_t n = std::max<int32_t>(set_.LumpedSections, 1);
  pipe.NumCompSections = static_cast<int16_t>(n);
  if (store) {
    Store(pipe, 0, 0.0f, massFlow, in, feff);
    Store(pipe, n, pipe.LengthFeet, massFlow, out, feff);
  }
  RecordClamp(pipe, 2, out);
  return choked;
}

double PipeFlowSolver::LumpedSinglePipeLegFlow(SolverPipe& pipe, double p0Up, double t0, double p0Down,
                                               PipeEndState& inlet, PipeEndState& outlet, bool& choked) {
  const bool adiabatic = set_.Method != 7;
  const double g = inlet.Gamma, z = inlet.Z, r = pipe.Rg;
  const double area = pipe.Area;
  const double st0 = std::sqrt(std::fabs(t0));
  auto fric = [&](double mm) {
    return adiabatic ? FannoFrictionParameter(mm, g) : IsothermalFrictionParameter(mm, g);
  };
  auto machOf = [&](double p0, double m) {
    double mm = 0.0;
    SolveMachFromFlowParameter(CalcFlowParameter(p0, t0, m, area), z, g, r, mm);
    return mm;
  };
  auto fldAt = [&](double p0, double mm, double m) {
    double ps = 0.0, ts = 0.0;
    StagnationToStatic(p0, t0, mm, g, ps, ts);
    const float feff = EffectiveFriction(pipe, m, ts, ps);
    return pipe.IDFeet > 0.0 ? static_cast<float>(pipe.LengthFeet * feff / pipe.IDFeet) : 0.0f;
  };
  const double mo = adiabatic ? 1.0 : 1.0 / std::sqrt(g);
  double m = area * p0Down * FlowParameterFromMach(1.0, g, z, r) / st0;
  const double mi = machOf(p0Up, m);
  const float fi = static_cast<float>(fric(mi));
  float fld = fldAt(p0Down, 1.0, m);
  double ms = inlet.Mach > mi ? mi / 2.0 : inlet.Mach;
  if (ms == 0.0) ms = 0.1;
  float err = 1.0f;
  int passes = 0;
  double p0o = p0Down, machOut = 0.0;
  if (fi > fld || p0Down == 0.0) {
    choked = true;
    while (err >= 1e-5f && passes <= kMaxMachPasses) {
      ++passes;
      const double old = ms;
      m = area * p0Up * FlowParameterFromMach(ms, g, z, r) / st0;
      fld = fldAt(p0Up, ms, m);
      bool flag = false;
      ms = adiabatic ? SolveFannoMachNumber(mo, 1, g, fld, flag, ms)
                     : SolveIsothermalMachNumber(mo, 1, g, fld, flag, ms, 1.0);
      if (ErrorCode() != 0) return m;
      err = static_cast<float>(std::fabs(old - ms));
    }
    const double fpo = FlowParameterFromMach(mo, g, z, r);
    p0o = fpo > 0.0 ? st0 * m / (area * fpo) : p0Down;
    machOut = mo;
  } else {
    choked = false;
    m = area * p0Up * FlowParameterFromMach(ms, g, z, r) / st0;
    machOut = machOf(p0Down, m);
    while (err >= 1e-5f && passes <= kMaxMachPasses) {
      ++passes;
      const double old = ms;
      fld = fldAt(p0Up, ms, m);
      const float fIn = static_cast<float>(fric(ms));
      const float fOut = static_cast<float>(fric(machOut));
      const double ratio = fld > 0.0f ? (fIn - fOut) / fld : 1.0;
      const double mNew = m * std::sqrt(std::max(ratio, 0.0));
      m = m + (mNew - m) * 0.5;
      ms = machOf(p0Up, m);
      machOut = machOf(p0Down, m);
      err = static_cast<float>(std::fabs(old - ms));
    }
  }
  if (err > 1e-4f && passes > kMaxMachPasses) {
    ErrorCode() = adiabatic ? PipeFlowError::AdiabaticMach : PipeFlowError::IsothermalMach;
    return m;
  }
  inlet.Mach = ms;
  inlet.P0 = p0Up;
  inlet.T0 = t0;
  StagnationToStatic(p0Up, t0, ms, g, inlet.Ps, inlet.Ts);
  outlet = inlet;
  outlet.Mach = machOut;
  outlet.P0 = p0o;
  StagnationToStatic(p0o, t0, machOut, g, outlet.Ps, outlet.Ts);
  return m;
}

void PipeFlowSolver::FillLumpedPipeSectionResults(SolverPipe& pipe) {
  if (set_.Method != 6 && set_.Method != 7) return;
  if (pipe.FlowPipe == 0.0) {
    pipe.NumCompSections = 1;
    return;
  }
  if (!sections_.Valid(pipe.Index)) return;
  const int32_t n = pipe.NumCompSections;
  if (n < 1 || static_cast<std::size_t>(n) >= sections_[pipe.Index].size()) {
    ErrorCode() = PipeFlowError::General;
    return;
  }
  const PipeEndState first = sections_[pipe.Index][0].State;
  const double g = first.Gamma;
  auto u = [g](double mm) { return (g + 1.0) / (mm * mm * (g - 1.0) + 2.0); };
  const float feff = EffectiveFriction(pipe, pipe.FlowPipe, first.Ts, first.Ps);
  for (int32_t k = 1; k < n; ++k) {
    const double xpos = static_cast<double>(k) / n * pipe.LengthFeet;
    const float fldx = static_cast<float>(feff * xpos / pipe.IDFeet);
    bool choked = false;
    PipeEndState s = first;
    if (set_.Method == 6) {
      s.Mach = SolveFannoMachNumber(first.Mach, 2, g, fldx, choked, -1.0);
      s.Ps = std::sqrt(u(s.Mach) / u(first.Mach)) * first.Mach * first.Ps / s.Mach;
      s.Ts = u(s.Mach) * first.Ts / u(first.Mach);
      double t0 = 0.0;
      StaticToStagnation(s.Ps, s.Ts, s.Mach, g, s.P0, t0);
    } else {
      s.Mach = SolveIsothermalMachNumber(first.Mach, 2, g, fldx, choked, -1.0, 1.0);
      s.Ps = first.Mach * first.Ps / s.Mach;
      StaticToStagnation(s.Ps, s.Ts, s.Mach, g, s.P0, s.T0);
      const double c = fluid_.GetSonicVelocity(s.Ts, s.Ps, first.Z, g, pipe.Rg);
      if (ErrorCode() == PipeFlowError::Steam) return;
      s.H0 = CalcEnthalpy(s.Ts, s.Ps) + (c * s.Mach) * (c * s.Mach) * 0.5 / kSonicFactor;
    }
    if (ErrorCode() != 0) return;
    Store(pipe, k, static_cast<float>(xpos), pipe.FlowPipe, s, feff);
  }
}

void PipeFlowSolver::ReverseSectionData(const SolverPipe& pipe) {
  if (pipe.FlowPipe >= 0.0 || !sections_.Valid(pipe.Index)) return;
  auto& rec = sections_[pipe.Index];
  const int32_t n = pipe.NumCompSections;
  if (n < 1 || static_cast<std::size_t>(n) >= rec.size()) return;
  std::reverse(rec.begin(), rec.begin() + n + 1);
  for (int32_t k = 0; k <= n; ++k) rec[static_cast<std::size_t>(k)].Position = pipe.LengthFeet - rec[static_cast<std::size_t>(k)].Position;
  // The wall temperature profile of a heated pipe follows its stations.
  if ((pipe.HeatTransferModel == 2 || pipe.HeatTransferModel == 3) && pipe.Model != nullptr) {
    CPipeWallHT* wall = pipe.Model->PipeWallHT();
    if (wall == nullptr || wall->NumSections() < n) return;
    for (int16_t r = 0; r <= 6; ++r) {
      for (int32_t i = 0, j = n; i < j; ++i, --j) {
        const double a = wall->TempProfile(r, i);
        wall->SetTempProfile(r, i, wall->TempProfile(r, j));
        wall->SetTempProfile(r, j, a);
      }
    }
  }
}

}  // namespace korvi
