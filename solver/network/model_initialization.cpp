#include "solver/network/model_initialization.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "common/text/not_specified.h"
#include "common/text/polynomials.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "common/support/app_context.h"
#include "platform/message_service.h"
#include "platform/run_progress.h"
#include "solver/network/connectivity.h"
#include "solver/network/flow_paths.h"
#include "solver/network/jct_roles.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_messages.h"
#include "solver/network/solver_services.h"
#include "solver/network/sum_legs.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/leg_pressures.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

bool MeanKnownPressure(std::span<const double> known, float& mean) {
  if (known.empty()) return false;
  float sum = 0.0f;
  for (double p : known) sum += static_cast<float>(p);
  mean = sum / static_cast<float>(known.size());
  return true;
}

void GuessJunctionPressures(float meanPressure, OneBased<JunctionPressureGuessInput>& junctions) {
  double sign = 1.0;
  for (std::size_t j = 1; j <= junctions.Count(); ++j) {
    JunctionPressureGuessInput& jct = junctions[j];
    if (!jct.TakesGuess) continue;
    if (jct.HasInitialPressure) {
      jct.Pressure = jct.InitialPressurePsia;
      continue;
    }
    sign = -sign;
    double g = (sign * 0.001 * static_cast<double>(j) + 1.0) * meanPressure;
    if (std::fabs(g) < 0.01) g = 0.1 * static_cast<double>(j);
    jct.Pressure = std::fabs(g);
  }
}

void GuessJunctionTemperatures(double meanTemperature, int32_t knownCount,
                               OneBased<JunctionTemperatureGuessInput>& junctions) {
  if (knownCount <= 0) return;
  for (std::size_t j = 1; j <= junctions.Count(); ++j) {
    JunctionTemperatureGuessInput& jct = junctions[j];
    if (jct.IsBoundaryTemperature) continue;
    jct.Temperature = jct.HasInitialTemperature ? jct.InitialTemperatureR : meanTemperature;
  }
}

double InitialPipeFlow(double p0, double t0, float area, double gamma, double z, double r, int16_t direction) {
  const double fp = pipeflow::FlowParameterFromMach(0.1, gamma, z, r);
  const double root = std::sqrt(std::fabs(t0));
  if (!(root > 0.0)) return 0.0;
  const double s = direction < 0 ? -1.0 : 1.0;
  return s * p0 * area * fp / root;
}

double InitialLegFlow(std::span<const EnteredPipeFlow> entered, double firstPipeFlow) {
  double f = 0.0;
  for (const EnteredPipeFlow& e : entered) {
    if (e.Entered && std::fabs(f) < std::fabs(e.FlowLbmPerSec)) f = e.FlowLbmPerSec;
  }
  return f != 0.0 ? f : firstPipeFlow;
}

double StartingMachNumber(double massFlow, double p0, double t0, float area, double gamma, double z, double r) {
  if (massFlow == 0.0) return 0.0;
  double mach = 0.0;
  pipeflow::SolveMachFromFlowParameter(pipeflow::CalcFlowParameter(p0, t0, std::fabs(massFlow), area), z, gamma, r,
                                       mach);
  if (mach == 1.0 || mach == 0.0) mach = 0.1;
  return mach;
}

}  // namespace korvi

// ================================================================ the run's initialization

namespace korvi {

namespace {

namespace T = JctTypeNum;

//! A failure of the initialization that ends it with code -5 and the
//! message (no junction fixes a pressure, a division the step refused).
struct InitializationFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool ClosedStatus(int16_t status) { return status == 1 || status == 3 || status == 4; }

class Initializer {
 public:
  Initializer(LegPressureSolver& run, const InitializationSteps& steps)
      : run_(run), ctx_(run.Context()), steps_(steps), fluid_(run.Flow().Fluid()) {}

  void Run(bool showProgress);

