#include "solver/run/transient_output.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "common/support/sentinels.h"
#include "tests/solver/run/results_file_test_env.h"
#include "tests/support/temp_folder.h"

namespace korvi {
namespace {

using testing::ResultsFileModel;
using testing::ResultsScenarios;
using testing::TempFolder;

std::vector<float> ReadAllRecords(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<float> r;
  unsigned char b[4];
  while (in.read(reinterpret_cast<char*>(b), 4)) {
    const uint32_t bits = b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24);
    float f;
    std::memcpy(&f, &bits, 4);
    r.push_back(f);
  }
  return r;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, 4) == 0; }

class ResultsFileTest : public ::testing::Test {
 protected:
  TempFolder folder{"results"};
  ResultsFileModel model;
  ResultsScenarios scenarios{folder.Path()};
};

TEST_F(ResultsFileTest, SteadyRunHeaderLayoutAndOneBlockReadBackBitForBit) {
  CTransientOutput out(&model, &scenarios);
  ASSERT_EQ(out.CreateAndOpenFile(), 0);
  EXPECT_EQ(scenarios.FileName(1), "model_1.out");
  // While the run writes, the target name is not yet a results file.
  EXPECT_FALSE(std::filesystem::exists(scenarios.FullPath(1)));
  ASSERT_EQ(out.WriteCurrentOutput(), 0);
  ASSERT_TRUE(out.CloseFile(false));
  ASSERT_TRUE(std::filesystem::exists(scenarios.FullPath(1)));

  const auto rec = ReadAllRecords(scenarios.FullPath(1));
  ASSERT_GE(rec.size(), 43u);
  EXPECT_EQ(rec[0], 4.0f);             // version
  EXPECT_EQ(rec[4], 3.0f);             // pipes
  EXPECT_EQ(rec[5], 1.0f);             // pipe static params (102)
  EXPECT_EQ(rec[6], 3.0f);             // pipe per-step params (1, 5, 139)
  EXPECT_EQ(rec[12], 2.0f);            // valves: the three-way valve twice
  EXPECT_EQ(rec[20], 1.0f);            // data sets of a steady run
  EXPECT_TRUE(SameBits(rec[22], 14.69598f));
  EXPECT_EQ(rec[23], 0.0f);            // steady
  EXPECT_EQ(rec[26], 0.0f);            // time steps
  EXPECT_EQ(rec[27], 1.0f);            // frequency
  EXPECT_EQ(rec[28], 1.0f);            // delta time
  // Junction 55 is accumulated (4): stored per step only in extended time.
  EXPECT_EQ(rec[9], 1.0f);
  const int32_t expectedRecords = out.StartingTransRecord() - 1 + out.NumPointsPerCalculationStep;
  EXPECT_EQ(static_cast<int32_t>(rec.size()), expectedRecords);
  EXPECT_EQ(out.LastRecord, expectedRecords + 1);

  // Every stored value equals the live one as a float, bit for bit.
  CTransientOutput reader(&model, &scenarios);
  reader.OpenFile(true, 0, true);
  ASSERT_TRUE(reader.FileIsOpen);
  const std::vector<std::pair<int32_t, int16_t>> stored{{0, 1}, {0, 5}, {0, 139}, {0, 102}, {1, 2}, {1, 54}};
  for (auto [kind, param] : stored) {
    const int32_t n = kind == 0 ? 3 : 4;
    for (int16_t i = 1; i <= n; ++i) {
      const float v = reader.GetSingleValue(kind, i, param, 0.0f, 0, "", true);
      EXPECT_TRUE(SameBits(v, static_cast<float>(ResultsFileModel::Value(kind, param, i, 0))))
          << kind << "/" << param << "/" << i;
    }
  }
  // Compressor 1 is junction 3; valve entries are junction 2 and its second path.
  EXPECT_TRUE(SameBits(reader.GetSingleValue(2, 1, 1, 0, 0, "", true), static_cast<float>(ResultsFileModel::Value(2, 1, 3, 0))));
  EXPECT_TRUE(SameBits(reader.GetSingleValue(3, 2, 3, 0, 0, "", true), static_cast<float>(ResultsFileModel::Value(3, 3, -2, 0))));
  EXPECT_EQ(reader.GetObjIndexFromTag(ResultsKind::Valve, 2), 1);
  EXPECT_EQ(reader.GetObjIndexFromTag(ResultsKind::Valve, -2), 2);
  EXPECT_EQ(reader.GetObjIndexFromTag(ResultsKind::Pipe, 30), 3);
  EXPECT_EQ(reader.GetObjIndexFromTag(ResultsKind::Pipe, 99), 0);
  EXPECT_EQ(reader.GetObjIndexFromTag(ResultsKind::Variable, 101), 0);
  // A parameter the file does not hold reads N/A.
  EXPECT_EQ(reader.GetSingleValue(0, 1, 2, 0, 0, "", true), UndefinedValueSingle(UndefinedKind::NotApplicable));
  EXPECT_EQ(reader.GetSingleValue(1, 1, 55, 0, 0, "", true), UndefinedValueSingle(UndefinedKind::NotApplicable));
  // A static parameter has one record for every step.
  EXPECT_EQ(reader.GetRecordNumber(0, 2, 102, 0, 0), reader.GetRecordNumber(0, 2, 102, 7, 0));
}

