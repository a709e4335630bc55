#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/headless/scripted_progress.h"
#include "platform/system_services.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

XdgSystemServices::EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
  return [vars](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(XdgSystemServices, FoldersFollowXdgRules) {
  struct Case {
    std::map<std::string, std::string> env;
    const char *user, *local, *common;
  };
  for (const Case& c : {
           Case{{{"HOME", "/home/ann"}}, "/home/ann/.config", "/home/ann/.local/share", "/usr/local/share"},
           Case{{{"HOME", "/home/ann"},
                 {"XDG_CONFIG_HOME", "/cfg"},
                 {"XDG_DATA_HOME", "/data"},
                 {"XDG_DATA_DIRS", "/opt/share:/usr/share"}},
                "/cfg", "/data", "/opt/share"},
           // Relative and empty values are ignored, as the XDG rules say.
           Case{{{"HOME", "/h"}, {"XDG_CONFIG_HOME", "rel"}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ":x:/s"}},
                "/h/.config", "/h/.local/share", "/s"},
       }) {
    XdgSystemServices s({}, FakeEnv(c.env));
    EXPECT_EQ(s.UserAppDataFolder(), c.user);
    EXPECT_EQ(s.LocalAppDataFolder(), c.local);
    EXPECT_EQ(s.CommonAppDataFolder(), c.common);
  }
}

TEST(XdgSystemServices, InstallationValuesComeFromOurSettingsFile) {
  testing::TempFolder tmp;
  auto file = tmp.Path() / "installation.ini";
  {
    std::ofstream(file, std::ios::binary)
        << "; installation values\r\n"
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvi\\4.0]\r\n"
           "InstallPath = /opt/korvi\r\n"
           "Seats=dword:256\r\n"
           "Flags=dword:0xFFFFFFFF\r\n"
           "Broken=dword:12x\n"
           "[HKEY_CURRENT_USER\\Software\\Korvi]\n"
           "Name=Ann\n";
  }
  XdgSystemServices s(file, FakeEnv({{"HOME", "/h"}}));
  const uint32_t hklm = regroot::LocalMachine;
  EXPECT_EQ(s.ReadInstallationValue(hklm, "SOFTWARE\\Korvi\\4.0", "InstallPath"), "/opt/korvi");
  EXPECT_EQ(s.ReadInstallationValue(hklm, "software\\korvi\\4.0", "installpath"), "/opt/korvi");
  EXPECT_EQ(s.ReadInstallationValue(hklm, "SOFTWARE\\Korvi\\4.0", "Seats"), "256");
  EXPECT_EQ(s.ReadInstallationValue(hklm, "SOFTWARE\\Korvi\\4.0", "Flags"), "-1");
  EXPECT_EQ(s.ReadInstallationValue(hklm, "SOFTWARE\\Korvi\\4.0", "Broken"), std::nullopt);
  EXPECT_EQ(s.ReadInstallationValue(hklm, "SOFTWARE\\Korvi\\4.0", "Missing"), std::nullopt);
  EXPECT_EQ(s.ReadInstallationValue(regroot::CurrentUser, "Software\\Korvi", "Name"), "Ann");
  EXPECT_EQ(s.ReadInstallationValue(hklm, "Software\\Korvi", "Name"), std::nullopt);

  XdgSystemServices none(tmp.Path() / "absent.ini", FakeEnv({}));
  EXPECT_EQ(none.ReadInstallationValue(hklm, "SOFTWARE\\Korvi\\4.0", "InstallPath"), std::nullopt);
}

TEST(XdgSystemServices, WorkingFolderIsReadNotChanged) {
  auto before = std::filesystem::current_path();
  XdgSystemServices s;
  EXPECT_EQ(s.WorkingFolder(), before);
  (void)s.UserAppDataFolder();
  EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(ScriptedProgress, CancelsAndPausesOnTheScriptedYield) {
  ScriptedProgress p;
  p.CancelAfterYields(3);
  p.PauseAfterYields(1, 1);
  p.SetCaption("Running");
  p.SetText("Iteration 1");
  p.SetPercent(140);
  EXPECT_EQ(p.Percent(), 100);
  int steps = 0;
  std::vector<bool> paused;
  while (!p.Cancelled() && steps < 10) {
    ++steps;
    p.Yield();
    paused.push_back(p.Paused());
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(paused, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(p.Caption(), "Running");
  EXPECT_EQ(p.Texts(), std::vector<std::string>{"Iteration 1"});
  p.Reset();
  EXPECT_FALSE(p.Cancelled());
}

}  // namespace
}  // namespace korvi
