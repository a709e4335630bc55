// Optimization results of pipes.

#include <gtest/gtest.h>

#include "output/pipes/pipe_optimized_values.h"
#include "output/pipes/pipe_output_env.h"

namespace korvi::testing {
namespace {

struct Optimized : ::testing::Test, OutputEnv {
  OneBased<int16_t> order;
  Optimized() {
    CPipe& cyl = AddSolvedPipe(1, 100.0f, 0.5f);
    cyl.OptimizeFlag = 5;
    cyl.SetLinkData(-1);
    cyl.ContinuousDiaFt = 0.45f;
    cyl.DiaNumDiscreteFromCont = 1;
    cyl.SolverCost = 1500.0;
    CPipe& plain = AddSolvedPipe(2, 100.0f, 0.5f);
    plain.SolverCost = 200.0;
    order.Add(1);
    order.Add(2);
  }
  std::vector<std::string> Texts(int16_t id) {
    OneBased<std::string> t(2);
    GetPipeOptimizedTextValues(ctx, 2, order, t, id, 0, false);
    return {t[1], t[2]};
  }
  std::vector<double> Values(int16_t id, const std::string& unit, bool convert) {
    OneBased<double> v(2);
    v[1] = v[2] = 42.0;
    GetPipeOptimizedValues(ctx, 2, order, v, id, unit, 0, convert, false);
    return {v[1], v[2]};
  }
};

TEST_F(Optimized, NothingButCostsWithoutAnOptimizationRun) {
  optimization.type = 2;
  EXPECT_EQ(Texts(14)[0], "N/A");
  EXPECT_EQ(Texts(7)[0], "N/A");
  EXPECT_EQ(Values(4, "feet", true)[0], NAValue());
  EXPECT_EQ(Values(6, "U.S. Dollars", true)[0], 1500.0);
  EXPECT_EQ(Values(6, "U.S. Dollars", true)[1], NAValue());  // not optimized
}

TEST_F(Optimized, OptimizedCylinderValuesAndTexts) {
  optimization.type = 5;
  EXPECT_EQ(Texts(7)[0], "Basis pipe");
  EXPECT_EQ(Texts(7)[1], "N/A");
  EXPECT_EQ(Texts(14)[0], "+1");
  EXPECT_EQ(Texts(15)[0], "N/A");  // not a duct
  EXPECT_NEAR(Values(11, "inches", true)[0], 0.45 * 12, 1e-5);
  EXPECT_EQ(Values(9, "inches", true)[0], NAValue());
  EXPECT_NEAR(Values(4, "feet", false)[0], pipes.Pipe(1)->IDFeet(1), 1e-12);
}

TEST_F(Optimized, LinkingTexts) {
  optimization.type = 4;
  EXPECT_EQ(GetPipeLinkingText(ctx, 5, 4), "Linked to P4");
  EXPECT_EQ(GetPipeLinkingText(ctx, 1, 4), "Dependent Linked to P4");
  EXPECT_EQ(GetPipeLinkingText(ctx, 1, 0), "Not linked");
  EXPECT_EQ(GetPipeLinkingText(ctx, 3, 4), "N/A");
  optimization.type = 2;
  EXPECT_EQ(GetPipeLinkingText(ctx, 5, -1), "N/A");
}

TEST_F(Optimized, MonetaryObjectiveInANonMonetaryUnitTakesThePreferredUnit) {
  optimization.type = 5;
  catalogues.OptimizedPipeParams[6].Units = "feet";
  EXPECT_EQ(Values(6, "feet", true)[0], 1500.0);
  EXPECT_EQ(catalogues.OptimizedPipeParams[6].Units, "U.S. Dollars");
}

TEST_F(Optimized, AfterGoalSeekNothingIsWritten) {
  optimization.type = 5;
  ctx.GscRunActive = 1;
  EXPECT_EQ(Values(6, "U.S. Dollars", true)[0], 42.0);
}

TEST_F(Optimized, MultiScenarioNumbersComeFromTheOptimizedPipesOfEachFile) {
  optimization.type = 5;
  FakeReader file;
  file.scenario = 1;
  file.values[{8, 2, 11, 0}] = 0.4f;
  scenarios.OutputScenarioMode = 1;
  scenarios.OutputResultReaders.Add(&file);
  scenarios.OutputScenarioNumbers.Add(1);
  scenarios.OutputScenarioReaderIndex.Add(1);
  maps.OptimizedPipes.AddGridItem(1, 1, 1, 1, 1, "1 - Base Scenario", 2);
  OneBased<double> v(1);
  GetPipeOptimizedValues(ctx, 0, order, v, 11, "feet", -1, true, true);
  EXPECT_DOUBLE_EQ(v[1], static_cast<double>(0.4f));
  file.open = false;
  GetPipeOptimizedValues(ctx, 0, order, v, 11, "feet", -1, true, true);
  EXPECT_EQ(v[1], NAValue());
}

TEST_F(Optimized, ArchiveTextsFallBackToTheLivePipeOfTheRow) {
  optimization.type = 5;
  scenarios.OutputScenarioMode = 1;
  scenarios.OutputScenarioNumbers.Add(2);
  scenarios.OutputScenarioReaderIndex.Add(1);
  // File position 7, live pipe 1: the archive of scenario 2 does not hold it.
  maps.OptimizedPipes.AddGridItem(7, 1, 1, 2, 1, "1 - Child 2", 1);
  int16_t asked = 0;
  ctx.OptimizedArchiveLine = [&](int16_t scenario, int16_t number, std::string&) {
    asked = number;
    EXPECT_EQ(scenario, 2);
    return false;
  };
  OneBased<std::string> t(1);
  GetPipeOptimizedTextValues(ctx, 0, order, t, 14, -1, true);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(t[1], "+1");
  GetPipeOptimizedTextValues(ctx, 0, order, t, 8, -1, true);
  EXPECT_EQ(t[1], "N/A");  // names only for rows of the current scenario
}

}  // namespace
}  // namespace korvi::testing
