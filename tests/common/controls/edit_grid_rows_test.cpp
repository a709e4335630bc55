#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/edit_grid_rows.h"

namespace korvi {
namespace {

const std::string kBar = "|";
const std::string kSep(20, '-');

TEST(EditGridRows, HeaderAndParameterRowsFillTheirCells) {
  Grid g;
  g.SetCols(5);
  g.SetFixedCols(0);
  AddEditGridHeaderRow(g, "General Data", 3, 100);
  AddEditGridRow(g, "Name", "Tank 1", 0, 101, "");
  AddEditGridRow(g, "Notes", "", 2, 102, "Replace With");
  ASSERT_EQ(g.Rows(), 4);

  EXPECT_EQ(g.TextMatrix(1, 0), "General Data");
  EXPECT_TRUE(g.IsNode(1));
  EXPECT_TRUE(g.CellFontBold(1, 0));
  EXPECT_EQ(g.CellAlignment(1, 0), gridalign::LeftCenter);
  EXPECT_EQ(g.CellData(1, 2), 3);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(g.CellBackColor(1, c), 0xE0E0E0u) << c;
  EXPECT_EQ(g.RowData(1), 100);
  EXPECT_EQ(g.RowOutlineLevel(1), 0);

  EXPECT_FALSE(g.IsNode(2));
  EXPECT_EQ(g.RowOutlineLevel(2), 2);
  EXPECT_EQ(g.TextMatrix(2, 3), "Name");
  EXPECT_EQ(g.TextMatrix(2, 4), "Tank 1");
  EXPECT_EQ(g.TextMatrix(2, 2), "");  // empty action text leaves the cell empty...
  EXPECT_TRUE(g.HasCellData(2, 2));   // ...but its cell data is set
  EXPECT_EQ(g.CellData(2, 2), 0);
  EXPECT_EQ(g.CellChecked(2, 1), gridcheck::Unchecked);
  EXPECT_EQ(g.CellPictureAlignment(2, 1), gridalign::CenterCenter);
  EXPECT_EQ(g.CellForeColor(2, 4), 0xFF0000u);
  EXPECT_EQ(g.RowData(2), 101);
  EXPECT_EQ(g.TextMatrix(3, 2), "Replace With");
  EXPECT_EQ(g.CellData(3, 2), 2);
}

TEST(EditGridRows, ValueOnBlueBackgroundUsesWindowText) {
  Grid g;
  g.SetCols(5);
  AddEditGridRow(g, "A", "1", 0, 1, "");
  EXPECT_EQ(g.CellForeColor(1, 4), 0xFF0000u);
  g.SetBackColor(0xFF0000);  // blue text would vanish on a blue grid
  AddEditGridRow(g, "B", "2", 0, 2, "");
  EXPECT_EQ(g.CellForeColor(2, 4), colors::WindowText);
}

TEST(EditActions, NamesAndInverseLookups) {
  struct Case {
    int16_t n;
    const char *jct, *pipe;
  };
  for (const Case& k : {Case{0, "Replace With", "Replace With"}, Case{1, "Replace All", "Replace All"},
                        Case{2, "Add", "Add"}, Case{3, "Update", "Update"}, Case{4, "Remove", "Remove"},
                        Case{5, "--------------------", "Data Application"}, Case{6, "", ""}, Case{7, "", ""},
                        Case{8, "", ""}, Case{9, "", "Convection Data"}, Case{10, "", "Conductivity Data"},
                        Case{11, "", "Thickness"}, Case{12, "", "HT Area Ratio"},
                        Case{13, "", "--------------------"}, Case{14, "", ""}, Case{-1, "", ""}}) {
    EXPECT_EQ(GetJctEditActionText(k.n), k.jct) << k.n;
    EXPECT_EQ(GetPipeEditActionText(k.n), k.pipe) << k.n;
    if (*k.jct) {
      EXPECT_EQ(GetJctEditActionFromText(k.jct), k.n);
    }
    if (*k.pipe) {
      EXPECT_EQ(GetPipeEditActionFromText(k.pipe), k.n);
    }
  }
}

TEST(EditActions, InverseLookupsTakeTheLargestMatchAndZeroForNone) {
  // The same answers as the lookups over the name tables in common/text.
  struct Case {
    const char* text;
    int16_t jct, pipe;
  } cases[] = {
      {"", 0, 8},                 // pipe names 6, 7 and 8 are empty: the largest wins
      {"replace with", 0, 0},     // case counts; no match gives 0
      {"Nothing", 0, 0},
      {"Add", 2, 2},
      {"--------------------", 5, 13},
      {"HT Area Ratio", 0, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetJctEditActionFromText(c.text), c.jct) << "jct '" << c.text << "'";
    EXPECT_EQ(GetPipeEditActionFromText(c.text), c.pipe) << "pipe '" << c.text << "'";
  }
}

TEST(EditActions, ComboListsByKindAndFlag) {
  auto list = [](std::vector<std::string> names) {
    std::string s;
    for (auto& n : names) s += n + kBar;
    return s;
  };
  const std::string rw = "Replace With", ra = "Replace All", add = "Add", upd = "Update", rem = "Remove",
                    app = "Data Application";
  struct Case {
    bool pipe;
    int16_t kind, flag;
    std::string expected;
  };
  for (const Case& k : std::vector<Case>{
           {false, 4, 0, list({rw, add})},
           {false, 4, 1, list({rw})},
           {false, 4, 2, ""},
           {false, 1, 0, list({rw, add, rem})},
           {false, 6, 0, list({rw, add, rem})},
           {false, 7, 0, list({rw, add})},
           {false, 8, 0, ""},
           {true, 1, 0, list({rw, add})},
           {true, 13, 0, list({rw, add, rem})},
           {true, 4, 0, list({rw, add, upd, rem})},
           {true, 4, 1, list({rw})},
           {true, 7, 2, list({ra, kSep, app, "Convection Data", "HT Area Ratio"})},
           {true, 8, 0, list({ra, kSep, app, "Conductivity Data", "Thickness", "HT Area Ratio"})},
           {true, 8, 1, list({ra, kSep, app, "Conductivity Data", "Thickness", "HT Area Ratio"})},
           {true, 8, 2, list({ra, kSep, app, "Conductivity Data", "Thickness", "HT Area Ratio"})},
           {true, 11, 0, list({ra, add, kSep, app, "Conductivity Data", "Thickness", "HT Area Ratio"})},
           {true, 6, 0, ""},
           {true, 14, 0, ""},
       }) {
    std::string got = k.pipe ? GetPipeEditActionComboList(k.kind, k.flag) : GetJctEditActionComboList(k.kind, k.flag);
    EXPECT_EQ(got, k.expected) << (k.pipe ? "pipe " : "jct ") << k.kind << "/" << k.flag;
  }
}

TEST(EditActions, JoinArrayWithBars) {
  std::vector<std::string> a = {"x", "y", "z", "w"};
  EXPECT_EQ(JoinArrayWithBars(a, 1, 1), "y");
  EXPECT_EQ(JoinArrayWithBars(a, 1, 3), "y|z|w");
  EXPECT_EQ(JoinArrayWithBars(a, 2, 1), "");
  EXPECT_EQ(JoinArrayWithBars(a, 2, 9), "z|w");
}

}  // namespace
}  // namespace korvi
