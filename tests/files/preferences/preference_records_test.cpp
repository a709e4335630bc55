// The parameter, unit and Model Data preference sections and the model
// file's font preferences: each written from its defaults and parsed back
// is equal, and the edge cases of their parsers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "files/preferences/model_data_prefs.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/preferences/toolbox_prefs.h"
#include "files/preferences/workspace_prefs.h"
#include <functional>
#include "files/settings/settings_file.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi::testing {
namespace {

namespace fs = std::filesystem;

KeyedTextReader Keys(const std::string& heading, const std::vector<std::string>& lines) {
  std::string text = heading + "\r\n";
  for (const auto& l : lines) text += l + "\r\n";
  TextInputFile file;
  file.OpenText(text);
  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, heading, count);
  return keys;
}

struct UnitsFixture {
  UnitState units;
  UnitsFixture() {
    units.CurrentUnitSystem = 1;
    SetPreferredUnitsToSystemDefaults(units);
  }
};

TEST(ParameterPreferences, DefaultsRoundTripAndFixedChoices) {
  UnitsFixture f;
  ParamPrefsRecord p;
  LoadParamPrefDefaults(p, f.units);
  EXPECT_EQ(p.DefaultElevationUnits, f.units.PreferredUnits[0]);
  const auto lines = BuildParameterPreferenceLines(p);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "HGL/Pressure=  1 ");
  EXPECT_EQ(lines[4], "Default Elevation= 0, " + f.units.PreferredUnits[0]);
  EXPECT_EQ(lines[10], "UseLastPipe= -1");
  ParamPrefsRecord back;
  back.PipeDesign = 3.0f;
  std::string err;
  ParseParameterPreferences(Keys(kParameterPrefsHeading, lines), back, err);
  EXPECT_EQ(err, "");
  EXPECT_EQ(back, p);

  p.PipeDesign = 1.25f;
  p.LastMaterial = "Steel";  // written, never read back
  p.HGLPressure = 0;
  auto changed = BuildParameterPreferenceLines(p);
  ParamPrefsRecord again;
  ParseParameterPreferences(Keys(kParameterPrefsHeading, changed), again, err);
  EXPECT_EQ(again.HGLPressure, 1);
  EXPECT_EQ(again.PipeDesign, 1.25f);
  EXPECT_EQ(again.LastMaterial, "None");
}

TEST(ParameterPreferences, UnreadableElevationStopsTheParse) {
  for (const char* value : {"12", "12,", ""}) {
    ParamPrefsRecord p;
    std::string err;
    ParseParameterPreferences(
        Keys(kParameterPrefsHeading, {std::string("Default Elevation= ") + value, "PipeDesign= 2", "Loss Model= 4"}),
        p, err);
    EXPECT_EQ(err, "Can't determine value and units for Default Elevation") << value;
    EXPECT_EQ(p.LossModel, 4);
    EXPECT_EQ(p.PipeDesign, 1.0f) << "keys after the elevation are not read";
  }
}

TEST(UnitPreferences, RoundTripAndPreferredUnitRepair) {
  UnitsFixture f;
  const auto lines = BuildUnitPreferenceLines(f.units);
  EXPECT_EQ(lines[0], "NumberCustomUnits=0");
  EXPECT_EQ(lines[1], "Unit System=  1 ");
  EXPECT_EQ(lines[2].back(), ' ');
  UnitState back;
  std::string err;
  ParseUnitPreferences(Keys(kUnitPrefsHeading, lines), back, err);
  EXPECT_EQ(back.CurrentUnitSystem, 1);
  EXPECT_EQ(back.PreferredUnits, f.units.PreferredUnits);
  EXPECT_EQ(BuildUnitPreferenceLines(back), lines);

  // A name that is not a unit of its family becomes the family default; a
  // short list keeps the later families' previous names.
  UnitState part = back;
  part.PreferredUnits[5] = GetFamilyDefaultUnit(part, 5, 2);
  ParseUnitPreferences(Keys(kUnitPrefsHeading, {"Unit System= 1", "Preferred Units= parsecs, " +
                                                                         f.units.PreferredUnits[1]}),
                       part, err);
  EXPECT_EQ(part.PreferredUnits[0], GetFamilyDefaultUnit(part, 0, 1));
  EXPECT_EQ(part.PreferredUnits[1], f.units.PreferredUnits[1]);
  EXPECT_EQ(part.PreferredUnits[5], GetFamilyDefaultUnit(part, 5, 2));
}

