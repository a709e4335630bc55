#include "platform/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace korvi {
namespace {

using Kind = WorkbookCell::Kind;

std::string Fixture(const std::string& name) {
  return std::string(KORVI_SOURCE_DIR) + "/tests/platform/fixtures/" + name;
}

// A workbook written the way spreadsheet programs write them (shared
// strings, rich text, absolute targets, cells without references).
TEST(WorkbookReader, ReadsEveryKindOfStoredValue) {
  const Workbook book = Workbook::Open(Fixture("reader_fixture.xlsx"));
  EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Notes", "QEB Transfer"}));
  const auto sheet = book.ReadSheet("QEB Transfer");
  ASSERT_TRUE(sheet.has_value());
  EXPECT_EQ(sheet->Cell(1, 1), WorkbookCell::Text("Apply"));
  // Rich text runs join; the phonetic hint is no part of the text.
  EXPECT_EQ(sheet->Cell(1, 2), WorkbookCell::Text("Rich text"));
  // UTF-8 in the file, Windows-1252 in the program.
  EXPECT_EQ(sheet->Cell(1, 3), WorkbookCell::Text("Caf\xE9 \x80" "5"));
  EXPECT_EQ(sheet->Cell(2, 1), WorkbookCell::Number(0.0015));
  EXPECT_EQ(sheet->Cell(2, 2), WorkbookCell::Boolean(true));
  EXPECT_EQ(sheet->Cell(2, 3).kind, Kind::Error);
  EXPECT_EQ(sheet->Cell(2, 3).text, "#N/A");
  EXPECT_EQ(sheet->Cell(2, 4), WorkbookCell::Text("inline & text"));
  EXPECT_EQ(sheet->Cell(2, 5), WorkbookCell::Text("AB"));
  // A formatted cell without a value is empty, as is a cell never stored.
  EXPECT_EQ(sheet->Cell(2, 6).kind, Kind::Empty);
  EXPECT_EQ(sheet->Cell(40, 40).kind, Kind::Empty);
  // A row and cells without references follow the ones before them.
  EXPECT_EQ(sheet->Cell(3, 1), WorkbookCell::Number(-42));
  EXPECT_EQ(sheet->Cell(3, 2), WorkbookCell::Boolean(false));
  EXPECT_EQ(sheet->Cell(7, 3), WorkbookCell::Number(123456789012.0));
  EXPECT_EQ(sheet->LastRow(), 7);
}

TEST(WorkbookReader, SheetNamesCompareWithoutLetterCase) {
  const Workbook book = Workbook::Open(Fixture("reader_fixture.xlsx"));
  EXPECT_TRUE(book.HasSheet("qeb transfer"));
  EXPECT_TRUE(book.ReadSheet("NOTES").has_value());
  EXPECT_EQ(book.ReadSheet("NOTES")->LastRow(), 0);
  EXPECT_FALSE(book.HasSheet("QEB Transfers"));
  EXPECT_FALSE(book.ReadSheet("Missing").has_value());
}

TEST(WorkbookReader, FailuresNameTheFileAndTheReason) {
  testing::TempFolder dir;
  const std::string missing = (dir.Path() / "none.xlsx").string();
  try {
    Workbook::Open(missing);
    FAIL() << "a missing workbook opened";
  } catch (const WorkbookError& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos);
  }
  const std::string text = (dir.Path() / "plain.xlsx").string();
  std::ofstream(text) << "Name,Value\n";
  try {
    Workbook::Open(text);
    FAIL() << "a text file opened as a workbook";
  } catch (const WorkbookError& e) {
    EXPECT_NE(std::string(e.what()).find("not a spreadsheet workbook"), std::string::npos);
  }
  EXPECT_THROW(Workbook::Open(dir.Path().string()), WorkbookError);
}

TEST(WorkbookWriter, WrittenWorkbookReadsBackCellForCell) {
  testing::TempFolder dir;
  Worksheet data("QEB Transfer");
  data.SetCell(1, 2, WorkbookCell::Text("Apply"));
  data.SetCell(2, 2, WorkbookCell::Text("Y"));
  data.SetCell(2, 3, WorkbookCell::Number(1));
  data.SetCell(2, 7, WorkbookCell::Number(2.2000000000000002));
  data.SetCell(3, 28, WorkbookCell::Text("<a & \"b\"> \xE9"));
  data.SetCell(4, 1, WorkbookCell::Boolean(true));
  data.SetCell(5, 1, WorkbookCell::Number(-1.25e-30));
  Worksheet other("Other");
  const std::string path = (dir.Path() / "book.xlsx").string();
  WriteWorkbook(path, {other, data});
  const Workbook book = Workbook::Open(path);
  EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"Other", "QEB Transfer"}));
  const auto back = book.ReadSheet("QEB Transfer");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Cells(), data.Cells());
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(WorkbookCellRefs, ColumnsAndReferences) {
  struct Case {
    const char* ref;
    bool ok;
    int32_t row, col;
  };
  // clang-format off
  const Case cases[] = {
      {"A1", true, 1, 1}, {"b12", true, 12, 2}, {"Z3", true, 3, 26}, {"AA10", true, 10, 27},
      {"XFD1048576", true, 1048576, 16384}, {"A0", false, 0, 0}, {"12", false, 0, 0}, {"A", false, 0, 0},
      {"A1B", false, 0, 0}, {"XFE1", false, 0, 0}, {"", false, 0, 0}};
  // clang-format on
  for (const auto& c : cases) {
    int32_t r = 0, col = 0;
    EXPECT_EQ(ParseWorkbookCellRef(c.ref, r, col), c.ok) << c.ref;
    if (c.ok) {
      EXPECT_EQ(r, c.row) << c.ref;
      EXPECT_EQ(col, c.col) << c.ref;
      if (std::string(c.ref) != "b12") {
        EXPECT_EQ(WorkbookColumnName(col) + std::to_string(r), c.ref);
      }
    }
  }
  EXPECT_EQ(WorkbookColumnName(0), "");
  EXPECT_EQ(WorkbookColumnName(702), "ZZ");
  EXPECT_EQ(WorkbookColumnName(703), "AAA");
}

}  // namespace
}  // namespace korvi
