// The compressor's part of the junction record: defaults, round trips of
// compressors with none to three configurations, older data versions and the
// component-database form.

#include <gtest/gtest.h>

#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

std::unique_ptr<CJctCompressor> NewCompressor(JctModelContext* ctx = nullptr) {
  auto c = std::make_unique<CJctCompressor>();
  c->SetContext(ctx);
  std::string name;
  int16_t maxPipes = 0, spc = 0;
  c->InitializeJctType(name, maxPipes, spc);
  return c;
}

void Read(CJctCompressor& c, const std::string& text, int16_t version = 2, bool customOnly = false) {
  int32_t pos = 2;  // after the leading comma
  int16_t err = 0;
  c.ParseJctTypeData(text, pos, 0, customOnly, version, err);
}

TEST(CompressorRecord, DefaultsAndHandedBackValues) {
  testing::TypeEnv env;
  CJctCompressor c;
  c.SetContext(&env.jctx);
  std::string name;
  int16_t maxPipes = 0, spc = -1;
  c.InitializeJctType(name, maxPipes, spc);
  EXPECT_EQ(name, "Compressor/Fan");
  EXPECT_EQ(maxPipes, 2);
  EXPECT_EQ(spc, 0);
  EXPECT_EQ(c.PressureUnits, "psid");
  EXPECT_EQ(c.FlowUnits, "lbm/sec");
  EXPECT_EQ(c.CurrentSealDrag, -1);
  EXPECT_FLOAT_EQ(c.ImpellerData(), 1001.0f);
  EXPECT_EQ(c.TransientData(0)->XUnits, "seconds");
  const std::string text = c.BuildJctTypeData(false);
  EXPECT_EQ(text.substr(0, 42), ",0,0,0,None,0,1,psid,1,lbm/sec,0,None,0,0,");
  EXPECT_EQ(text.substr(text.size() - 8), ",Percent");

  CJctCompressor d;
  d.SetContext(&env.jctx);
  d.InitializeJctType(name, maxPipes, spc);
  d.PressureUnits = "feet";
  Read(d, text);
  EXPECT_EQ(d.BuildJctTypeData(false), text);
}

// Ten compressors with none to three configurations and varied data.
TEST(CompressorRecord, BuildParseBuildForTenCompressors) {
  for (int k = 0; k < 10; ++k) {
    auto c = NewCompressor();
    c->SetCompressorType(static_cast<int16_t>(k % 5));
    c->SetDesignFlowHead(1.5f * k);
    c->SetDesignFlowHeadUnits(k % 2 ? "lbm/sec" : "psid");
    c->Speed = 0.75f + 0.05f * k;
    c->SetNumPumps(static_cast<int16_t>(k - 4));
    const int configs = k % 4;
    for (int i = 1; i <= configs; ++i) {
      c->AddPumpConfig();
      CCompressorConfiguration* cfg = c->CompConfig(static_cast<int16_t>(i));
      cfg->ConfigName = "Cfg " + std::to_string(i) + ", k" + std::to_string(k);
      cfg->RPM = 1200.0f * i;
      cfg->ImpellerDia = 8.0f + i;
      cfg->ImpellerDiaUnits = "inches";
      cfg->NumCurveFitConsts = static_cast<int16_t>(2 + i);
      cfg->SetCurveFitConstant(0, 100.0f + k);
      cfg->SetCurveFitConstant(1, -0.25f * i);
      cfg->SetEffCurveFitConstant(1, 1.5f);
    }
    c->CurrentConfig = static_cast<int16_t>(configs > 0 ? 1 : 0);
    if (k % 3 == 0) c->AddSealDrag("Drag, A", 0.5f * k, "hp");
    c->AddConstraint("Limit " + std::to_string(k));
    c->SetControlType(static_cast<int16_t>(k % 7));
    c->ControlUnits = "psia";
    c->AddMotorEff(10.0f, 90.0f);
    c->AddMotorEff(20.0f, 93.0f);
    c->MotorEfficiency()->XUnits = "hp";
    c->EventAt(1).Parameter = 3;
    c->EventAt(1).Value = 2.5f;
    c->TransientData(0)->AddXYData(0.0f, 1.0f, 1, 0);
    c->TransientData(0)->AddXYData(5.0f, 0.8f, 1, 0);
    c->IntegralCheckValve = k % 2 == 0;

    const std::string text = c->BuildJctTypeData(false);
    auto d = NewCompressor();
    Read(*d, text);
    EXPECT_EQ(d->BuildJctTypeData(false), text) << "compressor " << k;
    EXPECT_EQ(d->NumConfigs(), configs);
    if (configs > 0) {
      EXPECT_NE(d->CompConfig(1), c->CompConfig(1));
      EXPECT_EQ(d->CompConfig(1)->ConfigName, c->CompConfig(1)->ConfigName);
    }
    EXPECT_FALSE(d->Loading());
  }
}

