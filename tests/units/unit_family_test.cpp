// Unit families: name order, defaults that follow insertions and deletions,
// exact-name searches, copies and removal of custom units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/unit_family.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

std::vector<std::string> Names(const CUnitFamily& f) {
  std::vector<std::string> out;
  for (int p = 1; p <= f.NumUnits(); ++p) out.push_back(f.UnitType(p)->Name);
  return out;
}

TEST(UnitFamily, AddKeepsUpperCaseNameOrderAndReportsInsertPosition) {
  CUnitFamily f;
  f.AddUnitType("cm/sec", 2, 1, "", 0);
  f.AddUnitType("cm/min", 2, 1, "", 0);
  f.AddUnitType("cm/hr", 2, 1, "", 0);
  EXPECT_EQ(Names(f), (std::vector<std::string>{"cm/hr", "cm/min", "cm/sec"}));
  EXPECT_EQ(f.NewUnitTypeIndex(), 1);

  // Blank, hyphen, point and slash sort before digits, digits before letters,
  // and case is ignored for the order.
  CUnitFamily g;
  for (const char* n : {"b", "a1", "A/", "a-", "a b", "a.", "B0"}) g.AddUnitType(n, 0, 1, "", 0);
  EXPECT_EQ(Names(g), (std::vector<std::string>{"a b", "a-", "a.", "A/", "a1", "b", "B0"}));
}

TEST(UnitFamily, DuplicateNameIsExactAndCaseVariantGoesAfter) {
  CUnitFamily f;
  f.AddUnitType("feet", 1, 1, "Feet", 0);
  f.AddUnitType("meters", 2, 1, "Meters", 0);
  ASSERT_EQ(f.NewUnitTypeIndex(), 2);
  f.AddUnitType("feet", 2, 0, "Other", 1);  // same name: nothing changes
  EXPECT_EQ(f.NumUnits(), 2);
  EXPECT_EQ(f.NewUnitTypeIndex(), 2);
  EXPECT_EQ(f.UnitType(1)->Description, "Feet");

  f.AddUnitType("Feet", 1, 1, "Capital", 1);
  EXPECT_EQ(Names(f), (std::vector<std::string>{"feet", "Feet", "meters"}));
  EXPECT_EQ(f.NewUnitTypeIndex(), 2);
  EXPECT_EQ(f.GetCustomIndex("Feet"), 2);
  EXPECT_EQ(f.GetCustomIndex("FEET"), 0);
}

TEST(UnitFamily, NewUnitCarriesInitialConversionFields) {
  CUnitFamily f;
  f.AddUnitType("x", 2, 2, "desc", 1);
  const CUnitType& u = *f.UnitType(1);
  EXPECT_EQ(u.System, 2);
  EXPECT_EQ(u.Status, 2);
  EXPECT_EQ(u.Source, 1);
  EXPECT_EQ(u.ConvertMultiply, 1.0f);
  EXPECT_EQ(u.ConvertAdd, 0.0f);
  EXPECT_FALSE(u.UsesOffset);
  EXPECT_FALSE(u.IsAbsloute);
  EXPECT_EQ(u.AlternateUnit, "None");
}

TEST(UnitFamily, DefaultsFollowInsertionsAndDeletions) {
  CUnitFamily f;
  EXPECT_EQ(f.DefaultUnits(0), "None");
  for (const char* n : {"kPa", "MPa", "psia"}) f.AddUnitType(n, 0, 1, "", 0);
  EXPECT_EQ(f.DefaultUnits(1), "kPa");  // no default: the first unit
  EXPECT_EQ(f.DefaultUnits(3), "");
  EXPECT_EQ(f.DefaultUnits(-1), "");

  f.SetDefaultUnitType("psia", -1);
  f.SetDefaultUnitType("MPa", 2);
  EXPECT_EQ(f.DefaultPosition(0), 3);
  EXPECT_EQ(f.DefaultPosition(1), 3);
  EXPECT_EQ(f.DefaultPosition(2), 2);

  f.AddUnitType("atm", 0, 1, "", 1);  // sorts before all
  EXPECT_EQ(f.DefaultPosition(1), 4);
  EXPECT_EQ(f.DefaultUnits(1), "psia");
  EXPECT_EQ(f.DefaultUnits(0), "psia");
  EXPECT_EQ(f.DefaultUnits(2), "MPa");

  f.DeleteUnitType("kPa");
  EXPECT_EQ(f.DefaultUnits(1), "psia");
  EXPECT_EQ(f.DefaultUnits(2), "MPa");
  f.DeleteUnitType("nothing");
  EXPECT_EQ(f.NumUnits(), 3);

  f.SetDefaultUnitType("bar", 2);  // not a unit: nothing changes
  EXPECT_EQ(f.DefaultUnits(2), "MPa");
  f.SetDefaultUnitType("atm", 2);  // only system 2
  EXPECT_EQ(f.DefaultUnits(2), "atm");
  EXPECT_EQ(f.DefaultUnits(0), "psia");
}

