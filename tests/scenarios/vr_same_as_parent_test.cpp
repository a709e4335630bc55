// The Visual Report's same-as-parent copies of the live objects' show flags
// (pipes level 4, junctions level 5) and label positions (level 7) from the
// parent chain's lines; objects the parent lacks keep theirs.

#include <gtest/gtest.h>

#include "scenario_test_env.h"

namespace korvi::testing {
namespace {

const std::string kBase = "Base Scenario";
const std::string kChild = kBase + "/Child";

struct VRSameAsParent : ::testing::Test {
  ScenarioEnv env;
  CScenarioManager& tree = *env.tree;

  void SetUp() override {
    CPipe& p = env.AddPipe(1, 0, 0, 1000, 0);
    p.ShowOnVR = 1;
    p.VRLabelX = 10.0f;
    p.VRLabelY = 20.0f;
    CJctCommon& j = env.AddJct(2, 10);
    j.ShowOnVR = 1;
    j.VRLabelX = 30.0f;
    j.VRLabelY = 40.0f;
    ASSERT_EQ(env.Switch(kBase), kBase);
    env.AddChild(kBase, "Child");
    ASSERT_EQ(env.Switch(kChild), kChild);
    // The child's own changes, and a pipe of its own.
    CPipe* own = env.PipeByNumber(1);
    own->ShowOnVR = 0;
    own->VRLabelX = 11.0f;
    own->VRLabelY = 21.0f;
    CJctCommon* jct = env.JctByNumber(10);
    jct->ShowOnVR = 0;
    jct->VRLabelX = 31.0f;
    env.AddPipe(5, 0, 100, 1000, 100).ShowOnVR = 0;
  }
  ScenarioStore& Child() { return tree.Scenario(tree.GetScenarioIndex(kChild))->Store; }
};

TEST_F(VRSameAsParent, LevelsCopyTheirOwnFields) {
  Child().SetVRDataSameAsParent(4, 0);
  EXPECT_EQ(env.PipeByNumber(1)->ShowOnVR, 1);
  EXPECT_FLOAT_EQ(env.PipeByNumber(1)->VRLabelX, 11.0f);  // labels are level 7
  EXPECT_EQ(env.JctByNumber(10)->ShowOnVR, 0);             // junctions are level 5
  EXPECT_EQ(env.PipeByNumber(5)->ShowOnVR, 0);             // not in the parent

  Child().SetVRDataSameAsParent(5, 1);
  EXPECT_EQ(env.JctByNumber(10)->ShowOnVR, 1);
  EXPECT_FLOAT_EQ(env.JctByNumber(10)->VRLabelX, 31.0f);

  Child().SetVRDataSameAsParent(7, 0);
  EXPECT_FLOAT_EQ(env.PipeByNumber(1)->VRLabelX, 10.0f);
  EXPECT_FLOAT_EQ(env.PipeByNumber(1)->VRLabelY, 20.0f);
  EXPECT_FLOAT_EQ(env.JctByNumber(10)->VRLabelX, 30.0f);
  EXPECT_FLOAT_EQ(env.JctByNumber(10)->VRLabelY, 40.0f);
}

TEST_F(VRSameAsParent, LevelZeroCopiesEverythingAndOtherLevelsNothing) {
  Child().SetVRDataSameAsParent(8, 0);
  Child().SetVRDataSameAsParent(4, 2);  // no such display mode
  EXPECT_EQ(env.PipeByNumber(1)->ShowOnVR, 0);
  Child().SetVRDataSameAsParent(0, 0);
  EXPECT_EQ(env.PipeByNumber(1)->ShowOnVR, 1);
  EXPECT_EQ(env.JctByNumber(10)->ShowOnVR, 1);
  EXPECT_FLOAT_EQ(env.PipeByNumber(1)->VRLabelY, 20.0f);
  EXPECT_FLOAT_EQ(env.JctByNumber(10)->VRLabelX, 30.0f);
  EXPECT_EQ(env.PipeByNumber(5)->ShowOnVR, 0);
}

}  // namespace
}  // namespace korvi::testing
