#pragma once
// Networks for the steady solver tests: drawn in code on the network test
// model, prepared by the run's set-up, and solved with a leg march whose
// physics is known in closed form (isothermal-like pipes, P_in^2 - P_out^2 =
// K m|m|, that choke where m exceeds C P_in), so that pressures and flows can
// be checked exactly; or with the pipe flow itself (PipeFlowLegMarch).

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/fittings/jct_branch.h"
#include "solver/network/jct_roles.h"
#include "solver/network/model_initialization.h"
#include "solver/network/network_test_env.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_reset.h"
#include "solver/network/solver_services.h"
#include "solver/network/sum_legs.h"
#include "solver/steady/dependent_flows.h"
#include "solver/steady/leg_flow_iteration.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/pressure_equations.h"
#include "solver/steady/steady_solver.h"

namespace korvi::testing {

namespace T = JctTypeNum;

//! Pipes with P_in^2 - P_out^2 = K m|m| that choke where m > C P_in.
class AnalyticMarch : public LegMarchService {
 public:
  std::map<int16_t, double> k;       //!< by pipe index; default 1
  std::map<int16_t, double> choke;   //!< C by pipe index; default none
  int marches = 0;

  double K(int16_t p) const {
    auto it = k.find(p);
    return it != k.end() ? it->second : 1.0;
  }
  double C(int16_t p) const {
    auto it = choke.find(p);
    return it != choke.end() ? it->second : 1e30;
  }
  LegMarchOutcome MarchLeg(SolverContext& ctx, int16_t l, double flow, float /*mach*/, bool store) override {
    ++marches;
    LegMarchOutcome out;
    const CLegObject& leg = l == 0 ? ctx.Legs.Scratch() : ctx.Legs[static_cast<std::size_t>(l)];
    const bool fwd = flow >= 0.0;
    double p = ctx.Junctions->Junction(fwd ? leg.FirstJctIndex() : leg.LastJctIndex())->OutputPressureStag;
    const double m = std::abs(flow);
    const int16_t n = leg.NumPipes();
    for (int16_t i = 0; i < n; ++i) {
      const int16_t pos = fwd ? static_cast<int16_t>(i + 1) : static_cast<int16_t>(n - i);
      const int16_t pi = leg.PipeIndex(pos);
      CPipe& pipe = *ctx.Pipes->Pipe(pi);
      const int16_t inEnd = (leg.PipeIndexSigned(pos) > 0) == fwd ? 1 : 2;
      if (store) {
        pipe.OutputFlowPipe = leg.PipeIndexSigned(pos) > 0 ? flow : -flow;
        pipe.SetOutputPressureStag(inEnd, p);
      }
      if (m > C(pi) * p) {
        out.Choked = true;
        out.ChokedPipe = pi;
        out.PressureOut = p;
        return out;
      }
      const double p2 = p * p - K(pi) * m * m;
      if (p2 <= 0.0) {
        out.Choked = true;
        out.ChokedPipe = pi;
        out.PressureOut = -1.0;
        return out;
      }
      p = std::sqrt(p2);
      if (store) {
        pipe.SetOutputPressureStag(inEnd == 1 ? 2 : 1, p);
        // Junctions inside the leg take the pressure reached.
        const int16_t after = leg.JctIndex(fwd ? pos : static_cast<int16_t>(pos - 1));
        if (i + 1 < n && after > 0) ctx.Junctions->Junction(after)->OutputPressureStag = p;
      }
    }
    out.PressureOut = p;
    return out;
  }
  void CalcLegEndPressures(SolverContext& ctx, int16_t l, int16_t /*mode*/, int16_t target) override {
    CLegObject& leg = ctx.Legs[static_cast<std::size_t>(l)];
    const int16_t down = leg.FlowLeg >= 0.0 ? leg.LastJctIndex() : leg.FirstJctIndex();
    CJctCommon* t = ctx.Junctions->Junction(target);
    if (target == down) {
      const LegMarchOutcome o = MarchLeg(ctx, l, leg.FlowLeg, 0.99f, true);
      if (o.Choked) leg.ChokeStatus = 4;
      t->OutputPressureStag = o.Choked ? 0.0001 : o.PressureOut;
      return;
    }
    double sumK = 0.0;
    for (int16_t i = 1; i <= leg.NumPipes(); ++i) sumK += K(leg.PipeIndex(i));
    const double pd = ctx.Junctions->Junction(down)->OutputPressureStag;
    t->OutputPressureStag = std::sqrt(pd * pd + sumK * leg.FlowLeg * leg.FlowLeg);
    MarchLeg(ctx, l, leg.FlowLeg, 0.99f, true);
  }
  double CalcLumpedLegFlow(SolverContext& ctx, int16_t l, int16_t, int16_t, bool& choked) override {
    choked = false;
    return ctx.Legs[static_cast<std::size_t>(l)].FlowLeg;
  }
};

//! Air of the fluid library.
inline std::unique_ptr<CFluid> SteadyAir() {
  auto f = std::make_unique<CFluid>();
  f->FluidType = fluid_type::Library;
  f->Fluidname = "Air";
  f->MolecularWeight = 28.97f;
  f->TemperatureUnits = "deg. R";
  f->SpecificHeatUnits = "Btu/lbm-R";
  f->SetSpecificHeatConstant(0, 0.24f);
  f->ThermalConductivityUnits = "Btu/hr-ft-R";
  f->SetThermalConductivityConstant(0, 0.015f);
  return f;
}

//! A network drawn in code, prepared and solved.
struct SteadyNet {
  NetEnv env;
  SolverFluidSource fluids;
  std::unique_ptr<CFluid> air = SteadyAir();
  AnalyticMarch march;

