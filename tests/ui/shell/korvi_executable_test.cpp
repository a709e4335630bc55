// The korvi executable: the command line is read before any display is
// needed, bad input gets a usage text and a nonzero exit, and
// --screenshot writes a picture of the main window with its menus,
// toolbars (with icons) and status bar.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace {

std::filesystem::path KorviExecutable() {
  // Tests run in <build>/tests; the executable is <build>/ui/korvi.
  for (const char* candidate : {"../ui/korvi", "ui/korvi"}) {
    std::filesystem::path p = std::filesystem::absolute(candidate);
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

struct RunResult {
  int exitCode;
  std::string output;  // stdout and stderr
};

RunResult RunShell(const std::string& command) {
  RunResult r{-1, {}};
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), static_cast<int>(buf.size()), pipe.get())) r.output += buf.data();
  const int status = pclose(pipe.release());
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class KorviExecutable_ : public ::testing::Test {
 protected:
  void SetUp() override {
    exe = KorviExecutable();
    if (exe.empty()) GTEST_SKIP() << "korvi executable not built";
    dir = scratch.Path();
  }
  //! An environment without any display and with a scratch home.
  std::string NoDisplay() const {
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME='" + dir.string() + "' ";
  }
  korvi::testing::TempFolder scratch{"korvi-exe"};
  std::filesystem::path exe, dir;
};

TEST_F(KorviExecutable_, CommandLineCasesWithoutADisplay) {
  struct Case {
    std::string args;
    int exitCode;
    std::string fragment;
  };
  const Case cases[] = {
      {"--help", 0, "Usage: korvi [options] [model-file]"},
      {"-h", 0, "--dump-commands"},
      {"--version", 0, "QEB Korvi Version 4.0"},
      {"--dump-commands", 0, "band MainMenu id 980 type menubar"},
      {"--no-such-option", 2, "unknown option --no-such-option"},
      {"--no-such-option model.krv", 2, "Usage:"},
      {"'" + (std::filesystem::path(KORVI_SOURCE_DIR) / "data/examples/example.krv").string() + "'", 1,
       "no display is available"},
      {"", 1, "no display is available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = RunShell(NoDisplay() + "'" + exe.string() + "' " + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_NE(r.output.find(c.fragment), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Aborted"), std::string::npos) << r.output;
  }
}

TEST_F(KorviExecutable_, OffscreenWritesAPictureOfTheMainWindow) {
  const auto out = dir / "offscreen.png";
  const RunResult r = RunShell("HOME='" + dir.string() + "' QT_QPA_PLATFORM=offscreen '" + exe.string() +
                         "' --screenshot='" + out.string() + "' '" + KORVI_SOURCE_DIR +
                         "/data/examples/example.krv'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  QImage image(QString::fromStdString(out.string()));
  ASSERT_FALSE(image.isNull());
  // The offscreen screen is 800 x 800: the window fits within it.
  EXPECT_LE(image.width(), 800);
  EXPECT_GE(image.width(), 600);
}

TEST_F(KorviExecutable_, UnderXvfbThePictureFitsTheScreenWithMenusIconsAndStatusBar) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not installed";
  const auto out = dir / "xvfb.png";
  const RunResult r = RunShell("env -u QT_QPA_PLATFORM HOME='" + dir.string() +
                         "' QT_STYLE_OVERRIDE=Fusion QT_QPA_PLATFORMTHEME= xvfb-run -a -s "
                         "'-screen 0 1600x1000x24 -dpi 96' '" +
                         exe.string() + "' --screenshot='" + out.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  QImage image(QString::fromStdString(out.string()));
  ASSERT_FALSE(image.isNull());
  // First start: the window takes most of the 1600 x 1000 screen, never more.
  EXPECT_GT(image.width(), 1200);
  EXPECT_LE(image.width(), 1600);
  EXPECT_GT(image.height(), 800);
  EXPECT_LE(image.height(), 1000);
  // The menu bar row near the top left is light.
  EXPECT_GT(qGray(image.pixel(5, 5)), 150);
  // The toolbar rows hold coloured icons, not only grey text.
  int coloured = 0;
  for (int y = 20; y < 90; ++y)
    for (int x = 0; x < 600; ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - qBlue(p)) > 60 || std::abs(qGreen(p) - qBlue(p)) > 60) ++coloured;
    }
  EXPECT_GT(coloured, 50);
  // The status bar at the bottom is not the grey window area above it.
  const QRgb area = image.pixel(image.width() / 2, image.height() / 2);
  const QRgb status = image.pixel(image.width() / 2, image.height() - 8);
  EXPECT_NE(qGray(area), qGray(status));
}

}  // namespace