 private:
  bool Steam() const { return ctx_.SolverErrorCode == pipeflow::PipeFlowError::Steam; }
  double Clamp(double t) const { return fluid_.ClampTemperatureToFluidRange(t); }
  CJctCommon* J(int16_t j) const { return SolverJct(ctx_, j); }
  CPipe* P(int16_t i) const { return ctx_.Pipes->Pipe(i); }
  double Enthalpy(double t, double p, int16_t object) {
    fluid_.SelectObject(static_cast<int16_t>(object < 0 ? -object : object), object < 0 ? 1 : 2);
    return run_.Flow().CalcEnthalpy(t, p);
  }
  double ToPsia(double v, const std::string& unit) const {
    return ctx_.Units != nullptr ? ctx_.Units->ConvertPressure(static_cast<float>(v), unit, "psia") : v;
  }
  double ToRankine(double v, const std::string& unit) const {
    return ctx_.Units != nullptr ? ctx_.Units->ConvertTemperature(static_cast<float>(v), unit, "deg. R") : v;
  }
  void Line(const char* text) {
    if (ctx_.Progress != nullptr) ctx_.Progress->AddLine(text);
  }

  bool Pressures();
  void Temperatures();
  void PipeConcentrations();
  bool LegWalk();
  void LegFlows();
  bool MachNumbers();
  void Compressors();
  bool Hydrostatics();
  bool JunctionEnthalpies();
  void JunctionConcentrations();

  LegPressureSolver& run_;
  SolverContext& ctx_;
  const InitializationSteps& steps_;
  FluidPropertyEvaluator& fluid_;
};

void Initializer::Run(bool showProgress) {
  ctx_.Steady.PressureIterationTotal = ctx_.Steady.FlowIterationTotal = 0;
  ctx_.Steady.EnergyIterationTotal = ctx_.Steady.ConcentrationIterationTotal = 0;
  ctx_.Steady.IterationHistoryIndex = 0;
  if (showProgress) Line("Initializing model...");
  if (steps_.NumberPressureEquations) {
    steps_.NumberPressureEquations(ctx_);
  } else {
    NumberPressureEquations(ctx_);
  }
  ctx_.MinimumLegFlow = 0.0;
  if (!Pressures()) return;
  Temperatures();
  PipeConcentrations();
  if (!LegWalk()) return;
  LegFlows();
  DetermineSumLegs(ctx_);
  if (steps_.PropagateDependentLegFlows) steps_.PropagateDependentLegFlows(ctx_);
  if (!MachNumbers()) return;
  Compressors();
  if (!Hydrostatics()) return;
  bool allIsothermal = ctx_.SolutionControl.Method == 7;
  if (!allIsothermal) {
    allIsothermal = true;
    for (int16_t i = 1; i <= ctx_.Pipes->PipeCount(); ++i) {
      if (P(i)->HeatTransferModel() != 1) allIsothermal = false;
    }
  }
  ctx_.Steady.AllPipesIsothermal = allIsothermal;
  if (!JunctionEnthalpies()) return;
  JunctionConcentrations();
  // The sum legs afresh from the initial flows.
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    if (ctx_.Legs[l].LegType == LegTypeNum::Sum) ctx_.Legs[l].LegType = LegTypeNum::Var;
  }
  DetermineSumLegs(ctx_);
  if (steps_.PropagateDependentLegFlows) steps_.PropagateDependentLegFlows(ctx_);
  if (steps_.MixJunctionEnthalpies && !ctx_.Steady.AllPipesIsothermal) steps_.MixJunctionEnthalpies(ctx_, -1);
  if (steps_.UpdateSpecialValveCdA) steps_.UpdateSpecialValveCdA(ctx_);
  if (ctx_.SolverErrorCode != 0) return;

  // The choking check of the guesses.
  Line("Checking if sonic choking exists based on initial guesses...");
  if (steps_.UpdateDischargeJunctionResistances) steps_.UpdateDischargeJunctionResistances(ctx_);
  bool changed = false;
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    double f = ctx_.Legs[l].FlowLeg;
    if (steps_.CheckLegChoking) steps_.CheckLegChoking(ctx_, l, f, changed, 0.8f);
    ctx_.Legs[l].FlowLeg = f;
    if (steps_.CheckForCancelOrPause && steps_.CheckForCancelOrPause(ctx_)) {
      if (ctx_.SolverErrorCode == 0) ctx_.SolverErrorCode = SolverError::Cancelled;
      return;
    }
    if (steps_.RefreshElapsedTimeDisplay) steps_.RefreshElapsedTimeDisplay(ctx_);
  }
  if (changed && steps_.UpdateChokedLegFlows) steps_.UpdateChokedLegFlows(ctx_);
}

