// A run on the open model, end to end and headless: a model drawn in code
// with its fluid and solution control is saved, its file is opened through
// the program's model host and run, and its numbers are checked
// against relations written out here (Fanno flow for the lumped adiabatic
// pipe, isothermal flow for the lumped isothermal one), a branch closes its
// mass balance, a model without a fluid or without a reference pressure is
// refused with a message that names the problem and is never converged, and
// a run repeated gives the same bits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/support/app_context.h"
#include "files/model_file.h"
#include "files/open_commands.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_runner.h"
#include "platform/timer.h"
#include "platform/headless/run_progress_recorder.h"
#include "platform/headless/scripted_messages.h"
#include "program/program_model.h"
#include "program/program_run.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/records.h"
#include "scenarios/store/scenario_program.h"
#include "solver/run/run_driver.h"
#include "solver/run/windows/iterate_form.h"
#include "support/temp_folder.h"
#include "program/run_test_model.h"

namespace korvi {
namespace {

using namespace korvi::testing;

// fL/D from Mach M to the choking point, adiabatic (Fanno) flow.
double FannoMax(double m) {
  const double g = kGamma, x = m * m;
  return (1.0 - x) / (g * x) + (g + 1.0) / (2.0 * g) * std::log((g + 1.0) * x / (2.0 + (g - 1.0) * x));
}
// fL/D from Mach M to the limiting Mach number 1/sqrt(gamma), isothermal flow.
double IsothermalMax(double m) {
  const double x = kGamma * m * m;
  return (1.0 - x) / x + std::log(x);
}

// The program context and model host of a test (a base of the fixture, so
// they exist before the model builder takes them).
struct RunFixtureParts {
  ScriptedMessages messages;
  FixedSystemServices system;
  korvi::testing::TempFolder temp{"program-run"};
  AppContext context;
  std::unique_ptr<ProgramModelHost> programHost;

  RunFixtureParts() {
    system.working = temp.Path();
    system.user = temp.Path();
    system.local = temp.Path();
    system.common = temp.Path();
    context.Messages = &messages;
    context.System = &system;
    messages.SetDefaultAnswer(msg::ResultOk);
    programHost = std::make_unique<ProgramModelHost>(context);
  }
};

struct RunFixture : ::testing::Test, RunFixtureParts, RunModelBuilder {
  RunFixture() : RunModelBuilder(context, *programHost, temp.Path()) {}
};

TEST_F(RunFixture, TankPipeTankMeetsTheFannoAndIsothermalRelations) {
  struct Case {
    int16_t method;
    float down;
  };
  for (const Case c : {Case{6, 99.0f}, Case{6, 95.0f}, Case{7, 99.0f}, Case{7, 95.0f}}) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method << ", " << c.down << " psia");
    host.NewModel();
    Tank(1, 100.0f);
    Tank(2, c.down);
    Pipe(1, 1, 2);
    Settings(c.method);
    SaveAndReopen("tank-pipe-tank.krv");
    ASSERT_EQ(Model().Pipes().PipeCount(), 1);
    ASSERT_EQ(Model().Junctions().JunctionCount(), 2);
    RunProgressRecorder progress;
    ProgramRunOptions options;
    options.Progress = &progress;
    ProgramRun run(Model(), options);
    ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
    ASSERT_TRUE(run.Converged());
    const CPipe& p = P(1);
    const double m1 = p.OutputMachNumber(1), m2 = p.OutputMachNumber(2);
    const double fld = kF * kL / kD;
    ASSERT_GT(m1, 0.0);
    ASSERT_GT(m2, m1);
    EXPECT_GT(p.OutputFlowPipe, 0.0);
    if (c.method == 6) {
      EXPECT_NEAR(FannoMax(m1) - FannoMax(m2), fld, 1e-3 * fld);
    } else {
      EXPECT_NEAR(IsothermalMax(m1) - IsothermalMax(m2), fld, 1e-3 * fld);
      EXPECT_NEAR(p.OutputPressureStatic(1) * m1, p.OutputPressureStatic(2) * m2, 1e-3 * p.OutputPressureStatic(1) * m1);
    }
    EXPECT_NEAR(p.OutputPressureStag(1), 100.0, 1e-3 * 100.0);
    // The mass flow is the one the inlet state and Mach number give.
    const double t1 = p.OutputTemperatureStatic(1), p1 = p.OutputPressureStatic(1);
    const double rho = p1 * 144.0 / (kR * 778.169262 * t1);
    const double a = std::sqrt(kGamma * kR * 778.169262 * 32.17404 * t1);
    const double area = M_PI * kD * kD / 4.0;
    EXPECT_NEAR(p.OutputFlowPipe, rho * m1 * a * area, 2e-3 * p.OutputFlowPipe);
    // The scenario's results file is in place beside the model.
    const CScenario* s = Model().Scenarios().Scenario(Model().Scenarios().CurrentNumber());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(std::filesystem::exists(s->TransientOutputFileNameFullPath())) << s->TransientOutputFileNameFullPath();
    EXPECT_FALSE(progress.Lines().empty());
  }
}

