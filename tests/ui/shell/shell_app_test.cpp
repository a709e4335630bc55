// The running program without a desktop: start-up reaches the main window
// with every band built; every tool id of the built-in bands reaches its
// command or the one unavailable-command path; a sample model named on the
// command line opens into the title and the recent-file list; a path that
// does not load leaves an empty, untitled model.

#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>
#include <QToolBar>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/qt/qt_command_bar.h"
#include "program/program_model.h"
#include "scenarios/store/scenario_program.h"
#include "solver/run/windows/solution_control_form.h"
#include "ui/shell/about_windows.h"
#include "ui/shell/command_layout.h"
#include "ui/shell/customize_toolbars_form.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/shell_windows.h"
#include "ui/shell/shell_test_env.h"

namespace korvi::shell {
namespace {

using testing::ScriptedShell;

TEST(ShellStartup, ReachesTheMainWindowWithEveryBandBuilt) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  const auto& trace = app.Startup()->Trace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "Start-up done");
  EXPECT_NE(std::find(trace.begin(), trace.end(), "SetupNewProject"), trace.end());
  CommandBar& bar = app.Window().Commands();
  EXPECT_EQ(bar.BandCount(), 43);
  for (int b = 0; b < bar.BandCount(); ++b) {
    const Band& band = bar.BandAt(b);
    if (band.type == cbr::BandType::Toolbar) {
      EXPECT_TRUE(app.Window().CommandView()->ToolBarFor(band.name)) << band.name;
    } else if (band.type != cbr::BandType::MenuBar) {
      EXPECT_TRUE(app.Window().CommandView()->MenuFor(band.name)) << band.name;
    }
  }
  EXPECT_EQ(app.Window().menuBar()->actions().size(), 10);
  EXPECT_EQ(app.State().PrimaryWindowActive(), primary::Workspace);
  EXPECT_EQ(app.Window().windowTitle(), "QEB Korvi - Untitled");
  EXPECT_EQ(bar.ToolCaption(1907, "MenuHelp"), "&About QEB Korvi...");
  // Icons: standard actions and the program's own pictures.
  for (int32_t id : {1002, 1004, 1305, 1801})
    EXPECT_FALSE(app.Window().CommandView()->ActionsFor(id).front()->icon().isNull()) << id;
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/pictures/3021.svg")));
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/pictures/run.svg")));
  EXPECT_TRUE(env.messages.Boxes().empty());
}

TEST(ShellStartup, MatrixComponentOfAnotherVersionEndsStartUp) {
  ScriptedShell env;
  env.messages.Expect("One or more application files are corrupted");
  CommandBar bar;
  LoadBuiltInLayout(bar);
  StatusBar status{"SBR_StatusBar"};
  MainWindowState state(bar, status);
  AppContext ctx;
  ctx.Messages = &env.messages;
  StartupSequence seq(ctx, state, CommandLine{}, StartupHooks{});
  seq.matrixVersion = [](int16_t part) { return part == 3 ? 1005 : (part == 1 ? 4 : 0); };
  EXPECT_FALSE(seq.Run());
  EXPECT_EQ(seq.Trace().back(), "End: matrix component version");
  // With error trapping off a difference is passed over.
  ctx.ErrorTrappingOn = false;
  StartupSequence dev(ctx, state, CommandLine{}, StartupHooks{});
  dev.matrixVersion = seq.matrixVersion;
  EXPECT_TRUE(dev.Run());
}

