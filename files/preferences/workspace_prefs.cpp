#include "files/preferences/workspace_prefs.h"

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

namespace {

std::string NumberFormFloat(float value) {
  return (value < 0 ? "-" : " ") + SingleToFileText(value < 0 ? -value : value) + " ";
}

std::string Symbol(const std::string& value) { return value.empty() ? std::string(" ") : value.substr(0, 1); }

}  // namespace

void LoadWorkspacePrefDefaults(WorkspacePrefsRecord& prefs, const WorkspaceWindowFont& windowFont) {
  WorkspacePrefsRecord d;
  d.SnapToGrid = prefs.SnapToGrid;
  d.ThicknessParameters = prefs.ThicknessParameters;
  d.ThickUnits = prefs.ThickUnits;
  d.ForceUpdateConnections = prefs.ForceUpdateConnections;
  d.FontName = windowFont.Name;
  d.FontSize = windowFont.Size;
  d.FontBold = windowFont.Bold ? -1 : 0;
  d.FontItalic = windowFont.Italic ? -1 : 0;
  prefs = d;
}

std::vector<std::string> WriteWorkspacePreferences(const WorkspacePrefsRecord& p) {
  auto n = [](const char* key, long long v) { return std::string(key) + "=" + NumberFormText(v); };
  std::string thickness;
  for (size_t i = 0; i < p.ThicknessParameters.size(); ++i)
    thickness += (i ? "," : "") + SingleToFileText(p.ThicknessParameters[i]);
  return {n("JunctionLabelColor", p.JunctionLabelColor),
          n("PipeLabelColor", p.PipeLabelColor),
          n("PipeColor", p.PipeColor),
          n("SelectColor", p.SelectColor),
          n("WorkspaceColor", p.WorkspaceColor),
          n("WorkspaceChildColor", p.WorkspaceChildColor),
          n("WorkspaceGrandChildColor", p.WorkspaceGrandChildColor),
          n("WorkspaceOptimizedColor", p.WorkspaceOptimizedColor),
          n("WorkspaceGridColor", p.WorkspaceGridColor),
          n("UndefinedColor", p.UndefinedColor),
          n("ClosedJctColor", p.ClosedJctColor),
          n("GridSize", p.GridSize),
          n("GridLineStyle", p.GridLineStyle),
          n("GridOn", p.SnapToGrid),
          n("Pipe Thickness", p.PipeThickness),
          n("Vary Thickness", p.VaryThickness),
          "Thickness Parameters=" + thickness,
          "Thick Units=" + p.ThickUnits,
          n("Closed Pipe Style", p.ClosedPipeStyle),
          n("Junction Size", p.JunctionSize),
          "Workspace Font Name=" + p.FontName,
          "Workspace Font Size=" + NumberFormFloat(p.FontSize),
          n("Workspace Font Bold", p.FontBold),
          n("Workspace Font Italic", p.FontItalic),
          n("Reverse CTRL", p.ReverseCtrl),
          n("Use Shift For Labels", p.UseShiftForLabels),
          n("ShowNameNumber", p.ShowNameNumber),
          n("JunctionLableLocation", p.JunctionLabelLocation),
          n("IconSource", p.IconSource),
          n("AutoIncPipe", p.AutoIncPipe),
          n("AutoIncJct", p.AutoIncJct),
          n("PipeArrow", p.PipeArrow),
          n("ReverseSelectBehavior", p.ReverseSelectBehavior),
          n("Popup", p.Popup),
          n("AutoAdjust", p.AutoAdjust),
          "BackgroundPictureScaling=" + SingleToFileText(p.BackgroundPictureScaling)};
}

