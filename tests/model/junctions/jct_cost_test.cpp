#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/support/sentinels.h"
#include "model/junctions/jct_cost_item.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi {
namespace {

using testing::JctDataEnv;

std::vector<std::string> Dbs(const CJctCommon& j, bool energy = false) {
  std::vector<std::string> out;
  const int16_t n = energy ? j.NumEnergyCostDBsUsed() : j.NumCostDBsUsed();
  for (int16_t i = 1; i <= n; ++i) out.push_back(energy ? j.EnergyCostDBDesc(i) : j.CostDBDesc(i));
  return out;
}

// Databases by description with the sections that are connected.
class FakeDatabases : public PipeCostDatabases {
 public:
  std::map<std::string, std::vector<int16_t>> connected;
  int16_t GetDBIndexFromDescription(const std::string& d) const override {
    int16_t i = 0;
    for (const auto& [name, sections] : connected) {
      ++i;
      if (name == d) return i;
    }
    return 0;
  }
  bool IsDBFieldConnected(int16_t db, int16_t section) const override {
    int16_t i = 0;
    for (const auto& [name, sections] : connected)
      if (++i == db)
        for (int16_t s : sections)
          if (s == section) return true;
    return false;
  }
};

TEST(JctCostDatabases, AllEntryStandsForEveryDatabase) {
  JctDataEnv env;
  CJctCommon& j = env.Add(8, 1);
  EXPECT_TRUE(j.IsAllCostDBsSelected(false));
  EXPECT_TRUE(j.IsCostDBUsed("Any", false));
  j.AddCostDB("A", false);
  EXPECT_EQ(Dbs(j), (std::vector<std::string>{"%ALL%", "A"}));
  EXPECT_FALSE(j.IsAllCostDBsSelected(false));
  EXPECT_FALSE(j.IsCostDBUsed("B", false));
  EXPECT_TRUE(j.IsCostDBUsed("A", false));
  j.AddCostDB("A", false);
  EXPECT_EQ(j.NumCostDBsUsed(), 2);
  // Descriptions compare exactly.
  EXPECT_FALSE(j.IsCostDBUsed("a", false));
}

TEST(JctCostDatabases, RemovingMovesTheLastEntryIntoThePlace) {
  CJctCommon j;
  j.ClearAllCostDBs(false);
  for (const char* d : {"A", "B", "C"}) j.AddCostDB(d, false);
  j.RemoveCostDB("A", false);
  EXPECT_EQ(Dbs(j), (std::vector<std::string>{"C", "B"}));
  j.RemoveCostDB("X", false);
  EXPECT_EQ(Dbs(j), (std::vector<std::string>{"C", "B"}));
  EXPECT_EQ(j.CostDBDesc(0), "");
  EXPECT_EQ(j.CostDBDesc(3), "");
}

TEST(JctCostDatabases, DisconnectedDatabasesAreFoundAndRemoved) {
  JctDataEnv env;
  FakeDatabases dbs;
  dbs.connected = {{"Live", {11, 15}}, {"NoComponents", {15}}};
  env.ctx.CostDatabases = &dbs;
  CJctCommon& j = env.Add(8, 1);
  j.ClearAllCostDBs(false);
  j.AddCostDB("Gone", false);
  j.AddCostDB("NoComponents", false);
  // A check reports and changes nothing.
  EXPECT_TRUE(j.RemoveDisconnectedDBs(true));
  EXPECT_EQ(Dbs(j), (std::vector<std::string>{"Gone", "NoComponents"}));
  // Removing both leaves the list never empty.
  EXPECT_TRUE(j.RemoveDisconnectedDBs(false));
  EXPECT_EQ(Dbs(j), (std::vector<std::string>{"%ALL%"}));
  EXPECT_FALSE(j.RemoveDisconnectedDBs(false));

  // Entries after "%ALL%" are not checked.
  j.AddCostDB("Gone", false);
  EXPECT_FALSE(j.RemoveDisconnectedDBs(false));
  EXPECT_EQ(Dbs(j), (std::vector<std::string>{"%ALL%", "Gone"}));
  // A connected entry stays.
  j.ClearAllCostDBs(false);
  j.AddCostDB("Live", false);
  EXPECT_FALSE(j.RemoveDisconnectedDBs(false));
  EXPECT_EQ(Dbs(j), (std::vector<std::string>{"Live"}));
}

TEST(JctCostDatabases, EnergyListIsCheckedForCompressorsOnly) {
  JctDataEnv env;
  FakeDatabases dbs;
  dbs.connected = {{"Prices", {11}}};
  env.ctx.CostDatabases = &dbs;
  CJctCommon& valve = env.Add(8, 1);
  valve.AddCostDB("Prices", true);  // an energy list kept on a valve is never looked at
  EXPECT_FALSE(valve.RemoveDisconnectedDBs(false));
  EXPECT_EQ(Dbs(valve, true), (std::vector<std::string>{"Prices"}));

  CJctCommon& fan = env.Add(17, 2);
  fan.ClearAllCostDBs(true);
  fan.AddCostDB("Prices", true);  // connected, but its energy section is not
  EXPECT_TRUE(fan.RemoveDisconnectedDBs(false));
  EXPECT_EQ(Dbs(fan, true), (std::vector<std::string>{"%ALL%"}));
}

TEST(JctCostAmounts, TotalLeavesUndefinedAmountsOut) {
  CJctCommon j;
  j.ResetCostTypeAmounts(2);
  EXPECT_EQ(j.NumCostTypeAmounts(), 2);
  EXPECT_EQ(j.CostTypeAmount(0), 0.0);
  EXPECT_EQ(j.CostTypeAmount(1), UndefinedValue(UndefinedKind::NotApplicable));
  j.SetCostTypeAmount(1, 5.0);
  EXPECT_EQ(j.CostTypeAmount(0), 5.0);
  // Outside the positions nothing is stored, the total is still recomputed.
  j.SetCostTypeAmount(3, 99.0);
  j.SetCostTypeAmount(0, 99.0);
  EXPECT_EQ(j.CostTypeAmount(0), 5.0);
  EXPECT_EQ(j.CostTypeAmount(3), 0.0);

  j.SetCostType(1, 2);
  EXPECT_FLOAT_EQ(j.GetCostForType(2), 5.0f);
  EXPECT_EQ(j.GetCostForType(1), 0.0f);
  j.SetCostType(2, 3);
  EXPECT_EQ(j.GetCostForType(3), UndefinedValueSingle(UndefinedKind::NotApplicable));

  j.SetCostTypeDBDesc(1, "A");
  j.SetCostTypeDBDesc(1, "B");
  j.SetCostTypeDBDesc(1, "A");
  EXPECT_EQ(j.CostTypeDBDesc(1), "A, B");
  j.AddDiscreteCostInfo(1, 2.0, 3.0, "A", "T");
  EXPECT_EQ(j.NumDiscreteCostInfo, 1);
  j.ResetCostTypeAmounts(0);
  EXPECT_EQ(j.NumDiscreteCostInfo, 0);
  EXPECT_EQ(j.CostTypeAmount(1), 0.0);
}

TEST(JctCostItems, UniqueItemsReplaceTheirSameIdAndAreNotOwned) {
  CJctCommon j;
  CCostItem a(7), b(8), a2(7);
  j.AddCost(&a, true);
  j.AddCost(&b, true);
  j.AddCost(&a2, true);
  ASSERT_EQ(j.NumCostItems(), 2);
  EXPECT_EQ(j.CostItem(1), &a2);
  j.AddCost(&a, false);
  EXPECT_EQ(j.NumCostItems(), 3);
  EXPECT_EQ(j.CostItem(4), nullptr);
  j.RemoveAllCostItems();
  EXPECT_EQ(j.NumCostItems(), 0);
  EXPECT_EQ(a.CostID(), 7);  // still alive
}

TEST(JctCostMultipliers, NeutralValueFollowsTheUnits) {
  JctDataEnv env;
  CJctCommon& j = env.Add(8, 1);
  EXPECT_EQ(j.CostMultUnits(), "Percent");
  EXPECT_EQ(j.GetCostMult(1), 100.0f);
  EXPECT_EQ(j.GetCostMult(9), 100.0f);
  j.SetCostMultUnits("Decimal");
  EXPECT_EQ(j.GetCostMult(1), 100.0f);  // stored values are not converted
  EXPECT_EQ(j.GetCostMult(9), 1.0f);
  j.SetCostMultUnits("furlongs");
  EXPECT_EQ(j.CostMultUnits(), "Decimal");
  j.SetCostMult(2, 0.5f);
  j.SetCostMult(9, 0.5f);  // no entry: nothing added
  EXPECT_EQ(j.GetCostMult(2), 0.5f);
  EXPECT_EQ(j.NumCostMults(), 3);
}

TEST(JctCostGroups, SetReplaceAndRemoveByCostType) {
  CJctCommon j;
  EXPECT_EQ(j.GetMaxCostGroup(1), "None");
  j.SetMaxCostGroup(1, "G");
  j.SetMaxCostGroup(3, "H");
  EXPECT_EQ(j.GetMaxCostGroup(1), "G");
  j.SetMaxCostGroup(1, "K");
  EXPECT_EQ(j.NumMaxCostGroups(), 2);
  EXPECT_EQ(j.GetMaxCostGroup(1), "K");
  j.SetMaxCostGroup(1, "None");
  EXPECT_EQ(j.NumMaxCostGroups(), 1);
  EXPECT_EQ(j.MaxCostGroupEntry(1)->CostType, 3);
  j.SetMaxCostGroup(2, "");
  EXPECT_EQ(j.NumMaxCostGroups(), 1);
}

TEST(JctCostCopy, CompressorTakesTheNeutralValueForAMissingType) {
  JctDataEnv env;
  CJctCommon& valve = env.Add(8, 1);
  valve.AddCostDB("A", false);
  valve.SetCostMult(1, 50.0f);
  valve.SetMaxCostGroup(2, "G2");
  valve.SetMaxCostGroup(9, "G9");
  valve.ServiceStart = 2.0f;
  CJctCommon& fan = env.Add(17, 2);
  ASSERT_EQ(fan.NumCostMults(), 4);
  fan.SetCostMult(9, 7.0f);
  fan.CopyCostDBsFrom(valve);
  EXPECT_EQ(Dbs(fan), Dbs(valve));
  EXPECT_EQ(fan.GetCostMult(1), 50.0f);
  EXPECT_EQ(fan.GetCostMult(9), 100.0f);
  EXPECT_EQ(fan.GetMaxCostGroup(2), "G2");
  EXPECT_EQ(fan.GetMaxCostGroup(9), "None");  // only types 1 to 3 are copied
  EXPECT_EQ(fan.ServiceStart, 2.0f);
}

}  // namespace
}  // namespace korvi
