#include "output/catalogue/output_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace korvi {
namespace {

const OutputCatalogues& Catalogues() {
  static const OutputCatalogues catalogues;
  return catalogues;
}

// IDs of the default columns, in the order of their default positions.
std::vector<int16_t> DefaultColumns(const OutputParamArray& a) {
  std::vector<const COutputParam*> shown;
  for (const COutputParam& p : a) {
    if (p.AppDefault > 0 && p.DisplayOrder >= 0) shown.push_back(&p);
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const COutputParam* x, const COutputParam* y) { return x->AppDefault < y->AppDefault; });
  std::vector<int16_t> ids;
  for (const COutputParam* p : shown) ids.push_back(p->ID);
  return ids;
}

TEST(OutputParamTest, HeadersWithAndWithoutUnits) {
  COutputParam p;
  p.SetHeaderText("Vol. Flow In");
  for (const char* none : {"None", "(None)", "NA", ""}) {
    p.Units = none;
    EXPECT_EQ(p.HeaderText(), "Vol. Flow In");
    EXPECT_EQ(p.HeaderText2LineFeeds(), "Vol. Flow In");
    EXPECT_EQ(p.HeaderNoUnits(), "Vol. Flow In");
  }
  p.Units = "ft3/sec";
  EXPECT_EQ(p.HeaderText(), "Vol. Flow In\r\n(ft3/sec)");
  EXPECT_EQ(p.HeaderText2LineFeeds(), "Vol. Flow In\r\n\r\n(ft3/sec)");
  EXPECT_EQ(p.HeaderNoUnits(), "Vol. Flow In");
  p.SetHeaderText("Velocity");
  EXPECT_EQ(p.HeaderText3Lines(), "Velocity\r\n\r\n(ft3/sec)");
  p.SetHeaderText("Pipe Type/Schedule");
  p.Units = "None";
  EXPECT_EQ(p.HeaderText3Lines(), "Pipe Type/\r\nSchedule");
}

TEST(OutputParamTest, SavedDisplayState) {
  COutputParam p;
  p.DisplayOrder = 3;
  p.Units = "psia";
  p.SetTempVariables(1);
  p.DisplayOrder = 7;
  p.Units = "bar";
  p.SetTempVariables(2);
  EXPECT_EQ(p.DisplayOrder, 3);
  EXPECT_EQ(p.Units, "psia");
  p.SetTempVariables(3);
  EXPECT_EQ(p.ParentDisplayOrder, 3);
  EXPECT_EQ(p.ParentUnits, "psia");
  p.SetTempVariables(5);
  p.SetTempVariables(4);
  EXPECT_EQ(p.DisplayOrder, 0);
  EXPECT_EQ(p.Units, "None");
  p.SetTempVariables(9);
  EXPECT_EQ(p.DisplayOrder, 0);
}

TEST(OutputParamTest, GroupNames) {
  EXPECT_EQ(GetOutputGroupName(1), "Pressure");
  EXPECT_EQ(GetOutputGroupName(11), "Optimization");
  EXPECT_EQ(GetOutputGroupName(12), "Other");
  for (int16_t g : {0, -1, 13}) EXPECT_EQ(GetOutputGroupName(g), "") << g;
}

TEST(OutputCatalogueTest, InvariantsOfEveryArray) {
  const OutputCatalogues& c = Catalogues();
  struct Case {
    const OutputParamArray* a;
    std::size_t size;
    bool transient;
  };
  const std::vector<Case> cases = {
      {&c.PipeOutputParams, 152, false},       {&c.JctOutputParams, 63, false},
      {&c.PipeSectionParams, 28, false},       {&c.PipeTransientOutputParams, 152, true},
      {&c.OptimizedPipeParams, 16, false},     {&c.JctTransientOutputParams, 63, true},
      {&c.CompressorSummaryParams, 41, false}, {&c.CompressorTransientSummaryParams, 41, true},
      {&c.ValveSummaryParams, 21, false},      {&c.ValveTransientSummaryParams, 21, true},
      {&c.HexSummaryParams, 22, false},        {&c.HexTransientSummaryParams, 22, true},
      {&c.TankSummaryParams, 7, false},        {&c.TankTransientSummaryParams, 7, true},
      {&c.CostReportParams, 14, false},        {&c.PipeHeatTransferParams, 20, false},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const OutputParamArray& a = *cases[k].a;
    ASSERT_EQ(a.Count(), cases[k].size) << k;
    std::set<int16_t> positions;
    int16_t largest = 0;
    for (std::size_t i = 1; i <= a.Count(); ++i) {
      const COutputParam& p = a[i];
      if (&a != &c.CostReportParams) {
        EXPECT_EQ(p.ID, static_cast<int16_t>(i)) << k << " " << i;
      }
      if (cases[k].transient) {
        EXPECT_EQ(p.ObjType, 0) << k;
      }
      EXPECT_EQ(p.UsesUnits, p.UnitType != NoUnitFamily) << k << " " << i;
      EXPECT_EQ(p.Units, "None");
      EXPECT_EQ(p.OutputCtrlNameENGLISH(), p.OutputCtrlName);
      EXPECT_EQ(p.HeaderTextENGLISH(), p.HeaderNoUnits());
      EXPECT_EQ(p.VRTextENGLISH(), p.VRText);
      EXPECT_EQ(p.DescriptionTextENGLISH(), p.Description);
      if (p.AppDefault > 0) {
        positions.insert(p.AppDefault);
        largest = std::max(largest, p.AppDefault);
      }
    }
    // Default positions run from 1 without gaps (ties allowed in the cost
    // report).
    EXPECT_EQ(positions.size(), static_cast<std::size_t>(largest)) << k;
  }
}

