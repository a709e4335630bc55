// Compressor curves, best-efficiency flow, configuration order, the power
// and efficiency chain, control flags and status, solver values and the
// curve-fit check.

#include <gtest/gtest.h>

#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/pipes/pipe.h"
#include "tests/model/junctions/compressor/type_test_env.h"

namespace korvi {
namespace {

struct CompressorTest : ::testing::Test {
  testing::TypeEnv env;
  CJctCommon& jct = env.AddJct(JctTypeNum::Compressor, 7);
  CJctCompressor& c = *jct.JCompressor();

  CCompressorConfiguration& AddConfig(float rpm = -1.0f, float dia = -1.0f) {
    c.AddPumpConfig();
    CCompressorConfiguration& cfg = *c.CompConfig(c.NumConfigs());
    cfg.RPM = rpm;
    cfg.ImpellerDia = dia;
    return cfg;
  }
};

TEST_F(CompressorTest, BestEfficiencyOfQuadraticEfficiencyCurve) {
  CCompressorConfiguration& cfg = AddConfig();
  cfg.NumCurveFitConsts = 3;
  cfg.SetCurveFitConstant(0, 100.0f);
  cfg.SetCurveFitConstant(2, -0.01f);  // pressure rise zero at Q = 100
  cfg.NumEffCurveFitConsts = 3;
  cfg.SetEffCurveFitConstant(0, 20.0f);
  cfg.SetEffCurveFitConstant(1, 3.0f);
  cfg.SetEffCurveFitConstant(2, -0.05f);  // maximum 65 % at Q = 30
  c.PowerType = 0;
  c.PowerUnits = "Percent";
  c.CurrentConfig = 1;
  EXPECT_NEAR(c.CalcEfficiency(1, 30.0, 0.07f), 65.0, 1e-4);
  c.UpdateBEP(1, 0.0, 0.07f);
  EXPECT_NEAR(c.BEP_Flow(), 30.0f, 0.011f);

  // A runout flow below the maximum caps the scan.
  cfg.RunoutFlow = 20.0f;
  c.UpdateBEP(1, 0.0, 0.07f);
  EXPECT_NEAR(c.BEP_Flow(), 20.0f, 3e-3f);

  // The user's flow, given in another unit, is converted to the curve unit.
  c.FlowUnits = "lbm/sec";
  cfg.BEPUser = 60.0f;
  cfg.BEPUserUnits = "lbm/min";
  c.UpdateBEP(1, 0.0, 0.07f);
  EXPECT_NEAR(c.BEP_Flow(), 1.0f, 1e-5f);

  c.UpdateBEP(2, 0.0, 0.07f);  // no such configuration
  EXPECT_EQ(c.BEP_Flow(), 0.0f);
}

TEST_F(CompressorTest, ConfigurationSortBySpeedThenImpeller) {
  AddConfig(3000.0f, 10.0f).ConfigName = "A";
  AddConfig(1800.0f, 12.0f).ConfigName = "B";
  AddConfig(1800.0f, 10.0f).ConfigName = "C";
  for (int16_t i = 1; i <= 3; ++i) c.CompConfig(i)->ImpellerDiaUnits = "inches";
  c.CurrentConfig = 1;  // A
  c.SortConfigsByImpeller();
  EXPECT_EQ(c.CompConfig(1)->ConfigName, "C");
  EXPECT_EQ(c.CompConfig(2)->ConfigName, "B");
  EXPECT_EQ(c.CompConfig(3)->ConfigName, "A");
  EXPECT_EQ(c.CurrentConfig, 3);
}

TEST_F(CompressorTest, PowerChainWithMotorAndDriveEfficiencies) {
  c.SetCompressorType(3);
  c.SetNominalEfficiencyUnits("Percent");
  c.SetNominalEfficiency(80.0f);
  c.IdealPowerFunction = [](double) { return 40.0; };
  namespace out = CompressorOutput;
  // Without motor and drive tables the chain passes the shaft power through.
  EXPECT_DOUBLE_EQ(c.GetPowerEffValueAt(out::IdealPower), 40.0);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::ShaftPower), 50.0, 1e-5);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::OverallPower), 50.0, 1e-5);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::OverallEfficiency), 0.8, 1e-6);
  EXPECT_LT(c.GetPowerEffValueAt(out::MotorEfficiency), -0.8e30);

  c.MotorEfficiency()->XUnits = "Btu/s";
  c.AddMotorEff(0.0f, 90.0f);
  c.AddMotorEff(100.0f, 90.0f);
  c.VFDEfficiency()->XUnits = "Btu/s";
  c.AddVFDEff(0.0f, 95.0f);
  c.AddVFDEff(200.0f, 95.0f);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::CompressorEfficiency), 0.8, 1e-6);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::MotorEfficiency), 0.9, 1e-6);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::MotorInputPower), 50.0 / 0.9, 1e-4);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::VFDEfficiency), 0.95, 1e-6);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::OverallPower), 50.0 / 0.9 / 0.95, 1e-4);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::OverallEfficiency), 0.8 * 0.9 * 0.95, 1e-6);
  EXPECT_LT(c.GetPowerEffValueAt(3), -0.8e30);

  // Motor table in horsepower: 50 Btu/s is about 70.7 hp.
  c.ClearAllMotorAndVFDEffData(false);
  c.MotorEfficiency()->XUnits = "hp";
  c.AddMotorEff(50.0f, 80.0f);
  c.AddMotorEff(100.0f, 100.0f);
  EXPECT_NEAR(c.GetPowerEffValueAt(out::MotorEfficiency), 0.80 + 0.20 * (70.74 - 50.0) / 50.0, 2e-3);
}

