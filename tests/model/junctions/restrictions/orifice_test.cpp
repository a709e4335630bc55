// Orifice and screen: handbook loss factors between model pipes (checked
// against the committed fixture), flow and base areas, multipliers, the
// orifice record, copying, solver values and checks.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

constexpr float kPi = 3.1415927f;

float DiameterForArea(float areaSqFt) { return std::sqrt(areaSqFt * 4.0f / kPi); }

struct RestrictionTest : ::testing::Test {
  testing::TypeEnv env;

  CJctCommon& Between(int16_t type, float d1, float d2) {
    env.AddPipe(3, d1);
    env.AddPipe(4, d2);
    return env.AddJct(type, 9, {3, -4});
  }
};

TEST_F(RestrictionTest, SharpOrificeBetweenEqualPipes) {
  CJctCommon& j = Between(JctTypeNum::Orifice, DiameterForArea(1.0f), DiameterForArea(1.0f));
  CJctOrifice& o = *j.JOrifice();
  o.SetBaseAreaType(0);
  EXPECT_NEAR(o.BaseAreaSqFt(), 1.0f, 1e-5f);
  o.SetFlowArea(0.5f);
  o.SetFlowAreaUnits("feet2");
  EXPECT_NEAR(o.FlowAreaSqFt, 0.5f, 1e-6f);
  EXPECT_NEAR(o.LossValueUser(), 4.3695f, 2e-4f);

  // The same orifice discharging from a pipe of 2 ft2 to the open.
  CJctCommon& e = env.AddJct(JctTypeNum::Orifice, 10);
  env.AddPipe(5, DiameterForArea(2.0f));
  e.AddPipe(5, false, true);
  e.SetPipeIndex(1, env.pipes.GetPipeIndexFromNumber(5));
  CJctOrifice& x = *e.JOrifice();
  x.SetExitType(true);
  x.SetBaseAreaType(0);
  x.SetFlowAreaUnits("feet2");
  x.SetFlowArea(0.5f);
  EXPECT_NEAR(x.LossValueUser(), 42.756f, 2e-2f);
}

TEST_F(RestrictionTest, SolverSetUpOfStandardAndUserOrifices) {
  CJctCommon& j = Between(JctTypeNum::Orifice, DiameterForArea(1.0f), DiameterForArea(1.0f));
  CJctOrifice& o = *j.JOrifice();
  o.SetBaseAreaType(0);
  o.SetFlowAreaUnits("feet2");
  o.SetFlowArea(0.5f);
  int32_t run = 1;
  o.SetupInitialSolverData(run);
  EXPECT_FLOAT_EQ(o.FlowAreaSolver(), 0.5f);
  EXPECT_NEAR(o.LossValueSolver, 4.3695f, 2e-4f);
  // The optimizer's candidate area changes the solver's loss only.
  o.SetFlowAreaSolver(0.25f);
  EXPECT_GT(o.LossValueSolver, 10.0f);
  EXPECT_NEAR(o.LossValueUser(), 4.3695f, 2e-4f);

  o.OrificeType = 2;
  o.SetLossValueUser(7.0f);
  o.LossValueSolver = 0.0f;
  o.SetupInitialSolverData(run);
  EXPECT_FLOAT_EQ(o.LossValueSolver, 7.0f);
}

TEST_F(RestrictionTest, ScreensOfHalfOpenArea) {
  struct Case {
    int16_t type;
    float k;
  } cases[] = {{2, 1.65f}, {3, 2.05f}};
  for (const Case& t : cases) {
    testing::TypeEnv local;
    local.AddPipe(3, DiameterForArea(1.0f));
    CJctCommon& j = local.AddJct(JctTypeNum::Screen, 9, {3});  // upstream pipe only: r2 = r1
    CJctScreen& s = *j.JScreen();
    s.ScreenType = t.type;
    s.SetBaseAreaType(0);
    s.SetFlowAreaUnits("feet2");
    s.SetFlowArea(0.5f);
    EXPECT_NEAR(s.LossValueUser(), t.k, 1e-4f) << t.type;
  }
}

