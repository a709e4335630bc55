// Which connected databases each cost library reads, in which order.

#include "files/databases/cost_readers.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class CostReadersTest : public DatabaseFixture {
 protected:
  int16_t Add(const std::string& name, int16_t category, const std::vector<std::pair<int16_t, int16_t>>& flags,
              bool writeFile = true) {
    if (writeFile) WriteBytes(dir_ / name, "Costs " + name + "\r\n");
    std::string info = std::to_string(flags.size());
    for (auto [section, flag] : flags) info += "," + std::to_string(section) + "," + std::to_string(flag);
    info += ",Costs " + name + "," + std::to_string(category) + ",4,None";
    CDatabaseObject db;
    db.ParseDBInfo(info, PathOf(name));
    return table_.Add(db);
  }
  struct Recorder : CostLibrarySink {
    std::vector<std::string> events;
    void Clear(CostLibrary l) override { events.push_back("clear " + std::to_string(static_cast<int>(l))); }
    void Read(CostLibrary l, const CostSource& s) override {
      events.push_back(std::to_string(static_cast<int>(l)) + " " + std::to_string(s.DatabaseIndex) +
                       (s.Decode ? " decoded" : ""));
    }
  };
};

TEST_F(CostReadersTest, SourcesFollowCategoryAndConnectedSections) {
  Add("eng.dat", 1, {{12, 1}});                 // 1: engineering, pipe costs connected
  Add("plant.cst", 2, {{12, 1}, {13, 1}, {15, 1}});  // 2
  Add("means.mcd", 3, {{11, 1}, {13, 1}});      // 3
  Add("energy.ecd", 5, {{15, 1}, {13, 1}});     // 4
  Add("lost.cst", 2, {{12, 1}}, false);         // 5: no file
  Add("off.cst", 2, {{12, 2}});                 // 6: inactive
  auto indices = [&](CostLibrary l) {
    std::vector<int16_t> out;
    for (const CostSource& s : CostSourcesFor(table_, l)) out.push_back(s.DatabaseIndex);
    return out;
  };
  EXPECT_EQ(indices(CostLibrary::PipeMaterialCosts), (std::vector<int16_t>{1, 2}));
  EXPECT_EQ(indices(CostLibrary::ComponentCosts), (std::vector<int16_t>{3}));
  EXPECT_EQ(indices(CostLibrary::AddLossCosts), (std::vector<int16_t>{2, 3}));
  EXPECT_EQ(indices(CostLibrary::EnergyCosts), (std::vector<int16_t>{4}));  // a cost database's section 15 is not read
  EXPECT_EQ(indices(CostLibrary::CostScaleTables), (std::vector<int16_t>{2, 3, 4, 6}));
  EXPECT_EQ(indices(CostLibrary::GlobalMultipliers), (std::vector<int16_t>{2, 6}));
  EXPECT_TRUE(CostSourcesFor(table_, CostLibrary::ComponentCosts)[0].Decode);

  Recorder r;
  ReadCostDatabases(table_, r);
  ASSERT_GE(r.events.size(), 3u);
  EXPECT_EQ(r.events[0], "clear 0");
  EXPECT_EQ(r.events[1], "0 4");
  EXPECT_EQ(r.events[2], "clear 1");
  EXPECT_EQ(r.events.back(), "5 6");
}

}  // namespace
}  // namespace korvi::testing