bool Initializer::Pressures() {
  const int16_t n = ctx_.Junctions->JunctionCount();
  float sum = 0.0f;
  int32_t count = 0;
  for (int16_t j = 1; j <= n; ++j) {
    CJctCommon& jc = *J(j);
    bool add = false;
    double value = 0.0;
    switch (jc.JctType) {
      case T::Tank: add = true, value = (jc.OutputPressureStag + jc.OutputPressureStatic) * 0.5; break;
      case T::PressureKnown: add = true, value = jc.OutputPressureStag; break;
      case T::Valve:
      case T::Orifice: add = IsExitJunction(ctx_, j), value = jc.OutputPressureStag; break;
      case T::ReliefValve: {
        const int16_t kind = GetJunctionReliefValveType(ctx_, j);
        add = IsExitJunction(ctx_, j) && (kind == 3 || kind == 2);
        value = jc.OutputPressureStag;
        break;
      }
      case T::ControlValve:
        add = IsControllingPressureReducingValve(ctx_, j) || IsControllingPressureSustainingValve(ctx_, j);
        value = (jc.OutputPressureStag + jc.OutputPressureStatic) / 2.0;
        break;
      case T::Compressor:
        if (GetCompressorControlStatus(ctx_, j) > 4 && jc.JCompressor() != nullptr) {
          add = true;
          value = jc.JCompressor()->CompressorControlPressure(0.0f);
        }
        break;
      case T::Spray:
        if (const CJctSpray* s = jc.JSpray()) add = true, value = ToPsia(s->ExitPressure, s->ExitPressureUnits);
        break;
      default: break;
    }
    if (add) {
      sum += static_cast<float>(value);
      ++count;
    }
    if (ClosedStatus(jc.ModelStatus)) jc.FlowJct = 0.0f;
  }
  if (n <= ctx_.PressureEquationCount || count == 0) {
    throw InitializationFailure(count == 0 && n > ctx_.PressureEquationCount
                                    ? "No junction of the model fixes a pressure, so no mean pressure can be found."
                                    : "");
  }
  const float mean = sum / static_cast<float>(count);
  double sign = 1.0;
  for (int16_t j = 1; j <= n; ++j) {
    CJctCommon& jc = *J(j);
    if (IsJunctionPressureKnown(ctx_, j) || IsTopLegEndJunction(ctx_, j)) continue;
    if (jc.JctType == T::Spray && jc.JctEqnNumber == 0) continue;
    if (GetJunctionReliefValveType(ctx_, j) == 3 && jc.JctEqnNumber == 0) continue;
    if (IsSpecified(jc.InitialPressureUnits)) {
      jc.OutputPressureStag = ToPsia(jc.InitialPressure, jc.InitialPressureUnits);
      continue;
    }
    sign = -sign;
    double g = (sign * 0.001 * j + 1.0) * mean;
    if (std::fabs(g) < 0.01) g = 0.1 * j;
    jc.OutputPressureStag = std::fabs(g);
  }
  return true;
}

