// The application sections of the settings file (window layout, command
// bars and print settings, printer font, INI controls, advanced features,
// highlight, annotation defaults, graph and language preferences) and the
// order in which start-up reads them and exit writes them back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/files/language.h"
#include "common/support/app_context.h"
#include "files/preferences/language_prefs.h"
#include "files/settings/application_sections.h"
#include "files/settings/settings_file.h"
#include "files/settings/startup_exit.h"
#include "files/settings/window_layout.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void Spit(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

struct Env {
  TempFolder dir;
  ScriptedMessages messages;
  FixedSystemServices system;
  AppContext app;
  fs::path path = dir.Path() / "Korvi4.ini";
  SettingsFile settings{app, path.string()};
  Env() {
    app.Messages = &messages;
    system.user = dir.Path() / "user";
    system.local = dir.Path() / "local";
    system.common = dir.Path() / "common";
    system.working = dir.Path();
    app.System = &system;
    app.ProgramFolder = (dir.Path() / "program").string();
    fs::create_directories(dir.Path() / "program");
  }
  void Write(const std::string& text) { Spit(path, text); }
};

TEST(WindowSections, LayoutRoundTripAndPartialLines) {
  Env env;
  LayoutSettings layout;
  layout.Main = WindowPlacement{0, 100.0f, 200.0f, 9000.0f, 7000.5f};
  layout.Primary[2] = WindowPlacement{2, 0.0f, 0.0f, 10.0f, 10.0f};
  ASSERT_TRUE(Write_INI_Layout(env.settings, layout));
  EXPECT_NE(Slurp(env.path).find("[Layout]\r\nMDI LAYOUT=0,100,200,9000,7000.5\r\nWS LAYOUT=0,0,0,0,0\r\n"),
            std::string::npos);
  LayoutSettings back;
  Read_INI_Layout(env.settings, back);
  EXPECT_TRUE(back.LayoutRestored);
  EXPECT_EQ(back.Main, layout.Main);
  // A maximized window keeps its normal place: only the state is read.
  EXPECT_EQ(back.Primary[2], (WindowPlacement{2, {}, {}, {}, {}}));

  env.Write("[Layout]\r\nMDI LAYOUT=1\r\nVR LAYOUT=0,1,2\r\n");
  LayoutSettings partial;
  Read_INI_Layout(env.settings, partial);
  EXPECT_TRUE(partial.LayoutRestored);  // only the Visual Report window: the Workspace is not shown
  EXPECT_EQ(partial.Main, (WindowPlacement{1, {}, {}, {}, {}}));
  EXPECT_EQ(partial.Primary[4], (WindowPlacement{0, 1.0f, 2.0f, {}, {}}));
  EXPECT_FALSE(partial.Primary[0].has_value());

  env.Write("[Layout]\r\nMDI LAYOUT=0,1,2,3,4\r\n");
  LayoutSettings mainOnly;
  Read_INI_Layout(env.settings, mainOnly);
  EXPECT_FALSE(mainOnly.LayoutRestored);
}

