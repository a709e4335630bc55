// Copy levels: each level copies exactly the field groups it names.

#include <gtest/gtest.h>

#include <vector>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

struct Groups {
  bool number, name, pipes, position, elevation, defined, specialCondition, modelStatus, display, labelFont, cost,
      imageIndex;
};

struct LevelCase {
  int16_t level;
  Groups copied;
};

class JctCopyLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(JctCopyLevels, CopyExactlyTheirGroups) {
  const LevelCase c = GetParam();
  JctEnv env;
  for (int16_t n = 3; n <= 8; ++n) env.AddPipe(n);
  CJctCommon& s = env.AddJct(JctTypeNum::Branch, 5);
  s.SetName("Source");
  s.AddPipe(-3, false, false);
  s.AddPipe(8, false, false);
  s.SetImageLeft(700);
  s.SetElevationUnits("feet");
  s.SetElevation(42);
  s.Defined = true;
  s.SetSpecialCondition(1);
  s.ModelStatus = 2;
  s.JctClosedBy = "J9";
  s.ShowOnWorkspace = 2;
  s.LabelX = 33;
  s.WSLabelFontName = "Courier";
  s.costDBs_ = {"Source DB"};
  s.costMults_[0].Value = 110.0f;
  s.ServiceStart = 5.0f;
  s.maxCostGroups_.push_back({2, "G"});
  s.ImageIndex = 4;
  s.Notes = "copied always";

  CJctCommon& t = env.AddJct(JctTypeNum::Branch, 6);
  t.SetName("Target");
  t.AddPipe(7, false, false);
  t.SetImageLeft(100);
  t.SetSpecialCondition(0);
  t.ShowOnWorkspace = 5;
  t.LabelX = 1;
  t.WSLabelFontName = "Arial";
  t.ImageIndex = 1;

  t.CopyMeFrom(s, c.level);

  EXPECT_FALSE(t.LoadFlag());
  EXPECT_EQ(t.Number(), c.copied.number ? 5 : 6);
  EXPECT_EQ(t.Name(), c.copied.name ? "Source" : "Target");
  if (c.copied.pipes) {
    EXPECT_EQ(t.NumberOfPipes(), 2);
    EXPECT_EQ(t.PipeNumber(1), -3);
  } else {
    EXPECT_EQ(t.NumberOfPipes(), 1);
    EXPECT_EQ(t.PipeNumber(1), 7);
  }
  EXPECT_EQ(t.ImageLeft(), c.copied.position ? 700.0f : 100.0f);
  EXPECT_EQ(t.Elevation(), c.copied.elevation ? 42.0f : 0.0f);
  EXPECT_EQ(t.Defined, c.copied.defined);
  EXPECT_EQ(t.SpecialCondition(), c.copied.specialCondition ? 1 : 0);
  EXPECT_EQ(t.ModelStatus, c.copied.modelStatus ? 2 : 0);
  EXPECT_EQ(t.JctClosedBy, c.copied.modelStatus ? "J9" : "");
  EXPECT_EQ(t.ShowOnWorkspace, c.copied.display ? 2 : 5);
  EXPECT_EQ(t.LabelX == 33.0f, c.copied.display);
  EXPECT_EQ(t.WSLabelFontName, c.copied.labelFont ? "Courier" : "Arial");
  EXPECT_EQ(t.costDBs_, c.copied.cost ? std::vector<std::string>{"Source DB"} : std::vector<std::string>{"%ALL%"});
  EXPECT_EQ(t.costMults_[0].Value, c.copied.cost ? 110.0f : 100.0f);
  EXPECT_EQ(t.ServiceStart, c.copied.cost ? 5.0f : -9999.0f);
  EXPECT_EQ(t.maxCostGroups_.size(), c.copied.cost ? 1u : 0u);
  EXPECT_EQ(t.ImageIndex, c.copied.imageIndex ? 4 : 1);
  const bool notesCopied = c.level != 6 && c.level != 8 && c.level != 9;
  EXPECT_EQ(t.Notes, notesCopied ? "copied always" : "");
}

