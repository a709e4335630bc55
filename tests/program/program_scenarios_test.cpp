// The open model with the program's libraries and the scenario store wired
// in: the bundled example models are runnable and written in our writer's
// exact form; a save and reopen keeps every program-wide record; a switch
// loads the scenario's own records; the load checks find fittings, valves
// and components that the connected databases lack; a missing database
// file is told and the program goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/support/app_context.h"
#include "files/databases/database_libraries.h"
#include "files/model_file.h"
#include "files/paths/path_objects.h"
#include "files/settings/settings_file.h"
#include "fluids/fluid.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "program/program_libraries.h"
#include "program/program_model.h"
#include "program/program_scenarios.h"
#include "scenarios/scenario_manager.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Example(const std::string& name) { return std::string(KORVI_SOURCE_DIR) + "/data/examples/" + name; }

struct ProgramFixture : ::testing::Test {
  ScriptedMessages messages;
  FixedSystemServices system;
  korvi::testing::TempFolder folder{"program-scenarios"};
  AppContext app;
  std::unique_ptr<ProgramModelHost> host;

  void SetUp() override {
    system.working = folder.Path();
    system.user = folder.Path();
    system.local = folder.Path();
    system.common = folder.Path();
    app.Messages = &messages;
    app.System = &system;
    app.ApplicationTitle = "QEB Korvi";
    host = std::make_unique<ProgramModelHost>(app);
  }
  //! The libraries from the shipped internal database; the user's database
  //! in the scratch folder.
  LibraryLoadResult LoadShippedLibraries() {
    LibraryFiles f;
    f.InternalDB = std::string(KORVI_SOURCE_DIR) + "/data/databases/Korvi4.dat";
    f.LocalUserData = (folder / "Krv_User4.DAT").string();
    f.ProgramFolder = folder.Path().string();
    return host->LoadLibraries(f);
  }
  ProgramModel& Model() { return host->Model(); }
  ScenarioLiveRecords& Live() { return Model().Records(); }
  bool Open(const std::string& path) { return OpenModelFile(app, *host, path); }
  void SaveAs(const std::filesystem::path& path) {
    app.ModelFilePath = path.string();
    ASSERT_TRUE(SaveInputFile(host->OpenModel()));
  }
  void SwitchTo(const std::string& path) {
    Model().Scenarios().UpdateCurrentScenario(false);
    std::string p = path;
    Model().Scenarios().LoadNewScenario(p, false);
    ASSERT_EQ(Model().Scenarios().CurrentPathName(), path);
  }
};

TEST_F(ProgramFixture, ExampleModelsAreRunnableAndInOurWritersForm) {
  LoadShippedLibraries();
  messages.SetDefaultAnswer(std::nullopt);
  struct Case {
    const char* file;
    int16_t method;
    const char* fluid;
  };
  for (const Case c : {Case{"example.krv", 1, "Methane"}, Case{"looped_network.krv", 1, "Air"},
                       Case{"steam_line.krv", 4, "Steam"}}) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(Open(Example(c.file)));
    const SystemPropertiesRecord& sys = Live().SystemData;
    EXPECT_EQ(sys.FluidPropertyMethod, c.method);
    ASSERT_EQ(sys.FluidCount, 1);
    EXPECT_EQ(sys.Fluids.front().Fluidname, c.fluid);
    EXPECT_TRUE(Model().ScenarioHooks().AreSystemPropertiesDefined(sys));
    EXPECT_TRUE(Live().CheckListStatus[2]);
    EXPECT_EQ(Live().AnalysisType, 1);  // steady state
    if (c.method == 1) {
      // The model's fluid is the library's own record.
      const ScenarioFluid* library = Model().ScenarioHooks().FindLibraryFluid(c.fluid);
      ASSERT_NE(library, nullptr);
      EXPECT_EQ(library->Record, sys.Fluids.front().Record);
    }
    // Written again by our writer, the file is the same byte for byte.
    EXPECT_EQ(BuildModelFileText(host->OpenModel()), ReadAll(Example(c.file)));
  }
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes().front().text;
}

