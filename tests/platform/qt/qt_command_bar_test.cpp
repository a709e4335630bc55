#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "platform/command_bar.h"
#include "platform/qt/qt_command_bar.h"
#include "qt_test_app.h"

namespace korvi::qt {
namespace {

ToolDefinition Def(int32_t id, const char* caption, int kind = cbr::KindButton, const char* sub = "") {
  ToolDefinition d;
  d.id = id;
  d.caption = caption;
  d.kind = kind;
  d.subBand = sub;
  return d;
}

Band MakeBand(const char* name, cbr::BandType type, std::vector<int32_t> ids) {
  Band b;
  b.name = name;
  b.caption = name;
  b.type = type;
  for (int32_t id : ids) {
    ToolCopy c;
    c.id = id;
    b.tools.push_back(c);
  }
  return b;
}

TEST(QtCommandBar, OneChangeReachesEveryCopyAndClicksKeepTheCheckMark) {
  testing::QtApp();
  QMainWindow window;
  CommandBar bar;
  bar.DefineTool(Def(1100, "&Edit", cbr::KindSubmenu, "MenuEdit"));
  bar.DefineTool(Def(1105, "&Delete\tDel"));
  bar.DefineTool(Def(1608, "&Lock"));
  bar.DefineTool(Def(412, "Zoom", cbr::KindCombo));
  bar.AddBand(MakeBand("MainMenu", cbr::BandType::MenuBar, {1100}));
  bar.AddBand(MakeBand("MenuEdit", cbr::BandType::Menu, {1105, 1608}));
  bar.AddBand(MakeBand("Workspace", cbr::BandType::Toolbar, {1105, 412}));
  bar.AddBand(MakeBand("PopupBand", cbr::BandType::Popup, {1105}));
  QtCommandBarView view(bar, &window);

  ASSERT_EQ(view.ActionsFor(1105).size(), 3u);
  ASSERT_TRUE(view.ToolBarFor("Workspace"));
  EXPECT_EQ(view.ToolBarFor("Workspace")->objectName(), "Workspace");
  ASSERT_EQ(window.menuBar()->actions().size(), 1);
  EXPECT_EQ(window.menuBar()->actions()[0]->menu(), view.MenuFor("MenuEdit"));
  EXPECT_EQ(view.ActionsFor(1105)[0]->shortcut(), QKeySequence(Qt::Key_Delete));

  bar.SetToolEnabled(1105, false);
  for (QAction* a : view.ActionsFor(1105)) EXPECT_FALSE(a->isEnabled());
  bar.SetToolCaption(1105, "&Remove", "MenuEdit");
  EXPECT_EQ(view.ActionsFor(1105)[0]->text(), "&Remove");
  EXPECT_EQ(view.ActionsFor(1105)[1]->text(), "&Delete\tDel");

  std::vector<int32_t> clicks;
  bar.onClick = [&](int32_t id) { clicks.push_back(id); };
  bar.SetToolCheck(1608, true);
  QAction* lock = view.ActionsFor(1608)[0];
  EXPECT_TRUE(lock->isChecked());
  lock->trigger();  // Qt unchecks it; the registry puts the state back
  EXPECT_TRUE(lock->isChecked());
  EXPECT_EQ(clicks, (std::vector<int32_t>{1608}));
  view.ActionsFor(1105)[1]->trigger();  // disabled tool: nothing
  EXPECT_EQ(clicks.size(), 1u);

  bar.AddComboItem(412, "100%");
  bar.AddComboItem(412, "50%");
  int sel = 0;
  bar.onComboSelChange = [&](int32_t) { ++sel; };
  bar.SelectComboEntry(412, 1);
  EXPECT_EQ(sel, 0);
  bar.SetBandVisible("Workspace", false);
  EXPECT_FALSE(view.ToolBarFor("Workspace")->isVisibleTo(&window));
}

}  // namespace
}  // namespace korvi::qt
