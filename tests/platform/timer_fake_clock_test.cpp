#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timer.h"

namespace korvi {
namespace {

TEST(FakeClockTimers, DueTimersFireInTimeOrder) {
  FakeClock clock;
  std::vector<std::string> log;
  Timer fast(clock, 250), slow(clock, 1000), off(clock, 100, false);
  fast.onTimer = [&] { log.push_back("f" + std::to_string(clock.NowMs())); };
  slow.onTimer = [&] { log.push_back("s" + std::to_string(clock.NowMs())); };
  off.onTimer = [&] { log.push_back("off"); };
  clock.Advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"f250", "f500", "f750", "f1000", "s1000"}));
  EXPECT_EQ(clock.NowMs(), 1000);
}

TEST(FakeClockTimers, ChangesRestartThePeriodAndHandlersMayStopTimers) {
  FakeClock clock;
  int n = 0;
  Timer t(clock, 100);
  t.onTimer = [&] {
    if (++n == 2) t.SetEnabled(false);
  };
  clock.Advance(50);
  t.SetInterval(100);  // restarts: next at 150
  clock.Advance(99);
  EXPECT_EQ(n, 0);
  clock.Advance(1000);
  EXPECT_EQ(n, 2);  // stopped itself
  t.SetEnabled(true);
  clock.Advance(100);
  EXPECT_EQ(n, 3);
  t.SetInterval(0);
  clock.Advance(1000);
  EXPECT_EQ(n, 3);
  EXPECT_ANY_THROW(t.SetInterval(70000));
}

}  // namespace
}  // namespace korvi
