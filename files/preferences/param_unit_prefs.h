#pragma once
//! \file param_unit_prefs.h
//! \brief The parameter preferences (ParamPrefs: what new pipes and
//! junctions start from) and the unit preferences (the unit system, the
//! preferred unit of each family, custom units and unit availability, kept
//! in the program's UnitState).  One writer and one parser per section
//! serve the model file, the settings file and the stand-alone preference
//! files, so each section has one form everywhere.

#include <cstdint>
#include <string>
#include <vector>

#include "files/settings/application_sections.h"

namespace korvi {

class KeyedTextReader;
class SettingsFile;
struct UnitState;

inline constexpr const char* kParameterPrefsHeading = "[PARAMETER PREFERENCES]";
inline constexpr const char* kUnitPrefsHeading = "[UNIT PREFERENCES]";
inline constexpr int16_t kParameterPrefsSection = 7;
inline constexpr int16_t kUnitPrefsSection = 8;

//! ParamPrefs without the unit state.  Booleans are 16-bit, true -1.
struct ParamPrefsRecord {
  int16_t HGLPressure = 1;
  int16_t FlowRate = 1;
  int16_t LossModel = 0;
  int16_t ElevationSpecified = 2;  //!< 0 unspecified, 1 DefaultElevation, 2 the last entered
  float DefaultElevation = 0.0f;
  std::string DefaultElevationUnits;
  int16_t Highlight = -1;  //!< the "[Highlight]" choice, kept here; not in these sections
  float PipeDesign = 1.0f;
  float PipeDesignLosses = 1.0f;
  float JctDesign = 1.0f;
  float CompressorDesign = 1.0f;
  float PipeDesignHeatTransfer = 1.0f;
  int16_t UseLastPipe = -1;
  std::string LastMaterial = "None";
  std::string LastSize = "None";
  std::string LastType = "None";
  std::string DefaultMaterial = "None";
  bool operator==(const ParamPrefsRecord&) const = default;
};

//! The parameter fields get their defaults; DefaultElevationUnits the
//! preferred length unit of \p units.  Highlight is left as it is.
void LoadParamPrefDefaults(ParamPrefsRecord& prefs, const UnitState& units);
//! Every family's preferred unit becomes its default unit for the unit system.
void SetPreferredUnitsToSystemDefaults(UnitState& units);

//! Integer in the number form of files: a blank (or "-"), the digits, a blank.
std::string NumberFormText(long long value);

//! The fifteen value lines of "[PARAMETER PREFERENCES]".
std::vector<std::string> BuildParameterPreferenceLines(const ParamPrefsRecord& prefs);
//! Missing keys leave their fields; HGL/Pressure and Flow Rate always end
//! as 1.  An unreadable "Default Elevation" stops the parse with
//! \p ErrLocation "Can't determine value and units for Default Elevation".
void ParseParameterPreferences(const KeyedTextReader& keys, ParamPrefsRecord& prefs, std::string& ErrLocation);

//! The lines of "[UNIT PREFERENCES]": custom units, "Unit System= ",
//! "Preferred Units= " and the 37 family lines.
std::vector<std::string> BuildUnitPreferenceLines(const UnitState& units);
//! Replaces the custom units, reads the unit system, the preferred units
//! (a name that is not an offered unit of its family becomes the family's
//! default) and the family availability lines.
void ParseUnitPreferences(const KeyedTextReader& keys, UnitState& units, std::string& ErrLocation);

//! The user-default sections (allowDatabase 1: a connected database that
//! provides the section is read in place of the settings file).
void Read_INI_ParameterPreferences(const SettingsFile& settings, ParamPrefsRecord& prefs, UnitState& units,
                                   int16_t allowDatabase, const SectionProviderFn& provider = {});
void Read_INI_UnitPreferences(const SettingsFile& settings, UnitState& units, int16_t allowDatabase,
                              const SectionProviderFn& provider = {});
bool Write_INI_ParameterPreferences(SettingsFile& settings, const ParamPrefsRecord& prefs);
bool Write_INI_UnitPreferences(SettingsFile& settings, const UnitState& units);

//! Reads \p heading of the file at \p path into \p keys; true when it has
//! value lines (a connected database supplying a user-default section).
bool ReadProvidedSection(const std::string& path, const std::string& heading, KeyedTextReader& keys);

}  // namespace korvi
