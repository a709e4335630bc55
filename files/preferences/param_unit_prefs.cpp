#include "files/preferences/param_unit_prefs.h"

#include <sstream>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"
#include "units/unit_lists.h"
#include "units/unit_preferences.h"
#include "units/unit_state.h"

namespace korvi {

bool ReadProvidedSection(const std::string& path, const std::string& heading, KeyedTextReader& keys) {
  TextInputFile file;
  if (!file.Open(path)) return false;
  int32_t count = 0;
  keys.ReadSectionVariables(file, heading, count);
  return count > 0;
}

void LoadParamPrefDefaults(ParamPrefsRecord& prefs, const UnitState& units) {
  const int16_t highlight = prefs.Highlight;
  prefs = ParamPrefsRecord{};
  prefs.Highlight = highlight;
  prefs.DefaultElevationUnits = units.PreferredUnits[0];
}

void SetPreferredUnitsToSystemDefaults(UnitState& units) {
  for (int i = 0; i < UnitFamilyIndex::Count; ++i)
    units.PreferredUnits[static_cast<size_t>(i)] = GetFamilyDefaultUnit(units, i, units.CurrentUnitSystem);
}

std::string NumberFormText(long long value) {
  return (value < 0 ? "-" : " ") + IntegerToText(value < 0 ? -value : value) + " ";
}

std::vector<std::string> BuildParameterPreferenceLines(const ParamPrefsRecord& p) {
  return {"HGL/Pressure= " + NumberFormText(p.HGLPressure),
          "Flow Rate= " + NumberFormText(p.FlowRate),
          "Loss Model= " + NumberFormText(p.LossModel),
          "Elevation Specified= " + NumberFormText(p.ElevationSpecified),
          "Default Elevation= " + SingleToFileText(p.DefaultElevation) + ", " + TrimSpaces(p.DefaultElevationUnits),
          "PipeDesign= " + SingleToFileText(p.PipeDesign),
          "PipeDesignLosses= " + SingleToFileText(p.PipeDesignLosses),
          "PipeDesignHeatTransfer= " + SingleToFileText(p.PipeDesignHeatTransfer),
          "JctDesign= " + SingleToFileText(p.JctDesign),
          "CompressorDesign= " + SingleToFileText(p.CompressorDesign),
          "UseLastPipe= " + IntegerToText(p.UseLastPipe),
          "LastMaterial= " + p.LastMaterial,
          "LastSize= " + p.LastSize,
          "LastType= " + p.LastType,
          "DefaultMaterial= " + p.DefaultMaterial};
}

void ParseParameterPreferences(const KeyedTextReader& keys, ParamPrefsRecord& p, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string v;
  if (LookupKey(keys, "HGL/Pressure", v)) p.HGLPressure = TextToInteger(v);
  p.HGLPressure = 1;  // the only choice this program has
  if (LookupKey(keys, "Flow Rate", v)) p.FlowRate = TextToInteger(v);
  p.FlowRate = 1;
  if (LookupKey(keys, "Loss Model", v)) p.LossModel = TextToInteger(v);
  if (LookupKey(keys, "Elevation Specified", v)) p.ElevationSpecified = TextToInteger(v);
  if (LookupKey(keys, "Default Elevation", v)) {
    float value = p.DefaultElevation;
    std::string units;
    std::string message = "Default Elevation";
    ParseValueAndUnits(v, value, units, message);
    if (!message.empty() || TrimSpaces(units).empty()) {
      ErrLocation = "Can't determine value and units for Default Elevation";
      return;
    }
    p.DefaultElevation = value;
    p.DefaultElevationUnits = TrimSpaces(units);
  }
  for (auto [key, field] : {std::pair{"PipeDesign", &p.PipeDesign}, std::pair{"PipeDesignLosses", &p.PipeDesignLosses},
                            std::pair{"PipeDesignHeatTransfer", &p.PipeDesignHeatTransfer},
                            std::pair{"JctDesign", &p.JctDesign}, std::pair{"CompressorDesign", &p.CompressorDesign}})
    if (LookupKey(keys, key, v)) *field = TextToSingle(v, true);
  if (LookupKey(keys, "UseLastPipe", v)) p.UseLastPipe = TextToInteger(v);
  if (LookupKey(keys, "DefaultMaterial", v)) p.DefaultMaterial = TrimSpaces(v);
  ErrLocation.clear();
}

std::vector<std::string> BuildUnitPreferenceLines(const UnitState& units) {
  std::vector<std::string> lines = BuildCustomUnitLines(units);
  lines.push_back("Unit System= " + NumberFormText(units.CurrentUnitSystem));
  std::string preferred = "Preferred Units= ";
  for (size_t i = 0; i < units.PreferredUnits.size(); ++i) preferred += (i ? "," : "") + units.PreferredUnits[i];
  lines.push_back(preferred + " ");
  for (std::string& line : BuildUnitAvailabilityLines(units)) lines.push_back(std::move(line));
  return lines;
}

void ParseUnitPreferences(const KeyedTextReader& keys, UnitState& units, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string message;
  RemoveAllCustomUnits(units);
  ReadCustomUnits(units, keys, message);
  std::string v;
  if (LookupKey(keys, "Unit System", v)) units.CurrentUnitSystem = TextToInteger(v);
  if (LookupKey(keys, "Preferred Units", v)) {
    int32_t position = 0;
    for (std::string& name : units.PreferredUnits) {
      std::string field;
      int16_t status = 0;
      GetNextField(v, position, SepType::Comma, field, status, true);
      if (status != FieldStatus::Read || field.empty()) break;
      name = field;
    }
  }
  for (int i = 0; i < UnitFamilyIndex::Count; ++i) {
    std::string& name = units.PreferredUnits[static_cast<size_t>(i)];
    if (GetUnitIndexInFamily(units, i, name) <= 0) name = GetFamilyDefaultUnit(units, i, units.CurrentUnitSystem);
  }
  ReadUnitAvailability(units, keys, message);
  ErrLocation.clear();
}

void Read_INI_ParameterPreferences(const SettingsFile& settings, ParamPrefsRecord& prefs, UnitState& units,
                                   int16_t allowDatabase, const SectionProviderFn& provider) {
  KeyedTextReader keys;
  std::string err;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kParameterPrefsSection);
        path && ReadProvidedSection(*path, kParameterPrefsHeading, keys)) {
      LoadParamPrefDefaults(prefs, units);
      ParseParameterPreferences(keys, prefs, err);
      return;
    }
  }
  const SettingsFile::SectionState state = settings.ReadSection(kParameterPrefsHeading, keys);
  if (state == SettingsFile::SectionState::Found) {
    LoadParamPrefDefaults(prefs, units);
    ParseParameterPreferences(keys, prefs, err);
    return;
  }
  if (state == SettingsFile::SectionState::Empty)
    settings.ReportReadError(" custom parameter preferences. ", "Korvi", " default parameter preferences were used.",
                             std::string("Can't find ") + kParameterPrefsHeading + " heading");
  SetPreferredUnitsToSystemDefaults(units);
  LoadParamPrefDefaults(prefs, units);
}

