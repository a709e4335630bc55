#pragma once
// A runnable model for run tests: the network test model with air, a
// scripted steady solution (fixed pipe flows and pressures, or a callback),
// and the results file over the live pipes and junctions.

#include <functional>
#include <memory>

#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "solver/network/solver_fluids.h"
#include "solver/run/transient_output.h"
#include "tests/solver/network/network_test_env.h"
#include "tests/solver/run/results_file_test_env.h"
#include "tests/support/temp_folder.h"

namespace korvi::testing {

inline std::unique_ptr<CFluid> RunAir() {
  auto f = std::make_unique<CFluid>();
  f->FluidType = fluid_type::Library;
  f->Fluidname = "Air";
  f->MolecularWeight = 28.97f;
  f->TemperatureUnits = "deg. R";
  f->SpecificHeatUnits = "Btu/lbm-R";
  f->SetSpecificHeatConstant(0, 0.24f);
  f->ThermalConductivityUnits = "Btu/hr-ft-R";
  f->SetThermalConductivityConstant(0, 0.015f);
  f->RefTemp = 519.67f;
  f->RefEnthalpyUnits = "Btu/lbm";
  return f;
}

//! The results file's view of the live model: pipe flow (1), static
//! pressures (5), accumulated mass (139) and length (102, static);
//! junction pressure (2).
class LiveResultsModel : public TransientOutputModel {
 public:
  explicit LiveResultsModel(NetEnv& env) : env_(env) {}
  TransientControlRecord* tc = nullptr;
  int16_t AnalysisType() const override { return env_.sc.AnalysisType; }
  const TransientControlRecord& TransientControl() const override { return *tc; }
  double CreationDate() const override { return 45000.25; }
  int32_t PipeCount() const override { return env_.pipes.PipeCount(); }
  int16_t PipeNumber(int32_t p) const override { return env_.pipes.Pipe(static_cast<int16_t>(p))->Number(); }
  int32_t JunctionCount() const override { return env_.jcts.JunctionCount(); }
  int16_t JunctionNumber(int32_t j) const override { return env_.jcts.Junction(static_cast<int16_t>(j))->Number(); }
  int16_t JunctionType(int32_t j) const override { return env_.jcts.Junction(static_cast<int16_t>(j))->JctType; }
  int32_t ArchiveTransient(int32_t kind, int16_t param) const override {
    if (kind == 0 && (param == 1 || param == 5)) return 1;
    if (kind == 0 && param == 139) return 4;
    if (kind == 0 && param == 102) return -1;
    if (kind == 1 && param == 2) return 1;
    return 0;
  }
  bool GetValues(int32_t kind, int16_t param, const std::vector<int32_t>& idx,
                 std::vector<double>& values) const override {
    for (int32_t i : idx) values.push_back(Live(kind, param, i));
    return true;
  }
  double Live(int32_t kind, int16_t param, int32_t i) const {
    if (kind == 0) {
      const CPipe& p = *env_.pipes.Pipe(static_cast<int16_t>(i));
      switch (param) {
        case 1: return p.OutputFlowPipe;
        case 5: return p.OutputPressureStatic(1);
        case 139: return p.OutputFlowAccPipe;
        case 102: return 10.0 * i;
        default: return 0.0;
      }
    }
    return env_.jcts.Junction(static_cast<int16_t>(i))->OutputPressureStag;
  }

 private:
  NetEnv& env_;
};

//! Air between two assigned pressures (or a custom network), a results
//! file in a scratch folder and a scripted steady solution.
struct RunEnv {
  NetEnv env;
  SolverFluidSource fluids;
  std::unique_ptr<CFluid> air = RunAir();
  TempFolder folder{"run"};
  LiveResultsModel resultsModel{env};
  ResultsScenarios scenarios{folder.Path()};
  CTransientOutput file{&resultsModel, &scenarios};
  //! Called for each steady solution with (step, run type); sets the code.
  std::function<void(int32_t step, int16_t runType)> solve;
  int solutions = 0;
  double flow = 5.0;

  RunEnv() {
    fluids.fluids = {air.get()};
    env.sc.Fluids = &fluids;
    env.sc.Run.ResultsFile = &file;
    resultsModel.tc = &env.sc.Run.TransientControl;
    env.sc.Run.Services.SolveSteadyState = [this](SolverContext& ctx, int16_t runType, int16_t&, std::string&,
                                                  int32_t step, int16_t&) {
      ++solutions;
      ctx.SolverErrorCode = 0;
      for (int16_t i = 1; i <= env.pipes.PipeCount(); ++i) {
        env.pipes.Pipe(i)->OutputFlowPipe = flow;
        env.pipes.Pipe(i)->SetOutputPressureStatic(1, 100.0 - i - 0.1 * step);
      }
      if (solve) solve(step, runType);
    };
    env.sc.Run.Services.ApplyControlSetPressures = [](SolverContext&) {};
  }

  void AssignedPressures() {
    for (int16_t n : {1, 2}) {
      CJctPressureKnown& p = *env.J(JctTypeNum::PressureKnown, n).JPresKnown();
      p.Pressure = n == 1 ? 100.0f : 90.0f;
      p.PressureUnits = "psia";
      p.Temperature = 60.0f;
      p.TemperatureUnits = "deg. F";
      p.Fluidname = "Air";
    }
    env.P(1, 1, 2);
  }

  void Extended(int32_t totalSteps, int32_t frequency, float dt = 1.0f) {
    env.sc.AnalysisType = 0;
    TransientControlRecord& tc = env.sc.Run.TransientControl;
    tc.TotalSteps = totalSteps;
    tc.Frequency = frequency;
    tc.TimeStepInternal = dt;
    tc.StartTimeInternal = 0.0f;
    tc.StopTimeInternal = dt * totalSteps;
  }

  //! Blocks written to the results file.
  int32_t Blocks() const {
    return (file.LastRecord - file.StartingTransRecord()) / std::max(file.NumPointsPerCalculationStep, 1);
  }
};

}  // namespace korvi::testing
