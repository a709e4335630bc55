// The Visual Report control data: written and read back equal, the show
// options merged into a parent's, parameter lists with numbers that are not
// offered, malformed colour maps, option files and the user default.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/support/app_context.h"
#include "files/preferences/visual_report_prefs.h"
#include "files/settings/settings_file.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

KeyedTextReader Keys(const std::vector<std::string>& lines) {
  std::string text = std::string(kVisualPrefsHeading) + "\r\n";
  for (const auto& l : lines) text += l + "\r\n";
  TextInputFile file;
  file.OpenText(text);
  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, kVisualPrefsHeading, count);
  return keys;
}

VisualReportRecord Sample() {
  VisualReportRecord r;
  r.ShowGrid = -1;
  r.NumDigits = 5;
  r.TitleFont = {"Times New Roman", 12.5f, -1, 0};
  r.ColorMaps[1].Param = 4;
  r.ColorMaps[1].Units = "psia";
  r.ColorMaps[1].Absolute = -1;
  r.ColorMaps[1].Entries = {{10.0f, 0, 255}, {20.5f, 3, 65280}};
  r.PipeParams[1] = {3, 1, 2};
  r.JctParams[0] = {7};
  return r;
}

TEST(VisualReportPreferences, WrittenAndReadBackEqual) {
  const VisualReportRecord r = Sample();
  const auto lines = WriteVisualReportControlData(r);
  EXPECT_EQ(lines[0], "VRShowOptions= 0,0,0,0,-1,-1,0,0,0,0,-1,0,-1,-1");
  EXPECT_EQ(lines[10], "VRNumColorMaps0=  0 ");
  EXPECT_EQ(lines[11], "VRNumColorMaps1=  2 ");
  EXPECT_EQ(lines[12], "VRColorMapParam1=  4 , psia");
  EXPECT_EQ(lines.back(), "VRJctInput= 1,7 ");
  VisualReportRecord back;
  std::string err;
  ParseVisualReportControlData(Keys(lines), back, {}, err);
  EXPECT_EQ(err, "");
  EXPECT_EQ(back, r);
}

TEST(VisualReportPreferences, ShowOptionsMergeAndShortLists) {
  VisualReportRecord parent;
  parent.ShowBackgroundPicture = -1;
  const std::string parentText = VRShowOptionsText(parent);
  VisualReportRecord child = parent;
  std::string err;
  ParseVisualReportControlData(Keys({"VRShowOptions= ,,,,,,,-1,,,,,,"}), child, parentText, err);
  VisualReportRecord expected = parent;
  expected.ShowUnitsInLegend = -1;
  EXPECT_EQ(child, expected);

  VisualReportRecord eleven;
  eleven.ShowGrid = -1;
  ParseVisualReportControlData(Keys({"VRShowOptions= 0,0,0,0,0,0,0,0,0,0,0"}), eleven, {}, err);
  EXPECT_EQ(eleven.ShowAnalysisTitle, 0);
  EXPECT_EQ(eleven.ShowGrid, -1);  // fields 12 to 14 only from a longer list

  VisualReportRecord lists;
  ParseVisualReportControlData(Keys({"VRPipeOutput= 3,5,999,7 ", "VRJctInput= 2,4,9"}), lists, {}, err,
                               [](bool junction, int16_t id) { return !(junction && id == 9); });
  EXPECT_EQ(lists.PipeParams[1], (std::vector<int16_t>{5, 7}));
  EXPECT_EQ(lists.JctParams[0], (std::vector<int16_t>{4}));
}

TEST(VisualReportPreferences, MalformedColourMapsStopTheReading) {
  struct Case {
    std::vector<std::string> lines;
    std::string err;
  };
  const Case cases[] = {
      {{"VRNumColorMaps0= 2", "VRColorMapParam0= 3", "VRNumDigits= 9"}, "Can't determine value and units for VRColorMapParam0"},
      {{"VRNumColorMaps1= 3", "VRColorMapValue1= 1,2"}, "Not enough data for Visual Report Color Map Values 1"},
      {{"VRNumColorMaps0= 2", "VRColorMapOperation0= 1,x"}, "Parsing Visual Report Color Map Operators0"},
      {{"VRShowOptions= 0,0,0,0,a"}, "Parsing Visual Report Show Options"},
      {{"VRTitleLocation= 5"}, "Can't determine x and y values for Visual Report Title Location"},
  };
  for (const Case& c : cases) {
    VisualReportRecord r;
    std::string err;
    ParseVisualReportControlData(Keys(c.lines), r, {}, err);
    EXPECT_EQ(err, c.err);
  }
  // A count of 0 leaves the other keys of the mode unread.
  VisualReportRecord r;
  std::string err;
  ParseVisualReportControlData(Keys({"VRNumColorMaps0= 0", "VRColorMapValue0= x"}), r, {}, err);
  EXPECT_EQ(err, "");
}

TEST(VisualReportPreferences, OptionFilesAndUserDefault) {
  TempFolder dir;
  const auto kvs = dir.Path() / "mine.kvs";
  std::string error;
  ASSERT_TRUE(SaveVisualReportOptions(kvs.string(), "QEB Korvi 4.0", Sample(), error));
  VisualReportRecord loaded;
  ASSERT_TRUE(LoadVisualReportOptions(kvs.string(), loaded));
  EXPECT_EQ(loaded, Sample());
  EXPECT_FALSE(LoadVisualReportOptions((dir.Path() / "none.kvs").string(), loaded));

  ScriptedMessages messages;
  FixedSystemServices system;
  system.working = dir.Path();
  AppContext app;
  app.Messages = &messages;
  app.System = &system;
  SettingsFile settings(app, (dir.Path() / "Korvi4.ini").string());
  std::ofstream(dir.Path() / "Korvi4.ini", std::ios::binary) << "[VISUAL PREFERENCES]\r\nVRNumDigits= 6\r\n";
  VisualReportRecord user = Sample();
  Read_INI_VisualReportPreferences(settings, user, 0);
  VisualReportRecord expected;
  expected.NumDigits = 6;
  EXPECT_EQ(user, expected);  // the defaults under the section's keys
  std::ofstream(dir.Path() / "Korvi4.ini", std::ios::binary) << "[VISUAL PREFERENCES]\r\n[x]\r\ny=1\r\n";
  messages.Expect("custom visual report preferences. Korvi default visual report preferences were used.");
  Read_INI_VisualReportPreferences(settings, user, 0);
  EXPECT_EQ(user, VisualReportRecord{});
  EXPECT_TRUE(messages.Pending().empty());
}

}  // namespace
}  // namespace korvi::testing