TEST_F(CompressorTest, EfficiencyRouteDividesByTheEfficiencyAsAFraction) {
  CCompressorConfiguration& cfg = AddConfig();
  cfg.SetCurveFitConstant(0, 100.0f);
  c.CurrentConfig = 1;
  c.IdealPowerFunction = [](double) { return 40.0; };
  c.PowerType = 1;
  c.PowerUnits = "Btu/s";
  // No efficiency data: 100 %, so the power equals the ideal power.
  EXPECT_NEAR(c.CalcPower(1, 10.0, 0.07f), 40.0, 1e-6);
  c.PowerUnits = "kW";
  EXPECT_NEAR(c.CalcPower(1, 10.0, 0.07f), 40.0 * 1.05506, 1e-3);
  // Efficiency curve of 50 %: twice the ideal power, in Btu/s.
  c.PowerType = 0;
  c.PowerUnits = "Percent";
  cfg.SetEffCurveFitConstant(0, 50.0f);
  EXPECT_NEAR(c.CalcPower(1, 10.0, 0.07f), 80.0, 1e-4);
  EXPECT_NEAR(c.CalcEfficiency(1, 10.0, 0.07f), 50.0, 1e-4);
}

TEST_F(CompressorTest, PowerCurveEfficiencyLimits) {
  CCompressorConfiguration& cfg = AddConfig();
  cfg.SetEffCurveFitConstant(0, 50.0f);  // 50 Btu/s
  c.PowerType = 1;
  c.PowerUnits = "Btu/s";
  double ideal = 0.0;
  c.IdealPowerFunction = [&](double) { return ideal; };
  EXPECT_EQ(c.CalcEfficiency(1, 1.0, 0.07f), 0.0);
  ideal = 25.0;
  EXPECT_NEAR(c.CalcEfficiency(1, 1.0, 0.07f), 50.0, 1e-9);
  ideal = 60.0;
  EXPECT_EQ(c.CalcEfficiency(1, 1.0, 0.07f), 100.0);
}

TEST_F(CompressorTest, TabulatedRequiredSuctionHeadReadsItsOwnColumn) {
  const int16_t index = env.raw.CreateRawDataSet("PumpData");
  CRawDataSet* set = env.raw.RawDataSet(index);
  set->ResetNumYGroups(3);
  for (float q : {0.0f, 10.0f}) {
    const int16_t at = set->AddXYData(q, 100.0f - q, 1, 0);
    set->AddXYData(q, 60.0f, 2, at);
    set->AddXYData(q, 12.0f + q, 3, at);
  }
  CCompressorConfiguration& cfg = AddConfig();
  cfg.RawDataFileName = "PumpData";
  cfg.NPSHCurveFitType = 2;
  cfg.CurveFitType = 2;
  c.PressureType = 0;
  EXPECT_NEAR(c.CalcNPSHR(1, 5.0, 0.07f, 32.174f), 17.0, 1e-5);
  EXPECT_NEAR(c.CalcPressureRise(1, 5.0, 0.07f), 95.0 / (0.08333333 * 0.08333333 * 0.07), 1e-2);
}

