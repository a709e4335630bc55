// Global edit grid of the venturi, general component, heat exchanger and
// spray discharge: rows shown and ticked rows copied.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/components/jct_gen_comp.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "platform/grid.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

int32_t RowOf(const Grid& g, const std::string& label) {
  for (int32_t r = 0; r < g.Rows(); ++r)
    if (g.TextMatrix(r, 3) == label) return r;
  return -1;
}

void TickLabel(Grid& g, const std::string& label) {
  const int32_t r = RowOf(g, label);
  ASSERT_GE(r, 0) << label;
  g.SetCellChecked(r, 1, gridcheck::Checked);
}

struct EditGridFixture : ::testing::Test {
  JctDataEnv env;
  Grid grid;
};

TEST_F(EditGridFixture, VenturiRowsAndCopyBack) {
  CJctCommon& src = env.Add(JctTypeNum::Venturi, 1);
  CJctCommon& dst = env.Add(JctTypeNum::Venturi, 2);
  CJctVenturi& a = *src.JVenturi();
  a.SetLossType(2);
  a.NumCurveFitConsts = 3;
  a.SetCurveFitConstant(0, 1.5f);
  a.SetCurveFitConstant(1, 0.25f);
  a.SetCurveFitConstant(2, 2.0f);
  a.FlowArea = 4.0f;
  a.FlowAreaUnits = "inches2";
  a.AddConstraint("C1");
  a.SetOptimizeFlag(3);
  dst.JVenturi()->AddConstraint("Old");
  src.FillEditGrid(grid);
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "Constants"), 4), "1.5,0.25,2");
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "CdA"), 4), "Unspecified");
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "# Constraints"), 4), "1 (C1)");
  EXPECT_EQ(RowOf(grid, "Loss Multipliers"), -1);
  for (const char* label : {"Variable Loss Type", "Flow Area", "Optimization Level", "# Constraints"})
    TickLabel(grid, label);
  EXPECT_FALSE(dst.CopyDataFromGrid(src, grid));
  const CJctVenturi& b = *dst.JVenturi();
  EXPECT_EQ(b.LossType(), 2);
  EXPECT_EQ(b.CurveFitConstant(2), 2.0f);
  EXPECT_EQ(b.FlowAreaUnits, "inches2");
  EXPECT_EQ(b.OptimizeFlag(), 3);
  EXPECT_EQ(b.NumConstraints(), 1);  // replaced
  EXPECT_EQ(b.ConstraintName(1), "C1");
}

TEST_F(EditGridFixture, GeneralComponentMendsAnOldLossType) {
  CJctCommon& src = env.Add(JctTypeNum::GenComp, 1);
  CJctCommon& dst = env.Add(JctTypeNum::GenComp, 2);
  dst.JGenComp()->SetLossType(0);
  src.FillEditGrid(grid);
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "Constant Loss Type"), 4), "K = 0");
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "Special Condition"), 4), "None");
  dst.CopyDataFromGrid(src, grid);
  EXPECT_EQ(dst.JGenComp()->LossType(), 1);
  EXPECT_EQ(dst.JGenComp()->LossValueUser(), -1.0f);
}

TEST_F(EditGridFixture, HeatExchangerTubeAndThermalRows) {
  CJctCommon& src = env.Add(JctTypeNum::HeatExch, 1);
  CJctCommon& dst = env.Add(JctTypeNum::HeatExch, 2);
  CJctHeatExch& a = *src.JHeatExch();
  a.SetLossType(4);
  a.TubeMaterial = "Steel";
  a.TubeID = 2.0f;
  a.HexType = 2;
  a.SecondArea = 5.0f;
  a.SecondAreaUnits = "feet2";
  src.FillEditGrid(grid);
  const int32_t tubeRow = RowOf(grid, "Loss Model");
  EXPECT_EQ(grid.TextMatrix(tubeRow, 4), "Tube Configuration");
  EXPECT_EQ(grid.TextMatrix(tubeRow - 1, 0), "Loss Model");  // right under its group header
  EXPECT_EQ(RowOf(grid, "Tube Nominal Size"), -1);
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "Heat Exchanger Type"), 4), "Counter-Flow");
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "Secondary Fluid Flow Rate"), 4), "Unspecified");
  TickLabel(grid, "Tube Material");
  TickLabel(grid, "Heat Transfer Area");
  dst.CopyDataFromGrid(src, grid);
  const CJctHeatExch& b = *dst.JHeatExch();
  EXPECT_EQ(b.TubeMaterial, "Steel");
  EXPECT_EQ(b.TubeID, 2.0f);
  EXPECT_EQ(b.SecondArea, 5.0f);
  EXPECT_EQ(b.HexType, 2);  // taken from the source: the target had no secondary fluid
}

TEST_F(EditGridFixture, SprayRefusesATransientTableInOtherUnits) {
  CJctCommon& src = env.Add(JctTypeNum::Spray, 1);
  CJctCommon& dst = env.Add(JctTypeNum::Spray, 7);
  CJctSpray& a = *src.JSpray();
  a.AddTransientData(0, 0.0f, 1.0f);
  a.AddTransientData(0, 1.0f, 2.0f);
  a.TransientData(0)->SetYUnits(1, "inches2");
  dst.JSpray()->FlowAreaUnits = "feet2";
  src.FillEditGrid(grid);
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "First Transient Data"), 4), "Apply New Transient Data");
  EXPECT_EQ(grid.TextMatrix(RowOf(grid, "First Event"), 4), "Undefined");
  TickLabel(grid, "First Transient Data");
  EXPECT_TRUE(dst.CopyDataFromGrid(src, grid));
  EXPECT_EQ(dst.JSpray()->TransientData(0)->NumDataPoints(), 0);
  dst.JSpray()->FlowAreaUnits = "inches2";
  EXPECT_FALSE(dst.JSpray()->CopyJctTypeDataFromGrid(src, grid));
  EXPECT_EQ(dst.JSpray()->TransientData(0)->NumDataPoints(), 2);
}

}  // namespace
}  // namespace korvi::testing
