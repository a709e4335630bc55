// The junction result services over a network the solver solved: a
// valve's required Cv against python3-fluids' sizing, the junction getters'
// pressures against the solver's, the compressor-free rise, Mach numbers of
// flow parameters and the solver's error code left as it was.

#include <gtest/gtest.h>

#include <cmath>

#include "common/support/sentinels.h"
#include "fixtures/valve_required_cv.h"
#include "model/junctions/valves/jct_valve.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/valve_output_values.h"
#include "solved_network_env.h"
#include "solver/pipeflow/gas_dynamics.h"

namespace korvi::testing {
namespace {

class JunctionServicesTest : public ::testing::Test {
 protected:
  SolvedNetwork net;
  int16_t valve = 0;

  //! Tank 1 (100 psia) - pipe 1 - valve 3 (K 5) - pipe 2 - tank 2 (80 psia).
  void ValveLine(float downstream = 80.0f) {
    net.Tank(1, 100.0f);
    net.Tank(2, downstream);
    CJctCommon& v = net.env.J(JctTypeNum::Valve, 3);
    CJctValve& jv = *v.JValve();
    jv.SetLossType(1);
    jv.SetLossValueUser(5.0f);
    net.Pipe(1, 1, 3, 50.0f, 0.2);
    net.Pipe(2, 3, 2, 50.0f, 0.2);
    ASSERT_EQ(net.Solve(), 0);
    valve = net.env.jcts.GetJctIndexFromNumber(3);
  }
  //! Both pipe ends at the valve at rest in the state of a sizing case.
  void SetCase(const ValveCvCase& c) {
    CPipe& in = net.env.Pipe(1);
    CPipe& out = net.env.Pipe(2);
    const double rg = 1.9858532979618 / c.MolWeight;
    auto set = [&](CPipe& p, int16_t e, double p0) {
      p.SetOutputPressureStag(e, p0);
      p.SetOutputTemperatureStag(e, c.T1);
      p.SetOutputPressureStatic(e, p0);
      p.SetOutputTemperatureStatic(e, c.T1);
      p.SetOutputMachNumber(e, 0.0);
      p.SetOutputGamma(e, c.Gamma);
      p.SetOutputRg(e, rg);
      p.SetOutputZ(e, 1.0);
    };
    set(in, 2, c.P1);
    set(out, 1, c.P2);
    in.OutputFlowPipe = c.Flow;
    out.OutputFlowPipe = c.Flow;
    net.env.Jct(3).OutputPressureStag = c.P1;
  }
};

TEST_F(JunctionServicesTest, RequiredCvOfAValveMatchesTheReferenceSizing) {
  ValveLine();
  for (const ValveCvCase& c : kValveRequiredCvCases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.P1 << " P2 " << c.P2 << " flow " << c.Flow);
    SetCase(c);
    bool estimated = false;
    const float cv = net.out->JunctionServices.RequiredValveCv(valve, estimated);
    EXPECT_TRUE(estimated);
    EXPECT_NEAR(cv, c.Cv, 0.01 * c.Cv);
    // The valve table's estimated Cv column shows it; the given Cv column N/A.
    OneBased<int16_t> rows;
    rows.Add(valve);
    OneBased<double> v(1);
    GetValveOutputValues(net.out->Junction, 1, rows, v, 21, "", 0, false, -1, false);
    EXPECT_NEAR(v[1], cv, 1e-6 * cv);
    GetValveOutputValues(net.out->Junction, 1, rows, v, 7, "", 0, false, -1, false);
    EXPECT_EQ(v[1], UndefinedValue(UndefinedKind::NotApplicable));
  }
}

TEST_F(JunctionServicesTest, ValveWithoutFlowHasNoEstimatedCv) {
  ValveLine();
  SetCase(kValveRequiredCvCases[0]);
  net.env.Pipe(1).OutputFlowPipe = 0.0;
  bool estimated = false;
  EXPECT_EQ(net.out->JunctionServices.RequiredValveCv(valve, estimated),
            UndefinedValueSingle(UndefinedKind::NotApplicable));
}

TEST_F(JunctionServicesTest, JunctionValuesFollowTheSolvedNetwork) {
  ValveLine();
  const CPipe& p1 = net.env.Pipe(1);
  const CPipe& p2 = net.env.Pipe(2);
  // Mass balance and the valve's stagnation pressure drop at its pipe ends.
  OneBased<double> v(static_cast<std::size_t>(net.env.jcts.JunctionCount()));
  GetJunctionOutputValues(net.out->Junction, v, 6, "", 0, false, -1, false);  // stagnation loss
  EXPECT_NEAR(v[static_cast<std::size_t>(valve)], p1.OutputPressureStag(2) - p2.OutputPressureStag(1),
              1e-4 * p1.OutputPressureStag(2));
  // The valve's K of 5 applies to the pipe leaving it; none to the one arriving.
  double alone = 0.0;
  EXPECT_EQ(net.out->JunctionServices.JunctionEndLossFactor(valve, net.env.PIdx(1), p1.OutputFlowPipe, alone), 0.0);
  const double k = net.out->JunctionServices.JunctionEndLossFactor(valve, net.env.PIdx(2), p2.OutputFlowPipe, alone);
  EXPECT_NEAR(k, 5.0, 1e-6);
  EXPECT_NEAR(alone, 5.0, 1e-6);
  EXPECT_NEAR(net.out->JunctionServices.NetLegOutflow(valve), 0.0, 1e-5);
  EXPECT_TRUE(net.out->JunctionServices.IsJunctionOpen(valve));
  EXPECT_EQ(net.out->JunctionServices.ChokedLegPipeAtJunction(valve), 0);
}

TEST_F(JunctionServicesTest, EquivalentOrificeOfTheSolvedValve) {
  ValveLine(99.5f);
  const CPipe& p1 = net.env.Pipe(1);
  ASSERT_LT(p1.OutputMachNumber(2), 0.05);
  OneBased<int16_t> rows;
  rows.Add(valve);
  OneBased<double> v(1);
  GetValveOutputValues(net.out->Junction, 1, rows, v, 13, "", 0, false, -1, false);
  // A sharp-edged orifice (Cd 0.6) losing what K = 5 loses: A / (0.6 sqrt K)
  // at low Mach numbers.
  const double incompressible = p1.Area(3) / (0.6 * std::sqrt(5.0));
  EXPECT_NEAR(v[1], incompressible, 0.01 * incompressible);
  EXPECT_EQ(net.env.sc.SolverErrorCode, 0);
}

TEST_F(JunctionServicesTest, MachOfAFlowParameterAndBack) {
  ValveLine();
  SolverContext& sc = net.env.sc;
  sc.SolverErrorCode = 0;
  const JunctionResultServices& s = net.out->JunctionServices;
  for (double m : {0.05, 0.3, 0.7, 0.95}) {
    const double fp = s.FlowParameterFromMach(m, 1.4, 1.0, kAirR);
    bool ok = false;
    EXPECT_NEAR(s.MachFromFlowParameter(fp, 1.0, 1.4, kAirR, ok), m, 1e-6);
    EXPECT_TRUE(ok);
  }
  bool ok = false;
  const double sonic = s.FlowParameterFromMach(1.0, 1.4, 1.0, kAirR);
  EXPECT_DOUBLE_EQ(s.FlowParameterFromMach(2.0, 1.4, 1.0, kAirR), sonic);
  EXPECT_EQ(s.MachFromFlowParameter(1.5 * sonic, 1.0, 1.4, kAirR, ok), 1.0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(sc.SolverErrorCode, 0);
}

TEST_F(JunctionServicesTest, EveryJunctionValueIsFiniteAndTheRunIsUntouched) {
  ValveLine();
  SolverContext& sc = net.env.sc;
  sc.SolverErrorCode = 0;
  const double flow = net.env.Pipe(1).OutputFlowPipe;
  const double pv = net.env.Jct(3).OutputPressureStag;
  for (int16_t id = 1; id <= 63; ++id) {
    OneBased<double> v(static_cast<std::size_t>(net.env.jcts.JunctionCount()));
    GetJunctionOutputValues(net.out->Junction, v, id, "", 0, false, -1, false);
    for (std::size_t k = 1; k <= v.Count(); ++k) EXPECT_TRUE(std::isfinite(v[k])) << "id " << id;
  }
  OneBased<int16_t> rows;
  rows.Add(valve);
  for (int16_t id = 1; id <= 21; ++id) {
    OneBased<double> v(1);
    GetValveOutputValues(net.out->Junction, 1, rows, v, id, "", 0, false, -1, false);
    EXPECT_TRUE(std::isfinite(v[1])) << "valve id " << id;
  }
  EXPECT_EQ(sc.SolverErrorCode, 0);
  EXPECT_EQ(net.env.Pipe(1).OutputFlowPipe, flow);
  EXPECT_EQ(net.env.Jct(3).OutputPressureStag, pv);
}

}  // namespace
}  // namespace korvi::testing
