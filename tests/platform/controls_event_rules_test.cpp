// Event rules of the neutral controls: for each control, a value set from
// code and a user action fire the handler the number of times window logic
// relies on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace korvi {
namespace {

struct EventCase {
  std::string name;
  // Builds the control, wires a counter to the handler under test and
  // performs the action; returns the handler count.
  std::function<int()> run;
  int expected;
};

void Fill(ListBox& l, int n) {
  for (int i = 0; i < n; ++i) l.AddItem("item " + std::to_string(i));
}

std::vector<EventCase> Cases() {
  return {
      {"text set from code, new text", [] { TextBox t("TXT_A"); int n = 0; t.onChange = [&] { ++n; }; t.SetText("12"); return n; }, 1},
      {"text set from code, same text", [] { TextBox t("TXT_A"); t.SetText("12"); int n = 0; t.onChange = [&] { ++n; }; t.SetText("12"); return n; }, 0},
      {"text typed by user, three characters", [] { TextBox t("TXT_A"); int n = 0; t.onChange = [&] { ++n; }; t.UserType("1.5"); return n; }, 3},
      {"text key swallowed by KeyPress", [] { TextBox t("TXT_A"); int n = 0; t.onKeyPress = [](int& a) { if (a == 'x') a = 0; }; t.onChange = [&] { ++n; }; t.UserType("x"); return n; }, 0},
      {"text typed into read-only box", [] { TextBox t("TXT_A"); t.SetReadOnly(true); int n = 0; t.onChange = [&] { ++n; }; t.UserType("abc"); return n; }, 0},
      {"check set from code 0 -> 1", [] { CheckBox c("CHK_A"); int n = 0; c.onClick = [&] { ++n; }; c.SetValue(1); return n; }, 1},
      {"check set from code 1 -> 1", [] { CheckBox c("CHK_A"); c.SetValue(1); int n = 0; c.onClick = [&] { ++n; }; c.SetValue(1); return n; }, 0},
      {"check clicked by user", [] { CheckBox c("CHK_A"); int n = 0; c.onClick = [&] { ++n; }; c.UserClick(); c.UserClick(); return n; }, 2},
      {"check clicked while disabled", [] { CheckBox c("CHK_A"); c.SetEnabled(false); int n = 0; c.onClick = [&] { ++n; }; c.UserClick(); return n; }, 0},
      {"option selected from code", [] { OptionGroup g("OPT_A"); g.AddButton(1); g.AddButton(4); int n = 0; g.onClick = [&](int) { ++n; }; g.SetValue(4, true); return n; }, 1},
      {"option selected again from code", [] { OptionGroup g("OPT_A"); g.AddButton(1); g.SetValue(1, true); int n = 0; g.onClick = [&](int) { ++n; }; g.SetValue(1, true); return n; }, 0},
      {"option cleared then selected", [] { OptionGroup g("OPT_A"); g.AddButton(1); g.SetValue(1, true); int n = 0; g.onClick = [&](int) { ++n; }; g.ClearAll(); g.SetValue(1, true); return n; }, 1},
      {"option clicked by user on the selected button", [] { OptionGroup g("OPT_A"); g.AddButton(1); g.SetValue(1, true); int n = 0; g.onClick = [&](int) { ++n; }; g.UserClick(1); return n; }, 0},
      {"option clicked by user on a disabled button", [] { OptionGroup g("OPT_A"); g.AddButton(1); g.AddButton(2); g.SetButtonEnabled(2, false); int n = 0; g.onClick = [&](int) { ++n; }; g.UserClick(2); return n; }, 0},
      {"list index set from code, twice the same", [] { ListBox l("LST_Test"); Fill(l, 3); int n = 0; l.onClick = [&] { ++n; }; l.SetListIndex(1); l.SetListIndex(1); return n; }, 2},
      {"list index set to -1 from code", [] { ListBox l("LST_Test"); Fill(l, 3); int n = 0; l.onClick = [&] { ++n; }; l.SetListIndex(-1); return n; }, 1},
      {"list index out of range", [] { ListBox l("LST_Test"); Fill(l, 5); int n = 0; l.onClick = [&] { ++n; }; try { l.SetListIndex(5); } catch (const ControlError&) {} return n; }, 0},
      {"list picked by user", [] { ListBox l("LST_Test"); Fill(l, 3); int n = 0; l.onClick = [&] { ++n; }; l.UserSelect(2); return n; }, 1},
      {"list item removed while current", [] { ListBox l("LST_Test"); Fill(l, 3); l.SetListIndex(1); int n = 0; l.onClick = [&] { ++n; }; l.RemoveItem(1); return n; }, 0},
      {"check-box list item ticked by code", [] { ListBox l("LST_Test"); Fill(l, 3); l.SetStyle(1); int n = 0; l.onItemCheck = [&](int) { ++n; }; l.SetSelected(2, true); l.SetSelected(2, true); return n; }, 1},
      {"combo index set from code to the same index", [] { ComboBox c("CMB_A"); c.AddItem("a"); c.AddItem("b"); c.SetListIndex(0); int n = 0; c.onClick = [&] { ++n; }; c.SetListIndex(0); return n; }, 1},
      {"combo text edited by user", [] { ComboBox c("CMB_A"); int n = 0; c.onChange = [&] { ++n; }; c.UserEditText("ab"); return n; }, 1},
      {"combo list-only text set from code selects", [] { ComboBox c("CMB_A"); c.SetStyle(2); c.AddItem("a"); c.AddItem("b"); int n = 0; c.onClick = [&] { ++n; }; c.SetText("b"); return n + (c.ListIndex() == 1 ? 10 : 0); }, 11},
      {"scroll value set from code", [] { ScrollBar s("HSB_A"); int n = 0; s.onChange = [&] { ++n; }; s.SetValue(5); s.SetValue(5); return n; }, 1},
      {"scroll dragged then released", [] { ScrollBar s("HSB_A"); int ch = 0, sc = 0; s.onChange = [&] { ++ch; }; s.onScroll = [&] { ++sc; }; s.UserScroll(3); s.UserScroll(4); s.UserChange(4); return ch * 10 + sc; }, 12},
      {"scroll value out of range", [] { ScrollBar s("HSB_A"); s.SetMax(10); int n = 0; s.onChange = [&] { ++n; }; try { s.SetValue(11); } catch (const ControlError&) {} return n; }, 0},
      {"tab set from code to another tab", [] { TabControl t("TAB_A"); t.SetTabs(3); int prev = -1; t.onClick = [&](int p) { prev = p; }; t.SetTab(2); return prev; }, 0},
      {"tab set from code to the current tab", [] { TabControl t("TAB_A"); t.SetTabs(3); int n = 0; t.onClick = [&](int) { ++n; }; t.SetTab(0); return n; }, 0},
      {"tab clicked by user on a disabled tab", [] { TabControl t("TAB_A"); t.SetTabs(3); t.SetTabEnabled(1, false); int n = 0; t.onClick = [&](int) { ++n; }; t.UserSelect(1); return n; }, 0},
      {"button clicked from code while disabled", [] { Button b("BTN_OK"); b.SetEnabled(false); int n = 0; b.onClick = [&] { ++n; }; b.Click(); return n; }, 1},
      {"button clicked by user while disabled", [] { Button b("BTN_OK"); b.SetEnabled(false); int n = 0; b.onClick = [&] { ++n; }; b.UserClick(); return n; }, 0},
      {"tree node selected from code", [] { TreeView t("TVW_A"); auto& nd = t.Add("", tvw::Last, "a", "A"); int n = 0; t.onNodeClick = [&](TreeNode&) { ++n; }; nd.SetSelected(true); return n; }, 0},
      {"tree node clicked by user", [] { TreeView t("TVW_A"); auto& nd = t.Add("", tvw::Last, "a", "A"); int n = 0; t.onNodeClick = [&](TreeNode&) { ++n; }; t.UserClick(nd); return n; }, 1},
      {"tree node expanded from code twice", [] { TreeView t("TVW_A"); auto& nd = t.Add("", tvw::Last, "a", "A"); int n = 0; t.onExpand = [&](TreeNode&) { ++n; }; nd.SetExpanded(true); nd.SetExpanded(true); return n; }, 1},
      {"combo picked by user, same index again", [] { ComboBox c("CMB_A"); c.AddItem("a"); c.SetListIndex(0); int n = 0; c.onClick = [&] { ++n; }; c.UserSelect(0); return n; }, 1},
      {"combo picked while disabled", [] { ComboBox c("CMB_A"); c.AddItem("a"); c.SetEnabled(false); int n = 0; c.onClick = [&] { ++n; }; c.UserSelect(0); return n; }, 0},
      {"list double-clicked on another item", [] { ListBox l("LST_Test"); Fill(l, 3); int n = 0; l.onClick = [&] { n += 1; }; l.onDblClick = [&] { n += 10; }; l.UserDoubleClick(2); return n; }, 11},
      {"text pasted by user", [] { TextBox t("TXT_A"); int n = 0; t.onChange = [&] { ++n; }; t.UserSetText("12.5"); t.UserSetText("12.5"); return n; }, 1},
      {"slider value set from code", [] { Slider s("SLD_Time"); int n = 0; s.onChange = [&] { ++n; }; s.SetValue(10); return n; }, 1},
      {"slider range shrinks under its value", [] { Slider s("SLD_Time"); s.SetValue(10); int n = 0; s.onChange = [&] { ++n; }; s.SetMax(5); return n * 100 + s.Value(); }, 105},
      {"list view item selected from code", [] { ListView v("LVW_A"); auto& it = v.AddItem("k", "x"); int n = 0; v.onItemClick = [&](ListViewItem&) { ++n; }; it.SetSelected(true); return n; }, 0},
      {"tree node collapsed by user", [] { TreeView t("TVW_A"); auto& nd = t.Add("", tvw::Last, "a", "A"); nd.SetExpanded(true); int n = 0; t.onCollapse = [&](TreeNode&) { ++n; }; t.UserToggle(nd); return n; }, 1},
      {"multi list range selected by user in one action", [] { ListBox l("LST_M"); l.SetMultiSelect(2); Fill(l, 4); int n = 0; l.onClick = [&] { ++n; }; l.UserSetSelection({true, true, true}); return n * 10 + l.SelCount(); }, 13},
      {"multi list same selection again by user", [] { ListBox l("LST_M"); l.SetMultiSelect(2); Fill(l, 3); l.UserSetSelection({false, true}); int n = 0; l.onClick = [&] { ++n; }; l.UserSetSelection({false, true, false}); return n; }, 0},
      {"multi list selection by user while disabled", [] { ListBox l("LST_M"); l.SetMultiSelect(1); Fill(l, 3); l.SetEnabled(false); int n = 0; l.onClick = [&] { ++n; }; l.UserSetSelection({true}); return n * 10 + l.SelCount(); }, 0},
      {"status panel clicked", [] { StatusBar s("SBR_A"); s.AddPanel(); s.AddPanel(); int got = 0; s.onPanelClick = [&](int i) { got = i; }; s.UserPanelClick(2); return got; }, 2},
  };
}

TEST(ControlEventRules, HandlerCountPerAction) {
  for (const auto& c : Cases()) {
    EXPECT_EQ(c.run(), c.expected) << c.name;
  }
}

TEST(ControlEventRules, ListIndexCascadeSeesNewStateInsideHandler) {
  // A handler that reads ListIndex and Text during the event sees the value
  // just set, and a handler that sets another list cascades once per set.
  ListBox a("LST_A"), b("LST_B");
  for (auto* l : {&a, &b}) {
    l->AddItem("x");
    l->AddItem("y");
  }
  std::vector<std::string> seen;
  int bClicks = 0;
  b.onClick = [&] { ++bClicks; };
  a.onClick = [&] {
    seen.push_back(a.Text());
    b.SetListIndex(a.ListIndex());
  };
  a.SetListIndex(1);
  a.SetListIndex(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"y", "y"}));
  EXPECT_EQ(bClicks, 2);
  EXPECT_EQ(b.ListIndex(), 1);
}

