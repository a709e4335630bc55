// The text-only junction values (type, connecting pipes, name, status), the
// closed-by tag display and the row labels of multi-scenario output.

#include <gtest/gtest.h>

#include <string>

#include "model/junctions/jct_catalogue.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/junction_text_values.h"
#include "output/junctions/ms_row_labels.h"

namespace korvi::testing {
namespace {

constexpr int16_t kType = 37;
constexpr int16_t kPipes = 39;
constexpr int16_t kName = 40;
constexpr int16_t kStatus = 41;

TEST(TagDisplay, OneTagWholeALongerListItsLeadAndPlus) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},          {"J12", "J12"},     {"J12P5", "J12+"}, {"P5", "P5"}, {"P5J12", "P5+"},
      {"P5P7J3", "P5P7+"}, {"J12p5", "J12+"}, {"J", "J"},        {"j3J4", "j3+"}};
  for (const auto& [tags, shown] : cases) EXPECT_EQ(GetTagDisplayText(tags), shown) << tags;
}

TEST(StatusText, CodesInEnglish) {
  const std::pair<int16_t, const char*> cases[] = {
      {0, "Normal"},        {1, "Closed By User"}, {2, "Opened By User"}, {5, "Failed Closed"},
      {6, "Failed Open"},   {7, "Cracked Open"},   {8, "Indeterminent"},  {9, "Unavailable"},
      {10, "Unavailable"},  {11, "Failed - Added Pressure"},              {12, "Unavailable"}};
  for (const auto& [code, text] : cases) EXPECT_EQ(JunctionStatusText(code, true, "", nullptr), text) << code;
  EXPECT_EQ(JunctionStatusText(3, true, "J12", nullptr), "Closed By J12");
  EXPECT_EQ(JunctionStatusText(4, true, "J12P5", nullptr), "Closed By J12+");
  EXPECT_EQ(JunctionStatusText(3, true, "", nullptr), "Closed By ");
  EXPECT_EQ(JunctionStatusText(3, false, "J12", nullptr), "Closed By Another Object");
}

// Pipes (index: number) 1: P3, 2: P5, 3: P8.  Junction 1 is a branch (number
// 12) at the outlets of P3 and P8 and the inlet of P5; junction 2 a tee
// (number 4); junction 3 a valve (number 7).
struct JunctionTexts : ::testing::Test, JunctionOutputEnv {
  CJctCommon* branch = nullptr;
  CJctCommon* tee = nullptr;
  CJctCommon* valve = nullptr;
  ClosedObjectSymbols symbols;

  JunctionTexts() {
    for (int16_t n : {3, 5, 8}) AddSolvedPipe(n, 10.0f, 0.5f);
    branch = &AddJct(JctTypeNum::Branch, 12);
    tee = &AddJct(JctTypeNum::TeeWye, 4);
    valve = &AddJct(JctTypeNum::Valve, 7);
    Link(*branch, 1, true);
    Link(*branch, 2, false);
    Link(*branch, 3, true);
    branch->SetName("Main branch");
    valve->SetName("");
  }
  void Link(CJctCommon& j, int16_t pipeIndex, bool enters) {
    const int16_t number = pipes.Pipe(pipeIndex)->Number();
    j.AddPipe(static_cast<int16_t>(enters ? number : -number), false, true);
    j.SetPipeIndex(j.NumberOfPipes(), pipeIndex);
  }
  OneBased<std::string> Texts(int16_t id, int16_t rowSpec, size_t size = 3) {
    OneBased<std::string> v(size);
    for (size_t i = 1; i <= size; ++i) v[i] = "untouched";
    GetJunctionTextOutputValues(jctx, v, id, rowSpec);
    return v;
  }
};

TEST_F(JunctionTexts, LiveJunctionsAndRowSelectors) {
  EXPECT_EQ(GetConnectedPipesText(jctx, 1), "3,-5,8");
  auto all = Texts(kType, 0);
  EXPECT_EQ(all[1], "Branch");
  EXPECT_EQ(all[2], "Tee or Wye");
  EXPECT_EQ(all[3], "Valve");
  auto one = Texts(kName, 1);
  EXPECT_EQ(one[1], "Main branch");
  EXPECT_EQ(one[2], "untouched");
  EXPECT_EQ(Texts(kName, 3)[3], "");
  EXPECT_EQ(Texts(kPipes, 1)[1], "3,-5,8");
  // Ids without texts leave the array alone.
  for (int16_t id : {38, 59}) EXPECT_EQ(Texts(id, 0)[1], "untouched");

  branch->ModelStatus = 3;
  branch->JctClosedBy = "J12P5";
  valve->ModelStatus = 9;
  auto status = Texts(kStatus, 0);
  EXPECT_EQ(status[1], "Closed By J12+");
  EXPECT_EQ(status[2], "Normal");
  EXPECT_EQ(status[3], "Unavailable");
}

