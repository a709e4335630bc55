// Type parts of the junction records of the tank, assigned pressure,
// assigned flow and dead end: current round trips, older layouts and the
// fields a short or odd line leaves alone.

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/boundary/boundary_test_env.h"

namespace korvi::testing {
namespace {

class BoundaryRecord : public ::testing::Test {
 protected:
  BoundaryEnv env;
};

void FillTank(CJctTank& t) {
  for (int16_t i = 1; i <= t.NumJctTypePipes; ++i) {
    t.SetK_In(i, 0.5f * i);
    t.SetK_Out(i, 0.25f * i);
    t.SetPipeLossType(i, i);
    t.SetR_D(i, 0.1f * i);
    t.SetPipeDepthElev(i, -2.5f * i);
  }
  t.DepthUnits = "feet";
  t.SurfacePressure = 12.5f;
  t.SurfacePressureUnits = "psig";
  t.Density = 62.4f;
  t.DensityUnits = "lbm/ft3";
  t.Temperature = 70.0f;
  t.TemperatureUnits = "deg. F";
  t.BalanceEnergy = true;
  t.UsePipeElevation = 1;
  t.SetOptimizeFlag(3);
  t.JctCostDBDesc = "Plant, north";
  t.Fluidname = "Water, cold";
  t.TankType = 2;
  t.LiquidSurfaceType = 1;
  t.LiquidElevation = 33.0f;
  t.LiquidElevationUnits = "meters";
  t.KnownParametersInitially = 1;
  t.TankElevationBottom = 1.5f;
  t.TankElevationBottomUnits = "feet";
  t.TankHeight = 20.0f;
  t.TankHeightUnits = "feet";
  t.UseTankVolumeData = 1;
  t.TankArea = 100.0f;
  t.TankAreaUnits = "feet2";
  t.PolytropicConstant = 1.4f;
  t.TankVolumeData()->AddXYData(1.0f, 10.0f, 1, CRawDataSet::kAppendPoint);
  t.TransientModel = 3;
  t.SetPctDependentValues(0);
  t.SetTransientSpecialCondition(1);
  t.SetRepeatTransient(0, -1);
  t.SetAbsoluteTime(2);
  t.SetEventParameter(0, 1);
  t.SetEventOperator(0, 0);
  t.SetEventValue(0, 120.0f);
  t.SetEventValueUnits(0, "psia");
  t.SetEventFirstLocation(0, 1);
  t.SetEventFirstObject(0, 7);
  t.SetEventParameter(1, 15);
  t.SetEventSecondLocation(1, 2);
  t.SetEventSecondObject(1, 9);
  t.AddTransientData(0, 0.0f, 50.0f);
  t.AddTransientData(0, 5.0f, 60.0f);
  t.AddTransientData(1, 0.0f, 3.0f);
  t.TransientData(0)->SetYUnits(1, "psia");
  t.TransientData(1)->SetYUnits(1, "psia");
  t.PressureMax = 50.0f;
  t.PressureMaxUnits = "psia";
  t.PressureMin = 2.0f;
  t.PressureMinUnits = "psig";
}

TEST_F(BoundaryRecord, TankRoundTripsEveryField) {
  CJctTank& a = *env.Make(JctTypeNum::Tank, 1, {2, -3, 4}).JTank();
  FillTank(a);
  const std::string line = a.BuildJctTypeData(false);
  ASSERT_EQ(line.substr(0, 1), ",");
  // Encoded free texts carry no comma of their own.
  EXPECT_NE(line.find("Water\x15 cold"), std::string::npos);

  CJctTank& b = *env.Make(JctTypeNum::Tank, 2, {5, 6, 7}).JTank();
  b.TankDensity = 9.0f;
  ReadTypePart(b, line, false);
  EXPECT_EQ(b.BuildJctTypeData(false), line);
  EXPECT_EQ(b.Fluidname, "Water, cold");
  EXPECT_EQ(b.JctCostDBDesc, "Plant, north");
  EXPECT_EQ(b.PipeDepthElev(3), -7.5f);
  EXPECT_EQ(b.PipeLossType(2), 2);
  EXPECT_EQ(b.TankDensity, 9.0f);  // not part of the record
  // The finite tank's tables are in the relief pressure units.
  EXPECT_EQ(b.TransientData(0)->YUnits(1), "psia");
  EXPECT_EQ(b.TransientSpecialCondition(), 1);
}

TEST_F(BoundaryRecord, TankTablesTakeTheUnitsOfTheirQuantity) {
  CJctTank& a = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  a.TankType = 2;
  a.PressureMaxUnits = "kPa";
  a.AddTransientData(0, 0.0f, 1.0f);  // Y units "None" as written
  CJctTank& b = *env.Make(JctTypeNum::Tank, 2, {3}).JTank();
  ReadTypePart(b, a.BuildJctTypeData(false), false);
  // The relief pressure units of the same record, not those the tank had.
  EXPECT_EQ(b.TransientData(0)->YUnits(1), "kPa");
  EXPECT_EQ(b.TransientData(1)->YUnits(1), "None");  // no points: kept
}

TEST_F(BoundaryRecord, NewTankCustomDataStartsWithTheFixedField) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  const std::string custom = t.BuildJctTypeData(true);
  EXPECT_EQ(custom.substr(0, 16), ",0,None,1,None,0");
  // The liquid elevation units of a new tank are empty.
  EXPECT_NE(custom.find(",0,0,,0,"), std::string::npos);
  EXPECT_EQ(t.BuildJctTypeData(false).substr(0, 11), ",0,0,0,0,0,");

