#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/control_state.h"
#include "common/text/number_conversion.h"

namespace korvi {
namespace {

class FakeGrid : public GridControl {
 public:
  FakeGrid() : GridControl(ControlKind::Grid, "GRD_Data") {}
  int DisplayStyle() const override { return style; }
  void SetDisplayStyle(int s) override { style = s; }
  void ClearArea(int area, int what) override { clears.emplace_back(area, what); }
  int style = 0;
  std::vector<std::pair<int, int>> clears;
};

class FakeGraph : public GraphControl {
 public:
  FakeGraph() : GraphControl(ControlKind::Graph, "GRF_Curve") {}
  int BackgroundColorIndex() const override { return index; }
  void SetBackgroundColorIndex(int i) override { index = i; }
  int index = 15;
};

// A window with a frame FRA_Data (array elements 0 and 1) holding text,
// check, combo, grid and graph; a nested frame FRA_Inner inside element 0.
class StateForm : public Form {
 public:
  StateForm() : Form("StateForm") {
    for (Control* c : std::vector<Control*>{&frame0, &frame1, &txt, &chk, &cmb, &grid, &graph, &inner, &innerTxt, &txt1, &lbl}) AddControl(*c);
    for (Control* c : std::vector<Control*>{&txt, &chk, &cmb, &grid, &graph, &inner}) c->SetContainer(&frame0);
    innerTxt.SetContainer(&inner);
    txt1.SetContainer(&frame1);
    txt.SetText("12.5");
    innerTxt.SetText("7");
    chk.SetValue(1);
  }
  Frame frame0{"FRA_Data", 0}, frame1{"FRA_Data", 1}, inner{"FRA_Inner"};
  TextBox txt{"TXT_A"}, innerTxt{"TXT_Inner"}, txt1{"TXT_B"};
  CheckBox chk{"CHK_A"};
  ComboBox cmb{"CMB_A"};
  FakeGrid grid;
  FakeGraph graph;
  Label lbl{"LBL_Free"};
};

TEST(ControlState, GreyingAFrameKeepsValuesReadOnly) {
  StateForm f;
  EnableFrameControls(f, f.frame0, false, false, false);
  EXPECT_FALSE(f.frame0.Enabled());
  EXPECT_FALSE(f.txt.Enabled());
  EXPECT_EQ(f.txt.Text(), "12.5");
  EXPECT_TRUE(f.txt.ReadOnly());
  EXPECT_EQ(f.txt.BackColor(), colors::ButtonFace);
  EXPECT_EQ(f.txt.MousePointer(), pointer::Arrow);
  EXPECT_EQ(f.chk.Value(), 0);
  EXPECT_FALSE(f.cmb.Enabled());  // Enabled set by the walk itself
  EXPECT_EQ(f.cmb.BackColor(), colors::ButtonFace);
  EXPECT_EQ(f.grid.style, 4);
  EXPECT_TRUE(f.grid.clears.empty());
  EXPECT_EQ(f.graph.index, 7);
  // The nested frame is greyed with its own contents (clear flag false).
  EXPECT_FALSE(f.inner.Enabled());
  EXPECT_EQ(f.innerTxt.Text(), "");
  EXPECT_TRUE(f.innerTxt.ReadOnly());
  // Other element of the same array: matched by name.
  EXPECT_FALSE(f.txt1.Enabled());
  EXPECT_TRUE(f.lbl.Enabled());
}

TEST(ControlState, ClearFlagEmptiesTextAndGridButLeavesNestedFrameContents) {
  StateForm f;
  EnableFrameControls(f, f.frame0, false, false, true);
  EXPECT_EQ(f.txt.Text(), "");
  EXPECT_EQ(f.grid.clears, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_FALSE(f.inner.Enabled());
  EXPECT_EQ(f.innerTxt.Text(), "7");
  EXPECT_EQ(f.innerTxt.BackColor(), colors::WindowBackground);
}

TEST(ControlState, SkipIfUnchangedAndEnablingUnchecks) {
  StateForm f;
  EnableFrameControls(f, f.frame0, true, true, false);  // already enabled
  EXPECT_EQ(f.chk.Value(), 1);
  EnableFrameControls(f, f.frame0, true, false, false);
  EXPECT_EQ(f.chk.Value(), 0);
  EXPECT_FALSE(f.txt.ReadOnly());
  EXPECT_EQ(f.graph.index, 15);
  EnableFrameControls(f, f.frame0, 1, false, false);  // only -1 counts as true
  EXPECT_FALSE(f.frame0.Enabled());
}

TEST(ControlState, HideFrameControlsMatchesArrayIndex) {
  StateForm f;
  HideFrameControls(f, f.frame1);
  EXPECT_FALSE(f.txt1.Visible());
  EXPECT_TRUE(f.txt.Visible());
  HideFormControls(f);
  EXPECT_FALSE(f.lbl.Visible());
}

TEST(ControlState, TextAndComboGreyingFlags) {
  TextBox t("TXT_A");
  t.SetText("x");
  EnableTextBox(t, false, false, true);
  EXPECT_TRUE(t.Enabled());
  EXPECT_EQ(t.Text(), "");
  EnableTextBox(t, false, true, false);
  EXPECT_FALSE(t.Enabled());
  EnableTextBox(t, -1, false, false);
  EXPECT_TRUE(t.Enabled());
  EXPECT_FALSE(t.ReadOnly());
  ComboBox c("CMB_A");
  EnableComboBox(c, false, false);
  EXPECT_TRUE(c.Enabled());
  EXPECT_EQ(c.MousePointer(), pointer::Arrow);
  EnableComboBox(c, false, true);
  EXPECT_FALSE(c.Enabled());
}

TEST(ControlState, OptionsChecksAndFontDescriptions) {
  OptionGroup g("OPT_Kind");
  for (int i : {1, 2, 4}) g.AddButton(i);
  EXPECT_EQ(GetSelectedOptionIndex(g, -1), -1);
  g.SetValue(4, true);
  EXPECT_EQ(GetSelectedOptionIndex(g, -1), 4);
  EnableOptionButtons(g, false);
  EXPECT_FALSE(g.ButtonEnabled(2));
  StateForm f;
  OptionGroup h("OPT_Other");
  h.AddButton(0);
  h.SetValue(0, true);
  f.AddControl(g);
  f.AddControl(h);
  ClearFormOptionButtons(f);
  EXPECT_EQ(g.Selected(), -1);
  EXPECT_EQ(h.Selected(), -1);

  CheckBox c("CHK_A");
  SetCheckBox(c, 5);
  EXPECT_TRUE(IsCheckBoxChecked(c));
  c.SetValue(2);
  EXPECT_FALSE(IsCheckBoxChecked(c));
  SetCheckBox(c, 0);
  EXPECT_EQ(c.Value(), 0);

  ScopedRegionalSymbols point(".", ",");
  EXPECT_EQ(GetFontDescription({"Arial", 10, true, false}), "Arial 10. pt. Bold");
  EXPECT_EQ(GetFontDescription({"Arial", 12.5f, false, true}), "Arial 12.5 pt. Italic");
  EXPECT_EQ(GetFontDescription({"Courier New", 8.25f, true, true}), "Courier New 8.3 pt. Bold Italic");
  ScopedRegionalSymbols comma(",", ".");
  EXPECT_EQ(GetFontDescription({"Arial", 9.5f}), "Arial 9,5 pt.");
}

}  // namespace
}  // namespace korvi
