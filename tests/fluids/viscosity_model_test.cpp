// CViscosityModel: models, record, solver values, copies and names.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "fluids/viscosity_model.h"
#include "platform/headless/scripted_messages.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

class ViscosityModelTest : public ::testing::Test {
 protected:
  ViscosityModelTest() { app_.Messages = &messages_; }
  ScriptedMessages messages_;
  AppContext app_;
  UnitState state_;
  ReferenceDensities densities_;
  UnitConverter units_{app_, state_, densities_};
};

TEST_F(ViscosityModelTest, NewtonianIsOneField) {
  CViscosityModel m(&units_);
  EXPECT_EQ(m.ViscosityModel(), 0);
  EXPECT_EQ(m.NumViscosityConstants(), 0);
  EXPECT_EQ(m.BuildData(), "0");
  int32_t pos = 1;
  const std::string text = "0,5,7";
  m.ParseData(text, pos);
  EXPECT_EQ(pos, 3) << "the position stands at the 5";
}

TEST_F(ViscosityModelTest, RecordRoundTrip) {
  const char* records[] = {
      "0",
      "1,4,2,0.5,None,2.25,None",
      "2,7,1,3.5,None",
      "3,0,2,0.5,lbm/s-ft,0.8,None",
      "4,0,2,10,centipoise,2,psia",
  };
  for (const char* record : records) {
    CViscosityModel m(&units_);
    const std::string text = std::string(record) + ",Geometry";
    int32_t pos = 1;
    m.ParseData(text, pos);
    EXPECT_EQ(m.BuildData(), record);
    EXPECT_EQ(text.substr(static_cast<std::size_t>(pos) - 1), "Geometry") << record;
    CViscosityModel copy(&units_);
    copy.CopyMeFrom(m);
    EXPECT_EQ(copy.BuildData(), record);
  }
}

TEST_F(ViscosityModelTest, PowerLawReadsTheCountOfItsModelNumber) {
  CViscosityModel m(&units_);
  const std::string text = "3, 2, 5, 1.5, centipoise, 0.6, None";
  int32_t pos = 1;
  m.ParseData(text, pos);
  EXPECT_EQ(m.ViscosityModel(), 3);
  EXPECT_EQ(m.PulpType, 2);
  EXPECT_EQ(m.NumViscosityConstants(), 2);
  EXPECT_EQ(pos, static_cast<int32_t>(text.size()) + 1);
  EXPECT_FLOAT_EQ(m.KPowerLawSolver, 1.5f * units_.ViscosityToLbmPerSecFtFactor("centipoise"));
  EXPECT_FLOAT_EQ(m.nPowerLawSolver, 0.6f);
  EXPECT_EQ(m.GetViscText(), "Power Law");
}

TEST_F(ViscosityModelTest, BinghamPlasticSolverValues) {
  CViscosityModel m(&units_);
  int32_t pos = 1;
  m.ParseData("4, 0, 2, 10, centipoise, 2, psia", pos);
  EXPECT_NEAR(m.SyBinghamSolver, 9266.12, 0.01);
  EXPECT_FLOAT_EQ(m.RcBinghamSolver, 10 * units_.ViscosityToLbmPerSecFtFactor("centipoise"));
  EXPECT_EQ(m.KPowerLawSolver, 0.0f);
}

TEST_F(ViscosityModelTest, UnspecifiedUnitsAndNonPositiveExponentLeaveZero) {
  struct Case {
    const char* record;
    float k, n, rc, sy;
  };
  const Case cases[] = {
      {"3,0,2,1.5,None,0,None", 0, 0, 0, 0},
      {"3,0,2,1.5,NA,-1,None", 0, 0, 0, 0},
      {"3,0,2,1.5,lbm/s-ft,0.7,None", 1.5f, 0.7f, 0, 0},
      {"4,0,2,3,(None),2,None", 0, 0, 0, 0},
      {"1,0,2,3,lbm/s-ft,2,psia", 0, 0, 0, 0},  // paper stock: stored only
  };
  for (const Case& c : cases) {
    CViscosityModel m(&units_);
    int32_t pos = 1;
    m.ParseData(c.record, pos);
    EXPECT_FLOAT_EQ(m.KPowerLawSolver, c.k) << c.record;
    EXPECT_FLOAT_EQ(m.nPowerLawSolver, c.n) << c.record;
    EXPECT_FLOAT_EQ(m.RcBinghamSolver, c.rc) << c.record;
    EXPECT_FLOAT_EQ(m.SyBinghamSolver, c.sy) << c.record;
  }
}

