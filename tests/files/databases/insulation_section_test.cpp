// The insulation section: building the library from the connected databases,
// loading one insulation from its line, and the four writers.

#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi {
namespace {

using testing::CrLf;
using testing::ReadBytes;

std::string InsulationLine(const std::string& name, const std::string& density) {
  return name + ",1,deg. F,600,0,3,0,lbm/ft3,1,1," + density +
         ",1,Btu/hr-ft-R,1,2,0.02,3E-05,2,Btu/lbm-R,1,1,0.2,0";
}

class InsulationSectionTest : public testing::DatabaseFixture {
 protected:
  void ConnectStandard() {
    internal_ = CrLf({"QEB DEFAULT INTERNAL DATABASE", "[INSULATION DATA]", "Number= 2", InsulationLine("Wool", "8"),
                      InsulationLine("Glass", "7.5")});
    user_ = CrLf({"KORVI LOCAL USER DATABASE", "[Pipe Material List]", "Number= 0", "", "[INSULATION DATA]",
                  "Number= 3", InsulationLine("Mine", "3"), InsulationLine("wool", "9"), InsulationLine("Mine", "4"),
                  " ", "[ADDITIONAL LOSSES]", "Number= 0"});
    Connect("internal.dat", internal_, DBSource::Internal);
    Connect("user.dat", user_, DBSource::LocalUser);
    table_.LocalUserDataFile = PathOf("user.dat");
    ReadInsulationNames(ctx_);
  }

  std::string internal_;
  std::string user_;
};

TEST_F(InsulationSectionTest, LibraryKeepsTableAndFileOrder) {
  ConnectStandard();
  ASSERT_EQ(library_.InsulationCount(), 5);
  const char* names[] = {"Wool", "Glass", "Mine", "wool", "Mine"};
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(library_.Insulations[static_cast<size_t>(i)].Name, names[i - 1]);
  EXPECT_TRUE(library_.Insulations[1].ReadOnly);
  EXPECT_FALSE(library_.Insulations[3].ReadOnly);
  EXPECT_EQ(library_.Insulations[3].DBSourceNum, 2);
  // Two lines of one name: both entries hold the first line's data.
  EXPECT_EQ(library_.Insulations[3].CurveFitConstant(0, 0), 3.0f);
  EXPECT_EQ(library_.Insulations[5].CurveFitConstant(0, 0), 3.0f);
  EXPECT_EQ(library_.Insulations[4].CurveFitConstant(0, 0), 9.0f);
  EXPECT_EQ(library_.FindInsulationIndex("WOOL"), 1);
}

TEST_F(InsulationSectionTest, LoadingOneInsulationByExactName) {
  ConnectStandard();
  struct Case {
    const char* name;
    int16_t db;
    int16_t flag;
    float density;
  };
  const Case cases[] = {
      {"Mine", 2, 0, 3.0f},   // the first line of the name wins
      {"MINE", 2, 1, -1.0f},  // letter case counts
      {"Glass", 1, 0, 7.5f},
      {"Glass", 2, 1, -1.0f},
      {"Glass", 7, 2, -1.0f},  // no such database
  };
  for (const Case& c : cases) {
    CInsulation ins;
    ins.Name = c.name;
    ins.DBSourceNum = c.db;
    ins.SetNumCurveFitConsts(0, 1);
    ins.SetCurveFitConstant(0, 0, -1.0f);
    int16_t flag = -9;
    SetUpInsulationCustomData(table_, ins, flag);
    EXPECT_EQ(flag, c.flag) << c.name << " in " << c.db;
    EXPECT_EQ(ins.CurveFitConstant(0, 0), c.density) << c.name << " in " << c.db;
  }

  CInsulation target;
  int16_t status = 0;
  CopyInsulationFromLibrary(ctx_, "none such", target, 0, status);
  EXPECT_EQ(status, 2);
  CopyInsulationFromLibrary(ctx_, "", target, 9, status);
  EXPECT_EQ(status, 1);
  CopyInsulationFromLibrary(ctx_, "GLASS", target, 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(target.Name, "Glass");
  EXPECT_TRUE(target.ReadOnly);
  EXPECT_EQ(target.CurveFitConstant(0, 0), 7.5f);
}

TEST_F(InsulationSectionTest, AddAppendsToTheSectionAndTheLibrary) {
  ConnectStandard();
  CInsulation board;
  board.Name = "Board";
  board.SetPropertyUnits(0, "lbm/ft3");
  board.SetNumCurveFitConsts(0, 1);
  board.SetCurveFitConstant(0, 0, 4.0f);
  ASSERT_TRUE(AddInsulationToDatabase(ctx_, board));
  EXPECT_EQ(board.DBSourceNum, 2);
  const std::string boardLine = board.BuildData();
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"KORVI LOCAL USER DATABASE", "[Pipe Material List]", "Number= 0", "", "[INSULATION DATA]",
                  "Number= 4", InsulationLine("Mine", "3"), InsulationLine("wool", "9"), InsulationLine("Mine", "4"),
                  boardLine, " ", "", "[ADDITIONAL LOSSES]", "Number= 0"}));
  ASSERT_EQ(library_.InsulationCount(), 6);
  EXPECT_EQ(library_.Insulations[6].Name, "Board");
  EXPECT_EQ(library_.Insulations[6].DBSourceNum, 2);
  EXPECT_EQ(library_.Insulations[6].CurveFitConstant(0, 0), 4.0f);
  EXPECT_EQ(backups_, 1);
  EXPECT_EQ(ReadBytes(dir_ / "internal.dat"), internal_);
}

