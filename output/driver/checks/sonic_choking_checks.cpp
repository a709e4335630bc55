#include "output/driver/checks/sonic_choking_checks.h"

#include <map>
#include <vector>

#include "common/text/not_specified.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_restriction.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/pipes/pipe.h"
#include "output/driver/checks/local_iteration_checks.h"
#include "output/junctions/junction_result_services.h"
#include "output/junctions/junction_state.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

std::string CriticalMessage(const CheckEnv& env, const CLegObject& leg, int16_t j) {
  const CJctCommon& jct = env.Jct(j);
  const std::string jctNumber = std::to_string(jct.Number());
  const JunctionResultServices* js = env.Out->Services;
  if (jct.JctType == JctTypeNum::FlowKnown)
    return env.Lang(13, "Specified flow out of junction xxxx is above sonic flow and cannot be supplied.", jctNumber);
  if (jct.JctType == JctTypeNum::Compressor ||
      (jct.JctType == JctTypeNum::ControlValve && js != nullptr && js->IsControllingFlowControlValve(j)))
    return env.Lang(13, "Specified flow through junction xxxx is above sonic flow and cannot be supplied.", jctNumber);
  if (jct.JctType == JctTypeNum::ControlValve)
    return env.Lang(13,
                    "Required flow to supply the pressure control valve at junction xxxx is above sonic flow and "
                    "cannot be supplied.",
                    jctNumber);
  auto number = [&env](int16_t p) {
    return p >= 1 && p <= env.PipeCount() ? std::to_string(env.Pipe(p).Number()) : std::string("?");
  };
  const std::string first = number(leg.PipeIndex(1));
  const std::string last = number(leg.LastPipeIndex(false));
  return env.Lang(13,
                  "Flow demand through the path starting at pipe xxxx and ending at pipe yyyy is above sonic flow "
                  "and cannot be supplied.",
                  first, last);
}

}  // namespace

