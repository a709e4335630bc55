// The "[ADDITIONAL LOSSES]" section of the database files: filling the
// fittings library from the connected databases, deleting and adding items.

#include <gtest/gtest.h>

#include <string>

#include "files/databases/additional_losses_section.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

const std::string kGate = "1,200517,0,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15";
const std::string kElbow = "1,100001,1,1,Standard Elbow,None,1,90,Elbow,A-29,-3,30";
const std::string kFly = "1,205001,1,2,Butterfly,Centric,2,100,Butterfly,A-28,-5,1,2,inches,None,2,45,24,25";

class FittingsSection : public DatabaseFixture {
 protected:
  FittingsSection() : view_(units_, converter_), fittings_(view_, &app_) {}
  UnitConverterView view_;
  CAddLossMgr fittings_;
};

TEST_F(FittingsSection, ReadsConnectedDatabasesInOrderFirstIdWins) {
  Connect("internal.dat", CrLf({"INTERNAL", "[ADDITIONAL LOSSES]", "Number= 2", kElbow, kFly}), 1);
  Connect("user.dat", CrLf({"USER", "[Pipe Material List]", "Number= 0", "[ADDITIONAL LOSSES]", "Number= 2",
                            kGate, "1,100001,0,1,Other Elbow,None,0,0,N,R,1,9"}),
          2);
  const int16_t off = Connect("off.dat", CrLf({"OFF", "[ADDITIONAL LOSSES]", "Number= 1",
                                               "1,600001,0,6,T,S,0,0,N,R,1,1"}),
                              3);
  table_.Databases[static_cast<std::size_t>(off)].SetDBField(DBSection::AddLosses, DBFlag::Present);
  Connect("shared.dat", CrLf({"SHARED", "[ADDITIONAL LOSSES]", "Number= 1", "1,600002,0,6,T,S,0,0,N,R,1,1"}), 3);

  fittings_.ParseDatabaseLineAndAdd("1,699999,0,6,Old,S,0,0,N,R,1,1", 1);
  ReadAddLosses(ctx_, fittings_);
  ASSERT_EQ(fittings_.count(), 4);
  EXPECT_EQ(fittings_.GetAddLossIndex(699999), 0);  // cleared first
  EXPECT_EQ(fittings_.GetAddLossIndex(600001), 0);  // section not connected
  const CAddLoss* elbow = fittings_.AddLossItem(fittings_.GetAddLossIndex(100001));
  EXPECT_EQ(elbow->AddLossType, "Standard Elbow");
  EXPECT_EQ(elbow->DBSourceNum, 1);
  EXPECT_TRUE(elbow->ReadOnly);
  const CAddLoss* gate = fittings_.AddLossItem(fittings_.GetAddLossIndex(200517));
  EXPECT_EQ(gate->DBSourceNum, 2);
  EXPECT_FALSE(gate->ReadOnly);
  const CAddLoss* shared = fittings_.AddLossItem(fittings_.GetAddLossIndex(600002));
  EXPECT_EQ(shared->DBSourceNum, 4);
  EXPECT_TRUE(shared->ReadOnly);
  EXPECT_EQ(fittings_.AddLossCategory(2)->count(), 2);
  EXPECT_EQ(fittings_.AddLossCategory(2)->ParentMgr(), &fittings_);
  // The diameter table was converted from inches: 12 in is 1 ft.
  const CAddLoss* fly = fittings_.AddLossItem(fittings_.GetAddLossIndex(205001));
  EXPECT_NEAR(fly->CalcLossForItem(-1, 24.0f / 12, 0.0), 25 * 0.012, 1e-5);
}

TEST_F(FittingsSection, DeletingRemovesTheLineAndKeepsTheCountTrue) {
  Connect("internal.dat", CrLf({"INTERNAL"}), 1);
  const int16_t user = Connect(
      "user.dat", CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 2", kGate, kElbow, " ", "[INSULATION DATA]",
                        "Number= 0"}),
      2);
  EXPECT_TRUE(DeleteAddLossFromDatabase(ctx_, user, 200517));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 1", kElbow, "", "[INSULATION DATA]", "Number= 0"}));
  // An ID that is not there leaves the count as the lines are.
  EXPECT_TRUE(DeleteAddLossFromDatabase(ctx_, user, 999999));
  EXPECT_NE(ReadBytes(dir_ / "user.dat").find("Number= 1\r\n" + kElbow), std::string::npos);

  const std::string noSection = CrLf({"OTHER", "[Pipe Material List]", "Number= 0"});
  const int16_t other = Connect("other.dat", noSection, 2);
  EXPECT_FALSE(DeleteAddLossFromDatabase(ctx_, other, 100001));
  EXPECT_EQ(ReadBytes(dir_ / "other.dat"), noSection);
  EXPECT_FALSE(DeleteAddLossFromDatabase(ctx_, 9, 100001));
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(FittingsSection, AddingAppendsTheRecordOrCreatesTheSection) {
  Connect("internal.dat", CrLf({"INTERNAL"}), 1);
  const int16_t user = Connect("user.dat", CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 1", kElbow}), 2);
  const int16_t bare = Connect("bare.dat", CrLf({"BARE", "[Pipe Material List]", "Number= 0"}), 2);
  fittings_.SetCategoryParentMgr(&fittings_);
  const int32_t index = fittings_.ParseDatabaseLineAndAdd(kGate, 1);
  bool error = true;
  AddAddLossToDatabase(ctx_, fittings_, user, index, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(fittings_.AddLossItem(index)->DBSourceNum, user);
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 2", kElbow, kGate}));
  AddAddLossToDatabase(ctx_, fittings_, bare, index, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(ReadBytes(dir_ / "bare.dat"),
            CrLf({"BARE", "[Pipe Material List]", "Number= 0", " ", "[ADDITIONAL LOSSES]", "Number= 1", kGate}));
}

TEST_F(FittingsSection, AddingFailsWithTheMessageAndLeavesTheFile) {
  Connect("internal.dat", CrLf({"INTERNAL"}), 1);
  const std::string broken = CrLf({"USER", "[ADDITIONAL LOSSES]", "Count= 1", kElbow});
  const int16_t user = Connect("user.dat", broken, 2);
  const int32_t index = fittings_.ParseDatabaseLineAndAdd(kGate, 1);
  messages_.Expect("Error adding fitting loss to database:");
  bool error = false;
  AddAddLossToDatabase(ctx_, fittings_, user, index, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), broken);
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(messages_.Boxes()[0].style & msg::Exclamation, msg::Exclamation);
}

TEST_F(FittingsSection, ShippedSectionTextAddsItsItems) {
  const std::string text = CrLf({"[ADDITIONAL LOSSES]", "Number= 2", kElbow, kGate});
  EXPECT_EQ(AddAddLossSectionText(fittings_, text, 1, true), 2);
  EXPECT_TRUE(fittings_.AddLossItem(2)->ReadOnly);
  EXPECT_EQ(AddAddLossSectionText(fittings_, "[OTHER]\r\n", 1, true), 0);
}

}  // namespace
}  // namespace korvi::testing
