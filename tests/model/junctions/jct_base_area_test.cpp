// Loss base area, restricted area and loss multipliers of a junction type.

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

//! A loss-base type that counts its loss factor updates.
class CountingType : public CJctType {
 public:
  CountingType() : CJctType(JctTypeNum::Elbow, JctTypeDescriptor{}) {}
  void UpdateLossFactor(int32_t& kind) override {
    ++updates;
    lastKind = kind;
  }
  int32_t BaseAreaType() const override { return area.BaseAreaType(); }
  float BaseAreaSqFt() const override { return area.BaseAreaSqFt(); }
  JctBaseArea area{*this, JctBaseArea::SetPolicy::Always, 8};
  int updates = 0;
  int32_t lastKind = -1;
};

struct Model : JctEnv {
  CountingType* type = nullptr;
  CJctCommon* jct = nullptr;
  Model() {
    jct = &AddJct(JctTypeNum::Elbow, 1);
    auto t = std::make_unique<CountingType>();
    type = t.get();
    jct->ReplaceTypeObject(std::move(t));
    type->area.Initialize();
  }
};

TEST(JctBaseAreaShared, EnteredDiameterAndMissingUnits) {
  Model m;
  m.type->area.SetBaseAreaType(3);
  EXPECT_EQ(m.type->area.BaseAreaSqFt(), -1.0f);  // no units
  m.type->area.SetBaseAreaUnits("inches");
  m.type->area.SetBaseAreaValue(1.0f);
  EXPECT_NEAR(m.type->area.BaseAreaSqFt(), (1.0f / 12.0f) * (1.0f / 12.0f) * 3.1415927f / 4.0f, 1e-8);
  EXPECT_EQ(m.type->lastKind, 0);
  const int before = m.type->updates;
  m.type->area.SetBaseAreaSqFt(m.type->area.BaseAreaSqFt());
  EXPECT_EQ(m.type->updates, before);  // the same value recomputes nothing
}

TEST(JctBaseAreaShared, PipeKindsFollowTheirPipe) {
  Model m;
  m.AddPipe(1, 0, 0, 0, 0, 1.0f);
  m.jct->AddPipe(1, false, false);
  m.type->area.SetBaseAreaUnits("inches");
  m.type->area.SetBaseAreaType(1);  // one pipe: the downstream kind takes it
  EXPECT_NEAR(m.type->area.BaseAreaSqFt(), 3.1415927f / 4.0f, 1e-6);
  EXPECT_EQ(m.type->area.BaseAreaUnits(), "None");
  JctEnv empty;
  CJctCommon& lone = empty.AddJct(JctTypeNum::Elbow, 1);
  auto t = std::make_unique<CountingType>();
  CountingType* type = t.get();
  lone.ReplaceTypeObject(std::move(t));
  type->area.SetBaseAreaValue(3.0f);  // type 0 without a pipe
  EXPECT_EQ(type->area.BaseAreaSqFt(), -1.0f);
  EXPECT_EQ(type->area.BaseAreaValue(), 0.0f);
}

TEST(JctBaseAreaShared, SuspensionsNestAndRecomputeOnce) {
  Model m;
  {
    JctBaseArea::Suspension outer(m.type->area);
    {
      JctBaseArea::Suspension inner(m.type->area);
      m.type->area.SetBaseAreaType(3);
      m.type->area.SetBaseAreaUnits("inches");
      m.type->area.SetBaseAreaValue(2.0f);
      EXPECT_EQ(m.type->area.BaseAreaSqFt(), 0.0f);  // nothing recomputed yet
      EXPECT_EQ(m.type->updates, 0);
      inner.Finish();
      EXPECT_EQ(m.type->updates, 1);
    }
    EXPECT_TRUE(m.type->area.Suspended());  // the outer bracket stays
    EXPECT_GT(m.type->area.BaseAreaSqFt(), 0.0f);
  }
  EXPECT_FALSE(m.type->area.Suspended());
}

TEST(JctBaseAreaShared, RestrictedAreaAndMultipliers) {
  Model m;
  JctBaseArea& a = m.type->area;
  a.SetRestrictedArea(2.0f);  // units None: nothing converted
  EXPECT_EQ(a.RestrictedAreaSqFt, 0.0f);
  a.SetRestrictedAreaUnits("inches2");
  EXPECT_NEAR(a.RestrictedAreaSqFt, 2.0f / 144.0f, 1e-8);

  const float na = UndefinedValueSingle(UndefinedKind::NotApplicable);
  EXPECT_EQ(a.GetMultiplierFromDiameter(1, 1.0f), na);  // empty table
  EXPECT_EQ(a.MultiplierOrOne(1, 1.0f), 1.0f);
  a.AddLossMultiplier(1.0f, {2.0f, 0, 3.0f, 0, 4.0f, 0, 5.0f, 0});
  a.AddLossMultiplier(2.0f, {1.0f, 0, 3.0f, 0, 4.0f, 0, 6.0f, 0});
  EXPECT_FLOAT_EQ(a.GetMultiplierFromDiameter(1, 1.5f), 1.5f);
  EXPECT_FLOAT_EQ(a.GetMultiplierFromDiameter(7, 3.0f), 7.0f);  // straight-line extension
  EXPECT_FLOAT_EQ(a.GetMultiplierFromDiameter(1, 4.0f), 0.0f);  // negative extension
  EXPECT_FLOAT_EQ(a.MultiplierOrOne(1, 4.0f), 1.0f);
  a.SetLossMultiplierValue(3.0f);
  a.ClearAllLossMultipliers(false);
  EXPECT_EQ(a.LossMultiplierValue(), 1.0f);
  EXPECT_EQ(a.LossMultipliers()->NumYGroups(), 8);
  EXPECT_EQ(a.LossMultipliers()->YUnits(8), "None");
  a.ClearAllLossMultipliers(true);
  EXPECT_EQ(a.LossMultipliers(), nullptr);
}

}  // namespace
}  // namespace korvi::testing
