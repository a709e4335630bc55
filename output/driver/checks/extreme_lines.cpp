#include "output/driver/checks/extreme_lines.h"

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_state.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

struct Extreme {
  float Value;
  int16_t Number = 1;
  int16_t Side = 0;
};

void Update(Extreme& maximum, Extreme& minimum, float v, int16_t number, int16_t side) {
  if (!(v > UndefinedValueSingle(UndefinedKind::NoValue, true))) return;
  if (v > maximum.Value) maximum = {v, number, side};
  if (v < minimum.Value) minimum = {v, number, side};
}

void WriteLines(const CheckEnv& env, const Extreme& maximum, const Extreme& minimum, const char* maxKey,
                const char* minKey, bool pressure) {
  const std::string words[3] = {"", " " + env.Lang(2, "Inlet"), " " + env.Lang(2, "Outlet")};
  const std::string unit = pressure ? TrimSpaces(env.PreferredUnit(UnitFamilyIndex::Pressure))
                                    : env.PreferredUnit(UnitFamilyIndex::Temperature);
  const UnitConverter* u = env.Pipes().Units;
  for (const Extreme* e : {&maximum, &minimum}) {
    std::string value = env.Lang(2, "N/A"), where = env.Lang(2, "N/A");
    if (e->Side != 0) {
      float shown = e->Value;
      if (u != nullptr) shown = pressure ? u->ConvertPressure(shown, "", unit) : u->ConvertTemperature(shown, "", unit);
      value = env.Format(shown) + " " + unit;
      where = std::to_string(e->Number) + words[e->Side];
    }
    env.Sink->AddGeneralLine(env.Lang(8, e == &maximum ? maxKey : minKey, value, where));
  }
}

}  // namespace

void AddPressureExtremesLines(const CheckEnv& env) {
  Extreme maximum{-1e30f}, minimum{1e30f};
  for (int16_t j = 1; j <= env.JunctionCount(); ++j) {
    const CJctCommon& jct = env.Jct(j);
    if (jct.JctType != JctTypeNum::Tank)
      Update(maximum, minimum,
             static_cast<float>(GetJunctionPressure(*env.Out, j, JunctionPressureKind::StaticInlet)), jct.Number(), 1);
    Update(maximum, minimum, static_cast<float>(GetJunctionPressure(*env.Out, j, JunctionPressureKind::StaticOutlet)),
           jct.Number(), 2);
  }
  WriteLines(env, maximum, minimum, "Maximum Pressure is xxxx at Junction yyyy",
             "Minimum Pressure is xxxx at Junction yyyy", true);
}

void AddTemperatureExtremesLines(const CheckEnv& env) {
  Extreme maximum{0.0f}, minimum{1e10f};
  for (int16_t j = 1; j <= env.JunctionCount(); ++j) {
    const int16_t number = env.Jct(j).Number();
    Update(maximum, minimum, static_cast<float>(GetJunctionTemperature(*env.Out, j, "Inlet", true)), number, 1);
    Update(maximum, minimum, static_cast<float>(GetJunctionTemperature(*env.Out, j, "Outlet", true)), number, 2);
  }
  WriteLines(env, maximum, minimum, "Maximum Static Temperature is xxxx at Junction yyyy",
             "Minimum Static Temperature is xxxx at Junction yyyy", false);
}

}  // namespace korvi