void Initializer::Temperatures() {
  const int16_t n = ctx_.Junctions->JunctionCount();
  float sum = 0.0f;
  int32_t count = 0;
  for (int16_t j = 1; j <= n; ++j) {
    CJctCommon& jc = *J(j);
    switch (jc.JctType) {
      case T::Tank:
      case T::PressureKnown:
        sum += static_cast<float>((jc.OutputTemperatureStag + jc.OutputTemperatureStatic) / 2.0);
        ++count;
        break;
      case T::Branch:
        if (!IsSpecified(jc.InitialTemperatureUnits)) {
          const CJctBranch* b = jc.JBranch();
          if (b != nullptr && b->BoundaryFlow() > 0.0f && b->BoundaryTempEnthFlag != 1) {
            jc.OutputTemperatureStag = Clamp(ToRankine(b->BoundaryTemperature, b->BoundaryTemperatureUnits));
            jc.OutputTemperatureStatic = jc.OutputTemperatureStag;
            sum += static_cast<float>(jc.OutputTemperatureStag);
            ++count;
          }
        } else {
          jc.OutputTemperatureStag = Clamp(ToRankine(jc.InitialTemperature, jc.InitialTemperatureUnits));
          jc.OutputTemperatureStatic = jc.OutputTemperatureStag;
          sum += static_cast<float>(jc.OutputTemperatureStag);
          ++count;
        }
        break;
      case T::FlowKnown:
        if (jc.JFlowKnown() != nullptr && jc.JFlowKnown()->Position() == 0) {
          sum += static_cast<float>((jc.OutputTemperatureStag + jc.OutputTemperatureStatic) / 2.0);
          ++count;
        }
        break;
      default: break;
    }
  }
  if (count <= 0) return;
  const double mean = Clamp(sum / static_cast<float>(count));
  for (int16_t j = 1; j <= n; ++j) {
    if (IsBoundaryTemperatureJunction(ctx_, j)) continue;
    CJctCommon& jc = *J(j);
    jc.OutputTemperatureStag = IsSpecified(jc.InitialTemperatureUnits)
                                   ? Clamp(ToRankine(jc.InitialTemperature, jc.InitialTemperatureUnits))
                                   : mean;
  }
}

void Initializer::PipeConcentrations() {
  const SolverFluidSource* fluids = ctx_.Fluids;
  for (int16_t i = 1; i <= ctx_.Pipes->PipeCount(); ++i) {
    CPipe& p = *P(i);
    if (ctx_.SpeciesCount <= 1) {
      if (p.NumConcentrations() >= 1) p.SetOutputConc(1, 1.0);
    } else if (fluids != nullptr && fluids->FluidCount() == 1 && fluids->Fluid(1) != nullptr) {
      const CFluid& f = *fluids->Fluid(1);
      for (int16_t k = 1; k <= f.CPNumFluidsInMixture(); ++k) {
        const auto member = f.CPMixture(k);
        if (member != nullptr && k <= p.NumConcentrations()) p.SetOutputConc(k, member->MixtureFraction);
      }
    } else {
      for (int16_t k = 1; k <= ctx_.SpeciesCount && k <= p.NumConcentrations(); ++k)
        p.SetOutputConc(k, 1.0 / ctx_.SpeciesCount);
    }
  }
}

