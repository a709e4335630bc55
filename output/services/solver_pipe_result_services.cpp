#include "output/services/solver_pipe_result_services.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "fluids/chempak/chempak_engine.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/services/service_guards.h"
#include "solver/junctions/junction_loss.h"
#include "solver/junctions/pipe_end_states.h"
#include "solver/junctions/run_junction_models.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_fluids.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/solver_context.h"
#include "units/reference_densities.h"

namespace korvi {

namespace {

//! ft-lbf per Btu.
constexpr double kJoule = 778.1693;

using output_services::ErrorCodeGuard;
using output_services::FiniteOr;

//! A link that hands the engine a saved set of concentrations, so the
//! mixture in force before an output pass is built again.
class SavedConcentrationLink final : public chempak::ChempakModelLink {
 public:
  SavedConcentrationLink(int16_t method, const OneBased<double>& conc) : method_(method), conc_(conc) {}
  int16_t FluidPropertyMethod() const override { return method_; }
  bool HaveConcentrationsChanged(int16_t, int32_t) override { return true; }
  double OutputConc(int16_t, int32_t, int16_t species) const override {
    return conc_.Valid(species) ? conc_[static_cast<std::size_t>(species)] : 0.0;
  }
  void SetStandardDensities(int16_t, int32_t) override {}

