// The checks before a run and the Optimization Assistant's lines.

#include "solver/run/pre_run_checks.h"

#include <gtest/gtest.h>

#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/pipes/pipe.h"
#include "solver/run/clear_results.h"
#include "solver/run/run_driver.h"
#include "solver/run/run_status.h"
#include "tests/solver/run/run_test_env.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

class PreRunChecks : public ::testing::Test {
 protected:
  RunEnv r;
  std::vector<RunInfoList> shown;
  std::vector<std::string> batchLines;
  void SetUp() override {
    r.env.sc.Run.Services.ShowInfo = [this](const RunInfoList& l) {
      shown.push_back(l);
      return true;
    };
    r.env.sc.Run.Services.AddBatchStatusLine = [this](const std::string& l) { batchLines.push_back(l); };
  }
};

TEST_F(PreRunChecks, InconsistentJunctionsAreListedWithAnEmptyLineBetween) {
  r.AssignedPressures();
  r.env.sc.Run.Services.SteadyTransientConsistent = [](SolverContext&, int16_t j, std::string& message) {
    message = "first value " + std::to_string(j) + " differs";
    return false;
  };
  for (int16_t n : {1, 2}) r.env.Jct(n).SpecificJunctionType()->SetTransientExists(true);
  CheckTransientInitialConsistency(r.env.sc);
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::TransientInconsistent);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Inconsistent Input");
  ASSERT_EQ(shown[0].Lines.size(), 3u);
  EXPECT_EQ(shown[0].Lines[1], "");
  EXPECT_NE(shown[0].Lines[0].find(" - first value 1 differs"), std::string::npos);
  EXPECT_EQ(shown[0].Lines[0].rfind("Junction ", 0), 0u);
}

TEST_F(PreRunChecks, InABatchRunListsGoToTheBatchStatus) {
  r.AssignedPressures();
  r.env.sc.Run.BatchMode = true;
  r.env.sc.Run.Services.SteadyTransientConsistent = [](SolverContext&, int16_t, std::string& m) {
    m = "bad";
    return false;
  };
  r.env.Jct(1).SpecificJunctionType()->SetTransientExists(true);
  CheckTransientInitialConsistency(r.env.sc);
  EXPECT_TRUE(shown.empty());
  ASSERT_GE(batchLines.size(), 4u);
  EXPECT_EQ(batchLines[0], "  - Error: See information below");
  EXPECT_EQ(batchLines[1], "\tInconsistent Input");
}

TEST_F(PreRunChecks, ChempakFluidsMatchWithoutSuffixIgnoringCase) {
  r.AssignedPressures();
  r.fluids.propertyMethod = 2;
  r.air->Fluidname = "NITROGEN";
  r.env.Jct(1).JPresKnown()->Fluidname = "Nitrogen (N2)";
  r.env.Jct(2).JPresKnown()->Fluidname = "Nitrogen";
  CheckChempakJunctionFluids(r.env.sc);
  EXPECT_EQ(r.env.sc.SolverErrorCode, 0);
  EXPECT_TRUE(shown.empty());
  r.env.Jct(2).JPresKnown()->Fluidname = "Argon";
  CheckChempakJunctionFluids(r.env.sc);
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::General);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Caption, "Chempak Fluid Problems");
  EXPECT_EQ(shown[0].Lines, (std::vector<std::string>{"The following junctions do not have a defined fluid.",
                                                      "Please check System Properties for the fluids listed.", "",
                                                      "   J2 - fluid: Argon"}));
}

TEST_F(PreRunChecks, CustomFluidWithoutReferenceDataGivesOneMessage) {
  r.AssignedPressures();
  r.air->RefTemp = -99999.0f;
  r.air->RefEnthalpyUnits = "None";
  r.env.messages.Expect("No reference temperature was entered. No reference enthalpy was entered. This data can");
  CheckCustomFluidReference(r.env.sc);
  EXPECT_EQ(r.env.sc.SolverErrorCode, RunError::CustomFluidReference);
  EXPECT_TRUE(r.env.messages.AllShown());
}