  CJctTank& b = *env.Make(JctTypeNum::Tank, 2, {3}).JTank();
  b.SetOptimizeFlag(2);
  ReadTypePart(b, custom, true);
  EXPECT_EQ(b.BuildJctTypeData(true), custom);
  EXPECT_EQ(b.OptimizeFlag(), 2);  // not component data
}

TEST_F(BoundaryRecord, TankOfDataVersionOneTakesTheJunctionElevation) {
  CJctCommon& j = env.Make(JctTypeNum::Tank, 1, {2});
  j.SetElevationUnits("meters");
  j.SetElevation(12.0f);
  CJctTank& src = *env.Make(JctTypeNum::Tank, 2, {3}).JTank();
  src.TankType = 2;
  src.LiquidElevation = 99.0f;
  src.LiquidElevationUnits = "feet";
  CJctTank& t = *j.JTank();
  ReadTypePart(t, src.BuildJctTypeData(false), false, 1);
  EXPECT_EQ(t.TankType, 0);
  EXPECT_EQ(t.LiquidElevation, 12.0f);
  EXPECT_EQ(t.LiquidElevationUnits, "meters");
}

TEST_F(BoundaryRecord, TankOfVersionTwoFilesHasTwoLossFactorsPerPipe) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2, 3}).JTank();
  t.SetPipeDepthElev(1, 4.0f);
  t.DepthUnits = "feet";
  t.UsePipeElevation = 1;
  // K in, K out per pipe, then pressure, units, temperature, units,
  // balances, fluid and the tank model fields.
  const std::string line = ",1,2,3,4,20,psia,60,deg. F,0,-1,Air,0";
  ReadTypePart(t, line, false, 2, 2.0f);
  EXPECT_EQ(t.K_In(2), 3.0f);
  EXPECT_EQ(t.K_Out(2), 4.0f);
  EXPECT_EQ(t.PipeDepthElev(1), 4.0f);
  EXPECT_EQ(t.DepthUnits, "feet");
  EXPECT_EQ(t.UsePipeElevation, 1);
  EXPECT_EQ(t.SurfacePressure, 20.0f);
  EXPECT_EQ(t.TemperatureUnits, "deg. F");
  EXPECT_TRUE(t.BalanceConcentration);
  EXPECT_EQ(t.Fluidname, "Air");
}

TEST_F(BoundaryRecord, EmptyFieldsKeepNumbersAndEmptyUnitNames) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {}).JTank();
  t.SurfacePressure = 7.0f;
  ReadTypePart(t, ",0,None,,,0", true);
  EXPECT_EQ(t.SurfacePressure, 7.0f);
  EXPECT_EQ(t.SurfacePressureUnits, "");
}

