// The built-in catalogue: family names, base and default units, unit counts,
// hidden units and the name order the families list their units in.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "units/unit_codes.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

struct FamilyRow {
  int index;
  const char* name;
  const char* base;
  const char* english;
  const char* si;
  int status;
  int units;
};

constexpr FamilyRow kFamilyRows[] = {
    {0, "Length Units", "feet", "feet", "meters", 1, 8},
    {1, "Area Units", "feet2", "feet2", "meters2", 1, 5},
    {2, "Volume Units", "feet3", "feet3", "meters3", 1, 11},
    {3, "Velocity Units", "feet/sec", "feet/sec", "meters/sec", 1, 19},
    {4, "Volumetric Flow Rate Units", "ft3/sec", "ft3/sec", "m3/sec", 1, 36},
    {5, "Mass Flow Rate Units", "lbm/sec", "lbm/sec", "kg/sec", 1, 46},
    {6, "Pressure Units", "psia", "psia", "MPa", 1, 33},
    {7, "Temperature Units", "deg. F", "deg. F", "deg. C", 1, 4},
    {8, "Density Units", "lbm/ft3", "lbm/ft3", "kg/m3", 1, 11},
    {9, "Power Units", "Btu/s", "hp", "kW", 1, 22},
    {10, "Diameter Units", "feet", "inches", "cm", 1, 6},
    {11, "Pressure Differential Units", "psid", "psid", "MPa", 1, 17},
    {12, "Pressure Absolute Units", "psia", "psia", "MPa", 1, 17},
    {13, "Pressure Gradient Units", "psi/ft", "psi/100 ft", "kPa/m", 1, 13},
    {14, "Heat Flux Units", "Btu/s-ft2", "Btu/s-ft2", "kW/m2", 1, 14},
    {15, "Conductivity Units", "Btu/hr-ft-R", "Btu/hr-ft-R", "W/m-K", 1, 8},
    {16, "Specific Heat Units", "Btu/lbm-R", "Btu/lbm-R", "kJ/kg-K", 1, 4},
    {17, "Convection Coefficient Units", "Btu/hr-ft2-R", "Btu/hr-ft2-R", "W/m2-K", 1, 4},
    {18, "Resistance Units", "sec2/ft5", "sec2/ft5", "sec2/m5", 1, 12},
    {19, "Viscosity Units", "lbm/s-ft", "lbm/hr-ft", "kg/sec-m", 1, 14},
    {20, "Monetary Units", "U.S. Dollars", "U.S. Dollars", "U.S. Dollars", 1, 1},
    {21, "Enthalpy Units", "Btu/lbm", "Btu/lbm", "kJ/kg", 1, 3},
    {22, "Percent/Fractional Units", "Decimal", "Percent", "Percent", 1, 2},
    {23, "Thermal Resistance Units", "hr-R/Btu", "hr-R/Btu", "K/W", 1, 4},
    {24, "Time Units", "seconds", "seconds", "seconds", 1, 5},
    {25, "Heat Rate", "Btu/s", "Btu/s", "kW", 1, 22},
    {26, "Temperature Differential Units", "deg. F", "deg. F", "deg. C", 1, 4},
    {27, "Weight per Length Units", "lbm/ft", "lbm/ft", "kg/m", 1, 4},
    {28, "Mass Units", "lbm", "lbm", "kg", 1, 5},
    {29, "Energy Units", "kW-hr", "kW-hr", "kW-hr", 1, 9},
    {30, "Head Gradient Units", "ft/100 ft", "ft/100 ft", "m/100 m", 1, 4},
    {31, "Valve Cv Units", "gpm/psid^0.5", "gpm/psid^0.5", "gpm/psid^0.5", 1, 1},
    {32, "Inertia Units", "lbm-ft2", "lbm-ft2", "kg-m2", 0, 3},
    {33, "Torque Units", "lbf-ft", "lbf-ft", "N-m", 0, 4},
    {34, "Specific Volume Units", "ft3/lbm", "ft3/lbm", "m3/kg", 1, 9},
    {35, "Time Long Units", "hours", "years", "years", 1, 5},
    {36, "Force Units", "lbf", "lbf", "N", 0, 5},
};

TEST(UnitCatalogue, FamilyTableMatches) {
  const UnitState state;
  int total = 0;
  for (const FamilyRow& r : kFamilyRows) {
    SCOPED_TRACE(r.name);
    const CUnitFamily& f = state.Family(r.index);
    EXPECT_EQ(f.FamilyName, r.name);
    EXPECT_EQ(f.BaseUnit, r.base);
    EXPECT_EQ(f.DefaultUnits(UnitSystemCode::English), r.english);
    EXPECT_EQ(f.DefaultUnits(UnitSystemCode::Both), r.english);
    EXPECT_EQ(f.DefaultUnits(UnitSystemCode::SI), r.si);
    EXPECT_EQ(f.FamilyStatus, r.status);
    EXPECT_EQ(f.NumUnits(), r.units);
    total += f.NumUnits();
    // Base and default units are units of the family; defaults are available.
    EXPECT_GT(f.GetCustomIndex(r.base), 0);
    EXPECT_EQ(f.UnitType(f.GetCustomIndex(r.english))->Status, 1);
    EXPECT_EQ(f.UnitType(f.GetCustomIndex(r.si))->Status, 1);
    std::set<std::string> names;
    for (int p = 1; p <= f.NumUnits(); ++p) {
      const CUnitType& u = *f.UnitType(p);
      EXPECT_EQ(u.Source, 0);
      EXPECT_EQ(u.ConvertMultiply, 1.0f);
      EXPECT_TRUE(names.insert(u.Name).second) << u.Name;
      EXPECT_FALSE(u.Description.empty()) << u.Name;
    }
  }
  EXPECT_EQ(total, 394);
  EXPECT_THROW(state.Family(37), std::out_of_range);
  EXPECT_THROW(state.Family(-1), std::out_of_range);
}

