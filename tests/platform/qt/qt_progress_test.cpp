#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/qt/qt_progress.h"
#include "qt_app.h"

namespace korvi::qt {
namespace {

TEST(QtProgress, YieldRunsEventsSoACancelButtonCanStopTheLoop) {
  korvi::testing::EnsureQtApp();
  int shown = 0;
  QtProgress progress([&](const Progress&) { ++shown; }, 0);
  // A "Cancel" press that arrives through the event loop.
  QTimer::singleShot(0, [&] { progress.RequestCancel(); });
  progress.SetCaption("Running");
  progress.SetText("Iteration 1");
  progress.SetPercent(10);
  EXPECT_EQ(shown, 3);
  int steps = 0;
  while (!progress.Cancelled() && steps < 1000) {
    ++steps;
    progress.Yield();
  }
  EXPECT_TRUE(progress.Cancelled());
  EXPECT_LT(steps, 1000);
}

TEST(QtProgress, YieldsAreThrottled) {
  korvi::testing::EnsureQtApp();
  QtProgress progress({}, 10000);
  for (int i = 0; i < 100; ++i) progress.Yield();
  EXPECT_EQ(progress.EventRounds(), 1);
}

}  // namespace
}  // namespace korvi::qt