TEST_F(RunFixture, BranchClosesItsMassBalance) {
  Tank(1, 100.0f);
  Branch(2);
  Tank(3, 95.0f);
  Tank(4, 97.0f);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 2, 4);
  Settings(5);
  SaveAndReopen("branch.krv");
  ProgramRun run(Model());
  ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
  ASSERT_TRUE(run.Converged());
  const double in = P(1).OutputFlowPipe, out = P(2).OutputFlowPipe + P(3).OutputFlowPipe;
  EXPECT_GT(in, 0.0);
  EXPECT_GT(P(2).OutputFlowPipe, P(3).OutputFlowPipe);
  EXPECT_NEAR(in, out, 1e-5 * in);
  // One pressure at the branch for the pipes that meet there.
  EXPECT_NEAR(P(1).OutputPressureStag(2), JctNumbered(2).OutputPressureStag, 5e-3);
  EXPECT_LT(JctNumbered(2).OutputPressureStag, 100.0);
  EXPECT_GT(JctNumbered(2).OutputPressureStag, 97.0);
}

TEST_F(RunFixture, RepeatedRunGivesTheSameBits) {
  Tank(1, 100.0f);
  Branch(2);
  Tank(3, 95.0f);
  Tank(4, 97.0f);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(3, 2, 4);
  Settings(5);
  SaveAndReopen("repeat.krv");
  auto snapshot = [&] {
    std::vector<double> v;
    for (int16_t i = 1; i <= Model().Pipes().PipeCount(); ++i) {
      const CPipe& p = *Model().Pipes().Pipe(i);
      v.push_back(p.OutputFlowPipe);
      for (int16_t e = 1; e <= 2; ++e) {
        v.push_back(p.OutputPressureStag(e));
        v.push_back(p.OutputTemperatureStag(e));
        v.push_back(p.OutputMachNumber(e));
      }
    }
    for (int16_t j = 1; j <= Model().Junctions().JunctionCount(); ++j)
      v.push_back(Model().Junctions().Junction(j)->OutputPressureStag);
    return v;
  };
  std::vector<double> first, second;
  {
    ProgramRun run(Model());
    ASSERT_EQ(run.Run(), 0);
    first = snapshot();
  }
  {
    ProgramRun run(Model());
    ASSERT_EQ(run.Run(), 0);
    second = snapshot();
  }
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

TEST_F(RunFixture, SteamRunsOnTheSteamProperties) {
  Tank(1, 150.0f);
  Tank(2, 140.0f);
  for (int16_t n : {1, 2}) {
    CJctTank& t = *JctNumbered(n).JTank();
    t.Temperature = 500.0f;
    t.Fluidname = "Steam";
  }
  Pipe(1, 1, 2);
  Settings(5);
  CFluid water;
  water.Fluidname = "Steam";
  water.FluidType = fluid_type::NameOnly;
  ScenarioFluid steam;
  steam.Record = water.BuildData();
  steam.Fluidname = "Steam";
  steam.FluidType = fluid_type::NameOnly;
  Model().Records().SystemData.FluidPropertyMethod = 4;
  Model().Records().SystemData.Fluids = {steam};
  SaveAndReopen("steam.krv");
  ASSERT_EQ(Model().Records().SystemData.FluidPropertyMethod, 4);
  ProgramRun run(Model());
  ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
  ASSERT_TRUE(run.Converged());
  const CPipe& p = P(1);
  EXPECT_GT(p.OutputFlowPipe, 0.0);
  EXPECT_NEAR(p.OutputPressureStag(2), 140.0, 0.05);
  // Superheated steam at 150 psia and 500 deg F (python iapws, IAPWS-IF97):
  // 0.27176 lbm/ft3, cp/cv 1.3485.  The pipe inlet's static state lies a
  // little below the tank's stagnation state (Mach about 0.15: about 1.2 %
  // less dense).
  EXPECT_NEAR(p.OutputPressureStag(1), 150.0, 0.05);
  EXPECT_LT(p.OutputRhoStatic(1), 0.27176);
  EXPECT_GT(p.OutputRhoStatic(1), 0.98 * 0.27176);
  EXPECT_NEAR(p.OutputGamma(1), 1.3485, 0.002);
}

TEST_F(RunFixture, ExtendedTimeRunSolvesEveryStepAndFilesThem) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  Settings(6);
  ScenarioLiveRecords& r = Model().Records();
  r.AnalysisType = 0;
  TransientControlRecord& tc = r.TransientControl;
  tc.StartTime = 0.0f;
  tc.StopTime = 3.0f;
  tc.TimeStep = 1.0f;
  tc.TimeUnits = tc.TimeStepUnits = "seconds";
  tc.StartTimeInternal = 0.0f;
  tc.StopTimeInternal = 3.0f;
  tc.TimeStepInternal = 1.0f;
  tc.TotalSteps = -1;
  tc.Frequency = 1;
  SaveAndReopen("extended.krv");
  ASSERT_EQ(Model().Records().AnalysisType, 0);
  ProgramRun run(Model());
  ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
  ASSERT_TRUE(run.Converged());
  EXPECT_EQ(run.Context().Run.TransientControl.TotalSteps, 3);
  EXPECT_EQ(run.Context().Run.CurrentStep, 3);
  EXPECT_FLOAT_EQ(run.Context().Run.CurrentTime, 3.0f);
  // Fixed tanks: every step is the steady flow.
  const double m1 = P(1).OutputMachNumber(1), m2 = P(1).OutputMachNumber(2);
  EXPECT_NEAR(FannoMax(m1) - FannoMax(m2), kF * kL / kD, 1e-3 * kF * kL / kD);
  const CScenario* s = Model().Scenarios().Scenario(Model().Scenarios().CurrentNumber());
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(std::filesystem::exists(s->TransientOutputFileNameFullPath()));
}

