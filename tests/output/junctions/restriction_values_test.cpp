// The flow at a junction's restriction: the Mach number of the first pipe's
// flow through the effective area, and the static state, velocity and
// density formed from it at the pipe's end that meets the junction.

#include <gtest/gtest.h>

#include <cmath>

#include "model/junctions/jct_catalogue.h"
#include "output/junctions/concentration_columns.h"
#include "output/junctions/junction_output_env.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_state.h"

namespace korvi::testing {
namespace {

struct Restriction : ::testing::Test, JunctionOutputEnv {
  CPipe* p1 = nullptr;
  CPipe* p2 = nullptr;
  CJctCommon* orifice = nullptr;
  static constexpr double kArea = 0.01, kP0 = 100.0, kT0 = 525.0, kRg = 0.0685;

  Restriction() {
    p1 = &AddSolvedPipe(1, 100.0f, 0.5f);
    p2 = &AddSolvedPipe(2, 100.0f, 0.5f);
    // M = 0.5 at the restriction: the flow that carries that flow parameter.
    const double m = jservices.FlowParameterFromMach(0.5, 1.4, 1.0, kRg) * kArea * kP0 / std::sqrt(kT0);
    SetEnds(*p1, m, {kP0 + 5, kP0}, {kT0, kT0}, {0.1, 0.1}, 1.4, kRg, {305, 300});
    SetEnds(*p2, m, {90, 80}, {kT0, kT0}, {0.1, 0.1}, 1.4, kRg, {300, 300});
    orifice = &AddJct(JctTypeNum::Orifice, 1);
    Connect(*orifice, 1, *p1, 1, true);
    Connect(*orifice, 1, *p2, 2, false);
    orifice->CdASolverSet(kArea);
  }
  double Get(int16_t id, const std::string& unit = "", bool convert = false) {
    OneBased<double> v(1);
    v[1] = 12345.0;
    GetJunctionOutputValues(jctx, v, id, unit, 0, convert, -1, false);
    return v[1];
  }
};

TEST_F(Restriction, VelocityEnthalpyAndMach) {
  EXPECT_NEAR(Get(50), 0.5, 1e-6);
  EXPECT_NEAR(Get(46), 500.0, 1e-3);
  EXPECT_NEAR(Get(49), 547.84, 1e-2);
  EXPECT_NEAR(Get(47), 294.006, 1e-3);
  const double rho = std::fabs(p1->OutputFlowPipe) / Get(49) / kArea;
  EXPECT_NEAR(Get(48), rho, 1e-9);
  p1->OutputFlowPipe = -p1->OutputFlowPipe;  // the density stays positive
  EXPECT_NEAR(Get(48), rho, 1e-9);
}

TEST_F(Restriction, NoRestrictionStateGivesNA) {
  orifice->SpecialConditionSolver = 1;
  for (int16_t id = 45; id <= 50; ++id) EXPECT_EQ(Get(id), NAValue()) << id;
  orifice->SpecialConditionSolver = 0;
  orifice->CdASolverSet(0.0);
  EXPECT_EQ(Get(48), NAValue());
  orifice->CdASolverSet(kArea);
  jservices.machRunsOut = true;  // an unsettled Mach number is never shown
  for (int16_t id = 45; id <= 50; ++id) EXPECT_EQ(Get(id), NAValue()) << id;
}

TEST_F(Restriction, FirstPipeLeavingIsReadAtItsInlet) {
  // Pipe 2 alone at a second orifice, leaving it: its end 1 meets the junction.
  CJctCommon& o2 = AddJct(JctTypeNum::Orifice, 2);
  p2->UpstreamJctIndex = 2;
  p2->DownstreamJctIndex = 0;
  Connect(o2, 2, *p2, 2, false);
  o2.CdASolverSet(kArea);
  p2->SetOutputTemperatureStag(1, 600.0);
  p2->SetOutputTemperatureStag(2, 400.0);
  OneBased<double> v(2);
  GetJunctionOutputValues(jctx, v, 46, "", 2, false, -1, false);
  double z = 0.0;
  const double m = GetJunctionRestrictionState(jctx, 2, z);
  ASSERT_FALSE(IsMarker(m));
  EXPECT_NEAR(v[2], 600.0 / (1.0 + 0.2 * m * m), 1e-3);  // the end-2 state would give 400-odd
}

TEST_F(Restriction, SonicAreaConvertedOrMarker) {
  float flow = -1e30f;
  const float a = GetJunctionSonicFlowArea(jctx, 1, flow);
  EXPECT_NEAR(Get(34), a, 1e-9);
  EXPECT_NEAR(Get(34, "inches2", true), a * 144.0, 1e-4);
}

TEST_F(Restriction, ConcentrationColumnsOfAnOwnLibraryFluid) {
  EXPECT_EQ(GetNumberOfOutputSpecies(ctx), 0);
  OneBased<double> v(1);
  v[1] = 7.0;
  GetConcentrationColumnValues(ctx, v, 14, 56, 1, 0, -1, false);  // 56 is a pipe parameter
  EXPECT_EQ(v[1], 7.0);
  GetConcentrationColumnValues(ctx, v, 14, 31, 1, 0, -1, false);
  EXPECT_EQ(v[1], NAValue());  // no species with an own-library fluid
}

}  // namespace
}  // namespace korvi::testing
