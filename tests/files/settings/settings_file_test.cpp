// The settings file: one section rewritten in place with every other byte
// kept, appended when missing, a failed rewrite never reported as written,
// the general preferences read and written, backup locations.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/support/app_context.h"
#include "files/settings/general_prefs_section.h"
#include "files/settings/settings_file.h"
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
void Spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct SettingsEnv {
  TempFolder dir;
  ScriptedMessages messages;
  AppContext app;
  fs::path path = dir.Path() / "Korvi4.ini";
  SettingsFile settings{app, path.string()};
  FixedSystemServices system;
  SettingsEnv() {
    app.Messages = &messages;
    system.working = dir.Path();  // the batch log goes here
    app.System = &system;
  }
};

const std::string kSix =
    "QEB KORVI 4.0 INI FILE\r\n"
    "[Last Files]\r\n  File1= C:\\models\\a.krv  \r\nFile2= b.krv\r\n \r\n"
    "[Highlight]\r\nHighlightColor= 255\r\n\r\n"
    "[general preferences]  \r\nAutoSave= -1 \r\nNumFlashes= 3\r\n \r\n"
    "[Layout]\nWorkspace= 1,2,3,4\n"
    "[Annotation Defaults]\r\n   Font = Arial\r\n \r\n"
    "[Primary]\r\nBand1= x=y\r\n";

TEST(SettingsFile, RewritingOneSectionKeepsEveryOtherByte) {
  const std::vector<std::string> values = {"AutoSave=  0 ", "NumFlashes=  20 "};
  const std::string out = SettingsFile::RewriteSectionText(kSix, "[General Preferences]", values, true);
  const auto head = kSix.find("[general preferences]");
  const auto tail = kSix.find("[Layout]");
  EXPECT_EQ(out.substr(0, head), kSix.substr(0, head));
  EXPECT_EQ(out.substr(head), "[general preferences]  \r\nAutoSave=  0 \r\nNumFlashes=  20 \r\n \r\n" + kSix.substr(tail));

  // Through the file, and a second rewrite changes nothing more.
  SettingsEnv env;
  Spit(env.path, kSix);
  ASSERT_TRUE(env.settings.RewriteSection("[General Preferences]", values));
  EXPECT_EQ(Slurp(env.path), out);
  ASSERT_TRUE(env.settings.RewriteSection("[General Preferences]", values));
  EXPECT_EQ(Slurp(env.path), out);
  for (const auto& f : fs::directory_iterator(env.dir.Path())) EXPECT_EQ(f.path().filename(), "Korvi4.ini");
}

TEST(SettingsFile, AMissingSectionIsAppendedAndAMissingFileCreated) {
  EXPECT_EQ(SettingsFile::RewriteSectionText("A\r\n[X]\r\nk= 1\r\n", "[New]", {"a= 1"}, true),
            "A\r\n[X]\r\nk= 1\r\n \r\n[New]\r\na= 1\r\n \r\n");
  EXPECT_EQ(SettingsFile::RewriteSectionText("A", "[Layout]", {"a= 1"}, false), "A\r\n[Layout]\r\na= 1\r\n \r\n");
  SettingsEnv env;
  ASSERT_TRUE(env.settings.RewriteSection("[Printer Font]", {"Name= Arial"}));
  EXPECT_EQ(Slurp(env.path), " \r\n[Printer Font]\r\nName= Arial\r\n \r\n");
  // Only the first of two sections of the same name is replaced.
  EXPECT_EQ(SettingsFile::RewriteSectionText("[S]\r\na= 1\r\n[S]\r\na= 2\r\n", "[S]", {"a= 3"}, true),
            "[S]\r\na= 3\r\n \r\n[S]\r\na= 2\r\n");
}

TEST(SettingsFile, AFailedRewriteIsReportedAndLeavesTheFile) {
  SettingsEnv env;
  fs::create_directories(env.path);  // the settings "file" is a folder: it cannot be replaced
  env.messages.Expect("Error updating initialization file. User updates not made.");
  EXPECT_FALSE(env.settings.RewriteSection("[General Preferences]", {"AutoSave=  0 "}));
  EXPECT_TRUE(env.messages.AllShown());
  EXPECT_TRUE(fs::is_directory(env.path));
  // In a batch run the message goes to the batch log, never a box.
  env.app.BatchRunning = true;
  env.app.ModelFilePath = "batch.krv";
  EXPECT_FALSE(env.settings.RewriteSection("[General Preferences]", {"AutoSave=  0 "}));
  EXPECT_EQ(env.messages.Boxes().size(), 1u);
  EXPECT_TRUE(fs::exists(env.dir.Path() / "BATCH.LOG"));
}