TEST_F(ResultsFileTest, ExtendedRunFrequencyRangesGoalsAndReservoirRewrite) {
  model.analysisType = 0;
  model.gsc = 1;
  model.tc.TotalSteps = 10;
  model.tc.Frequency = 3;
  model.tc.TimeStepInternal = 2.0f;
  model.tc.StartTimeInternal = 0.0f;
  model.tc.StopTimeInternal = 20.0f;
  model.tc.DifferenceMethod = 1;
  CTransientOutput out(&model, &scenarios);
  ASSERT_EQ(out.CreateAndOpenFile(), 0);
  for (int s : {0, 3, 6, 9}) {
    model.step = s;
    ASSERT_EQ(out.WriteCurrentOutput(), 0);
  }
  EXPECT_EQ(out.Header().NumDataSets, 3);  // 10 / 3 to the nearest
  EXPECT_EQ(out.Header().NumJctParams, 2); // 2 and the accumulated 55
  // Rewrite the tank section of step 6 with new values; the next block
  // still goes to the end.
  model.step = 60;
  ASSERT_EQ(out.UpdateReservoirOutput(6), 0);
  model.step = 10;
  ASSERT_EQ(out.WriteCurrentOutput(), 0);

  // Read through the instance that wrote it (information in memory).
  EXPECT_FLOAT_EQ(out.GetSingleValue(0, 1, 1, 0, 3, "", true), static_cast<float>(ResultsFileModel::Value(0, 1, 1, 3)));
  EXPECT_FLOAT_EQ(out.GetSingleValue(5, 1, 7, 0, 6, "", true), static_cast<float>(ResultsFileModel::Value(5, 7, 4, 60)));
  EXPECT_FLOAT_EQ(out.GetSingleValue(5, 1, 7, 0, 3, "", true), static_cast<float>(ResultsFileModel::Value(5, 7, 4, 3)));
  EXPECT_FLOAT_EQ(out.GetSingleValue(6, 2, 1, 0, 9, "", true), 5.5f * 2 + 9);
  EXPECT_FLOAT_EQ(out.GetSingleValue(7, 1, 1, 0, 3, "", true), 7.25f + 3);
  EXPECT_EQ(out.GetSingleValue(7, 2, 1, 0, 3, "", true), UndefinedValueSingle(UndefinedKind::NotApplicable));
  out.CloseFile(false);

  // A fresh reader reads the header back.
  CTransientOutput reader(&model, &scenarios);
  reader.OpenFile(false, 1, true);
  ASSERT_TRUE(reader.FileIsOpen);
  EXPECT_EQ(reader.Header().NumTimeSteps, 10);
  EXPECT_EQ(reader.Header().Frequency, 3);
  int32_t n = 0;
  OneBased<float> values;
  reader.GetRangeValues(0, 2, 5, n, values, 0, 0, 0, 10, "", true);
  ASSERT_EQ(n, 4);  // steps 0, 3, 6, 9
  for (int i = 1; i <= 4; ++i)
    EXPECT_FLOAT_EQ(values[i], static_cast<float>(ResultsFileModel::Value(0, 5, 2, 3 * (i - 1))));
  float t0 = 5, t1 = 5;
  int32_t s0 = 4, s1 = 4;
  const float mx = reader.GetMaxMinValue(0, 2, 5, 1, true, t0, t1, s0, s1, "", true);
  EXPECT_FLOAT_EQ(mx, static_cast<float>(ResultsFileModel::Value(0, 5, 2, 9)));
  EXPECT_EQ(s0, 0);
  EXPECT_EQ(s1, 10);
  EXPECT_EQ(t0, 0.0f);
  EXPECT_EQ(t1, -1.0f);
  // Time of a step from the current settings: 12 s is step 6.
  EXPECT_FLOAT_EQ(reader.GetSingleValue(0, 1, 1, 12.0f, -1, "", true), static_cast<float>(ResultsFileModel::Value(0, 1, 1, 6)));
  EXPECT_EQ(reader.CheckMultiScenFile(10, 3, 0.0f, 2.0f), 0);
  EXPECT_EQ(reader.CheckMultiScenFile(11, 4, 1.0f, 3.0f), 2);
  EXPECT_EQ(reader.CheckMultiScenFile(10, 4, 1.0f, 3.0f), 3);
  EXPECT_EQ(reader.CheckMultiScenFile(10, 3, 0.0f, 3.0f), 5);
  // OpenFile on an open instance keeps the open file.
  reader.OpenFile(false, 2, true);
  EXPECT_EQ(reader.ScenarioIndexForFile, 1);
}

