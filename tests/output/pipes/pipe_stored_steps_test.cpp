// Extended-time values read back from the results file: five stored steps,
// the step shown by the asking window, and a closed file.

#include <gtest/gtest.h>

#include <cmath>

#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_results_for_file.h"
#include "output/pipes/pipe_output_env.h"

namespace korvi::testing {
namespace {

bool HasNumericCase(int n) {
  return !(n == 16 || (n >= 26 && n <= 31) || (n >= 46 && n <= 49) || (n >= 56 && n <= 58) || n == 68 ||
           n == 74 || n == 82 || (n >= 90 && n <= 92) || n == 105 || n == 106 || (n >= 108 && n <= 120) ||
           n == 122 || n == 127 || n == 138 || n == 140 || n == 141 || (n >= 146 && n <= 151));
}

struct Stored : ::testing::Test, OutputEnv {
  FakeReader file;
  static float StoredValue(int id, int step) { return static_cast<float>(100.0 * id + step + 0.3); }

  Stored() {
    scenarios.AnalysisType = 0;
    scenarios.TransientOutput = &file;
    file.scenario = 1;
    for (int16_t n = 1; n <= 2; ++n) {
      CPipe& p = AddSolvedPipe(n, 100.0f, 0.5f);
      SetEnds(p, 1.0, {80, 70}, {520, 519}, {0.1, 0.1}, 1.4, 0.068559, {120, 119});
    }
    for (int16_t id = 1; id <= 152; ++id)
      if (catalogues.PipeOutputParams[static_cast<size_t>(id)].ArchiveTransient != 0)
        for (int32_t step = 0; step < 5; ++step)
          for (int32_t pos = 1; pos <= 2; ++pos) file.values[{0, pos, id, step}] = StoredValue(id, step) + pos;
  }
};

TEST_F(Stored, EachArchivedParameterAtEachStepIsTheStoredValue) {
  int archived = 0;
  for (int16_t id = 1; id <= 152; ++id) {
    if (catalogues.PipeOutputParams[static_cast<size_t>(id)].ArchiveTransient == 0 || !HasNumericCase(id)) continue;
    ++archived;
    for (int32_t step = 0; step < 5; ++step) {
      OneBased<double> v(2);
      GetPipeOutputValues(ctx, v, id, "", 0, false, false, step, false);
      for (int16_t pos = 1; pos <= 2; ++pos) {
        const double expected = (id == 139 && step == 0) ? 0.0 : static_cast<double>(StoredValue(id, step) + pos);
        EXPECT_EQ(v[pos], expected) << "id " << id << " step " << step << " pipe " << pos;
      }
    }
  }
  EXPECT_GT(archived, 50);
}

TEST_F(Stored, UnarchivedTotalsAreBuiltFromTheStoredParts) {
  OneBased<double> v(2);
  GetPipeOutputValues(ctx, v, 101, "", 1, false, false, 3, false);
  EXPECT_DOUBLE_EQ(v[1], static_cast<double>(StoredValue(99, 3) + 1) + static_cast<double>(StoredValue(100, 3) + 1));
  GetPipeOutputValues(ctx, v, 135, "ft3/lbm", 1, false, true, 3, false);
  EXPECT_NEAR(v[1], 1.0 / (StoredValue(50, 3) + 1), 1e-9);
  file.values[{0, 1, 50, 4}] = 0.0f;
  GetPipeOutputValues(ctx, v, 135, "ft3/lbm", 1, false, true, 4, false);
  EXPECT_EQ(v[1], NAValue());  // a stored density of 0
}

TEST_F(Stored, TheAskingWindowsStepIsReadWhenNoneIsGiven) {
  scenarios.OutputCurrentStep = 2;
  scenarios.VisualCurrentStep = 4;
  OneBased<double> v(2);
  GetPipeOutputValues(ctx, v, 4, "", 1, false, false, -1, true, OutputCaller::VisualReport);
  EXPECT_EQ(v[1], static_cast<double>(StoredValue(4, 4) + 1));
  GetPipeOutputValues(ctx, v, 4, "", 1, false, false, -1, true, OutputCaller::OutputWindow);
  EXPECT_EQ(v[1], static_cast<double>(StoredValue(4, 2) + 1));
  GetPipeOutputValues(ctx, v, 4, "", 1, false, false, -1, false);  // live values
  EXPECT_EQ(v[1], 1.0);
}

TEST_F(Stored, AClosedFileGivesNotApplicableNeverZero) {
  file.open = false;
  for (int16_t id : {int16_t{4}, int16_t{8}, int16_t{32}, int16_t{83}, int16_t{143}}) {
    OneBased<double> v(2);
    GetPipeOutputValues(ctx, v, id, "", 0, false, false, 3, false);
    EXPECT_EQ(v[1], NAValue()) << id;
    EXPECT_EQ(v[2], NAValue()) << id;
  }
}

TEST_F(Stored, TheResultsFileStoresTheLiveValuesInInternalUnits) {
  pipes.Pipe(2)->OutputFlowPipe = -4.0;
  std::vector<double> v;
  ASSERT_TRUE(GetPipeValuesForResultsFile(ctx, 0, 4, {2, 1}, v));
  EXPECT_EQ(v, (std::vector<double>{-4.0, 1.0}));
  ASSERT_TRUE(GetPipeValuesForResultsFile(ctx, 0, 11, {1}, v));
  EXPECT_FLOAT_EQ(static_cast<float>(v[0]), 80.0f);  // psia, whatever the file step shown
  ASSERT_TRUE(GetPipeValuesForResultsFile(ctx, 8, 4, {1}, v));
  EXPECT_EQ(v[0], NAValue());  // no optimization
  EXPECT_FALSE(GetPipeValuesForResultsFile(ctx, 1, 4, {1}, v));
}

TEST_F(Stored, SteadyModelsIgnoreTheStepForLiveRows) {
  scenarios.AnalysisType = 1;
  OneBased<double> v(2);
  GetPipeOutputValues(ctx, v, 4, "", 0, false, false, 4, true);
  EXPECT_EQ(v[1], 1.0);
  EXPECT_EQ(file.reads, 0);
}

}  // namespace
}  // namespace korvi::testing
