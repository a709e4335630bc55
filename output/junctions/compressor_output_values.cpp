#include "output/junctions/compressor_output_values.h"

#include <cmath>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/junctions/compressor/jct_compressor.h"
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
constexpr double kFt2s2PerBtuLbm = 25036.849038259825;
constexpr double kStandardGravity = 32.17404;

struct StaticState {
  double P = 0.0, T = 0.0, Gamma = 0.0, Rg = 0.0, Z = 0.0;
};

//! Static state of a pipe end from its stagnation state.
StaticState StaticAt(const JunctionOutputContext& ctx, int16_t pipe, int16_t end) {
  const CPipe& p = ctx.Pipe->Pipe(pipe);
  const PipeResultServices& s = *ctx.Pipe->Services;
  StaticState st;
  st.Gamma = p.OutputGamma(end);
  st.Rg = p.OutputRg(end);
  st.Z = p.OutputZ(end);
  const double p0 = p.OutputPressureStag(end), t0 = p.OutputTemperatureStag(end), m = p.OutputMachNumber(end);
  st.T = s.StaticTemperatureFromStagnation(pipe, t0, p0, m, st.Gamma, st.Rg);
  st.P = s.StaticPressureFromStagnation(pipe, p0, m, st.Gamma, st.Rg, t0, st.T);
  return st;
}

bool PipeOk(const JunctionOutputContext& ctx, int16_t pipe) { return pipe > 0 && pipe <= ctx.Pipe->PipeCount(); }

float Log10Single(float x) { return static_cast<float>(std::log(x)) / 2.302585f; }

}  // namespace

double CalcCompressorHeadRise(const JunctionOutputContext& ctx, int16_t jct) {
  const CJctCommon& c = ctx.Jct(jct);
  const int16_t in = c.PipeIndex(1), out = c.PipeIndex(2);
  if (!PipeOk(ctx, in) || !PipeOk(ctx, out)) return NA();
  const StaticState s1 = StaticAt(ctx, in, 2);
  const StaticState s2 = StaticAt(ctx, out, 1);
  const double k = (s1.Gamma + s2.Gamma) * 0.5;
  if (s1.P <= 0.0 || k == 1.0) return NA();
  const CJctCompressor* comp = c.JCompressor();
  double eta = comp != nullptr ? comp->EfficiencyDecimal : 1.0f;
  if (eta <= 0.0) eta = 1.0;
  const double e = k * eta / (k - 1.0);
  const double g = ctx.Pipe->Gravity * kStandardGravity;
  if (e == 0.0 || g == 0.0) return NA();
  return Finite((std::pow(s2.P / s1.P, 1.0 / e) - 1.0) * s1.Z * s2.Rg * s1.T * e * kFt2s2PerBtuLbm / g);
}

double CalcCompressorPolytropicConstant(const JunctionOutputContext& ctx, int16_t jct) {
  const CJctCommon& c = ctx.Jct(jct);
  const int16_t in = c.PipeIndex(1), out = c.PipeIndex(2);
  if (c.JctType != JctTypeNum::Compressor || !PipeOk(ctx, in) || !PipeOk(ctx, out)) return 1.0;
  const StaticState s1 = StaticAt(ctx, in, 2);
  const StaticState s2 = StaticAt(ctx, out, 1);
  if (s1.T == s2.T || s1.T <= 0.0 || s1.P <= 0.0) return s1.T == s2.T ? 1.0 : NA();
  const float lt = Log10Single(static_cast<float>(s2.T / s1.T));
  if (lt == 0.0f) return 1.0;
  const float d = Log10Single(static_cast<float>(s2.P / s1.P)) / lt;
  if (d == 1.0f) return NA();
  return Finite(static_cast<double>(d / (d - 1.0f)));
}