//                                      num   name  pipes pos   elev  def   spc   stat  disp  font  cost  img
INSTANTIATE_TEST_SUITE_P(Levels, JctCopyLevels,
                         ::testing::Values(LevelCase{1, {true, true, true, true, true, true, true, true, true, true, true, true}},
                                           LevelCase{2, {true, true, false, true, true, true, true, true, true, true, true, true}},
                                           LevelCase{3, {false, true, false, true, true, true, true, true, true, true, true, true}},
                                           LevelCase{4, {false, true, false, true, true, false, false, false, true, true, true, true}},
                                           LevelCase{5, {false, true, false, false, true, true, true, false, false, false, true, false}},
                                           LevelCase{9, {true, true, false, false, false, false, false, false, false, false, true, false}},
                                           LevelCase{6, {false, false, false, false, false, false, false, false, false, false, false, false}},
                                           LevelCase{8, {false, false, false, false, false, false, false, false, false, false, false, false}}));

TEST(JctCopy, LevelZeroTellsThePipesAndLevelOneDoesNot) {
  JctEnv env;
  CPipe& p3 = env.AddPipe(3);
  CPipe& p4 = env.AddPipe(4);
  CJctCommon& model = env.AddJct(JctTypeNum::Valve, 5);
  model.AddPipe(-3, true, false);
  ASSERT_EQ(p3.UpstreamJctLabel, 5);
  // A window's temporary junction takes the junction without telling pipes.
  CJctCommon window(&env.jctx);
  window.ThisIsATempObj = true;
  window.InitializeJctType(JctTypeNum::Valve);
  window.CopyMeFrom(model, 1);
  EXPECT_EQ(window.PipeNumber(1), -3);
  window.AddPipe(4, false, false);
  EXPECT_EQ(p4.DownstreamJctLabel, 0);
  // Written back at level 0, the pipes learn their junction.
  model.CopyMeFrom(window, 0);
  EXPECT_EQ(model.NumberOfPipes(), 2);
  EXPECT_EQ(p4.DownstreamJctLabel, 5);
  EXPECT_EQ(p4.DownstreamJctIndex, model.JctIndex());
  EXPECT_EQ(p3.UpstreamJctLabel, 5);
}

TEST(JctCopy, ThreeSlotSourceFillsTheFirstSlots) {
  JctEnv env;
  for (int16_t n : {5, 6, 8}) env.AddPipe(n);
  CJctCommon& s = env.AddJct(JctTypeNum::TeeWye, 1);
  s.AddPipe(5, false, false);
  s.AddPipe(6, false, false);
  s.AddPipe(8, false, false);
  s.RemovePipe(6);
  CJctCommon& t = env.AddJct(JctTypeNum::TeeWye, 2);
  t.CopyMeFrom(s, 1);
  EXPECT_EQ(t.PipeNumber(1), 5);
  EXPECT_EQ(t.PipeNumber(2), 8);
  EXPECT_EQ(t.PipeNumber(3), 0);
}

TEST(JctCopy, LevelFourOntoPerPipeTypeDropsTheSecondElevation) {
  JctEnv env;
  CJctCommon& s = env.AddJct(JctTypeNum::Valve, 1);
  s.SecondElevationUsed = -1;
  s.SetElevationOut(3.0f);
  CJctCommon& tank = env.AddJct(JctTypeNum::Tank, 2);
  tank.CopyMeFrom(s, 4);
  EXPECT_EQ(tank.JctType, JctTypeNum::Tank);
  EXPECT_EQ(tank.SecondElevationUsed, 0);
  EXPECT_EQ(tank.ElevationOut(), 1e31f);
}

TEST(JctCopy, DataOriginsReachTheirOwner) {
  JctEnv env;
  CJctCommon& tpl = env.jcts.TemplateJunction();
  tpl.SetDataOrigin(4, "Base");
  EXPECT_EQ(tpl.DataOrigin(5), "Base");  // 4 and 5 share one record
  tpl.SetDataOrigin(7, "Base");
  EXPECT_EQ(tpl.DataOrigin(7), "");
  tpl.SetDataOrigin(712, "Base/Child");  // slot 12 of the tee's type object
  ASSERT_NE(tpl.TypedReference(JctTypeNum::TeeWye), nullptr);
  EXPECT_EQ(tpl.DataOrigin(712), tpl.TypedReference(JctTypeNum::TeeWye)->DataOrigin(12));
}

}  // namespace
}  // namespace korvi::testing
