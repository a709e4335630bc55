// `korvi --screenshot=out.png` writes a picture of the main window and exits.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>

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

class ScreenshotOption : public ::testing::Test {
 protected:
  void SetUp() override {
    exe = KorviExecutable();
    if (exe.empty()) GTEST_SKIP() << "korvi executable not built";
    dir = scratch.Path();
  }
  korvi::testing::TempFolder scratch{"screenshot"};
  std::filesystem::path exe, dir;
};

TEST_F(ScreenshotOption, OffscreenWritesAPictureOfTheMainWindow) {
  const auto out = dir / "offscreen.png";
  const std::string cmd = "QT_QPA_PLATFORM=offscreen '" + exe.string() + "' --screenshot='" + out.string() +
                          "' '" + (dir / "model.krv").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  QImage image(QString::fromStdString(out.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 800);
  EXPECT_GE(image.height(), 500);
}

TEST_F(ScreenshotOption, UnderXvfbPicturesTheMainWindow) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not installed";
  const auto out = dir / "xvfb.png";
  const std::string cmd = "env -u QT_QPA_PLATFORM QT_STYLE_OVERRIDE=Fusion QT_QPA_PLATFORMTHEME= xvfb-run -a -s "
                          "'-screen 0 1600x1000x24 -dpi 96' '" +
                          exe.string() + "' --screenshot='" + out.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  QImage image(QString::fromStdString(out.string()));
  ASSERT_FALSE(image.isNull());
  // The picture is the main window alone, not the screen around it.
  EXPECT_EQ(image.size(), QSize(1200, 800));
  // Probe: the menu bar row near the top left is light.
  EXPECT_GT(qGray(image.pixel(5, 5)), 150);
}

TEST_F(ScreenshotOption, UnknownOptionIsRefused) {
  const std::string cmd = "QT_QPA_PLATFORM=offscreen '" + exe.string() + "' --no-such-option >/dev/null 2>&1";
  EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