TEST(ControlEventRules, OptionGroupAllowsNoneSelectedAndNonContiguousIndices) {
  OptionGroup g("OPT_Separator");
  for (int i : {1, 2, 4}) g.AddButton(i);
  EXPECT_EQ(g.Selected(), -1);
  std::vector<int> clicks;
  g.onClick = [&](int i) { clicks.push_back(i); };
  g.SetValue(2, true);
  g.SetValue(4, true);
  EXPECT_FALSE(g.Value(2));
  EXPECT_TRUE(g.Value(4));
  g.SetValue(4, false);
  EXPECT_EQ(g.Selected(), -1);
  EXPECT_EQ(clicks, (std::vector<int>{2, 4}));
  EXPECT_THROW(g.Value(3), ControlError);
  EXPECT_THROW(g.AddButton(4), ControlError);
}

TEST(ControlEventRules, ListItemsKeepCurrentItemAcrossInsertAndRemove) {
  ListBox l("LST_A");
  for (const char* s : {"a", "b", "c"}) l.AddItem(s);
  l.SetListIndex(1);
  l.AddItem("first", 0);
  EXPECT_EQ(l.NewIndex(), 0);
  EXPECT_EQ(l.ListIndex(), 2);
  EXPECT_EQ(l.Text(), "b");
  l.RemoveItem(0);
  EXPECT_EQ(l.ListIndex(), 1);
  EXPECT_EQ(l.Text(), "b");
  EXPECT_THROW(l.RemoveItem(3), ControlError);
  EXPECT_THROW(l.AddItem("z", 9), ControlError);
}

