#include "scenarios/store/scenario_store.h"

#include <cstring>

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace korvi::test {
namespace {

constexpr int16_t S = SectionDataType::Settings;

const ScenarioSection& Sec(CScenario& s, int16_t type) { return *s.Store.Section(type); }

TEST_F(StoreTest, BaseScenarioStoresEveryKeyOfItsSections) {
  tree_.UpdateCurrentScenario(false);
  CScenario& base = At(base_);
  EXPECT_EQ(Sec(base, SectionDataType::Settings).size(), 55u);  // with an empty picture path
  EXPECT_EQ(*FindSectionKey(Sec(base, SectionDataType::Settings), "OutputFile"), "None");
  EXPECT_EQ(Sec(base, SectionDataType::Transient).size(), 13u);
  // Cost level 0 and optimization level 0 close their sections after one key.
  ASSERT_EQ(Sec(base, SectionDataType::Cost).size(), 1u);
  EXPECT_EQ(Sec(base, SectionDataType::Cost)[0], (std::pair<std::string, std::string>{"CostLevel", "0"}));
  EXPECT_EQ(Sec(base, SectionDataType::OptControl).size(), 1u);
  EXPECT_EQ(*FindSectionKey(Sec(base, SectionDataType::GSC), "VariablesApplied"), "1,101");
}

// Each level of a three-level chain changes keys of its own; the last level
// sees every one of them, and each level stores only its own.
TEST_F(StoreTest, ThreeLevelChainAppliesEveryLevelsKeys) {
  const std::string a = AddChild(base_, "A");
  const std::string b = AddChild(a, "B");
  const std::string c = AddChild(b, "C");
  program_.live.SolutionControl.Method = 3;
  SwitchTo(a);
  program_.live.SolutionControl.MaximumIterations = 5000;
  program_.live.CostSettings.CostLevel = 2;
  program_.live.CostSettings.InterestRate = 0.07f;
  SwitchTo(b);
  program_.live.SolutionControl.FlowRelaxation = 0.5f;
  program_.live.SolutionControl.TempLimitUnits = "deg. F";
  SwitchTo(c);
  program_.live.TransientControl.TimeStep = 0.25f;
  program_.live.TransientControl.TimeStepUnits = "minutes";
  tree_.UpdateCurrentScenario(false);

  const ScenarioSection& as = Sec(At(a), S);
  EXPECT_TRUE(Has(as, "Maximum Iterations"));
  EXPECT_FALSE(Has(as, "Method"));
  EXPECT_FALSE(Has(as, "FlowRelaxation"));
  const ScenarioSection& bs = Sec(At(b), S);
  EXPECT_TRUE(Has(bs, "FlowRelaxation"));
  EXPECT_FALSE(Has(bs, "Maximum Iterations"));
  // Only the unit changed: both limits carry it.
  EXPECT_EQ(*FindSectionKey(bs, "TempLimitUpper"), "-10000,deg. F");
  EXPECT_TRUE(Has(bs, "TempLimitLower"));
  EXPECT_FALSE(Has(bs, "PresLimitUpper"));
  EXPECT_TRUE(Sec(At(b), SectionDataType::Cost).empty());
  EXPECT_EQ(Sec(At(c), SectionDataType::Transient).size(), 2u);
  EXPECT_FALSE(Has(Sec(At(c), SectionDataType::Transient), "TimeUnits"));

  CScenario& cs = At(c);
  cs.Store.BuildScenarioUDTs(true);
  EXPECT_EQ(cs.Store.ScenarioSolutionControl.Method, 3);
  EXPECT_EQ(cs.Store.ScenarioSolutionControl.MaximumIterations, 5000);
  EXPECT_EQ(cs.Store.ScenarioSolutionControl.FlowRelaxation, 0.5f);
  EXPECT_EQ(cs.Store.ScenarioSolutionControl.TempLimitUnits, "deg. F");
  EXPECT_EQ(cs.Store.ScenarioCostSettings.CostLevel, 2);
  EXPECT_EQ(cs.Store.ScenarioCostSettings.InterestRate, 0.07f);
  EXPECT_EQ(cs.Store.ScenarioTransientControl.TimeStep, 0.25f);
  EXPECT_EQ(cs.Store.ScenarioTransientControl.StartTimeInternal, 0.0f);
  EXPECT_EQ(cs.Store.ScenarioTransientControl.TimeStepInternal, 15.0f);
  // The parent copy is B's effective settings.
  EXPECT_EQ(cs.Store.ParentSolutionControl.FlowRelaxation, 0.5f);
  EXPECT_EQ(cs.Store.ParentTransientControl.TimeStep, 1.0f);
}

TEST_F(StoreTest, ChildWithoutChangesStoresNothing) {
  const std::string a = AddChild(base_, "A");
  program_.live.SolutionControl.Method = 4;
  program_.live.OptimizationControl.OptimizationLevel = 2;
  SwitchTo(a);
  tree_.UpdateCurrentScenario(false);
  CScenario& s = At(a);
  // The settings section keeps the scenario's own keys only.
  const ScenarioSection& set = Sec(s, S);
  for (const auto& [key, value] : set)
    EXPECT_TRUE(key == "ChecklistFlags" || key == "AnalysisType" || key == "GSC Access" || key == "HPages" ||
                key == "VPages" || key == "HSCValue" || key == "VSCValue" || key == "Zoom" || key == "OutputFile")
        << key;
  EXPECT_EQ(set.size(), 9u);
  for (int16_t t : {SectionDataType::Transient, SectionDataType::Cost, SectionDataType::OptControl,
                    SectionDataType::DBConnect})
    EXPECT_TRUE(Sec(s, t).empty()) << t;
  EXPECT_EQ(Sec(s, SectionDataType::GSC).size(), 2u);  // the applied lists only
  // Nothing of it reaches the model file but the sections that hold keys.
  ScenarioFileOut out;
  tree_.WriteScenarioToFile(out, tree_.GetScenarioIndex(a), 2);
  EXPECT_EQ(out.Text().find("[COST SETTINGS"), std::string::npos);
  EXPECT_EQ(out.Text().find("[TRANSIENT CONTROL"), std::string::npos);
  EXPECT_EQ(out.Text().find("[OPTIMIZATION CONTROL"), std::string::npos);
}

TEST_F(StoreTest, EditsOfAChildSurviveASwitchToTheBaseAndBack) {
  const std::string a = AddChild(base_, "A");
  program_.live.SolutionControl.PresRelTol = 0.001f;
  program_.live.Workspace.Zoom = 1.5f;
  SwitchTo(a);
  EXPECT_EQ(program_.live.SolutionControl.PresRelTol, 0.001f);  // inherited
  program_.live.SolutionControl.PresRelTol = 0.002f;
  program_.live.TransientControl.StopTime = 60.0f;
  program_.live.Workspace.Zoom = 2.0f;
  program_.variables[1].second = true;  // variable 102 applied in A only
  SwitchTo(base_);
  EXPECT_EQ(tree_.CurrentPathName(), base_);
  EXPECT_EQ(program_.live.SolutionControl.PresRelTol, 0.001f);
  EXPECT_EQ(program_.live.TransientControl.StopTime, -1.0f);
  EXPECT_EQ(program_.live.Workspace.Zoom, 1.5f);
  EXPECT_FALSE(program_.variables[1].second);
  SwitchTo(a);
  EXPECT_EQ(program_.live.SolutionControl.PresRelTol, 0.002f);
  EXPECT_EQ(program_.live.TransientControl.StopTime, 60.0f);
  EXPECT_EQ(program_.live.Workspace.Zoom, 2.0f);
  EXPECT_TRUE(program_.variables[0].second);
  EXPECT_TRUE(program_.variables[1].second);
  EXPECT_EQ(*FindSectionKey(Sec(At(base_), S), "PresRelTol"), "0.001");
}

TEST_F(StoreTest, CancelledLoadCheckReturnsToThePreviousScenario) {
  const std::string a = AddChild(base_, "A");
  const std::string b = AddChild(base_, "B");
  SwitchTo(a);
  program_.live.SolutionControl.Segments = 7.0f;
  tree_.UpdateCurrentScenario(false);
  program_.cancelChecks = 1;
  messages_.Expect("User canceled scenario loading.").Expect("The previous will now be loaded.");
  std::string target = b;
  tree_.LoadNewScenario(target, false);
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(tree_.CurrentPathName(), a);
  EXPECT_EQ(program_.live.SolutionControl.Segments, 7.0f);
  EXPECT_EQ(program_.checksRun, 3);  // A, B (cancelled), A again
}

TEST_F(StoreTest, FailedLoadPutsThePreviousSettingsBack) {
  const std::string a = AddChild(base_, "A");
  const std::string b = AddChild(base_, "B");
  SwitchTo(a);
  program_.live.SolutionControl.Segments = 7.0f;
  program_.variables[1].second = true;
  program_.live.DatabaseConnections = {"0,My Data,1,3,None,my.dat,None"};
  tree_.UpdateCurrentScenario(false);
  At(b).General.Sections[1] = {{"SEGMENTS", "3"}, {"HPAGES", "4"}};
  const ScenarioLiveRecords before = program_.live;
  const int clears = objects_.clears;
  program_.cancelChecks = 1;
  tree_.BuildParentData(tree_.GetScenarioIndex(b), false);
  EXPECT_EQ(At(b).LoadScenario(true), kUserCanceledLoading);
  EXPECT_TRUE(program_.live == before);
  EXPECT_TRUE(program_.variables[1].second);
  EXPECT_EQ(objects_.clears, clears + 1);  // the half-built objects are gone
  // A load that succeeds takes B's settings.
  EXPECT_EQ(At(b).LoadScenario(false), "");
  EXPECT_EQ(program_.live.SolutionControl.Segments, 3.0f);
  EXPECT_EQ(program_.live.Workspace.HPages, 4.0f);
  EXPECT_FALSE(program_.variables[1].second);
}

TEST_F(StoreTest, FluidUpdateCheck) {
  CScenario& base = At(base_);
  program_.results.Jcts = {{1, 1.0, 2.0}};
  tree_.ArchiveOutput(false);
  ASSERT_EQ(base.NumArchiveSets(), 1);
  program_.answer = 0;  // update from the library
  EXPECT_EQ(base.Store.CheckDatabaseFluidsOnLoad(), 1);
  const ScenarioFluid& air = program_.live.SystemData.Fluids[0];
  EXPECT_EQ(air.Record, "AIR,1,LIBRARY DATA");
  EXPECT_EQ(air.FluidNameAlias, "Dry air");
  EXPECT_EQ(base.NumArchiveSets(), 0);
  EXPECT_NE(program_.lastQuestion.find("database:\r\n\r\nAir\r\n\r\nNOTE:"), std::string::npos);
  // Equal but for the case of letters: nothing to ask.
  program_.lastQuestion.clear();
  program_.live.SystemData.Fluids[0].Record = "air,1,library data";
  EXPECT_EQ(base.Store.CheckDatabaseFluidsOnLoad(), 0);
  EXPECT_EQ(program_.lastQuestion, "");
  // A batch run never asks.
  program_.live.SystemData.Fluids[0].Record = "Air,1,other";
  app_.BatchRunning = true;
  EXPECT_EQ(base.Store.CheckDatabaseFluidsOnLoad(), 0);
  app_.BatchRunning = false;
  program_.cancelChecks = 1;
  EXPECT_EQ(base.Store.CheckDatabaseFluidsOnLoad(), -1);
}

}  // namespace
}  // namespace korvi::test

