// The texts of the valve, compressor and fan, heat exchanger and tank
// tables: kinds and states by their rules, live and stored rows, machine
// counts and impellers, thermal links and tank types.

#include <gtest/gtest.h>

#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "output/junctions/compressor_summary_texts.h"
#include "output/junctions/hx_summary_texts.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/tank_summary_texts.h"
#include "output/junctions/valve_summary_texts.h"

namespace korvi::testing {
namespace {

OneBased<std::string> Blank(size_t n, const std::string& fill = "") {
  OneBased<std::string> t(n);
  for (size_t i = 1; i <= n; ++i) t[i] = fill;
  return t;
}

struct ValveTexts : ::testing::Test, JunctionOutputEnv {
  OneBased<int16_t> rows{1};
  CPipe* pipe = nullptr;
  ValveTexts() {
    pipe = &AddSolvedPipe(1, 100.0f, 0.5f);
    scenarios.CurrentScenario = 1;
  }
  //! One junction of a type; the text of parameter \p id for its row
  //! (\p sign -1: the second outlet row).
  std::string Text(int16_t id, int sign = 1) {
    rows[1] = static_cast<int16_t>(sign);
    OneBased<std::string> t = Blank(1);
    GetValveTextOutputValues(jctx, 1, rows, t, id, 0, -1);
    return t[1];
  }
};

TEST_F(ValveTexts, StateRulesByTypeInOrder) {
  struct Case {
    int16_t type;
    int16_t special;
    int16_t model;
    int sign;
    const char* state;
  };
  const Case cases[] = {
      {JctTypeNum::Valve, 0, 0, 1, "Open"},
      {JctTypeNum::Valve, 1, 5, 1, "Closed By User"},
      {JctTypeNum::ReliefValve, 1, 0, 1, "Closed"},
      {JctTypeNum::ReliefValve, 2, 7, 1, "Cracked Open"},
      {JctTypeNum::ReliefValve, 2, 8, 1, "No Solution"},
      {JctTypeNum::ReliefValve, 2, 0, 1, "Opened by User"},
      {JctTypeNum::CheckValve, 1, 5, 1, "Failed Closed"},
      {JctTypeNum::CheckValve, 1, 0, 1, "Closed by User"},
      {JctTypeNum::CheckValve, 2, 0, 1, "Opened by User"},
      {JctTypeNum::ControlValve, 2, 0, 1, "Opened By User"},
      {JctTypeNum::ControlValve, 1, 6, 1, "Failed Open"},
      {JctTypeNum::ControlValve, 0, 11, 1, "Failed - Had to add pressure"},
      {JctTypeNum::ThreeWayValve, 3, 0, 1, "Closed By User"},
      {JctTypeNum::ThreeWayValve, 3, 0, -1, "Open"},
      {JctTypeNum::ThreeWayValve, 4, 0, 1, "Open"},
      {JctTypeNum::ThreeWayValve, 4, 0, -1, "Closed By User"},
      {JctTypeNum::ThreeWayValve, 1, 0, -1, "Closed By User"},
  };
  for (const Case& c : cases) {
    JunctionOutputEnv env;
    CJctCommon& j = env.AddJct(c.type, 7);
    j.SpecialConditionSolver = c.special;
    j.ModelStatus = c.model;
    OneBased<int16_t> list(1);
    list[1] = static_cast<int16_t>(c.sign);
    OneBased<std::string> t = Blank(1);
    GetValveTextOutputValues(env.jctx, 1, list, t, ValveTextParam::State, 0, -1);
    EXPECT_EQ(t[1], c.state) << c.type << " sc " << c.special << " ms " << c.model;
  }
}

TEST_F(ValveTexts, KindsClosedByTextsAndReverseFlow) {
  CJctCommon& j = AddJct(JctTypeNum::ControlValve, 4);
  j.AddPipe(1, false, true);
  j.SetPipeIndex(1, 1);
  j.SetName("PRV-4");
  const char* kinds[] = {"PRV", "PSV", "FCV", "PDCV", ""};
  for (int16_t t = 0; t <= 4; ++t) {
    j.JControlValve()->ValveType = t;
    EXPECT_EQ(Text(ValveTextParam::Kind), kinds[t]);
  }
  j.JctClosedBy = "P5J12";
  j.ModelStatus = 3;
  EXPECT_EQ(Text(ValveTextParam::State), "Closed By P5J12");
  j.ModelStatus = 4;
  EXPECT_EQ(Text(ValveTextParam::State), "Closed By P5+");
  j.ModelStatus = 11;
  pipe->OutputFlowPipe = -2.0;
  EXPECT_EQ(Text(ValveTextParam::State), "Failed - Reverse Flow/Had to add pressure");
  EXPECT_EQ(Text(ValveTextParam::Name), "PRV-4");
  EXPECT_EQ(Text(5), "N/A");
}

TEST_F(ValveTexts, RowsOfAnotherScenarioAndExtendedTimeStatesAreStored) {
  // Two scenarios side by side; the file of each holds the stored states.
  CJctCommon& j = AddJct(JctTypeNum::ControlValve, 4);
  j.SetName("PCV");
  j.ModelStatus = 3;
  j.JctClosedBy = "P9";
  FakeReader other;
  other.scenario = 2;
  other.values[{ResultsObjectType::Junction, 1, 59, 0}] = 3.0f;  // model status
  other.values[{ResultsObjectType::Junction, 1, 63, 0}] = 2.0f;  // FCV
  scenarios.OutputScenarioMode = 1;
  scenarios.OutputScenarioNumbers.Add(1);
  scenarios.OutputScenarioNumbers.Add(2);
  scenarios.OutputScenarioReaderIndex.Add(1);
  scenarios.OutputScenarioReaderIndex.Add(2);
  FakeReader mine;
  mine.scenario = 1;
  scenarios.OutputResultReaders.Add(&mine);
  scenarios.OutputResultReaders.Add(&other);
  maps.Valves.AddGridItem(1, 1, 4, 1, 1, "4", 1);
  maps.Valves.AddGridItem(1, 1, 4, 2, 2, "4", 1);
  OneBased<int16_t> list(2);
  auto column = [&](int16_t id) {
    OneBased<std::string> t = Blank(2);
    GetValveTextOutputValues(jctx, 2, list, t, id, -1, -1);
    return std::vector<std::string>{t[1], t[2]};
  };
  EXPECT_EQ(column(ValveTextParam::State), (std::vector<std::string>{"Closed By P9", "Closed By Another Object"}));
  EXPECT_EQ(column(ValveTextParam::Kind), (std::vector<std::string>{"PRV", "FCV"}));
  EXPECT_EQ(column(ValveTextParam::Name), (std::vector<std::string>{"PCV", "N/A"}));

  // Extended time: every state comes from the shown step.
  scenarios.AnalysisType = 0;
  scenarios.OutputCurrentStep = 4;
  mine.values[{ResultsObjectType::Junction, 1, 59, 4}] = 6.0f;
  other.values[{ResultsObjectType::Junction, 1, 59, 4}] = 5.0f;
  EXPECT_EQ(column(ValveTextParam::State), (std::vector<std::string>{"Failed Open", "Failed Closed"}));
}

TEST_F(ValveTexts, SingleRowModeWritesThatRowOnly) {
  AddJct(JctTypeNum::Valve, 1);
  OneBased<int16_t> list(3);
  list[2] = 1;
  OneBased<std::string> t = Blank(3, "keep");
  GetValveTextOutputValues(jctx, 3, list, t, ValveTextParam::Kind, 2, -1);
  EXPECT_EQ(t[1], "keep");
  EXPECT_EQ(t[2], "REGULAR");
  EXPECT_EQ(t[3], "keep");
}

struct MachineTexts : ::testing::Test, JunctionOutputEnv {
  OneBased<int16_t> list{3};
  std::vector<std::string> Column(int32_t id, int32_t mode = 0) {
    OneBased<std::string> t = Blank(3, "keep");
    GetCompressorTextOutputValues(jctx, 3, list, t, id, mode);
    return {t[1], t[2], t[3]};
  }
};

TEST_F(MachineTexts, CountsImpellersAndModels) {
  for (int16_t n = 1; n <= 3; ++n) {
    AddJct(JctTypeNum::Compressor, static_cast<int16_t>(10 + n));
    list[static_cast<size_t>(n)] = n;
  }
  jcts.Junction(1)->JCompressor()->SetNumPumps(3);
  jcts.Junction(2)->JCompressor()->SetNumPumps(-2);
  jcts.Junction(3)->JCompressor()->SetNumPumps(-1);
  EXPECT_EQ(Column(CompressorTextParam::Machines), (std::vector<std::string>{"3 parallel", "2 series", "1"}));

  CJctCompressor& c = *jcts.Junction(1)->JCompressor();
  EXPECT_EQ(Column(CompressorTextParam::Impeller)[0], "N/A");  // no configuration
  c.AddPumpConfig();
  c.CompConfig(1)->ImpellerDia = 12.5f;
  c.CompConfig(1)->ImpellerDiaUnits = "in";
  EXPECT_EQ(Column(CompressorTextParam::Impeller)[0], "N/A");  // none in use
  c.CurrentConfig = 1;
  EXPECT_EQ(Column(CompressorTextParam::Impeller)[0], "12.5 in");
  c.CompConfig(1)->ImpellerDiaUnits = "None";
  EXPECT_EQ(Column(CompressorTextParam::Impeller)[0], "N/A");
  c.CompConfig(1)->ImpellerDiaUnits = "in";
  c.SetCompressorType(1);
  EXPECT_EQ(Column(CompressorTextParam::Impeller)[0], "N/A");  // fixed flow
  EXPECT_EQ(Column(CompressorTextParam::Model)[0], "Fixed Vol. Flow");
  EXPECT_EQ(Column(CompressorTextParam::Model)[1], "Compressor/Fan Curve");
  EXPECT_EQ(Column(7), (std::vector<std::string>{"N/A", "N/A", "N/A"}));

  list[2] = 0;  // a row without a junction
  EXPECT_EQ(Column(CompressorTextParam::Name)[1], "N/A");
}

TEST_F(MachineTexts, MapRowsOfAnotherScenarioShowNA) {
  AddJct(JctTypeNum::Compressor, 12).SetName("Fan A");
  scenarios.OutputScenarioMode = 1;
  maps.Compressors.AddGridItem(1, 1, 12, 1, 1, "12", 1);
  maps.Compressors.AddGridItem(1, 1, 12, 2, 2, "12", 1);
  OneBased<std::string> t = Blank(3, "keep");
  GetCompressorTextOutputValues(jctx, 3, list, t, CompressorTextParam::Name, -1);
  EXPECT_EQ(t[1], "Fan A");
  EXPECT_EQ(t[2], "N/A");
  EXPECT_EQ(t[3], "keep");
  maps.Compressors.ClearAll();
  t = Blank(3, "keep");
  GetCompressorTextOutputValues(jctx, 3, list, t, CompressorTextParam::Name, -1);
  EXPECT_EQ(t[1], "keep");
}

TEST(HeatExchangerAndTankTexts, LinksConfigurationsAndTankTypes) {
  JunctionOutputEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::HeatExch, 3);
  CJctCommon& b = env.AddJct(JctTypeNum::HeatExch, 12);
  b.SetName("Cooler");
  a.JHeatExch()->LinkThermalToHexNumber = 12;
  a.JHeatExch()->LinkThermalToHexIndex = 2;
  a.JHeatExch()->HexType = 2;
  b.JHeatExch()->HexType = 99;
  OneBased<int16_t> list(2);
  list[1] = 1;
  list[2] = 2;
  auto hx = [&](int16_t id) {
    OneBased<std::string> t = Blank(2, "keep");
    GetHeatExchangerTextOutputValues(env.jctx, 2, list, t, id, 0);
    return std::vector<std::string>{t[1], t[2]};
  };
  EXPECT_EQ(hx(HeatExchangerTextParam::ThermalLink), (std::vector<std::string>{"J12 (Cooler)", "N/A"}));
  EXPECT_EQ(hx(HeatExchangerTextParam::Configuration), (std::vector<std::string>{"Counter-Flow", ""}));
  a.SetSpecialCondition(1);
  EXPECT_EQ(hx(HeatExchangerTextParam::ThermalLink)[0], "N/A");
  EXPECT_EQ(hx(4), (std::vector<std::string>{"N/A", "N/A"}));