TEST_F(BoundaryRecord, AssignedPressureRoundTripsAndReadsOlderLayouts) {
  CJctCommon& j = env.Make(JctTypeNum::PressureKnown, 1, {2, -3, 4});
  CJctPressureKnown& a = *j.JPresKnown();
  for (int16_t i = 1; i <= 3; ++i) {
    a.SetK_In(i, i);
    a.SetK_Out(i, 2.0f * i);
    a.SetElevationDelta(i, -1.0f * i);
  }
  a.Stagnation = 1;
  a.Pressure = 30.0f;
  a.PressureUnits = "psig";
  a.SetRestrictedArea(2.0f);
  a.SetRestrictedAreaUnits("feet2");
  a.Fluidname = "Air";
  a.ElevationDeltaUnitsName = "feet";
  a.AddTransientData(0, 0.0f, 30.0f);
  a.AddTransientData(0, 10.0f, 40.0f);
  const std::string line = a.BuildJctTypeData(false);

  CJctPressureKnown& b = *env.Make(JctTypeNum::PressureKnown, 2, {5, 6, 7}).JPresKnown();
  ReadTypePart(b, line, false);
  EXPECT_EQ(b.BuildJctTypeData(false), line);
  EXPECT_EQ(b.RestrictedAreaSqFt, 2.0f);

  // Custom data only: exactly the fourteen fields Stagnation..ElevationDeltaUnits.
  const std::string custom = a.BuildJctTypeData(true);
  EXPECT_EQ(std::count(custom.begin(), custom.end(), ','), 14);
  EXPECT_EQ(custom.substr(0, 3), ",1,");

  // Version 2.0 files: two values per pipe; a stored -1 is a static pressure.
  CJctPressureKnown& c = *env.Make(JctTypeNum::PressureKnown, 3, {8}).JPresKnown();
  c.SetElevationDelta(1, 9.0f);
  ReadTypePart(c, ",1,2,-1,15,psia", false, 2, 2.0f);
  EXPECT_EQ(c.K_Out(1), 2.0f);
  EXPECT_EQ(c.ElevationDelta(1), 9.0f);
  EXPECT_EQ(c.Stagnation, 1);
  EXPECT_EQ(c.PressureUnits, "psia");
}

TEST_F(BoundaryRecord, AssignedFlowRoundTripsAndTurnsFlowTypeZeroIntoNoUnits) {
  CJctFlowKnown& a = *env.Make(JctTypeNum::FlowKnown, 1, {-2}).JFlowKnown();
  EXPECT_EQ(a.BuildJctTypeData(false).substr(0, 30), ",1,0,None,0,0,None,0,None,0,NA");
  EXPECT_EQ(a.BuildJctTypeData(true), ",1,0,None,0,0,None,0,None");
  a.SetFlow(10.0f);
  a.FlowUnits = "lbm/sec";
  a.SetPosition(1);
  a.LossValue = 0.5f;
  a.SetEventParameter(0, 0);
  a.AddTransientData(1, 0.0f, 1.0f);
  const std::string line = a.BuildJctTypeData(false);
  CJctFlowKnown& b = *env.Make(JctTypeNum::FlowKnown, 2, {-3}).JFlowKnown();
  ReadTypePart(b, line, false);
  EXPECT_EQ(b.BuildJctTypeData(false), line);

  ReadTypePart(b, ",0,25,kg/sec,0", true);
  EXPECT_EQ(b.FlowType, 1);
  EXPECT_EQ(b.FlowUnits, "None");
  EXPECT_EQ(b.Flow(), 25.0f);
}