namespace korvi::test {
namespace {

// A program with one pipe of three fittings (one defined, one special,
// one missing from the library) and two valves.
class FittingsProgram : public FakeProgram {
 public:
  std::vector<PipeFittingsView> pipes{{1, "P12 (Main)", {{201234, 2, 2, 0}, {800, 0, 1, 0}, {300001, 3, 1, 17}}}};
  std::vector<HandbookValveView> valves{{1, "J4", 0, 999, false}, {2, "J5", 1, 998, false}};
  std::vector<int16_t> answers;
  std::vector<std::vector<std::string>> shown;
  std::vector<std::pair<int16_t, std::vector<int16_t>>> removed;
  std::vector<int16_t> madeUser;
  std::vector<PipeFittingsView> PipeFittings() override { return pipes; }
  void RemovePipeLosses(int16_t p, const std::vector<int16_t>& e) override { removed.emplace_back(p, e); }
  std::vector<HandbookValveView> HandbookValves() override { return valves; }
  void MakeValveUserSpecified(int16_t j) override { madeUser.push_back(j); }
  int16_t ShowYesNoCancelList(const std::string&, const std::string&, const std::string&,
                              const std::vector<std::string>& lines) override {
    shown.push_back(lines);
    const int16_t a = answers.empty() ? int16_t{7} : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return a;
  }
};

TEST(FittingsCheck, ListsRemovesKeepsAndCancels) {
  FittingsProgram program;
  ScenarioServices services;
  services.Program = &program;
  CScenarioManager tree(services);
  ScenarioStore& store = tree.Scenario(1)->Store;
  program.answers = {6, 6};
  EXPECT_FALSE(store.CheckCustomFittingsOnLoad());
  ASSERT_EQ(program.shown.size(), 2u);
  ASSERT_EQ(program.shown[0].size(), 26u);  // 25 fixed lines and one pipe loss
  EXPECT_EQ(program.shown[0][25], "Pipe P12 (Main) - Loss Type= Valve, ID=201234, Quantity=2");
  EXPECT_EQ(program.shown[1].back(), "Junction J4 - ID=999");
  ASSERT_EQ(program.removed.size(), 1u);
  EXPECT_EQ(program.removed[0].second, (std::vector<int16_t>{1}));
  EXPECT_EQ(program.madeUser, (std::vector<int16_t>{1}));
  // Cancel in the pipe window stops before the valves.
  program.shown.clear();
  program.answers = {0};
  EXPECT_TRUE(store.CheckCustomFittingsOnLoad());
  EXPECT_EQ(program.shown.size(), 1u);
  // Nothing undefined: no window at all.
  program.shown.clear();
  program.pipes[0].Entries.erase(program.pipes[0].Entries.begin());
  program.valves[0].InLibrary = true;
  EXPECT_FALSE(store.CheckCustomFittingsOnLoad());
  EXPECT_TRUE(program.shown.empty());
}

TEST_F(StoreTest, SettingsOnlyLoadRefreshesTheManagersObjectIndices) {
  const int before = program_.objectIndexRefreshes;
  EXPECT_EQ(At(base_).LoadScenario(false), "");
  EXPECT_EQ(program_.objectIndexRefreshes, before + 1);
}

// The same-as-parent commands copy one group of the parent's values into
// the live settings, and nothing outside it.
TEST_F(StoreTest, SameAsParentCopiesOnlyTheChosenGroup) {
  program_.live.SystemData.AtmPressure = 1.0f;
  program_.live.SystemData.Gravity = 1.0f;
  program_.live.CostSettings.CostLevel = 1;  // costs in use: their keys are stored
  program_.live.CostSettings.SystemLife = 10.0f;
  program_.live.CostSettings.InterestRate = 5.0f;
  program_.live.SolutionControl.PresRelTol = 0.001f;
  const std::string a = AddChild(base_, "A");
  SwitchTo(a);
  ScenarioStore& store = At(a).Store;
  auto edit = [this] {
    program_.live.SystemData.Fluids = {ScenarioFluid{"Steam,4,x", "Steam", "None", 4}};
    program_.live.SystemData.AtmPressure = 0.9f;
    program_.live.SystemData.Density = 3.0f;  // never copied
    program_.live.CostSettings.SystemLife = 20.0f;
    program_.live.CostSettings.InterestRate = 7.0f;
    program_.live.SolutionControl.PresRelTol = 0.005f;
  };
  edit();
  store.SetSysPropsSameAsParent(1);  // fluid data
  EXPECT_EQ(program_.live.SystemData.Fluids.front().Fluidname, "Air");
  EXPECT_EQ(program_.live.SystemData.AtmPressure, 0.9f);
  store.SetSysPropsSameAsParent(3);  // system data
  EXPECT_EQ(program_.live.SystemData.AtmPressure, 1.0f);
  EXPECT_EQ(program_.live.SystemData.Density, 3.0f);
  store.SetSysPropsSameAsParent(2);  // no such level
  EXPECT_EQ(program_.live.SystemData.Density, 3.0f);

  store.SetCostSettingsSameAsParent(4);
  EXPECT_EQ(program_.live.CostSettings.SystemLife, 10.0f);
  EXPECT_EQ(program_.live.CostSettings.InterestRate, 7.0f);
  store.SetOptControlSameAsParent(5);  // reaches the cost settings with its level
  EXPECT_EQ(program_.live.CostSettings.InterestRate, 5.0f);

  edit();
  store.SetSysPropsSameAsParent(0);
  store.SetOptControlSameAsParent(0);
  store.SetSettingsSameAsParent(0);
  EXPECT_EQ(program_.live.SystemData.Fluids.front().Fluidname, "Air");
  EXPECT_EQ(program_.live.SystemData.AtmPressure, 1.0f);
  EXPECT_EQ(program_.live.CostSettings.SystemLife, 10.0f);
  EXPECT_EQ(program_.live.CostSettings.InterestRate, 5.0f);
  EXPECT_EQ(program_.live.SolutionControl.PresRelTol, 0.001f);
}

TEST_F(StoreTest, BackgroundPictureIsNeverInherited) {
  program_.live.Workspace.BackgroundPicture = "plant.png";
  program_.live.SolutionControl.PresRelTol = 0.003f;
  const std::string a = AddChild(base_, "A");
  SwitchTo(a);
  EXPECT_EQ(program_.live.SolutionControl.PresRelTol, 0.003f);
  EXPECT_EQ(program_.live.Workspace.BackgroundPicture, "");
  SwitchTo(base_);
  EXPECT_EQ(program_.live.Workspace.BackgroundPicture, "plant.png");
}

}  // namespace
}  // namespace korvi::test
