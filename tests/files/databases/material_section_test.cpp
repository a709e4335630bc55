// The pipe material section: record lines read and built back unchanged,
// merging lines of several databases into the tree, and the local user
// database's section written back from the library.

#include "files/databases/database_file.h"
#include "files/databases/material_section.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi {
namespace {

using testing::CrLf;
using testing::ReadBytes;

const std::string kProps =
    "1,deg. F,500,-100,5,0,lbm/ft3,1,1,490,1,Btu/hr-ft-R,1,3,30,-0.01,1E-06,2,None,1,5,0,0,0,0,0,"
    "3,None,1,5,0,0,0,0,0,4,None,1,5,0,0,0,0,0,0";

class MaterialSectionTest : public testing::DatabaseFixture {
 protected:
  MaterialSectionTest() {
    CDatabaseObject internal, user, external;
    internal.SetUp(PathOf("internal.dat"), "QEB DEFAULT INTERNAL DATABASE", DBSource::Internal);
    user.SetUp(PathOf("user.dat"), "KORVI LOCAL USER DATABASE", DBSource::LocalUser);
    external.SetUp(PathOf("external.dat"), "SHARED", DBSource::SharedExternal);
    table_.Add(internal);
    table_.Add(user);
    table_.Add(external);
  }
};

// Every kind of line the library writes, read into an empty library for one
// database and written back.
TEST_F(MaterialSectionTest, RecordLinesParseAndBuildBackIdentical) {
  const std::vector<std::string> blocks[] = {
      {"0,Steel,,,,,,,10,Standard,2,Standard,0,0.0018,inches,Old,3,120,None,1,Lag,1,Lag,Mineral Wool,2,inches," +
           kProps,
       "0,Steel,2 inch,,,,,,10,Rough,1,Rough,0,0.01,inches,1,Lag,0",
       "0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,Rough,0,1,Lag,0",
       "0,Steel,2 inch,Lined,1.9,inches,0,None,10,Lined,1,Lined,2,0,None,1,Lag,1,Thin,Cellular Glass,0.5,inches"},
      {"4,Duct,,,,,,,14,,,,,Galv,1,Galv,0,0.006,inches,1,,0," + kProps,
       "4,Duct,10x6,,,,,,14,,,,,Galv,0,1,Wrap,1,Wrap,Elastomeric Foam,1,inches",
       "4,Duct,10x6,Galv,7.5,inches,0.04,inches,14,10,inches,6,inches,Galv,0,1,Wrap,0"},
      {"2,Odd,Small,A,0.5,feet,0,None,14,0.5,feet2,4,feet,Own,1,Own,8,0,None,1,,0"},
      {"3,Coil,1 inch,K,0.995,inches,0,None,14,24,inches,0,,Own,1,Own,7,0,None,1,,0"},
  };
  for (const auto& lines : blocks) {
    PipeLibrary library(table_, &converter_);
    for (const std::string& line : lines) ParseMaterialDBLine(library, line, 2);
    const std::vector<std::string> built = library.MaterialDBLines(2);
    EXPECT_EQ(built, lines);
  }
}

TEST_F(MaterialSectionTest, LinesOfSeveralDatabasesMerge) {
  // Type line first: it creates the material with its geometry.
  ParseMaterialDBLine(library_, "0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,,0,1,,0", 1);
  ParseMaterialDBLine(library_, "4,STEEL,2 inch,STD,9,feet,0.2,feet,14,1,inches,1,inches,,0,1,,0", 2);
  ParseMaterialDBLine(library_, "0,Steel,2 inch,XS,1.939,inches,0.218,inches,10,,0,1,,0", 2);
  ParseMaterialDBLine(library_, ",Steel,,,", 2);
  ParseMaterialDBLine(library_, "0,,2 inch,STD", 2);  // no material name: nothing
  ASSERT_EQ(library_.PipeMaterialCount(), 1);
  const CPipeMaterial& steel = *library_.PipeMaterial(1);
  EXPECT_EQ(steel.Name, "Steel");
  EXPECT_EQ(steel.Geometry, 0);
  EXPECT_EQ(steel.MSTSourceDBIndex, 1);
  const CPipeType& std2 = *steel.PipeSize(1)->PipeType(1);
  EXPECT_EQ(std2.ID, 2.067f);  // the first database keeps its dimensions
  EXPECT_EQ(std2.IDUnits, "inches");
  EXPECT_EQ(std2.WallThicknessUnits(), "inches");
  EXPECT_EQ(std2.NonCylinder1, 1.0f);  // held nothing yet: taken
  EXPECT_EQ(std2.MSTSourceDBIndex, 1);
  EXPECT_EQ(steel.PipeSize(1)->PipeType(2)->MSTSourceDBIndex, 2);
  EXPECT_EQ(steel.PipeSize(1)->MSTSourceDBIndex, 1);

  // A material first supplied by the local user database passes to a shared
  // external database that also supplies it; not the other way round.
  ParseMaterialDBLine(library_, "0,Copper,,,,,,,10,,1,Drawn,0,6E-05,inches,1,,0", 2);
  ParseMaterialDBLine(library_, "0,copper,,,,,,,10,,1,Other,0,1E-04,inches,1,,0", 3);
  EXPECT_EQ(library_.PipeMaterial(2)->MSTSourceDBIndex, 3);
  ParseMaterialDBLine(library_, "0,copper,,,,,,,10,,0,1,,0", 2);
  EXPECT_EQ(library_.PipeMaterial(2)->MSTSourceDBIndex, 3);
  EXPECT_EQ(library_.PipeMaterial(2)->FrictionDataSetDefault(), "Drawn");
}

TEST_F(MaterialSectionTest, ReadsConnectedSectionsInTableOrder) {
  testing::WriteBytes(dir_ / "internal.dat",
                      CrLf({"QEB DEFAULT INTERNAL DATABASE", "[INSULATION DATA]", "Number= 0", "[pipe material list]",
                            "  Number  =  1", "0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,,0,1,,0"}));
  testing::WriteBytes(dir_ / "user.dat", CrLf({"USER", "[Pipe Material List]", "Number= 2",
                                               "0,Steel,2 inch,STD,3,inches,0,None,10,,0,1,,0",
                                               "0,Steel,2 inch,Mine,2,inches,0,None,10,,0,1,,0"}));
  testing::WriteBytes(dir_ / "external.dat",
                      CrLf({"SHARED", "[Pipe Material List]", "number= 1", "0,Glass,1,1,1,inches,0,None,10,,0,1,,0"}));
  ReadMaterialList(ctx_);
  ASSERT_EQ(library_.PipeMaterialCount(), 1);  // the external count line has the wrong key
  const CPipeSize& size = *library_.PipeMaterial(1)->PipeSize(1);
  ASSERT_EQ(size.NumTypes(), 2);
  EXPECT_EQ(size.PipeType(1)->ID, 2.067f);
  EXPECT_EQ(size.PipeType(2)->MSTSourceDBIndex, 2);

  table_.Databases[2].SetDBField(DBSection::PipeMaterials, DBFlag::Inactive);
  ReadMaterialList(ctx_);
  EXPECT_EQ(library_.PipeMaterial(1)->PipeSize(1)->NumTypes(), 1);
}

TEST_F(MaterialSectionTest, UserSectionIsWrittenBackByteIdentical) {
  const std::string internal = CrLf({"QEB DEFAULT INTERNAL DATABASE", "[Pipe Material List]", "Number= 2",
                                     "0,Steel,,,,,,,10,Standard,1,Standard,0,0.0018,inches,1,,0," + kProps,
                                     "0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,Standard,0,1,,0"});
  // As the writers leave a file: lines outside the rewritten section trimmed,
  // a line holding one blank after it, types in library order.
  const std::string user = CrLf({"KORVI LOCAL USER DATABASE", "[Fluid List]", "Number= 1", "Air,0,Air", "",
                                 "[Pipe Material List]", "Number= 4",
                                 "0,Steel,,,,,,,10,Mine,1,Mine,0,0.003,inches,1,,0," + kProps,
                                 "0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,Mine,1,Corroded,0,0.02,inches,1,,0",
                                 "0,Steel,2 inch,Own,2,inches,0.1,inches,10,Mine,0,1,,0",
                                 "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", " ", "[INSULATION DATA]",
                                 "Number= 0"});
  testing::WriteBytes(dir_ / "internal.dat", internal);
  testing::WriteBytes(dir_ / "user.dat", user);
  ReadMaterialList(ctx_);
  EXPECT_EQ(library_.CountMaterialDBLines(2), 4);
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), user);
  EXPECT_EQ(ReadBytes(dir_ / "internal.dat"), internal);
  EXPECT_EQ(backups_, 1);
}

