#include "common/text/number_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/support/sentinels.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"

namespace korvi {
namespace {

OutputPrefsRecord Prefs(int16_t alignment = 0, int16_t exponential = 0, int16_t limit = 6, int16_t digits = 4) {
  OutputPrefsRecord p;
  p.ColumnAlignment = alignment;
  p.UseExponential = exponential;
  p.MagnitudeLimit = limit;
  p.Digits = digits;
  return p;
}

TEST(NumberFormat, LoneValuesWithDefaults) {
  ScopedRegionalSymbols region(".", ",");
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{123.456, "123.5"},     {0.0123, "0.01230"},         {0.00123, "1.230E-03"},
                        {1234567, "1,234,567"}, {123456789, "123,456,789"},  {1.5e9, "1.500E+09"},
                        {0, "0.000"},           {-2.5, "-2.500"},            {1, "1.000"},
                        {-0.9e30, "-9.000E+29"}};
  for (const Case& c : cases) EXPECT_EQ(FormatOutputNumber(c.value, c.value, c.value, -1, Prefs()), c.text) << c.value;
}

TEST(NumberFormat, ColumnsByAlignment) {
  ScopedRegionalSymbols region(".", ",");
  struct Case {
    int16_t alignment;
    double max, min, value;
    const char* text;
  };
  const Case cases[] = {
      {0, 1234.5, 0.05, 1234.5, "1,234.50000"},
      {0, 1234.5, 0.05, 0.05, "0.05000"},
      {0, 5e6, 0.01, 100, "1.000E+02"},
      {3, 5e6, 0.01, 100, "1.000E+02"},
      {2, 5e6, 0.01, 100, "100.0"},
      {2, 5e6, 0.01, 5e6, "5.000E+06"},
      {0, 50000, 0.001, 50000, "50,000.000000"},
      {0, 50000, 0.001, 0.001, "0.001000"},
      {3, 50000, 0.001, 50000, "5.000E+04"},
      {2, 50000, 0.001, 50000, "50,000"},
      {2, 50000, 0.001, 0.05, "0.05000"},
      {2, 50000, 0.001, 0.001, "1.000E-03"},
      {1, 0, 0, 12345678, "12,345,678"},
      {1, 0, 0, 123456789, "1.235E+08"},
      {1, 0, 0, 0, "0.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOutputNumber(c.value, c.max, c.min, -1, Prefs(c.alignment)), c.text)
        << "alignment " << c.alignment << " value " << c.value;
  }
  EXPECT_EQ(OutputNumberPattern(1, 1234.5, 0.05, -1, Prefs()), "#,##0.00000");
  EXPECT_EQ(OutputNumberPattern(1, 50000, 0.001, -1, Prefs()), "##,##0.000000");
  EXPECT_EQ(OutputNumberPattern(5, 5, 5, 1, Prefs()), "0");
  EXPECT_EQ(OutputNumberPattern(5e9, 5e9, 5e9, 1, Prefs()), "0.E+00");
  EXPECT_EQ(FormatOutputNumber(12.5, 12.5, 12.5, -1, Prefs(0, 1)), "1.250E+01");
  EXPECT_EQ(FormatOutputNumber(12.5, 12.5, 12.5, -1, Prefs(1, 1)), "1.250E+01");
  EXPECT_EQ(FormatOutputNumber(12.5, 12.5, 12.5, 6, Prefs()), "12.5000");
}

TEST(NumberFormat, RegionalSymbolsInTheText) {
  ScopedRegionalSymbols region(",", ".");
  EXPECT_EQ(FormatOutputNumber(1234.5, 1234.5, 0.05, -1, Prefs()), "1.234,50000");
  EXPECT_EQ(FormatOutputNumber(0.00123, 0.00123, 0.00123, -1, Prefs()), "1,230E-03");
}

TEST(NumberFormat, Decades) {
  struct Case {
    double x;
    int decade;
  };
  for (const Case& c : {Case{1000, 3}, Case{999.99, 3}, Case{999.9, 2}, Case{0.01, -2}, Case{0.00999, -3},
                        Case{1, 0}, Case{-250, 2}})
    EXPECT_EQ(DecadeOf(c.x), c.decade) << c.x;
}

TEST(NumberFormat, MaxMinMagnitude) {
  double mx = -1, mn = -1;
  GetMaxMinMagnitude({0, 0, -5, 20}, 3, mx, mn);
  EXPECT_EQ(mx, 20);
  EXPECT_EQ(mn, 5);
  const double na = UndefinedValue(UndefinedKind::NotApplicable);
  GetMaxMinMagnitude({0, na, 0, UndefinedValue(UndefinedKind::NoValue, true)}, 3, mx, mn);
  EXPECT_EQ(mx, 0);
  EXPECT_EQ(mn, 1e30);
}

TEST(NumberFormat, SignificantDigitTexts) {
  ScopedRegionalSymbols region(".", ",");
  struct Case {
    const char* text;
    int n, mode;
    const char* result;
  };
  const Case cases[] = {{"-0.00123456", 5, 1, "-1.2346E-3"}, {"9.99996", 4, 0, "10.00"}, {"0.56789", 4, 0, "0.5679"},
                        {"123.456", 4, 0, "123.5"},          {"12345.6", 4, 0, "1.235E+4"}, {"0.05", 3, 0, "5.00E-2"},
                        {"9999.7", 4, 0, "1.000E+4"}};
  for (const Case& c : cases) EXPECT_EQ(FormatToSignificantDigits(c.text, c.n, c.mode), c.result) << c.text;
}

TEST(NumberFormat, RoundToSignificantDigits) {
  struct Case {
    double value;
    int mode, n;
    double result;
  };
  const Case cases[] = {{1234.5, 0, 2, 1200}, {1234.5, 1, 2, 1300},     {1250, 0, 2, 1300},
                        {0.012345, 0, 3, 0.0123}, {0.012345, 1, 3, 0.0124}, {-5, 0, 2, -5},
                        {0, 1, 2, 0},         {1200, 1, 2, 1200}};
  for (const Case& c : cases)
    EXPECT_NEAR(RoundToSignificantDigits(c.value, c.mode, c.n), c.result, 1e-12 * std::max(1.0, c.result)) << c.value;
}

TEST(NumberPattern, PatternLanguage) {
  ScopedRegionalSymbols region(".", ",");
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {{0, "##", ""},          {5, "00", "05"},         {5.5, "#0.##", "5.5"},
                        {5, "00.##", "05."},    {0.5, "##.00", ".50"},   {1234567, "#,##0", "1,234,567"},
                        {-0.001, "0.00", "0.00"}, {-1.5, "0.0", "-1.5"}, {12.25, "0.E+00", "1.E+01"},
                        {0.000123, "0.0E-00", "1.2E-04"}, {1234, "0.0E-00", "1.2E03"}, {99999, "0", "99999"}};
  for (const Case& c : cases) EXPECT_EQ(FormatNumberPattern(c.value, c.pattern), c.text) << c.pattern << " " << c.value;
  EXPECT_EQ(FormatSinglePattern(0.1f, "0.##########"), "0.1");
}

}  // namespace
}  // namespace korvi
