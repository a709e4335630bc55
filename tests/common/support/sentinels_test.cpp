#include "common/support/sentinels.h"

#include <gtest/gtest.h>

#include <string>

namespace korvi {
namespace {

TEST(Sentinels, MarkersAndBoundsAreProducts) {
  const double factors[7][2] = {{-0.1, -0.15}, {-1.0, -1.05}, {-0.7, -0.75}, {-0.9, -0.95},
                                {-0.8, -0.85}, {-0.6, -0.65}, {-0.5, -0.55}};
  volatile double ten30 = 1e30;
  for (int kind = 0; kind <= 6; ++kind) {
    EXPECT_EQ(UndefinedValue(kind, false), factors[kind][0] * ten30) << kind;
    EXPECT_EQ(UndefinedValue(kind, true), factors[kind][1] * ten30) << kind;
  }
  for (int kind : {7, -1, 100}) {
    EXPECT_EQ(UndefinedValue(kind, false), 0.0);
    EXPECT_EQ(UndefinedValue(kind, true), 0.0);
  }
}

TEST(Sentinels, TextsByBand) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {UndefinedValue(5, false), "See Optimization"},
      {UndefinedValue(2, false), "See Losses"},
      {UndefinedValue(4, false), "No Solution"},
      {UndefinedValue(3, false), "N/A"},
      {UndefinedValue(1, false), "See General"},
      {UndefinedValue(5, true), "See Losses"},  // a bound falls into the band below it
      {UndefinedValue(1, true), ""},
      {12.5, "See Optimization"},
      {UndefinedValue(0, false), "See Optimization"},
      {UndefinedValue(6, false), "See Optimization"},
  };
  for (const Case& c : cases) EXPECT_EQ(UndefinedValueText(c.value), c.text) << c.value;
  EXPECT_EQ(GetNotApplicableText(), "N/A");
}

TEST(Sentinels, BandsSurviveSinglePrecision) {
  const char* texts[7] = {nullptr, "See General", "See Losses", "N/A", "No Solution", "See Optimization", nullptr};
  for (int kind = 1; kind <= 5; ++kind) {
    const float marker = static_cast<float>(UndefinedValue(kind, false));
    const double widened = static_cast<double>(marker);
    EXPECT_EQ(UndefinedValueText(widened), texts[kind]) << kind;
    EXPECT_TRUE(IsUndefined(marker)) << kind;
    EXPECT_TRUE(IsUndefined(widened)) << kind;
    EXPECT_FALSE(IsPresentValue(marker)) << kind;
    EXPECT_EQ(marker, UndefinedValueSingle(kind, false));
  }
  const float noValue = UndefinedValueSingle(0, false);
  EXPECT_FALSE(IsUndefined(noValue));   // kind 0 lies above its own bound
  EXPECT_FALSE(IsPresentValue(noValue));  // and is not a present value
  EXPECT_TRUE(IsPresentValue(0.0f));
  EXPECT_FALSE(IsPresentValue(-1e29f));  // the marker itself, typed in
  EXPECT_TRUE(IsPresentValue(-0.99e29f));
  EXPECT_FALSE(IsUndefined(-1e29));
  EXPECT_TRUE(IsUndefined(UndefinedValue(0, true)));
}

}  // namespace
}  // namespace korvi
