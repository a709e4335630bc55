#include "output/window/window_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/text/number_conversion.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

// A window with one General list, one pipe grid and one junction grid.
class FakeWindow : public ExportableWindow {
 public:
  FakeWindow() : generalTabs_("TBS_OutputGeneral"), pipeTabs_("TBS_OutputPipes"), jctTabs_("TBS_OutputJunctions") {
    generalTabs_.AddTab("General", "General");
    pipeTabs_.AddTab("Pipes", "Pipes");
    jctTabs_.AddTab("All Junctions", "All Junctions");
    jctTabs_.AddTab("Loss", "Junction Loss Table");
    general_.AddItem("Line one");
    general_.AddItem("");
    general_.AddItem("Line two");
    pipes_.SetRows(2);
    pipes_.SetCols(3);
    pipes_.SetTextMatrix(0, 0, "Pipe");
    pipes_.SetTextMatrix(0, 1, "P Static In\r\n(psia)");
    pipes_.SetTextMatrix(0, 2, "Name");
    pipes_.SetTextMatrix(1, 0, "1");
    pipes_.SetTextMatrix(1, 1, "12.5");
    pipes_.SetTextMatrix(1, 2, "Main, \"east\"");
    junctions_.SetRows(1);
    junctions_.SetCols(1);
    junctions_.SetTextMatrix(0, 0, "Jct");
    loss_.SetRows(1);
    loss_.SetCols(1);
    loss_.SetTextMatrix(0, 0, "Loss");
  }
  std::vector<PrintFormatEntry> PrintFormats(PrintKind kind) const override {
    switch (kind) {
      case PrintKind::General:
        return {{"General", true, 1}};
      case PrintKind::Pipe:
        return {{"Pipes", true, 2}, {"Hidden", true, 2}};
      case PrintKind::Junction:
        return {{"All Junctions", true, 2}, {"Junction Loss Table", true, 2}};
      default:
        return {};
    }
  }
  PrintSectionControls SectionControls(PrintKind kind, int index) const override {
    switch (kind) {
      case PrintKind::General:
        return {&general_, nullptr, &generalTabs_, false};
      case PrintKind::Pipe:
        return {nullptr, &pipes_, &pipeTabs_, false};
      case PrintKind::Junction:
        return {nullptr, index == 0 ? &junctions_ : &loss_, &jctTabs_, false};
      default:
        return {};
    }
  }
  const TabControl* JunctionTabs() const override { return &jctTabs_; }

 private:
  TabControl generalTabs_, pipeTabs_, jctTabs_;
  ListBox general_{"LST_GeneralOutput"};
  Grid pipes_, junctions_, loss_;
};

TEST(WindowExportTest, CellsAndNumbers) {
  EXPECT_FALSE(HasNonNumericChar(""));
  EXPECT_FALSE(HasNonNumericChar("-1.5E-03"));
  EXPECT_TRUE(HasNonNumericChar("1,234"));

  ScopedRegionalSymbols us(".", ",");
  Grid g;
  g.SetRows(1);
  g.SetCols(6);
  const char* cells[] = {"1,234", "-0.25", "1.5E-03", "-", "", "a\"b"};
  for (int c = 0; c < 6; ++c) g.SetTextMatrix(0, c, cells[c]);
  EXPECT_EQ(GridToText(g, ",", "\""), "1234,-0.25,1.5E-03,\"-\",,\"a\"\"b\"\r\n");

  ScopedRegionalSymbols de(",", ".");
  g.SetTextMatrix(0, 0, "1.234,5");
  g.SetTextMatrix(0, 1, "-0,25");
  EXPECT_EQ(GridToText(g, ";", "\""), "1234.5;-0.25;\"1.5E-03\";\"-\";;\"a\"\"b\"\r\n");
}

TEST(WindowExportTest, CombinedExportWithBanners) {
  ScopedRegionalSymbols us(".", ",");
  FakeWindow model;
  FakeWindow output;
  WindowExportRequest r;
  r.ModelData = &model;
  r.Output = &output;
  r.SkipJunctionLoss = true;
  const std::string pass =
      "General\r\n\r\n\"Line one\"\r\n\"Line two\"\r\n\r\n\r\n"
      "Pipes\r\n\r\n\"Pipe\",\"P Static In (psia)\",\"Name\"\r\n1,12.5,\"Main, \"\"east\"\"\"\r\n\r\n\r\n"
      "\r\n\r\n"  // the pipe section without a tab
      "All Junctions\r\n\r\n\"Jct\"\r\n\r\n\r\n";
  const std::string expected = std::string(29, '=') + "\r\n== BEGINNING OF INPUT DATA ==\r\n" + std::string(29, '=') +
                               "\r\n\r\n\r\n" + pass + "\r\n\r\n" + std::string(30, '=') +
                               "\r\n== BEGINNING OF OUTPUT DATA ==\r\n" + std::string(30, '=') + "\r\n\r\n\r\n" + pass;
  EXPECT_EQ(BuildWindowExportText(r), expected);

  r.ModelData = nullptr;
  r.SkipJunctionLoss = false;
  r.BatchMode = true;
  const std::string batch = BuildWindowExportText(r);
  EXPECT_EQ(batch.find("BEGINNING"), std::string::npos);
  EXPECT_NE(batch.find("\"Jct\"\r\n\"Loss\"\r\n"), std::string::npos);
  EXPECT_EQ(batch.find("Pipes\r\n"), std::string::npos);
}

TEST(WindowExportTest, FileWrittenWholeOrNotAtAll) {
  testing::TempFolder folder("output-export");
  FakeWindow output;
  WindowExportRequest r;
  r.Output = &output;
  const auto path = (folder / "out.txt").string();
  std::string error;
  ASSERT_TRUE(ExportWindowToTextFile(path, r, &error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), BuildWindowExportText(r));

  const auto bad = (folder / "missing" / "out.txt").string();
  EXPECT_FALSE(ExportWindowToTextFile(bad, r, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(bad));
}

}  // namespace
}  // namespace korvi
