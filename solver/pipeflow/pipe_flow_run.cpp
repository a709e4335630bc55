#include "solver/pipeflow/pipe_flow_run.h"

#include <algorithm>

#include "fluids/fluid.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/jct_roles.h"
#include "solver/network/model_initialization.h"
#include "solver/steady/dependent_flows.h"
#include "solver/steady/enthalpy_mixing.h"
#include "solver/steady/leg_flow_iteration.h"
#include "solver/steady/leg_flows.h"
#include "solver/steady/pressure_update.h"
#include "solver/steady/species.h"
#include "solver/network/solver_fluids.h"
#include "solver/pipeflow/heat_transfer.h"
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
  s.EnthalpyModel = ctx.SystemData.EnthalpyModel;
  if (ctx.SpeciesRefTemperature.Count() >= 1) s.RefTemperature = ctx.SpeciesRefTemperature[1];
  if (ctx.SpeciesRefEnthalpy.Count() >= 1) s.RefEnthalpy = ctx.SpeciesRefEnthalpy[1];
  if (ctx.SpeciesEnthalpyTable.Count() >= 1) {
    const PressureCurveTable& t = ctx.SpeciesEnthalpyTable[1];
    s.EnthalpyTable.NumPressures = t.NumPressures;
    s.EnthalpyTable.HighestIndex = t.HighestIndex;
    s.EnthalpyTable.Pressure = t.Pressure;
    s.EnthalpyTable.Coef = t.Coef;
  }
  if (ctx.SpeciesDensityTable.Count() >= 1) {
    const PressureCurveTable& t = ctx.SpeciesDensityTable[1];
    s.DensityTable.NumPressures = t.NumPressures;
    s.DensityTable.HighestIndex = t.HighestIndex;
    s.DensityTable.Pressure = t.Pressure;
    s.DensityTable.Coef = t.Coef;
  }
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
  s.AccelerationSource = ctx.SystemData.AccelerationSource;
  s.Gravity = ctx.SystemData.AccelerationSource == 0 ? ctx.SystemData.Gravity : 0.0f;
  s.Rpm = ctx.SystemData.AccelerationSource == 1 ? ctx.SystemData.Gravity : 0.0f;
  s.LocalIterationMonitorOn = ctx.LocalIterationMonitorOn != 0;
  s.NusseltCorrelation = ctx.NusseltCorrelation;
  return s;
}

InitializationSteps NetworkSolutionSteps() {
  InitializationSteps s;
  s.GetDependentLegFlow = [](SolverContext& ctx, int16_t leg) { return static_cast<double>(GetDependentLegFlow(ctx, leg)); };
  s.LegFlowInUserUnits = [](SolverContext& ctx, int16_t leg) { return GetControlledLegFlowUserUnits(ctx, leg); };
  s.PropagateDependentLegFlows = [](SolverContext& ctx) { UpdateDependentLegFlows(ctx); };
  s.UpdateSpeciesConcentrations = [](SolverContext& ctx, int16_t a, int16_t b) {
    UpdateSpeciesConcentrations(ctx, a != 0, b != 0);
  };
  s.MixJunctionEnthalpies = [](SolverContext& ctx, int16_t flag) { MixJunctionEnthalpies(ctx, flag != 0); };
  s.UpdateSpecialValveCdA = [](SolverContext& ctx) { UpdateSpecialValveCdA(ctx); };
  s.UpdateCompressorPowerAndEfficiency = [](SolverContext& ctx, int16_t jct) {
    JunctionModelsOf(ctx).UpdateCompressorPowerAndEfficiency(ctx, jct);
  };
  s.UpdateDischargeJunctionResistances = [](SolverContext& ctx) {
    JunctionModelsOf(ctx).UpdateDischargeJunctionResistances(ctx);
  };
  s.CheckLegChoking = [](SolverContext& ctx, int16_t leg, double& flow, bool& changed, float limit) {
    UpdateLegChokeState(ctx, leg, flow, changed, limit);
  };
  s.UpdateChokedLegFlows = [](SolverContext& ctx) { SetChokeDependentLegFlows(ctx); };
  s.CheckForCancelOrPause = [](SolverContext& ctx) { return CheckForCancelOrPause(ctx); };
  s.RefreshElapsedTimeDisplay = [](SolverContext& ctx) { RefreshElapsedTimeDisplay(ctx); };
  return s;
}

