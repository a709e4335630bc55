// A pipe's fittings (adding and merging entries, the older fittings texts)
// and cost databases (disconnected ones, the cost information list), the
// data-origin sink and the rebuild of older records.

#include <gtest/gtest.h>

#include <cmath>

#include "model/fittings/handbook_losses.h"
#include "model/pipes/pipe_fittings.h"
#include "model/pipes/pipe_lists.h"
#include "model/pipes/pipe_record.h"
#include "pipe_test_env.h"
#include "platform/controls/lists.h"

namespace korvi {
namespace {

using testing::PipeEnv;

class FakeCostDatabases : public PipeCostDatabases {
 public:
  std::vector<std::pair<std::string, bool>> dbs;  // description, pipe cost section connected
  int16_t GetDBIndexFromDescription(const std::string& d) const override {
    for (size_t i = 0; i < dbs.size(); ++i)
      if (dbs[i].first == d) return static_cast<int16_t>(i + 1);
    return 0;
  }
  bool IsDBFieldConnected(int16_t db, int16_t section) const override {
    return section == 12 && dbs[static_cast<size_t>(db - 1)].second;
  }
};

class PipeFittingsCostTest : public ::testing::Test {
 protected:
  PipeEnv env;
};

TEST_F(PipeFittingsCostTest, OlderFittingsCodes) {
  struct Case {
    int32_t code;
    int16_t angle;
    int32_t expected;
  };
  for (const Case& c : {Case{1201, 90, 102001}, Case{1101, 45, 101004}, Case{2103, 0, 201003}, Case{800, 0, 8000},
                        Case{1001, 45, 100004}, Case{1212, 165, 113011}})
    EXPECT_EQ(ConvertLossIDTo05(c.code, c.angle), c.expected) << c.code;
  EXPECT_EQ(ConvertLossStringFrom05("None"), "");
  // A field whose code names nothing keeps the previous quantity.
  EXPECT_EQ(ConvertLossStringFrom05("20000503 050"), "200003:3 50:3:0:0");
}

TEST_F(PipeFittingsCostTest, FittingsWindowTexts) {
  const std::string gradual = "Contraction to Smaller Area, Angle=30 deg., AR=0.5\t2.38\t2";
  EXPECT_EQ(GetListItemAngle(gradual), 30);
  EXPECT_FLOAT_EQ(GetListItemAreaRatio(gradual), 0.5f);
  EXPECT_EQ(GetListItemAngle("Expansion to Pipe Area, Abrupt, AR=0.25\t1.00\t1"), 0);
  EXPECT_EQ(GetListItemAngle("Angle=45"), 0);  // the number ends the text
  ListBox list("LST_Losses");
  list.AddItem(gradual);
  list.AddItem("   ");
  list.AddItem("no tab");
  list.SetItemData(0, -9999);
  list.SetItemData(1, -3);
  list.SetItemData(2, -6);
  EXPECT_EQ(GetListItemTrailingNumber(list, 0), 2);
  EXPECT_EQ(GetListItemTrailingNumber(list, 1), 0);
  EXPECT_EQ(GetListItemTrailingNumber(list, 2), 0);
  EXPECT_EQ(GetListItemTrailingNumber(list, -1), 0);
  struct Tab {
    int index;
    int16_t tab;
  };
  for (const Tab& t : {Tab{0, 5}, Tab{1, 3}, Tab{2, 7}}) {
    list.SetListIndex(t.index);
    EXPECT_EQ(AddLossCategoryTab(list, nullptr), t.tab) << t.index;
  }
  list.SetItemData(2, 0);
  EXPECT_EQ(AddLossCategoryTab(list, nullptr), 0);
}

TEST_F(PipeFittingsCostTest, AddingAndMergingFittings) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.SetID(4);
  p.SetIDUnits("inches");
  p.UpdateFlowGeometry(0, false);
  int32_t category = -1;
  p.AddNewLossToPipe(0, 1, category, 0, 0);
  EXPECT_EQ(p.PipeLossString(), "");
  p.AddNewLossToPipe(205004, 2, category, 0, 0);
  EXPECT_EQ(category, 2);
  category = 0;
  p.AddNewLossToPipe(800, 1, category, 1.5f, -1);
  category = 0;
  p.AddNewLossToPipe(1, 1, category, 30, 0.5f);
  const std::string before = p.PipeLossString();
  p.CombineLossesFromPipe(p.PipeIndex);  // with itself
  const auto* list = dynamic_cast<const CPipeAddLoss*>(p.AddLossObj());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->NumAddLosses(), 4);
  EXPECT_EQ(list->Quantity(1), 4);          // library entry doubled
  EXPECT_FLOAT_EQ(list->Angle(2), 3.0f);    // additional K doubled
  EXPECT_EQ(list->LossID(4), 1);            // area change duplicated
  EXPECT_NE(p.PipeLossString(), before);
  p.SetPipeLossString("");
  EXPECT_EQ(p.Losses, 0.0f);
  EXPECT_EQ(list->NumAddLosses(), 0);
}

