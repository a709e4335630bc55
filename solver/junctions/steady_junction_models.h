#pragma once
//! \file
//! \brief The junction flow models as the steady network solution reaches
//! them (`JunctionFlowModels` of the steady solver), and as the valve types
//! ask for their fully open loss and required Cv (`ValveSolverHooks`).  Both
//! work on one run's `JunctionSolverEnv`; the context argument of each call
//! is the run's own.

#include <cstdint>

#include "model/junctions/valves/valve_sizing.h"
#include "solver/junctions/junction_env.h"
#include "solver/steady/leg_physics.h"

namespace korvi {

class SteadyJunctionModels final : public JunctionFlowModels {
 public:
  explicit SteadyJunctionModels(JunctionSolverEnv& env) : env_(env) {}

  void UpdateDischargeJunctionResistances(SolverContext& ctx) override;
  bool DischargeResistance(const SolverContext& ctx, int16_t jct, double& rSpray, bool& isChoked) const override;
  double DischargeFlow(const SolverContext& ctx, int16_t jct) const override;
  double CompressorPressureRise(SolverContext& ctx, int16_t jct, double flow) override;
  void UpdateCompressorPowerAndEfficiency(SolverContext& ctx, int16_t jct) override;
  double CompressorStagnationPressureDrop(SolverContext& ctx, int16_t jct) override;
  double IterateVolumetricCompressorLegFlow(SolverContext& ctx, int16_t jct) override;
  //! The rises of the leg's compressors (control status below 4, not
  //! flow-controlled) at the flow's magnitude, signed by the flow (a zero
  //! flow counts as positive).
  double LegCompressorPressureRise(SolverContext& ctx, int16_t leg, double flow) override;
  //! The loss set-up in refresh mode with the discharge resistances and the
  //! pipes' loss factors.
  void RefreshJunctionAndPipeLosses(SolverContext& ctx) override;
  //! The choke test at the stored state of the pipe's end at the junction.
  bool IsJunctionFlowChoked(SolverContext& ctx, int16_t jct, int16_t pipe, double flow) override;
  double GetFullOpenDP(SolverContext& ctx, int16_t jct, double flow) override;
  double ControlValveLossFactor(SolverContext& ctx, int16_t jct) override;
  double FullyOpenK(SolverContext& ctx, int16_t jct, double flow) override;
  bool CanControlValveRegainControl(SolverContext& ctx, int16_t jct, float time) override;
  //! K at the pipe end for the pipe's present flow.
  double JunctionLossFactor(SolverContext& ctx, int16_t jct, int16_t pipe) override;
  //! The stored dynamic pressure of a pipe end.
  double PipeEndDynamicPressure(SolverContext& ctx, int16_t pipe, int16_t end) override;

 private:
  JunctionSolverEnv& env_;
};

//! The valve routines the Cv-rated valve types ask for.
class JunctionValveHooks final : public ValveSolverHooks {
 public:
  explicit JunctionValveHooks(JunctionSolverEnv& env) : env_(env) {}
  float ValveLossFactors(int16_t jctIndex, double massFlow) const override;
  float CalcValveRequiredCv(int16_t jctIndex) const override;

 private:
  JunctionSolverEnv& env_;
};

}  // namespace korvi
