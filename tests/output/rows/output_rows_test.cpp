// The row frame of the result getters: source and step, row resolution,
// stored state codes and the marker and unit rule.

#include <gtest/gtest.h>

#include "output/pipes/pipe_output_env.h"
#include "output/rows/output_rows.h"

namespace korvi::testing {
namespace {

TEST(RowSource, SteadyAndExtendedTimeRules) {
  OutputScenarioSet s;
  s.OutputCurrentStep = 7;
  s.VisualCurrentStep = 9;
  struct Case { int16_t analysis, rowSpec; int32_t step; bool fromFile; int16_t requester; int32_t wantStep; bool wantFile; };
  const Case cases[] = {
      {1, 0, 4, true, 3, -1, false},   // steady live rows: always live
      {1, -1, 4, true, 3, 0, true},    // steady multi-scenario: step 0 of the files
      {1, -1, 4, false, 3, -1, false},
      {0, 0, -1, true, 5, 9, true},    // the Visual Report's step
      {0, 0, -1, true, 3, 7, true},    // the Output window's step
      {0, 0, 12, false, 3, 12, true},  // a given step switches to the file
      {0, 0, -1, false, 3, -1, false},
  };
  for (const Case& c : cases) {
    s.AnalysisType = c.analysis;
    RowSource r = ResolveRowSource(s, c.rowSpec, c.step, c.fromFile, c.requester);
    EXPECT_EQ(r.TimeStep, c.wantStep);
    EXPECT_EQ(r.ReadFromFile, c.wantFile);
  }
}

TEST(RowRange, OneRowMapRowsOrLiveRows) {
  CMSOutput map;
  map.AddGridItem(1, 1, 1, 1, 1, "1", 0);
  RowRange r = ResolveRowRange(7, &map, 10);
  EXPECT_EQ(r.First, 7);
  EXPECT_EQ(r.Last, 7);
  r = ResolveRowRange(-1, &map, 10);
  EXPECT_EQ(r.Last, 1);
  r = ResolveRowRange(0, &map, 0);
  EXPECT_LT(r.Last, r.First);
}

TEST(MarkerRule, MarkersAreNeverConvertedAndNothingIsNotFinite) {
  EXPECT_EQ(ByFactor(UndefinedValue(0, true), 2.0f), UndefinedValue(0, true));  // exactly the bound is a marker
  EXPECT_EQ(ByFactor(UndefinedValue(3), 0.1f), UndefinedValue(3));
  EXPECT_EQ(ByFactor(std::nan(""), 1.0f), UndefinedValue(3));
  EXPECT_EQ(ByFactor(1e300, 1e30f), UndefinedValue(3));
  EXPECT_EQ(ByFactor(2.0, 0.5f), 1.0);
  EXPECT_EQ(Finite(static_cast<double>(static_cast<float>(UndefinedValue(4)))), UndefinedValue(4));
}

struct Frame : ::testing::Test, OutputEnv {
  FakeReader file;
  OneBased<int16_t> rowList;
  Frame() {
    file.scenario = 1;
    scenarios.OutputResultReaders.Add(&file);
    scenarios.OutputScenarioNumbers.Add(1);
    scenarios.OutputScenarioReaderIndex.Add(1);
    AddJct(8, 40);
    AddJct(27, 14);
    rowList.Add(1);
    rowList.Add(2);
    rowList.Add(-2);
    file.tags[3] = {14, -14};
    file.values[{3, 1, 5, 2}] = 3.5f;
    file.values[{3, 2, 5, 2}] = 4.5f;
  }
};

TEST_F(Frame, TypeTableLiveRowsFindTheirFilePositionByNumber) {
  // Valve 40 is not in the file's valve list: "N/A", never a 0.
  ResolvedRow r = ResolveValveOutputRow(ctx.Rows, 0, 1, rowList, 5, 2, true);
  EXPECT_EQ(r.ObjectIndex, 0);
  EXPECT_EQ(r.StoredValue, NAValue());
  r = ResolveValveOutputRow(ctx.Rows, 0, 2, rowList, 5, 2, true);
  EXPECT_EQ(r.StoredValue, 3.5);
  r = ResolveValveOutputRow(ctx.Rows, 0, 3, rowList, 5, 2, false);
  EXPECT_EQ(r.ObjectIndex, 2);  // the second three-way row names the same junction
}

TEST_F(Frame, MultiScenarioRowsReadTheirScenariosFileAndTextsNeedTheCurrentScenario) {
  maps.Valves.AddGridItem(1, 2, 14, 1, 1, "14 [P31]", 1);
  maps.Valves.AddGridItem(-1, 2, -14, 1, 1, "14 [P32]", 2);
  EXPECT_EQ(ResolveValveOutputRow(ctx.Rows, -1, 2, rowList, 5, 2, true).StoredValue, 4.5);
  file.open = false;
  EXPECT_EQ(ResolveValveOutputRow(ctx.Rows, -1, 2, rowList, 5, 2, true).StoredValue, NAValue());

  maps.Junctions.AddGridItem(2, 2, 14, 2, 1, "14 - Child", 0);
  catalogues.JctOutputParams[3].TextOnlyOutput = true;
  catalogues.JctOutputParams[4].TextOnlyOutput = false;
  EXPECT_EQ(ResolveJunctionOutputRow(ctx.Rows, -1, 1, 3, -1, false).ObjectIndex, -1);
  EXPECT_EQ(ResolveJunctionOutputRow(ctx.Rows, -1, 1, 4, -1, false).ObjectIndex, 2);
  // Live values of a row take its current-scenario object, not its file position.
  maps.Junctions.AddGridItem(5, 1, 40, 1, 1, "40 - Base Scenario", 0);
  EXPECT_EQ(ResolveJunctionOutputRow(ctx.Rows, -1, 2, 4, -1, false).ObjectIndex, 1);
  EXPECT_EQ(ResolveJunctionOutputRow(ctx.Rows, -1, 5, 4, -1, false).StoredValue, NAValue());  // no such row
}

TEST_F(Frame, StoredStateCodesRoundHalfToEven) {
  maps.Valves.AddGridItem(-1, 2, -14, 1, 1, "14 [P32]", 2);
  file.tags[1] = {40, 14};
  auto stored = [&](float v, int32_t step) {
    file.values[{1, 1, 9, 0}] = v;
    return GetStoredStateValue(ctx.Rows, OutputGridType::Valves, 1, 9, step);
  };
  EXPECT_EQ(stored(2.5f, -3), 2);
  EXPECT_EQ(stored(3.5f, 0), 4);
  EXPECT_EQ(stored(static_cast<float>(NAValue()), 0), 0);
  EXPECT_EQ(GetStoredStateValue(ctx.Rows, OutputGridType::Valves, 0, 9, 0), 0);
  file.open = false;
  EXPECT_EQ(stored(3.0f, 0), 0);
}

TEST_F(Frame, CurrentScenarioReaderAndObjectPositions) {
  FakeReader other;
  other.scenario = 3;
  scenarios.OutputResultReaders.Add(&other);
  scenarios.CurrentScenario = 3;
  EXPECT_EQ(FindCurrentScenarioTransientOutput(scenarios), 2);
  scenarios.CurrentScenario = 9;
  EXPECT_EQ(FindCurrentScenarioTransientOutput(scenarios), 0);
  EXPECT_EQ(GetTransientObjectIndex(scenarios, 1, 3, -14), 2);
  EXPECT_EQ(GetTransientObjectIndex(scenarios, 0, 3, 14), 0);  // no active reader
  EXPECT_EQ(GetTransientObjectIndex(scenarios, 7, 3, 14), 0);
}

TEST_F(Frame, SpeciesRowsNeedAChempakSpecies) {
  ctx.Rows.MixtureSpeciesIds.Add(17);
  EXPECT_EQ(GetOutputSpeciesIndex(ctx.Rows, 1), -1);  // own fluid library
  ctx.Rows.FluidPropertyMethod = 2;
  EXPECT_EQ(GetOutputSpeciesIndex(ctx.Rows, 1), 17);
  EXPECT_EQ(GetOutputSpeciesIndex(ctx.Rows, 2), -1);
  EXPECT_EQ(ResolvePipeConcentrationRow(ctx.Rows, 0, 1, 56, 2, -1, false).StoredValue, NAValue());
}

}  // namespace
}  // namespace korvi::testing
