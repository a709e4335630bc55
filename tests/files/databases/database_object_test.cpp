// The connection object: its info string, section flags and their working
// copy, cost data, the section scan and the file checks.

#include "database_fixture.h"
#include "files/databases/database_object.h"

namespace korvi::testing {
namespace {

class DatabaseObjectTest : public DatabaseFixture {};

TEST_F(DatabaseObjectTest, InfoStringFormsReadAsTheyShould) {
  struct Case {
    const char* info;
    const char* description;
    int16_t category;
    int16_t source;
    bool deleted;
    const char* file;
  };
  const Case cases[] = {
      // No comma: the oldest form, 15 characters then the description.
      {"XXXXXXXXXXXXXXXMy Old Database", "My Old Database", 1, 3, false, "None"},
      // Ends after the description: a new object's category and source type.
      {"0,Short One", "Short One", 1, 4, false, "None"},
      {"-2,Removed DB,1,4,None,r.dat,None", "Removed DB", 1, 4, true, "r.dat"},
      // A pair for section 25 is read and dropped.
      {"2,25,1,1,1,Pairs DB,1,2,None,p.dat,None", "Pairs DB", 1, 2, false, "p.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    CDatabaseObject db;
    db.ParseDBInfo(c.info, "");
    EXPECT_EQ(db.Description(), c.description);
    EXPECT_EQ(db.DBCategory(), c.category);
    EXPECT_EQ(db.DBSourceType(), c.source);
    EXPECT_EQ(db.DBDeletedFlag, c.deleted);
    EXPECT_EQ(db.FileName(), c.file);
  }
  CDatabaseObject pairs;
  pairs.ParseDBInfo("2,25,1,1,1,Pairs DB,1,2,None,p.dat,None", "");
  EXPECT_EQ(pairs.DBField(1), 1);
  EXPECT_EQ(pairs.DBField(2), -1);
}

TEST_F(DatabaseObjectTest, PairsAreWrittenInSectionOrderAndCostDataRoundTrips) {
  CDatabaseObject db;
  db.ParseDBInfo("3,20,1,1,1,4,2,Mixed,1,4,None,C:\\data\\mixed.dat,None", "");
  EXPECT_EQ(db.BuildDBString(), "3,1,1,4,2,20,1,Mixed,1,4,None,mixed.dat,None");

  CDatabaseObject cost;
  cost.ParseDBInfo("1,12,1,Costs,2,4,Eng DB,c.cst,e.dat,2,1.5,2", "");
  EXPECT_FLOAT_EQ(cost.UserCostMultiplier(1), 1.5f);
  EXPECT_FLOAT_EQ(cost.UserCostMultiplier(2), 2.0f);
  EXPECT_FLOAT_EQ(cost.UserCostMultiplier(3), 0.0f);  // two stored: the rest are 0
  EXPECT_EQ(cost.DBParentFileName(), "e.dat");         // no finder: the stored name
  CDatabaseObject plain;
  plain.ParseDBInfo("0,Costs,2,4,Eng DB,c.cst,e.dat", "");
  EXPECT_FLOAT_EQ(plain.UserCostMultiplier(7), 1.0f);  // none stored: all stay 1
  cost.SetScaleTableFlag(4, 1);
  CDatabaseObject back;
  back.ParseDBInfo(cost.BuildDBString(), "");
  EXPECT_EQ(back.BuildDBString(), cost.BuildDBString());
  EXPECT_EQ(back.ScaleTableFlag(4), 1);
  EXPECT_EQ(back.ScaleTableFlag(5), 1);
}

TEST_F(DatabaseObjectTest, WorkingFlagsOfSingleProviderSections) {
  CDatabaseObject db;
  db.ParseDBInfo("0,D,1,4,None", "");  // every section absent
  db.SetDBField(4, 0);
  db.SetDBField(11, 0);
  db.InitTempFields();
  EXPECT_TRUE(db.SetTempField(4, 1));
  EXPECT_FALSE(db.SetTempField(11, 1));
  EXPECT_FALSE(db.SetTempField(4, 0));
  db.SetTempField(5, 1);  // absent: stays absent
  EXPECT_EQ(db.GetTempField(5), -1);
  db.SetTempField(4, 1);
  EXPECT_TRUE(db.TransferTempFields());
  EXPECT_EQ(db.DBField(4), 1);
  EXPECT_FALSE(db.TransferTempFields());
}

TEST_F(DatabaseObjectTest, ScanFindsSectionsAndRenamesAPumpList) {
  WriteBytes(dir_ / "old.dat", CrLf({"Old Pumps", "[Pump List]", "Number= 0", "[fluid list]", "Number= 0"}));
  CDatabaseObject db;
  db.ParseDBInfo("1,1,1,Old Pumps,1,4,None", PathOf("old.dat"));
  EXPECT_EQ(db.DBField(1), 1);  // stored pair kept
  EXPECT_EQ(db.DBField(2), 0);  // found
  EXPECT_EQ(db.DBField(3), -1);
  EXPECT_EQ(ReadBytes(dir_ / "old.dat"),
            CrLf({"Old Pumps", "[Compressor/Fan List]", "Number= 0", "[fluid list]", "Number= 0"}));
}

TEST_F(DatabaseObjectTest, ValidDatabaseFiles) {
  struct Case {
    std::vector<std::string> lines;
    bool valid;
  };
  const Case cases[] = {
      {{"Only A Title"}, true},
      {{"Title", " "}, true},
      {{"Title", "some text", "more text"}, false},
      {{"Title", "[Valve List]", "Number= 0"}, true},
  };
  for (const Case& c : cases) {
    WriteBytes(dir_ / "v.dat", CrLf(c.lines));
    CDatabaseObject db;
    db.ParseDBInfo("0," + c.lines[0] + ",1,4,None", PathOf("v.dat"));
    EXPECT_EQ(db.IsValidDBFile(app_.ApplicationTitle), c.valid) << c.lines.size();
  }
}

TEST_F(DatabaseObjectTest, SectionListsOfAFile) {
  WriteBytes(dir_ / "s.dat", CrLf({"S", "[Valve List]", "Number= 0", "[compressor/fan list]", "Number= 0",
                                   "[INSULATION DATA]", "Number= 0"}));
  CDatabaseObject db;
  const auto plain = db.FillDBSections(-1, PathOf("s.dat"), false);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0], (std::pair<std::string, int32_t>("Components", 2)));
  EXPECT_EQ(plain[1], (std::pair<std::string, int32_t>("Insulation Materials", 16)));
  const auto types = db.FillDBSections(-1, PathOf("s.dat"), true);
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[0], (std::pair<std::string, int32_t>("Components - [Valve List]", 208)));
  EXPECT_EQ(types[1].second, 217);
}

}  // namespace
}  // namespace korvi::testing
