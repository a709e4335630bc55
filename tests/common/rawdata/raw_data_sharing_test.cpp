#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_test_views.h"

namespace korvi {
namespace {

// Live junctions by index (index = number for simplicity) and the template
// junction loaded per scenario from a table of raw data keys.
class Junctions : public JunctionDataView {
 public:
  struct Jct {
    int16_t type = 8;
    std::string key = "None";
    std::vector<std::string> configKeys;  // compressors
    std::string data;                      // what a copy transfers
  };
  std::map<int16_t, Jct> live;
  std::map<std::pair<int16_t, int16_t>, Jct> perScenario;  // (scenario, number)
  Jct templ;
  std::vector<std::string> copies;

  int16_t GetJctIndexFromNumber(int16_t n) const override { return live.count(n) ? n : int16_t{0}; }
  int16_t JctNumber(int16_t index) const override { return index; }
  int16_t JctType(int16_t index) const override { return live.at(index).type; }
  void SetJctDataOrigin(int16_t s, int16_t number) override {
    auto it = perScenario.find({s, number});
    if (it != perScenario.end()) templ = it->second;
  }
  std::string TemplateRawDataFileName() const override { return templ.key; }
  int16_t TemplateNumConfigs() const override { return static_cast<int16_t>(templ.configKeys.size()); }
  std::string TemplateConfigRawDataFileName(int16_t k) const override {
    return templ.configKeys.at(static_cast<std::size_t>(k - 1));
  }
  void CopyJunctionData(int16_t target, int16_t source) override {
    live[target].data = live[source].data;
    copies.push_back("data " + std::to_string(target));
  }
  void SetRawDataFileName(int16_t index, const std::string& key) override { live[index].key = key; }
  int16_t GetRawDataConfigIndex(int16_t index, const std::string& key) const override {
    const auto& keys = live.at(index).configKeys;
    for (std::size_t k = 0; k < keys.size(); ++k)
      if (keys[k] == key) return static_cast<int16_t>(k + 1);
    return 0;
  }
  void CopyCompressorConfigFrom(int16_t target, int16_t, int16_t config) override {
    copies.push_back("config " + std::to_string(target) + "/" + std::to_string(config));
  }
  void SetConfigRawDataFileName(int16_t index, int16_t config, const std::string& key) override {
    live[index].configKeys.at(static_cast<std::size_t>(config - 1)) = key;
  }
};

struct Fixture {
  testing::FakeScenarioTree tree;
  Junctions jcts;
  CRawDataManager m;
  Fixture() {
    // 1 Base, 2 Base/A (current), 3 Base/A/A1, 4 Base/B
    tree.paths = {"Base", "Base/A", "Base/A/A1", "Base/B"};
    tree.current = 2;
    m.CreateRawDataSet("RDS1");
    m.CreateRawDataSet("RDS2");
  }
};

TEST(RawDataSharing, UpdateMovesReferencesOfCurrentAndDescendantScenarios) {
  Fixture f;
  for (int16_t s : {1, 2, 3, 4}) f.m.AddRawDataReference("RDS1", 5, s, 1);
  f.m.AddRawDataReference("RDS1", 6, 2, 1);
  f.jcts.live[5] = {8, "RDS1", {}, "five"};
  f.jcts.live[6] = {8, "RDS1", {}, "six"};
  f.m.UpdateDataForAllReferences(5, 1, "RDS1", "RDS2", CRawDataManager::kWholeJunctionData, f.tree, f.jcts);
  const CRawDataSet* old = f.m.RawDataSet(1);
  const CRawDataSet* moved = f.m.RawDataSet(2);
  ASSERT_EQ(old->NumRefObjects(), 2);  // scenarios 1 and 4 stay
  EXPECT_EQ(old->RefObjectScenarioNum(1), 1);
  EXPECT_EQ(old->RefObjectScenarioNum(2), 4);
  EXPECT_EQ(moved->NumRefObjects(), 3);  // (5, 2), (5, 3), (6, 2)
  EXPECT_EQ(f.m.NumRawDataSets(), 2);   // the old set stays until saved
  // Junction 6 of the live model takes junction 5's data and the new key.
  EXPECT_EQ(f.jcts.live[6].data, "five");
  EXPECT_EQ(f.jcts.live[6].key, "RDS2");
  EXPECT_EQ(f.jcts.copies, (std::vector<std::string>{"data 6"}));

  // In place (same key): nothing moves, the data is still pushed.
  f.jcts.copies.clear();
  f.jcts.live[6].data = "changed";
  f.m.UpdateDataForAllReferences(5, 1, "RDS2", "RDS2", CRawDataManager::kWholeJunctionData, f.tree, f.jcts);
  EXPECT_EQ(moved->NumRefObjects(), 3);
  EXPECT_EQ(f.jcts.live[6].data, "five");
  // An unknown new key, or pipes, do nothing.
  f.m.UpdateDataForAllReferences(5, 1, "RDS2", "RDS9", 0, f.tree, f.jcts);
  f.m.UpdateDataForAllReferences(5, 2, "RDS2", "RDS1", 0, f.tree, f.jcts);
  EXPECT_EQ(moved->NumRefObjects(), 3);
}

TEST(RawDataSharing, UpdateOfACompressorCurve) {
  Fixture f;
  f.m.AddRawDataReference("RDS1", 5, 2, 1);
  f.m.AddRawDataReference("RDS1", 7, 2, 1);
  f.jcts.live[5] = {17, "None", {"RDS1"}, ""};
  f.jcts.live[7] = {17, "None", {"RDS3", "RDS1"}, ""};
  f.m.UpdateDataForAllReferences(5, 1, "RDS1", "RDS2", CRawDataManager::kCompressorConfiguration, f.tree, f.jcts);
  EXPECT_EQ(f.jcts.copies, (std::vector<std::string>{"config 7/2"}));
  EXPECT_EQ(f.jcts.live[7].configKeys[1], "RDS2");
}

TEST(RawDataSharing, ChangeReferencesInDescendantScenarios) {
  Fixture f;
  f.tree.present = {{{3, 5}, "8"}, {{4, 5}, "8"}, {{3, 9}, "17"}};
  f.m.AddRawDataReference("RDS1", 5, 3, 1);
  f.m.AddRawDataReference("RDS1", 5, 4, 1);
  f.jcts.perScenario[{3, 5}] = {8, "RDS2", {}, ""};
  f.m.ChangeRawDataRefsOnDataSetChange(5, 1, "RDS1", "RDS2", f.tree, f.jcts);
  EXPECT_EQ(f.m.RawDataSet(1)->NumRefObjects(), 1);  // scenario 4 is not below A
  EXPECT_EQ(f.m.RawDataSet(1)->RefObjectScenarioNum(1), 4);
  ASSERT_EQ(f.m.RawDataSet(2)->NumRefObjects(), 1);
  EXPECT_EQ(f.m.RawDataSet(2)->RefObjectScenarioNum(1), 3);

  // A compressor gains a reference per configuration naming the new key.
  f.jcts.perScenario[{3, 9}] = {17, "None", {"RDS1", "RDS2"}, ""};
  f.m.ChangeRawDataRefsOnDataSetChange(9, 1, "RDS1", "RDS2", f.tree, f.jcts);
  EXPECT_TRUE(f.m.IsObjectReferenced("RDS2", 9));

  // "None" as the new key only removes.
  f.m.ChangeRawDataRefsOnDataSetChange(5, 1, "RDS2", "None", f.tree, f.jcts);
  EXPECT_FALSE(f.m.IsObjectReferenced("RDS2", 5));
}

}  // namespace
}  // namespace korvi
