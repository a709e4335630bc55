// Row maps of the Output window's object tables.

#include <gtest/gtest.h>

#include <string>

#include "output/pipes/pipe_output_env.h"
#include "output/rows/row_maps.h"

namespace korvi::testing {
namespace {

struct Maps : ::testing::Test, OutputEnv {
  FakeReader base, child;
  RowMapInputs in;

  Maps() {
    base.scenario = 1;
    child.scenario = 2;
    in.Scenarios = &scenarios;
    in.Pipes = &pipes;
    in.Junctions = &jcts;
  }
  void ShowScenarios(std::initializer_list<int16_t> numbers) {
    scenarios.OutputScenarioMode = 1;
    scenarios.OutputResultReaders.Add(&base);
    scenarios.OutputResultReaders.Add(&child);
    for (int16_t n : numbers) {
      scenarios.OutputScenarioNumbers.Add(n);
      scenarios.OutputScenarioReaderIndex.Add(n);  // slot n holds scenario n
    }
  }
  void Build(CMSOutput& map) {
    BuildNumberSortedIndexLists(in);
    BuildOutputRowMap(map, in);
  }
};

TEST_F(Maps, TwoScenariosOfThreePipesGiveSixRowsObjectByObject) {
  for (int16_t n : {int16_t{30}, int16_t{10}, int16_t{20}}) AddPipe(n);
  base.tags[0] = {10, 20, 30};
  child.tags[0] = {30, 20, 10};
  ShowScenarios({1, 2});
  Build(maps.Pipes);
  ASSERT_EQ(maps.Pipes.NumItems(), 6);
  const char* labels[] = {"10 - Base Scenario", "10 - Child 2", "20 - Base Scenario",
                          "20 - Child 2",       "30 - Base Scenario", "30 - Child 2"};
  const int16_t positions[] = {1, 3, 2, 2, 3, 1};
  for (int32_t r = 1; r <= 6; ++r) {
    EXPECT_EQ(maps.Pipes.DispText(r), labels[r - 1]);
    EXPECT_EQ(maps.Pipes.ObjIndex(r), positions[r - 1]) << r;
    EXPECT_EQ(maps.Pipes.MSOutScenIndex(r), (r % 2) ? 1 : 2);
    EXPECT_EQ(maps.Pipes.ScenIndex(r), (r % 2) ? 1 : 2);
  }
  // Pipe 10 lives in slot 2; its current-scenario row is row 1.
  EXPECT_EQ(maps.Pipes.CurrentScenarioObjIndex(1), 2);
  EXPECT_EQ(pipes.Pipe(2)->OutputGridRow, 1);
  EXPECT_EQ(pipes.Pipe(1)->OutputGridRow, 5);
  EXPECT_EQ(maps.Pipes.GetRowFromTag(20, 2), 4);
}

TEST_F(Maps, APipeMissingFromOneScenarioGetsOnlyTheOtherRow) {
  AddPipe(1);
  AddPipe(2);
  base.tags[0] = {1};
  child.tags[0] = {1, 2};
  ShowScenarios({1, 2});
  Build(maps.Pipes);
  ASSERT_EQ(maps.Pipes.NumItems(), 3);
  EXPECT_EQ(maps.Pipes.DispText(3), "2 - Child 2");
  EXPECT_EQ(pipes.Pipe(2)->OutputGridRow, 0);  // no current-scenario row: none recorded
  scenarios.MSOutputNameFormat = 1;
  Build(maps.Pipes);
  EXPECT_EQ(maps.Pipes.DispText(3), "2 - Base Scenario/Child 2");
}

TEST_F(Maps, SingleOutputListsShownPipesByNumberAndStaleRowsAreCleared) {
  AddPipe(5);
  AddPipe(12345);
  AddPipe(7).ShowInOutput = 0;
  pipes.Pipe(3)->OutputGridRow = 99;
  Build(maps.Pipes);
  ASSERT_EQ(maps.Pipes.NumItems(), 2);
  EXPECT_EQ(maps.Pipes.DispText(2), "12345");
  EXPECT_EQ(maps.Pipes.ObjIndex(2), 2);
  EXPECT_EQ(maps.Pipes.ScenIndex(1), 1);
  EXPECT_EQ(pipes.Pipe(3)->OutputGridRow, 0);
}

TEST_F(Maps, OptimizedPipeRowsNeedBothPositions) {
  AddPipe(1).OptimizeFlag = 5;
  AddPipe(2);
  AddPipe(3).OptimizeFlag = 1;
  base.tags[0] = {1, 2, 3};
  base.tags[8] = {3};
  child.tags[0] = {1, 2, 3};
  child.tags[8] = {1, 3};
  ShowScenarios({1, 2});
  Build(maps.OptimizedPipes);
  ASSERT_EQ(maps.OptimizedPipes.NumItems(), 3);
  EXPECT_EQ(maps.OptimizedPipes.DispText(1), "1 - Child 2");
  EXPECT_EQ(maps.OptimizedPipes.ObjTypeIndex(1), 1);
  EXPECT_EQ(maps.OptimizedPipes.DispText(2), "3 - Base Scenario");
  EXPECT_EQ(maps.OptimizedPipes.ObjTypeIndex(3), 2);
}

TEST_F(Maps, ThreeWayValveGetsOneRowPerBranchAndValvesComeFirst) {
  for (int16_t n : {int16_t{30}, int16_t{31}, int16_t{32}}) AddPipe(n);
  CJctCommon& cv = AddJct(9, 5);
  AddJct(8, 40);
  CJctCommon& tw = AddJct(27, 14);
  tw.AddPipe(30, false, false);
  tw.AddPipe(31, false, false);
  tw.AddPipe(-32, false, false);
  (void)cv;
  base.tags[1] = {5, 14, 40};
  base.tags[3] = {40, 5, 14, -14};
  ShowScenarios({1});
  Build(maps.Valves);
  ASSERT_EQ(maps.Valves.NumItems(), 4);
  EXPECT_EQ(maps.Valves.DispText(1), "40 - Base Scenario");
  EXPECT_EQ(maps.Valves.DispText(2), "5 - Base Scenario");
  EXPECT_EQ(maps.Valves.DispText(3), "14 [P31] - Base Scenario");
  EXPECT_EQ(maps.Valves.DispText(4), "14 [P32] - Base Scenario");
  EXPECT_EQ(maps.Valves.ObjIndex(3), 2);
  EXPECT_EQ(maps.Valves.ObjIndex(4), -2);
  EXPECT_EQ(maps.Valves.ObjTag(4), -14);
  EXPECT_EQ(maps.Valves.ObjTypeIndex(3), 3);
  EXPECT_EQ(maps.Valves.ObjTypeIndex(4), 4);

  in.ValveFlags = {false, false, false, false, false};
  Build(maps.Valves);
  EXPECT_EQ(maps.Valves.NumItems(), 0);
}

TEST_F(Maps, ThreeWayValveInSingleOutput) {
  for (int16_t n : {int16_t{30}, int16_t{31}, int16_t{32}}) AddPipe(n);
  CJctCommon& tw = AddJct(27, 14);
  tw.AddPipe(30, false, false);
  tw.AddPipe(31, false, false);
  tw.AddPipe(32, false, false);
  Build(maps.Valves);  // no reader at position 1
  ASSERT_EQ(maps.Valves.NumItems(), 2);
  EXPECT_EQ(maps.Valves.DispText(1), "14 [P31]");
  EXPECT_EQ(maps.Valves.DispText(2), "14 [P32]");
  EXPECT_EQ(maps.Valves.ObjTypeIndex(1), 0);
  EXPECT_EQ(maps.Valves.ObjTypeIndex(2), 1);
}

TEST_F(Maps, SummaryOfATypeNotInTheModelIsEmpty) {
  AddJct(8, 1);
  Build(maps.Compressors);
  EXPECT_EQ(maps.Compressors.NumItems(), 0);
  Build(maps.Junctions);
  EXPECT_EQ(maps.Junctions.NumItems(), 1);
  EXPECT_EQ(jcts.Junction(1)->OutputGridRow, 1);
}

TEST_F(Maps, FortyThousandRowsAreNumberedAndRecordedBeyondSixteenBits) {
  FakeReader readers[5];
  scenarios.OutputScenarioMode = 1;
  scenarios.CurrentScenario = 5;
  for (int16_t s = 1; s <= 5; ++s) {
    readers[s - 1].scenario = s;
    scenarios.OutputResultReaders.Add(&readers[s - 1]);
    scenarios.OutputScenarioNumbers.Add(s);
    scenarios.OutputScenarioReaderIndex.Add(s);
  }
  for (int16_t n = 1; n <= 8000; ++n) {
    pipes.AddNewPipe()->UpdateTagOnly(n);
    for (FakeReader& r : readers) r.tags[0].push_back(n);
  }
  Build(maps.Pipes);
  ASSERT_EQ(maps.Pipes.NumItems(), 40000);
  EXPECT_EQ(maps.Pipes.ObjTag(40000), 8000);
  EXPECT_EQ(maps.Pipes.MSOutScenIndex(40000), 5);
  EXPECT_EQ(pipes.Pipe(8000)->OutputGridRow, 40000);
  EXPECT_EQ(pipes.Pipe(7000)->OutputGridRow, 35000);
  EXPECT_EQ(maps.Pipes.GetRowFromTag(8000, 5), 40000);
}

}  // namespace
}  // namespace korvi::testing
