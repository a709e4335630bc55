#include "solver/pipeflow/heat_transfer.h"

#include <algorithm>
#include <cmath>

#include "model/fittings/unit_conversion_adapter.h"
#include "model/pipes/ht_resistance.h"
#include "model/pipes/mat_ins_thermal_props.h"
#include "model/pipes/pipe_collection.h"
#include "model/pipes/pipe_context.h"
#include "model/pipes/pipe.h"
#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/pipe_flow_constants.h"
#include "solver/solver_context.h"

namespace korvi {

float ConvectionCoefFromCorrelation(float re, float mu, float cp, float k, float d, float prandtlExp, float reExp,
                                    float c, const HeatTransferSettings& s) {
  if (!(d > 0.0f) || !(k > 0.0f)) return 0.0f;
  const bool turbulent = re > s.ReTransLam;
  const bool laminar = re < s.ReTransTurb;
  float hTurb = 0.0f, hLam = 0.0f;
  if (turbulent) {
    hTurb = static_cast<float>(std::pow(std::fabs(re), reExp) * c *
                               std::pow(std::fabs(cp * mu * 3600.0f / k), prandtlExp) * k / d);
  }
  if (laminar) hLam = 3.66f * k / d;
  if (turbulent && !laminar) return hTurb;
  if (laminar && !turbulent) return hLam;
  if (!turbulent && !laminar) return 0.0f;
  const float span = s.ReTransTurb - s.ReTransLam;
  if (!(span > 0.0f)) return hTurb;
  // Between the limits: laminar at ReTransLam, turbulent at ReTransTurb.
  const float lamAtLimit = hLam;
  const float turbAtLimit = static_cast<float>(std::pow(std::fabs(s.ReTransTurb), reExp) * c *
                                               std::pow(std::fabs(cp * mu * 3600.0f / k), prandtlExp) * k / d);
  return lamAtLimit + (turbAtLimit - lamAtLimit) * (re - s.ReTransLam) / span;
}

void RefreshLossesAndThermalProperties(SolverContext& ctx, const std::function<void(SolverContext&)>& refreshLosses) {
  if (ctx.Pipes != nullptr && ctx.Pipes->Context().WallThermalProps != nullptr) {
    if (ctx.UnitPrefs != nullptr && ctx.Units != nullptr) {
      const UnitConverterView view(*ctx.UnitPrefs, *ctx.Units);
      ctx.Pipes->Context().WallThermalProps->SetupObj(*ctx.Pipes, &view);
    } else {
      ctx.Pipes->Context().WallThermalProps->SetupObj(*ctx.Pipes, nullptr);
    }
  }
  if (refreshLosses) refreshLosses(ctx);
}


bool PipeHeatTransfer::FilmCoefficient(const CPipe& pipe, double m, double tf, double p, float n, float a, float c,
                                       float& h) {
  FluidStateProperties props;
  const double r = pipe.OutputRg(1) > 0.0 ? pipe.OutputRg(1) : fluid_.Settings().GasConstant;
  fluid_.EvaluateFluidProperties(r, tf, p, props, true, false);
  if (fluid_.ErrorCode() == pipeflow::PipeFlowError::Steam) return false;
  const float mu = static_cast<float>(props.Viscosity);
  const float k = static_cast<float>(props.Conductivity);
  const double d = pipe.IDFeet(3);
  const double area = pipe.Area(3);
  float re = 0.0f;
  if (mu > 0.0f && area > 0.0) re = static_cast<float>(std::fabs(d * m / (area * mu)));
  h = ConvectionCoefFromCorrelation(re, mu, props.Cp, k, static_cast<float>(d), n, a, c, s_);
  return true;
}

float PipeHeatTransfer::CalcInternalConvectionCoef(const CPipe& pipe, double massFlow, double t, double p) {
  const CHTResistance* film = pipe.HTResistance(1);
  if (film == nullptr || !film->Applied) return -1.0f;
  if (pipe.InternalConvectionCoefUser() > 0.0f) return pipe.InternalConvectionCoefUser() * pipe.DesignFactorHeatTransfer;
  double tsat = 0.0;
  if (fluid_.Settings().FluidPropertyMethod == 2) {
    int16_t status = 0;
    tsat = fluid_.ChempakProperty(1, 0.0, p, status);
  }
  const double ta = pipe.AmbientTemperatureDegR();
  auto film_t = [&](double x) { return fluid_.ClampTemperatureToFluidRange(std::max(x, tsat)); };
  double tf = film_t(0.5 * (t + ta));
  const double m = std::fabs(massFlow);
  float c = 0.023f, a = 0.8f, n = 0.35f;
  if (s_.NusseltCorrelation == 1) {
    c = 0.021f;
    n = 0.5f;
  } else if (t + 5.0 < ta) {
    n = 0.4f;
  } else if (t - 5.0 > ta) {
    n = 0.3f;
  } else {
    n = static_cast<float>(0.35 + 0.01 * (ta - t));
  }
  float h = 0.0f;
  if (!FilmCoefficient(pipe, m, tf, p, n, a, c, h)) return 0.0f;
  const float ha = pipe.AmbientConvectionCoef();
  if (ha > 0.0f) {
    float hPrev = 0.0f;
    for (int pass = 0; pass <= 500; ++pass) {
      if (h != 0.0f && std::fabs((h - hPrev) / h) < 0.0005f) break;
      if (h == 0.0f) break;
      hPrev = h;
      const double tw = ha > h ? (ta + h * t / ha) / (h / ha + 1.0) : ((ha / h) * ta + t) / (ha / h + 1.0);
      tf = film_t(0.5 * (tw + t));
      float hNew = 0.0f;
      if (!FilmCoefficient(pipe, m, tf, p, n, a, c, hNew)) return 0.0f;
      h = 0.5f * (hPrev + hNew);
    }
  }
  return std::fabs(h) * pipe.DesignFactorHeatTransfer;
}

void PipeHeatTransfer::CalcPipeWallHeatTransfer(const CPipe& pipe, double massFlow, double tf, double p, double ta,
                                                LayerFaceTemperatures& faces, float& u, float& hi) {
  const double m = std::fabs(massFlow);
  std::array<double, 7> res{};
  double change = 1.0;
  float q = 1.0f;
  int32_t pass = 0;
  const float design = pipe.DesignFactorHeatTransfer > 0.0f ? pipe.DesignFactorHeatTransfer : 1.0f;
  auto layerAt = [&](int16_t pos) -> const CHTResistance* {
    const int16_t layer = pipe.HTResistanceOrder(pos);
    return layer >= 1 && layer <= 6 ? pipe.HTResistance(layer) : nullptr;
  };
  auto ratio = [](const CHTResistance& l) { return l.HTAreaRatio > 0.0f ? l.HTAreaRatio : 1.0f; };
  while (change >= 0.0001 && pass <= 1000) {
    ++pass;
    const float qPrev = q;
    double total = 0.0;
    const CHTResistance* film = pipe.HTResistance(1);
    if (film != nullptr && film->Applied) {
      hi = CalcInternalConvectionCoef(pipe, m, tf, p);
      if (fluid_.ErrorCode() == pipeflow::PipeFlowError::Steam) return;
      if (hi > 0.0f) {
        res[1] = 1.0 / hi / ratio(*film);
        total = res[1];
      }
    }
    const float ha = pipe.AmbientConvectionCoef();
    if (pipe.ResistanceGeometry == 0 || pipe.ResistanceGeometry == 1) {
      const bool cylinder = pipe.ResistanceGeometry == 0;
      const float r1 = static_cast<float>(pipe.IDFeet(3) / 2.0);
      float r = r1;
      for (int16_t pos = 2; pos <= 5; ++pos) {
        const int16_t layer = pipe.HTResistanceOrder(pos);
        const CHTResistance* l = layerAt(pos);
        if (l == nullptr || !l->Applied) continue;
        const double tm = 0.5 * (faces[static_cast<std::size_t>(pos - 1)] + faces[static_cast<std::size_t>(pos)]);
        const float k = pipe.WallConductivity(layer, tm);
        if (cylinder) {
          const float rIn = r;
          r = r + l->ThicknessFeet(1);
          if (r > rIn && k > 0.0f) {
            res[static_cast<std::size_t>(layer)] = r1 / k * std::log(r / rIn) / ratio(*l) / design;
            total += res[static_cast<std::size_t>(layer)];
          }
        } else if (k > 0.0f) {
          res[static_cast<std::size_t>(layer)] = l->ThicknessFeet(1) / k / ratio(*l) / design;
          total += res[static_cast<std::size_t>(layer)];
        }
      }
      const int16_t outer = pipe.HTResistanceOrder(6);
      const CHTResistance* l6 = layerAt(6);
      if (l6 != nullptr && l6->Applied && ha > 0.0f && r > 0.0f) {
        res[static_cast<std::size_t>(outer)] =
            (cylinder ? static_cast<double>(r1) / r : 1.0) / ha / ratio(*l6) / design;
        total += res[static_cast<std::size_t>(outer)];
      }
    }
    faces[0] = tf;
    faces[6] = ta;
    if (total > 0.0) {
      u = static_cast<float>(1.0 / total);
      q = static_cast<float>((ta - tf) / total);
      int16_t last = 0;
      for (int16_t pos = 1; pos <= 5; ++pos) {
        const CHTResistance* l = pos == 1 ? pipe.HTResistance(1) : layerAt(pos);
        const int16_t layer = pos == 1 ? int16_t{1} : pipe.HTResistanceOrder(pos);
        if (l != nullptr && l->Applied) {
          faces[static_cast<std::size_t>(pos)] =
              faces[static_cast<std::size_t>(last)] + q * res[static_cast<std::size_t>(layer)];
          last = pos;
        } else {
          faces[static_cast<std::size_t>(pos)] = -1.0;
        }
      }
    } else {
      u = 1e10f;
      q = 0.0f;
      for (int16_t pos = 1; pos <= 5; ++pos) {
        const CHTResistance* l = pos == 1 ? pipe.HTResistance(1) : layerAt(pos);
        faces[static_cast<std::size_t>(pos)] = l != nullptr && l->Applied ? tf : -1.0;
      }
    }
    change = q != 0.0f ? std::fabs((q - qPrev) / q) : 0.0;
  }
  if (pass > 1000) fluid_.ErrorCode() = pipeflow::PipeFlowError::HeatFlux;
}

}  // namespace korvi
