#include "common/text/number_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace korvi {
namespace {

struct Region {
  const char* decimal;
  const char* thousands;
};
constexpr Region Point{".", ","};
constexpr Region Comma{",", "."};

struct ConversionCase {
  Region region;
  const char* text;
  bool localize;
  bool firstFieldOnly;
  double single;   // expected TextToSingle
  double dbl;      // expected TextToDouble
  int integer;     // expected TextToInteger
  long long lng;   // expected TextToLong
};

TEST(NumberConversion, ConvertsUnderBothRegions) {
  const ConversionCase cases[] = {
      {Point, "", false, false, 0, 0, 0, 0},
      {Point, "   ", false, false, 0, 0, 0, 0},
      {Point, "None", false, false, 0, 0, 0, 0},
      {Point, "(None)", false, false, 0, 0, 0, 0},
      {Point, "NA", false, false, 0, 0, 0, 0},
      {Point, "12.5 psia", false, false, 12.5, 12.5, 12, 12},
      {Point, "psia 12", false, false, 0, 0, 0, 0},
      {Point, "1,234,567", false, false, 1234567, 1234567, 0, 1234567},
      {Point, "1,5", false, false, 15, 15, 15, 15},
      {Point, "1,234", false, true, 1, 1, 1, 1},
      {Point, "40000", false, false, 40000, 40000, 0, 40000},
      {Point, "40000 ft", false, false, 40000, 40000, 0, 40000},
      {Point, "32767", false, false, 32767, 32767, 32767, 32767},
      {Point, "-32768", false, false, -32768, -32768, -32768, -32768},
      {Point, "3000000000", false, false, 3e9, 3e9, 0, 0},
      {Point, "1E39", false, false, 0, 1e39, 0, 0},
      {Point, "1.5", false, false, 1.5, 1.5, 2, 2},
      {Point, "2.5", false, false, 2.5, 2.5, 2, 2},
      {Point, "3.5", false, false, 3.5, 3.5, 4, 4},
      {Point, "-2.5", false, false, -2.5, -2.5, -2, -2},
      {Point, "1.5E-05", true, false, 1.5e-5, 1.5e-5, 0, 0},
      {Point, "12.5,7", true, true, 12.5, 12.5, 12, 12},
      {Point, "  7  ", false, false, 7, 7, 7, 7},
      {Point, "1D2", false, false, 100, 100, 100, 100},
      {Point, "2.5e1x", false, false, 25, 25, 25, 25},
      {Point, "1 2 3", false, false, 123, 123, 123, 123},
      {Comma, "12.5", true, false, 12.5, 12.5, 125, 125},
      {Comma, "12.5", false, false, 125, 125, 125, 125},
      {Comma, "1.5", false, false, 15, 15, 15, 15},
      {Comma, "1,5", false, false, 1.5, 1.5, 2, 2},
      {Comma, "1.5E-05", true, false, 1.5e-5, 1.5e-5, 0, 0},  // "15E-05" as integer
      {Comma, "12.5,7", true, true, 12, 12, 125, 125},
      {Comma, "0,5", false, false, 0.5, 0.5, 0, 0},
  };
  for (const ConversionCase& c : cases) {
    ScopedRegionalSymbols region(c.region.decimal, c.region.thousands);
    SCOPED_TRACE(std::string("region '") + c.region.decimal + "' text '" + c.text + "'");
    EXPECT_FLOAT_EQ(TextToSingle(c.text, c.localize, c.firstFieldOnly), static_cast<float>(c.single));
    EXPECT_DOUBLE_EQ(TextToDouble(c.text, c.localize, c.firstFieldOnly), c.dbl);
    EXPECT_EQ(TextToInteger(c.text, c.firstFieldOnly), c.integer);
    EXPECT_EQ(TextToLong(c.text, c.firstFieldOnly), c.lng);
  }
}

TEST(NumberConversion, BooleansUnderBothRegions) {
  struct Case {
    Region region;
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {Point, "-1", true},    {Point, "1", true},      {Point, "0.5", true},   {Point, "0", false},
      {Point, "0.0", false},  {Point, "True", true},   {Point, "T", true},     {Point, "yes", true},
      {Point, "No", true},    {Point, "False", false}, {Point, "false", false}, {Point, "F", false},
      {Point, "als", false},  {Point, "", false},      {Point, "   ", false},  {Point, "None", true},
      {Comma, "0,5", false},  {Comma, "-1", true},     {Comma, "0", false},
      {Comma, "0.0", false},  {Comma, "1.5", true},    {Point, "1,000", true},
  };
  for (const Case& c : cases) {
    ScopedRegionalSymbols region(c.region.decimal, c.region.thousands);
    EXPECT_EQ(TextToBoolean(c.text), c.expected) << "'" << c.text << "' region " << c.region.decimal;
  }
  EXPECT_EQ(BooleanToNumberText(1LL), "-1");
  EXPECT_EQ(BooleanToNumberText(-1LL), "-1");
  EXPECT_EQ(BooleanToNumberText(0LL), "0");
  EXPECT_EQ(BooleanToNumberText(true), "-1");
}

TEST(NumberConversion, LocalizeAndStandardizeDecimalPoint) {
  {
    ScopedRegionalSymbols region(",", ".");
    EXPECT_EQ(LocalizeDecimalPoint(" 1.5 "), "1,5");
    EXPECT_EQ(StandardizeDecimalPoint(" 1,5 "), "1.5");
  }
  {
    ScopedRegionalSymbols region(".", ",");
    EXPECT_EQ(LocalizeDecimalPoint(" 1.5 "), " 1.5 ");
    EXPECT_EQ(StandardizeDecimalPoint(" 1.5 "), " 1.5 ");
  }
}

TEST(NumberConversion, ScopedSymbolsRestoreThePreviousOnes) {
  ScopedRegionalSymbols outer(".", ",");
  {
    ScopedRegionalSymbols inner(",", "");
    EXPECT_EQ(DecimalSymbol(), ",");
    EXPECT_EQ(ThousandsSymbol(), "");
    // Without a grouping symbol nothing is removed: '1.5' is not numeric
    // under ',' and reads by its leading number.
    EXPECT_FLOAT_EQ(TextToSingle("1.5"), 1.5f);
  }
  EXPECT_EQ(DecimalSymbol(), ".");
  EXPECT_EQ(ThousandsSymbol(), ",");
}

TEST(NumberConversion, ClampedVariants) {
  struct Case {
    Variant value;
    bool plain;
    int32_t expected;
  };
  const Case longCases[] = {
      {2.5, false, 2},         {2.9999996, false, 3},   {-2.5, false, -2},  {-2.7, false, -2},
      {0.3, false, 0},         {2.9999, false, 2},      {5e9, false, 2147483647},
      {-5e9, false, -2147483646}, {Variant("abc"), false, 0}, {Variant(), false, 0},
      {2.5, true, 2},          {3.5, true, 4},          {2.7, true, 3},     {-5e9, true, -2147483646},
      {Variant("12"), true, 12},
  };
  for (const Case& c : longCases) {
    EXPECT_EQ(VariantToLongClamped(c.value, c.plain), c.expected) << c.value.ToText() << " plain " << c.plain;
  }
  struct IntCase {
    Variant value;
    int16_t expected;
  };
  const IntCase intCases[] = {{40000.0, 32767}, {-40000.0, -32766}, {-32767.0, -32766}, {2.5, 2},
                              {Variant("12"), 12}, {Variant("x"), 0}, {Variant(), 0}};
  for (const IntCase& c : intCases) EXPECT_EQ(VariantToIntegerClamped(c.value), c.expected) << c.value.ToText();
}

TEST(NumberConversion, FileTextOfSingleAndDouble) {
  struct Case {
    double value;
    bool single;
    const char* text;
  };
  const Case cases[] = {
      {0.0, true, "0"},
      {-0.0, true, "0"},
      {1.0, true, "1"},
      {0.5, true, "0.5"},
      {-2.5, true, "-2.5"},
      {180.0, true, "180"},
      {0.1, true, "0.1"},
      {1234567.0, true, "1234567"},
      {12345678.0, true, "1.234568E+07"},
      {10000000.0, true, "1E+07"},
      {16777215.0, true, "1.677722E+07"},
      {0.0001, true, "0.0001"},
      {0.00001, true, "1E-05"},
      {1.5e-5, true, "1.5E-05"},
      {0.001234567, true, "1.234567E-03"},
      {-0.9e30, true, "-9E+29"},
      {1e30, true, "1E+30"},
      {3.14159265358979, false, "3.14159265358979"},
      {0.1, false, "0.1"},
      {1.0 / 3.0, false, "0.333333333333333"},
      {1.0 / 30.0, false, "3.33333333333333E-02"},
      {1e15, false, "1E+15"},
      {123456789012345.0, false, "123456789012345"},
      {1e-100, false, "1E-100"},
  };
  for (const Case& c : cases) {
    if (c.single) {
      EXPECT_EQ(SingleToFileText(static_cast<float>(c.value)), c.text) << c.value;
    } else {
      EXPECT_EQ(DoubleToFileText(c.value), c.text) << c.value;
    }
  }
}

TEST(NumberConversion, FileTextIsRegionIndependentAndReadsBack) {
  const float values[] = {0.5f, 12.75f, -1234.5f, 1.5e-5f, 3.4e38f, 1.17549435e-38f, 0.1f, 7.0f / 3.0f};
  for (Region region : {Point, Comma}) {
    ScopedRegionalSymbols scoped(region.decimal, region.thousands);
    for (float v : values) {
      std::string file = SingleToFileText(v);
      EXPECT_EQ(file.find(','), std::string::npos) << file;
      // Reading the file text with the localize option gives the value back
      // to seven significant digits, and writing it again gives the same text.
      float back = TextToSingle(file, true, false);
      EXPECT_NEAR(back, v, std::fabs(v) * 1e-6f) << file;
      EXPECT_EQ(SingleToFileText(back), file);
    }
    EXPECT_EQ(SingleToText(2.5f), std::string("2") + region.decimal + "5");
    double d = 0.1 + 0.2;
    EXPECT_EQ(DoubleToFileText(TextToDouble(DoubleToFileText(d), true)), DoubleToFileText(d));
  }
}

TEST(NumberConversion, RegionalNumericTest) {
  ScopedRegionalSymbols region(".", ",");
  for (const char* yes : {"1", "-1.5", "+2", " 3.0 ", ".5", "1E5", "1e-5", "2D3"}) EXPECT_TRUE(IsNumericRegional(yes)) << yes;
  for (const char* no : {"", " ", "1.2.3", "abc", "1E", "1x", "E5", "-", "1,5"}) EXPECT_FALSE(IsNumericRegional(no)) << no;
}

TEST(NumberConversion, VariantTextAndComparison) {
  ScopedRegionalSymbols region(",", ".");
  EXPECT_EQ(VariantToText(Variant(2.5)), "2,5");
  EXPECT_EQ(VariantToText(Variant(2.5f)), "2,5");
  EXPECT_EQ(VariantToText(Variant(static_cast<int16_t>(-3))), "-3");
  EXPECT_EQ(VariantToText(Variant("a,b")), "a,b");
  EXPECT_EQ(VariantToText(Variant()), "");
  EXPECT_EQ(CompareVariants(Variant("10"), Variant(9.0)), 1);
  EXPECT_EQ(CompareVariants(Variant("B"), Variant("a")), -1);
  EXPECT_EQ(CompareVariants(Variant(), Variant(0.0)), 0);
  EXPECT_EQ(CompareVariants(Variant(), Variant("")), 0);
  EXPECT_THROW(CompareVariants(Variant("x"), Variant(1.0)), std::invalid_argument);
  EXPECT_TRUE(ZeroIfEmpty(Variant("")).IsNumber());
  EXPECT_EQ(ZeroIfEmpty(Variant("")).ToDouble(), 0.0);
  EXPECT_EQ(ZeroIfEmpty(Variant("0")).ToText(), "0");
  EXPECT_TRUE(ZeroIfEmpty(Variant("0")).IsText());
}

}  // namespace
}  // namespace korvi
