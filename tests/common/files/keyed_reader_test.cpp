#include "common/files/keyed_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/files/atomic_write.h"
#include "common/files/scrambler.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

using Section = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;

std::vector<Section> SampleSections() {
  return {
      {"[GENERAL]", {{"Title", "Main gas line"}, {"Units", "English"}, {"Digits", "4"}}},
      {"[Language Preferences]", {{"Output Language", "0"}, {"User Language File", ""}}},
      {"[RAW DATA SETS]", {{"Count", "2"}, {"First", "RDS1, 3, feet"}}},
      {"[Solution Control]", {{"FlowTolType", "1"}, {"Relaxation", "0.5"}, {"Note", "a=b"}}},
  };
}

std::string BuildFile(const std::vector<Section>& sections, bool scrambled) {
  const std::string key = GetScrambleKey(LineScrambleKeyKind);
  auto line = [&](const std::string& text) { return (scrambled ? ScrambleLine("E", key, text) : text) + "\r\n"; };
  std::string out;
  for (const Section& s : sections) {
    out += line(s.first);
    for (const auto& [k, v] : s.second) out += line(k + "= " + v);
  }
  return out;
}

TEST(KeyedReader, ReadsEveryKeyOfShuffledSectionsPlainAndScrambled) {
  std::vector<Section> sections = SampleSections();
  std::mt19937 rng(7);
  for (bool scrambled : {false, true}) {
    for (int round = 0; round < 4; ++round) {
      std::vector<Section> fileOrder = sections;
      std::shuffle(fileOrder.begin(), fileOrder.end(), rng);
      std::vector<Section> askOrder = sections;
      std::shuffle(askOrder.begin(), askOrder.end(), rng);

      // Written to disk the way every writer of the program does.
      const testing::TempFolder scratch("keyed");
      const std::filesystem::path path = scratch / ("keyed_" + std::to_string(scrambled) + ".txt");
      ASSERT_TRUE(WriteFileAtomically(path, BuildFile(fileOrder, scrambled)));
      TextInputFile file;
      ASSERT_TRUE(file.Open(path.string()));
      KeyedTextReader reader;
      for (const Section& s : askOrder) {
        int32_t count = -1;
        reader.ReadSectionVariables(file, s.first, count, false, scrambled);
        ASSERT_EQ(count, static_cast<int32_t>(s.second.size())) << s.first << " scrambled " << scrambled;
        int32_t index = 0;
        for (const auto& [k, v] : s.second) {
          std::string value = "<old>", message;
          reader.GetVariableValue(k, index, value, message);
          EXPECT_GT(index, 0) << k;
          EXPECT_EQ(value, v) << k;
        }
      }
    }
  }
}

TEST(KeyedReader, FindLineWrapsAndMatchesTrimmedUpperCase) {
  TextInputFile file;
  file.OpenText("  [first section]  \r\nA=1\r\n[Second]\nB=2\n");
  int16_t status = -1;
  FindLineInFile(file, "[Second]", status);
  EXPECT_EQ(status, FindStatus::Found);
  // At the end now: the search wraps to the start.
  while (!file.AtEnd()) file.ReadLine();
  FindLineInFile(file, "[FIRST SECTION]", status);
  EXPECT_EQ(status, FindStatus::Found);
  EXPECT_EQ(file.ReadLine(), "A=1");
  FindLineInFile(file, " [Second] ", status);
  EXPECT_EQ(status, FindStatus::NotFound);
  EXPECT_TRUE(file.AtEnd());
  FindLineInFile(file, " [Second] ", status);
  EXPECT_EQ(status, FindStatus::NotFound);
  FindLineInFile(file, "[sec", status, true);
  EXPECT_EQ(status, FindStatus::Found);
  EXPECT_EQ(file.ReadLine(), "B=2");
  FindLineInFile(file, "   ", status);
  EXPECT_EQ(status, FindStatus::EmptySearch);
  TextInputFile closed;
  FindLineInFile(closed, "[X]", status);
  EXPECT_EQ(status, FindStatus::Error);
  const testing::TempFolder scratch("keyed");
  EXPECT_FALSE(closed.Open(scratch.Path().string()));  // a folder is no text file
  EXPECT_FALSE(closed.Open((scratch / "no_such_file.txt").string()));
  EXPECT_THROW(closed.ReadLine(), std::runtime_error);
}

