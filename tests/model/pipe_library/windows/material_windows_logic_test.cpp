// The logic behind the pipe library's windows: hydraulic diameters, the entry
// dialog's checks and record lines, the text-file import, the nominal
// diameter look-up and the weight-to-density conversion.

#include <gtest/gtest.h>

#include "common/support/app_context.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/windows/material_entry.h"
#include "model/pipe_library/material_import.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/windows/pipe_lookups.h"
#include "platform/headless/scripted_messages.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

class WindowsLogicTest : public ::testing::Test {
 protected:
  WindowsLogicTest() : converter_(app_, units_, densities_), library_(databases_, &converter_) {
    app_.Messages = &messages_;
  }
  ScriptedMessages messages_;
  AppContext app_;
  UnitState units_;
  ReferenceDensities densities_;
  UnitConverter converter_;
  FixedDatabaseSourceTypes databases_{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary library_;
};

TEST_F(WindowsLogicTest, HydraulicDiameters) {
  struct Case {
    int16_t geometry;
    float a;
    float b;
    float expected;
  };
  const Case cases[] = {
      {1, 0.5f, 0.3f, 0.2f}, {1, 4.0f, 4.0f, -1.0f}, {2, 0.5f, 4.0f, 0.5f},
      {4, 10.0f, 6.0f, 7.5f}, {4, 1.0f, 1.0f, 1.0f}, {0, 1.0f, 1.0f, -1.0f}, {3, 1.0f, 2.0f, -1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(HydraulicDiameterFeet(c.geometry, c.a, c.b), c.expected, 1e-6);
  EXPECT_EQ(HydraulicDiameterText(0.0005f), "5.000E-04");
  EXPECT_EQ(HydraulicDiameterText(7.5f), "7.5");
  EXPECT_EQ(HydraulicDiameterText(0.123456f), "0.12346");
}

TEST_F(WindowsLogicTest, EntryDialogLines) {
  MstEntries type;
  type.Material = "Steel";
  type.Size = "2";
  type.Type = "STD";
  type.Diameter = "2.067";
  type.DiameterUnits = "inches";
  EXPECT_EQ(BuildMSTDataString(type, -1, true, false, false), "0,Steel,2,STD,2.067,inches,,,10,,0,1,,0");

  MstEntries friction;
  friction.Material = "Steel";
  friction.Size = "ignored";
  friction.FrictionDescription = "New set";
  friction.FrictionValue = "0.0018";
  friction.FrictionValueUnits = "inches";
  friction.InsulationDescription = "ignored";
  EXPECT_EQ(BuildMSTDataString(friction, 0, false, true, false),
            "0,Steel,,,,,,,10,,1,New set,0,0.0018,inches,1,,0");

  MstEntries duct;
  duct.Geometry = 4;
  duct.Material = "Duct";
  duct.Size = "10x6";
  duct.Type = "Galv";
  duct.Diameter = "7.5";
  duct.DiameterUnits = duct.NonCylinder1Units = duct.NonCylinder2Units = "inches";
  duct.NonCylinder1 = "10";
  duct.NonCylinder2 = "6";
  EXPECT_EQ(BuildMSTDataString(duct, -1, true, false, false),
            "4,Duct,10x6,Galv,7.5,inches,,,14,10,inches,6,inches,,0,1,,0");

  // Commas and line breaks of typed text become blanks; a decimal comma a point.
  ScopedRegionalSymbols region(",", ".");
  MstEntries insulation;
  insulation.Material = "My, Steel";
  insulation.InsulationVersion = 2;
  insulation.InsulationDescription = "Two\r\ninch";
  insulation.InsulationMaterial = "Mineral Wool";
  insulation.InsulationThickness = "1,5";
  insulation.InsulationThicknessUnits = "inches";
  EXPECT_EQ(BuildMSTDataString(insulation, 1, false, false, true),
            "0,My  Steel,,,,,,,10,,0,2,,1,Two  inch,Mineral Wool,1.5,inches");
}

TEST_F(WindowsLogicTest, EntryDialogChecks) {
  library_.AppendMaterial("Steel", 0, 1);
  MstEntries ok;
  ok.Material = "Copper";
  ok.Size = "1";
  ok.Type = "K";
  ok.Diameter = "0.995";
  ok.FrictionDescription = "Drawn";
  ok.FrictionValue = "0.00006";
  struct Case {
    int16_t mode;
    std::function<void(MstEntries&)> change;
    int check;
  };
  const Case cases[] = {
      {MstEntryMode::NewMaterial, [](MstEntries&) {}, 0},
      {MstEntryMode::NewMaterial, [](MstEntries& e) { e.Material.clear(); }, 1},
      {MstEntryMode::NewMaterial, [](MstEntries& e) { e.Diameter = "abc"; }, 4},
      {MstEntryMode::NewMaterial, [](MstEntries& e) { e.WallThickness = "0"; }, 5},
      {MstEntryMode::NewMaterial, [](MstEntries& e) { e.FrictionValue = "-1"; }, 6},
      {MstEntryMode::NewMaterial, [](MstEntries& e) { e.FrictionValue.clear(); }, 8},
      {MstEntryMode::NewMaterial, [](MstEntries& e) { e.Material = "STEEL"; }, 9},
      // No value needed, yet the name is still refused.
      {MstEntryMode::NewMaterial,
       [](MstEntries& e) {
         e.Material = "steel";
         e.FrictionModel = 2;
         e.FrictionValue.clear();
       },
       9},
      {MstEntryMode::NewSize, [](MstEntries& e) { e.Size.clear(); }, 2},
      {MstEntryMode::NewSize, [](MstEntries& e) { e.Material = "Steel"; }, 0},
      {MstEntryMode::NewType, [](MstEntries& e) { e.Diameter.clear(); }, 4},
      {MstEntryMode::NewType,
       [](MstEntries& e) {
         e.Geometry = 4;
         e.Diameter.clear();
       },
       0},
      {MstEntryMode::EditType, [](MstEntries& e) { e.Type.clear(); }, 3},
      {MstEntryMode::FrictionDataSet, [](MstEntries& e) { e.FrictionDescription.clear(); }, 7},
      {MstEntryMode::FrictionDataSet, [](MstEntries& e) { e.FrictionValue = "0"; }, 0},
      {MstEntryMode::InsulationDataSet, [](MstEntries& e) { e = MstEntries(); }, 0},
  };
  for (const Case& c : cases) {
    MstEntries e = ok;
    c.change(e);
    EXPECT_EQ(CheckMstEntries(c.mode, e, library_).Check, c.check) << "mode " << c.mode << " expected " << c.check;
  }
  MstEntries dup = ok;
  dup.Material = "STEEL";
  EXPECT_EQ(CheckMstEntries(MstEntryMode::NewMaterial, dup, library_).Message,
            "'STEEL' is already in use as a Pipe Material Name. Please specify a different Name.");

  // A new size or type whose name is already in use, letter case ignored,
  // is refused: look-ups by name ignore case and would find the first only.
  CPipeMaterial& steel = *library_.PipeMaterial(library_.GetPipeMaterialIndex("Steel"));
  CPipeSize& two = *steel.PipeSize(steel.AddNewSize("2 inch"));
  two.AddNewType("STD (40)");
  MstEntries size = ok;
  size.Material = "Steel";
  size.Size = "2 INCH";
  MstEntryCheck refused = CheckMstEntries(MstEntryMode::NewSize, size, library_);
  EXPECT_EQ(refused.Check, 10);
  EXPECT_EQ(refused.Message, "'2 INCH' is already in use as a Size Name. Please specify a different Name.");
  size.Size = "3 inch";
  EXPECT_EQ(CheckMstEntries(MstEntryMode::NewSize, size, library_).Check, 0);
  MstEntries type = ok;
  type.Material = "Steel";
  type.Size = "2 inch";
  type.Type = "std (40)";
  refused = CheckMstEntries(MstEntryMode::NewType, type, library_);
  EXPECT_EQ(refused.Check, 11);
  EXPECT_EQ(refused.Message, "'std (40)' is already in use as a Type Name. Please specify a different Name.");
  type.Type = "STD";  // a schedule group name of another type is a name of its own
  EXPECT_EQ(CheckMstEntries(MstEntryMode::NewType, type, library_).Check, 0);
}

TEST_F(WindowsLogicTest, ImportRowsSplitAndCheck) {
  using Row = std::array<std::string, 6>;
  EXPECT_EQ(SplitImportRow("  Steel,2,40,2.067  ", 0), (Row{"Steel", "2", "40", "2.067", "999999", "999999"}));
  EXPECT_EQ(SplitImportRow("Steel  2 40", 1), (Row{"Steel", "", "2", "40", "999999", "999999"}));
  EXPECT_EQ(SplitImportRow("a,b,c,1, 2 ,3,4,5", 0), (Row{"a", "b", "c", "1", " 2 ", "3"}));
  EXPECT_EQ(SplitImportRow("a\tb\tc\t1\t 2", 2), (Row{"a", "b", "c", "1", "2", "999999"}));
  EXPECT_EQ(SplitImportRow("", 0), (Row{"999999", "999999", "999999", "999999", "999999", "999999"}));

  struct Case {
    int16_t geometry;
    Row row;
    std::optional<std::string> word;
  };
  const Case cases[] = {
      {0, {"S", "2", "40", "2.067", "999999", "999999"}, std::nullopt},
      {0, {"S", "2", "40", "999999", "999999", "999999"}, "diameter"},
      {0, {"S", "2", "40", "2.067", "0", "999999"}, "wall thickness"},
      {0, {"S", "2", "40", "2.067", "0.154", "x"}, "wall thickness"},
      {1, {"S", "2", "A", "4", "999999", "999999"}, "inner pipe OD"},
      {2, {"S", "2", "A", "-1", "2", "999999"}, "flow area"},
      {3, {"S", "2", "A", "1", "", "999999"}, "coil diameter"},
      {4, {"S", "2", "A", "10", "6", "0.1"}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckImportRow(c.geometry, c.row), c.word) << c.row[3] << c.row[4];
  EXPECT_EQ(ImportRowQuestion("diameter", 3, "Korvi"),
            "A negative or zero diameter was detected in your input file on line 3. This entry will be "
            "discarded. Do you want Korvi to continue  reading the file?");
}

TEST_F(WindowsLogicTest, ImportBuildsLinesByGeometry) {
  MaterialImportSettings s;
  s.FrictionValue = "0.0018";
  EXPECT_EQ(BuildImportTypeLine(s, SplitImportRow("Steel,2,40,2.067", 0), converter_),
            "0,Steel,2,40,2.067,inches,,,10,,0");
  EXPECT_EQ(BuildImportTypeLine(s, SplitImportRow("Steel,2,40,2.067,0.154", 0), converter_),
            "0,Steel,2,40,2.067,inches,0.154,inches,10,,0");
  EXPECT_EQ(BuildImportMaterialLine(s, SplitImportRow("Steel,2,40,2.067", 0)),
            "0,Steel,,,,,,,10,Standard,1,Standard,0,0.0018,inches");
  s.Geometry = 4;
  EXPECT_EQ(BuildImportTypeLine(s, SplitImportRow("Duct,10x6,Galv,10,6", 0), converter_),
            "4,Duct,10x6,Galv,7.5,inches,,,14,10,inches,6,inches,,0");
  s.Geometry = 1;
  EXPECT_EQ(BuildImportTypeLine(s, SplitImportRow("Ann,1,A,4,4,0.1", 0), converter_),
            "1,Ann,1,A,-12,inches,0.1,inches,14,4,inches,4,inches,,0");
  s.Geometry = 3;
  EXPECT_EQ(BuildImportTypeLine(s, SplitImportRow("Coil,1,K,1,24", 0), converter_),
            "3,Coil,1,K,1,inches,,,14,24,inches,0,,,0");
  s.Geometry = 2;
  s.NonCylinder1Units = "feet2";
  s.DiameterUnits = "feet";
  EXPECT_EQ(BuildImportTypeLine(s, SplitImportRow("Odd,S,A,0.5,4", 0), converter_),
            "2,Odd,S,A,0.5,feet,,,14,0.5,feet2,4,feet,,0");
  EXPECT_NE(ImportInstructions(2).find("4) Flow Area\r\n5) Wetted Perimeter\r\n6) Wall Thickness (optional)"),
            std::string::npos);
}

TEST_F(WindowsLogicTest, ImportDriverAsksAboutBadRowsAndOnlyTheFirstRowMakesTheMaterial) {
  MaterialImportSettings s;
  s.FrictionValue = "0.0018";
  std::vector<std::string> added;
  std::vector<std::string> asked;
  auto add = [&](const std::string& l) { added.push_back(l); };
  int imported = ImportMaterialRows({"Material,Size,Type,ID", "Steel,2,40,2.067", "", "Steel,3,40,3.068"}, s,
                                    converter_, "Korvi", add, [&](const std::string& q) {
                                      asked.push_back(q);
                                      return true;
                                    });
  EXPECT_EQ(imported, 2);
  EXPECT_EQ(added, (std::vector<std::string>{"0,Steel,2,40,2.067,inches,,,10,,0", "0,Steel,3,40,3.068,inches,,,10,,0"}));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[1].find("on line 3."), std::string::npos);

  added.clear();
  imported = ImportMaterialRows({"Steel,2,40,2.067", "bad", "Steel,3,40,3.068"}, s, converter_, "Korvi", add,
                                [](const std::string&) { return false; });
  EXPECT_EQ(imported, 1);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0], "0,Steel,,,,,,,10,Standard,1,Standard,0,0.0018,inches");
}

TEST_F(WindowsLogicTest, NominalDiameterLookup) {
  CPipeMaterial& steel = *library_.PipeMaterial(library_.AppendMaterial("Steel", 0, 1));
  CPipeSize& size = *steel.PipeSize(steel.AddNewSize("2 inch"));
  for (const char* t : {"40", "STD", "XS"}) size.AddNewType(t);
  EXPECT_EQ(ChooseLookupType(size, "Steel", ""), 2);
  EXPECT_EQ(ChooseLookupType(size, "steel", ""), 1);
  EXPECT_EQ(ChooseLookupType(size, "Steel", "XS"), 3);
  EXPECT_EQ(ChooseLookupType(size, "Steel", "xs"), 2);
  EXPECT_EQ(ChooseLookupType(CPipeSize(), "Steel", ""), 0);

  CPipeType type;
  EXPECT_EQ(LookupDiameterText(type, 0, "inches", converter_).Text, "-1");  // never set
  type.NonCylinder1 = 1;
  type.NonCylinder1Units = "feet";
  type.NonCylinder2 = 1;
  type.NonCylinder2Units = "feet";
  EXPECT_EQ(TextToSingle(LookupDiameterText(type, 4, "feet", converter_).Text), 1.0f);
  EXPECT_EQ(LookupDiameterText(type, 1, "feet", converter_).Message,
            "Outer Pipe inner diameter must be greater than the Inner Pipe outer diameter.");
  type.NonCylinder2 = 0;
  EXPECT_EQ(LookupDiameterText(type, 4, "feet", converter_).Text, "");
}

TEST_F(WindowsLogicTest, WeightToDensity) {
  const std::optional<float> rho =
      DensityFromUnitWeight(converter_, 2.067f, 2.375f, "inches", 3.65f, "lbm/ft", "lbm/ft3");
  ASSERT_TRUE(rho.has_value());
  EXPECT_NEAR(*rho, 489.1f, 0.1f);
  EXPECT_FALSE(DensityFromUnitWeight(converter_, 2.0f, 2.0f, "inches", 3.65f, "lbm/ft", "lbm/ft3").has_value());
  EXPECT_TRUE(CanCalculateDensity("2.067", "2.375", "3.65"));
  EXPECT_FALSE(CanCalculateDensity("2.067", "", "3.65"));
  EXPECT_FALSE(CanCalculateDensity("2.067", "2.375", "-1"));
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST_F(WindowsLogicTest, EntryDialogDiameterRules) {
  struct Case {
    int16_t geometry;
    const char* first;
    const char* firstUnits;
    const char* second;
    const char* diameterUnits;
    const char* text;
    bool message;
  };
  const Case cases[] = {
      {1, "0.5", "feet", "0.3", "feet", "0.2", false},
      {4, "10", "inches", "6", "inches", "7.5", false},
      {2, "0.5", "feet2", "4", "feet", "0.5", false},
      {4, "0.0005", "feet", "0.0005", "feet", "5.000E-04", false},
      {1, "4", "inches", "4", "inches", "", true},
      {4, "0", "inches", "6", "inches", "", true},
      {4, "", "inches", "6", "inches", "", false},
      {0, "1", "inches", "1", "inches", "", false},
  };
  for (const Case& c : cases) {
    MstEntries e;
    e.Geometry = c.geometry;
    e.NonCylinder1 = c.first;
    e.NonCylinder1Units = c.firstUnits;
    e.NonCylinder2 = c.second;
    e.NonCylinder2Units = c.geometry == 2 ? "feet" : c.firstUnits;
    e.DiameterUnits = c.diameterUnits;
    const HydraulicDiameterEntry d = EntryHydraulicDiameter(e, converter_);
    EXPECT_EQ(d.Text, c.text) << c.geometry << " " << c.first;
    EXPECT_EQ(!d.Message.empty(), c.message) << c.geometry << " " << c.first;
  }
  EXPECT_EQ(ConvertDiameterText("2.4", 1, "inches", "feet", converter_), "0.2");
  EXPECT_EQ(ConvertDiameterText("2.4", 0, "inches", "feet", converter_), "2.4");
  EXPECT_EQ(ConvertDiameterText("2.4", 4, "", "feet", converter_), "");
  EXPECT_FALSE(HelicalTubeMessage("1", "inches", "1", "inches", converter_).empty());
  EXPECT_TRUE(HelicalTubeMessage("1", "inches", "24", "inches", converter_).empty());
  EXPECT_TRUE(HelicalTubeMessage("", "inches", "24", "inches", converter_).empty());
}

}  // namespace
}  // namespace korvi