TEST(ControlEventRules, EditableComboTextFollowsTheChosenItem) {
  ComboBox c("CMB_A");
  for (const char* s : {"psia", "psig"}) c.AddItem(s);
  c.SetListIndex(1);
  EXPECT_EQ(c.Text(), "psig");
  // Choosing no item blanks the edit text: windows empty a combo this way.
  c.SetListIndex(-1);
  EXPECT_EQ(c.Text(), "");
  // Typed text that is not an item stays, with no item chosen.
  c.SetText("bar");
  EXPECT_EQ(c.ListIndex(), -1);
  EXPECT_EQ(c.Text(), "bar");
}

TEST(ControlEventRules, SingleSelectionListSelectedFollowsCurrent) {
  ListBox l("LST_A");
  for (const char* s : {"a", "b", "c"}) l.AddItem(s);
  l.SetSelected(2, true);
  EXPECT_EQ(l.ListIndex(), 2);
  EXPECT_TRUE(l.Selected(2));
  EXPECT_FALSE(l.Selected(0));
  l.SetSelected(2, false);
  EXPECT_EQ(l.ListIndex(), -1);

  ListBox m("LST_M");
  m.SetMultiSelect(2);
  for (const char* s : {"a", "b", "c"}) m.AddItem(s);
  m.SetListIndex(1);  // moves the focus item only
  EXPECT_FALSE(m.Selected(1));
  m.SetSelected(0, true);
  m.SetSelected(2, true);
  EXPECT_EQ(m.SelCount(), 2);
}

