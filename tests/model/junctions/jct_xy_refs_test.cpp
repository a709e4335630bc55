#include "model/junctions/jct_xy_refs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "common/rawdata/raw_data_views.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi {
namespace {

using testing::GiveType;
using testing::JctDataEnv;

// Scenarios by path: 1 "Base", 2 "Base/A", 3 "Base/A/A1", 4 "Base/B".
class FakeTree : public ScenarioTreeView {
 public:
  int16_t current = 1;
  int16_t count = 4;
  std::map<int16_t, std::string> paths = {{1, "Base"}, {2, "Base/A"}, {3, "Base/A/A1"}, {4, "Base/B"}};
  int16_t NumScenarios() const override { return count; }
  int16_t CurrentNumber() const override { return current; }
  std::string FullPath(int16_t s) const override { return paths.at(s); }
  bool IsScenarioADescendantOf(const std::string& path, const std::string& check) const override {
    return path.size() > check.size() && path.compare(0, check.size() + 1, check + "/") == 0;
  }
  int16_t PrunedScenarioIndex(int16_t) const override { return 0; }
  int16_t FindScenarioArrayIndex(int16_t, int16_t, int16_t) const override { return 0; }
  std::string JunctionTypeText(int16_t, int16_t) const override { return {}; }
  void SetRawDataRefForScenarios(int16_t) override {}
};

// A shared set "RDS1" with one point and the given references (tag, scenario).
struct SharedSet {
  CRawDataManager manager;
  FakeTree tree;
  CRawDataSet* set = nullptr;
  explicit SharedSet(const std::vector<std::pair<int16_t, int16_t>>& refs) {
    set = manager.RawDataSet(manager.CreateRawDataSet("RDS1"));
    set->AddXYData(1.0f, 2.0f, 1, CRawDataSet::kAppendPoint);
    for (const auto& [tag, scenario] : refs) manager.AddRawDataReference("RDS1", tag, scenario, 1);
  }
  // The window's edited copy of the set, with one value changed.
  CRawDataSet EditedCopy(float y = 3.0f) const {
    CRawDataSet copy;
    copy.CopyMeFrom(*set);
    copy.RefKey = "RDS1";
    copy.TempObjIndex = 1;
    copy.AddXYData(1.0f, y, 1, 1);
    return copy;
  }
};

struct AskLog {
  std::vector<RawDataChangeQuestion> asked;
  int answer = 0;
  RawDataChangeAsker Asker() {
    return [this](const RawDataChangeQuestion& q) {
      asked.push_back(q);
      return answer;
    };
  }
};

constexpr const char* kKind = "variable loss raw data set";

TEST(JctRawDataEdit, NewSetIsStoredOnlyWithPoints) {
  SharedSet s({});
  AskLog ask;
  CRawDataSet fresh;
  EXPECT_EQ(AskRawDataChangeOption(fresh, kKind, 5, s.manager, s.tree, ask.Asker()), RawDataChange::Nothing);
  fresh.AddXYData(4.0f, 5.0f, 1, CRawDataSet::kAppendPoint);
  const int16_t option = AskRawDataChangeOption(fresh, kKind, 5, s.manager, s.tree, ask.Asker());
  ASSERT_EQ(option, RawDataChange::NewSet);
  ApplyRawDataSetEdit(fresh, option, s.manager, s.tree);
  EXPECT_EQ(fresh.RefKey, "RDS2");
  const CRawDataSet* stored = s.manager.RawDataSet(s.manager.GetDataSetIndex("RDS2"));
  ASSERT_NE(stored, nullptr);
  EXPECT_FLOAT_EQ(stored->YValue(1, 1), 5.0f);
  EXPECT_EQ(stored->NumRefObjects(), 0);
  EXPECT_TRUE(ask.asked.empty());
}

TEST(JctRawDataEdit, OptionsWithoutAQuestion) {
  AskLog ask;
  {
    // Nothing changed: nothing to store, however many users.
    SharedSet s({{5, 1}, {6, 1}, {7, 1}});
    EXPECT_EQ(AskRawDataChangeOption(s.EditedCopy(2.0f), kKind, 5, s.manager, s.tree, ask.Asker()),
              RawDataChange::Nothing);
  }
  {
    // Only this junction uses it: updated in place.
    SharedSet s({{5, 1}});
    CRawDataSet copy = s.EditedCopy();
    const int16_t option = AskRawDataChangeOption(copy, kKind, 5, s.manager, s.tree, ask.Asker());
    ASSERT_EQ(option, RawDataChange::SameSet);
    ApplyRawDataSetEdit(copy, option, s.manager, s.tree);
    EXPECT_FLOAT_EQ(s.set->YValue(1, 1), 3.0f);
    EXPECT_EQ(s.set->NumRefObjects(), 1);
  }
  {
    // Used by this junction here and by others only in other scenarios.
    SharedSet s({{5, 2}, {6, 1}, {7, 4}});
    s.tree.current = 2;
    EXPECT_EQ(AskRawDataChangeOption(s.EditedCopy(), kKind, 5, s.manager, s.tree, ask.Asker()),
              RawDataChange::NewSet);
  }
  {
    // Listing no users: in place without a junction number, asked with one.
    SharedSet s({});
    EXPECT_EQ(AskRawDataChangeOption(s.EditedCopy(), kKind, 0, s.manager, s.tree, ask.Asker()),
              RawDataChange::SameSet);
  }
  EXPECT_TRUE(ask.asked.empty());
}

TEST(JctRawDataEdit, SharedSetAsksTheUser) {
  SharedSet s({{5, 1}, {6, 1}});
  AskLog ask;
  ask.answer = 1;
  EXPECT_EQ(AskRawDataChangeOption(s.EditedCopy(), kKind, 5, s.manager, s.tree, ask.Asker()),
            RawDataChange::SameSetUnlessShared);
  ASSERT_EQ(ask.asked.size(), 1u);
  const RawDataChangeQuestion& q = ask.asked[0];
  EXPECT_EQ(q.Caption, "Raw Data Change Options");
  EXPECT_EQ(q.Prompt,
            "More than one object is using this variable loss raw data set. Any changes made will affect the "
            "current scenario and any children but not ancestors.");
  EXPECT_EQ(q.Options.size(), 3u);
  EXPECT_EQ(q.HelpId, 587);
  ask.answer = 0;
  EXPECT_EQ(AskRawDataChangeOption(s.EditedCopy(), kKind, 5, s.manager, s.tree, ask.Asker()), RawDataChange::NewSet);
  ask.answer = 2;
  EXPECT_EQ(AskRawDataChangeOption(s.EditedCopy(), kKind, 5, s.manager, s.tree, ask.Asker()),
            RawDataChange::KeepWindowOpen);
  ask.answer = -1;
  EXPECT_EQ(AskRawDataChangeOption(s.EditedCopy(), kKind, 5, s.manager, s.tree, ask.Asker()),
            RawDataChange::KeepWindowOpen);
  // One scenario only: no scenario sentence.
  s.tree.count = 1;
  AskRawDataChangeOption(s.EditedCopy(), kKind, 5, s.manager, s.tree, ask.Asker());
  EXPECT_EQ(ask.asked.back().Prompt, "More than one object is using this variable loss raw data set.");
}

TEST(JctRawDataEdit, UpdateEachOneKeepsTheSetUnlessAnAncestorOrSiblingUsesIt) {
  struct Case {
    int16_t current;
    std::vector<std::pair<int16_t, int16_t>> refs;
    bool newSet;
  };
  // clang-format off
  const Case cases[] = {
      {1, {{5, 1}, {6, 4}}, false},          // the base scenario: always in place
      {2, {{5, 2}, {6, 3}}, false},          // the other user lies in a child
      {2, {{5, 2}, {6, 2}}, false},          // both in the current scenario
      {2, {{5, 2}, {6, 1}}, true},           // the parent uses it
      {2, {{5, 2}, {6, 4}}, true},           // a sibling uses it
  };
  // clang-format on
  for (const Case& c : cases) {
    SharedSet s(c.refs);
    s.tree.current = c.current;
    CRawDataSet copy = s.EditedCopy();
    ApplyRawDataSetEdit(copy, RawDataChange::SameSetUnlessShared, s.manager, s.tree);
    EXPECT_EQ(copy.RefKey, c.newSet ? "RDS2" : "RDS1") << c.current;
    EXPECT_FLOAT_EQ(s.set->YValue(1, 1), c.newSet ? 2.0f : 3.0f) << c.current;
  }
  // Any other option stores nothing.
  SharedSet s({});
  CRawDataSet copy = s.EditedCopy();
  ApplyRawDataSetEdit(copy, RawDataChange::KeepWindowOpen, s.manager, s.tree);
  EXPECT_FLOAT_EQ(s.set->YValue(1, 1), 2.0f);
  EXPECT_EQ(s.manager.NumRawDataSets(), 1);
}

// A type holding data set keys of its own (compressor configurations, a
// heat exchanger's heat rate set).
class KeyedType : public CJctType {
 public:
  explicit KeyedType(int16_t type) : CJctType(type, JctTypeDescriptor{}) {}
  std::vector<std::string> keys;
  std::vector<std::string> TypeRawDataKeys() const override { return keys; }
  void SetTypeRawDataKey(int16_t slot, const std::string& key) override {
    keys.at(static_cast<size_t>(slot - 1)) = key;
  }
};

TEST(JctRawDataRefs, RebuildDropsKeysOfMissingSetsAndAddsEachReferenceOnce) {
  JctDataEnv env;
  env.rawData.CreateRawDataSet("RDS1");
  env.rawData.CreateRawDataSet("RDS2");
  CJctCommon& valve = env.Add(8, 11);
  valve.RawDataFileName = "RDS1";
  CJctCommon& gone = env.Add(8, 12);
  gone.RawDataFileName = "RDS9";
  CJctCommon& fan = env.Add(17, 13);
  KeyedType& configs = GiveType<KeyedType>(fan, 17, 17);
  configs.keys = {"None", "RDS2", "RDS8"};
  CJctCommon& hx = env.Add(15, 14);
  KeyedType& heat = GiveType<KeyedType>(hx, 15, 15);
  heat.keys = {""};

  RebuildJctRawDataRefs(env.jcts, 0);
  RebuildJctRawDataRefs(env.jcts, 0);
  EXPECT_EQ(gone.RawDataFileName, "None");
  EXPECT_EQ(valve.RawDataFileName, "RDS1");
  EXPECT_EQ(configs.keys, (std::vector<std::string>{"None", "RDS2", "None"}));
  EXPECT_EQ(heat.keys, (std::vector<std::string>{"None"}));
  const CRawDataSet* rds1 = env.rawData.RawDataSet(1);
  EXPECT_EQ(rds1->NumRefObjects(), 1);
  EXPECT_TRUE(env.rawData.IsObjectReferenced("RDS2", 13));

  // One junction alone: the other references stay.
  CJctCommon& pasted = env.Add(8, 15);
  pasted.RawDataFileName = "RDS1";
  RebuildJctRawDataRefs(env.jcts, pasted.JctIndex());
  EXPECT_EQ(rds1->NumRefObjects(), 2);

  EXPECT_EQ(fan.GetRawDataConfigIndex("RDS2"), 2);
  EXPECT_EQ(fan.GetRawDataConfigIndex("rds2"), 0);
  EXPECT_EQ(valve.GetRawDataConfigIndex("RDS1"), 0);
}

}  // namespace
}  // namespace korvi