std::vector<std::string> WriteWorkspaceSymbolPreferences(const WorkspacePrefsRecord& p) {
  return {"Use Flow Symbols=" + NumberFormText(p.UseFlowSymbols),
          "Inflow=" + p.InflowSymbol,
          "Outflow=" + p.OutflowSymbol,
          "Use Closed Symbols=" + NumberFormText(p.UseClosedSymbols),
          "Show Closed Jct Border=" + NumberFormText(p.ShowClosedJctBorder),
          "Pipes=" + p.ClosedPipeSymbol,
          "Junctions=" + p.ClosedJunctionSymbol,
          "Transient Data=" + p.TransientDataSymbol,
          "Transient Special Con=" + p.TransientSpecialConditionSymbol,
          "GSC Variable=" + p.GSCVariableSymbol,
          "GSC Goal=" + p.GSCGoalSymbol};
}

std::vector<std::string> BuildWorkspacePreferenceLines(const WorkspacePrefsRecord& prefs) {
  std::vector<std::string> lines = WriteWorkspacePreferences(prefs);
  for (std::string& l : WriteWorkspaceSymbolPreferences(prefs)) lines.push_back(std::move(l));
  return lines;
}

void ParseWorkspacePreferences(const KeyedTextReader& keys, WorkspacePrefsRecord& p, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string v;
  auto longKey = [&](const char* key, int32_t& field) {
    if (LookupKey(keys, key, v)) field = TextToLong(v);
  };
  auto intKey = [&](const char* key, int16_t& field) {
    if (LookupKey(keys, key, v)) field = TextToInteger(v);
  };
  longKey("JunctionLabelColor", p.JunctionLabelColor);
  longKey("PipeLabelColor", p.PipeLabelColor);
  longKey("PipeColor", p.PipeColor);
  longKey("SelectColor", p.SelectColor);
  longKey("WorkspaceColor", p.WorkspaceColor);
  p.WorkspaceChildColor = p.WorkspaceGrandChildColor = p.WorkspaceOptimizedColor = p.WorkspaceColor;
  longKey("WorkspaceChildColor", p.WorkspaceChildColor);
  longKey("WorkspaceGrandChildColor", p.WorkspaceGrandChildColor);
  longKey("WorkspaceOptimizedColor", p.WorkspaceOptimizedColor);
  longKey("WorkspaceGridColor", p.WorkspaceGridColor);
  longKey("UndefinedColor", p.UndefinedColor);
  longKey("ClosedJctColor", p.ClosedJctColor);
  intKey("GridSize", p.GridSize);
  if (LookupKey(keys, "GridOn", v)) p.SnapToGrid = p.GridSize != 0 ? TextToInteger(v) : int16_t{0};
  intKey("GridLineStyle", p.GridLineStyle);
  p.ShowGridLines = p.GridLineStyle >= 0;
  intKey("Pipe Thickness", p.PipeThickness);
  intKey("Vary Thickness", p.VaryThickness);
  if (LookupKey(keys, "Thickness Parameters", v)) {
    std::vector<float> values(5, 0.0f);
    int count = 4;
    int16_t status = 0;
    std::string message = "Thickness Parameters";
    ParseSingleArray(v, 1, count, values, status, message);
    if (!message.empty()) {
      ErrLocation = message;
      return;
    }
    for (size_t i = 0; i < 4; ++i) p.ThicknessParameters[i] = values[i + 1];
    if (p.ThicknessParameters[3] - p.ThicknessParameters[2] <= 0.0f && p.VaryThickness == 2) p.VaryThickness = 0;
  }
  if (LookupKey(keys, "Thick Units", v)) p.ThickUnits = v;
  intKey("Closed Pipe Style", p.ClosedPipeStyle);
  intKey("Junction Size", p.JunctionSize);
  if (LookupKey(keys, "Workspace Font Name", v)) p.FontName = v;
  if (LookupKey(keys, "Workspace Font Size", v)) p.FontSize = TextToSingle(v, true);
  intKey("Workspace Font Bold", p.FontBold);
  intKey("Workspace Font Italic", p.FontItalic);
  intKey("Reverse CTRL", p.ReverseCtrl);
  intKey("Use Shift For Labels", p.UseShiftForLabels);
  intKey("ShowNameNumber", p.ShowNameNumber);
  intKey("JunctionLableLocation", p.JunctionLabelLocation);
  intKey("IconSource", p.IconSource);
  intKey("AutoIncPipe", p.AutoIncPipe);
  intKey("AutoIncJct", p.AutoIncJct);
  p.PipeArrow = LookupKey(keys, "PipeArrow", v) ? TextToInteger(v) : int16_t{5};
  intKey("ReverseSelectBehavior", p.ReverseSelectBehavior);
  if (LookupKey(keys, "Popup", v)) p.Popup = TextToBoolean(v) ? -1 : 0;
  if (LookupKey(keys, "AutoAdjust", v)) p.AutoAdjust = TextToBoolean(v) ? -1 : 0;
  if (LookupKey(keys, "BackgroundPictureScaling", v)) p.BackgroundPictureScaling = TextToSingle(v, true);
  if (!(p.BackgroundPictureScaling > 0.0f)) p.BackgroundPictureScaling = 1.0f;
}

