// Data that a database file must keep when one of its sections is written
// back: a material holding only physical properties, quoted insulation
// names, indented section headers, a short section at the end of a file,
// and size and type names that differ only in letter case.

#include "files/databases/database_file.h"
#include "files/databases/insulation_section.h"
#include "files/databases/material_section.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi {
namespace {

using testing::CrLf;
using testing::ReadBytes;

const std::string kProps =
    "1,deg. F,500,-100,5,0,lbm/ft3,1,1,490,1,Btu/hr-ft-R,1,3,30,-0.01,1E-06,2,None,1,5,0,0,0,0,0,"
    "3,None,1,5,0,0,0,0,0,4,None,1,5,0,0,0,0,0,0";

std::string InsulationRest(const std::string& density) {
  return ",1,deg. F,600,0,3,0,lbm/ft3,1,1," + density + ",1,Btu/hr-ft-R,1,2,0.02,3E-05,2,Btu/lbm-R,1,1,0.2,0";
}

class SectionRoundTripTest : public testing::DatabaseFixture {
 protected:
  void ConnectUser(const std::vector<std::string>& lines) {
    Connect("internal.dat", CrLf({"QEB DEFAULT INTERNAL DATABASE"}), DBSource::Internal);
    Connect("user.dat", CrLf(lines), DBSource::LocalUser);
    table_.LocalUserDataFile = PathOf("user.dat");
  }
};

// A user material with physical properties and no data set, next to one
// with a size: saving any custom material keeps it and its properties.
TEST_F(SectionRoundTripTest, AMaterialWithOnlyPhysicalPropertiesIsKept) {
  ConnectUser({"USER", "[Pipe Material List]", "Number= 1", "0,Clay,,,,,,,10,,0,1,,0," + kProps, " "});
  ReadMaterialList(ctx_);
  ASSERT_EQ(library_.PipeMaterialCount(), 1);
  ParseMaterialDBLine(library_, "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", 2);
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[Pipe Material List]", "Number= 2", "0,Clay,,,,,,,10,,0,1,,0," + kProps,
                  "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", " "}));
  ReadMaterialList(ctx_);
  const int16_t clay = library_.GetPipeMaterialIndex("Clay");
  ASSERT_GT(clay, 0);
  EXPECT_EQ(library_.PipeMaterial(clay)->CurveFitConstant(0, 0), 490.0f);
  EXPECT_EQ(library_.PipeMaterial(clay)->CurveFitConstant(1, 2), 1e-06f);

  // A material of another database writes nothing into the user file.
  CPipeMaterial& other = *library_.PipeMaterial(clay);
  other.MSTSourceDBIndex = 1;
  EXPECT_EQ(other.BuildData(2, 0), "");
}

// A name between quotes may hold a comma: it is found with its data, and
// the writers keep it whole (written with the comma marker of record fields).
TEST_F(SectionRoundTripTest, QuotedInsulationNamesKeepTheirComma) {
  ConnectUser({"USER", "[INSULATION DATA]", "Number= 2", "\"Glass, wool\"" + InsulationRest("7"),
               "Cork" + InsulationRest("9"), " "});
  ReadInsulationNames(ctx_);
  ASSERT_EQ(library_.InsulationCount(), 2);
  EXPECT_EQ(library_.Insulations[1].Name, "Glass, wool");
  EXPECT_EQ(library_.Insulations[1].CurveFitConstant(0, 0), 7.0f);
  EXPECT_EQ(library_.Insulations[1].TemperatureUnits, "deg. F");

  CInsulation loaded;
  int16_t status = -5;
  CopyInsulationFromLibrary(ctx_, "glass, WOOL", loaded, 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(loaded.CurveFitConstant(0, 0), 7.0f);

  // Changing it writes the name with the comma marker; it reads back whole.
  loaded.SetCurveFitConstant(0, 0, 7.5f);
  ASSERT_TRUE(ChangeInsulationInDatabase(ctx_, 2, loaded, "Glass, wool"));
  const std::string file = ReadBytes(dir_ / "user.dat");
  EXPECT_NE(file.find("Glass\x15 wool,1,deg. F"), std::string::npos) << file;
  ReadInsulationNames(ctx_);
  ASSERT_EQ(library_.InsulationCount(), 2);
  EXPECT_EQ(library_.Insulations[1].Name, "Glass, wool");
  EXPECT_EQ(library_.Insulations[1].CurveFitConstant(0, 0), 7.5f);

  // Renaming keeps the rest of the line.
  RenameInsulationInDatabase(ctx_, 2, "GLASS, WOOL", "Wool, glass", status);
  EXPECT_EQ(status, 0);
  ReadInsulationNames(ctx_);
  EXPECT_EQ(library_.Insulations[1].Name, "Wool, glass");
  EXPECT_EQ(library_.Insulations[1].CurveFitConstant(0, 0), 7.5f);
  EXPECT_TRUE(DeleteInsulationFromDatabase(ctx_, 2, "wool, glass"));
  ReadInsulationNames(ctx_);
  ASSERT_EQ(library_.InsulationCount(), 1);
  EXPECT_EQ(library_.Insulations[1].Name, "Cork");
}

// An indented header ends the section before it like any other header.
TEST_F(SectionRoundTripTest, AnIndentedHeaderIsNotSwallowed) {
  ConnectUser({"USER", "[Pipe Material List]", "Number= 1", "0,Old,1 inch,A,1,inches,0,None,10,,0,1,,0",
               "  [INSULATION DATA]", "Number= 1", "Cork" + InsulationRest("9")});
  ParseMaterialDBLine(library_, "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", 2);
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[Pipe Material List]", "Number= 1", "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0",
                  " ", "[INSULATION DATA]", "Number= 1", "Cork" + InsulationRest("9")}));
  ReadInsulationNames(ctx_);
  ASSERT_EQ(library_.InsulationCount(), 1);
  EXPECT_EQ(library_.Insulations[1].Name, "Cork");
}

