// The three unit windows driven through their form states: custom unit,
// preferred units and the change of a result column's unit.

#include <gtest/gtest.h>

#include "common/support/output_prefs.h"
#include "common/text/number_conversion.h"
#include "common/text/number_format.h"
#include "platform/grid.h"
#include "platform/headless/scripted_runner.h"
#include "tests/units/units_test_env.h"
#include "units/unit_codes.h"
#include "units/unit_lists.h"
#include "units/windows/unit_forms.h"

namespace korvi {
namespace {

using F = UnitFamilyIndex;

class UnitWindows : public ::testing::Test {
 protected:
  UnitWindows() {
    services.messages = &env.messages;
    services.runner = &runner;
  }
  ScopedRegionalSymbols dot{".", ","};
  testing::UnitsEnv env;
  ScriptedRunner runner;
  Services services;
};

TEST_F(UnitWindows, CustomUnitOkStoresAndCancelLeavesTheFamily) {
  const int before = env.state.Family(F::Length).NumUnits();
  for (bool ok : {false, true}) {
    CustomUnitForm form(env.state, services, "QEB Korvi");
    form.SetRunner(&runner);
    form.FamilyType = F::Length;
    runner.SetScript("CustomUnitForm", [ok](Form& f) {
      auto& c = static_cast<CustomUnitForm&>(f);
      f.UserActivate();
      EXPECT_EQ(c.LBL_BaseUnit.Caption(), "feet");
      EXPECT_EQ(c.OPT_UnitSystem.Selected(), 0);
      EXPECT_FALSE(c.TXT_ConvertAdd.Enabled());
      c.TXT_UnitName.UserSetText("fur,long");
      c.TXT_ConvertMultiply.UserSetText("660");
      EXPECT_EQ(c.LBL_Example.Caption(), "Example: fur,long x 660 --> feet");
      (ok ? c.BTN_OK : c.BTN_Cancel).Click();
    });
    form.Load();
    form.Show(true);
    EXPECT_EQ(form.Cancelled != 0, !ok);
  }
  EXPECT_EQ(env.state.Family(F::Length).NumUnits(), before + 1);
  EXPECT_GT(GetUnitIndexInFamily(env.state, F::Length, "fur long"), 0);
}

TEST_F(UnitWindows, CustomUnitRefusalKeepsTheDialogOpen) {
  CustomUnitForm form(env.state, services, "QEB Korvi");
  form.SetRunner(&runner);
  form.FamilyType = F::Length;
  env.messages.Expect("Please enter a valid 'multiply by' value.");
  runner.SetScript("CustomUnitForm", [](Form& f) {
    auto& c = static_cast<CustomUnitForm&>(f);
    f.UserActivate();
    c.TXT_UnitName.UserSetText("zero");
    c.TXT_ConvertMultiply.UserSetText("0");
    c.BTN_OK.Click();
    EXPECT_TRUE(f.Visible());
    f.UserClose();  // the close box cancels
  });
  form.Load();
  form.Show(true);
  EXPECT_NE(form.Cancelled, 0);
}

TEST_F(UnitWindows, PreferredUnitsSelectionButtons) {
  ApplyUnitsForm form(env.state);
  form.SetRunner(&runner);
  form.LoadPreferredUnits();
  const int n = form.LST_Units.ListCount();
  ASSERT_GT(n, 0);
  EXPECT_EQ(form.LST_Units.SelCount(), n);
  EXPECT_TRUE(form.IsFamilySelected(F::Length));
  runner.SetScript("ApplyUnitsForm", [](Form& f) {
    auto& a = static_cast<ApplyUnitsForm&>(f);
    a.BTN_Select1.Click();  // None
    a.BTN_Select2.Click();  // Invert
    a.BTN_Select2.Click();  // Invert again: none
    a.BTN_OK.Click();
  });
  form.Show(true);
  EXPECT_EQ(form.Cancelled, 0);
  EXPECT_EQ(form.LST_Units.SelCount(), 0);
  EXPECT_FALSE(form.IsFamilySelected(F::Length));
  runner.SetScript("ApplyUnitsForm", [](Form& f) { f.UserClose(); });
  form.Show(true);
  EXPECT_NE(form.Cancelled, 0);
}

//! A pipe table with one pressure column.
class PipeTable : public UnitChangeTables {
 public:
  PipeTable() {
    param.HeaderText = "P In (psia)";
    param.HeaderNoUnits = "P In";
    param.Description = "Inlet pressure";
    param.UnitType = F::Pressure;
    param.Units = "psia";
    grid.SetRows(4);
    grid.SetCols(2);
    const char* cells[] = {"100", "N/A", "No Solution"};
    for (int r = 1; r <= 3; ++r) grid.SetTextMatrix(r, 1, cells[r - 1]);
  }
  OutputParameterUnits* Parameter(int16_t objType, int16_t, int16_t) override {
    return objType == 2 ? &param : nullptr;
  }
  Grid* TableGrid(int16_t, int16_t) override { return &grid; }
  int JunctionTabCount() override { return 0; }
  int16_t JunctionTabTag(int) override { return -1; }
  Grid* JunctionGrid(int16_t) override { return nullptr; }
  bool PrepareRowDensity(int, int32_t) override { return false; }
  int FluidPropertyMethod() override { return 1; }
  bool ConcentrationBalance() override { return false; }
  int Digits() override { return 4; }
  bool WrapHeaders() override { return false; }
  int32_t ColumnWidth(Grid&, int32_t, bool) override { return 1000; }
  std::string NotApplicableText() override { return "N/A"; }
  std::string NoSolutionText() override { return "No Solution"; }
  std::string SeeGeneralText() override { return "See General"; }
  std::string SeeLossesText() override { return "See Losses"; }
  std::string FormatValue(double v, double hi, double lo, int digits) override {
    return FormatOutputNumber(v, hi, lo, digits, OutputPrefsRecord{});
  }
  void UpdateHeaderTexts(OutputParameterUnits& p) override {
    p.HeaderText = p.HeaderNoUnits + " (" + p.Units + ")";
    p.HeaderText2LineFeeds = p.HeaderNoUnits + "\r\n(" + p.Units + ")";
    p.HeaderText3Lines = p.HeaderText2LineFeeds;
  }
  void ArrangeOutputGrids() override { ++arranged; }
  OutputParameterUnits param;
  Grid grid{"GRD_PipeOutput"};
  int arranged = 0;
};

TEST_F(UnitWindows, UnitChangeConvertsTheColumnOnOkAndNothingOnCancel) {
  PipeTable table;
  for (bool ok : {false, true}) {
    UnitChangeForm form(env.state, env.conv, table, services, "QEB Korvi");
    form.SetRunner(&runner);
    form.Load();
    form.SetObjType(2);
    EXPECT_FALSE(form.FRA_ApplyTo.Visible());
    form.OutputParameter = 1;
    form.ChangeColumn = 1;
    runner.SetScript("UnitChangeForm", [ok](Form& f) {
      auto& u = static_cast<UnitChangeForm&>(f);
      f.UserActivate();
      EXPECT_EQ(u.LBL_Grid.Caption(), "P In (psia)");
      EXPECT_EQ(u.LST_Units.Text(), "psia");
      for (int i = 0; i < u.LST_Units.ListCount(); ++i)
        if (u.LST_Units.List(i) == "kPa") u.LST_Units.UserSelect(i);
      (ok ? u.BTN_OK : u.BTN_Cancel).Click();
    });
    form.Show(true);
    EXPECT_EQ(form.Changed, ok);
  }
  EXPECT_EQ(table.param.Units, "kPa");
  EXPECT_EQ(table.grid.TextMatrix(0, 1), "P In (kPa)");
  EXPECT_EQ(table.grid.TextMatrix(1, 1), "689.5");  // 689.476 kPa in four digits
  EXPECT_EQ(table.grid.TextMatrix(2, 1), "N/A");
  EXPECT_EQ(table.grid.TextMatrix(3, 1), "No Solution");
  EXPECT_EQ(table.arranged, 1);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

//! Two junction grids (tabs 1 and 3; tab 2 has no grid) with a temperature
//! column shown in deg. F.
class JunctionTables : public PipeTable {
 public:
  JunctionTables() {
    param.HeaderNoUnits = "T";
    param.UnitType = F::Temperature;
    param.Units = "deg. F";
    for (Grid* g : {&a, &b}) {
      g->SetRows(2);
      g->SetCols(2);
      g->SetTextMatrix(1, 1, "212");
    }
  }
  OutputParameterUnits* Parameter(int16_t objType, int16_t, int16_t) override {
    return objType == 1 ? &param : nullptr;
  }
  int JunctionTabCount() override { return 3; }
  int16_t JunctionTabTag(int tab) override { return tab == 1 ? 0 : tab == 2 ? -1 : 1; }
  Grid* JunctionGrid(int16_t number) override { return number == 0 ? &a : &b; }
  Grid a{"GRD_JunctionOutput", 0};
  Grid b{"GRD_JunctionOutput", 1};
};

TEST_F(UnitWindows, JunctionTablesCurrentOnlyKeepsTheSettingAllChangesIt) {
  JunctionTables tables;
  const int16_t degF = GetUnitIndexInFamily(env.state, F::Temperature, "deg. F");
  tables.a.SetColData(1, degF);
  tables.b.SetColData(1, degF);
  for (int16_t applyTo : {0, 1}) {
    UnitChangeForm form(env.state, env.conv, tables, services, "QEB Korvi");
    form.Load();
    form.SetApplyTo(applyTo);
    form.SetObjType(1);
    EXPECT_TRUE(form.FRA_ApplyTo.Visible());
    form.OutputParameter = 1;
    form.TabIndex = 1;
    form.ChangeColumn = 1;
    form.UserActivate();
    for (int i = 0; i < form.LST_Units.ListCount(); ++i)
      if (form.LST_Units.List(i) == (applyTo == 0 ? "deg. C" : "deg. R")) form.LST_Units.UserSelect(i);
    ASSERT_TRUE(form.ChangeUnits());
    if (applyTo == 0) {
      EXPECT_EQ(tables.param.Units, "deg. F");  // the output setting stays
      EXPECT_EQ(tables.a.TextMatrix(1, 1), "100.0");
      EXPECT_EQ(tables.a.TextMatrix(0, 1), "T (deg. C)");
      EXPECT_EQ(tables.b.TextMatrix(1, 1), "212");  // other tables untouched
    } else {
      EXPECT_EQ(tables.param.Units, "deg. R");
      // Each grid converts from the unit its own column shows.
      EXPECT_NEAR(TextToSingle(tables.a.TextMatrix(1, 1)), 671.67, 0.1);
      EXPECT_NEAR(TextToSingle(tables.b.TextMatrix(1, 1)), 671.67, 0.1);
      EXPECT_EQ(tables.b.ColData(1), GetUnitIndexInFamily(env.state, F::Temperature, "deg. R"));
    }
  }
}

}  // namespace
}  // namespace korvi