bool Initializer::LegWalk() {
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    CLegObject& leg = ctx_.Legs[l];
    CJctCommon* f = J(leg.FirstJctIndex());
    CJctCommon* last = J(leg.LastJctIndex());
    if (f == nullptr || last == nullptr) continue;
    auto outflow = [](const CJctCommon& j) {
      return j.JctType == T::FlowKnown && j.JFlowKnown() != nullptr && j.JFlowKnown()->Position() == 1;
    };
    if (outflow(*f)) {
      if (f->OutputTemperatureStag == 0.0) f->OutputTemperatureStag = Clamp(last->OutputTemperatureStag);
      if (f->OutputPressureStag == 0.0) f->OutputPressureStag = last->OutputPressureStag - 0.1;
    } else if (outflow(*last)) {
      if (last->OutputTemperatureStag == 0.0) last->OutputTemperatureStag = Clamp(f->OutputTemperatureStag);
      if (last->OutputPressureStag == 0.0) last->OutputPressureStag = f->OutputPressureStag - 0.1;
    }
    const double tLeg = Clamp((f->OutputTemperatureStag + last->OutputTemperatureStag) / 2.0);
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      const int16_t pi = leg.PipeIndex(k);
      CPipe& p = *P(pi);
      if (k < leg.NumPipes()) {
        CJctCommon* far = J(p.JctIndexAtPipeEnd(leg.PipeIndexSigned(k) >= 1 ? 2 : 1));
        if (far != nullptr) {
          const double x = leg.PercentLengthAlongLeg(ctx_, k);
          if (far->OutputPressureStag == 0.0)
            far->OutputPressureStag = (last->OutputPressureStag - f->OutputPressureStag) * x + f->OutputPressureStag;
          if (far->OutputTemperatureStag == 0.0)
            far->OutputTemperatureStag =
                Clamp((last->OutputTemperatureStag - f->OutputTemperatureStag) * x + f->OutputTemperatureStag);
          if (far->OutputEnthalpyStag == 0.0) {
            far->OutputEnthalpyStag = Enthalpy(far->OutputTemperatureStag, far->OutputPressureStag, pi);
            if (Steam()) return false;
          }
        }
      }
      const int16_t j1 = p.JctIndexAtPipeEnd(1), j2 = p.JctIndexAtPipeEnd(2);
      CJctCommon* a = J(j1);
      CJctCommon* b = J(j2);
      if (a == nullptr || b == nullptr) continue;
      p.SetOutputPressureStag(1, a->OutputPressureStag);
      p.SetOutputPressureStag(2, b->OutputPressureStag);
      p.SetOutputTemperatureStag(1, Clamp(a->OutputTemperatureStag));
      p.SetOutputTemperatureStag(2, IsLegEndJunction(ctx_, j2, true) ? Clamp(p.OutputTemperatureStag(1))
                                                                       : Clamp(b->OutputTemperatureStag));
      p.SetOutputMachNumber(1, 0.1);
      p.SetOutputMachNumber(2, 0.1);
      for (int16_t e = 1; e <= 2; ++e) {
        p.SetOutputEnthalpyStag(e, Enthalpy(p.OutputTemperatureStag(e), p.OutputPressureStag(e), pi));
        if (Steam()) return false;
      }
      double guess = 1.0;
      const double z = fluid_.CalcCompressibility(p.OutputPressureStag(1), p.OutputTemperatureStag(1), guess);
      if (Steam()) return false;
      p.SetOutputZ(1, z);
      p.SetOutputZ(2, z);
      double pc = p.OutputPressureStag(1) > 0.0 ? p.OutputPressureStag(1) : 15.0;
      float cp = fluid_.CalcSpecificHeat(tLeg, pc);
      if (Steam()) return false;
      for (int tries = 0; cp == 0.0f && fluid_.Settings().FluidPropertyMethod == 2 && tries < 26; ++tries) {
        pc += 15.0;
        cp = fluid_.CalcSpecificHeat(tLeg, pc);
        if (Steam()) return false;
      }
      const double r = p.OutputRg(1);
      const double g =
          fluid_.CalcSpecificHeatRatio(r, p.OutputTemperatureStag(1), p.OutputPressureStag(1), cp, false);
      p.SetOutputGamma(1, g);
      p.SetOutputGamma(2, g);
      const double fp = pipeflow::FlowParameterFromMach(0.1, g, z, r);
      const double root = std::sqrt(std::fabs(p.OutputTemperatureStag(1)));
      const double sign = leg.PipeIndexSigned(k) < 0 ? -1.0 : 1.0;
      p.OutputFlowPipe = root > 0.0 ? sign * p.OutputPressureStag(1) * p.Area(3) * fp / root : 0.0;
      for (CJctCommon* e : {a, b}) {
        if (e->OutputEnthalpyStag == 0.0) {
          e->OutputEnthalpyStag = Enthalpy(e->OutputTemperatureStag, e->OutputPressureStag, pi);
          if (Steam()) return false;
        }
      }
    }
  }
  return true;
}

void Initializer::LegFlows() {
  const UnitConverter* u = ctx_.Units;
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    CLegObject& leg = ctx_.Legs[l];
    switch (leg.LegType) {
      case LegTypeNum::SetExt:
      case LegTypeNum::SetInt:
        if (steps_.GetDependentLegFlow) leg.FlowLeg = steps_.GetDependentLegFlow(ctx_, l);
        if (steps_.LegFlowInUserUnits) leg.FlowLegUserUnits = steps_.LegFlowInUserUnits(ctx_, l);
        break;
      case LegTypeNum::Sum: break;
      case LegTypeNum::Closed:
        leg.FlowLeg = 0.0;
        leg.FlowLegUserUnits = 0.0f;
        break;
      default: {
        double f = 0.0;
        for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
          const CPipe& p = *P(leg.PipeIndex(k));
          if (!IsSpecified(p.InitialFlowUnits)) continue;
          const double factor = u != nullptr ? u->MassFlowToLbmPerSecFactor(p.InitialFlowUnits) : 1.0;
          const double v = p.InitialFlow * factor * (leg.PipeIndexSigned(k) < 0 ? -1.0 : 1.0);
          if (std::fabs(f) < std::fabs(v)) f = v;
        }
        leg.FlowLeg = f != 0.0 ? f : (leg.NumPipes() > 0 ? P(leg.PipeIndex(1))->OutputFlowPipe : 0.0);
        break;
      }
    }
  }
}

