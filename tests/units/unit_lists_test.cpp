// Unit combo and list content, look-ups by family and name, availability,
// and the squared-length to preferred-area conversion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/unit_codes.h"
#include "units/unit_lists.h"
#include "units_test_env.h"

namespace korvi {
namespace {

using testing::UnitsEnv;
using F = UnitFamilyIndex;

std::vector<std::string> Texts(const UnitListContent& c) {
  std::vector<std::string> out;
  for (const auto& i : c.Items) out.push_back(i.Text);
  return out;
}

int PositionOf(const UnitState& s, int family, const char* name) { return s.Family(family).GetCustomIndex(name); }

TEST(UnitCombo, ListsAvailableUnitsWithPositionsAndSelectsPreferred) {
  UnitState s;
  s.PreferredUnits[F::Density] = "kg/m3";
  const UnitListContent c = FillUnitCombo(s, F::Density);
  EXPECT_EQ(Texts(c), (std::vector<std::string>{"gram/cm3", "gram/liter", "kg/cm3", "kg/liter", "kg/m3", "lbm/ft3",
                                                "lbm/gal", "lbm/in3", "slug/ft3"}));
  for (const auto& item : c.Items) EXPECT_EQ(item.ItemData, PositionOf(s, F::Density, item.Text.c_str()));
  EXPECT_EQ(c.SelectedText(), "kg/m3");
  EXPECT_EQ(FillDensityUnitCombo(s).SelectedText(), "kg/m3");
  EXPECT_TRUE(FillUnitCombo(s, 37).Items.empty());
  EXPECT_EQ(FillUnitCombo(s, -1).SelectedIndex, -1);
}

TEST(UnitCombo, SelectionFallsBackToDefaultThenFirst) {
  UnitState s;
  s.CurrentUnitSystem = UnitSystemCode::SI;
  CUnitFamily& p = s.UnitFamilies[F::Pressure];
  // Preferred unit listed but not available: the SI default is selected.
  s.PreferredUnits[F::Pressure] = "kPa";
  p.UnitType(PositionOf(s, F::Pressure, "kPa"))->Status = 2;
  EXPECT_EQ(FillUnitCombo(s, F::Pressure).SelectedText(), "MPa");
  // Preferred written in another case is not found either.
  s.PreferredUnits[F::Pressure] = "PSIA";
  EXPECT_EQ(FillUnitCombo(s, F::Pressure).SelectedText(), "MPa");
  // Default unavailable too: the first item.
  p.UnitType(PositionOf(s, F::Pressure, "MPa"))->Status = 2;
  EXPECT_EQ(FillUnitCombo(s, F::Pressure).SelectedIndex, 0);
  EXPECT_EQ(FillUnitCombo(s, F::Pressure).SelectedText(), "atm");
  // Preferred with blanks around it is found (the sought text is trimmed).
  s.PreferredUnits[F::Pressure] = " psig ";
  EXPECT_EQ(FillUnitCombo(s, F::Pressure).SelectedText(), "psig");
}

TEST(UnitCombo, FractionAndFamilyLists) {
  UnitState s;
  const UnitListContent pct = FillFractionUnitCombo(s, true);
  ASSERT_EQ(pct.Items.size(), 1u);
  EXPECT_EQ(pct.Items[0].Text, "Percent");
  EXPECT_EQ(pct.Items[0].ItemData, 2);
  EXPECT_EQ(pct.SelectedIndex, 0);
  EXPECT_EQ(Texts(FillFractionUnitCombo(s, false)), (std::vector<std::string>{"Decimal", "Percent"}));

  s.PreferredUnits[F::Length] = "meters";
  const UnitListContent fams = FillUnitFamilyList(s, true);
  EXPECT_EQ(fams.Items.size(), 34u);  // Inertia, Torque and Force are not listed
  EXPECT_EQ(fams.Items[0].Text, "Length Units\tmeters");
  EXPECT_EQ(fams.Items.back().ItemData, F::TimeLong);
  EXPECT_EQ(FillUnitFamilyList(s, false).Items[25].Text, "Heat Rate");
}

TEST(UnitListBox, ShowsVisibleUnitsSelectedWhenAvailable) {
  UnitState s;
  CUnitFamily& d = s.UnitFamilies[F::Density];
  d.UnitType(PositionOf(s, F::Density, "kg/m3"))->Status = 2;
  const UnitListContent c = FillUnitListBox(s, F::Density);
  EXPECT_EQ(c.Items.size(), 9u);  // "S.G. air" and "S.G. water" are hidden
  EXPECT_EQ(c.SelectedIndex, -1);
  for (const auto& item : c.Items) EXPECT_EQ(item.Selected, item.Text != "kg/m3") << item.Text;
}

TEST(UnitCombo, AddUnitToComboKeepsSortedOrder) {
  UnitState s;
  UnitListContent c;
  c.Items = {{"atm", 1, false}, {"kPa", 16, false}};
  c.SelectedIndex = 1;
  EXPECT_TRUE(AddUnitToCombo(s, c, F::Pressure, "psia", false));
  EXPECT_EQ(Texts(c), (std::vector<std::string>{"atm", "kPa", "psia"}));
  EXPECT_EQ(c.Items[2].ItemData, PositionOf(s, F::Pressure, "psia"));
  EXPECT_EQ(c.SelectedText(), "kPa");

  EXPECT_TRUE(AddUnitToCombo(s, c, F::Pressure, "bar", true));
  EXPECT_EQ(Texts(c), (std::vector<std::string>{"atm", "bar", "kPa", "psia"}));
  EXPECT_EQ(c.SelectedText(), "bar");

  EXPECT_TRUE(AddUnitToCombo(s, c, F::Pressure, "psia", false));  // present: selected
  EXPECT_EQ(c.SelectedText(), "psia");
  EXPECT_EQ(c.Items.size(), 4u);

  for (const char* bad : {"None", "", "(None)", "NA", "feet"}) {
    EXPECT_FALSE(AddUnitToCombo(s, c, F::Pressure, bad, true)) << bad;
    EXPECT_EQ(c.Items.size(), 4u);
    EXPECT_EQ(c.SelectedText(), "psia");
  }
  // A hidden unit can be added; it carries no position.
  UnitListContent d;
  EXPECT_TRUE(AddUnitToCombo(s, d, F::Density, "S.G. air", true));
  EXPECT_EQ(d.Items[0].ItemData, 0);
}

TEST(UnitLookups, ByFamilyAndName) {
  UnitState s;
  EXPECT_EQ(GetAvailableUnitsList(s, F::Monetary), "U.S. Dollars");
  EXPECT_EQ(GetAvailableUnitsList(s, F::Temperature), "deg. C|deg. F|deg. K|deg. R");
  EXPECT_EQ(GetAvailableUnitsList(s, F::Density).find("S.G."), std::string::npos);
  EXPECT_EQ(GetAvailableUnitsList(s, -1), "None");
  EXPECT_EQ(GetAvailableUnitsList(s, 37), "");
  EXPECT_EQ(GetAvailableUnitsListAlt(s, -2), "");

  EXPECT_TRUE(IsUnitInFamily(s, F::Density, " s.g. AIR "));
  EXPECT_FALSE(IsUnitInFamily(s, F::Density, "feet"));
  EXPECT_FALSE(IsUnitInFamily(s, 40, "feet"));
  EXPECT_EQ(GetFamilyIndexOfUnit(s, "feet"), F::Length);
  EXPECT_EQ(GetFamilyIndexOfUnit(s, "PSIG"), F::Pressure);
  EXPECT_EQ(GetFamilyIndexOfUnit(s, "gpm/psid^0.5"), F::ValveCv);
  EXPECT_EQ(GetFamilyIndexOfUnit(s, "furlong"), -1);
  EXPECT_EQ(GetFamilyIndexByName(s, "heat rate"), F::HeatRate);
  EXPECT_EQ(GetFamilyIndexByName(s, "Heat Rate Units"), -1);
  EXPECT_EQ(GetUnitFamilyName(s, F::Force), "Force Units");
  EXPECT_EQ(GetUnitFamilyName(s, 37), "");

  EXPECT_EQ(GetUnitIndexInFamily(s, F::Density, "kg/m3"), PositionOf(s, F::Density, "kg/m3"));
  EXPECT_EQ(GetUnitIndexInFamily(s, F::Density, "KG/M3"), PositionOf(s, F::Density, "kg/m3"));
  EXPECT_EQ(GetUnitIndexInFamily(s, F::Density, "S.G. water"), 0);
  EXPECT_EQ(GetUnitIndexInFamily(s, F::Density, "feet"), -1);
  EXPECT_EQ(s.Family(F::Density).GetCustomIndex("KG/M3"), 0);

  EXPECT_EQ(GetUnitNameByIndex(s, F::Temperature, 2), "deg. F");
  EXPECT_EQ(GetUnitNameByIndex(s, F::Temperature, 5), "None");
  EXPECT_EQ(GetUnitNameByIndex(s, 37, 1), "None");
  EXPECT_EQ(GetUnitStatus(s, F::Density, PositionOf(s, F::Density, "S.G. air")), 0);
  EXPECT_EQ(GetFamilyDefaultUnit(s, F::Power, UnitSystemCode::English), "hp");
  EXPECT_EQ(GetFamilyDefaultUnit(s, F::Power, UnitSystemCode::SI), "kW");

  const std::pair<int, const char*> scales[] = {{0, "Whole Units"}, {2, "Hundreds"},         {3, "Thousands"},
                                                {6, "Millions"},    {9, "Billions (10^9)"},  {12, "Trillions (10^12)"},
                                                {1, ""},            {-3, ""}};
  for (const auto& [power, name] : scales) EXPECT_EQ(GetNumberScaleName(power), name) << power;
}

TEST(UnitAvailability, MovesOnlyBetweenAvailableAndListed) {
  UnitState s;
  const int air = PositionOf(s, F::Density, "S.G. air");
  const int kgm3 = PositionOf(s, F::Density, "kg/m3");
  MakeFamilyUnitsUnavailable(s, F::Density);
  EXPECT_EQ(GetUnitStatus(s, F::Density, kgm3), 2);
  EXPECT_EQ(GetUnitStatus(s, F::Density, air), 0);
  MakeEnglishUnitsAvailable(s, F::Density);
  EXPECT_EQ(GetUnitStatus(s, F::Density, PositionOf(s, F::Density, "lbm/ft3")), 1);
  EXPECT_EQ(GetUnitStatus(s, F::Density, kgm3), 2);
  EXPECT_EQ(GetUnitStatus(s, F::Density, air), 0);
  MakeSIUnitsAvailable(s, F::Density);
  EXPECT_EQ(GetUnitStatus(s, F::Density, kgm3), 1);
  MakeUnitAvailable(s, F::Density, air);
  EXPECT_EQ(GetUnitStatus(s, F::Density, air), 0);

  // Both-systems units follow either switch.
  MakeFamilyUnitsUnavailable(s, F::Time);
  MakeSIUnitsAvailable(s, F::Time);
  EXPECT_EQ(GetAvailableUnitsList(s, F::Time), "days|hours|minutes|seconds|years");

  // After a model is read, listed families make their preferred unit
  // available whatever its status; unlisted families are left alone.
  s.PreferredUnits[F::Density] = "S.G. air";
  s.PreferredUnits[F::Force] = "kN";
  s.UnitFamilies[F::Force].UnitType(PositionOf(s, F::Force, "kN"))->Status = 2;
  MakePreferredUnitsAvailable(s);
  EXPECT_EQ(GetUnitStatus(s, F::Density, air), 1);
  EXPECT_EQ(GetUnitStatus(s, F::Force, PositionOf(s, F::Force, "kN")), 2);
}

TEST(UnitLookups, SquaredLengthToPreferredArea) {
  UnitsEnv env;
  struct Case {
    const char* preferred;
    const char* length;
    float value;
    double expected;
    const char* area;
  };
  const Case cases[] = {
      {"feet2", "inches", 144, 1, "feet2"},
      {"inches2", "inches", 7, 7, "inches2"},
      {"inches2", "INCHES", 7, 7, "inches2"},
      {"feet2", "miles", 7, 7, "Sq. miles"},
      {"feet2", "km", 7, 7, "Sq. km"},
      {"cm2", "mm", 100, 1, "cm2"},
      {"feet2", "None", 7, 0, ""},
      {"meters2", "feet", 10.76391f, 1, "meters2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    env.state.PreferredUnits[F::Area] = c.preferred;
    float v = c.value;
    std::string area = "unchanged";
    ConvertSquaredLengthToPreferredArea(env.state, env.conv, c.length, v, area);
    EXPECT_NEAR(v, c.expected, 1e-5 * std::max(1.0, c.expected));
    EXPECT_EQ(area, c.area);
  }
  EXPECT_TRUE(env.messages.Boxes().empty());
}

}  // namespace
}  // namespace korvi
