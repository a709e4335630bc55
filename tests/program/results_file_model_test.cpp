// The results file of a run over the output getters: a run of the solver on
// a solved network writes its results file through RunResultsFileModel, and
// every stored pipe and junction value reads back equal to the getters'
// live value as a 4-byte real; the run's totals take the same values.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "common/support/sentinels.h"
#include "model/pipes/pipe.h"
#include "output/junctions/junction_output_values.h"
#include "output/pipes/pipe_output_values.h"
#include "program/results_file_model.h"
#include "solver/run/run_driver.h"
#include "solver/run/run_services.h"
#include "solver/run/solver_services_binding.h"
#include "support/temp_folder.h"
#include "tests/output/services/solved_network_env.h"

namespace korvi::testing {
namespace {

//! Results file names in a scratch folder.
class FolderScenarios : public TransientOutputScenarios {
 public:
  explicit FolderScenarios(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::map<int16_t, std::string> names;
  int16_t CurrentNumber() const override { return 1; }
  std::string FileName(int16_t s) const override {
    auto it = names.find(s);
    return it == names.end() ? std::string() : it->second;
  }
  void SetFileName(int16_t s, const std::string& name) override { names[s] = name; }
  std::string FullPath(int16_t s) const override {
    const std::string n = FileName(s);
    return n.empty() ? std::string() : (folder_ / n).string();
  }
  std::string NextFileName() const override { return "model_1.out"; }

 private:
  std::filesystem::path folder_;
};

class ResultsFileModelTest : public ::testing::Test {
 protected:
  SolvedNetwork net;
  TempFolder folder{"results_model"};
  FolderScenarios scenarios{folder.Path()};
  std::unique_ptr<RunResultsFileModel> model;
  std::unique_ptr<CTransientOutput> file;

  //! Tank 1 (100 psia) - pipe 1 - branch 3 - pipe 2 - tank 2 (80 psia),
  //! solved once, then run by the run driver over the same pipe flow.
  void Network() {
    net.Tank(1, 100.0f);
    net.Tank(2, 80.0f);
    net.env.J(JctTypeNum::Branch, 3);
    net.Pipe(1, 1, 3, 200.0f, 0.1);
    net.Pipe(2, 3, 2, 100.0f, 0.08);
    ASSERT_EQ(net.Solve(), 0);
    SolverContext& sc = net.env.sc;
    model = std::make_unique<RunResultsFileModel>(sc, net.out->Junction);
    file = std::make_unique<CTransientOutput>(model.get(), &scenarios);
    sc.Run.ResultsFile = file.get();
    RunServices& s = sc.Run.Services;
    s.InitializeModel = [this](SolverContext&, bool) {
      net.flow->RefreshPipes();
      InitializeModel(net.flow->Legs(), NetworkSolutionSteps(), false);
    };
    s.PrepareLegGroups = [](SolverContext& c) {
      DetermineSumLegs(c);
      AssignLegFlowGroups(c);
      UpdateDependentLegFlows(c);
      NumberPressureEquations(c);
      DropFlowGroupEquations(c);
      InitializeRelaxation(c, false);
      SetPipeFlowsFromLegs(c, 0);
    };
    net.out->BindRunSteps(s);
    model->BindTotals(s);
    BindSolverServices(s);
  }

  void Extended(int32_t steps) {
    SolverContext& sc = net.env.sc;
    sc.AnalysisType = 0;
    TransientControlRecord& tc = sc.Run.TransientControl;
    tc.TotalSteps = steps;
    tc.Frequency = 1;
    tc.TimeStepInternal = 1.0f;
    tc.StartTimeInternal = 0.0f;
    tc.StopTimeInternal = static_cast<float>(steps);
  }

