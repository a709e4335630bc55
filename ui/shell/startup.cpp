#include "ui/shell/startup.h"

#include "common/support/app_context.h"
#include "platform/matrix.h"
#include "platform/message_service.h"
#include "ui/shell/main_window_state.h"
#include "ui/shell/version_info.h"

namespace korvi::shell {

StartupSequence::StartupSequence(AppContext& app, MainWindowState& state, const CommandLine& commandLine,
                                 StartupHooks hooks)
    : app_(app), state_(state), commandLine_(commandLine), hooks_(std::move(hooks)) {
  matrixVersion = [](int16_t part) { return MatrixLibrary::VerInfo(part); };
}

void StartupSequence::Step(const std::string& name, const std::function<void()>& hook) {
  trace_.push_back(name);
  if (!hook) return;
  try {
    hook();
  } catch (const std::exception& e) {
    // A failing step is abandoned and start-up goes on with the next one.
    trace_.push_back(name + " failed: " + e.what());
  }
}

bool StartupSequence::Run() {
  app_.ApplicationTitle = ApplicationTitle;
  app_.ProgramVersionCode = VersionCode;
  trace_.push_back("SetVersionInfo");

  // The matrix component must be the version the program was built with.
  trace_.push_back("CheckMatrixComponent");
  if (matrixVersion(1) != 4 || matrixVersion(2) != 0 || matrixVersion(3) != 1006) {
    if (app_.ErrorTrappingOn) {
      if (app_.Messages)
        app_.Messages->Box("One or more application files are corrupted. Please rerun setup.", msg::Critical,
                           ApplicationTitle);
      trace_.push_back("End: matrix component version");
      return false;
    }
  }

  Step("SetupGlobalPaths", hooks_.setupGlobalPaths);
  Step("SetInitialFileNames", hooks_.setInitialFileNames);
  Step("Read_INI_INIControls", hooks_.readControls);
  app_.ModelFilePath.clear();
  Step("Read_INI_GeneralPreferences", hooks_.readGeneralPreferences);
  // The screen check warns and goes on; the checks of other systems'
  // installation folders and graph server files have no meaning here.
  trace_.push_back("CheckVGA");
  if (hooks_.screenWidthPixels && hooks_.screenWidthPixels() < 800 && app_.Messages) {
    app_.Messages->Box(std::string("This screen is narrower than 800 pixels: some windows of ") + ApplicationTitle +
                           " may not fit on it.",
                       msg::Exclamation, ApplicationTitle);
  }
  if (hooks_.busyPointer) hooks_.busyPointer(true);
  Step("Loading MDI_Form", hooks_.loadMainWindow);
  Step("Starting to show splash and moving icon", hooks_.showSplash);

  // InitialInfo: captions with the application title, the command line.
  trace_.push_back("InitialInfo");
  CommandBar& bar = state_.Bar();
  const std::string title = ApplicationTitle;
  auto caption = [&](int32_t id, const std::string& text) {
    if (bar.HasTool(id)) bar.SetToolCaption(id, text);
  };
  caption(1020, "&Create " + title + " Superfile...");
  caption(1907, "&About " + title + "...");
  caption(1902, title + " &Overview...");
  caption(1913, "Internet: &Latest Release...");
  if (!app_.ErrorTrappingOn && bar.HasTool(2007)) bar.SetToolCheck(2007, true);
  state_.VozirMode = commandLine_.vozirMode;
  modelFileName_ = commandLine_.modelPath.empty() ? "Untitled" : commandLine_.modelPath;

  trace_.push_back("Resetting toolbars");
  if (bar.HasTool(1400)) bar.SetToolVisible(1400, true);
  if (bar.HasTool(1304)) bar.SetToolVisible(1304, true);
  if (bar.HasTool(1310)) bar.SetToolVisible(1310, false);

  Step("Showing MDI form", hooks_.showMainWindow);
  Step("Loading primary windows", hooks_.loadPrimaryWindows);
  Step("SetupUnitFamilies", hooks_.setupUnits);
  Step("SetupOutputParameters", hooks_.setupOutputParameters);
  Step("Setting up constraints", hooks_.setupConstraints);
  Step("Setting up global objects", hooks_.setupGlobalObjects);
  Step("ReadApplicationInitializationFile", hooks_.readApplicationInitializationFile);

  if (modelFileName_ == "Untitled") {
    Step("SetupNewProject", hooks_.newModel);
  } else {
    Step("Hiding splash screen", hooks_.hideSplash);
    Step("ReadUserDataFile", hooks_.readUserDatabases);
    trace_.push_back("Reading project file: " + modelFileName_);
    modelOpened_ = hooks_.openModel ? hooks_.openModel(modelFileName_) : false;
    // A file that did not load leaves an empty model, never a title that
    // claims it is open.
    if (!modelOpened_) Step("SetupNewProject", hooks_.newModel);
  }

  bool layoutRestored = false;
  trace_.push_back("Read_INI_Layout");
  if (hooks_.readLayout) layoutRestored = hooks_.readLayout();
  if (!layoutRestored) Step("Showing Workspace Form", hooks_.showWorkspace);
  if (hooks_.busyPointer) hooks_.busyPointer(false);

  if (hooks_.tipAtStartUp && hooks_.tipAtStartUp()) {
    Step("Hiding splash screen", hooks_.hideSplash);
    Step("TipForm.ShowFromStartup", hooks_.showTip);
  }

  trace_.push_back("ChangeMenus");
  if (state_.PrimaryWindowActive() == 0) state_.SetPrimaryWindow(primary::Workspace);
  state_.ChangeMenus(primary::Workspace);
  state_.ChangeVisibleToolbars();
  state_.UpdateStatusBarObjectInfo();
  Step("Unloading Start Form", hooks_.unloadSplash);
  trace_.push_back("Start-up done");
  return true;
}

}  // namespace korvi::shell
