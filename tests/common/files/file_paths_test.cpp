#include "common/files/file_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/atomic_write.h"
#include "common/files/text_file.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FilePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.Path();
    fs::create_directories(root_ / "work");
    system_.user = root_ / "user";
    system_.local = root_ / "local";
    system_.common = root_ / "common";
    system_.working = root_ / "work";
    ctx_.System = &system_;
    ctx_.ProgramFolder = (root_ / "program").string();
    ctx_.ApplicationTitle = "Vesker Korvi";
    ctx_.VersionNumberText = "4.0";
  }

  std::string S(const fs::path& p) const { return p.string(); }

  testing::TempFolder scratch_{"paths"};
  fs::path root_;
  FixedSystemServices system_;
  AppContext ctx_;
};

struct Paths : SearchPathSource {
  std::string CurrentPath(int index) const override { return index == 2 ? "/data/db/" : "/data/other"; }
};

TEST_F(FilePathsTest, BuildFilePathByLocation) {
  Paths paths;
  ctx_.PathObjects = &paths;
  ctx_.ModelFilePath = S(root_ / "models" / "Plant.krv");
  const std::string sep(1, PathSeparator);
  EXPECT_EQ(BuildFilePath(ctx_, "  FRENCH.DAT  ", FileLocation::ProgramFolder), ctx_.ProgramFolder + sep + "FRENCH.DAT");
  EXPECT_EQ(BuildFilePath(ctx_, "BATCH.LOG", FileLocation::WorkingFolder), S(root_ / "work") + sep + "BATCH.LOG");
  EXPECT_EQ(BuildFilePath(ctx_, "a.txt", FileLocation::ModelFolder), S(root_ / "models") + sep + "a.txt");
  EXPECT_EQ(BuildFilePath(ctx_, "x.dat", FileLocation::SearchPath, 2), "/data/db/x.dat");
  EXPECT_EQ(BuildFilePath(ctx_, "x.dat", FileLocation::SearchPath, 0), "/data/other/x.dat");
  ctx_.ProgramFolder = "C:\\";
  EXPECT_EQ(BuildFilePath(ctx_, "f.txt", FileLocation::ProgramFolder), "C:\\f.txt");
  EXPECT_EQ(BuildFilePath(ctx_, "sub/f.txt", FileLocation::ProgramFolder), "C:\\sub/f.txt");
}

TEST_F(FilePathsTest, AppDataFoldersAreCreatedLevelByLevel) {
  const std::string user = GetAppDataFolder(ctx_, ShellFolder::AppData);
  EXPECT_EQ(fs::path(user), root_ / "user" / "Vesker Engineering" / "Vesker Korvi" / "4.0");
  EXPECT_TRUE(fs::is_directory(user));
  EXPECT_EQ(GetAppDataFolder(ctx_, ShellFolder::AppData), user);  // existing folder
  EXPECT_EQ(fs::path(GetAppDataFolder(ctx_, ShellFolder::LocalAppData)),
            root_ / "local" / "Vesker Engineering" / "Vesker Korvi" / "4.0");
  EXPECT_EQ(fs::path(BuildFilePath(ctx_, "Korvi4.ini", FileLocation::CommonAppData)),
            root_ / "common" / "Vesker Engineering" / "Vesker Korvi" / "4.0" / "Korvi4.ini");
  EXPECT_EQ(GetAppDataFolder(ctx_, 5), "");
  EXPECT_EQ(GetSpecialFolderPath(ctx_, 5), "(error)");
  EXPECT_EQ(GetSpecialFolderPath(ctx_, ShellFolder::AppData), S(root_ / "user"));

}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(FilePathsTest, WithoutSystemServicesTheXdgFoldersServe) {
  ScopedEnv config("XDG_CONFIG_HOME", S(root_ / "xdg-config"));
  ScopedEnv data("XDG_DATA_HOME", S(root_ / "xdg-data"));
  ScopedEnv shared("XDG_DATA_DIRS", S(root_ / "xdg-shared") + ":/usr/share");
  AppContext bare;
  bare.ApplicationTitle = "Vesker Korvi";
  bare.VersionNumberText = "4.0";
  const fs::path product = fs::path("Vesker Engineering") / "Vesker Korvi" / "4.0";
  EXPECT_EQ(fs::path(BuildFilePath(bare, "Korvi4.ini", FileLocation::UserAppData)),
            root_ / "xdg-config" / product / "Korvi4.ini");
  EXPECT_TRUE(fs::is_directory(root_ / "xdg-config" / product));
  EXPECT_EQ(fs::path(BuildFilePath(bare, "a.dat", FileLocation::LocalAppData)), root_ / "xdg-data" / product / "a.dat");
  EXPECT_EQ(fs::path(BuildFilePath(bare, "b.dat", FileLocation::CommonAppData)),
            root_ / "xdg-shared" / product / "b.dat");
  EXPECT_EQ(GetSpecialFolderPath(bare, ShellFolder::AppData), S(root_ / "xdg-config"));
}