PipeFlowRun::PipeFlowRun(SolverContext& ctx, LegJunctionModel* junctions) : ctx_(ctx) {
  fluid_ = std::make_unique<FluidPropertyEvaluator>(FluidPropertySettingsFromContext(ctx),
                                                    FluidPropertyLimitsFromContext(ctx), ctx.SolverErrorCode,
                                                    std::max<int32_t>(ctx.SolutionControl.MaximumLocalIterations, 1));
  flow_ = std::make_unique<PipeFlowSolver>(*fluid_, FrictionSettingsFromContext(ctx), PipeFlowSettingsFromContext(ctx),
                                           ctx.ClampedPipeEnds);
  flow_->SetErrorDetail(&ctx.SolverErrorDetail);
  const int16_t n = ctx.Pipes != nullptr ? ctx.Pipes->PipeCount() : 0;
  flow_->DimensionSections(n, std::max<int32_t>(ctx.MaxSectionsPerPipe, 1));
  BuildSolverPipes(ctx, pipes_);
  legs_ = std::make_unique<LegPressureSolver>(ctx, *flow_, pipes_, junctions != nullptr ? *junctions : lossless_);
  legs_->CheckForCancelOrPause = [&ctx] { return ::korvi::CheckForCancelOrPause(ctx); };
}

void PipeFlowRun::RefreshPipes() { BuildSolverPipes(ctx_, pipes_); }

namespace {

//! Object selection of the property calls: a pipe index, or minus a junction.
void Select(FluidPropertyEvaluator& fluid, int16_t object) {
  fluid.SelectObject(static_cast<int16_t>(object < 0 ? -object : object), object < 0 ? 1 : 2);
}

}  // namespace

LegMarchOutcome PipeFlowRun::MarchLeg(SolverContext& /*ctx*/, int16_t leg, double flow, float machLimit,
                                      bool /*store*/) {
  LegMarchOutcome out;
  int16_t start = 0;
  legs_->MarchLeg(leg, flow, out.PressureOut, out.Choked, start, machLimit);
  out.ChokedPipe = out.Choked ? start : int16_t{0};
  return out;
}

void PipeFlowRun::CalcLegEndPressures(SolverContext& /*ctx*/, int16_t leg, int16_t mode, int16_t targetJct) {
  legs_->CalcLegEndPressures(leg, mode, targetJct);
}

double PipeFlowRun::CalcLegFlowFromPressures(SolverContext& /*ctx*/, int16_t leg) {
  double flow = 0.0;
  legs_->CalcLegFlowFromPressures(leg, flow);
  return flow;
}

int16_t PipeFlowRun::ResolveInternalLegChoke(SolverContext& /*ctx*/, double flow, int16_t leg, int16_t chokedPipe) {
  int16_t restart = chokedPipe;
  legs_->IterateLegInletPressure(flow, leg, restart);
  return restart;
}

double PipeFlowRun::CalcLumpedLegFlow(SolverContext& ctx, int16_t leg, int16_t upJct, int16_t downJct,
                                      bool& choked) {
  choked = false;
  if (!ctx.Legs.Valid(leg)) return 0.0;
  const CLegObject& l = ctx.Legs[static_cast<std::size_t>(leg)];
  const CJctCommon* up = SolverJct(ctx, upJct);
  const CJctCommon* down = SolverJct(ctx, downJct);
  if (l.NumPipes() != 1 || up == nullptr || down == nullptr) return l.FlowLeg;
  const int16_t pi = l.PipeIndex(1);
  if (!pipes_.Valid(pi)) RefreshPipes();
  SolverPipe& sp = pipes_[static_cast<std::size_t>(pi)];
  const CPipe* cp = ctx.Pipes->Pipe(pi);
  PipeEndState inlet, outlet;
  const int16_t inEnd = GetPipeEndAtJunction(ctx, pi, upJct) == 2 ? 2 : 1;
  inlet.Gamma = cp != nullptr && cp->OutputGamma(inEnd) > 1.0 ? cp->OutputGamma(inEnd) : 1.4;
  inlet.Z = cp != nullptr && cp->OutputZ(inEnd) > 0.0 ? cp->OutputZ(inEnd) : 1.0;
  inlet.H0 = up->OutputEnthalpyStag;
  const double m =
      flow_->LumpedSinglePipeLegFlow(sp, up->OutputPressureStag, up->OutputTemperatureStag, down->OutputPressureStag,
                                     inlet, outlet, choked);
  // Positive from the first junction to the last.
  return upJct == l.FirstJctIndex() ? m : -m;
}