TEST_F(RestrictionTest, LossFactorsMatchTheFixture) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) +
                   "/tests/model/junctions/restrictions/fixtures/restriction_losses.csv");
  ASSERT_TRUE(in.good());
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    std::string kind, f;
    std::vector<float> v;
    std::getline(ss, kind, ',');
    while (std::getline(ss, f, ',')) v.push_back(std::stof(f));
    ASSERT_EQ(v.size(), 5u) << line;
    testing::TypeEnv local;
    local.AddPipe(3, v[0]);
    local.AddPipe(4, v[1]);
    CJctCommon& j = local.AddJct(kind == "orifice" ? JctTypeNum::Orifice : JctTypeNum::Screen, 9, {3, -4});
    CJctRestriction* r = kind == "orifice" ? static_cast<CJctRestriction*>(j.JOrifice()) : j.JScreen();
    if (kind == "wire") j.JScreen()->ScreenType = 2;
    if (kind == "silk") j.JScreen()->ScreenType = 3;
    r->SetBaseAreaType(static_cast<int32_t>(v[3]));
    r->SetFlowAreaUnits("feet2");
    r->SetFlowArea(v[2]);
    EXPECT_NEAR(r->LossValueUser(), v[4], 2e-4 * v[4]) << line;
    ++rows;
  }
  EXPECT_GT(rows, 10);
}

TEST_F(RestrictionTest, FlowAreaFromDiameterAndUnitFamilies) {
  CJctCommon& j = Between(JctTypeNum::Orifice, 1.0f, 1.0f);
  CJctOrifice& o = *j.JOrifice();
  o.SetFlowAreaType(1);
  o.SetFlowArea(2.0f);
  o.SetFlowAreaUnits("inches");
  EXPECT_NEAR(o.FlowAreaSqFt, 0.0218166f, 1e-6f);
  o.SetFlowAreaUnits("inches2");  // an area unit with the diameter kind
  EXPECT_EQ(o.FlowAreaSqFt, 0.0f);
  o.SetBaseAreaType(2);
  o.SetBaseAreaUnits("None");
  EXPECT_EQ(o.BaseAreaSqFt(), -1.0f);
  o.SetBaseAreaType(0);
  o.SetBaseAreaValue(5.0f);
  EXPECT_EQ(o.BaseAreaValue(), 0.0f);  // pipe kinds hold no value
}

TEST_F(RestrictionTest, UserOrificeMultiplierByDiameter) {
  CJctCommon& j = Between(JctTypeNum::Orifice, 0.5f, 0.5f);
  CJctOrifice& o = *j.JOrifice();
  o.SetLossType(1);
  o.OrificeType = 2;
  o.SetLossValueUser(3.0f);
  o.LossMultipliers()->XUnits = "inches";
  o.SetLossMultDiamUnitFactor();
  o.AddLossMultiplier(4.0f, 1.0f, 0.0f, 1.0f, 0.0f);
  o.AddLossMultiplier(8.0f, 2.0f, 0.0f, 1.0f, 0.0f);
  o.SetRestrictedAreaUnits("feet2");
  o.SetRestrictedArea(0.25f);
  o.SetBaseAreaType(0);
  int32_t kind = 0;
  o.UpdateLossFactor(kind);
  EXPECT_NEAR(o.LossMultiplierValue(), 1.5f, 1e-4f);
  EXPECT_EQ(o.LossValueUser(), 3.0f);
  EXPECT_NEAR(j.CdASolver(false), 0.25, 1e-6);
  o.SetLossType(3);
  EXPECT_EQ(o.OrificeType, 2);
}

TEST(OrificeRecord, DefaultsRoundTripAndCustomForm) {
  CJctOrifice o;
  std::string name;
  int16_t maxPipes = 0, spc = 0;
  o.InitializeJctType(name, maxPipes, spc);
  EXPECT_EQ(name, "Orifice");
  EXPECT_EQ(maxPipes, 2);
  EXPECT_EQ(spc, -1);
  EXPECT_EQ(o.TransientSpecialCondition(), -1);
  EXPECT_EQ(o.JctCostDBDesc, "NA");
  o.AddConstraint("Max dP");
  o.NumCurveFitConsts = 3;
  o.SetCurveFitConstant(1, 2.5f);
  const std::string text = o.BuildJctTypeData(false);
  CJctOrifice p;
  p.InitializeJctType(name, maxPipes, spc);
  int32_t pos = 2;
  int16_t err = 0;
  p.ParseJctTypeData(text, pos, 0, false, 2, err);
  EXPECT_EQ(p.BuildJctTypeData(false), text);
  EXPECT_EQ(p.ConstraintName(1), "Max dP");

  const std::string custom = o.BuildJctTypeData(true);
  EXPECT_EQ(custom.find("Max dP"), std::string::npos);
  CJctOrifice q;
  q.InitializeJctType(name, maxPipes, spc);
  pos = 2;
  q.ParseJctTypeData(custom, pos, 0, true, 2, err);
  EXPECT_EQ(q.BuildJctTypeData(true), custom);
}