TEST(CompressorRecord, OldControlSwitchIsConverted) {
  struct Case {
    int16_t version, oldSwitch, controlType, ifExceeded, wantType, wantIfExceeded;
  } cases[] = {
      {1, 1, 0, 2, 4, 1}, {1, 2, 1, 0, 2, 0}, {1, 0, 6, 2, 0, 2}, {1, 1, 6, 2, 6, 1}, {2, 1, 0, 2, 0, 2},
  };
  for (const Case& t : cases) {
    auto c = NewCompressor();
    c->SetControlType(t.controlType);
    c->SetControlIfExceeded(t.ifExceeded);
    std::string text = c->BuildJctTypeData(false);
    // Field 25 is the first empty field of the record.
    const size_t at = text.find(",,");
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 1, std::to_string(t.oldSwitch));
    auto d = NewCompressor();
    Read(*d, text, t.version);
    EXPECT_EQ(d->ControlType(), t.wantType) << t.version << "/" << t.oldSwitch << "/" << t.controlType;
    EXPECT_EQ(d->ControlIfExceeded(), t.wantIfExceeded);
  }
}

TEST(CompressorRecord, VersionZeroPolytropicAndDensityAdjustment) {
  auto c = NewCompressor();
  c->ThermalPercentage = 1.3f;
  c->AdjustCurveForDensity = true;
  c->BaseFanDensityUnits = "lbm/ft3";
  const std::string text = c->BuildJctTypeData(false);
  auto v0 = NewCompressor();
  Read(*v0, text, 0);
  EXPECT_EQ(v0->ThermalEffType, 1);
  EXPECT_FALSE(v0->AdjustCurveForDensity);
  EXPECT_EQ(v0->BaseFanDensityUnits, "None");
  auto v2 = NewCompressor();
  Read(*v2, text, 2);
  EXPECT_EQ(v2->ThermalEffType, 0);
}

TEST(CompressorRecord, CustomOnlyRecordLeavesModelFields) {
  auto c = NewCompressor();
  c->AddConstraint("Max Power");
  c->SetNumPumps(3);
  c->IntegralCheckValve = true;
  c->ThermalPercentageUnits = "Decimal";
  const std::string text = c->BuildJctTypeData(true);
  EXPECT_EQ(text.find("Max Power"), std::string::npos);
  auto d = NewCompressor();
  d->AddConstraint("Kept");
  d->SetNumPumps(2);
  Read(*d, text, 2, true);
  EXPECT_EQ(d->ConstraintName(1), "Kept");
  EXPECT_EQ(d->NumPumps(), 2);
  EXPECT_FALSE(d->IntegralCheckValve);
  EXPECT_EQ(d->ThermalPercentageUnits, "Decimal");
}

TEST(CompressorRecord, ShortRecordResetsPumpsAndImpellerData) {
  auto c = NewCompressor();
  c->NominalNPSHUnits = "ZZ";
  c->ControlPressureStagnation = 7;
  const std::string text = c->BuildJctTypeData(false);
  // Cut the record after ControlPressureStagnation (field 52).
  const std::string marker = ",ZZ,NA,7";
  const size_t at = text.find(marker);
  ASSERT_NE(at, std::string::npos);
  const std::string shortText = text.substr(0, at + marker.size());
  auto d = NewCompressor();
  d->SetNumPumps(4);
  d->SetImpellerData(5.0f);
  Read(*d, shortText);
  EXPECT_EQ(d->NumPumps(), 0);
  EXPECT_FLOAT_EQ(d->ImpellerData(), 1001.0f);
}

TEST(CompressorRecord, CompressorTypeSetsFixedFlowFlag) {
  CJctCompressor c;
  c.SetCompressorType(2);
  EXPECT_TRUE(c.IsFixedFlowCompressor());
  c.SetCompressorType(7);
  EXPECT_TRUE(c.IsFixedFlowCompressor());
  c.SetCompressorType(3);
  EXPECT_FALSE(c.IsFixedFlowCompressor());
  EXPECT_EQ(c.CompConfig(0), nullptr);
  EXPECT_EQ(c.CompConfig(1), nullptr);
  EXPECT_EQ(c.SealDragName(0), "");
}

TEST(CompressorRecord, CopyMakesOwnConfigurationsAndCurveOnlyCopyMatchesByDataSet) {
  testing::TypeEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Compressor, 1);
  CJctCommon& b = env.AddJct(JctTypeNum::Compressor, 2);
  CJctCompressor& src = *a.JCompressor();
  for (int i = 0; i < 3; ++i) src.AddPumpConfig();
  src.CurrentConfig = 2;
  src.CompConfig(2)->RawDataFileName = "None";
  src.CompConfig(3)->SetCurveFitConstant(0, 77.0f);
  src.PowerUnits = "hp";
  CJctCompressor& dst = *b.JCompressor();
  dst.CopyJctTypeFrom(a, 0);
  ASSERT_EQ(dst.NumConfigs(), 3);
  EXPECT_EQ(dst.CurrentConfig, 2);
  EXPECT_NE(dst.CompConfig(3), src.CompConfig(3));
  EXPECT_FLOAT_EQ(dst.CompConfig(3)->CurveFitConstant(0), 77.0f);

  // Curve-only copy into configuration 2: the source's first configuration
  // with the same data set name ("None", configuration 1) supplies it.
  src.CompConfig(1)->SetCurveFitConstant(1, -3.0f);
  dst.PowerUnits = "kW";
  dst.CopyJctTypeFrom(a, -2);
  EXPECT_FLOAT_EQ(dst.CompConfig(2)->CurveFitConstant(1), -3.0f);
  EXPECT_EQ(dst.PowerUnits, "hp");
  dst.CopyJctTypeFrom(a, -5);  // beyond the count: nothing
  EXPECT_FALSE(dst.Loading());
}

}  // namespace
}  // namespace korvi