TEST_F(PipeFittingsCostTest, DisconnectedCostDatabases) {
  FakeCostDatabases dbs;
  dbs.dbs = {{"A", true}, {"B", false}};
  env.ctx.CostDatabases = &dbs;
  auto p = env.NewPipe();
  p->ClearAllCostDBs();
  for (const char* d : {"A", "B", "C"}) p->AddCostDB(d);
  EXPECT_TRUE(p->RemoveDisconnectedDBs(true));
  EXPECT_EQ(p->NumCostDBsUsed(), 3);
  EXPECT_TRUE(p->RemoveDisconnectedDBs(false));
  ASSERT_EQ(p->NumCostDBsUsed(), 1);
  EXPECT_EQ(p->CostDBDesc(1), "A");
  p->ClearAllCostDBs();
  p->AddCostDB("B");
  p->RemoveDisconnectedDBs(false);
  EXPECT_TRUE(p->IsAllCostDBsSelected());
  p->AddCostDB("B");
  EXPECT_FALSE(p->RemoveDisconnectedDBs(false));  // "%ALL%" first: never changed
}

TEST_F(PipeFittingsCostTest, CostInformationList) {
  auto p = env.NewPipe();
  p->ServiceStart = 5;
  ListBox list("LST_Cost");
  FillPipeCostInfoList(list, *p);
  std::vector<std::string> lines;
  for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
  EXPECT_EQ(lines, (std::vector<std::string>{"=== COST DATABASES USED ===", "All connected cost databases", "",
                                             "=== COST MULTIPLIERS APPLIED ===", "Material\t100. %",
                                             "Installation\t100. %", "Maintenance\t100. %", "Fittings/Losses\t100. %",
                                             "", "=== SERVICE DURATION ===", "Start\t5 years", "End\tNone"}));
  env.ctx.ObjectiveCategory = 11;
  FillPipeCostInfoList(list, *p);
  ASSERT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.List(0), "***** Engineering Parameters Calculated Internally *****");
}

TEST_F(PipeFittingsCostTest, DataOriginSinkAndRecordRebuild) {
  CPipe& scratch = env.pipes.NewScratchPipe();
  DataOriginSink& sink = scratch;
  sink.SetDataOrigin(2, 28, "Base/Winter");
  sink.SetDataOrigin(1, 29, "Base/Winter");  // a junction's slot: not for a pipe
  EXPECT_EQ(scratch.DataOrigin(4), "Base/Winter");
  EXPECT_EQ(scratch.DataOrigin(5), "");

  auto p = env.NewPipe();
  p->AddVertex(0, 0, 0, 0);
  p->AddVertex(0, 900, 0, 0);
  const std::string line = p->BuildData();
  EXPECT_EQ(RebuildPipeRecord(env.ctx, line, 0.0f), line);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

// A model pipe's fittings K, as the solver asks for it, follows the
// working diameter that the optimizer gives the pipe, and comes back with
// the model diameter.
TEST(PipeWorkingDiameterKTest, SolverKFollowsTheWorkingDiameterOfAModelPipe) {
  testing::PipeEnv env;
  env.fittings.SetCategoryParentMgr(&env.fittings);
  env.fittings.ParseDatabaseLineAndAdd("1,202001,1,2,Gate,A,2,100,N,R,-3,8", 1);  // 8 fT
  CPipe& p = *env.pipes.AddNewPipe();
  p.SetID(12);
  p.SetIDUnits("inches");
  p.SetPipeLossString("202001:1");
  PipeFittingsList* list = p.AddLossObj();
  ASSERT_NE(list, nullptr);
  const double k12 = 8.0 * GetCraneFrictionFactor(12.0f);
  const double k6 = 8.0 * GetCraneFrictionFactor(6.0f);
  const double k18 = 8.0 * GetCraneFrictionFactor(18.0f);
  ASSERT_GT(std::fabs(k12 - k6), 1e-4) << "the sizes must differ in fT for the test to see anything";
  EXPECT_NEAR(p.Losses, k12, 1e-6) << "the entered diameter sets the static K";
  struct Step {
    const char* what;
    double solverIdFeet;  // < 0: reset to the model set
    double k;
  };
  const Step steps[] = {
      {"solver set to the model diameter", 1.0, k12},
      {"optimizer's smaller trial size", 0.5, k6},
      {"optimizer's larger trial size", 1.5, k18},
      {"back to the model set", -1.0, k12},
  };
  for (const Step& s : steps) {
    if (s.solverIdFeet < 0) {
      p.ResetPipeIDandArea();
    } else {
      p.IDFeetSet(s.solverIdFeet, DiaView::Solver);
    }
    EXPECT_NEAR(list->CalcTotalK(true, p.PipeIndex, 0.0f, 0.0), s.k, 1e-6) << s.what;
  }
}

}  // namespace
}  // namespace korvi