bool Initializer::MachNumbers() {
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    const CLegObject& leg = ctx_.Legs[l];
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      const int16_t pi = leg.PipeIndex(k);
      CPipe& p = *P(pi);
      const double m = p.OutputFlowPipe;
      if (m == 0.0) {
        for (int16_t e = 1; e <= 2; ++e) {
          p.SetOutputMachNumber(e, 0.0);
          p.SetOutputASonic(e, 0.0);
        }
        continue;
      }
      const float area = p.Area(3);
      const double mach = StartingMachNumber(m, p.OutputPressureStag(1), p.OutputTemperatureStag(1), area,
                                             p.OutputGamma(1), p.OutputZ(1), p.OutputRg(1));
      p.SetOutputMachNumber(1, mach);
      p.SetOutputMachNumber(2, mach);
      fluid_.SelectObject(pi, 2);
      double r = -1.0, z = -1.0;
      const double rho = fluid_.CalcGasDensity(p.OutputPressureStag(1), p.OutputTemperatureStag(1), r, z);
      if (Steam()) return false;
      const double c = area > 0.0f && rho > 0.0 && mach > 0.0 ? std::fabs(m) / (area * rho) / mach : 0.0;
      p.SetOutputASonic(1, std::isfinite(c) ? c : 0.0);
      p.SetOutputASonic(2, p.OutputASonic(1));
    }
  }
  return true;
}

void Initializer::Compressors() {
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) ctx_.Legs[l].CompressorDPArray = 0.0;
  if (ctx_.Junctions->JunctionTypeCount(T::Compressor) <= 0) return;
  for (int16_t j = 1; j <= ctx_.Junctions->JunctionCount(); ++j) {
    CJctCommon& jc = *J(j);
    if (jc.JctType != T::Compressor) continue;
    if (!IsFlowControlledCompressor(ctx_, j) && GetCompressorControlStatus(ctx_, j) < 4 &&
        ctx_.Legs.Valid(jc.JctInWhichLeg)) {
      const float q0 = static_cast<float>(CompressorZeroRiseFlow(ctx_, j));
      CLegObject& leg = ctx_.Legs[jc.JctInWhichLeg];
      if (static_cast<float>(leg.FlowLeg) > q0 && q0 > 0.0f && leg.LegType < LegTypeNum::Sum) leg.FlowLeg = q0 / 2.0;
      leg.CompressorDPArray += run_.Junctions().CompressorPressureRise(j, leg.FlowLeg);
    }
    if (steps_.UpdateCompressorPowerAndEfficiency) steps_.UpdateCompressorPowerAndEfficiency(ctx_, j);
  }
}

bool Initializer::Hydrostatics() {
  for (int16_t i = 1; i <= ctx_.Pipes->PipeCount(); ++i) {
    P(i)->PipeDP_Hydro = run_.CalcPipeHydrostaticPressureChange(i);
    if (Steam()) return false;
  }
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    CLegObject& leg = ctx_.Legs[l];
    double sum = 0.0;
    for (int16_t k = 1; k <= leg.NumPipes(); ++k)
      sum += (leg.PipeIndexSigned(k) < 0 ? -1.0 : 1.0) * P(leg.PipeIndex(k))->PipeDP_Hydro;
    leg.LegDP_Hydro = sum;
  }
  return true;
}

