#include "solver/pipeflow/pipe_flow_run.h"

#include <algorithm>

#include "fluids/fluid.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/solver_fluids.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

FluidCurve CurveOf(const OneBased<PropertyCurve>& curves) {
  FluidCurve c;
  if (curves.Count() < 1) return c;
  c.HighestIndex = curves[1].HighestIndex;
  std::copy(curves[1].Coef.begin(), curves[1].Coef.end(), c.Coef.begin());
  return c;
}

}  // namespace

FluidPropertySettings FluidPropertySettingsFromContext(const SolverContext& ctx) {
  FluidPropertySettings s;
  s.FluidPropertyMethod = ctx.Fluids != nullptr ? ctx.Fluids->FluidPropertyMethod() : int16_t{1};
  s.StateModel = ctx.SystemData.StateModel;
  s.ZUser = ctx.SystemData.ZUser;
  s.GammaSource = ctx.SystemData.GammaSource;
  s.GammaUser = ctx.SystemData.GammaUser;
  s.SpecificHeatRatioAccuracy = ctx.SystemData.SpecificHeatRatioAccuracy;
  s.SonicAccuracy = ctx.SystemData.SonicAccuracy;
  if (ctx.SpeciesGasConstant.Count() >= 1) s.GasConstant = ctx.SpeciesGasConstant[1];
  if (ctx.SpeciesCriticalTemperature.Count() >= 1) s.CriticalTemperature = ctx.SpeciesCriticalTemperature[1];
  if (ctx.SpeciesCriticalPressure.Count() >= 1) s.CriticalPressure = ctx.SpeciesCriticalPressure[1];
  if (ctx.SpeciesCurveTempUnit.Count() >= 1) s.CurveTempUnit = ctx.SpeciesCurveTempUnit[1];
  if (ctx.Fluids != nullptr && ctx.Fluids->Fluid(1) != nullptr) s.AcentricFactor = ctx.Fluids->Fluid(1)->AcentricFactor;
  s.CpCurve = CurveOf(ctx.SpeciesCpCurve);
  s.ViscosityCurve = CurveOf(ctx.SpeciesViscosityCurve);
  s.ConductivityCurve = CurveOf(ctx.SpeciesConductivityCurve);
  return s;
}

FluidPropertyLimits FluidPropertyLimitsFromContext(const SolverContext& ctx) {
  FluidPropertyLimits l;
  l.TempLower = ctx.Tol.TempLimitLowerR;
  l.TempUpper = ctx.Tol.TempLimitUpperR;
  l.PresLower = ctx.Tol.PresLimitLowerPsia;
  l.PresUpper = ctx.Tol.PresLimitUpperPsia;
  l.Off = ctx.Tol.PropertyLimitsOff;
  return l;
}

FrictionSettings FrictionSettingsFromContext(const SolverContext& ctx) {
  FrictionSettings f;
  f.ReTransLam = ctx.SystemData.ReTransLam;
  f.ReTransTurb = ctx.SystemData.ReTransTurb;
  f.UseAlternateSmoothFriction = ctx.UseAlternateSmoothFriction != 0;
  return f;
}

PipeFlowSettings PipeFlowSettingsFromContext(const SolverContext& ctx) {
  PipeFlowSettings s;
  s.Method = ctx.SolutionControl.Method;
  s.MachSize = ctx.SolutionControl.MachSize > 0.0f ? ctx.SolutionControl.MachSize : 0.01f;
  s.SectionLengthFt = ctx.Tol.SectionLengthFt;
  s.LumpedSections = ctx.SolutionControl.NumInternalSectionsSimplied > 0 ? ctx.SolutionControl.NumInternalSectionsSimplied
                                                                          : int16_t{10};
  s.MaxLocalIterations = std::max<int32_t>(ctx.SolutionControl.MaximumLocalIterations, 1);
  s.Gravity = ctx.SystemData.AccelerationSource == 0 ? ctx.SystemData.Gravity : 0.0f;
  s.LocalIterationMonitorOn = ctx.LocalIterationMonitorOn != 0;
  s.NusseltCorrelation = ctx.NusseltCorrelation;
  return s;
}

PipeFlowRun::PipeFlowRun(SolverContext& ctx, LegJunctionModel* junctions) : ctx_(ctx) {
  fluid_ = std::make_unique<FluidPropertyEvaluator>(FluidPropertySettingsFromContext(ctx),
                                                    FluidPropertyLimitsFromContext(ctx), ctx.SolverErrorCode,
                                                    std::max<int32_t>(ctx.SolutionControl.MaximumLocalIterations, 1));
  flow_ = std::make_unique<PipeFlowSolver>(*fluid_, FrictionSettingsFromContext(ctx), PipeFlowSettingsFromContext(ctx),
                                           ctx.ClampedPipeEnds);
  const int16_t n = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  flow_->DimensionSections(n, std::max<int32_t>(ctx.MaxSectionsPerPipe, 1));
  BuildSolverPipes(ctx, pipes_);
  legs_ = std::make_unique<LegPressureSolver>(ctx, *flow_, pipes_, junctions != nullptr ? *junctions : lossless_);
}

void PipeFlowRun::RefreshPipes() { BuildSolverPipes(ctx_, pipes_); }

}  // namespace korvi
