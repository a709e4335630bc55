// Scenario lines of the compressor and the orifice: a delta against the
// parent's line and the rebuild of the full line from it.

#include <gtest/gtest.h>

#include <string>

#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/restrictions/jct_orifice.h"

namespace korvi {
namespace {

template <class T>
std::unique_ptr<T> New() {
  auto t = std::make_unique<T>();
  std::string name;
  int16_t a = 0, b = 0;
  t->InitializeJctType(name, a, b);
  return t;
}

std::string Build(CJctType& t, int16_t action, const std::string& mine, const std::string& parent, int16_t& source) {
  int32_t pos = 2, parentPos = 2;
  int16_t sv = 2, pv = 2;
  return t.BuildJctTypeScenarioData(action, pos, mine, 0, parentPos, parent, 0, 0, source, "Child", 0, &sv, 0, &pv);
}

std::unique_ptr<CJctCompressor> CurveCompressor(int configs) {
  auto c = New<CJctCompressor>();
  for (int i = 1; i <= configs; ++i) {
    c->AddPumpConfig();
    c->CompConfig(static_cast<int16_t>(i))->ConfigName = "C" + std::to_string(i);
    c->CompConfig(static_cast<int16_t>(i))->SetCurveFitConstant(0, 100.0f * i);
  }
  c->CurrentConfig = 1;
  c->AddSealDrag("S", 1.0f, "hp");
  c->AddConstraint("Max Power");
  return c;
}

TEST(ScenarioLines, CompressorDeltaOfAnIdenticalCompressor) {
  auto parent = CurveCompressor(3);
  auto child = CurveCompressor(3);
  const std::string p = parent->BuildJctTypeData(false);
  const std::string s = child->BuildJctTypeData(false);
  int16_t source = 0;
  const std::string delta = Build(*child, 2, s, p, source);
  EXPECT_EQ(source, 0);
  EXPECT_EQ(delta.substr(0, 15), ",,,,,,,,,,,,,-3");
  int16_t rebuiltSource = 0;
  EXPECT_EQ(Build(*child, 1, delta, p, rebuiltSource), p);
}

TEST(ScenarioLines, CompressorDeltaWithAChangedConfigurationWritesThemInFull) {
  auto parent = CurveCompressor(3);
  auto child = CurveCompressor(3);
  child->CompConfig(2)->SetCurveFitConstant(1, -0.5f);
  child->Speed = 0.9f;
  const std::string p = parent->BuildJctTypeData(false);
  const std::string s = child->BuildJctTypeData(false);
  int16_t source = 0;
  const std::string delta = Build(*child, 2, s, p, source);
  EXPECT_EQ(source, 1);
  EXPECT_NE(delta.find(",3,C1,"), std::string::npos);
  int16_t rebuiltSource = 0;
  EXPECT_EQ(Build(*child, 1, delta, p, rebuiltSource), s);

  auto fewer = CurveCompressor(2);
  const std::string f = fewer->BuildJctTypeData(false);
  source = 0;
  const std::string delta2 = Build(*fewer, 2, f, p, source);
  EXPECT_EQ(source, 1);
  EXPECT_EQ(Build(*fewer, 1, delta2, p, rebuiltSource), f);
}

TEST(ScenarioLines, CompressorOriginsOfARebuild) {
  auto parent = CurveCompressor(1);
  auto child = CurveCompressor(1);
  child->Speed = 0.5f;
  const std::string p = parent->BuildJctTypeData(false);
  int16_t source = 0;
  const std::string delta = Build(*child, 2, child->BuildJctTypeData(false), p, source);
  auto target = New<CJctCompressor>();
  Build(*target, 4, delta, p, source);
  EXPECT_EQ(target->DataOrigin(15), "Child");
  EXPECT_EQ(target->DataOrigin(16), "");
}

TEST(ScenarioLines, ComponentDifferenceOfTheCustomForm) {
  auto component = CurveCompressor(2);
  auto used = CurveCompressor(2);
  used->Speed = 0.8f;          // the model's use: emptied by RemoveNonCustomData
  used->SetDesignFlowHead(3);  // likewise
  const std::string c = component->BuildJctTypeData(true);
  const std::string u = used->BuildJctTypeData(true);
  int16_t source = 0;
  const std::string delta = Build(*used, 3, u, c, source);
  const std::string left = used->RemoveNonCustomData(delta);
  EXPECT_EQ(left.find_first_not_of(','), std::string::npos) << left;

  used->ThermalEffType = 2;  // a component field
  const std::string delta2 = Build(*used, 3, used->BuildJctTypeData(true), c, source);
  EXPECT_NE(used->RemoveNonCustomData(delta2).find_first_not_of(','), std::string::npos);
}

TEST(ScenarioLines, OrificeDeltaAndRebuildKeepAHeadLossCurve) {
  auto parent = New<CJctOrifice>();
  auto child = New<CJctOrifice>();
  child->SetLossType(3);
  child->PressureType = 0;
  child->PressureUnits = "feet";
  child->NumCurveFitConsts = 3;
  child->SetCurveFitConstant(2, 0.4f);
  child->AddConstraint("A");
  const std::string p = parent->BuildJctTypeData(false);
  const std::string s = child->BuildJctTypeData(false);
  int16_t source = 0;
  const std::string delta = Build(*child, 2, s, p, source);
  EXPECT_EQ(source, 1);
  int16_t rebuiltSource = 0;
  EXPECT_EQ(Build(*child, 1, delta, p, rebuiltSource), s);
  source = 0;
  const std::string same = Build(*parent, 2, p, p, source);
  EXPECT_EQ(source, 0);
  EXPECT_EQ(Build(*parent, 1, same, p, rebuiltSource), p);
}

}  // namespace
}  // namespace korvi
