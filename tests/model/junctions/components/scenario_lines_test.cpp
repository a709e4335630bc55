// Scenario lines of the venturi, general component, heat exchanger and
// spray discharge: a delta against the parent's line rebuilds the full line,
// data origins are recorded and a dropped head curve writes no constants.

#include <gtest/gtest.h>

#include <string>

#include "model/junctions/components/jct_gen_comp.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

std::string Build(CJctType& t, int16_t action, const std::string& scen, const std::string& parent,
                  int16_t pipes = 0, int16_t appNum = -1, int16_t* changed = nullptr,
                  const std::string& scenarioName = "Child") {
  int32_t pos = 2, parentPos = 2;  // just past the leading commas
  int16_t source = 0;
  int16_t scenVer = 2, parentVer = 2;
  const std::string line = t.BuildJctTypeScenarioData(action, pos, scen, pipes, parentPos, parent, pipes, 0, source,
                                                       scenarioName, appNum, &scenVer, 0, &parentVer);
  if (changed != nullptr) *changed = source;
  return line;
}

//! The delta of \p full against \p parent rebuilds \p full.
void ExpectRoundTrip(CJctType& t, const std::string& full, const std::string& parent, int16_t pipes = 0) {
  int16_t changed = 0;
  const std::string delta = Build(t, 2, full, parent, pipes, -1, &changed);
  EXPECT_EQ(changed, full == parent ? 0 : 1);
  EXPECT_EQ(Build(t, 1, delta, parent, pipes), full) << "delta " << delta;
  // A delta of a line against itself rebuilds the parent.
  const std::string same = Build(t, 2, parent, parent, pipes);
  EXPECT_EQ(Build(t, 1, same, parent, pipes), parent);
}

struct ScenarioFixture : ::testing::Test {
  JctDataEnv env;
};

TEST_F(ScenarioFixture, VenturiAndGeneralComponent) {
  CJctVenturi& v = *env.Add(JctTypeNum::Venturi, 1).JVenturi();
  const std::string parent = v.BuildJctTypeData(false);
  v.SetLossType(3);
  v.NumCurveFitConsts = 2;
  v.SetCurveFitConstant(1, 4.5f);
  v.FlowArea = 2.0f;
  v.FlowAreaUnits = "inches2";
  v.AddLossMultiplier(1.0f, 2.0f, 0.0f, 1.0f, 0.0f);
  v.AddConstraint("Set");
  v.JctCostDBDesc = "Cost";
  ExpectRoundTrip(v, v.BuildJctTypeData(false), parent);

  // Rebuilding with origins marks the groups that came from the scenario.
  const std::string delta = Build(v, 2, v.BuildJctTypeData(false), parent);
  Build(v, 4, delta, parent);
  EXPECT_EQ(v.DataOrigin(2), "Child");   // loss type
  EXPECT_EQ(v.DataOrigin(6), "Child");   // flow area
  EXPECT_EQ(v.DataOrigin(11), "Child");  // multiplier table
  EXPECT_EQ(v.DataOrigin(7), "");        // restricted area unchanged

  // A head curve in the scenario writes the count 0 and no constants.
  const std::string head = ",3,0,feet,0,gpm,-1,1,2,1,2,0,None,0,None,0,0,0,None,None,4,0,None,None,None,None,None,0,0,NA";
  const std::string rebuilt = Build(v, 1, head, parent);
  EXPECT_EQ(rebuilt.substr(0, 26), ",3,0,feet,0,gpm,-1,1,0,0,N");

  CJctGenComp& g = *env.Add(JctTypeNum::GenComp, 2).JGenComp();
  const std::string gParent = g.BuildJctTypeData(false);
  g.GenCompType = 3;
  g.SetLossValueUser(1.75f);
  g.AddConstraint("A");
  g.AddConstraint("B");
  ExpectRoundTrip(g, g.BuildJctTypeData(false), gParent);
  // The component comparison stops after the multiplier table.
  const std::string compared = Build(g, 3, g.BuildJctTypeData(true), g.BuildJctTypeData(true));
  EXPECT_EQ(compared.find_first_not_of(','), std::string::npos) << compared;
}

TEST_F(ScenarioFixture, HeatExchangerWithATubeBlockOnOneSide) {
  CJctHeatExch& h = *env.Add(JctTypeNum::HeatExch, 1).JHeatExch();
  const std::string parent = h.BuildJctTypeData(false);
  h.SetLossType(4);
  h.TotalNumTubes = 50;
  h.NumPasses = 2;
  h.TubeID = 1.0f;
  h.TubeIDUnits = "inches";
  h.HexType = 12;
  h.HeatRateFlowType = 0;
  h.NumHeatRateCurveFitConsts = 2;
  h.SetHeatRateCurveFitConstant(1, 3.0f);
  h.LinkThermalToHexNumber = 4;
  const std::string tubes = h.BuildJctTypeData(false);
  ExpectRoundTrip(h, tubes, parent);
  ExpectRoundTrip(h, parent, tubes);
}

TEST_F(ScenarioFixture, SprayWithPipesEventsAndTables) {
  CJctSpray& s = *env.Add(JctTypeNum::Spray, 1).JSpray();
  s.NumJctTypePipes = 2;
  const std::string parent = s.BuildJctTypeData(false);
  s.SetK_In(2, 0.4f);
  s.SprayType = 1;
  s.SpargerHoles = 8;
  s.ExitPressureUnits = "psia";
  s.AddConstraint("C");
  s.AbsoluteTimeValue = 1;
  s.Event(0).Parameter = 3;
  s.AddTransientData(0, 0.0f, 100.0f);
  s.AddTransientData(0, 5.0f, 80.0f);
  ExpectRoundTrip(s, s.BuildJctTypeData(false), parent, 2);
}

}  // namespace
}  // namespace korvi::testing
