#include "output/junctions/heat_exchanger_output_values.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/junctions/junction_output_values.h"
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
constexpr float kBtuPerKWHr = 3412.1416f;

bool IsTwoFluid(int16_t hexType) { return IsSecondaryFluidHexType(hexType); }

}  // namespace

float GetHeatExchangerLMTD(const JunctionOutputContext& ctx, int16_t jct) {
  const CJctCommon& c = ctx.Jct(jct);
  const CJctHeatExch* hx = c.JctType == JctTypeNum::HeatExch ? c.JHeatExch() : nullptr;
  if (hx == nullptr || c.SpecialCondition() == 1 || !c.JctClosedBy.empty() || !IsTwoFluid(hx->HexType))
    return 0.0f;
  const int16_t p1 = c.PipeIndex(1), p2 = c.PipeIndex(2);
  if (p1 <= 0 || p2 <= 0 || p1 > ctx.Pipe->PipeCount() || p2 > ctx.Pipe->PipeCount())
    return static_cast<float>(NA());
  auto endT = [&](int16_t pipe) {
    int16_t end = PipeEndAtJunction(ctx, pipe, jct);
    if (end == 0) end = pipe == p1 ? 2 : 1;
    return static_cast<float>(ctx.Pipe->Pipe(pipe).OutputTemperatureStatic(end));
  };
  const float t1 = endT(p1), t2 = endT(p2);
  const float tsIn = hx->SecondInletTempSolver;
  const float tsOut = hx->HexCSecond > 0.0f ? tsIn - hx->HeatRateSolver / hx->HexCSecond : tsIn;
  const bool parallel = hx->HexType == 1;
  const float s1 = parallel ? tsIn : tsOut;
  const float s2 = parallel ? tsOut : tsIn;
  const float d1 = s1 - t1, d2 = s2 - t2;
  if (d1 == 0.0f || d2 == 0.0f) return 0.0f;                 // the limit of the log mean
  if ((d1 > 0.0f) != (d2 > 0.0f)) return static_cast<float>(NA());  // a temperature cross
  if (d1 == d2) return std::fabs(d1);
  return static_cast<float>(std::fabs((d2 - d1) / std::log(d2 / d1)));
}

void GetHeatExchangerOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                                  OneBased<double>& values, int16_t paramId, const std::string& unitName,
                                  int16_t rowSpec, bool convertUnits, int32_t timeStep, bool fromResultsFile) {
  const PipeOutputContext& pc = *ctx.Pipe;
  const UnitConverter& u = *pc.Units;
  const RowSource src = ResolveRowSource(pc.Scenarios(), rowSpec, timeStep, fromResultsFile, kOutputWindow);
  const RowRange range =
      ResolveRowRange(rowSpec, pc.Rows.Maps != nullptr ? &pc.Rows.Maps->HeatExchangers : nullptr, rowCount);
  auto put = [&](int32_t row, double v) { values[static_cast<std::size_t>(row)] = Finite(v); };

  switch (paramId) {
    case 2: case 3: case 5: case 6: case 7: case 9: case 10: case 11: case 12: case 13:
    case 14: case 15: case 17: case 19: case 20: case 21: case 22:
      break;
    default:
      for (int32_t i = range.First; i <= range.Last; ++i) put(i, NA());
      return;
  }

  auto factorOf = [&]() -> float {
    if (!convertUnits) return 1.0f;
    switch (paramId) {
      case 2: return u.LbmPerSecToMassFlowFactor(unitName);
      case 3: case 19: return u.PsiToPressureDiffFactor(unitName);
      case 5: case 17: case 20: return u.DegFToTempDiffFactor(unitName);
      case 7: return u.BtuPerSecToPowerFactor(unitName);
      case 9: return u.FeetPerSecToVelocityFactor(unitName);
      case 11: return u.CuFeetToVolumeFactor(unitName);
      case 12: return u.LbmToMassFactor(unitName);
      case 13: return u.KWHrToEnergyFactor(unitName) / kBtuPerKWHr;
      default: return 1.0f;
    }
  };
  const bool temperature = paramId == 6 || paramId == 10 || paramId == 14 || paramId == 15 || paramId == 21 ||
                           paramId == 22;
  float factor = factorOf();
  const int16_t method = pc.Rows.FluidPropertyMethod;
  const bool mixture = paramId == 2 && (method == 2 || method == 3) && pc.ConcentrationsTracked &&
                       ctx.Services != nullptr;
  MixtureGuard guard(mixture ? pc.Services : nullptr);
  OneBased<double> scratch;
  scratch.Resize(static_cast<std::size_t>(ctx.JunctionCount()));
  auto junctionValue = [&](int16_t jct, int16_t jParam) {
    GetJunctionOutputValues(ctx, scratch, jParam, unitName, jct, convertUnits, -1, false, kOutputWindow);
    return scratch[static_cast<std::size_t>(jct)];
  };

  for (int32_t i = range.First; i <= range.Last; ++i) {
    const ResolvedRow r =
        ResolveHeatExchangerOutputRow(pc.Rows, rowSpec, i, rowList, paramId, src.TimeStep, src.ReadFromFile);
    const bool accumulated = paramId == 11 || paramId == 12 || paramId == 13;
    if (accumulated && ctx.SteadyOnly()) {
      put(i, NA());
      continue;
    }
    if (accumulated && src.TimeStep == 0) {
      put(i, 0.0);
      continue;
    }
    if (r.ObjectIndex < 1) {
      double v = r.StoredValue;
      if (temperature)
        put(i, ByTemperature(u, v, convertUnits, unitName));
      else
        put(i, ByFactor(v, factor));
      continue;
    }
    const int16_t j = r.ObjectIndex;
    const CJctCommon& c = ctx.Jct(j);
    const CJctHeatExch* hx = c.JctType == JctTypeNum::HeatExch ? c.JHeatExch() : nullptr;
    const int16_t ip1 = c.PipeIndex(1), ip2 = c.PipeIndex(2);
    const bool pipesOk = hx != nullptr && ip1 > 0 && ip2 > 0 && ip1 <= ctx.Pipe->PipeCount() &&
                         ip2 <= ctx.Pipe->PipeCount();
    if (!pipesOk) {
      put(i, NA());
      continue;
    }
    const CPipe& p1 = ctx.Pipe->Pipe(ip1);
    const CPipe& p2 = ctx.Pipe->Pipe(ip2);
    const double m = p1.OutputFlowPipe;
    const bool forward = m >= 0.0;
    const bool closed = c.SpecialConditionSolver == 1 || !c.JctClosedBy.empty();
    // Inlet end: the first pipe's outlet in forward flow, else the second pipe's inlet.
    auto inletT = [&](bool stag) {
      return forward ? (stag ? p1.OutputTemperatureStag(2) : p1.OutputTemperatureStatic(2))
                     : (stag ? p2.OutputTemperatureStag(1) : p2.OutputTemperatureStatic(1));
    };
    auto outletT = [&](bool stag) {
      return forward ? (stag ? p2.OutputTemperatureStag(1) : p2.OutputTemperatureStatic(1))
                     : (stag ? p1.OutputTemperatureStag(2) : p1.OutputTemperatureStatic(2));
    };
    switch (paramId) {
      case 2:
        if (closed) {
          put(i, 0.0);
          break;
        }
        if (mixture) {
          ctx.Services->LoadObjectMixture(ip1, 2);
          factor = factorOf();
        }
        put(i, static_cast<double>(factor) * m);
        break;
      case 3: {
        if (closed) {
          put(i, 0.0);
          break;
        }
        const double p = m > 0.0 ? p1.OutputPressureStatic(2) - p2.OutputPressureStatic(1)
                                 : p2.OutputPressureStatic(1) - p1.OutputPressureStatic(2);
        put(i, IsMarker(p) ? NA() : ByPressure(u, p, convertUnits, unitName));
        break;
      }
      case 5:
        put(i, junctionValue(j, 16));
        break;
      case 6:
        put(i, ByTemperature(u, outletT(false), convertUnits, unitName));
        break;
      case 7:
        if (m == 0.0) {
          put(i, NA());
          break;
        }
        put(i, static_cast<double>(factor) * (p2.OutputEnthalpyStag(1) - p1.OutputEnthalpyStag(2)) * m);
        break;
      case 9:
        if (hx->LossType() != 4) {
          put(i, NA());
          break;
        }
        put(i, static_cast<double>(factor) *
                   pc.Services->PipeVelocity(ip1, PipeEndAtJunction(ctx, ip1, j)));
        break;
      case 10: {
        if (!IsTwoFluid(hx->HexType)) {
          put(i, NA());
          break;
        }
        double t = hx->SecondInletTempSolver;
        if (m != 0.0 && hx->HexCSecond != 0.0f) t = hx->SecondInletTempSolver - hx->HeatRateSolver / hx->HexCSecond;
        put(i, ByTemperature(u, t, convertUnits, unitName));
        break;
      }
      case 11: case 12: case 13: {
        const double v = paramId == 11 ? hx->OutputVolFlowAcc : paramId == 12 ? hx->OutputMassFlowAcc
                                                                               : hx->OutputEnergyAcc;
        put(i, ByFactor(v, factor));
        break;
      }
      case 14:
        put(i, ByTemperature(u, inletT(false), convertUnits, unitName));
        break;
      case 15:
        put(i, IsTwoFluid(hx->HexType) ? ByTemperature(u, hx->SecondInletTempSolver, convertUnits, unitName) : NA());
        break;
      case 17:
        put(i, IsTwoFluid(hx->HexType) ? ByFactor(GetHeatExchangerLMTD(ctx, j), factor) : NA());
        break;
      case 19: {
        if (closed) {
          put(i, 0.0);
          break;
        }
        const double p = GetJunctionStagnationPressureDrop(ctx, j);
        put(i, IsMarker(p) ? NA() : ByPressure(u, p, convertUnits, unitName));
        break;
      }
      case 20: {
        const double tin = junctionValue(j, 12);
        const double tout = junctionValue(j, 13);
        put(i, IsMarker(tin) || IsMarker(tout) ? NA() : tin - tout);
        break;
      }
      case 21:
        put(i, ByTemperature(u, outletT(true), convertUnits, unitName));
        break;
      case 22:
        put(i, ByTemperature(u, inletT(true), convertUnits, unitName));
        break;
      default:
        put(i, NA());
        break;
    }
  }
}

}  // namespace korvi
