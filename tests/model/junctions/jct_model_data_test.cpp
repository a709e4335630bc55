#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/junctions/jct_model_data.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi {
namespace {

using testing::JctDataEnv;

// A type class with two columns of its own: 102 (a value and its units) and
// 103 (one text), defaulting to 102.
class TwoColumnType : public CJctType {
 public:
  TwoColumnType() : CJctType(8, JctTypeDescriptor{}) { JctTypeName = "Valve"; }
  std::vector<int16_t> DefaultMDParams() const override { return {102}; }
  void LoadJctTypeMDHeader(Grid& grid, int16_t& col, int16_t id) const override {
    if (id == 102) {
      Header(grid, col, "Loss", gridalign::RightBottom);
      Header(grid, col, "Loss\r\nUnits", gridalign::LeftBottom);
    } else if (id == 103) {
      Header(grid, col, "Kind", gridalign::LeftBottom);
    }
  }
  void FillJctTypeMDGrid(const CJctCommon&, Grid&, int16_t id, std::string& row) const override {
    if (id == 102) row += "\t1.5\tK";
    if (id == 103) row += "\tgate";
  }
  void FillJctTypeMDSelection(ListControl& list, int16_t& at) const override {
    list.AddItem("Loss", ++at);
    list.SetItemData(at, 102);
    list.AddItem("Kind", ++at);
    list.SetItemData(at, 103);
    auto& box = dynamic_cast<ListBox&>(list);
    for (int i = 0; i < box.ListCount(); ++i)
      if (MDParamIndex(static_cast<int16_t>(box.ItemData(i))) > 0) box.SetSelected(i, true);
  }