TEST(WindowSections, PrimaryStoresToolbarBandsOptionsAndPrintLines) {
  Env env;
  PrimarySettings primary;
  primary.Bands = {{"Workspace", 1, 2, 3, 4, 5, 6, 1}, {"Output", 7, 70000, 9, 10, 11, 12, 1},
                   {"Primary", 0, 0, 0, 0, 0, 0, 0}, {"Custom", 1, 1, 1, 1, 1, 1, 0}, {"Other", 0, 0, 0, 0, 0, 0, 1}};
  primary.ToolbarsTextStyle = 2;
  primary.ShowTooltipsOnToolbox = false;
  primary.Print[0].AllBW = true;
  primary.Print[0].FitToPage = 2;
  primary.Print[2].MarginLeft = 1440;
  primary.PrimarySave = true;
  const auto lines = BuildPrimaryLines(primary);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "0.NumToolbars= 3");
  EXPECT_EQ(lines[1], "0.Band1= Workspace,1,2,3,4,5,6");
  EXPECT_EQ(lines[2], "0.Band2= Output,7,70000,9,10,11,12");
  EXPECT_EQ(lines[3], "0.Band3= Custom,1,1,1,1,1,1");
  EXPECT_EQ(lines[7], "ToolbarsTextStyle= 2");
  EXPECT_EQ(lines[9], "WS PRINT=True,0,2,False,False,720,720,720,720,1,1,False,False");
  EXPECT_EQ(lines[11], "OP PRINT=1440,720,720,720,1,1");
  EXPECT_EQ(lines.back(), "PrimarySave=True");
  ASSERT_TRUE(Write_INI_Primary(env.settings, primary));

  PrimarySettings back;
  back.Bands = {{"Output", 0, 0, 0, 0, 0, 0, 1}};
  back.PrimarySave = false;
  Read_INI_Primary(env.settings, back);
  ASSERT_EQ(back.Bands.size(), 3u);  // the unknown bands were added
  EXPECT_EQ(back.Bands[0], (CommandBarBand{"Output", 7, 70000, 9, 10, 11, 12, 1}));
  EXPECT_EQ(back.Bands[2].Name, "Custom");
  EXPECT_EQ(back.ToolbarsTextStyle, 2);
  EXPECT_FALSE(back.ShowTooltipsOnToolbox);
  EXPECT_EQ(back.Print, primary.Print);
  EXPECT_TRUE(back.PrimarySave);

  for (auto [text, expected] : {std::pair{"true", true}, std::pair{"yes", false}}) {
    env.Write(std::string("[Primary]\r\nPrimarySave=") + text + "\r\n");
    PrimarySettings p;
    p.PrimarySave = !expected;
    Read_INI_Primary(env.settings, p);
    EXPECT_EQ(p.PrimarySave, expected) << text;
  }
  env.Write("[Primary]\r\nToolbarsTextStyle= 1\r\n");
  PrimarySettings keep;
  keep.PrimarySave = true;
  Read_INI_Primary(env.settings, keep);
  EXPECT_TRUE(keep.PrimarySave);  // an absent key leaves the tool as it was
}

TEST(WindowSections, PrinterFontReadsItsFourLinesInOrder) {
  Env env;
  PrinterFontRecord font{"Courier New", 9.5f, true, true};
  ASSERT_TRUE(Write_INI_PrinterFont(env.settings, font));
  EXPECT_NE(Slurp(env.path).find(" \r\n[Printer Font]\r\nName= Courier New\r\nSize= 9.5\r\nItalic= True\r\nBold= True\r\n"),
            std::string::npos);
  PrinterFontRecord back;
  Read_INI_PrinterFont(env.settings, back);
  EXPECT_EQ(back, font);

  env.Write("[Printer Font]\r\nSize= 14\r\nName= Times\r\n");
  PrinterFontRecord outOfOrder{"Keep", 12.0f, false, false};
  Read_INI_PrinterFont(env.settings, outOfOrder);
  EXPECT_EQ(outOfOrder.FontName, "Keep");
  EXPECT_EQ(outOfOrder.FontSize, 10.0f);

  env.Write("[Other]\r\nx=1\r\n[Printer Font]");
  PrinterFontRecord last{"Keep", 12.0f, false, false};
  Read_INI_PrinterFont(env.settings, last);
  EXPECT_EQ(last, (PrinterFontRecord{"Keep", 12.0f, false, false}));
}

TEST(ApplicationSections, IniControlsDefaultsKeysAndErrorTrapping) {
  Env env;
  IniControls c;
  c.TeeLossType = 7;
  Read_INI_INIControls(env.settings, c, env.app);  // no file: defaults, no message
  EXPECT_EQ(c, IniControls{});

  env.Write("[INI Controls]\r\nEXE_Mode= 0\r\nForceUpdateConnections= -1\r\nResistanceTol= 0.5\r\n"
            "MinNormalValue= 1E-06\r\nShowDeveloperMenu= True\r\nCostDebugStartIter= 3\r\n");
  env.app.ErrorTrappingOn = true;
  Read_INI_INIControls(env.settings, c, env.app);
  EXPECT_FALSE(env.app.ErrorTrappingOn);
  EXPECT_EQ(c.ForceUpdateConnections, -1);
  EXPECT_FLOAT_EQ(c.ResistanceTol, 0.5f);
  EXPECT_DOUBLE_EQ(c.MinNormalValue, 1e-6);
  EXPECT_EQ(c.ShowDeveloperMenu, true);
  EXPECT_EQ(c.CostDebugStartIter, 3);
  EXPECT_EQ(c.CostDebugEndIter, -1);

  env.Write("[INI Controls]\r\nEXE_Mode= 5\r\n");
  Read_INI_INIControls(env.settings, c, env.app);
  EXPECT_TRUE(env.app.ErrorTrappingOn);

  // A heading that ends the file reads as a missing section: no message.
  env.Write("[Other]\r\nx=1\r\n[INI Controls]\r\n \r\n");
  c.TeeLossType = 9;
  Read_INI_INIControls(env.settings, c, env.app);
  EXPECT_EQ(c.TeeLossType, 2);

  env.Write("[INI Controls]\r\n[Other]\r\nx=1\r\n");
  env.messages.Expect("[INI Controls] section.Korvi default parameters were used.\r\nOpening " + env.path.string());
  Read_INI_INIControls(env.settings, c, env.app);
  EXPECT_TRUE(env.messages.Pending().empty());
  EXPECT_EQ(c.CostDebugStartIter, -1);
}

