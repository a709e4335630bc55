// The shipped internal database's components: every one loads through its
// junction type's own record reader and is written back identically, and
// its loss value is the handbook's.

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/databases/component_writers.h"
#include "files/databases/database_file.h"
#include "files/databases/database_libraries.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_test_env.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

const std::string kInternal = std::string(KORVI_SOURCE_DIR) + "/data/databases/Korvi4.dat";

class InternalComponentsTest : public DatabaseFixture {
 protected:
  InternalComponentsTest() : libs_(ctx_, &env_.jctx) {
    CDatabaseObject internal;
    internal.ParseDBInfo("5,2,1,1,1,3,1,16,1,20,1," + GetDBFileDescription(kInternal) + ",1,1,None", kInternal);
    table_.Add(internal);
    ReadCompNames(libs_, unreadable_);
  }
  JctEnv env_;
  DatabaseLibraries libs_;
  std::vector<UnreadableItem> unreadable_;
};

TEST_F(InternalComponentsTest, EveryComponentLoadsAndWritesBackIdentically) {
  EXPECT_TRUE(unreadable_.empty());
  ASSERT_GE(libs_.CustomComponentCount(), 12);
  const auto lines = ReadSectionItems(kInternal, "[Valve List]");
  ASSERT_TRUE(lines.has_value());
  int32_t valves = 0;
  for (int32_t i = 1; i <= libs_.CustomComponentCount(); ++i) {
    CCustomJct& c = *libs_.Component(i);
    SCOPED_TRACE(c.CustomName);
    if (c.JctType != 8) continue;
    ++valves;
    int16_t err = 0;
    c.SetUpCustomData(err);
    ASSERT_TRUE(c.IsLoaded());
    // The valve reads the loss model and K the line gives.
    const std::string& line = (*lines)[static_cast<size_t>(i - 1)];
    EXPECT_EQ(c.InternalJctObj()->LossType(), 1);
    EXPECT_NEAR(c.InternalJctObj()->LossValueUser(), TextToSingle(GetNthField(26, line, 0)), 1e-6);
    EXPECT_EQ(c.BuildJctTypeOnlyData(), line.substr(line.find(",16040006,3,0") + 13));
  }
  EXPECT_EQ(valves, static_cast<int32_t>(lines->size()));
}

TEST_F(InternalComponentsTest, FansLoadWithTheirCurvesAndWriteBackIdentically) {
  const auto lines = ReadSectionItems(kInternal, "[Compressor/Fan List]");
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 5u);
  for (const std::string& line : *lines) {
    const std::string name = line.substr(0, line.find(','));
    SCOPED_TRACE(name);
    const int32_t p = FindCustomJctIndex(libs_, name);
    ASSERT_GT(p, 0);
    CCustomJct& c = *libs_.Component(p);
    EXPECT_EQ(c.JctType, 17);
    int16_t err = 0;
    c.SetUpCustomData(err);
    ASSERT_TRUE(c.IsLoaded());
    EXPECT_EQ(c.BuildJctTypeOnlyData(), line.substr(line.find(",16040006,2,0") + 13));
    const auto* fan = dynamic_cast<const CJctCompressor*>(c.InternalJctObj());
    ASSERT_NE(fan, nullptr);
    const CCompressorConfiguration* cfg = fan->CompConfig(1);
    ASSERT_NE(cfg, nullptr);
    // Shut-off 25 % above the design rise; the efficiency peaks at the design flow.
    const float design = TextToSingle(name.substr(name.find(" at ") + 4));
    const float cfm = TextToSingle(name.substr(std::string("Centrifugal Fan ").size()));
    EXPECT_NEAR(cfg->CurveFitConstant(0), 1.25f * design, 1e-5);
    const double rise = cfg->CurveFitConstant(0) + cfg->CurveFitConstant(2) * double(cfm) * cfm;
    EXPECT_NEAR(rise, design, 1e-4 * design);
    const double e1 = cfg->EffCurveFitConstant(1), e2 = cfg->EffCurveFitConstant(2);
    EXPECT_NEAR(-e1 / (2 * e2), cfm, 1e-3 * cfm);
    const double peak = e1 * cfm + e2 * cfm * cfm;
    EXPECT_GT(peak, 40.0);  // grade FMEG64 minimum efficiencies lie between 44 % and 68 %
    EXPECT_LT(peak, 70.0);
  }
}

TEST_F(InternalComponentsTest, GateValveKIsEightTimesTheCraneFrictionFactor) {
  const int32_t p = FindCustomJctIndex(libs_, "Gate Valve 2 in (Crane K)");
  ASSERT_GT(p, 0);
  int16_t err = 0;
  libs_.Component(p)->SetUpCustomData(err);
  ASSERT_TRUE(libs_.Component(p)->IsLoaded());
  // Crane TP-410: K = 8 fT; fT = 0.0188 for 2 in schedule 40 (0.019 in the paper's table).
  EXPECT_NEAR(libs_.Component(p)->InternalJctObj()->LossValueUser(), 8 * 0.018849, 1e-4);
}

}  // namespace
}  // namespace korvi::testing
