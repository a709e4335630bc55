// The recent-file list: its order, its captions and its settings section.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/support/app_context.h"
#include "files/recent_files.h"
#include "files/settings/settings_file.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

RecentFiles List(std::vector<std::string> e) {
  RecentFiles r;
  for (int i = 1; i <= 4; ++i) r.SetEntry(i, e[static_cast<size_t>(i - 1)]);
  return r;
}

std::vector<std::string> Entries(const RecentFiles& r) { return {r.Entry(1), r.Entry(2), r.Entry(3), r.Entry(4)}; }

TEST(RecentFiles, Order) {
  struct Case {
    std::vector<std::string> before;
    std::string added;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {{"A", "B", "C", "D"}, "c", {"c", "A", "B", "D"}},
      {{"A", "B", "C", "D"}, "N", {"N", "A", "B", "C"}},
      {{"A", "", "C", "D"}, "N", {"N", "A", "C", "C"}},
      {{"A", "B", "", ""}, "untitled", {"A", "B", "", ""}},
  };
  for (const Case& c : cases) {
    RecentFiles r = List(c.before);
    r.AddToRecentFiles(c.added);
    EXPECT_EQ(Entries(r), c.after);
  }
}

TEST(RecentFiles, Captions) {
  const RecentFiles r = List({"C:\\Models\\a.krv", "C:\\Other\\b.krv", "D:\\x\\c.krv", "nofolder.krv"});
  EXPECT_EQ(r.Caption(1, "C:\\Models", true), "&1 a.krv");
  EXPECT_EQ(r.Caption(2, "C:\\Models", true), "&2 \\Other\\b.krv");
  EXPECT_EQ(r.Caption(3, "C:\\Models", true), "&3 D:\\x\\c.krv");
  EXPECT_EQ(r.Caption(4, "C:\\Models", true), "");
}

TEST(RecentFiles, SectionRoundTrip) {
  TempFolder dir;
  AppContext app;
  SettingsFile settings(app, (dir.Path() / "Korvi4.ini").string());
  const RecentFiles r = List({"C:\\m\\a.krv", "", "C:\\m\\c.krv", ""});
  ASSERT_TRUE(r.Write(settings, " C:\\m "));
  std::ifstream in(dir.Path() / "Korvi4.ini", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), " \r\n[Last Files]\r\n1=C:\\m\\a.krv\r\n3=C:\\m\\c.krv\r\nLastWorkingDir=C:\\m\r\n \r\n");
  RecentFiles back = List({"x", "y", "z", "w"});
  back.Read(settings);
  EXPECT_EQ(Entries(back), (std::vector<std::string>{"C:\\m\\a.krv", "y", "C:\\m\\c.krv", "w"}));
}

}  // namespace
}  // namespace korvi::testing