TEST_F(FilePathsTest, AFileIsNeverPlacedInTheRootFolderByDefault) {
  struct Case {
    const char* what;
    int location;
    const char* message;
  };
  ctx_.ProgramFolder.clear();
  ctx_.ModelFilePath = "Untitled";
  const Case cases[] = {
      {"unknown code", 5, "Unknown file location code 5 for the file x.txt."},
      {"no program folder", FileLocation::ProgramFolder, "the program folder is not known"},
      {"untitled model", FileLocation::ModelFolder, "the model's folder is not known"},
      {"no search paths", FileLocation::SearchPath, "the search path is not known"},
      {"no Windows folder", FileLocation::WindowsFolder, "the Windows folder is not known"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      const std::string path = BuildFilePath(ctx_, " x.txt ", c.location);
      ADD_FAILURE() << "placed at " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("x.txt"), std::string::npos) << e.what();
    }
  }
  // A model saved in the root folder keeps its folder.
  ctx_.ModelFilePath = "/Plant.krv";
  EXPECT_EQ(BuildFilePath(ctx_, "a.txt", FileLocation::ModelFolder), "/a.txt");
  // The trace skips a file it cannot place under error trapping.
  WriteDebugLine(ctx_, "line", "trace.txt", 5);
  ctx_.ErrorTrappingOn = false;
  EXPECT_THROW(WriteDebugLine(ctx_, "line", "trace.txt", 5), std::runtime_error);
}

TEST(PathText, ParentFileNameAndShortening) {
  const std::string sep(1, PathSeparator);
  struct Parent {
    const char* path;
    std::string parent;
  };
  const Parent parents[] = {{"C:\\a\\b.krv", "C:\\a"}, {"C:\\a\\b\\", "C:\\a"}, {"C:\\b.krv", "C:"},
                            {"b.krv", sep},           {"/home/u/m.krv", "/home/u"}, {"/m.krv", sep}};
  for (const Parent& p : parents) EXPECT_EQ(GetParentFolder(p.path), p.parent) << p.path;

  struct Name {
    const char* path;
    const char* name;
  };
  const Name names[] = {{"C:\\a\\b.krv", "b.krv"}, {"C:b.krv", "b.krv"},  {"b.krv", "b.krv"},
                        {"C:\\a\\b\\", "b\\"},     {"/x/y.txt", "y.txt"}, {"x", "x"}, {"", ""}};
  for (const Name& n : names) EXPECT_EQ(GetFileNameFromPath(n.path), n.name) << n.path;

  struct Short {
    const char* path;
    int max;
    const char* text;
  };
  const Short shorts[] = {
      {"C:\\Projects\\Gas\\Main\\Line\\Flow.krv", 20, "C:\\...\\Line\\Flow.krv"},
      {"C:\\short.krv", 20, "C:\\short.krv"},
      {"relative\\folder\\and\\a\\long\\name.krv", 10, "relative\\folder\\and\\a\\long\\name.krv"},
      {"\\\\server\\share\\folder\\deep\\file.krv", 24, "\\\\server\\...\\file.krv"},
      {"\\\\server", 3, "\\\\server"},
      {"C:\\a\\averyveryverylongname.krv", 10, "C:\\...\\averyveryverylongname.krv"},
      {"/home/user/projects/gas/Plant.krv", 20, "/.../gas/Plant.krv"},
  };
  for (const Short& s : shorts) EXPECT_EQ(ShortenPathText(s.path, s.max), s.text) << s.path;
  EXPECT_EQ(std::string(ShortenPathText("C:\\Projects\\Gas\\Main\\Line\\Flow.krv", 20)).size(), 20u);
}

