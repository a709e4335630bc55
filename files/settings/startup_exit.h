#pragma once
//! \file startup_exit.h
//! \brief The settings of one program run (ProgramSettings) and the fixed
//! order in which the settings file is read at start-up and partly
//! rewritten at exit.
//!
//! The shell drives start-up in this order (the steps between belong to
//! the main window):
//!   1. StartSettings: path objects and the settings file's path, the
//!      settings file created when missing, "[INI Controls]", "[General
//!      Preferences]" with the automatic save left alone, then
//!      ReadApplicationInitializationFile;
//!   2. while the project objects are made: ReadProjectSettings ("[Database
//!      Connections]", then Read_INI_File with allowDatabase 1);
//!   3. after the model or a new project is open: ReadLayoutAtStartup.
//! At exit, once the question about saving the model was not cancelled, the
//! shell stores its window state into Layout and Primary and calls
//! SaveSettingsOnExit, then BackupSettingsOnExit.
//!
//! The records are plain data; the shell applies them to its windows and
//! command bars after reading (Highlight to tools 1711 and 1714, Primary to
//! the command bars, Layout to the windows, ...).  Readers report their own
//! failures through the message service; these procedures add no message.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/paths/path_objects.h"
#include "files/preferences/general_prefs.h"
#include "files/preferences/model_data_prefs.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/preferences/toolbox_prefs.h"
#include "files/preferences/workspace_prefs.h"
#include "files/recent_files.h"
#include "files/settings/application_sections.h"
#include "files/settings/settings_file.h"
#include "files/settings/window_layout.h"

namespace korvi {

class CLanguage;

//! Readers of the user-default preference sections: one set here replaces
//! the built-in reader of its section.
struct UserDefaultSectionReaders {
  using Reader = std::function<void(SettingsFile& settings, int16_t allowDatabase)>;
  Reader Units, ModelData, Toolbox, Parameters, Workspace;
};

//! Everything the settings file holds for one program run.
struct ProgramSettings {
  explicit ProgramSettings(AppContext& app) : App(&app) {}
  AppContext* App;
  //! The path objects (slots 1..12); app.PathObjects points here once
  //! StartSettings has run.
  PathObjectTable Paths;
  //! The settings file at slot 5 (null before StartSettings).
  std::unique_ptr<SettingsFile> File;

  IniControls Controls;
  GeneralPrefsRecord General;
  CAutoSave AutoSave;
  RecentFiles LastFiles;
  HighlightSettings Highlight;
  AdvancedFeatures Advanced;
  PrimarySettings Primary;
  PrinterFontRecord PrinterFont;
  LayoutSettings Layout;
  GraphPrefs Graph;
  //! The program's unit state (unit system, preferred and custom units);
  //! the unit and parameter sections are read only when it is set.
  UnitState* Units = nullptr;
  ParamPrefsRecord Params;
  ModelDataPrefsRecord ModelData;
  //! The templates' default Model Data parameter lists.
  std::function<MDParamLists()> ModelDataListDefaults;
  ToolboxPrefsTable Toolbox = LoadToolboxPrefDefaults();
  WorkspacePrefsRecord Workspace;
  //! The workspace window's font (the workspace preference defaults take it).
  WorkspaceWindowFont WorkspaceFont;
  //! The output language object the start-up read made (app.LanguageStrings
  //! points at it).
  std::unique_ptr<CLanguage> Language;

  //! The connected database that provides a user-default section (see
  //! SectionProviderFn); empty: always the settings file.
  SectionProviderFn SectionProvider;
  //! Reads "[Database Connections]" into the project's databases (step 6).
  std::function<void(SettingsFile&)> ReadDatabaseConnections;
  UserDefaultSectionReaders UserDefaults;
  //! The folder shown for relative recent-file entries (the start-up folder).
  std::string CurrentFolder;
  //! Path of the previous version's settings file migrated when the
  //! settings file is missing (default: slot 11).
  std::optional<std::string> OldSettingsPath;
};

//! Start-up steps 1 to 5.  False when the settings file could not be
//! created (every section keeps its defaults).
bool StartSettings(ProgramSettings& settings);

//! "[Highlight]", "[Last Files]", "[Primary]", "[Language Preferences]",
//! "[General Preferences]" in full mode (the automatic save started or
//! stopped), "[Advanced Features]", "[Printer Font]".  Nothing when the
//! settings file cannot be opened.
void ReadApplicationInitializationFile(ProgramSettings& settings);

//! The user-default preference sections: unit, Model Data, toolbox,
//! parameter, workspace and graph preferences, each with \p allowDatabase
//! (1: a connected database may supply the section).  Nothing when the
//! settings file cannot be opened.
void Read_INI_File(ProgramSettings& settings, int16_t allowDatabase);

//! Start-up step 6: "[Database Connections]", then Read_INI_File(1).
void ReadProjectSettings(ProgramSettings& settings);

//! Start-up step 7: "[Layout]".  True when a primary window got a layout
//! (otherwise the shell shows the Workspace window itself).
bool ReadLayoutAtStartup(ProgramSettings& settings);

//! Rewrites "[Last Files]", "[Highlight]", "[General Preferences]",
//! "[Primary]" and, when Primary.PrimarySave is set, "[Layout]"; a failure
//! of one section does not stop the next.  True when every section was
//! written.
bool SaveSettingsOnExit(ProgramSettings& settings);

//! Copies the settings file and then the local user database
//! ("Krv_User4.DAT", slot 1) to the backup locations of the general
//! preferences.
void BackupSettingsOnExit(ProgramSettings& settings);

}  // namespace korvi
