#include "output/junctions/valve_output_values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/support/sentinels.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_check_valve.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_three_way_valve.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "output/junctions/junction_result_services.h"
#include "output/junctions/junction_state.h"
#include "output/pipes/pipe_result_services.h"
#include "output/rows/output_rows.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

double NA() { return UndefinedValue(UndefinedKind::NotApplicable); }
constexpr int16_t kOutputWindow = 3;

struct ValveRow {
  const JunctionOutputContext& ctx;
  int16_t j;
  const CJctCommon& c;
  int16_t listEntry;  //!< the signed row list entry (negative: path 2)

  bool Path1() const { return listEntry >= 1; }
  bool ThreeWay() const { return c.JctType == JctTypeNum::ThreeWayValve; }
  bool Closed() const {
    const int16_t sc = c.SpecialConditionSolver;
    return sc == 1 || !c.JctClosedBy.empty() || (sc == 3 && listEntry >= 1) || (sc == 4 && listEntry < 0);
  }
  //! Pipe of a connection; 0 when none.
  int16_t PipeOf(int16_t connection) const {
    const int16_t p = c.PipeIndex(connection);
    return p > 0 && p <= ctx.Pipe->PipeCount() ? p : int16_t{0};
  }
  const CPipe& P(int16_t pipe) const { return ctx.Pipe->Pipe(pipe); }
  int16_t PathConnection() const { return Path1() ? int16_t{2} : int16_t{3}; }
  int16_t ReliefType() const { return ctx.Pipe->Services->ReliefValveType(j); }
  bool InlineExitClosed() const {
    return ReliefType() == 3 && (ctx.Services == nullptr || !ctx.Services->IsJunctionOpenToFlow(j));
  }
};

//! The Cv column of a valve row: its own Cv data, or (\p estimatedColumn)
//! the Cv sized for its flow.
double CvValue(const ValveRow& v, bool estimatedColumn) {
  const CJctCommon& c = v.c;
  const JunctionResultServices* js = v.ctx.Services;
  if (js == nullptr) return NA();
  bool estimated = false;
  if (c.JctType == JctTypeNum::ControlValve) {
    const CJctControlValve* cv = c.JControlValve();
    if (cv == nullptr || c.ModelStatus == 11) return NA();
    float cand = 0.0f;
    if (cv->LossType() == -2) {
      if (estimatedColumn) return NA();
      cand = js->ValveOperatingCv(v.j);
    } else if (cv->LossType() == 0 && (c.ModelStatus == 2 || c.ModelStatus == 6)) {
      if (estimatedColumn) return NA();
      cand = cv->FullyOpenCV;
    } else {
      cand = js->RequiredValveCv(v.j, estimated);
    }
    if (estimatedColumn) return cand > 0.0f && estimated ? cand : NA();
    return cand >= 0.0f && !estimated ? cand : NA();
  }
  if (v.ReliefType() == 3) {
    const CJctReliefValve* rv = c.JReliefValve();
    if (!js->IsJunctionOpenToFlow(v.j)) return 0.0;
    if (rv == nullptr) return NA();
    if (rv->LossType() == 0) {
      if (estimatedColumn) return NA();
      const float cand = rv->LossValue(1) * rv->LossMultiplierValue();
      return cand >= 0.0f ? cand : NA();
    }
    if (!estimatedColumn || rv->RSpray < 0.0f) return NA();
    const float cand = js->RequiredValveCv(v.j, estimated);
    return cand > 0.0f && estimated ? cand : NA();
  }
  float cand = 0.0f;
  if (v.ThreeWay()) {
    if (estimatedColumn) return NA();
    const CJctThreeWayValve* t = c.JThreeWayValve();
    if (t == nullptr) return NA();
    cand = v.Path1() ? t->Cv1Solver : t->Cv2Solver;
  } else {
    cand = js->RequiredValveCv(v.j, estimated);
  }
  if (!v.ThreeWay() && c.GetJctState() == 1) return 0.0;
  if (estimatedColumn) return cand > 0.0f && estimated ? cand : NA();
  return cand >= 0.0f && !estimated ? cand : NA();
}

