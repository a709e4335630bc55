// Pop-up lines of the compressor and the orifice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

std::vector<std::string> Lines(CJctType& t, const CJctCommon& parent) {
  OneBased<std::string> a = t.FillJctTypePopUp(0, parent);
  std::vector<std::string> v;
  for (int16_t i = 1; i <= t.NumJctTypePopUpLines; ++i) v.push_back(a[static_cast<size_t>(i)]);
  return v;
}

TEST(PopUp, CompressorLines) {
  testing::TypeEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Compressor, 1);
  CJctCompressor& c = *j.JCompressor();
  c.AddPumpConfig();
  c.CurrentConfig = 1;
  c.CompConfig(1)->NumCurveFitConsts = 3;
  c.CompConfig(1)->SetCurveFitConstant(0, 1.5f);
  c.CompConfig(1)->SetCurveFitConstant(1, -0.2f);
  c.CompConfig(1)->SetCurveFitConstant(2, 0.003f);
  c.Speed = 0.95f;
  c.ControlUnits = "lbm/sec";
  c.ControlValue = 3.0f;
  c.SetControlType(2);
  c.AddConstraint("Limit");
  EXPECT_EQ(Lines(c, j),
            (std::vector<std::string>{"Comp./Fan Constants= 1.5,-0.2,0.003", "Stagnation Pressure Rise", "Speed= 95%",
                                      "Compressor/Fan Control= 3 lbm/sec", "Control Type: Always", "Adiabatic",
                                      "Optimization Level= None", "# Constraints= 1 (Limit)"}));
  c.AddPumpConfig();
  c.CompConfig(1)->ConfigName = "Summer";
  c.SetCompressorType(4);
  c.SetDesignFlowHeadUnits("psid");
  c.SetDesignFlowHead(12.0f);
  c.ControlUnits = "None";
  j.SetSpecialCondition(1);
  EXPECT_EQ(Lines(c, j),
            (std::vector<std::string>{"Special Condition: Off", "Fixed Stagnation Pressure Rise= 12 psid", "Speed= 95%",
                                      "Adiabatic", "Optimization Level= None", "# Constraints= 1 (Limit)"}));
}

TEST(PopUp, OrificeLines) {
  testing::TypeEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Orifice, 2);
  CJctOrifice& o = *j.JOrifice();
  o.SetLossValueUser(2.5f);
  o.SetFlowAreaUnits("inches");
  o.SetFlowAreaType(1);
  o.SetFlowArea(2.0f);
  o.SetBaseAreaType(4);
  EXPECT_EQ(Lines(o, j), (std::vector<std::string>{"Orifice Type: Sharp-Edged", "K= 2.5", "Flow Dimension: 2 inches",
                                                   "Optimization Level= None", "# Constraints= 0"}));
  o.SetLossType(2);
  o.NumCurveFitConsts = 0;
  EXPECT_EQ(Lines(o, j)[2], "Constants= Unspecified");
}

}  // namespace
}  // namespace korvi
