// Curve configuration of a compressor: record text, reading older and
// longer records, constant bounds, copying constants, data-exists tests.

#include "model/junctions/compressor/compressor_configuration.h"

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"

namespace korvi {
namespace {

constexpr char kDefaultText[] =
    ",Default,-1,-1,None,-1,1,5,0,0,0,0,0,None,1,5,0,0,0,0,0,1.7,-9999,1,5,0,0,0,0,0,1,0,None,0,None";

TEST(CompressorConfiguration, DefaultRecordHasThirtyFourFields) {
  CCompressorConfiguration c;
  EXPECT_EQ(c.BuildData(1), kDefaultText);
  EXPECT_EQ(c.BuildData(9999), kDefaultText);
  // Version 0 ends with the runout flow units.
  EXPECT_EQ(c.BuildData(0), std::string(kDefaultText).substr(0, std::string(kDefaultText).size() - 7));
}

TEST(CompressorConfiguration, RoundTripKeepsEveryFieldAndCommasInNames) {
  CCompressorConfiguration c;
  c.ConfigName = "Fan, large";
  c.RawDataFileName = "RDS,7";
  c.RPM = 1780.0f;
  c.ImpellerDia = 12.5f;
  c.ImpellerDiaUnits = "inches";
  c.NumCurveFitConsts = 3;
  c.SetCurveFitConstant(0, 100.0f);
  c.SetCurveFitConstant(1, -0.5f);
  c.SetCurveFitConstant(2, -0.01f);
  c.SetEffCurveFitConstant(1, 2.5f);
  c.BEPUser = 42.0f;
  c.BEPUserUnits = "lbm/sec";
  const std::string text = c.BuildData(9999);

  CCompressorConfiguration d;
  int32_t pos = 2;
  int16_t err = 0;
  d.ParseData(text, pos, 0, 1, err);
  EXPECT_EQ(d.BuildData(9999), text);
  EXPECT_EQ(d.ConfigName, "Fan, large");
  EXPECT_EQ(d.RawDataFileName, "RDS,7");
  EXPECT_FLOAT_EQ(d.CurveFitConstant(2), -0.01f);
  EXPECT_FLOAT_EQ(d.CurveFitConstant(3), 0.0f);  // count 3: index 3 reads 0
  EXPECT_EQ(d.BEPUserUnits, "lbm/sec");
}

TEST(CompressorConfiguration, VersionZeroLeavesBestEfficiencyFields) {
  CCompressorConfiguration c;
  c.BEPUser = 9.0f;
  c.BEPUserUnits = "lbm/sec";
  const std::string text = c.BuildData(0);
  CCompressorConfiguration d;
  int32_t pos = 2;
  int16_t err = 0;
  d.ParseData(text, pos, 0, 0, err);
  EXPECT_FLOAT_EQ(d.BEPUser, 0.0f);
  EXPECT_EQ(d.BEPUserUnits, "None");
}

TEST(CompressorConfiguration, MoreConstantsThanRoomStillReadsLaterFieldsInPlace) {
  // Seven pressure constants, then the rest of the record.
  const std::string text =
      ",Big,3600,10,inches,-1,1,7,1,2,3,4,5,6,7,RDS1,1,5,0,0,0,0,0,1.7,-9999,1,5,70,0,0,0,0,1,12,lbm/sec,5,lbm/sec,"
      "next";
  CCompressorConfiguration c;
  int32_t pos = 2;
  int16_t err = 0;
  c.ParseData(text, pos, 0, 1, err);
  EXPECT_EQ(c.NumCurveFitConsts, 7);
  EXPECT_FLOAT_EQ(c.CurveFitConstant(6), 7.0f);
  EXPECT_EQ(c.RawDataFileName, "RDS1");
  EXPECT_FLOAT_EQ(c.EffCurveFitConstant(0), 70.0f);
  EXPECT_FLOAT_EQ(c.RunoutFlow, 12.0f);
  EXPECT_FLOAT_EQ(c.BEPUser, 5.0f);
  EXPECT_EQ(text.substr(static_cast<size_t>(pos - 1)), "next");
}

TEST(CompressorConfiguration, ConstantIndexesOutsideTheCountReadZeroAndIgnoreWrites) {
  CCompressorConfiguration c;
  for (int16_t i : {int16_t{-1}, int16_t{5}}) {
    c.SetCurveFitConstant(i, 3.0f);
    c.SetNPSHCurveFitConstant(i, 3.0f);
    c.SetEffCurveFitConstant(i, 3.0f);
    EXPECT_FLOAT_EQ(c.CurveFitConstant(i), 0.0f);
    EXPECT_FLOAT_EQ(c.NPSHCurveFitConstant(i), 0.0f);
    EXPECT_FLOAT_EQ(c.EffCurveFitConstant(i), 0.0f);
  }
}

TEST(CompressorConfiguration, CopyCurveConstantsTakesKindsCountsAndConstantsOnly) {
  CCompressorConfiguration source;
  source.NumEffCurveFitConsts = 3;
  source.SetEffCurveFitConstant(0, 10.0f);
  source.SetEffCurveFitConstant(2, -1.0f);
  source.CurveFitType = 2;
  source.ConfigName = "Source";
  CCompressorConfiguration target;
  target.SetEffCurveFitConstant(3, 9.0f);
  target.CopyCurveConstantsFrom(source);
  EXPECT_EQ(target.NumEffCurveFitConsts, 3);
  EXPECT_FLOAT_EQ(target.EffCurveFitConstant(2), -1.0f);
  EXPECT_FLOAT_EQ(target.EffCurveFitConstant(3), 0.0f);
  EXPECT_EQ(target.CurveFitType, 2);
  EXPECT_EQ(target.ConfigName, "Default");
}

TEST(CompressorConfiguration, DataExistsTests) {
  CRawDataManager raw;
  CCompressorConfiguration c;
  EXPECT_FALSE(c.EfficiencyDataExists(&raw));
  c.SetEffCurveFitConstant(2, -2.0f);
  EXPECT_FALSE(c.EfficiencyDataExists(&raw));
  c.SetEffCurveFitConstant(4, 0.1f);
  EXPECT_TRUE(c.EfficiencyDataExists(&raw));

  c.EffCurveFitType = 2;
  c.NPSHCurveFitType = 2;
  c.RawDataFileName = "No Such Set";
  EXPECT_FALSE(c.EfficiencyDataExists(&raw));
  EXPECT_TRUE(c.NPSHDataExists());
  c.RawDataFileName = "None";
  EXPECT_FALSE(c.NPSHDataExists());

  const int16_t index = raw.CreateRawDataSet("Curves");
  CRawDataSet* set = raw.RawDataSet(index);
  set->ResetNumYGroups(2);
  set->AddXYData(0.0f, 100.0f, 1, 0);
  set->AddXYData(0.0f, 60.0f, 2, -1);
  c.RawDataFileName = "Curves";
  EXPECT_TRUE(c.EfficiencyDataExists(&raw));
}

}  // namespace
}  // namespace korvi
