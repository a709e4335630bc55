#include "output/window/output_clipboard.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_services.h"

namespace korvi {
namespace {

void Fill(Grid& g, int rows, int cols) {
  g.SetRows(rows);
  g.SetCols(cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) g.SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
}

TEST(OutputClipboardTest, ListItems) {
  ListBox list("LST_GeneralOutput");
  list.SetMultiSelect(2);
  for (const char* t : {"a", "b", "c", "d"}) list.AddItem(t);
  MemoryClipboard clip;
  clip.SetText("before");
  EXPECT_FALSE(CopyOutputToClipboard(&list, nullptr, clip));
  EXPECT_EQ(clip.Text(), "before");  // nothing selected: the clipboard keeps its text
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  list.SetSelected(3, true);
  EXPECT_TRUE(CopyOutputToClipboard(&list, nullptr, clip));
  EXPECT_EQ(clip.Text(), "a\rc\rd\r");
  EXPECT_FALSE(CopyOutputToClipboard(nullptr, nullptr, clip));
  EXPECT_EQ(clip.Text(), "a\rc\rd\r");
}

TEST(OutputClipboardTest, GridBlocks) {
  struct Case {
    int r1, c1, r2, c2;
    std::string text;
  };
  const std::vector<Case> cases = {
      {2, 1, 2, 1, "2,1\r"},
      {1, 2, 3, 2, "0,2\r1,2\r2,2\r3,2\r"},  // all data rows: the header joins
      {2, 2, 3, 2, "2,2\r3,2\r"},            // from row 2: no header
      {3, 1, 3, 2, "3,0\t3,1\t3,2\r"},       // all data columns: column 0 joins
      {3, 2, 2, 2, ""},                      // end row above the current row
  };
  for (const Case& c : cases) {
    Grid grid;
    Fill(grid, 4, 3);
    grid.Select(c.r1, c.c1, c.r2, c.c2);
    EXPECT_EQ(SelectedGridText(grid), c.text) << c.r1 << c.c1 << c.r2 << c.c2;
  }
  Grid one;
  Fill(one, 2, 3);
  one.Select(1, 2, 1, 2);
  EXPECT_EQ(SelectedGridText(one), "0,2\r1,2\r");  // one data row: the header joins
}

TEST(OutputClipboardTest, HeaderOnOneLine) {
  Grid g;
  Fill(g, 3, 3);
  g.SetTextMatrix(0, 2, "Vol. Flow In\r\n(ft3/sec)");
  g.Select(1, 2, 2, 2);
  MemoryClipboard clip;
  EXPECT_TRUE(CopyOutputToClipboard(nullptr, &g, clip));
  EXPECT_EQ(clip.Text(), "Vol. Flow In (ft3/sec)\r1,2\r2,2\r");
}

}  // namespace
}  // namespace korvi