// A section at the end of a file holding fewer lines than its count: a
// writer appends a section after it, and the short section still reads as
// the lines it holds, never as the blank line and the header after them.
TEST_F(SectionRoundTripTest, AShortSectionEndsAtTheNextHeader) {
  ConnectUser({"USER", "[INSULATION DATA]", "Number= 3", "Cork" + InsulationRest("9"), "Felt" + InsulationRest("5")});
  ParseMaterialDBLine(library_, "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", 2);
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  const std::string written = ReadBytes(dir_ / "user.dat");
  EXPECT_EQ(written, CrLf({"USER", "[INSULATION DATA]", "Number= 3", "Cork" + InsulationRest("9"),
                           "Felt" + InsulationRest("5"), " ", "[Pipe Material List]", "Number= 1",
                           "0,PVC,1 inch,40,1.049,inches,0.133,inches,10,,0,1,,0", " "}));
  ReadInsulationNames(ctx_);
  ASSERT_EQ(library_.InsulationCount(), 2);
  EXPECT_EQ(library_.Insulations[2].Name, "Felt");
  ReadMaterialList(ctx_);
  EXPECT_GT(library_.GetPipeMaterialIndex("PVC"), 0);

  // The short section is not rewritten: the user is told, the file stays.
  messages_.Expect("Error adding custom Insulation to database:");
  CInsulation added;
  added.Name = "Foam";
  EXPECT_FALSE(AddInsulationToDatabase(ctx_, added));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), written);

  // Reading a section stops before the next header and leaves it unread.
  TextInputFile file;
  file.OpenText(CrLf({"[A]", "Number= 4", "a", "b", "", "  [B]  ", "Number= 0"}));
  int16_t count = 0;
  ASSERT_TRUE(FindSectionCount(file, "[A]", count));
  EXPECT_EQ(ReadSectionLines(file, count), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(file.ReadLine(), "  [B]  ");
  // Blank lines are passed over; the count is of items.
  file.OpenText(CrLf({"[A]", "Number= 2", "a", " ", "b", "c"}));
  ASSERT_TRUE(FindSectionCount(file, "[A]", count));
  EXPECT_EQ(ReadSectionLines(file, count), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(file.ReadLine(), "c");
}

// Lines naming a size or type in another letter case belong to the item
// the look-up finds, so their data are found and written back.
TEST_F(SectionRoundTripTest, SizeAndTypeNamesDifferingInCaseAreOneItem) {
  ConnectUser({"USER", "[Pipe Material List]", "Number= 2",
               "0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,,0,1,,0",
               "0,Steel,2 INCH,std,2.067,inches,0.154,inches,10,Rough,1,Rough,0,0.01,inches,1,,0", " "});
  ReadMaterialList(ctx_);
  const CPipeMaterial& steel = *library_.PipeMaterial(library_.GetPipeMaterialIndex("Steel"));
  ASSERT_EQ(steel.NumSizes(), 1);
  ASSERT_EQ(steel.PipeSize(1)->NumTypes(), 1);
  const MSTIndices found = library_.GetMSTIndices("Steel", "2 Inch", "Std");
  EXPECT_EQ(found.Size, 1);
  EXPECT_EQ(found.Type, 1);
  EXPECT_EQ(steel.PipeSize(1)->PipeType(1)->NumFrictionDataSets(-1, -1), 1);
  ASSERT_TRUE(AddPipeMaterialToDatabase(ctx_));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[Pipe Material List]", "Number= 1",
                  "0,Steel,2 inch,STD,2.067,inches,0.154,inches,10,Rough,1,Rough,0,0.01,inches,1,,0", " "}));
}

}  // namespace
}  // namespace korvi