 private:
  static void Header(Grid& grid, int16_t& col, const char* text, int align) {
    grid.SetTextMatrix(0, ++col, text);
    grid.SetColAlignment(col, align);
    grid.SetFixedAlignment(col, gridalign::CenterTop);
  }
};

// A model whose template junction's valve object has two columns of its own.
struct MDModel : JctDataEnv {
  CJctCommon& templ = jcts.TemplateJunction();
  MDModel() {
    jctx.TemplateJunction = &templ;
    testing::GiveType<TwoColumnType>(templ, 8);
    templ.SetMDDefaults();
  }
};

TEST(JctModelDataColumns, DefaultsAndTheirTextForm) {
  MDModel m;
  // The dead end has no columns of its own: the five common defaults.
  EXPECT_EQ(m.templ.BuildMDParams(11), "5,2,9,5,6,3");
  EXPECT_EQ(m.templ.BuildMDParams(18), "0");
  EXPECT_EQ(m.templ.BuildMDParams(99), "0");
}

TEST(JctModelDataColumns, ListSavedAndRestoredInOrder) {
  MDModel m;
  m.templ.ClearAllMDParams(11);
  for (int16_t id : {10, 2, 13, 5}) m.templ.SetMDParam(11, id, true);
  const std::vector<std::string> lines = BuildJunctionMDParamLines(m.templ);
  // Types 1 to 17, 20, 21 and 26; the three way valve's list is not kept.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[10], "Junction Parameters(11)= 4,10,2,13,5");
  EXPECT_EQ(lines[7], "Junction Parameters(8)= 6,2,9,5,6,3,102");
  EXPECT_EQ(lines.back().substr(0, 24), "Junction Parameters(26)=");

  // Reading them back into defaults restores every list in its order.
  m.templ.SetMDDefaults();
  m.templ.ClearAllMDParams(27);
  for (const std::string& line : lines) EXPECT_TRUE(ParseJunctionMDParamLine(m.templ, line));
  EXPECT_EQ(BuildJunctionMDParamLines(m.templ), lines);
  EXPECT_EQ(m.templ.BuildMDParams(27), "0");
  EXPECT_FALSE(ParseJunctionMDParamLine(m.templ, "Junction Parameters(27)= 1,2"));
  EXPECT_FALSE(ParseJunctionMDParamLine(m.templ, "Pipe Parameters= 1,2"));
  // An id named twice gives one column; a short line keeps what it has.
  EXPECT_TRUE(ParseJunctionMDParamLine(m.templ, "Junction Parameters(11)= 4,2,9,2"));
  EXPECT_EQ(m.templ.BuildMDParams(11), "2,2,9");
}

TEST(JctModelDataColumns, SetRemoveAndCancelRestoreOrder) {
  MDModel m;
  m.templ.ClearAllMDParams(11);
  for (int16_t id : {2, 9, 5}) m.templ.SetMDParam(11, id, true);
  m.templ.SetMDParam(11, 7, false);  // absent: nothing
  m.templ.SetMDParam(11, 2, false);
  EXPECT_EQ(m.templ.BuildMDParams(11), "2,9,5");

  // The column dialog: edits of several types, then Cancel.
  m.templ.MakeTempMDSettings(0);
  m.templ.ClearAllMDParams(11);
  m.templ.SetMDParam(11, 13, true);
  m.templ.SetMDParam(8, 103, true);
  m.templ.ResetMDToTempSettings(0, false);
  EXPECT_EQ(m.templ.BuildMDParams(11), "2,9,5");
  EXPECT_EQ(m.templ.BuildMDParams(8), "6,2,9,5,6,3,102");
  // OK keeps the edits and drops the copies.
  m.templ.MakeTempMDSettings(8);
  m.templ.SetMDParam(8, 103, true);
  m.templ.ResetMDToTempSettings(8, true);
  EXPECT_EQ(m.templ.BuildMDParams(8), "7,2,9,5,6,3,102,103");
}

TEST(JctTypeColumnList, PositionsDefaultsAndTemporaryCopy) {
  TwoColumnType t;
  EXPECT_EQ(t.NumMDParams(), 0);
  OneBased<int16_t> common;
  for (int16_t id : {2, 9, 5}) common.Add(id);
  // Two common ids before the type's own, one after.
  t.SetMDDefaults(common, 2, 1);
  EXPECT_EQ(t.NumMDParams(), 4);
  EXPECT_EQ(t.MDParam(1), 2);
  EXPECT_EQ(t.MDParam(3), 102);
  EXPECT_EQ(t.MDParam(4), 5);
  EXPECT_EQ(t.MDParam(0), 0);
  EXPECT_EQ(t.MDParam(5), 0);
  EXPECT_EQ(t.MDParamIndex(102), 3);
  EXPECT_EQ(t.MDParamIndex(77), 0);
  // Removing the middle id of three keeps the others in their order.
  t.SetJctTypeMDParam(2, false);
  t.SetJctTypeMDParam(102, false);
  EXPECT_EQ(t.NumMDParams(), 2);
  EXPECT_EQ(t.MDParam(1), 9);
  EXPECT_EQ(t.MDParam(2), 5);
  // Without a temporary copy a reset empties the list.
  t.ResetJctTypeMDToTempSettings(false);
  EXPECT_EQ(t.NumMDParams(), 0);
  t.SetJctTypeMDParam(9, true);
  t.MakeTempJctTypeMDSettings();
  t.ClearAllJctTypeMDParams();
  t.ResetJctTypeMDToTempSettings(false);
  t.ResetJctTypeMDToTempSettings(false);  // the copy stays after a reset
  EXPECT_EQ(t.NumMDParams(), 1);
  EXPECT_EQ(t.MDParam(1), 9);
}

TEST(JctModelDataColumns, SelectionListPutsTheTypeEntriesBeforeTheShowEntries) {
  MDModel m;
  ListBox list("List");
  list.SetMultiSelect(1);
  int16_t numCommon = 0;
  m.templ.FillMDSelection(list, 8, numCommon);
  EXPECT_EQ(numCommon, 12);
  ASSERT_EQ(list.ListCount(), 14);
  EXPECT_EQ(list.List(7), "Database Source");
  EXPECT_EQ(list.List(8), "Loss");
  EXPECT_EQ(list.List(9), "Kind");
  EXPECT_EQ(list.List(10), "Show Number/Name");
  EXPECT_EQ(list.ListIndex(), -1);
  std::vector<int32_t> selected;
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.Selected(i)) selected.push_back(list.ItemData(i));
  EXPECT_EQ(selected, (std::vector<int32_t>{2, 9, 5, 6, 3, 102}));

  // A number without a type class: the twelve common entries, none selected.
  m.templ.FillMDSelection(list, 19, numCommon);
  EXPECT_EQ(list.ListCount(), 12);
  EXPECT_EQ(list.SelCount(), 0);
}

