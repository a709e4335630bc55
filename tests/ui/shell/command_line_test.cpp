// The command line is read before anything needs a display: options,
// unknown options, model paths and the linked mode.

#include <gtest/gtest.h>

#include <map>

#include "ui/shell/command_line.h"

namespace korvi::shell {
namespace {

struct LineCase {
  std::vector<std::string> args;
  bool help, version, dump, consoleOnly;
  std::string model, screenshot;
  bool vozir;
  std::string errorFragment;  // empty: accepted
};

TEST(CommandLine, OptionsPathsAndRefusals) {
  const LineCase cases[] = {
      {{}, false, false, false, false, "", "", false, ""},
      {{"--help"}, true, false, false, true, "", "", false, ""},
      {{"-h", "model.krv"}, true, false, false, true, "model.krv", "", false, ""},
      {{"--version"}, false, true, false, true, "", "", false, ""},
      {{"--dump-commands"}, false, false, true, true, "", "", false, ""},
      {{"/home/u/Ünïcødé-模型.krv"}, false, false, false, false, "/home/u/Ünïcødé-模型.krv", "", false, ""},
      {{"--screenshot=out.png", "a b.krv"}, false, false, false, false, "a b.krv", "out.png", false, ""},
      {{"--", "-starts-with-dash.krv"}, false, false, false, false, "-starts-with-dash.krv", "", false, ""},
      {{"one.krv", "two.krv"}, false, false, false, false, "", "", true, ""},
      {{"--no-such-option"}, false, false, false, true, "", "", false, "unknown option --no-such-option"},
      {{"-x", "m.krv"}, false, false, false, true, "m.krv", "", false, "unknown option -x"},
      {{"--screenshot="}, false, false, false, true, "", "", false, "--screenshot needs a file name"},
      {{""}, false, false, false, true, "", "", false, "empty model file name"},
  };
  for (const LineCase& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += "[" + a + "]";
    SCOPED_TRACE(joined);
    const CommandLine cl = ParseCommandLine(c.args);
    EXPECT_EQ(cl.showHelp, c.help);
    EXPECT_EQ(cl.showVersion, c.version);
    EXPECT_EQ(cl.dumpCommands, c.dump);
    EXPECT_EQ(cl.ConsoleOnly(), c.consoleOnly);
    EXPECT_EQ(cl.modelPath, c.model);
    EXPECT_EQ(cl.screenshot, c.screenshot);
    EXPECT_EQ(cl.vozirMode, c.vozir);
    if (c.errorFragment.empty())
      EXPECT_TRUE(cl.error.empty()) << cl.error;
    else
      EXPECT_NE(cl.error.find(c.errorFragment), std::string::npos) << cl.error;
  }
}

TEST(CommandLine, UsageNamesEveryOption) {
  const std::string usage = UsageText("korvi");
  for (const char* option : {"--help", "--version", "--dump-commands", "--screenshot=FILE", "model-file"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLine, DisplayFromPlatformOrDisplayVariables) {
  using Env = std::map<std::string, std::string>;
  const std::pair<Env, bool> cases[] = {
      {{}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
      {{{"DISPLAY", ""}}, false},
  };
  for (const auto& [env, expected] : cases) {
    const bool got = DisplayAvailable([&env](const char* name) {
      auto it = env.find(name);
      return it == env.end() ? std::string() : it->second;
    });
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
}  // namespace korvi::shell