// The shipped library's methane with the real-gas equation of state and the
// generalized enthalpy of the system properties.
TEST_F(RunFixture, LibraryMethaneWithTheRealGasModels) {
  Tank(1, 500.0f);
  Tank(2, 480.0f);
  for (int16_t n : {1, 2}) JctNumbered(n).JTank()->Fluidname = "Methane";
  Pipe(1, 1, 2);
  Settings(5);
  ScenarioLiveRecords& r = Model().Records();
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/data/fluids/library_fluids.txt");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Methane,", 0) == 0) break;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ASSERT_EQ(line.rfind("Methane,", 0), 0u);
  ScenarioFluid methane;
  methane.Record = line;
  methane.Fluidname = "Methane";
  methane.FluidType = fluid_type::Library;
  r.SystemData.Fluids = {methane};
  r.SystemData.StateModel = 5;
  r.SystemData.EnthalpyModel = 2;
  r.SystemData.GammaAccuracy = 1;
  r.SolutionControl.MaximumIterations = 20000;
  r.SolutionControl.EnergyBalance = true;
  SaveAndReopen("methane.krv");
  ProgramRun run(Model());
  ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
  ASSERT_TRUE(run.Converged());
  EXPECT_GT(P(1).OutputFlowPipe, 0.0);
  EXPECT_NEAR(P(1).OutputPressureStag(2), 480.0, 0.05);
  // Methane at 500 psia and 60 deg F is a real gas: Z about 0.934 (NIST
  // webbook); the cubic equation of state gives it within about 1 %.
  EXPECT_NEAR(P(1).OutputZ(1), 0.934, 0.01);
}

