#pragma once
//! \file model_data_prefs.h
//! \brief The Model Data preferences (which input parameters the Model Data
//! window lists for pipes and for each junction type, the scenario display,
//! row colours and change highlighting) and the model file's font
//! preferences (the printer font).
//!
//! The parameter lists belong to the template pipe and junction; the
//! record carries them as plain lists (MDParamLists) that their owners take
//! over, so the section is read and written without the templates.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "files/settings/application_sections.h"
#include "files/settings/window_layout.h"

namespace korvi {

class KeyedTextReader;
class SettingsFile;

inline constexpr const char* kModelDataPrefsHeading = "[MODEL DATA PREFERENCES]";
inline constexpr int16_t kModelDataPrefsSection = 9;
inline constexpr const char* kFontPrefsHeading = "[FONT PREFERENCES]";

//! The junction types the program offers, in the order their lines are stored.
inline constexpr int16_t kOfferedJunctionTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26};

//! The Model Data parameter lists of the template pipe and of the template
//! junction per offered type (parameter numbers in display order, each once).
struct MDParamLists {
  std::vector<int16_t> Pipe;
  std::map<int16_t, std::vector<int16_t>> Junction;
  bool operator==(const MDParamLists&) const = default;
};

//! ModelDataPrefs.
struct ModelDataPrefsRecord {
  int32_t MDDisplayType = 0;  //!< 0 the current scenario only, 1 with its ancestors
  std::vector<int32_t> ScenarioColors = {16710616, 12123134, 16777215};
  int16_t MDChangeType = 1;  //!< 0 none, 1 colour, 2 border, 3 colour and border
  int32_t MDChangeColor = 8453888;
  MDParamLists Lists;
  int16_t ScenarioColorCount() const { return static_cast<int16_t>(ScenarioColors.size()); }
  bool operator==(const ModelDataPrefsRecord&) const = default;
};

//! LoadMDDefaults: the record's defaults; the lists from \p listDefaults
//! (the templates' SetMDDefaults), left empty when it is not given.
void LoadMDDefaults(ModelDataPrefsRecord& prefs, const std::function<MDParamLists()>& listDefaults = {});

std::vector<std::string> BuildModelDataPreferenceLines(const ModelDataPrefsRecord& prefs);
//! Missing keys leave their values; a parameter number listed twice is kept
//! once, junction lines of types not offered are not read, colours that do
//! not read are left out.
void ParseModelDataPreferences(const KeyedTextReader& keys, ModelDataPrefsRecord& prefs, std::string& ErrLocation);

//! The user default (allowDatabase 1: a connected database providing
//! section 9 first).  No section: the defaults, no message.
void Read_INI_ModelDataPreferences(const SettingsFile& settings, ModelDataPrefsRecord& prefs, int16_t allowDatabase,
                                   const SectionProviderFn& provider = {},
                                   const std::function<MDParamLists()>& listDefaults = {});
bool Write_INI_ModelDataPreferences(SettingsFile& settings, const ModelDataPrefsRecord& prefs);

//! The four lines of the model file's "[FONT PREFERENCES]".
std::vector<std::string> BuildFontPreferenceLines(const PrinterFontRecord& font);
//! Reads the font keys; the size is kept within 8 to 14 points (above 14.5
//! it becomes 14, below 7.5 it becomes 8).
void ParseFontPreferences(const KeyedTextReader& keys, PrinterFontRecord& font, std::string& ErrLocation);

}  // namespace korvi