TEST(ModelDataPreferences, DefaultsRoundTripAndListEdges) {
  ModelDataPrefsRecord p;
  LoadMDDefaults(p, [] {
    MDParamLists l;
    l.Pipe = {1, 2, 5};
    l.Junction[1] = {3, 4};
    return l;
  });
  const auto lines = BuildModelDataPreferenceLines(p);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "Pipe Parameters= 3,1,2,5");
  EXPECT_EQ(lines[1], "Junction Parameters(1)= 2,3,4");
  EXPECT_EQ(lines[2], "Junction Parameters(2)= 0");
  EXPECT_EQ(lines[20], "Junction Parameters(26)= 0");
  EXPECT_EQ(lines[22], "MDScenario Colors= 3,16710616,12123134,16777215");
  ModelDataPrefsRecord back;
  std::string err;
  ParseModelDataPreferences(Keys(kModelDataPrefsHeading, lines), back, err);
  EXPECT_EQ(back, p);

  ModelDataPrefsRecord edge;
  ParseModelDataPreferences(Keys(kModelDataPrefsHeading, {"Pipe Parameters= 3,4,4,7", "Junction Parameters(18)= 1,9",
                                                          "MDScenario Colors= 3,1,x,2", "MDChangeType= 3"}),
                            edge, err);
  EXPECT_EQ(edge.Lists.Pipe, (std::vector<int16_t>{4, 7}));
  EXPECT_EQ(edge.Lists.Junction.count(18), 0u);
  EXPECT_EQ(edge.ScenarioColors, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(edge.MDChangeType, 3);
  ParseModelDataPreferences(Keys(kModelDataPrefsHeading, {"MDScenario Colors= 0"}), edge, err);
  EXPECT_TRUE(edge.ScenarioColors.empty());
}

TEST(FontPreferences, SizeKeptWithinPrintableRange) {
  PrinterFontRecord font{"Arial", 10.0f, true, false};
  PrinterFontRecord back;
  std::string err;
  ParseFontPreferences(Keys(kFontPrefsHeading, BuildFontPreferenceLines(font)), back, err);
  EXPECT_EQ(back, font);
  for (auto [size, expected] : {std::pair{"20", 14.0f}, std::pair{"6", 8.0f}, std::pair{"14.25", 14.25f}}) {
    ParseFontPreferences(Keys(kFontPrefsHeading, {std::string("Font Size= ") + size}), back, err);
    EXPECT_EQ(back.FontSize, expected) << size;
  }
}

