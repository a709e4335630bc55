// The screen's record, copying, scenario line, pop-up lines and checks.

#include <gtest/gtest.h>

#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

struct ScreenFixture : ::testing::Test {
  JctDataEnv env;
  CJctScreen& Of(CJctCommon& j) { return *j.JScreen(); }
  static void Read(CJctScreen& s, const std::string& text, bool customOnly, float convertFromVer = 0.0f) {
    int32_t pos = 2;  // just past the leading comma
    int16_t err = 0;
    s.ParseJctTypeData(text, pos, 0, customOnly, 2, err, convertFromVer);
  }
};

TEST_F(ScreenFixture, RecordRoundTripAndOlderRecords) {
  CJctScreen& a = Of(env.Add(JctTypeNum::Screen, 1));
  a.ScreenType = 1;
  a.R_D = 0.25f;
  a.SetFlowAreaUnits("inches2");
  a.SetFlowArea(3.0f);
  a.SetLossValueUser(1.5f);
  a.AddConstraint("S, 1");
  a.SetOptimizeFlag(2);
  const std::string text = a.BuildJctTypeData(false);
  CJctScreen& b = Of(env.Add(JctTypeNum::Screen, 2));
  Read(b, text, false);
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.ConstraintName(1), "S, 1");

  // Screen type 0 with a variable K reads as user specified; r/D -1 stays.
  CJctScreen& c = Of(env.Add(JctTypeNum::Screen, 3));
  Read(c, ",0,2,1,None,1,None,-1,1,0,0,None,0,None,-1,0,0,0,None", false);
  EXPECT_EQ(c.ScreenType, 4);
  EXPECT_EQ(c.R_D, -1.0f);

  // A version 2 file kept a constant K in constant 0.
  CJctScreen& d = Of(env.Add(JctTypeNum::Screen, 4));
  Read(d, ",4,1,1,None,1,None,-1,1,1,2.5,0,None,0,None,-1,0,0,0,None", false, 2.0f);
  EXPECT_FLOAT_EQ(d.LossValueUser(), 2.5f);
}

TEST_F(ScreenFixture, CopyingAndTheScenarioLine) {
  CJctCommon& src = env.Add(JctTypeNum::Screen, 1);
  CJctCommon& dst = env.Add(JctTypeNum::Screen, 2);
  Of(dst).SetLossType(0);
  Of(dst).CopyJctTypeFrom(env.Add(JctTypeNum::Venturi, 3));
  EXPECT_EQ(Of(dst).LossType(), 1);
  EXPECT_EQ(Of(dst).LossValueUser(), -1.0f);

  const std::string parent = Of(src).BuildJctTypeData(false);
  Of(src).ScreenType = 2;
  Of(src).AddLossMultiplier(1.0f, 1.5f, 0.0f, 1.0f, 0.0f);
  const std::string full = Of(src).BuildJctTypeData(false);
  int32_t pos = 2, parentPos = 2;
  int16_t source = 0, ver = 2, parentVer = 2;
  const std::string delta =
      Of(src).BuildJctTypeScenarioData(2, pos, full, 2, parentPos, parent, 2, 0, source, "Child", -1, &ver, 0, &parentVer);
  EXPECT_EQ(source, 1);
  pos = 2;
  parentPos = 2;
  EXPECT_EQ(Of(src).BuildJctTypeScenarioData(4, pos, delta, 2, parentPos, parent, 2, 0, source, "Child", -1, &ver, 0,
                                             &parentVer),
            full);
  EXPECT_EQ(Of(src).DataOrigin(6), "Child");   // screen type
  EXPECT_EQ(Of(src).DataOrigin(13), "Child");  // multiplier table
  EXPECT_EQ(Of(src).DataOrigin(2), "");
}

TEST_F(ScreenFixture, PopUpAndChecks) {
  CJctCommon& j = env.Add(JctTypeNum::Screen, 1);
  CJctScreen& s = Of(j);
  s.ScreenType = 1;
  OneBased<std::string> lines = s.FillJctTypePopUp(0, j);
  EXPECT_EQ(lines[1], "Screen Type: Perforated Plate (Round-Edged)");
  EXPECT_EQ(lines[2], "K= 0");
  EXPECT_FALSE(s.JctPropertiesOK(j, false));  // flow area and r/D not given
  int16_t count = -1;
  std::string text;
  s.GetPropertyDefinedString(count, 0, true, text);
  EXPECT_EQ(count, 2);
  s.SetLossType(3);
  int16_t reset = -2;
  s.GetPropertyDefinedString(reset, 0, true, text);
  s.R_D = 0.1f;
  s.JctPropertiesOK(j, false);
  count = -1;
  s.GetPropertyDefinedString(count, 0, true, text);
  EXPECT_EQ(count, 1);  // a curve without constants; the flow area is not needed
}

}  // namespace
}  // namespace korvi::testing
