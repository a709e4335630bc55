// Offscreen checks of the binders: a value set in the neutral control
// reaches the widget and a user action comes back through the neutral rules.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QMouseEvent>
#include <QTreeWidget>

#include <memory>

#include "platform/controls.h"
#include "platform/qt/binders.h"
#include "platform/qt/convert.h"
#include "platform/qt/pictures.h"
#include "qt_test_app.h"

namespace korvi::qt {
namespace {

class QtBinders : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::QtApp();
    host = std::make_unique<QWidget>();
  }
  std::unique_ptr<QWidget> host;
};

TEST_F(QtBinders, TextBoxBothWaysWithKeyPressRules) {
  TextBox box("TXT_Name");
  auto* edit = new QLineEdit(host.get());
  ASSERT_TRUE(Bind(box, edit));
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.SetText("Pipe");
  EXPECT_EQ(edit->text(), "Pipe");
  EXPECT_EQ(changes, 1);

  box.onKeyPress = [](int& a) {
    if (a >= 'a' && a <= 'z') a -= 32;  // upper-cases like a KeyPress handler
  };
  edit->setFocus();
  edit->setCursorPosition(4);
  QTest::keyClicks(edit, "x1");
  EXPECT_EQ(box.Text(), "PipeX1");
  EXPECT_EQ(edit->text(), "PipeX1");
  EXPECT_EQ(changes, 3);

  QKeyEvent han(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u4e2d"));
  QApplication::sendEvent(edit, &han);  // outside 1252: refused
  EXPECT_EQ(box.Text(), "PipeX1");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), "PipeX");

  box.SetReadOnly(true);
  EXPECT_TRUE(edit->isReadOnly());
  const QColor base = QApplication::palette(edit).color(QPalette::Base);
  box.SetBackColor(colors::ButtonFace);
  EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette(edit).color(QPalette::Button));
  box.SetBackColor(colors::WindowBackground);
  EXPECT_EQ(edit->palette().color(QPalette::Base), base);
  box.SetBackColor(colors::LightYellow);
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 192));
  box.SetEnabled(false);
  EXPECT_FALSE(edit->isEnabled());
}