TEST_F(ProgramFixture, SaveAndReopenKeepsEveryProgramWideRecord) {
  LoadShippedLibraries();
  messages.SetDefaultAnswer(msg::ResultOk);
  ASSERT_TRUE(Open(Example("example.krv")));
  ScenarioLiveRecords& r = Live();
  r.SolutionControl.Method = 6;
  r.SolutionControl.FlowRelTol = 2.5e-5f;
  r.SolutionControl.MaximumIterations = 4321;
  r.SolutionControl.TempLimitUpper = 900.0f;
  r.SolutionControl.TempLimitUnits = "deg. F";
  r.TransientControl.StopTime = 120.0f;
  r.TransientControl.TimeStep = 0.5f;
  // The values in seconds follow the entered ones (a load works them out).
  r.TransientControl.StopTimeInternal = 120.0f;
  r.TransientControl.TimeStepInternal = 0.5f;
  r.SystemData.AtmPressure = 12.5f;
  r.SystemData.AtmPressureUnits = "psia";
  r.SystemData.AtmPressurePsia = 12.5f;
  r.SystemData.ReTransLam = 2100.0f;
  r.SystemData.Gravity = 0.9f;
  r.OutputPrefs.AnalysisReference = "Round trip check";
  // Optimization and cost settings are stored in full only when in use.
  r.OptimizationControl.OptimizationLevel = 1;
  r.OptimizationControl.Method = 2;
  r.CostSettings.CostLevel = 1;
  r.CostSettings.InterestRate = 4.5f;
  r.AnalysisType = 0;
  r.OutputFileTitle = "example_1.out";
  const ScenarioLiveRecords before = r;
  SaveAs(folder / "roundtrip.krv");
  ASSERT_TRUE(Open((folder / "roundtrip.krv").string()));
  const ScenarioLiveRecords& after = Live();
  EXPECT_EQ(after.SolutionControl, before.SolutionControl);
  EXPECT_EQ(after.TransientControl, before.TransientControl);
  EXPECT_EQ(after.SystemData, before.SystemData);
  EXPECT_EQ(after.OutputPrefs, before.OutputPrefs);
  EXPECT_EQ(after.VisualReportPrefs, before.VisualReportPrefs);
  EXPECT_EQ(after.OptimizationControl, before.OptimizationControl);
  EXPECT_EQ(after.CostSettings, before.CostSettings);
  EXPECT_EQ(after.GSCControl, before.GSCControl);
  EXPECT_EQ(after.AnalysisType, before.AnalysisType);
  EXPECT_EQ(after.OutputFileTitle, before.OutputFileTitle);
  EXPECT_EQ(after.DatabaseConnections, before.DatabaseConnections);
  // A second save writes the same file.
  const std::string first = ReadAll(folder / "roundtrip.krv");
  SaveAs(folder / "again.krv");
  EXPECT_EQ(ReadAll(folder / "again.krv"), first);
}

TEST_F(ProgramFixture, SwitchingScenariosLoadsEachScenariosOwnRecords) {
  LoadShippedLibraries();
  messages.SetDefaultAnswer(msg::ResultOk);
  ASSERT_TRUE(Open(Example("example.krv")));
  const std::string base = "Base Scenario";
  const std::string child = "Base Scenario/Winter Demand";
  ASSERT_EQ(Model().Scenarios().CurrentPathName(), base);
  Live().SolutionControl.MaximumIterations = 5000;
  Live().SystemData.AtmPressure = 13.0f;
  Live().SystemData.AtmPressureUnits = "psia";
  SwitchTo(child);
  // The child inherits what it does not change.
  EXPECT_EQ(Live().SolutionControl.MaximumIterations, 5000);
  EXPECT_FLOAT_EQ(Live().SystemData.AtmPressurePsia, 13.0f);
  Live().SolutionControl.MaximumIterations = 777;
  Live().SystemData.Fluids.front() = *Model().ScenarioHooks().FindLibraryFluid("Ethane");
  SwitchTo(base);
  EXPECT_EQ(Live().SolutionControl.MaximumIterations, 5000);
  EXPECT_EQ(Live().SystemData.Fluids.front().Fluidname, "Methane");
  SwitchTo(child);
  EXPECT_EQ(Live().SolutionControl.MaximumIterations, 777);
  EXPECT_EQ(Live().SystemData.Fluids.front().Fluidname, "Ethane");

  // With the last scenario saved as the starting one, the model reopens at
  // the child with the child's records.
  GeneralPrefsRecord prefs;
  prefs.SaveLastScenario = -1;
  prefs.PromptForScenario = 0;
  prefs.NumberOfBackups = 0;
  host->SetGeneralPreferences(&prefs);
  SaveAs(folder / "two.krv");
  ASSERT_TRUE(Open((folder / "two.krv").string()));
  EXPECT_EQ(Model().Scenarios().CurrentPathName(), child);
  EXPECT_EQ(Live().SolutionControl.MaximumIterations, 777);
  EXPECT_EQ(Live().SystemData.Fluids.front().Fluidname, "Ethane");
  SwitchTo(base);
  EXPECT_EQ(Live().SolutionControl.MaximumIterations, 5000);
}