// Methane of the Chempak data: the engine evaluates the run's species.
TEST_F(RunFixture, ChempakMethaneRunsOnTheChempakEngine) {
  Tank(1, 500.0f);
  Tank(2, 480.0f);
  for (int16_t n : {1, 2}) JctNumbered(n).JTank()->Fluidname = "Methane";
  Pipe(1, 1, 2);
  Settings(5);
  CFluid f;
  f.Fluidname = "Methane";
  f.FluidType = fluid_type::Chempak;
  f.CPFluid_IR = 21;  // methane in the Chempak component list
  ScenarioFluid methane;
  methane.Record = f.BuildData();
  methane.Fluidname = "Methane";
  methane.FluidType = fluid_type::Chempak;
  ScenarioLiveRecords& r = Model().Records();
  r.SystemData.FluidPropertyMethod = 2;
  r.SystemData.Fluids = {methane};
  r.SolutionControl.MaximumIterations = 20000;
  SaveAndReopen("chempak.krv");
  ProgramRunOptions options;
  options.ChempakFolder = std::string(KORVI_SOURCE_DIR) + "/data/chempak";
  ProgramRun run(Model(), options);
  ASSERT_EQ(run.Run(), 0) << (messages.Boxes().empty() ? std::string() : messages.Boxes().back().text);
  ASSERT_TRUE(run.Converged());
  EXPECT_GT(P(1).OutputFlowPipe, 0.0);
  EXPECT_NEAR(P(1).OutputPressureStag(2), 480.0, 0.05);
  // Methane at 500 psia and 60 deg F: Z about 0.934 (NIST webbook).
  EXPECT_NEAR(P(1).OutputZ(1), 0.934, 0.01);
}

TEST_F(RunFixture, ChempakWithoutItsDataFilesSaysWhere) {
  Tank(1, 500.0f);
  Tank(2, 480.0f);
  Pipe(1, 1, 2);
  Settings(5);
  CFluid f;
  f.Fluidname = "Methane";
  f.FluidType = fluid_type::Chempak;
  f.CPFluid_IR = 21;
  ScenarioFluid methane;
  methane.Record = f.BuildData();
  methane.Fluidname = "Methane";
  methane.FluidType = fluid_type::Chempak;
  Model().Records().SystemData.FluidPropertyMethod = 2;
  Model().Records().SystemData.Fluids = {methane};
  SaveAndReopen("chempak-missing.krv");
  ProgramRunOptions options;
  options.ChempakFolder = (temp.Path() / "no-such-folder").string();
  messages.Expect("Cannot find the Chempak data files");
  ProgramRun run(Model(), options);
  run.Run();
  EXPECT_FALSE(run.Converged());
  EXPECT_TRUE(messages.AllShown());
}

TEST_F(RunFixture, ModelWithoutAFluidIsRefusedWithAMessage) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  Settings(5);
  Model().Records().SystemData.Fluids = {ScenarioFluid{}};
  Model().Records().SystemData.FluidCount = 0;
  SaveAndReopen("no-fluid.krv");
  messages.Expect("The model has no fluid", msg::ResultOk);
  RunProgressRecorder progress;
  ProgramRunOptions options;
  options.Progress = &progress;
  ProgramRun run(Model(), options);
  EXPECT_NE(run.Run(), 0);
  EXPECT_FALSE(run.Converged());
  EXPECT_FALSE(run.Context().Run.OutputAvailable);
  EXPECT_TRUE(progress.Unloads() > 0);
}

TEST_F(RunFixture, ModelWithIncompleteObjectsNamesThem) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  P(1).SetRoughnessType(0);  // no friction data
  JctNumbered(2).JTank()->SurfacePressureUnits = "None";
  Settings(5);
  SaveAndReopen("incomplete.krv");
  messages.Expect("not completely defined: P1, J2.");
  ProgramRun run(Model());
  EXPECT_NE(run.Run(), 0);
  EXPECT_FALSE(run.Converged());
  EXPECT_TRUE(messages.AllShown());
}

TEST_F(RunFixture, ModelWithoutAReferencePressureNamesItsJunctions) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  // A part of the model that no known pressure reaches.
  Flow(3, 1.0f);
  Flow(4, -1.0f);
  Pipe(2, 3, 4);
  Settings(5);
  SaveAndReopen("no-reference.krv");
  messages.Expect("Reference Pressure Needed", msg::ResultOk);
  RunProgressRecorder progress;
  ProgramRunOptions options;
  options.Progress = &progress;
  ProgramRun run(Model(), options);
  run.Run();
  EXPECT_FALSE(run.Converged());
  ASSERT_FALSE(messages.Boxes().empty());
  const std::string text = messages.Boxes().back().text;
  EXPECT_NE(text.find("J3"), std::string::npos) << text;
  EXPECT_NE(text.find("J4"), std::string::npos) << text;
  EXPECT_EQ(text.find("J1"), std::string::npos) << text;
  EXPECT_TRUE(progress.Unloads() > 0);
  // No results file is left behind.
  const CScenario* s = Model().Scenarios().Scenario(Model().Scenarios().CurrentNumber());
  const std::string file = s != nullptr ? s->TransientOutputFileNameFullPath() : std::string();
  EXPECT_TRUE(file.empty() || !std::filesystem::exists(file)) << file;
}

