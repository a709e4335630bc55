#pragma once
//! \brief The running program around its main window: the desktop
//! services, the program context, the open model, the command dispatcher
//! with the commands of the File, Edit, View, Analysis, Arrange, Database,
//! Options, Window and Help menus, and the start-up sequence.  Commands
//! whose part of the program is not present yet take the dispatcher's
//! unavailable-command path.

#include <memory>
#include <string>

#include "common/support/app_context.h"
#include "common/files/language.h"
#include "files/databases/database_table.h"
#include "files/settings/startup_exit.h"
#include "ui/shell/app_services.h"
#include "ui/shell/command_dispatcher.h"
#include "ui/shell/command_line.h"
#include "ui/shell/main_window.h"
#include "ui/shell/object_backup.h"
#include "program/program_model.h"
#include "scenarios/windows/scenario_mgr_form.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/splash_form.h"
#include "ui/shell/startup.h"
#include "platform/timer.h"

namespace korvi::shell {

class ShellApp {
 public:
  //! A QApplication must exist.  \p services (optional) replaces the
  //! desktop services (tests give scripted ones).
  explicit ShellApp(const CommandLine& commandLine, Services* services = nullptr);
  ~ShellApp();

  //! Runs the start-up; false when it ended the program.
  bool Start();

  MainWindow& Window() { return window_; }
  MainWindowState& State() { return window_.State(); }
  CommandDispatcher& Dispatcher() { return *dispatcher_; }
  ProgramModelHost& Host() { return *host_; }
  AppContext& App() { return app_; }
  Services& ServicesBundle() { return *bundle_; }
  const StartupSequence* Startup() const { return startup_.get(); }
  CBackup& EditBackup() { return *backup_; }
  TransientControlSettings& TransientControl() { return transient_; }
  ProgramSettings& Settings() { return *settings_; }

  //! File > Exit and the close box: the save question, the layout saved;
  //! false when the user cancelled.
  bool ExitProgram();
  //! The once-a-minute automatic save count (the model goes to its
  //! recovery file, never over the user's file).
  void AutoSaveMinute();
  //! The user's command bar layout file.
  std::string LayoutFilePath() const;
  //! The start-up window while it is up (null otherwise).
  StartForm* Splash() { return splash_.get(); }
  //! The name entry dialog (the Scenario Manager's and the library
  //! windows'); nothing when cancelled.
  std::optional<std::string> AskName(const NameRequest& request);
  //! Set when the user changed which toolbars show; the layout is saved.
  bool ToolbarLayoutChanged = false;

 private:
  void RegisterCommands();
  void AfterModelChange();
  void RefreshRecentFileTools();
  void GatherFacts(ShellModelFacts& f);
  bool QuerySave();
  void OpenPath(const std::string& path);
  void NewModel();
  void ShowChecklist(bool notReady);
  void ViewUndefined();
  void HelpUnitsDocument(int32_t id);
  void OpenWebAddress(int32_t id);
  void OpenTransientControl();
  // The open model's run settings in the main window (shell_app_settings.cpp).
  //! The analysis type and the transient times of the open model's current
  //! scenario into the main window's state.
  void ShowModelSettings();
  //! The analysis type chosen in the main window, kept in the model.
  void SetModelAnalysisType(int32_t type);
  //! Analysis > Solution Control over the model's current scenario.
  void OpenSolutionControl();
  //! The connected databases (the defaults set up on first use).
  DatabaseTable& Databases();
  void ShowDatabaseManager();
  // The start-up window (shell_app_windows.cpp).
  void ShowSplash();
  void HideSplash();
  void UnloadSplash();
  //! The Developer menu in development mode, and its commands.
  void AddDeveloperMenuIfWanted();
  void RegisterDeveloperCommands();
  void TeesToBranchesAll();
  //! Options > Customize Toolbars.
  void CustomizeToolbars();
  //! Options > General Preferences.
  void ShowGeneralPreferences();
  // The library windows and the scenario store's dialogs (shell_app_library.cpp).
  //! Reads the engineering libraries from the connections of the settings file.
  void LoadLibraries();
  //! Gives a model's scenario store the shell's dialogs and status text.
  void ConnectScenarioDialogs(ProgramModel& model);
  void RegisterLibraryCommands();
  void ShowMaterialDatabase();
  void ShowInsulationDatabase();
  void ShowFittingsLibrary();
  //! Reads every library again from the connections and refills the open
  //! model's fittings library.
  void ReloadLibraries();

  CommandLine commandLine_;
  MainWindow window_;
  std::unique_ptr<AppServices> services_;
  Services* bundle_ = nullptr;
  AppContext app_;
  std::unique_ptr<ProgramModelHost> host_;
  std::unique_ptr<CommandDispatcher> dispatcher_;
  std::unique_ptr<CBackup> backup_;
  std::unique_ptr<StartupSequence> startup_;
  std::unique_ptr<ProgramSettings> settings_;
  TransientControlSettings transient_;
  bool tipAtStartUp_ = false;
  std::unique_ptr<Timer> autoSaveTimer_;
  std::unique_ptr<StartForm> splash_;
  bool exiting_ = false;
};

}  // namespace korvi::shell