TEST(ApplicationSections, AdvancedFeaturesAndHighlight) {
  Env env;
  AdvancedFeatures f;
  f.SpecialValveCurve = f.StaticPressure = true;
  f.NusseltCorrelation = 2;
  Read_INI_AdvancedFeatures(env.settings, f);  // section missing: only the valve curves reset
  EXPECT_FALSE(f.SpecialValveCurve);
  EXPECT_TRUE(f.StaticPressure);
  EXPECT_EQ(f.NusseltCorrelation, 2);
  env.Write("[Advanced Features]\r\nNusseltCorrelation= 1\r\nUseFilmReynolds= True\r\n");
  Read_INI_AdvancedFeatures(env.settings, f);
  EXPECT_EQ(f, (AdvancedFeatures{false, false, 1, true, false, false}));

  env.Write("[Highlight]\r\nHighlight= False\r\nHotSpot= 1\r\n");
  HighlightSettings h;
  ASSERT_TRUE(Read_INI_Highlight(env.settings, h));
  EXPECT_EQ(h, (HighlightSettings{false, true}));
  EXPECT_EQ(BuildHighlightLines(h), (std::vector<std::string>{"Highlight= False", "HotSpot= -1"}));
  fs::remove(env.path);
  EXPECT_FALSE(Read_INI_Highlight(env.settings, h));
  EXPECT_EQ(h, (HighlightSettings{false, true}));  // an unreadable file leaves them
}

TEST(ApplicationSections, AnnotationDefaultsAndGraphPreferences) {
  Env env;
  EXPECT_EQ(Read_INI_AnnotationDefaults(env.settings), "");
  ASSERT_TRUE(Write_INI_AnnotationDefaults(env.settings, "1,Arial,10"));
  EXPECT_EQ(Read_INI_AnnotationDefaults(env.settings), "1,Arial,10");
  env.Write("[Annotation Defaults]\r\n \r\nAnnotDef= 2,x\r\n");
  EXPECT_EQ(Read_INI_AnnotationDefaults(env.settings), "");

  EXPECT_EQ(WriteGraphPreferences(LoadGraphPrefDefaults())[3], "GraphLineColor=1,12,10,13,6,9,14,2,5,0,");
  GraphPrefs g = LoadGraphPrefDefaults();
  g.Palette = 3;
  g.GraphLineThickness[9] = 4;
  ASSERT_TRUE(Write_INI_GraphPreferences(env.settings, g));
  GraphPrefs back;
  back.Palette = 9;
  Read_INI_GraphPreferences(env.settings, back, 0, {});
  EXPECT_EQ(back, g);

  // A database providing the section without "Palette": the palette keeps its current value.
  const fs::path db = env.dir.Path() / "user.dat";
  Spit(db, "[GRAPH PREFERENCES]\r\nBackgroundColor=2\r\n");
  GraphPrefs fromDb;
  fromDb.Palette = 8;
  Read_INI_GraphPreferences(env.settings, fromDb, 1, [&](int16_t s) -> std::optional<std::string> {
    return s == kGraphPrefsSection ? std::optional<std::string>(db.string()) : std::nullopt;
  });
  EXPECT_EQ(fromDb.Palette, 8);
  EXPECT_EQ(fromDb.BackgroundColor, 2);
  // allowDatabase 0 reads the settings file whatever a database offers.
  Read_INI_GraphPreferences(env.settings, fromDb, 0, [&](int16_t) { return std::optional<std::string>(db.string()); });
  EXPECT_EQ(fromDb, g);
}

