#include "solver/steady/valve_states.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "platform/run_progress.h"
#include "solver/network/jct_roles.h"
#include "solver/network/model_status.h"
#include "solver/network/network_jct_queries.h"
#include "solver/steady/leg_physics.h"
#include "solver/steady/steady_access.h"
#include "units/unit_converter.h"

namespace korvi {

using namespace steady;
namespace T = JctTypeNum;

namespace {

template <typename Type>
Type* TypeOf(const SolverContext& ctx, int16_t j) {
  const CJctCommon* jc = Jct(ctx, j);
  return jc != nullptr ? dynamic_cast<Type*>(jc->SpecificJunctionType()) : nullptr;
}

std::string FormatSingle(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

double PipeEndP0(const SolverContext& ctx, int16_t pipe, int16_t end) {
  const CPipe* p = PipeAt(ctx, pipe);
  return p != nullptr ? p->OutputPressureStag(end) : 0.0;
}

void SetValve(CJctCommon& j, int16_t state, int16_t modelStatus, int16_t special) {
  if (CJctType* t = j.SpecificJunctionType()) t->SetValveState(state);
  j.ModelStatus = modelStatus;
  j.SpecialConditionSolver = special;
}

enum class ValveKind { None, PRV, PSV, FCV };

ValveKind KindOf(const SolverContext& ctx, int16_t j) {
  if (IsControllingPressureReducingValve(ctx, j)) return ValveKind::PRV;
  if (IsControllingPressureSustainingValve(ctx, j)) return ValveKind::PSV;
  if (IsControllingFlowControlValve(ctx, j)) return ValveKind::FCV;
  return ValveKind::None;
}

}  // namespace

std::string BuildJunctionMessage(const SolverContext& ctx, int16_t jct, float time, const std::string& text) {
  const CJctCommon* j = Jct(ctx, jct);
  if (j == nullptr) return {};
  return GetJctTypeName(j->JctType) + " Junction " + j->NumberAndName(false, 1, true) + " " + text + " at Time: " +
         FormatSingle(time) + " seconds";
}

bool IsControlValveUnableToControl(SolverContext& ctx, int16_t jct, int16_t& direction, int32_t& code,
                                   float& amount) {
  amount = 0.0f;
  CJctCommon* j = Jct(ctx, jct);
  auto* v = TypeOf<CJctControlValve>(ctx, jct);
  if (j == nullptr || v == nullptr || j->JctType != T::ControlValve) return false;
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  int16_t outLeg = 0;
  if (j->LegsAtJctSigned(1) > 0)
    outLeg = j->LegsAtJct(2);
  else if (j->LegsAtJctSigned(2) > 0)
    outLeg = j->LegsAtJct(1);
  const int16_t inPipe = j->PipeIndex(1), outPipe = j->PipeIndex(2);
  const CPipe* ip = PipeAt(ctx, inPipe);
  const double flow = ip != nullptr ? ip->OutputFlowPipe : 0.0;
  const double present = PipeEndP0(ctx, inPipe, PipeEndAtJct(ctx, inPipe, jct)) -
                         PipeEndP0(ctx, outPipe, PipeEndAtJct(ctx, outPipe, jct));
  const float fullDrop = static_cast<float>(models.GetFullOpenDP(ctx, jct, flow) - present);
  const float dP = static_cast<float>(PipeEndP0(ctx, inPipe, 2) - PipeEndP0(ctx, outPipe, 1));
  const bool openLeg = ValidLeg(ctx, outLeg) && Leg(ctx, outLeg).LegType < 6;
  const bool reverse = openLeg && Leg(ctx, outLeg).FlowLeg < 0.0;
  const bool negative = openLeg && dP < 0.0f;
  const bool beyond = (v->LossType() == -2 || v->LossType() >= 0) &&
                      models.ControlValveLossFactor(ctx, jct) < models.FullyOpenK(ctx, jct, flow) &&
                      v->ValveState() == 0;
  direction = 0;
  switch (v->ValveType) {
    case 0:
      if (reverse) direction = 2, code = dP < 0.0f ? 5 : 6;
      else if (negative || beyond) direction = 1, code = 1;
      break;
    case 1:
      if (reverse) direction = 1, code = dP < 0.0f ? 2 : 3;
      else if (negative || beyond) direction = 2, code = 4;
      break;
    case 2:
      if (negative || beyond) direction = 1, code = 1;
      break;
    default: break;
  }
  if (direction == 0) {
    const int16_t saved = j->ModelStatus;
    j->ModelStatus = 6;
    const bool choked = models.IsJunctionFlowChoked(ctx, jct, inPipe, flow);
    j->ModelStatus = saved;
    if (choked) direction = 1, code = 7;
  }
  if (direction != 0) amount = fullDrop;
  return direction != 0;
}

int16_t SelectControlValveToChange(SolverContext& ctx) {
  int16_t best = 0;
  float bestAmount = -1e30f;
  for (int16_t j = 1; j <= JctCount(ctx); ++j) {
    const CJctCommon& jc = *Jct(ctx, j);
    if (jc.JctType != T::ControlValve || jc.ModelStatus != 0) continue;
    const auto* v = TypeOf<CJctControlValve>(ctx, j);
    if (v == nullptr || v->AlwaysControl) continue;
    int16_t direction = 0;
    int32_t code = 0;
    float amount = 0.0f;
    if (IsControlValveUnableToControl(ctx, j, direction, code, amount) && direction > 0 && amount > bestAmount) {
      best = j;
      bestAmount = amount;
    }
  }
  return best;
}

bool ReliefValveStateMismatch(SolverContext& ctx, int16_t jct, float& value) {
  const CJctCommon* j = Jct(ctx, jct);
  const auto* r = TypeOf<CJctReliefValve>(ctx, jct);
  if (j == nullptr || r == nullptr || j->JctType != T::ReliefValve) return false;
  const float exitP = PerObject(ctx.JctExitPressure, jct, 0.0f);
  float d = 0.0f;
  if (r->ValveType == 1) {
    d = static_cast<float>(PipeEndP0(ctx, j->PipeIndex(1), 2) - PipeEndP0(ctx, j->PipeIndex(2), 1));
  } else if (r->ValveType == 2) {
    const int16_t pi = j->PipeIndex(1);
    const CPipe* p = PipeAt(ctx, pi);
    const double pp = p != nullptr ? p->OutputPressureStag(p->DownstreamJctIndex == jct ? 2 : 1) : 0.0;
    value = static_cast<float>(pp);
    d = static_cast<float>(pp - exitP);
  } else {
    d = r->ValveState() == 1 ? static_cast<float>(j->OutputPressureStag - exitP)
                             : r->RSpray * r->MDotSpray * r->MDotSpray * (r->MDotSpray >= 0.0f ? 1.0f : -1.0f);
  }
  bool mismatch = false;
  if (r->ValveState() == 1)
    mismatch = r->ValveType == 1 ? d >= r->PrCrackDiff : d > r->PrCrackDiff;
  else if (r->ValveState() == 0)
    mismatch = d < r->PrCrackDiff && j->SpecialConditionSolver == 0;
  if (mismatch && r->CrackPressureType == 1)
    value = ctx.Units != nullptr ? ctx.Units->ConvertPressure(d, "psid", r->CrackPressureUnits) : d;
  return mismatch;
}

bool CheckValveStateMismatch(SolverContext& ctx, int16_t jct) {
  const CJctCommon* j = Jct(ctx, jct);
  const auto* c = TypeOf<CJctCheckValve>(ctx, jct);
  if (j == nullptr || c == nullptr || j->JctType != T::CheckValve) return false;
  const int16_t l = j->JctInWhichLeg;
  if (c->ValveState() == 0 && j->SpecialCondition() != 2) {
    if (!ValidLeg(ctx, l)) return false;
    const CLegObject& leg = Leg(ctx, l);
    return leg.GetPipeDirectionSign(j->PipeIndex(1)) * leg.FlowLeg < 0.0 && leg.LegType < 6 &&
           j->SpecialConditionSolver == 0;
  }
  if (c->ValveState() == 1 && ctx.AnalysisType == 0) {
    const float d = static_cast<float>(PipeEndP0(ctx, j->PipeIndex(1), 2) - PipeEndP0(ctx, j->PipeIndex(2), 1));
    return d > c->DeltaPressureSolver && j->SpecialConditionSolver == 0;
  }
  return false;
}

bool CheckValveControlStates(SolverContext& ctx, int32_t runMode, int32_t stepNumber) {
  SteadySolverData& s = ctx.Steady;
  s.UnsettledSpecialJunctions.clear();
  const float passTime = s.TransientStartTime + static_cast<float>(stepNumber) * s.TransientTimeStep;
  if (s.OptimizationLevel == 4 || s.OptimizationLevel == 5) return false;
  const int16_t selected = (runMode == 1 || (runMode == 4 && stepNumber == 0)) ? SelectControlValveToChange(ctx) : 0;
  bool changed = false;
  JunctionFlowModels& models = JunctionModelsOf(ctx);
  auto changedAt = [&](int16_t j) {
    changed = true;
    s.UnsettledSpecialJunctions.push_back(j);
  };
  for (int16_t jct = 1; jct <= JctCount(ctx); ++jct) {
    CJctCommon& j = *Jct(ctx, jct);
    int16_t outLeg = j.JctInWhichLeg;
    if (j.NumLegsAtJct() != 1) {
      if (j.LegsAtJctSigned(1) > 0)
        outLeg = j.LegsAtJct(2);
      else if (j.LegsAtJctSigned(2) > 0)
        outLeg = j.LegsAtJct(1);
    }
    switch (j.JctType) {
      case T::ControlValve: {
        auto* v = TypeOf<CJctControlValve>(ctx, jct);
        if (v == nullptr) break;
        const ValveKind kind = KindOf(ctx, jct);
        const bool examined = kind != ValveKind::None && (selected == 0 || selected == jct);
        bool handled = false;
        if (examined) {
          if (ValidLeg(ctx, outLeg) && Leg(ctx, outLeg).LegType == 6 && v->ValveState() == 0) {
            handled = true;
            if (ctx.AnalysisType == 1 && j.ModelStatus > 2) {
              j.ModelStatus = StatusFromClosedByList(j.JctClosedBy);
            } else {
              if (v->AlwaysControl) {
                if (kind == ValveKind::FCV)
                  j.ModelStatus = 11;
                else
                  SetValve(j, 2, 11, 2);
              } else if (v->FailureActionInletSolver == 1) {
                SetValve(j, 1, 5, 1), changedAt(jct);
              } else {
                SetValve(j, 2, 6, 2), changedAt(jct);
              }
              v->SolverFailureState = 1;
            }
          } else {
            int16_t direction = 0;
            int32_t code = 0;
            float amount = 0.0f;
            if (IsControlValveUnableToControl(ctx, jct, direction, code, amount)) {
              handled = true;
              std::string text;
              if (v->AlwaysControl) {
                j.ModelStatus = 11;
                text = kind == ValveKind::FCV ? "failed (pressure was added to achieve control flow)"
                                              : "failed (pressure was added to achieve control pressure)";
              } else if (v->ValveState() == 0) {
                const int16_t action = kind == ValveKind::FCV || direction == 1 ? v->FailureActionInletSolver
                                                                                 : v->FailureActionOutletSolver;
                if (action == 1) {
                  SetValve(j, 1, 5, 1), changedAt(jct);
                  text = "lost control and failed closed";
                } else if (action == 0) {
                  SetValve(j, 2, 6, 2), changedAt(jct);
                  text = "lost control and failed open";
                }
              }
              if (!text.empty() && v->SolverFailureState != code && ctx.AnalysisType == 0 && ctx.Progress != nullptr)
                ctx.Progress->AddLine(BuildJunctionMessage(ctx, jct, passTime, text));
              v->SolverFailureState = static_cast<int16_t>(code);
            }
          }
        }
        if (!handled && models.CanControlValveRegainControl(ctx, jct, passTime)) {
          SetValve(j, 0, 0, 0);
          v->SolverFailureState = 0;
          changedAt(jct);
          if (ctx.Progress != nullptr) ctx.Progress->AddLine(BuildJunctionMessage(ctx, jct, passTime, "regained control"));
        }
        break;
      }
      case T::ReliefValve: {
        if (runMode == 4 || selected != 0) break;
        auto* r = TypeOf<CJctReliefValve>(ctx, jct);
        float value = 0.0f;
        if (r == nullptr || !ReliefValveStateMismatch(ctx, jct, value)) break;
        const std::string where = j.NumberAndName(false, 1, true);
        const std::string amount = FormatSingle(value) + " " + r->CrackPressureUnits;
        if (r->ValveState() == 1) {
          j.ModelStatus = 7;
          r->SetValveState(0);
          changedAt(jct);
          if (r->ValveType == 2) j.OutputPressureStag = PerObject(ctx.JctExitPressure, jct, 0.0f);
          s.SpecialStateMessages.push_back("Relief Valve at Junction " + where +
                                           " opened because the pressure difference across valve when closed was " +
                                           amount);
          ++s.SpecialStateChangeCount;
        } else {
          j.ModelStatus = 8;
          s.SpecialStateMessages.push_back("***WARNING***Unique solution not possible - Relief valve cycles.");
          s.SpecialStateMessages.push_back(std::string(15, ' ') + "If relief valve at Junction " + where +
                                           " is closed the upstream pressure is higher than cracking pressure.");
          s.SpecialStateMessages.push_back(std::string(15, ' ') +
                                           "But when the valve is open, the upstream pressure is lower than cracking "
                                           "pressure and the valve would close.");
          s.SpecialStateMessages.push_back(std::string(15, ' ') + "Pressure = " + amount);
          s.SpecialStateChangeCount = static_cast<int16_t>(s.SpecialStateChangeCount + 4);
        }
        break;
      }
      case T::CheckValve: {
        if (runMode == 4 || selected != 0) break;
        auto* c = TypeOf<CJctCheckValve>(ctx, jct);
        if (c != nullptr && c->ValveState() == 0 && CheckValveStateMismatch(ctx, jct)) {
          c->SetValveState(1);
          j.ModelStatus = 5;
          changedAt(jct);
        }
        break;
      }
      case T::Compressor: {
        if (selected != 0) break;
        const auto* c = TypeOf<CJctCompressor>(ctx, jct);
        const NetworkJctQueries& q = JctQueriesOf(ctx);
        if (c == nullptr || c->CompressorType() != 0 || !j.JctClosedBy.empty() || c->IsCompressorControlling()) break;
        const int16_t ifExceeded = q.CompressorControlIfExceeded(j);
        const int16_t inLeg = j.LegsAtJctSigned(1) > 0 ? j.LegsAtJct(1) : j.LegsAtJct(2);
        const double flow = ValidLeg(ctx, inLeg) ? Leg(ctx, inLeg).FlowLeg : 0.0;
        if (q.IsControlDischargePressureCompressor(j)) {
          const int16_t pipe = c->SubmergedPump != 0 ? j.PipeIndex(1) : j.PipeIndex(2);
          const double control = models.CompressorControlPressure(
              ctx, jct, models.PipeEndDynamicPressure(ctx, pipe, PipeEndAtJct(ctx, pipe, jct)));
          const float predicted = static_cast<float>(models.CompressorPressureRise(ctx, jct, flow) + j.OutputPressureStag);
          if ((ifExceeded == 1 && predicted > control) || (ifExceeded == 2 && predicted < control)) {
            q.SetCompressorControlling(j, true);
            changedAt(jct);
          }
        } else if (q.IsControlSuctionPressureCompressor(j)) {
          const int16_t pipe = j.PipeIndex(1);
          const double dyn = models.PipeEndDynamicPressure(ctx, pipe, PipeEndAtJct(ctx, pipe, jct));
          const double control = models.CompressorControlPressure(ctx, jct, dyn);
          const float present = static_cast<float>(j.OutputPressureStag);
          if ((ifExceeded == 1 && present > control) || (ifExceeded == 2 && present < control)) {
            q.SetCompressorControlling(j, true);
            changedAt(jct);
            j.OutputPressureStag = models.CompressorControlPressure(ctx, jct, dyn);
          }
        }
        break;
      }
      default: break;
    }
  }
  return !changed;
}

}  // namespace korvi
