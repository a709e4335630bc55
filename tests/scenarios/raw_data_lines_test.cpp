// X-Y data sets inside scenario lines: a changed point merges back, an
// unchanged set writes no value of its own, two empty sets compare as
// commas only.

#include <gtest/gtest.h>

#include "scenarios/raw_data_lines.h"

namespace korvi {
namespace {

std::string Build(int16_t action, const std::string& scenario, const std::string& parent, int32_t& origin) {
  int32_t ipos = 1, ppos = 1, overall = 0;
  std::string out = BuildRawDataScenarioData(action, ipos, scenario, ppos, parent, 0, origin, overall, "S");
  EXPECT_EQ(overall, origin == 1 ? 1 : 0);
  return out;
}

TEST(RawDataLines, DeltaAndMergeOfPoints) {
  const std::string parent = "Curve,1,3,gpm,psid,0,0,10,5,20,12";
  const struct {
    std::string child;
  } cases[] = {{"Curve,1,3,gpm,psid,0,0,10,6,20,12"},
               {"Curve,1,4,gpm,psid,0,0,10,5,20,12,30,20"},
               {"Other,1,3,gpm,psid,0,0,10,5,20,12"},
               {"Curve,2,2,gpm,psid,ft,0,0,1,10,5,2"}};
  for (const auto& c : cases) {
    int32_t origin = 0;
    const std::string delta = Build(2, c.child, parent, origin);
    EXPECT_EQ(origin, 1) << c.child;
    const std::string merged = Build(1, delta.substr(1), parent, origin);
    EXPECT_EQ(merged, "," + c.child) << c.child << " via " << delta;
  }
  int32_t origin = 0;
  EXPECT_EQ(Build(2, parent, parent, origin), ",,-1,-3,,,,,,,,");
  EXPECT_EQ(origin, 2);
  EXPECT_EQ(Build(1, "", parent, origin), "," + parent);
}

TEST(RawDataLines, EmptySetsCompareAsCommas) {
  int32_t origin = 0;
  const std::string out = Build(3, "K,1,0,gpm,psid", "K2,1,0,gpm,ft", origin);
  EXPECT_EQ(out.find_first_not_of(','), std::string::npos) << out;
  EXPECT_EQ(origin, 2);
}

}  // namespace
}  // namespace korvi
