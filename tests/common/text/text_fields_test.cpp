#include <gtest/gtest.h>

#include <string>

#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {
namespace {

const std::string M(1, '\x15');  // the default marker

TEST(NotSpecified, ExactWordsOnly) {
  struct Case {
    const char* text;
    bool specified;
  };
  const Case cases[] = {{"", false},     {"None", false},  {"(None)", false}, {"NA", false},
                        {"none", true},  {"N/A", true},    {" None", true},   {"   ", true},
                        {"NA ", true},   {"0", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsSpecified(c.text), c.specified) << "'" << c.text << "'";
    EXPECT_EQ(IsNotSpecified(c.text), !c.specified) << "'" << c.text << "'";
  }
}

TEST(DelimitedText, NthFieldAcrossSeparatorKinds) {
  struct Case {
    int n;
    const char* text;
    int32_t sep;
    const char* field;
  };
  const Case cases[] = {
      {3, "a, b ,,d", 0, ""}, {2, "a, b ,,d", 0, "b"}, {4, "a, b ,,d", 0, "d"}, {5, "a, b ,,d", 0, ""},
      {0, "a, b ,,d", 0, ""}, {2, "a,b", 9, "b"},      {2, "a b", 1, "b"},      {2, "a\tb", 2, "b"},
      {2, "a\\b", 3, "b"},    {2, "1  2", 4, "2"},     {2, "a/b", 5, "b"},      {2, "a:b", 6, "b"},
      {1, "", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetNthField(c.n, c.text, c.sep), c.field) << c.n << " of '" << c.text << "' kind " << c.sep;
  EXPECT_EQ(GetDelimiter(4), "  ");
  EXPECT_EQ(GetDelimiter(-3), ",");
}

TEST(DelimitedText, ClearNthField) {
  struct Case {
    const char* text;
    int n;
    const char* result;
  };
  const Case cases[] = {{"a,b,c", 2, "a,,c"}, {"a,b,c", 1, ",b,c"}, {"a,b,c", 3, "a,b,"},
                        {"a,b", 4, "a,b"},    {"a,,c", 2, "a,,c"},  {"a,b,", 4, "a,b,"}};
  for (const Case& c : cases) EXPECT_EQ(ClearNthField(c.text, c.n, 0), c.result) << c.text << " n=" << c.n;
}

TEST(DelimitedText, CommaFieldsAndOccurrences) {
  EXPECT_EQ(GetFirstCommaField(",,x,y"), "x");
  EXPECT_EQ(GetFirstCommaField(",,,"), "");
  EXPECT_EQ(GetFirstCommaField("abc"), "abc");
  EXPECT_EQ(GetFirstCommaField(""), "");
  EXPECT_TRUE(IsOnlyCommasFrom("12,,,", 3));
  EXPECT_FALSE(IsOnlyCommasFrom("12,,a", 3));
  EXPECT_TRUE(IsOnlyCommasFrom("12", 5));
  EXPECT_EQ(FindNthOccurrence("a,b,c", ",", 2), 4);
  EXPECT_EQ(FindNthOccurrence("a,b,c", ",", 3), 0);
  EXPECT_EQ(FindNthOccurrence("a,b,c", ",", 0), 0);
  EXPECT_EQ(FindNthOccurrence("aaa", "aa", 2), 2);  // overlapping occurrences count
  EXPECT_EQ(FindLastCharPosition("a\\b\\c", "\\"), 4);
  EXPECT_EQ(FindLastCharPosition("abc", "bc"), 0);
  EXPECT_EQ(CountCharacter("a,b,,c", ","), 3);
  EXPECT_EQ(CountCharacter("a,b", "a,"), 0);
}

TEST(DelimitedText, CutInsertReplace) {
  EXPECT_EQ(RemoveLeftChars("abc", 3), "");
  EXPECT_EQ(RemoveLeftChars("abc", 0), "abc");
  EXPECT_EQ(RemoveLeftChars("abc", 1), "bc");
  for (auto [p, r] : {std::pair{1, "Xabc"}, {2, "aXbc"}, {4, "abcX"}, {0, "Xabc"}, {9, "abcX"}})
    EXPECT_EQ(InsertTextAt("abc", "X", p), r) << p;
  EXPECT_EQ(ReplaceSubstring(" a=1,b=2 ", "b=", "c", true), "a=1,c");
  EXPECT_EQ(ReplaceSubstring(" a=1,b=2 ", "b=", "c", false), "a=1,c2");
  EXPECT_EQ(ReplaceSubstring("b=1,x,b=2,y", "b=", "c", true), "c,x,c,y");
  EXPECT_EQ(ReplaceSubstring("aa", "a", "aa", false), "aaaa");  // replacement never searched again
  EXPECT_EQ(ReplaceSubstring("   ", "a", "b", false), "");
  EXPECT_EQ(RemoveSubstring("x--y--z", "--"), "xyz");
  EXPECT_EQ(StripQuotes("  'quoted text\"  "), "quoted text");
  EXPECT_EQ(StripQuotes("\"\""), "");
  EXPECT_EQ(GetWordAt("go to abc def", 7), "abc");
  EXPECT_EQ(GetWordAt("go to abc", 7), "abc");
  EXPECT_EQ(GetWordAt("go to abc\r\ndef", 7), "abc");
  EXPECT_EQ(GetWordAt("go to abc", 3), " ");
  EXPECT_EQ(GetWordAt("abc", 5), "");
  std::string a = "one", b = "two";
  SwapStrings(a, b);
  EXPECT_EQ(a + b, "twoone");
}

TEST(DelimitedText, ThousandsSeparatorsFollowTheRegion) {
  {
    ScopedRegionalSymbols region(".", ",");
    EXPECT_EQ(RemoveThousandsSeparators("1,234,567.5"), "1234567.5");
  }
  {
    ScopedRegionalSymbols region(",", ".");
    EXPECT_EQ(RemoveThousandsSeparators("1.234.567,5"), "1234567,5");
  }
  {
    ScopedRegionalSymbols region(".", "");
    EXPECT_EQ(RemoveThousandsSeparators("1,234"), "1,234");
  }
}

TEST(FieldEncoding, CommasRoundTrip) {
  EXPECT_EQ(EncodeFieldCommas("a,b"), "a" + M + "b");
  EXPECT_EQ(EncodeFieldCommas(",a"), M + "a");
  EXPECT_EQ(EncodeFieldCommas(" a,b ", "", true), EncodeFieldCommas("a,b"));
  EXPECT_EQ(EncodeFieldCommas("   ", "", true), "");
  EXPECT_EQ(EncodeFieldCommas("", "", false), "");
  EXPECT_EQ(EncodeFieldCommas("a,b", ";"), "a;b");
  for (const char* text : {"Pipe 1, main line", ",,", "no comma", "a,b,c,d", "x"}) {
    std::string encoded = EncodeFieldCommas(text);
    EXPECT_EQ(encoded.find(','), std::string::npos);
    EXPECT_EQ(DecodeFieldCommas(encoded), text);
  }
  EXPECT_EQ(DecodeFieldCommas(" a" + M + "b ", true), "a,b");
}

TEST(FieldEncoding, LineBreaks) {
  const std::string text = "a\r\nb\nc\rd";
  std::string marker;
  std::string encoded = EncodeLineBreaks(text, marker);
  EXPECT_EQ(marker, M);  // the caller sees the default marker
  EXPECT_EQ(encoded, "a" + M + "b" + M + "c" + M + "d");
  EXPECT_EQ(DecodeLineBreaks(encoded, marker), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(EncodeLineBreaks("a\n\rb"), "a" + M + M + "b");
  std::string annotation(1, '\x14');
  EXPECT_EQ(EncodeLineBreaks("x\r\ny", annotation), "x\x14y");
  EXPECT_EQ(DecodeLineBreaks("x\x14y", annotation), "x\r\ny");
  EXPECT_EQ(ReplaceText(" a ", "a", "a", true), " a ");
  EXPECT_EQ(ReplaceText("a-b-c", "-", "", false), "a" + M + "b" + M + "c");
  EXPECT_EQ(BlankOutCommasAndLineBreaks(" a,b "), "a b");
  EXPECT_EQ(BlankOutCommasAndLineBreaks("a,"), "a ");
  EXPECT_EQ(BlankOutCommasAndLineBreaks("a\r\nb"), "a  b");
  EXPECT_EQ(ReplaceLineBreaksWithSpaces("a\r\nb"), "a b");
  EXPECT_EQ(ReplaceLineBreaksWithSpaces("a\n\rb"), "a  b");
}

// Every pass searches again from the first character, so an occurrence that
// a replacement forms with its neighbours is replaced as well.
TEST(FieldEncoding, ReplaceTextSearchesAgainFromTheStart) {
  struct Case {
    const char* text;
    const char* search;
    const char* replacement;
    bool trim;
    std::string expected;
  };
  const Case cases[] = {
      {"a    b", "  ", " ", false, "a b"},        // a run of blanks collapses to one
      {"aaa", "aa", "a", false, "a"},
      {"abb", "ab", "a", false, "a"},             // the new "ab" lies across the replacement
      {"xaab", "ab", "b", false, "xb"},           // ... and before it
      {" 1.234.5 ", ".", ",", true, "1,234,5"},
      {"a\r\n\r\nb", "\r\n", "", false, "a" + M + M + "b"},
      {"none here", "zz", "z", false, "none here"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceText(c.text, c.search, c.replacement, c.trim), c.expected)
        << "'" << c.text << "' '" << c.search << "' -> '" << c.replacement << "'";
}

TEST(TextCase, UpperCaseOfWindows1252) {
  EXPECT_EQ(UpperCase1252("abc xyz [1]"), "ABC XYZ [1]");
  EXPECT_EQ(UpperCase1252("\xe9t\xe9"), "\xc9T\xc9");  // été
  EXPECT_EQ(UpperCase1252("\xf7"), "\xf7");           // division sign stays
  EXPECT_EQ(TrimSpaces(" \ta b\t "), "\ta b\t");
}

}  // namespace
}  // namespace korvi
