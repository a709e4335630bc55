#pragma once
//! \file toolbox_prefs.h
//! \brief The toolbox preferences (ToolboxPrefs): the place, icon and icon
//! rotation of each junction type's tool on the workspace toolbox, with
//! their application defaults, the "[TOOLBOX PREFERENCES]" section and the
//! layout of the toolbox images computed from the table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "files/settings/application_sections.h"

namespace korvi {

class KeyedTextReader;
class SettingsFile;
struct AppContext;

inline constexpr const char* kToolboxPrefsHeading = "[TOOLBOX PREFERENCES]";
inline constexpr int16_t kToolboxPrefsSection = 6;
inline constexpr int kToolboxTypeCount = 27;

//! One junction type's tool.
struct ToolboxPref {
  int16_t Position = 0;  //!< > 0 toolbox place; < 0 minus the not-used place; 0 not offered
  int16_t Icon = 1;
  int16_t Rotation = 0;
  int16_t DefaultPosition = 0;
  int16_t DefaultIcon = 1;
  int16_t DefaultRotation = 0;
  int16_t ShowShortcutButton = -1;  //!< used in element 1 only
  int16_t ShowShortcutLabel = -1;   //!< used in element 1 only
  bool operator==(const ToolboxPref&) const = default;
};

//! ToolboxPrefs: elements 1..27 by junction type.
using ToolboxPrefsTable = OneBased<ToolboxPref>;

//! True for the offered junction types (1 to 17, 20, 21, 26).
bool IsOfferedJunctionType(int type);

//! The whole table at its application defaults.
ToolboxPrefsTable LoadToolboxPrefDefaults();

std::vector<std::string> WriteToolboxPreferences(const ToolboxPrefsTable& prefs);
//! Reads the section over \p prefs.  A failure (no tools used, a missing
//! list, a type above 27) shows "There was an error reading the Toolbox
//! Preferences", loads the defaults and sets \p ErrLocation to "Reading
//! Toolbox Preferences".
void ParseToolboxPreferences(const KeyedTextReader& keys, ToolboxPrefsTable& prefs, AppContext& app,
                             std::string& ErrLocation);

void Read_INI_ToolboxPreferences(const SettingsFile& settings, ToolboxPrefsTable& prefs, AppContext& app,
                                 int16_t allowDatabase, const SectionProviderFn& provider = {});
bool Write_INI_ToolboxPreferences(SettingsFile& settings, const ToolboxPrefsTable& prefs);

//! Version 3 model files: Relief Valve moves to the place after Check Valve.
void InsertReliefValveTool(ToolboxPrefsTable& prefs);

//! Where one toolbox image goes (twips).
struct ToolboxImagePlace {
  int Type = 0;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
//! The measures the arrangement starts from (twips).
struct ToolboxMetrics {
  int32_t ToolWidth = 480;         //!< W: the pipe tool's width
  int32_t PixelX = 15, PixelY = 15;  //!< twips per pixel across and down
  int32_t ShortcutTop = 0, ShortcutHeight = 0;
  int32_t BackgroundWidth = 1000;
};
struct ToolboxLayout {
  int32_t SelectionTop = 0;  //!< top of the selection and pipe tools
  int32_t ZoomTop = 0;       //!< top of the zoom-select and annotation tools
  bool ShortcutVisible = false;
  std::vector<ToolboxImagePlace> Tools;  //!< visible junction tools, in type order
  int32_t LabelTop = 0, LabelLeft = 0, LabelWidth = 0;
};
//! ArrangeWorkspaceToolbox: places the junction tools in two columns; types
//! not offered get position 0.
ToolboxLayout ArrangeWorkspaceToolbox(ToolboxPrefsTable& prefs, const ToolboxMetrics& metrics);

}  // namespace korvi
