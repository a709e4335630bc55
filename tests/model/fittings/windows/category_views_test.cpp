// Category views (combo lists, outline grid, tree) and the pipe fittings
// window's own logic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/number_conversion.h"
#include "model/fittings/windows/fittings_window_logic.h"
#include "platform/controls/lists.h"
#include "platform/controls/tree_view.h"
#include "platform/grid.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

using testing::NewLibrary;

std::vector<std::string> Texts(const ComboBox& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.ListCount(); ++i) out.push_back(c.List(i) + "=" + std::to_string(c.ItemData(i)));
  return out;
}

std::unique_ptr<CAddLossMgr> ValveLibrary() {
  auto lib = NewLibrary();
  lib->ParseDatabaseLineAndAdd("1,100001,1,1,Elbow,None,1,90,N,R,-3,30", 1);
  lib->ParseDatabaseLineAndAdd("1,200001,1,2,Gate,A,2,100,N,R,-3,8", 1);
  lib->ParseDatabaseLineAndAdd("1,200002,0,2,Ball,None,0,0,N,R,1,0.1", 1);
  lib->ParseDatabaseLineAndAdd("1,200003,2,2,Gate,NA,2,50,N,R,1,2", 1);
  lib->ParseDatabaseLineAndAdd("1,200004,3,2,Gate,A,2,75,N,R,1,1", 1);
  lib->ParseDatabaseLineAndAdd("1,700001,0,7,Flange,Slip-On,0,0,N,R,1,0", 1);
  return lib;
}

TEST(CategoryViews, CombosListTypesSubTypesGeometriesAndItems) {
  ScopedRegionalSymbols dot(".", ",");
  auto lib = ValveLibrary();
  CAddLossCategory& valves = *lib->AddLossCategory(2);
  ComboBox combo("combo");
  valves.FillLossTypeCombo(combo, true);  // tables not built yet
  EXPECT_EQ(Texts(combo), std::vector<std::string>{"All Types=0"});
  valves.FillLossTypeCombo(combo, false);
  EXPECT_EQ(Texts(combo), std::vector<std::string>{"User Type=0"});

  valves.FillLossCombo(combo, true);  // builds the tables
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"Gate, A, PO=100 (C)=2", "Gate, A, PO=75 (M)=5",
                                                    "Gate, PO=50 (I)=4", "Ball (U)=3"}));
  EXPECT_EQ(combo.ListIndex(), -1);
  valves.FillLossTypeCombo(combo, true);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"All Types=0", "Gate=1", "Ball=2"}));
  EXPECT_EQ(combo.ListIndex(), 0);
  valves.FillLossSubTypeCombo(combo, 1, true);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"None=0", "A=1"}));
  valves.FillLossSubTypeCombo(combo, 2, true);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"None=0"}));
  EXPECT_EQ(combo.ListIndex(), 0);
  valves.FillGeometryComboForCategory(combo, false);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"None=0", "Angle (degrees)=1", "Open Percentage=2", "L/D=4"}));
  lib->AddLossCategory(7)->FillGeometryComboForCategory(combo, false);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"None=0"}));
  lib->AddLossCategory(5)->FillGeometryComboForCategory(combo, true);
  EXPECT_EQ(combo.ListCount(), 7);
  EXPECT_EQ(combo.List(6), "Type");
}

TEST(CategoryViews, GridRowsCarryOutlineLevelsRowDataAndSourceLetters) {
  ScopedRegionalSymbols dot(".", ",");
  auto lib = ValveLibrary();
  Grid grid;
  grid.SetRows(5);
  lib->AddLossCategory(2)->FillLossGrid(grid);
  ASSERT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 2), "Total K");
  struct Row {
    std::string text, data, letter;
    int level;
  };
  const std::vector<Row> rows = {
      {"Gate", "t1", "N", 1},       {"A", "t1s1", "N", 2},     {"PO=100 (C)", "i2", "C", 3},
      {"PO=75 (M)", "i5", "M", 3},  {"PO=50 (I)", "i4", "I", 3}, {"Ball", "t2", "N", 1},
      {"Ball (U)", "i3", "U", 3},
  };
  ASSERT_EQ(grid.Rows(), static_cast<int32_t>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto r = static_cast<int32_t>(i + 1);
    SCOPED_TRACE(rows[i].text);
    EXPECT_EQ(grid.TextMatrix(r, 0), rows[i].text);
    EXPECT_EQ(grid.RowDataText(r), rows[i].data);
    EXPECT_EQ(grid.CellDataText(r, 0), rows[i].letter);
    EXPECT_EQ(grid.RowOutlineLevel(r), rows[i].level);
    EXPECT_EQ(grid.IsNode(r), rows[i].level < 3);
  }
  EXPECT_EQ(grid.CellBackColor(1, 2), Rgb(255, 255, 0));
  EXPECT_TRUE(grid.CellFontBold(1, 0));
  EXPECT_EQ(grid.CellBackColor(3, 2), Rgb(224, 224, 224));

  Grid flanges;
  lib->AddLossCategory(7)->FillLossGrid(flanges);
  EXPECT_EQ(flanges.Cols(), 2);
  EXPECT_EQ(flanges.Rows(), 4);
  EXPECT_EQ(flanges.CellBackColor(3, 0), Rgb(224, 224, 224));
  Grid empty;
  lib->AddLossCategory(4)->FillLossGrid(empty);
  EXPECT_EQ(empty.Rows(), 1);
}

