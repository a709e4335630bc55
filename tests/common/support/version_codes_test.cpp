#include "common/support/version_codes.h"

#include <gtest/gtest.h>

#include "common/text/number_conversion.h"

namespace korvi {
namespace {

TEST(VersionCodes, ProductAndVersion) {
  AppContext ctx;
  for (auto [decimal, grouping] : {std::pair{".", ","}, std::pair{",", "."}}) {
    ScopedRegionalSymbols region(decimal, grouping);
    EXPECT_EQ(GetProductIdFromVersionCode(ctx, ""), 16);
    EXPECT_FLOAT_EQ(GetVersionFromVersionCode(ctx, ""), 4.0f);
    EXPECT_EQ(GetProductIdFromVersionCode(ctx, "06020003"), 6);
    EXPECT_FLOAT_EQ(GetVersionFromVersionCode(ctx, "06020003"), 2.0f);
    EXPECT_FLOAT_EQ(GetVersionFromVersionCode(ctx, "01051000"), 5.1f);
    EXPECT_FLOAT_EQ(GetVersionFromVersionCode(ctx, "xx"), 0.0f);
  }
  EXPECT_THROW(GetProductIdFromVersionCode(ctx, "ab040006"), std::invalid_argument);
  for (int id : {2, 10, 17, 0}) EXPECT_EQ(GetProductName(id), "Unknown") << id;
  EXPECT_EQ(GetProductName(16), "Korvi");
  EXPECT_EQ(GetProductName(GetProductIdFromVersionCode(ctx, "12030001")), "Dellow");
}

TEST(VersionCodes, TransientControlDefaults) {
  TransientControlRecord r;
  r.TimeStepInternal = 0.25f;
  r.MaxIterations = 5;
  r.TimeUnits = "hr";
  SetTransientControlDefaults(r, "sec");
  EXPECT_EQ(r.TimeUnits, "sec");
  EXPECT_EQ(r.TimeStepUnits, r.TimeUnits);
  EXPECT_FLOAT_EQ(r.TimeStepInternal, 0.25f);
  EXPECT_EQ(r.MaxIterations, 10000);
  EXPECT_FLOAT_EQ(r.StopTime, -1.0f);
  EXPECT_EQ(r.TotalSteps, -1);
  EXPECT_EQ(r.AbsoluteToleranceUnits, "feet");
  EXPECT_FLOAT_EQ(r.RelativeTolerance, 0.00001f);
}

}  // namespace
}  // namespace korvi
