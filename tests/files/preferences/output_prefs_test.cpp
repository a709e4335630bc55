// The output preferences' stored form: defaults written and read back
// equal, order lists and units, the General section options, the user
// default in the settings file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "files/preferences/output_prefs.h"
#include "files/settings/settings_file.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

KeyedTextReader Keys(const std::vector<std::string>& lines) {
  std::string text = std::string(kOutputPrefsHeading) + "\r\n";
  for (const auto& l : lines) text += l + "\r\n";
  TextInputFile file;
  file.OpenText(text);
  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, kOutputPrefsHeading, count);
  return keys;
}

//! Catalogues of the stored sizes; the first three parameters of each
//! table are its application default selection, parameter 7 is never
//! available.
OutputCatalogueRecord Catalogues() {
  const int sizes[kOutputListCount] = {152, 63, 41, 21, 22, 7, 16, 14, 20};
  OutputCatalogueRecord c;
  for (int l = 0; l < kOutputListCount; ++l) {
    c.Lists[static_cast<size_t>(l)].resize(static_cast<size_t>(sizes[l]));
    for (int i = 1; i <= sizes[l]; ++i) {
      OutputParamEntry& e = c.Lists[static_cast<size_t>(l)][static_cast<size_t>(i - 1)];
      e.AppDefault = i <= 3 ? static_cast<int16_t>(4 - i) : int16_t{0};  // 3, 2, 1: shown in reverse
      if (i == 7) e.DisplayOrder = -1;
    }
  }
  return c;
}

OutputDefaultsContext Context() {
  OutputDefaultsContext ctx;
  ctx.DefaultUnits = [](OutputList, int id) { return "u" + std::to_string(id); };
  ctx.TimeFormat = "minutes";
  return ctx;
}

TEST(OutputPreferences, DefaultsWrittenAndReadBackEqual) {
  OutputCatalogueRecord cat = Catalogues();
  OutputSettingsRecord r;
  LoadOutputPrefDefaults(r, cat, Context());
  EXPECT_EQ(r.Order[0], (std::vector<int16_t>{3, 2, 1}));
  EXPECT_EQ(cat.Lists[0][2].Units, "u3");
  EXPECT_EQ(r.TimeFormat, "minutes");
  const auto lines = WriteOutputPreferences(r, cat);
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[0], "Pipe Data Order= 3,2,1");
  EXPECT_EQ(lines[1], "Pipe Data Units= u3,u2,u1");
  EXPECT_EQ(lines[26], "General Section Options= -1,-1,-1,-1,-1,-1,-1,0,-1,-1,-1,-1,0,-1,-1");
  EXPECT_EQ(lines[28], "Digits=  4 ");
  EXPECT_EQ(lines[31], "Magnitude Limit=  6 ");
  EXPECT_EQ(lines[27], "Wrap Headers=  1 ");
  EXPECT_EQ(lines[37], "Analysis Title= QEB Korvi Model");

  OutputCatalogueRecord cat2 = Catalogues();
  OutputSettingsRecord back;
  LoadOutputPrefDefaults(back, cat2, Context());
  back.Digits = 7;
  back.AnalysisTitle = "x";
  ParseOutputPreferences(Keys(lines), -1, back, cat2);
  EXPECT_EQ(back, r);
  for (int l = 0; l < kOutputListCount; ++l)
    for (int16_t id : r.Order[static_cast<size_t>(l)])
      EXPECT_EQ(cat2.Lists[static_cast<size_t>(l)][static_cast<size_t>(id - 1)].Units,
                cat.Lists[static_cast<size_t>(l)][static_cast<size_t>(id - 1)].Units);
}

