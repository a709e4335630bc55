#pragma once
//! \file
//! \brief The steady solution's services on the run's own pipe flow and
//! junction flow models: `LegPressureMarch` puts the leg operations of the
//! pipe flow (LegPressureSolver: the march of the run's legs, leg end
//! pressures, the choked-leg iteration, the leg flow from pressures) behind
//! `LegMarchService`; `JunctionModelServices` puts the junction flow models
//! (discharge resistances, compressor rises and control, valve choking and
//! control, control valve resumption) behind `JunctionFlowModels`.  A run
//! builds both and names them in SolverContext::Steady.

#include <cstdint>

#include "solver/steady/leg_physics.h"

namespace korvi {

class LegPressureSolver;
struct JunctionSolverEnv;

class LegPressureMarch : public LegMarchService {
 public:
  explicit LegPressureMarch(LegPressureSolver& legs) : legs_(legs) {}
  LegMarchOutcome MarchLeg(SolverContext& ctx, int16_t leg, double flow, float machLimit, bool store) override;
  void CalcLegEndPressures(SolverContext& ctx, int16_t leg, int16_t mode, int16_t targetJct) override;
  int16_t ResolveInternalLegChoke(SolverContext& ctx, double flow, int16_t leg, int16_t chokedPipe) override;
  double CalcLumpedLegFlow(SolverContext& ctx, int16_t leg, int16_t upJct, int16_t downJct, bool& choked) override;
  void ResetLegChokeStatus(SolverContext& ctx, int16_t leg, int16_t chokedPipe, int16_t secondPipe) override;
  double CalcLegFlowFromPressures(SolverContext& ctx, int16_t leg) override;
  double CalcEnthalpy(SolverContext& ctx, double t, double p, int16_t object) override;
  double CalcTemperatureFromEnthalpy(SolverContext& ctx, double h, double p, int16_t object) override;
  double ClampTemperatureToFluidRange(SolverContext& ctx, double t) override;
  void FillLumpedPipeSectionResults(SolverContext& ctx) override;
  void ReverseSectionDataOfBackflowPipes(SolverContext& ctx) override;

 private:
  LegPressureSolver& legs_;
};

class JunctionModelServices : public JunctionFlowModels {
 public:
  explicit JunctionModelServices(JunctionSolverEnv& env) : env_(env) {}
  void UpdateDischargeJunctionResistances(SolverContext& ctx) override;
  double CompressorPressureRise(SolverContext& ctx, int16_t jct, double flow) override;
  void UpdateCompressorPowerAndEfficiency(SolverContext& ctx, int16_t jct) override;
  double CompressorStagnationPressureDrop(SolverContext& ctx, int16_t jct) override;
  double IterateVolumetricCompressorLegFlow(SolverContext& ctx, int16_t jct) override;
  bool IsJunctionFlowChoked(SolverContext& ctx, int16_t jct, int16_t pipe, double flow) override;
  double ControlValveLossFactor(SolverContext& ctx, int16_t jct) override;
  bool CanControlValveRegainControl(SolverContext& ctx, int16_t jct, float time) override;
  double JunctionLossFactor(SolverContext& ctx, int16_t jct, int16_t pipe) override;
  double PipeEndDynamicPressure(SolverContext& ctx, int16_t pipe, int16_t end) override;
  double LegCompressorPressureRise(SolverContext& ctx, int16_t leg, double flow) override;

 private:
  JunctionSolverEnv& env_;
};

}  // namespace korvi