TEST_F(QtBinders, ComboSetToSameIndexStillFires) {
  ComboBox combo("CMB_Fluid");
  combo.SetStyle(2);
  auto* w = new QComboBox(host.get());
  ASSERT_TRUE(Bind(combo, w));
  for (const char* s : {"Air", "Steam", "Methane"}) combo.AddItem(s);
  EXPECT_EQ(w->count(), 3);
  int clicks = 0;
  combo.onClick = [&] { ++clicks; };
  combo.SetListIndex(1);
  combo.SetListIndex(1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(w->currentIndex(), 1);
  // A user pick of the same entry also reaches the neutral rule once.
  emit w->activated(1);
  EXPECT_EQ(clicks, 3);
  emit w->activated(2);
  EXPECT_EQ(combo.ListIndex(), 2);
  EXPECT_EQ(combo.Text(), "Methane");
  combo.SetListIndex(-1);
  EXPECT_EQ(w->currentIndex(), -1);
}

TEST_F(QtBinders, OptionGroupCanHaveNothingSelected) {
  OptionGroup group("OPT_Separator");
  std::map<int, QAbstractButton*> buttons;
  for (int i : {1, 2, 4}) {
    group.AddButton(i, "Option " + std::to_string(i));
    buttons[i] = new QRadioButton(host.get());
  }
  BindOptionGroup(group, buttons, host.get());
  int clicks = 0;
  group.onClick = [&](int) { ++clicks; };
  group.SetValue(2, true);
  EXPECT_TRUE(buttons[2]->isChecked());
  group.ClearAll();
  for (auto& [i, b] : buttons) EXPECT_FALSE(b->isChecked()) << i;
  group.SetValue(2, true);  // clear, then select: the handler runs again
  EXPECT_EQ(clicks, 2);

  QTest::mouseClick(buttons[4], Qt::LeftButton);
  EXPECT_EQ(group.Selected(), 4);
  EXPECT_FALSE(buttons[2]->isChecked());
  EXPECT_EQ(clicks, 3);
  QTest::mouseClick(buttons[4], Qt::LeftButton);  // Qt would uncheck it: the group keeps it
  EXPECT_TRUE(buttons[4]->isChecked());
  EXPECT_EQ(group.Selected(), 4);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(buttons[1]->text(), "Option 1");
}

TEST_F(QtBinders, CheckBoxListTabsTreeAndStatusBar) {
  CheckBox check("CHK_A");
  auto* cw = new QCheckBox(host.get());
  Bind(check, cw);
  check.SetValue(2);
  EXPECT_EQ(cw->checkState(), Qt::PartiallyChecked);
  cw->click();  // as the user clicking it
  EXPECT_EQ(check.Value(), 0);
  EXPECT_EQ(cw->checkState(), Qt::Unchecked);

  ListBox list("LST_A");
  list.SetStyle(1);
  auto* lw = new QListWidget(host.get());
  Bind(list, lw);
  list.AddItem("a");
  list.AddItem("b");
  list.SetSelected(1, true);
  EXPECT_EQ(lw->item(1)->checkState(), Qt::Checked);
  int checks = 0;
  list.onItemCheck = [&](int) { ++checks; };
  lw->item(0)->setCheckState(Qt::Checked);  // as the user ticking it
  EXPECT_TRUE(list.Selected(0));
  EXPECT_EQ(checks, 1);

  TabControl tabs("TAB_Data");
  auto* tw = new QTabWidget(host.get());
  Bind(tabs, tw);
  tabs.SetTabs(3);
  tabs.SetTabCaption(2, "&Loss");
  tabs.SetTabVisible(1, false);
  EXPECT_EQ(tw->count(), 3);
  EXPECT_EQ(tw->tabText(2), "&Loss");
  EXPECT_FALSE(tw->isTabVisible(1));
  int previous = -1;
  tabs.onClick = [&](int p) { previous = p; };
  tabs.SetTab(2);
  EXPECT_EQ(tw->currentIndex(), 2);
  EXPECT_EQ(previous, 0);
  tw->setCurrentIndex(0);  // as a user click on the tab bar
  EXPECT_EQ(tabs.Tab(), 0);
  EXPECT_EQ(previous, 2);

  TreeView tree("TVW_A");
  auto* trw = new QTreeWidget(host.get());
  Bind(tree, trw);
  tree.Add("", tvw::Last, "r", "Root");
  tree.Add("r", tvw::Child, "c", "Child");
  ASSERT_EQ(trw->topLevelItemCount(), 1);
  EXPECT_EQ(trw->topLevelItem(0)->child(0)->text(0), "Child");
  tree.NodeByKey("r").SetExpanded(true);
  EXPECT_TRUE(trw->topLevelItem(0)->isExpanded());
  int nodeClicks = 0;
  tree.onNodeClick = [&](TreeNode& n) { nodeClicks += n.Key() == "c" ? 1 : 0; };
  emit trw->itemClicked(trw->topLevelItem(0)->child(0), 0);
  EXPECT_EQ(nodeClicks, 1);
  EXPECT_EQ(tree.SelectedItem()->Key(), "c");

  StatusBar status("SBR_StatusBar");
  auto* sw = new QStatusBar(host.get());
  Bind(status, sw);
  status.AddPanel("Ready", 1500);
  status.AddPanel("", 900);
  status.SetPanelText(2, "Scenario: Base");
  auto labels = sw->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(sw->findChild<QLabel*>("Panel_2")->text(), "Scenario: Base");
  EXPECT_EQ(sw->findChild<QLabel*>("Panel_1")->width(), TwipsToPixels(1500));
}

TEST_F(QtBinders, ConversionsOfColoursAndKeys) {
  EXPECT_EQ(ToQtColor(Rgb(255, 0, 0)), QColor(Qt::red));
  EXPECT_EQ(FromQColor(QColor(0, 0, 255)), Rgb(0, 0, 255));
  QPalette p;
  EXPECT_EQ(ToQtColor(colors::ButtonFace, p), p.color(QPalette::Button));
  EXPECT_EQ(KeyCodeFromQt(Qt::Key_F1), 112);
  EXPECT_EQ(KeyCodeFromQt(Qt::Key_Enter), 13);
  EXPECT_EQ(KeyCodeFromQt(Qt::Key_Delete), 46);
  EXPECT_EQ(ShiftFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
  EXPECT_DOUBLE_EQ(TwipsPerPixel(), 15.0);  // offscreen reports 96 dpi
}

}  // namespace
}  // namespace korvi::qt

