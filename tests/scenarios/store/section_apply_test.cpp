// Applying sections read from a file: value forms, the rules between keys,
// the stops of an unreadable value and where their messages go.

#include <gtest/gtest.h>

#include "common/text/field_encoding.h"
#include "fluids/fluid.h"

#include "store_fixture.h"

namespace korvi::test {
namespace {

class ApplyTest : public StoreTest {
 protected:
  // Gives the base scenario a settings section and rebuilds its copies.
  ScenarioStore& BaseWith(int kind, ScenarioSection keys) {
    CScenario& base = At(base_);
    base.General.Sections[static_cast<std::size_t>(kind)] = std::move(keys);
    base.Store.BuildScenarioUDTs(true);
    return base.Store;
  }
};

TEST_F(ApplyTest, SettingsRulesBetweenKeys) {
  struct Case {
    ScenarioSection keys;
    int16_t method;
    float segments;
    bool lumped;
  };
  const Case cases[] = {
      {{{"METHOD", "9"}}, 5, 2.0f, false},
      {{{"METHOD", "1"}}, 5, 2.0f, false},
      {{{"METHOD", "7"}}, 7, 2.0f, false},
      {{{"SEGMENTS", "0.5"}}, 5, 2.0f, false},
      {{{"SEGMENT UNITS", "feet"}, {"SEGMENTS", "0.5"}}, 5, 0.5f, false},
      {{{"METHOD", "6"}, {"USELUMPEDMETHODTOINITIALIZE", "True"}}, 6, 2.0f, false},
      {{{"METHOD", "3"}, {"USELUMPEDMETHODTOINITIALIZE", "True"}}, 3, 2.0f, true},
  };
  for (const Case& c : cases) {
    const SolutionControlRecord& r = BaseWith(1, c.keys).ScenarioSolutionControl;
    EXPECT_EQ(r.Method, c.method) << c.keys[0].first;
    EXPECT_EQ(r.Segments, c.segments) << c.keys[0].first;
    EXPECT_EQ(r.UseLumpedMethodToInitialize, c.lumped) << c.keys[0].first;
  }
}

TEST_F(ApplyTest, OwnKeysAndOutputFile) {
  ScenarioStore& s = BaseWith(1, {{"ChecklistFlags", "0, 0, -1"}, {"Zoom", "2.5"}, {"OutputFile", "None"}});
  EXPECT_EQ(s.ScenarioCheckListStatus, (std::array<bool, 7>{false, false, true, false, true, false, true}));
  EXPECT_EQ(s.ScenarioAnalysisType, 1);  // absent
  EXPECT_EQ(s.ScenarioGscAccess, 2);
  EXPECT_EQ(s.ScenarioWorkspace.Zoom, 2.5f);
  EXPECT_EQ(s.ScenarioOutputFileName, "");
  // A word in the flags stops the section after the first flag.
  ScenarioStore& t = BaseWith(1, {{"ChecklistFlags", "0, yes, 0"}, {"AnalysisType", "0"}, {"Method", "3"}});
  EXPECT_FALSE(t.ScenarioCheckListStatus[0]);
  EXPECT_EQ(t.ScenarioAnalysisType, 1);  // after the stop: not applied
  EXPECT_EQ(t.ScenarioSolutionControl.Method, 5);
  ASSERT_EQ(t.ApplyMessages().size(), 1u);
  EXPECT_NE(t.ApplyMessages()[0].find("Parsing ChecklistFlags"), std::string::npos);
}

// An unreadable value stops its section; the user hears of it when the
// scenario is loaded, and the keys before it stay applied.
TEST_F(ApplyTest, StoppedApplierReachesTheUser) {
  CScenario& base = At(base_);
  base.General.Sections[1] = {{"PRESTOLTYPE", "2"}, {"PRESABSTOL", "psia"}, {"PRESRELTOL", "0.5"}};
  messages_.Expect("Absolute Pressure Tolerance");
  EXPECT_EQ(base.LoadScenario(false), "");
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(program_.live.SolutionControl.PresTolType, 2);
  EXPECT_EQ(program_.live.SolutionControl.PresRelTol, 0.0001f);
  EXPECT_FALSE(program_.live.LocalIterationMonitorOn);
  // An unreadable concentration tolerance is no stop.
  base.General.Sections[1] = {{"CONSABSTOL", ",x"}, {"CONSRELTOL", "0.5"}};
  EXPECT_EQ(base.LoadScenario(false), "");
  EXPECT_EQ(program_.live.SolutionControl.ConsAbsTolUnits, "Percent");
  EXPECT_EQ(program_.live.SolutionControl.ConsRelTol, 0.5f);
  EXPECT_TRUE(program_.live.LocalIterationMonitorOn);
}

TEST_F(ApplyTest, CostAndOptimizationSections) {
  ScenarioStore& s = BaseWith(6, {{"COSTLEVEL", "2"}, {"SYSTEMLIFE", "20"}, {"WARNPIPESUBCOSTS", "0"}});
  EXPECT_EQ(s.ScenarioCostSettings.CostLevel, 2);
  // "SystemLife" without units stops the section before "WarnPipeSubCosts".
  EXPECT_TRUE(s.ScenarioCostSettings.WarnPipeSubCosts);
  ASSERT_EQ(s.ApplyMessages().size(), 1u);
  EXPECT_NE(s.ApplyMessages()[0].find("Can't determine value and units for SystemLife"), std::string::npos);
  ScenarioStore& t = BaseWith(6, {{"COSTLEVEL", "2"}, {"ENERGYCOSTSOURCE", "1"}});
  EXPECT_EQ(t.ScenarioCostSettings.EnergyCostSource, 0);  // costing on without an energy cost
  ScenarioStore& o = BaseWith(5, {{"OPTIMIZATIONLEVEL", "4"}, {"METHOD", "7"}, {"GENERALSTRATEGY", "0"}});
  EXPECT_EQ(o.ScenarioOptControl.GeneralStrategy, 1);
  ScenarioStore& p = BaseWith(5, {{"OPTIMIZATIONLEVEL", "4"},
                                  {"PERTURBATION", "-1"},
                                  {"GRADIENTINFO", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,0"}});
  EXPECT_EQ(p.ScenarioOptControl.GradientInfo[20].ParamValue, -1.0);
  EXPECT_EQ(p.ScenarioOptControl.Perturbation, -1);
  EXPECT_EQ(p.ScenarioOptControl.GradientInfo[21].ParamValue, 1.0);  // beyond the list: unchanged
  ScenarioStore& q = BaseWith(5, {{"OPTIMIZATIONLEVEL", "4"}, {"NUMBEROFOBJECTIVECOSTTYPES", "11"},
                                  {"OBJECTIVECOSTTYPES", "1,2,3,4,5,6,7,8,9,10,11"}, {"DEPENDENTDESIGN", "3"}});
  EXPECT_EQ(q.ScenarioOptControl.DependentDesign, 0);
}

TEST_F(ApplyTest, GoalSeekLists) {
  ScenarioStore& s = BaseWith(7, {{"VARIABLESAPPLIED", "3,5,0"}, {"GOALSAPPLIED", "0,"}});
  EXPECT_EQ(s.GSCVaraiblesApplied, (std::vector<int32_t>{5}));
  EXPECT_TRUE(s.GSCGoalsApplied.empty());
}

TEST_F(ApplyTest, DisconnectedFlagLimitsTheScenario) {
  const std::string a = AddChild(base_, "A");
  ScenarioStore& s = At(a).Store;
  s.ScenarioOptControl.OptimizationLevel = 5;
  s.ScenarioAnalysisType = 0;
  At(a).SetDisconnectedFlag(true);
  EXPECT_EQ(s.ScenarioOptControl.OptimizationLevel, 2);
  EXPECT_EQ(s.ScenarioAnalysisType, 1);
  s.ScenarioOptControl.OptimizationLevel = 5;
  At(a).SetDisconnectedFlag(true);  // no change: no side effect
  EXPECT_EQ(s.ScenarioOptControl.OptimizationLevel, 5);
}

// A scenario moved under its grandparent keeps its effective settings.
TEST_F(ApplyTest, PromotedScenarioKeepsItsSettings) {
  const std::string a = AddChild(base_, "A");
  const std::string b = AddChild(a, "B");
  SwitchTo(a);
  program_.live.SolutionControl.MaximumIterations = 5000;
  program_.live.CostSettings.CostLevel = 1;
  SwitchTo(b);
  program_.live.SolutionControl.FlowRelTol = 0.01f;
  program_.variables[1].second = true;
  SwitchTo(base_);
  tree_.ResetDataAsChildOf(tree_.GetScenarioIndex(b), 1, false);
  const std::string moved = base_ + "/B";
  ASSERT_EQ(At(moved).Parent, base_);
  const ScenarioSection& set = *At(moved).Store.Section(SectionDataType::Settings);
  EXPECT_EQ(*FindSectionKey(set, "Maximum Iterations"), "5000");
  ASSERT_NE(FindSectionKey(*At(moved).Store.Section(SectionDataType::Cost), "CostLevel"), nullptr);
  EXPECT_EQ(*FindSectionKey(*At(moved).Store.Section(SectionDataType::Cost), "CostLevel"), "1");
  SwitchTo(moved);
  EXPECT_EQ(program_.live.SolutionControl.MaximumIterations, 5000);
  EXPECT_EQ(program_.live.SolutionControl.FlowRelTol, 0.01f);
  EXPECT_EQ(program_.live.CostSettings.CostLevel, 1);
  EXPECT_TRUE(program_.variables[1].second);
}

}  // namespace
}  // namespace korvi::test

namespace korvi::test {
namespace {

class FluidTest : public StoreTest {};

TEST_F(FluidTest, ChildStoresFluidLinesOnlyWhenANameOrTypeChanges) {
  const std::string a = AddChild(base_, "A");
  SystemPropertiesRecord& sys = program_.live.SystemData;
  sys.FluidCount = 2;
  sys.Fluids = {ScenarioFluid{"Air,1", "Air", "None", 1}, ScenarioFluid{"N2,1", "Nitrogen", "None", 1}};
  SwitchTo(a);
  EXPECT_EQ(program_.live.SystemData.Fluids[1].Record, "N2,1");
  program_.live.SystemData.Fluids[1].Record = "N2,1,changed data";
  program_.live.SystemData.Gravity = 0.5f;
  tree_.UpdateCurrentScenario(false);
  const ScenarioSection& f = *At(a).Store.Section(SectionDataType::Fluid);
  EXPECT_FALSE(Has(f, "Number of Fluids"));
  EXPECT_EQ(*FindSectionKey(f, "Gravity"), "0.5");
  program_.live.SystemData.Fluids[1].Fluidname = "Argon";
  program_.live.SystemData.Fluids[1].Record = "Ar,1";
  tree_.UpdateCurrentScenario(false);
  const ScenarioSection& g = *At(a).Store.Section(SectionDataType::Fluid);
  EXPECT_EQ(*FindSectionKey(g, "Number of Fluids"), "2");
  EXPECT_EQ(*FindSectionKey(g, "Fluid 1"), "Air,1");
  EXPECT_EQ(*FindSectionKey(g, "Fluid 2"), "Ar,1");
  SwitchTo(base_);
  EXPECT_EQ(program_.live.SystemData.Fluids[1].Record, "N2,1");
  EXPECT_EQ(program_.live.SystemData.Gravity, 1.0f);
}

TEST_F(FluidTest, ApplierRules) {
  CScenario& base = At(base_);
  base.General.Sections[2] = {{"NUMBER OF FLUIDS", "0"}, {"INTERPOLATION TYPE", "0"}, {"STATEMODEL", "2"},
                              {"ATMOSPHERIC PRESSURE", "2,atm"}, {"GAMMA ACCURACY", "x"}};
  base.Store.BuildScenarioUDTs(true);
  const SystemPropertiesRecord& r = base.Store.ScenarioSysProps;
  EXPECT_EQ(r.FluidCount, 1);
  EXPECT_EQ(r.Fluids.size(), 1u);
  EXPECT_EQ(r.InterpolationType, 2);
  EXPECT_EQ(r.GammaAccuracy, 2);
  EXPECT_FLOAT_EQ(r.AtmPressurePsia, 29.392f);
  base.General.Sections[2] = {{"ATMOSPHERIC PRESSURE", "2"}, {"STATEMODEL", "3"}};
  base.Store.BuildScenarioUDTs(true);
  EXPECT_EQ(base.Store.ScenarioSysProps.StateModel, 5);  // after the stop
  EXPECT_EQ(base.Store.ApplyMessages().size(), 1u);
}

TEST(ChempakWarning, ClosingSentenceByVersion) {
  EXPECT_NE(ScenarioStore::ChempakWarning("Korvi", "1.1").find("Please install an updated version of Chempak."),
            std::string::npos);
  EXPECT_NE(ScenarioStore::ChempakWarning("Korvi", "1.3").find("Please install an updated version of Korvi."),
            std::string::npos);
  EXPECT_EQ(ScenarioStore::ChempakWarning("Korvi", "0").rfind("Cannot find the Chempak data files.", 0), 0u);
}

}  // namespace
}  // namespace korvi::test

namespace korvi::test {
namespace {

TEST_F(FluidTest, OlderFilesSectionsAreConverted) {
  CScenario& base = At(base_);
  base.General.Sections[5] = {{"OPTIMIZATIONLEVEL", "2"}, {"SYSTEMLIFE", "20, years"}, {"METHOD", "3"}};
  base.General.Sections[3] = {{"VALVE SUMMARY ORDER", "13,17"}, {"COMPRESSOR SUMMARY ORDER", "22,27"},
                              {"HEX SUMMARY ORDER", "9,10,13"}, {"PIPE DATA UNITS", "Fraction,psia"}};
  base.Store.ConvertReadSections(16, 3.0f);
  EXPECT_EQ(base.General.Sections[5], (ScenarioSection{{"OPTIMIZATIONLEVEL", "2"}, {"METHOD", "3"}}));
  EXPECT_EQ(base.General.Sections[6], (ScenarioSection{{"CostLevel", "2"}, {"SYSTEMLIFE", "20, years"}}));
  EXPECT_EQ(*FindSectionKey(base.General.Sections[3], "Valve Summary Order"), "17,21");
  EXPECT_EQ(*FindSectionKey(base.General.Sections[3], "Compressor Summary Order"), "32,31");
  EXPECT_EQ(*FindSectionKey(base.General.Sections[3], "Hex Summary Order"), "19,20,22");
  EXPECT_EQ(*FindSectionKey(base.General.Sections[3], "Pipe Data Units"), "Fraction,psia");
  base.Store.ConvertReadSections(16, 2.0f);
  EXPECT_EQ(*FindSectionKey(base.General.Sections[3], "Pipe Data Units"), "Decimal,psia");
  EXPECT_EQ(*FindSectionKey(base.General.Sections[3], "Valve Summary Order"), "17,21");
}


// A version 2.0 fluid section: Chempak lines go from tabs to commas with the
// inserted type and temperature range, own-library lines are rebuilt from
// the connected library (or from the old line when it lacks the fluid), and
// the equation of state and enthalpy model become keys of their own.
TEST_F(FluidTest, Version2FluidLinesAreConverted) {
  CScenario& base = At(base_);
  base.General.Sections[2] = {{"FLUID DATABASE SOURCE", "0"},
                              {"FRACTION UNITS", "1"},
                              {"FLUID1", "Steam (Simplified)\tWater, vapour\t7"}};
  base.Store.ConvertReadSections(16, 2.0f);
  EXPECT_EQ(base.General.Sections[2],
            (ScenarioSection{{"FLUID DATABASE SOURCE", "2"},
                             {"Fraction Units Type", "1"},
                             {"FLUID1", "Steam,2,0,0,deg. F," + EncodeFieldCommas("Water, vapour") + ",7"},
                             {"StateModel", "0"},
                             {"EnthalpyModel", "0"}}));

  const std::string oldAir = "Air,a,b,c,d,e,f,g,h,i,j,3,2";
  const std::string oldGas = "Flue Gas,F,1000,0,28.9,1,500,deg. R,700,psia,0.1";
  base.General.Sections[2] = {{"FLUID DATABASE SOURCE", "1"}, {"FLUID1", oldAir}, {"FLUID2", oldGas}};
  base.Store.ConvertReadSections(16, 2.0f);
  CFluid fromLibrary, fromOldLine;
  fromLibrary.ParseData(program_.libraryAir.Record);
  fromOldLine.ReadInBrann2FluidString(oldGas);
  const ScenarioSection& s = base.General.Sections[2];
  EXPECT_EQ(*FindSectionKey(s, "Fluid1"), fromLibrary.BuildData());
  EXPECT_EQ(*FindSectionKey(s, "Fluid2"), fromOldLine.BuildData());
  // The gas line is too short for the two models: the air line's stay.
  EXPECT_EQ(*FindSectionKey(s, "StateModel"), "3");
  EXPECT_EQ(*FindSectionKey(s, "EnthalpyModel"), "2");

  // Other versions are left alone.
  base.General.Sections[2] = {{"FLUID DATABASE SOURCE", "0"}};
  base.Store.ConvertReadSections(16, 4.0f);
  EXPECT_EQ(base.General.Sections[2], (ScenarioSection{{"FLUID DATABASE SOURCE", "0"}}));
}

}  // namespace
}  // namespace korvi::test