TEST(UnitCatalogue, ExactlySixteenHiddenUnits) {
  const UnitState state;
  std::set<std::string> hidden;
  for (int i = 0; i < UnitFamilyIndex::Count; ++i) {
    const CUnitFamily& f = state.Family(i);
    for (int p = 1; p <= f.NumUnits(); ++p) {
      if (f.UnitType(p)->Status == 0) hidden.insert(std::to_string(i) + ":" + f.UnitType(p)->Name);
      EXPECT_NE(f.UnitType(p)->Status, 2);
    }
  }
  const std::set<std::string> expected = {
      "4:acre-ft/sec", "4:acre-ft/min", "4:acre-ft/hr", "4:acre-ft/day", "4:barrels/sec", "4:barrels/min",
      "4:barrels/hr",  "4:barrels/day", "4:gal/hr",     "4:gal/day",     "4:gal-UK/sec",  "4:gal-UK/min",
      "4:gal-UK/hr",   "4:gal-UK/day",  "8:S.G. air",   "8:S.G. water"};
  EXPECT_EQ(hidden, expected);
}

TEST(UnitCatalogue, UnitsAreListedInUpperCaseNameOrder) {
  const UnitState state;
  const CUnitFamily& mass = state.Family(UnitFamilyIndex::MassFlow);
  // Upper-case ordering puts "MMNcfd" before "MMNcfh" and all the M's
  // together, lower-case added units included.
  const char* first[] = {"gram/min", "gram/sec", "kg/day", "kg/hr", "kg/min", "kg/sec", "lbm/day", "lbm/hr"};
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(mass.UnitType(p)->Name, first[p - 1]);
  EXPECT_EQ(mass.UnitType(46)->Name, "ton/sec");

  const CUnitFamily& pct = state.Family(UnitFamilyIndex::Percent);
  EXPECT_EQ(pct.UnitType(1)->Name, "Decimal");
  EXPECT_EQ(pct.UnitType(2)->Name, "Percent");

  const CUnitFamily& p = state.Family(UnitFamilyIndex::Pressure);
  // "mm H2O std." (blank) sorts before "mm Hg"; "MPa" follows "mm ...".
  std::vector<std::string> names;
  for (int i = 1; i <= p.NumUnits(); ++i) names.push_back(p.UnitType(i)->Name);
  auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_LT(at("mm H2O std."), at("mm Hg"));
  EXPECT_LT(at("mm Hg (g)"), at("MPa"));
  EXPECT_LT(at("psfg"), at("psia"));
}

TEST(UnitCatalogue, SharedAndDerivedFamilies) {
  const UnitState state;
  auto names = [&](int i) {
    std::vector<std::string> out;
    for (int p = 1; p <= state.Family(i).NumUnits(); ++p) out.push_back(state.Family(i).UnitType(p)->Name);
    return out;
  };
  EXPECT_EQ(names(25), names(9));
  EXPECT_EQ(names(26), names(7));
  EXPECT_EQ(names(35), names(24));
  EXPECT_EQ(names(10), (std::vector<std::string>{"cm", "feet", "inches", "meters", "microinches", "mm"}));

  auto description = [&](int family, const char* unit) {
    const CUnitFamily& f = state.Family(family);
    return f.UnitType(f.GetCustomIndex(unit))->Description;
  };
  EXPECT_EQ(description(6, "mm Hg"), "Millimeters of Mercury Absolute");
  EXPECT_EQ(description(11, "mm Hg"), "Millimeters of Mercury");
  EXPECT_EQ(description(12, "mm Hg"), "Milimeters of Mercury");
  EXPECT_EQ(description(12, "psia"), "Pounds Force per Square Inch Absolute");
  EXPECT_EQ(description(5, "lbm/min"), "Pounds Mass  per Minute");
  EXPECT_EQ(state.Family(12).GetCustomIndex("psid"), 0);

  auto system = [&](int family, const char* unit) {
    const CUnitFamily& f = state.Family(family);
    return f.UnitType(f.GetCustomIndex(unit))->System;
  };
  EXPECT_EQ(system(5, "m-ton/hr"), 1);
  EXPECT_EQ(system(28, "m-ton"), 2);
  EXPECT_EQ(system(4, "gal/min"), 1);
}

TEST(UnitCatalogue, RebuildDropsCustomUnitsAndChangedStatuses) {
  UnitState state;
  state.UnitFamilies[0].AddUnitType("furlong", 1, 1, "Furlong", 1);
  state.UnitFamilies[8].UnitType(state.UnitFamilies[8].GetCustomIndex("S.G. air"))->Status = 1;
  state.UnitFamilies[0].SetDefaultUnitType("furlong", 2);
  state.CurrentUnitSystem = 2;
  SetupUnitFamilies(state);
  const UnitState fresh;
  for (int i = 0; i < UnitFamilyIndex::Count; ++i) {
    const CUnitFamily& a = state.Family(i);
    const CUnitFamily& b = fresh.Family(i);
    ASSERT_EQ(a.NumUnits(), b.NumUnits()) << i;
    for (int p = 1; p <= a.NumUnits(); ++p) {
      EXPECT_EQ(a.UnitType(p)->Name, b.UnitType(p)->Name);
      EXPECT_EQ(a.UnitType(p)->Status, b.UnitType(p)->Status);
    }
    for (int s = 0; s < 3; ++s) EXPECT_EQ(a.DefaultUnits(s), b.DefaultUnits(s));
  }
  EXPECT_EQ(state.CurrentUnitSystem, 2);  // preferences are not part of the catalogue
}

}  // namespace
}  // namespace korvi
