#pragma once
// A network solved by the solver itself for the solver-backed result
// services: air of the fluid library between tanks (and other junctions
// drawn by a test), prepared by the run's set-up, started by the run's
// initialization and solved by the steady solution over the run's pipe
// flow and junction models; the output contexts of the run beside it.

#include <cmath>
#include <functional>
#include <memory>

#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_tank.h"
#include "output/catalogue/output_catalogue.h"
#include "output/services/solver_output_contexts.h"
#include "solver/junctions/run_junction_models.h"
#include "solver/network/model_initialization.h"
#include "solver/network/setup_model.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_reset.h"
#include "solver/network/solver_services.h"
#include "solver/network/sum_legs.h"
#include "solver/pipeflow/pipe_flow_run.h"
#include "solver/steady/dependent_flows.h"
#include "solver/steady/leg_flow_iteration.h"
#include "solver/steady/pressure_equations.h"
#include "solver/steady/steady_solver.h"
#include "tests/solver/network/network_test_env.h"
#include "units/reference_densities.h"

namespace korvi::testing {

//! Gas constant of the air below, Btu/lbm-R.
inline constexpr double kAirR = 1.9858532979618 / 28.97;

struct SolvedNetwork {
  NetEnv env;
  SolverFluidSource fluids;
  std::unique_ptr<CFluid> air = [] {
    auto f = std::make_unique<CFluid>();
    f->FluidType = fluid_type::Library;
    f->Fluidname = "Air";
    f->MolecularWeight = 28.97f;
    f->TemperatureUnits = "deg. R";
    f->SpecificHeatUnits = "Btu/lbm-R";
    f->SetSpecificHeatConstant(0, 0.24f);
    f->ThermalConductivityUnits = "Btu/hr-ft-R";
    f->SetThermalConductivityConstant(0, 0.015f);
    f->ViscosityUnits = "lbm/s-ft";
    f->SetViscosityConstant(0, 1.2e-5f);
    f->RefTemp = 519.67f;
    f->RefEnthalpyUnits = "Btu/lbm";
    return f;
  }();
  OutputCatalogues catalogues;
  std::unique_ptr<RunJunctionModels> jm;
  std::unique_ptr<PipeFlowRun> flow;
  std::unique_ptr<SolverOutputContexts> out;
  //! Runs after the set-up, before the pipe flow is built (solver data a
  //! test gives directly).
  std::function<void(SolverContext&)> afterSetup;

  SolvedNetwork() {
    fluids.fluids = {air.get()};
    env.sc.Fluids = &fluids;
    SolutionControlSettings& s = env.sc.SolutionControl;
    s.PresTolType = 1;
    s.PresRelTol = 1e-8f;
    s.FlowTolType = 1;
    s.FlowRelTol = 1e-8f;
    s.MaximumIterations = 2000;
    s.MaxLocalIterationRetries = 0;
    s.Method = 5;
  }

  void Tank(int16_t n, float psia, float degF = 60.0f) {
    CJctTank& t = *env.J(JctTypeNum::Tank, n).JTank();
    t.SurfacePressure = psia;
    t.SurfacePressureUnits = "psia";
    t.Temperature = degF;
    t.TemperatureUnits = "deg. F";
    t.Fluidname = "Air";
  }
  //! Pipe \p number from \p from to \p to, \p lengthFt long, inner diameter \p idFt.
  CPipe& Pipe(int16_t number, int16_t from, int16_t to, float lengthFt = 10.0f, double idFt = 0.1) {
    CPipe& p = env.P(number, from, to);
    if (lengthFt != 10.0f) {
      p.ClearAllLengthSegments();
      p.AddLengthSegment(lengthFt, 0.0f);
    }
    p.SetID(static_cast<float>(idFt));
    p.ResetPipeIDandArea();
    return p;
  }

  //! Set-up, initialization and the steady solution; the solver's code.
  int16_t Solve() {
    SolverContext& sc = env.sc;
    ClearSolverArrays(sc);
    ResetJunctionAndPipeStatus(sc, true);
    UpdateGravityConstant(sc);
    SetupAllInitialSolverData(sc, 1, true);
    SetupModel(sc, true, false, true);
    if (sc.SolverErrorCode != 0) return sc.SolverErrorCode;
    if (afterSetup) afterSetup(sc);
    jm = std::make_unique<RunJunctionModels>(sc);
    flow = std::make_unique<PipeFlowRun>(sc, &jm->March);
    jm->AttachPipeFlow(*flow);
    jm->Install();
    sc.Steady.March = flow.get();
    InitializeModel(flow->Legs(), NetworkSolutionSteps(), false);
    if (sc.SolverErrorCode != 0) return sc.SolverErrorCode;
    DetermineSumLegs(sc);
    AssignLegFlowGroups(sc);
    UpdateDependentLegFlows(sc);
    NumberPressureEquations(sc);
    DropFlowGroupEquations(sc);
    InitializeRelaxation(sc, false);
    SetPipeFlowsFromLegs(sc, 0);
    SteadyRunMode mode;
    bool notShown = false;
    int16_t status = 0;
    SolveSteadyState(sc, mode, notShown, "", 0, status);
    out = std::make_unique<SolverOutputContexts>(sc, *flow, *jm, catalogues, &env.densities);
    return sc.SolverErrorCode;
  }
};

}  // namespace korvi::testing