TEST(PreferenceSettings, UserDefaultsFromSettingsFileOrProvidingDatabase) {
  TempFolder dir;
  ScriptedMessages messages;
  FixedSystemServices system;
  system.working = dir.Path();
  AppContext app;
  app.Messages = &messages;
  app.System = &system;
  SettingsFile settings(app, (dir.Path() / "Korvi4.ini").string());
  UnitsFixture f;
  ParamPrefsRecord p;
  LoadParamPrefDefaults(p, f.units);
  p.JctDesign = 2.5f;
  ASSERT_TRUE(Write_INI_ParameterPreferences(settings, p));
  ASSERT_TRUE(Write_INI_UnitPreferences(settings, f.units));
  ModelDataPrefsRecord md;
  md.MDChangeColor = 255;
  ASSERT_TRUE(Write_INI_ModelDataPreferences(settings, md));

  UnitState units;
  ParamPrefsRecord pBack;
  ModelDataPrefsRecord mdBack;
  Read_INI_UnitPreferences(settings, units, 1);
  Read_INI_ParameterPreferences(settings, pBack, units, 1);
  Read_INI_ModelDataPreferences(settings, mdBack, 1);
  EXPECT_EQ(units.PreferredUnits, f.units.PreferredUnits);
  EXPECT_EQ(pBack, p);
  EXPECT_EQ(mdBack, md);

  // A database providing the Model Data section is read instead with 1, not with 0.
  const fs::path db = dir.Path() / "db.dat";
  std::ofstream(db, std::ios::binary) << "[MODEL DATA PREFERENCES]\r\nMDChangeColor= 7\r\n";
  auto provider = [&](int16_t s) {
    return s == kModelDataPrefsSection ? std::optional<std::string>(db.string()) : std::nullopt;
  };
  Read_INI_ModelDataPreferences(settings, mdBack, 1, provider);
  EXPECT_EQ(mdBack.MDChangeColor, 7);
  Read_INI_ModelDataPreferences(settings, mdBack, 0, provider);
  EXPECT_EQ(mdBack.MDChangeColor, 255);

  // No parameter section: the preferred units go back to the system defaults.
  fs::remove(dir.Path() / "Korvi4.ini");
  units.PreferredUnits[0] = "meters";
  Read_INI_ParameterPreferences(settings, pBack, units, 0);
  EXPECT_EQ(units.PreferredUnits[0], GetFamilyDefaultUnit(units, 0, units.CurrentUnitSystem));
  EXPECT_EQ(pBack.JctDesign, 1.0f);
  EXPECT_TRUE(messages.Pending().empty());
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(WorkspacePreferences, DefaultsRoundTripAndParserRules) {
  WorkspacePrefsRecord p;
  LoadWorkspacePrefDefaults(p, {"Tahoma", 9.5f, true, false});
  const auto lines = BuildWorkspacePreferenceLines(p);
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(lines[0], "JunctionLabelColor= 0 ");
  EXPECT_EQ(lines[2], "PipeColor= 8421504 ");
  EXPECT_EQ(lines[12], "GridLineStyle=-1 ");
  EXPECT_EQ(lines[21], "Workspace Font Size= 9.5 ");
  EXPECT_EQ(lines[37], "Inflow=v");
  WorkspacePrefsRecord back;
  std::string err;
  const KeyedTextReader keys = Keys(kWorkspacePrefsHeading, lines);
  ParseWorkspacePreferences(keys, back, err);
  ParseWorkspaceSymbolPreferences(keys, back, err);
  EXPECT_EQ(back, p);

  struct Case {
    std::vector<std::string> lines;
    std::function<void(const WorkspacePrefsRecord&)> check;
  };
  const Case cases[] = {
      {{"WorkspaceColor=5"}, [](const auto& r) {
         EXPECT_EQ(r.WorkspaceChildColor, 5);
         EXPECT_EQ(r.WorkspaceOptimizedColor, 5);
       }},
      {{"GridSize= 0", "GridOn=-1"}, [](const auto& r) { EXPECT_EQ(r.SnapToGrid, 0); }},
      {{"GridSize= 2", "GridOn=-1", "GridLineStyle= 0"}, [](const auto& r) {
         EXPECT_EQ(r.SnapToGrid, -1);
         EXPECT_TRUE(r.ShowGridLines);
       }},
      {{"Vary Thickness= 2", "Thickness Parameters=0.1,1,4,4"}, [](const auto& r) { EXPECT_EQ(r.VaryThickness, 0); }},
      {{"BackgroundPictureScaling=-2", "Popup= 5"}, [](const auto& r) {
         EXPECT_EQ(r.BackgroundPictureScaling, 1.0f);
         EXPECT_EQ(r.Popup, -1);
       }},
      {{"Inflow=", "Outflow=abc"}, [](const auto& r) {
         EXPECT_EQ(r.InflowSymbol, " ");
         EXPECT_EQ(r.OutflowSymbol, "a");
       }},
      {{}, [](const auto& r) { EXPECT_EQ(r.PipeArrow, 5); }},
  };
  for (const Case& c : cases) {
    WorkspacePrefsRecord r;
    r.PipeArrow = 2;
    const KeyedTextReader k = Keys(kWorkspacePrefsHeading, c.lines);
    ParseWorkspacePreferences(k, r, err);
    ParseWorkspaceSymbolPreferences(k, r, err);
    c.check(r);
  }

  // Too few thickness values stop the workspace parse; symbols are still read.
  WorkspacePrefsRecord stop;
  const KeyedTextReader k =
      Keys(kWorkspacePrefsHeading, {"Thickness Parameters=1,2", "Thick Units=inches", "Pipes=P"});
  ParseWorkspacePreferences(k, stop, err);
  EXPECT_EQ(err, "Not enough data for Thickness Parameters");
  EXPECT_EQ(stop.ThickUnits, "None");
  ParseWorkspaceSymbolPreferences(k, stop, err);
  EXPECT_EQ(stop.ClosedPipeSymbol, "P");
}

TEST(ToolboxPreferences, DefaultsWrittenAndReadBack) {
  ScriptedMessages messages;
  AppContext app;
  app.Messages = &messages;
  ToolboxPrefsTable t = LoadToolboxPrefDefaults();
  const auto lines = WriteToolboxPreferences(t);
  EXPECT_EQ(lines, (std::vector<std::string>{"NumberOfToolsUsed= 20 ", "ToolsUsed=1,2,3,4,5,6,7,8,9,10,21,11,12,13,14,15,16,17,26,20",
                                             "ToolIcons=8,7,24,13,3,3,3,3,6,3,3,3,3,3,3,4,5,14,1,3",
                                             "ToolIconRotation=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
                                             "NumberOfToolsNotUsed= 0 ", "ShowShortcutButton=-1 ",
                                             "ShowShortcutLabel=-1 "}));
  ToolboxPrefsTable back = LoadToolboxPrefDefaults();
  back[2].Icon = 99;
  std::string err;
  ParseToolboxPreferences(Keys(kToolboxPrefsHeading, lines), back, app, err);
  back[2].Icon = 7;  // icons of the section replace only where given > 0 (7 was given)
  EXPECT_EQ(err, "");
  for (size_t i = 1; i <= 27; ++i) EXPECT_EQ(back[i].Position, t[i].Position) << i;

  // Moving two tools to the not-used list and back.
  ToolboxPrefsTable moved = LoadToolboxPrefDefaults();
  moved[26].Position = -1;
  moved[20].Position = -2;
  moved[26].Rotation = 2;
  ToolboxPrefsTable again = LoadToolboxPrefDefaults();
  ParseToolboxPreferences(Keys(kToolboxPrefsHeading, WriteToolboxPreferences(moved)), again, app, err);
  EXPECT_EQ(again[26].Position, -1);
  EXPECT_EQ(again[20].Position, -2);
  EXPECT_EQ(again[26].Rotation, 2);
  EXPECT_EQ(WriteToolboxPreferences(again), WriteToolboxPreferences(moved));
}

TEST(ToolboxPreferences, FaultySectionsAndPlacing) {
  ScriptedMessages messages;
  AppContext app;
  app.Messages = &messages;
  std::string err;
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"ToolsUsed=1"}, {"NumberOfToolsUsed= 0", "ToolsUsed=1"},
        {"NumberOfToolsUsed= 2", "ToolsUsed=1,28"}, {"NumberOfToolsUsed= 2"}}) {
    ToolboxPrefsTable t = LoadToolboxPrefDefaults();
    t[1].Icon = 50;
    messages.Expect("There was an error reading the Toolbox Preferences");
    ParseToolboxPreferences(Keys(kToolboxPrefsHeading, bad), t, app, err);
    EXPECT_EQ(err, "Reading Toolbox Preferences");
    EXPECT_EQ(t[1].Icon, 8);
  }
  EXPECT_TRUE(messages.Pending().empty());

  // A type not offered keeps an empty place; unnamed offered types go to the end;
  // not-used lists without their count are ignored.
  ToolboxPrefsTable t = LoadToolboxPrefDefaults();
  ParseToolboxPreferences(Keys(kToolboxPrefsHeading, {"NumberOfToolsUsed= 3", "ToolsUsed=2,27,1", "ToolsNotUsed=5"}),
                          t, app, err);
  EXPECT_EQ(t[2].Position, 1);
  EXPECT_EQ(t[27].Position, 0);
  EXPECT_EQ(t[1].Position, 3);
  EXPECT_EQ(t[3].Position, 4);
  EXPECT_EQ(t[5].Position, 6);
  EXPECT_EQ(t[20].Position, 19);  // appended in type order
  EXPECT_EQ(t[26].Position, 21);

  // A short list repeats its last entry into the last counted place.
  ToolboxPrefsTable s = LoadToolboxPrefDefaults();
  ParseToolboxPreferences(Keys(kToolboxPrefsHeading, {"NumberOfToolsUsed= 3", "ToolsUsed=4,5"}), s, app, err);
  EXPECT_EQ(s[4].Position, 1);
  EXPECT_EQ(s[5].Position, 3);
}