TEST_F(ProgramFixture, LoadChecksFindWhatTheDatabasesLack) {
  LoadShippedLibraries();
  messages.SetDefaultAnswer(msg::ResultOk);
  ASSERT_TRUE(Open(Example("example.krv")));
  const ScenarioFluid methane = Live().SystemData.Fluids.front();
  ASSERT_TRUE(Open(Example("steam_line.krv")));
  // A pipe with a fitting of an ID no library holds, a handbook valve of a
  // missing ID, a junction naming a missing component and a pipe of a
  // material no database holds.
  CPipe& pipe = *Model().Pipes().Pipe(1);
  auto* list = dynamic_cast<CPipeAddLoss*>(pipe.AddLossObj());
  ASSERT_NE(list, nullptr);
  list->AddNewLoss(2, 99999, 2, 0.0f, 0.0f, 0);
  pipe.SetPipeLossString(list->BuildLossString());
  CJctCommon& valve = *Model().Junctions().Junction(2);
  ASSERT_EQ(valve.JctType, JctTypeNum::Valve);
  valve.JValve()->SetValveSource(0);
  valve.JValve()->SetAddLossID(88888);
  Model().Junctions().Junction(1)->CustomName = "Header That Is Gone";
  CPipe& lead = *Model().Pipes().Pipe(2);
  lead.Material = "Unobtainium";
  lead.Size = "2 inch";
  lead.MaterialType = "STD";
  SaveAs(folder / "checks.krv");

  // Loading lists the pipe material (the load goes on) and asks about the
  // rest; Yes removes the fitting and makes the valve user specified.
  ScriptedMessages asked;
  app.Messages = &asked;
  asked.Expect("Unobtainium, 2 inch, STD", msg::ResultOk)
      .Expect("Header That Is Gone", msg::ResultOk)
      .Expect("ID=99999", msg::ResultYes)
      .Expect("ID=88888", msg::ResultYes);
  ASSERT_TRUE(Open((folder / "checks.krv").string()));
  EXPECT_TRUE(asked.Pending().empty());
  const CPipeAddLoss* reopened = dynamic_cast<CPipeAddLoss*>(Model().Pipes().Pipe(1)->AddLossObj());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->NumAddLosses(), 0);
  const CJctValve* v = Model().Junctions().Junction(2)->JValve();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->ValveSource(), 1);
  EXPECT_EQ(v->AddLossID, 0);

  // A model fluid whose data differ from the library's: Yes takes the
  // library's data over.
  Live().SystemData.FluidPropertyMethod = 1;
  Live().SystemData.Fluids.front() = methane;
  CFluid changed;
  changed.ParseData(Live().SystemData.Fluids.front().Record);
  changed.MolecularWeight = 17.5f;
  changed.FluidNameAlias = "Pipeline Gas";
  Live().SystemData.Fluids.front().Record = changed.BuildData();
  Live().SystemData.Fluids.front().FluidNameAlias = "Pipeline Gas";
  SaveAs(folder / "fluid.krv");
  ScriptedMessages fluid;
  app.Messages = &fluid;
  fluid.Expect("Unobtainium", msg::ResultOk).Expect("Header That Is Gone", msg::ResultOk).Expect("different property data", msg::ResultYes);
  fluid.SetDefaultAnswer(msg::ResultOk);
  ASSERT_TRUE(Open((folder / "fluid.krv").string()));
  EXPECT_TRUE(fluid.Pending().empty());
  // The library's data, the model's own alias kept in the record as well.
  CFluid updated, library;
  updated.ParseData(Live().SystemData.Fluids.front().Record);
  library.ParseData(Model().ScenarioHooks().FindLibraryFluid("Methane")->Record);
  EXPECT_EQ(updated.MolecularWeight, library.MolecularWeight);
  EXPECT_EQ(updated.FluidNameAlias, "Pipeline Gas");
  EXPECT_EQ(Live().SystemData.Fluids.front().FluidNameAlias, "Pipeline Gas");
  updated.FluidNameAlias = library.FluidNameAlias;
  EXPECT_EQ(updated.BuildData(), library.BuildData());

  // Cancel in the component check stops the load: the open model stays.
  ScriptedMessages cancelling;
  app.Messages = &cancelling;
  cancelling.Expect("Unobtainium", msg::ResultOk).Expect("Header That Is Gone", msg::ResultCancel);
  cancelling.SetDefaultAnswer(msg::ResultOk);
  ProgramModel* before = &Model();
  EXPECT_FALSE(Open((folder / "checks.krv").string()));
  EXPECT_EQ(&Model(), before);
}