bool Initializer::JunctionEnthalpies() {
  for (int16_t j = 1; j <= ctx_.Junctions->JunctionCount(); ++j) {
    CJctCommon& jc = *J(j);
    bool own = false;
    for (int16_t k = 1; k <= ctx_.SpeciesCount && k <= jc.NumConcentrations(); ++k) {
      if (jc.OutputConc(k) > 0.0) {
        own = true;
        break;
      }
    }
    int16_t object = static_cast<int16_t>(-j);
    if (!own) {
      object = jc.NumberOfPipes() == 1 || jc.PipeIndexSigned(1) >= 1 ? jc.PipeIndex(1) : jc.PipeIndex(2);
      if (object == 0) object = static_cast<int16_t>(-j);
    }
    jc.OutputEnthalpyStag = Enthalpy(jc.OutputTemperatureStag, jc.OutputPressureStag, object);
    if (Steam()) return false;
  }
  return true;
}

void Initializer::JunctionConcentrations() {
  if (ctx_.SpeciesCount < 2) {
    for (int16_t j = 1; j <= ctx_.Junctions->JunctionCount(); ++j) {
      CJctCommon& jc = *J(j);
      if (jc.NumConcentrations() >= 1) jc.SetOutputConc(1, 1.0);
    }
    return;
  }
  const bool balance = ctx_.SolutionControl.ConcentrationBalance;
  ctx_.SolutionControl.ConcentrationBalance = true;
  if (steps_.UpdateSpeciesConcentrations) steps_.UpdateSpeciesConcentrations(ctx_, 0, -1);
  if (steps_.SetMixtureStandardDensities) steps_.SetMixtureStandardDensities(ctx_);
  if (steps_.UpdateSpeciesConcentrations) steps_.UpdateSpeciesConcentrations(ctx_, -1, 0);
  ctx_.SolutionControl.ConcentrationBalance = balance;
  for (int16_t l = 1; l <= ctx_.LegCount(); ++l) {
    CLegObject& leg = ctx_.Legs[l];
    if ((leg.LegType == LegTypeNum::SetExt || leg.LegType == LegTypeNum::SetInt) && steps_.GetDependentLegFlow)
      leg.FlowLeg = steps_.GetDependentLegFlow(ctx_, l);
  }
  if (steps_.PropagateDependentLegFlows) steps_.PropagateDependentLegFlows(ctx_);
  SetPipeFlowsFromLegs(ctx_, 0);
}

}  // namespace

bool IsBoundaryTemperatureJunction(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  return j != nullptr && (j->JctType == T::Tank || j->JctType == T::FlowKnown || j->JctType == T::PressureKnown);
}

double CompressorZeroRiseFlow(const SolverContext& ctx, int16_t jctIndex) {
  const CJctCommon* j = SolverJct(ctx, jctIndex);
  if (j == nullptr || j->JctType != T::Compressor || j->JCompressor() == nullptr) return 0.0;
  if (j->JCompressor()->CompressorType() > 0) return 0.0;
  if (!ctx.JctCurveConstsSolver.Valid(jctIndex)) return 0.0;
  const std::array<float, 5>& c = ctx.JctCurveConstsSolver[static_cast<std::size_t>(jctIndex)];
  int16_t n = 0;
  for (int16_t k = 1; k <= 4; ++k) {
    if (c[static_cast<std::size_t>(k)] != 0.0f) n = static_cast<int16_t>(k + 1);
  }
  if (n == 0) return 0.0;
  return FindPolynomialRoot(std::span<const float>(c.data(), c.size()), n, ctx.SolutionControl.FlowTolType);
}

void InitializeModel(LegPressureSolver& run, const InitializationSteps& steps, bool showProgress) {
  SolverContext& ctx = run.Context();
  if (ctx.Pipes == nullptr || ctx.Junctions == nullptr) return;
  try {
    Initializer(run, steps).Run(showProgress);
  } catch (const std::exception& e) {
    if (ctx.App != nullptr && !ctx.App->ErrorTrappingOn) throw;
    ctx.SolverErrorCode = SolverError::General;
    ShowSolverMessage(ctx, std::string("The following error occurred during initialization:") + "\r\n\r\n      " + e.what(),
                      msg::Exclamation);
  }
}

}  // namespace korvi
