// The check of live junctions against the database components they name:
// same data, changed data, a missing component (a handbook valve excepted),
// no name; each component loaded once and released; the window only when
// something is marked; a cancel in the window; nothing during a batch run.

#include <gtest/gtest.h>

#include "model/junctions/custom_jct.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/valves/jct_valve.h"
#include "scenarios/store/custom_jct_check.h"
#include "tests/model/junctions/jct_test_env.h"

namespace korvi {
namespace {

struct CustomCheck : ::testing::Test, korvi::testing::JctEnv {
  OneBased<std::unique_ptr<CCustomJct>> components;
  int windows = 0;
  bool cancelInWindow = false;

  //! A component named \p name with the data of valve \p like.
  void AddComponent(const std::string& name, const CJctCommon& like) {
    auto c = std::make_unique<CCustomJct>(&jctx);
    c->JctType = JctTypeNum::Valve;
    c->CustomName = name;
    c->DataLine = name + ",16040006,3,0" + like.SpecificJunctionType()->BuildJctTypeData(true);
    components.Add(std::move(c));
  }
  CJctCommon& Valve(int16_t number, const std::string& customName) {
    CJctCommon& j = AddJct(JctTypeNum::Valve, number);
    j.JValve()->SetLossValueUser(4.0f);
    j.JValve()->SetValveSource(1);
    j.CustomName = customName;
    j.CustomJctStatusFlag = 7;  // left from before
    return j;
  }
  CustomJctCheckResult Check(bool batch = false) {
    return VerifyCustomJctData(jcts, components, batch, [this] {
      ++windows;
      return cancelInWindow;
    });
  }
};

TEST_F(CustomCheck, MarksChangedAndMissingComponents) {
  CJctCommon& same = Valve(1, "Gate A");
  CJctCommon& sameOtherCase = Valve(2, "gate a");
  AddComponent("GATE A", same);
  CJctCommon& changed = Valve(3, "Gate A");
  changed.JValve()->SetLossValueUser(9.0f);
  CJctCommon& missing = Valve(4, "Gate Z");
  CJctCommon& handbook = Valve(5, "Gate Z");
  handbook.JValve()->SetValveSource(0);
  CJctCommon& unnamed = Valve(6, "None");
  CJctCommon& otherType = AddJct(JctTypeNum::CheckValve, 7);
  otherType.CustomName = "Swing 2";

  const CustomJctCheckResult r = Check();
  EXPECT_EQ(same.CustomJctStatusFlag, 7);  // a match keeps its flag
  EXPECT_EQ(sameOtherCase.CustomJctStatusFlag, 7);
  EXPECT_EQ(changed.CustomJctStatusFlag, customjctstatus::Different);
  EXPECT_EQ(missing.CustomJctStatusFlag, customjctstatus::NotFound);
  EXPECT_EQ(handbook.CustomJctStatusFlag, customjctstatus::Same);
  EXPECT_EQ(unnamed.CustomJctStatusFlag, customjctstatus::Same);
  EXPECT_EQ(otherType.CustomJctStatusFlag, customjctstatus::NotFound);
  EXPECT_EQ(r.Marked, 3);
  EXPECT_EQ(windows, 1);
  EXPECT_FALSE(r.Cancelled);
  EXPECT_FALSE(components[1]->IsLoaded());  // released again
}

TEST_F(CustomCheck, NothingMarkedShowsNoWindow) {
  CJctCommon& a = Valve(1, "Gate A");
  AddComponent("Gate A", a);
  Valve(2, "(None)");
  CJctCommon& handbook = Valve(3, "Old Gate");
  handbook.JValve()->SetValveSource(0);
  const CustomJctCheckResult r = Check();
  EXPECT_EQ(r.Marked, 0);
  EXPECT_EQ(windows, 0);
  EXPECT_FALSE(r.Cancelled);
}

TEST_F(CustomCheck, CancelInTheWindowAndBatchRuns) {
  Valve(1, "Gate Z");
  cancelInWindow = true;
  EXPECT_TRUE(Check().Cancelled);
  EXPECT_EQ(windows, 1);
  const CustomJctCheckResult batch = Check(true);
  EXPECT_FALSE(batch.Cancelled);
  EXPECT_EQ(batch.Marked, 0);
  EXPECT_EQ(windows, 1);
}

}  // namespace
}  // namespace korvi