double KValue(const ValveRow& v) {
  const CJctCommon& c = v.c;
  const JunctionResultServices* js = v.ctx.Services;
  if (v.ReliefType() == 3) {
    const CJctReliefValve* rv = c.JReliefValve();
    if (js == nullptr || !js->IsJunctionOpenToFlow(v.j) || rv == nullptr || rv->LossType() != 1) return NA();
    return static_cast<double>(rv->LossValue(1) * rv->LossMultiplierValue());
  }
  if (!v.ThreeWay() && c.GetJctState() == 1) return NA();
  if (v.ThreeWay()) {
    const CJctThreeWayValve* t = c.JThreeWayValve();
    const int16_t pipe = v.PipeOf(v.PathConnection());
    if (t == nullptr || pipe <= 0 || js == nullptr) return NA();
    const double k = js->ThreeWayPathLossFactor(v.j, pipe, v.Path1() ? t->Cv1Solver : t->Cv2Solver);
    return k >= 0.0 ? k : NA();
  }
  const float k = GetJunctionLossFactor(v.ctx, v.j);
  if (!(k >= 0.0f)) return NA();
  // The single-precision factor as its 7-digit decimal.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(k));
  return std::strtod(text, nullptr);
}

//! Percentage open (0 to 100, unclamped) or a marker.
double OpenPercent(const ValveRow& v) {
  const CJctCommon& c = v.c;
  const JunctionResultServices* js = v.ctx.Services;
  if (js == nullptr) return NA();
  if (c.JctType == JctTypeNum::ControlValve) {
    const CJctControlValve* cv = c.JControlValve();
    const float cand = js->ValveOperatingCv(v.j);
    return cv != nullptr && cand >= 0.0f ? static_cast<double>(cv->GetOpenPctFromCV(cand)) : NA();
  }
  if (c.JctType == JctTypeNum::Valve) {
    const CJctValve* val = c.JValve();
    if (val == nullptr) return NA();
    if (val->LossType() == 6) return val->OpenPctSolver();
    bool estimated = false;
    const float cand = js->RequiredValveCv(v.j, estimated);
    return cand >= 0.0f ? static_cast<double>(val->GetOpenPctFromCV(cand)) : NA();
  }
  if (v.ThreeWay()) {
    const CJctThreeWayValve* t = c.JThreeWayValve();
    if (t == nullptr) return NA();
    return v.Path1() ? t->GetOpenPctFromCV(t->Cv1Solver, 1) : t->GetOpenPctFromCV(t->Cv2Solver, 3);
  }
  return NA();
}

//! Flow area of the opening table at the valve's Cv [ft2 x factor].
double FlowArea(const ValveRow& v, float factor) {
  const CJctCommon& c = v.c;
  const UnitConverter& u = *v.ctx.Pipe->Units;
  const JunctionResultServices* js = v.ctx.Services;
  if (js == nullptr) return NA();
  const CRawDataSet* table = nullptr;
  double value = NA();
  int16_t areaColumn = 2;
  if (c.JctType == JctTypeNum::ControlValve || c.JctType == JctTypeNum::Valve) {
    bool estimated = false;
    const float cv =
        c.JctType == JctTypeNum::ControlValve ? js->ValveOperatingCv(v.j) : js->RequiredValveCv(v.j, estimated);
    const CJctControlValve* ctl = c.JctType == JctTypeNum::ControlValve ? c.JControlValve() : nullptr;
    const CJctValve* val = c.JctType == JctTypeNum::Valve ? c.JValve() : nullptr;
    table = ctl != nullptr ? ctl->OpenPctInfo() : val != nullptr ? val->OpenPctInfo() : nullptr;
    if (!(cv >= 0.0f) || table == nullptr || table->NumDataPoints() < 2 || !IsSpecified(table->YUnits(2)))
      return NA();
    value = ctl != nullptr ? ctl->GetAreaFromCV(cv) : val->GetAreaFromCV(cv);
  } else if (v.ThreeWay()) {
    const CJctThreeWayValve* t = c.JThreeWayValve();
    if (t == nullptr) return NA();
    table = t->OpenPctInfo();
    value = v.Path1() ? t->GetAreaFromCV(t->Cv1Solver, 1, 2) : t->GetAreaFromCV(t->Cv2Solver, 3, 4);
    // Each path's area is in the unit of its own area column.
    areaColumn = v.Path1() ? int16_t{2} : int16_t{4};
    if (table == nullptr || !IsSpecified(table->YUnits(areaColumn))) return NA();
  } else {
    return NA();
  }
  if (IsMarker(value)) return value;
  return value * u.AreaToSqFeetFactor(table->YUnits(areaColumn)) * factor;
}

}  // namespace