TEST(ShellStartup, HeadlessSequenceRunsItsHooksInOrder) {
  CommandBar bar;
  StatusBar status{"SBR_StatusBar"};
  MainWindowState state(bar, status);
  ScriptedMessages messages;
  AppContext ctx;
  ctx.Messages = &messages;
  std::vector<std::string> calls;
  StartupHooks h;
  h.loadMainWindow = [&] {
    LoadBuiltInLayout(bar);
    calls.push_back("load");
  };
  h.showMainWindow = [&] { calls.push_back("show"); };
  h.newModel = [&] { calls.push_back("new"); };
  h.openModel = [&](const std::string& p) {
    calls.push_back("open " + p);
    return false;
  };
  h.readLayout = [&] {
    calls.push_back("layout");
    return true;
  };
  h.showWorkspace = [&] { calls.push_back("workspace"); };
  CommandLine cl;
  cl.modelPath = "/no/such.krv";
  StartupSequence seq(ctx, state, cl, h);
  ASSERT_TRUE(seq.Run());
  // The model did not load: a new model, never a title claiming it is open.
  EXPECT_EQ(calls, (std::vector<std::string>{"load", "show", "open /no/such.krv", "new", "layout"}));
  EXPECT_FALSE(seq.ModelOpened());
  EXPECT_EQ(bar.BandCount(), 43);
  EXPECT_EQ(state.MenuIndex(), 1);
  EXPECT_TRUE(bar.ToolVisible(1400));
  EXPECT_FALSE(bar.ToolVisible(1310));
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST(ShellStartup, ANarrowScreenIsAWarningNotAnEnd) {
  CommandBar bar;
  StatusBar status{"SBR_StatusBar"};
  MainWindowState state(bar, status);
  ScriptedMessages messages;
  messages.Expect("narrower than 800 pixels");
  AppContext ctx;
  ctx.Messages = &messages;
  StartupHooks h;
  h.screenWidthPixels = [] { return 640; };
  StartupSequence seq(ctx, state, CommandLine{}, h);
  EXPECT_TRUE(seq.Run());
  EXPECT_EQ(messages.Boxes().size(), 1u);
}

TEST(ShellCommands, EveryToolReachesItsCommandOrTheUnavailablePath) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  // Forms the commands open: the user closes them.
  env.runner.SetScript("CheckListForm", [](Form& f) { static_cast<CheckListForm&>(f).BTN_Close.Click(); });
  env.runner.SetScript("TransientControlForm", [](Form& f) { static_cast<TransientControlForm&>(f).BTN_Cancel.Click(); });
  env.runner.SetScript("InfoForm", [](Form& f) { static_cast<InfoForm&>(f).BTN_Close.Click(); });
  env.runner.SetScript("AboutForm", [](Form& f) { static_cast<AboutForm&>(f).cmdOK.Click(); });
  env.runner.SetScript("SupportForm", [](Form& f) { static_cast<SupportForm&>(f).BTN_Close.Click(); });
  env.runner.SetScript("ToolbarForm", [](Form& f) { static_cast<ToolbarForm&>(f).BTN_Cancel.Click(); });
  env.runner.SetScript("ScenarioMgrForm", [](Form& f) { f.UserClose(); });
  env.runner.SetScript("DatabaseManagerForm", [](Form& f) { f.UserClose(); });
  for (const char* library : {"MaterialEditForm", "InsulationEditListForm", "AddLossEditForm", "GeneralPreferenceForm"})
    env.runner.SetScript(library, [](Form& f) { f.UserClose(); });
  env.runner.SetScript("CustomizeToolbarsForm",
                       [](Form& f) { static_cast<CustomizeToolbarsForm&>(f).BTN_Cancel.Click(); });
  env.runner.SetScript("SolutionControlForm",
                       [](Form& f) { static_cast<SolutionControlForm&>(f).BTN_Cancel.Click(); });
  CommandBar& bar = app.Window().Commands();
  std::set<int32_t> ids;
  for (int b = 0; b < bar.BandCount(); ++b)
    for (const ToolCopy& c : bar.BandAt(b).tools) ids.insert(c.id);
  ASSERT_EQ(ids.size(), 265u);
  CommandDispatcher& d = app.Dispatcher();
  int commands = 0, unavailable = 0, none = 0;
  for (int32_t id : ids) {
    if (id == 1025) continue;  // Exit: below
    SCOPED_TRACE(id);
    const auto route = d.RouteOf(id);
    if (id == 1002 || id == 1004 || id == 1005) env.dialogs.QueueFile(std::nullopt);  // the file dialog cancelled
    const size_t before = env.messages.Boxes().size();
    EXPECT_NO_THROW(d.Dispatch(id));
    EXPECT_EQ(d.LastDispatched(), id);
    const auto& boxes = env.messages.Boxes();
    switch (route) {
      case CommandDispatcher::Route::Unavailable:
        ++unavailable;
        ASSERT_EQ(boxes.size(), before + 1);
        EXPECT_EQ(boxes.back().text, d.UnavailableText(id));
        EXPECT_NE(boxes.back().text.find("\"" + d.CommandName(id) + "\""), std::string::npos);
        break;
      case CommandDispatcher::Route::NoAction:
        ++none;
        EXPECT_EQ(boxes.size(), before);
        break;
      case CommandDispatcher::Route::Command:
        ++commands;
        break;
    }
  }
  EXPECT_TRUE(env.dialogs.AllAnswered());
  EXPECT_GT(commands, 40);
  EXPECT_GT(unavailable, 0);
  EXPECT_GT(none, 0);
  // Submenu titles and combo labels never take the unavailable path.
  for (int32_t id : {1109, 1207, 1601, 410, 414, 400})
    EXPECT_EQ(d.RouteOf(id), CommandDispatcher::Route::NoAction) << id;
  EXPECT_EQ(d.CommandName(1226), "Goal Seek & Control Manager");
  EXPECT_EQ(d.CommandName(1005), "Save As");
}

