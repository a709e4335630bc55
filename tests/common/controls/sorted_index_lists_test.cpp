#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/controls/sorted_index_lists.h"
#include "common/text/number_conversion.h"
#include "platform/controls/basic.h"
#include "platform/controls/tab_control.h"
#include "platform/services.h"

namespace korvi {
namespace {

// A small model: junction and pipe numbers by index, types, selection and registers.
struct FakeModel : ObjectIndexSource {
  std::vector<int16_t> jctNumbers, jctTypes, pipeNumbers;
  std::vector<int16_t> selectedJcts, selectedPipes;
  std::vector<std::pair<int16_t, bool>> jctRegister;  // number, in current scenario
  std::map<int16_t, int16_t> typeCounts;

  const std::vector<int16_t>& Numbers(int32_t kind) const { return kind == 1 ? jctNumbers : pipeNumbers; }
  int16_t ObjectCount(int32_t kind) const override { return static_cast<int16_t>(Numbers(kind).size()); }
  int16_t ObjectNumber(int32_t kind, int16_t i) const override { return Numbers(kind).at(static_cast<std::size_t>(i - 1)); }
  int16_t JunctionType(int16_t i) const override { return jctTypes.at(static_cast<std::size_t>(i - 1)); }
  int16_t JunctionTypeCount(int16_t t) const override {
    auto it = typeCounts.find(t);
    return it == typeCounts.end() ? 0 : it->second;
  }
  std::vector<int16_t> SelectedIndices(int32_t kind) const override { return kind == 1 ? selectedJcts : selectedPipes; }
  int16_t NumTagsUsed(int32_t) const override { return static_cast<int16_t>(jctRegister.size()); }
  int16_t TagNumber(int32_t, int16_t p) const override { return jctRegister.at(static_cast<std::size_t>(p - 1)).first; }
  bool IsTagInCurrentScenario(int32_t, int16_t p) const override { return jctRegister.at(static_cast<std::size_t>(p - 1)).second; }
  int16_t IndexFromNumber(int32_t kind, int16_t number) const override {
    const auto& n = Numbers(kind);
    for (std::size_t i = 0; i < n.size(); ++i)
      if (n[i] == number) return static_cast<int16_t>(i + 1);
    return 0;
  }
};

std::vector<int16_t> Items(const OneBased<int16_t>& l) { return {l.begin(), l.end()}; }

TEST(SortedObjectIndices, ModesListIndicesInNumberOrder) {
  FakeModel m;
  m.jctNumbers = {30, 10, 20, 10};
  m.jctTypes = {5, 17, 5, 2};
  m.typeCounts = {{5, 2}, {17, 1}, {2, 1}};
  m.selectedJcts = {3, 1};
  m.pipeNumbers = {7, 3};
  m.jctRegister = {{30, true}, {40, false}, {10, true}, {5, false}};

  struct Case {
    const char* name;
    int32_t kind, mode;
    int16_t type;
    std::vector<int16_t> expected;
  };
  for (const Case& k : std::vector<Case>{
           {"all junctions, equal numbers by index", 1, 0, 0, {2, 4, 3, 1}},
           {"all pipes", 2, 0, 0, {2, 1}},
           {"selected", 1, 1, 0, {3, 1}},
           {"one type", 1, 3, 5, {3, 1}},
           {"register", 1, 4, 0, {-4, 2, 1, -2}},
       }) {
    int16_t count = -1;
    OneBased<int16_t> list;
    GetSortedObjectIndices(m, k.kind, k.mode, count, list, k.type);
    EXPECT_EQ(count, static_cast<int16_t>(k.expected.size())) << k.name;
    EXPECT_EQ(Items(list), k.expected) << k.name;
  }

  // Mode 2 reorders the caller's list.
  OneBased<int16_t> given;
  given.Add(1);
  given.Add(3);
  given.Add(2);
  int16_t count = 3;
  GetSortedObjectIndices(m, 1, 2, count, given);
  EXPECT_EQ(Items(given), (std::vector<int16_t>{2, 3, 1}));

  // A caller's list sized beyond its count keeps its size and its tail.
  OneBased<int16_t> roomy;
  for (int16_t v : {1, 3, 2, 0, 0}) roomy.Add(v);
  count = 2;
  GetSortedObjectIndices(m, 1, 2, count, roomy);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Items(roomy), (std::vector<int16_t>{3, 1, 2, 0, 0}));
  count = 0;
  GetSortedObjectIndices(m, 1, 2, count, roomy);
  EXPECT_EQ(Items(roomy), (std::vector<int16_t>{3, 1, 2, 0, 0}));
}

TEST(SortedObjectIndices, EmptySelectionsAndBadArgumentsKeepTheList) {
  FakeModel m;
  m.jctNumbers = {30, 10};
  m.jctTypes = {5, 5};
  m.typeCounts = {{5, 2}};
  OneBased<int16_t> list;
  list.Add(9);
  list.Add(8);
  struct Case {
    int32_t kind, mode;
    int16_t type;
    int16_t count;
    std::vector<int16_t> items;
  };
  for (const Case& k : {Case{1, 1, 0, 0, {9, 8}},      // nothing selected: count 0, list untouched
                        Case{1, 3, 6, 0, {}},           // a type without junctions: empty list
                        Case{1, 3, 28, 5, {9, 8}},      // type out of range: nothing changes
                        Case{2, 3, 5, 5, {9, 8}},       // mode 3 with pipes
                        Case{1, 9, 0, 5, {9, 8}},       // unknown mode
                        Case{3, 0, 0, 5, {9, 8}}}) {    // unknown kind
    OneBased<int16_t> l = list;
    int16_t count = 5;
    GetSortedObjectIndices(m, k.kind, k.mode, count, l, k.type);
    EXPECT_EQ(count, k.count) << k.mode << "/" << k.type;
    EXPECT_EQ(Items(l), k.items) << k.mode << "/" << k.type;
  }
  // A stale per-type count larger than the junctions present lists those present.
  m.typeCounts[5] = 4;
  OneBased<int16_t> l;
  int16_t count = 0;
  GetSortedObjectIndices(m, 1, 3, count, l, 5);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Items(l), (std::vector<int16_t>{2, 1}));
}

