#include "common/files/field_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/number_conversion.h"

namespace korvi {
namespace {

struct Step {
  std::string field;
  int16_t status;
  int32_t position;
};

std::vector<Step> Walk(std::string_view text, int32_t start, int32_t sep, bool trim, int steps) {
  std::vector<Step> out;
  int32_t pos = start;
  std::string field = "<unset>";
  for (int i = 0; i < steps; ++i) {
    int16_t status = 99;
    GetNextField(text, pos, sep, field, status, trim);
    out.push_back({field, status, pos});
  }
  return out;
}

TEST(FieldReader, WalksRecordsFieldByField) {
  struct Case {
    const char* name;
    std::string text;
    int32_t start;
    int32_t sep;
    bool trim;
    std::vector<Step> expected;
  };
  const Case cases[] = {
      {"two fields", "a,b", 0, 0, false, {{"a", 0, 3}, {"b", 0, 4}, {"b", 1, 4}}},
      {"empty middle", "a,,b", 0, 0, false, {{"a", 0, 3}, {"", -1, 4}, {"b", 0, 5}}},
      {"trailing delimiter", "a,", 0, 0, false, {{"a", 0, 3}, {"a", 1, 3}}},
      {"leading delimiter", ",a", 0, 0, false, {{"", -1, 2}, {"a", 0, 3}}},
      {"blank field trimmed", "a,   ,b", 1, 0, true, {{"a", 0, 3}, {"", 0, 7}, {"b", 0, 8}}},
      {"blank field untrimmed", "a,   ,b", 1, 0, false, {{"a", 0, 3}, {"   ", 0, 7}}},
      {"empty text from 0", "", 0, 0, false, {{"", 0, 1}, {"", 1, 1}}},
      {"empty text from 1", "", 1, 0, false, {{"<unset>", 1, 1}}},
      {"negative position", "a,b", -1, 0, false, {{"<unset>", 1, -1}}},
      {"past the end", "a,b", 5, 0, false, {{"<unset>", 1, 5}}},
      {"two blanks split at one", "1  2", 0, 4, false, {{"1", 0, 3}, {"", -1, 4}, {"2", 0, 5}}},
      {"tab kind", "x\ty", 0, 2, false, {{"x", 0, 3}, {"y", 0, 4}}},
  };
  for (const Case& c : cases) {
    std::vector<Step> got = Walk(c.text, c.start, c.sep, c.trim, static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(got[i].field, c.expected[i].field) << c.name << " step " << i;
      EXPECT_EQ(got[i].status, c.expected[i].status) << c.name << " step " << i;
      EXPECT_EQ(got[i].position, c.expected[i].position) << c.name << " step " << i;
    }
  }
}

TEST(FieldReader, LongRecordLinesReadWhole) {
  // Notes and large raw data sets make record lines far longer than the
  // 32,767 characters older readers stopped at; every field must still come
  // back, the last one included.
  const std::string notes(40000, 'x');
  const std::string record = "7," + notes + ",2.5";
  int32_t pos = 0;
  std::string field;
  int16_t status = 0;
  GetNextField(record, pos, 0, field, status, false);
  EXPECT_EQ(field, "7");
  GetNextField(record, pos, 0, field, status, false);
  EXPECT_EQ(status, FieldStatus::Read);
  EXPECT_EQ(field, notes);
  float value = 0;
  GetNextSingleField(record, pos, 0, value, status);
  EXPECT_EQ(status, FieldStatus::Read);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_EQ(pos, static_cast<int32_t>(record.size()) + 1);
}

TEST(FieldReader, TypedFields) {
  ScopedRegionalSymbols region(",", ".");
  const std::string record = "12.5,-3,1.5E-05,-1,abc,,40000";
  int32_t pos = 0;
  int16_t status = 0;
  float s = 0;
  GetNextSingleField(record, pos, 0, s, status);
  EXPECT_FLOAT_EQ(s, 12.5f);  // file text: "." whatever the region
  int32_t l = 0;
  GetNextLongField(record, pos, 0, l, status);
  EXPECT_EQ(l, -3);
  double d = 0;
  GetNextDoubleField(record, pos, 0, d, status);
  EXPECT_DOUBLE_EQ(d, 1.5e-5);
  bool b = false;
  GetNextBooleanField(record, pos, 0, b, status);
  EXPECT_TRUE(b);
  EXPECT_EQ(status, FieldStatus::Read);

  // A field of letters: the 32-bit form fails and stays on the field, the
  // 16-bit form reads it as 0.
  const int32_t atLetters = pos;
  l = 77;
  GetNextLongField(record, pos, 0, l, status);
  EXPECT_EQ(status, FieldStatus::Error);
  EXPECT_EQ(l, 77);
  EXPECT_EQ(pos, atLetters);
  int16_t i = 5;
  GetNextIntegerField(record, pos, 0, i, status);
  EXPECT_EQ(status, FieldStatus::Read);
  EXPECT_EQ(i, 0);

  // An empty field keeps the value and moves on.
  i = 9;
  GetNextIntegerField(record, pos, 0, i, status);
  EXPECT_EQ(status, FieldStatus::Empty);
  EXPECT_EQ(i, 9);
  GetNextIntegerField(record, pos, 0, i, status);
  EXPECT_EQ(i, 0);  // out of 16-bit range reads as 0
  GetNextIntegerField(record, pos, 0, i, status);
  EXPECT_EQ(status, FieldStatus::OutOfText);

  // Kind 4 typed: the whole two-blank delimiter.
  pos = 0;
  const std::string pair = "1  2";
  GetNextSingleField(pair, pos, 4, s, status);
  EXPECT_FLOAT_EQ(s, 1.0f);
  GetNextSingleField(pair, pos, 4, s, status);
  EXPECT_FLOAT_EQ(s, 2.0f);
}

TEST(FieldReader, SkipFields) {
  const std::string record = "a,b,c,d";
  int32_t pos = 1;
  int16_t status = 0;
  EXPECT_EQ(SkipFields(record, 0, 1, status, pos), 1);
  EXPECT_EQ(SkipFields(record, 0, 3, status, pos), 5);
  std::string field;
  GetNextField(record, pos, 0, field, status, true);
  EXPECT_EQ(field, "c");
  SkipFields(record, 0, 5, status, pos);
  EXPECT_EQ(status, FieldStatus::OutOfText);
}

TEST(FieldReader, PairsAndMessages) {
  struct Case {
    const char* text;
    bool ok;
  };
  for (const Case& c : {Case{"1.5,2", true}, Case{"1.5", false}, Case{",2", false}, Case{"1,", false}}) {
    float x = -1, y = -1;
    std::string message = "curve A";
    ParseXYPair(c.text, x, y, message);
    EXPECT_EQ(message, c.ok ? "" : "Can't determine x and y values for curve A") << c.text;
  }
  float v = 0;
  std::string units, message = "Length";
  ParseValueAndUnits("12.5, feet", v, units, message);
  EXPECT_EQ(message, "");
  EXPECT_FLOAT_EQ(v, 12.5f);
  EXPECT_EQ(units, "feet");
  message = "Length";
  ParseValueAndUnits("12.5", v, units, message);
  EXPECT_EQ(message, "Can't determine value and units for Length");
}

TEST(FieldReader, ArrayReaders) {
  {
    std::vector<int16_t> a(11, 0);
    int count = -1;
    int16_t status = 9;
    std::string message = "table";
    ParseIntegerArray("4, 5, 6", 1, count, a, status, message);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(a[1] + a[2] * 10 + a[3] * 100, 654);
  }
  {
    std::vector<int16_t> a(11, 0);
    int count = 0;
    int16_t status = 0;
    std::string message = "table";
    ParseIntegerArray("4, 5, 6", 1, count, a, status, message);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(message, "Not enough data for table");
  }
  {
    std::vector<int16_t> a = {0, 7, 8, 9};
    int count = 3;
    int16_t status = 0;
    std::string message = "t";
    ParseIntegerArray("1,,3", 1, count, a, status, message, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(a, (std::vector<int16_t>{0, 1, 8, 3}));
  }
  {
    std::vector<int32_t> a(4, 0);
    int count = 3;
    int16_t status = 0;
    std::string message = "longs";
    ParseLongArray("1,x,3", 1, count, a, status, message);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(message, "Parsing longs");
  }
  {
    std::vector<float> a(4, 0);
    int count = 0;
    int16_t status = 0;
    std::string message = "s";
    ParseSingleArray("1.5,2.5,3.5", 1, count, a, status, message);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(a[3], 3.5f);
  }
  {
    std::vector<std::string> a(4);
    int count = 3;
    int16_t status = 0;
    std::string message = "names";
    ParseStringArray("a,,c", 1, count, a, status, message);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(message, "Not enough data for names");
  }
  {
    // More fields asked for than the array holds: a parsing failure, not a crash.
    std::vector<std::string> a(3);
    int count = 5;
    int16_t status = 0;
    std::string message = "names";
    ParseStringArray("a,b,c,d,e", 1, count, a, status, message);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(message, "Parsing names");
  }
}

}  // namespace
}  // namespace korvi