TEST_F(PreRunChecks, MissingMaterialsAreListedInNumberOrder) {
  r.env.J(T::PressureKnown, 1);
  r.env.J(T::PressureKnown, 2);
  r.env.P(9, 1, 2).Material = "Steel";
  r.env.P(3, 1, 2).Material = "Steel";
  r.env.P(5, 1, 2).Material = "None";
  for (int16_t n : {9, 3}) {
    r.env.Pipe(n).Size = "2 inch";
    r.env.Pipe(n).MaterialType = "STD";
  }
  r.env.sc.Run.Services.PipeMaterialFound = [](const std::string&, const std::string&, const std::string&) {
    return false;
  };
  EXPECT_EQ(CheckPipeMaterialsInDatabase(r.env.sc), RunError::PipeMaterialNotFound);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].Lines.size(), 2u);
  EXPECT_NE(shown[0].Lines[0].find("3"), std::string::npos);
  EXPECT_NE(shown[0].Lines[0].find(" -- Steel, 2 inch, STD"), std::string::npos);
  EXPECT_NE(shown[0].Lines[1].find("9"), std::string::npos);
  r.env.sc.Run.BatchMode = true;
  EXPECT_EQ(CheckPipeMaterialsInDatabase(r.env.sc), 0);
}

TEST_F(PreRunChecks, FaultyCurveFitAsksWhetherToRun) {
  r.env.J(T::Compressor, 1);
  r.env.J(T::PressureKnown, 2);
  r.env.P(1, 1, 2);
  r.env.sc.Run.Services.CompressorCurveFitValid = [](SolverContext&, int16_t) { return false; };
  r.env.messages.Expect("appears to have an invalid curve fit").Expect("Do you still want to run this model?");
  EXPECT_TRUE(CheckCompressorCurveFits(r.env.sc));
  r.env.messages.Expect("appears to have an invalid curve fit")
      .Expect("Do you still want to run this model?", msg::ResultCancel);
  EXPECT_FALSE(CheckCompressorCurveFits(r.env.sc));
  EXPECT_TRUE(r.env.messages.AllShown());
}

TEST(OptimizationAssistant, LinesByOptimizationState) {
  OptimizationAssistantInput none;
  EXPECT_EQ(OptimizationAssistantLines(none).size(), 2u);
  OptimizationAssistantInput noObjective{4, 0, {}};
  EXPECT_EQ(OptimizationAssistantLines(noObjective)[0], "No objective has been set for the optimization. ");
  OptimizationAssistantInput clean{4, 1, {}};
  EXPECT_EQ(OptimizationAssistantLines(clean), (std::vector<std::string>{"No problems found with model."}));
}

TEST(RunLists, IndexesInNumberOrderAndInitialGuessesFromResults) {
  RunEnv r;
  r.env.J(T::PressureKnown, 7);
  r.env.J(T::PressureKnown, 2);
  r.env.P(30, 7, 2);
  r.env.P(10, 2, 7);
  const NumberSortedIndexLists lists = BuildNumberSortedIndexLists(r.env.sc);
  EXPECT_EQ(lists.PipeIndexByNumber[1], r.env.PIdx(10));
  EXPECT_EQ(lists.JunctionIndexByNumber[1], r.env.JIdx(2));

  r.env.units.PreferredUnits[UnitFamilyIndex::MassFlow] = "lbm/sec";
  r.env.units.PreferredUnits[UnitFamilyIndex::Pressure] = "psia";
  r.env.units.PreferredUnits[UnitFamilyIndex::Temperature] = "deg. R";
  r.env.Pipe(30).OutputFlowPipe = 4.5;
  r.env.Jct(7).OutputPressureStag = 120.0;
  r.env.Jct(7).OutputTemperatureStag = 530.0;
  bool saved = true;
  TransferResultsToInitialGuesses(r.env.sc, false, saved);
  EXPECT_FALSE(saved);
  EXPECT_DOUBLE_EQ(r.env.Pipe(30).InitialFlow, 4.5);
  EXPECT_EQ(r.env.Pipe(30).InitialFlowUnits, "lbm/sec");
  EXPECT_NEAR(r.env.Jct(7).InitialPressure, 120.0, 1e-4);
  EXPECT_NEAR(r.env.Jct(7).InitialTemperature, 530.0, 1e-3);
  // After an optimization the menu transfer does nothing.
  r.env.sc.Run.OptimizationLevel = 4;
  r.env.Pipe(30).OutputFlowPipe = 9.0;
  TransferResultsToInitialGuesses(r.env.sc, false, saved);
  EXPECT_DOUBLE_EQ(r.env.Pipe(30).InitialFlow, 4.5);
}

}  // namespace
}  // namespace korvi::testing
