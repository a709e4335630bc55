#include "solver/junctions/jct_internal.h"

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_restriction.h"
#include "model/junctions/restrictions/restriction_loss.h"
#include "model/junctions/valves/check_relief_base.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/gas_dynamics.h"
#include "solver/pipeflow/pipe_flow_constants.h"

namespace korvi::jctmodels {

StoredEnd ReadEnd(const CPipe& pipe, int16_t end) {
  StoredEnd s;
  const int16_t e = end == 1 ? 1 : 2;
  s.P0 = pipe.OutputPressureStag(e);
  s.T0 = pipe.OutputTemperatureStag(e);
  s.Ps = pipe.OutputPressureStatic(e);
  s.Ts = pipe.OutputTemperatureStatic(e);
  s.Mach = pipe.OutputMachNumber(e);
  s.Gamma = pipe.OutputGamma(e) > 1.0 ? pipe.OutputGamma(e) : 1.4;
  s.Rg = pipe.OutputRg(e);
  s.Z = pipe.OutputZ(e) > 0.0 ? pipe.OutputZ(e) : 1.0;
  s.H0 = pipe.OutputEnthalpyStag(e);
  s.RhoStatic = pipe.OutputRhoStatic(e);
  s.Sonic = pipe.OutputASonic(e);
  if (s.Ps <= 0.0 || s.Ts <= 0.0) StaticState(s.P0, s.T0, s.Mach, s.Gamma, s.Ps, s.Ts);
  return s;
}

namespace {
template <class T>
void CopyCurve(const T& t, LossModelData& d) {
  d.FlowType = t.FlowType;
  d.CurveFitType = t.CurveFitType;
  d.PressureType = t.PressureType;
  d.FlowUnits = t.FlowUnits;
  d.PressureUnits = t.PressureUnits;
  for (int16_t i = 0; i < 5; ++i) d.Constants[static_cast<std::size_t>(i)] = t.CurveFitConstant(i);
}
}  // namespace

LossModelData LossModelOf(const CJctCommon& jct) {
  LossModelData d;
  const CJctType* t = jct.SpecificJunctionType();
  if (t == nullptr) return d;
  d.LossType = t->LossType();
  d.Multiplier = t->LossMultiplierValue();
  if (const auto* v = dynamic_cast<const CJctValve*>(t)) {
    CopyCurve(*v, d);
  } else if (const auto* c = dynamic_cast<const CJctCheckReliefBase*>(t)) {
    CopyCurve(*c, d);
  } else if (const auto* r = dynamic_cast<const CJctRestriction*>(t)) {
    CopyCurve(*r, d);
  } else if (const auto* l = dynamic_cast<const CJctRestrictionLoss*>(t)) {
    CopyCurve(*l, d);
  } else if (const auto* s = dynamic_cast<const CJctSpray*>(t)) {
    CopyCurve(*s, d);
  } else if (const auto* cv = dynamic_cast<const CJctControlValve*>(t)) {
    d.FlowType = 0;
    d.CurveFitType = cv->CurveFitType;
  } else {
    return d;
  }
  d.Has = true;
  return d;
}

void StaticState(double p0, double t0, double mach, double gamma, double& ps, double& ts) {
  if (mach <= 0.0) {
    ps = p0;
    ts = t0;
    return;
  }
  pipeflow::StagnationToStatic(p0, t0, mach, gamma > 1.0 ? gamma : 1.4, ps, ts);
}

double GasDensity(JunctionSolverEnv& env, double p, double t, double r, double z) {
  if (env.Fluid != nullptr && (r <= 0.0 || z <= 0.0)) {
    double rr = r > 0.0 ? r : -1.0;
    double zz = z > 0.0 ? z : -1.0;
    return env.Fluid->CalcGasDensity(p, t, rr, zz);
  }
  if (r <= 0.0 && env.Fluid != nullptr) r = env.Fluid->Settings().GasConstant;
  if (z <= 0.0) z = 1.0;
  if (r <= 0.0 || t <= 0.0) return 0.0;
  return p / (pipeflow::kDensityFactor * z * r * t);
}

double SonicVelocity(JunctionSolverEnv& env, double ts, double ps, double z, double gamma, double r) {
  if (env.Fluid != nullptr) return env.Fluid->GetSonicVelocity(ts, ps, z, gamma, r);
  return FluidPropertyEvaluator::SonicVelocity(ts, z, gamma, r);
}

bool Viscosity(JunctionSolverEnv& env, double ts, double ps, double& mu) {
  mu = 0.0;
  if (env.Fluid == nullptr) return false;
  mu = env.Fluid->CalcViscosity(ts, ps);
  return mu > 0.0 && std::isfinite(mu);
}

CRawDataSet* RawDataSetNamed(JunctionSolverEnv& env, const std::string& name) {
  if (env.RawData == nullptr) return nullptr;
  const int16_t idx = env.RawData->GetDataSetIndex(name);
  return idx >= 1 ? env.RawData->RawDataSet(idx) : nullptr;
}

double PipeFlow(const CPipe& pipe) { return pipe.OutputFlowPipe; }

}  // namespace korvi::jctmodels
