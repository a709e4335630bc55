// The Show Database window driven headless, the paging of printed lines
// and the batch PDF export.

#include <gtest/gtest.h>

#include "files/databases/output_pdf_export.h"
#include "files/databases/windows/show_database_form.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class ShowDatabaseTest : public DatabaseFixture {
 protected:
  ShowDatabaseTest() {
    WriteBytes(dir_ / "db.dat", CrLf({"Plant Data", "[Pipe Material List]", "Number= 1", "0,Steel,,,", " ",
                                      "[Fluid List]", "Number= 2", "  Air,1", "Water,1", " ", "[Valve List]",
                                      "Number= 1", "V1,16040006", " ", "[Tank List]", "Number= 1", "T1,16040006", " "}));
  }
};

TEST_F(ShowDatabaseTest, SectionsListedAndShownInSectionOrder) {
  ShowDBForm form(app_, {});
  form.Load();
  form.ShowPredefinedFile(PathOf("db.dat"), "Plant Data");
  EXPECT_FALSE(form.BTN_Select.Visible());
  EXPECT_TRUE(form.BTN_Show.Enabled());
  ASSERT_EQ(form.LST_DBSections.ListCount(), 3);  // fluids, one "Components", pipe materials
  EXPECT_EQ(form.LST_DBSections.List(1), "Components");
  // Nothing selected: "Empty".
  form.BTN_Show.Click();
  ASSERT_EQ(form.LST_DBItems.ListCount(), 1);
  EXPECT_EQ(form.LST_DBItems.List(0), "Empty");
  form.LST_DBSections.SetSelected(2, true);
  form.LST_DBSections.SetSelected(0, true);
  form.BTN_Show.Click();
  const int once = form.LST_DBItems.ListCount();
  form.BTN_Show.Click();
  ASSERT_EQ(form.LST_DBItems.ListCount(), once);  // one copy, not two
  std::vector<std::string> shown;
  for (int i = 0; i < once; ++i) shown.push_back(form.LST_DBItems.List(i));
  const auto fluid = std::find(shown.begin(), shown.end(), "Air");
  const auto steel = std::find_if(shown.begin(), shown.end(), [](const std::string& s) { return s.find("Steel") != std::string::npos; });
  ASSERT_NE(fluid, shown.end());  // leading blanks removed
  ASSERT_NE(steel, shown.end());
  EXPECT_LT(fluid, steel);        // section order, not selection order
  // Components: one block per junction type.
  form.BTN_SelectNone.Click();
  EXPECT_EQ(form.LST_DBItems.ListCount(), 0);  // a click on the sections empties the content
  form.LST_DBSections.SetSelected(1, true);
  form.BTN_Show.Click();
  shown.clear();
  for (int i = 0; i < form.LST_DBItems.ListCount(); ++i) shown.push_back(form.LST_DBItems.List(i));
  EXPECT_NE(std::find(shown.begin(), shown.end(), "V1"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "T1"), shown.end());
}

TEST_F(ShowDatabaseTest, ChoosingADatabaseAndPrinting) {
  RecordingLinePrinter* printed = nullptr;
  ShowDatabaseServices services;
  services.SelectDatabase = [this] { return PathOf("db.dat"); };
  services.Printer = [&] {
    auto p = std::make_unique<RecordingLinePrinter>();
    p->PageHeight = 10.0;
    printed = p.get();
    return p;
  };
  ShowDBForm form(app_, services);
  form.Load();
  EXPECT_FALSE(form.BTN_Show.Enabled());
  form.BTN_Print.Click();  // nothing to print
  EXPECT_EQ(printed, nullptr);
  form.BTN_Select.Click();
  EXPECT_EQ(form.LBL_DBName.Caption(), "Plant Data");
  form.BTN_SelectAll.Click();
  form.BTN_Show.Click();
  form.BTN_Print.Click();
  ASSERT_NE(printed, nullptr);
}

TEST(LinePrinting, NewPageOnceALineEndsBelowEightyFivePercent) {
  RecordingLinePrinter p;
  p.PageHeight = 10.0;
  std::vector<std::string> lines;
  for (int i = 1; i <= 20; ++i) lines.push_back(std::to_string(i));
  ASSERT_TRUE(PrintLines(p, "t", lines));
  ASSERT_EQ(p.Pages.size(), 3u);
  EXPECT_EQ(p.Pages[0].size(), 9u);  // 9 lines end at 9 > 8.5
  EXPECT_EQ(p.Pages[2].back(), "20");
  RecordingLinePrinter none;
  EXPECT_FALSE(PrintLines(none, "t", {}));
  EXPECT_FALSE(none.Started);
}

TEST(OutputPdfExport, ActivatesTheOutputWindowAndWritesTheReport) {
  AppContext app;
  int active = 1;
  std::string path;
  OutputPdfExportServices s;
  s.ActivateOutputWindow = [&] { active = 3; };
  s.ReportLines = [] { return std::vector<std::string>{"General", "Pipes"}; };
  // The printer lives only during the call: check what it got from inside.
  std::vector<std::vector<std::string>> pages;
  s.PdfPrinter = [&](const std::string& p) {
    path = p;
    struct Keeping : RecordingLinePrinter {
      std::vector<std::vector<std::string>>* out;
      bool EndDocument() override {
        *out = Pages;
        return true;
      }
    };
    auto r = std::make_unique<Keeping>();
    r->out = &pages;
    return std::unique_ptr<LinePrinter>(std::move(r));
  };
  EXPECT_TRUE(ExportOutputToPdf(app, "/x/run.pdf", s));
  EXPECT_EQ(active, 3);
  EXPECT_EQ(path, "/x/run.pdf");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"General", "Pipes"}));
  EXPECT_FALSE(ExportOutputToPdf(app, "/x/run.pdf", {}));
}

}  // namespace
}  // namespace korvi::testing
