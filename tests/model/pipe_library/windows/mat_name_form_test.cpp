// The entry dialog of the pipe material database and the window commands
// that run through it, driven through their form states.

#include <gtest/gtest.h>

#include "common/support/app_context.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/windows/mat_name_form.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "model/pipe_library/windows/material_entry_commands.h"
#include "model/pipes/pipe_context.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

void Select(ComboBox& c, const std::string& text) {
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.List(i) == text) c.SetListIndex(i);
  ASSERT_EQ(c.Text(), text);
}

void SelectData(ComboBox& c, int data) {
  for (int i = 0; i < c.ListCount(); ++i)
    if (c.ItemData(i) == data) c.SetListIndex(i);
}

class RecordingStore : public MaterialDatabaseStore {
 public:
  bool WriteLocalUserMaterials() override { return true; }
  void ReadMaterialList() override {}
  void AddMaterialLine(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

class MaterialEntry : public ::testing::Test {
 protected:
  MaterialEntry() : converter(app, units, densities), library(databases, &converter) {
    app.Messages = &messages;
    services.messages = &messages;
    services.runner = &runner;
    CPipeMaterial& steel = *library.PipeMaterial(library.AppendMaterial("Steel", 0, 1));
    CPipeSize& s = *steel.PipeSize(steel.AddNewSize("2"));
    CPipeType& std = *s.PipeType(s.AddNewType("STD"));
    std.ID = 2.067f;
    std.IDUnits = "inches";
    CPipeMaterial& duct = *library.PipeMaterial(library.AppendMaterial("Duct", 4, 2));
    CPipeSize& d = *duct.PipeSize(duct.AddNewSize("10x6"));
    d.MSTSourceDBIndex = 2;
    CPipeType& galv = *d.PipeType(d.AddNewType("Galv"));
    galv.MSTSourceDBIndex = 2;
    galv.ID = 7.5f;
    galv.IDUnits = "inches";
    galv.NonCylinder1 = 10, galv.NonCylinder1Units = "inches";
    galv.NonCylinder2 = 6, galv.NonCylinder2Units = "inches";
    CPipeMaterial& copper = *library.PipeMaterial(library.AppendMaterial("Copper", 0, 2));
    copper.AddFrictionModels("0,Copper,,,,,,,10,Drawn,1,Drawn,0,0.006,inches,0", 2);
  }
  MatNameForm MakeDialog() { return MatNameForm(library, units, converter, prefs, services, "Korvi"); }

  ScopedRegionalSymbols dot{".", ","};
  ScriptedMessages messages;
  ScriptedRunner runner;
  Services services;
  AppContext app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter converter;
  PipePreferences prefs;
  FixedDatabaseSourceTypes databases{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary library;
};

TEST_F(MaterialEntry, HydraulicDiametersOfTheGeometries) {
  struct Case {
    int geometry;
    const char *a, *aUnits, *b, *bUnits, *dUnits, *expected;
  };
  const Case cases[] = {
      {1, "0.5", "feet", "0.3", "feet", "feet", "0.2"},
      {4, "10", "inches", "6", "inches", "inches", "7.5"},
      {2, "0.5", "feet2", "4", "feet", "feet", "0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    MatNameForm f = MakeDialog();
    f.Load();
    SelectData(f.CMB_Geometry, c.geometry);
    Select(f.CMB_InnerDiameterUnits, c.dUnits);
    Select(f.CMB_NonCylinder1Units, c.aUnits);
    Select(f.CMB_NonCylinder2Units, c.bUnits);
    f.TXT_NonCylinder1.SetText(c.a);
    f.TXT_NonCylinder2.SetText(c.b);
    f.TXT_NonCylinder2.SetFocus();
    f.TXT_NonCylinder1.SetFocus();  // leaving the second box computes it
    EXPECT_EQ(f.TXT_InnerDiameter.Text(), c.expected);
  }
  // A computed diameter follows a change of its units; a typed one keeps its number.
  MatNameForm f = MakeDialog();
  f.Load();
  SelectData(f.CMB_Geometry, 1);
  Select(f.CMB_InnerDiameterUnits, "inches");
  f.TXT_InnerDiameter.SetText("2.4");
  Select(f.CMB_InnerDiameterUnits, "feet");
  EXPECT_EQ(f.TXT_InnerDiameter.Text(), "0.2");
  SelectData(f.CMB_Geometry, 0);
  Select(f.CMB_InnerDiameterUnits, "inches");
  f.TXT_InnerDiameter.SetText("2.4");
  Select(f.CMB_InnerDiameterUnits, "feet");
  EXPECT_EQ(f.TXT_InnerDiameter.Text(), "2.4");
}

TEST_F(MaterialEntry, AnnulusThatDoesNotFitIsRefusedAndOkThenWantsADiameter) {
  MatNameForm f = MakeDialog();
  f.SetRunner(&runner);
  f.Load();
  SelectData(f.CMB_Geometry, 1);
  messages.SetDefaultAnswer(msg::ResultOk);
  f.TXT_NonCylinder1.SetText("0.3");
  f.TXT_NonCylinder2.SetText("0.3");
  f.TXT_NonCylinder2.SetFocus();
  f.TXT_NonCylinder1.SetFocus();
  EXPECT_EQ(f.TXT_InnerDiameter.Text(), "");
  ASSERT_FALSE(messages.Boxes().empty());
  EXPECT_EQ(messages.Boxes().back().text,
            "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
  runner.QueueScript("MatNameForm", [this](Form& form) {
    auto& d = static_cast<MatNameForm&>(form);
    d.TXT_Material.SetText("Annulus");
    d.TXT_Size.SetText("A");
    d.TXT_Type.SetText("B");
    const size_t before = messages.Boxes().size();
    d.BTN_OK.Click();
    ASSERT_GT(messages.Boxes().size(), before);
    EXPECT_EQ(messages.Boxes()[before].text, "Valid Diameter was not entered.");
    EXPECT_TRUE(d.Visible());
    d.BTN_Cancel.Click();
  });
  f.ShowMSTEdit(MstEntryMode::NewMaterial);
  EXPECT_TRUE(f.Cancelled);
  EXPECT_EQ(f.TXT_Material.Text(), "");
}

TEST_F(MaterialEntry, FrictionModelsWithoutValueHideTheValueRow) {
  MatNameForm f = MakeDialog();
  f.Load();
  f.TXT_Roughness.SetText("0");
  SelectData(f.CMB_RoughnessType, 1);  // relative roughness: value, no units
  EXPECT_EQ(f.TXT_Roughness.Text(), "");
  EXPECT_TRUE(f.TXT_Roughness.Visible());
  EXPECT_FALSE(f.CMB_RoughnessUnits.Visible());
  f.TXT_Roughness.SetText("0.001");
  SelectData(f.CMB_RoughnessType, 2);  // hydraulically smooth
  EXPECT_EQ(f.TXT_Roughness.Text(), "");
  EXPECT_FALSE(f.TXT_Roughness.Visible());
  EXPECT_FALSE(f.LBL_Roughness.Visible());
}

TEST_F(MaterialEntry, NewMaterialBuildsItsTwoLinesAndRefusesAUsedName) {
  RecordingStore store;
  MaterialEditForm window(library, store, services, "Korvi", 20);
  window.SetRunner(&runner);
  window.Load();
  MaterialEntryContext ctx{units, converter, prefs, services, "Korvi", {}};
  window.openEntryWindow = [&](const std::string& command, MaterialEditForm& w) {
    return RunMaterialEntryCommand(command, w, ctx);
  };
  runner.QueueScript("MatNameForm", [this](Form& form) {
    auto& d = static_cast<MatNameForm&>(form);
    d.TXT_Material.SetText("STEEL");
    d.TXT_Size.SetText("1");
    d.TXT_Type.SetText("K");
    Select(d.CMB_InnerDiameterUnits, "inches");
    d.TXT_InnerDiameter.SetText("0.995");
    SelectData(d.CMB_RoughnessType, 0);
    Select(d.CMB_RoughnessUnits, "inches");
    d.TXT_Roughness.SetText("0.00006");
    d.TXT_FrictionDescription.SetText("Drawn, new");
    messages.Expect("'STEEL' is already in use as a Pipe Material Name.");
    d.BTN_OK.Click();
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(d.TXT_Material.SelLength(), 5);
    d.TXT_Material.SetText("Brass");
    d.BTN_OK.Click();
  });
  window.BTN_New.Click();  // the root is selected
  ASSERT_EQ(store.lines.size(), 2u);
  EXPECT_EQ(store.lines[0], "0,Brass,,,,,,,10,,1,Drawn  new,0,0.00006,inches,1,,0");
  EXPECT_EQ(store.lines[1], "0,Brass,1,K,0.995,inches,,,10,,0,1,,0");
  EXPECT_TRUE(window.DatabaseChanged);
  EXPECT_TRUE(messages.AllShown());
}

TEST_F(MaterialEntry, EditTypeWritesBackAndCancelChangesNothing) {
  RecordingStore store;
  MaterialEditForm window(library, store, services, "Korvi", 20);
  window.SetRunner(&runner);
  window.Load();
  MaterialEntryContext ctx{units, converter, prefs, services, "Korvi", {}};
  window.openEntryWindow = [&](const std::string& command, MaterialEditForm& w) {
    return RunMaterialEntryCommand(command, w, ctx);
  };
  window.TVW_Materials.UserClick(window.TVW_Materials.NodeByKey("t1 s1 m2"));
  runner.QueueScript("MatNameForm", [](Form& form) {
    auto& d = static_cast<MatNameForm&>(form);
    // Only the geometry of the material is offered; its dimensions are preset.
    EXPECT_EQ(d.CMB_Geometry.ListCount(), 1);
    EXPECT_EQ(d.TXT_NonCylinder1.Text(), "10");
    EXPECT_TRUE(d.TXT_Material.ReadOnly());
    EXPECT_FALSE(d.TXT_Type.ReadOnly());
    EXPECT_FALSE(d.TXT_InnerDiameter.Enabled() && !d.TXT_InnerDiameter.ReadOnly());
    d.BTN_Cancel.Click();
  });
  window.BTN_Edit.Click();
  EXPECT_FALSE(window.DatabaseChanged);

  runner.QueueScript("MatNameForm", [](Form& form) {
    auto& d = static_cast<MatNameForm&>(form);
    d.TXT_Type.SetText("Galvanized");
    d.TXT_NonCylinder2.SetText("4");
    d.TXT_NonCylinder2.SetFocus();
    d.TXT_Type.SetFocus();
    EXPECT_EQ(d.TXT_InnerDiameter.Text(), "5.71429");
    d.BTN_OK.Click();
  });
  window.BTN_Edit.Click();
  const CPipeType& t = *library.PipeMaterial(2)->PipeSize(1)->PipeType(1);
  EXPECT_EQ(t.Name, "Galvanized");
  EXPECT_FLOAT_EQ(t.NonCylinder2, 4.0f);
  EXPECT_NEAR(t.ID, 5.71429f, 1e-5);
  EXPECT_TRUE(window.DatabaseChanged);
  EXPECT_EQ(window.TVW_Materials.SelectedItem()->Text(), "Galvanized");
}

TEST_F(MaterialEntry, DataSetsEnterAsLinesAndChangeInPlace) {
  RecordingStore store;
  MaterialEditForm window(library, store, services, "Korvi", 20);
  window.SetRunner(&runner);
  window.Load();
  MaterialEntryContext ctx{units, converter, prefs, services, "Korvi", {}};
  window.openEntryWindow = [&](const std::string& command, MaterialEditForm& w) {
    return RunMaterialEntryCommand(command, w, ctx);
  };
  window.TVW_Materials.UserClick(window.TVW_Materials.NodeByKey("m2"));

  // A new insulation set: the friction rows give way to the insulation rows.
  runner.QueueScript("MatNameForm", [](Form& form) {
    auto& d = static_cast<MatNameForm&>(form);
    EXPECT_FALSE(d.TXT_Roughness.Visible());
    EXPECT_TRUE(d.TXT_InsulationThickness.Visible());
    EXPECT_EQ(d.TXT_InsulationDescription.Text(), "New Insulation Data Set");
    d.BTN_OK.Click();
  });
  window.BTN_NewInsulationDataSet.Click();
  ASSERT_EQ(store.lines.size(), 1u);
  // A material-level set names no geometry: the line is a cylindrical one.
  EXPECT_EQ(store.lines[0].substr(0, 7), "0,Duct,");
  EXPECT_NE(store.lines[0].find(",1,,1,New Insulation Data Set,,,"), std::string::npos);

  // Change a material's friction set: its value and name.
  window.TVW_Materials.UserClick(window.TVW_Materials.NodeByKey("m3"));
  ASSERT_EQ(window.LVW_FrictionDataSets.ItemCount(), 1) << library.PipeMaterial(2)->NumFrictionDataSets(-1, -1);
  window.LVW_FrictionDataSets.UserItemClick(window.LVW_FrictionDataSets.Item(1));
  runner.QueueScript("MatNameForm", [](Form& form) {
    auto& d = static_cast<MatNameForm&>(form);
    EXPECT_EQ(d.TXT_FrictionDescription.Text(), "Drawn");
    EXPECT_EQ(d.TXT_Roughness.Text(), "0.006");
    d.TXT_Roughness.SetText("0.005");
    d.TXT_FrictionDescription.SetText("Drawn, old");
    d.BTN_OK.Click();
  });
  window.BTN_EditFrictionDataSet.Click();
  const CPipeMaterial& copper = *library.PipeMaterial(3);
  EXPECT_EQ(copper.FrictionDescription(1), "Drawn  old");
  EXPECT_FLOAT_EQ(copper.FrictionValue(1), 0.005f);
}

}  // namespace
}  // namespace korvi
