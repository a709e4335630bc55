// The fitting and flow-split junction types: bend and area change loss
// factors, records of every type (older layouts and damaged records
// included), scenario lines, checks, copying and presentation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/fittings/handbook_losses.h"
#include "model/junctions/fittings/jct_area_change.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/fittings/jct_elbow.h"
#include "model/junctions/fittings/jct_separator.h"
#include "model/junctions/fittings/jct_tee_wye.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"
#include "common/controls/edit_grid_rows.h"
#include "platform/grid.h"

namespace korvi::testing {
namespace {

float DiameterOfArea(float a) { return std::sqrt(4.0f * a / 3.1415927f); }

//! A two-pipe fitting of \p type between pipe 1 (in) and pipe 2 (out).
struct TwoPipeModel : JctEnv {
  CJctCommon* jct = nullptr;
  TwoPipeModel(int16_t type, float d1Ft, float d2Ft) {
    AddPipe(1, 0, 0, 0, 0, d1Ft);
    AddPipe(2, 0, 0, 0, 0, d2Ft);
    jct = &AddJct(type, 1);
    jct->AddPipe(1, false, false);
    jct->AddPipe(-2, false, false);
  }
};

void ResetDefinedList(CJctType& t) {
  int16_t reset = -2;
  std::string text;
  t.GetPropertyDefinedString(reset, 0, false, text);
}

// ---------------------------------------------------------------- bend

struct BendCase {
  int16_t baseAreaType;
  float enteredInches;  // base diameter for type 3
};

class JctBendHandbookK : public ::testing::TestWithParam<BendCase> {};

TEST_P(JctBendHandbookK, IsTheCorrelationAtTheFirstPipeTimesTheRatioSquared) {
  const BendCase c = GetParam();
  TwoPipeModel m(JctTypeNum::Elbow, 0.5f, 8.0f / 12.0f);
  CJctElbow& bend = *m.jct->JElbow();
  bend.ElbowType = 0;
  bend.R_D = 1.5f;
  bend.Angle = 90.0f;
  bend.SetBaseAreaType(c.baseAreaType);
  if (c.baseAreaType == 3) {
    bend.SetBaseAreaUnits("inches");
    bend.SetBaseAreaValue(c.enteredInches);
  }
  // The junction's loss set-up refreshes the base area and the loss factor.
  m.jct->UpdatePipeAreaForLoss(0);
  m.jct->UpdatePipeAreaForLoss(1);

  const float a1 = 3.1415927f * 0.25f / 4.0f;
  const float ratio = m.jct->BaseAreaRatio();
  EXPECT_NEAR(ratio, bend.BaseAreaSqFt() / a1, 1e-5);  // base area over the first pipe's
  // The bend is sized by the first pipe; its K refers to the base area.
  const double k = CalcBendLossFactor(0, 0.5, 90.0, 1.5, ratio);
  EXPECT_NEAR(bend.LossValue(0), static_cast<float>(k), 1e-6);
  EXPECT_NEAR(bend.LossValue(1), static_cast<float>(k), 1e-6);
  EXPECT_NEAR(k, CalcBendLossFactor(0, 0.5, 90.0, 1.5, 1.0) * ratio * ratio, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(BaseAreaTypes, JctBendHandbookK,
                         ::testing::Values(BendCase{0, 0.0f},    // upstream pipe, ratio 1
                                           BendCase{1, 0.0f},    // downstream pipe, ratio 16/9
                                           BendCase{3, 4.0f}));  // entered 4 in, ratio 4/9

TEST(JctBend, UserBendTakesItsMultiplierAndHandbookBendNeedsADiameter) {
  TwoPipeModel m(JctTypeNum::Elbow, 0.5f, 0.5f);
  CJctElbow& bend = *m.jct->JElbow();
  bend.ElbowType = 3;
  bend.SetLossValueUser(0.7f);
  bend.LossMultipliers()->XUnits = "inches";
  bend.AddLossMultiplier(3.0f, 1.0f, 0.0f, 1.0f, 0.0f);
  bend.AddLossMultiplier(9.0f, 4.0f, 0.0f, 0.5f, 0.0f);
  bend.Area().SetLossMultDiamUnitFactor();
  m.jct->UpdatePipeAreaForLoss(0);
  EXPECT_NEAR(bend.LossMultiplierValue(), 2.5f, 1e-5);  // a 6 in bend between the 3 and 9 in points
  EXPECT_NEAR(bend.CdAMultiplier(), 0.75f, 1e-5);
  EXPECT_FLOAT_EQ(bend.LossValue(0), 0.7f);             // the entered K is not touched
  // Read in feet the same table extends below its first point to a
  // negative value, which counts as no multiplier.
  bend.LossMultipliers()->XUnits = "None";
  bend.Area().SetLossMultDiamUnitFactor();
  int32_t kind = 0;
  bend.UpdateLossFactor(kind);
  EXPECT_FLOAT_EQ(bend.Area().GetMultiplierFromDiameter(1, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(bend.LossMultiplierValue(), 1.0f);
  EXPECT_EQ(bend.ChangeJctSpecificParams(600, 1, -1.0f, 0, {}), 4);
  EXPECT_FLOAT_EQ(bend.LossValue(0), 0.7f);
  bend.ElbowType = 0;
  EXPECT_EQ(bend.ChangeJctSpecificParams(600, 1, 1.0f, 0, {}), 3);

  TwoPipeModel lone(JctTypeNum::Elbow, 0.5f, 0.5f);
  CJctElbow& fresh = *lone.jct->JElbow();
  ResetDefinedList(fresh);
  EXPECT_FALSE(fresh.JctPropertiesOK(*lone.jct, false));  // r/D not given
}

// ---------------------------------------------------------------- area change

struct AreaChangeCase {
  int16_t acType;
  float angle;
  float a1, a2;
  int16_t baseAreaType;
  int16_t transition;
  float k;
};

class JctAreaChangeK : public ::testing::TestWithParam<AreaChangeCase> {};

TEST_P(JctAreaChangeK, HandbookCases) {
  const AreaChangeCase c = GetParam();
  TwoPipeModel m(JctTypeNum::AreaChange, DiameterOfArea(c.a1), DiameterOfArea(c.a2));
  CJctAreaChange& ac = *m.jct->JAreaChange();
  ac.ACType = c.acType;
  ac.Angle = c.angle;
  ac.SetBaseAreaType(c.baseAreaType);
  int32_t kind = 0;
  ac.UpdateLossFactor(kind);
  EXPECT_EQ(ac.Transition, c.transition);
  EXPECT_NEAR(ac.LossValue(0), c.k, 2e-4);
  EXPECT_EQ(ac.LossValue(1), 0.0f);  // kind 0 writes only the user loss factor
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JctAreaChangeK,
    ::testing::Values(AreaChangeCase{1, -1.0f, 0.2f, 0.1f, 0, 2, 1.1892f},   // abrupt contraction
                      AreaChangeCase{1, -1.0f, 0.1f, 0.2f, 0, 1, 0.25f},     // abrupt expansion
                      AreaChangeCase{1, -1.0f, 0.1f, 0.2f, 1, 1, 1.0f},      // base the downstream pipe: R = 2
                      AreaChangeCase{0, 30.0f, 0.2f, 0.1f, 0, 2, 0.4141f},   // conical contraction
                      AreaChangeCase{0, 60.0f, 0.2f, 0.1f, 0, 2, 0.7071f},
                      AreaChangeCase{0, 30.0f, 0.1f, 0.2f, 0, 1, 0.1682f},   // conical expansion
                      AreaChangeCase{0, 60.0f, 0.1f, 0.2f, 0, 1, 0.25f},
                      AreaChangeCase{1, -1.0f, 0.1f, 0.1f, 0, 1, 0.0f}));    // equal areas

TEST(JctAreaChange, RestrictedAreaAndMissingDownstreamPipe) {
  JctEnv env;
  env.AddPipe(1, 0, 0, 0, 0, 1.0f);
  CJctCommon& j = env.AddJct(JctTypeNum::AreaChange, 1);
  j.AddPipe(1, false, false);
  CJctAreaChange& ac = *j.JAreaChange();
  ac.SetRestrictedAreaUnits("feet2");
  ac.SetRestrictedArea(0.1f);
  ac.Transition = 2;
  ac.SetLossValueUser(3.0f);
  j.CdASolverSet(5.0);
  int32_t kind = 0;
  ac.UpdateLossFactor(kind);
  EXPECT_EQ(ac.Transition, 2);
  EXPECT_FLOAT_EQ(ac.LossValue(0), 3.0f);
  EXPECT_EQ(j.CdASolver(false), 5.0);  // nothing handed over without a downstream pipe
  ac.ACType = 2;
  ac.UpdateLossFactor(kind);
  EXPECT_EQ(j.CdASolver(false), 0.1);  // the decimal value of the single
  EXPECT_EQ(ac.ChangeJctSpecificParams(500, 1, -0.5f, 0, {}), 4);
  EXPECT_EQ(ac.ChangeJctSpecificParams(600, 1, 0.5f, 0, {}), 2);
}

// ---------------------------------------------------------------- records of every type

std::string RoundTrip(CJctType& from, CJctType& into, bool custom = false) {
  const std::string line = from.BuildJctTypeData(custom);
  int32_t pos = 2;
  int16_t err = 0;
  into.ParseJctTypeData(line, pos, 0, custom, from.JctTypeVerNum, err);
  return line;
}

TEST(JctFittingRecords, DefaultsOfNewObjects) {
  JctEnv env;
  EXPECT_EQ(env.AddJct(JctTypeNum::TeeWye, 1).SpecificJunctionType()->BuildJctTypeData(false),
            ",0,90,-1,2,0,All Cost Databases");
  EXPECT_EQ(env.AddJct(JctTypeNum::TeeWye, 2).SpecificJunctionType()->BuildJctTypeData(true), ",0,90,-1,2");
  EXPECT_EQ(env.AddJct(JctTypeNum::Separator, 3).SpecificJunctionType()->BuildJctTypeData(false),
            ",0,None,0,0,All Cost Databases");
  EXPECT_EQ(env.AddJct(JctTypeNum::AreaChange, 4).SpecificJunctionType()->BuildJctTypeData(false),
            ",0,1,-1,0,0,None,0,0,None,0,NA");
  CJctCommon& branch = env.AddJct(JctTypeNum::Branch, 5);
  EXPECT_EQ(branch.SpecificJunctionType()->BuildJctTypeData(true), ",1,0,None,0,0,None,None,None");
  env.AddPipe(1);
  env.AddPipe(2);
  branch.AddPipe(1, false, false);
  branch.AddPipe(-2, false, false);
  const std::string full = branch.SpecificJunctionType()->BuildJctTypeData(false);
  const std::string head =
      ",0,0,0,0,0,0,1,0,None,0,0,None,None,None,0,NA,0,0,0,0,0,-1,-1,0,None,-1,-1,-1,-1,-1,-1,0,None,-1,-1,-1,-1,";
  EXPECT_EQ(full.substr(0, head.size()), head) << full;
  EXPECT_EQ(full.substr(head.size()).rfind("None,1,0,", 0), 0u) << full;  // then the two empty tables

  CJctSeparator& sep = *env.AddJct(JctTypeNum::Separator, 6).JSeparator();
  sep.FlowrateUnits = "lbm/sec";
  sep.AddSpecies("WATER", -1.0f);
  sep.AddSpecies("HYDROGEN", 2.5f);
  sep.JctCostDBDesc = "NA";
  EXPECT_EQ(sep.BuildJctTypeData(false), ",0,lbm/sec,2,WATER,-1,HYDROGEN,2.5,0,NA");
  EXPECT_EQ(sep.BuildJctTypeData(true), ",0,lbm/sec,2,WATER,-1,HYDROGEN,2.5");
}

TEST(JctFittingRecords, EveryTypeReadsBackItsOwnLine) {
  JctEnv env;
  for (int16_t n = 1; n <= 3; ++n) env.AddPipe(n);
  const auto pair = [&](int16_t type, int16_t number) -> std::pair<CJctCommon*, CJctCommon*> {
    CJctCommon& a = env.AddJct(type, number);
    CJctCommon& b = env.AddJct(type, static_cast<int16_t>(number + 100));
    return {&a, &b};
  };

  auto [t1, t2] = pair(JctTypeNum::TeeWye, 1);
  CJctTeeWye& tee = *t1->JTeeWye();
  tee.TYType = 3;
  tee.Angle = 45;
  tee.Rotation = 1;
  tee.SetLossType(1);
  tee.SetOptimizeFlag(3);
  tee.JctCostDBDesc = "Costs, A";
  const std::string teeLine = RoundTrip(tee, *t2->JTeeWye());
  EXPECT_EQ(t2->JTeeWye()->BuildJctTypeData(false), teeLine);
  EXPECT_EQ(t2->JTeeWye()->JctCostDBDesc, "Costs, A");

  auto [s1, s2] = pair(JctTypeNum::Separator, 2);
  CJctSeparator& sep = *s1->JSeparator();
  sep.FlowrateUnits = "lbm/sec";
  sep.AddSpecies("WATER", -1.0f);
  sep.AddSpecies("N2, gas", 2.5f);  // a comma in a species name stays in its field
  const std::string sepLine = RoundTrip(sep, *s2->JSeparator());
  EXPECT_EQ(s2->JSeparator()->NumSpecies(), 2);
  EXPECT_EQ(s2->JSeparator()->SpeciesName(2), "N2, gas");
  EXPECT_FLOAT_EQ(s2->JSeparator()->SpeciesFlowrate(2), 2.5f);
  EXPECT_EQ(s2->JSeparator()->BuildJctTypeData(false), sepLine);

  auto [a1, a2] = pair(JctTypeNum::AreaChange, 3);
  CJctAreaChange& ac = *a1->JAreaChange();
  ac.ACType = 2;
  ac.Angle = 20.0f;
  ac.SetLossValueUser(0.35f);
  ac.SetRestrictedAreaUnits("inches2");
  ac.SetRestrictedArea(4.5f);
  ac.SetBaseAreaUnits("inches");
  ac.SetBaseAreaValue(2.0f);
  ac.SetBaseAreaType(3);
  const std::string acLine = RoundTrip(ac, *a2->JAreaChange());
  EXPECT_EQ(a2->JAreaChange()->BuildJctTypeData(false), acLine);
  EXPECT_NEAR(a2->JAreaChange()->RestrictedAreaSqFt(), 4.5f / 144.0f, 1e-7);

  auto [e1, e2] = pair(JctTypeNum::Elbow, 4);
  CJctElbow& bend = *e1->JElbow();
  bend.ElbowType = 2;
  bend.Angle = 45.0f;
  bend.AddLossMultiplier(0.5f, 1.1f, 0.0f, 0.9f, 0.0f);
  bend.AddConstraint("Set, one");
  bend.AddConstraint("B");
  bend.SetOptimizeFlag(2);
  const std::string bendLine = RoundTrip(bend, *e2->JElbow());
  EXPECT_NE(bendLine.find(",2,Set\x15 one,B,"), std::string::npos);
  EXPECT_EQ(e2->JElbow()->ConstraintName(1), "Set, one");
  EXPECT_EQ(e2->JElbow()->BuildJctTypeData(false), bendLine);
  // The custom part ends after the multiplier table.
  EXPECT_EQ(bend.BuildJctTypeData(true).find("Set"), std::string::npos);

  auto [b1, b2] = pair(JctTypeNum::Branch, 5);
  for (int16_t p = 1; p <= 3; ++p) {
    b1->AddPipe(p, false, false);
    b2->AddPipe(p, false, false);
  }
  CJctBranch& br = *b1->JBranch();
  br.SetK_In(2, 0.5f);
  br.SetK_Out(3, 1.25f);
  br.SetElevationDelta(1, -2.0f);
  br.SetElevationDeltaUnits("feet");
  br.SetBoundaryFlow(-2.0f);
  br.BoundaryFlowUnits = "lbm/sec";
  br.Fluidname = "Air, dry";
  br.Transient().AbsoluteTime = 2;
  br.Transient().SetEventParameter(1, 15);
  br.Transient().AddTransientData(1, 0.0f, 1.0f);
  br.Transient().AddTransientData(1, 2.0f, 3.0f);
  const std::string branchLine = RoundTrip(br, *b2->JBranch());
  EXPECT_EQ(b2->JBranch()->BuildJctTypeData(false), branchLine);
  EXPECT_EQ(b2->JBranch()->Fluidname, "Air, dry");
  EXPECT_FLOAT_EQ(b2->JBranch()->K_Out(3), 1.25f);
  EXPECT_EQ(b2->JBranch()->TransientData(1)->NumDataPoints(), 2);
}

TEST(JctFittingRecords, BranchOlderLayoutsAndMissingPerPipeValues) {
  JctEnv env;
  for (int16_t n = 1; n <= 3; ++n) env.AddPipe(n);
  CJctCommon& a = env.AddJct(JctTypeNum::Branch, 1);
  CJctCommon& b = env.AddJct(JctTypeNum::Branch, 2);
  for (int16_t p = 1; p <= 3; ++p) {
    a.AddPipe(p, false, false);
    b.AddPipe(p, false, false);
  }
  CJctBranch& src = *a.JBranch();
  for (int16_t p = 1; p <= 3; ++p) {
    src.SetK_In(p, p * 1.0f);
    src.SetK_Out(p, p * 10.0f);
    src.SetElevationDelta(p, p * 100.0f);
  }
  src.SetBoundaryFlow(5.0f);
  src.BoundaryFlowUnits = "lbm/sec";
  src.Fluidname = "Steam";
  const std::string line = src.BuildJctTypeData(false);

  // A record of a file of version 2 has two values per pipe.
  std::string v2 = ",1,10,2,20,3,30" + line.substr(line.find(",1,5,"));
  int32_t pos = 2;
  int16_t err = 0;
  CJctBranch& dst = *b.JBranch();
  dst.ParseJctTypeData(v2, pos, 0, false, 2, err, 2.0f);
  EXPECT_FLOAT_EQ(dst.K_Out(3), 30.0f);
  EXPECT_EQ(dst.ElevationDelta(3), 0.0f);
  EXPECT_EQ(dst.Fluidname, "Steam");

  // A record with two per-pipe groups for three pipes: the later fields stay
  // in place and the record is reported as damaged.
  const std::string shortLine = ",1,10,100,2,20,200" + line.substr(line.find(",1,5,"));
  CJctCommon& c = env.AddJct(JctTypeNum::Branch, 3);
  for (int16_t p = 1; p <= 3; ++p) c.AddPipe(p, false, false);
  pos = 2;
  err = 0;
  c.JBranch()->ParseJctTypeData(shortLine, pos, 0, false, 2, err);
  EXPECT_EQ(err, 2);
  EXPECT_FLOAT_EQ(c.JBranch()->K_Out(2), 20.0f);
  EXPECT_EQ(c.JBranch()->K_In(3), 0.0f);
  EXPECT_FLOAT_EQ(c.JBranch()->BoundaryFlow(), 5.0f);
  EXPECT_EQ(c.JBranch()->Fluidname, "Steam");

  // The per-pipe values reach a component's own branch object.
  CJctBranch component;
  c.JBranch()->TransferPipeValuesTo(component);
  component.NumJctTypePipes = 3;
  EXPECT_FLOAT_EQ(component.K_Out(2), 20.0f);

  // An older volumetric imposed flow is dropped.
  std::string vol = line;
  vol.replace(vol.find(",1,5,lbm/sec,"), 13, ",0,5,ft3/sec,");
  pos = 2;
  c.JBranch()->ParseJctTypeData(vol, pos, 0, false, 2, err);
  EXPECT_EQ(c.JBranch()->BoundaryFlowType, 1);
  EXPECT_EQ(c.JBranch()->BoundaryFlow(), 0.0f);
  EXPECT_EQ(c.JBranch()->BoundaryFlowUnits, "None");
}

TEST(JctFittingRecords, SeparatorAndTeeCustomParts) {
  JctEnv env;
  CJctSeparator& sep = *env.AddJct(JctTypeNum::Separator, 1).JSeparator();
  int32_t pos = 2;
  int16_t err = 0;
  sep.ParseJctTypeData(",0,lbm/sec,2,WATER,-1,water,2.5", pos, 0, true, 2, err);
  EXPECT_EQ(sep.NumSpecies(), 1);
  EXPECT_FLOAT_EQ(sep.SpeciesFlowrate(1), -1.0f);
  EXPECT_EQ(sep.SpeciesName(0), "None");
  EXPECT_EQ(sep.SpeciesFlowrate(2), 0.0f);

  CJctTeeWye& tee = *env.AddJct(JctTypeNum::TeeWye, 2).JTeeWye();
  tee.SetOptimizeFlag(2);
  tee.JctCostDBDesc = "Mine";
  pos = 2;
  tee.ParseJctTypeData(",3,45,1,1", pos, 0, true, 2, err);
  EXPECT_EQ(tee.TYType, 3);
  EXPECT_EQ(tee.LossType(), 1);
  EXPECT_EQ(tee.OptimizeFlag(), 2);
  EXPECT_EQ(tee.JctCostDBDesc, "Mine");
}

// ---------------------------------------------------------------- scenario lines

std::string Scenario(CJctType& t, int16_t action, const std::string& mine, const std::string& parent,
                     int16_t pipes = 0) {
  int32_t a = 2, b = 2;
  int16_t source = 2, ver = 0, pver = 0;
  return t.BuildJctTypeScenarioData(action, a, mine, pipes, b, parent, pipes, 0, source, "S", -1, &ver, -1, &pver);
}

TEST(JctFittingScenario, DeltasAndRebuiltLines) {
  JctEnv env;
  CJctSeparator& sep = *env.AddJct(JctTypeNum::Separator, 1).JSeparator();
  sep.AddSpecies("WATER", -1.0f);
  sep.AddSpecies("HYDROGEN", 2.5f);
  const std::string parent = sep.BuildJctTypeData(false);
  EXPECT_EQ(Scenario(sep, 2, parent, parent), ",,,-2,,,,,,");
  EXPECT_EQ(Scenario(sep, 3, sep.BuildJctTypeData(true), sep.BuildJctTypeData(true)), ",,,,,,,");
  CJctSeparator& changed = *env.AddJct(JctTypeNum::Separator, 2).JSeparator();
  changed.AddSpecies("WATER", -1.0f);
  changed.AddSpecies("HYDROGEN", 3.0f);
  const std::string delta = Scenario(sep, 2, changed.BuildJctTypeData(false), parent);
  EXPECT_EQ(delta, ",,,2,WATER,-1,HYDROGEN,3,,");  // a changed table is written whole
  EXPECT_EQ(Scenario(sep, 1, delta, parent), changed.BuildJctTypeData(false));
  EXPECT_EQ(Scenario(sep, 1, ",,,-2,,,,,,", parent), parent);

  CJctElbow& bend = *env.AddJct(JctTypeNum::Elbow, 3).JElbow();
  bend.AddLossMultiplier(0.5f, 1.1f, 0.0f, 0.9f, 0.0f);
  const std::string bendLine = bend.BuildJctTypeData(false);
  const std::string bendDelta = Scenario(bend, 2, bendLine, bendLine);
  EXPECT_EQ(Scenario(bend, 1, bendDelta, bendLine), bendLine);
  // The computed loss factor of a handbook bend is not component data.
  const std::string cmp = ",0,90,-1,0.25,0,None,0,0,None";
  EXPECT_EQ(bend.RemoveNonCustomData(",0,90,1.5,0.25,0"), ",0,90,1.5,,0");
  (void)cmp;

  CJctBranch& br = *env.AddJct(JctTypeNum::Branch, 4).JBranch();
  const std::string brParent = br.BuildJctTypeData(false);
  std::string volumetric = Scenario(br, 2, brParent, brParent);
  // A scenario field holding a volumetric flow type drops the flow.
  volumetric = ",0,12,gpm" + volumetric.substr(4);
  const std::string rebuilt = Scenario(br, 1, volumetric, brParent);
  EXPECT_EQ(rebuilt.substr(0, 12), ",0,0,None,0,");
}

// ---------------------------------------------------------------- checks, copying, presentation

TEST(JctFittingChecks, SeparatorAndTeeConnections) {
  JctEnv env;
  for (int16_t n = 5; n <= 8; ++n) env.AddPipe(n);
  CJctCommon& ext = env.AddJct(JctTypeNum::Separator, 1);
  ext.AddPipe(5, false, false);
  ext.AddPipe(-7, false, false);
  EXPECT_TRUE(ext.JSeparator()->JctConnectionsOK(ext));
  CJctCommon& in = env.AddJct(JctTypeNum::Separator, 2);
  in.JSeparator()->SeparatorType = 1;
  in.AddPipe(5, false, false);
  in.AddPipe(-6, false, false);
  in.AddPipe(-8, false, false);
  EXPECT_EQ(in.NumberOfPipes(), 3);
  EXPECT_TRUE(in.JSeparator()->JctConnectionsOK(in));  // an internal separator takes its three pipes
  CJctSeparator& sep = *ext.JSeparator();
  sep.AddSpecies("A", -0.5f);
  ResetDefinedList(sep);
  EXPECT_FALSE(sep.JctPropertiesOK(ext, false));
  int16_t count = -1;
  std::string text;
  sep.GetPropertyDefinedString(count, 0, false, text);
  EXPECT_EQ(count, 1);  // "Flowrate Units" undefined

  CJctCommon& tee = env.AddJct(JctTypeNum::TeeWye, 3);
  tee.AddPipe(5, false, false);
  tee.AddPipe(6, false, false);
  EXPECT_FALSE(tee.JTeeWye()->JctConnectionsOK(tee));
  EXPECT_EQ(tee.JTeeWye()->ChangeJctSpecificParams(5, 11, 0, 5, {}), 4);
  EXPECT_EQ(tee.JTeeWye()->ChangeJctSpecificParams(5, 11, 0, 3, {}), 0);
}

TEST(JctFittingCopy, SameTypeOnlyAndNeverTheCostDescription) {
  JctEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Elbow, 1);
  CJctCommon& b = env.AddJct(JctTypeNum::Elbow, 2);
  CJctCommon& valve = env.AddJct(JctTypeNum::Valve, 3);
  a.JElbow()->ElbowType = 1;
  a.JElbow()->AddConstraint("A");
  a.JElbow()->SetOptimizeFlag(3);
  a.JElbow()->JctCostDBDesc = "Theirs";
  b.JElbow()->CopyJctTypeFrom(valve);
  EXPECT_EQ(b.JElbow()->ElbowType, 0);
  b.JElbow()->CopyJctTypeFrom(a);
  EXPECT_EQ(b.JElbow()->ElbowType, 1);
  EXPECT_EQ(b.JElbow()->ConstraintName(1), "A");
  EXPECT_EQ(b.JElbow()->OptimizeFlag(), 3);
  EXPECT_EQ(b.JElbow()->JctCostDBDesc, "NA");
}

TEST(JctFittingPresentation, PopUpsAndGridRows) {
  JctEnv env;
  CJctCommon& sepJ = env.AddJct(JctTypeNum::Separator, 1);
  sepJ.SetSpecialCondition(0);
  OneBased<std::string> lines = sepJ.JSeparator()->FillJctTypePopUp(0, sepJ);
  ASSERT_EQ(lines.Count(), 1u);
  EXPECT_EQ(lines[1], "Optimization Level= None");
  lines = sepJ.JSeparator()->FillJctTypePopUp(2, sepJ);
  ASSERT_EQ(lines.Count(), 4u);
  EXPECT_EQ(lines[1], "Special Condition: None");

  CJctCommon& bendJ = env.AddJct(JctTypeNum::Elbow, 2);
  CJctElbow& bend = *bendJ.JElbow();
  bend.ElbowType = 3;
  bend.SetLossValueUser(0.5f);
  bend.Angle = 45.0f;
  lines = bend.FillJctTypePopUp(0, bendJ);
  ASSERT_EQ(lines.Count(), 5u);
  EXPECT_EQ(lines[1], "Bend Type: User Specified");
  EXPECT_EQ(lines[3], "Loss Factor= 0.5");
  EXPECT_EQ(lines[5], "# Constraints= 0");
  EXPECT_EQ(bend.NumJctTypePopUpLines, 5);

  Grid grid;
  grid.SetCols(5);
  bend.FillJctTypeGrid(grid, bendJ);
  int rows = 0;
  bool lossRow = false;
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    if (grid.TextMatrix(r, 3) == "Loss Factor") lossRow = grid.TextMatrix(r, 4) == "0.5";
    ++rows;
  }
  EXPECT_TRUE(lossRow);
  EXPECT_GT(rows, 5);

  CJctCommon& teeJ = env.AddJct(JctTypeNum::TeeWye, 3);
  std::string row;
  teeJ.JTeeWye()->Angle = -30;
  teeJ.JTeeWye()->FillJctTypeMDGrid(teeJ, grid, 103, row);
  teeJ.JTeeWye()->FillJctTypeMDGrid(teeJ, grid, 104, row);
  EXPECT_EQ(row, "\t30\t0, 0, 0");
}

//! Fills a grid with one ticked row per code.
void TickRows(Grid& g, std::initializer_list<int16_t> codes) {
  g.SetCols(5);
  for (int16_t code : codes) {
    AddEditGridRow(g, "Row", "Value", 0, code, "");
    g.SetCellChecked(g.Rows() - 1, 1, gridcheck::Checked);
  }
}

TEST(JctFittingGridCopy, BranchTransientTableInAnotherUnitIsRefused) {
  JctEnv env;
  CJctCommon& src = env.AddJct(JctTypeNum::Branch, 1);
  CJctCommon& dst = env.AddJct(JctTypeNum::Branch, 12);
  src.JBranch()->BoundaryFlowUnits = "kg/sec";
  src.JBranch()->Fluidname = "Air";
  src.JBranch()->Transient().AddTransientData(0, 0.0f, 1.0f);
  src.JBranch()->Transient().AddTransientData(0, 1.0f, 2.0f);
  src.JBranch()->TransientData(0)->SetYUnits(1, "kg/sec");
  dst.JBranch()->BoundaryFlowUnits = "lbm/sec";
  Grid g;
  TickRows(g, {109, 105});
  EXPECT_TRUE(dst.JBranch()->CopyJctTypeDataFromGrid(src, g));
  EXPECT_EQ(dst.JBranch()->TransientData(0)->NumDataPoints(), 0);
  EXPECT_EQ(dst.JBranch()->Fluidname, "Air");  // the other rows still apply
  ASSERT_EQ(dst.GetNumErrorArray(), 3);
  EXPECT_EQ(dst.GetErrorArray(1),
            "Junction J12 - New transient data units (kg/sec) do not match original Source/Sink Flow units (lbm/sec).");
  // Ticking the imposed flow too checks the table against the source's unit.
  Grid both;
  TickRows(both, {102, 109});
  EXPECT_FALSE(dst.JBranch()->CopyJctTypeDataFromGrid(src, both));
  EXPECT_EQ(dst.JBranch()->TransientData(0)->NumDataPoints(), 2);
}

TEST(JctFittingGridCopy, AreaChangeAngleRowCarriesTheGeometry) {
  JctEnv env;
  CJctCommon& src = env.AddJct(JctTypeNum::AreaChange, 1);
  CJctCommon& dst = env.AddJct(JctTypeNum::AreaChange, 2);
  src.JAreaChange()->ACType = 1;
  src.JAreaChange()->Angle = 40.0f;
  src.JAreaChange()->SetLossValueUser(2.0f);
  Grid g;
  TickRows(g, {103});
  EXPECT_FALSE(dst.JAreaChange()->CopyJctTypeDataFromGrid(src, g));
  EXPECT_EQ(dst.JAreaChange()->ACType, 1);
  EXPECT_EQ(dst.JAreaChange()->Angle, 40.0f);
  EXPECT_EQ(dst.JAreaChange()->LossValueUser(), 0.0f);
}

}  // namespace
}  // namespace korvi::testing