TEST(ArrayHelpers, SortDoublesAndRemoveDuplicates) {
  std::vector<double> v = {3, 1, 2, 9};
  SortDoubles(v, 3, 0);
  EXPECT_EQ(v, (std::vector<double>{1, 2, 3, 9}));
  SortDoubles(v, 4, 1);
  EXPECT_EQ(v, (std::vector<double>{9, 3, 2, 1}));
  SortDoubles(v, 4, 2);
  EXPECT_EQ(v, (std::vector<double>{9, 3, 2, 1}));

  std::vector<int16_t> d = {4, 2, 4, 1, 2};
  int16_t n = 5;
  RemoveDuplicateIntegers(d, n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(d, (std::vector<int16_t>{4, 2, 1}));
  std::vector<int16_t> e = {7, 7};
  n = 0;
  RemoveDuplicateIntegers(e, n);
  EXPECT_EQ(e.size(), 2u);
}

TEST(NumberTexts, GroupedFormatsAndScaledValues) {
  EXPECT_EQ(GetGroupedNumberFormat(0), "#,##0");
  EXPECT_EQ(GetGroupedNumberFormat(-1), "#,##0");
  EXPECT_EQ(GetGroupedNumberFormat(3), "#,##0.000");
  SetRegionalSymbols(".", ",");
  EXPECT_EQ(FormatScaledValue(1234567, 3, 1, ""), "1,234.6");
  EXPECT_EQ(FormatScaledValue(2.5f, 0, -1, "0.00"), "2.50");
  SetRegionalSymbols(",", ".");
  EXPECT_EQ(FormatScaledValue(1234567, 3, 1, ""), "1.234,6");
  SetRegionalSymbols(".", ",");
}

// A surface whose every character is 100 twips wide.
struct MonoSurface : TextSurface {
  double width;
  explicit MonoSurface(double w) : width(w) {}
  double SurfaceWidth() const override { return width; }
  double TextWidth(std::string_view t) const override { return 100.0 * static_cast<double>(t.size()); }
};

TEST(TextFitting, SplitLinesAndCharacterPositions) {
  struct Case {
    double width;
    std::string text, line, rest;
  };
  for (const Case& k : std::vector<Case>{
           {2000, "  fits whole  ", "fits whole", ""},
           {1000, "the quick brown fox", "the quick", "brown fox"},
           {500, "abcdefghijklmnop qr", "abcdefghijklmno", "p qr"},  // one word wider than the room
           {1000, "", "", ""},
       }) {
    MonoSurface s(k.width + 200);  // margins of 100 each side
    std::string text = k.text, line = "old";
    SplitTextLineToWidth(s, text, line, 100, 100);
    EXPECT_EQ(line, k.line) << k.text;
    EXPECT_EQ(text, k.rest) << k.text;
  }
  EXPECT_EQ(FindNthCharPosition("a,b,c", ",", 1), 2);
  EXPECT_EQ(FindNthCharPosition("a,b,c", ",", -1), 4);
  EXPECT_EQ(FindNthCharPosition("a,b,c", ",", 3), 0);
  EXPECT_EQ(FindNthCharPosition("a,b,c", ",", 0), 0);
  EXPECT_EQ(FindNthCharPosition("a,b,c", ",", -2), 2);
}

TEST(TextFitting, LabelLineCountsCoverTheCaption) {
  FixedMetrics metrics;  // 0.5 em per character: 80 twips at 8 points
  FontSpec font;
  font.size = 8;
  Label label("LBL_Question");
  label.SetWidth(800);  // ten characters
  struct Case {
    bool wrap;
    std::string caption;
    int16_t lines;
  };
  for (const Case& k : std::vector<Case>{
           {false, "a very long caption that would wrap", 1},
           {true, "", 1},
           {true, "short", 1},
           {true, "one two three four", 2},        // "one two " | "three four"
           {true, "aaaa bbbb cccc dddd eeee", 3},
           {true, "abcdefghijklmnopqrstuvwxyz", 1},  // one word wider than the label
           {true, "ab abcdefghijklmnopqrstuvwxyz", 2},
       }) {
    label.SetWordWrap(k.wrap);
    label.SetCaption(k.caption);
    EXPECT_EQ(CountLabelTextLines(label, metrics, font), k.lines) << k.caption;
  }
}

TEST(Tabs, FindByCaptionAndRemoveByKey) {
  TabControl tabs("TAB_Main");
  tabs.AddTab("Transient Data", "a");
  tabs.AddTab("&Transient", "b");
  tabs.AddTab("Cost", "c");
  EXPECT_EQ(FindTabIndexByCaption(tabs, "Transient", false, false), 1);
  EXPECT_EQ(FindTabIndexByCaption(tabs, "Transient", true, true), 1);
  EXPECT_EQ(FindTabIndexByCaption(tabs, " Data ", true, false), 0);
  EXPECT_EQ(FindTabIndexByCaption(tabs, "Data", false, false), -1);
  EXPECT_EQ(FindTabIndexByCaption(tabs, "&Cost", false, true), 2);
  EXPECT_EQ(FindTabIndexByCaption(tabs, "&Cost", false, false), -1);

  tabs.SetTab(2);
  RemoveTabByKey(tabs, "b");
  ASSERT_EQ(tabs.Tabs(), 2);
  EXPECT_EQ(tabs.TabCaption(1), "Cost");
  EXPECT_EQ(tabs.TabKey(1), "c");
  EXPECT_EQ(tabs.Tab(), 1);  // still the Cost tab
  RemoveTabByKey(tabs, "zz");
  EXPECT_EQ(tabs.Tabs(), 2);
  // A tab strip may lose every tab; then no tab is selected.
  RemoveTabByKey(tabs, "c");
  EXPECT_EQ(tabs.Tab(), 0);
  RemoveTabByKey(tabs, tabs.TabKey(0));
  EXPECT_EQ(tabs.Tabs(), 0);
  EXPECT_EQ(tabs.Tab(), -1);
}

}  // namespace
}  // namespace korvi