TEST_F(ViscosityModelTest, SettingTheModelNumberClearsTheConstants) {
  CViscosityModel m(&units_);
  int32_t pos = 1;
  m.ParseData("3,4,2,0.5,lbm/s-ft,0.8,None", pos);
  m.SetViscosityModel(7);
  EXPECT_EQ(m.ViscosityModel(), 7);
  EXPECT_EQ(m.NumViscosityConstants(), 2);
  EXPECT_EQ(m.PulpType, 0);
  EXPECT_EQ(m.ViscosityConstant(1), 0.0f);
  EXPECT_EQ(m.ViscosityConstant(2), 0.0f);
  EXPECT_EQ(m.ViscosityConstantUnits(1), "");
  EXPECT_EQ(m.ViscosityConstantUnits(2), "");
  EXPECT_EQ(m.GetViscText(), "");
  EXPECT_THROW(m.ViscosityConstant(3), std::out_of_range);
  EXPECT_THROW(m.SetViscosityConstant(0, 1), std::out_of_range);
}

class OriginLog : public DataOriginSink {
 public:
  void SetDataOrigin(int16_t objectKind, int16_t slot, const std::string& scenarioName) override {
    marks.push_back(std::to_string(objectKind) + "/" + std::to_string(slot) + "/" + scenarioName);
  }
  std::vector<std::string> marks;
};

// A delta built against the parent rebuilds the scenario's own group, and
// both positions end right after the group.
TEST_F(ViscosityModelTest, ScenarioDeltaAndRebuild) {
  struct Case {
    const char* parent;
    const char* current;
    const char* delta;
    int16_t source;  // OverallDataSource after the delta (0: unchanged)
  };
  const Case cases[] = {
      {"0", "0", ",", 0},
      {"0", "3,0,2,0.5,lbm/s-ft,0.8,None", ",3,0,2,0.5,lbm/s-ft,0.8,None", 1},
      {"3,0,2,0.5,lbm/s-ft,0.8,None", "0", ",0", 1},
      {"3,0,2,0.5,lbm/s-ft,0.8,None", "3,0,2,0.5,lbm/s-ft,0.8,None", ",,,,,,,", 0},
      {"3,0,2,0.5,lbm/s-ft,0.8,None", "3,1,2,0.5,lbm/s-ft,0.6,None", ",,1,,,,0.6,", 1},
      {"3,0,2,0.5,lbm/s-ft,0.8,None", "4,0,2,10,centipoise,2,psia", ",4,0,2,10,centipoise,2,psia", 1},
  };
  for (const Case& c : cases) {
    const std::string parent = std::string(c.parent) + ",Geom";
    const std::string current = std::string(c.current) + ",Geom";
    int32_t pos = 1, ppos = 1;
    int16_t source = 0;
    const std::string delta = CViscosityModel::BuildConfigScenarioData(scenario_action::BuildDelta, pos, current,
                                                                       ppos, parent, 0, source, "Child");
    EXPECT_EQ(delta, c.delta) << c.parent << " -> " << c.current;
    EXPECT_EQ(source, c.source) << c.parent << " -> " << c.current;
    EXPECT_EQ(current.substr(static_cast<std::size_t>(pos) - 1), "Geom");
    EXPECT_EQ(parent.substr(static_cast<std::size_t>(ppos) - 1), "Geom");

    const std::string stored = delta.substr(1) + ",Geom";
    pos = 1;
    ppos = 1;
    source = 0;
    OriginLog log;
    const std::string rebuilt = CViscosityModel::BuildConfigScenarioData(
        scenario_action::RebuildWithOrigin, pos, stored, ppos, parent, 0, source, "Child", &log);
    EXPECT_EQ(rebuilt, "," + std::string(c.current)) << c.parent << " -> " << c.current;
    EXPECT_EQ(stored.substr(static_cast<std::size_t>(pos) - 1), "Geom");
    EXPECT_EQ(parent.substr(static_cast<std::size_t>(ppos) - 1), "Geom");
    EXPECT_EQ(!log.marks.empty(), c.source == 1) << c.parent << " -> " << c.current;
    for (const auto& m : log.marks) EXPECT_EQ(m, "2/26/Child");
  }
}

TEST_F(ViscosityModelTest, NamesAndPaperStockTexts) {
  CViscosityModel m;
  const char* names[] = {"Newtonian", "Paper Stock - Duffy", "Paper Stock - Brecht & Heller", "Power Law",
                         "Bingham Plastic"};
  for (int16_t i = 0; i < 5; ++i) EXPECT_EQ(m.GetViscText(i), names[i]);
  EXPECT_EQ(m.GetViscText(5), "");
  EXPECT_EQ(CViscosityModel::StockTextDuffy(0), "Bleached kraft pine dried and reslurried - PVC pipe");
  EXPECT_EQ(CViscosityModel::StockTextDuffy(20), "Unbleached sulfite - copper pipe");
  EXPECT_EQ(CViscosityModel::StockTextDuffy(21), "");
  EXPECT_EQ(CViscosityModel::StockTextBH(7), "Unbleached, unrefined sulfite SW");
  EXPECT_EQ(CViscosityModel::StockTextBH(-1), "");
}

}  // namespace
}  // namespace korvi
