#include "output/driver/checks/mixture_flow_checks.h"

#include "common/text/not_specified.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_separator.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/pipes/pipe.h"
#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_result_services.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

//! The flow a junction sets, when it is tested.
bool SetFlow(const CheckEnv& env, int16_t j, std::string& units, float& value) {
  const CJctCommon& jct = env.Jct(j);
  if (jct.JctType == JctTypeNum::FlowKnown) {
    const CJctFlowKnown* f = jct.JFlowKnown();
    if (f == nullptr || f->Position() != 1) return false;
    units = f->FlowUnits;
    value = f->Flow();
  } else if (jct.JctType == JctTypeNum::Compressor) {
    const CJctCompressor* c = jct.JCompressor();
    if (c == nullptr) return false;
    if (c->CompressorType() == 2) {
      units = c->DesignFlowHeadUnits();
      value = c->DesignFlowHead();
    } else if (env.Junctions != nullptr && env.Junctions->IsControlFlowCompressor(j) &&
               env.Junctions->IsCompressorControlling(j)) {
      units = c->ControlUnits;
      value = c->ControlValue;
    } else {
      return false;
    }
  } else if (jct.JctType == JctTypeNum::ControlValve) {
    const CJctControlValve* cv = jct.JControlValve();
    if (cv == nullptr || cv->ValveType != 2) return false;
    units = cv->ControlUnits;
    value = cv->ControlValue;
  } else {
    return false;
  }
  return UnitConverter::IsStandardFlowUnit(units);
}

}  // namespace

void AddStandardFlowUnitWarnings(const CheckEnv& env) {
  const CheckFluidSetup& f = env.Fluid;
  if (f.FluidPropertyMethod != 2 || f.FluidCount <= 1 || !f.ConcentrationBalance) return;
  const UnitConverter* conv = env.Pipes().Units;
  PipeResultServices* services = env.Pipes().Services;
  if (conv == nullptr) return;
  // The mixture and the reference densities are the run's again afterwards.
  MixtureGuard guard(services);
  bool first = true;
  for (int16_t j : env.JunctionIndexByNumber()) {
    std::string units;
    float value = 0.0f;
    if (!SetFlow(env, j, units, value)) continue;
    const int16_t p = env.Jct(j).PipeIndex(1);
    if (p < 1 || p > env.PipeCount()) continue;
    const float flow = static_cast<float>(env.Pipe(p).OutputFlowPipe);
    if (services != nullptr) services->LoadPipeMixture(p);
    const float set = value * conv->MassFlowToLbmPerSecFactor(units);
    if (AreValuesClose(flow, set, 0.99999)) continue;
    env.Sink->RaiseWarningLevel(warninglevel::Critical);
    if (first) {
      env.OpenGroup();
      first = false;
    }
    env.Sink->AddWarningLine(env.WarningLine(
        "CRITICAL WARNING", env.Lang(14,
                                     "Junction xxxx uses normal or standard flow units like yyyy in a flow path with "
                                     "dynamic gas mixing. Flows cannot be calculated accurately unless GSC module "
                                     "is used.",
                                     JunctionNameText(env.Jct(j), true), units)));
  }
}

void AddSeparatorSpeciesWarnings(const CheckEnv& env) {
  const UnitConverter* conv = env.Pipes().Units;
  const PipeOutputContext& pc = env.Pipes();
  for (int16_t j = 1; j <= env.JunctionCount(); ++j) {
    const CJctCommon& jct = env.Jct(j);
    if (jct.JctType != JctTypeNum::Separator || jct.JSeparator() == nullptr) continue;
    const CJctSeparator& sep = *jct.JSeparator();
    const int16_t p = jct.PipeIndex(1);
    if (p < 1 || p > env.PipeCount()) continue;
    OneBased<double> values;
    values.Resize(static_cast<size_t>(env.PipeCount()));
    GetPipeOutputValues(env.Pipes(), values, 4, "lbm/sec", p, false, true, -1, false, OutputCaller::OutputWindow);
    const double m = values[static_cast<size_t>(p)];
    for (int16_t k = 1; k <= sep.NumSpecies(); ++k) {
      int16_t s = 0;
      for (int16_t n = 1; n <= pc.MixtureSpeciesCount && n <= static_cast<int16_t>(pc.MixtureSpeciesNames.Count());
           ++n) {
        if (UpperCase1252(pc.MixtureSpeciesNames[static_cast<size_t>(n)]) == UpperCase1252(sep.SpeciesName(k))) {
          s = n;
          break;
        }
      }
      if (s == 0) continue;
      const std::string species = pc.MixtureSpeciesNames[static_cast<size_t>(s)];
      const double in = env.Pipe(p).OutputConc(s) * m;
      const float r = sep.SpeciesFlowrate(k);
      const std::string number = std::to_string(jct.Number());
      if (r < 0.0f && in <= 0.0) {
        env.Sink->AddWarningLine(env.WarningLine(
            "WARNING",
            env.Lang(13, "Separator junction xxxx is trying to remove yyyy but none is entering junction.", number,
                     species)));
        env.Sink->RaiseWarningLevel(warninglevel::Warning);
        continue;
      }
      const float factor = conv != nullptr ? conv->MassFlowToLbmPerSecFactor(sep.FlowrateUnits) : 1.0f;
      if (!(static_cast<float>(in) < r * factor)) continue;
      const float back = conv != nullptr ? conv->LbmPerSecToMassFlowFactor(sep.FlowrateUnits) : 1.0f;
      env.Sink->AddWarningLine(env.WarningLine(
          "WARNING", env.Lang(13,
                              "Separator junction xxxx is trying to remove yyyy of zzzz but only aaaa is entering "
                              "junction.",
                              number, GeneralNumberText(r) + " " + sep.FlowrateUnits, species,
                              env.Format(in * back) + " " + sep.FlowrateUnits)));
      env.Sink->RaiseWarningLevel(warninglevel::Warning);
    }
  }
}

}  // namespace korvi
