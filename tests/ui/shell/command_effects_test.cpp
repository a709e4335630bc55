// No command is silently dead: every enabled tool of every menu and toolbar
// the user can reach either shows something (a window, a message, a file
// dialog, help, a document) or changes what the program holds (a tool's
// state, the active window, the analysis type, the open model, the status
// bar); the few whose whole effect lies outside the program's own state are
// named below with the reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "ui/shell/developer_menu.h"
#include "ui/shell/shell_test_env.h"

namespace korvi::shell {
namespace {

using testing::ScriptedShell;

//! Everything a command can change or show, in one comparable value.
struct Snapshot {
  size_t forms = 0, boxes = 0, fileRequests = 0, topics = 0, documents = 0, contents = 0, calculators = 0;
  std::map<int32_t, std::tuple<bool, bool, bool, std::string>> tools;
  std::map<std::string, bool> bands;
  int16_t primary = 0;
  int32_t analysis = 0;
  const void* model = nullptr;
  std::vector<std::string> panels;
  int16_t align = 0;
  std::vector<int16_t> junctionTypes;
  std::uintmax_t layoutFileSize = 0;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(ScriptedShell& env) {
  Snapshot s;
  ShellApp& app = *env.shell;
  s.forms = env.runner.shown.size();
  s.boxes = env.messages.Boxes().size();
  s.fileRequests = env.dialogs.fileRequests.size();
  s.topics = env.help.topics.size();
  s.documents = env.help.documents.size();
  s.contents = static_cast<size_t>(env.help.contentsShown);
  s.calculators = static_cast<size_t>(env.help.calculatorStarts);
  CommandBar& bar = app.Window().Commands();
  for (int32_t id : bar.ToolIds())
    s.tools[id] = {bar.ToolEnabled(id), bar.ToolVisible(id), bar.ToolCheck(id), bar.ToolCaption(id)};
  for (int b = 0; b < bar.BandCount(); ++b) s.bands[bar.BandAt(b).name] = bar.BandAt(b).visible;
  s.primary = app.State().PrimaryWindowActive();
  s.analysis = app.State().AnalysisType();
  s.model = &app.Host().Model();
  for (int p = 1; p <= app.Window().Status().PanelCount(); ++p) s.panels.push_back(app.Window().Status().PanelText(p));
  s.align = app.Dispatcher().AlignTarget;
  JunctionCollection& jcts = app.Host().Model().Junctions();
  for (int16_t i = 1; i <= jcts.JunctionCount(); ++i) s.junctionTypes.push_back(jcts.Junction(i)->JctType);
  std::error_code ec;
  s.layoutFileSize = std::filesystem::file_size(app.LayoutFilePath(), ec);
  if (ec) s.layoutFileSize = 0;
  return s;
}

TEST(CommandEffects, EveryReachableCommandShowsOrChangesSomething) {
  ScriptedShell env;
  // Development mode: the Developer menu is walked too.
  std::ofstream(env.folder.Path() / DeveloperLayoutFile) << "\r\n";
  env.shell->App().ErrorTrappingOn = false;
  ASSERT_TRUE(env.shell->Start());
  ShellApp& app = *env.shell;
  // Every window a command opens is closed by the user at once.
  for (const char* name :
       {"CheckListForm", "TransientControlForm", "InfoForm", "AboutForm", "SupportForm", "ToolbarForm",
        "ScenarioMgrForm", "DatabaseManagerForm", "CustomizeToolbarsForm", "MaterialEditForm", "InsulationEditListForm",
        "AddLossEditForm", "GeneralPreferenceForm", "SolutionControlForm"})
    env.runner.SetScript(name, [](Form& f) { f.UserClose(); });
  // Whose effect lies outside the program's own state.
  const std::set<int32_t> outside = {
      1630, 1631, 1632, 1633,  // the Qt window area arranges its windows
      1025,                    // Exit: ends the program (tested on its own)
      1511,                    // reads the unchanged database files again
      2022,                    // clears the result archive, empty here
  };

  CommandBar& bar = app.Window().Commands();
  std::set<int32_t> ids;
  for (int b = 0; b < bar.BandCount(); ++b)
    for (const ToolCopy& c : bar.BandAt(b).tools) ids.insert(c.id);
  ASSERT_GT(ids.count(devtool::Legs), 0u);
  CommandDispatcher& d = app.Dispatcher();
  int walked = 0;
  for (int32_t id : ids) {
    SCOPED_TRACE(id);
    if (outside.count(id) || d.RouteOf(id) != CommandDispatcher::Route::Command) continue;
    // Menu titles only refresh the menus they open.
    if (id >= 1000 && id <= 2000 && id % 100 == 0) continue;
    if (!bar.ToolEnabled(id) || !bar.ToolVisible(id)) continue;
    if (id == 1002 || id == 1004 || id == 1005) env.dialogs.QueueFile(std::nullopt);
    // Choices that are already made are made from the other one.
    if (id == 1340 || id == 1341) app.State().SetAnalysisType(id == 1340 ? 1 : 0);
    if (id >= 1801 && id <= 1805 && app.State().PrimaryWindowActive() == id - 1800)
      app.State().WindowPrimary(id == 1801 ? 2 : 1);
    if (id == devtool::EnableAllTools) {
      app.App().ErrorTrappingOn = false;  // the error-trapping tool ran before
      bar.SetToolEnabled(bar.BandAt(0).tools.front().id, false);
    }
    // Something for the tee conversion to convert.
    if (id == devtool::TeeBranchAll) ASSERT_NE(app.Host().Model().Junctions().AddNewJunction(7), nullptr);
    const Snapshot before = Take(env);
    EXPECT_NO_THROW(d.Dispatch(id));
    EXPECT_FALSE(Take(env) == before) << "tool " << id << " (" << d.CommandName(id) << ") did nothing";
    ++walked;
  }
  EXPECT_GT(walked, 40);
}

}  // namespace
}  // namespace korvi::shell
