#pragma once
//! \file
//! \brief The steady solution's junction services on the run's junction
//! flow models: `JunctionModelServices` puts them (discharge resistances,
//! compressor rises and control, valve choking and control, control valve
//! resumption) behind `JunctionFlowModels`.  A run builds it beside its
//! `PipeFlowRun` (the leg march) and names both in SolverContext::Steady.

#include <cstdint>

#include "solver/steady/leg_physics.h"

namespace korvi {

struct JunctionSolverEnv;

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
