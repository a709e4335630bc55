#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi {
namespace {

using testing::GiveType;
using testing::JctDataEnv;
using testing::LossCarryingType;

// A junction of \p type with loss data that a test shapes.
struct LossJct {
  CJctCommon& jct;
  LossCarryingType& type;
};

LossJct Make(JctDataEnv& env, int16_t type, int16_t number) {
  CJctCommon& j = env.Add(type, number);
  LossCarryingType& t = GiveType<LossCarryingType>(j, type, type);
  t.loss.LossType = 0;
  return {j, t};
}

// The fresh loss data a target keeps when nothing is copied.
JctLossData Untouched() {
  JctLossData d;
  d.LossType = 0;
  d.LossValueUser = 42.0f;
  return d;
}

TEST(JctLossCopy, CoefficientTravelsOnlyBetweenValveKinds) {
  struct Case {
    int16_t source, target;
    bool copied;
  };
  // clang-format off
  const Case cases[] = {
      {8, 10, true},    // valve Cv into a check valve
      {8, 21, true},    // valve Cv into a relief valve
      {10, 8, true},    // check valve Cv into a valve
      {21, 8, true},    // relief valve Cv into a valve
      {10, 21, false},  // check and relief valves do not pass a Cv to each other
      {21, 10, false},
      {8, 20, false},   // a valve's Cv means nothing to a general component
      {13, 8, false},   // the Cd of a venturi is never taken
      {16, 20, false},  // nor that of a spray
  };
  // clang-format on
  for (const Case& c : cases) {
    JctDataEnv env;
    LossJct s = Make(env, c.source, 1);
    s.type.loss.LossValueUser = 3.5f;
    s.type.loss.BaseAreaType = 2;
    s.type.loss.BaseAreaValue = 0.25f;
    s.type.loss.BaseAreaUnits = "feet2";
    LossJct t = Make(env, c.target, 2);
    t.type.loss = Untouched();
    t.jct.CopyPressureDropData(s.jct);
    EXPECT_EQ(t.type.setCalls, c.copied ? 1 : 0) << c.source << " -> " << c.target;
    EXPECT_EQ(t.type.loss.LossValueUser, c.copied ? 3.5f : 42.0f) << c.source << " -> " << c.target;
    if (c.copied) {
      EXPECT_EQ(t.type.loss.BaseAreaUnits, "feet2");
    }
  }
}

TEST(JctLossCopy, UserOrificeCoefficientGoesToAnyTarget) {
  JctDataEnv env;
  LossJct s = Make(env, 12, 1);
  s.type.loss.OrificeType = 2;
  s.type.loss.LossValueUser = 0.61f;
  LossJct t = Make(env, 20, 2);
  t.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(t.type.loss.LossType, 0);
  EXPECT_EQ(t.type.loss.LossValueUser, 0.61f);
  // A sharp-edged orifice's Cd stays with it.
  s.type.loss.OrificeType = 0;
  LossJct u = Make(env, 20, 3);
  u.type.loss = Untouched();
  u.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(u.type.setCalls, 0);
}

TEST(JctLossCopy, KindOfOrificeAndScreenTargetsBecomesUserSpecified) {
  JctDataEnv env;
  LossJct s = Make(env, 20, 1);
  s.type.loss.LossType = 1;
  LossJct o = Make(env, 12, 2);
  o.type.loss.OrificeType = 0;
  o.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(o.type.loss.OrificeType, 2);
  LossJct sc = Make(env, 14, 3);
  sc.type.loss.ScreenType = 1;
  sc.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(sc.type.loss.ScreenType, 4);
}

TEST(JctLossCopy, ResistanceCurveIntoASprayKeepsItsAreaAndValue) {
  JctDataEnv env;
  LossJct s = Make(env, 20, 1);
  s.type.loss.LossType = 3;
  s.type.loss.CurveFitType = 1;
  s.type.loss.CurveFitConstants = {1.0f, 2.0f, 3.0f, 4.0f};
  s.type.loss.PressureUnits = "psid";
  s.type.loss.BaseAreaValue = 9.0f;
  LossJct t = Make(env, 16, 2);
  t.type.loss.BaseAreaValue = 5.0f;
  t.type.loss.LossValueUser = 0.7f;
  t.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(t.type.lastWrite, JctLossWrite::CurveOnly);
  EXPECT_EQ(t.type.loss.LossType, 3);
  EXPECT_EQ(t.type.loss.CurveFitConstants, (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(t.type.loss.PressureUnits, "psid");
  EXPECT_EQ(t.type.loss.BaseAreaValue, 5.0f);
  EXPECT_EQ(t.type.loss.LossValueUser, 0.7f);
  // A constant K does not reach a spray.
  s.type.loss.LossType = 1;
  LossJct u = Make(env, 16, 3);
  u.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(u.type.setCalls, 0);
}

TEST(JctLossCopy, ConstantsTravelOnlyWithAPolynomialFit) {
  JctDataEnv env;
  LossJct s = Make(env, 15, 1);
  s.type.loss.LossType = 2;
  s.type.loss.CurveFitType = 3;
  s.type.loss.CurveFitConstants = {5.0f};
  LossJct t = Make(env, 8, 2);
  t.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(t.type.loss.CurveFitType, 3);
  EXPECT_TRUE(t.type.loss.CurveFitConstants.empty());
}

TEST(JctLossCopy, VariableCvReliefValveGivesTheLastCvOfItsDataSet) {
  JctDataEnv env;
  const int16_t set = env.rawData.CreateRawDataSet("RDS1");
  CRawDataSet* rds = env.rawData.RawDataSet(set);
  rds->AddXYData(10.0f, 4.0f, 1, CRawDataSet::kAppendPoint);
  rds->AddXYData(20.0f, 12.5f, 1, CRawDataSet::kAppendPoint);
  LossJct s = Make(env, 21, 1);
  s.type.loss.LossType = 5;
  s.type.loss.PressureUnits = "psid";
  CRawDataSet multipliers;
  multipliers.AddXYData(2.0f, 1.1f, 1, CRawDataSet::kAppendPoint);
  s.type.loss.LossMultipliers = &multipliers;
  LossJct t = Make(env, 8, 2);
  // Copy level 4 has already given the new junction the data set's name.
  t.jct.RawDataFileName = "RDS1";
  t.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(t.type.loss.LossType, 0);
  EXPECT_EQ(t.type.loss.LossValueUser, 12.5f);
  EXPECT_EQ(t.type.loss.PressureUnits, "None");
  EXPECT_EQ(t.type.multiplierTable, (std::vector<float>{2.0f}));

  LossJct u = Make(env, 8, 3);
  u.jct.RawDataFileName = "None";
  u.jct.CopyPressureDropData(s.jct);
  EXPECT_EQ(u.type.loss.LossValueUser, -1.0f);
}

TEST(JctLossCopy, DataSetCurveRegistersTheNewJunction) {
  JctDataEnv env;
  env.rawData.CreateRawDataSet("RDS4");
  LossJct s = Make(env, 20, 1);
  s.type.loss.LossType = 2;
  s.type.loss.CurveFitType = 2;
  LossJct t = Make(env, 8, 7);
  t.jct.RawDataFileName = "RDS4";
  t.jct.CopyPressureDropData(s.jct);
  EXPECT_TRUE(env.rawData.IsObjectReferenced("RDS4", 7));
  // With no data set named, nothing is registered.
  LossJct u = Make(env, 8, 9);
  u.jct.RawDataFileName = "None";
  u.jct.CopyPressureDropData(s.jct);
  EXPECT_FALSE(env.rawData.IsObjectReferenced("RDS4", 9));
}

TEST(JctLossCopy, TypesWithoutLossDataNeitherGiveNorTake) {
  JctDataEnv env;
  CJctCommon& tank = env.Add(2, 1);
  LossJct t = Make(env, 8, 2);
  t.type.loss = Untouched();
  t.jct.CopyPressureDropData(tank);
  EXPECT_EQ(t.type.setCalls, 0);
  LossJct s = Make(env, 20, 3);
  s.type.loss.LossType = 1;
  CJctCommon& tee = env.Add(7, 4);
  tee.CopyPressureDropData(s.jct);  // nothing to write into, nothing breaks
  SUCCEED();
}

}  // namespace
}  // namespace korvi
