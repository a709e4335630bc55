// The internal fittings library shipped in data/databases/fittings_library.txt.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "common/support/sentinels.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/handbook_losses.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

std::vector<std::string> ShippedItemLines() {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/data/databases/fittings_library.txt", std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class ShippedLibrary : public ::testing::Test {
 protected:
  ShippedLibrary() : converter_(app_, state_, densities_), view_(state_, converter_), lib_(view_) {
    lib_.SetCategoryParentMgr(&lib_);
  }
  AppContext app_;
  UnitState state_;
  ReferenceDensities densities_;
  UnitConverter converter_;
  UnitConverterView view_;
  CAddLossMgr lib_;
};

TEST_F(ShippedLibrary, EveryItemLineReadsBackAndBuildsTheSameLine) {
  const auto lines = ShippedItemLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "[ADDITIONAL LOSSES]");
  const int count = std::stoi(lines[1].substr(lines[1].find('=') + 1));
  ASSERT_EQ(static_cast<int>(lines.size()), count + 2);
  std::set<int32_t> ids;
  for (int i = 2; i < count + 2; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    SCOPED_TRACE(line);
    const int32_t index = lib_.ParseDatabaseLineAndAdd(line, 1);
    ASSERT_GT(index, 0) << "duplicate ID";
    const CAddLoss& item = *lib_.AddLossItem(index);
    EXPECT_EQ(item.BuildData(), line);
    EXPECT_EQ(fittings::CategoryFromID(item.ID), item.Category);
    EXPECT_EQ(item.Source, fittings::LossSource::Crane);
    ids.insert(item.ID);
  }
  // Every category the handbook items belong to is filled.
  for (int16_t c : {1, 2, 3, 5, 6}) EXPECT_GT(lib_.AddLossCategory(c)->count(), 0) << c;
}

TEST_F(ShippedLibrary, HandbookValuesAtAPipeDiameter) {
  const auto lines = ShippedItemLines();
  for (std::size_t i = 2; i < lines.size(); ++i) lib_.ParseDatabaseLineAndAdd(lines[i], 1);
  const double na = UndefinedValue(UndefinedKind::NotApplicable);
  auto k = [&](int32_t id, float dFeet) {
    const CAddLoss* item = lib_.AddLossItem(lib_.GetAddLossIndex(id));
    EXPECT_NE(item, nullptr) << id;
    return item ? item->CalcLossForItem(-1, dFeet, na) : 0.0f;
  };
  const float fT4 = GetCraneFrictionFactor(4.0f);    // 4 in: 0.017
  const float fT12 = GetCraneFrictionFactor(12.0f);  // 12 in: 0.013
  EXPECT_NEAR(k(200001, 4.0f / 12), 8 * fT4, 1e-6);     // gate valve
  EXPECT_NEAR(k(201001, 4.0f / 12), 340 * fT4, 1e-5);   // globe valve
  EXPECT_NEAR(k(203001, 4.0f / 12), 3 * fT4, 1e-6);     // ball valve
  EXPECT_NEAR(k(100001, 1.0f), 30 * fT12, 1e-6);        // standard 90 elbow
  EXPECT_NEAR(k(100002, 1.0f), 16 * fT12, 1e-6);        // standard 45 elbow
  EXPECT_NEAR(k(101005, 1.0f), 14 * fT12, 1e-6);        // long-radius elbow at 90
  EXPECT_NEAR(k(300001, 1.0f), 100 * fT12, 1e-5);       // swing check
  EXPECT_NEAR(k(600002, 1.0f), 60 * fT12, 1e-6);        // tee, flow through branch
  EXPECT_NEAR(k(500002, 1.0f), 0.5, 1e-6);              // sharp-edged entrance
  EXPECT_NEAR(k(502001, 1.0f), 1.0, 1e-6);              // exit
  // Butterfly valve: K/fT by nominal size, the table held in inches.
  EXPECT_NEAR(k(205001, 4.0f / 12), 45 * fT4, 1e-5);
  EXPECT_NEAR(k(205001, 12.0f / 12), 35 * fT12, 1e-5);
  EXPECT_NEAR(k(205001, 20.0f / 12), 25 * GetCraneFrictionFactor(20.0f), 1e-5);
}

}  // namespace
}  // namespace korvi
