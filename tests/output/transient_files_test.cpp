#include "output/window/transient_files.h"

#include <gtest/gtest.h>

#include "units/units_test_env.h"

namespace korvi {
namespace {

OutputFileContext Plant(std::vector<std::string> resultFiles) {
  OutputFileContext ctx;
  ctx.ModelFileTitle = "Plant.krv";
  ctx.ModelFilePath = "/models/Plant.krv";
  for (auto& name : resultFiles) ctx.Scenarios.push_back({name, ""});
  return ctx;
}

TEST(TransientFilesTest, ResultFileNames) {
  EXPECT_EQ(GetNextTransientOutputFileName(Plant({"Plant_1.out", "Plant_3.out"})), "Plant_2.out");
  EXPECT_EQ(GetNextTransientOutputFileName(Plant({"Plant_1.out", "PLANT_2.OUT"})), "Plant_3.out");
  EXPECT_EQ(GetNextTransientOutputFileName(Plant({})), "Plant_1.out");

  OutputFileContext plant = Plant({});
  EXPECT_FALSE(IsOutputFileOfOtherModel(plant, "Plant_12.out"));
  EXPECT_TRUE(IsOutputFileOfOtherModel(plant, ""));
  plant.ModelFileTitle = "Plant2.krv";
  EXPECT_TRUE(IsOutputFileOfOtherModel(plant, "Plant_12.out"));
  plant.ModelFileTitle = "My_Plant.krv";
  EXPECT_FALSE(IsOutputFileOfOtherModel(plant, "My_Plant_4.out"));
  EXPECT_TRUE(IsOutputFileOfOtherModel(plant, "My_Plant.out"));
  EXPECT_EQ(GetOutputFileBaseName("a_b.c.out", false), "a_b.c");
  EXPECT_EQ(GetOutputFileBaseName("a_b.c.out", true), "a");
}

TEST(TransientFilesTest, AutomaticOutputNames) {
  OutputFileContext ctx = Plant({"Plant_2.out", ""});
  EXPECT_EQ(BuildOutputFileName(ctx, "dat"), "/models/Plant.dat");
  ctx.OutputFilePath = "/x/out.dat";
  EXPECT_EQ(BuildOutputFileName(ctx, "dat"), "");
  ctx.OutputFilePath.clear();
  ctx.ModelFilePath = "/models/Plant";
  EXPECT_EQ(BuildOutputFileName(ctx, "dat"), "");

  ctx.BatchMode = true;
  EXPECT_EQ(BuildOutputFileName(ctx, "dat"), "Plant_2.dat");
  ctx.Scenarios[1].ScenarioOutputFileName = "plant_2";
  EXPECT_EQ(BuildScenarioOutputFileName(ctx, "pdf"), "Plant_1.pdf");
}

TEST(TransientFilesTest, TimeIndex) {
  TransientControlRecord tc;
  tc.StartTimeInternal = 0;
  tc.TimeStepInternal = 0.5f;
  tc.Frequency = 2;
  tc.TotalSteps = 10;
  auto at = [&](int step, bool exact) { return GetTransientTimeIndex(tc, step * 0.5f, exact); };
  const std::vector<std::pair<int, int>> snapped = {{1, 0}, {3, 4}, {5, 4}, {7, 8}, {10, 10}, {11, 10}};
  for (auto [raw, want] : snapped) EXPECT_EQ(at(raw, false), want) << raw;
  EXPECT_EQ(at(11, true), 10);
  EXPECT_EQ(at(-1, true), 0);
  tc.Frequency = 3;
  EXPECT_EQ(at(11, false), 9);
  tc.TimeStepInternal = 0;  // outside the settings' range: no division
  EXPECT_EQ(GetTransientTimeIndex(tc, 5, false), 0);
  tc.TimeStepInternal = 1;
  tc.Frequency = 0;
  EXPECT_EQ(GetTransientTimeIndex(tc, 5, false), 5);
}

TEST(TransientFilesTest, TimeFormatAndNumberPattern) {
  testing::UnitsEnv env;
  TimeDisplaySettings d;
  d.TimeNumberFormat = "keep";
  SetTimeFormatIndex(d, "2");
  EXPECT_EQ(d.TimeFormatIndex, 2);
  TransientControlRecord tc;
  SetTimeStepNumberFormat(d, "2", tc, env.conv);
  EXPECT_EQ(d.TimeNumberFormat, "keep");
  SetTimeFormatIndex(d, " 2");
  EXPECT_EQ(d.TimeFormatIndex, 0);
  SetTimeFormatIndex(d, "minutes");
  EXPECT_EQ(d.TimeFormatIndex, 0);

  tc.TimeStep = 0.25f;
  tc.TimeStepUnits = "seconds";
  SetTimeStepNumberFormat(d, "Seconds", tc, env.conv);
  EXPECT_EQ(d.TimeNumberFormat, "###########0.###");
  tc.TimeStep = 1;
  SetTimeStepNumberFormat(d, "minutes", tc, env.conv);
  EXPECT_EQ(d.TimeNumberFormat, "###########0.##");
  tc.TimeStepUnits = "minutes";
  SetTimeStepNumberFormat(d, "seconds", tc, env.conv);
  EXPECT_EQ(d.TimeNumberFormat, "###########0");
}

TEST(TransientFilesTest, LabelWidthEndsWithoutSteps) {
  TransientControlRecord tc;
  tc.TotalSteps = 10;
  tc.Frequency = 0;  // outside the settings' range: counts as 1, no endless loop
  int calls = 0;
  const float w = TimeStepLabelWidth(
      tc,
      [&](int32_t s) {
        ++calls;
        return 100.0f + s;
      },
      15);
  EXPECT_EQ(calls, 11);
  EXPECT_FLOAT_EQ(w, 110 + 150);
  tc.TotalSteps = -1;
  EXPECT_FLOAT_EQ(TimeStepLabelWidth(
                      tc, [](int32_t) { return 500.0f; }, 15),
                  150);
}

TEST(TransientFilesTest, ClockTexts) {
  testing::UnitsEnv env;
  EXPECT_NEAR(ParseClockTimeText(2, "1d 02:30:15", "hours", env.conv), 26.504166, 1e-5);
  EXPECT_FLOAT_EQ(ParseClockTimeText(3, "2y 3d 00:00:01", "seconds", env.conv), 63331201.0f);
  for (int16_t f : {0, 1, 2, 3}) EXPECT_FLOAT_EQ(ParseClockTimeText(f, "45", "seconds", env.conv), 45) << f;
  EXPECT_FLOAT_EQ(ParseClockTimeText(1, "02:30", "seconds", env.conv), 150);
  // 100 years do not overflow.
  EXPECT_FLOAT_EQ(ParseClockTimeText(3, "100y 0d 00:00:00", "seconds", env.conv), 3153600000.0f);
  EXPECT_FLOAT_EQ(ParseClockTimeText(1, "x:y", "seconds", env.conv), 0);
}

}  // namespace
}  // namespace korvi
