#include "model/junctions/jct_edit_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/edit_grid_rows.h"
#include "platform/grid.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi {
namespace {

using testing::GiveType;
using testing::JctDataEnv;

// A type that builds its grid rows the way every type class does, and
// records the ticked rows of its own that it is asked to copy.
class GridType : public CJctType {
 public:
  explicit GridType(int16_t type) : CJctType(type, JctTypeDescriptor{}) {}
  std::vector<int32_t> copiedRows;
  bool refuse = false;
  void FillJctTypeGrid(Grid& grid, CJctCommon& parent) override {
    // One elevation row, as every type shows it.
    for (int32_t r = grid.Rows() - 1; r >= 0; --r) {
      if (grid.TextMatrix(r, 3) == "Inlet Elevation") grid.SetTextMatrix(r, 3, "Elevation");
      if (grid.TextMatrix(r, 3) == "Outlet Elevation") grid.RemoveItem(r);
    }
    AddEditGridHeaderRow(grid, "Loss Model", 0, 0);
    AddEditGridRow(grid, "Loss Value", "7.5", 0, 102, "");
    AddEditGridHeaderRow(grid, "Optional", 0, 0);
    parent.FillEditGridJctCommon(grid, parent, false);
  }
  bool CopyJctTypeDataFromGrid(const CJctCommon&, Grid& grid) override {
    for (int32_t r = 0; r < grid.Rows(); ++r)
      if (grid.CellChecked(r, 1) == gridcheck::Checked && grid.RowData(r) >= 100) copiedRows.push_back(grid.RowData(r));
    return refuse;
  }
};

std::vector<int32_t> RowIds(const Grid& g) {
  std::vector<int32_t> ids;
  for (int32_t r = 0; r < g.Rows(); ++r) ids.push_back(g.RowData(r));
  return ids;
}

int32_t RowOf(const Grid& g, int32_t id) {
  for (int32_t r = 0; r < g.Rows(); ++r)
    if (g.RowData(r) == id && !g.IsNode(r)) return r;
  return -1;
}

void Tick(Grid& g, int32_t id) {
  const int32_t r = RowOf(g, id);
  ASSERT_GE(r, 0) << id;
  g.SetCellChecked(r, 1, gridcheck::Checked);
}

struct GridModel : JctDataEnv {
  Grid grid{"Grid"};
  CJctCommon& source = Add(8, 1);
  GridType& sourceType = GiveType<GridType>(source, 8, 8);
  CJctCommon& target = Add(8, 2);
  GridType& targetType = GiveType<GridType>(target, 8, 8);
  GridModel() {
    source.SetElevationUnits("feet");
    source.SetElevation(12.0f);
    source.CustomName = "Gate 6";
    int16_t type = 8, status = 0;
    jcts.AddJunction("", 0, type, false, status);  // the scratch junction of global edit
  }
};

TEST(JctEditGridFill, RowsOfAJunctionAndItsType) {
  GridModel m;
  m.source.SetImageSize(4);
  m.source.FillEditGrid(m.grid);
  EXPECT_EQ(m.grid.Cols(), 5);
  // General data, the type's rows with the optional common rows, cost and notes.
  EXPECT_EQ(RowIds(m.grid), (std::vector<int32_t>{0, 1, 2, 5, 0, 102, 0, 4, 14, 6, 7, 15, 18, 19, 21, 22, 23, 28, 29,
                                                   0, 8}));
  EXPECT_EQ(m.grid.TextMatrix(0, 0), "General Data");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 5), 3), "Elevation");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 5), 4), "12 feet");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 18), 4), "200%");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 19), 4), "All Connected");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 21), 3), "Material Cost Multiplier");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 21), 4), "100%");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 28), 4), "None");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 8), 4), "No Notes");
  EXPECT_EQ(m.grid.CellData(RowOf(m.grid, 19), 2), 5);
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 19), 2), "Replace With");
  // A handbook valve shows no component source even with a name.
  EXPECT_EQ(RowOf(m.grid, 3), -1);

  // A size outside the list is repaired to the preference size, which the
  // compressor's optional rows show; a compressor lists its energy
  // databases and its three maximum cost groups.
  CJctCommon& fan = m.Add(17, 3);
  fan.SetImageSize(6);
  fan.SetMaxCostGroup(2, "Pumps");
  m.jcts.Junction(0)->Notes = "Check";
  fan.FillEditGrid(m.grid);
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 18), 4), "Default");
  EXPECT_GE(RowOf(m.grid, 20), 0);
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 25), 4), "None");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 26), 4), "Pumps");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 24), 3), "Operation Cost Multiplier");
  EXPECT_EQ(m.grid.TextMatrix(RowOf(m.grid, 8), 4), "New Notes");
}

