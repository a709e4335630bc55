// Loss factors of the loss models: the loss factor curve and the resistance
// polynomial, their conversion to a loss factor at a flow and at rest.
#include <gtest/gtest.h>

#include <cmath>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "junction_test_env.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/junctions/restrictions/restriction_loss.h"
#include "solver/junctions/loss_models.h"
#include "solver/junctions/pipe_end_states.h"

namespace korvi::testing {
namespace {

namespace T = JctTypeNum;

TEST(LossModels, CurveAndPolynomialEdgeValues) {
  const float curve[5] = {1.0f, 0.0f, 0.0f, 2.0f, -1.0f};
  EXPECT_FLOAT_EQ(EvalLossFactorCurve(curve, 0.0f), 1.0f);  // power term skipped at 0
  EXPECT_FLOAT_EQ(EvalLossFactorCurve(curve, 2.0f), 2.0f);
  const float poly[5] = {0.5f, 1.0f, 0.0f, 0.0f, 2.0f};
  EXPECT_FLOAT_EQ(EvalResistancePolynomial(poly, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(EvalResistancePolynomial(poly, 2.0f), 0.5f + 2.0f + 32.0f);
}

TEST(LossModels, ResistanceCurveAsALossFactor) {
  JunctionNet net;
  net.J(T::Tank, 1), net.J(T::GenComp, 2), net.J(T::Tank, 3);
  net.P(1, 1, 2), net.P(2, 2, 3);
  net.Prepare(0.5);
  net.State(1, 100.0, 540.0, 2.0, 0.02);
  net.State(2, 99.0, 540.0, 2.0, 0.02);
  const int16_t j = net.JIdx(2);
  net.env.SetJctCoef(j, 0, 0.5f);  // a constant drop of 0.5 psi
  const double a = net.Pipe(1).Area(3);
  const double rho = JctGetPipeDensity(net.env, net.PIdx(1), 2, 2.0);
  const double k = CalcJunctionLossFromModel(net.env, j, 3, 1, 2.0, net.PIdx(1), -1.0f);
  EXPECT_NEAR(k, a * a * rho * 2.0 * 0.5 / (0.0002158399718807119 * 4.0), 1e-6 * k);
  // At another flow: the density of the pipe end at that flow.
  const double rho4 = JctGetPipeDensity(net.env, net.PIdx(1), 2, 4.0);
  EXPECT_NEAR(CalcJunctionLossFromModel(net.env, j, 3, 1, 4.0, net.PIdx(1), -1.0f),
              a * a * rho4 * 2.0 * 0.5 / (0.0002158399718807119 * 16.0), 1e-6 * k);
  // At rest: 2 A^2 g rho.
  const double rest = CalcJunctionLossFromModel(net.env, j, 3, 1, 0.0, net.PIdx(1), -1.0f);
  EXPECT_NEAR(rest, 2.0 * a * a * 32.17404 * JctGetPipeDensity(net.env, net.PIdx(1), 2, 0.0), 1e-4 * rest);
  // Constant models read slot 0; unknown models give 0.
  EXPECT_FLOAT_EQ(static_cast<float>(CalcJunctionLossFromModel(net.env, j, 1, 1, 2.0, net.PIdx(1), -1.0f)), 0.5f);
  EXPECT_EQ(CalcJunctionLossFromModel(net.env, j, 4, 1, 2.0, net.PIdx(1), -1.0f), 0.0);
  // The volumetric curve variable of a reverse flow is its magnitude.
  EXPECT_FLOAT_EQ(CalcLossCurveVariable(net.env, j, net.PIdx(1), 0, -2.0, 0.0f, 0.5f), 4.0f);
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

TEST(LossModels, RawDataResistanceCurveMatchesTheSamePolynomial) {
  JunctionNet net;
  net.J(T::Tank, 1), net.J(T::GenComp, 2), net.J(T::Tank, 3);
  net.P(1, 1, 2), net.P(2, 2, 3);
  net.Prepare(0.5);
  net.State(1, 100.0, 540.0, 2.0, 0.02);
  net.State(2, 99.0, 540.0, 2.0, 0.02);
  const int16_t j = net.JIdx(2);
  // dP = 0.5 + 0.25 m^2 (psi, lbm/s) as constants and as a table.
  net.env.SetJctCoef(j, 0, 0.5f);
  net.env.SetJctCoef(j, 2, 0.25f);
  const double poly = CalcJunctionLossFromModel(net.env, j, 3, 1, 2.0, net.PIdx(1), -1.0f);
  CRawDataManager sets;
  const int16_t idx = sets.CreateRawDataSet("Curve A");
  CRawDataSet& set = *sets.RawDataSet(idx);
  set.XUnits = "lbm/sec";
  set.ResetNumYGroups(1);
  set.SetYUnits(1, "psid");
  for (float m : {0.0f, 1.0f, 2.0f, 3.0f}) set.AddXYData(m, 0.5f + 0.25f * m * m, 1, CRawDataSet::kAppendPoint);
  set.SetupArraysInSolverUnits(UnitConverterView(net.units, net.conv));
  net.env.RawData = &sets;
  net.Jct(2).RawDataFileName = "Curve A";
  static_cast<CJctRestrictionLoss*>(net.Jct(2).SpecificJunctionType())->CurveFitType = 2;
  EXPECT_NEAR(CalcJunctionLossFromModel(net.env, j, 3, 1, 2.0, net.PIdx(1), -1.0f), poly, 1e-5 * poly);
  // A missing data set gives no loss.
  net.Jct(2).RawDataFileName = "Curve B";
  EXPECT_EQ(CalcJunctionLossFromModel(net.env, j, 3, 1, 2.0, net.PIdx(1), -1.0f), 0.0);
}

}  // namespace
}  // namespace korvi::testing
