// The output control section: list pairs with their units, the General
// section positions, the junction-pair items and the same-as-parent copy.

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace korvi::test {
namespace {

class OutputTest : public StoreTest {
 protected:
  OutputTest() {
    // A small catalogue per list; pipe parameters 1 and 3 shown by default.
    for (auto& list : program_.live.Catalogues.Lists) list.assign(5, OutputParamEntry{});
    auto& pipe = program_.live.Catalogues.Lists[0];
    pipe[0].AppDefault = 1;
    pipe[0].Units = "psia";
    pipe[2].AppDefault = 2;
    pipe[2].Units = "lbm/sec";
    pipe[4].DisplayOrder = -1;  // not available
    // The program starts with the base scenario loaded.
    std::string path = base_;
    tree_.LoadNewScenario(path, false);
  }
  OutputParamEntry& Pipe(int id) { return program_.live.Catalogues.Lists[0][static_cast<std::size_t>(id - 1)]; }
};

TEST_F(OutputTest, ChildStoresOnlyWhatDiffersAndLoadsItBack) {
  const std::string a = AddChild(base_, "A");
  SwitchTo(a);
  ASSERT_EQ(program_.live.OutputPrefs.Order[0], (std::vector<int16_t>{1, 3}));
  // Only a unit of a listed parameter changes, and the tank details flag.
  Pipe(3).Units = "lbm/hr";
  program_.live.OutputPrefs.GeneralFlags[13] = 0;
  program_.live.OutputPrefs.AnalysisReference = "line one\r\nline two";
  tree_.UpdateCurrentScenario(false);
  const ScenarioSection& s = *At(a).Store.Section(SectionDataType::Output);
  EXPECT_EQ(*FindSectionKey(s, "Pipe Data Order"), "1,3");
  EXPECT_EQ(*FindSectionKey(s, "Pipe Data Units"), "psia,lbm/hr");
  EXPECT_EQ(*FindSectionKey(s, "General Section Options"), ",,,,,,,,,,,,,0,");
  EXPECT_EQ(*FindSectionKey(s, "Analysis Reference"), "line one\x15line two");
  EXPECT_FALSE(Has(s, "Junction Data Order"));
  EXPECT_FALSE(Has(s, "Digits"));
  EXPECT_FALSE(Has(s, "Num Jct Deltas"));
  SwitchTo(base_);
  EXPECT_EQ(Pipe(3).Units, "lbm/sec");
  EXPECT_EQ(program_.live.OutputPrefs.GeneralFlags[13], -1);
  SwitchTo(a);
  EXPECT_EQ(Pipe(3).Units, "lbm/hr");
  EXPECT_EQ(Pipe(3).ParentUnits, "lbm/sec");
  EXPECT_EQ(program_.live.OutputPrefs.AnalysisReference, "line one\r\nline two");
  EXPECT_EQ(program_.live.OutputPrefs.GeneralFlags[13], 0);
}

TEST_F(OutputTest, OrderKeyRules) {
  CScenario& base = At(base_);
  base.General.Sections[3] = {{"PIPE DATA ORDER", "3,9,5,1,,2"}, {"PIPE DATA UNITS", "a,b,c"}};
  base.Store.BuildScenarioUDTs(true);
  // 9 is beyond the catalogue, 5 is not available, reading stops at the
  // empty field; the units follow the positions.
  EXPECT_EQ(base.Store.ScenarioOutputPrefs.Order[0], (std::vector<int16_t>{3, 1}));
  EXPECT_EQ(Pipe(3).Units, "a");
  EXPECT_EQ(Pipe(1).Units, "");
  EXPECT_EQ(Pipe(5).DisplayOrder, -1);
}

TEST_F(OutputTest, JunctionPairItems) {
  CScenario& base = At(base_);
  base.General.Sections[3] = {{"NUM JCT DELTAS", "2"},
                              {"JCT DELTA TYPE", "1,7"},
                              {"JCT DELTA UNITS", "psid,"},
                              {"JCT DELTA UPSTREAM", "3,-4"}};
  base.Store.BuildScenarioUDTs(true);
  const auto& items = base.Store.ScenarioOutputPrefs.JctDeltas;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].Type, 7);
  EXPECT_EQ(items[0].Units, "psid");
  EXPECT_EQ(items[0].Upstream, 0);  // the units key stopped the applier
  ASSERT_EQ(base.Store.ApplyMessages().size(), 1u);
  EXPECT_NE(base.Store.ApplyMessages()[0].find("Not enough data for Jct Delta Units"), std::string::npos);
  // A child without items whose parent has some stores an empty list.
  const std::string a = AddChild(base_, "A");
  program_.live.OutputPrefs.JctDeltas = {{1, "psid", 3, -4}};
  base.General.Sections[3].clear();
  tree_.UpdateCurrentScenario(false);
  SwitchTo(a);
  program_.live.OutputPrefs.JctDeltas.clear();
  tree_.UpdateCurrentScenario(false);
  const ScenarioSection& s = *At(a).Store.Section(SectionDataType::Output);
  EXPECT_EQ(*FindSectionKey(s, "Num Jct Deltas"), "0");
  EXPECT_EQ(*FindSectionKey(s, "Jct Delta Units"), "");
  // Renumbering junction 4 reaches the stored items of every scenario.
  SwitchTo(base_);
  tree_.ChangeJctDeltaTags(4, 9);
  program_.live.OutputPrefs.JctDeltas[0].Downstream = -9;  // the live list follows the window
  EXPECT_EQ(At(base_).Store.ScenarioOutputPrefs.JctDeltas[0].Downstream, -9);
  EXPECT_EQ(*FindSectionKey(*At(base_).Store.Section(SectionDataType::Output), "Jct Delta Downstream"), "-9");
  At(base_).Store.BuildScenarioUDTs(true);
  EXPECT_EQ(At(base_).Store.ScenarioOutputPrefs.JctDeltas[0].Downstream, -9);
}

