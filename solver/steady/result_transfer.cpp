#include "solver/steady/result_transfer.h"

#include <cmath>

#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "solver/network/jct_roles.h"
#include "solver/network/network_jct_queries.h"
#include "solver/steady/leg_flows.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/no_flow_legs.h"
#include "solver/steady/species.h"
#include "solver/steady/steady_access.h"
#include "solver/steady/valve_states.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

void TransferLegResultsToPipes(SolverContext& ctx) {
  for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
    const CLegObject& leg = Leg(ctx, l);
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      const int16_t pi = leg.PipeIndex(k);
      if (CPipe* p = PipeAt(ctx, pi)) p->OutputFlowPipe = leg.PipeIndexSigned(k) > 0 ? leg.FlowLeg : -leg.FlowLeg;
    }
  }
  LegMarchService& march = MarchOf(ctx);
  // The losses and wall conductivities of the restored model, as a run
  // sets them up, before the pipes are marched.
  march.RefreshLossesAndThermalProperties(ctx);
  CLegObject& scratch = ctx.Legs.Scratch();
  scratch = CLegObject();
  for (int16_t pi = 1; pi <= PipeCount(ctx); ++pi) {
    CPipe* p = PipeAt(ctx, pi);
    if (p == nullptr) continue;
    scratch.ReinitializeLeg();
    const CJctCommon* up = Jct(ctx, p->UpstreamJctIndex);
    const CJctCommon* down = Jct(ctx, p->DownstreamJctIndex);
    scratch.AddJct(up != nullptr ? up->Number() : 0, p->UpstreamJctIndex, 0);
    scratch.AddPipe(p->Number(), pi);
    scratch.AddJct(down != nullptr ? down->Number() : 0, p->DownstreamJctIndex, 0);
    if (ValidLeg(ctx, p->PipeInWhichLeg)) CopyLegData(ctx, p->PipeInWhichLeg, 0);
    scratch.FlowLeg = p->OutputFlowPipe;
    if (p->OutputFlowPipe != 0.0) march.MarchLeg(ctx, 0, p->OutputFlowPipe, 0.99f, true);
  }
  march.FillLumpedPipeSectionResults(ctx);
  FillNoFlowLegStates(ctx);
  march.ReverseSectionDataOfBackflowPipes(ctx);
  bool compressors = false;
  for (int16_t j = 1; j <= JctCount(ctx); ++j) compressors = compressors || JctTypeOf(ctx, j) == T::Compressor;
  if (compressors) UpdateLegCompressorRises(ctx);
  if (ctx.SpeciesCount > 0 && ctx.SolutionControl.ConcentrationBalance) UpdateSpeciesConcentrations(ctx, true, true);
  UpdateLinkedHeatExchangerData(ctx, 0);
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    CJctCommon& jc = *Jct(ctx, j);
    if (jc.JctType != T::ControlValve) continue;
    auto* v = dynamic_cast<CJctControlValve*>(jc.SpecificJunctionType());
    if (v == nullptr) continue;
    v->ReviewValveCondition(0.0f);
    int16_t direction = 0;
    int32_t code = 0;
    float amount = 0.0f;
    IsControlValveUnableToControl(ctx, j, direction, code, amount);
    v->SolverFailureState = static_cast<int16_t>(code);
  }
}

void ClearLegCompressorRises(SolverContext& ctx, int16_t leg) {
  if (leg == -1) {
    for (int16_t l = 1; l <= ctx.LegCount(); ++l) Leg(ctx, l).CompressorDPArray = 0.0;
  } else if (ValidLeg(ctx, leg)) {
    Leg(ctx, leg).CompressorDPArray = 0.0;
  }
}

void UpdateLegCompressorRises(SolverContext& ctx) {
  ClearLegCompressorRises(ctx, -1);
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    const CJctCommon& jc = *Jct(ctx, j);
    if (jc.JctType != T::Compressor) continue;
    if (!IsFlowControlledCompressor(ctx, j) && GetCompressorControlStatus(ctx, j) < 4 && ValidLeg(ctx, jc.JctInWhichLeg)) {
      CLegObject& leg = Leg(ctx, jc.JctInWhichLeg);
      leg.CompressorDPArray += models.CompressorPressureRise(ctx, j, leg.FlowLeg);
    }
  }
  for (int16_t j = 1; j <= JctCount(ctx); ++j)
    if (JctTypeOf(ctx, j) == T::Compressor) models.UpdateCompressorPowerAndEfficiency(ctx, j);
}