void Read_INI_UnitPreferences(const SettingsFile& settings, UnitState& units, int16_t allowDatabase,
                              const SectionProviderFn& provider) {
  KeyedTextReader keys;
  std::string err;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kUnitPrefsSection); path && ReadProvidedSection(*path, kUnitPrefsHeading, keys)) {
      ParseUnitPreferences(keys, units, err);
      return;
    }
  }
  SetPreferredUnitsToSystemDefaults(units);
  switch (settings.ReadSection(kUnitPrefsHeading, keys)) {
    case SettingsFile::SectionState::Found:
      ParseUnitPreferences(keys, units, err);
      return;
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(" custom unit preferences. ", "Korvi", " default unit preferences were used.",
                               std::string("Can't find ") + kUnitPrefsHeading + " heading");
      SetPreferredUnitsToSystemDefaults(units);
      return;
    case SettingsFile::SectionState::Absent:
      return;
  }
}

bool Write_INI_ParameterPreferences(SettingsFile& settings, const ParamPrefsRecord& prefs) {
  return settings.RewriteSection(kParameterPrefsHeading, BuildParameterPreferenceLines(prefs));
}

bool Write_INI_UnitPreferences(SettingsFile& settings, const UnitState& units) {
  return settings.RewriteSection(kUnitPrefsHeading, BuildUnitPreferenceLines(units));
}

}  // namespace korvi
