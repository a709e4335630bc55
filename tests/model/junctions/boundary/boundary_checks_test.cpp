// Connection and property checks of the boundary types and the reading of
// their definition lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/junctions/boundary/boundary_test_env.h"

namespace korvi::testing {
namespace {

//! Runs both checks as the owner does and returns the labels read back with
//! \p status (0 undefined, 1 defined, 2 all).
std::vector<std::string> Check(CJctCommon& j, int16_t status, bool* connections = nullptr,
                               bool* properties = nullptr) {
  CJctType& t = *j.SpecificJunctionType();
  int16_t line = -2;
  std::string text;
  t.GetPropertyDefinedString(line, 0, false, text);
  const bool c = t.JctConnectionsOK(j);
  const bool p = t.JctPropertiesOK(j, false);
  if (connections != nullptr) *connections = c;
  if (properties != nullptr) *properties = p;
  std::vector<std::string> labels;
  line = 0;
  do {
    t.GetPropertyDefinedString(line, status, true, text);
    if (line != 0) labels.push_back(text);
  } while (line != 0);
  return labels;
}

using Labels = std::vector<std::string>;

class BoundaryChecks : public ::testing::Test {
 protected:
  BoundaryEnv env;
};

TEST_F(BoundaryChecks, HalfDefinedJunctionsListExactlyTheirUndefinedItems) {
  CJctTank& t = *env.Make(JctTypeNum::Tank, 1, {2}).JTank();
  t.SurfacePressureUnits = "psig";
  t.Fluidname = "Water";
  EXPECT_EQ(Check(*env.jcts.Junction(t.ParentJctIndex), 0), (Labels{"Temperature"}));

  CJctCommon& pj = env.Make(JctTypeNum::PressureKnown, 2, {3});
  pj.JPresKnown()->TemperatureUnits = "deg. F";
  EXPECT_EQ(Check(pj, 0), (Labels{"Fluid", "Pressure"}));
  pj.JPresKnown()->PressureUnits = "";  // an empty unit name gives no pressure either
  EXPECT_EQ(Check(pj, 0), (Labels{"Fluid", "Pressure"}));

  CJctCommon& fj = env.Make(JctTypeNum::FlowKnown, 3, {-4});
  CJctFlowKnown& f = *fj.JFlowKnown();
  f.FlowUnits = "lbm/sec";
  f.SetAbsoluteTime(3);
  f.SetEventParameter(0, 1);  // a pipe pressure: needs a value
  f.SetEventValueUnits(0, "psia");
  f.SetEventParameter(1, 8);  // a valve state: no value
  EXPECT_EQ(Check(fj, 0), (Labels{"Flow Temperature", "Fluid"}));
  EXPECT_EQ(Check(fj, 2), (Labels{"Pipe Connections", "Flow Rate", "Flow Temperature", "Fluid", "First Event Value"}));
}

TEST_F(BoundaryChecks, FiniteTankTestsItsHeightAndKeepsEveryEntry) {
  CJctCommon& j = env.Make(JctTypeNum::Tank, 1, {2});
  CJctTank& t = *j.JTank();
  t.TankType = 2;
  t.PolytropicConstant = 0.0f;
  t.KnownParametersInitially = 1;
  t.SetAbsoluteTime(2);
  t.SetEventParameter(0, 2);
  t.SetEventParameter(1, 24);
  bool properties = true;
  const Labels all = Check(j, 2, nullptr, &properties);
  EXPECT_EQ(all, (Labels{"Pipe Connections", "Pressure", "Temperature", "Fluid Name", "Tank Area",
                         "Tank Bottom Elevation", "Tank Height", "Polytropic Constant",
                         "Pipe Depth Not Defined When Liquid Surface Level is Unknown", "First Event Value",
                         "Second Event Value"}));
  EXPECT_FALSE(properties);
  // Defining everything but the height leaves the height alone undefined.
  t.SurfacePressureUnits = "psia";
  t.TemperatureUnits = "deg. F";
  t.Fluidname = "Water";
  t.TankAreaUnits = "feet2";
  t.TankElevationBottomUnits = "feet";
  t.PolytropicConstant = 1.2f;
  t.UsePipeElevation = 1;
  t.SetEventValueUnits(0, "psia");
  t.SetEventValueUnits(1, "psia");
  EXPECT_EQ(Check(j, 0, nullptr, &properties), (Labels{"Tank Height"}));
  EXPECT_FALSE(properties);
  t.TankHeightUnits = "feet";
  EXPECT_EQ(Check(j, 0, nullptr, &properties), Labels{});
  EXPECT_TRUE(properties);
}

TEST_F(BoundaryChecks, ConnectionRulesOfEachType) {
  bool ok = false;
  CJctCommon& dead = env.Make(JctTypeNum::DeadEnd, 1, {});
  EXPECT_EQ(Check(dead, 0, &ok), (Labels{"Pipe Connections"}));
  EXPECT_FALSE(ok);
  BoundaryEnv::Connect(dead, {2, 3});
  Check(dead, 0, &ok);
  EXPECT_FALSE(ok);
  BoundaryEnv::Connect(dead, {2});
  Check(dead, 0, &ok);
  EXPECT_TRUE(ok);

  CJctCommon& pres = env.Make(JctTypeNum::PressureKnown, 2, {2, -3});
  pres.JPresKnown()->Stagnation = 1;
  Check(pres, 0, &ok);
  EXPECT_FALSE(ok);  // a static pressure takes one pipe
  pres.JPresKnown()->Stagnation = 0;
  Check(pres, 0, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(pres.JPresKnown()->NumJctTypePipes, 2);

  CJctCommon& tank = env.Make(JctTypeNum::Tank, 3, {});
  Check(tank, 0, &ok);
  EXPECT_FALSE(ok);
}

TEST_F(BoundaryChecks, AssignedFlowFollowsItsPipe) {
  CJctCommon& j = env.Make(JctTypeNum::FlowKnown, 1, {-2});  // the pipe starts here
  CJctFlowKnown& f = *j.JFlowKnown();
  f.SetPosition(1);
  bool ok = false;
  EXPECT_EQ(Check(j, 0, &ok), (Labels{"Flow Rate", "Flow Temperature", "Fluid"}));
  EXPECT_TRUE(ok);
  EXPECT_EQ(f.Position(), 0);
  BoundaryEnv::Connect(j, {2});  // the pipe ends here: an outflow needs no temperature
  EXPECT_EQ(Check(j, 0, &ok), (Labels{"Flow Rate", "Fluid"}));
  EXPECT_EQ(f.Position(), 1);
  BoundaryEnv::Connect(j, {});
  Check(j, 0, &ok);
  EXPECT_FALSE(ok);
}

TEST_F(BoundaryChecks, ReadingModesOfTheList) {
  CJctCommon& j = env.Make(JctTypeNum::Tank, 1, {});
  CJctTank& t = *j.JTank();
  t.TemperatureUnits = "deg. F";
  Check(j, 0);  // Pipe Connections (0), Pressure (0), Temperature (1), Fluid Name (0)
  int16_t line = 0;
  std::string text;
  t.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(text, "Pipe Connections = Undefined");
  EXPECT_EQ(line, 1);
  t.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(text, "Pressure = Undefined");
  EXPECT_EQ(line, 2);
  t.GetPropertyDefinedString(line, 1, false, text);
  EXPECT_EQ(text, "Temperature = Defined");
  EXPECT_EQ(line, 3);
  line = -1;
  t.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(line, 3);
  line = 4;
  t.GetPropertyDefinedString(line, 2, true, text);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace korvi::testing
