// Results of a pipe: archive, clear and restore give identical values; the
// archive line's layout; the wall temperature profile; concentrations.

#include <gtest/gtest.h>

#include "common/text/number_conversion.h"
#include "pipe_test_env.h"

namespace korvi {
namespace {

using testing::PipeEnv;

size_t FieldCount(const std::string& line) { return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1; }

void FillResults(CPipe& p) {
  p.OutputFlowPipe = 12.345678901234;
  double v = 1.0;
  for (int16_t loc : {int16_t{1}, int16_t{2}}) {
    p.SetOutputPressureStag(loc, 100.125 + loc);
    p.SetOutputTemperatureStag(loc, 530.5 + loc);
    p.SetOutputEnthalpyStag(loc, 171.428571428571 + loc);
    p.SetOutputASonic(loc, 1116.4 + loc);
    p.SetOutputGamma(loc, 1.4 - 0.001 * loc);
    p.SetOutputMachNumber(loc, 0.1 * loc);
    p.SetOutputRg(loc, 53.35);
    p.SetOutputZ(loc, 0.99 + 1e-9 * loc);
    p.SetOutputRhoStatic(loc, 0.07 * (v += 1));
    p.SetOutputPressureStatic(loc, 99.0 + loc);
    p.SetOutputTemperatureStatic(loc, 529.0 + loc);
  }
  p.InitializeConcentrations(3);
  p.SetOutputConc(1, 0.25);
  p.SetOutputConc(2, 0.7);
  p.SetOutputConc(3, 0.333333333333333);
  p.ModelStatus = 1;
  p.ChokeStatus = 2;
}

class PipeResultsTest : public ::testing::Test {
 protected:
  PipeEnv env;
};

TEST_F(PipeResultsTest, ArchiveClearAndRestoreGiveIdenticalValues) {
  for (int16_t model : {int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(model);
    CPipe& p = *env.pipes.AddNewPipe();
    p.UpdateTagOnly(4);
    p.SetHeatTransferModel(model);
    FillResults(p);
    p.PipeWallHT()->CreateSections(2, false);
    for (int32_t a = 0; a <= 2; ++a)
      for (int r = 0; r <= 6; ++r) p.PipeWallHT()->SetTempProfile(r, a, 500.0 + r + 2.5 * a);
    const std::string line = p.ArchiveOutput();

    auto expected = env.NewPipe();
    FillResults(*expected);
    p.ClearOutput();
    EXPECT_EQ(p.OutputPressureStag(1), 0.0);
    EXPECT_EQ(p.OutputRhoStatic(2), 0.0);
    EXPECT_EQ(p.OutputFlowPipe, 0.0);
    EXPECT_DOUBLE_EQ(p.OutputConc(2), 0.7);  // concentrations are not results to clear
    p.InitializeConcentrations(0);
    p.ModelStatus = 0;
    p.ChokeStatus = 0;
    p.PipeWallHT()->CreateSections(0, false);

    p.UnarchiveOutput(line);
    EXPECT_EQ(p.OutputFlowPipe, expected->OutputFlowPipe);
    for (int16_t loc : {int16_t{1}, int16_t{2}}) {
      EXPECT_EQ(p.OutputPressureStag(loc), expected->OutputPressureStag(loc));
      EXPECT_EQ(p.OutputTemperatureStag(loc), expected->OutputTemperatureStag(loc));
      EXPECT_EQ(p.OutputEnthalpyStag(loc), expected->OutputEnthalpyStag(loc));
      EXPECT_EQ(p.OutputASonic(loc), expected->OutputASonic(loc));
      EXPECT_EQ(p.OutputGamma(loc), expected->OutputGamma(loc));
      EXPECT_EQ(p.OutputMachNumber(loc), expected->OutputMachNumber(loc));
      EXPECT_EQ(p.OutputRg(loc), expected->OutputRg(loc));
      EXPECT_EQ(p.OutputZ(loc), expected->OutputZ(loc));
      EXPECT_EQ(p.OutputRhoStatic(loc), 0.0);  // not archived: kept from before
    }
    ASSERT_EQ(p.NumConcentrations(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.OutputConc(i), expected->OutputConc(i));
    EXPECT_EQ(p.ModelStatus, 1);
    EXPECT_EQ(p.ChokeStatus, 2);
    if (model == 0) {
      EXPECT_EQ(p.PipeWallHT()->NumSections(), 0);
      EXPECT_EQ(line.substr(line.size() - 2), ",0");
    } else {
      ASSERT_EQ(p.PipeWallHT()->NumSections(), 2);
      EXPECT_EQ(p.PipeWallHT()->TempProfile(6, 2), 511.0);
    }
    EXPECT_EQ(p.ArchiveOutput(), line);
  }
}

TEST_F(PipeResultsTest, ArchiveLineLayout) {
  CPipe& p = *env.pipes.AddNewPipe();
  p.UpdateTagOnly(9);
  const std::string empty = p.ArchiveOutput();
  EXPECT_EQ(FieldCount(empty), 22u);
  EXPECT_EQ(empty.substr(0, 4), "9,0,");
  p.SetHeatTransferModel(2);
  EXPECT_EQ(FieldCount(p.ArchiveOutput()), 22u);  // the profile's own "0"
  p.PipeWallHT()->CreateSections(2, false);
  const std::string withWall = p.ArchiveOutput();
  EXPECT_EQ(FieldCount(withWall), 21u + 23u);
  p.PipeWallHT()->SetTempProfile(1, 1, 600.0);
  p.UnarchiveOutput(empty.substr(0, empty.size() - 1) + "0");
  EXPECT_EQ(p.PipeWallHT()->NumSections(), 2);  // "0" leaves the profile as it was
  EXPECT_EQ(p.PipeWallHT()->TempProfile(1, 1), 600.0);

  SetRegionalSymbols(",", ".");
  p.OutputFlowPipe = 1.5;
  const std::string regional = p.ArchiveOutput();
  SetRegionalSymbols(".", ",");
  EXPECT_EQ(regional.substr(0, 6), "9,1.5,");
}

TEST_F(PipeResultsTest, WallProfileTable) {
  CPipeWallHT w;
  EXPECT_EQ(w.ArchiveOutput(), "0");
  w.CreateSections(2, false);
  w.SetTempProfile(3, 2, 42.0);
  w.CreateSections(3, true);
  EXPECT_EQ(w.TempProfile(3, 2), 42.0);
  EXPECT_EQ(w.TempProfile(3, 3), 0.0);
  EXPECT_EQ(w.TempProfile(7, 0), 0.0);
  EXPECT_EQ(w.TempProfile(0, 4), 0.0);
  w.SetTempProfile(7, 0, 1.0);  // ignored
  CPipeWallHT back;
  int32_t pos = 1;
  std::string text = w.ArchiveOutput();
  text.replace(text.find(",6,"), 3, ",9,");  // a second field other than 6
  back.UnarchiveOutput(text, pos);
  EXPECT_EQ(back.NumSections(), 3);
  EXPECT_EQ(back.TempProfile(3, 2), 42.0);
  w.CreateSections(-1, false);
  EXPECT_EQ(w.NumSections(), 0);
}

TEST_F(PipeResultsTest, ConcentrationsRecentCopyAndPressureAlongThePipe) {
  CPipe& p = *env.pipes.AddNewPipe();
  EXPECT_EQ(p.OutputPipePressureAverage(3), 14.7);
  p.SetOutputPressureStag(1, 100);
  p.SetOutputPressureStag(5, 80);
  EXPECT_EQ(p.OutputPressureStag(2), 80);
  EXPECT_EQ(p.OutputPipePressureAverage(-1), 90);
  p.PipeWallHT()->CreateSections(4, false);
  EXPECT_EQ(p.OutputPipePressureAverage(2), 95);
  EXPECT_EQ(p.OutputPipePressureAverage(8), 80);

  p.InitializeConcentrations(2);
  p.SetOutputConc(1, 0.4);
  p.SetOutputConc(3, 9);  // outside: ignored
  EXPECT_EQ(p.OutputConc(3), 0.0);
  p.SaveRestoreConcentrations(0);
  p.SetOutputConc(1, 0.9);
  p.SaveRestoreConcentrations(1);
  EXPECT_EQ(p.OutputConc(1), 0.4);
  p.SaveRestoreConcentrations(2);
  p.SaveRestoreConcentrations(1);
  EXPECT_EQ(p.OutputConc(1), 0.0);

  p.OutputFlowPipe = 3;
  p.SaveRecentOutputToTempVars();
  p.ClearOutput();
  p.LoadRecentOutputFromTempVars();
  EXPECT_EQ(p.OutputFlowPipe, 3);
  EXPECT_EQ(p.OutputPressureStag(1), 100);
  p.SetSpecialCondition(1);
  p.SpecialConditionSolver = 0;
  p.SetupInitialSolverData(0);
  EXPECT_EQ(p.OutputFlowPipeSteady, 3);
  EXPECT_EQ(p.SpecialConditionSolver, 1);
}

}  // namespace
}  // namespace korvi
