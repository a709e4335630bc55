#include "common/text/scenario_deltas.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/files/field_reader.h"

namespace korvi {
namespace {

using namespace scenario_action;

// A record layout as an object class would walk it: an id, three single
// fields of modes 1, 0 and 2, a counted table of two columns, and a last
// field of mode 1.
struct Builder {
  struct Origin {
    int16_t kind, slot;
    std::string scenario;
  };
  struct Sink : DataOriginSink {
    std::vector<Origin> marks;
    void SetDataOrigin(int16_t kind, int16_t slot, const std::string& s) override { marks.push_back({kind, slot, s}); }
  } sink;
  int32_t changeFlag = 2;

  std::string Run(int16_t action, const std::string& current, const std::string& parent) {
    int32_t cp = 0, pp = 0;
    int16_t cs = 0, ps = 0;
    std::string cur, par;
    GetNextField(current, cp, 0, cur, cs, true);
    GetNextField(parent, pp, 0, par, ps, true);
    std::string line = cur;
    changeFlag = 2;
    auto field = [&](int16_t mode) {
      std::string c, p;
      int16_t s1 = 0, s2 = 0;
      GetNextField(current, cp, 0, c, s1, true);
      GetNextField(parent, pp, 0, p, s2, true);
      int32_t kind = 0;
      AppendScenarioField(action, line, c, p, kind, changeFlag, s1, s2, mode);
    };
    field(field_mode::DashWhenEqual);
    field(field_mode::EmptyWhenEqual);
    field(field_mode::AlwaysWritten);
    {
      std::string c, p;
      int16_t s1 = 0, s2 = 0;
      GetNextField(current, cp, 0, c, s1, true);
      GetNextField(parent, pp, 0, p, s2, true);
      int16_t curCount = 0, parCount = 0, mode = 0;
      PrepareScenarioTableCounts(action, 2, curCount, cp, current, parCount, pp, parent, 0, c, p,
                                 s1 != FieldStatus::Read, mode, 0);
      int32_t kind = 0;
      AppendScenarioField(action, line, c, p, kind, changeFlag, s1, s2, mode);
      AppendScenarioTableFields(action, 2, 7, 2, line, curCount, cp, current, parCount, pp, parent, 0, changeFlag,
                                "Child", mode, false, -999, &sink);
    }
    field(field_mode::DashWhenEqual);
    return line;
  }
};

TEST(ScenarioDeltas, SingleFieldRules) {
  struct Case {
    int16_t action, mode;
    const char* cur;
    const char* par;
    int16_t curStatus, parStatus;
    const char* appended;
    int32_t kind;
  };
  const std::vector<Case> cases = {
      {BuildDelta, 1, "5", "5", 0, 0, ",-5", kFieldKindParent},
      {BuildDelta, 2, "5", "5", 0, 0, ",5", kFieldKindOwn},
      {BuildDelta, 0, "5", "5", 0, 0, ",", kFieldKindParent},
      {BuildDelta, 0, "6", "5", 0, 0, ",6", kFieldKindOwn},
      {BuildDelta, 1, "-6", "5", 0, 0, ",+-6", kFieldKindOwn},    // negative own value escaped
      {BuildDelta, 1, "+-6", "5", 0, 0, ",++-6", kFieldKindOwn},
      {BuildDelta, 0, "-6", "5", 0, 0, ",-6", kFieldKindOwn},
      {Rebuild, 1, "-5.2", "3", 0, 0, ",3", kFieldKindParent},     // mark of stored files
      {Rebuild, 0, "-5.2", "3", 0, 0, ",-5.2", kFieldKindOwn},
      {Rebuild, 1, "+-5.2", "3", 0, 0, ",-5.2", kFieldKindOwn},     // escaped negative kept
      {Rebuild, 1, "++-5.2", "3", 0, 0, ",+-5.2", kFieldKindOwn},
      {Rebuild, 1, "+5", "3", 0, 0, ",+5", kFieldKindOwn},
      {Rebuild, 1, "", "3", -1, 0, ",3", kFieldKindParent},         // empty: parent
      {Rebuild, 2, "x", "3", 1, 0, ",3", kFieldKindParent},         // current line ran out
      {Rebuild, 2, "x", "3", 1, 1, "", 0},                          // both ran out: nothing
      {CompareDelta, 1, "5", "5", 0, 0, ",-5", kFieldKindParent},
      {7, 1, "5", "4", 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    std::string line = "L";
    int32_t kind = 0, flag = 2;
    AppendScenarioField(c.action, line, c.cur, c.par, kind, flag, c.curStatus, c.parStatus, c.mode);
    EXPECT_EQ(line, std::string("L") + c.appended) << c.action << " " << c.mode << " '" << c.cur << "'";
    EXPECT_EQ(kind, c.kind) << c.cur;
    EXPECT_EQ(flag, c.kind == kFieldKindOwn ? 1 : 2) << c.cur;
  }
}

TEST(ScenarioDeltas, CountedTables) {
  Builder b;
  const std::string parent = "9,a,b,c,2,1,2,3,4,z";
  // Equal table: "-2" and four empty cells.
  std::string delta = b.Run(BuildDelta, "9,a,b,c,2,1,2,3,4,z", parent);
  EXPECT_EQ(delta, "9,-a,,c,-2,,,,,-z");
  EXPECT_EQ(b.changeFlag, 1);  // the mode-2 field counts as own
  // Rebuilt against a parent whose table has grown since: the parent's rows.
  EXPECT_EQ(b.Run(Rebuild, delta, "9,a,b,c,3,1,2,3,4,5,6,z"), "9,a,b,c,3,1,2,3,4,5,6,z");
  // "-0": the parent's rows, nothing skipped.
  EXPECT_EQ(b.Run(Rebuild, "9,-a,,c,-0,-z", parent), "9,a,b,c,2,1,2,3,4,z");
  // A table of another row count is written and rebuilt in full.
  delta = b.Run(BuildDelta, "9,a,b,c,1,-7,8,z", parent);
  EXPECT_EQ(delta, "9,-a,,c,1,-7,8,-z");
  EXPECT_EQ(b.Run(Rebuild, delta, parent), "9,a,b,c,1,-7,8,z");
  // Same shape, one cell changed: every cell written, negatives kept.
  delta = b.Run(BuildDelta, "9,a,b,c,2,1,-2,3,4,z", parent);
  EXPECT_EQ(delta, "9,-a,,c,2,1,-2,3,4,-z");
  EXPECT_EQ(b.Run(Rebuild, delta, parent), "9,a,b,c,2,1,-2,3,4,z");
  // Comparison deltas write an equal table empty.
  EXPECT_EQ(b.Run(CompareDelta, "9,a,b,c,2,1,2,3,4,z", parent), "9,-a,,c,,,,,,-z");
  // An empty parent line: every table differs, every field is own.
  EXPECT_EQ(b.Run(BuildDelta, "9,a,b,c,1,5,6,z", ""), "9,a,b,c,1,5,6,z");
  // A short current line takes the parent's values for the missing fields.
  EXPECT_EQ(b.Run(Rebuild, "9,x", parent), "9,x,b,c,2,1,2,3,4,z");
}

TEST(ScenarioDeltas, DataOriginsOfARebuild) {
  Builder b;
  b.Run(RebuildWithOrigin, "9,-a,,c,1,-7,8,-z", "9,a,b,c,2,1,2,3,4,z");
  ASSERT_EQ(b.sink.marks.size(), 1u);
  EXPECT_EQ(b.sink.marks[0].kind, 2);
  EXPECT_EQ(b.sink.marks[0].slot, 7);
  EXPECT_EQ(b.sink.marks[0].scenario, "Child");
  b.sink.marks.clear();
  b.Run(Rebuild, "9,-a,,c,1,-7,8,-z", "9,a,b,c,2,1,2,3,4,z");
  EXPECT_TRUE(b.sink.marks.empty());
}

// Rebuilding a child line from its delta against the parent line gives the
// child line back, for random lines.  Documented exceptions, kept out of the
// generated values: a field that is empty in the child but not in the parent
// cannot be stored as a difference (an empty stored field means "parent"),
// and fields hold no commas or surrounding blanks (record fields are encoded
// and trimmed by their writers).
TEST(ScenarioDeltas, PropertyRebuildRestoresChildLines) {
  std::mt19937 rng(1234);
  const std::vector<std::string> pool = {"0", "1", "-1", "2.5", "-2.5", "abc", "-abc", "+-3", "++-4",
                                         "+5", "-0", "None", "x y", "1E+30", "-1E+30", "%DEL%A"};
  auto pick = [&] { return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)]; };
  struct Parts {
    std::vector<std::string> fields;  // the four single fields
    std::vector<std::string> cells;   // the table, two cells a row
  };
  auto makeParts = [&] {
    Parts p;
    for (int i = 0; i < 4; ++i) p.fields.push_back(pick());
    const int rows = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int i = 0; i < rows * 2; ++i) p.cells.push_back(pick());
    return p;
  };
  auto join = [](const Parts& p) {
    std::string line = "4," + p.fields[0] + "," + p.fields[1] + "," + p.fields[2];
    line += "," + std::to_string(p.cells.size() / 2);
    for (const auto& c : p.cells) line += "," + c;
    return line + "," + p.fields[3];
  };
  Builder b;
  for (int trial = 0; trial < 3000; ++trial) {
    const Parts parentParts = makeParts();
    Parts childParts = makeParts();
    if (trial % 3 == 0) childParts.cells = parentParts.cells;        // equal tables
    if (trial % 5 == 0) childParts.fields[0] = parentParts.fields[0];  // equal dash-marked field
    const std::string parent = join(parentParts);
    const std::string child = trial % 7 == 0 ? parent : join(childParts);
    const std::string delta = b.Run(BuildDelta, child, parent);
    EXPECT_EQ(b.Run(Rebuild, delta, parent), child) << "parent " << parent << "\ndelta  " << delta;
  }
}

