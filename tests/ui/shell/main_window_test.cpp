#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QMenuBar>
#include <QToolBar>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/qt/convert.h"
#include "platform/qt/qt_command_bar.h"
#include "support/temp_folder.h"
#include "ui/shell/command_layout.h"
#include "ui/shell/main_window.h"

namespace korvi::shell {
namespace {

QApplication& App() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "korvi_ui_tests";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

TEST(CommandLayout, BuiltInBandsAndTools) {
  CommandBar bar;
  LoadBuiltInLayout(bar);
  EXPECT_EQ(bar.BandCount(), 43);
  std::set<int32_t> inBands;
  for (int b = 0; b < bar.BandCount(); ++b) {
    for (const ToolCopy& c : bar.BandAt(b).tools) inBands.insert(c.id);
  }
  EXPECT_EQ(inBands.size(), 265u);
  EXPECT_TRUE(bar.HasTool(481));  // defined without a band
  EXPECT_EQ(inBands.count(481), 0u);
  for (int32_t id : bar.ToolIds()) {
    const ToolDefinition& d = bar.Tool(id);
    EXPECT_FALSE(d.caption.empty()) << id;
    if (!d.subBand.empty()) {
      EXPECT_GE(bar.GetBandIndex(d.subBand), 0) << id << " -> " << d.subBand;
    }
  }
  EXPECT_EQ(bar.GetBandIndex("Workspace"), 0);
  EXPECT_EQ(bar.GetBandIndex("SMUnits"), 42);
  EXPECT_EQ(bar.Tool(1004).caption, "&Save");
  EXPECT_EQ(bar.Tool(1155).caption, "Area Chan&ges...");
  EXPECT_EQ(bar.Tool(412).kind, cbr::KindCombo);
  EXPECT_EQ(ToolCategory(1105), "Edit");
  EXPECT_EQ(ToolCategory(412), "Toolbar");
}

TEST(CommandLayout, CaptionChangeReachesEveryBandOrOne) {
  CommandBar bar;
  LoadBuiltInLayout(bar);
  bar.SetToolCaption(1105, "&Remove", "MenuEdit");
  EXPECT_EQ(bar.ToolCaption(1105, "MenuEdit"), "&Remove");
  EXPECT_EQ(bar.ToolCaption(1105, "Workspace"), bar.Tool(1105).caption);
  bar.SetToolCaption(1105, "&Erase", "");
  for (const char* band : {"Workspace", "MenuEdit", "PopupBand"}) EXPECT_EQ(bar.ToolCaption(1105, band), "&Erase") << band;
  bar.SetToolVisible(1216, false);
  EXPECT_FALSE(bar.ToolVisible(1216));
  const std::string dump = DumpCommandLayout(bar);
  EXPECT_NE(dump.find("band MainMenu id 980 type menubar: 1000 1100 1200"), std::string::npos);
  EXPECT_NE(dump.find("tool 1950 2 \"&User Guides\" -> SMUserGuides"), std::string::npos);
}

TEST(MainWindowShell, BuildsMenusToolbarsStatusAndAPicture) {
  App();
  MainWindow w("Korvi");
  w.SetModelTitle("pump.krv");
  EXPECT_EQ(w.windowTitle(), "Korvi - pump.krv");
  w.SetModelTitle("Ünïcødé-模型.krv");
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Korvi - Ünïcødé-模型.krv"));
  w.resize(1000, 700);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.menuBar()->actions().size(), 10);
  EXPECT_EQ(w.menuBar()->actions()[0]->text(), "&File");
  QMenu* file = w.CommandView()->MenuFor("MenuFile");
  ASSERT_TRUE(file);
  EXPECT_EQ(w.menuBar()->actions()[0]->menu(), file);
  ASSERT_TRUE(w.CommandView()->ToolBarFor("Workspace"));
  EXPECT_TRUE(w.CommandView()->ToolBarFor("Workspace")->isVisible());
  EXPECT_FALSE(w.CommandView()->ToolBarFor("Output")->isVisible());

  int32_t last = 0;
  w.onCommand = [&](int32_t id) { last = id; };
  w.CommandView()->ActionsFor(1004).front()->trigger();
  EXPECT_EQ(last, 1004);

  w.Status().SetPanelText(MainWindow::ScenarioPanel, "Scenario: Base Scenario/Winter");
  EXPECT_EQ(w.Status().PanelCount(), 11);
  QLabel* panel2 = w.statusBar()->findChild<QLabel*>("Panel_2");
  ASSERT_TRUE(panel2);
  EXPECT_FALSE(panel2->pixmap().isNull());  // the checklist picture
  ASSERT_TRUE(panel2);
  EXPECT_EQ(panel2->minimumWidth(), qt::TwipsToPixels(w.Status().PanelWidth(2)));
  EXPECT_EQ(panel2->maximumWidth(), qt::TwipsToPixels(w.Status().PanelWidth(2)));
  EXPECT_GT(w.Status().Width(), 0);

  const korvi::testing::ShotFolder shots;
  const auto file_png = shots / "main_window.png";
  ASSERT_TRUE(w.grab().save(QString::fromStdString(file_png.string()), "PNG"));
  EXPECT_GT(std::filesystem::file_size(file_png), 1000u);
}

}  // namespace
}  // namespace korvi::shell

#include "ui/shell/command_layout_file.h"