TEST(ControlEventRules, TextBoxTypingHonoursSelectionMaxLengthAndBackspace) {
  TextBox t("TXT_A");
  t.SetText("12345");
  t.SetSelStart(1);
  t.SetSelLength(3);
  t.UserType("9");
  EXPECT_EQ(t.Text(), "195");
  t.UserKeyPress(keys::Back);
  EXPECT_EQ(t.Text(), "15");
  t.SetMaxLength(3);
  t.UserType("789");
  EXPECT_EQ(t.Text(), "175");
  t.SetMultiLine(true);
  t.SetMaxLength(0);
  t.SetSelStart(3);
  t.UserKeyPress(keys::Return);
  EXPECT_EQ(t.Text(), "175\r\n");
}

TEST(ControlEventRules, TextBoxValidateCancelKeepsFocus) {
  Form f("TestForm");
  TextBox a("TXT_A"), b("TXT_B");
  f.Add(a);
  f.Add(b);
  int lost = 0;
  a.onLostFocus = [&] { ++lost; };
  bool refuse = true;
  a.onValidate = [&](bool& cancel) { cancel = refuse; };
  a.SetFocus();
  EXPECT_FALSE(a.UserLeave());
  EXPECT_EQ(f.ActiveControl(), &a);
  EXPECT_EQ(lost, 0);
  refuse = false;
  EXPECT_TRUE(a.UserLeave());
  EXPECT_EQ(lost, 1);
}

TEST(ControlEventRules, ViewObserverSeesValueChangesFromCodeAndUser) {
  ComboBox c("CMB_A");
  int notices = 0;
  c.SetViewObserver([&](Control&, ViewChange) { ++notices; });
  c.AddItem("a");
  c.SetListIndex(0);
  c.SetListIndex(0);
  EXPECT_EQ(notices, 3);
}

}  // namespace
}  // namespace korvi
