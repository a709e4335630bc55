// Offscreen checks of the places where a widget and its neutral control could
// drift apart: widget-only edits (an editable combo's Enter, keyboard moves in
// a tree), a control bound to a second widget, a modeless form unloaded and
// shown again, and a menu handler that rebuilds the menus it was chosen from.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <QPointer>

#include <memory>

#include "platform/command_bar.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/binders.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_host.h"
#include "platform/qt/qt_command_bar.h"
#include "qt_test_app.h"

namespace korvi::qt {
namespace {

TEST(QtBindersSync, EnterInAnEditableComboKeepsTheListAsTheControlHasIt) {
  testing::QtApp();
  QWidget host;
  ComboBox combo("CMB_Units");
  combo.SetStyle(0);
  combo.AddItem("psia");
  combo.AddItem("kPa");
  auto* w = new QComboBox(&host);
  ASSERT_TRUE(Bind(combo, w));
  int clicks = 0, changes = 0;
  combo.onClick = [&] { ++clicks; };
  combo.onChange = [&] { ++changes; };
  ASSERT_TRUE(w->lineEdit());
  w->lineEdit()->selectAll();
  QTest::keyClicks(w->lineEdit(), "bar");
  QTest::keyClick(w->lineEdit(), Qt::Key_Return);  // Qt would add "bar" to its list
  EXPECT_EQ(combo.ListCount(), 2);
  EXPECT_EQ(w->count(), 2);
  EXPECT_EQ(combo.Text(), "bar");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);
  EXPECT_GE(changes, 1);
}

TEST(QtBindersSync, TypingGoesWhereTheCaretIsAfterEditsQtMakesItself) {
  testing::QtApp();
  QWidget host;
  TextBox box("TXT_Name");
  auto* edit = new QLineEdit(&host);
  ASSERT_TRUE(Bind(box, edit));
  box.SetText("Pipe");
  edit->setCursorPosition(1);
  QTest::keyClick(edit, Qt::Key_Delete);  // Qt deletes; the caret stays at 1
  EXPECT_EQ(box.Text(), "Ppe");
  EXPECT_EQ(box.SelStart(), 1);
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(box.Text(), "Pxpe");
  EXPECT_EQ(edit->text(), "Pxpe");
  EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST(QtBindersSync, MaxLengthLimitsTypingButShowsLongerTextFromCodeWhole) {
  testing::QtApp();
  QWidget host;
  TextBox box("TXT_Id");
  auto* edit = new QLineEdit(&host);
  ASSERT_TRUE(Bind(box, edit));
  box.SetMaxLength(3);
  box.SetText("P12345");
  EXPECT_EQ(edit->text(), "P12345");
  QTest::keyClicks(edit, "6");  // over the limit: refused
  EXPECT_EQ(box.Text(), "P12345");
  edit->setCursorPosition(1);
  QTest::keyClick(edit, Qt::Key_Delete);  // an edit by Qt keeps the rest
  EXPECT_EQ(box.Text(), "P2345");
  EXPECT_EQ(edit->text(), "P2345");
  box.SetText("");
  QTest::keyClicks(edit, "abcd");
  EXPECT_EQ(box.Text(), "abc");
  EXPECT_EQ(edit->text(), "abc");
}

TEST(QtBindersSync, MultiLineBoxTypesAtTheCaretAndCountsLineBreaksAsTwoBytes) {
  testing::QtApp();
  QWidget host;
  TextBox box("TXT_Notes");
  box.SetMultiLine(true);
  auto* edit = new QPlainTextEdit(&host);
  ASSERT_TRUE(Bind(box, edit));
  box.SetText("ab\r\ncd");
  EXPECT_EQ(edit->toPlainText(), "ab\ncd");
  struct {
    int neutral;  // SelStart in the control (CR LF = 2)
    int widget;   // caret in the widget (line break = 1)
  } caret[] = {{0, 0}, {2, 2}, {4, 3}, {6, 5}};
  for (const auto& c : caret) {
    box.SetSelStart(c.neutral);
    EXPECT_EQ(edit->textCursor().position(), c.widget) << c.neutral;
  }
  QTextCursor cur = edit->textCursor();
  cur.setPosition(4);  // between "c" and "d"
  edit->setTextCursor(cur);
  QTest::keyClicks(edit, "X");
  EXPECT_EQ(box.Text(), "ab\r\ncXd");
  cur = edit->textCursor();
  cur.setPosition(1);
  edit->setTextCursor(cur);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(box.Text(), "a\r\nb\r\ncXd");
  EXPECT_EQ(edit->toPlainText(), "a\nb\ncXd");
  EXPECT_EQ(box.SelStart(), 3);
  EXPECT_EQ(edit->textCursor().position(), 2);
}

TEST(QtBindersSync, OptionGroupPropertiesReachItsButtonsNotTheirOwner) {
  testing::QtApp();
  QWidget owner;
  auto* other = new QLineEdit(&owner);
  OptionGroup group("OPT_Units");
  group.AddButton(1, "English");
  group.AddButton(2, "Metric");
  std::map<int, QAbstractButton*> buttons{{1, new QRadioButton(&owner)}, {2, new QRadioButton(&owner)}};
  ASSERT_TRUE(BindOptionGroup(group, buttons, &owner));
  owner.show();
  group.SetEnabled(false);
  EXPECT_TRUE(owner.isEnabled());
  EXPECT_TRUE(other->isEnabled());
  EXPECT_FALSE(buttons[1]->isEnabled());
  EXPECT_FALSE(buttons[2]->isEnabled());
  group.SetEnabled(true);
  group.SetButtonEnabled(2, false);
  EXPECT_TRUE(buttons[1]->isEnabled());
  EXPECT_FALSE(buttons[2]->isEnabled());
  group.SetVisible(false);
  EXPECT_TRUE(owner.isVisible());
  EXPECT_TRUE(other->isVisible());
  EXPECT_FALSE(buttons[1]->isVisible());
  group.SetVisible(true);
  EXPECT_TRUE(buttons[1]->isVisible());
  group.SetToolTipText("Units of the model");
  EXPECT_TRUE(owner.toolTip().isEmpty());
  EXPECT_EQ(buttons[1]->toolTip(), "Units of the model");
}

TEST(QtBindersSync, TypingInsideAnEditableComboKeepsTheCaret) {
  testing::QtApp();
  QWidget host;
  ComboBox combo("CMB_Units");
  combo.AddItem("psia");
  combo.AddItem("kPa");
  auto* w = new QComboBox(&host);
  ASSERT_TRUE(Bind(combo, w));
  combo.SetListIndex(0);
  ASSERT_EQ(w->lineEdit()->text(), "psia");
  w->lineEdit()->setCursorPosition(1);
  QTest::keyClicks(w->lineEdit(), "xy");
  EXPECT_EQ(combo.Text(), "pxysia");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(w->lineEdit()->text(), "pxysia");
  EXPECT_EQ(w->lineEdit()->cursorPosition(), 3);
  combo.SetListIndex(1);  // code still shows the chosen item
  EXPECT_EQ(w->lineEdit()->text(), "kPa");
  EXPECT_EQ(w->currentIndex(), 1);
}

TEST(QtBindersSync, KeyboardMovesInATreeSelectTheNeutralNode) {
  testing::QtApp();
  QWidget host;
  TreeView tree("TVW_Model");
  tree.Add("", tvw::Last, "P", "Pipes");
  tree.Add("", tvw::Last, "N", "Nodes");
  auto* w = new QTreeWidget(&host);
  ASSERT_TRUE(Bind(tree, w));
  host.show();
  std::vector<std::string> clicked;
  tree.onNodeClick = [&](TreeNode& n) { clicked.push_back(n.Key()); };
  // Code selects: no event.
  tree.SetSelectedItem(&tree.NodeByKey("P"));
  EXPECT_EQ(w->currentItem(), w->topLevelItem(0));
  EXPECT_TRUE(clicked.empty());
  // The user moves down with the keyboard: the node is selected and clicked.
  w->setFocus();
  QTest::keyClick(w, Qt::Key_Down);
  ASSERT_EQ(w->currentItem(), w->topLevelItem(1));
  ASSERT_TRUE(tree.SelectedItem());
  EXPECT_EQ(tree.SelectedItem()->Key(), "N");
  EXPECT_EQ(clicked, (std::vector<std::string>{"N"}));
  // A mouse click on the current node clicks it once more, never twice.
  const QRect r = w->visualItemRect(w->topLevelItem(0));
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(tree.SelectedItem()->Key(), "P");
  EXPECT_EQ(clicked, (std::vector<std::string>{"N", "P"}));
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(clicked, (std::vector<std::string>{"N", "P", "P"}));
}

TEST(QtBindersSync, HandlersMayRefillTheTreeOrListTheUserJustClicked) {
  testing::QtApp();
  QWidget host;
  TreeView tree("TVW_Model");
  auto fillTree = [&] {
    tree.Clear();
    tree.Add("", tvw::Last, "P", "Pipes");
    tree.Add("", tvw::Last, "N", "Nodes");
    tree.Add("N", tvw::Child, "N1", "N1");
  };
  fillTree();
  auto* tw = new QTreeWidget(&host);
  ASSERT_TRUE(Bind(tree, tw));
  ListBox list("LST_Cases");
  auto fillList = [&] {
    list.Clear();
    for (const char* t : {"Base", "Winter", "Summer"}) list.AddItem(t);
  };
  fillList();
  auto* lw = new QListWidget(&host);
  ASSERT_TRUE(Bind(list, lw));
  host.resize(400, 300);
  tw->setGeometry(0, 0, 200, 300);
  lw->setGeometry(200, 0, 200, 300);
  host.show();
  int treeClicks = 0, listClicks = 0;
  tree.onNodeClick = [&](TreeNode& n) {
    ++treeClicks;
    const std::string key = n.Key();
    fillTree();  // the window refreshes its tree and selects the node again
    tree.SetSelectedItem(&tree.NodeByKey(key));
  };
  list.onClick = [&] {
    if (++listClicks > 1) return;
    const int at = list.ListIndex();
    fillList();
    list.SetListIndex(at);  // fires once more, by the rule for code
  };
  QTest::mouseClick(tw->viewport(), Qt::LeftButton, {}, tw->visualItemRect(tw->topLevelItem(1)).center());
  EXPECT_EQ(tree.SelectedItem()->Key(), "N");
  tw->setFocus();
  QTest::keyClick(tw, Qt::Key_Up);
  EXPECT_EQ(tree.SelectedItem()->Key(), "P");
  EXPECT_EQ(treeClicks, 2);
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(2)).center());
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(lw->currentRow(), 2);
  EXPECT_EQ(listClicks, 2);
}

