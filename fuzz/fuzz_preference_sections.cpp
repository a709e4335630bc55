// The preference sections of the settings and model files: arbitrary text
// read as each section into its record and written again.

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "files/preferences/model_data_prefs.h"
#include "files/preferences/output_prefs.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/preferences/toolbox_prefs.h"
#include "files/preferences/visual_report_prefs.h"
#include "files/preferences/workspace_prefs.h"
#include "files/settings/application_sections.h"
#include "files/settings/window_layout.h"
#include "fuzz/fuzz_support.h"
#include "units/unit_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvi;
  const std::string body = fuzz::Text(data, size);
  auto keys = [&](const char* heading) {
    TextInputFile file;
    file.OpenText(std::string(heading) + "\r\n" + body);
    KeyedTextReader reader;
    int32_t count = 0;
    reader.ReadSectionVariables(file, heading, count);
    return reader;
  };
  fuzz::QuietMessages quiet;
  AppContext app;
  app.Messages = &quiet;
  std::string err;

  WorkspacePrefsRecord workspace;
  const KeyedTextReader w = keys(kWorkspacePrefsHeading);
  ParseWorkspacePreferences(w, workspace, err);
  ParseWorkspaceSymbolPreferences(w, workspace, err);
  (void)BuildWorkspacePreferenceLines(workspace);

  ToolboxPrefsTable toolbox = LoadToolboxPrefDefaults();
  ParseToolboxPreferences(keys(kToolboxPrefsHeading), toolbox, app, err);
  InsertReliefValveTool(toolbox);
  (void)WriteToolboxPreferences(toolbox);
  (void)ArrangeWorkspaceToolbox(toolbox, ToolboxMetrics{});

  UnitState units;
  ParamPrefsRecord params;
  ParseParameterPreferences(keys(kParameterPrefsHeading), params, err);
  ParseUnitPreferences(keys(kUnitPrefsHeading), units, err);
  (void)BuildParameterPreferenceLines(params);
  (void)BuildUnitPreferenceLines(units);

  ModelDataPrefsRecord modelData;
  ParseModelDataPreferences(keys(kModelDataPrefsHeading), modelData, err);
  (void)BuildModelDataPreferenceLines(modelData);
  PrinterFontRecord font;
  ParseFontPreferences(keys(kFontPrefsHeading), font, err);

  OutputCatalogueRecord catalogues;
  for (auto& list : catalogues.Lists) list.resize(20);
  OutputSettingsRecord output;
  ParseOutputPreferences(keys(kOutputPrefsHeading), -1, output, catalogues);
  (void)WriteOutputPreferences(output, catalogues);

  VisualReportRecord visual;
  ParseVisualReportControlData(keys(kVisualPrefsHeading), visual, VRShowOptionsText(VisualReportRecord{}), err);
  (void)WriteVisualReportControlData(visual);

  IniControls controls;
  ParseINIControls(keys("[INI Controls]"), controls, app, err);
  GraphPrefs graph;
  ParseGraphPreferences(keys("[GRAPH PREFERENCES]"), graph, false, err);
  for (int window = 1; window <= kPrimaryWindowCount; ++window) {
    PrintSettings print;
    ParsePrintLine(body, window, print);
    (void)BuildPrintLine(print, window);
  }
  return 0;
}
