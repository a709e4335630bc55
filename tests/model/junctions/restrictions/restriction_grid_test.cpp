// Rows of the orifice and the screen in the global junction edit grid.

#include <gtest/gtest.h>

#include <string>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "platform/grid.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

int32_t RowOf(const Grid& g, int32_t id) {
  for (int32_t r = 0; r < g.Rows(); ++r)
    if (g.RowData(r) == id) return r;
  return -1;
}

std::string Value(const Grid& g, int32_t id) {
  const int32_t r = RowOf(g, id);
  return r < 0 ? std::string("<none>") : g.TextMatrix(r, 4);
}

TEST(RestrictionGrid, ScreenRowsAndWriteBack) {
  testing::TypeEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Screen, 1);
  CJctCommon& b = env.AddJct(JctTypeNum::Screen, 2);
  CJctScreen& s = *a.JScreen();
  s.ScreenType = 1;
  s.R_D = 0.05f;
  s.SetLossType(2);
  s.FlowUnits = "lbm/sec";
  s.NumCurveFitConsts = 3;
  s.SetCurveFitConstant(0, 1.5f);
  s.SetCurveFitConstant(1, 2.0f);
  s.AddConstraint("A");
  Grid grid;
  a.SetElevationUnits("feet");
  a.FillEditGrid(grid);
  EXPECT_EQ(Value(grid, 106), "User Specified");  // a curve loss makes it user specified
  EXPECT_EQ(Value(grid, 107), "<none>");
  EXPECT_EQ(Value(grid, 102), "K vs. Mass Flow Rate (lbm/sec)");
  EXPECT_EQ(Value(grid, 105), "1.5,2,0");
  EXPECT_EQ(Value(grid, 113), "<none>");
  EXPECT_EQ(Value(grid, 108), "Unspecified");
  EXPECT_EQ(Value(grid, 112), "1 (A)");

  grid.SetCellChecked(RowOf(grid, 105), 1, 1);
  grid.SetCellChecked(RowOf(grid, 112), 1, 1);
  CJctScreen& t = *b.JScreen();
  t.SetLossType(0);
  EXPECT_FALSE(b.CopyDataFromGrid(a, grid));
  EXPECT_EQ(t.LossType(), 2);
  EXPECT_EQ(t.ScreenType, 4);
  EXPECT_FLOAT_EQ(t.CurveFitConstant(0), 1.5f);
  EXPECT_EQ(t.ConstraintName(1), "A");

  // With nothing ticked a constant-Cd screen turns into constant K of -1.
  CJctCommon& c = env.AddJct(JctTypeNum::Screen, 3);
  c.JScreen()->SetLossType(0);
  Grid empty;
  a.FillEditGrid(empty);
  c.CopyDataFromGrid(a, empty);
  EXPECT_EQ(c.JScreen()->LossType(), 1);
  EXPECT_FLOAT_EQ(c.JScreen()->LossValueUser(), -1.0f);
}

TEST(RestrictionGrid, OrificeRowsAndWriteBack) {
  testing::TypeEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Orifice, 1);
  CJctCommon& b = env.AddJct(JctTypeNum::Orifice, 2);
  CJctOrifice& o = *a.JOrifice();
  o.SetLossValueUser(2.5f);
  o.SetFlowAreaUnits("inches");
  o.SetFlowAreaType(1);
  o.SetFlowArea(3.0f);
  o.BackPressureUnits = "psia";
  o.BackPressure = 20.0f;
  o.SetExitType(true);
  Grid grid;
  a.FillEditGrid(grid);
  EXPECT_EQ(Value(grid, 102), "K = 2.5");
  EXPECT_EQ(Value(grid, 108), "3 inches");
  EXPECT_EQ(Value(grid, 116), "20 psia");
  EXPECT_EQ(Value(grid, 117), "Unspecified");
  EXPECT_EQ(Value(grid, 110), "Upstream Pipe Area");
  for (int32_t id : {108, 116}) grid.SetCellChecked(RowOf(grid, id), 1, 1);
  EXPECT_FALSE(b.CopyDataFromGrid(a, grid));
  CJctOrifice& t = *b.JOrifice();
  EXPECT_EQ(t.FlowAreaType(), 1);
  EXPECT_FLOAT_EQ(t.FlowArea(), 3.0f);
  EXPECT_NEAR(t.FlowAreaSqFt, 0.0490874f, 1e-6f);
  EXPECT_TRUE(t.ExitType());
  EXPECT_FLOAT_EQ(t.BackPressure, 20.0f);
  EXPECT_FALSE(t.Hold());
}

}  // namespace
}  // namespace korvi