TEST(QtBindersSync, ExtendedListFiresOneClickPerUserAction) {
  testing::QtApp();
  QWidget host;
  ListBox list("LST_Pipes");
  list.SetMultiSelect(2);
  for (const char* t : {"P1", "P2", "P3", "P4"}) list.AddItem(t);
  auto* w = new QListWidget(&host);
  ASSERT_TRUE(Bind(list, w));
  host.resize(200, 300);
  w->setGeometry(0, 0, 200, 300);
  host.show();
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  const auto at = [&](int i) { return w->visualItemRect(w->item(i)).center(); };
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at(0));
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(2));  // P1..P3
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.SelCount(), 3);
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, at(3));  // P4 only: four items change
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(list.SelCount(), 1);
  EXPECT_TRUE(list.Selected(3));
}

TEST(QtBindersSync, ControlBoundAgainFollowsTheNewWidgetWhateverGoesFirst) {
  testing::QtApp();
  // The old widget goes first: the new one still mirrors the control.
  {
    TextBox box("TXT_A");
    auto first = std::make_unique<QLineEdit>();
    auto second = std::make_unique<QLineEdit>();
    ASSERT_TRUE(Bind(box, first.get()));
    ASSERT_TRUE(Bind(box, second.get()));
    first.reset();
    box.SetText("after");
    EXPECT_EQ(second->text(), "after");
  }
  // The control goes first: neither widget keeps a dangling binding.
  {
    auto first = std::make_unique<QLineEdit>();
    auto second = std::make_unique<QLineEdit>();
    {
      TextBox box("TXT_B");
      ASSERT_TRUE(Bind(box, first.get()));
      ASSERT_TRUE(Bind(box, second.get()));
    }
    QTest::keyClicks(first.get(), "x");  // must not reach the destroyed control
    QTest::keyClicks(second.get(), "y");
    first->setText("z");
    SUCCEED();
  }
}