TEST(JctEditGridFill, CommonDataGrid) {
  GridModel m;
  CJctCommon& tank = m.Add(2, 5);
  tank.FillEditGridJctCommon(m.grid, tank, true);
  EXPECT_EQ(RowIds(m.grid), (std::vector<int32_t>{0, 5, 4, 14, 6, 7, 18}));
  EXPECT_EQ(m.grid.TextMatrix(0, 0), "Common Data");
  EXPECT_EQ(m.grid.TextMatrix(1, 4), "Unspecified");
  EXPECT_EQ(m.grid.TextMatrix(4, 4), "Unspecified");
}

TEST(JctEditGridCopy, OnlyChosenRowsAreCopied) {
  GridModel m;
  m.source.SetName("Inlet Gate");
  m.source.DesignFactor = 1.5f;
  m.source.InitialPressure = 50.0;
  m.source.InitialPressureUnits = " psia ";
  m.target.DesignFactor = 1.0f;
  const std::string name = m.target.Name();
  m.source.FillEditGrid(m.grid);
  // Nothing ticked: nothing changes.
  EXPECT_FALSE(m.target.CopyDataFromGrid(m.source, m.grid));
  EXPECT_EQ(m.target.Name(), name);
  EXPECT_EQ(m.target.DesignFactor, 1.0f);
  EXPECT_TRUE(m.targetType.copiedRows.empty());

  Tick(m.grid, 14);
  Tick(m.grid, 6);
  Tick(m.grid, 1);  // the type is for information only
  Tick(m.grid, 102);
  EXPECT_FALSE(m.target.CopyDataFromGrid(m.source, m.grid));
  EXPECT_EQ(m.target.DesignFactor, 1.5f);
  EXPECT_EQ(m.target.InitialPressure, 50.0);
  EXPECT_EQ(m.target.InitialPressureUnits, "psia");
  EXPECT_EQ(m.target.Name(), name);
  EXPECT_EQ(m.target.Elevation(), 0.0f);
  EXPECT_EQ(m.targetType.copiedRows, (std::vector<int32_t>{102}));

  // A refusal of the type makes the result true.
  m.targetType.refuse = true;
  EXPECT_TRUE(m.target.CopyDataFromGrid(m.source, m.grid));
}

TEST(JctEditGridCopy, ActionsOfShowNotesAndInitialPressure) {
  GridModel m;
  m.source.ShowNameNum = 2;  // the name alone
  m.target.ShowNameNum = 1;  // the number alone
  m.source.Notes = "B";
  m.target.Notes = "A";
  m.source.InitialPressure = 50.0;
  m.source.InitialPressureUnits = "psia";
  m.source.InitialPressureType = 2;
  m.target.InitialPressureType = 1;
  m.target.InitialPressure = 10.0;
  m.target.InitialPressureUnits = "psig";
  m.source.FillEditGrid(m.grid);
  for (int32_t id : {4, 8, 6}) Tick(m.grid, id);
  m.jctx.CurrentJctEditAction[1] = "Add";
  m.jctx.CurrentJctEditAction[2] = "Add";
  m.jctx.CurrentJctEditAction[4] = "Add";
  m.target.CopyDataFromGrid(m.source, m.grid);
  EXPECT_EQ(m.target.ShowNameNum, 3);
  EXPECT_EQ(m.target.Notes, std::string("A") + '\x15' + '\x15' + "B");
  EXPECT_EQ(m.target.InitialPressure, 10.0);  // units given: nothing added
  m.jctx.CurrentJctEditAction[1] = "Remove";
  m.target.CopyDataFromGrid(m.source, m.grid);
  EXPECT_EQ(m.target.ShowNameNum, 1);
  m.target.InitialPressureUnits = "None";
  m.target.CopyDataFromGrid(m.source, m.grid);
  EXPECT_EQ(m.target.InitialPressure, 50.0);
  EXPECT_EQ(m.target.InitialPressureType, 1);
}

