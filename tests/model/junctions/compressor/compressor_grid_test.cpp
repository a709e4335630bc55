// The compressor's rows of the global junction edit grid and their
// write-back into other compressors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "platform/grid.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

struct CompressorGridTest : ::testing::Test {
  testing::TypeEnv env;
  CJctCommon& src = env.AddJct(JctTypeNum::Compressor, 1);
  CJctCommon& dst = env.AddJct(JctTypeNum::Compressor, 2);
  CJctCompressor& s = *src.JCompressor();
  CJctCompressor& d = *dst.JCompressor();
  Grid grid;

  int32_t RowOf(int32_t id) {
    for (int32_t r = 0; r < grid.Rows(); ++r)
      if (grid.RowData(r) == id) return r;
    return -1;
  }
  std::string Value(int32_t id) {
    const int32_t r = RowOf(id);
    return r < 0 ? std::string("<none>") : grid.TextMatrix(r, 4);
  }
  void Tick(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) grid.SetCellChecked(RowOf(id), 1, 1);
  }
};

TEST_F(CompressorGridTest, RowsOfACurveCompressor) {
  src.SetElevationUnits("feet");
  src.FillEditGrid(grid);
  int elevationRows = 0;
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    EXPECT_NE(grid.TextMatrix(r, 3), "Outlet Elevation");
    if (grid.TextMatrix(r, 3) == "Elevation") ++elevationRows;
  }
  EXPECT_EQ(elevationRows, 1);
  EXPECT_EQ(Value(104), "No Configurations Defined");
  EXPECT_EQ(Value(106), "100%");
  EXPECT_EQ(Value(152), "<none>");
  EXPECT_EQ(Value(140), "1");
  EXPECT_EQ(Value(117), "0");
  EXPECT_EQ(grid.TextMatrix(RowOf(117), 2), "Replace With");

  s.SetNumPumps(-1);
  s.ControlUnits = "psia";
  s.SetControlType(6);
  s.ControlValue = 50.0f;
  src.FillEditGrid(grid);
  EXPECT_EQ(Value(140), "<none>");
  EXPECT_EQ(Value(152), "50 psia (Suction Static)");
  EXPECT_EQ(Value(107), "Always");
  EXPECT_EQ(Value(106), "<none>");
}

TEST_F(CompressorGridTest, WriteBackOfConfigurationsAndConstraints) {
  for (int i = 0; i < 3; ++i) s.AddPumpConfig();
  s.CurrentConfig = 2;
  s.CompConfig(2)->ConfigName = "Two";
  s.AddConstraint("A");
  for (int i = 0; i < 5; ++i) d.AddPumpConfig();
  d.AddConstraint("A");
  d.AddConstraint("Z");
  d.Speed = 0.5f;
  src.FillEditGrid(grid);
  EXPECT_EQ(Value(104), "(Current = Two)");
  Tick({104, 117});
  env.jctx.CurrentJctEditAction[3] = "Add";
  EXPECT_FALSE(dst.CopyDataFromGrid(src, grid));
  EXPECT_EQ(d.NumConfigs(), 3);
  EXPECT_EQ(d.CurrentConfig, 2);
  EXPECT_EQ(d.CompConfig(2)->ConfigName, "Two");
  EXPECT_FLOAT_EQ(d.Speed, 0.5f);  // both are curve compressors
  EXPECT_EQ(d.NumConstraints(), 2);

  env.jctx.CurrentJctEditAction[3] = "Remove";
  dst.CopyDataFromGrid(src, grid);
  EXPECT_EQ(d.NumConstraints(), 1);
  EXPECT_EQ(d.ConstraintName(1), "Z");

  // A fixed-flow source leaves the configurations and unsets the speed.
  s.SetCompressorType(2);
  s.SetDesignFlowHeadUnits("lbm/sec");
  s.SetDesignFlowHead(4.0f);
  src.FillEditGrid(grid);
  EXPECT_EQ(Value(102), "4 lbm/sec");
  Tick({102});
  dst.CopyDataFromGrid(src, grid);
  EXPECT_EQ(d.CompressorType(), 2);
  EXPECT_EQ(d.NumConfigs(), 3);
  EXPECT_FLOAT_EQ(d.Speed, -1.0f);
}

TEST_F(CompressorGridTest, TransientDataInOtherUnitsIsRefused) {
  s.TransientData(0)->SetYUnits(1, "psia");
  s.AddTransientData(0, 0.0f, 10.0f);
  s.AddTransientData(0, 1.0f, 20.0f);
  d.ControlUnits = "psig";
  d.SetControlType(4);
  src.FillEditGrid(grid);
  EXPECT_EQ(Value(142), "Apply New Transient Data");
  Tick({142});
  EXPECT_TRUE(dst.CopyDataFromGrid(src, grid));
  EXPECT_EQ(d.TransientData(0)->NumDataPoints(), 0);
  ASSERT_GE(dst.GetNumErrorArray(), 3);
  EXPECT_EQ(dst.GetErrorArray(1),
            "Junction J2 - New transient data units (psia) do not match original Compressor control units (psig).");

  s.TransientData(0)->SetYUnits(1, "Percent");
  EXPECT_FALSE(dst.CopyDataFromGrid(src, grid));
  EXPECT_EQ(d.TransientData(0)->NumDataPoints(), 2);
}

}  // namespace
}  // namespace korvi