TEST(ShellCommands, AfterStepsSkipRunAndWizard) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  MainWindowState& s = app.State();
  CommandDispatcher& d = app.Dispatcher();
  env.runner.SetScript("CheckListForm", [](Form& f) { static_cast<CheckListForm&>(f).BTN_Close.Click(); });
  // Run Model on a model that is not ready: a beep and the checklist.
  const int beeps = env.messages.Beeps();
  s.SetPrimaryWindow(1);
  s.ChangeMenus(1);
  s.WindowPrimary(2);
  app.Window().Commands().SetToolCheck(1802, false);
  d.Dispatch(1305);
  EXPECT_EQ(env.messages.Beeps(), beeps + 1);
  EXPECT_FALSE(app.Window().Commands().ToolCheck(1802));  // ChangeMenus did not run
  d.Dispatch(1100);
  EXPECT_TRUE(app.Window().Commands().ToolCheck(1802));
  EXPECT_EQ(std::count(env.runner.shown.begin(), env.runner.shown.end(), "*CheckListForm"), 1);
}

TEST(ShellCommands, AnalysisTypeAndTransientControlMakeANewModelRunnable) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  MainWindowState& s = app.State();
  for (int i : {0, 1, 2, 3}) s.SetCheckListStatus(i, true);
  // A new model is a steady-state model; extended time needs its times.
  EXPECT_EQ(s.AnalysisType(), 1);
  app.Dispatcher().Dispatch(1340);
  EXPECT_EQ(s.AnalysisType(), 0);
  EXPECT_EQ(app.Host().Model().Records().AnalysisType, 0);
  EXPECT_FALSE(s.ModelReady());  // extended time without transient settings
  env.runner.QueueScript("TransientControlForm", [](Form& f) {
    auto& t = static_cast<TransientControlForm&>(f);
    t.TXT_Start.SetText("0");
    t.TXT_Stop.SetText("0");
    t.TXT_Step.SetText("1");
    t.BTN_OK.Click();  // refused: stop not after start
    t.TXT_Stop.SetText("600");
    t.BTN_OK.Click();
  });
  env.messages.Expect("The stop time must be later than the start time.");
  app.Dispatcher().Dispatch(1308);
  EXPECT_TRUE(app.TransientControl().Valid());
  EXPECT_TRUE(s.ModelReady());
  // The times are the model's, which a run reads.
  EXPECT_FLOAT_EQ(app.Host().Model().Records().TransientControl.StopTimeInternal, 600.0f);
  EXPECT_FLOAT_EQ(app.Host().Model().Records().TransientControl.TimeStepInternal, 1.0f);
  // Or steady state only.
  s.SetCheckListStatus(checklist::TransientControl, false);
  app.Dispatcher().Dispatch(1341);
  EXPECT_EQ(s.AnalysisType(), 1);
  EXPECT_EQ(app.Host().Model().Records().AnalysisType, 1);
  EXPECT_TRUE(s.ModelReady());
  EXPECT_TRUE(app.Window().Commands().ToolCheck(1341));
  EXPECT_FALSE(app.Window().Commands().ToolCheck(1340));
}

TEST(ShellCommands, SolutionControlEditsTheModelsSettings) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  env.runner.QueueScript("SolutionControlForm", [](Form& f) {
    auto& w = static_cast<SolutionControlForm&>(f);
    w.TXT_MaxIterations.SetText("4321");
    w.BTN_OK.Click();
  });
  app.Dispatcher().Dispatch(1301);
  EXPECT_EQ(app.Host().Model().Records().SolutionControl.MaximumIterations, 4321);
  EXPECT_TRUE(app.State().CheckListStatus(checklist::SolutionControl));
  // Cancel leaves the settings as they were.
  env.runner.QueueScript("SolutionControlForm", [](Form& f) {
    auto& w = static_cast<SolutionControlForm&>(f);
    w.TXT_MaxIterations.SetText("77");
    w.BTN_Cancel.Click();
  });
  app.Dispatcher().Dispatch(1301);
  EXPECT_EQ(app.Host().Model().Records().SolutionControl.MaximumIterations, 4321);
}