namespace korvi::shell {
namespace {

TEST(CommandLayoutFile, RoundTripsBandStateAndRefusesOtherText) {
  CommandBar bar;
  LoadBuiltInLayout(bar);
  bar.SetToolTag(LayoutVersionTool, "7");
  bar.SetBandVisible("Output", false);
  bar.SetBandDock("Nudge", cbr::DockLeft);
  const std::string text = WriteCommandLayoutText(bar, "AAEC");
  EXPECT_EQ(text.rfind("[Command Bar Layout]\r\nVersion= 7\r\nBand= Workspace,-1,0\r\n", 0), 0u);

  CommandBar other;
  LoadBuiltInLayout(other);
  std::string state, error;
  std::string lf = text;
  std::erase(lf, '\r');
  lf += "Band= NoSuchBand,0,1\nUnknown= x\n";
  ASSERT_TRUE(ReadCommandLayoutText(other, lf, state, error)) << error;
  EXPECT_EQ(state, "AAEC");
  EXPECT_FALSE(other.BandVisible("Output"));
  EXPECT_EQ(other.BandAt(other.GetBandIndex("Nudge")).dock, cbr::DockLeft);
  EXPECT_EQ(other.ToolTag(LayoutVersionTool), "7");

  EXPECT_FALSE(ReadCommandLayoutText(other, "[Something Else]\r\n", state, error));
  EXPECT_NE(error.find("Not a command bar layout"), std::string::npos);
  EXPECT_FALSE(ReadCommandLayoutText(other, "[Command Bar Layout]\nBand= Output\n", state, error));
  EXPECT_NE(error.find("Line 2"), std::string::npos);
  EXPECT_FALSE(LoadCommandLayout(other, "/no/such/dir/layout.txt", state, error));
  EXPECT_NE(error.find("/no/such/dir/layout.txt"), std::string::npos);
}

TEST(CommandLayoutFile, MainWindowSavesAndRestoresThroughAFile) {
  App();
  const korvi::testing::TempFolder scratch("layout");
  const std::string file = (scratch / "layout.txt").string();
  std::string error;
  {
    MainWindow w;
    w.Commands().SetBandVisible("Output", true);
    ASSERT_TRUE(w.SaveLayout(file, error)) << error;
  }
  MainWindow w2;
  EXPECT_FALSE(w2.Commands().BandVisible("Output"));
  ASSERT_TRUE(w2.LoadLayout(file, error)) << error;
  EXPECT_TRUE(w2.Commands().BandVisible("Output"));
}

}  // namespace
}  // namespace korvi::shell

#include "platform/qt/text.h"

namespace korvi::shell {
namespace {

TEST(NativePaths, FileNamesKeepEveryLetter) {
  App();
  const std::string native = "/tmp/Ünïcødé-模型.krv";
  const QString q = qt::PathToQString(native);
  EXPECT_EQ(q, QString::fromUtf8("/tmp/Ünïcødé-模型.krv"));
  EXPECT_EQ(qt::PathFromQString(q), native);
}

}  // namespace
}  // namespace korvi::shell

namespace korvi::shell {
namespace {

TEST(WindowPlace, SavedPlaceFitsWithinTheScreen) {
  struct Case {
    std::optional<WindowPlacement> saved;
    WindowPlacement expected;
  };
  // Available area: 1600 x 1000 at (0, 0).
  const Case cases[] = {
      {std::nullopt, {50, 31, 1500, 937, false}},                           // first start: most of the screen
      {WindowPlacement{100, 50, 1200, 800, false}, {100, 50, 1200, 800, false}},
      {WindowPlacement{900, 600, 1200, 800, false}, {400, 200, 1200, 800, false}},  // moved back in
      {WindowPlacement{-300, -40, 2400, 1600, true}, {0, 0, 1600, 1000, true}},    // shrunk to the screen
      {WindowPlacement{10, 10, 0, 0, false}, {50, 31, 1500, 937, false}},     // no size: as a first start
  };
  for (const Case& c : cases) {
    const WindowPlacement p = FitPlacement(c.saved, 0, 0, 1600, 1000);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.top, c.expected.top);
    EXPECT_EQ(p.width, c.expected.width);
    EXPECT_EQ(p.height, c.expected.height);
    EXPECT_EQ(p.maximized, c.expected.maximized);
  }
}

TEST(WindowPlace, LayoutFileCarriesThePlace) {
  CommandBar bar;
  LoadBuiltInLayout(bar);
  const std::string text = WriteCommandLayoutText(bar, "AAEC", WindowPlacement{12, 34, 1000, 700, true});
  EXPECT_NE(text.find("Geometry= 12,34,1000,700,-1\r\n"), std::string::npos);
  std::string state, error;
  std::optional<WindowPlacement> place;
  ASSERT_TRUE(ReadCommandLayoutText(bar, text, state, error, &place)) << error;
  ASSERT_TRUE(place);
  EXPECT_EQ(place->width, 1000);
  EXPECT_TRUE(place->maximized);
  // A place that does not read is left out: the window then fits the screen.
  place.reset();
  ASSERT_TRUE(ReadCommandLayoutText(bar, "[Command Bar Layout]\nGeometry= a,b\n", state, error, &place));
  EXPECT_FALSE(place);
}

}  // namespace
}  // namespace korvi::shell