TEST_F(BoundaryRecord, DeadEndKeepsItsLevelAndReadsShortRecords) {
  CJctDeadEnd& a = *env.Make(JctTypeNum::DeadEnd, 1, {2}).JDeadEnd();
  a.SetOptimizeFlag(3);
  a.JctCostDBDesc = "A, B";
  EXPECT_EQ(a.BuildJctTypeData(false), ",3,A\x15 B");
  EXPECT_EQ(a.BuildJctTypeData(true), "");
  CJctDeadEnd& b = *env.Make(JctTypeNum::DeadEnd, 2, {3}).JDeadEnd();
  ReadTypePart(b, a.BuildJctTypeData(false), false);
  EXPECT_EQ(b.OptimizeFlag(), 3);
  EXPECT_EQ(b.JctCostDBDesc, "A, B");

  CJctDeadEnd& c = *env.Make(JctTypeNum::DeadEnd, 3, {4}).JDeadEnd();
  std::string shortLine = ",";
  int32_t pos = 2;
  int16_t err = 0;
  c.ParseJctTypeData(shortLine, pos, 0, false, 2, err);
  EXPECT_EQ(c.OptimizeFlag(), 0);
  EXPECT_EQ(c.JctCostDBDesc, "");
  pos = 1;
  c.ParseJctTypeData(",9", pos, 0, true, 2, err);
  EXPECT_EQ(pos, 1);  // custom data only: nothing read
}

TEST_F(BoundaryRecord, JunctionRecordsReadBackThroughTheOwner) {
  for (int16_t type : {JctTypeNum::Tank, JctTypeNum::PressureKnown, JctTypeNum::FlowKnown, JctTypeNum::DeadEnd}) {
    CJctCommon& a = env.Make(type, static_cast<int16_t>(10 + type), {static_cast<int16_t>(-20 - type)});
    a.SpecificJunctionType()->JctCostDBDesc = "NA";
    const std::string line = a.BuildData();
    CJctCommon& b = env.AddJct(type, static_cast<int16_t>(40 + type));
    ASSERT_TRUE(b.ParseData(line)) << b.ParseProblem();
    EXPECT_EQ(b.SpecificJunctionType()->BuildJctTypeData(false), a.SpecificJunctionType()->BuildJctTypeData(false))
        << "type " << type;
  }
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

struct DescriptorCase {
  int16_t type;
  const char* name;
  int16_t maxPipes;
  int16_t specialCondition;
  int16_t transientSpecialCondition;
  bool pipeValues;
  bool restrictedArea;
  bool supportsSpecialCondition;
  bool events;
  const char* header;
};

class BoundaryDescriptors : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(BoundaryDescriptors, ValuesAfterInitialisation) {
  const DescriptorCase c = GetParam();
  BoundaryEnv env;
  CJctCommon& j = env.AddJct(c.type, 1);
  const CJctType& t = *j.SpecificJunctionType();
  EXPECT_EQ(j.Name(), c.name);
  EXPECT_EQ(j.MaxNumPipes(), c.maxPipes);
  EXPECT_EQ(j.SpecialCondition(), c.specialCondition);
  EXPECT_EQ(t.TransientSpecialCondition(), c.transientSpecialCondition);
  EXPECT_EQ(t.JctTypeVerNum, 2);
  EXPECT_EQ(t.JctHasPipeValues, c.pipeValues);
  EXPECT_EQ(t.JctHasRestrictedArea, c.restrictedArea);
  EXPECT_EQ(t.JctSupportsSpecialCondition, c.supportsSpecialCondition);
  EXPECT_EQ(t.JctHasEvents, c.events);
  EXPECT_EQ(t.JctSupportsTransientData, c.events);
  EXPECT_TRUE(t.JctHasCostData);
  EXPECT_FALSE(t.JctHasConstraints);
  EXPECT_FALSE(t.JctDirectionalType);
  EXPECT_EQ(t.JctCostDBDesc, "NA");
  EXPECT_EQ(t.OptimizeFlag(), 0);
  EXPECT_EQ(t.GetCustomHeader(), c.header);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boundary, BoundaryDescriptors, ::testing::Values(
  DescriptorCase{JctTypeNum::Tank,          "Tank",              25, -1,  0, true,  false, false, true,  "[Tank List]"},
  DescriptorCase{JctTypeNum::FlowKnown,     "Assigned Flow",      1,  0,  0, false, false, true,  true,  "[Flow List]"},
  DescriptorCase{JctTypeNum::PressureKnown, "Assigned Pressure", 25, -1,  0, true,  true,  false, true,  "[Pressure List]"},
  DescriptorCase{JctTypeNum::DeadEnd,       "Dead End",           1, -1, -1, false, false, false, false, "[Dead End List]"}));
// clang-format on

}  // namespace
}  // namespace korvi::testing
