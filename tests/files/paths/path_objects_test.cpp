// Path objects and the control file: folder lists searched in order, a
// missing file allowed only where the program creates the file, the
// control file of the user folder taken before the program folder's, trace
// lines at level 5, and the support contact file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/support/app_context.h"
#include "files/paths/path_objects.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

namespace fs = std::filesystem;

void Spit(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct PathEnv {
  TempFolder dir;
  ScriptedMessages messages;
  FixedSystemServices system;
  AppContext app;
  fs::path program = dir.Path() / "program";
  fs::path userFolder;
  PathObjectTable table;
  PathEnv() {
    system.user = dir.Path() / "user";
    system.local = dir.Path() / "local";
    system.common = dir.Path() / "common";
    system.working = dir.Path();
    fs::create_directories(program);
    app.ProgramFolder = program.string();
    app.Messages = &messages;
    app.System = &system;
    userFolder = dir.Path() / "user" / "Vesker Engineering" / "QEB Korvi" / "4.0";
  }
};

TEST(PathObjects, WithoutControlFileEverySlotKeepsItsDefault) {
  PathEnv env;
  SetupGlobalPaths(env.app, env.table);
  const CPathObj& ini = env.table.Slot(PathSlot::SettingsFile);
  EXPECT_EQ(fs::path(ini.FileNameAndPath()), env.userFolder / "Korvi4.ini");
  EXPECT_EQ(ini.PathIndex(), 0);
  EXPECT_EQ(env.app.DiagnosticLevel, 0);
  EXPECT_EQ(env.table.Slot(PathSlot::InternalDB).FileName, "Korvi4.dat");
  EXPECT_FALSE(env.table.Filled(7));
  EXPECT_EQ(env.table.CurrentPath(7), "");
  EXPECT_EQ(env.app.PathObjects, &env.table);
  EXPECT_EQ(env.table.CurrentPath(PathSlot::SettingsFile), env.userFolder.string());
}

TEST(PathObjects, FolderListsPickTheFirstUsableEntry) {
  PathEnv env;
  const fs::path network = env.dir.Path() / "share";
  fs::create_directories(network);
  Spit(env.program / "Data" / "Korvi4.dat", "x");
  Spit(env.program / "Data" / "DATABASE.LIB", "x");
  const std::string list = network.string() + ", .\\Data";
  // A control file in the program folder is used only when the user folder has none.
  Spit(env.program / "Control.qeb", "[SEARCH PATHS]\r\nDatabaseLibPath= " + list + "\r\nInternalDBPath= " + list +
                                        "\r\nINIFilePath=\r\n");
  SetupGlobalPaths(env.app, env.table);
  // A missing file is allowed for the library list: the existing network folder wins.
  EXPECT_EQ(env.table.Slot(PathSlot::DatabaseLib).PathIndex(), 1);
  EXPECT_EQ(env.table.Slot(PathSlot::DatabaseLib).CurrentPath(), network.string());
  // Not for the internal database: the folder that holds it wins.
  const CPathObj& internal = env.table.Slot(PathSlot::InternalDB);
  EXPECT_EQ(internal.PathIndex(), 2);
  EXPECT_EQ(fs::path(internal.CurrentPath()), env.program / "." / "Data");
  EXPECT_EQ(internal.NumPaths(), 2);
  // An empty value: the default folder, -1 because the settings file is not there yet.
  EXPECT_EQ(env.table.Slot(PathSlot::SettingsFile).PathIndex(), -1);
  EXPECT_EQ(fs::path(env.table.Slot(PathSlot::SettingsFile).FileNameAndPath()), env.userFolder / "Korvi4.ini");
}

TEST(PathObjects, UserFolderControlFileWinsAndLevelFiveTraces) {
  PathEnv env;
  Spit(env.program / "Control.qeb", "[CONTROL FLAGS]\r\nGeneralDebugFlag= 3\r\n");
  SetupGlobalPaths(env.app, env.table);  // creates the user folder
  EXPECT_EQ(env.app.DiagnosticLevel, 3);
  Spit(env.userFolder / "Control.qeb",
       "[CONTROL FLAGS]\r\nGeneralDebugFlag= 5\r\n[SEARCH PATHS]\r\nINIFilePath= " + env.dir.Path().string() + "\r\n");
  SetupGlobalPaths(env.app, env.table);
  EXPECT_EQ(env.app.DiagnosticLevel, 5);
  EXPECT_EQ(env.table.Slot(PathSlot::SettingsFile).CurrentPath(), env.dir.Path().string());
  const std::string trace = Slurp(env.program / "GeneralDebugFile.txt");
  EXPECT_NE(trace.find(" <-> Using" + (env.userFolder / "Control.qeb").string()), std::string::npos);
  EXPECT_NE(trace.find("Key Not Found: LocalUserDataPath"), std::string::npos);
  EXPECT_NE(trace.find("Found Key: INIFilePath"), std::string::npos);
  EXPECT_NE(trace.find("Obj Path Index: 1"), std::string::npos);
  EXPECT_LT(trace.find("LocalUserDataPath"), trace.find("INIFilePath"));
}

TEST(PathObjects, EntriesAndCounts) {
  CPathObj p;
  EXPECT_EQ(p.PathIndex(), -1);
  p.SetUpPathObj("K", "f.dat", "/nowhere", "/prog");
  EXPECT_EQ(p.PathIndex(), 0);
  struct Case {
    const char* list;
    int count;
    const char* second;
  };
  for (const Case& c : {Case{"", 0, ""}, Case{"a", 1, ""}, Case{"a,", 1, ""}, Case{"a, b ,c", 3, "b"},
                        Case{"a,,c", 3, ""}, Case{"a, .\\x", 2, "/prog/./x"}}) {
    p.FullPathString = c.list;
    EXPECT_EQ(p.NumPaths(), c.count) << c.list;
    EXPECT_EQ(fs::path(p.GetPathEntry(2)), fs::path(c.second)) << c.list;
  }
  EXPECT_EQ(p.GetPathEntry(0), "");
  // An empty entry ends the search; the default folder is tried next.
  TempFolder dir;
  Spit(dir.Path() / "c" / "f.dat", "x");
  p.FullPathString = "/nowhere1,," + (dir.Path() / "c").string();
  EXPECT_EQ(p.FindPathToFile(1, false), -1);
  EXPECT_EQ(p.CurrentPath(), "/nowhere");
  p.FullPathString = (dir.Path() / "c").string() + "/";
  EXPECT_EQ(p.FindPathToFile(1, false), 1);
  EXPECT_EQ(fs::path(p.FileNameAndPath()), dir.Path() / "c" / "f.dat");
}

TEST(PathObjects, SupportFileGivesAtMostNineLines) {
  PathEnv env;
  EXPECT_EQ(ReadSupportFileText(env.app), "");
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += "line" + std::to_string(i) + "\n";
  Spit(env.program / "support.fil", twelve);
  std::string expected;
  for (int i = 1; i <= 9; ++i) expected += "line" + std::to_string(i) + "\r\n";
  EXPECT_EQ(ReadSupportFileText(env.app), expected);
}

}  // namespace
}  // namespace korvi::testing