TEST(UnitFamily, UnitTypeAccessOutsideRangeIsNothing) {
  CUnitFamily f;
  f.AddUnitType("a", 0, 1, "", 0);
  EXPECT_EQ(f.UnitType(0), nullptr);
  EXPECT_EQ(f.UnitType(2), nullptr);
  CUnitType repl;
  repl.Name = "z";
  f.SetUnitType(5, repl);
  f.SetUnitType(1, repl);
  EXPECT_EQ(f.UnitType(1)->Name, "z");
}

TEST(UnitFamily, MakePreferredUnitAvailableIsExactAndLiftsHidden) {
  CUnitFamily f;
  f.AddUnitType("S.G. air", 0, 0, "", 0);
  f.MakePreferredUnitAvailable("s.g. air");
  EXPECT_EQ(f.UnitType(1)->Status, 0);
  f.MakePreferredUnitAvailable("S.G. air");
  EXPECT_EQ(f.UnitType(1)->Status, 1);
}

TEST(UnitFamily, CopyIsIndependentAndComplete) {
  UnitState state;
  CUnitFamily& money = state.UnitFamilies[20];
  money.AddUnitType("EUR", 0, 2, "Euro", 1);
  CUnitType* eur = money.UnitType(money.NewUnitTypeIndex());
  eur->ConvertMultiply = 1.1f;
  eur->ConvertAdd = 0.5f;
  eur->UsesOffset = true;
  eur->IsAbsloute = true;
  eur->AlternateUnit = "USD";

  CUnitFamily copy;
  copy.CopyMeFrom(money);
  ASSERT_EQ(Names(copy), Names(money));
  EXPECT_EQ(copy.FamilyName, "Monetary Units");
  EXPECT_EQ(copy.FamilyStatus, 1);
  EXPECT_EQ(copy.BaseUnit, "U.S. Dollars");
  for (int s = 0; s < 3; ++s) EXPECT_EQ(copy.DefaultUnits(s), money.DefaultUnits(s));
  const CUnitType& c = *copy.UnitType(copy.GetCustomIndex("EUR"));
  EXPECT_EQ(c.Status, 2);
  EXPECT_EQ(c.Source, 1);
  EXPECT_EQ(c.ConvertMultiply, 1.1f);
  EXPECT_EQ(c.ConvertAdd, 0.5f);
  EXPECT_TRUE(c.UsesOffset);
  EXPECT_TRUE(c.IsAbsloute);
  EXPECT_EQ(c.AlternateUnit, "USD");

  copy.UnitType(1)->ConvertMultiply = 9.0f;
  copy.DeleteUnitType("U.S. Dollars");
  EXPECT_EQ(money.NumUnits(), 2);
  EXPECT_EQ(money.UnitType(money.GetCustomIndex("EUR"))->ConvertMultiply, 1.1f);
}

TEST(UnitFamily, RemoveCustomUnitsRepairsDefaultsAndPreferredUnit) {
  UnitState state;
  state.CurrentUnitSystem = 2;
  CUnitFamily& p = state.UnitFamilies[6];
  p.AddUnitType("aaa", 0, 1, "", 1);  // custom, sorts first
  p.AddUnitType("zzz", 0, 1, "", 1);
  ASSERT_EQ(p.DefaultUnits(1), "psia");
  ASSERT_EQ(p.DefaultUnits(2), "MPa");
  state.PreferredUnits[6] = "zzz";
  state.PreferredUnits[0] = "feet";

  p.RemoveCustomUnits(state);
  EXPECT_EQ(p.NumUnits(), 33);
  EXPECT_EQ(p.GetCustomIndex("aaa"), 0);
  EXPECT_EQ(p.DefaultUnits(1), "psia");
  EXPECT_EQ(p.DefaultUnits(0), "psia");
  EXPECT_EQ(p.DefaultUnits(2), "MPa");
  EXPECT_EQ(state.PreferredUnits[6], "MPa");  // default of the current system

  // A family without custom units changes nothing, not even a preferred
  // unit that is not one of its units.
  state.PreferredUnits[1] = "bogus";
  state.UnitFamilies[1].RemoveCustomUnits(state);
  EXPECT_EQ(state.PreferredUnits[1], "bogus");
}

TEST(UnitFamily, RemoveCustomUnitsOnCustomDefaultFallsBackToFirstUnit) {
  UnitState state;
  CUnitFamily& f = state.UnitFamilies[22];  // Decimal, Percent
  f.AddUnitType("Permille", 0, 1, "", 1);
  f.SetDefaultUnitType("Permille", -1);
  state.PreferredUnits[22] = "Permille";
  f.RemoveCustomUnits(state);
  EXPECT_EQ(f.DefaultUnits(1), "Decimal");
  EXPECT_EQ(f.DefaultUnits(2), "Percent");
  EXPECT_EQ(state.PreferredUnits[22], "Decimal");

  // A scratch family that is not one of the table's families still gets
  // valid defaults.
  CUnitFamily scratch;
  scratch.FamilyName = "Scratch";
  scratch.AddUnitType("a", 0, 1, "", 0);
  scratch.AddUnitType("b", 0, 1, "", 1);
  scratch.SetDefaultUnitType("b", -1);
  scratch.RemoveCustomUnits(state);
  EXPECT_EQ(scratch.NumUnits(), 1);
  EXPECT_EQ(scratch.DefaultUnits(1), "a");
}

}  // namespace
}  // namespace korvi
