// Heat transfer coefficients and wall resistance: the correlation across the
// laminar-turbulent limits, the temperature unit codes, the conductance of
// plane and cylindrical layers and the face temperatures.

#include <gtest/gtest.h>

#include <cmath>

#include "model/pipes/ht_resistance.h"
#include "model/pipes/mat_ins_thermal_props.h"
#include "model/pipes/pipe_context.h"
#include "model/pipes/pipe.h"
#include "pipe_flow_test_env.h"
#include "solver/network/network_test_env.h"
#include "solver/pipeflow/heat_transfer.h"

namespace korvi::testing {
namespace {

TEST(HeatTransfer, CorrelationAcrossTheTransition) {
  const HeatTransferSettings s;  // 2300 and 4000
  const float mu = 1.2e-5f, cp = 0.24f, k = 0.015f, d = 0.5f;
  auto turbulent = [&](float re) {
    return static_cast<float>(std::pow(re, 0.8) * 0.023 * std::pow(cp * mu * 3600.0f / k, 0.4) * k / d);
  };
  const float laminar = 3.66f * k / d;
  // At the laminar limit the laminar value, at the turbulent limit the
  // turbulent value, linear between.
  EXPECT_FLOAT_EQ(ConvectionCoefFromCorrelation(2300.0f, mu, cp, k, d, 0.4f, 0.8f, 0.023f, s), laminar);
  EXPECT_FLOAT_EQ(ConvectionCoefFromCorrelation(4000.0f, mu, cp, k, d, 0.4f, 0.8f, 0.023f, s), turbulent(4000.0f));
  EXPECT_NEAR(ConvectionCoefFromCorrelation(3150.0f, mu, cp, k, d, 0.4f, 0.8f, 0.023f, s),
              0.5f * (laminar + turbulent(4000.0f)), 1e-5f);
  EXPECT_FLOAT_EQ(ConvectionCoefFromCorrelation(1e5f, mu, cp, k, d, 0.4f, 0.8f, 0.023f, s), turbulent(1e5f));
  EXPECT_FLOAT_EQ(ConvectionCoefFromCorrelation(10.0f, mu, cp, k, d, 0.4f, 0.8f, 0.023f, s), laminar);
  EXPECT_EQ(ConvectionCoefFromCorrelation(1e5f, mu, cp, k, 0.0f, 0.4f, 0.8f, 0.023f, s), 0.0f);
}

TEST(HeatTransfer, RefreshBeforeARunRebuildsConductivitiesThenLosses) {
  NetEnv env;
  CMatInsThermalProps table;
  env.pipes.Context().WallThermalProps = &table;
  CPipe& p = env.AddPipe(1);
  p.SetHeatTransferModel(1);
  p.SetSolverHeatTransferModel(0);
  int refreshed = 0;
  RefreshLossesAndThermalProperties(env.sc, [&](SolverContext&) { ++refreshed; });
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(p.SolverHeatTransferModel(), 1);  // set from the pipe's model by the rebuild
  env.pipes.Context().WallThermalProps = nullptr;
  RefreshLossesAndThermalProperties(env.sc);  // no table, no hook: nothing to do
}

TEST(HeatTransfer, TemperatureUnitCodes) {
  EXPECT_EQ(TemperatureUnitCode("deg. C"), 1);
  EXPECT_EQ(TemperatureUnitCode("DEG. F"), 2);
  EXPECT_EQ(TemperatureUnitCode("deg. K"), 3);
  EXPECT_EQ(TemperatureUnitCode("deg. R"), 4);
  EXPECT_EQ(TemperatureUnitCode(""), 4);
}

class WallTest : public ::testing::Test {
 protected:
  NetEnv env;
  PipeFlowRig rig{1.4, 5};
  CPipe& pipe = env.AddPipe(1);
  PipeHeatTransfer ht{rig.fluid, HeatTransferSettings{}};

