#pragma once
//! \file workspace_prefs.h
//! \brief The workspace preferences (WorkspacePrefs): colours, grid and
//! snapping, pipe line widths, junction icon size, label font, status
//! symbols and editing behaviours, with their application defaults and the
//! "[WORKSPACE PREFERENCES]" section that the model file, the settings file
//! and the stand-alone preference files share.
//!
//! The workspace itself applies the record (snap tool, drawing font, icon
//! size); the record here is plain data.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/settings/application_sections.h"

namespace korvi {

class KeyedTextReader;
class SettingsFile;

inline constexpr const char* kWorkspacePrefsHeading = "[WORKSPACE PREFERENCES]";
inline constexpr int16_t kWorkspacePrefsSection = 5;

//! The font of the workspace window, which the defaults take.
struct WorkspaceWindowFont {
  std::string Name = "Arial";
  float Size = 8.0f;
  bool Bold = false;
  bool Italic = false;
};

struct WorkspacePrefsRecord {
  int32_t PipeLabelColor = 0;
  int32_t JunctionLabelColor = 0;
  int32_t WorkspaceColor = 16777215;
  int32_t WorkspaceChildColor = 16777215;
  int32_t WorkspaceGrandChildColor = 16777215;
  int32_t WorkspaceOptimizedColor = 16777215;
  int32_t UndefinedColor = 255;
  int32_t PipeColor = 8421504;
  int32_t SelectColor = 255;
  int32_t ClosedJctColor = 255;
  int32_t WorkspaceGridColor = 16777088;
  int16_t GridLineStyle = -1;  //!< -1 no grid lines; else the dash style
  bool ShowGridLines = false;  //!< not stored: GridLineStyle >= 0
  int16_t GridSize = 0;        //!< 0 none, 1 fine, 2 medium, 3 coarse
  int16_t SnapToGrid = 0;      //!< only while GridSize is not 0
  std::string FontName = "Arial";
  float FontSize = 8.0f;
  int16_t FontBold = 0;
  int16_t FontItalic = 0;
  int16_t JunctionSize = 100;
  int16_t PipeThickness = 3;
  int16_t ClosedPipeStyle = 2;
  int16_t UseFlowSymbols = -1;
  std::string InflowSymbol = "v";
  std::string OutflowSymbol = "^";
  int16_t UseClosedSymbols = -1;
  int16_t ShowClosedJctBorder = -1;
  std::string ClosedPipeSymbol = "X";
  std::string ClosedJunctionSymbol = "X";
  std::string TransientSpecialConditionSymbol = "#";
  std::string TransientDataSymbol = "T";
  std::string GSCVariableSymbol = "V";
  std::string GSCGoalSymbol = "G";
  int16_t ReverseCtrl = -1;
  int16_t UseShiftForLabels = 0;
  int16_t ShowNameNumber = 1;  //!< 1 number, 2 name, 3 both
  int16_t JunctionLabelLocation = 0;
  int16_t ForceUpdateConnections = 0;  //!< from "[INI Controls]"; not stored here
  int16_t VaryThickness = 0;           //!< 0 fixed, 1 by diameter, 2 by the user's ranges
  //! (1,1) smallest and (1,2) largest inner diameter [ft]; (2,1) thinnest
  //! and (2,2) thickest line [pixels]; stored row by row at [0..3].
  std::array<float, 4> ThicknessParameters = {0.0f, 0.0f, 0.0f, 0.0f};
  std::string ThickUnits = "None";
  float ModelLargestDiameter = -999999.0f;   //!< not stored
  float ModelSmallestDiameter = 999999.0f;   //!< not stored
  int16_t IconSource = 0;
  int16_t AutoIncPipe = 1;
  int16_t AutoIncJct = 1;
  int16_t PipeArrow = 5;
  int16_t ReverseSelectBehavior = -1;
  int16_t Popup = -1;
  int16_t AutoAdjust = -1;
  float BackgroundPictureScaling = 1.0f;
  bool operator==(const WorkspacePrefsRecord&) const = default;
};

//! The defaults; the font from \p windowFont.  SnapToGrid,
//! ThicknessParameters, ThickUnits and ForceUpdateConnections are kept.
void LoadWorkspacePrefDefaults(WorkspacePrefsRecord& prefs, const WorkspaceWindowFont& windowFont = {});

//! Lines 1 to 36 and lines 37 to 47 of the section.
std::vector<std::string> WriteWorkspacePreferences(const WorkspacePrefsRecord& prefs);
std::vector<std::string> WriteWorkspaceSymbolPreferences(const WorkspacePrefsRecord& prefs);
//! Both, in the order every writer of the section uses.
std::vector<std::string> BuildWorkspacePreferenceLines(const WorkspacePrefsRecord& prefs);

//! Missing keys keep their fields ("PipeArrow": 5).  An unreadable
//! "Thickness Parameters" stops the parse ("Not enough data for Thickness
//! Parameters").
void ParseWorkspacePreferences(const KeyedTextReader& keys, WorkspacePrefsRecord& prefs, std::string& ErrLocation);
void ParseWorkspaceSymbolPreferences(const KeyedTextReader& keys, WorkspacePrefsRecord& prefs,
                                     std::string& ErrLocation);

//! The user default (defaults first, no message when the section is missing).
void Read_INI_WorkspacePreferences(const SettingsFile& settings, WorkspacePrefsRecord& prefs, int16_t allowDatabase,
                                   const SectionProviderFn& provider = {}, const WorkspaceWindowFont& windowFont = {});
bool Write_INI_WorkspacePreferences(SettingsFile& settings, const WorkspacePrefsRecord& prefs);

}  // namespace korvi