TEST_F(OutputTest, SameAsParentLevels) {
  const std::string a = AddChild(base_, "A");
  SwitchTo(a);
  Pipe(1).DisplayOrder = 0;
  program_.live.OutputPrefs.Order[0] = {3};
  program_.live.OutputPrefs.Digits = 7;
  program_.live.OutputPrefs.GeneralFlags[14] = 0;
  ScenarioStore& s = At(a).Store;
  s.SetOutputDataSameAsParent(2);
  EXPECT_EQ(program_.live.OutputPrefs.Order[0], (std::vector<int16_t>{3}));
  s.SetOutputDataSameAsParent(1);
  EXPECT_EQ(program_.live.OutputPrefs.Order[0], (std::vector<int16_t>{1, 3}));
  EXPECT_EQ(Pipe(1).DisplayOrder, 1);
  EXPECT_EQ(program_.live.OutputPrefs.Digits, 7);
  s.SetOutputDataSameAsParent(0);
  EXPECT_EQ(program_.live.OutputPrefs.Digits, 4);
  EXPECT_EQ(program_.live.OutputPrefs.GeneralFlags[14], 0);  // three-way valve details: no level
}

}  // namespace
}  // namespace korvi::test

namespace korvi::test {
namespace {

class VRTest : public StoreTest {};

TEST_F(VRTest, ChildStoresOnlyItsChangedShowOptionAndColourMap) {
  const std::string a = AddChild(base_, "A");
  VisualReportRecord& vr = program_.live.VisualReportPrefs;
  vr.ColorMaps[1].Entries = {{1.0f, 0, 255}, {2.0f, 1, 65280}, {3.5f, 4, 16711680}};
  vr.ColorMaps[1].Param = 12;
  vr.ColorMaps[1].Units = "psia";
  tree_.UpdateCurrentScenario(false);
  const ScenarioSection& b = *At(base_).Store.Section(SectionDataType::VR);
  EXPECT_EQ(*FindSectionKey(b, "VRShowOptions"), "0,0,0,0,-1,-1,0,0,0,0,-1,0,0,-1");
  EXPECT_FALSE(Has(b, "AutoRefresh"));
  EXPECT_EQ(*FindSectionKey(b, "VRNumColorMaps0"), "0");
  EXPECT_FALSE(Has(b, "VRColorMapParam0"));
  EXPECT_EQ(*FindSectionKey(b, "VRColorMapParam1"), "12, psia");
  SwitchTo(a);
  EXPECT_EQ(vr.ColorMaps[1].Entries.size(), 3u);
  vr.ShowUnitsInLegend = -1;
  vr.ColorMaps[1].Entries[2].Color = 1;
  tree_.UpdateCurrentScenario(false);
  const ScenarioSection& s = *At(a).Store.Section(SectionDataType::VR);
  EXPECT_EQ(*FindSectionKey(s, "VRShowOptions"), ",,,,,,,-1,,,,,,");
  EXPECT_EQ(*FindSectionKey(s, "VRNumColorMaps1"), "3");
  EXPECT_EQ(*FindSectionKey(s, "VRColorMapColor1"), "255,65280,1");
  EXPECT_FALSE(Has(s, "VRNumColorMaps0"));
  EXPECT_EQ(s.size(), 7u);  // the show options and the six keys of the output map
  SwitchTo(base_);
  EXPECT_EQ(vr.ShowUnitsInLegend, 0);
  SwitchTo(a);
  EXPECT_EQ(vr.ShowUnitsInLegend, -1);
  EXPECT_EQ(vr.ColorMaps[1].Entries[2].Color, 1);
  EXPECT_EQ(vr.ShowAnalysisTitle, -1);  // an empty field takes the parent's flag
}

TEST_F(VRTest, ParameterListsAndFailures) {
  program_.live.Catalogues.Lists[0].assign(152, OutputParamEntry{});
  program_.live.Catalogues.Lists[0][4].DisplayOrder = -1;
  CScenario& base = At(base_);
  base.General.Sections[4] = {{"VRPIPEOUTPUT", "4,3,5,200,7"}, {"VRFONTSTYLE", "9"}, {"VRNUMDIGITS", "5"}};
  base.Store.BuildScenarioUDTs(true);
  EXPECT_EQ(base.Store.ScenarioVRPrefs.PipeParams[1], (std::vector<int16_t>{}));  // after the stop
  ASSERT_EQ(base.Store.ApplyMessages().size(), 1u);
  EXPECT_NE(base.Store.ApplyMessages()[0].find("Visual Report Font Style"), std::string::npos);
  EXPECT_EQ(base.Store.ScenarioVRPrefs.NumDigits, 5);
  base.General.Sections[4] = {{"VRPIPEOUTPUT", "4,3,5,200,7"}};
  base.Store.BuildScenarioUDTs(true);
  EXPECT_EQ(base.Store.ScenarioVRPrefs.PipeParams[1], (std::vector<int16_t>{3, 7}));
}

}  // namespace
}  // namespace korvi::test