void PipeFlowRun::ResetLegChokeStatus(SolverContext& /*ctx*/, int16_t leg, int16_t chokedPipe, int16_t secondPipe) {
  legs_->ResetLegChokeStatus(leg, chokedPipe, secondPipe);
}

bool PipeFlowRun::SetPipeEndAtRest(SolverContext& ctx, int16_t pipe, int16_t end, double p0, double t0, double h0) {
  LegMarchService::SetPipeEndAtRest(ctx, pipe, end, p0, t0, h0);
  CPipe* p = ctx.Pipes != nullptr ? ctx.Pipes->Pipe(pipe) : nullptr;
  if (p == nullptr) return true;
  Select(*fluid_, pipe);
  FluidStateProperties props;
  props.Z = p->OutputZ(end) > 0.0 ? p->OutputZ(end) : 1.0;
  const double r = p->OutputRg(1);
  if (!fluid_->EvaluateFluidProperties(r, t0, p0, props, false, false)) return ctx.SolverErrorCode != -50;
  p->SetOutputZ(end, props.Z);
  p->SetOutputGamma(end, props.Gamma);
  p->SetOutputASonic(end, props.Sonic);
  double rr = r, z = props.Z;
  const double rho = fluid_->CalcGasDensity(p0, t0, rr, z);
  if (ctx.SolverErrorCode == -50) return false;
  p->SetOutputRhoStatic(end, rho);
  return true;
}

double PipeFlowRun::PipeHydrostaticChange(SolverContext& /*ctx*/, int16_t pipe) {
  return legs_->CalcPipeHydrostaticPressureChange(pipe);
}

double PipeFlowRun::CalcEnthalpy(SolverContext& /*ctx*/, double t, double p, int16_t object) {
  Select(*fluid_, object);
  return flow_->CalcEnthalpy(t, p);
}

double PipeFlowRun::CalcTemperatureFromEnthalpy(SolverContext& /*ctx*/, double h, double p, int16_t object) {
  Select(*fluid_, object);
  return flow_->CalcTemperatureFromEnthalpy(h, p);
}

double PipeFlowRun::ClampTemperatureToFluidRange(SolverContext& /*ctx*/, double t) {
  return fluid_->ClampTemperatureToFluidRange(t);
}

void PipeFlowRun::FillLumpedPipeSectionResults(SolverContext& ctx) {
  if (ctx.SolutionControl.Method != 6 && ctx.SolutionControl.Method != 7) return;
  for (std::size_t i = 1; i <= pipes_.Count(); ++i) flow_->FillLumpedPipeSectionResults(pipes_[i]);
}

void PipeFlowRun::ReverseSectionDataOfBackflowPipes(SolverContext& ctx) {
  for (std::size_t i = 1; i <= pipes_.Count(); ++i) {
    const CPipe* p = ctx.Pipes != nullptr ? ctx.Pipes->Pipe(static_cast<int16_t>(i)) : nullptr;
    if (p == nullptr) continue;
    pipes_[i].FlowPipe = p->OutputFlowPipe;
    pipes_[i].NumCompSections = static_cast<int16_t>(p->NumCompSections);
    flow_->ReverseSectionData(pipes_[i]);
  }
}

void PipeFlowRun::RefreshLossesAndThermalProperties(SolverContext& ctx) {
  ::korvi::RefreshLossesAndThermalProperties(
      ctx, [](SolverContext& c) { JunctionModelsOf(c).RefreshJunctionAndPipeLosses(c); });
  // The march reads a pipe's loss factor from its solver values; the rest
  // of them (and what the run set on them) stays.
  for (std::size_t i = 1; i <= pipes_.Count() && i <= ctx.PipeLossK.Count(); ++i) pipes_[i].LossK = ctx.PipeLossK[i];
}

}  // namespace korvi
