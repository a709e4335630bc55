// Text-valued pipe results.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "output/pipes/pipe_output_env.h"
#include "output/pipes/pipe_text_values.h"

namespace korvi::testing {
namespace {

struct Texts : ::testing::Test, OutputEnv {
  FakeReader file;
  Texts() {
    for (int16_t n = 1; n <= 2; ++n) {
      CPipe& p = AddSolvedPipe(n, 100.0f, 0.5f);
      SetEnds(p, 1.0, {80, 70}, {520, 519}, {0.1, 0.1}, 1.4, 0.068559, {120, 119});
    }
    file.scenario = 1;
  }
  std::string Text(int16_t id, int16_t pipe, int16_t option = 0) {
    OneBased<std::string> t(2);
    t[1] = t[2] = "caller";
    GetPipeTextOutputValues(ctx, t, id, pipe, option);
    return t[static_cast<size_t>(pipe)];
  }
};

TEST_F(Texts, FrictionModelTexts) {
  CPipe& p = *pipes.Pipe(1);
  struct Case { int16_t model; float value; const char* units; std::string text; };
  const Case cases[] = {{4, 0.02f, "None", "User f=0.02"},
                        {1, 0.001f, "None", "(Eps/D)= 0.001"},
                        {0, 0.0018f, "inches", "0.0018 inches"},
                        {3, 140.0f, "None", "CHW= 140"},
                        {2, 0.0f, "None", "Smooth"},
                        {7, 0.0f, "None", "Frictionless"},
                        {5, 0.0f, "None", "MIT Equation - Crude Oil"},
                        {8, 0.9f, "None", "(Weymouth)= 0.9"}};
  for (const Case& c : cases) {
    p.SetRoughnessType(c.model);
    p.SetRoughness(c.value);
    p.SetRoughnessUnits(c.units);
    EXPECT_EQ(Text(105, 1), c.text) << c.model;
  }
}

TEST_F(Texts, ModelJunctionsMaterialAndName) {
  CPipe& p = *pipes.Pipe(1);
  p.SetHeatTransferModel(2);
  EXPECT_EQ(Text(108, 1), "Gen'l Heat Tran.");
  p.SetHeatTransferModel(3);
  EXPECT_EQ(Text(108, 1), "Constant Q'");
  p.UpstreamJctLabel = 3;
  p.DownstreamJctLabel = 17;
  EXPECT_EQ(Text(110, 1), "3, 17");
  p.Material = "NA";
  p.SetGeometry(4);
  EXPECT_EQ(Text(111, 1), "Rectangular Duct");
  p.SetName("Main line");
  EXPECT_EQ(Text(114, 1), "Main line");
  EXPECT_EQ(Text(120, 1), "caller");  // not a text parameter: untouched
}

TEST_F(Texts, FluidNamesOfMixtures) {
  CPipe& p = *pipes.Pipe(1);
  EXPECT_EQ(Text(109, 1), "Air");
  ctx.MixtureSpeciesCount = 2;
  p.InitializeConcentrations(2);
  ctx.MixtureSpeciesNames.Add("Methane");
  ctx.MixtureSpeciesNames.Add("Ethane");
  for (int16_t method : {int16_t{2}, int16_t{3}}) {
    ctx.Rows.FluidPropertyMethod = method;
    p.SetOutputConc(1, 0.0);
    p.SetOutputConc(2, 1.0);
    EXPECT_EQ(Text(109, 1), "Ethane") << method;
    p.SetOutputConc(1, 0.4);
    p.SetOutputConc(2, 0.6);
    EXPECT_EQ(Text(109, 1), "See Composition") << method;  // never the caller's stale text
  }
}

TEST_F(Texts, SizeAndTypeOfOptimizedPipes) {
  CPipe& p = *pipes.Pipe(1);
  p.Size = "4 inch";
  p.SolverSize = "6 inch";
  p.OptimizeFlag = 5;
  EXPECT_EQ(Text(112, 1, 0), "4 inch");  // no optimization set up
  optimization.type = 5;
  EXPECT_EQ(Text(112, 1, 0), "See Optimization");
  EXPECT_EQ(Text(112, 1, 1), "4 inch");
  EXPECT_EQ(Text(112, 1, 2), "6 inch");
}

TEST_F(Texts, StatusTexts) {
  CPipe& p = *pipes.Pipe(1);
  const std::pair<int16_t, std::string> cases[] = {{0, "Normal"},        {1, "Closed By User"},
                                                   {2, "Unavilable"},    {5, "Failed Closed"},
                                                   {6, "Failed Open"},   {7, "Unavilable"},
                                                   {8, "Indeterminent"}, {-1, "Unavilable"}};
  for (const auto& [code, text] : cases) {
    p.ModelStatus = code;
    EXPECT_EQ(Text(115, 1), text) << code;
  }
  p.ModelStatus = 4;
  p.PipeClosedBy = "P12J5";
  EXPECT_EQ(Text(115, 1), "Closed By P12+");
  EXPECT_EQ(ShortenClosedByTags("J5"), "J5");
  EXPECT_EQ(ShortenClosedByTags("P12p7"), "P12+");
}

TEST_F(Texts, StoredStatusIsReadForTheRowsOwnPipeAndScenario) {
  // Extended time, all pipes: the current scenario's file at the shown step.
  scenarios.AnalysisType = 0;
  scenarios.OutputCurrentStep = 3;
  scenarios.TransientOutput = &file;
  file.values[{0, 1, 143, 3}] = 1.0f;
  file.values[{0, 2, 143, 3}] = 6.0f;
  OneBased<std::string> t(2);
  GetPipeTextOutputValues(ctx, t, 115, 0, 0);
  EXPECT_EQ(t[1], "Closed By User");
  EXPECT_EQ(t[2], "Failed Open");

  // Steady multi-scenario table: a row of another scenario reads its file.
  scenarios.AnalysisType = 1;
  FakeReader child;
  child.scenario = 2;
  child.values[{0, 2, 143, 0}] = 3.0f;
  scenarios.OutputScenarioMode = 1;
  scenarios.OutputResultReaders.Add(&child);
  scenarios.OutputScenarioNumbers.Add(2);
  scenarios.OutputScenarioReaderIndex.Add(1);
  maps.Pipes.AddGridItem(2, 1, 1, 2, 1, "1 - Child 2", 0);
  catalogues.PipeOutputParams[115].TextOnlyOutput = true;
  catalogues.PipeOutputParams[105].TextOnlyOutput = true;
  OneBased<std::string> rows(1);
  GetPipeTextOutputValues(ctx, rows, 115, -1, 0);
  EXPECT_EQ(rows[1], "Closed By Another Object");
  GetPipeTextOutputValues(ctx, rows, 105, -1, 0);
  EXPECT_EQ(rows[1], "N/A");
}

TEST_F(Texts, ReynoldsNumberInExponentForm) {
  ctx.Digits = 4;
  EXPECT_TRUE(std::regex_match(Text(89, 1), std::regex(R"(\d\.\d{3}E\+0\d)"))) << Text(89, 1);
  ctx.Digits = 1;
  EXPECT_TRUE(std::regex_match(Text(89, 1), std::regex(R"(\dE\+0\d|\d\.E\+0\d)"))) << Text(89, 1);
}

}  // namespace
}  // namespace korvi::testing