TEST_F(InsulationSectionTest, AddCreatesAMissingFileOrSection) {
  table_.LocalUserDataFile = PathOf("new.dat");
  CInsulation x;
  x.Name = "X";
  ASSERT_TRUE(AddInsulationToDatabase(ctx_, x));
  EXPECT_EQ(ReadBytes(dir_ / "new.dat"), CrLf({"[INSULATION DATA]", "Number= 1", x.BuildData(), " "}));
  EXPECT_EQ(GetDBFileDescription(PathOf("new.dat")), "UNTITLED DATABASE");
  EXPECT_EQ(x.DBSourceNum, 0);  // no connected database has that description

  testing::WriteBytes(dir_ / "other.dat", CrLf({"OTHER", "[Fluid List]", "Number= 0"}));
  table_.LocalUserDataFile = PathOf("other.dat");
  ASSERT_TRUE(AddInsulationToDatabase(ctx_, x));
  EXPECT_EQ(ReadBytes(dir_ / "other.dat"),
            CrLf({"OTHER", "[Fluid List]", "Number= 0", " ", "[INSULATION DATA]", "Number= 1", x.BuildData(), " "}));
}

TEST_F(InsulationSectionTest, ChangeRenameAndDeleteMatchNamesIgnoringCase) {
  ConnectStandard();
  CInsulation changed;
  changed.Name = "Renamed";
  ASSERT_TRUE(ChangeInsulationInDatabase(ctx_, 2, changed, "MINE"));
  std::vector<std::string> lines = *ReadSectionItems(PathOf("user.dat"), "[INSULATION DATA]");
  EXPECT_EQ(lines, (std::vector<std::string>{changed.BuildData(), InsulationLine("wool", "9"), changed.BuildData()}));
  EXPECT_EQ(library_.Insulations[3].Name, "Renamed");
  EXPECT_EQ(library_.Insulations[3].CurveFitConstant(0, 0), 3.0f);  // only the name changes in memory
  EXPECT_EQ(backups_, 1);

  int16_t status = 5;
  RenameInsulationInDatabase(ctx_, 2, "WOOL", "Felt", status);
  EXPECT_EQ(status, 0);
  lines = *ReadSectionItems(PathOf("user.dat"), "[INSULATION DATA]");
  EXPECT_EQ(lines[1], InsulationLine("Felt", "9"));
  EXPECT_EQ(library_.Insulations[1].Name, "Felt");  // the first entry of that name, the internal one

  ASSERT_TRUE(DeleteInsulationFromDatabase(ctx_, 2, "renamed"));
  lines = *ReadSectionItems(PathOf("user.dat"), "[INSULATION DATA]");
  EXPECT_EQ(lines, (std::vector<std::string>{InsulationLine("Felt", "9")}));
  ASSERT_EQ(library_.InsulationCount(), 4);
  EXPECT_EQ(library_.Insulations[3].Name, "Mine");  // the last entry moved into the freed slot
  EXPECT_TRUE(ReadBytes(dir_ / "user.dat").find("[ADDITIONAL LOSSES]\r\nNumber= 0\r\n") != std::string::npos);
}

TEST_F(InsulationSectionTest, WritersNeedTheSection) {
  ConnectStandard();
  testing::WriteBytes(dir_ / "user.dat", CrLf({"KORVI LOCAL USER DATABASE", "[Fluid List]", "Number= 0"}));
  const std::string before = ReadBytes(dir_ / "user.dat");
  int16_t status = 0;
  RenameInsulationInDatabase(ctx_, 2, "Mine", "Other", status);
  EXPECT_EQ(status, -1);
  EXPECT_FALSE(DeleteInsulationFromDatabase(ctx_, 2, "Mine"));
  EXPECT_EQ(library_.InsulationCount(), 5);

  CInsulation x;
  x.Name = "X";
  messages_.Expect("Error changing custom Insulation in database:");
  EXPECT_FALSE(ChangeInsulationInDatabase(ctx_, 2, x, "Mine"));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), before);
  EXPECT_EQ(library_.InsulationCount(), 2);  // read again: the user file has no section now
  EXPECT_EQ(messages_.Boxes().size(), 1u);

  // A count line that does not read stops an add; the file stays as it was.
  testing::WriteBytes(dir_ / "user.dat", CrLf({"KORVI LOCAL USER DATABASE", "[INSULATION DATA]", "Count= 2"}));
  messages_.Expect("Error adding custom Insulation to database:");
  EXPECT_FALSE(AddInsulationToDatabase(ctx_, x));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), CrLf({"KORVI LOCAL USER DATABASE", "[INSULATION DATA]", "Count= 2"}));
}

}  // namespace
}  // namespace korvi
