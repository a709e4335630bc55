#include "output/driver/checks/compressor_checks.h"

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/junctions/compressor_output_values.h"
#include "output/junctions/junction_result_services.h"
#include "output/junctions/junction_state.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

float SpeedRatio(const CheckEnv& env, int16_t j) {
  return env.Out->Services != nullptr ? env.Out->Services->CompressorSpeedRatio(j) : 1.0f;
}

}  // namespace

float GetCompressorRunoutMassFlow(const CheckEnv& env, int16_t jct) {
  float result = 1e30f;
  const CJctCommon& j = env.Jct(jct);
  const CJctCompressor* c = j.JCompressor();
  if (c == nullptr || c->CurrentConfig <= 0) return result;
  const CCompressorConfiguration* config = c->CompConfig(c->CurrentConfig);
  const UnitConverter* u = env.Pipes().Units;
  if (config == nullptr || u == nullptr || !IsSpecified(config->RunoutFlowUnits)) return result;
  const double speed = SpeedRatio(env, jct);
  if (config->RunoutFlowType != 0) {
    result = static_cast<float>(speed * config->RunoutFlow * u->MassFlowToLbmPerSecFactor(config->RunoutFlowUnits));
  } else {
    const int16_t p = j.PipeIndex(1);
    const double rho = p >= 1 && p <= env.PipeCount() ? env.Pipe(p).OutputRhoStatic(2) : 0.0;
    result = static_cast<float>(speed * config->RunoutFlow * rho *
                                u->VolumeFlowToCuFtPerSecFactor(config->RunoutFlowUnits));
  }
  return result;
}

void AddCompressorWarnings(const CheckEnv& env) {
  CheckSink& sink = *env.Sink;
  for (int16_t j : env.JunctionIndexByNumber()) {
    const CJctCommon& jct = env.Jct(j);
    if (jct.JctType != JctTypeNum::Compressor) continue;
    const CJctCompressor* c = jct.JCompressor();
    if (c == nullptr) continue;
    const std::string number = std::to_string(jct.Number());
    if (c->IsFixedFlowCompressor()) {
      const float drop = GetJunctionStagnationPressureDrop(*env.Out, j);
      const float rise = -drop;
      if (!IsUndefined(drop) && rise < 0.0f && jct.SolutionStatus != 10) {
        sink.RaiseWarningLevel(warninglevel::Warning);
        sink.AddWarningLine(
            env.WarningLine("WARNING", env.Lang(10, "Junction xxxx Compressor/Fan Added Negative Pressure", number)));
      }
    }
    if (c->CompressorType() == 0 && c->CurrentConfig > 0) {
      const float runout = GetCompressorRunoutMassFlow(env, j);
      double legFlow = 0.0;
      const int16_t p = jct.PipeIndex(1);
      if (p >= 1 && p <= env.PipeCount() && env.Solver != nullptr) {
        const int16_t leg = static_cast<int16_t>(std::abs(env.Pipe(p).PipeInWhichLeg));
        if (leg >= 1 && leg <= env.Solver->LegCount()) legFlow = env.Solver->Legs[static_cast<size_t>(leg)].FlowLeg;
      }
      const CCompressorConfiguration* config = c->CompConfig(c->CurrentConfig);
      if (config != nullptr && IsSpecified(config->RunoutFlowUnits) && legFlow > runout) {
        sink.RaiseWarningLevel(warninglevel::Warning);
        sink.AddWarningLine(env.WarningLine(
            "WARNING", env.Lang(10, "Junction xxxx Exceeded Runout Flow Rate of ", number) + " " +
                           env.Format(SpeedRatio(env, j) * config->RunoutFlow) + " " + config->RunoutFlowUnits));
      }
      if (!(legFlow >= 0.0)) {
        sink.RaiseWarningLevel(warninglevel::Critical);
        sink.AddWarningLine(env.WarningLine(
            "CRITICAL WARNING",
            env.Lang(10, "Junction xxxx Had Reverse Flow - Compressor/Fan Pressure Rise Could Not Be Predicted",
                     number)));
      }
    }
    if (c->CompressorType() == 0) {
      float efficiency = 0.0f;
      if (env.Steady()) {
        OneBased<int16_t> rows;
        rows.Resize(1);
        rows[1] = j;
        OneBased<double> values;
        values.Resize(1);
        GetCompressorOutputValues(*env.Out, 1, rows, values, 19, "", 1, false, -1, false);
        efficiency = static_cast<float>(values[1]);
        if (IsUndefined(efficiency)) efficiency = 0.0f;
      }
      const float percent = efficiency * 100.0f;
      if (percent > 100.0f) {
        sink.RaiseWarningLevel(warninglevel::Warning);
        sink.AddWarningLine(env.WarningLine(
            "WARNING",
            env.Lang(10, "Junction xxxx Compressore/Fan has an efficiency of yyyy", JunctionNameText(jct, true),
                     env.Format(percent)) +
                "%." + " " +
                env.Lang(10,
                         "This is over 100%. This may be due to a density sufficiently greater than the basis of the "
                         "power input data or an error in the power input data. This affects only the output values "
                         "for efficiency and power.")));
      }
    }
  }
}

}  // namespace korvi
