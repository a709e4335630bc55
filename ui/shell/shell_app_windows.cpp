// The start-up window, the Developer menu and Customize Toolbars of the
// running program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "scenarios/scenario_manager.h"
#include "ui/shell/customize_toolbars_form.h"
#include "ui/shell/developer_menu.h"
#include "ui/shell/general_preference_form.h"
#include "ui/shell/shell_windows.h"
#include "ui/shell/shell_app.h"
#include "ui/shell/version_info.h"

namespace korvi::shell {

// ------------------------------------------------------------- start-up window

void ShellApp::ShowSplash() {
  splash_ = std::make_unique<StartForm>();
  StartForm& s = *splash_;
  s.SetRunner(bundle_->runner);
  s.SetUp(ApplicationTitle);
  if (bundle_->screen)
    s.Move((bundle_->screen->Width() - s.Width()) / 2, (bundle_->screen->Height() - s.Height()) / 2, s.Width(),
           s.Height());
  s.AnimateSplashLogo(0);
  s.Show(false);
  for (int16_t i = 1; i <= 100; ++i) {
    s.AnimateSplashLogo(i);
    QCoreApplication::processEvents();
  }
  // On the desktop the finished picture stays a moment; never in tests
  // (scripted services) or when only a picture of the window is wanted.
  if (services_ && commandLine_.screenshot.empty()) {
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1000) {
      QCoreApplication::processEvents();
      QThread::msleep(10);
    }
  }
}

void ShellApp::HideSplash() {
  if (splash_) splash_->Hide();
}

void ShellApp::UnloadSplash() {
  if (!splash_) return;
  splash_->Unload();
  splash_.reset();
}

// ------------------------------------------------------------ developer menu

void ShellApp::AddDeveloperMenuIfWanted() {
  CommandBar& bar = window_.Commands();
  if (DeveloperMenuWanted(app_.ErrorTrappingOn, app_.ProgramFolder)) AddDeveloperMenu(bar);
  if (!bar.HasTool(devtool::Menu)) return;
  if (settings_->Controls.ShowDeveloperMenu) bar.SetToolVisible(devtool::Menu, *settings_->Controls.ShowDeveloperMenu);
  if (bar.HasTool(devtool::ProgramErrorTrapping)) bar.SetToolCheck(devtool::ProgramErrorTrapping, app_.ErrorTrappingOn);
}

void ShellApp::RegisterDeveloperCommands() {
  CommandDispatcher& d = *dispatcher_;
  CommandBar& bar = window_.Commands();
  for (int32_t id = devtool::ObjectIndexes; id <= devtool::PrintFlows; ++id) {
    if (IsDeveloperSwitch(id)) d.Register(id, [&bar](int32_t tool) { bar.ToggleToolCheck(tool); });
  }
  d.Register(devtool::ProgramErrorTrapping, [this, &bar](int32_t) {
    app_.ErrorTrappingOn = !app_.ErrorTrappingOn;
    bar.SetToolCheck(devtool::ProgramErrorTrapping, app_.ErrorTrappingOn);
  });
  d.Register(devtool::HideMenu, [&bar](int32_t) { bar.SetToolVisible(devtool::Menu, false); });
  d.Register(devtool::EnableAllTools, [this, &bar](int32_t) {
    if (app_.ErrorTrappingOn) return;
    for (int b = 0; b <= 6 && b < bar.BandCount(); ++b) {
      for (const ToolCopy& c : bar.BandAt(b).tools) {
        bar.SetToolEnabled(c.id, true);
        bar.SetToolVisible(c.id, true);
      }
    }
  });
  d.Register(devtool::ClearArchive, [this](int32_t) { host_->Model().Scenarios().ClearCurrentArchive(false, false); });
  d.Register(devtool::TeeBranchAll, [this](int32_t) { TeesToBranchesAll(); });
}

void ShellApp::TeesToBranchesAll() {
  JunctionCollection& jcts = host_->Model().Junctions();
  constexpr int16_t kTee = 7, kBranch = 1;
  for (int16_t i = 1; i <= jcts.JunctionCount(); ++i) {
    const CJctCommon* j = jcts.Junction(i);
    if (j == nullptr || j->JctType != kTee) continue;
    jcts.RemoveJctFromArrays(i, true);
    int16_t type = kBranch, status = 0;
    jcts.AddJunction("", i, type, true, status);
  }
}

// --------------------------------------------------------- customize toolbars

void ShellApp::CustomizeToolbars() {
  CustomizeToolbarsForm form(*bundle_, window_.Commands());
  form.Show(true);
  if (form.Changed) ToolbarLayoutChanged = true;
  form.Unload();
}

// -------------------------------------------------------- general preferences

void ShellApp::ShowGeneralPreferences() {
  if (!settings_->File) {
    app_.Messages->Box("The general preferences cannot be shown: the program's settings file is not known.",
                       msg::Exclamation, ApplicationTitle);
    return;
  }
  GeneralPrefsRecord& g = settings_->General;
  GeneralPreferenceForm form(*bundle_, app_, g, settings_->AutoSave, *settings_->File);
  auto fileName = [this](auto slot, const char* fallback) {
    const std::string name = settings_->Paths.Slot(slot).FileName;
    return name.empty() ? std::string(fallback) : name;
  };
  form.SettingsFileName = fileName(PathSlot::SettingsFile, "Korvi4.ini");
  form.LocalUserFileName = fileName(PathSlot::LocalUserData, "Krv_User4.DAT");
  form.showTips = [this, &g] {
    bool tip = g.TipAtStartUp != 0;
    TipForm tips(*bundle_, ApplicationTitle, app_.ProgramFolder, tip);
    tips.Load();
    tips.Show(true);
    tips.Unload();
    g.TipAtStartUp = tip ? -1 : 0;
    tipAtStartUp_ = tip;
  };
  form.applyStatusBar = [this, &g] {
    MainWindowState& s = window_.State();
    s.ShowStatusBar = g.ShowStatusBar != 0;
    s.ShowStatusBarObjectInfo = g.ShowStatusBarObjectInfo != 0;
    s.ShowStatusBarChecklistInfo = g.ShowStatusBarChecklistInfo != 0;
    s.UpdateStatusBarObjectInfo();
    tipAtStartUp_ = g.TipAtStartUp != 0;
  };
  form.Show(true);
  form.Unload();
}

}  // namespace korvi::shell