  // Rows of another scenario show "N/A" in every text column.
  env.scenarios.CurrentScenario = 1;
  env.scenarios.OutputScenarioMode = 1;
  env.maps.HeatExchangers.AddGridItem(2, 2, 12, 1, 1, "12", 1);
  env.maps.HeatExchangers.AddGridItem(2, 2, 12, 2, 2, "12", 1);
  for (int16_t id : {HeatExchangerTextParam::Name, HeatExchangerTextParam::Configuration}) {
    OneBased<std::string> m = Blank(2, "keep");
    GetHeatExchangerTextOutputValues(env.jctx, 2, list, m, id, -1);
    EXPECT_NE(m[1], "N/A") << id;
    EXPECT_EQ(m[2], "N/A") << id;
  }

  JunctionOutputEnv tanks;
  const char* types[] = {"Infinite", "Finite Open", "Finite", ""};
  OneBased<int16_t> tl(4);
  for (int16_t n = 1; n <= 4; ++n) {
    tanks.AddJct(JctTypeNum::Tank, n).JTank()->TankType = static_cast<int16_t>(n == 4 ? 7 : n - 1);
    tl[static_cast<size_t>(n)] = n;
  }
  tl[4] = 0;
  OneBased<std::string> t = Blank(4, "keep");
  GetTankTextOutputValues(tanks.jctx, 4, tl, t, TankTextParam::Type, 0);
  for (size_t n = 1; n <= 3; ++n) EXPECT_EQ(t[n], types[n - 1]);
  EXPECT_EQ(t[4], "N/A");
  tanks.jcts.Junction(1)->SetName("");
  t = Blank(4, "keep");
  GetTankTextOutputValues(tanks.jctx, 4, tl, t, TankTextParam::Name, 0);
  EXPECT_EQ(t[1], "");  // an empty name is not "N/A"
  t = Blank(4, "keep");
  GetTankTextOutputValues(tanks.jctx, 4, tl, t, 5, 3);
  EXPECT_EQ(t[3], "N/A");
  EXPECT_EQ(t[2], "keep");
  EXPECT_EQ(GetTankTypeText(-1), "");
}

}  // namespace
}  // namespace korvi::testing