void GetCompressorOutputValues(JunctionOutputContext& ctx, int16_t rowCount, const OneBased<int16_t>& rowList,
                               OneBased<double>& values, int32_t paramId, const std::string& unitName,
                               int16_t rowSpec, bool convertUnits, int32_t timeStep, bool fromResultsFile) {
  const PipeOutputContext& pc = *ctx.Pipe;
  const UnitConverter& u = *pc.Units;
  const RowSource src = ResolveRowSource(pc.Scenarios(), rowSpec, timeStep, fromResultsFile, kOutputWindow);
  const RowRange range =
      ResolveRowRange(rowSpec, pc.Rows.Maps != nullptr ? &pc.Rows.Maps->Compressors : nullptr, rowCount);
  auto put = [&](int32_t row, double v) { values[static_cast<std::size_t>(row)] = Finite(v); };
  const bool handled = (paramId >= 1 && paramId <= 9) || (paramId >= 16 && paramId <= 27) ||
                       (paramId >= 32 && paramId <= 36);
  if (!handled) {
    for (int32_t i = range.First; i <= range.Last; ++i) put(i, NA());
    return;
  }
  auto factorOf = [&]() -> float {
    if (!convertUnits) return 1.0f;
    switch (paramId) {
      case 1: case 8: case 22: return u.CuFtPerSecToVolumeFlowFactor(unitName);
      case 2: case 34: return u.LbmPerSecToMassFlowFactor(unitName);
      case 3: case 32: return u.PsiToPressureDiffFactor(unitName);
      case 4: return u.FromInternalFactor(UnitFamilyIndex::Length, unitName);
      case 5: case 6: case 9: case 19: case 20: case 21: case 33: return u.DecimalToPercentFactor(unitName);
      case 7: case 16: case 17: case 18: return u.BtuPerSecToPowerFactor(unitName);
      case 23: return u.LbmToMassFactor(unitName);
      case 24: case 25: case 26: case 27: return u.KWHrToEnergyFactor(unitName);
      case 36: return u.DollarsToMonetaryFactor(unitName);
      default: return 1.0f;
    }
  };
  float factor = factorOf();
  const int16_t method = pc.Rows.FluidPropertyMethod;
  const bool mixture = paramId == 2 && (method == 2 || method == 3) && pc.ConcentrationsTracked &&
                       ctx.Services != nullptr;
  MixtureGuard guard(mixture ? pc.Services : nullptr);
  const bool accumulated = paramId >= 22 && paramId <= 27;
  OneBased<double> scratch;
  scratch.Resize(static_cast<std::size_t>(ctx.JunctionCount()));
  const JunctionResultServices* js = ctx.Services;

  for (int32_t i = range.First; i <= range.Last; ++i) {
    const ResolvedRow r = ResolveCompressorOutputRow(pc.Rows, rowSpec, i, rowList, static_cast<int16_t>(paramId),
                                                     src.TimeStep, src.ReadFromFile);
    if (accumulated && ctx.SteadyOnly()) {
      put(i, NA());
      continue;
    }
    if (accumulated && src.TimeStep == 0) {
      put(i, 0.0);
      continue;
    }
    if (r.ObjectIndex < 1) {
      put(i, paramId == 35 ? r.StoredValue : ByFactor(r.StoredValue, factor));
      continue;
    }
    const int16_t j = r.ObjectIndex;
    const CJctCommon& c = ctx.Jct(j);
    const CJctCompressor* comp = c.JctType == JctTypeNum::Compressor ? c.JCompressor() : nullptr;
    const int16_t in = c.PipeIndex(1), out = c.PipeIndex(2);
    if (comp == nullptr || !PipeOk(ctx, in) || js == nullptr) {
      put(i, NA());
      continue;
    }
    const CPipe& pin = pc.Pipe(in);
    const double m = pin.OutputFlowPipe;
    const double rho1 = pin.OutputRhoStatic(2);
    const int16_t sc = c.SpecialConditionSolver;
    const bool off = sc == 1 || sc == 2;
    const bool closedBy = !c.JctClosedBy.empty();
    const bool flowSet = comp->IsFixedFlowCompressor() || comp->IsControlFlowCompressor();
    const bool curve = comp->CompressorType() == 0;
    const float s = js->CompressorSpeedRatio(j);
    auto tested = [&](double v) { return ByFactor(v, factor); };
    switch (paramId) {
      case 1: {
        if (sc == 1 || closedBy || m == 0.0) {
          put(i, 0.0);
          break;
        }
        double rho = rho1;
        if (rho <= 0.0) rho = js->GasDensity(in, pin.OutputPressureStatic(2), pin.OutputTemperatureStatic(2), pin.OutputRg(2));
        put(i, rho > 0.0 ? factor * (m / rho) : NA());
        break;
      }
      case 2:
        if (sc == 1 || closedBy) {
          put(i, 0.0);
          break;
        }
        if (mixture) {
          ctx.Services->LoadObjectMixture(in, 2);
          factor = factorOf();
        }
        put(i, factor * m);
        break;
      case 3: case 32: {
        if (sc == 1) {
          put(i, NA());
          break;
        }
        if (sc == 2) {
          put(i, 0.0);
          break;
        }
        double v;
        if (flowSet) {
          if (paramId == 3) {
            GetJunctionOutputValues(ctx, scratch, 5, "", j, false, -1, false, kOutputWindow);
            v = scratch[static_cast<std::size_t>(j)];
          } else {
            v = GetJunctionStagnationPressureDrop(ctx, j);
          }
          if (!IsMarker(v)) v = -v;
        } else {
          v = js->CompressorRise(j, m, paramId == 3) * (m >= 0.0 ? 1.0 : -1.0);
        }
        put(i, ByPressure(u, v, convertUnits, unitName));
        break;
      }
      case 4:
        put(i, sc != 0 ? NA() : tested(CalcCompressorHeadRise(ctx, j)));
        break;
      case 5: case 19: case 20: case 21: case 7: case 16: case 17: case 18: {
        const bool efficiency = paramId == 5 || paramId >= 19;
        if (off || (efficiency && (sc != 0 || closedBy))) {
          put(i, NA());
          break;
        }
        const double v = tested(comp->GetPowerEffValueAt(paramId));
        put(i, !IsMarker(v) && v < 0.0 ? NA() : v);
        break;
      }
      case 6:
        put(i, off ? 0.0 : !curve ? NA() : factor * static_cast<double>(s));
        break;
      case 8: case 34: {
        const float bep = comp->BEP_Flow();
        // A curve without a flow unit gives no flow to compare with.
        if (off || closedBy || !curve || bep <= 0.0f || !IsSpecified(comp->FlowUnits)) {
          put(i, NA());
          break;
        }
        double v = NA();
        if (comp->FlowType == 0) {
          const double q = s * bep * u.VolumeFlowToCuFtPerSecFactor(comp->FlowUnits);
          v = paramId == 8 ? q : q * rho1;
        } else if (comp->FlowType == 1) {
          const double w = s * bep * u.MassFlowToLbmPerSecFactor(comp->FlowUnits);
          v = paramId == 34 ? w : (rho1 > 0.0 ? w / rho1 : NA());
        }
        put(i, tested(v));
        break;
      }
      case 9: {
        const float bep = comp->BEP_Flow();
        if (off || closedBy || !curve || bep <= 0.0f || !IsSpecified(comp->FlowUnits)) {
          put(i, NA());
          break;
        }
        double q = NA();
        if (comp->FlowType == 0)
          q = rho1 == 0.0 ? 0.0 : m / rho1 * u.CuFtPerSecToVolumeFlowFactor(comp->FlowUnits);
        else if (comp->FlowType == 1)
          q = m * u.LbmPerSecToMassFlowFactor(comp->FlowUnits);
        if (IsMarker(q) || bep <= 0.0f) {
          put(i, NA());
          break;
        }
        if (s > 0.0f) q /= s;
        put(i, tested(q / bep));
        break;
      }
      case 22: case 23: case 24: case 25: case 26: case 27: {
        double v = 0.0;
        switch (paramId) {
          case 22: v = comp->OutputVolFlowAcc; break;
          case 23: v = c.OutputMassFlowThruAcc; break;
          case 24: v = comp->OutputOverallPowerAcc; break;
          case 25: v = comp->OutputIdealPowerAcc; break;
          case 26: v = comp->OutputShaftPowerAcc; break;
          default: v = comp->OutputMotorPowerAcc; break;
        }
        put(i, tested(v));
        break;
      }
      case 33: {
        if (off || closedBy || !PipeOk(ctx, out) || pin.OutputPressureStag(2) == 0.0) {
          put(i, NA());
          break;
        }
        put(i, tested(pc.Pipe(out).OutputPressureStag(1) / pin.OutputPressureStag(2)));
        break;
      }
      case 35:
        put(i, off || closedBy ? NA() : CalcCompressorPolytropicConstant(ctx, j));
        break;
      case 36:
        put(i, factor * static_cast<double>(c.GetCostForType(9)));
        break;
      default:
        put(i, NA());
        break;
    }
  }
}

}  // namespace korvi