  void Run() {
    int16_t flag = 0;
    std::string text;
    net.env.messages.SetDefaultAnswer(msg::ResultOk);
    RunSolver(net.env.sc, RunMode::Start, flag, text);
  }
};

TEST_F(ResultsFileModelTest, StoredValuesReadBackAsTheGettersGiveThem) {
  Network();
  Extended(3);
  Run();
  ASSERT_EQ(net.env.sc.SolverErrorCode, 0) << net.env.sc.SetupFailure;
  ASSERT_FALSE(scenarios.FullPath(1).empty());
  ASSERT_TRUE(std::filesystem::exists(scenarios.FullPath(1)));
  net.out->Refresh();

  CTransientOutput reader(model.get(), &scenarios);
  reader.OpenFile(false, 0, true);
  ASSERT_TRUE(reader.FileIsOpen);
  const int32_t last = reader.Header().NumTimeSteps - 1;
  ASSERT_GE(last, 2);
  const OutputCatalogues& cat = net.catalogues;
  int compared = 0;
  for (int16_t param = 1; param <= kPipeParamCount; ++param) {
    if (cat.PipeOutputParams[static_cast<std::size_t>(param)].ArchiveTransient == 0) continue;
    OneBased<double> live(2);
    GetPipeOutputValues(net.out->Pipe, live, param, "", 0, false, false, -1, false);
    for (int16_t pipe = 1; pipe <= 2; ++pipe) {
      const int16_t pos = reader.GetObjIndexFromTag(0, net.env.Pipe(pipe).Number());
      ASSERT_GT(pos, 0);
      // A steady network: every stored step holds the same solution.
      for (int32_t step : {0, last}) {
        const float stored = reader.GetSingleValue(0, pos, param, 0.0f, step, "", true);
        const float expected = static_cast<float>(live[static_cast<std::size_t>(pipe)]);
        if (param == 139) continue;  // accumulated: grows step by step
        EXPECT_NEAR(stored, expected, 1e-5f * std::max(1.0f, std::fabs(expected)))
            << "pipe param " << param << " pipe " << pipe << " step " << step;
        ++compared;
      }
    }
  }
  for (int16_t param = 1; param <= kJctParamCount; ++param) {
    if (cat.JctOutputParams[static_cast<std::size_t>(param)].ArchiveTransient == 0) continue;
    OneBased<double> live(3);
    GetJunctionOutputValues(net.out->Junction, live, param, "", 0, false, -1, false);
    for (int16_t j = 1; j <= 3; ++j) {
      const int16_t pos = reader.GetObjIndexFromTag(1, net.env.jcts.Junction(j)->Number());
      ASSERT_GT(pos, 0);
      const float stored = reader.GetSingleValue(1, pos, param, 0.0f, last, "", true);
      const float expected = static_cast<float>(live[static_cast<std::size_t>(j)]);
      if (param >= 55 && param <= 58) continue;  // accumulated
      EXPECT_NEAR(stored, expected, 1e-5f * std::max(1.0f, std::fabs(expected)))
          << "junction param " << param << " junction " << j;
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
  // The pipe flow stored is the solver's.
  const int16_t p1 = reader.GetObjIndexFromTag(0, 1);
  EXPECT_FLOAT_EQ(reader.GetSingleValue(0, p1, 4, 0.0f, 2, "", true),
                  static_cast<float>(net.env.Pipe(1).OutputFlowPipe));
}

TEST_F(ResultsFileModelTest, ModelReportsTheRunsObjectsAndSettings) {
  Network();
  Extended(2);
  EXPECT_EQ(model->AnalysisType(), 0);
  EXPECT_EQ(model->PipeCount(), 2);
  EXPECT_EQ(model->JunctionCount(), 3);
  EXPECT_EQ(model->PipeNumber(2), 2);
  EXPECT_EQ(model->JunctionType(net.env.jcts.GetJctIndexFromNumber(3)), JctTypeNum::Branch);
  EXPECT_EQ(model->TransientControl().TotalSteps, 2);
  EXPECT_EQ(model->ArchiveTransient(0, 4), net.catalogues.PipeOutputParams[4].ArchiveTransient);
  EXPECT_EQ(model->ArchiveTransient(7, 1), 0);
  EXPECT_EQ(model->OutputSpeciesCount(), 0);
  std::vector<double> v;
  EXPECT_FALSE(model->GetValues(6, 1, {1}, v));
  // A valve index that is not a valve row gives a marker, never a crash.
  EXPECT_TRUE(model->GetValues(3, 3, {1, -1}, v));
  ASSERT_EQ(v.size(), 2u);
  for (double x : v) EXPECT_TRUE(std::isfinite(x));
}

TEST_F(ResultsFileModelTest, TotalsAccumulateTheGettersRates) {
  Network();
  Extended(4);
  Run();
  ASSERT_EQ(net.env.sc.SolverErrorCode, 0) << net.env.sc.SetupFailure;
  // Pipe 1 carries a steady flow for four steps of one second.
  const double flow = net.env.Pipe(1).OutputFlowPipe;
  EXPECT_NEAR(net.env.Pipe(1).OutputFlowAccPipe, 4.0 * flow, 1e-4 * flow);
  // The branch passes the flow through: its through-flow total.
  const CJctCommon& b = *net.env.jcts.Junction(net.env.jcts.GetJctIndexFromNumber(3));
  EXPECT_TRUE(std::isfinite(b.OutputMassFlowAcc));
  EXPECT_NEAR(b.OutputMassFlowAcc, 0.0, 1e-3 * flow);
}

}  // namespace
}  // namespace korvi::testing