TEST_F(ResultsFileTest, NewFileReplacesOldAndDeleteClearsName) {
  CTransientOutput out(&model, &scenarios);
  ASSERT_EQ(out.CreateAndOpenFile(), 0);
  out.CloseFile(false);
  const std::string first = scenarios.FullPath(1);
  ASSERT_TRUE(std::filesystem::exists(first));
  ASSERT_EQ(out.CreateAndOpenFile(), 0);  // the lowest free number again
  EXPECT_EQ(scenarios.FullPath(1), first);
  out.CloseAndDeleteFile();
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_EQ(scenarios.FileName(1), "");
  EXPECT_FALSE(out.FileInfoExists);
  // A missing file reads 0 for what the held information lists: none now.
  CTransientOutput reader(&model, &scenarios);
  reader.OpenFile(false, 0, true);
  EXPECT_FALSE(reader.FileIsOpen);
}

TEST_F(ResultsFileTest, FileOfARunThatNeverClosedItIsNotKept) {
  {
    CTransientOutput out(&model, &scenarios);
    ASSERT_EQ(out.CreateAndOpenFile(), 0);
    ASSERT_EQ(out.WriteCurrentOutput(), 0);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ResultsFileTest, UnwritableFolderGivesFileError) {
  ResultsScenarios nowhere{folder.Path() / "missing" / "folder"};
  CTransientOutput out(&model, &nowhere);
  EXPECT_EQ(out.CreateAndOpenFile(), -54);
  EXPECT_FALSE(out.FileIsOpen);
  EXPECT_EQ(out.WriteCurrentOutput(), 0);  // nothing to write to
}

TEST_F(ResultsFileTest, FailedBlockWriteEndsTheFileInsteadOfKeepingIt) {
  model.analysisType = 0;
  model.tc.TotalSteps = 1000;
  model.tc.Frequency = 1;
  CTransientOutput out(&model, &scenarios);
  ASSERT_EQ(out.CreateAndOpenFile(), 0);
  // Limit the file size so that the writes fail part way.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  int16_t code = 0;
  for (int s = 0; s < 200 && code == 0; ++s) code = out.WriteCurrentOutput();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(code, -54);
  EXPECT_FALSE(out.FileIsOpen);
  EXPECT_EQ(scenarios.FileName(1), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ResultsFileTest, GetterFailureKeepsBlockLength) {
  CTransientOutput out(&model, &scenarios);
  ASSERT_EQ(out.CreateAndOpenFile(), 0);
  const int32_t before = out.LastRecord;
  model.failGetter = true;
  ASSERT_EQ(out.WriteCurrentOutput(), 0);
  EXPECT_EQ(out.LastRecord, before + out.NumPointsPerCalculationStep);
  EXPECT_EQ(out.GetSingleValue(0, 1, 1, 0, 0, "", true), UndefinedValueSingle(UndefinedKind::NoValue));
}

TEST_F(ResultsFileTest, DumpListsHeaderAndRecords) {
  CTransientOutput out(&model, &scenarios);
  EXPECT_FALSE(out.dbgConvertFileToASCII(folder.Path().string()));
  ASSERT_EQ(out.CreateAndOpenFile(), 0);
  ASSERT_TRUE(out.dbgConvertFileToASCII(folder.Path().string()));
  std::ifstream in(folder / "transout.asc");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "File Version = 4\r");
}

}  // namespace
}  // namespace korvi
