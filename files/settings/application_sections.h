#pragma once
//! \file application_sections.h
//! \brief The application-wide sections of the settings file: "[INI
//! Controls]" (administrator and developer switches), "[Advanced
//! Features]" (alternative engineering models), "[Highlight]", "[Annotation
//! Defaults]" and "[GRAPH PREFERENCES]".

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvi {

class KeyedTextReader;
class SettingsFile;
struct AppContext;

//! "[INI Controls]".  Settings without a default keep their value when the
//! key is absent (std::nullopt: never set).
struct IniControls {
  int16_t TeeLossType = 2;
  int16_t ForceUpdateConnections = 0;
  std::optional<bool> ShowDeveloperMenu;
  std::optional<int16_t> EXE_Mode;
  std::optional<int16_t> MaxVRImages;
  std::optional<int16_t> Win9xIconLimit;
  bool CheckRelaxResistance = true;
  float ResistanceTol = 0.001f;
  bool DisableEnthalpyMatchLogic = false;
  bool AlwaysCenterOwner = false;
  bool UseImprovedStagStaticMethod = false;
  int16_t WorkspaceScaleFactor = 1;
  double MinNormalValue = 1e-8;
  int16_t CostDebugStartIter = -1;
  int16_t CostDebugEndIter = -1;
  float CTMINPad = -0.001f;
  bool operator==(const IniControls&) const = default;
};

//! LoadINIControlsDefaults: the settings that have a default get it.
void LoadINIControlsDefaults(IniControls& controls);
//! Looks the keys up in table order; \p ErrLocation holds the text of the
//! last lookup that failed.  "EXE_Mode" sets app.ErrorTrappingOn.
void ParseINIControls(const KeyedTextReader& keys, IniControls& controls, AppContext& app,
                      std::string& ErrLocation);
//! Reads "[INI Controls]" (defaults first).  A heading directly followed by
//! another heading is reported (" [INI Controls] section.").
void Read_INI_INIControls(const SettingsFile& settings, IniControls& controls, AppContext& app);

//! "[Advanced Features]".
struct AdvancedFeatures {
  bool SpecialValveCurve = false;
  bool StaticPressure = false;
  int16_t NusseltCorrelation = 0;
  bool UseFilmReynolds = false;
  bool UseAlternateSmoothFriction = false;
  bool UseAlternateMomentumMixing = false;
  bool operator==(const AdvancedFeatures&) const = default;
};
//! SpecialValveCurve is reset; when the section is there every other
//! setting is reset and then set from its key.
void Read_INI_AdvancedFeatures(const SettingsFile& settings, AdvancedFeatures& features);

//! "[Highlight]" (Options menu tools 1711 and 1714).
struct HighlightSettings {
  bool Highlight = true;
  bool HotSpot = false;
  bool operator==(const HighlightSettings&) const = default;
};
//! Highlight true and HotSpot false first, then the section's keys.  False
//! when the settings file could not be read (the record then unchanged).
bool Read_INI_Highlight(const SettingsFile& settings, HighlightSettings& highlight);
std::vector<std::string> BuildHighlightLines(const HighlightSettings& highlight);
bool Write_INI_Highlight(SettingsFile& settings, const HighlightSettings& highlight);

//! The annotation record of "[Annotation Defaults]" (empty when none).
std::string Read_INI_AnnotationDefaults(const SettingsFile& settings);
bool Write_INI_AnnotationDefaults(SettingsFile& settings, const std::string& annotDef);

//! Database section number of the graph preferences.
inline constexpr int16_t kGraphPrefsSection = 21;

//! "[GRAPH PREFERENCES]".
struct GraphPrefs {
  int16_t Palette = 5;
  int16_t BackgroundColor = 15;
  std::array<int16_t, 10> GraphLineThickness = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<int16_t, 10> GraphLineColor = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};
  bool operator==(const GraphPrefs&) const = default;
};
GraphPrefs LoadGraphPrefDefaults();
//! Missing keys leave the current values.
void ParseGraphPreferences(const KeyedTextReader& keys, GraphPrefs& prefs, bool AllRequired,
                           std::string& ErrLocation);
//! The four lines ("Palette=5", ..., "GraphLineColor=1,12,...,0,").
std::vector<std::string> WriteGraphPreferences(const GraphPrefs& prefs);

//! Where a user-default section is read from: the path of the first
//! connected database that provides section \p section (flag 1), or
//! nothing (flag 0 or 2, or no databases): the settings file.
using SectionProviderFn = std::function<std::optional<std::string>(int16_t section)>;

//! Reads the graph preferences: from the providing database when
//! \p allowDatabase is 1 and one provides the section (over the current
//! values), else from the settings file (defaults first).  \p keysRead, when
//! given, receives the key table for the workspace status-symbol parser.
void Read_INI_GraphPreferences(const SettingsFile& settings, GraphPrefs& prefs, int16_t allowDatabase,
                               const SectionProviderFn& provider,
                               const std::function<void(const KeyedTextReader&)>& keysRead = {});
bool Write_INI_GraphPreferences(SettingsFile& settings, const GraphPrefs& prefs);

}  // namespace korvi
