#pragma once
//! \class korvi::PipeFlowLegMarch
//! \brief A leg march for the tests on the pipe flow: each leg's pipes
//! as solver pipes, marched by the pipe flow's leg march from the upstream
//! end junction's stagnation state, the solved ends written into the model
//! pipes.  Junction losses come from a `LegJunctionModel` (lossless by
//! default).  Prepare it after the legs are built.

#include <cstdint>
#include <vector>

#include "common/containers/one_based.h"
#include "solver/pipeflow/leg_march.h"
#include "solver/steady/leg_physics.h"

namespace korvi {

class CLegObject;

class PipeFlowLegMarch : public LegMarchService {
 public:
  explicit PipeFlowLegMarch(PipeFlowSolver& solver, LegJunctionModel* junctions = nullptr);
  //! Solver pipes from the model's pipes (gas constant from the pipe's
  //! result or the run's first species) and their section records.
  void Prepare(SolverContext& ctx);
  SolverPipe& Pipe(int16_t index) { return pipes_[static_cast<std::size_t>(index)]; }

  LegMarchOutcome MarchLeg(SolverContext& ctx, int16_t leg, double flow, float machLimit, bool store) override;
  void CalcLegEndPressures(SolverContext& ctx, int16_t leg, int16_t mode, int16_t targetJct) override;
  double CalcLumpedLegFlow(SolverContext& ctx, int16_t leg, int16_t upJct, int16_t downJct, bool& choked) override;
  bool SetPipeEndAtRest(SolverContext& ctx, int16_t pipe, int16_t end, double p0, double t0, double h0) override;
  double CalcEnthalpy(SolverContext& ctx, double t, double p, int16_t object) override;
  double CalcTemperatureFromEnthalpy(SolverContext& ctx, double h, double p, int16_t object) override;
  double ClampTemperatureToFluidRange(SolverContext& ctx, double t) override;
  void FillLumpedPipeSectionResults(SolverContext& ctx) override;

 private:
  std::vector<LegPipe>& PipesOf(const CLegObject& leg);
  PipeEndState UpstreamState(SolverContext& ctx, int16_t jct, const SolverPipe& pipe, int16_t end);
  void WriteEnds(SolverContext& ctx, const CLegObject& leg, double flow, int16_t upTo);

  PipeFlowSolver& solver_;
  LegJunctionModel lossless_;
  LegJunctionModel* junctions_;
  OneBased<SolverPipe> pipes_;
  OneBased<PipeEnds> ends_;
  std::vector<LegPipe> legPipes_;
};

}  // namespace korvi