TEST(OutputCatalogueTest, PipeCatalogueEdges) {
  const OutputParamArray& pipe = Catalogues().PipeOutputParams;
  const COutputParam& p16 = pipe[16];
  EXPECT_EQ(p16.OutputCtrlName, "Undefined");
  EXPECT_EQ(p16.VRText, "Undefined=");
  EXPECT_EQ(p16.Description, "Undefined");
  EXPECT_EQ(p16.UnitType, NoUnitFamily);
  EXPECT_EQ(p16.DisplayOrder, -1);
  EXPECT_EQ(p16.ArchiveTransient, 0);
  EXPECT_EQ(p16.OutputGroup, 0);

  EXPECT_EQ(pipe[152].OutputCtrlName, "Temperature Loss Static");
  EXPECT_EQ(pipe[151].OutputCtrlName, "Undefined");
  EXPECT_EQ(pipe[108].HeaderNoUnits(), "Heat Transfer\r\nModel");
  EXPECT_EQ(pipe[50].HeaderNoUnits(), "Rho Static In ");
  EXPECT_EQ(pipe[59].UnitType, 19);  // Viscosity

  const COutputParam& p121 = pipe[121];
  EXPECT_EQ(p121.DisplayOrder, 0);
  EXPECT_EQ(p121.ArchiveTransient, 1);
  EXPECT_EQ(p121.UnitType, 20);
  EXPECT_EQ(p121.OutputGroup, 11);

  for (int i : {143, 144, 145}) {
    EXPECT_EQ(pipe[i].OutputCtrlName, "") << i;
    EXPECT_EQ(pipe[i].HeaderNoUnits(), "Undefined") << i;
    EXPECT_TRUE(pipe[i].TextOnlyOutput) << i;
    EXPECT_EQ(pipe[i].DisplayOrder, -1) << i;
  }
  int defined = 0;
  int noFamily = 0;
  for (const COutputParam& p : pipe) {
    if (p.OutputCtrlName != "Undefined") ++defined;
    if (p.OutputCtrlName != "Undefined" && p.UnitType == NoUnitFamily) ++noFamily;
  }
  EXPECT_EQ(defined, 120);
  EXPECT_EQ(noFamily, 31);

  const std::vector<int16_t> expected = {114, 4,  5,  6,  83, 84, 22, 11, 12, 8,  9,   38, 35,
                                         36,  32, 33, 45, 42, 43, 39, 40, 53, 54, 108, 70, 69};
  EXPECT_EQ(DefaultColumns(pipe), expected);
}

TEST(OutputCatalogueTest, PipeTransientCatalogue) {
  const OutputCatalogues& c = Catalogues();
  const OutputParamArray& t = c.PipeTransientOutputParams;
  int copied = 0;
  for (const COutputParam& p : t) {
    if (p.OutputCtrlName != "Undefined") ++copied;
  }
  EXPECT_EQ(copied, 104 + 1);  // every kept entry and the pipe name
  EXPECT_EQ(t[143].DisplayOrder, -1);
  EXPECT_EQ(t[114].OutputCtrlName, "Pipe Name");
  EXPECT_EQ(t[114].ArchiveTransient, 0);
  EXPECT_EQ(t[114].DisplayOrder, 0);
  EXPECT_EQ(t[114].VRText, "N/A");
  EXPECT_EQ(t[102].ArchiveTransient, -1);
  for (int i : {101, 105, 108, 109, 110, 111, 112, 113, 115, 135, 136, 137, 140, 141, 142}) {
    EXPECT_EQ(t[i].DisplayOrder, -1) << i;
    EXPECT_EQ(t[i].VRText, "Undefined=") << i;
  }
  EXPECT_EQ(t[108].AppDefault, 0);
  EXPECT_EQ(t[70].AppDefault, 24);
  EXPECT_EQ(t[69].AppDefault, 25);
  EXPECT_EQ(c.JctTransientOutputParams[40].VRText, "");
  EXPECT_EQ(c.ValveTransientSummaryParams[15].DisplayOrder, -1);
  EXPECT_EQ(c.ValveTransientSummaryParams[15].OutputCtrlName, c.ValveSummaryParams[15].OutputCtrlName);
  EXPECT_EQ(c.ValveTransientSummaryParams[1].DisplayOrder, 0);
  EXPECT_EQ(c.TankTransientSummaryParams[2].OutputCtrlName, c.TankSummaryParams[2].OutputCtrlName);
}