TEST(OutputPreferences, OrderListsAndMissingKeys) {
  OutputCatalogueRecord cat = Catalogues();
  OutputSettingsRecord r;
  LoadOutputPrefDefaults(r, cat, Context());
  cat.Lists[1][1].DisplayOrder = 0;
  ParseOutputPreferences(Keys({"Pipe Data Order= 5,3,5", "Pipe Data Units= a,b,c", "Junction Data Order= 2,0,70,4,7",
                               "Valve Summary Order= ", "Analysis Title=   Spaced, title  "}),
                         -1, r, cat);
  EXPECT_EQ(r.Order[0], (std::vector<int16_t>{3, 5}));  // named twice: its last place; closed up
  EXPECT_EQ(cat.Lists[0][4].Units, "c");
  EXPECT_EQ(cat.Lists[0][0].Units, "None");           // not shown after a read
  EXPECT_EQ(r.Order[1], (std::vector<int16_t>{2, 4}));  // 0, 70 and the unavailable 7 skipped
  EXPECT_TRUE(r.Order[3].empty());
  EXPECT_EQ(r.AnalysisTitle, "Spaced, title");
  // Without the order key the pipe table takes its default selection with 1 ...
  OutputCatalogueRecord cat2 = Catalogues();
  OutputSettingsRecord d;
  ParseOutputPreferences(Keys({"Digits= 3"}), -1, d, cat2);
  EXPECT_EQ(d.Order[0], (std::vector<int16_t>{3, 2, 1}));
  EXPECT_TRUE(d.Order[2].empty());  // summaries are not given a default
  // ... and stays as it was otherwise.
  OutputSettingsRecord s;
  s.Order[0] = {9};
  ParseOutputPreferences(Keys({"Digits= x"}), 2, s, cat2);
  EXPECT_EQ(s.Order[0], (std::vector<int16_t>{9}));
  EXPECT_EQ(s.Digits, 0);
}

TEST(OutputPreferences, GeneralSectionOptionsTakeWhatTheListGives) {
  struct Case {
    const char* value;
    std::array<int16_t, 15> expected;
  };
  const std::array<int16_t, 15> start{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const Case cases[] = {
      {"-1,0,-1", {-1, 0, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"-1,,0", {-1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"-1,x,0", {-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"0,0,0,0,0,0,0,0", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
      {"0,0,0,0,0,0,0,0,0,0,0,0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
      {"0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  OutputCatalogueRecord cat = Catalogues();
  for (const Case& c : cases) {
    OutputSettingsRecord r;
    r.GeneralFlags = start;
    ParseOutputPreferences(Keys({std::string("General Section Options= ") + c.value}), 0, r, cat);
    EXPECT_EQ(r.GeneralFlags, c.expected) << c.value;
  }
}

TEST(OutputPreferences, UserDefaultInTheSettingsFile) {
  TempFolder dir;
  ScriptedMessages messages;
  FixedSystemServices system;
  system.working = dir.Path();
  AppContext app;
  app.Messages = &messages;
  app.System = &system;
  SettingsFile settings(app, (dir.Path() / "Korvi4.ini").string());
  OutputCatalogueRecord cat = Catalogues();
  OutputSettingsRecord r;
  r.Digits = 9;
  ReadOutputPrefSection(settings, r, cat, Context(), 0);  // no file: the defaults, silently
  EXPECT_EQ(r.Digits, 4);
  r.Digits = 6;
  r.Order[5] = {2};
  cat.Lists[5][1].DisplayOrder = 1;
  ASSERT_TRUE(Write_INI_OutputPreferences(settings, r, cat));
  OutputCatalogueRecord cat2 = Catalogues();
  OutputSettingsRecord back;
  ReadOutputPrefSection(settings, back, cat2, Context(), 0);
  EXPECT_EQ(back.Digits, 6);
  EXPECT_EQ(back.Order[5], (std::vector<int16_t>{2}));
  std::ofstream(dir.Path() / "Korvi4.ini", std::ios::binary) << "[OUTPUT PREFERENCES]\r\n[Other]\r\nx=1\r\n";
  messages.Expect("custom output preferences. Korvi default output preferences were used.");
  ReadOutputPrefSection(settings, back, cat2, Context(), 0);
  EXPECT_EQ(back.Digits, 4);
  EXPECT_TRUE(messages.Pending().empty());
}

}  // namespace
}  // namespace korvi::testing
