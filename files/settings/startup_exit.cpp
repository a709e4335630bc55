#include "files/settings/startup_exit.h"

#include <fstream>

#include "common/files/file_paths.h"
#include "common/files/language.h"
#include "common/support/app_context.h"
#include "files/preferences/language_prefs.h"
#include "files/settings/general_prefs_section.h"

namespace korvi {

namespace {

//! Step 1 of both start-up readers: the settings file opens for reading.
bool SettingsReadable(const ProgramSettings& settings) {
  if (!settings.File) return false;
  std::ifstream in(settings.File->Path(), std::ios::binary);
  return in.is_open();
}

void Trace(const ProgramSettings& settings, const std::string& text) {
  if (settings.App->DiagnosticLevel < 4) return;
  try {
    WriteDebugLine(*settings.App, text);
  } catch (...) {
    // A trace line that cannot be written never stops the start-up.
  }
}

}  // namespace

bool StartSettings(ProgramSettings& settings) {
  AppContext& app = *settings.App;
  SetupGlobalPaths(app, settings.Paths);
  settings.File = std::make_unique<SettingsFile>(app, settings.Paths.Slot(PathSlot::SettingsFile).FileNameAndPath());
  const std::string oldPath =
      settings.OldSettingsPath ? *settings.OldSettingsPath
                               : settings.Paths.Slot(PathSlot::OldSettingsFile).FileNameAndPath();
  const bool created = settings.File->CreateIfMissing(oldPath);
  Read_INI_INIControls(*settings.File, settings.Controls, app);
  Trace(settings, "Starting to read the INI file General Preferences");
  Read_INI_GeneralPreferences(*settings.File, settings.General, settings.AutoSave, 1);
  ReadApplicationInitializationFile(settings);
  return created;
}

void ReadApplicationInitializationFile(ProgramSettings& settings) {
  if (!SettingsReadable(settings)) return;
  SettingsFile& file = *settings.File;
  Read_INI_Highlight(file, settings.Highlight);
  settings.LastFiles.Read(file);
  Read_INI_Primary(file, settings.Primary);
  settings.Language = Read_INI_LanguagePreferences(file, *settings.App);
  settings.App->LanguageStrings = settings.Language.get();
  Read_INI_GeneralPreferences(file, settings.General, settings.AutoSave, 0);
  Read_INI_AdvancedFeatures(file, settings.Advanced);
  Read_INI_PrinterFont(file, settings.PrinterFont);
}

void Read_INI_File(ProgramSettings& settings, int16_t allowDatabase) {
  if (!SettingsReadable(settings)) return;
  SettingsFile& file = *settings.File;
  const UserDefaultSectionReaders& r = settings.UserDefaults;
  const SectionProviderFn& provider = settings.SectionProvider;
  if (r.Units) r.Units(file, allowDatabase);
  else if (settings.Units) Read_INI_UnitPreferences(file, *settings.Units, allowDatabase, provider);
  if (r.ModelData) r.ModelData(file, allowDatabase);
  else Read_INI_ModelDataPreferences(file, settings.ModelData, allowDatabase, provider, settings.ModelDataListDefaults);
  if (r.Toolbox) r.Toolbox(file, allowDatabase);
  else Read_INI_ToolboxPreferences(file, settings.Toolbox, *settings.App, allowDatabase, provider);
  if (r.Parameters) r.Parameters(file, allowDatabase);
  else if (settings.Units) Read_INI_ParameterPreferences(file, settings.Params, *settings.Units, allowDatabase, provider);
  if (r.Workspace) r.Workspace(file, allowDatabase);
  else Read_INI_WorkspacePreferences(file, settings.Workspace, allowDatabase, provider, settings.WorkspaceFont);
  // Status-symbol keys in the graph section are taken as well.
  Read_INI_GraphPreferences(file, settings.Graph, allowDatabase, settings.SectionProvider,
                            [&](const KeyedTextReader& keys) {
                              std::string err;
                              ParseWorkspaceSymbolPreferences(keys, settings.Workspace, err);
                            });
}

void ReadProjectSettings(ProgramSettings& settings) {
  if (settings.File && settings.ReadDatabaseConnections) settings.ReadDatabaseConnections(*settings.File);
  Read_INI_File(settings, 1);
}

bool ReadLayoutAtStartup(ProgramSettings& settings) {
  settings.Layout = LayoutSettings{};
  if (settings.File) Read_INI_Layout(*settings.File, settings.Layout);
  return settings.Layout.LayoutRestored;
}

bool SaveSettingsOnExit(ProgramSettings& settings) {
  if (!settings.File) return false;
  SettingsFile& file = *settings.File;
  bool all = true;
  all &= settings.LastFiles.Write(file, settings.CurrentFolder);
  all &= Write_INI_Highlight(file, settings.Highlight);
  all &= Write_INI_GeneralPreferences(file, settings.General);
  all &= Write_INI_Primary(file, settings.Primary);
  if (settings.Primary.PrimarySave) all &= Write_INI_Layout(file, settings.Layout);
  return all;
}

void BackupSettingsOnExit(ProgramSettings& settings) {
  if (!settings.File) return;
  settings.File->BackupFileToLocations(settings.File->Path(), settings.General.BackupLocation);
  settings.File->BackupFileToLocations(settings.Paths.Slot(PathSlot::LocalUserData).FileNameAndPath(),
                                       settings.General.BackupLocation);
}

}  // namespace korvi