TEST(GeneralPreferences, DefaultsWrittenAndReadBackAreEqual) {
  SettingsEnv env;
  GeneralPrefsRecord defaults = GeneralPrefDefaults();
  ASSERT_TRUE(Write_INI_GeneralPreferences(env.settings, defaults));
  EXPECT_NE(Slurp(env.path).find("[General Preferences]\r\nAutoSave=  0 \r\nAutoSaveTime=  10 \r\n"),
            std::string::npos);
  GeneralPrefsRecord read;
  read.AutoSaveTime = 33;
  CAutoSave timer;
  Read_INI_GeneralPreferences(env.settings, read, timer, 0);
  EXPECT_EQ(read, GeneralPrefDefaults());

  GeneralPrefsRecord custom;
  custom.AutoSave = -1;
  custom.AutoSaveTime = 5;
  custom.BackupLocation = {"/backup/one", "/backup/two"};
  custom.DefaultFolders = {"/models"};
  custom.DefaultFolder = "/models";
  custom.ShowStatusBarChecklistInfo = 0;
  ASSERT_TRUE(Write_INI_GeneralPreferences(env.settings, custom));
  GeneralPrefsRecord back;
  Read_INI_GeneralPreferences(env.settings, back, timer, 0);
  EXPECT_EQ(back, custom);
  EXPECT_TRUE(timer.Running());
  EXPECT_EQ(timer.NumMinuesToAutoSave(), 5);
}

TEST(GeneralPreferences, MissingEmptyAndOddSections) {
  {
    SettingsEnv env;
    Spit(env.path, "QEB KORVI 4.0 INI FILE\r\n");
    GeneralPrefsRecord p;
    CAutoSave timer;
    Read_INI_GeneralPreferences(env.settings, p, timer, 1);  // missing: defaults written, no message
    EXPECT_NE(Slurp(env.path).find(" \r\n[General Preferences]\r\nAutoSave=  0 \r\n"), std::string::npos);
    EXPECT_TRUE(env.messages.Boxes().empty());
    EXPECT_FALSE(timer.Running());
  }
  {
    SettingsEnv env;
    Spit(env.path, "[General Preferences]\r\n[Layout]\r\nA= 1\r\n");
    env.messages.Expect("Can't find [General Preferences] heading");
    GeneralPrefsRecord p;
    CAutoSave timer;
    Read_INI_GeneralPreferences(env.settings, p, timer, 0);
    EXPECT_TRUE(env.messages.AllShown());
    EXPECT_EQ(p, GeneralPrefDefaults());
  }
  {
    SettingsEnv env;
    Spit(env.path,
         "[General Preferences]\r\nAutoSave= -1\r\nAutoSaveTime= 75\r\nMaxDataPointsInTables= text\r\n"
         "NumBackupLocations= 2\r\nBackupLocation1= /b\r\n");
    GeneralPrefsRecord p;
    CAutoSave timer;
    Read_INI_GeneralPreferences(env.settings, p, timer, 0);
    EXPECT_EQ(p.AutoSaveTime, 10);
    EXPECT_EQ(p.MaxDataPointsInTables, 50);
    EXPECT_EQ(p.BackupLocation, (std::vector<std::string>{"/b", ""}));
    p.MaxDataPointsInTables = 0;
    Write_INI_GeneralPreferences(env.settings, p);
    EXPECT_EQ(p.MaxDataPointsInTables, 5);
  }
}

TEST(SettingsFile, BackupLocationsThatFailAreRemovedAndListedOnce) {
  SettingsEnv env;
  Spit(env.path, kSix);
  fs::create_directories(env.dir.Path() / "good");
  std::vector<std::string> locations = {(env.dir.Path() / "gone").string(), (env.dir.Path() / "good").string(),
                                        (env.dir.Path() / "gone2").string()};
  env.messages.Expect("were not found and were removed");
  env.settings.BackupFileToLocations(env.path.string(), locations);
  EXPECT_EQ(locations, std::vector<std::string>{(env.dir.Path() / "good").string()});
  EXPECT_EQ(Slurp(env.dir.Path() / "good" / "Korvi4.ini"), kSix);
  const std::string text = env.messages.Boxes().back().text;
  // Listed in the order met: the last location first.
  EXPECT_NE(text.find("gone2\r\n" + (env.dir.Path() / "gone").string()), std::string::npos);
  std::vector<std::string> none;
  env.settings.BackupFileToLocations(env.path.string(), none);
  EXPECT_EQ(env.messages.Boxes().size(), 1u);
}

TEST(SettingsFile, ANewFileIsSeededFromThePreviousVersion) {
  SettingsEnv env;
  const fs::path old = env.dir.Path() / "Korvi3.ini";
  Spit(old,
       "OLD FIRST LINE\r\n[Parameter Preferences]\r\nElevation Specified= -1\r\n[Additional Loss Defaults]\r\n"
       "x= 1\r\n\r\n[Last Files]\r\nFile1= a.krv\r\n");
  ASSERT_TRUE(env.settings.CreateIfMissing(old.string()));
  EXPECT_EQ(Slurp(env.path),
            "QEB KORVI 4.0 INI FILE\r\n[Parameter Preferences]\r\nElevation Specified=  2\r\n[Last Files]\r\n"
            "File1= a.krv\r\n");
}

}  // namespace
}  // namespace korvi::testing
