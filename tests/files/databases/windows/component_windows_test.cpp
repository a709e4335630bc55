// The component windows driven headless: Add to Database, the component
// tree of Edit Component with rename and delete, and the Database
// Verification rows and actions.

#include "files/databases/component_writers.h"
#include "files/databases/windows/component_windows.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_test_env.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class ComponentWindowsTest : public DatabaseFixture {
 protected:
  ComponentWindowsTest() : libs_(ctx_, &env_.jctx) {
    internal_ = Connect("internal.dat", CrLf({"INTERNAL", "[Valve List]", "Number= 1", "Shipped,16040006,1,0"}), 1);
    user_ = Connect("user.dat",
                    CrLf({"USER", "[Compressor/Fan List]", "Number= 2", "Fan A,16040006,1,0", "Fan B,16040006,1,0",
                          "[Valve List]", "Number= 1", "Gate,16040006,1,0"}),
                    2);
    ReadUserDataFile(libs_);
    services_.Junctions = &env_.jcts;
  }
  JctEnv env_;
  DatabaseLibraries libs_;
  ComponentWindowServices services_;
  int16_t internal_ = 0, user_ = 0;
};

TEST_F(ComponentWindowsTest, WritableDatabasesAreTheUserOnes) {
  const auto dbs = WritableEngineeringDatabases(table_, DBSection::Components, true);
  ASSERT_EQ(dbs.size(), 1u);
  EXPECT_EQ(dbs[0], (std::pair<std::string, int32_t>("USER", user_)));
}

TEST_F(ComponentWindowsTest, EditComponentTreeRenameAndDelete) {
  EditComponentForm f(libs_, services_);
  f.Load();
  ASSERT_EQ(f.TVW_JunctionTypes.Roots().size(), 2u);
  EXPECT_EQ(f.TVW_JunctionTypes.Roots()[0]->Text(), "Valve (1)");
  EXPECT_EQ(f.TVW_JunctionTypes.Roots()[1]->Text(), "Compressor/Fan (2)");

  TreeNode& fanA = *f.TVW_JunctionTypes.Roots()[1]->Child();
  f.TVW_JunctionTypes.UserClick(fanA);
  services_.AskName = [](const std::string&, const std::string&, const std::string&) {
    return std::optional<std::string>("Fan, Big");
  };
  EditComponentForm g(libs_, services_);
  g.Load();
  g.TVW_JunctionTypes.UserClick(*g.TVW_JunctionTypes.Roots()[1]->Child());
  messages_.Expect("cannot be empty or hold a comma");
  g.BTN_ChangeName.UserClick();
  EXPECT_EQ(g.TVW_JunctionTypes.Roots()[1]->Child()->Text(), "Fan A");  // the file still says so

  messages_.Expect("permanently delete the following component from the database?\r\n\r\nFan A", msg::ResultYes);
  g.BTN_DeleteSelected.UserClick();
  EXPECT_EQ(g.TVW_JunctionTypes.Roots()[1]->Text(), "Compressor/Fan (1)");
  EXPECT_EQ(FindCustomJctIndex(libs_, "Fan A"), 0);
}

TEST_F(ComponentWindowsTest, AddToDatabaseRefusesANameInUseAndLinksTheJunction) {
  CJctCommon& valve = env_.AddJct(8, 12);
  AddToDatabaseForm f(libs_, services_, 1);
  f.Load();
  EXPECT_EQ(f.LBL_JctType.Caption(), "Valve");
  ASSERT_EQ(f.LST_ExistingComponents.ListCount(), 1);
  EXPECT_EQ(f.LST_ExistingComponents.List(0), "Gate");
  f.TXT_Name.SetText("shipped");
  messages_.Expect("That custom name is already in use.");
  f.BTN_OK.UserClick();
  EXPECT_FALSE(f.Added);
  f.TXT_Name.SetText("Ball, Full Port");
  f.BTN_OK.UserClick();
  EXPECT_TRUE(f.Added);
  EXPECT_EQ(valve.CustomName, "Ball  Full Port");
  const int32_t p = FindCustomJctIndex(libs_, "Ball  Full Port");
  ASSERT_GT(p, 0);
  EXPECT_EQ(libs_.Component(p)->DBSourceNum, user_);
}

TEST_F(ComponentWindowsTest, VerificationRowsAndActions) {
  CJctCommon& j30 = env_.AddJct(17, 30);
  CJctCommon& j10 = env_.AddJct(17, 10);
  CJctCommon& j20 = env_.AddJct(8, 20);
  j30.CustomName = "Lost Fan";
  j30.CustomJctStatusFlag = 2;
  j10.CustomName = "Lost Fan";
  j10.CustomJctStatusFlag = 2;
  j20.CustomName = "Gate";
  j20.CustomJctStatusFlag = 1;
  DatabaseVerificationForm f(libs_, services_);
  f.Load();
  ASSERT_EQ(f.GRD_Objects.Rows(), 4);
  EXPECT_EQ(f.GRD_Objects.TextMatrix(1, 3), "J10");
  EXPECT_EQ(f.GRD_Objects.TextMatrix(1, 0), "Keep Name");
  EXPECT_EQ(f.GRD_Objects.TextMatrix(2, 1), "Data Changed");
  EXPECT_EQ(f.GRD_Objects.TextMatrix(2, 0), "Update Junction");

  f.CMB_SetAllChanged.SetListIndex(1);  // Disconnect
  f.BTN_SetAllChanged.UserClick();
  EXPECT_EQ(f.GRD_Objects.TextMatrix(2, 0), "Disconnect");
  EXPECT_EQ(f.GRD_Objects.TextMatrix(1, 0), "Keep Name");
  f.CMB_SetAllNotFound.SetListIndex(0);  // Add To Database
  f.BTN_SetAllNotFound.UserClick();
  f.BTN_OK.UserClick();
  EXPECT_FALSE(f.Cancelled);
  EXPECT_EQ(j20.CustomName, "None");
  EXPECT_EQ(j20.CustomJctStatusFlag, 0);
  // One component from the first row (junction 10); both marks cleared.
  EXPECT_GT(FindCustomJctIndex(libs_, "Lost Fan"), 0);
  EXPECT_EQ(j10.CustomJctStatusFlag, 0);
  EXPECT_EQ(j30.CustomJctStatusFlag, 0);
}

}  // namespace
}  // namespace korvi::testing