TEST(ShellCommands, ExitAsksAboutUnsavedChangesAndSavesTheLayout) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  app.Host().OpenModel().ModelSaved = false;
  env.messages.Expect("Save changes to", msg::ResultCancel);
  EXPECT_FALSE(app.ExitProgram());
  EXPECT_FALSE(std::filesystem::exists(app.LayoutFilePath()));
  app.Host().OpenModel().ModelSaved = true;
  EXPECT_TRUE(app.ExitProgram());
  EXPECT_TRUE(std::filesystem::exists(app.LayoutFilePath()));
}

TEST(ShellCommands, ToolbarStyleAppliesAndSetAsDefaultKeepsTheRunningValues) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  env.runner.QueueScript("ToolbarForm", [](Form& f) {
    auto& t = static_cast<ToolbarForm&>(f);
    t.OPT_IconDisplayType.SetValue(3, true);
    t.CHK_TooltipsToolbar.SetValue(0);
    t.BTN_OK.Click();
  });
  app.Dispatcher().Dispatch(1710);
  EXPECT_EQ(app.Settings().Primary.ToolbarsTextStyle, 3);
  EXPECT_FALSE(app.Settings().Primary.ShowTooltipsOnToolbars);
  EXPECT_EQ(app.Window().toolButtonStyle(), Qt::ToolButtonTextOnly);
  // Set as Default: the file gets the dialog's values, the program keeps its own.
  env.messages.Expect("Setting current toolbar preferences as the default", msg::ResultYes);
  env.runner.QueueScript("ToolbarForm", [](Form& f) {
    auto& t = static_cast<ToolbarForm&>(f);
    t.OPT_IconDisplayType.SetValue(1, true);
    t.BTN_SetDefault.Click();
    t.BTN_Cancel.Click();
  });
  app.Dispatcher().Dispatch(1710);
  EXPECT_EQ(app.Settings().Primary.ToolbarsTextStyle, 3);
  EXPECT_EQ(app.Window().toolButtonStyle(), Qt::ToolButtonTextOnly);
}

TEST(ShellCommands, AutomaticSaveWritesTheRecoveryFileAtItsInterval) {
  korvi::testing::TempFolder dir{"autosave"};
  const auto model = dir / "plant.krv";
  std::filesystem::copy_file(std::string(KORVI_SOURCE_DIR) + "/data/examples/example.krv", model);
  CommandLine cl;
  cl.modelPath = model.string();
  ScriptedShell env(cl);
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  app.Settings().General.AutoSave = 0;
  env.clock.Advance(60000 * 20);
  EXPECT_FALSE(std::filesystem::exists(model.string() + ".autosave"));
  app.Settings().General.AutoSave = -1;
  app.Settings().AutoSave.SetNumMinuesToAutoSave(3);
  env.clock.Advance(60000 * 2);
  EXPECT_FALSE(std::filesystem::exists(model.string() + ".autosave"));
  env.clock.Advance(60000);
  EXPECT_TRUE(std::filesystem::exists(model.string() + ".autosave"));
  EXPECT_TRUE(env.messages.Boxes().empty());
}

TEST(ShellCommands, HelpDocumentsAndWebAddresses) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  korvi::testing::TempFolder program{"program-folder"};
  app.App().ProgramFolder = program.Path().string();
  CommandDispatcher& d = app.Dispatcher();
  d.HelpUnitsParentTool = 0;
  d.Dispatch(1960);  // no help item entered: nothing
  EXPECT_TRUE(env.help.documents.empty());
  d.HelpUnitsParentTool = 1910;
  env.messages.Expect("Could not find file: " + (program / "Korvi 4.0 Quick Start SI.pdf").string());
  d.Dispatch(1961);
  std::ofstream(program / "Korvi 4.0 Users Guide.pdf") << "%PDF";
  d.HelpUnitsParentTool = 1951;
  d.Dispatch(1960);
  ASSERT_EQ(env.help.documents.size(), 1u);
  EXPECT_EQ(env.help.documents.back(), (program / "Korvi 4.0 Users Guide.pdf").string());
  d.HelpUnitsParentTool = 1906;
  env.messages.Expect("Could not find KorviExamples.chm file.");
  d.Dispatch(1960);
  // Web pages: the addresses of the installation's support file.
  env.messages.Expect("No web address is set up");
  d.Dispatch(1911);
  std::ofstream(program / "support.fil", std::ios::binary)
      << "http://www.example.org/ Home\r\nline two\r\nmailto:help@example.org Support\r\nDistributor\r\n";
  d.Dispatch(1911);
  d.Dispatch(1912);
  d.Dispatch(1913);
  ASSERT_EQ(env.help.documents.size(), 4u);
  EXPECT_EQ(env.help.documents[1], "http://www.example.org/");
  EXPECT_EQ(env.help.documents[2], "mailto:help@example.org");
  EXPECT_EQ(env.help.documents[3], "http://www.example.org/products/korvi/release.php");
  d.Dispatch(1902);
  EXPECT_EQ(env.help.topics.back(), 581);
}

