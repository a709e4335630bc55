// The library editor's changes reach the library and the database files.

#include <gtest/gtest.h>

#include <string>

#include "files/databases/additional_losses_section.h"
#include "files/databases/fittings_library_edits.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

const std::string kElbow = "1,100001,1,1,Standard Elbow,None,1,90,Elbow,A-29,-3,30";
const std::string kGate = "1,200517,0,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15";

class FittingsEdits : public DatabaseFixture {
 protected:
  FittingsEdits() : view_(units_, converter_), fittings_(view_, &app_) {
    Connect("internal.dat", CrLf({"INTERNAL", "[ADDITIONAL LOSSES]", "Number= 1", kElbow}), 1);
    Connect("user.dat", CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 1", kGate}), 2);
    ReadAddLosses(ctx_, fittings_);
    fittings_.SetRandomSource([] { return 0.25; });
  }
  UnitConverterView view_;
  CAddLossMgr fittings_;
};

TEST_F(FittingsEdits, CreateChangeAndDeleteKeepLibraryAndFileTogether) {
  AddLossItemEntry entry;
  entry.Category = 2;
  entry.Type = " Ball ";
  entry.SubType = "Full Port";
  entry.Geometry = 2;
  entry.GeometryValueText = "100";
  entry.LossModel = 1;
  entry.LossValueText = "0.05";
  entry.Reference = " vendor ";
  const int32_t index = CreateAddLossItem(ctx_, fittings_, entry);
  ASSERT_EQ(index, 3);
  const CAddLoss& ball = *fittings_.AddLossItem(index);
  EXPECT_EQ(ball.ID, 200000 + 25000);
  EXPECT_EQ(ball.DBSourceNum, 2);
  EXPECT_EQ(ball.AddLossType, "Ball");
  EXPECT_EQ(fittings_.AddLossCategory(2)->NumTypes(), 2);
  const std::string ballLine = "1,225000,0,2,Ball,Full Port,2,100,,vendor,1,0.05";
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 2", kGate, ballLine}));

  // A pipe holding the gate valve keeps it through the changes below.
  CPipeAddLoss list(&fittings_);
  list.ParseLossString("200517:1", false);
  EXPECT_NEAR(list.CalcTotalK(false, -1, 1.0f, 0.0), 0.15, 1e-6);

  entry = {};
  entry.Category = 2;
  entry.Type = "Gate";
  entry.SubType = "Full Bore";
  entry.Geometry = 2;
  entry.GeometryValueText = "100";
  entry.LossModel = 1;
  entry.LossValueText = "0.2";
  ASSERT_TRUE(ChangeAddLossItem(ctx_, fittings_, 2, entry));
  EXPECT_NEAR(list.CalcTotalK(true, -1, 1.0f, 0.0), 0.2, 1e-6);  // the change reaches the cached total
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 2", ballLine,
                  "1,200517,0,2,Gate,Full Bore,2,100,Gate valve,,1,0.2"}));

  ASSERT_TRUE(DeleteAddLossItemEverywhere(ctx_, fittings_, 1));  // the internal elbow: file has it too
  EXPECT_EQ(fittings_.count(), 2);
  EXPECT_EQ(list.LossIndex(1), 1);
  EXPECT_NEAR(list.CalcTotalK(true, -1, 1.0f, 0.0), 0.2, 1e-6);
}

TEST_F(FittingsEdits, NegativeLossIsRefusedWithTheMessage) {
  AddLossItemEntry entry;
  entry.Category = 2;
  entry.Type = "Ball";
  entry.LossModel = -3;
  entry.LossValueText = "-1";
  messages_.Expect("The loss cannot be less than zero.");
  EXPECT_EQ(CreateAddLossItem(ctx_, fittings_, entry), 0);
  EXPECT_EQ(fittings_.count(), 2);
  messages_.Expect("The loss cannot be less than zero.");
  EXPECT_FALSE(ChangeAddLossItem(ctx_, fittings_, 2, entry));
  EXPECT_FLOAT_EQ(fittings_.AddLossItem(2)->LossValue, 0.15f);
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(messages_.Beeps(), 2);

  // A flange never carries a loss model of its own.
  AddLossItemEntry flange;
  flange.Category = 7;
  flange.Type = "Flange";
  flange.LossModel = -3;
  flange.LossValueText = "-5";
  const int32_t index = CreateAddLossItem(ctx_, fittings_, flange);
  ASSERT_GT(index, 0);
  EXPECT_EQ(fittings_.AddLossItem(index)->LossModelType, 1);
  EXPECT_EQ(fittings_.AddLossItem(index)->LossValue, 0.0f);
}

