// The database file format: description line, section search, count line,
// and the section rewrite shared by the writers.

#include "common/text/not_specified.h"
#include "files/databases/database_file.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi {
namespace {

using testing::CrLf;
using testing::ReadBytes;
using testing::WriteBytes;

class DatabaseFileTest : public testing::DatabaseFixture {};

TEST_F(DatabaseFileTest, Description) {
  struct Case {
    std::string content;
    std::string description;
  };
  const Case cases[] = {
      {"", "UNTITLED DATABASE"},
      {"\r\nMy DB\r\n", "UNTITLED DATABASE"},
      {"[Fluid List]\r\nNumber= 0\r\n", "UNTITLED DATABASE"},
      {"   \r\n", ""},
      {"  My Database  \n[Fluid List]\n", "My Database"},
  };
  for (const Case& c : cases) {
    WriteBytes(dir_ / "d.dat", c.content);
    EXPECT_EQ(GetDBFileDescription(PathOf("d.dat")), c.description) << c.content;
  }
  EXPECT_EQ(GetDBFileDescription(PathOf("missing.dat")), "UNTITLED DATABASE");
}

TEST_F(DatabaseFileTest, SectionsInAnyOrderAndCountLines) {
  struct Case {
    std::vector<std::string> lines;
    std::optional<std::vector<std::string>> items;
  };
  const Case cases[] = {
      {{"D", "[INSULATION DATA]", "Number= 1", "a", "[Pipe Material List]", "Number= 2", "b", "c"},
       std::vector<std::string>{"b", "c"}},
      {{"D", "  [PIPE MATERIAL LIST]  ", " Number = 1 ", "x"}, std::vector<std::string>{"x"}},
      {{"D", "[Pipe Material List]", "number= 1", "x"}, std::nullopt},  // key case counts
      {{"D", "[Pipe Material List]", "Number 1", "x"}, std::nullopt},
      {{"D", "[Pipe Material List]"}, std::nullopt},
      {{"D", "[Fluid List]", "Number= 0"}, std::nullopt},
      {{"D", "[Pipe Material List]", "Number= 0"}, std::vector<std::string>{}},
  };
  for (const Case& c : cases) {
    WriteBytes(dir_ / "d.dat", CrLf(c.lines));
    EXPECT_EQ(ReadSectionItems(PathOf("d.dat"), "[Pipe Material List]"), c.items) << c.lines[1];
  }
}

TEST_F(DatabaseFileTest, RewriteAddsAtTheEndOfTheSectionAndTrimsCopiedLines) {
  WriteBytes(dir_ / "d.dat", CrLf({"  D  ", "[ADDITIONAL LOSSES]", "Number= 3", " a ", "b", "c", "[Next]", "  z"}));
  SectionEdit add;
  add.AppendWhenMissing = true;
  add.Trailer = {" "};
  add.EditItems = [](const std::vector<std::string>& old) {
    std::vector<std::string> items;
    for (const std::string& l : old) items.push_back(TrimSpaces(l));
    items.push_back("new");
    return items;
  };
  std::string error;
  ASSERT_TRUE(RewriteDatabaseSection(PathOf("d.dat"), "[ADDITIONAL LOSSES]", add, error)) << error;
  EXPECT_EQ(ReadBytes(dir_ / "d.dat"),
            CrLf({"D", "[ADDITIONAL LOSSES]", "Number= 4", "a", "b", "c", "new", " ", "[Next]", "z"}));

  // A count of 32767 cannot grow: the file stays as it was.
  std::vector<std::string> full = {"D", "[ADDITIONAL LOSSES]", "Number= 32767"};
  for (int i = 0; i < 32767; ++i) full.push_back("x");
  WriteBytes(dir_ / "full.dat", CrLf(full));
  EXPECT_FALSE(RewriteDatabaseSection(PathOf("full.dat"), "[ADDITIONAL LOSSES]", add, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadBytes(dir_ / "full.dat"), CrLf(full));

  // A section that claims more lines than the file holds fails as well.
  WriteBytes(dir_ / "short.dat", CrLf({"D", "[ADDITIONAL LOSSES]", "Number= 5", "a"}));
  EXPECT_FALSE(RewriteDatabaseSection(PathOf("short.dat"), "[ADDITIONAL LOSSES]", add, error));
  EXPECT_EQ(ReadBytes(dir_ / "short.dat"), CrLf({"D", "[ADDITIONAL LOSSES]", "Number= 5", "a"}));

  // Writers that do not add need the section.
  SectionEdit keep;
  keep.EditItems = [](const std::vector<std::string>& old) { return old; };
  WriteBytes(dir_ / "none.dat", CrLf({"D", "[Fluid List]", "Number= 0"}));
  EXPECT_FALSE(RewriteDatabaseSection(PathOf("none.dat"), "[ADDITIONAL LOSSES]", keep, error));
  EXPECT_FALSE(RewriteDatabaseSection(PathOf("missing.dat"), "[ADDITIONAL LOSSES]", keep, error));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.dat"));
}

TEST_F(DatabaseFileTest, SectionTable) {
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(DBSection::PipeMaterials), "[Pipe Material List]");
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(DBSection::Insulation), "[INSULATION DATA]");
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(17), "UNDEFINED");
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(22), "UNDEFINED");
  EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(DBSection::VisualPreferences, true), "[VISUAL PREFERENCES");
  EXPECT_EQ(CDatabaseObject::GetDBListNames(20), "Fitting & Losses");
  EXPECT_EQ(CDatabaseObject::GetDBListNames(18), "");
  CDatabaseObject db;
  EXPECT_EQ(db.DBSourceType(), 4);
  EXPECT_EQ(db.FileName(), "None");
  db.SetDBField(3, DBFlag::Inactive);
  db.SetDBField(30, DBFlag::Connected);
  EXPECT_FALSE(db.IsDBFieldConnected(3));
  EXPECT_EQ(db.DBField(30), 0);
}

}  // namespace
}  // namespace korvi