TEST(ToolboxPreferences, ReliefValveConversionAndLayout) {
  ToolboxPrefsTable t = LoadToolboxPrefDefaults();
  // A version 3 file: the relief valve was appended at the end.
  for (size_t i = 1; i <= 27; ++i)
    if (t[i].Position > 11) --t[i].Position;
  t[21].Position = 20;
  InsertReliefValveTool(t);
  EXPECT_EQ(WriteToolboxPreferences(t), WriteToolboxPreferences(LoadToolboxPrefDefaults()));

  ToolboxMetrics m;
  m.ToolWidth = 480;
  m.PixelX = m.PixelY = 15;
  m.ShortcutTop = 30;
  m.ShortcutHeight = 300;
  m.BackgroundWidth = 1000;
  t[1].ShowShortcutButton = 0;
  const ToolboxLayout plain = ArrangeWorkspaceToolbox(t, m);
  EXPECT_FALSE(plain.ShortcutVisible);
  EXPECT_EQ(plain.SelectionTop, 30);
  ASSERT_EQ(plain.Tools.size(), 20u);
  const ToolboxImagePlace& first = plain.Tools[0];  // type 1, place 1
  EXPECT_EQ(first.Top, 4 * 15 + 2 * 480);
  EXPECT_EQ(first.Left, 30 - 15);
  const ToolboxImagePlace& second = plain.Tools[1];  // type 2, place 2: right column
  EXPECT_EQ(second.Left, 30 + 480 - 15 - 15);
  EXPECT_EQ(second.Top, first.Top);
  EXPECT_EQ(plain.LabelTop, first.Top + 9 * (480 - 15) + 480);
  t[1].ShowShortcutButton = -1;
  EXPECT_EQ(ArrangeWorkspaceToolbox(t, m).Tools[0].Top, first.Top + 330);
}

}  // namespace
}  // namespace korvi::testing