TEST_F(FilePathsTest, ExistenceAndDeletion) {
  const fs::path file = root_ / "work" / "exists.txt";
  std::ofstream(file) << "x";
  EXPECT_TRUE(FileExists(S(file)));
  EXPECT_TRUE(FileExists("  " + S(file) + "  "));
  {
    std::ifstream held(file);  // a file this program holds open
    EXPECT_TRUE(FileExists(S(file)));
  }
  EXPECT_FALSE(FileExists(S(root_ / "work")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(S(root_ / "missing.txt")));
  DeleteFileIfExists(S(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_NO_THROW(DeleteFileIfExists(S(file)));
  EXPECT_NO_THROW(DeleteFileIfExists(""));
}

TEST_F(FilePathsTest, DebugLinesAppend) {
  WriteDebugLine(ctx_, "Calling Setup");
  WriteDebugLine(ctx_, "Leaving Setup");
  const std::string text = ReadAll(root_ / "work" / "GeneralDebugFile.txt");
  EXPECT_NE(text.find(" <-> Calling Setup\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 19), "<-> Leaving Setup\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  WriteDebugLine(ctx_, "to another", "trace.txt", FileLocation::ProgramFolder);  // folder missing: skipped
  ctx_.ErrorTrappingOn = false;
  EXPECT_THROW(WriteDebugLine(ctx_, "to another", "trace.txt", FileLocation::ProgramFolder), std::runtime_error);
  std::ostringstream open;
  WriteDebugLine(open, "given file");
  EXPECT_NE(open.str().find(" <-> given file\r\n"), std::string::npos);
}

TEST_F(FilePathsTest, CopyLinesUntilStopText) {
  TextInputFile in;
  in.OpenText("one\r\ntwo\nEND OF FILE x\nafter\n");
  std::ostringstream out;
  EXPECT_TRUE(CopyLinesUntil(in, out, "END OF FILE"));
  EXPECT_EQ(out.str(), "one\r\ntwo\r\n");
  EXPECT_EQ(in.ReadLine(), "after");

  const fs::path file = root_ / "work" / "embedded.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "a\r\nb\r\n"));
  std::ostringstream all;
  EXPECT_TRUE(CopyLinesUntil(S(file), all, ""));
  EXPECT_EQ(all.str(), "a\r\nb\r\n");
  std::ostringstream none;
  EXPECT_FALSE(CopyLinesUntil(S(root_ / "nope.txt"), none, ""));
  EXPECT_THROW(CopyLinesUntil(S(root_ / "nope.txt"), none, "", false), std::runtime_error);
}

TEST_F(FilePathsTest, AtomicWriterReplacesOrKeepsTheOldFile) {
  const fs::path target = root_ / "work" / "model.krv";
  ASSERT_TRUE(WriteFileAtomically(target, "old\r\n"));
  {
    AtomicFileWriter w(target);
    ASSERT_TRUE(w.IsOpen());
    EXPECT_EQ(w.TemporaryPath().parent_path(), target.parent_path());
    w.WriteLine("half written");
    // Abandoned without Commit: the old content stays, no temporary remains.
  }
  EXPECT_EQ(ReadAll(target), "old\r\n");
  {
    AtomicFileWriter w(target);
    w.WriteLine("[SECTION]");
    w.Stream() << "Key= " << 5 << "\r\n";
    EXPECT_TRUE(w.Commit());
    EXPECT_FALSE(w.Commit());
  }
  EXPECT_EQ(ReadAll(target), "[SECTION]\r\nKey= 5\r\n");
  int entries = 0;
  for (const auto& e : fs::directory_iterator(root_ / "work")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);

  std::string error;
  EXPECT_FALSE(WriteFileAtomically(root_ / "no such folder" / "x.txt", "x", &error));
  EXPECT_NE(error.find("x.txt"), std::string::npos);
}

struct Launcher : TextEditorLauncher {
  std::string openWindow;
  bool starts = true;
  bool fails = false;
  std::vector<std::string> opened;
  bool TopLevelWindowExists(std::string_view title) const override { return title == openWindow; }
  bool OpenTextEditor(std::string_view path) override {
    if (fails) throw std::runtime_error("shell failure");
    if (starts) opened.emplace_back(path);
    return starts;
  }
};

TEST_F(FilePathsTest, OpenInNotepadMessages) {
  ScriptedMessages messages;
  ctx_.Messages = &messages;
  const fs::path file = root_ / "work" / "notes.txt";
  std::ofstream(file) << "x";
  struct Case {
    std::string path;
    std::string openWindow;
    bool starts, fails;
    std::vector<std::string> texts;
    size_t launches;
  };
  const Case cases[] = {
      {S(root_ / "missing.txt"), "", true, false, {S(root_ / "missing.txt") + " does not exist."}, 0},
      {S(file), "", true, false, {}, 1},
      {S(file), "notes.txt - Notepad", true, false, {"File already open. Opened into new Notepad."}, 1},
      {S(file), "", false, false, {"Could not find Notepad in the path."}, 0},
      {S(file), "", true, true, {"Unknown error opening notepad."}, 0},
  };
  size_t shown = 0;
  for (const Case& c : cases) {
    for (const std::string& t : c.texts) messages.Expect(t);
    Launcher launcher;
    launcher.openWindow = c.openWindow;
    launcher.starts = c.starts;
    launcher.fails = c.fails;
    OpenInNotepad(ctx_, c.path, launcher);
    EXPECT_TRUE(messages.AllShown()) << c.path;
    EXPECT_EQ(launcher.opened.size(), c.launches) << c.path;
    shown += c.texts.size();
    ASSERT_EQ(messages.Boxes().size(), shown);
    if (!c.texts.empty()) {
      EXPECT_EQ(messages.Boxes().back().text, c.texts.back());
    }
  }
  EXPECT_EQ(messages.Beeps(), 1);
  EXPECT_EQ(messages.Boxes()[0].title, "Vesker Korvi");
}

}  // namespace
}  // namespace korvi
