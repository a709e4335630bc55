#include "files/settings/application_sections.h"

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

namespace {

std::string UpperText(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

//! The section as the keyed reader loads it from a file other than the
//! settings file (a database providing the section).
bool ReadFileSection(const std::string& path, const std::string& heading, KeyedTextReader& keys) {
  TextInputFile file;
  if (!file.Open(path)) return false;
  int32_t count = 0;
  keys.ReadSectionVariables(file, heading, count);
  return count > 0;
}

}  // namespace

void LoadINIControlsDefaults(IniControls& c) {
  const IniControls d;
  c.TeeLossType = d.TeeLossType;
  c.ForceUpdateConnections = d.ForceUpdateConnections;
  c.CheckRelaxResistance = d.CheckRelaxResistance;
  c.ResistanceTol = d.ResistanceTol;
  c.DisableEnthalpyMatchLogic = d.DisableEnthalpyMatchLogic;
  c.AlwaysCenterOwner = d.AlwaysCenterOwner;
  c.UseImprovedStagStaticMethod = d.UseImprovedStagStaticMethod;
  c.WorkspaceScaleFactor = d.WorkspaceScaleFactor;
  c.MinNormalValue = d.MinNormalValue;
  c.CostDebugStartIter = d.CostDebugStartIter;
  c.CostDebugEndIter = d.CostDebugEndIter;
  c.CTMINPad = d.CTMINPad;
}

void ParseINIControls(const KeyedTextReader& keys, IniControls& c, AppContext& app, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string v;
  if (LookupKey(keys, "TeeLossType", v, ErrLocation)) c.TeeLossType = TextToInteger(v);
  if (LookupKey(keys, "ForceUpdateConnections", v, ErrLocation)) c.ForceUpdateConnections = TextToInteger(v);
  if (LookupKey(keys, "ShowDeveloperMenu", v, ErrLocation)) c.ShowDeveloperMenu = TextToBoolean(v);
  if (LookupKey(keys, "EXE_Mode", v, ErrLocation)) {
    c.EXE_Mode = TextToInteger(v);
    app.ErrorTrappingOn = *c.EXE_Mode != 0;
  }
  if (LookupKey(keys, "MaxVRImages", v, ErrLocation)) c.MaxVRImages = TextToInteger(v);
  if (LookupKey(keys, "Win9xIconLimit", v, ErrLocation)) c.Win9xIconLimit = TextToInteger(v);
  if (LookupKey(keys, "CheckRelaxResistance", v, ErrLocation)) c.CheckRelaxResistance = TextToInteger(v) != 0;
  if (LookupKey(keys, "ResistanceTol", v, ErrLocation)) c.ResistanceTol = TextToSingle(v, true);
  if (LookupKey(keys, "DisableEnthalpyMatchLogic", v, ErrLocation)) c.DisableEnthalpyMatchLogic = TextToBoolean(v);
  if (LookupKey(keys, "AlwaysCenterOwner", v, ErrLocation)) c.AlwaysCenterOwner = TextToBoolean(v);
  if (LookupKey(keys, "UseImprovedStagStaticMethod", v, ErrLocation)) c.UseImprovedStagStaticMethod = TextToBoolean(v);
  if (LookupKey(keys, "WorkspaceScaleFactor", v, ErrLocation)) c.WorkspaceScaleFactor = TextToInteger(v);
  if (LookupKey(keys, "MinNormalValue", v, ErrLocation)) c.MinNormalValue = TextToDouble(v, true);
  if (LookupKey(keys, "CostDebugStartIter", v, ErrLocation)) c.CostDebugStartIter = TextToInteger(v);
  if (LookupKey(keys, "CostDebugEndIter", v, ErrLocation)) c.CostDebugEndIter = TextToInteger(v);
  if (LookupKey(keys, "CTMINPad", v, ErrLocation)) c.CTMINPad = TextToSingle(v, true);
}

void Read_INI_INIControls(const SettingsFile& settings, IniControls& controls, AppContext& app) {
  LoadINIControlsDefaults(controls);
  KeyedTextReader keys;
  switch (settings.ReadSection("[INI Controls]", keys)) {
    case SettingsFile::SectionState::Found: {
      std::string err;
      ParseINIControls(keys, controls, app, err);
      return;
    }
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(" [INI Controls] section.", "Korvi", " default parameters were used.",
                               "Opening " + settings.Path());
      LoadINIControlsDefaults(controls);
      return;
    case SettingsFile::SectionState::Absent:
      return;
  }
}

void Read_INI_AdvancedFeatures(const SettingsFile& settings, AdvancedFeatures& f) {
  f.SpecialValveCurve = false;
  KeyedTextReader keys;
  if (settings.ReadSection("[Advanced Features]", keys) != SettingsFile::SectionState::Found) return;
  std::string v;
  auto flag = [&](const char* key, bool& target) {
    target = false;
    if (LookupKey(keys, key, v)) target = TextToBoolean(v);
  };
  flag("SpecialValveCurve", f.SpecialValveCurve);
  flag("StaticPressure", f.StaticPressure);
  f.NusseltCorrelation = 0;
  if (LookupKey(keys, "NusseltCorrelation", v)) f.NusseltCorrelation = TextToInteger(v);
  flag("UseFilmReynolds", f.UseFilmReynolds);
  flag("UseAlternateSmoothFriction", f.UseAlternateSmoothFriction);
  flag("UseAlternateMomentumMixing", f.UseAlternateMomentumMixing);
}

bool Read_INI_Highlight(const SettingsFile& settings, HighlightSettings& h) {
  TextInputFile probe;
  if (!probe.Open(settings.Path())) return false;
  h = HighlightSettings{};
  KeyedTextReader keys;
  if (settings.ReadSection("[Highlight]", keys) != SettingsFile::SectionState::Found) return true;
  std::string v;
  if (LookupKey(keys, "Highlight", v)) h.Highlight = TextToBoolean(v);
  if (LookupKey(keys, "HotSpot", v)) h.HotSpot = TextToInteger(v) != 0;
  return true;
}

std::vector<std::string> BuildHighlightLines(const HighlightSettings& h) {
  return {std::string("Highlight= ") + TrueFalseText(h.Highlight), "HotSpot= " + BooleanToNumberText(h.HotSpot)};
}

bool Write_INI_Highlight(SettingsFile& settings, const HighlightSettings& h) {
  return settings.RewriteSection("[Highlight]", BuildHighlightLines(h));
}

std::string Read_INI_AnnotationDefaults(const SettingsFile& settings) {
  TextInputFile file;
  if (!file.Open(settings.Path())) return {};
  while (!file.AtEnd()) {
    if (UpperText(file.ReadLine()) != "[ANNOTATION DEFAULTS]") continue;
    if (file.AtEnd()) return {};
    const std::string line = TrimSpaces(file.ReadLine());
    if (UpperText(line.substr(0, 8)) != "ANNOTDEF") return {};
    return TrimSpaces(line.size() > 9 ? line.substr(9) : std::string());
  }
  return {};
}

bool Write_INI_AnnotationDefaults(SettingsFile& settings, const std::string& annotDef) {
  return settings.RewriteSection("[Annotation Defaults]", {"AnnotDef= " + annotDef});
}

GraphPrefs LoadGraphPrefDefaults() { return GraphPrefs{}; }

void ParseGraphPreferences(const KeyedTextReader& keys, GraphPrefs& prefs, bool AllRequired, std::string& ErrLocation) {
  std::string v;
  std::string err;
  if (LookupKey(keys, "Palette", v, err)) prefs.Palette = TextToInteger(v);
  else if (AllRequired) return void(ErrLocation = err);
  if (LookupKey(keys, "BackgroundColor", v, err)) prefs.BackgroundColor = TextToInteger(v);
  else if (AllRequired) return void(ErrLocation = err);
  for (auto [key, values] : {std::pair{"GraphLineThickness", &prefs.GraphLineThickness},
                             std::pair{"GraphLineColor", &prefs.GraphLineColor}}) {
    if (!LookupKey(keys, key, v, err)) {
      if (AllRequired) return void(ErrLocation = err);
      continue;
    }
    int32_t position = 0;
    int16_t status = 0;
    for (int16_t& item : *values) {
      int16_t n = item;
      GetNextIntegerField(v, position, SepType::Comma, n, status);
      if (status == FieldStatus::Read) item = n;
    }
  }
  ErrLocation.clear();
}

std::vector<std::string> WriteGraphPreferences(const GraphPrefs& prefs) {
  std::string thickness = "GraphLineThickness=", colour = "GraphLineColor=";
  for (int16_t t : prefs.GraphLineThickness) thickness += IntegerToText(t) + ",";
  for (int16_t c : prefs.GraphLineColor) colour += IntegerToText(c) + ",";
  return {"Palette=" + IntegerToText(prefs.Palette), "BackgroundColor=" + IntegerToText(prefs.BackgroundColor),
          thickness, colour};
}

namespace {
std::string GraphHeading() { return "[GRAPH PREFERENCES]"; }
}  // namespace

void Read_INI_GraphPreferences(const SettingsFile& settings, GraphPrefs& prefs, int16_t allowDatabase,
                               const SectionProviderFn& provider,
                               const std::function<void(const KeyedTextReader&)>& keysRead) {
  KeyedTextReader keys;
  std::string err;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kGraphPrefsSection); path && ReadFileSection(*path, GraphHeading(), keys)) {
      ParseGraphPreferences(keys, prefs, false, err);
      if (keysRead) keysRead(keys);
      return;
    }
  }
  prefs = LoadGraphPrefDefaults();
  switch (settings.ReadSection(GraphHeading(), keys)) {
    case SettingsFile::SectionState::Found:
      ParseGraphPreferences(keys, prefs, false, err);
      if (keysRead) keysRead(keys);
      return;
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(" custom graph preferences. ", "Korvi", " default graph preferences were used.",
                               "Can't find heading " + GraphHeading());
      prefs = LoadGraphPrefDefaults();
      return;
    case SettingsFile::SectionState::Absent:
      return;
  }
}

bool Write_INI_GraphPreferences(SettingsFile& settings, const GraphPrefs& prefs) {
  return settings.RewriteSection(GraphHeading(), WriteGraphPreferences(prefs));
}

}  // namespace korvi
