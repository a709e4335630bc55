#include "ui/shell/shell_app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>

#include <filesystem>

#include "common/files/atomic_write.h"
#include "files/databases/database_settings.h"
#include "files/databases/windows/database_manager_form.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "program/program_libraries.h"
#include "platform/qt/qt_command_bar.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/windows/scenario_mgr_form.h"
#include "ui/shell/about_windows.h"
#include "ui/shell/run_commands.h"
#include "ui/shell/shell_windows.h"
#include "ui/shell/version_info.h"

namespace korvi::shell {

namespace {
std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

//! The file name of a native path, for the caption.
std::string FileTitle(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}
}  // namespace

ShellApp::ShellApp(const CommandLine& commandLine, Services* services)
    : commandLine_(commandLine), window_(ApplicationTitle) {
  if (services != nullptr) {
    bundle_ = services;
  } else {
    services_ = std::make_unique<AppServices>(
        window_, (QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvi/help")).toStdString());
    bundle_ = &services_->bundle();
  }
  app_.ApplicationTitle = ApplicationTitle;
  app_.Messages = bundle_->messages;
  app_.System = bundle_->system;
  app_.ProgramFolder = ProgramFolder();
  app_.ModelFileTitle = "Untitled";
  settings_ = std::make_unique<ProgramSettings>(app_);
  host_ = std::make_unique<ProgramModelHost>(app_);
  dispatcher_ = std::make_unique<CommandDispatcher>(window_.State(), *app_.Messages, ApplicationTitle);
  backup_ = std::make_unique<CBackup>(host_->Model().Pipes(), host_->Model().Junctions());

  MainWindowState& s = window_.State();
  s.onGatherFacts = [this](ShellModelFacts& f) { GatherFacts(f); };
  s.isTransientControlValid = [this] { return transient_.Valid(); };
  s.activateWindow = [this](int16_t) { window_.activateWindow(); };
  window_.onCommand = [this](int32_t id) { dispatcher_->Dispatch(id); };
  window_.onCloseRequest = [this] { return exiting_ || ExitProgram(); };
  window_.Commands().onMenuItemEnter = [this](int32_t id) {
    if (id == 1906 || id == 1910 || (id >= 1951 && id <= 1953))
      dispatcher_->HelpUnitsParentTool = static_cast<int16_t>(id);
    if (id >= 1650 && id <= 1652) dispatcher_->AlignTarget = static_cast<int16_t>(id);
  };
  window_.Commands().onBandOpen = [this](const std::string& band) {
    if (band.rfind("Menu", 0) == 0) window_.State().MenuOpenRefresh();
  };
  window_.Commands().onComboSelChange = [this](int32_t id) {
    if (window_.State().SettingToolCombo()) return;
    dispatcher_->Unavailable(id);
  };
  host_->chooseSaveAs = [this](const std::string& fileName) -> std::optional<std::string> {
    FileRequest r;
    r.title = "Save As";
    r.filter = "QEB Korvi (*.krv)|*.krv";
    r.defaultExt = "krv";
    r.fileName = fileName;
    r.flags = 2;
    r.helpContext = 574;
    const auto choice = bundle_->dialogs->Save(r);
    if (!choice) return std::nullopt;
    return choice->path;
  };
  host_->recentChanged = [this] { RefreshRecentFileTools(); };
  host_->modelCreated = [this](ProgramModel& m) { ConnectScenarioDialogs(m); };
  ConnectScenarioDialogs(host_->Model());
  // A double-click on a status panel opens what the panel shows.
  window_.Status().onPanelDblClick = [this](int panel) {
    static constexpr int32_t kPanelTools[12] = {0, 0, 1304, 1301, 1302, 1303, 1304, 1211, 1308, 1201, 0, 0};
    if (panel < 2 || panel > 9) return;
    dispatcher_->Dispatch(kPanelTools[panel]);
  };
  host_->afterOpen = [this] {
    // The optimization and cost settings are not needed while those parts
    // of the program are not present.
    window_.State().SetCheckListStatus(checklist::OptimizationControl, true);
    window_.State().SetCheckListStatus(checklist::CostSettings, true);
    AfterModelChange();
  };
  RegisterCommands();
  RegisterDeveloperCommands();
  RegisterLibraryCommands();
}

ShellApp::~ShellApp() = default;

std::string ShellApp::LayoutFilePath() const {
  if (!app_.System) return {};
  return (app_.System->UserAppDataFolder() / "KrvUser4.tb").string();
}

bool ShellApp::Start() {
  StartupHooks h;
  // The settings file: paths, controls, general preferences and the
  // application sections, in the settings subsystem's order.
  h.setupGlobalPaths = [this] {
    StartSettings(*settings_);
    host_->Recent = settings_->LastFiles;
    const GeneralPrefsRecord& g = settings_->General;
    tipAtStartUp_ = g.TipAtStartUp != 0;
    MainWindowState& s = window_.State();
    s.ShowStatusBar = g.ShowStatusBar != 0;
    s.ShowStatusBarObjectInfo = g.ShowStatusBarObjectInfo != 0;
    s.ShowStatusBarChecklistInfo = g.ShowStatusBarChecklistInfo != 0;
    window_.ApplyToolbarTextStyle(settings_->Primary.ToolbarsTextStyle);
    window_.ApplyToolbarTooltips(settings_->Primary.ShowTooltipsOnToolbars);
    window_.Commands().SetToolCheck(1635, settings_->Primary.PrimarySave);
  };
  h.setupGlobalObjects = [this] {
    ReadProjectSettings(*settings_);
    host_->SetSettingsFile(settings_->File.get());
    // The engineering libraries from the user's default connections.
    LoadLibraries();
  };
  h.readLayout = [this] { return ReadLayoutAtStartup(*settings_); };
  h.loadMainWindow = [this] {
    std::string error;
    const std::string layout = LayoutFilePath();
    std::error_code ec;
    if (!layout.empty() && std::filesystem::exists(layout, ec)) {
      // A layout that cannot be read leaves the built-in one; the window
      // then fits the screen.
      if (!window_.LoadLayout(layout, error)) window_.PlaceOnScreen(std::nullopt);
    } else {
      window_.PlaceOnScreen(std::nullopt);
    }
    AddDeveloperMenuIfWanted();
    window_.State().SetupAllToolbarCombos();
  };
  h.showMainWindow = [this] { window_.show(); };
  h.showSplash = [this] { ShowSplash(); };
  h.hideSplash = [this] { HideSplash(); };
  h.unloadSplash = [this] { UnloadSplash(); };
  h.screenWidthPixels = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
  };
  h.newModel = [this] { NewModel(); };
  h.openModel = [this](const std::string& path) { return OpenModelFile(app_, *host_, path); };
  h.tipAtStartUp = [this] { return tipAtStartUp_; };
  h.showTip = [this] {
    TipForm tip(*bundle_, ApplicationTitle, app_.ProgramFolder, tipAtStartUp_);
    tip.ShowFromStartup();
    settings_->General.TipAtStartUp = tipAtStartUp_ ? -1 : 0;
  };
  h.busyPointer = [](bool busy) {
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
  startup_ = std::make_unique<StartupSequence>(app_, window_.State(), commandLine_, std::move(h));
  if (!startup_->Run()) return false;
  AfterModelChange();
  if (bundle_->clock) {
    autoSaveTimer_ = std::make_unique<Timer>(*bundle_->clock, 60000, true);
    autoSaveTimer_->onTimer = [this] { AutoSaveMinute(); };
  }
  return true;
}

void ShellApp::AutoSaveMinute() {
  if (settings_->General.AutoSave == 0) return;
  settings_->AutoSave.Increment([this] {
    const std::string folder = app_.System ? app_.System->UserAppDataFolder().string() : std::string();
    WriteAutoSaveRecovery(host_->OpenModel(), folder);
  });
}

// ----------------------------------------------------------------- model

void ShellApp::GatherFacts(ShellModelFacts& f) {
  ProgramModel& m = host_->Model();
  f.PipeCount = m.Pipes().PipeCount();
  f.LastScenarioExists = m.Scenarios().LastScenarioExists();
  f.JunctionCount = m.Junctions().JunctionCount();
  for (int16_t t = 0; t < static_cast<int16_t>(f.JunctionTypeCounts.size()); ++t)
    f.JunctionTypeCounts[static_cast<size_t>(t)] = m.Junctions().JunctionTypeCount(t);
}

void ShellApp::NewModel() {
  host_->NewModel();
  backup_ = std::make_unique<CBackup>(host_->Model().Pipes(), host_->Model().Junctions());
  MainWindowState& s = window_.State();
  // A new model: the settings of the optimization and cost parts are not
  // needed; the rest is to be specified.
  for (int i = 0; i < 7; ++i)
    s.SetCheckListStatus(i, i == checklist::OptimizationControl || i == checklist::CostSettings);
  AfterModelChange();
}

void ShellApp::AfterModelChange() {
  backup_ = std::make_unique<CBackup>(host_->Model().Pipes(), host_->Model().Junctions());
  ShowModelSettings();
  const bool untitled = app_.ModelFilePath.empty() || app_.ModelFileTitle == "Untitled";
  window_.SetModelTitle(untitled ? std::string("Untitled") : FileTitle(app_.ModelFilePath));
  const std::string& scenario = host_->Model().Scenarios().CurrentPathName();
  window_.State().SetScenarioText(scenario.empty() ? std::string("Base Scenario") : scenario);
  RefreshRecentFileTools();
  MainWindowState& s = window_.State();
  s.ChangeMenus(s.PrimaryWindowActive() == 0 ? primary::Workspace : s.PrimaryWindowActive());
  s.UpdateStatusBarObjectInfo();
  // Status panel tooltips.
  for (int p = 1; p <= window_.Status().PanelCount() && p <= 11; ++p) {
    if (auto* label = window_.statusBar()->findChild<QLabel*>(QStringLiteral("Panel_%1").arg(p)))
      label->setToolTip(QString::fromStdString(s.PanelToolTip(p)));
  }
}

void ShellApp::RefreshRecentFileTools() {
  CommandBar& bar = window_.Commands();
  for (int i = 1; i <= 4; ++i) {
    const int32_t id = 1020 + i;
    if (!bar.HasTool(id)) continue;
    const std::string& path = host_->Recent.Entry(i);
    const bool used = !path.empty();
    // File names are shown as they are (UTF-8 on this system).
    bar.SetToolCaption(id, used ? "&" + std::to_string(i) + " " + FileTitle(path) : "Recent File " + std::to_string(i));
    bar.SetToolVisible(id, used);
  }
}

bool ShellApp::QuerySave() { return QuerySaveChanges(app_, *host_); }

void ShellApp::OpenPath(const std::string& path) {
  if (!QuerySave()) return;
  OpenModelFile(app_, *host_, path);
}

// -------------------------------------------------------------- commands

bool ShellApp::ExitProgram() {
  if (!QuerySave()) return false;
  // The settings sections and their backups.
  settings_->LastFiles = host_->Recent;
  settings_->General.TipAtStartUp = tipAtStartUp_ ? -1 : 0;
  if (settings_->File) {
    SaveSettingsOnExit(*settings_);
    BackupSettingsOnExit(*settings_);
  }
  std::string error;
  const std::string layout = LayoutFilePath();
  if (!layout.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(layout).parent_path(), ec);
    window_.SaveLayout(layout, error);
  }
  exiting_ = true;
  QApplication::exit(0);
  return true;
}

void ShellApp::ShowChecklist(bool notReady) {
  CheckListForm form(*bundle_, window_.State());
  form.SetRunner(bundle_->runner);
  form.openItem = [this](int item) {
    switch (item) {
      case checklist::DefinePipesJcts: ViewUndefined(); break;
      case checklist::TransientControl: OpenTransientControl(); break;
      case checklist::SolutionControl: OpenSolutionControl(); break;
      case checklist::OutputControl: dispatcher_->Unavailable(1302); break;
      case checklist::SystemProperties: dispatcher_->Unavailable(1303); break;
      default: dispatcher_->Unavailable(1304); break;
    }
  };
  form.Load();
  if (notReady) form.ModelNotReadyHeight();
  form.Show(true);
  form.Unload();
}

void ShellApp::ViewUndefined() {
  ProgramModel& m = host_->Model();
  const int pipes = m.Pipes().PipeCount();
  const int jcts = m.Junctions().JunctionCount();
  MessageService& msgs = *app_.Messages;
  if (pipes + jcts == 0) {
    msgs.Box("There are no pipe or junction objects on the Workspace.", msg::Information, ApplicationTitle);
    return;
  }
  bool all = true;
  for (int16_t i = 1; i <= pipes; ++i)
    if (CPipe* p = m.Pipes().Pipe(i); p && !p->Defined) all = false;
  for (int16_t i = 1; i <= jcts; ++i)
    if (CJctCommon* j = m.Junctions().Junction(i); j && !j->Defined) all = false;
  if (all) {
    window_.State().SetCheckListStatus(checklist::DefinePipesJcts, true);
    msgs.Box("All pipe and junction objects are defined.", msg::Information, ApplicationTitle);
    return;
  }
  UndefinedObjectsForm form(*bundle_, ApplicationTitle, m.Pipes(), m.Junctions());
  form.SetRunner(bundle_->runner);
  form.ModelFilePath = app_.ModelFilePath.empty() ? "Untitled" : app_.ModelFilePath;
  form.ScenarioPath = m.Scenarios().CurrentPathName();
  form.Show(true);
  form.Unload();
}

void ShellApp::HelpUnitsDocument(int32_t id) {
  const std::string product = ProductNameAndVersion;
  const bool si = id == 1961;
  const std::filesystem::path folder(app_.ProgramFolder);
  std::string name;
  // Without a guide chosen in the menu the Users Guide is meant.
  switch (dispatcher_->HelpUnitsParentTool == 0 ? int16_t{1951} : dispatcher_->HelpUnitsParentTool) {
    case 1910:
    case 1952: name = product + (si ? " Quick Start SI.pdf" : " Quick Start.pdf"); break;
    case 1951: name = product + (si ? " Users Guide SI.pdf" : " Users Guide.pdf"); break;
    case 1953: name = product + (si ? " Modules Guide SI.pdf" : " Modules Guide.pdf"); break;
    case 1906: {
      // The examples help file: in the Examples folder, else the program folder.
      const std::string examples = "KorviExamples.chm";
      std::error_code ec;
      std::filesystem::path path = folder / "Examples" / examples;
      if (!std::filesystem::exists(path, ec)) path = folder / examples;
      if (!std::filesystem::exists(path, ec)) {
        app_.Messages->Box("Could not find " + examples + " file.", msg::Information, ApplicationTitle);
        return;
      }
      bundle_->help->OpenDocument(path.string());
      return;
    }
    default: return;
  }
  const std::string path = (folder / name).string();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    app_.Messages->Box("Could not find file: " + path, msg::Information, ApplicationTitle);
    return;
  }
  bundle_->help->OpenDocument(path);
}

void ShellApp::OpenWebAddress(int32_t id) {
  // The addresses come from the support contact file of the installation.
  const std::string text = ReadSupportFileText((std::filesystem::path(app_.ProgramFolder) / "support.fil").string());
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  auto wordAt = [&text](size_t pos) {
    const size_t end = text.find_first_of(" \r\n", pos);
    return text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
  };
  std::string home;
  if (lower(text.substr(0, 7)) == "http://") home = wordAt(0);
  std::string address;
  if (id == 1911) {
    address = home;
  } else if (id == 1913) {
    if (!home.empty()) {
      while (!home.empty() && home.back() == '/') home.pop_back();
      address = home + "/products/" + lower(ProductName) + "/release.php";
    }
  } else {
    size_t pos = text.find("\r\n");
    if (pos != std::string::npos) pos = text.find("\r\n", pos + 2);
    if (pos != std::string::npos && lower(text.substr(pos + 2, 7)) == "mailto:") address = wordAt(pos + 2);
  }
  if (address.empty()) {
    app_.Messages->Box("No " + std::string(id == 1912 ? "support e-mail address" : "web address") +
                           " is set up for this installation of " + ApplicationTitle +
                           " (the file support.fil in the program folder gives it).",
                       msg::Information, ApplicationTitle);
    return;
  }
  bundle_->help->OpenDocument(address);
}

DatabaseTable& ShellApp::Databases() {
  DatabaseTable& table = host_->Libraries().Databases();
  if (table.InternalDBFile.empty()) {
    // Libraries not loaded (start-up did not reach them): the file names
    // and the default connections at least.
    const PathObjectTable& paths = settings_->Paths;
    table.InternalDBFile = paths.Slot(PathSlot::InternalDB).FileNameAndPath();
    table.LocalUserDataFile = paths.Slot(PathSlot::LocalUserData).FileNameAndPath();
    table.LocalDBConnectFile = paths.Slot(PathSlot::LocalDBConnect).FileNameAndPath();
    table.DatabaseLibFile = paths.Slot(PathSlot::DatabaseLib).FileNameAndPath();
    table.ProgramFolder = app_.ProgramFolder;
    if (!table.InternalDBFile.empty()) table.SetupDefaultDBConnections(ApplicationTitle);
  }
  return table;
}

void ShellApp::ShowDatabaseManager() {
  const std::string settingsPath = settings_->Paths.Slot(PathSlot::SettingsFile).FileNameAndPath();
  SettingsFileConnections connections(settingsPath);
  DatabaseManagerServices ds;
  ds.Settings = settingsPath.empty() ? nullptr : &connections;
  ds.MarkModelChanged = [this] { host_->OpenModel().ModelSaved = false; };
  ds.BrowseForDatabaseFile = [this](int16_t) -> std::string {
    FileRequest r;
    r.title = "Add Database";
    r.filter = "Databases (*.dat)|*.dat|All Files (*.*)|*.*";
    r.flags = 4096;
    const auto choice = bundle_->dialogs->Open(r);
    return choice ? choice->path : std::string("None");
  };
  ds.IsBaseScenario = host_->Model().Scenarios().CurrentPathName().find('/') == std::string::npos;
  ds.ReloadDatabases = [this] { ReloadLibraries(); };
  ds.ShowHelpTopic = [this](int32_t id) {
    if (bundle_->help) bundle_->help->ShowTopic(static_cast<int>(id));
  };
  DatabaseManagerForm form(app_, Databases(), ds);
  form.SetRunner(bundle_->runner);
  form.Show(true);
  form.Unload();
}


void ShellApp::RegisterCommands() {
  CommandDispatcher& d = *dispatcher_;
  MainWindowState& s = window_.State();
  Services& sv = *bundle_;
  // File
  d.Register(1001, [this](int32_t) {
    if (QuerySave()) NewModel();
  });
  d.Register(1002, [this, &sv](int32_t) {
    FileRequest r;
    r.title = "Open Model";
    r.filter = "QEB Korvi (*.krv)|*.krv|All Files (*.*)|*.*";
    r.defaultExt = "krv";
    r.flags = 4096;
    const auto choice = sv.dialogs->Open(r);
    if (choice) OpenPath(choice->path);
  });
  d.Register(1004, [this](int32_t) {
    int16_t result = 0;
    SaveModelFile(app_, *host_, result);
    AfterModelChange();
  });
  d.Register(1005, [this](int32_t) {
    int16_t result = 0;
    SaveModelFileAs(app_, *host_, result);
    AfterModelChange();
  });
  d.RegisterRange(1021, 1024, [this](int32_t id) {
    const std::string path = host_->Recent.Entry(id - 1020);
    if (!path.empty()) OpenPath(path);
  });
  d.Register(1025, [this](int32_t) {
    if (ExitProgram()) window_.close();
  });
  // View
  d.Register(1201, [this, &sv](int32_t) {
    ScenarioWindowServices ws;
    ws.Platform = &sv;
    ws.Messages = app_.Messages;
    ws.ApplicationTitle = ApplicationTitle;
    ws.AskName = [this](const NameRequest& r) { return AskName(r); };
    ws.AskSavePath = [&sv]() -> std::optional<std::string> {
      FileRequest r;
      r.title = "Save Scenarios As";
      r.filter = "QEB Korvi (*.krv)|*.krv";
      r.defaultExt = "krv";
      r.flags = 2;
      const auto choice = sv.dialogs->Save(r);
      if (!choice) return std::nullopt;
      return choice->path;
    };
    ws.SaveBranch = [this](const std::string& path, int16_t index, bool withChildren) {
      std::string error;
      if (!WriteFileAtomically(path, BuildModelFileText(host_->OpenModel(), index, withChildren), &error))
        app_.Messages->Box("The following error has occurred during file save to disk:\r\n\r\n      " + error,
                           msg::Exclamation, ApplicationTitle);
    };
    ws.ClearModelSaved = [this] { host_->OpenModel().ModelSaved = false; };
    ws.SetClipboard = [&sv](const std::string& text) {
      if (sv.clipboard) sv.clipboard->SetText(text);
    };
    ws.OpenCalculator = [&sv] { sv.help->StartCalculator(); };
    ws.ShowHelpTopic = [&sv](int32_t id) { sv.help->ShowTopic(static_cast<int>(id)); };
    ScenarioMgrForm form(host_->Model().Scenarios(), ws);
    form.SetRunner(sv.runner);
    form.Show(true);
    form.Unload();
    AfterModelChange();
  });
  d.Register(1213, [this](int32_t) { ShowChecklist(false); });
  d.Register(1225, [this](int32_t) { ViewUndefined(); });
  d.Register(1216, [this, &sv](int32_t) {
    if (!sv.help->StartCalculator())
      app_.Messages->Box("Could not find a calculator program on this computer.", msg::Information, ApplicationTitle);
  });
  // Analysis: the analysis type and the transient control settings.
  d.Register(1340, [this](int32_t) { SetModelAnalysisType(0); });
  d.Register(1341, [this](int32_t) { SetModelAnalysisType(1); });
  d.Register(1301, [this](int32_t) { OpenSolutionControl(); });
  d.Register(1308, [this](int32_t) { OpenTransientControl(); });
  d.Register(1305, [this, &s](int32_t) {
    if (s.OnlyObjectsIncomplete() || !s.ModelReady()) {
      app_.Messages->Beep();
      ShowChecklist(true);
      return;
    }
    RunModel(*this);
  });
  // Database
  d.Register(1508, [this](int32_t) { ShowDatabaseManager(); });
  // Arrange: the primary windows.
  d.RegisterRange(1630, 1633, [this](int32_t id) {
    QMdiArea* mdi = window_.Mdi();
    switch (id) {
      case 1630: mdi->cascadeSubWindows(); break;
      case 1631:
      case 1632: mdi->tileSubWindows(); break;
      default:
        for (auto* w : mdi->subWindowList()) w->showMinimized();
        break;
    }
  });
  d.Register(1634, [this](int32_t) {
    std::string error;
    if (!window_.SaveLayout(LayoutFilePath(), error))
      app_.Messages->Box(error, msg::Exclamation, ApplicationTitle);
  });
  d.Register(1709, [this](int32_t) { CustomizeToolbars(); });
  d.Register(1704, [this](int32_t) { ShowGeneralPreferences(); });
  d.Register(1635, [this](int32_t) {
    window_.Commands().ToggleToolCheck(1635);
    settings_->Primary.PrimarySave = window_.Commands().ToolCheck(1635);
  });
  // Window
  d.RegisterRange(1801, 1805, [&s](int32_t id) { s.WindowPrimary(static_cast<int16_t>(id - 1800)); });
  // Help
  d.Register(1901, [&sv](int32_t) { sv.help->ShowContents(); });
  d.Register(1907, [&sv](int32_t) {
    AboutForm form(sv, ApplicationTitle);
    form.Show(true);
    form.Unload();
  });
  d.Register(1904, [this, &sv](int32_t) {
    SupportForm form(sv, ApplicationTitle, (std::filesystem::path(app_.ProgramFolder) / "support.fil").string());
    form.Show(true);
    form.Unload();
  });
  d.Register(1710, [this, &sv](int32_t) {
    ToolbarForm form(sv, ApplicationTitle, settings_->Primary);
    form.applySettings = [this] {
      window_.ApplyToolbarTextStyle(settings_->Primary.ToolbarsTextStyle);
      window_.ApplyToolbarTooltips(settings_->Primary.ShowTooltipsOnToolbars);
    };
    form.writeDefaults = [this] { return settings_->File && Write_INI_Primary(*settings_->File, settings_->Primary); };
    form.Show(true);
    form.Unload();
  });
  d.Register(1909, [this, &sv](int32_t) {
    InfoForm form(sv, ApplicationTitle);
    form.SetRunner(sv.runner);
    form.Load();
    form.SetSizeInfo(2);
    form.SetCaption("Keyboard Shortcuts");
    form.LBL_Header.SetCaption("Quick Reference of Workspace and Specifications Window Keyboard Shortcuts:");
    form.HelpTopic = 589;
    const auto lines = BuildWorkspaceToolKeyList();
    form.ShowDataWithArray(lines, static_cast<int16_t>(lines.size() - 1), true, true);
    form.Unload();
  });
  d.RegisterRange(1960, 1961, [this](int32_t id) { HelpUnitsDocument(id); });
  d.RegisterRange(1911, 1913, [this](int32_t id) { OpenWebAddress(id); });
  d.Register(1902, [&sv](int32_t) { sv.help->ShowTopic(581); });
  d.Register(1221, [this](int32_t) {
    CScenarioManager& tree = host_->Model().Scenarios();
    if (!tree.LastScenarioExists()) return;
    tree.UpdateCurrentScenario(true);
    std::string none;
    tree.LoadNewScenario(none, true);
    AfterModelChange();
  });
}

}  // namespace korvi::shell