TEST(OrificeRecord, HeadLossCurveAndHeadBackPressureAreKept) {
  CJctOrifice o;
  std::string name;
  int16_t maxPipes = 0, spc = 0;
  o.InitializeJctType(name, maxPipes, spc);
  o.SetLossType(3);
  o.PressureType = 0;
  o.PressureUnits = "feet";
  o.FlowUnits = "ft3/sec";
  o.SetCurveFitConstant(2, 0.8f);
  o.SetExitType(true);
  o.BackPressureType = 0;
  o.BackPressure = 30.0f;
  o.BackPressureUnits = "feet";
  const std::string text = o.BuildJctTypeData(false);
  CJctOrifice p;
  p.InitializeJctType(name, maxPipes, spc);
  int32_t pos = 2;
  int16_t err = 0;
  p.ParseJctTypeData(text, pos, 0, false, 2, err);
  EXPECT_EQ(p.OrificeType, 2);
  EXPECT_EQ(p.PressureType, 0);
  EXPECT_EQ(p.PressureUnits, "feet");
  EXPECT_FLOAT_EQ(p.CurveFitConstant(2), 0.8f);
  EXPECT_EQ(p.BackPressureType, 0);
  EXPECT_FLOAT_EQ(p.BackPressure, 30.0f);

  // A version-0 record stops after the cost description.
  CJctOrifice v0;
  v0.InitializeJctType(name, maxPipes, spc);
  pos = 2;
  v0.ParseJctTypeData(text, pos, 0, false, 0, err);
  EXPECT_FALSE(v0.ExitType());

  // A file of version 2 kept a constant Cd or K as constant 0.
  CJctOrifice old;
  old.InitializeJctType(name, maxPipes, spc);
  old.SetLossType(0);
  old.SetCurveFitConstant(0, 0.62f);
  const std::string oldText = old.BuildJctTypeData(false);
  CJctOrifice conv;
  conv.InitializeJctType(name, maxPipes, spc);
  pos = 2;
  conv.ParseJctTypeData(oldText, pos, 0, false, 2, err, 2.0f);
  EXPECT_FLOAT_EQ(conv.LossValueUser(), 0.62f);
  EXPECT_FLOAT_EQ(conv.CurveFitConstant(0), 0.0f);
}

TEST_F(RestrictionTest, OrificeChecksAndChecklistLines) {
  CJctCommon& j = Between(JctTypeNum::Orifice, 1.0f, 1.0f);
  CJctOrifice& o = *j.JOrifice();
  o.SetFlowAreaUnits("feet2");
  o.SetFlowArea(0.3f);
  int16_t line = -2;
  std::string text;
  o.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_TRUE(o.JctConnectionsOK(j));
  EXPECT_TRUE(o.JctPropertiesOK(j, false));
  std::vector<std::string> lines;
  for (line = 0;;) {
    o.GetPropertyDefinedString(line, 2, false, text);
    if (line == 0) break;
    lines.push_back(text);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Pipe Connections = Defined", "Flow Dimension = Defined",
                                             "Loss Value = Defined"}));

  // A user orifice with K -1 fails even with extended results allowed; a
  // sharp-edged one passes then.
  o.SetLossValueUser(-1.0f);
  line = -2;
  o.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_TRUE(o.JctPropertiesOK(j, true));
  o.OrificeType = 2;
  EXPECT_FALSE(o.JctPropertiesOK(j, true));

  o.SetExitType(true);
  EXPECT_FALSE(o.JctConnectionsOK(j));
}

TEST_F(RestrictionTest, OrificeGoalSeekDiameter) {
  CJctCommon& j = Between(JctTypeNum::Orifice, 1.0f, 1.0f);
  CJctOrifice& o = *j.JOrifice();
  o.SetFlowAreaType(1);
  o.SetFlowAreaUnits("inches");
  o.SetFlowArea(3.0f);
  o.SetFlowAreaSolver(0.0218166f);
  int32_t kind = 2;
  int16_t param = 0;
  std::string units;
  float solverValue = 0.0f;
  EXPECT_NEAR(o.GetSolverValueInUserUnits(kind, param, units, solverValue), 2.0f, 1e-4f);
  EXPECT_NEAR(solverValue, 0.16667f, 1e-4f);
  EXPECT_EQ(units, "inches");
  bool reset = false;
  o.TransferSolverValuesToUser(kind, param, reset);
  EXPECT_NEAR(o.FlowArea(), 2.0f, 1e-4f);
  reset = true;
  o.TransferSolverValuesToUser(kind, param, reset);
  EXPECT_EQ(o.FlowArea(), 3.0f);
}

}  // namespace
}  // namespace korvi