TEST(JctEditGridCopy, CostDatabasesMultipliersAndService) {
  GridModel m;
  m.source.ClearAllCostDBs(false);
  m.source.AddCostDB("A", false);
  m.source.AddCostDB("B", false);
  m.target.ClearAllCostDBs(false);
  m.target.AddCostDB("B", false);
  m.target.AddCostDB("C", false);
  m.target.SetCostMult(1, 50.0f);
  m.source.SetCostMultUnits("Decimal");
  m.source.SetCostMult(1, 0.8f);
  m.target.ServiceUnits = "hours";
  m.target.ServiceEnd = 10.0f;
  m.source.ServiceUnits = "days";
  m.source.ServiceStart = 2.0f;
  m.source.FillEditGrid(m.grid);
  for (int32_t id : {19, 21, 28}) Tick(m.grid, id);
  m.jctx.CurrentJctEditAction[5] = "Remove";
  EXPECT_FALSE(m.target.CopyDataFromGrid(m.source, m.grid));
  EXPECT_EQ(m.target.NumCostDBsUsed(), 1);
  EXPECT_EQ(m.target.CostDBDesc(1), "C");
  EXPECT_EQ(m.target.CostMultUnits(), "Decimal");
  EXPECT_FLOAT_EQ(m.target.GetCostMult(1), 0.8f);
  EXPECT_FLOAT_EQ(m.target.GetCostMult(2), 1.0f);
  EXPECT_EQ(m.target.ServiceUnits, "days");
  EXPECT_FLOAT_EQ(m.target.ServiceEnd, 10.0f * 3600.0f / 86400.0f);
  EXPECT_EQ(m.target.ServiceStart, 2.0f);
  m.jctx.CurrentJctEditAction[5] = "Add";
  m.target.CopyDataFromGrid(m.source, m.grid);
  EXPECT_EQ(m.target.NumCostDBsUsed(), 3);
}

// Groups by name with their junction members.
class GroupServices : public JctEditGridServices {
 public:
  std::vector<std::pair<std::string, std::vector<int16_t>>> groups;
  std::vector<std::string> applied;
  bool ApplyComponentToJunction(const std::string& name, int16_t slot) override {
    applied.push_back(name + "@" + std::to_string(slot));
    return name == "Gate 6";
  }
  int16_t GetGroupNameIndex(const std::string& name) const override {
    for (size_t i = 0; i < groups.size(); ++i)
      if (groups[i].first == name) return static_cast<int16_t>(i + 1);
    return 0;
  }
  int16_t GetObjIndexInGroup(int16_t g, int16_t type, int16_t number) const override {
    if (type != 1) return 0;
    const auto& members = groups.at(static_cast<size_t>(g - 1)).second;
    for (size_t i = 0; i < members.size(); ++i)
      if (members[i] == number) return static_cast<int16_t>(i + 1);
    return 0;
  }
};

TEST(JctEditGridCopy, MaximumMaterialGroupOutsideTheGroupIsRefused) {
  GridModel m;
  GroupServices services;
  services.groups = {{"Pumps", {1}}, {"Fans", {2}}};
  m.jctx.EditGrid = &services;
  CJctCommon& src = m.Add(17, 3);
  CJctCommon& fan = m.Add(17, 4);
  src.SetMaxCostGroup(1, "Pumps");
  src.SetMaxCostGroup(2, "Pumps");
  src.FillEditGrid(m.grid);
  Tick(m.grid, 25);
  Tick(m.grid, 26);
  EXPECT_TRUE(fan.CopyDataFromGrid(src, m.grid));
  ASSERT_EQ(fan.GetNumErrorArray(), 1);
  EXPECT_EQ(fan.GetErrorArray(1),
            "Junction 4, error setting Max Cost Group to 'Pumps'. Junction not in specified group.");
  EXPECT_EQ(fan.GetMaxCostGroup(1), "None");
  EXPECT_EQ(fan.GetMaxCostGroup(2), "None");
  services.groups[0].second.push_back(4);
  EXPECT_FALSE(fan.CopyDataFromGrid(src, m.grid));
  EXPECT_EQ(fan.GetNumErrorArray(), 0);
  EXPECT_EQ(fan.GetMaxCostGroup(1), "Pumps");
  EXPECT_EQ(fan.GetMaxCostGroup(2), "Pumps");
}

