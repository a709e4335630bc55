// The component writers: a compressor component added, renamed and deleted,
// the file compared with its expected text after each step; names that would
// corrupt an item line; a failed write leaves the file and the library.

#include "common/text/not_specified.h"
#include "files/databases/component_writers.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_test_env.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class ComponentWritersTest : public DatabaseFixture {
 protected:
  ComponentWritersTest() : libs_(ctx_, &env_.jctx) {}

  //! The type part a compressor junction writes (its own record builder's).
  std::string CompressorTypeData() { return Compressor().BuildData(true); }
  CJctCommon& Compressor() {
    if (compressor_ == nullptr) {
      compressor_ = &env_.AddJct(17, 5);

    }
    return *compressor_;
  }

  JctEnv env_;
  DatabaseLibraries libs_;
  CJctCommon* compressor_ = nullptr;
};

TEST_F(ComponentWritersTest, AddRenameDeleteACompressorComponent) {
  const int16_t db =
      Connect("user.dat", CrLf({"MY COMPONENTS", "[Valve List]", "Number= 1", "  Gate,16040006,1,0,,1  ", ""}), 2);
  CJctCommon& jct = Compressor();
  const std::string head = "16040006," + std::to_string(jct.JctDataVersion) + ",0";
  const std::string typeData = CompressorTypeData();

  std::string name = " Blower, A ";
  int16_t status = 5;
  AddCustomComponentToDatabase(libs_, db, jct, nullptr, name, 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name, "Blower  A");
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"MY COMPONENTS", "[Valve List]", "Number= 1", "Gate,16040006,1,0,,1", "", "[Compressor/Fan List]",
                  "Number= 1", "Blower  A," + head + typeData, " "}));
  ASSERT_EQ(libs_.CustomComponentCount(), 1);
  EXPECT_EQ(libs_.Component(1)->JctType, 17);
  EXPECT_EQ(libs_.Component(1)->DBSourceNum, db);

  // The line written reads back as the component.
  int16_t err = 0;
  libs_.Component(1)->SetUpCustomData(err);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(libs_.Component(1)->IsLoaded());
  libs_.Component(1)->UnloadCustomData();

  RenameCustomComponentInDatabase(libs_, db, "BLOWER  A", "Blower B", 17, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"MY COMPONENTS", "[Valve List]", "Number= 1", "Gate,16040006,1,0,,1", "", "[Compressor/Fan List]",
                  "Number= 1", "Blower B," + head + typeData, ""}));
  EXPECT_EQ(libs_.Component(1)->CustomName, "Blower B");

  DeleteCustomComponentFromDatabase(libs_, db, "blower b", 17, status, true);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), CrLf({"MY COMPONENTS", "[Valve List]", "Number= 1", "Gate,16040006,1,0,,1",
                                               "", "[Compressor/Fan List]", "Number= 0", ""}));
  EXPECT_EQ(libs_.CustomComponentCount(), 0);
}

TEST_F(ComponentWritersTest, ANameThatWouldCorruptTheLineIsRefused) {
  const std::string content = CrLf({"DB", "[Compressor/Fan List]", "Number= 1", "Fan,16040006,1,0"});
  const int16_t db = Connect("user.dat", content, 2);
  for (const char* bad : {"Fan, Large", "Fan\r\nLarge", "  "}) {
    messages_.Expect("cannot be empty or hold a comma");
    int16_t status = 0;
    RenameCustomComponentInDatabase(libs_, db, "Fan", bad, 17, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ReadBytes(dir_ / "user.dat"), content);
  }
}

TEST_F(ComponentWritersTest, AFailedWriteLeavesTheFileAndTheLibraryUnchanged) {
  const std::string content = CrLf({"DB", "[Compressor/Fan List]", "Number= 1", "Fan,16040006,1,0"});
  const int16_t db = Connect("user.dat", content, 2);
  ctx_.WriteDatabaseFile = [](const std::string&, const std::vector<std::string>&, std::string& error) {
    error = "The disk is full.";
    return false;
  };
  messages_.Expect("Error adding custom component to database:\r\n\r\nThe disk is full.");
  std::string name = "Blower";
  int16_t status = 0;
  AddCustomComponentToDatabase(libs_, db, Compressor(), nullptr, name, 0, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(libs_.CustomComponentCount(), 0);

  messages_.Expect("Error adding custom component to database:");
  ChangeCustomComponentInDatabase(libs_, db, Compressor(), nullptr, "Fan", status);
  EXPECT_EQ(status, -1);

  RenameCustomComponentInDatabase(libs_, db, "Fan", "Big Fan", 17, status);
  EXPECT_EQ(status, -1);
  DeleteCustomComponentFromDatabase(libs_, db, "Fan", 17, status, true);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), content);
}

TEST_F(ComponentWritersTest, ChangingAComponentMovesItsLineToTheEnd) {
  const int16_t db = Connect(
      "user.dat", CrLf({"DB", "[Compressor/Fan List]", "Number= 2", "Fan,16040006,1,0", "Other,16040006,1,0"}), 2);
  int16_t status = -1;
  ChangeCustomComponentInDatabase(libs_, db, Compressor(), nullptr, "FAN", status);
  EXPECT_EQ(status, 0);
  const std::string head = "16040006," + std::to_string(Compressor().JctDataVersion) + ",0";
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), CrLf({"DB", "[Compressor/Fan List]", "Number= 2", "Other,16040006,1,0",
                                               "FAN," + head + CompressorTypeData(), " "}));
}

}  // namespace
}  // namespace korvi::testing
