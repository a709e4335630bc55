// Custom unit lines and availability lines of the unit preference section:
// their exact text, a write/read round trip through the keyed reader, and
// the lines the reader skips.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/number_conversion.h"
#include "units/unit_codes.h"
#include "units/unit_lists.h"
#include "units/unit_preferences.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

using F = UnitFamilyIndex;

// Loads \p body as the unit preference section into \p reader.
void LoadSection(KeyedTextReader& reader, const std::string& body) {
  TextInputFile file;
  file.OpenText("[OTHER]\r\nX=1\r\n[UNIT PREFERENCES]\r\n" + body + "[NEXT]\r\n");
  int32_t count = 0;
  reader.ReadSectionVariables(file, "[UNIT PREFERENCES]", count);
}

CUnitType& AddCustom(UnitState& s, int family, const char* name, const char* description, int16_t system,
                     float multiply, float add) {
  CUnitFamily& f = s.UnitFamilies[static_cast<size_t>(family)];
  f.AddUnitType(name, system, 1, description, 1);
  CUnitType& u = *f.UnitType(f.NewUnitTypeIndex());
  u.ConvertMultiply = multiply;
  u.ConvertAdd = add;
  return u;
}

TEST(UnitPreferenceLines, ExactTextOfCustomAndAvailabilityLines) {
  UnitState s;
  AddCustom(s, F::Monetary, "EUR", "Euro", 0, 1.1f, 0);
  EXPECT_EQ(BuildCustomUnitLines(s), (std::vector<std::string>{"NumberCustomUnits=1", "CustomUnit1 = 20,EUR,Euro,0,1.1,0"}));

  s.UnitFamilies[F::Percent].UnitType(2)->Status = 2;  // Percent
  const std::vector<std::string> avail = BuildUnitAvailabilityLines(s);
  ASSERT_EQ(avail.size(), 37u);
  EXPECT_EQ(avail[F::Percent], "Percent/Fractional Units=Decimal,*Percent ");
  EXPECT_EQ(avail[F::Temperature], "Temperature Units=deg. C,deg. F,deg. K,deg. R ");
  EXPECT_EQ(avail[F::Monetary], "Monetary Units=EUR,U.S. Dollars ");
  // Hidden units are not written.
  EXPECT_EQ(avail[F::Density],
            "Density Units=gram/cm3,gram/liter,kg/cm3,kg/liter,kg/m3,lbm/ft3,lbm/gal,lbm/in3,slug/ft3 ");

  std::ostringstream out;
  WriteCustomUnits(s, out);
  EXPECT_EQ(out.str(), "NumberCustomUnits=1\r\nCustomUnit1 = 20,EUR,Euro,0,1.1,0\r\n");

  UnitState empty;
  EXPECT_EQ(BuildCustomUnitLines(empty), (std::vector<std::string>{"NumberCustomUnits=0"}));
}