class ToolForm : public Form {
 public:
  ToolForm() : Form("ToolForm") {
    Add(TXT_Find);
    Add(LST_Hits);
  }
  TextBox TXT_Find{"TXT_Find"};
  ListBox LST_Hits{"LST_Hits"};
};

TEST(QtFormHostModeless, UnloadedFormShowsEmptyControlsWhenShownAgain) {
  testing::QtApp();
  QtFormRunner runner;
  ToolForm form;
  form.SetRunner(&runner);
  form.Show();
  form.TXT_Find.SetText("P12");
  form.LST_Hits.AddItem("P12 pipe");
  auto* edit = qobject_cast<QLineEdit*>(runner.HostFor(form).WidgetFor(form.TXT_Find));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text(), "P12");
  form.Unload();
  EXPECT_EQ(form.TXT_Find.Text(), "");
  form.Show();
  edit = qobject_cast<QLineEdit*>(runner.HostFor(form).WidgetFor(form.TXT_Find));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text(), "");  // the widget shows what the control holds
  auto* list = qobject_cast<QListWidget*>(runner.HostFor(form).WidgetFor(form.LST_Hits));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->count(), 0);
}

ToolDefinition Tool(int32_t id, const char* caption, int kind = cbr::KindButton, const char* sub = "") {
  ToolDefinition d;
  d.id = id;
  d.caption = caption;
  d.kind = kind;
  d.subBand = sub;
  return d;
}

ToolCopy CopyOf(int32_t id) {
  ToolCopy c;
  c.id = id;
  return c;
}

