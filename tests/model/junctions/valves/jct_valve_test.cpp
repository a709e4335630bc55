// The valve junction type: piping geometry factor and XT with attached
// fittings against IEC 60534-2-1 (a hand calculation and the python fluids
// package), open-percentage look-ups, handbook valves, the record of every
// layout, checks, global changes and the solver hand-over.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"
#include "model/junctions/valves/jct_valve.h"

namespace korvi::testing {
namespace {

struct ValveModel : JctEnv {
  CJctCommon* jct = nullptr;
  CJctValve* valve = nullptr;

  //! A valve between pipe 1 (inlet, \p d1 in) and pipe 2 (outlet, \p d2 in).
  explicit ValveModel(float d1In = 4.0f, float d2In = 4.0f) {
    AddPipe(1, 0, 0, 0, 0, d1In / 12.0f);
    AddPipe(2, 0, 0, 0, 0, d2In / 12.0f);
    jct = &AddJct(JctTypeNum::Valve, 1);
    jct->AddPipe(1, false, false);
    jct->AddPipe(-2, false, false);
    valve = jct->JValve();
    valve->SetBaseAreaType(0);
  }
  //! A Cv valve of inner diameter \p dIn inches.
  void MakeCvValve(float cv, float xt, float dIn) {
    valve->SetLossType(0);
    valve->SetXTUser(xt);
    valve->SetLossValueUser(cv);
    valve->SetIDUnits("inches");
    valve->SetID(dIn);
  }
};

TEST(JctValvePiping, HandCalculationOfFpAndXtp) {
  // Cv 120, valve 3 in between 4 in pipes, xT 0.7 (US units: N2 890, N5 1000):
  // (d/D)^2 = 0.5625; K1 = 0.5 (1 - 0.5625)^2 = 0.095703125,
  // KB1 = KB2 = 1 - 0.5625^2 = 0.68359375, K2 = 0.19140625;
  // sum K = 0.287109375; (Cv/d^2)^2 = (120/9)^2 = 177.7778;
  // FP = 1/sqrt(1 + 177.7778 x 0.287109375 / 890) = 0.972503;
  // xTP = (0.7 / FP^2) / (1 + 0.7 x 177.7778 x 0.779296875 / 1000) = 0.674712.
  ValveModel m;
  m.MakeCvValve(120.0f, 0.7f, 3.0f);
  EXPECT_NEAR(m.valve->FPSumK(), 0.287109375f, 1e-6);
  EXPECT_NEAR(m.valve->FP, 0.972503f, 2e-6);
  EXPECT_NEAR(m.valve->XtpSolver, 0.674712f, 2e-6);
  EXPECT_NEAR(m.valve->XtSolver(), 0.7f, 1e-7);
}

TEST(JctValvePiping, AgreesWithTheFluidsPackage) {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/model/junctions/valves/fixtures/valve_piping_factors.csv");
  ASSERT_TRUE(in.good());
  std::string line;
  std::getline(in, line);  // header
  int cases = 0;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    float v[7] = {};
    char comma = 0;
    for (int i = 0; i < 7; ++i) {
      s >> v[i];
      if (i < 6) s >> comma;
    }
    ValveModel m(v[2], v[3]);
    m.MakeCvValve(v[0], v[4], v[1]);
    SCOPED_TRACE(line);
    // The SI constants of the package (N2 0.0016, N5 0.0018 for Kv and mm)
    // are the US ones (890, 1000 for Cv and inches) to 0.005 % and 0.12 %.
    EXPECT_NEAR(m.valve->FP, v[5], 3e-5 * v[5]);
    EXPECT_NEAR(m.valve->XtpSolver, v[6], 2e-3 * v[6]);
    ++cases;
  }
  EXPECT_GE(cases, 5);
}

TEST(JctValvePiping, NoFittingsOrNoDiameterLeaveFpAtOne) {
  ValveModel same(3.0f, 3.0f);
  same.MakeCvValve(120.0f, 0.7f, 3.0f);
  EXPECT_NEAR(same.valve->FPSumK(), 0.0f, 1e-9);
  EXPECT_NEAR(same.valve->FP, 1.0f, 1e-9);
  EXPECT_FLOAT_EQ(same.valve->XtpSolver, 0.7f);

  ValveModel noId;
  noId.MakeCvValve(120.0f, 0.7f, 3.0f);
  noId.valve->SetIDUnits("None");
  EXPECT_EQ(noId.valve->IDSolver, 0.0f);
  int32_t kind = 0;
  noId.valve->UpdateLossFactor(kind);
  EXPECT_EQ(noId.valve->FP, 1.0f);
  EXPECT_FLOAT_EQ(noId.valve->XtpSolver, 0.7f);
}

// ---------------------------------------------------------------- open percentage

TEST(JctValveOpenPercent, InverseLookUps) {
  ValveModel m;
  m.valve->AddOpenPct(0.0f, 0.0f, 0.0f, 0.8f);
  m.valve->AddOpenPct(50.0f, 40.0f, 0.02f, 0.7f);
  m.valve->AddOpenPct(100.0f, 120.0f, 0.05f, 0.6f);
  struct Case {
    float cv, pct, area;
  };
  for (const Case c : {Case{0.0f, 0.0f, 0.0f}, Case{120.0f, 100.0f, 0.05f}, Case{20.0f, 25.0f, 0.01f},
                       Case{80.0f, 75.0f, 0.035f}, Case{160.0f, 125.0f, 0.065f}}) {
    SCOPED_TRACE(c.cv);
    EXPECT_NEAR(m.valve->GetOpenPctFromCV(c.cv), c.pct, 1e-4);
    EXPECT_NEAR(m.valve->GetAreaFromCV(c.cv), c.area, 1e-6);
  }
  const float na = UndefinedValueSingle(UndefinedKind::NotApplicable);
  EXPECT_EQ(m.valve->GetOpenPctFromCV(na), na);
}

TEST(JctValveOpenPercent, EqualCvsNeverGiveAMadeUpOpening) {
  ValveModel m;
  // A flat start: no opening gives a Cv below 10.
  m.valve->AddOpenPct(0.0f, 10.0f, 0.0f, 0.8f);
  m.valve->AddOpenPct(20.0f, 10.0f, 0.01f, 0.8f);
  m.valve->AddOpenPct(100.0f, 90.0f, 0.05f, 0.6f);
  const float na = UndefinedValueSingle(UndefinedKind::NotApplicable);
  EXPECT_EQ(m.valve->GetOpenPctFromCV(5.0f), na);
  EXPECT_NEAR(m.valve->GetOpenPctFromCV(50.0f), 60.0f, 1e-4);
  EXPECT_NEAR(m.valve->GetOpenPctFromCV(10.0f), 0.0f, 1e-6);  // the first point itself
}

TEST(JctValveOpenPercent, FewerThanTwoUsablePointsGiveNotApplicable) {
  ValveModel m;
  const float na = UndefinedValueSingle(UndefinedKind::NotApplicable);
  EXPECT_EQ(m.valve->GetOpenPctFromCV(10.0f), na);
  m.valve->AddOpenPct(50.0f, 40.0f, 0.02f, 0.7f);
  EXPECT_EQ(m.valve->GetOpenPctFromCV(10.0f), na);
}

TEST(JctValveOpenPercent, SolverOpeningTakesCvAndXtFromTheTable) {
  ValveModel m;
  m.valve->AddOpenPct(0.0f, 0.0f, 0.0f, 0.8f);
  m.valve->AddOpenPct(100.0f, 120.0f, 0.05f, 0.6f);
  m.valve->SetLossType(6);
  m.valve->SetOpenPctSolver(50.0f);
  EXPECT_NEAR(m.valve->LossValue(1), 60.0f, 1e-4);
  EXPECT_NEAR(m.valve->XT(1), 0.7f, 1e-6);
  m.valve->SetLossType(1);
  m.valve->SetOpenPctSolver(25.0f);
  EXPECT_NEAR(m.valve->LossValue(1), 60.0f, 1e-4);  // not an open-percentage valve: nothing else changes
}

// ---------------------------------------------------------------- record

std::string ReadBack(const CJctValve& from, CJctValve& into, bool custom = false, int16_t version = 3) {
  const std::string line = from.BuildJctTypeData(custom);
  int32_t pos = 2;
  int16_t err = 0;
  into.ParseJctTypeData(line, pos, 0, custom, version, err);
  return line;
}

TEST(JctValveRecord, RoundTripOfEveryField) {
  ValveModel m;
  CJctValve& v = *m.valve;
  v.SetLossType(2);
  v.SetExitType(true);
  v.PressureUnits = "psid";
  v.FlowType = 1;
  v.FlowUnits = "lbm/sec";
  v.MaxGraphX = 12.5f;
  v.CurveFitType = 1;
  v.NumCurveFitConsts = 3;
  v.SetCurveFitConstant(0, 1.5f);
  v.SetCurveFitConstant(2, -0.25f);
  v.BackPressure = 14.7f;
  v.BackPressureUnits = "psia";
  v.BackTemperature = 70.0f;
  v.BackTemperatureUnits = "deg. F";
  v.SetRestrictedAreaUnits("inches2");
  v.SetRestrictedArea(3.5f);
  v.SetBaseAreaUnits("inches");
  v.SetBaseAreaValue(3.0f);
  v.SetBaseAreaType(3);
  v.SetValveSource(1);
  v.AddLossMultiplier(0.25f, 1.2f, 0.0f, 0.9f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f);
  v.SetOptimizeFlag(3);
  v.AddConstraint("Set, one");
  v.AddConstraint("B");
  v.JctCostDBDesc = "Prices, 2024";
  v.Transient().AbsoluteTime = 1;
  v.Transient().SetEventParameter(0, 3);
  v.Transient().SetEventValueUnits(0, "lbm/sec");
  v.Transient().AddTransientData(0, 0.0f, 10.0f);
  v.Transient().AddTransientData(0, 5.0f, 20.0f);
  v.PctOpen = 37.5f;
  v.AddOpenPct(0.0f, 0.0f, 0.0f, 0.8f);
  v.AddOpenPct(100.0f, 120.0f, 0.05f, 0.6f);
  v.FD = 0.9f;
  v.FL = 0.85f;
  v.SetIDUnits("inches");
  v.SetID(3.0f);
  v.SetXTUser(0.7f);

  ValveModel other;
  const std::string line = ReadBack(v, *other.valve);
  EXPECT_NE(line.find(",,37.5,"), std::string::npos);  // the empty field before the opening
  EXPECT_EQ(other.valve->BuildJctTypeData(false), line);
  EXPECT_EQ(other.valve->ConstraintName(1), "Set, one");
  EXPECT_EQ(other.valve->JctCostDBDesc, "Prices, 2024");
  EXPECT_FLOAT_EQ(other.valve->CurveFitConstant(2), -0.25f);
  EXPECT_EQ(other.valve->CurveFitConstant(3), 0.0f);

  // Custom data only: the model-only fields keep their values.
  ValveModel custom;
  custom.valve->SetOptimizeFlag(2);
  ReadBack(v, *custom.valve, true);
  EXPECT_EQ(custom.valve->OptimizeFlag(), 2);
  EXPECT_EQ(custom.valve->NumConstraints(), 0);
  EXPECT_FLOAT_EQ(custom.valve->PctOpen, 37.5f);
  EXPECT_FLOAT_EQ(custom.valve->XTUser(), 0.7f);
}

TEST(JctValveRecord, OlderLayouts) {
  ValveModel m;
  // Data version 2, Cv valve: no XT field, the XT stood in the restricted area.
  CJctValve& v = *m.valve;
  v.SetLossType(0);
  v.SetLossValueUser(50.0f);
  std::string line = v.BuildJctTypeData(false);
  line.erase(line.rfind(','));  // no trailing XT
  {
    // restricted area field of the older record holds 0.7
    ValveModel o;
    const std::string restrictedField = ",0,None,50,";  // RestrictedArea, units, loss value
    const size_t at = line.find(restrictedField);
    ASSERT_NE(at, std::string::npos);
    std::string old = line;
    old.replace(at, restrictedField.size(), ",0.7,None,50,");
    int32_t pos = 2;
    int16_t err = 0;
    o.valve->ParseJctTypeData(old, pos, 0, false, 2, err);
    EXPECT_FLOAT_EQ(o.valve->XTUser(), 0.7f);
    EXPECT_EQ(o.valve->RestrictedArea(), 0.0f);
  }
  // Data version 1: handbook IDs in the old numbering, FD..IDUnits after the cost description.
  {
    ValveModel o;
    CJctValve& src = *m.valve;
    src.SetLossType(1);
    src.SetValveSource(0);
    src.AddLossID = 150;
    src.FD = 0.5f;
    std::string current = src.BuildJctTypeData(false);
    // Move the four diameter fields and drop XT to make the older layout.
    const size_t tail = current.rfind(",0.5,");
    ASSERT_NE(tail, std::string::npos);
    const std::string diam = current.substr(tail, current.rfind(',') - tail);  // FD, FL, ID, IDUnits
    std::string older = current.substr(0, tail);
    const size_t cost = older.find(",NA,");
    ASSERT_NE(cost, std::string::npos);
    older.insert(cost + 3, diam);
    int32_t pos = 2;
    int16_t err = 0;
    o.valve->ParseJctTypeData(older, pos, 0, false, 1, err);
    EXPECT_EQ(o.valve->AddLossID, 200003);
    EXPECT_EQ(o.valve->ValveSource(), 0);  // kept although no library item has that ID
    EXPECT_EQ(o.valve->AddLossIndex, 0);
    EXPECT_FLOAT_EQ(o.valve->FD, 0.5f);
  }
}

TEST(JctValveRecord, HandbookValveOutsideTheLoadedLibrariesKeepsItsLink) {
  ValveModel m;
  m.valve->SetLossType(1);
  m.valve->SetValveSource(0);
  m.valve->AddLossID = 204010;  // an item of a database that is not connected
  m.valve->SetLossValueUser(0.8f);
  ValveModel o;
  ReadBack(*m.valve, *o.valve);
  EXPECT_EQ(o.valve->ValveSource(), 0);
  EXPECT_EQ(o.valve->AddLossID, 204010);
  EXPECT_EQ(o.valve->AddLossIndex, 0);
  EXPECT_FLOAT_EQ(o.valve->LossValueUser(), 0.8f);  // the last K stays until the item is back
  EXPECT_EQ(o.valve->BuildJctTypeData(false), m.valve->BuildJctTypeData(false));
}

TEST(JctValveRecord, OldHandbookIdNumbering) {
  EXPECT_EQ(CJctValve::ConvertOldAddLossID(140), 0);
  EXPECT_EQ(CJctValve::ConvertOldAddLossID(141), 200001);
  EXPECT_EQ(CJctValve::ConvertOldAddLossID(150), 200003);
  EXPECT_EQ(CJctValve::ConvertOldAddLossID(163), 201001);
  EXPECT_EQ(CJctValve::ConvertOldAddLossID(336), 206001);
  EXPECT_EQ(CJctValve::ConvertOldAddLossID(356), 208002);
  EXPECT_EQ(CJctValve::ConvertOldAddLossID(357), 0);
}

TEST(JctValveRecord, HeadCurveIsConvertedNotWiped) {
  ValveModel m;
  CJctValve& v = *m.valve;
  v.SetLossType(3);
  v.PressureType = 0;
  v.PressureUnits = "feet";
  v.NumCurveFitConsts = 2;
  v.SetCurveFitConstant(0, 2.0f);
  v.SetCurveFitConstant(1, 0.5f);
  const std::string line = v.BuildJctTypeData(false);

  // Without the fluid's density the head curve is kept and cannot run.
  ValveModel keep;
  int32_t pos = 2;
  int16_t err = 0;
  keep.valve->ParseJctTypeData(line, pos, 0, false, 3, err);
  EXPECT_EQ(keep.valve->PressureType, 0);
  EXPECT_FLOAT_EQ(keep.valve->CurveFitConstant(1), 0.5f);
  int16_t reset = -2;
  std::string text;
  keep.valve->GetPropertyDefinedString(reset, 0, false, text);
  EXPECT_FALSE(keep.valve->JctPropertiesOK(*keep.jct, false));

  // With it, the constants become pressure differences in psid.
  ValveModel conv;
  conv.jctx.ReferenceDensityLbmPerCuFt = 62.4f;
  pos = 2;
  conv.valve->ParseJctTypeData(line, pos, 0, false, 3, err);
  EXPECT_EQ(conv.valve->PressureType, 1);
  EXPECT_EQ(conv.valve->PressureUnits, "psid");
  EXPECT_NEAR(conv.valve->CurveFitConstant(0), 2.0f * 62.4f / 144.0f, 1e-5);
  EXPECT_NEAR(conv.valve->CurveFitConstant(1), 0.5f * 62.4f / 144.0f, 1e-6);

  // A pressure unit under the head kind only had the wrong kind.
  v.PressureUnits = "psid";
  ValveModel relabel;
  pos = 2;
  relabel.valve->ParseJctTypeData(v.BuildJctTypeData(false), pos, 0, false, 3, err);
  EXPECT_EQ(relabel.valve->PressureType, 1);
  EXPECT_FLOAT_EQ(relabel.valve->CurveFitConstant(0), 2.0f);
}

TEST(JctValveRecord, BackPressureOutsideThePressureFamilyIsDropped) {
  ValveModel m;
  m.valve->BackPressureType = 0;
  m.valve->BackPressure = 5.0f;
  m.valve->BackPressureUnits = "deg. F";
  ValveModel o;
  ReadBack(*m.valve, *o.valve);
  EXPECT_EQ(o.valve->BackPressureType, 1);
  EXPECT_EQ(o.valve->BackPressure, 0.0f);
  EXPECT_EQ(o.valve->BackPressureUnits, "None");
}

// ---------------------------------------------------------------- scenario and component data

TEST(JctValveScenario, IdenticalLinesGiveCommasAndMarkedCounts) {
  ValveModel m;
  m.valve->AddConstraint("A");
  const std::string line = m.valve->BuildJctTypeData(false);
  int32_t a = 2, b = 2;
  int16_t source = 2;
  int16_t ver = 3, pver = 3;
  const std::string delta =
      m.valve->BuildJctTypeScenarioData(2, a, line, 0, b, line, 0, 0, source, "S", -1, &ver, -1, &pver);
  for (char ch : delta) EXPECT_TRUE(ch == ',' || ch == '-' || std::isdigit(static_cast<unsigned char>(ch))) << delta;
  EXPECT_NE(delta.find(",-5"), std::string::npos);  // the curve constant count
  EXPECT_NE(delta.find(",-1"), std::string::npos);  // the constraint count
  // Rebuilding the full line from that delta gives the parent's line back.
  a = 2;
  b = 2;
  const std::string full = m.valve->BuildJctTypeScenarioData(1, a, "," + delta.substr(1), 0, b, line, 0, 0, source,
                                                             "S", -1, &ver, -1, &pver);
  EXPECT_EQ(full, line);
}

TEST(JctValveScenario, HeadCurveOfAScenarioLineKeepsItsConstants) {
  ValveModel m;
  m.valve->SetLossType(3);
  const std::string parent = m.valve->BuildJctTypeData(false);
  m.valve->PressureType = 0;
  m.valve->PressureUnits = "feet";
  m.valve->SetCurveFitConstant(1, 0.5f);
  const std::string mine = m.valve->BuildJctTypeData(false);
  int32_t a = 2, b = 2;
  int16_t source = 2, ver = 3, pver = 3;
  const std::string delta = m.valve->BuildJctTypeScenarioData(2, a, mine, 0, b, parent, 0, 0, source, "S", -1, &ver,
                                                              -1, &pver);
  a = b = 2;
  const std::string full = m.valve->BuildJctTypeScenarioData(1, a, delta, 0, b, parent, 0, 0, source, "S", -1, &ver,
                                                             -1, &pver);
  EXPECT_EQ(full, mine);  // the reader converts the head curve; the line does not wipe it
}

TEST(JctValveScenario, ComponentComparisonIgnoresTheDataSource) {
  ValveModel m;
  const std::string component = m.valve->BuildJctTypeData(true);
  m.valve->SetValveSource(0);
  m.valve->AddLossID = 200001;
  const std::string mine = m.valve->BuildJctTypeData(true);
  int32_t a = 2, b = 2;
  int16_t source = 2;
  int16_t ver = 0, pver = 0;
  std::string delta = m.valve->BuildJctTypeScenarioData(3, a, mine, 0, b, component, 0, 0, source, {}, -1, &ver, -1, &pver);
  EXPECT_TRUE(IsOnlyCommasFrom(m.valve->RemoveNonCustomData(delta), 1)) << delta;
  m.valve->PctOpen = 12.0f;
  a = b = 2;
  delta = m.valve->BuildJctTypeScenarioData(3, a, m.valve->BuildJctTypeData(true), 0, b, component, 0, 0, source, {},
                                            -1, &ver, -1, &pver);
  EXPECT_FALSE(IsOnlyCommasFrom(m.valve->RemoveNonCustomData(delta), 1));
}

// ---------------------------------------------------------------- checks, changes, solver

TEST(JctValveChecks, LossModelsAndConnections) {
  ValveModel m;
  int16_t reset = -2;
  std::string text;
  const auto check = [&](bool extended) {
    reset = -2;
    m.valve->GetPropertyDefinedString(reset, 0, false, text);
    return m.valve->JctPropertiesOK(*m.jct, extended);
  };
  EXPECT_TRUE(m.valve->JctConnectionsOK(*m.jct));
  m.valve->SetLossType(0);
  m.valve->SetLossValueUser(50.0f);
  EXPECT_FALSE(check(false));  // XT 0
  m.valve->SetXTUser(0.7f);
  EXPECT_TRUE(check(false));
  m.valve->SetLossType(1);
  m.valve->SetLossValueUser(-1.0f);
  EXPECT_FALSE(check(true));
  m.valve->SetValveSource(0);
  EXPECT_TRUE(check(true));
  EXPECT_FALSE(check(false));
  m.valve->SetLossType(2);
  EXPECT_FALSE(check(false));  // five zero constants
  m.valve->SetCurveFitConstant(4, 1.0f);
  EXPECT_TRUE(check(false));

  m.valve->SetExitType(true);
  reset = -2;
  m.valve->GetPropertyDefinedString(reset, 0, false, text);
  EXPECT_FALSE(m.valve->JctConnectionsOK(*m.jct));  // two pipes
}

TEST(JctValveChanges, GlobalChanges) {
  ValveModel m;
  m.valve->SetLossType(3);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(800, 1, 5.0f, 0, {}), 3);
  m.valve->SetLossType(0);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(800, 1, 0.0f, 0, {}), 4);
  m.valve->SetLossType(1);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(800, 1, 0.0f, 0, {}), 0);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(803, 1, -5.0f, 0, {}), 3);
  m.valve->SetExitType(true);
  m.valve->BackPressureUnits = "psig";
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(803, 1, -5.0f, 0, {}), 0);
  m.valve->BackPressureUnits = "psia";
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(803, 1, -5.0f, 0, {}), 4);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(5, 11, 5, 5, {}), 4);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(5, 11, 0, 3, {}), 0);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(4, 11, 0, 2, {}), 4);
  EXPECT_EQ(m.valve->ChangeJctSpecificParams(999, 11, 0, 2, {}), 2);
}