float CalcEquivalentOrificeArea(const JunctionOutputContext& ctx, int16_t jct, float lossFactor, int16_t& pipeIndex,
                                float dischargeCoefficient) {
  const CJctCommon& c = ctx.Jct(jct);
  if (pipeIndex == 0) pipeIndex = c.PipeIndex(1);
  const float na = static_cast<float>(NA());
  if (pipeIndex <= 0 || pipeIndex > ctx.Pipe->PipeCount() || ctx.Services == nullptr || lossFactor <= 0.0f ||
      dischargeCoefficient <= 0.0f)
    return na;
  const CPipe& p = ctx.Pipe->Pipe(pipeIndex);
  const PipeResultServices& ps = *ctx.Pipe->Services;
  const JunctionResultServices& js = *ctx.Services;
  const double p0 = p.OutputPressureStag(2), t0 = p.OutputTemperatureStag(2), g = p.OutputGamma(2);
  const double z = p.OutputZ(2), rg = p.OutputRg(2);
  const double m = std::fabs(p.OutputFlowPipe);
  const double area = p.Area(3);
  const double rho = ps.PipeDensity(pipeIndex, 2, -1e20);
  const double fpSonic = js.FlowParameterFromMach(1.0, g, z, rg);
  if (p0 <= 0.0 || fpSonic <= 0.0 || area <= 0.0) return na;
  const float aStar = static_cast<float>(m * std::sqrt(std::fabs(t0)) / (p0 * fpSonic));
  if (p.ChokeStatus >= 2) return aStar / dischargeCoefficient;
  // Incompressible start: Cd^2 K x^2 = 1 - x, x the orifice to pipe area ratio.
  const double b = 1.0 / (static_cast<double>(dischargeCoefficient) * dischargeCoefficient * lossFactor);
  const double x = (std::sqrt(b * b + 4.0 * b) - b) / 2.0;
  float a = static_cast<float>(x * area * dischargeCoefficient);
  const double p0d =
      rho > 0.0 ? p0 - lossFactor * m * m * 0.0002158399718807119 / (2.0 * rho * area * area) : p0;
  float change = 1.0f;
  int n = 0;
  while (change >= 1e-6f && n <= 10000) {
    ++n;
    const float old = a;
    if (old <= 0.0f) return na;
    const double fp = m * std::sqrt(std::fabs(t0)) / (old * p0);
    bool ok = true;
    const double mach = js.MachFromFlowParameter(fp, z, g, rg, ok);
    if (!ok) return na;  // an unsettled Mach number gives no area
    const double psr = ps.StaticPressureFromStagnation(pipeIndex, p0, mach, g, rg, t0, 0.0);
    if (psr <= 0.0) return na;
    a = static_cast<float>(old * p0d / psr);
    if (a < aStar) a = aStar;
    if (a == 0.0f) return na;
    change = std::fabs((old - a) / a);
  }
  if (n > 10000) return na;
  return a / dischargeCoefficient;
}

void GetValveOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                          OneBased<double>& values, int16_t paramId, const std::string& unitName, int16_t rowSpec,
                          bool convertUnits, int32_t timeStep, bool fromResultsFile) {
  const PipeOutputContext& pc = *ctx.Pipe;
  const UnitConverter& u = *pc.Units;
  const RowSource src = ResolveRowSource(pc.Scenarios(), rowSpec, timeStep, fromResultsFile, kOutputWindow);
  const RowRange range = ResolveRowRange(rowSpec, pc.Rows.Maps != nullptr ? &pc.Rows.Maps->Valves : nullptr, rowCount);
  auto put = [&](int32_t row, double v) { values[static_cast<std::size_t>(row)] = Finite(v); };

  float factor = 1.0f;
  switch (paramId) {
    case 3: factor = FactorOnce(u, UnitFamilyIndex::MassFlow, convertUnits, unitName); break;
    case 4: case 17: factor = convertUnits ? u.PsiToPressureDiffFactor(unitName) : 1.0f; break;
    case 6: case 18: case 19: case 20: case 7: case 21: case 8: break;
    case 9:
      factor = !convertUnits ? 1.0f : IsSpecified(unitName) ? u.DecimalToPercentFactor(unitName) : 100.0f;
      break;
    case 10: case 13: factor = convertUnits ? u.SqFeetToAreaFactor(unitName) : 1.0f; break;
    case 14: factor = convertUnits ? u.FeetToLengthFactor(unitName) : 1.0f; break;
    case 16: factor = convertUnits ? u.LbmToMassFactor(unitName) : 1.0f; break;
    default:
      for (int32_t i = range.First; i <= range.Last; ++i) put(i, NA());
      return;
  }
  const int16_t method = pc.Rows.FluidPropertyMethod;
  const bool mixture = paramId == 3 && (method == 2 || method == 3) && pc.ConcentrationsTracked &&
                       ctx.Services != nullptr;
  MixtureGuard guard(mixture ? pc.Services : nullptr);
  const bool plain = (paramId >= 18 && paramId <= 21) || paramId == 7 || paramId == 8;

  for (int32_t i = range.First; i <= range.Last; ++i) {
    const ResolvedRow r =
        ResolveValveOutputRow(pc.Rows, rowSpec, i, rowList, paramId, src.TimeStep, src.ReadFromFile);
    if (paramId == 16 && ctx.SteadyOnly()) {
      put(i, NA());
      continue;
    }
    if (paramId == 16 && src.TimeStep == 0) {
      put(i, 0.0);
      continue;
    }
    if (r.ObjectIndex < 1) {
      if (plain)
        put(i, r.StoredValue);
      else if (paramId == 6)
        put(i, ByPressure(u, r.StoredValue, convertUnits, unitName));
      else
        put(i, ByFactor(r.StoredValue, factor));
      continue;
    }
    // The row list's sign names the path of a three-way valve; a
    // multi-scenario row carries it in its map.
    int16_t entry = r.ObjectIndex;
    if (rowSpec >= 0 && static_cast<size_t>(i) <= rowList.Count()) entry = rowList[static_cast<size_t>(i)];
    if (rowSpec == -1 && pc.Rows.Maps != nullptr && pc.Rows.Maps->Valves.ObjIndex(i) < 0) entry = -r.ObjectIndex;
    const ValveRow v{ctx, r.ObjectIndex, ctx.Jct(r.ObjectIndex), entry};
    const CJctCommon& c = v.c;

    if (paramId == 6) {
      const float p = static_cast<float>(GetJunctionPressure(ctx, v.j, JunctionPressureKind::StaticInlet));
      if (IsMarker(p))
        put(i, c.ModelStatus >= 8 ? UndefinedValue(UndefinedKind::NoSolution) : NA());
      else
        put(i, ByPressure(u, p, convertUnits, unitName));
      continue;
    }
    if (paramId == 16) {
      double acc = NA();
      if (v.ThreeWay()) {
        if (const CJctThreeWayValve* t = c.JThreeWayValve()) acc = v.Path1() ? t->OutputMassFlowAcc1 : t->OutputMassFlowAcc2;
      } else if (c.JctType == JctTypeNum::ControlValve && c.JControlValve() != nullptr) {
        acc = c.JControlValve()->OutputMassFlowAcc;
      } else if (c.JctType == JctTypeNum::CheckValve && c.JCheckValve() != nullptr) {
        acc = c.JCheckValve()->OutputMassFlowAcc;
      } else if (c.JctType == JctTypeNum::ReliefValve && c.JReliefValve() != nullptr) {
        acc = c.JReliefValve()->OutputMassFlowAcc;
      } else if (c.JctType == JctTypeNum::Valve) {
        acc = c.OutputMassFlowThruAcc;  // a valve's total is the mass through its junction
      }
      put(i, ByFactor(acc, factor));
      continue;
    }
    const bool status11 = c.ModelStatus == 11 && (paramId == 8 || paramId == 9 || paramId == 10);
    const bool controlCv = c.JctType == JctTypeNum::ControlValve && (paramId == 7 || paramId == 21);
    if ((v.Closed() && !controlCv) || status11) {
      put(i, paramId == 3 ? 0.0 : NA());
      continue;
    }
    if (controlCv && (c.SpecialConditionSolver == 1 || !c.JctClosedBy.empty())) {
      put(i, NA());
      continue;
    }
    switch (paramId) {
      case 3: {
        int16_t flowPipe = v.PipeOf(1);
        if (v.ReliefType() == 3) {
          if (v.InlineExitClosed()) {
            put(i, NA());
            break;
          }
        } else if (v.ThreeWay()) {
          flowPipe = v.PipeOf(v.PathConnection());
        }
        if (mixture && flowPipe > 0) {
          ctx.Services->LoadObjectMixture(flowPipe, 2);
          factor = FactorOnce(u, UnitFamilyIndex::MassFlow, convertUnits, unitName);
        }
        if (v.ReliefType() == 3) {
          const CJctReliefValve* rv = c.JReliefValve();
          put(i, rv != nullptr ? static_cast<double>(factor) * rv->MDotSpray : NA());
        } else {
          put(i, flowPipe > 0 ? static_cast<double>(factor) * v.P(flowPipe).OutputFlowPipe : NA());
        }
        break;
      }
      case 4: {
        double dp = NA();
        if (v.ReliefType() == 3) {
          if (!v.InlineExitClosed()) dp = c.OutputPressureStag - pc.Services->JunctionBackPressure(v.j);
        } else if (v.ThreeWay()) {
          const int16_t k = v.PathConnection();
          const int16_t pipe = v.PipeOf(k);
          if (pipe > 0) {
            const CPipe& p = v.P(pipe);
            dp = c.PipeIndexSigned(k) >= 1 ? p.OutputPressureStag(2) - c.OutputPressureStag
                                           : c.OutputPressureStag - p.OutputPressureStag(1);
            if (p.OutputFlowPipe < 0.0) dp = -dp;
          }
        } else {
          dp = GetJunctionStagnationPressureDrop(ctx, v.j);
        }
        put(i, IsMarker(dp) ? NA() : ByPressure(u, dp, convertUnits, unitName));
        break;
      }
      case 17: {
        double dp = NA();
        const int16_t p1 = v.PipeOf(1);
        if (p1 > 0) {
          const CPipe& a = v.P(p1);
          const int16_t other = v.ThreeWay() ? v.PipeOf(v.PathConnection())
                                             : (c.NumberOfPipes() == 2 ? v.PipeOf(2) : int16_t{0});
          if (other > 0) {
            const CPipe& b = v.P(other);
            dp = a.OutputFlowPipe > 0.0 ? a.OutputPressureStatic(2) - b.OutputPressureStatic(1)
                                        : b.OutputPressureStatic(1) - a.OutputPressureStatic(2);
          } else if (!v.ThreeWay()) {
            dp = a.OutputFlowPipe > 0.0 ? a.OutputPressureStatic(2) - c.OutputPressureStag
                                        : c.OutputPressureStag - a.OutputPressureStatic(2);
          }
        }
        put(i, IsMarker(dp) ? NA() : ByPressure(u, dp, convertUnits, unitName));
        break;
      }
      case 18: case 19: case 20: {
        // Valve objects carry FP, FR and the valve Reynolds number; a
        // control valve only FP; a three-way valve none of them.
        double fp = NA(), fr = NA(), re = NA();
        if (const CJctValve* val = c.JctType == JctTypeNum::Valve ? c.JValve() : nullptr) {
          fp = val->FP, fr = val->FR, re = val->ReV;
        } else if (const CJctCheckValve* cv = c.JctType == JctTypeNum::CheckValve ? c.JCheckValve() : nullptr) {
          fp = cv->FP, fr = cv->FR, re = cv->ReV;
        } else if (const CJctReliefValve* rv = c.JctType == JctTypeNum::ReliefValve ? c.JReliefValve() : nullptr) {
          fp = rv->FP, fr = rv->FR, re = rv->ReV;
        } else if (const CJctControlValve* ctl = c.JctType == JctTypeNum::ControlValve ? c.JControlValve() : nullptr) {
          fp = ctl->FP;
        }
        put(i, paramId == 18 ? fp : paramId == 19 ? fr : re);
        break;
      }
      case 7: case 21:
        put(i, CvValue(v, paramId == 21));
        break;
      case 8:
        put(i, KValue(v));
        break;
      case 9: {
        const double pct = OpenPercent(v);
        put(i, IsMarker(pct) ? pct : static_cast<double>(factor) * pct / 100.0);
        break;
      }
      case 10:
        put(i, FlowArea(v, factor));
        break;
      case 13: case 14: {
        int16_t pipe = 0;
        float k = -1.0f;
        if (v.ThreeWay()) {
          const CJctThreeWayValve* t = c.JThreeWayValve();
          pipe = v.PipeOf(v.PathConnection());
          if (t != nullptr && pipe > 0 && ctx.Services != nullptr)
            k = static_cast<float>(
                ctx.Services->ThreeWayPathLossFactor(v.j, pipe, v.Path1() ? t->Cv1Solver : t->Cv2Solver));
        } else {
          pipe = v.PipeOf(1);
          k = GetJunctionLossFactor(ctx, v.j);
        }
        if (!(k > 0.0f) || pipe <= 0) {
          put(i, NA());
          break;
        }
        const double area = CalcEquivalentOrificeArea(ctx, v.j, k, pipe, 0.6f);
        if (IsMarker(area)) {
          put(i, area);
          break;
        }
        put(i, paramId == 13 ? factor * area : factor * std::sqrt(4.0 / 3.1415927 * area));
        break;
      }
      default:
        put(i, NA());
        break;
    }
  }
}

}  // namespace korvi