TEST_F(MaterialSectionTest, WriterAppendsAMissingSectionAndEmptiesAnOldOne) {
  testing::WriteBytes(dir_ / "user.dat", CrLf({"USER", "  [Fluid List]  ", "Number= 0"}));
  ParseMaterialDBLine(library_, "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", 2);
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[Fluid List]", "Number= 0", " ", "[Pipe Material List]", "Number= 1",
                  "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", " "}));

  // The old section's lines go; the copied separator line comes back trimmed.
  library_.ClearPipeMaterialTable();
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[Fluid List]", "Number= 0", "", "[Pipe Material List]", "Number= 0", " "}));
}

// Everything after the rewritten section is copied trimmed, the header that
// ends the old section included.
TEST_F(MaterialSectionTest, LinesAfterTheRewrittenSectionComeBackTrimmed) {
  testing::WriteBytes(dir_ / "user.dat",
                      CrLf({"USER", "[Pipe Material List]", "Number= 1", "0,Old,1 inch,A,1,inches,0,None,10,,0,1,,0",
                            "[INSULATION DATA]   ", "Number= 0  ", "  "}));
  ParseMaterialDBLine(library_, "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", 2);
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[Pipe Material List]", "Number= 1", "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0",
                  " ", "[INSULATION DATA]", "Number= 0", ""}));
}

TEST_F(MaterialSectionTest, FailedWriteLeavesTheFileAndTellsTheUser) {
  // The local user database's path names a folder: the copy cannot replace it.
  std::filesystem::create_directories(dir_ / "user.dat");
  ParseMaterialDBLine(library_, "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", 2);
  messages_.Expect("Error adding custom pipe material to database:");
  EXPECT_FALSE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "user.dat"));
  EXPECT_EQ(messages_.Boxes().back().style & msg::Exclamation, msg::Exclamation);
  EXPECT_EQ(library_.PipeMaterialCount(), 0);  // the libraries were read again
  EXPECT_EQ(backups_, 0);
}

}  // namespace
}  // namespace korvi
