#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_pdf_printer.h"
#include "qt_app.h"
#include "support/temp_folder.h"

namespace korvi::qt {
namespace {

TEST(QtPdfLinePrinter, WritesAPdfFileWithPageBreaks) {
  korvi::testing::EnsureQtApp();
  korvi::testing::TempFolder dir;
  const std::filesystem::path pdf = dir.Path() / "report.pdf";
  QtPdfLinePrinter printer(pdf.string());
  std::vector<std::string> lines(200, "A line of the report");
  ASSERT_TRUE(PrintLines(printer, "Output - Korvi", lines));
  std::ifstream in(pdf, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  int pages = 0;
  for (size_t at = bytes.find("/Type /Page\n"); at != std::string::npos; at = bytes.find("/Type /Page\n", at + 1)) ++pages;
  for (size_t at = bytes.find("/Type /Page "); at != std::string::npos; at = bytes.find("/Type /Page ", at + 1)) ++pages;
  for (size_t at = bytes.find("/Type /Page\r"); at != std::string::npos; at = bytes.find("/Type /Page\r", at + 1)) ++pages;
  EXPECT_GE(pages, 3) << "200 lines do not fit on two Letter pages";
}

}  // namespace
}  // namespace korvi::qt
