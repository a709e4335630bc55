#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/qt/qt_services.h"
#include "qt_test_app.h"

namespace korvi::qt {
namespace {

TEST(QtServices, FileFiltersBecomeQtNameFilters) {
  EXPECT_EQ(QtNameFilters("Text (*.txt)|*.txt|Models|*.krv;*.fth|All|*.*"),
            (QStringList{"Text (*.txt)", "Models (*.krv *.fth)", "All (*.*)"}));
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

TEST(QtServices, ScreenAndMeasureWorkInTwips) {
  testing::QtApp();
  QtScreen screen;
  EXPECT_DOUBLE_EQ(screen.TwipsPerPixelX(), 15.0);
  EXPECT_GT(screen.Width(), 0);
  EXPECT_GT(screen.DoubleClickTimeMs(), 0);
  screen.SetMousePointer(pointer::Hourglass);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  screen.SetMousePointer(pointer::Arrow);  // stays one override level
  screen.SetMousePointer(pointer::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  QtTextMeasure m;
  FontSpec f{"Arial", 10};
  Twips one = m.TextWidth("abc", f);
  EXPECT_GT(one, 0);
  EXPECT_FLOAT_EQ(m.TextWidth("abc\r\nab", f), one);
  EXPECT_NEAR(m.TextHeight("a\r\nb", f), 2 * m.TextHeight("a", f), 1.0);
}

TEST(QtServices, ClockDrivesTimersThroughTheEventLoop) {
  testing::QtApp();
  QtClock clock;
  int fired = 0;
  Timer t(clock, 10);
  t.onTimer = [&] {
    if (++fired == 2) t.SetEnabled(false);
  };
  QElapsedTimer guard;
  guard.start();
  while (fired < 2 && guard.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(t.Running());
}

}  // namespace
}  // namespace korvi::qt
