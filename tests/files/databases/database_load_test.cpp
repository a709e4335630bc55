// Loading the connected databases into the libraries: merge order, the
// duplicate report, unreadable item lines, and the shipped internal database
// together with a user database.

#include "common/text/not_specified.h"
#include "files/databases/database_file.h"
#include "files/databases/database_libraries.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

const std::string kInternal = std::string(KORVI_SOURCE_DIR) + "/data/databases/Korvi4.dat";

class DatabaseLoadTest : public DatabaseFixture {
 protected:
  DatabaseLoadTest() : libs_(ctx_) {
    libs_.ShowInformation = [this](const InformationList& info) { shown_.push_back(info); };
  }
  DatabaseLibraries libs_;
  std::vector<InformationList> shown_;
};

TEST_F(DatabaseLoadTest, InternalFluidWinsOverAUserRedefinitionAndTheUserSizeIsAdded) {
  CDatabaseObject internal;
  internal.ParseDBInfo("5,2,1,1,1,3,1,16,1,20,1," + GetDBFileDescription(kInternal) + ",1,1,None", kInternal);
  table_.Add(internal);
  WriteBytes(dir_ / "user.dat",
             CrLf({"QEB KORVI LOCAL USER DATABASE", "[Fluid List]", "Number= 2", "air,0,My Air", "Flue Gas,0,FG",
                   "[Pipe Material List]", "Number= 1", "0,Steel,99 in,Custom,99,inches,0.5,inches,10,,0,1,,0"}));
  CDatabaseObject user;
  user.ParseDBInfo("5,2,1,1,1,3,1,16,1,20,1,QEB KORVI LOCAL USER DATABASE,1,2,None", PathOf("user.dat"));
  table_.Add(user);

  const LoadReport report = ReadUserDataFile(libs_);

  const int32_t air = FindFluidIndex(libs_, "AIR");
  ASSERT_GT(air, 0);
  EXPECT_EQ(libs_.DatabaseFluids[static_cast<size_t>(air)]->DBSourceNum, 1);
  EXPECT_TRUE(libs_.DatabaseFluids[static_cast<size_t>(air)]->ReadOnly);
  const int32_t flue = FindFluidIndex(libs_, "Flue Gas");
  ASSERT_GT(flue, 0);
  EXPECT_FALSE(libs_.DatabaseFluids[static_cast<size_t>(flue)]->ReadOnly);
  EXPECT_EQ(libs_.DatabaseFluidCount(), 16);

  const MSTIndices custom = library_.GetMSTIndices("Steel", "99 in", "Custom");
  EXPECT_GT(custom.Type, 0);
  EXPECT_GT(library_.GetMSTIndices("Steel", "2 inch", "40").Material, 0);

  ASSERT_EQ(report.Duplicates.size(), 1u);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].Caption, "Duplicate Database Items Found");
  EXPECT_EQ(shown_[0].Header, "The following duplicates were not included in the data for this model:");
  ASSERT_EQ(shown_[0].Lines.size(), 3u);
  EXPECT_EQ(shown_[0].Lines[0], "Duplicate custom data names were found for 1 item.");
  EXPECT_EQ(shown_[0].Lines[2], "air, File: " + PathOf("user.dat"));
}

TEST_F(DatabaseLoadTest, DuplicateComponentsKeepTheLowestDatabaseAndTheLastOfIt) {
  Connect("a.dat", CrLf({"A", "[Valve List]", "Number= 2", "Gate,16040006,1,0", "Plug,16040006,1,0",
                         "[Orifice List]", "Number= 1", "gate,16040006,1,0"}),
          4);
  Connect("b.dat", CrLf({"B", "[Valve List]", "Number= 1", "Plug,16040006,1,0"}), 4);
  // Components of type 27 are never read.
  Connect("c.dat", CrLf({"C", "[Three Way Valve List]", "Number= 1", "Mixer,16040006,1,0"}), 4);
  const LoadReport report = ReadUserDataFile(libs_);
  ASSERT_EQ(libs_.CustomComponentCount(), 2);
  const int32_t gate = FindCustomJctIndex(libs_, "GATE");
  ASSERT_GT(gate, 0);
  EXPECT_EQ(libs_.Component(gate)->JctType, 12);  // the later one of database 1
  EXPECT_EQ(libs_.Component(FindCustomJctIndex(libs_, "plug"))->DBSourceNum, 1);
  EXPECT_EQ(FindCustomJctIndex(libs_, "Mixer"), 0);
  EXPECT_EQ(FindCustomJctIndex(libs_, "None"), 0);
  ASSERT_EQ(report.Duplicates.size(), 2u);
  EXPECT_EQ(report.Duplicates[0].Text, "Gate (Valve)");
  EXPECT_EQ(report.Duplicates[0].FileName, PathOf("a.dat"));
  EXPECT_EQ(report.Duplicates[1].Text, "Plug (Valve)");
  EXPECT_EQ(report.Duplicates[1].FileName, PathOf("b.dat"));

  const auto valves = FillCustomJctList(libs_, 0, 8, true);
  ASSERT_EQ(valves.size(), 1u);
  EXPECT_EQ(valves[0].first, "Plug");
  const auto none = FillCustomJctList(libs_, 2, 8, true);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0], (std::pair<std::string, int32_t>("None", 0)));
}

TEST_F(DatabaseLoadTest, UnreadableLinesAreReportedAndAShortSectionStops) {
  Connect("u.dat",
          CrLf({"U", "[Fluid List]", "Number= 5", "Good,0,G", ",0,No Name", "Fine,0,F", "[Valve List]", "Number= 3",
                "V1,16040006,1,0"}),
          2);
  const LoadReport report = ReadUserDataFile(libs_);
  EXPECT_EQ(libs_.DatabaseFluidCount(), 2);
  EXPECT_EQ(libs_.CustomComponentCount(), 1);
  ASSERT_EQ(report.Unreadable.size(), 3u);
  EXPECT_EQ(report.Unreadable[0].Line, ",0,No Name");
  EXPECT_EQ(report.Unreadable[1].Line, "(2 of 5 item lines missing)");
  EXPECT_EQ(report.Unreadable[2].Section, "[Valve List]");
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].Caption, "Unreadable Database Items");
}

TEST_F(DatabaseLoadTest, SectionsNotConnectedAreNotRead) {
  const int16_t d = Connect("n.dat", CrLf({"N", "[Fluid List]", "Number= 1", "X,0,X"}), 4);
  table_.Database(d)->SetDBField(DBSection::Fluids, DBFlag::Inactive);
  ReadUserDataFile(libs_);
  EXPECT_EQ(libs_.DatabaseFluidCount(), 0);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(DatabaseLoadTest, AMissingInternalDatabaseIsReported) {
  CDatabaseObject internal;
  internal.SetUp(PathOf("Korvi4.dat"), "QEB DEFAULT INTERNAL DATABASE", DBSourceCode::Internal);
  table_.Add(internal);
  messages_.Expect("was not found");
  const LoadReport report = ReadUserDataFile(libs_);
  EXPECT_TRUE(report.InternalDatabaseMissing);
}

}  // namespace
}  // namespace korvi::testing
