// Pop-up lines, Model Data columns and junction edit grid rows of the
// boundary types, and the copy of ticked rows between junctions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_set.h"
#include "model/junctions/boundary/boundary_test_env.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi::testing {
namespace {

std::vector<std::string> Lines(const OneBased<std::string>& lines, int16_t n) {
  std::vector<std::string> v;
  for (int16_t i = 1; i <= n; ++i) v.push_back(lines[static_cast<size_t>(i)]);
  return v;
}

std::vector<std::string> Cells(const std::string& clip) {
  std::vector<std::string> cells;
  size_t at = 0;
  while (at < clip.size()) {
    EXPECT_EQ(clip[at], '\t');
    const size_t next = clip.find('\t', at + 1);
    cells.push_back(clip.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
    at = next == std::string::npos ? clip.size() : next;
  }
  return cells;
}

void MakeEditGrid(Grid& g) {
  g.SetCols(5);
  g.SetFixedRows(0);
  g.SetRows(0);
}

int32_t RowOf(const Grid& g, const std::string& name) {
  for (int32_t r = 0; r < g.Rows(); ++r)
    if (g.TextMatrix(r, 3) == name) return r;
  return -1;
}

void Tick(Grid& g, const std::string& name) {
  const int32_t r = RowOf(g, name);
  ASSERT_GE(r, 0) << name;
  g.SetCellChecked(r, 1, gridcheck::Checked);
}

class BoundaryTables : public ::testing::Test {
 protected:
  BoundaryEnv env;
};

TEST_F(BoundaryTables, PopUpLines) {
  CJctCommon& dj = env.Make(JctTypeNum::DeadEnd, 1, {2});
  CJctDeadEnd& d = *dj.JDeadEnd();
  OneBased<std::string> lines = d.FillJctTypePopUp(0, dj);
  EXPECT_EQ(Lines(lines, d.NumJctTypePopUpLines), (std::vector<std::string>{"Optimization Level= None"}));
  d.SetOptimizeFlag(5);
  d.JctCostDBDesc = "Plant";
  lines = d.FillJctTypePopUp(0, dj);
  EXPECT_EQ(Lines(lines, d.NumJctTypePopUpLines),
            (std::vector<std::string>{"Optimization Level= Optimized", "Cost Database= Plant"}));

  CJctCommon& fj = env.Make(JctTypeNum::FlowKnown, 2, {3});
  CJctFlowKnown& f = *fj.JFlowKnown();
  f.SetPosition(1);
  f.TemperatureUnits = "deg. F";
  fj.SetSpecialCondition(1);
  lines = f.FillJctTypePopUp(0, fj);
  EXPECT_EQ(Lines(lines, f.NumJctTypePopUpLines),
            (std::vector<std::string>{"Special Condition: Closed", "Flow Type: Outflow", "Fluid= Unspecified",
                                      "Optimization Level= None"}));
  lines = f.FillJctTypePopUp(2, fj);
  EXPECT_EQ(Lines(lines, f.NumJctTypePopUpLines),
            (std::vector<std::string>{"Special Condition: Closed", "Flow Type: Outflow", "Flow Rate: Unspecified",
                                      "Flow Temperature: Unspecified", "Fluid= Unspecified", "Loss Factor= 0",
                                      "Optimization Level= None"}));

  CJctCommon& pj = env.Make(JctTypeNum::PressureKnown, 3, {4});
  CJctPressureKnown& p = *pj.JPresKnown();
  p.Pressure = 20.0f;
  p.PressureUnits = "psig";
  p.Stagnation = 1;
  p.Fluidname = "  Air ";
  p.SetOptimizeFlag(3);
  lines = p.FillJctTypePopUp(2, pj);
  EXPECT_EQ(p.NumJctTypePopUpLines, 9);
  EXPECT_EQ(lines[1], "Fluid= Air");
  EXPECT_EQ(lines[2], "Pressure= 20 psig (static)");
  EXPECT_EQ(lines[10], "");
}

TEST_F(BoundaryTables, ModelDataColumnsStayUnderTheirHeaders) {
  CJctCommon& tj = env.Make(JctTypeNum::Tank, 1, {-12, 3, 4});
  CJctTank& t = *tj.JTank();
  t.SetK_In(1, 0.5f);
  t.SetK_Out(1, 1.0f);
  Grid g;
  g.SetRows(1);
  g.SetCols(100);
  g.SetRow(0);  // the owner makes the header row current
  int16_t col = 0;
  t.LoadJctTypeMDHeader(g, col, 108);
  EXPECT_EQ(col, 25);
  EXPECT_EQ(g.TextMatrix(0, 1), "(Pipe #1)\r\nK In, K Out");
  EXPECT_EQ(g.FixedAlignment(1), 3);
  t.LoadJctTypeMDHeader(g, col, 999);  // an id the tank does not have
  EXPECT_EQ(col, 25);

  std::string clip;
  t.FillJctTypeMDGrid(tj, g, 108, clip);
  std::vector<std::string> cells = Cells(clip);
  ASSERT_EQ(cells.size(), 25u);
  EXPECT_EQ(cells[0], "(P12) 0.5, 1");
  EXPECT_EQ(cells[2], "(P4) 0, 0");
  EXPECT_EQ(cells[3], "");
  clip.clear();
  t.FillJctTypeMDGrid(tj, g, 103, clip);  // pressure units "None"
  t.FillJctTypeMDGrid(tj, g, 999, clip);
  EXPECT_EQ(clip, "\t\t");

  CJctCommon& pj = env.Make(JctTypeNum::PressureKnown, 2, {5});
  clip.clear();
  pj.JPresKnown()->FillJctTypeMDGrid(pj, g, 102, clip);
  pj.JPresKnown()->FillJctTypeMDGrid(pj, g, 109, clip);
  EXPECT_EQ(clip, "\t\t\t\t\t");

  // An assigned flow's first table counts points, the second variation.
  CJctCommon& fj = env.Make(JctTypeNum::FlowKnown, 3, {-6});
  CJctFlowKnown& f = *fj.JFlowKnown();
  for (float x : {0.0f, 1.0f}) {
    f.AddTransientData(0, x, 100.0f);
    f.AddTransientData(1, x, 100.0f);
  }
  clip.clear();
  f.FillJctTypeMDGrid(fj, g, 109, clip);
  f.FillJctTypeMDGrid(fj, g, 110, clip);
  EXPECT_EQ(clip, "\tYes\tNo");
}

TEST_F(BoundaryTables, ChoiceListInsertsAfterTheCommonItemsAndMarksChosenIds) {
  CJctFlowKnown& f = *env.Make(JctTypeNum::FlowKnown, 1, {-2}).JFlowKnown();
  f.SetJctTypeMDParam(5, true);
  f.SetJctTypeMDParam(103, true);
  ListBox list("List");
  list.SetStyle(1);
  const std::vector<std::pair<std::string, int>> common = {{"Junction Name", 2}, {"Elevation", 5},
                                                           {"Database Source", 3}, {"Show Number/Name", 4}};
  for (const auto& [label, id] : common) {
    list.AddItem(label);
    list.SetItemData(list.NewIndex(), id);
  }
  int16_t insert = 2;  // "Database Source"
  f.FillJctTypeMDSelection(list, insert);
  EXPECT_EQ(insert, 10);
  EXPECT_EQ(list.List(3), "Special Condition");
  EXPECT_EQ(list.List(8), "Loss factors");
  EXPECT_EQ(list.List(11), "Show Number/Name");
  EXPECT_TRUE(list.Selected(1));  // "Elevation", a common item
  EXPECT_TRUE(list.Selected(5));  // "Flow"
  EXPECT_FALSE(list.Selected(4));
}

TEST_F(BoundaryTables, EditGridRowsOfATank) {
  CJctCommon& tj = env.Make(JctTypeNum::Tank, 1, {2});
  CJctTank& t = *tj.JTank();
  t.TransientModel = 7;  // no row for an unknown model
  Grid g;
  MakeEditGrid(g);
  AddEditGridRow(g, "Inlet Elevation", "10 feet", 0, 5, {});
  AddEditGridRow(g, "Outlet Elevation", "10 feet", 0, 16, {});
  t.FillJctTypeGrid(g, tj);
  EXPECT_EQ(g.TextMatrix(0, 3), "Elevation");
  EXPECT_EQ(RowOf(g, "Outlet Elevation"), -1);
  EXPECT_EQ(RowOf(g, "Transient Model"), -1);
  EXPECT_EQ(g.TextMatrix(RowOf(g, "Pressure"), 4), "Unspecified");
  EXPECT_EQ(g.RowData(RowOf(g, "Optimization Level")), 112);
  EXPECT_EQ(g.TextMatrix(RowOf(g, "First Event"), 4), "Undefined");
}

TEST_F(BoundaryTables, CopyRefusesTablesInOtherUnitsAndGoesOn) {
  CJctCommon& sj = env.Make(JctTypeNum::PressureKnown, 1, {2, 3});
  CJctPressureKnown& s = *sj.JPresKnown();
  s.Pressure = 30.0f;
  s.PressureUnits = "psig";
  s.Temperature = 80.0f;
  s.TemperatureUnits = "deg. F";
  s.SetK_In(1, 1.5f);
  s.AddTransientData(0, 0.0f, 30.0f);
  s.AddTransientData(0, 1.0f, 31.0f);
  s.TransientData(0)->SetYUnits(1, "psig");
  CJctCommon& tj = env.Make(JctTypeNum::PressureKnown, 2, {4, 5, 6, 7});
  CJctPressureKnown& t = *tj.JPresKnown();
  t.PressureUnits = "psia";

  Grid g;
  MakeEditGrid(g);
  s.FillJctTypeGrid(g, sj);
  Tick(g, "First Transient Data");
  Tick(g, "Temperature");
  Tick(g, "K Factor Data");
  EXPECT_TRUE(t.CopyJctTypeDataFromGrid(sj, g));
  ASSERT_EQ(tj.GetNumErrorArray(), 3);
  EXPECT_EQ(tj.GetErrorArray(1), "Junction J2 - New transient data units (psig) do not match original Pressure units (psia).");
  EXPECT_EQ(tj.GetErrorArray(2), "  -- Set the transient data units for J2 by selecting the correct Pressure units");
  EXPECT_EQ(tj.GetErrorArray(3), "  -- on the Pressure Model tab, or by applying changes to the J2 Pressure.");
  EXPECT_EQ(t.TransientData(0)->NumDataPoints(), 0);
  EXPECT_EQ(t.Temperature, 80.0f);  // the other rows were copied
  for (int16_t i = 1; i <= 4; ++i) EXPECT_EQ(t.K_In(i), 1.5f);  // counts differ: slot 1 for all

  // With the pressure row ticked too, the units come first and match.
  tj.ClearErrorArray();
  Tick(g, "Pressure");
  EXPECT_FALSE(t.CopyJctTypeDataFromGrid(sj, g));
  EXPECT_EQ(t.PressureUnits, "psig");
  EXPECT_EQ(t.TransientData(0)->NumDataPoints(), 2);
  EXPECT_EQ(tj.GetNumErrorArray(), 0);
}

TEST_F(BoundaryTables, RowsThatCannotBeCopiedAreReported) {
  CJctCommon& src = env.Make(JctTypeNum::Tank, 1, {2});
  Grid g;
  MakeEditGrid(g);
  src.JTank()->FillJctTypeGrid(g, src);
  Tick(g, "Fluid");
  // A dead end's grid row under a tank's id: the copy of a tank from a dead
  // end (another type) copies nothing and says so.
  CJctCommon& dead = env.Make(JctTypeNum::DeadEnd, 2, {3});
  CJctCommon& target = env.Make(JctTypeNum::Tank, 3, {4});
  target.JTank()->Fluidname = "Water";
  EXPECT_TRUE(target.JTank()->CopyJctTypeDataFromGrid(dead, g));
  EXPECT_EQ(target.JTank()->Fluidname, "Water");
  ASSERT_EQ(target.GetNumErrorArray(), 1);
  EXPECT_EQ(target.GetErrorArray(1), "Junction J3 - Fluid was not copied: the source junction is not a tank.");

  // The transient model row copies the model; the tables then follow the
  // target's units for it.
  CJctTank& s = *src.JTank();
  s.TransientModel = 2;
  s.SurfacePressureUnits = "psia";
  s.AddTransientData(0, 0.0f, 1.0f);
  s.AddTransientData(0, 1.0f, 2.0f);
  s.TransientData(0)->SetYUnits(1, "psia");
  Grid g2;
  MakeEditGrid(g2);
  s.FillJctTypeGrid(g2, src);
  Tick(g2, "Transient Model");
  Tick(g2, "First Transient Data");
  CJctTank& t = *target.JTank();
  t.SurfacePressureUnits = "psia";
  target.ClearErrorArray();
  EXPECT_FALSE(t.CopyJctTypeDataFromGrid(src, g2));
  EXPECT_EQ(t.TransientModel, 2);
  EXPECT_EQ(t.TransientData(0)->NumDataPoints(), 2);
}

}  // namespace
}  // namespace korvi::testing