TEST(ScenarioDeltas, KeyedRowsWithRemovalMarks) {
  std::string line;
  int32_t cp = 0, pp = 0, flag = 2;
  MergeScenarioTableRows(BuildDelta, 1, true, false, 1, line, cp, "2,A,B", pp, "2,B,C", 0, flag, "S", 9999, 9999);
  EXPECT_EQ(line, ",2,A,%DEL%C");
  EXPECT_EQ(flag, 1);
  line.clear();
  cp = pp = 0;
  MergeScenarioTableRows(Rebuild, 1, true, false, 1, line, cp, "2,A,%DEL%C", pp, "2,B,C", 0, flag, "S", 9999, 9999);
  EXPECT_EQ(line, ",2,A,B");
}

TEST(ScenarioDeltas, KeyedRowsWithoutRemovalMarksAndNames) {
  std::string line;
  int32_t cp = 0, pp = 0, flag = 2;
  // Child row k1 equals the parent's and is left out; k2 changed; k3 new.
  MergeScenarioTableRows(BuildDelta, 2, false, true, 2, line, cp, "2,Tbl,k1,1,k2,9", pp, "2,Tbl,k1,1,k2,2", 0, flag,
                         "S", 9999, 9999);
  EXPECT_EQ(line, ",1,,k2,9");
  EXPECT_EQ(flag, 1);
  line.clear();
  cp = pp = 0;
  MergeScenarioTableRows(Rebuild, 2, false, true, 2, line, cp, "1,,k2,9", pp, "2,Tbl,k1,1,k2,2", 0, flag, "S", 9999,
                         9999);
  EXPECT_EQ(line, ",2,Tbl,k2,9,k1,1");  // the row the child lacks reappears
  // A single "%ALL%" row replaces the parent's table.
  line.clear();
  cp = pp = 0;
  MergeScenarioTableRows(Rebuild, 2, false, false, 2, line, cp, "1,%ALL%,5", pp, "2,k1,1,k2,2", 0, flag, "S", 9999,
                         9999);
  EXPECT_EQ(line, ",1,%ALL%,5");
  line.clear();
  cp = pp = 0;
  flag = 2;
  MergeScenarioTableRows(BuildDelta, 2, false, false, 2, line, cp, "1,%ALL%,5", pp, "1,%ALL%,5", 0, flag, "S", 9999,
                         9999);
  EXPECT_EQ(line, ",0");
  EXPECT_EQ(flag, 2);
  // Unreadable counts on both sides contribute nothing, not even a count;
  // data versions below 2 have no table at all.
  line = "X";
  cp = 1;  // past the end of an empty line
  pp = 0;  // an empty first field
  MergeScenarioTableRows(Rebuild, 2, false, false, 2, line, cp, "", pp, ",", 0, flag, "S", 9999, 9999);
  EXPECT_EQ(line, "X");
  cp = pp = 0;
  MergeScenarioTableRows(Rebuild, 1, false, false, 2, line, cp, "1,a,b", pp, "1,a,b", 0, flag, "S", 1.5f, 1.0f);
  EXPECT_EQ(line, "X");
}

}  // namespace
}  // namespace korvi