TEST(JctEditGridCopy, ComponentThatIsNotFoundLeavesTheJunctionAndSaysSo) {
  GridModel m;
  GroupServices services;
  m.jctx.EditGrid = &services;
  CJctCommon& src = m.Add(20, 3);
  CJctCommon& gc = m.Add(20, 4);
  gc.CustomName = "Old";
  src.CustomName = "Missing";
  src.FillEditGrid(m.grid);
  Tick(m.grid, 3);
  EXPECT_TRUE(gc.CopyDataFromGrid(src, m.grid));
  EXPECT_EQ(gc.CustomName, "Old");
  ASSERT_EQ(gc.GetNumErrorArray(), 1);
  EXPECT_NE(gc.GetErrorArray(1).find("'Missing' was not found"), std::string::npos);
  src.CustomName = "Gate 6";
  src.FillEditGrid(m.grid);
  Tick(m.grid, 3);
  EXPECT_FALSE(gc.CopyDataFromGrid(src, m.grid));
  EXPECT_EQ(gc.CustomName, "Gate 6");
  EXPECT_EQ(services.applied.back(), "Gate 6@" + std::to_string(gc.JctIndex()));
}

TEST(JctEditGridCopy, CommonDataGridNeverReachesTheType) {
  GridModel m;
  CJctCommon& tank = m.Add(2, 6);
  tank.InitialTemperature = 500.0;
  tank.InitialTemperatureUnits = "deg. R";
  tank.FillEditGridJctCommon(m.grid, tank, true);
  // A type row further down is not copied either.
  AddEditGridRow(m.grid, "Loss Value", "7.5", 0, 102, "");
  for (int32_t id : {7, 102}) Tick(m.grid, id);
  m.target.CopyDataFromGrid(tank, m.grid);
  EXPECT_TRUE(m.targetType.copiedRows.empty());
  // A tank never passes on its initial temperature.
  EXPECT_NE(m.target.InitialTemperatureUnits, "deg. R");
}

}  // namespace
}  // namespace korvi


namespace korvi {
namespace {

// The type's property-defined list as the checks fill it and the junction
// walks it.
class CheckedType : public CJctType {
 public:
  CheckedType() : CJctType(8, JctTypeDescriptor{}) {}
};

TEST(JctTypeDefinedList, WalkCountAndReset) {
  CheckedType t;
  int16_t line = 0;
  std::string text = "x";
  t.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(text, "");
  t.AddPropertyDefinedItem("Pipe Connections", true);
  t.AddPropertyDefinedItem("Loss Value", false);
  t.AddPropertyDefinedItem("Base Area", true);
  // The undefined items, one step at a time.
  line = 0;
  t.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(text, "Loss Value");
  t.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(text, "");
  line = 0;
  t.GetPropertyDefinedString(line, 1, false, text);
  EXPECT_EQ(text, "Pipe Connections = Defined");
  // A negative number other than -2 counts.
  line = -1;
  t.GetPropertyDefinedString(line, 1, false, text);
  EXPECT_EQ(line, 2);
  // The list grows as needed: every examined item is kept.
  for (int i = 0; i < 12; ++i) t.AddPropertyDefinedItem("More", false);
  line = -1;
  t.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(line, 15);
  line = -2;
  t.GetPropertyDefinedString(line, 0, false, text);
  line = -1;
  t.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(line, 0);
}

}  // namespace
}  // namespace korvi