TEST(JctValveSolver, SetupAndGoalSeekHandOver) {
  ValveModel m;
  m.valve->SetLossType(1);
  m.valve->SetLossValueUser(2.5f);
  int32_t run = 0;
  m.valve->SetupInitialSolverData(run);
  EXPECT_FLOAT_EQ(m.valve->LossAreaMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(m.valve->SteadyK, 2.5f);
  m.jct->SetSpecialCondition(1);
  m.valve->SetupInitialSolverData(run);
  EXPECT_EQ(m.valve->SteadyCV, 0.0f);
  EXPECT_EQ(m.valve->SteadyK, -1.0f);

  int32_t gsc = 2;
  int16_t code = 0;
  float value = 7.0f;
  m.valve->TransferXTSAndGSCValuesToSolver(gsc, code, value);
  bool reset = false;
  m.valve->TransferSolverValuesToUser(gsc, code, reset);
  EXPECT_FLOAT_EQ(m.valve->LossValueUser(), 7.0f);
  reset = true;
  m.valve->TransferSolverValuesToUser(gsc, code, reset);
  EXPECT_FLOAT_EQ(m.valve->LossValueUser(), 2.5f);
  EXPECT_FLOAT_EQ(m.valve->LossValue(1), 2.5f);
}

TEST(JctValveTransient, ConsistencyWithTheSteadyState) {
  ValveModel m;
  m.jctx.Run.AnalysisType = 0;
  m.valve->SetLossType(0);
  m.valve->SetLossValueUser(100.0f);
  m.valve->Transient().AddTransientData(0, 0.0f, 100.05f);
  m.valve->Transient().AddTransientData(0, 10.0f, 80.0f);
  std::string msg;
  EXPECT_TRUE(m.valve->SteadyTransientConsistent(*m.jct, msg));
  m.valve->Transient().SetRepeatTransient(0, -1);
  EXPECT_FALSE(m.valve->SteadyTransientConsistent(*m.jct, msg));
  EXPECT_EQ(msg.rfind("The first transient is specified to repeat", 0), 0u);
  m.valve->Transient().SetRepeatTransient(0, 0);
  m.jct->SetSpecialCondition(1);
  m.valve->Transient().PctDependentValues = 1;
  m.valve->Transient().ClearAllTransientData(0, false);
  m.valve->Transient().AddTransientData(0, 0.0f, 0.0f);
  m.valve->Transient().AddTransientData(0, 10.0f, 50.0f);
  EXPECT_FALSE(m.valve->SteadyTransientConsistent(*m.jct, msg));
  EXPECT_EQ(msg.rfind("The valve is closed (using a Special Condition)", 0), 0u);
  m.jctx.Run.AnalysisType = 1;
  EXPECT_TRUE(m.valve->SteadyTransientConsistent(*m.jct, msg));
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
// A constant-K valve, as component data and as a model record, reads back
// to the same line.
TEST(JctValveRecordComponent, ConstantKValveReadsBackIdentically) {
  for (bool custom : {true, false}) {
    ValveModel m;
    m.valve->SetLossType(1);
    m.valve->SetLossValueUser(0.1507928f);
    ValveModel o;
    const std::string line = ReadBack(*m.valve, *o.valve, custom);
    EXPECT_EQ(o.valve->BuildJctTypeData(custom), line) << custom;
  }
}
}  // namespace korvi::testing