void AddSonicChokingWarnings(const CheckEnv& env) {
  const SolverContext& ctx = *env.Solver;
  CheckSink& sink = *env.Sink;
  sink.ClearSonicChoking();
  const int16_t nj = env.JunctionCount();
  // Choked pipes discharging into each junction, one per leg (a later pipe
  // of the same leg replaces an earlier one at the same junction).
  std::map<int16_t, std::vector<std::pair<int16_t, int16_t>>> pipeEnd;  // jct -> (leg, pipe)
  std::vector<bool> dischargeChoked(static_cast<size_t>(nj) + 1, false);
  bool anyChoking = false;
  bool firstCritical = true;

  for (int16_t l = 1; l <= ctx.LegCount(); ++l) {
    const CLegObject& leg = ctx.Legs[static_cast<size_t>(l)];
    if (leg.ChokeStatus < 2) continue;
    for (int16_t k = 1; k <= leg.NumPipes(); ++k) {
      const int16_t p = leg.PipeIndex(k);
      if (p < 1 || p > env.PipeCount()) continue;
      const CPipe& pipe = env.Pipe(p);
      if (pipe.ChokeStatus != 2) continue;
      anyChoking = true;
      const int16_t j = pipe.JctIndexAtPipeEnd(pipe.OutputFlowPipe > 0 ? 2 : 1);
      if (j < 1 || j > nj) continue;
      auto& list = pipeEnd[j];
      if (!list.empty() && list.back().first == l)
        list.back().second = p;
      else
        list.emplace_back(l, p);
    }
    const int16_t J = leg.LastJctIndex();
    if (J < 1 || J > nj) continue;
    if (leg.ChokeStatus == 4) {
      if (firstCritical) {
        sink.AddWarningLine(" ");
        firstCritical = false;
      }
      sink.RaiseWarningLevel(warninglevel::Critical);
      sink.AddWarningLine(env.WarningLine("CRITICAL WARNING", CriticalMessage(env, leg, J) + " " +
                                                                  env.Lang(13, "Please review results and change "
                                                                               "your model.")));
    }
    const int16_t last = leg.LastPipeIndex(false);
    const bool lastChoked = last >= 1 && last <= env.PipeCount() && env.Pipe(last).ChokeStatus == 2;
    if (lastChoked && env.Out->Services != nullptr && env.Out->Services->IsOpenBoundaryJunction(J)) {
      const bool isStatic = env.Junctions != nullptr && env.Junctions->IsStaticPressureJunction(J);
      const std::string number = std::to_string(env.Jct(J).Number());
      sink.RaiseWarningLevel(warninglevel::Caution);
      sink.AddWarningLine(env.WarningLine(
          "CAUTION",
          env.Lang(13,
                   isStatic ? "Junction xxxx is downstream of a shock, static properties cannot be calculated at "
                              "junction."
                            : "Junction xxxx is downstream of a shock, stagnation properties cannot be calculated "
                              "at junction.",
                   number)));
    }
  }

  for (int16_t j = 1; j <= nj; ++j) {
    const CJctCommon& jct = env.Jct(j);
    const int16_t openLegs = env.Out->Services != nullptr ? env.Out->Services->NumOpenLegsAtJct(j) : 0;
    if (jct.JctType == JctTypeNum::Spray && openLegs > 1 && jct.JSpray() != nullptr)
      dischargeChoked[static_cast<size_t>(j)] = jct.JSpray()->IsChoked;
    else if (env.Junctions != nullptr && env.Junctions->ReliefValveKind(j) == 3 && openLegs > 1 &&
             jct.JReliefValve() != nullptr)
      dischargeChoked[static_cast<size_t>(j)] = jct.JReliefValve()->IsChoked;
    anyChoking = anyChoking || dischargeChoked[static_cast<size_t>(j)];
  }

  const std::vector<int16_t> byNumber = env.JunctionIndexByNumber();
  if (anyChoking) {
    for (int16_t j : byNumber) {
      const CJctCommon& jct = env.Jct(j);
      const std::string text = std::to_string(jct.Number()) + " (" + jct.Name() + ")";
      auto it = pipeEnd.find(j);
      const bool ends = it != pipeEnd.end() && !it->second.empty();
      const bool discharge = dischargeChoked[static_cast<size_t>(j)];
      if (ends && (discharge || it->second.size() > 1)) {
        for (const auto& lp : it->second)
          sink.AddSonicChokingLine(env.Lang(13, "Sonic Choking Exists at Pipe xxxx where it connects to Junction yyyy",
                                            std::to_string(env.Pipe(lp.second).Number()), text));
      } else if (ends) {
        sink.AddSonicChokingLine(env.Lang(13, "Sonic Choking Exists at Junction xxxx", text));
      }
      if (discharge) sink.AddSonicChokingLine(env.Lang(13, "Sonic Choking Exists at Discharge of Junction xxxx", text));
    }
    sink.AddGeneralTab("Sonic Choking", env.Lang(2, "Sonic Choking"));
  }

  // Physical flow areas below the sonic area.
  for (int16_t j : byNumber) {
    const CJctCommon& jct = env.Jct(j);
    const CJctType* type = jct.SpecificJunctionType();
    if (type == nullptr) continue;
    float physical = 1e30f;
    float flow = -1e30f;
    bool tested = false;
    auto unitsQualify = [](const std::string& restricted, const std::string& flowArea) {
      return !IsSpecified(restricted) && IsSpecified(flowArea);
    };
    if (jct.JctType == JctTypeNum::Orifice || jct.JctType == JctTypeNum::Screen) {
      const auto* r = dynamic_cast<const CJctRestriction*>(type);
      if (r != nullptr && unitsQualify(r->RestrictedAreaUnits(), r->FlowAreaUnits())) {
        physical = r->FlowAreaSolver();
        tested = true;
      }
    } else if (jct.JctType == JctTypeNum::Spray) {
      const CJctSpray* s = jct.JSpray();
      if (s != nullptr && unitsQualify(s->RestrictedAreaUnits(), s->FlowAreaUnits)) {
        physical = s->CdASolver * (s->SprayType == 1 ? s->SpargerHolesSolver : 1.0f);
        flow = static_cast<float>(s->FlowOut);
        tested = true;
      }
    } else if (jct.JctType == JctTypeNum::Venturi) {
      const CJctVenturi* v = jct.JVenturi();
      if (v != nullptr && unitsQualify(v->RestrictedAreaUnits(), v->FlowAreaUnits) && env.Out->Pipe->Units != nullptr) {
        physical = v->FlowArea * env.Out->Pipe->Units->AreaToSqFeetFactor(v->FlowAreaUnits);
        tested = true;
      }
    }
    if (!tested) continue;
    const float sonic = GetJunctionSonicFlowArea(*env.Out, j, flow);
    if (sonic > physical) {
      sink.RaiseWarningLevel(warninglevel::Warning);
      sink.AddWarningLine("***" + env.Lang(13, "WARNING") + "*** " +
                          env.Lang(13, "Physical flow area is less than the sonic area at junction xxxx",
                                   std::to_string(jct.Number())) +
                          ". " +
                          env.Lang(13, "Sonic choking probably exists but was ignored in this solution because no "
                                       "CdA was specified."));
    }
  }
}

}  // namespace korvi