TEST(OutputCatalogueTest, JunctionCatalogueEdges) {
  const OutputParamArray& j = Catalogues().JctOutputParams;
  EXPECT_EQ(j[7].OutputCtrlName, "Undefined");
  EXPECT_EQ(j[7].Description, "");
  EXPECT_EQ(j[7].OutputGroup, 0);
  EXPECT_TRUE(j[7].TextOnlyOutput);
  EXPECT_EQ(j[59].OutputCtrlName, "");
  EXPECT_EQ(j[59].Description, "The numerical value of the model status");
  EXPECT_EQ(j[59].OutputGroup, 12);
  EXPECT_EQ(j[59].ArchiveTransient, 1);
  EXPECT_FALSE(j[38].CanBeSorted);
  EXPECT_TRUE(j[40].CanBeSorted);
  EXPECT_EQ(j[35].HeaderNoUnits(), j[35].OutputCtrlName);
  const std::vector<int16_t> expected = {40, 29, 6, 3, 4, 1, 2, 16, 14, 15, 12, 13, 21, 19, 20, 17, 18, 34};
  EXPECT_EQ(DefaultColumns(j), expected);
}

TEST(OutputCatalogueTest, SummaryCatalogueDefaults) {
  const OutputCatalogues& c = Catalogues();
  EXPECT_EQ(DefaultColumns(c.CompressorSummaryParams),
            (std::vector<int16_t>{15, 2, 1, 32, 3, 4, 5, 6, 7, 33, 8, 34, 9}));
  EXPECT_EQ(DefaultColumns(c.ValveSummaryParams), (std::vector<int16_t>{12, 1, 3, 4, 17, 6, 8, 11, 7, 21}));
  EXPECT_EQ(DefaultColumns(c.HexSummaryParams), (std::vector<int16_t>{8, 2, 19, 3, 20, 14, 6, 7, 15, 10}));
  EXPECT_EQ(DefaultColumns(c.TankSummaryParams), (std::vector<int16_t>{1, 2, 3, 4, 6}));
  EXPECT_EQ(DefaultColumns(c.PipeHeatTransferParams), (std::vector<int16_t>{1, 2, 8, 3, 9, 4, 10, 14}));
  EXPECT_EQ(DefaultColumns(c.OptimizedPipeParams), (std::vector<int16_t>{8, 1, 2, 3, 4}));
  EXPECT_EQ(c.CompressorSummaryParams[12].OutputCtrlName, "Undefined");
  EXPECT_EQ(c.CompressorSummaryParams[28].DisplayOrder, -1);
  EXPECT_EQ(c.CompressorSummaryParams[15].ArchiveTransient, 1);
  EXPECT_EQ(c.ValveSummaryParams[12].ArchiveTransient, 0);
  EXPECT_EQ(c.HexSummaryParams[17].UnitType, 7);
  EXPECT_EQ(c.HexSummaryParams[13].DisplayOrder, -1);
  EXPECT_EQ(c.PipeSectionParams[22].HeaderNoUnits(), "Overall  U");
  EXPECT_EQ(c.PipeSectionParams[6].Description, "Stagnation pressure");
  EXPECT_EQ(c.OptimizedPipeParams[1].VRText, "Opt=");
}

TEST(OutputCatalogueTest, CostReportRowsByPosition) {
  const OutputParamArray& cost = Catalogues().CostReportParams;
  EXPECT_EQ(cost[3].ID, 10);
  EXPECT_EQ(cost[3].OutputCtrlName, "Material Costs");
  EXPECT_EQ(cost[11].ID, 20);
  EXPECT_EQ(cost[11].OutputCtrlName, "Total Flow Volume");
  EXPECT_EQ(cost[10].HeaderNoUnits(), "Total\r\nCost");
  for (const COutputParam& p : cost) {
    EXPECT_NE(p.ID, 3);
    EXPECT_FALSE(p.CanBeSorted);
    EXPECT_EQ(p.ArchiveTransient, 0);
    if (p.ID == 14) {
      EXPECT_EQ(p.OutputGroup, -1);
      EXPECT_EQ(p.AppDefault, 0);
    }
  }
}

TEST(OutputCatalogueTest, CompactAppDefaults) {
  struct Case {
    std::vector<int16_t> in;
    std::vector<int16_t> out;
  };
  const std::vector<Case> cases = {
      {{0, 2, 2, 5, 7}, {0, 1, 1, 2, 3}},
      {{1, 2, 3}, {1, 2, 3}},
      {{0, 0, -1}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    OutputParamArray a(c.in.size());
    for (std::size_t i = 0; i < c.in.size(); ++i) a[i + 1].AppDefault = c.in[i];
    CompactAppDefaults(static_cast<int16_t>(c.in.size()), a);
    std::vector<int16_t> got;
    for (const COutputParam& p : a) got.push_back(p.AppDefault);
    EXPECT_EQ(got, c.out);
  }
}

}  // namespace
}  // namespace korvi