TEST_F(CompressorTest, CountsOfParallelAndSeriesCompressors) {
  struct Case {
    int16_t pumps, parallel, series;
  } cases[] = {{-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {3, 3, 1}, {-3, 1, 3}};
  for (const Case& t : cases) {
    c.SetNumPumps(t.pumps);
    EXPECT_EQ(c.NumberParallelPumps(), t.parallel);
    EXPECT_EQ(c.NumberSeriesPumps(), t.series);
  }
}

TEST_F(CompressorTest, ControlFlagsStatusAndSpecialConditionMask) {
  c.ControlUnits = "psia";
  c.SetControlType(4);
  c.SetControlIfExceeded(1);
  c.SetIsCompressorControlling(false);
  c.SetControlType(3);
  EXPECT_FALSE(c.IsCompressorControlling());  // conditional: left as it was
  EXPECT_EQ(GetCompressorControlStatus(&jct), 3);
  c.SetIsCompressorControlling(true);
  EXPECT_EQ(GetCompressorControlStatus(&jct), 5);
  c.SetControlIfExceeded(0);
  EXPECT_EQ(GetCompressorControlStatus(&jct), 6);
  EXPECT_TRUE(c.IsControlDischargePressureCompressor());
  jct.SetSpecialCondition(2);
  EXPECT_FALSE(c.IsCompressorControlling());
  EXPECT_FALSE(c.IsControlDischargePressureCompressor());
  EXPECT_EQ(GetCompressorControlStatus(&jct), 2);
  jct.SetSpecialCondition(0);
  c.ControlUnits = "lbm/sec";
  c.SetControlType(2);
  EXPECT_TRUE(c.IsControlFlowCompressor());
  EXPECT_EQ(GetCompressorControlStatus(&jct), 4);
  c.SetControlType(0);
  EXPECT_EQ(GetCompressorControlStatus(&jct), 1);

  // A static set point of 100 psia at a dynamic pressure of 2 psi.
  c.ControlUnits = "psia";
  c.SetControlType(4);
  c.ControlValue = 100.0f;
  c.UpdateDensityDependentValues();
  EXPECT_NEAR(c.CompressorControlPressure(2.0f), 102.0f, 1e-4f);
  c.ControlPressureStagnation = 0;
  EXPECT_NEAR(c.CompressorControlPressure(2.0f), 100.0f, 1e-4f);
  EXPECT_EQ(c.getDensity(3), 0.0f);
  EXPECT_FLOAT_EQ(c.getDensity(0), 0.07f);  // no pipes: the default density
}

TEST_F(CompressorTest, SolverFieldsFromTheUserData) {
  c.Speed = -1.0f;
  c.SetCompressorType(4);
  c.SetDesignFlowHeadUnits("psid");
  c.SetDesignFlowHead(5.0f);
  c.SetNumPumps(-3);
  c.InitializeSolverVariables(true);
  EXPECT_EQ(c.SpeedSolver, 1.0f);
  EXPECT_NEAR(c.PressureRiseSolver, 15.0, 1e-5);
  EXPECT_LT(c.NominalEfficiencyDecimal(), -0.8e30f);

  // A pressure rise in gauge units is a difference: no atmospheric offset.
  c.SetDesignFlowHeadUnits("psig");
  c.InitializeSolverVariables(true);
  EXPECT_NEAR(c.PressureRiseSolver, 15.0, 1e-4);
  int32_t kind = 2;
  int16_t param = 5;
  std::string units;
  float solverValue = 0.0f;
  EXPECT_NEAR(c.GetSolverValueInUserUnits(kind, param, units, solverValue), 15.0f, 1e-4f);
  EXPECT_EQ(units, "psig");

  c.SetCompressorType(2);
  c.SetDesignFlowHeadUnits("lbm/sec");
  c.SetDesignFlowHead(4.0f);
  c.SetNumPumps(2);
  c.InitializeSolverVariables(true);
  EXPECT_NEAR(c.CompressorFlowSolver, 8.0, 1e-6);

  // Goal seek write-back and reset of the set point.
  c.SetControlType(4);
  c.ControlUnits = "psia";
  c.ControlValue = 123.25f;
  c.DischargePressureSolver = 150.0;
  param = 4;
  bool reset = false;
  c.TransferSolverValuesToUser(kind, param, reset);
  EXPECT_NEAR(c.ControlValue, 150.0f, 1e-4f);
  reset = true;
  c.TransferSolverValuesToUser(kind, param, reset);
  EXPECT_EQ(c.ControlValue, 123.25f);
}

TEST(CompressorCurveFit, AcceptsCurvesThatCloseTheFirstQuadrant) {
  struct Case {
    std::vector<float> a;
    bool ok;
  } cases[] = {
      {{100.0f, -2.0f}, true},
      {{100.0f, 2.0f}, false},
      {{100.0f, 0.0f, 1.0f}, false},
      {{100.0f, 0.0f, -1.0f}, true},
      {{100.0f, -1.0f, 0.0f, -0.001f}, true},
      // No real root: the root search does not converge, so the curve is
      // not shown to be acceptable.
      {{1.0f, 0.0f, 0.0f, 0.0f, 1.0f}, false},
  };
  for (const Case& t : cases)
    EXPECT_EQ(CheckCompressorCurveFit(nullptr, t.a, static_cast<int16_t>(t.a.size() - 1), false), t.ok) << t.a.size();
}

TEST_F(CompressorTest, CurveFitCheckShortensTrailingZeros) {
  CCompressorConfiguration& cfg = AddConfig();
  cfg.NumCurveFitConsts = 4;
  cfg.SetCurveFitConstant(0, 100.0f);
  cfg.SetCurveFitConstant(1, -1.0f);
  c.CurrentConfig = 1;
  EXPECT_TRUE(CheckCompressorCurveFit(&jct, {}, 0, false));
  EXPECT_EQ(cfg.NumCurveFitConsts, 2);
  cfg.SetCurveFitConstant(1, 1.0f);
  env.messages.Expect("do not close off the first quandrant", msg::ResultOk);
  EXPECT_FALSE(CheckCompressorCurveFit(&jct, {}, 0, true, &env.app));
}

TEST_F(CompressorTest, ChecksListTheirEntries) {
  CJctCommon& other = env.AddJct(JctTypeNum::Compressor, 8, {3, -4});
  CJctCompressor& k = *other.JCompressor();
  int16_t line = -2;
  std::string text;
  k.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_TRUE(k.JctConnectionsOK(other));
  EXPECT_FALSE(k.JctPropertiesOK(other, false));  // no configuration
  k.SetCompressorType(2);
  k.SetDesignFlowHeadUnits("lbm/sec");
  k.SetDesignFlowHead(3.0f);
  line = -2;
  k.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_TRUE(k.JctPropertiesOK(other, false));
  line = 0;
  k.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(text, "Fixed Flow = Defined");
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST(CompressorBetweenPipes, SideDensitiesAndExtendedTimeStart) {
  testing::TypeEnv env;
  CPipe& in = env.AddPipe(3, 1.0f);
  CPipe& out = env.AddPipe(4, 1.0f);
  in.SetOutputRhoStatic(2, 0.1);
  out.SetOutputRhoStatic(1, 0.2);
  in.OutputFlowPipe = 10.0;
  in.SetOutputPressureStag(2, 20.0);
  out.SetOutputPressureStag(1, 35.0);
  CJctCommon& j = env.AddJct(JctTypeNum::Compressor, 5, {3, -4});
  CJctCompressor& c = *j.JCompressor();
  EXPECT_FLOAT_EQ(c.getDensity(1), 0.1f);
  EXPECT_FLOAT_EQ(c.getDensity(2), 0.2f);
  EXPECT_NEAR(c.getDensity(0), 0.15f, 1e-7f);
  EXPECT_NEAR(c.OutputRhoStatic(2), 0.2, 1e-9);

  c.SetCompressorType(1);
  c.SetDesignFlowHeadUnits("ft3/sec");
  c.SetDesignFlowHead(10.0f);
  c.SetNumPumps(2);
  c.InitializeSolverVariables(true);
  EXPECT_NEAR(c.CompressorFlowSolver, 3.0, 1e-6);
  EXPECT_FLOAT_EQ(c.CompressorDesignFlowVol(0), 10.0f);

  int32_t run = 0;
  c.SetupInitialSolverData(run);
  EXPECT_FALSE(c.TransientExists());
  c.SetupTransientData();
  EXPECT_FLOAT_EQ(c.SteadyFlow, 5.0f);
  EXPECT_FLOAT_EQ(c.SteadyPressureRise, 15.0f);
  EXPECT_NEAR(c.CompressorFlowSolver, 10.0, 1e-6);
  EXPECT_NEAR(c.PressureRiseSolver, 15.0, 1e-6);
  EXPECT_EQ(c.StartIndex, 0);

  // The connection check: one pipe in, one out.
  int16_t line = -2;
  std::string text;
  c.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_TRUE(c.JctConnectionsOK(j));
}

}  // namespace
}  // namespace korvi