TEST_F(ProgramFixture, ResultsArchiveThroughTheLiveObjectsAndSurviveASave) {
  LoadShippedLibraries();
  messages.SetDefaultAnswer(msg::ResultOk);
  ASSERT_TRUE(Open(Example("example.krv")));
  // Fifteen significant digits, as the results archive keeps them.
  Model().Pipes().Pipe(2)->OutputFlowPipe = 1.23456789012345;
  Model().Junctions().Junction(3)->OutputPressureStag = 98.765432109876;
  Model().Scenarios().ArchiveOutput(true);
  SaveAs(folder / "results.krv");
  ASSERT_TRUE(Open((folder / "results.krv").string()));
  EXPECT_EQ(Model().Pipes().Pipe(2)->OutputFlowPipe, 0.0);
  Model().Scenarios().UnarchiveOutput(1, false);
  EXPECT_EQ(Model().Pipes().Pipe(2)->OutputFlowPipe, 1.23456789012345);
  EXPECT_EQ(Model().Junctions().Junction(3)->OutputPressureStag, 98.765432109876);
  EXPECT_FALSE(Model().ScenarioHooks().LiveResults().UnarchiveFailed());
}

TEST_F(ProgramFixture, NewModelStartsFromTheUsersPreferences) {
  LoadShippedLibraries();
  std::ofstream(folder / "Korvi4.ini", std::ios::binary)
      << "QEB KORVI 4.0 INI FILE\r\n\r\n[Solution Preferences]\r\nMethod= 6\r\nMaximum Iterations= 2500\r\n\r\n";
  SettingsFile settings(app, (folder / "Korvi4.ini").string());
  host->SetSettingsFile(&settings);
  host->NewModel();
  EXPECT_EQ(Live().SolutionControl.Method, 6);
  EXPECT_EQ(Live().SolutionControl.MaximumIterations, 2500);
  // What the preferences do not give keeps the application default.
  EXPECT_FLOAT_EQ(Live().SolutionControl.FlowRelTol, 0.0001f);
  // A saved new model keeps them.
  SaveAs(folder / "new.krv");
  host->SetSettingsFile(nullptr);
  ASSERT_TRUE(Open((folder / "new.krv").string()));
  EXPECT_EQ(Live().SolutionControl.Method, 6);
  EXPECT_EQ(Live().SolutionControl.MaximumIterations, 2500);
}

TEST_F(ProgramFixture, MissingInternalDatabaseIsToldAndTheProgramGoesOn) {
  messages.SetDefaultAnswer(msg::ResultOk);
  LibraryFiles f;
  f.InternalDB = (folder / "nowhere" / "Korvi4.dat").string();
  f.LocalUserData = (folder / "Krv_User4.DAT").string();
  f.ProgramFolder = (folder / "nowhere").string();
  const LibraryLoadResult r = host->LoadLibraries(f);
  EXPECT_TRUE(r.Loaded);
  EXPECT_TRUE(r.InternalDatabaseMissing || r.InternalDatabaseEmpty);
  ASSERT_FALSE(messages.Boxes().empty());
  EXPECT_NE(messages.Boxes().front().text.find("Korvi4.dat"), std::string::npos) << messages.Boxes().front().text;
  EXPECT_EQ(host->Libraries().PipeMaterials().PipeMaterialCount(), 0);
  // The program still opens models; their fluid is simply not in a library.
  ASSERT_TRUE(Open(Example("example.krv")));
  EXPECT_GT(Model().Pipes().PipeCount(), 0);
  EXPECT_EQ(Model().ScenarioHooks().FindLibraryFluid("Methane"), nullptr);

  // A program started from a build folder inside the source tree finds the
  // shipped database there when its own folder lacks it.
  PathObjectTable paths;
  paths.Slot(PathSlot::InternalDB).SetUpPathObj("InternalDBPath", "Korvi4.dat", (folder / "nowhere").string());
  paths.Slot(PathSlot::LocalUserData).SetUpPathObj("LocalUserDataPath", "Krv_User4.DAT", folder.Path().string());
  const LibraryFiles shipped = LibraryFilesFromPaths(paths, std::string(KORVI_SOURCE_DIR) + "/build/ui");
  EXPECT_EQ(std::filesystem::path(shipped.InternalDB),
            (std::filesystem::path(KORVI_SOURCE_DIR) / "data" / "databases" / "Korvi4.dat").lexically_normal());

  // With the shipped database the libraries fill, and every model made
  // afterwards shares them.
  ProgramModelHost fresh(app);
  const LibraryLoadResult ok = fresh.LoadLibraries(shipped);
  EXPECT_FALSE(ok.InternalDatabaseMissing || ok.InternalDatabaseEmpty);
  EXPECT_GT(fresh.Libraries().PipeMaterials().PipeMaterialCount(), 0);
  EXPECT_GT(fresh.Libraries().Components().DatabaseFluidCount(), 0);
  EXPECT_GT(fresh.Model().Fittings().count(), 0);
  fresh.NewModel();
  EXPECT_GT(fresh.Model().Fittings().count(), 0);
  EXPECT_EQ(fresh.Model().Libraries(), &fresh.Libraries());
}

}  // namespace
}  // namespace korvi
