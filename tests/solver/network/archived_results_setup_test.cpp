// The solver's view of the model without a run: archived scenario results
// and the printed leg listings.

#include <gtest/gtest.h>

#include <stdexcept>

#include "network_test_env.h"
#include "solver/network/archived_results_setup.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

class Services final : public ArchivedResultsServices {
 public:
  bool hasData = true;
  bool ready = true;
  bool failConnections = false;
  int initialized = 0;
  bool CurrentScenarioHasData() const override { return hasData; }
  void UpdateAllConnections() override {
    if (failConnections) throw std::runtime_error("connections");
  }
  bool ModelReady() const override { return ready; }
  void InitializeModel(SolverContext&) override { ++initialized; }
};

TEST(ArchivedResultsSetup, ScenarioWithoutDataOnlyResetsTheErrorCode) {
  NetEnv env;
  env.sc.SolverErrorCode = -57;
  Services s;
  s.hasData = false;
  EXPECT_EQ(PrepareScenarioResultsSetup(env.sc, s), "");
  EXPECT_EQ(env.sc.SolverErrorCode, 0);
  EXPECT_EQ(env.sc.LegCount(), 0);
}

TEST(ArchivedResultsSetup, FailingStepIsNamed) {
  NetEnv env;
  Services s;
  s.failConnections = true;
  EXPECT_EQ(PrepareScenarioResultsSetup(env.sc, s), "Setting connection data");
  // A model without a fluid fails while its solver arrays are set up.
  s.failConnections = false;
  env.J(T::Tank, 1);
  env.J(T::Tank, 2);
  env.P(1, 1, 2);
  EXPECT_EQ(PrepareScenarioResultsSetup(env.sc, s), "Setting up arrays and status");
}

TEST(ArchivedResultsSetup, PrintingWithModelNotReadyBuildsOnlyLegsAndStatus) {
  NetEnv env;
  env.J(T::Tank, 1);
  env.J(T::Tank, 2);
  env.P(1, 1, 2);
  Services s;
  s.ready = false;
  PrepareModelForPrinting(env.sc, s);
  EXPECT_EQ(s.initialized, 0);
  EXPECT_EQ(env.sc.LegCount(), 1);
}

}  // namespace
}  // namespace korvi::testing