TEST(LanguagePreferences, ReadWriteAndFaultyUserLanguage) {
  Env env;
  auto lang = Read_INI_LanguagePreferences(env.settings, env.app);  // no section: English, nothing written
  EXPECT_EQ(lang->OutputLanguage(), 0);
  EXPECT_FALSE(fs::exists(env.path));

  env.Write("[Language Preferences]\r\nUser Language File = mine.dat\r\n");
  lang = Read_INI_LanguagePreferences(env.settings, env.app);
  EXPECT_EQ(lang->OutputLanguage(), 0);
  EXPECT_NE(Slurp(env.path).find("[Language Preferences]\r\nOutput Language= 0\r\nUser Language File = \r\n"),
            std::string::npos);

  lang->SetOutputLanguage(99);
  lang->SetUserFileName("mine.dat");
  ASSERT_TRUE(Write_INI_LanguagePreferences(env.settings, *lang));
  auto back = Read_INI_LanguagePreferences(env.settings, env.app);
  EXPECT_EQ(back->OutputLanguage(), 99);
  EXPECT_EQ(back->UserFileName(), "mine.dat");

  env.Write("[Language Preferences]\r\nOutput Language= 99\r\n[Other]\r\n");
  env.messages.Expect("Can't find variable name User Language File");
  back = Read_INI_LanguagePreferences(env.settings, env.app);
  EXPECT_EQ(back->OutputLanguage(), 0);
  EXPECT_TRUE(env.messages.Pending().empty());
}

TEST(StartupAndExit, StartUpReadsInOrderAndExitWritesTheKeptSections) {
  Env env;
  ProgramSettings s(env.app);
  const fs::path userFolder = env.dir.Path() / "user" / "Vesker Engineering" / "QEB Korvi" / "4.0";
  Spit(userFolder / "Korvi4.ini",
       "QEB KORVI 4.0 INI FILE\r\n[General Preferences]\r\nAutoSave= -1\r\nAutoSaveTime= 5\r\n \r\n"
       "[Highlight]\r\nHighlight= False\r\n \r\n[Last Files]\r\n1=/m/a.krv\r\n \r\n"
       "[Layout]\r\nWS LAYOUT=0,1,2,3,4\r\n \r\n[Primary]\r\nPrimarySave=False\r\n \r\n");
  std::vector<std::string> order;
  s.UserDefaults.Units = [&](SettingsFile&, int16_t allow) { order.push_back("units" + std::to_string(allow)); };
  s.UserDefaults.Workspace = [&](SettingsFile&, int16_t allow) { order.push_back("ws" + std::to_string(allow)); };
  s.ReadDatabaseConnections = [&](SettingsFile&) { order.push_back("db"); };
  StartSettings(s);
  EXPECT_EQ(env.app.PathObjects, &s.Paths);
  EXPECT_FALSE(s.Highlight.Highlight);
  EXPECT_EQ(s.LastFiles.Entry(1), "/m/a.krv");
  EXPECT_EQ(s.General.AutoSaveTime, 5);
  EXPECT_TRUE(s.AutoSave.Running());  // full mode: the automatic save started
  EXPECT_EQ(env.app.LanguageStrings, s.Language.get());
  ReadProjectSettings(s);
  EXPECT_EQ(order, (std::vector<std::string>{"db", "units1", "ws1"}));
  EXPECT_TRUE(ReadLayoutAtStartup(s));

  // Exit with "Save Window Positions On Exit" unchecked keeps the last layout.
  s.Layout.Primary[0] = WindowPlacement{0, 9.0f, 9.0f, 9.0f, 9.0f};
  s.Highlight.Highlight = true;
  s.LastFiles.AddToRecentFiles("/m/b.krv");
  EXPECT_TRUE(SaveSettingsOnExit(s));
  const std::string out = Slurp(userFolder / "Korvi4.ini");
  EXPECT_NE(out.find("WS LAYOUT=0,1,2,3,4"), std::string::npos);
  EXPECT_NE(out.find("Highlight= True"), std::string::npos);
  EXPECT_NE(out.find("b.krv"), std::string::npos);
  s.Primary.PrimarySave = true;
  EXPECT_TRUE(SaveSettingsOnExit(s));
  EXPECT_NE(Slurp(userFolder / "Korvi4.ini").find("WS LAYOUT=0,9,9,9,9"), std::string::npos);
}

TEST(StartupAndExit, UnreadableSettingsFileKeepsDefaults) {
  Env env;
  ProgramSettings s(env.app);
  s.Highlight.Highlight = false;
  ReadApplicationInitializationFile(s);  // no settings file object yet
  EXPECT_FALSE(s.Highlight.Highlight);
  StartSettings(s);  // creates the file with its first line only
  EXPECT_TRUE(s.Highlight.Highlight);
  EXPECT_EQ(s.Graph, GraphPrefs{});
  EXPECT_FALSE(ReadLayoutAtStartup(s));
  EXPECT_TRUE(env.messages.Pending().empty());
}

}  // namespace
}  // namespace korvi::testing