TEST_F(RunFixture, BundledExamplesRunOrNameWhatTheyLack) {
  for (const char* name : {"example.krv", "looped_network.krv", "steam_line.krv"}) {
    SCOPED_TRACE(name);
    // The examples are copied so that their results files stay in the
    // scratch folder.
    const std::filesystem::path copy = temp.Path() / name;
    std::filesystem::copy_file(std::filesystem::path(KORVI_SOURCE_DIR) / "data/examples" / name, copy,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(OpenModelFile(context, host, copy.string()));
    // A bounded iteration count, so that an example that does not converge
    // fails at once.
    int32_t& limit = Model().Records().SolutionControl.MaximumIterations;
    limit = std::min<int32_t>(limit, 5000);
    std::string missing = MissingFluidMessage(Model().Records().SystemData);
    if (missing.empty()) missing = UndefinedObjectsMessage(Model());
    const std::size_t before = messages.Boxes().size();
    ProgramRun run(Model());
    const int16_t code = run.Run();
    // The bundled examples are complete models.
    EXPECT_EQ(missing, "");
    if (!missing.empty()) {
      // A model without a fluid, or with objects whose data are not
      // complete, is refused with the message that says so.
      EXPECT_NE(code, 0);
      EXPECT_FALSE(run.Converged());
      ASSERT_GT(messages.Boxes().size(), before);
      EXPECT_EQ(messages.Boxes()[before].text, missing);
      continue;
    }
    EXPECT_EQ(code, 0) << (messages.Boxes().size() > before ? messages.Boxes().back().text : std::string());
    EXPECT_TRUE(run.Converged());
    // Every junction that takes or gives no flow of its own closes its
    // mass balance to the run's relative flow tolerance.
    ASSERT_EQ(Model().Records().SolutionControl.FlowTolType, 1);
    const double tolerance = Model().Records().SolutionControl.FlowRelTol;
    for (int16_t j = 1; j <= Model().Junctions().JunctionCount(); ++j) {
      const CJctCommon& jc = *Model().Junctions().Junction(j);
      if (jc.NumberOfPipes() < 2) continue;
      if (jc.JctType == JctTypeNum::Tank || jc.JctType == JctTypeNum::FlowKnown ||
          jc.JctType == JctTypeNum::PressureKnown || jc.JctType == JctTypeNum::Spray)
        continue;
      if (jc.JctType == JctTypeNum::Branch && jc.JBranch() != nullptr && jc.JBranch()->IsThereBoundaryFlow()) continue;
      double net = 0.0, scale = 0.0;
      for (int16_t k = 1; k <= jc.NumberOfPipes(); ++k) {
        const int16_t tag = jc.PipeNumber(k);
        const CPipe& p = P(static_cast<int16_t>(tag < 0 ? -tag : tag));
        const double into = tag > 0 ? p.OutputFlowPipe : -p.OutputFlowPipe;
        net += into;
        scale = std::max(scale, std::fabs(into));
      }
      EXPECT_LE(std::fabs(net), tolerance * scale + 1e-9) << "junction " << jc.Number();
    }
  }
}

// A batch of two model files, the second lacking a reference pressure, runs
// to its end with a message service that fails on any box: nothing waits on
// a dialog, the second model's list goes to the status lines and the log.
TEST_F(RunFixture, BatchOfModelFilesNeverWaitsOnADialog) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  Settings(6);
  SaveAndReopen("first.krv");
  const std::string first = context.ModelFilePath;
  host.NewModel();
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  Flow(3, 1.0f);
  Flow(4, -1.0f);
  Pipe(2, 3, 4);
  Settings(5);
  SaveAndReopen("second.krv");
  const std::string second = context.ModelFilePath;
  host.NewModel();
  messages.SetDefaultAnswer(std::nullopt);
  const std::size_t boxes = messages.Boxes().size();

  BatchRunOptions options;
  options.RunType = 1;
  options.Items = {first, second};
  options.LogFolder = temp.Path() / "log";
  std::filesystem::create_directories(options.LogFolder);
  const std::vector<std::string> lines = RunModelBatch(host, options);

  EXPECT_EQ(messages.Boxes().size(), boxes);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], batch_status::Success);
  EXPECT_EQ(lines[2], " ");
  EXPECT_EQ(lines[3], second);
  EXPECT_EQ(lines[4].rfind("  - Reference Pressure Needed", 0), 0u) << lines[4];
  EXPECT_NE(lines[4].find("J3"), std::string::npos);
  EXPECT_EQ(lines.back(), batch_status::Errors);
  // The log is in the batch's folder, never the process's working folder.
  std::ifstream log(options.LogFolder / "BATCH.LOG");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(second + ": Reference Pressure Needed"), std::string::npos) << text;
  EXPECT_FALSE(context.BatchRunning);
  // The first model's results are in its results file; the last model
  // opened is the second.
  EXPECT_EQ(context.ModelFilePath, second);
}

