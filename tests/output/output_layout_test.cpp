#include "output/window/output_layout.h"

#include <gtest/gtest.h>

#include "output/catalogue/output_groups.h"

namespace korvi {
namespace {

constexpr double Px = DefaultTwipsPerPixel;  // 96 dpi

TEST(OutputLayoutTest, SectionsOfEachShowChoice) {
  struct Case {
    int index;
    bool general, pipes, junctions;
  };
  for (const Case& c :
       {Case{0, true, true, true}, Case{1, false, true, true}, Case{2, false, true, false}, Case{3, false, false, true},
        Case{4, true, false, false}, Case{-1, true, true, true}, Case{7, true, true, true}}) {
    const OutputSections s = SectionsForShowIndex(c.index);
    EXPECT_EQ(s.General, c.general) << c.index;
    EXPECT_EQ(s.Pipes, c.pipes) << c.index;
    EXPECT_EQ(s.Junctions, c.junctions) << c.index;
  }
}

TEST(OutputLayoutTest, SectionRectangles) {
  const Twips w = 9000;
  const Twips s = 6030;  // client height
  const Twips p = 15;
  const Twips left = 3 * p;
  const Twips width = w - 6 * p;
  struct Case {
    int index;
    OutputRect general, pipes, junctions;
  };
  const Twips h3 = (s - 2 * p) / 3;
  const Twips h2 = (s - 2 * p) / 2;
  const std::vector<Case> cases = {
      {0, {left, 2 * p, width, h3}, {left, 4 * p + h3, width, h3}, {left, 6 * p + 2 * h3, width, s - 6 * p - 2 * h3}},
      {1, {}, {left, 2 * p, width, h2}, {left, 4 * p + h2, width, s - 6 * p - h2}},
      {2, {}, {left, 2 * p, width, s - 2 * p}, {}},
      {3, {}, {}, {left, 2 * p, width, s - 2 * p}},
      {4, {left, 2 * p, width, s - 2 * p}, {}, {}},
  };
  for (const Case& c : cases) {
    const OutputSectionLayout l = LayoutOutputSections(SectionsForShowIndex(c.index), w, s, Px, Px, false);
    EXPECT_EQ(l.General, c.general) << c.index;
    EXPECT_EQ(l.Pipes, c.pipes) << c.index;
    EXPECT_EQ(l.Junctions, c.junctions) << c.index;
    EXPECT_FALSE(l.TimeBarShown);
  }
  // All three reach the bottom edge; pipes and junctions end 2 pixels above it.
  EXPECT_EQ(LayoutOutputSections(SectionsForShowIndex(0), w, s, Px, Px, false).Junctions.Bottom(), s);
  EXPECT_EQ(LayoutOutputSections(SectionsForShowIndex(1), w, s, Px, Px, false).Junctions.Bottom(), s - 2 * p);
}

TEST(OutputLayoutTest, TimeBarAtTheBottom) {
  const OutputSectionLayout l = LayoutOutputSections(SectionsForShowIndex(0), 9000, 6000, Px, Px, true);
  ASSERT_TRUE(l.TimeBarShown);
  EXPECT_EQ(l.TimeBar, (OutputRect{45, 6000 - 330, 9000 - 90, 330}));
}

TEST(OutputLayoutTest, TablesNamedByTabTags) {
  EXPECT_EQ(PipeTablesForTag(-1), (std::vector<std::string>{"GRD_PipeInternal", "CMB_PipeInternal"}));
  EXPECT_EQ(PipeTablesForTag(0), (std::vector<std::string>{"GRD_PipeOutput"}));
  EXPECT_EQ(PipeTablesForTag(-9), (std::vector<std::string>{"GRD_PipeOutput"}));
  EXPECT_EQ(PipeTablesForTag(-7), (std::vector<std::string>{"GRD_TransientPipeOutput"}));
  EXPECT_EQ(JunctionTablesForTag(0), (std::vector<std::string>{"GRD_JunctionOutput(0)"}));
  EXPECT_EQ(JunctionTablesForTag(9), (std::vector<std::string>{"GRD_JunctionOutput(9)"}));
  EXPECT_EQ(JunctionTablesForTag(-317), (std::vector<std::string>{"GRD_JctConstraints(17)"}));
  EXPECT_EQ(JunctionTablesForTag(-1), (std::vector<std::string>{"GRD_JunctionLoss"}));
  EXPECT_TRUE(JunctionTablesForTag(-3).empty());
}

TEST(OutputLayoutTest, FindTabIndexIgnoresCase) {
  TabControl strip("TBS_OutputPipes");
  strip.AddTab("Pipes", "PipeOutput");
  strip.AddTab("Internal", "PipeInternal");
  EXPECT_EQ(FindTabIndex(strip, "pipeinternal"), 2);
  EXPECT_EQ(FindTabIndex(strip, "PIPEOUTPUT"), 1);
  EXPECT_EQ(FindTabIndex(strip, ""), 0);
  EXPECT_EQ(FindTabIndex(strip, "Nothing"), 0);
}

TEST(OutputLayoutTest, ColumnWidthFromHeaderLinesAndCells) {
  FixedMetrics metrics;  // 8 pt: 80 twips a character, margin 160
  const FontSpec font;
  Grid grid;
  grid.SetRows(3);
  grid.SetCols(2);
  grid.SetTextMatrix(0, 0, "P Static In\r\n(psia)");
  grid.SetTextMatrix(1, 0, "  14.696  ");
  grid.SetTextMatrix(2, 0, "1234567890123456");
  EXPECT_FLOAT_EQ(GetGridColumnWidth(grid, 0, true, metrics, font), 11 * 80 + 160);
  EXPECT_FLOAT_EQ(GetGridColumnWidth(grid, 0, false, metrics, font), 16 * 80 + 160);
  grid.SetTextMatrix(0, 1, "Name");
  EXPECT_FLOAT_EQ(GetGridColumnWidth(grid, 1, false, metrics, font), 4 * 80 + 160);
  EXPECT_FLOAT_EQ(GetGridColumnWidth(grid, 5, false, metrics, font), 0);
}

TEST(OutputGroupsTest, GroupsAndBulkDisplayState) {
  OutputCatalogues c;
  EXPECT_TRUE(OutputGroupOffersParams(c, 1, OutputObjectKind::Pipes));
  EXPECT_FALSE(OutputGroupOffersParams(c, 6, OutputObjectKind::Pipes));  // no entropy parameters
  for (COutputParam& p : c.JctOutputParams) {
    if (p.OutputGroup == 9) p.DisplayOrder = -1;
  }
  EXPECT_FALSE(OutputGroupOffersParams(c, 9, OutputObjectKind::Junctions));

  c.PipeOutputParams[4].DisplayOrder = 2;
  c.TankSummaryParams[3].DisplayOrder = 5;
  SetAllOutputParamTempVariables(c, 1);
  c.PipeOutputParams[4].DisplayOrder = 0;
  c.TankSummaryParams[3].TempDisplayOrder = 0;
  SetAllOutputParamTempVariables(c, 2);
  EXPECT_EQ(c.PipeOutputParams[4].DisplayOrder, 2);
  EXPECT_EQ(c.TankSummaryParams[3].DisplayOrder, 5);  // the tank catalogue is not touched
}

}  // namespace
}  // namespace korvi
