#include "common/containers/string_builder.h"

#include <gtest/gtest.h>

namespace korvi {
namespace {

TEST(StringBuilder, AppendsPiecesAndGrowsInSteps) {
  clsString s;
  EXPECT_EQ(s.Data(), "");
  s.Add("abc");
  s.Add("");
  s.Add("de");
  EXPECT_EQ(s.Data(), "abcde");
  s.Clear();
  EXPECT_EQ(s.BufferCapacity(), 10000u);
  std::string big(25000, 'q');
  s.Add(big);
  EXPECT_EQ(s.BufferCapacity(), 36000u);  // one growth of 26,000
  EXPECT_EQ(s.Data(), big);
  s.Clear();
  EXPECT_EQ(s.Data(), "");
}

TEST(StringBuilder, ListGrowsByThousandAndKeepsEntries) {
  clsString s;
  for (int i = 1; i <= 1001; ++i) s.AddArray("t" + std::to_string(i), i, i * 0.5f);
  EXPECT_EQ(s.NumArrayItems(), 1001);
  EXPECT_EQ(s.ListCapacity(), 2000);
  EXPECT_EQ(s.DataArray(1000), "t1000");
  EXPECT_EQ(s.DataArrayLongData(1), 1);
  EXPECT_FLOAT_EQ(s.DataArraySingleData(1001), 500.5f);
  EXPECT_EQ(s.DataArray(0), "");
  EXPECT_EQ(s.DataArray(1002), "");
  EXPECT_EQ(s.DataArrayLongData(1002), 0);
  EXPECT_EQ(s.DataArraySingleData(0), 0.0f);
  s.Clear();
  EXPECT_EQ(s.NumArrayItems(), 0);
  EXPECT_EQ(s.DataArray(1), "");
}

}  // namespace
}  // namespace korvi