TEST(SupportText, AddressLinesAreNotShown) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://a\r\nx\r\nmail@b\r\nDist Ltd\r\nPhone 1\r\n", "Dist Ltd\r\nPhone 1\r\n"},
      {"http://a\r\nx\r\nmail@b\r\n", "http://a\r\nx\r\nmail@b\r\n"},
      {"Dist Ltd\r\nPhone\r\n", "Dist Ltd\r\nPhone\r\n"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(SupportDistributorText(text), shown) << text;
  korvi::testing::TempFolder dir{"support"};
  {
    std::ofstream out(dir / "support.fil", std::ios::binary);
    for (int i = 1; i <= 12; ++i) out << "line " << i << "\n";
  }
  const std::string text = ReadSupportFileText((dir / "support.fil").string());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
  EXPECT_EQ(text.substr(0, 8), "line 1\r\n");
  EXPECT_EQ(ReadSupportFileText((dir / "none.fil").string()), "");
}

TEST(ShellModelFromCommandLine, SampleOpensIntoTitleAndRecentFiles) {
  CommandLine cl;
  cl.modelPath = std::string(KORVI_SOURCE_DIR) + "/data/examples/looped_network.krv";
  ScriptedShell env(cl);
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  EXPECT_TRUE(app.Startup()->ModelOpened());
  EXPECT_EQ(app.Window().windowTitle(), "QEB Korvi - looped_network.krv");
  EXPECT_EQ(app.Host().Recent.Entry(1), cl.modelPath);
  CommandBar& bar = app.Window().Commands();
  EXPECT_EQ(bar.ToolCaption(1021, "MenuFile"), "&1 looped_network.krv");
  EXPECT_TRUE(bar.ToolVisible(1021));
  EXPECT_FALSE(bar.ToolVisible(1022));
  EXPECT_GT(app.State().Facts.PipeCount + app.State().Facts.JunctionCount, 0);
}

TEST(ShellModelFromCommandLine, PathsThatDoNotLoadLeaveAnEmptyUntitledModel) {
  korvi::testing::TempFolder scratch{"shell-paths"};
  std::ofstream(scratch / "empty.krv").close();
  std::ofstream(scratch / "noise.krv", std::ios::binary) << std::string("\x01\x02\xff\xfe\x7f", 5);
  std::filesystem::create_directory(scratch / "folder.krv");
  for (const std::string name : {"missing.krv", "empty.krv", "noise.krv", "folder.krv", "Ünïcødé-模型.krv"}) {
    SCOPED_TRACE(name);
    CommandLine cl;
    cl.modelPath = (scratch / name).string();
    ScriptedShell env(cl);
    ShellApp& app = *env.shell;
    ASSERT_TRUE(app.Start());
    EXPECT_FALSE(app.Startup()->ModelOpened());
    EXPECT_EQ(app.Window().windowTitle(), "QEB Korvi - Untitled");
    ASSERT_EQ(env.messages.Boxes().size(), 1u);
    EXPECT_NE(env.messages.Boxes().front().text.find(name), std::string::npos) << env.messages.Boxes().front().text;
    EXPECT_TRUE(app.Host().Recent.Entry(1).empty());
  }
}

TEST(ShellModelFromCommandLine, UnicodeFileNamesKeepTheirLettersInTheTitle) {
  korvi::testing::TempFolder scratch{"shell-unicode"};
  const auto target = scratch / "Ünïcødé-模型.krv";
  std::filesystem::copy_file(std::string(KORVI_SOURCE_DIR) + "/data/examples/example.krv", target);
  CommandLine cl;
  cl.modelPath = target.string();
  ScriptedShell env(cl);
  ASSERT_TRUE(env.shell->Start());
  EXPECT_EQ(env.shell->Window().windowTitle(), QString::fromUtf8("QEB Korvi - Ünïcødé-模型.krv"));
}

}  // namespace
}  // namespace korvi::shell
