// What the custom unit, preferred-unit and unit change windows decide:
// custom unit entries, refusals and example line, the family list for the
// preferred units, and the per-value conversion of a result column.

#include <gtest/gtest.h>

#include <string>

#include "common/text/number_conversion.h"
#include "units/unit_codes.h"
#include "units/windows/custom_unit_logic.h"
#include "units/windows/unit_change_logic.h"
#include "tests/units/units_test_env.h"

namespace korvi {
namespace {

using testing::UnitsEnv;
using F = UnitFamilyIndex;

TEST(CustomUnitDialog, StoresNewUnitsAndRefusesBadEntries) {
  ScopedRegionalSymbols symbols(".", ",");
  struct Case {
    const char* name;
    const char* multiply;
    const char* refusal;     // empty: accepted
    const char* storedName;
    float factor;
  };
  const Case cases[] = {
      {"furlong", "660", "", "furlong", 660},
      {" m,s ", "2.5", "", "m s", 2.5f},
      {",,", "1", "", "  ", 1},
      {"kilofeet", "1e3", "", "kilofeet", 1000},
      {"", "2", "Please enter a valid name for the custom units.", "", 0},
      {"   ", "2", "Please enter a valid name for the custom units.", "", 0},
      {"zero", "0", "Please enter a valid 'multiply by' value.", "", 0},
      {"neg", "-3", "Please enter a valid 'multiply by' value.", "", 0},
      {"word", "abc", "Please enter a valid 'multiply by' value.", "", 0},
      {"feet", "2", "A unit named feet already exists in the Length Units.", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitState s;
    CustomUnitEntries e{c.name, " A description, with a comma ", 1, c.multiply};
    std::string refusal;
    const int16_t pos = StoreCustomUnit(s, F::Length, 0, e, refusal);
    EXPECT_EQ(refusal, c.refusal);
    if (std::string(c.refusal).empty()) {
      ASSERT_GT(pos, 0);
      const CUnitType& u = *s.Family(F::Length).UnitType(pos);
      EXPECT_EQ(u.Name, c.storedName);
      EXPECT_EQ(u.Description, "A description, with a comma");
      EXPECT_EQ(u.System, 1);
      EXPECT_EQ(u.Status, 1);
      EXPECT_EQ(u.Source, 1);
      EXPECT_EQ(u.ConvertMultiply, c.factor);
      EXPECT_EQ(u.ConvertAdd, 0.0f);
      EXPECT_FALSE(u.UsesOffset);
    } else {
      EXPECT_EQ(pos, 0);
      EXPECT_EQ(s.Family(F::Length).NumUnits(), 8);
      const CUnitType& feet = *s.Family(F::Length).UnitType(s.Family(F::Length).GetCustomIndex("feet"));
      EXPECT_EQ(feet.ConvertMultiply, 1.0f);
      EXPECT_EQ(feet.Source, 0);
    }
  }
}

TEST(CustomUnitDialog, EditKeepsPositionStatusAndSource) {
  ScopedRegionalSymbols symbols(",", ".");
  UnitState s;
  std::string refusal;
  const int16_t pos = StoreCustomUnit(s, F::Monetary, 0, {"EUR", "Euro", 0, "1,1"}, refusal);
  ASSERT_GT(pos, 0);
  s.Family(F::Monetary).UnitType(pos)->Status = 2;

  const CustomUnitEntries loaded = LoadCustomUnitEntries(s, F::Monetary, pos);
  EXPECT_EQ(loaded.Name, "EUR");
  EXPECT_EQ(loaded.Description, "Euro");
  EXPECT_EQ(loaded.System, 0);
  EXPECT_EQ(loaded.Multiply, "1,1");  // regional text
  const CustomUnitEntries fresh = LoadCustomUnitEntries(s, F::Monetary, 0);
  EXPECT_EQ(fresh.Name, "");
  EXPECT_EQ(fresh.System, 0);
  EXPECT_EQ(fresh.Multiply, "");

  EXPECT_EQ(StoreCustomUnit(s, F::Monetary, pos, {"EUR", "Euro zone", 2, "1,25"}, refusal), pos);
  const CUnitType& u = *s.Family(F::Monetary).UnitType(pos);
  EXPECT_EQ(u.Description, "Euro zone");
  EXPECT_EQ(u.System, 2);
  EXPECT_EQ(u.ConvertMultiply, 1.25f);
  EXPECT_EQ(u.Status, 2);
  EXPECT_EQ(u.Source, 1);
  EXPECT_EQ(s.Family(F::Monetary).NumUnits(), 2);
}

TEST(CustomUnitDialog, ExampleLine) {
  EXPECT_EQ(CustomUnitExampleText("furlong", "660", "feet"), "Example: furlong x 660 --> feet");
  EXPECT_EQ(CustomUnitExampleText(" furlong ", " 660 ", "feet"), "Example: furlong x 660 --> feet");
  EXPECT_EQ(CustomUnitExampleText("", "660", "feet"), "Example: ");
  EXPECT_EQ(CustomUnitExampleText("furlong", "  ", "feet"), "Example: ");
}

TEST(PreferredUnitsDialog, ListsListedFamiliesByNameAllSelected) {
  UnitState s;
  s.PreferredUnits[F::Area] = "feet2";
  const UnitListContent c = LoadPreferredUnitFamilies(s);
  ASSERT_EQ(c.Items.size(), 34u);
  EXPECT_EQ(c.Items[0].Text, "Area Units (feet2) ");
  EXPECT_EQ(c.Items[0].ItemData, F::Area);
  EXPECT_EQ(c.Items[1].Text, "Conductivity Units () ");
  for (size_t i = 1; i < c.Items.size(); ++i) EXPECT_LT(c.Items[i - 1].Text, c.Items[i].Text);
  for (const auto& item : c.Items) {
    EXPECT_TRUE(item.Selected);
    EXPECT_NE(item.ItemData, F::Force);
  }
  EXPECT_EQ(c.SelectedIndex, -1);
}

TEST(UnitChangeWindow, ColumnValuesConvertByFamily) {
  UnitsEnv env;
  const float k = env.conv.GetUnitConversionFactor(F::Length, "feet", "inches");
  EXPECT_NEAR(ConvertColumnValue(env.conv, F::Length, 2, "feet", "inches", k), 24, 1e-5);
  EXPECT_NEAR(ConvertColumnValue(env.conv, F::Pressure, 10, "psig", "psia", 1), 24.69598, 1e-5);
  EXPECT_NEAR(ConvertColumnValue(env.conv, F::PressureAbs, 1, "atm", "kPa", 1), 101.325, 1e-3);
  EXPECT_NEAR(ConvertColumnValue(env.conv, F::Temperature, 100, "deg. C", "deg. F", 1), 212, 1e-4);
  const float marker = -0.9e30f;
  EXPECT_EQ(ConvertColumnValue(env.conv, F::Pressure, marker, "psia", "kPa", 1), marker);

  EXPECT_TRUE(ColumnNeedsRowDensity(F::MassFlow, 2, true, "lbm/sec", "scfm"));
  EXPECT_TRUE(ColumnNeedsRowDensity(F::MassFlow, 3, true, "Nm3/h", "kg/hr"));
  EXPECT_FALSE(ColumnNeedsRowDensity(F::MassFlow, 1, true, "lbm/sec", "scfm"));
  EXPECT_FALSE(ColumnNeedsRowDensity(F::MassFlow, 2, false, "lbm/sec", "scfm"));
  EXPECT_FALSE(ColumnNeedsRowDensity(F::MassFlow, 2, true, "lbm/sec", "kg/hr"));
  EXPECT_FALSE(ColumnNeedsRowDensity(F::VolumeFlow, 2, true, "scfm", "scfm"));
}

}  // namespace
}  // namespace korvi