  //! An insulation of 0.1 ft and k 0.05 at position 3.
  void Insulation() {
    pipe.IDFeetSet(1.0, 0);
    pipe.IDFeetSet(1.0, 1);
    CHTResistance& l = *pipe.HTResistance(3);
    l.Applied = true;
    l.SetThicknessUnits("feet");
    l.SetThickness(0.1f);
    pipe.SetWallConductivityConstantData(3, 0.05f);
    pipe.UpdateHTResistanceOrder();
  }
};

TEST_F(WallTest, PlaneLayerWithoutFilms) {
  Insulation();
  pipe.ResistanceGeometry = 1;
  pipe.DesignFactorHeatTransfer = 2.0f;
  LayerFaceTemperatures faces{};
  float u = 0.0f, hi = 0.0f;
  ht.CalcPipeWallHeatTransfer(pipe, 1.0, 500.0, 100.0, 600.0, faces, u, hi);
  ASSERT_EQ(rig.error, 0);
  EXPECT_NEAR(u, 0.05f * 2.0f / 0.1f, 1e-5);
  EXPECT_DOUBLE_EQ(faces[0], 500.0);
  EXPECT_DOUBLE_EQ(faces[6], 600.0);
  EXPECT_DOUBLE_EQ(faces[1], -1.0);  // no internal film
  EXPECT_DOUBLE_EQ(faces[2], -1.0);  // no wall
  EXPECT_NEAR(faces[3], 600.0, 1e-3);  // the insulation carries the whole difference
}

TEST_F(WallTest, CylindricalLayerWithFilmsSharesTheDifference) {
  Insulation();
  pipe.ResistanceGeometry = 0;
  pipe.SetHeatTransferModel(2);
  pipe.HTResistance(1)->Applied = true;
  pipe.HTResistance(1)->ConvectionCoeff = 20.0f;
  pipe.HTResistance(6)->Applied = true;
  pipe.HTResistance(6)->ConvectionCoeff = 5.0f;
  pipe.SetU_Units("Btu/hr-ft2-R");
  LayerFaceTemperatures faces{};
  float u = 0.0f, hi = 0.0f;
  ht.CalcPipeWallHeatTransfer(pipe, 1.0, 500.0, 100.0, 600.0, faces, u, hi);
  ASSERT_EQ(rig.error, 0);
  EXPECT_FLOAT_EQ(hi, 20.0f);
  const double r1 = 0.5, r2 = 0.6;
  const double total = 1.0 / 20.0 + r1 / 0.05 * std::log(r2 / r1) + (r1 / r2) / 5.0;
  EXPECT_NEAR(u, 1.0 / total, 1e-5 / total);
  const double q = 100.0 / total;
  EXPECT_NEAR(faces[1], 500.0 + q / 20.0, 1e-3);
  EXPECT_NEAR(faces[3], faces[1] + q * r1 / 0.05 * std::log(r2 / r1), 1e-3);
  // No resistance at all: a conductance of 1e10 and faces at the fluid.
  pipe.HTResistance(1)->Applied = false;
  pipe.HTResistance(3)->Applied = false;
  pipe.HTResistance(6)->Applied = false;
  ht.CalcPipeWallHeatTransfer(pipe, 1.0, 500.0, 100.0, 600.0, faces, u, hi);
  EXPECT_FLOAT_EQ(u, 1e10f);
  EXPECT_DOUBLE_EQ(faces[3], -1.0);
}

TEST_F(WallTest, InternalCoefficientOfTheFilm) {
  // Not applied: -1; a user coefficient takes the design factor.
  EXPECT_EQ(ht.CalcInternalConvectionCoef(pipe, 1.0, 500.0, 100.0), -1.0f);
  pipe.SetHeatTransferModel(2);
  pipe.HTResistance(1)->Applied = true;
  pipe.HTResistance(1)->ConvectionCoeff = 7.0f;
  pipe.SetU_Units("Btu/hr-ft2-R");
  pipe.DesignFactorHeatTransfer = 1.5f;
  EXPECT_FLOAT_EQ(ht.CalcInternalConvectionCoef(pipe, 1.0, 500.0, 100.0), 10.5f);
  // From the correlation: turbulent flow in a 0.5 ft pipe gives a positive
  // coefficient that grows with the flow.
  pipe.HTResistance(1)->ConvectionCoeff = 0.0f;
  pipe.SetU_Units("Btu/hr-ft2-R");
  pipe.DesignFactorHeatTransfer = 1.0f;
  pipe.IDFeetSet(0.5, 0);
  pipe.IDFeetSet(0.5, 1);
  pipe.SetOutputRg(1, kAirR);
  const float h1 = ht.CalcInternalConvectionCoef(pipe, 1.0, 500.0, 100.0);
  const float h2 = ht.CalcInternalConvectionCoef(pipe, 2.0, 500.0, 100.0);
  EXPECT_GT(h1, 0.0f);
  EXPECT_NEAR(h2 / h1, std::pow(2.0, 0.8), 1e-3);
}

}  // namespace
}  // namespace korvi::testing
