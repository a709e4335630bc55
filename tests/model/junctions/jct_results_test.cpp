// Results archive, clearing and restore; the goal-seek fallback pair.

#include <gtest/gtest.h>

#include <memory>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

//! A control-valve-like type object with constraints and failure results.
class FakeControlValve : public CJctType {
 public:
  FakeControlValve() : CJctType(JctTypeNum::ControlValve, Descriptor()) {}
  static JctTypeDescriptor Descriptor() {
    JctTypeDescriptor d;
    d.HasConstraints = true;
    return d;
  }
  int16_t NumConstraints() const override { return numConstraints; }
  bool ValveFailed() const override { return failed; }
  void SetValveFailed(bool v) override { failed = v; }
  float ValveFailureTime() const override { return failureTime; }
  void SetValveFailureTime(float v) override { failureTime = v; }
  void ClearAccumulatedOutput() override { ++clears; }

  int16_t numConstraints = 2;
  bool failed = false;
  float failureTime = 0.0f;
  int clears = 0;
};

TEST(JctResults, ArchiveLineOfATee) {
  JctEnv env;
  CJctCommon& tee = env.AddJct(JctTypeNum::TeeWye, 5);
  tee.OutputPressureStag = 14.7;
  tee.OutputTemperatureStag = 530;
  tee.OutputEnthalpyStag = 126.5;
  tee.OutputRg = 0.06855;
  EXPECT_EQ(tee.ArchiveOutput(), "5,14.7,530,126.5,0.06855,0,0,0,0,0,0");
}

TEST(JctResults, ArchiveClearRestoreGivesTheSameResults) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ControlValve, 8);
  auto type = std::make_unique<FakeControlValve>();
  FakeControlValve* fake = type.get();
  j.ReplaceTypeObject(std::move(type));
  j.OutputPressureStag = 100.125;
  j.OutputTemperatureStag = 520.5;
  j.OutputEnthalpyStag = 130.0;
  j.OutputRg = 0.0686;
  j.InitializeConcentrations(3);
  j.SetOutputConc(1, 0.25);
  j.SetOutputConc(3, 0.75);
  j.ModelStatus = 2;
  j.ResetCostTypeAmountsStorage(2);
  j.costTypes_[1] = 1;
  j.costTypes_[2] = 9;
  j.SetCostTypeAmountStorage(1, 1500.5);
  j.costTypeDBDescs_[1] = "Prices, 2024\tOther";  // a comma inside: kept as one field
  j.ResetContinousConstraintStatus(3);
  j.SetContinousConstraintStatus(2, 3, 1);
  fake->failed = true;
  fake->failureTime = 12.5f;

  const std::string line = j.ArchiveOutput();
  j.ClearOutput();
  EXPECT_EQ(j.OutputPressureStag, 0.0);
  EXPECT_EQ(fake->clears, 1);
  j.InitializeConcentrations(0);
  j.ResetCostTypeAmountsStorage(0);
  j.ResetContinousConstraintStatus(0);
  fake->failed = false;
  j.ModelStatus = 0;

  j.UnarchiveOutput(line);
  EXPECT_EQ(j.ArchiveOutput(), line);
  EXPECT_EQ(j.OutputPressureStag, 100.125);
  EXPECT_EQ(j.NumConcentrations(), 3);
  EXPECT_EQ(j.OutputConc(3), 0.75);
  EXPECT_EQ(j.ContinousConstraintStatus(2, 3), 1);
  EXPECT_EQ(j.CostTypeDBDescAt(1), "Prices, 2024, Other");
  EXPECT_TRUE(fake->failed);
  EXPECT_EQ(fake->failureTime, 12.5f);
}

TEST(JctResults, ChangedConstraintCountPassesOverTheStatuses) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::ControlValve, 8);
  auto type = std::make_unique<FakeControlValve>();
  FakeControlValve* fake = type.get();
  j.ReplaceTypeObject(std::move(type));
  j.ResetContinousConstraintStatus(3);
  fake->failed = true;
  fake->failureTime = 4.0f;
  const std::string line = j.ArchiveOutput();
  fake->numConstraints = 4;
  fake->failed = false;
  fake->failureTime = 0.0f;
  j.UnarchiveOutput(line);
  EXPECT_EQ(j.MaxParams(), 0);
  EXPECT_TRUE(fake->failed);
  EXPECT_EQ(fake->failureTime, 4.0f);
}

TEST(JctResults, TempPairRestoresOnlyPressureAndTemperature) {
  CJctCommon j;
  j.OutputPressureStag = 50;
  j.OutputTemperatureStag = 500;
  j.SaveRecentOutputToTempVars();
  j.OutputPressureStag = 60;
  j.OutputTemperatureStag = 600;
  j.OutputRg = 0.1;
  j.LoadRecentOutputFromTempVars();
  EXPECT_EQ(j.OutputPressureStag, 50);
  EXPECT_EQ(j.OutputTemperatureStag, 500);
  EXPECT_EQ(j.OutputRg, 0.1);
}

}  // namespace
}  // namespace korvi::testing
