// The pipe material database window driven through its form state.

#include <gtest/gtest.h>

#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "model/pipe_library/windows/property_graph_form.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"

namespace korvi {
namespace {

class CountingStore : public MaterialDatabaseStore {
 public:
  bool WriteLocalUserMaterials() override {
    ++writes;
    return true;
  }
  void AddMaterialLine(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
  void ReadMaterialList() override { ++reads; }
  int writes = 0, reads = 0;
};

class MaterialWindow : public ::testing::Test {
 protected:
  MaterialWindow() {
    CPipeMaterial& steel = *library.PipeMaterial(library.AppendMaterial("Steel", 0, 1));
    CPipeSize& s = *steel.PipeSize(steel.AddNewSize("2 inch"));
    s.PipeType(s.AddNewType("STD"))->ID = 2.067f;
    CPipeMaterial& pvc = *library.PipeMaterial(library.AppendMaterial("PVC", 0, 2));
    CPipeSize& p = *pvc.PipeSize(pvc.AddNewSize("1 inch"));
    p.PipeType(p.AddNewType("Sch 40"))->ID = 1.049f;
    p.PipeType(p.AddNewType("Sch 80"))->ID = 0.957f;
    p.MSTSourceDBIndex = 2;
    for (int16_t t = 1; t <= 2; ++t) p.PipeType(t)->MSTSourceDBIndex = 2;
    pvc.AddFrictionModels("0,PVC,,,,,,,10,Smooth,1,Smooth,0,0.00006,inches,0", 2);
    pvc.SetPropertyUnits(1, "Btu/hr-ft-F");
    pvc.TemperatureUnits = "deg. F";
    pvc.MinTemp = 32;
    pvc.MaxTemp = 140;
    pvc.SetCurveFitType(1, 1);
    pvc.SetNumCurveFitConsts(1, 1);
    pvc.SetCurveFitConstant(1, 0, 0.1f);
    services.messages = &messages;
    services.runner = &runner;
    form.SetRunner(&runner);
    form.Load();
  }
  void Click(const std::string& key) { form.TVW_Materials.UserClick(form.TVW_Materials.NodeByKey(key)); }
  FixedDatabaseSourceTypes databases{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary library{databases, nullptr};
  CountingStore store;
  ScriptedMessages messages;
  ScriptedRunner runner;
  Services services;
  MaterialEditForm form{library, store, services, "Korvi", 20};
};

TEST_F(MaterialWindow, TreeSummaryAndCommandsFollowTheSelection) {
  EXPECT_EQ(form.TVW_Materials.Count(), 1 + 2 + 2 + 3);
  EXPECT_EQ(form.LST_Summary.List(0), "All Materials");
  EXPECT_TRUE(form.BTN_New.Enabled());
  EXPECT_FALSE(form.BTN_Delete.Enabled());
  Click("m1");  // internal: read-only
  EXPECT_EQ(form.BTN_New.Caption(), "&New Size...");
  EXPECT_FALSE(form.BTN_Delete.Enabled());
  EXPECT_FALSE(form.BTN_SpecifyPhysicalProperties.Enabled());
  Click("t2 s1 m2");
  EXPECT_FALSE(form.BTN_New.Enabled());
  EXPECT_TRUE(form.BTN_Delete.Enabled());
  EXPECT_EQ(form.BTN_Delete.Caption(), "&Delete Type...");
  EXPECT_TRUE(form.BTN_SpecifyPhysicalProperties.Enabled());
  EXPECT_EQ(form.PropertiesMaterialIndex, 2);
  EXPECT_EQ(form.GRD_PhysicalProperties.TextMatrix(0, 0), "Parameter");
  EXPECT_EQ(form.LVW_FrictionDataSets.ItemCount(), 1);
}

TEST_F(MaterialWindow, DeleteTypeAsksAndReselectsItsSize) {
  Click("t2 s1 m2");
  messages.Expect("Delete the following database item?", msg::ResultCancel);
  form.BTN_Delete.Click();
  EXPECT_EQ(library.PipeMaterial(2)->PipeSize(1)->NumTypes(), 2);
  EXPECT_FALSE(form.DatabaseChanged);
  messages.Expect("Type=     Sch 80", msg::ResultOk);
  form.BTN_Delete.Click();
  EXPECT_EQ(library.PipeMaterial(2)->PipeSize(1)->NumTypes(), 1);
  EXPECT_TRUE(form.DatabaseChanged);
  EXPECT_EQ(form.TVW_Materials.SelectedItem()->Key(), "s1 m2");
}

TEST_F(MaterialWindow, DefaultsAndDataSetDelete) {
  Click("m2");
  ASSERT_EQ(form.LVW_FrictionDataSets.ItemCount(), 1) << library.PipeMaterial(2)->NumFrictionDataSets(-1, -1);
  form.LVW_FrictionDataSets.UserItemClick(form.LVW_FrictionDataSets.Item(1));
  EXPECT_TRUE(form.BTN_SetAsDefaultFrictionAll.Enabled());
  form.BTN_SetAsDefaultFrictionAll.Click();
  EXPECT_EQ(library.PipeMaterial(2)->PipeSize(1)->PipeType(2)->FrictionDataSetDefault(), "Smooth");
  EXPECT_TRUE(form.DatabaseChanged);
  ASSERT_EQ(form.LVW_FrictionDataSets.ItemCount(), 1) << form.TVW_Materials.SelectedItem()->Key() << " "
                                                      << library.PipeMaterial(2)->NumFrictionDataSets(-1, -1);
  form.LVW_FrictionDataSets.UserItemClick(form.LVW_FrictionDataSets.Item(1));
  messages.Expect("Delete the following friction data set item?", msg::ResultOk);
  form.BTN_DeleteFrictionDataSet.Click();
  EXPECT_EQ(form.LVW_FrictionDataSets.ItemCount(), 0);
}

TEST_F(MaterialWindow, OkWritesOnlyAfterChangesAndCancelAsksAndReads) {
  form.BTN_OK.Click();
  EXPECT_EQ(store.writes, 0);
  EXPECT_TRUE(form.Closed);

  MaterialEditForm again{library, store, services, "Korvi"};
  again.Load();
  again.DatabaseChanged = true;
  messages.Expect("You have made changes to the database", msg::ResultNo);
  again.UserClose();
  EXPECT_TRUE(again.Loaded());
  messages.Expect("You have made changes to the database", msg::ResultYes);
  again.BTN_Cancel.Click();
  EXPECT_EQ(store.reads, 1);
  EXPECT_FALSE(again.Loaded());
}

TEST_F(MaterialWindow, GraphAndUnavailableCommands) {
  Click("m2");
  int points = 0;
  form.showGraph = [&](Form& f) { points = static_cast<FluidGraphForm&>(f).GRA_Curve.NumPoints(); };
  form.BTN_Graph.Click();
  EXPECT_EQ(points, 21);
  messages.Expect("not available");
  form.BTN_New.Click();
}

}  // namespace
}  // namespace korvi
