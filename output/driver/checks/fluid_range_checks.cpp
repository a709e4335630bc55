#include "output/driver/checks/fluid_range_checks.h"

#include <cstdlib>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/pipes/pipe.h"
#include "output/pipes/pipe_output_values.h"
#include "solver/solver_context.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

//! The pipe's leg is open (leg type below 6).
bool InOpenLeg(const CheckEnv& env, const CPipe& pipe) {
  if (env.Solver == nullptr) return true;
  const int16_t leg = static_cast<int16_t>(std::abs(pipe.PipeInWhichLeg));
  if (leg < 1 || leg > env.Solver->LegCount()) return true;
  return env.Solver->Legs[static_cast<size_t>(leg)].LegType < 6;
}

struct Units {
  std::string T, P;
  const UnitConverter* Conv;
  std::string Temp(double r) const {
    const float v = Conv != nullptr ? Conv->ConvertTemperature(static_cast<float>(r), "", T) : static_cast<float>(r);
    return GeneralNumberText(v) + " " + T;
  }
  std::string Pres(double psia) const {
    const float v = Conv != nullptr ? Conv->ConvertPressure(static_cast<float>(psia), "", P) : static_cast<float>(psia);
    return GeneralNumberText(v) + " " + P;
  }
};

Units DisplayUnits(const CheckEnv& env) {
  return {env.PreferredUnit(UnitFamilyIndex::Temperature), env.PreferredUnit(UnitFamilyIndex::Pressure),
          env.Pipes().Units};
}

void Group(const CheckEnv& env, bool& opened, const char* header) {
  if (opened) return;
  env.OpenGroup();
  env.Sink->AddWarningLine(env.WarningLine("WARNING", env.Lang(header[0] == 'T' ? 14 : 13, header) + ":"));
  opened = true;
}

std::string LowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void AddSaturationWarnings(const CheckEnv& env) {
  const int16_t method = env.Fluid.FluidPropertyMethod;
  if ((method != 2 && method != 4) || env.Properties == nullptr) return;
  const Units u = DisplayUnits(env);
  bool opened = false;
  const char* header = "Temperature is below the saturation line for the following";
  for (int16_t i : env.PipeIndexByNumber()) {
    const CPipe& pipe = env.Pipe(i);
    if (!InOpenLeg(env, pipe)) continue;
    for (int16_t end = 1; end <= 2; ++end) {
      const std::string endWord = LowerCase(env.Lang(2, end == 1 ? "Inlet" : "Outlet"));
      const double t = GetPipeStaticTemperature(env.Pipes(), i, end);
      if (method == 2) {
        for (int16_t s = 1; s <= env.Pipes().MixtureSpeciesCount; ++s) {
          if (!(pipe.OutputConc(s) > 0.0)) continue;
          float pp = 0.0f;
          const float tsat = env.Properties->SaturationTemperature(i, s, end, pp);
          if (!(static_cast<float>(t) < tsat)) continue;
          Group(env, opened, header);
          const std::string species = s <= static_cast<int16_t>(env.Pipes().MixtureSpeciesNames.Count())
                                          ? env.Pipes().MixtureSpeciesNames[static_cast<size_t>(s)]
                                          : std::string();
          env.Sink->AddWarningLine("\t" + env.Lang(2, "Pipe") + " " + std::to_string(pipe.Number()) + " " + endWord +
                                   ", " + env.Lang(2, "Fluid") + ",  " + env.Properties->FluidNameAlias(species) +
                                   ", " + " " + env.Lang(14, "Actual Temperature") + " = " + u.Temp(t) + ", " + " " +
                                   env.Lang(14, "Saturated Temperature") + " = " + u.Temp(tsat) + ", " + " " +
                                   env.Lang(14, "Partial Pressure") + " = " + u.Pres(pp));
          env.Sink->RaiseWarningLevel(warninglevel::Warning);
        }
      } else {
        float pp = 0.0f;
        const float tsat = env.Properties->SaturationTemperature(i, 0, end, pp);
        if (!(static_cast<float>(t) < tsat) || !(tsat > UndefinedValueSingle(UndefinedKind::NoSolution, true)))
          continue;
        Group(env, opened, header);
        env.Sink->AddWarningLine("\t" + env.Lang(2, "Pipe") + " " + std::to_string(pipe.Number()) + " " + endWord +
                                 ", " + env.Lang(14, "Actual Temperature") + " = " + u.Temp(t) + ", " + " " +
                                 env.Lang(14, "Saturated Temperature") + " = " + u.Temp(tsat));
        env.Sink->RaiseWarningLevel(warninglevel::Warning);
      }
    }
  }
}