TEST(KeyedReader, SectionLinesAndPosition) {
  TextInputFile file;
  file.OpenText(
      "[S]\r\nKey1 = one\r\n\r\nno equals sign\r\n=starts with equals\r\nKey2=a=b\r\n [not a heading\r\n"
      "Empty=\r\n[NEXT]\r\nX=1\r\n");
  KeyedTextReader reader;
  int32_t count = 0;
  reader.ReadSectionVariables(file, "[S]", count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(reader.GetVariableCount(), 3);
  EXPECT_EQ(file.ReadLine(), "[NEXT]");  // left at the start of the next heading
  int32_t index = 0;
  std::string value, message;
  reader.GetVariableValue("key2", index, value, message);
  EXPECT_EQ(value, "a=b");
  reader.GetVariableValue("Empty", index, value, message);
  EXPECT_GT(index, 0);
  EXPECT_EQ(value, "");
  value = "caller's";
  reader.GetVariableValue("Missing", index, value, message);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(value, "caller's");
  EXPECT_EQ(message, "Can't find variable name Missing");

  reader.ReadSectionVariables(file, "[ABSENT]", count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(reader.GetVariableCount(), 0);
}

TEST(KeyedReader, DuplicatesCycleAndTableGrows) {
  std::string text = "[D]\nK=1\nK=2\nK=3\n[G]\n";
  for (int i = 1; i <= 30; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  TextInputFile file;
  file.OpenText(text);
  KeyedTextReader reader;
  int32_t count = 0;
  reader.ReadSectionVariables(file, "[D]", count);
  int32_t index = 0;
  std::string value, message, seen;
  for (int i = 0; i < 4; ++i) {
    reader.GetVariableValue("K", index, value, message);
    seen += value;
  }
  EXPECT_EQ(seen, "1231");

  reader.ReadSectionVariables(file, "[G]", count);
  EXPECT_EQ(count, 30);
  EXPECT_EQ(reader.VariableNames().size(), 51u);  // upper bound 25, then 50
  index = 0;
  for (int i = 1; i <= 30; ++i) {
    reader.GetVariableValue("KEY" + std::to_string(i), index, value, message);
    EXPECT_EQ(index, i);
  }
}

TEST(KeyedReader, TwoReadersAtOnceAndTableCopies) {
  TextInputFile a, b;
  a.OpenText("[A]\nX=from a\n");
  b.OpenText("[B]\nX=from b\n");
  KeyedTextReader ra, rb;
  int32_t count = 0;
  ra.ReadSectionVariables(a, "[A]", count);
  rb.ReadSectionVariables(b, "[B]", count);
  int32_t index = 0;
  std::string value, message;
  ra.GetVariableValue("X", index, value, message);
  EXPECT_EQ(value, "from a");
  rb.GetVariableValue("X", index, value, message);
  EXPECT_EQ(value, "from b");

  std::vector<std::string> names, values;
  ra.GetVariableTable(names, values);
  ASSERT_EQ(names.size(), 2u);
  KeyedTextReader copy;
  copy.LoadVariableTable(1, {"", "y"}, {"", " spaced "});
  copy.GetVariableValue("Y", index, value, message);
  EXPECT_EQ(value, "spaced");
  copy.LoadVariableTable(1, names, values);
  copy.GetVariableValue("x", index, value, message);
  EXPECT_EQ(value, "from a");
  copy.EraseVariableTable();
  EXPECT_EQ(copy.GetVariableCount(), 0);
}

TEST(KeyedReader, IntegerKeyLine) {
  struct Case {
    const char* line;
    int16_t value;
    int16_t status;
  };
  const Case cases[] = {{"Count= 12", 12, 0}, {"Count=2.5", 2, 0},  {"count=3", -7, 1},
                        {"Count 3", -7, 1},   {"Count=abc", -7, 1}, {"Count=40000", -7, 1}};
  for (const Case& c : cases) {
    TextInputFile file;
    file.OpenText(c.line);
    int16_t value = -7, status = -1;
    ReadIntegerKeyLine(file, "Count", value, status);
    EXPECT_EQ(value, c.value) << c.line;
    EXPECT_EQ(status, c.status) << c.line;
  }
}

TEST(Scrambler, RoundTripsAndStoredForm) {
  const std::string key = GetScrambleKey(LineScrambleKeyKind);
  ASSERT_EQ(key.size(), 6u);
  for (char c : key) EXPECT_TRUE(c >= 'A' && c <= 'Z');
  EXPECT_EQ(GetScrambleKey(2), "");

  const std::string line = "Steel, Schedule 40, 2 inch \xe9 ~ a line longer than the key";
  std::string first = ScrambleLine("E", key, line);
  EXPECT_EQ(first.size(), 2 + 2 * line.size());
  EXPECT_EQ(ScrambleLine("D", key, first), line);
  bool differs = false;
  for (int i = 0; i < 5 && !differs; ++i) differs = ScrambleLine("E", key, line) != first;
  EXPECT_TRUE(differs);

  // Every stored character is an upper-case hex digit or a padding blank,
  // and the seed pair never holds a blank.
  std::set<char> allowed = {' '};
  for (char c : std::string("0123456789ABCDEF")) allowed.insert(c);
  bool sawBlankPad = false;
  for (int i = 0; i < 200; ++i) {
    std::string s = ScrambleLine("E", key, "abcdefghijklmnop");
    EXPECT_NE(s[0], ' ');
    for (char c : s) EXPECT_TRUE(allowed.count(c)) << s;
    sawBlankPad = sawBlankPad || s.find(' ', 2) != std::string::npos;
    EXPECT_EQ(ScrambleLine("D", key, s), "abcdefghijklmnop");
  }
  EXPECT_TRUE(sawBlankPad);

  EXPECT_EQ(ScrambleLine("D", key, ""), "");
  EXPECT_EQ(ScrambleLine("D", key, "4F"), "");
  EXPECT_EQ(ScrambleLine("d", key, first), "");
  EXPECT_EQ(ScrambleLine("X", key, line), "");
}

TEST(Scrambler, KnownStoredLine) {
  // Seed 0x05 with key "AB": 'h' (104): (104+5)%255=109 ^ 65 = 44 (0x2C);
  // 'i' (105): (105+44)%255=149 ^ 66 = 215 (0xD7).
  EXPECT_EQ(ScrambleLine("D", "AB", "052CD7"), "hi");
  // A stored code below 16 is a blank and one digit: 'A' (65) after seed 1
  // with key 'B' (66) gives (65 + 1) ^ 66 = 0, stored as " 0".
  EXPECT_EQ(ScrambleLine("D", "B", "01 0"), "A");
}

}  // namespace
}  // namespace korvi