TEST_F(JunctionTexts, AFixedSlotJunctionListsItsOccupiedSlotsOnly) {
  Link(*tee, 1, false);
  Link(*tee, 2, true);
  Link(*tee, 3, true);
  EXPECT_EQ(GetConnectedPipesText(jctx, 2), "-3,5,8");
  tee->RemovePipe(5);  // the middle slot is empty, the pipe count 2
  ASSERT_EQ(tee->NumberOfPipes(), 2);
  EXPECT_EQ(GetConnectedPipesText(jctx, 2), "-3,8");
}

TEST_F(JunctionTexts, MultiScenarioRowsAndStoredStatus) {
  // Rows: the branch in scenario 1 (current) and in scenario 2.
  maps.Junctions.AddGridItem(1, 1, 12, 1, 1, "Base Scenario - 12", 0);
  maps.Junctions.AddGridItem(1, 1, 12, 2, 2, "Child 2 - 12", 0);
  scenarios.OutputScenarioMode = 1;
  FakeReader base, child;
  base.scenario = 1;
  child.scenario = 2;
  child.values[{ResultsObjectType::Junction, 1, 59, 0}] = 5.0f;
  base.values[{ResultsObjectType::Junction, 1, 59, 0}] = 4.0f;
  for (int16_t s = 1; s <= 2; ++s) {
    scenarios.OutputScenarioNumbers.Add(s);
    scenarios.OutputScenarioReaderIndex.Add(s);
  }
  scenarios.OutputResultReaders.Add(&base);
  scenarios.OutputResultReaders.Add(&child);

  auto names = Texts(kName, -1, 2);
  EXPECT_EQ(names[1], "Main branch");
  EXPECT_EQ(names[2], "N/A");
  EXPECT_EQ(Texts(kPipes, -1, 2)[2], "N/A");
  auto status = Texts(kStatus, -1, 2);
  EXPECT_EQ(status[1], "Normal");
  EXPECT_EQ(status[2], "Failed Closed");

  // With time steps every status is the stored one at the shown step, and a
  // stored closed-by code names no object.
  scenarios.AnalysisType = 0;
  scenarios.OutputCurrentStep = 0;
  status = Texts(kStatus, -1, 2);
  EXPECT_EQ(status[1], "Closed By Another Object");
  EXPECT_EQ(status[2], "Failed Closed");
  EXPECT_EQ(Texts(kType, -1, 2)[1], "Branch");
}

TEST_F(JunctionTexts, RowLabelsMarkClosedObjects) {
  maps.Junctions.AddGridItem(1, 1, 12, 1, 1, " 12 ", 0);
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 1, 1, false, -1), "12");
  branch->SpecialConditionSolver = 1;
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 1, 1, false, -1), "X12");
  branch->SpecialConditionSolver = 2;
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 1, 1, false, -1), "12");
  branch->SpecialConditionSolver = 1;
  symbols.Junction = " ";
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 1, 1, false, -1), "12");
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 99, 1, false, -1), "");

  // Valve rows: condition 3 closes the first outlet row, 4 the second.
  maps.Valves.AddGridItem(3, 3, 7, 1, 1, "7", 0);
  maps.Valves.AddGridItem(-3, 3, 7, 1, 1, "7", 0);
  symbols.Junction = "X";
  for (const auto& [condition, first, second] :
       {std::tuple{int16_t{3}, "X7", "7"}, std::tuple{int16_t{4}, "7", "X7"}, std::tuple{int16_t{1}, "X7", "X7"}}) {
    valve->SpecialConditionSolver = condition;
    EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, OutputGridType::Valves, 1, false, -1), first) << condition;
    EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, OutputGridType::Valves, 2, false, -1), second) << condition;
  }
}

TEST_F(JunctionTexts, MultiScenarioLabelsReadEachRowsOwnScenario) {
  maps.Junctions.AddGridItem(1, 1, 12, 1, 1, "Base Scenario - 12", 0);
  maps.Junctions.AddGridItem(1, 1, 12, 2, 2, "Child 2 - 12", 0);
  scenarios.OutputScenarioMode = 1;
  FakeReader base, child;
  child.values[{ResultsObjectType::Junction, 1, 61, 0}] = 1.0f;
  for (int16_t s = 1; s <= 2; ++s) {
    scenarios.OutputScenarioNumbers.Add(s);
    scenarios.OutputScenarioReaderIndex.Add(s);
  }
  scenarios.OutputResultReaders.Add(&base);
  scenarios.OutputResultReaders.Add(&child);
  branch->SpecialConditionSolver = 1;  // live state is not read for stored rows
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 1, 1, true, -1), "   Base Scenario - 12");
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 1, 2, true, -1), "   XChild 2 - 12");
  EXPECT_EQ(GetMultiScenarioRowLabel(ctx, symbols, 99, 2, true, -1), "   ");

  OneBased<Color> colors;
  colors.Add(Rgb(1, 2, 3));
  EXPECT_EQ(MSOutputScenarioColor(colors, maps.Junctions, 1, colors::White), Rgb(1, 2, 3));
  EXPECT_EQ(MSOutputScenarioColor(colors, maps.Junctions, 2, colors::White), colors::White);
}

}  // namespace
}  // namespace korvi::testing