 private:
  int16_t method_;
  const OneBased<double>& conc_;
};

}  // namespace

SolverPipeResultServices::SolverPipeResultServices(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions,
                                                   ReferenceDensities* densities)
    : ctx_(ctx), flow_(flow), jm_(junctions), densities_(densities) {}

// ------------------------------------------------------------ station records

int32_t SolverPipeResultServices::PipeSegmentCount(int16_t pipe) const {
  if (!flow_.Pipes().Valid(pipe)) return 0;
  const int32_t n = flow_.Pipes()[static_cast<std::size_t>(pipe)].NumCompSections;
  const auto& rec = flow_.Flow().Sections(pipe);
  if (n < 1 || static_cast<std::size_t>(n) >= rec.size()) return 0;
  return n;
}

float SolverPipeResultServices::StationValue(int32_t station, int16_t pipe, int field) const {
  const int32_t n = PipeSegmentCount(pipe);
  if (n < 1 || station < 0 || station > n) return 0.0f;
  const auto& rec = flow_.Flow().Sections(pipe);
  const PipeSectionStates& r = rec[static_cast<std::size_t>(station)];
  switch (field) {
    case StationField::Distance: return r.Position;
    case StationField::StaticPressure: return static_cast<float>(r.State.Ps);
    case StationField::StagEnthalpy: return static_cast<float>(r.State.H0);
    case StationField::OverallConvection: return r.U;
    case StationField::DPGravity:
    case StationField::DPAcceleration:
    case StationField::DPFriction:
    case StationField::DPComponents: break;
    default: return 0.0f;
  }
  if (station < 1) return 0.0f;
  // The section from station - 1 to station, in the flow direction; each
  // part of the static pressure drop is worked out as a drop.
  const PipeSectionStates& a = rec[static_cast<std::size_t>(station - 1)];
  const SolverPipe& sp = flow_.Pipes()[static_cast<std::size_t>(pipe)];
  const double m = r.MassFlow != 0.0 ? r.MassFlow : a.MassFlow;
  const double dir = m < 0.0 ? -1.0 : 1.0;
  const double rg = sp.Rg > 0.0 ? sp.Rg : ctx_.Pipes->Pipe(pipe)->OutputRg(1);
  auto density = [&](const PipeEndState& s) {
    const double d = rg * kJoule * s.Z * s.Ts;
    return d > 0.0 ? 144.0 * s.Ps / d : 0.0;
  };
  const double rhoA = density(a.State), rhoB = density(r.State);
  const double drop = dir * (a.State.Ps - r.State.Ps);
  const double rise = dir * (r.Position - a.Position) * sp.SinePipe;
  const double accel = ctx_.SystemData.AccelerationSource == 0 ? ctx_.SystemData.Gravity : 0.0;
  const double gravity = 0.5 * (rhoA + rhoB) * accel * rise / 144.0;
  double acceleration = 0.0;
  if (sp.Area > 0.0f && rhoA > 0.0 && rhoB > 0.0) {
    const double g = std::fabs(m) / sp.Area;
    acceleration = g * (g / rhoB - g / rhoA) / (32.17404 * 144.0);
  }
  double value = 0.0;
  if (field == StationField::DPGravity) {
    value = gravity;
  } else if (field == StationField::DPAcceleration) {
    value = acceleration;
  } else {
    const double rest = drop - gravity - acceleration;
    const double fEff = r.Friction;
    const double fLoss = sp.LossFriction();
    const double wallShare = fEff > 0.0 ? std::max(0.0, std::min(1.0, (fEff - fLoss) / fEff)) : 1.0;
    value = field == StationField::DPFriction ? rest * wallShare : rest * (1.0 - wallShare);
  }
  // The records hold changes: a loss is negative.
  return static_cast<float>(FiniteOr(-value, 0.0));
}

// ------------------------------------------------------------ state routines

double SolverPipeResultServices::PipeVelocity(int16_t pipe, int16_t location) const {
  ErrorCodeGuard g(ctx_);
  return FiniteOr(flow_.Legs().GetPipeVelocity(pipe, location), 0.0);
}

double SolverPipeResultServices::PipeDensity(int16_t pipe, int16_t location, double flow) const {
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  return FiniteOr(flow_.Legs().GetPipeDensity(pipe, location, flow), 0.0);
}

double SolverPipeResultServices::StaticPressureFromStagnation(int16_t pipe, double p0, double mach, double gamma,
                                                              double /*rg*/, double t0, double ts) const {
  ErrorCodeGuard g(ctx_);
  if (pipe > 0) flow_.Fluid().SelectObject(pipe, 2);
  return FiniteOr(flow_.Legs().StaticPressureFromStagnation(pipe, p0, mach, gamma, t0, ts), p0);
}

double SolverPipeResultServices::StaticTemperatureFromStagnation(int16_t pipe, double t0, double ps, double mach,
                                                                 double gamma, double /*rg*/) const {
  ErrorCodeGuard g(ctx_);
  if (pipe > 0) flow_.Fluid().SelectObject(pipe, 2);
  return FiniteOr(flow_.Legs().StaticTemperatureFromStagnation(pipe, t0, ps, mach, gamma), t0);
}

double SolverPipeResultServices::ClampTemperatureToFluidRange(double t) const {
  return flow_.Fluid().ClampTemperatureToFluidRange(t);
}

double SolverPipeResultServices::PipeStagnationEnthalpy(int16_t pipe, int16_t location) const {
  const CPipe* p = ctx_.Pipes != nullptr ? ctx_.Pipes->Pipe(pipe) : nullptr;
  if (p == nullptr) return 0.0;
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  auto end = [&](int16_t l) {
    const double h = flow_.Flow().CalcEnthalpy(p->OutputTemperatureStag(l), p->OutputPressureStag(l));
    return FiniteOr(h, p->OutputEnthalpyStag(l));
  };
  return location > 0 ? end(location) : 0.5 * (end(1) + end(2));
}

// ------------------------------------------------------------ properties

double SolverPipeResultServices::Viscosity(int16_t pipe, double t, double p) const {
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  return FiniteOr(flow_.Fluid().CalcViscosity(t, p), 0.0);
}

double SolverPipeResultServices::Conductivity(int16_t pipe, double t, double p) const {
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  return FiniteOr(flow_.Fluid().CalcThermalConductivity(t, p), 0.0);
}

double SolverPipeResultServices::SpecificHeat(int16_t pipe, double t, double p) const {
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  return FiniteOr(flow_.Fluid().CalcSpecificHeat(t, p), 0.0);
}

float SolverPipeResultServices::SonicVelocity(int16_t pipe, double t, double p, double z, double gamma,
                                              double rg) const {
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  return static_cast<float>(FiniteOr(flow_.Fluid().GetSonicVelocity(t, p, z, gamma, rg), 0.0));
}

double SolverPipeResultServices::ReynoldsNumber(int16_t pipe, double flow, double t, double p) const {
  if (!flow_.Pipes().Valid(pipe)) return 0.0;
  const double mu = Viscosity(pipe, t, p);
  return FiniteOr(korvi::ReynoldsNumber(flow_.Pipes()[static_cast<std::size_t>(pipe)], flow, mu), 0.0);
}

double SolverPipeResultServices::FrictionFactor(int16_t pipe, float re) const {
  if (!flow_.Pipes().Valid(pipe)) return 0.0;
  return FiniteOr(CalcFrictionFactor(flow_.Pipes()[static_cast<std::size_t>(pipe)], re, FrictionSettingsFromContext(ctx_)),
                  0.0);
}

float SolverPipeResultServices::InternalConvectionCoef(int16_t pipe, double flow, double t, double p) const {
  const CPipe* pp = ctx_.Pipes != nullptr ? ctx_.Pipes->Pipe(pipe) : nullptr;
  if (pp == nullptr) return -1.0f;
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  return static_cast<float>(FiniteOr(flow_.Flow().HeatTransfer().CalcInternalConvectionCoef(*pp, flow, t, p), 0.0));
}

float SolverPipeResultServices::SaturationTemperature(int16_t pipe, int16_t species, int16_t location) const {
  ErrorCodeGuard g(ctx_);
  flow_.Fluid().SelectObject(pipe, 2);
  double partial = 0.0;
  const double t = flow_.Legs().CalcSaturationTemperature(pipe, species, location, partial);
  return static_cast<float>(FiniteOr(t, UndefinedValue(UndefinedKind::NotApplicable)));
}

// ------------------------------------------------------------ mixtures

void SolverPipeResultServices::LoadPipeMixture(int16_t pipe) {
  const int16_t method = ctx_.Fluids != nullptr ? ctx_.Fluids->FluidPropertyMethod() : int16_t{1};
  if (method != 2 && method != 3) return;
  ErrorCodeGuard g(ctx_);
  loaded_ = true;
  flow_.Fluid().SelectObject(pipe, 2);
  ctx_.Fluids->SetStandardDensities(ctx_, pipe, 2);
}

void SolverPipeResultServices::LoadObjectMixture(int16_t index, int16_t objectType) {
  const int16_t method = ctx_.Fluids != nullptr ? ctx_.Fluids->FluidPropertyMethod() : int16_t{1};
  if (method != 2 && method != 3) return;
  ErrorCodeGuard g(ctx_);
  loaded_ = true;
  flow_.Fluid().SelectObject(index, objectType == 2 ? 2 : 1);
}

void SolverPipeResultServices::SaveMixtureState() {
  SavedMixture s;
  if (densities_ != nullptr) {
    s.StandardDensity = densities_->StandardDensity;
    s.NormalDensity = densities_->NormalDensity;
  }
  s.LastConc = ctx_.LastSpeciesConc;
  s.Loaded = loaded_;
  loaded_ = false;
  saved_.push_back(std::move(s));
}

void SolverPipeResultServices::RestoreMixtureState() {
  if (saved_.empty()) return;
  SavedMixture s = std::move(saved_.back());
  saved_.pop_back();
  if (densities_ != nullptr) {
    densities_->StandardDensity = s.StandardDensity;
    densities_->NormalDensity = s.NormalDensity;
  }
  bool rebuilt = !loaded_;
  if (loaded_ && chempak_ != nullptr) {
    // The engine builds the mixture of the saved concentrations again.
    bool any = false;
    for (std::size_t i = 1; i <= s.LastConc.Count(); ++i) any = any || s.LastConc[i] != 0.0;
    if (any) {
      ErrorCodeGuard g(ctx_);
      const int16_t method = ctx_.Fluids != nullptr ? ctx_.Fluids->FluidPropertyMethod() : int16_t{2};
      SavedConcentrationLink link(method, s.LastConc);
      chempak_->SetChempakMixtureFromObject(link, static_cast<int16_t>(s.LastConc.Count()), 0, 2,
                                            ctx_.SolutionControl.ConcentrationBalance ? -1 : 0);
      rebuilt = true;
    }
  }
  // Without a rebuild the run's memory keeps describing the engine's
  // mixture, so the solver's next selection builds its own again.
  if (rebuilt) ctx_.LastSpeciesConc = s.LastConc;
  loaded_ = s.Loaded || loaded_;
  if (saved_.empty()) loaded_ = false;
}

// ------------------------------------------------------------ junctions and legs

double SolverPipeResultServices::JunctionLossByType(int16_t jct, int16_t pipe, double flow) const {
  ErrorCodeGuard g(ctx_);
  float raw = 0.0f;
  const double k = korvi::JunctionLossByType(jm_.Env, jct, pipe, flow, 0.0, 0, raw);
  if (k == 0.0) return 0.0;
  int16_t adj = 0, adjEnd = 0;
  GetAdjacentPipeAtJunction(jm_.Env, pipe, jct, adj, adjEnd);
  const double q = CalcPipeEndDynamicPressure(jm_.Env, jct, adj > 0 ? adj : pipe, flow, true, false);
  return FiniteOr(k * q, 0.0);
}

bool SolverPipeResultServices::IsExitJunction(int16_t jct) const { return korvi::IsExitJunction(ctx_, jct); }

float SolverPipeResultServices::JunctionBackPressure(int16_t jct) const {
  return ctx_.JctExitPressure.Valid(jct) ? ctx_.JctExitPressure[static_cast<std::size_t>(jct)] : 0.0f;
}

int16_t SolverPipeResultServices::ReliefValveType(int16_t jct) const {
  return GetJunctionReliefValveType(ctx_, jct);
}

int16_t SolverPipeResultServices::LegType(int16_t leg) const {
  if (leg < 1 || leg > ctx_.LegCount()) return 0;
  return static_cast<int16_t>(ctx_.Legs[static_cast<std::size_t>(leg)].LegType);
}

float SolverPipeResultServices::SolverJunctionDPAtPipeInlet(int16_t pipe) const {
  return ctx_.PipeInletJctDP.Valid(pipe) ? ctx_.PipeInletJctDP[static_cast<std::size_t>(pipe)] : 0.0f;
}

float SolverPipeResultServices::SolverJunctionDPAtPipeOutlet(int16_t pipe) const {
  return ctx_.PipeOutletJctDP.Valid(pipe) ? ctx_.PipeOutletJctDP[static_cast<std::size_t>(pipe)] : 0.0f;
}

}  // namespace korvi
