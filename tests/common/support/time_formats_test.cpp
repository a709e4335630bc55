#include "common/support/time_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/number_conversion.h"

namespace korvi {
namespace {

TEST(TimeFormats, ClockTexts) {
  ScopedRegionalSymbols region(".", ",");
  struct Case {
    double seconds;
    const char* text;
  };
  for (const Case& c : {Case{3725.5, "1:02:05.50"}, Case{45.25, "45.25"}, Case{90061, "1:01:01:01.00"},
                        Case{0.5, ".50"}, Case{61, "1:01.00"}})
    EXPECT_EQ(FormatSecondsAsClock(c.seconds), c.text) << c.seconds;
}

TEST(TimeFormats, ElapsedTimesByLevel) {
  ScopedRegionalSymbols region(".", ",");
  struct Case {
    double time;
    int level;
    int decimals;
    double reference;
    const char* text;
  };
  const double day = 86400, year = 31536000;
  const Case cases[] = {
      {3725.5, 1, -10, 7200, "1:02:05.5"},
      {400 * day, 3, -10, 400 * day, "1y 35d 00:00:00"},
      {12.25, 2, -10, 30, "00:00:12.25"},
      {12.25, 2, -10, 2 * day, "0d 00:00:12.25"},
      {12.25, 3, -10, 2 * year + day, "0y 0d 00:00:12.25"},
      {12.25, 3, -10, 2 * year, "0y 00:00:12.25"},
      {3725.5, 1, 2, 7200, "1:02:05.50"},
      {3725.5, 1, 0, 7200, "1:02:06"},
      {3725.5, 1, 1, 7200, "1:02:05.5"},
      {12.25, 1, -10, 30, "12.25"},
      {75, 1, -10, 90, "1:15"},
      {75, 1, -10, 0, "1:15"},
      {3725.5, 1, -10, 0, "1:02:05.5"},
      {5, 1, -10, 0, "5"},
      {3 * day + 5, 2, -10, 0, "3d 00:00:05"},
  };
  for (const Case& c : cases) {
    const bool days = c.level >= 2, years = c.level >= 3;
    EXPECT_EQ(FormatElapsedTime(c.time, days, years, c.decimals, c.reference), c.text)
        << c.time << " level " << c.level << " decimals " << c.decimals << " reference " << c.reference;
  }
  ScopedRegionalSymbols comma(",", ".");
  EXPECT_EQ(FormatElapsedTime(3725.5, false, false, -10, 7200), "1:02:05,5");
}

TEST(TimeFormats, LabelsAndTimer) {
  EXPECT_EQ(GetTimeFormatLabel(1), "hh:mm:ss");
  EXPECT_EQ(GetTimeFormatLabel(2), "d hh:mm:ss");
  EXPECT_EQ(GetTimeFormatLabel(3), "y d hh:mm:ss");
  EXPECT_EQ(GetTimeFormatLabel(0), "");
  EXPECT_EQ(GetTimeFormatLabel(4), "");
  EXPECT_FLOAT_EQ(GetElapsedSeconds(86390.0f, 5.0f), 15.0f);
  EXPECT_FLOAT_EQ(GetElapsedSeconds(10.0f, 12.5f), 2.5f);

  // A wait that starts just before midnight ends after it.
  float clock = 86399.0f;
  int events = 0;
  WaitSeconds(2.0f, [&] { ++events; }, [&] {
    clock += 0.25f;
    if (clock >= 86400.0f) clock -= 86400.0f;
    return clock;
  });
  EXPECT_GT(events, 0);
  EXPECT_LT(clock, 2.0f);
  EXPECT_GT(clock, 1.0f);
}

}  // namespace
}  // namespace korvi