void UpdateCompressorBestEfficiencyPoints(SolverContext& ctx, int16_t jct) {
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  for (int16_t j = jct == 0 ? 1 : jct; j <= (jct == 0 ? JctCount(ctx) : jct); ++j) {
    const CJctCommon* jc = Jct(ctx, j);
    if (jc == nullptr || jc->JctType != T::Compressor) continue;
    const auto* c = dynamic_cast<const CJctCompressor*>(jc->SpecificJunctionType());
    if (c != nullptr && c->CompressorType() == 0 && c->PowerType == 1) models.UpdateCompressorBestEfficiencyPoint(ctx, j);
  }
}

void UpdateLinkedHeatExchangerData(SolverContext& ctx, int16_t jct) {
  int16_t count = 0;
  for (int16_t j = 1; j <= JctCount(ctx); ++j) count = static_cast<int16_t>(count + (JctTypeOf(ctx, j) == T::HeatExch));
  if (count < 2) return;
  if (jct != 0 && JctTypeOf(ctx, jct) != T::HeatExch) return;
  LegMarchService& march = MarchOf(ctx);
  for (int16_t j = jct == 0 ? 1 : jct; j <= (jct == 0 ? JctCount(ctx) : jct); ++j) {
    CJctCommon& h = *Jct(ctx, j);
    if (h.JctType != T::HeatExch || h.SpecialCondition() != 0) continue;
    auto* hx = dynamic_cast<CJctHeatExch*>(h.SpecificJunctionType());
    if (hx == nullptr || hx->LinkThermalToHexNumber <= 0) continue;
    if (hx->LinkThermalToHexIndex <= 0) hx->LinkThermalToHexIndex = ctx.Junctions->GetJctIndexFromNumber(hx->LinkThermalToHexNumber);
    const CJctCommon* o = Jct(ctx, hx->LinkThermalToHexIndex);
    if (o == nullptr || o->SpecialCondition() != 0) continue;
    const CPipe* a = PipeAt(ctx, o->PipeIndex(1));
    const CPipe* b = PipeAt(ctx, o->PipeIndex(2));
    if (a == nullptr || b == nullptr) continue;
    hx->SecondFlowRateSolver = static_cast<float>(a->OutputFlowPipe);
    hx->SecondInletTempSolver = static_cast<float>(a->OutputTemperatureStag(1));
    const double tMean = (a->OutputTemperatureStatic(1) + b->OutputTemperatureStatic(2)) / 2.0;
    const double pMean = (a->OutputPressureStatic(1) + b->OutputPressureStatic(2)) / 2.0;
    // cp from the enthalpy slope of the pipe's fluid at the mean state.
    const double cp = (march.CalcEnthalpy(ctx, tMean + 0.5, pMean, o->PipeIndex(1)) -
                       march.CalcEnthalpy(ctx, tMean - 0.5, pMean, o->PipeIndex(1)));
    hx->SecondSpecificHeatSolver = static_cast<float>(cp);
    hx->HexCSecond = hx->SecondSpecificHeatSolver * hx->SecondFlowRateSolver;
    hx->HexInletTemp = hx->SecondInletTempSolver;
  }
}

int16_t GetJunctionPipeSlot(const SolverContext& ctx, int16_t jct, int16_t pipe) {
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return 0;
  if (j->PipeIndex(1) == pipe) return 1;
  if (j->PipeIndex(2) == pipe) return 2;
  return 0;
}

bool AnyFixedFlowOrControllingCompressor(const SolverContext& ctx) {
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    const CJctCommon& jc = *Jct(ctx, j);
    if (jc.JctType != T::Compressor) continue;
    if (JctQueriesOf(ctx).IsFixedFlowCompressor(jc) || GetCompressorControlStatus(ctx, j) > 4) return true;
  }
  return false;
}

}  // namespace korvi