TEST(JctModelDataTable, HeaderAndRowsStayAligned) {
  MDModel m;
  m.templ.ClearAllMDParams(8);
  for (int16_t id : {2, 5, 102, 10, 77, 3, 103, 11, 13, 101}) m.templ.SetMDParam(8, id, true);
  Grid grid;
  grid.SetRows(1);
  grid.SetCols(100);
  m.templ.LoadMDHeader(8, grid);
  const std::vector<std::string> header = {"Valve", "Name", "Elevation", "Elevation\r\nUnits", "Loss",
                                           "Loss\r\nUnits", "Connected Pipes\r\n(+ = in,- = out)",
                                           "Database\r\nSource", "Kind", "Show On\r\nWorkspace",
                                           "Show On\r\nVisual Report", "Special\r\nCondition"};
  ASSERT_EQ(grid.Cols(), static_cast<int32_t>(header.size()));
  for (int32_t c = 0; c < grid.Cols(); ++c) EXPECT_EQ(grid.TextMatrix(0, c), header[static_cast<size_t>(c)]) << c;
  EXPECT_EQ(grid.ColAlignment(2), gridalign::RightBottom);
  EXPECT_EQ(grid.ColAlignment(3), gridalign::LeftBottom);
  EXPECT_EQ(grid.FixedAlignment(3), gridalign::CenterTop);

  CJctCommon& v = m.Add(8, 12);
  testing::GiveType<TwoColumnType>(v, 8);
  v.SetName("Gate");
  v.ShowOnWorkspace = 8;  // no text, the next cell stays under its header
  v.ShowOnVR = 16 + 8;    // bits 5 and 4
  v.SetSpecialCondition(1);
  grid.SetRows(2);
  v.FillMDGrid(8, 1, grid, "");
  const std::vector<std::string> row = {"12", "Gate", "", "", "1.5", "K", "", "", "gate", "", "Jct,Data", "Closed"};
  for (int32_t c = 0; c < grid.Cols(); ++c) EXPECT_EQ(grid.TextMatrix(1, c), row[static_cast<size_t>(c)]) << c;
  EXPECT_EQ(grid.RowData(1), v.JctIndex());
  v.FillMDGrid(8, 1, grid, "Base Scenario");
  EXPECT_EQ(grid.TextMatrix(1, 0), "12 - Base Scenario");
}

TEST(JctModelDataTable, GrowsTheGridAsTheColumnsNeed) {
  MDModel m;
  m.templ.ClearAllMDParams(11);
  for (int16_t id : {2, 9, 5, 14, 6, 7, 10, 3}) m.templ.SetMDParam(11, id, true);
  Grid grid;
  grid.SetRows(1);
  grid.SetCols(3);
  m.templ.LoadMDHeader(11, grid);
  EXPECT_EQ(grid.Cols(), 12);
  EXPECT_EQ(grid.TextMatrix(0, 11), "Database\r\nSource");
}

TEST(JctModelDataTable, CommonCellTexts) {
  MDModel m;
  m.templ.ClearAllMDParams(11);
  for (int16_t id : {9, 4, 11, 12, 13, 101}) m.templ.SetMDParam(11, id, true);
  CJctCommon& d = m.Add(11, 3);
  Grid grid;
  grid.SetRows(2);
  grid.SetCols(100);
  m.templ.LoadMDHeader(11, grid);
  d.ShowNameNum = 3;
  d.ShowOnWorkspace = 0;
  d.ShowInOutput = 0;
  d.ShowOnVR = 1;
  d.FillMDGrid(11, 1, grid, "");
  EXPECT_EQ(grid.TextMatrix(1, 1), "No");
  EXPECT_EQ(grid.TextMatrix(1, 2), "Number & Name");
  EXPECT_EQ(grid.TextMatrix(1, 3), "Not Shown");
  EXPECT_EQ(grid.TextMatrix(1, 4), "Not Shown");
  EXPECT_EQ(grid.TextMatrix(1, 5), "Number");
  EXPECT_EQ(grid.TextMatrix(1, 6), "N/A");
  d.ShowOnVR = 0;
  d.FillMDGrid(11, 1, grid, "");
  EXPECT_EQ(grid.TextMatrix(1, 5), "None");
}

}  // namespace
}  // namespace korvi
