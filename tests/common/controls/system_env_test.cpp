#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/controls/system_env.h"
#include "platform/controls/basic.h"
#include "platform/form.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_messages.h"

namespace korvi {
namespace {

TEST(SystemEnv, InstallationValuesAsText) {
  FixedSystemServices sys;
  sys.installation.Set(regroot::LocalMachine, "SOFTWARE\\Tools", "Path", std::string("C:\\Tools\0", 9));
  sys.installation.Set(regroot::LocalMachine, "SOFTWARE\\Tools", "Count", "256");
  std::string out = "stale";
  EXPECT_TRUE(ReadRegistryValue(sys, regroot::LocalMachine, "SOFTWARE\\Tools", "Path", out));
  EXPECT_EQ(out, "C:\\Tools");
  EXPECT_TRUE(ReadRegistryValue(sys, regroot::LocalMachine, "SOFTWARE\\Tools", "Count", out));
  EXPECT_EQ(out, "256");
  EXPECT_FALSE(ReadRegistryValue(sys, regroot::LocalMachine, "SOFTWARE\\Tools", "Missing", out));
  EXPECT_EQ(out, "");
}

TEST(SystemEnv, NextColorSequenceAndSteps) {
  struct {
    int32_t current;
    int16_t step;
    int32_t next;
  } cases[] = {{0, 0, 255},         {255, 0, 65280},     {65535, 0, 16711680}, {16776960, 0, 16777215},
               {16777215, 0, 0},    {20000000, 0, 0},    {0, 4, 4194303},      {16000000, 4, 0},
               {-5, 4, 68},         {100, 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(GetNextColor(c.current, c.step), c.next) << c.current << " step " << c.step;
}

TEST(SystemEnv, TableRowsFromSetting) {
  struct FakeGrid {
    int32_t rows = 0;
    void SetRows(int32_t r) { rows = r; }
  } g;
  for (auto [setting, rows] : {std::pair<int16_t, int32_t>{0, 51}, {-3, 51}, {100, 101}, {1, 2}}) {
    SetTableGridRows(g, setting);
    EXPECT_EQ(g.rows, rows) << setting;
  }
}

TEST(SystemEnv, OpenWithShellChecksExistenceOnlyWhenAsked) {
  ScriptedMessages messages;
  AppContext ctx;
  ctx.Messages = &messages;
  RecordingHelp help;
  help.openSucceeds = false;
  messages.Expect("Could not find file: /no/such/manual.pdf");
  EXPECT_FALSE(OpenFileWithShell("/no/such/manual.pdf", false, true, help, ctx));
  EXPECT_TRUE(help.documents.empty());
  EXPECT_EQ(messages.Boxes().back().style, msg::Information);
  EXPECT_FALSE(OpenFileWithShell("/no/such/manual.pdf", false, false, help, ctx));  // shell failure, no message
  help.openSucceeds = true;
  EXPECT_TRUE(OpenFileWithShell("https://example.org", true, true, help, ctx));
  EXPECT_EQ(help.documents.size(), 2u);
  EXPECT_EQ(messages.Boxes().size(), 1u);

  messages.Expect("System Information Is Unavailable At This Time");
  StartSystemInformation(help, ctx);
  EXPECT_TRUE(messages.AllShown());
}

TEST(SystemEnv, CursorGoesToControlCentreOrOffset) {
  HeadlessScreen screen;
  Form f("F");
  f.Move(1500, 1500);
  TextBox t("TXT_A");
  f.Add(t);
  t.Move(300, 600, 1500, 300);
  MoveCursorToControl(t, true, false, 0, 150, screen);
  EXPECT_EQ(screen.cursorX, (1500 + 300) / 15 + 50);
  EXPECT_EQ(screen.cursorY, (1500 + 330 + 600) / 15 + 10);
}

}  // namespace
}  // namespace korvi