TEST(CategoryViews, TreeKeysAreUniqueAndItemNodesCarryTheLibraryIndex) {
  auto lib = ValveLibrary();
  TreeView tree("tree");
  for (int c = 1; c <= 7; ++c) lib->AddLossCategory(c)->FillLossTree(tree);
  std::vector<std::string> keys;
  for (TreeNode* n : tree.DisplayOrder()) keys.push_back(n->Key() + ":" + n->Tag());
  EXPECT_EQ(keys, (std::vector<std::string>{"C1:0", "C1T1:0", "C1T1I1:1", "C2:0", "C2T1:0", "C2T1S1:0",
                                            "C2T1S1I2:2", "C2T1S1I5:5", "C2T1I4:4", "C2T2:0", "C2T2I3:3",
                                            "C7:0", "C7T1:0", "C7T1S1:0", "C7T1S1I6:6"}));
}

TEST(FittingsWindowLogic, AreaChangeChoicesTextsAndPictures) {
  ScopedRegionalSymbols dot(".", ",");
  const auto small = AreaChangeRatioChoices(1);
  ASSERT_EQ(small.size(), 19u);
  EXPECT_EQ(small.front(), "0.05");
  EXPECT_EQ(small.back(), "0.95");
  const auto large = AreaChangeRatioChoices(4);
  ASSERT_EQ(large.size(), 64u);
  EXPECT_EQ(large[19], "2.00");
  EXPECT_EQ(large[20], "2.10");
  EXPECT_EQ(large.back(), "10.00");
  EXPECT_TRUE(AreaChangeRatioChoices(0).empty());
  const auto angles = AreaChangeAngleChoices();
  EXPECT_EQ(angles.size(), 35u);
  EXPECT_EQ(angles.back(), "175");

  EXPECT_NEAR(AreaChangeWindowK(1, 180, 0.5f), 1.1892, 1e-4);
  EXPECT_NEAR(AreaChangeWindowK(3, 180, 2.0f), 0.2973, 1e-4);
  EXPECT_EQ(AreaChangeWindowK(5, 180, 2.0f), 0.0f);
  EXPECT_EQ(AreaChangeEntryText(1, 0, "0.50", 1.1892f, 2), "Contraction to Smaller Area, Abrupt, AR=0.50\t1.19\t2");
  EXPECT_EQ(AreaChangeEntryText(4, 30, "2.00", 0.1f, 1), "Expansion to Larger Area, Angle=30 deg., AR=2.00\t0.10\t1");
  EXPECT_EQ(AreaChangeShapeText(179.5f), "Abrupt");

  struct Pic {
    int32_t id, cat;
    int16_t n;
  };
  for (const Pic& p : std::vector<Pic>{{203456, 2, 4}, {105123, 1, 3}, {600015, 6, 3}, {604000, 6, 4},
                                       {3, 0, 3}, {700001, 7, 0}, {99, 2, 1}})
    EXPECT_EQ(ComponentPictureNumber(p.id, p.cat), p.n) << p.id;

  EXPECT_EQ(AreaChangeQuantityText("0", true), "1");
  EXPECT_EQ(AreaChangeQuantityText("0", false), "");
  EXPECT_EQ(AreaChangeQuantityText("250", true), "99");
  EXPECT_EQ(AreaChangeQuantityText("7", true), "7");
}

}  // namespace
}  // namespace korvi