TEST(UnitPreferenceLines, WriteAndReadBackRestoresCustomUnitsAndStatuses) {
  // Files hold "." whatever the region: write and read under a comma region.
  ScopedRegionalSymbols symbols(",", ".");
  UnitState s;
  AddCustom(s, F::Length, "furlong", "Furlong, 660 feet", 1, 660, 0);
  AddCustom(s, F::Length, "chain", " Chain ", 0, 66, 0);
  AddCustom(s, F::Monetary, "EUR", "Euro", 0, 1.1f, 0);
  AddCustom(s, F::Energy, "therm", "", 1, 29.30711f, 0);
  AddCustom(s, F::Viscosity, "tiny", "a,b,,c", 2, 1.234567e-12f, 0.5f);
  AddCustom(s, F::Mass, "huge", "Huge", 2, 3.4e20f, -2.5f);
  s.UnitFamilies[F::Length].UnitType(s.UnitFamilies[F::Length].GetCustomIndex("meters"))->Status = 2;
  s.UnitFamilies[F::Length].UnitType(s.UnitFamilies[F::Length].GetCustomIndex("chain"))->Status = 2;
  MakeFamilyUnitsUnavailable(s, F::Pressure);
  MakeUnitAvailable(s, F::Pressure, s.UnitFamilies[F::Pressure].GetCustomIndex("psig"));

  std::ostringstream out;
  WriteCustomUnits(s, out);
  EXPECT_NE(out.str().find("CustomUnit2 = 0,furlong,Furlong\x15 660 feet,1,660,0\r\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(",2,1.234567E-12,0.5\r\n"), std::string::npos) << out.str();
  out << "Unit System= 1\r\n";
  WriteUnitAvailability(s, out);
  KeyedTextReader reader;
  LoadSection(reader, out.str());

  UnitState r;
  AddCustom(r, F::Area, "acre", "Acre", 1, 43560, 0);  // left over from an earlier model
  RemoveAllCustomUnits(r);
  std::string message = "start";
  ReadCustomUnits(r, reader, message);
  ReadUnitAvailability(r, reader, message);

  for (int i = 0; i < F::Count; ++i) {
    const CUnitFamily& a = s.Family(i);
    const CUnitFamily& b = r.Family(i);
    ASSERT_EQ(a.NumUnits(), b.NumUnits()) << a.FamilyName;
    for (int p = 1; p <= a.NumUnits(); ++p) {
      const CUnitType& x = *a.UnitType(p);
      const CUnitType& y = *b.UnitType(p);
      SCOPED_TRACE(x.Name);
      EXPECT_EQ(x.Name, y.Name);
      EXPECT_EQ(x.Status, y.Status);
      EXPECT_EQ(x.Source, y.Source);
      EXPECT_EQ(x.System, y.System);
      if (x.Source == 1) {
        EXPECT_EQ(y.Description, std::string(x.Description == " Chain " ? "Chain" : x.Description));
        EXPECT_FLOAT_EQ(x.ConvertMultiply, y.ConvertMultiply);
        EXPECT_FLOAT_EQ(x.ConvertAdd, y.ConvertAdd);
        EXPECT_FALSE(y.UsesOffset);
      }
    }
  }
  EXPECT_EQ(r.Family(F::Area).GetCustomIndex("acre"), 0);
}

TEST(UnitPreferenceLines, CustomUnitLinesThatAreSkipped) {
  KeyedTextReader reader;
  LoadSection(reader,
              "NumberCustomUnits=6\r\n"
              "CustomUnit1 = 0,furlong,Furlong,1,660\r\n"           // five fields
              "CustomUnit2 = 0,feet,Other feet,2,3,0\r\n"           // a built-in unit of the family
              "CustomUnit3 = 37,thing,Thing,0,1,0\r\n"              // no such family
              "CustomUnit4 = 0,chain,Chain,1,66,\r\n"               // sixth field empty
              "CustomUnit6 = 28,stone,Stone,1,14,0\r\n");           // CustomUnit5 missing
  UnitState s;
  std::string message;
  ReadCustomUnits(s, reader, message);
  const CUnitFamily& len = s.Family(F::Length);
  EXPECT_EQ(len.NumUnits(), 8);
  const CUnitType& feet = *len.UnitType(len.GetCustomIndex("feet"));
  EXPECT_EQ(feet.Description, "Feet");
  EXPECT_EQ(feet.System, 1);
  EXPECT_EQ(feet.Source, 0);
  const CUnitFamily& mass = s.Family(F::Mass);
  ASSERT_GT(mass.GetCustomIndex("stone"), 0);
  EXPECT_EQ(mass.UnitType(mass.GetCustomIndex("stone"))->ConvertMultiply, 14.0f);
  EXPECT_EQ(message, "Can't find variable name CustomUnit5");
}

TEST(UnitPreferenceLines, CountLineZeroOrMissingAddsNothing) {
  for (const char* body : {"NumberCustomUnits=0\r\nCustomUnit1 = 0,furlong,Furlong,1,660,0\r\n",
                           "CustomUnit1 = 0,furlong,Furlong,1,660,0\r\n", "NumberCustomUnits=abc\r\n"}) {
    KeyedTextReader reader;
    LoadSection(reader, body);
    UnitState s;
    std::string message = "previous";
    ReadCustomUnits(s, reader, message);
    EXPECT_EQ(s.Family(F::Length).NumUnits(), 8) << body;
    EXPECT_EQ(message, "") << body;
  }
}

TEST(UnitPreferenceLines, AvailabilityLinesReadByNameWherever) {
  KeyedTextReader reader;
  LoadSection(reader,
              "Temperature Units=deg. R,*deg. C,,deg. F \r\n"   // not in position order, an empty name
              "Density Units=*kg/m3,S.G. air,*S.G. water,bogus,* lbm/ft3\r\n"
              "Mass Units=,*kg\r\n"                               // a comma right after "="
              "Time Units=\r\n");
  UnitState s;
  MakeFamilyUnitsUnavailable(s, F::Temperature);
  std::string message;
  ReadUnitAvailability(s, reader, message);
  auto status = [&](int family, const char* name) {
    return s.Family(family).UnitType(s.Family(family).GetCustomIndex(name))->Status;
  };
  EXPECT_EQ(status(F::Temperature, "deg. R"), 1);
  EXPECT_EQ(status(F::Temperature, "deg. F"), 1);
  EXPECT_EQ(status(F::Temperature, "deg. C"), 2);
  EXPECT_EQ(status(F::Temperature, "deg. K"), 2);  // not named: unchanged
  EXPECT_EQ(status(F::Density, "kg/m3"), 2);
  EXPECT_EQ(status(F::Density, "lbm/ft3"), 2);
  EXPECT_EQ(status(F::Density, "S.G. air"), 0);    // hidden units stay hidden
  EXPECT_EQ(status(F::Density, "S.G. water"), 0);
  EXPECT_EQ(status(F::Density, "gram/cm3"), 1);
  EXPECT_EQ(GetAvailableUnitsList(s, F::Mass), "g|lbm|m-ton|ton");
  EXPECT_EQ(GetAvailableUnitsList(s, F::Time), "days|hours|minutes|seconds|years");
}

TEST(UnitPreferenceLines, EveryNameOfALongFamilyIsRead) {
  // The mass flow family already holds 46 units: a custom one is the 47th
  // name of its line, and its "listed, not available" status survives a
  // save and a reload.
  UnitState s;
  AddCustom(s, F::MassFlow, "bbl/day oil", "Barrels of oil per day", 1, 0.0034f, 0);
  const CUnitFamily& flow = s.Family(F::MassFlow);
  ASSERT_EQ(flow.NumUnits(), 47);
  const int16_t custom = flow.GetCustomIndex("bbl/day oil");
  s.UnitFamilies[F::MassFlow].UnitType(custom)->Status = 2;
  std::ostringstream out;
  WriteCustomUnits(s, out);
  WriteUnitAvailability(s, out);
  KeyedTextReader reader;
  LoadSection(reader, out.str());

  UnitState r;
  std::string message;
  ReadCustomUnits(r, reader, message);
  ReadUnitAvailability(r, reader, message);
  const CUnitFamily& back = r.Family(F::MassFlow);
  ASSERT_EQ(back.GetCustomIndex("bbl/day oil"), custom);
  EXPECT_EQ(back.UnitType(custom)->Status, 2);
  EXPECT_EQ(BuildUnitAvailabilityLines(r), BuildUnitAvailabilityLines(s));
}

TEST(UnitPreferenceLines, ACustomUnitCountBeyondTheSectionReadsWhatIsThere) {
  KeyedTextReader reader;
  LoadSection(reader, "NumberCustomUnits=32767\r\nCustomUnit1 = 0,furlong,Furlong,1,660,0\r\n");
  UnitState s;
  std::string message;
  ReadCustomUnits(s, reader, message);
  EXPECT_GT(s.Family(F::Length).GetCustomIndex("furlong"), 0);
}

}  // namespace
}  // namespace korvi