TEST(ProgramRunRecords, SolutionControlGoesBothWays) {
  SolutionControlRecord r;
  LoadSolutionControlDefaults(r);
  r.Method = 7;
  r.AutoRelax = -1;
  r.FlowRelTol = 3e-6f;
  r.PresLimitUnits = "psia";
  r.KeepIterationHistory = 1;
  const SolutionControlSettings s = SolutionControlFromRecord(r);
  EXPECT_EQ(s.Method, 7);
  EXPECT_TRUE(s.AutoRelax);
  EXPECT_FLOAT_EQ(s.FlowRelTol, 3e-6f);
  EXPECT_EQ(s.PresLimitUnits, "psia");
  SolutionControlRecord back;
  SolutionControlToRecord(s, back);
  EXPECT_EQ(back, r);
}

TEST(ProgramRunRecords, SystemDataAndFluids) {
  SystemPropertiesRecord r;
  LoadSystemPropertiesDefaults(r);
  r.GammaAccuracy = 2;
  r.StdPressure = 1.0f;
  r.StdPressureUnits = "atm";
  const SolverSystemData d = SolverSystemDataFromRecord(r);
  EXPECT_EQ(d.SpecificHeatRatioAccuracy, 2);
  EXPECT_EQ(d.StandardPressureUnits, "atm");
  EXPECT_EQ(d.StateModel, r.StateModel);
  EXPECT_FALSE(MissingFluidMessage(r).empty());
  r.Fluids = {PerfectAir()};
  r.FluidCount = 1;
  EXPECT_TRUE(MissingFluidMessage(r).empty());
  const ProgramFluidSource fluids(r);
  ASSERT_EQ(fluids.FluidCount(), 1);
  EXPECT_EQ(fluids.Fluid(1)->Fluidname, "Air");
  EXPECT_FLOAT_EQ(fluids.Fluid(1)->MolecularWeight, 28.97f);
  EXPECT_NEAR(fluids.Fluid(1)->SpecificHeatConstant(0), kR * 3.5, 1e-6);
}


// The Analysis Run command over the open model, the run window driven
// headless: its first activation runs the solver on the model.
struct CommandFixture : RunFixture {
  ScriptedRunner runner;
  HeadlessScreen screen;
  RecordingHelp help;
  ScriptedDialogs dialogs;
  FakeClock clock;
  Services ui;
  int builds = 0;
  int events = 0;

  ModelAnalysisRunSetup RunSetup() {
    ui.messages = &messages;
    ui.runner = &runner;
    ui.screen = &screen;
    ui.help = &help;
    ui.dialogs = &dialogs;
    ui.clock = &clock;
    ModelAnalysisRunSetup s;
    s.Ui = &ui;
    s.BuildOutput = [this] { ++builds; };
    s.ProcessEvents = [this] {
      ++events;
      clock.Advance(60);
    };
    return s;
  }
};