namespace korvi::qt {
namespace {

TEST(QtPictures, MissingIdsGiveAPlaceholderNeverAFailure) {
  testing::QtApp();
  EXPECT_TRUE(PictureFor(NoPicture).isNull());
  QPixmap p = PictureFor(987654);
  EXPECT_FALSE(p.isNull());
  EXPECT_EQ(p.size(), QSize(16, 16));
  EXPECT_FALSE(HasPicture(987654));
  Image img("IMG_ComboUp");
  auto host = std::make_unique<QLabel>();
  ASSERT_TRUE(Bind(img, host.get()));
  img.SetPicture(987654);
  EXPECT_FALSE(host->pixmap().isNull());
}

}  // namespace
}  // namespace korvi::qt

namespace korvi::qt {
namespace {

TEST(QtBindersIncremental, InsertedItemsAndNodesLandWhereTheNeutralOrderPutsThem) {
  testing::QtApp();
  auto host = std::make_unique<QWidget>();
  ListBox list("LST_A");
  auto* lw = new QListWidget(host.get());
  Bind(list, lw);
  for (const char* s : {"b", "c"}) list.AddItem(s);
  list.AddItem("a", 0);
  list.SetList(2, "C");
  ASSERT_EQ(lw->count(), 3);
  EXPECT_EQ(lw->item(0)->text(), "a");
  EXPECT_EQ(lw->item(2)->text(), "C");
  list.RemoveItem(1);
  EXPECT_EQ(lw->count(), 2);
  EXPECT_EQ(lw->item(1)->text(), "C");

  TreeView tree("TVW_A");
  auto* tw = new QTreeWidget(host.get());
  Bind(tree, tw);
  tree.Add("", tvw::Last, "r", "R");
  tree.Add("r", tvw::Child, "b", "B");
  tree.Add("b", tvw::Previous, "a", "A");
  tree.Add("", tvw::First, "top", "Top");
  ASSERT_EQ(tw->topLevelItemCount(), 2);
  EXPECT_EQ(tw->topLevelItem(0)->text(0), "Top");
  EXPECT_EQ(tw->topLevelItem(1)->child(0)->text(0), "A");
  EXPECT_EQ(tw->topLevelItem(1)->child(1)->text(0), "B");
  tree.NodeByKey("a").SetText("A2");
  EXPECT_EQ(tw->topLevelItem(1)->child(0)->text(0), "A2");
}

TEST_F(QtBinders, TreeLabelEditsAndRightClicksReachTheTree) {
  auto host = std::make_unique<QWidget>();
  TreeView tree("TVW_A");
  std::vector<std::string> edits;
  tree.onAfterLabelEdit = [&](const std::string& text, bool& cancel) {
    edits.push_back(text);
    cancel = text.find('/') != std::string::npos;
  };
  std::vector<int> buttons;
  tree.onMouseUp = [&](int button, int, Twips, Twips) { buttons.push_back(button); };
  auto* tw = new QTreeWidget(host.get());
  Bind(tree, tw);
  tree.Add("", tvw::Last, "r", "Root");
  QTreeWidgetItem* item = tw->topLevelItem(0);
  EXPECT_TRUE(item->flags() & Qt::ItemIsEditable);
  item->setText(0, "Renamed");  // as the in-place editor commits
  EXPECT_EQ(tree.NodeByKey("r").Text(), "Renamed");
  // The view rebuilds once control is back in the event loop.
  QCoreApplication::processEvents();
  item = tw->topLevelItem(0);
  EXPECT_EQ(item->text(0), "Renamed");
  item->setText(0, "a/b");  // refused: the item shows the node's text again
  EXPECT_EQ(tree.NodeByKey("r").Text(), "Renamed");
  EXPECT_EQ(item->text(0), "Renamed");
  EXPECT_EQ(edits, (std::vector<std::string>{"Renamed", "a/b"}));

  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(tw->viewport(), &release);
  EXPECT_EQ(buttons, (std::vector<int>{mousebutton::Right}));
}

}  // namespace
}  // namespace korvi::qt