void ParseWorkspaceSymbolPreferences(const KeyedTextReader& keys, WorkspacePrefsRecord& p, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string v;
  if (LookupKey(keys, "Use Flow Symbols", v)) p.UseFlowSymbols = TextToInteger(v);
  if (LookupKey(keys, "Inflow", v)) p.InflowSymbol = Symbol(v);
  if (LookupKey(keys, "Outflow", v)) p.OutflowSymbol = Symbol(v);
  if (LookupKey(keys, "Use Closed Symbols", v)) p.UseClosedSymbols = TextToInteger(v);
  if (LookupKey(keys, "Show Closed Jct Border", v)) p.ShowClosedJctBorder = TextToInteger(v);
  for (auto [key, field] :
       {std::pair{"Pipes", &p.ClosedPipeSymbol}, std::pair{"Junctions", &p.ClosedJunctionSymbol},
        std::pair{"Transient Data", &p.TransientDataSymbol},
        std::pair{"Transient Special Con", &p.TransientSpecialConditionSymbol},
        std::pair{"GSC Variable", &p.GSCVariableSymbol}, std::pair{"GSC Goal", &p.GSCGoalSymbol}})
    if (LookupKey(keys, key, v)) *field = Symbol(v);
}

void Read_INI_WorkspacePreferences(const SettingsFile& settings, WorkspacePrefsRecord& prefs, int16_t allowDatabase,
                                   const SectionProviderFn& provider, const WorkspaceWindowFont& windowFont) {
  KeyedTextReader keys;
  std::string err;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kWorkspacePrefsSection);
        path && ReadProvidedSection(*path, kWorkspacePrefsHeading, keys)) {
      ParseWorkspacePreferences(keys, prefs, err);
      ParseWorkspaceSymbolPreferences(keys, prefs, err);
      return;
    }
  }
  LoadWorkspacePrefDefaults(prefs, windowFont);
  switch (settings.ReadSection(kWorkspacePrefsHeading, keys)) {
    case SettingsFile::SectionState::Found:
      ParseWorkspacePreferences(keys, prefs, err);
      ParseWorkspaceSymbolPreferences(keys, prefs, err);
      return;
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(" custom workspace preferences. ", "Korvi", " default workspace preferences were used.",
                               std::string("Can't find ") + kWorkspacePrefsHeading + " heading");
      LoadWorkspacePrefDefaults(prefs, windowFont);
      return;
    case SettingsFile::SectionState::Absent:
      return;
  }
}

bool Write_INI_WorkspacePreferences(SettingsFile& settings, const WorkspacePrefsRecord& prefs) {
  return settings.RewriteSection(kWorkspacePrefsHeading, BuildWorkspacePreferenceLines(prefs));
}

}  // namespace korvi