// A writer that fails: the file and the library stay as they were, and the
// user hears why.
TEST_F(FittingsEdits, AFailedWriteChangesNeitherTheFileNorTheLibrary) {
  const std::string before = ReadBytes(dir_ / "user.dat");
  int writes = 0;
  ctx_.WriteDatabaseFile = [&writes](const std::string&, const std::vector<std::string>&, std::string& error) {
    ++writes;
    error = "The disk is full.";
    return false;
  };
  AddLossItemEntry entry;
  entry.Category = 2;
  entry.Type = "Gate";
  entry.SubType = "Full Bore";
  entry.Geometry = 2;
  entry.GeometryValueText = "100";
  entry.LossModel = 1;
  entry.LossValueText = "0.2";
  messages_.Expect("Error changing fitting loss in database:\r\n\r\nThe disk is full.");
  EXPECT_FALSE(ChangeAddLossItem(ctx_, fittings_, 2, entry));
  EXPECT_EQ(writes, 1);  // one rewrite, not a delete and an append
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), before);
  const CAddLoss& gate = *fittings_.AddLossItem(2);
  EXPECT_FLOAT_EQ(gate.LossValue, 0.15f);
  EXPECT_EQ(gate.Name, "Gate valve");
  EXPECT_EQ(backups_, 0);

  entry.Type = "Ball";
  messages_.Expect("Error adding fitting loss to database:\r\n\r\nThe disk is full.");
  EXPECT_EQ(CreateAddLossItem(ctx_, fittings_, entry), 0);
  EXPECT_EQ(fittings_.count(), 2);
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), before);

  // An item whose database has no file is refused the same way.
  fittings_.AddLossItem(2)->DBSourceNum = 9;
  messages_.Expect("Error changing fitting loss in database:\r\n\r\nThe database has no file.");
  EXPECT_FALSE(ChangeAddLossItem(ctx_, fittings_, 2, entry));
  EXPECT_EQ(fittings_.AddLossItem(2)->AddLossType, "Gate");
  EXPECT_TRUE(messages_.AllShown());
}

TEST_F(FittingsEdits, ReplacingALineKeepsTheOthersAndAddsAMissingSection) {
  EXPECT_TRUE(ReplaceAddLossInDatabase(ctx_, 2, 200517, "1,200517,0,2,Gate,New,0,0,N,R,1,1"));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[ADDITIONAL LOSSES]", "Number= 1", "1,200517,0,2,Gate,New,0,0,N,R,1,1"}));
  const int16_t bare = Connect("bare.dat", CrLf({"BARE"}), 2);
  EXPECT_TRUE(ReplaceAddLossInDatabase(ctx_, bare, 600001, "1,600001,0,6,T,S,0,0,N,R,1,1"));
  EXPECT_EQ(ReadBytes(dir_ / "bare.dat"),
            CrLf({"BARE", " ", "[ADDITIONAL LOSSES]", "Number= 1", "1,600001,0,6,T,S,0,0,N,R,1,1"}));
  EXPECT_EQ(backups_, 2);
}

// A database that is not connected now still owns its IDs: a new item does
// not take one, or one of the two would be dropped when it is connected again.
TEST_F(FittingsEdits, NewIdsAvoidDatabasesThatAreNotConnected) {
  const int16_t off = Connect("off.dat", CrLf({"OFF", "[ADDITIONAL LOSSES]", "Number= 1",
                                               "1,225000,0,2,Plug,S,0,0,N,R,1,1"}),
                              3);
  table_.Databases[static_cast<std::size_t>(off)].SetDBField(DBSection::AddLosses, DBFlag::Present);
  ReadAddLosses(ctx_, fittings_);
  ASSERT_EQ(fittings_.GetAddLossIndex(225000), 0);  // not in the library
  AddLossItemEntry entry;
  entry.Category = 2;
  entry.Type = "Ball";
  entry.LossModel = 1;
  entry.LossValueText = "0.05";
  const int32_t index = CreateAddLossItem(ctx_, fittings_, entry);  // the random draw always gives 225000
  ASSERT_GT(index, 0);
  EXPECT_EQ(fittings_.AddLossItem(index)->ID, 200001);
}

}  // namespace
}  // namespace korvi::testing
