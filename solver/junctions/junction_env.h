#pragma once
//! \file
//! \brief `JunctionSolverEnv`: what the junction flow models of a run reach
//! besides the solver context: the property evaluator of the pipe flow code,
//! the local-iteration failure list and the run options that only these
//! models read.  One per run, built by the run next to its `SolverContext`.
//!
//! Every routine of `solver/junctions/` takes it first.  A null evaluator
//! makes the models fall back on the stored pipe results (densities, Z and
//! gamma) and on the ideal gas; viscosities are then not available and the
//! routines that need them say so in their results (Reynolds number 0).

#include <cstdint>

namespace korvi {

struct SolverContext;
class FluidPropertyEvaluator;
class PipeFlowSolver;
class LocalIterationFailures;
class CRawDataManager;
class CPipe;
class CJctCommon;

//! Loss factor unit: q = 0.5 kDynamicPressureFactor |m V / A| psi for lbm/s,
//! ft/s and ft2 (0.08333333^2 / 32.17404).
inline constexpr double kDynamicPressureFactor = 0.0002158399718807119;
//! Standard gravity in lbm ft / (lbf s^2).
inline constexpr double kGc = 32.17404;
//! Feet per inch as the models use it.
inline constexpr double kFtPerInch = 0.08333333;
//! pi as the models use it.
inline constexpr double kPiModels = 3.1415927;

//! Run options of the junction models (settings file "[Advanced Features]").
struct JunctionSolverOptions {
  //! "StaticPressure": the static-pressure boundary and momentum mixing
  //! losses of pipes at branches and tanks are in use.
  bool StaticPressureBoundaryOption = false;
  //! "UseAlternateMomentumMixing": the alternate momentum-mixing formula.
  bool AlternateMomentumMixingOption = false;
  //! "SpecialValveCurve": valves of a special loss type use their curve.
  bool SpecialValveCurveOption = false;
};

struct JunctionSolverEnv {
  SolverContext& Ctx;
  //! Properties by the run's method; null: stored results and ideal gas.
  FluidPropertyEvaluator* Fluid = nullptr;
  //! Enthalpy relations of the run's gas; null: cp from the evaluator.
  PipeFlowSolver* Flow = nullptr;
  //! Local iterations that stop without meeting their tolerance report
  //! here (the run warns about them); null: not recorded.
  LocalIterationFailures* Failures = nullptr;
  //! The model's raw data sets (resistance curves, opening tables).
  CRawDataManager* RawData = nullptr;
  JunctionSolverOptions Options;
  //! Start time (s) of an extended-time run.
  float TransientStartTime = 0.0f;

  //! The raw data sets are those of the context's junctions.
  explicit JunctionSolverEnv(SolverContext& ctx);

  //! Pipe and junction \p index of the model (null outside the model).
  CPipe* Pipe(int16_t index) const;
  CJctCommon* Jct(int16_t index) const;
  int16_t PipeCount() const;
  int16_t JunctionCount() const;
  //! Slot \p slot (0..4) of the junction's solver coefficients; 0 outside.
  float JctCoef(int16_t jct, int16_t slot) const;
  void SetJctCoef(int16_t jct, int16_t slot, float value);
};

//! Junction type numbers as the solver uses them.
namespace JctTypes {
inline constexpr int16_t Branch = 1, Tank = 2, AssignedFlow = 3, AssignedPressure = 4, AreaChange = 5, Bend = 6,
                         TeeWye = 7, Valve = 8, ControlValve = 9, CheckValve = 10, DeadEnd = 11, Orifice = 12,
                         Venturi = 13, Screen = 14, HeatExchanger = 15, Spray = 16, Compressor = 17,
                         GeneralComponent = 20, ReliefValve = 21, Separator = 26, ThreeWayValve = 27;
}  // namespace JctTypes

}  // namespace korvi
