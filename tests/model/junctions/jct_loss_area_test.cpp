// Loss base area and the ratio that carries a loss factor on the base area
// over to the first pipe's area; pipe-end elevations.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

//! A bend-like type object with a settable base area.
class FakeLossBase : public CJctType {
 public:
  FakeLossBase() : CJctType(JctTypeNum::Elbow, JctTypeDescriptor{}) {}
  int32_t BaseAreaType() const override { return baseType; }
  void SetBaseAreaType(int32_t v) override { baseType = v; }
  float BaseAreaValue() const override { return value; }
  void SetBaseAreaValue(float v) override { value = v; }
  std::string BaseAreaUnits() const override { return units; }
  void SetBaseAreaUnits(const std::string& u) override { units = u; }
  float BaseAreaSqFt() const override { return sqFt; }
  void UpdateLossFactor(int32_t& t) override { lastLossFactorView = t; }

  int32_t baseType = 0;
  float value = 0.0f;
  std::string units = "None";
  float sqFt = 0.0f;
  int32_t lastLossFactorView = -1;
};

float CircleArea(float d) { return static_cast<float>(M_PI) * d * d / 4.0f; }

struct RatioCase {
  int32_t baseType;
  float enteredSqFt;
  float expected;  // in units of the upstream pipe's area ratio
};

class JctBaseAreaRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(JctBaseAreaRatio, Table) {
  const RatioCase c = GetParam();
  JctEnv env;
  // Upstream pipe of area A, downstream pipe of area 2A.
  CPipe& up = env.AddPipe(1, 0, 0, 0, 0, 1.0f);
  env.AddPipe(2, 0, 0, 0, 0, std::sqrt(2.0f));
  up.ScalingFactor = 50.0f;  // its reduced area is a quarter
  CJctCommon& j = env.AddJct(JctTypeNum::Elbow, 1);
  auto type = std::make_unique<FakeLossBase>();
  FakeLossBase* fake = type.get();
  j.ReplaceTypeObject(std::move(type));
  j.AddPipe(1, false, false);
  j.AddPipe(-2, false, false);
  fake->baseType = c.baseType;
  fake->sqFt = c.enteredSqFt * CircleArea(1.0f);
  ASSERT_GT(up.Area(1), 0.0f);
  EXPECT_NEAR(j.BaseAreaRatio(), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Types, JctBaseAreaRatio,
                         ::testing::Values(RatioCase{0, 0.0f, 1.0f},     // upstream pipe
                                           RatioCase{1, 0.0f, 2.0f},     // downstream pipe, twice the area
                                           RatioCase{2, 0.5f, 0.5f},     // entered area, half the pipe's
                                           RatioCase{3, 4.0f, 4.0f},     // entered diameter
                                           RatioCase{2, 0.0f, 1.0f},     // no entered area yet
                                           RatioCase{4, 0.0f, 0.25f},    // reduced upstream pipe
                                           RatioCase{5, 0.0f, 2.0f},     // reduced downstream pipe (not scaled)
                                           RatioCase{9, 0.0f, 1.0f}));   // unknown kind

TEST(JctBaseArea, RatioIsOneForOtherTypesAndWhileLoading) {
  JctEnv env;
  env.AddPipe(1, 0, 0, 0, 0, 1.0f);
  env.AddPipe(2, 0, 0, 0, 0, 2.0f);
  CJctCommon& tank = env.AddJct(JctTypeNum::Tank, 1);
  tank.AddPipe(1, false, false);
  EXPECT_EQ(tank.BaseAreaRatio(), 1.0f);
  tank.UpdatePipeAreaForLoss(0);
  EXPECT_EQ(tank.PipeAreaForLossSqFt, -1.0f);
  CJctCommon& j = env.AddJct(JctTypeNum::Elbow, 2);
  auto type = std::make_unique<FakeLossBase>();
  type->baseType = 1;
  j.ReplaceTypeObject(std::move(type));
  j.AddPipe(1, false, false);
  j.AddPipe(-2, false, false);
  EXPECT_NEAR(j.BaseAreaRatio(), 4.0f, 1e-5);
  j.SetLoadFlagForObj(true);
  EXPECT_EQ(j.BaseAreaRatio(), 1.0f);
}

TEST(JctBaseArea, UpdateTakesThePipeAreaAndItsView) {
  JctEnv env;
  CPipe& up = env.AddPipe(1, 0, 0, 0, 0, 1.0f);
  env.AddPipe(2, 0, 0, 0, 0, 2.0f);
  CJctCommon& j = env.AddJct(JctTypeNum::Elbow, 1);
  auto type = std::make_unique<FakeLossBase>();
  FakeLossBase* fake = type.get();
  j.ReplaceTypeObject(std::move(type));
  j.AddPipe(1, false, false);
  j.AddPipe(-2, false, false);
  j.UpdatePipeAreaForLoss(0);
  EXPECT_FLOAT_EQ(j.PipeAreaForLossSqFt, up.Area(0));
  EXPECT_FLOAT_EQ(fake->value, up.Area(0));
  EXPECT_EQ(fake->units, "feet");
  EXPECT_EQ(fake->lastLossFactorView, 0);
  fake->baseType = 4;
  j.UpdatePipeAreaForLoss(1);
  EXPECT_EQ(fake->lastLossFactorView, 3);
  j.UpdatePipeAreaForLoss(0);
  EXPECT_EQ(fake->lastLossFactorView, 2);
  // A reduced-pipe base becomes an entered diameter in the pipe's units.
  j.ConvertReduceBaseArea();
  EXPECT_EQ(fake->baseType, 3);
  EXPECT_EQ(fake->units, "feet");
  EXPECT_FLOAT_EQ(fake->value, 1.0f);
}

TEST(JctBaseArea, PipeEndElevation) {
  JctEnv env;
  env.AddPipe(1);
  CJctCommon& j = env.AddJct(JctTypeNum::Branch, 1);
  j.SetElevationUnits("feet");
  j.SetElevation(10.0f);
  j.AddPipe(1, false, false);
  EXPECT_EQ(j.PipeElevationFeet(1), 10.0f);  // no elevation difference units
  EXPECT_EQ(j.PipeElevationFeet(5), 10.0f);  // not connected
}

}  // namespace
}  // namespace korvi::testing