Band BandOf(const char* name, cbr::BandType type, std::vector<int32_t> ids) {
  Band b;
  b.name = name;
  b.caption = name;
  b.type = type;
  for (int32_t id : ids) b.tools.push_back(CopyOf(id));
  return b;
}

TEST(QtCommandBarSync, HandlerThatChangesTheLayoutMayRebuildTheMenusItCameFrom) {
  testing::QtApp();
  QMainWindow window;
  CommandBar bar;
  bar.DefineTool(Tool(100, "&File", cbr::KindSubmenu, "MenuFile"));
  bar.DefineTool(Tool(101, "&Recent"));
  bar.DefineTool(Tool(102, "&Lock"));
  bar.AddBand(BandOf("MainMenu", cbr::BandType::MenuBar, {100}));
  bar.AddBand(BandOf("MenuFile", cbr::BandType::Menu, {101}));
  bar.AddBand(BandOf("Tools", cbr::BandType::Toolbar, {101}));
  QtCommandBarView view(bar, &window);
  int clicks = 0;
  bar.onClick = [&](int32_t id) {
    ++clicks;
    if (id == 101) bar.AddToolToBand(bar.GetBandIndex("MenuFile"), CopyOf(102));
  };
  // From the menu, the toolbar and the menu bar's own action.
  view.ActionsFor(101)[0]->trigger();
  view.ActionsFor(101)[1]->trigger();
  QMenu* file = view.MenuFor("MenuFile");
  ASSERT_TRUE(file);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(view.ActionsFor(102).size(), 2u);
  // Chosen with the mouse in the open menu, which the rebuild replaces.
  file = view.MenuFor("MenuFile");
  ASSERT_TRUE(file);
  file->popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
  QAction* recent = view.ActionsFor(101)[0];
  ASSERT_EQ(recent->parent(), file);
  QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(recent).center());
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(view.ActionsFor(102).size(), 3u);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.menuBar()->actions().size(), 1);  // no stale menu-bar entries
  EXPECT_EQ(window.findChildren<QToolBar*>().size(), 1);
  // Rebuilds leave no orphaned menu-bar actions behind.
  const auto ownActions = [&] { return window.menuBar()->findChildren<QAction*>(Qt::FindDirectChildrenOnly).size(); };
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const auto before = ownActions();
  bar.AddToolToBand(bar.GetBandIndex("MenuFile"), CopyOf(102));
  bar.AddToolToBand(bar.GetBandIndex("MenuFile"), CopyOf(102));
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ownActions(), before);
}

TEST(QtCommandBarSync, BarDestroyedBeforeItsWindowLeavesTheViewHarmless) {
  testing::QtApp();
  QMainWindow window;
  QPointer<QMenu> file;
  QPointer<QAction> recent;
  {
    CommandBar bar;
    bar.DefineTool(Tool(100, "&File", cbr::KindSubmenu, "MenuFile"));
    bar.DefineTool(Tool(101, "&Recent"));
    bar.DefineTool(Tool(412, "Zoom", cbr::KindCombo));
    bar.AddBand(BandOf("MainMenu", cbr::BandType::MenuBar, {100}));
    bar.AddBand(BandOf("MenuFile", cbr::BandType::Menu, {101}));
    bar.AddBand(BandOf("Tools", cbr::BandType::Toolbar, {101, 412}));
    new QtCommandBarView(bar, &window);  // owned by the window, outlives the bar
    file = window.findChild<QMenu*>("MenuFile");
    recent = file ? file->actions().value(0) : nullptr;
  }
  ASSERT_TRUE(file && recent);
  recent->trigger();  // must not reach the destroyed bar
  recent->hover();
  emit file->aboutToShow();
  if (auto* combo = window.findChild<QComboBox*>("Tool_412")) emit combo->activated(0);
  SUCCEED();
}

TEST(QtConvertSync, FontNamesKeepTheirBytesAndPixelsRoundHalfToEven) {
  testing::QtApp();
  FontSpec f;
  f.name = "Caf\xe9 Sans \x80";  // 1252 bytes: e acute and the euro sign
  f.size = 9.5f;
  f.bold = true;
  const QFont q = ToQFont(f);
  EXPECT_EQ(q.family(), QString::fromUtf8("Caf\u00e9 Sans \u20ac"));
  EXPECT_EQ(FromQFont(q).name, f.name);
  EXPECT_TRUE(FromQFont(q).bold);
  ASSERT_DOUBLE_EQ(TwipsPerPixel(), 15.0);
  const struct {
    double twips;
    int px;
  } cases[] = {{22.5, 2}, {37.5, 2}, {52.5, 4}, {112.5, 8}, {-22.5, -2}, {1215, 81}, {14, 1}, {7, 0}};
  for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c.twips), c.px) << c.twips;
}

}  // namespace
}  // namespace korvi::qt