TEST_F(CommandFixture, RunModelConvergesInTheRunWindowAndViewsTheOutput) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  Settings(6);
  SaveAndReopen("command.krv");
  std::string caption, pressureIterations, flowIterations;
  bool viewOutput = false;
  runner.SetScript("IterateForm", [&](Form& f) {
    auto& w = dynamic_cast<IterateForm&>(f);
    f.UserActivate();
    caption = w.Caption();
    viewOutput = w.BTN_ViewOutput.Enabled();
    pressureIterations = w.TXT_Pressure_Iter.Text();
    flowIterations = w.TXT_Flow_Iter.Text();
    w.BTN_ViewOutput.Click();
  });
  ModelAnalysisRun command(Model(), RunSetup());
  EXPECT_EQ(command.Start(), AnalysisRunOutcome::Results);
  EXPECT_EQ(caption, "Converged");
  EXPECT_TRUE(viewOutput);
  // The run window shows the solution's iteration counts (a lone pipe
  // between two tanks has no pressure to iterate).
  EXPECT_EQ(pressureIterations, "0");
  EXPECT_GT(std::atoi(flowIterations.c_str()), 0) << flowIterations;
  EXPECT_EQ(builds, 1);
  EXPECT_GT(events, 0);
  EXPECT_GT(P(1).OutputFlowPipe, 0.0);
  const double m1 = P(1).OutputMachNumber(1), m2 = P(1).OutputMachNumber(2);
  EXPECT_NEAR(FannoMax(m1) - FannoMax(m2), kF * kL / kD, 1e-3 * kF * kL / kD);
}

TEST_F(CommandFixture, RunModelWithoutAReferencePressureEndsWithoutResults) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Pipe(1, 1, 2);
  Flow(3, 1.0f);
  Flow(4, -1.0f);
  Pipe(2, 3, 4);
  Settings(5);
  SaveAndReopen("command-no-reference.krv");
  messages.Expect("Reference Pressure Needed", msg::ResultOk);
  runner.SetScript("IterateForm", [&](Form& f) { f.UserActivate(); });
  ModelAnalysisRun command(Model(), RunSetup());
  EXPECT_EQ(command.Start(), AnalysisRunOutcome::NoResults);
  EXPECT_FALSE(command.Run().Converged());
  EXPECT_EQ(builds, 0);
}

TEST_F(CommandFixture, PauseThenCancelEndsTheRealRunWithoutResults) {
  Tank(1, 100.0f);
  Tank(2, 95.0f);
  Branch(3);
  Tank(4, 97.0f);
  Pipe(1, 1, 3);
  Pipe(2, 3, 2);
  Pipe(3, 3, 4);
  Settings(5);
  SaveAndReopen("command-cancel.krv");
  IterateForm* window = nullptr;
  std::string pausedCaption;
  ModelAnalysisRunSetup setup = RunSetup();
  // Time moves on at every look at the clock, so every yield of the run
  // lets the window's events run.
  struct TickingClock : FakeClock {
    mutable int64_t ticks = 0;
    int64_t NowMs() const override { return FakeClock::NowMs() + (ticks += 60); }
  } ticking;
  ui.clock = &ticking;
  setup.ProcessEvents = [&] {
    ++events;
    clock.Advance(60);
    if (window == nullptr) return;
    if (events == 2) {
      window->BTN_Pause.Click();
      pausedCaption = window->Caption();
    } else if (events == 4) {
      window->BTN_Cancel.Click();
    }
  };
  messages.Expect("Are you sure you want to cancel?", msg::ResultYes);
  runner.SetScript("IterateForm", [&](Form& f) {
    window = &dynamic_cast<IterateForm&>(f);
    f.UserActivate();
  });
  ModelAnalysisRun command(Model(), setup);
  EXPECT_EQ(command.Start(), AnalysisRunOutcome::Cancelled);
  EXPECT_EQ(pausedCaption, "Paused");
  EXPECT_EQ(command.Run().Context().SolverErrorCode, -3);
  EXPECT_FALSE(command.Run().Converged());
  EXPECT_EQ(builds, 0);
  EXPECT_TRUE(messages.AllShown());
  // No results file of the cancelled run is left.
  const CScenario* s = Model().Scenarios().Scenario(Model().Scenarios().CurrentNumber());
  const std::string file = s != nullptr ? s->TransientOutputFileNameFullPath() : std::string();
  EXPECT_TRUE(file.empty() || !std::filesystem::exists(file)) << file;
}

}  // namespace
}  // namespace korvi
