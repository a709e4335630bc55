#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/command_bar.h"
#include "platform/controls/control.h"
#include "platform/headless/scripted_runner.h"

namespace korvi {
namespace {

ToolDefinition Def(int32_t id, const char* name, const char* caption, int kind = cbr::KindButton) {
  ToolDefinition d;
  d.id = id;
  d.name = name;
  d.caption = caption;
  d.kind = kind;
  return d;
}

ToolCopy Copy(int32_t id, bool beginGroup = false) {
  ToolCopy c;
  c.id = id;
  c.beginGroup = beginGroup;
  return c;
}

Band MakeBand(const char* name, int id, cbr::BandType type, std::vector<ToolCopy> tools) {
  Band b;
  b.name = name;
  b.bandId = id;
  b.caption = name;
  b.type = type;
  b.tools = std::move(tools);
  return b;
}

class CommandBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar.DefineTool(Def(1105, "MNU_EditDelete", "&Delete"));
    bar.DefineTool(Def(1608, "MNU_ArrangeLock", "&Lock"));
    bar.DefineTool(Def(412, "CMB_Zoom", "Zoom", cbr::KindCombo));
    bar.AddBand(MakeBand("Workspace", 1, cbr::BandType::Toolbar, {Copy(1105), Copy(412)}));
    bar.AddBand(MakeBand("MenuEdit", 1100, cbr::BandType::Menu, {Copy(1105), Copy(1608, true)}));
    bar.AddBand(MakeBand("PopupBand", 982, cbr::BandType::Popup, {Copy(1105)}));
    bar.SetViewObserver([this](CommandChange c, int32_t id, int band) { notices.emplace_back(c, id, band); });
  }
  CommandBar bar;
  std::vector<std::tuple<CommandChange, int32_t, int>> notices;
};

TEST_F(CommandBarTest, StateChangesWriteOnlyOnChangeAndReachEveryCopy) {
  bar.SetToolEnabled(1105, true);  // unchanged: no notice
  EXPECT_TRUE(notices.empty());
  bar.SetToolEnabled(1105, false);
  bar.SetToolVisible(1105, false);
  bar.ToggleToolCheck(1608);
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(std::get<2>(notices[0]), -1);  // every band
  EXPECT_TRUE(bar.ToolCheck(1608));
  EXPECT_THROW(bar.SetToolEnabled(9999, true), ControlError);
}

TEST_F(CommandBarTest, CaptionsArePerCopy) {
  bar.SetToolCaption(1105, "&Remove", "MenuEdit");
  EXPECT_EQ(bar.ToolCaption(1105, "MenuEdit"), "&Remove");
  EXPECT_EQ(bar.ToolCaption(1105, "Workspace"), "&Delete");
  notices.clear();
  bar.SetToolCaption(1105, "&Remove", "");
  EXPECT_EQ(notices.size(), 2u);  // the two copies that differed
  EXPECT_EQ(bar.ToolCaption(1105, "PopupBand"), "&Remove");
  EXPECT_THROW(bar.SetToolCaption(1608, "x", "Workspace"), ControlError);
  EXPECT_THROW(bar.SetToolCaption(1105, "x", "NoSuchBand"), ControlError);
}

TEST_F(CommandBarTest, BandsAndSeparatorsAndCombos) {
  EXPECT_EQ(bar.GetBandIndex("MenuEdit"), 1);
  EXPECT_EQ(bar.GetBandIndex("menuedit"), -1);
  EXPECT_EQ(bar.GetBandIndex(""), -1);
  EXPECT_TRUE(bar.BandToolSeparator("MenuEdit", 1608));
  bar.SetBandToolSeparator("MenuEdit", 1608, false);
  EXPECT_FALSE(bar.BandToolSeparator("MenuEdit", 1608));
  bar.SetBandToolSeparator("", 1608, true);  // empty band name does nothing
  EXPECT_FALSE(bar.BandToolSeparator("MenuEdit", 1608));

  for (const char* z : {"100%", "75%", "Custom..."}) bar.AddComboItem(412, z);
  bar.SelectComboEntry(412, 2);
  bar.ReplaceLastComboEntry(412, "133%");
  EXPECT_EQ(bar.ComboItems(412).back(), "133%");
  EXPECT_EQ(bar.ComboText(412), "133%");
  EXPECT_THROW(bar.SelectComboEntry(412, 3), ControlError);
}

TEST_F(CommandBarTest, UserClicksFireOnlyOnEnabledVisibleTools) {
  std::vector<int32_t> clicks;
  bar.onClick = [&](int32_t id) { clicks.push_back(id); };
  int combos = 0;
  bar.onComboSelChange = [&](int32_t) { ++combos; };
  bar.UserClick(1105);
  bar.SetToolEnabled(1105, false);
  bar.UserClick(1105);
  bar.UserClick(1608);
  bar.AddComboItem(412, "100%");
  bar.UserComboSelect(412, 0);
  EXPECT_EQ(clicks, (std::vector<int32_t>{1105, 1608}));
  EXPECT_EQ(combos, 1);
  EXPECT_FALSE(bar.ToolCheck(1608));  // a click never changes the check mark itself
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST_F(CommandBarTest, PopupReturnsTheChoiceWithoutDispatching) {
  ScriptedRunner runner;
  runner.QueuePopupAnswer(1105);
  int clicks = 0;
  bar.onClick = [&](int32_t) { ++clicks; };
  EXPECT_EQ(bar.ShowPopup(runner, "PopupBand", 1500, 1500), 1105);
  EXPECT_EQ(bar.ShowPopup(runner, "PopupBand", 0, 0), 0);  // dismissed
  EXPECT_THROW(bar.ShowPopup(runner, "NoBand", 0, 0), ControlError);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(runner.popupBands, (std::vector<std::string>{"PopupBand", "PopupBand"}));
}

}  // namespace
}  // namespace korvi