  SteadyNet() {
    fluids.fluids = {air.get()};
    env.sc.Fluids = &fluids;
    env.sc.Steady.March = &march;
    SolutionControlSettings& s = env.sc.SolutionControl;
    s.PresTolType = 1;
    s.PresRelTol = 1e-10f;
    s.FlowTolType = 1;
    s.FlowRelTol = 1e-10f;
    s.Exhaustive = false;
    s.EnergyBalance = false;
    s.ConcentrationBalance = false;
    s.MaximumIterations = 500;
    s.MaxLocalIterationRetries = 0;
    s.RelaxationType = 1;
    s.FlowRelaxation = 1.0f;
    s.PresRelaxation = 1.0f;
  }
  CJctCommon& Tank(int16_t n, float psia) {
    CJctTank& t = *env.J(T::Tank, n).JTank();
    t.SurfacePressure = psia;
    t.SurfacePressureUnits = "psia";
    t.Temperature = 60.0f;
    t.TemperatureUnits = "deg. F";
    t.Fluidname = "Air";
    return env.Jct(n);
  }
  CJctCommon& Branch(int16_t n, float flowLbmPerSec = 0.0f) {
    CJctCommon& j = env.J(T::Branch, n);
    if (flowLbmPerSec != 0.0f) {
      CJctBranch& b = *j.JBranch();
      b.BoundaryFlowType = 1;
      b.SetBoundaryFlow(flowLbmPerSec);
      b.BoundaryFlowUnits = "lbm/sec";
      b.Fluidname = "Air";
      b.BoundaryTemperature = 60.0f;
      b.BoundaryTemperatureUnits = "deg. F";
    }
    return j;
  }
  //! An assigned outflow of \p flow lbm/s at the end of one pipe.
  CJctCommon& Outflow(int16_t n, float flow) {
    CJctCommon& j = env.J(T::FlowKnown, n);
    CJctFlowKnown& f = *j.JFlowKnown();
    f.FlowType = 1;
    f.SetFlow(-flow);
    f.FlowUnits = "lbm/sec";
    f.Fluidname = "Air";
    return j;
  }
  //! Pipe \p number from \p from to \p to with K (psia^2 per (lbm/s)^2).
  void Pipe(int16_t number, int16_t from, int16_t to, double k = 1.0) {
    env.P(number, from, to);
    pendingK[number] = k;
  }
  //! Set-up, starting guesses (every free junction at \p guessFactor times
  //! the mean known pressure, every variable leg at \p legFlow) and solve.
  int16_t Solve(double guessFactor = 1.0, double legFlow = 0.1) {
    const int16_t code = Prepare(guessFactor, legFlow);
    if (code != 0) return code;
    SolverContext& sc = env.sc;
    SteadyRunMode mode;
    bool notShown = false;
    int16_t status = 0;
    const auto t1 = std::chrono::steady_clock::now();
    SolveSteadyState(sc, mode, notShown, "", 0, status);
    solveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    return sc.SolverErrorCode;
  }
  //! The set-up and the starting guesses of Solve, without the solution.
  int16_t Prepare(double guessFactor = 1.0, double legFlow = 0.1) {
    SolverContext& sc = env.sc;
    ClearSolverArrays(sc);
    ResetJunctionAndPipeStatus(sc, true);
    UpdateGravityConstant(sc);
    SetupAllInitialSolverData(sc, 1, true);
    const auto t0 = std::chrono::steady_clock::now();
    SetupModel(sc, true, false, true);
    setupSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (sc.SolverErrorCode != 0) return sc.SolverErrorCode;
    for (auto [number, k] : pendingK) march.k[env.PIdx(number)] = k;
    for (auto [number, c] : pendingChoke) march.choke[env.PIdx(number)] = c;
    if (beforeSolve) beforeSolve(sc);
    double sum = 0.0;
    int count = 0;
    for (int16_t j = 1; j <= sc.Junctions->JunctionCount(); ++j)
      if (IsJunctionPressureKnown(sc, j)) sum += sc.Junctions->Junction(j)->OutputPressureStag, ++count;
    // The run's guesses: alternating around the mean known pressure.
    OneBased<JunctionPressureGuessInput> guesses(static_cast<std::size_t>(sc.Junctions->JunctionCount()));
    for (int16_t j = 1; j <= sc.Junctions->JunctionCount(); ++j) {
      guesses[j].TakesGuess = !IsJunctionPressureKnown(sc, j);
      guesses[j].Pressure = sc.Junctions->Junction(j)->OutputPressureStag;
    }
    GuessJunctionPressures(static_cast<float>(guessFactor * sum / count), guesses);
    for (int16_t j = 1; j <= sc.Junctions->JunctionCount(); ++j) {
      CJctCommon& jc = *sc.Junctions->Junction(j);
      jc.OutputPressureStag = guesses[j].Pressure;
      jc.OutputTemperatureStag = 519.67;
    }
    for (int16_t l = 1; l <= sc.LegCount(); ++l) {
      CLegObject& leg = sc.Legs[static_cast<std::size_t>(l)];
      if (leg.LegType == 0) leg.FlowLeg = legFlow;
      if (leg.LegType == 4 || leg.LegType == 5) leg.FlowLeg = GetDependentLegFlow(sc, l);
    }
    DetermineSumLegs(sc);
    AssignLegFlowGroups(sc);
    UpdateDependentLegFlows(sc);
    NumberPressureEquations(sc);
    DropFlowGroupEquations(sc);
    InitializeRelaxation(sc, false);
    SetPipeFlowsFromLegs(sc, 0);
    return sc.SolverErrorCode;
  }
  double P(int16_t jct) { return env.Jct(jct).OutputPressureStag; }
  double Flow(int16_t pipe) { return env.Pipe(pipe).OutputFlowPipe; }
  //! Largest relative mass imbalance over the junctions that are not
  //! boundaries (net pipe inflow plus boundary flow against the largest
  //! pipe flow there).
  double WorstImbalance() {
    double worst = 0.0;
    SolverContext& sc = env.sc;
    for (int16_t j = 1; j <= sc.Junctions->JunctionCount(); ++j) {
      CJctCommon& jc = *sc.Junctions->Junction(j);
      if (IsJunctionPressureKnown(sc, j)) continue;
      double net = jc.FlowJct, scale = std::abs(jc.FlowJct);
      for (int16_t k = 1; k <= jc.NumberOfPipes(); ++k) {
        const int16_t ps = jc.PipeIndexSigned(k);
        const double f = sc.Pipes->Pipe(static_cast<int16_t>(std::abs(ps)))->OutputFlowPipe;
        net += ps > 0 ? f : -f;
        scale = std::max(scale, std::abs(f));
      }
      if (scale > 0.0) worst = std::max(worst, std::abs(net) / scale);
    }
    return worst;
  }
  std::map<int16_t, double> pendingK, pendingChoke;
  //! Seconds of the last Solve in the set-up and in the steady solution.
  double setupSeconds = 0.0, solveSeconds = 0.0;
  //! Runs after the set-up, before the guesses (a leg march to prepare).
  std::function<void(SolverContext&)> beforeSolve;
};

}  // namespace korvi::testing