void AddChempakRangeWarnings(const CheckEnv& env) {
  if (env.Fluid.FirstFluidType != 2 || env.Properties == nullptr) return;
  const Units u = DisplayUnits(env);
  bool opened = false;
  for (int16_t i : env.PipeIndexByNumber()) {
    const CPipe& pipe = env.Pipe(i);
    if (!InOpenLeg(env, pipe)) continue;
    for (int16_t end = 1; end <= 2; ++end) {
      double p = GetPipeStaticPressure(env.Pipes(), i, end);
      double t = GetPipeStaticTemperature(env.Pipes(), i, end);
      float limit = 0.0f;
      const int16_t status = env.Properties->ChempakRangeStatus(p, t, limit);
      if (status <= 0) continue;
      Group(env, opened, "Chempak temperature and/or pressure is out of range for the following");
      std::string line = "\t" + env.Lang(2, "Pipe") + " " + pipe.NumberAndName(false, 1, true) + " " +
                         env.Lang(2, end == 1 ? "Inlet" : "Outlet") + ",";
      if (status == 1 || status == 2)
        line += " " + env.Lang(13, "Actual Temperature") + " = " + u.Temp(t) + ", " + " " +
                env.Lang(13, status == 1 ? "Minimum Range of Temperature" : "Maximum Range of Temperature") + " = " +
                u.Temp(limit);
      else if (status == 3 || status == 4)
        line += " " + env.Lang(13, "Actual Pressure") + " = " + u.Pres(p) + ", " + " " +
                env.Lang(13, status == 3 ? "Miniumum Range of Pressure" : "Maximum Range of Pressure") + " = " +
                u.Pres(limit);
      env.Sink->AddWarningLine(line);
      env.Sink->RaiseWarningLevel(warninglevel::Warning);
    }
  }
}

void AddFluidTemperatureRangeWarnings(const CheckEnv& env) {
  const CheckFluidSetup& f = env.Fluid;
  if (f.FluidPropertyMethod != 1 || f.FirstFluidType != 1 || f.IndependentVariableType != 0) return;
  const UnitConverter* conv = env.Pipes().Units;
  auto toR = [&](float v) { return conv != nullptr ? conv->ConvertTemperature(v, f.TemperatureUnits, "deg. R") : v; };
  const float tmax = f.MaxTemp > 0.0f ? toR(f.MaxTemp) : 0.0f;
  const float tmin = f.MinTemp > 0.0f ? toR(f.MinTemp) : 0.0f;
  for (int16_t i = 1; i <= env.PipeCount(); ++i) {
    const CPipe& pipe = env.Pipe(i);
    if (!pipe.PipeClosedBy.empty()) continue;
    const float tin = static_cast<float>(pipe.OutputTemperatureStag(1));
    const float tout = static_cast<float>(pipe.OutputTemperatureStag(2));
    const std::string number = " " + std::to_string(pipe.Number()) + " ";
    auto line = [&](bool holds, float limit, const char* key) {
      if (!(limit > 0.0f) || !holds) return;
      env.Sink->RaiseWarningLevel(warninglevel::Warning);
      env.Sink->AddWarningLine(env.WarningLine("WARNING", env.Lang(13, key, number)));
    };
    line(tin > tmax, tmax, "Temperature at inlet of pipe xxxx is above max fluid temperature range.");
    line(tout > tmax, tmax, "Temperature at exit of pipe xxxx is above max fluid temperature range.");
    line(tin < tmin, tmin, "Temperature at inlet of pipe xxxx is below min fluid temperature range.");
    line(tout < tmin, tmin, "Temperature at exit of pipe xxxx is below min fluid temperature range.");
  }
}

}  // namespace korvi
