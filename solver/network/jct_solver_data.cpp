#include "solver/network/jct_solver_data.h"

#include <cmath>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/fittings/jct_branch.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/valves/jct_control_valve.h"
#include "model/junctions/valves/jct_relief_valve.h"
#include "model/junctions/valves/jct_valve.h"
#include "solver/network/jct_roles.h"
#include "solver/network/network_jct_queries.h"
#include "solver/network/solver_fluids.h"
#include "solver/network/solver_input.h"
#include "solver/network/solver_setup_error.h"
#include "solver/solver_context.h"
#include "units/unit_converter.h"

namespace korvi {

namespace T = JctTypeNum;

namespace {

struct Writer {
  SolverContext& ctx;
  const UnitConverter& u;
  const SolverFluidSource& fluids;

  double Clamp(double degR) const { return fluids.ClampTemperatureToFluidRange(ctx, degR); }
  void Pressures(CJctCommon& j, float value, const std::string& unit) const {
    j.OutputPressureStag = u.ConvertPressure(value, unit, "psia");
    j.OutputPressureStatic = j.OutputPressureStag;
  }
  void Temperatures(CJctCommon& j, float value, const std::string& unit, bool clamp) const {
    double t = u.ConvertTemperature(value, unit, "deg. R");
    if (clamp) t = Clamp(t);
    j.OutputTemperatureStag = t;
    j.OutputTemperatureStatic = t;
  }
  void Concentrations(int16_t jx, const std::string& fluidName) const {
    if (!SetBoundaryConcentrations(ctx, jx, fluidName))
      throw SolverSetupError("The fluid " + fluidName + " of junction " +
                             std::to_string(ctx.Junctions->Junction(jx)->Number()) + " is not a fluid of the model");
  }
};

//! The factor of a curve's flow unit (1 mass flow to lbm/s, 0 volumetric
//! to ft3/s); false for any other flow kind.
bool FlowFactor(const UnitConverter& u, int16_t flowType, const std::string& unit, float& g) {
  if (flowType == 1) g = u.MassFlowToLbmPerSecFactor(unit);
  else if (flowType == 0) g = u.VolumeFlowToCuFtPerSecFactor(unit);
  else return false;
  return true;
}

//! g^c in single precision; a zero factor gives 1 so that a flow unit
//! without a factor leaves the constant unscaled instead of infinite.
float PowerOf(float g, int16_t c) {
  if (!(g > 0.0f) || !std::isfinite(g)) return 1.0f;
  float r = 1.0f;
  for (int16_t i = 0; i < c; ++i) r *= g;
  return r;
}

//! The raw data set \p name of the junction's model, put into solver units.
void PrepareRawDataSet(const SolverContext& ctx, const CJctCommon& j, const std::string& name) {
  if (j.Context() == nullptr || j.Context()->RawData == nullptr || ctx.UnitPrefs == nullptr || ctx.Units == nullptr)
    return;
  CRawDataManager& mgr = *j.Context()->RawData;
  const int16_t index = mgr.GetDataSetIndex(name);
  if (index <= 0) return;
  if (CRawDataSet* set = mgr.RawDataSet(index)) {
    const UnitConverterView view(*ctx.UnitPrefs, *ctx.Units);
    set->SetupArraysInSolverUnits(view, -1.0f, -1.0f);
  }
}

}  // namespace

void SetupJunctionSolverData(SolverContext& ctx) {
  ctx.HasSpecialStateJunctions = false;
  if (ctx.Hooks.SetupJunctionLosses) ctx.Hooks.SetupJunctionLosses(ctx);
  if (ctx.Junctions == nullptr || ctx.Units == nullptr) return;
  const SolverFluidSource defaults;
  Writer w{ctx, *ctx.Units, ctx.Fluids != nullptr ? *ctx.Fluids : defaults};
  const UnitConverter& u = *ctx.Units;
  const NetworkJctQueries& q = JctQueriesOf(ctx);
  for (int16_t jx = 1; jx <= ctx.Junctions->JunctionCount(); ++jx) {
    CJctCommon& j = *ctx.Junctions->Junction(jx);
    const auto k = static_cast<std::size_t>(jx);
    j.FlowJct = 0.0f;
    switch (j.JctType) {
      case T::Branch: {
        const CJctBranch& b = *j.JBranch();
        if (b.BoundaryFlowType == 1 && b.BoundaryFlow() != 0.0f && IsSpecified(b.Fluidname) &&
            IsSpecified(b.BoundaryFlowUnits)) {
          j.FlowJct = u.MassFlowToLbmPerSecFactor(b.BoundaryFlowUnits) * b.BoundaryFlow();
          ctx.JctBoundaryTemperature[k] =
              b.BoundaryTempEnthFlag == 1
                  ? u.EnthalpyToBtuPerLbmFactor(b.BoundaryTemperatureUnits) * b.BoundaryTemperature
                  : w.Clamp(u.ConvertTemperature(b.BoundaryTemperature, b.BoundaryTemperatureUnits, "deg. R"));
          if (j.FlowJct != 0.0f) {
            w.Concentrations(jx, b.Fluidname);
            if (ctx.JctSourceConc.Valid(jx))
              for (int16_t s = 1; s <= ctx.SpeciesCount && ctx.JctSourceConc[k].Valid(s); ++s)
                ctx.JctSourceConc[k][static_cast<std::size_t>(s)] = j.OutputConc(s);
          }
        }
        break;
      }
      case T::Tank: {
        const CJctTank& t = *j.JTank();
        w.Pressures(j, t.SurfacePressure, t.SurfacePressureUnits);
        w.Temperatures(j, t.Temperature, t.TemperatureUnits, true);
        ctx.JctBalancesConcentration[k] = t.BalanceConcentration ? -1 : 0;
        w.Concentrations(jx, t.Fluidname);
        break;
      }
      case T::FlowKnown: {
        const CJctFlowKnown& f = *j.JFlowKnown();
        if (IsSpecified(f.FlowUnits)) {
          if (f.FlowType == 1) j.FlowJct = u.MassFlowToLbmPerSecFactor(f.FlowUnits) * f.Flow();
          if (f.Position() == 0) {
            const double t = w.Clamp(f.TemperatureSolver);
            ctx.JctBoundaryTemperature[k] = t;
            j.OutputTemperatureStag = j.OutputTemperatureStatic = t;
          } else {
            j.FlowJct = -j.FlowJct;
          }
        }
        w.Concentrations(jx, f.Fluidname);
        break;
      }
      case T::PressureKnown: {
        const CJctPressureKnown& p = *j.JPresKnown();
        w.Pressures(j, p.Pressure, p.PressureUnits);
        w.Temperatures(j, p.Temperature, p.TemperatureUnits, true);
        ctx.JctBoundaryTemperature[k] = j.OutputTemperatureStag;
        w.Concentrations(jx, p.Fluidname);
        ctx.JctBalancesConcentration[k] = p.BalanceConcentration ? -1 : 0;
        break;
      }
      case T::Valve:
        if (IsExitJunction(ctx, jx)) {
          w.Pressures(j, j.JValve()->BackPressure, j.JValve()->BackPressureUnits);
          w.Temperatures(j, j.JValve()->BackTemperature, j.JValve()->BackTemperatureUnits, false);
        }
        break;
      case T::Orifice:
        if (j.JOrifice() != nullptr && j.JOrifice()->ExitType()) {
          w.Pressures(j, j.JOrifice()->BackPressure, j.JOrifice()->BackPressureUnits);
          w.Temperatures(j, j.JOrifice()->BackTemperature, j.JOrifice()->BackTemperatureUnits, false);
        }
        break;
      case T::ControlValve: {
        ctx.HasSpecialStateJunctions = true;
        CJctControlValve& cv = *j.JControlValve();
        if (cv.ValveType == 2) {
          j.FlowJct = IsSpecified(cv.ControlUnits) ? u.MassFlowToLbmPerSecFactor(cv.ControlUnits) * cv.ControlValue : 0.0f;
          if (cv.ValveState() == 2) j.FlowJct = 0.0f;
        } else if (cv.ValveType == 0 || cv.ValveType == 1) {
          if (IsSpecified(cv.ControlUnits) && cv.ControlType != 0)
            cv.PrSet = u.ConvertPressure(cv.ControlValue, cv.ControlUnits, "psia");
          else if (!IsSpecified(cv.ControlUnits))
            cv.PrSet = 0.0f;
          if (cv.ValveState() == 0 && j.SpecialCondition() == 0) j.OutputPressureStag = j.OutputPressureStatic = cv.PrSet;
        }
        break;
      }
      case T::CheckValve:
        if (j.SpecialCondition() == 0) ctx.HasSpecialStateJunctions = true;
        break;
      case T::HeatExch: {
        CJctHeatExch& h = *j.JHeatExch();
        if (j.SpecialConditionSolver == 2) break;
        switch (h.HexType) {
          case 0: h.HexHeatRate = u.PowerToBtuPerSecFactor(h.HeatRateUnits) * h.HeatRate; break;
          case 7:
          case 8: h.DischargeTemperatureR = u.ConvertTemperature(h.HeatRate, h.HeatRateUnits, "deg. R"); break;
          case 10: h.TemperatureRiseR = u.GetUnitConversionFactor(26, h.HeatRateUnits, "Deg. R") * h.HeatRate; break;
          case 11: h.EnthalpyRise = u.EnthalpyToBtuPerLbmFactor(h.HeatRateUnits) * h.HeatRate; break;
          case 12:
            if (h.HeatRateCurveFitType == 1) {
              const float power = u.PowerToBtuPerSecFactor(h.HeatRateCurveUnits);
              for (int16_t c = 0; c < h.NumHeatRateCurveFitConsts; ++c) {
                float g = 0.0f;
                if (!FlowFactor(u, h.HeatRateFlowType, h.HeatRateFlowUnits, g)) continue;
                h.SetHeatRateCurveFitConstantSolver(c, power * h.HeatRateCurveFitConstant(c) / PowerOf(g, c));
              }
            } else if (h.HeatRateCurveFitType == 2) {
              PrepareRawDataSet(ctx, j, h.HeatRateRawDataFileName);
            }
            break;
          default: break;
        }
        break;
      }
      case T::Spray: {
        const CJctSpray& s = *j.JSpray();
        if (IsSpecified(s.ExitPressureUnits)) {
          if (s.ExitPressureType == 1) ctx.JctExitPressure[k] = u.ConvertPressure(s.ExitPressure, s.ExitPressureUnits, "psia");
        } else {
          ctx.JctExitPressure[k] = 0.0f;
        }
        w.Temperatures(j, s.ExitTemperature, s.ExitTemperatureUnits, true);
        j.OutputPressureStag = j.OutputPressureStatic = ctx.JctExitPressure[k];
        break;
      }
      case T::Compressor: {
        CJctCompressor& c = *j.JCompressor();
        c.PumpCQ = c.PumpCH = c.PumpCE = 1.0f;
        c.CompressorBaseDensity = c.AdjustCurveForDensity && IsSpecified(c.BaseFanDensityUnits)
                                      ? u.DensityToLbmPerCuFtFactor(c.BaseFanDensityUnits) * c.BaseFanDensity
                                      : -1.0f;
        const float d = c.DesignFlowHead();
        const std::string du = c.DesignFlowHeadUnits();
        const int16_t type = c.CompressorType();
        if (IsSpecified(du) && type >= 1 && type <= 4) {
          if (type == 1) j.FlowJct = u.VolumeFlowToCuFtPerSecFactor(du) * d * c.NumberParallelPumps();
          else if (type == 2) j.FlowJct = u.MassFlowToLbmPerSecFactor(du) * d * c.NumberParallelPumps();
          else if (type == 4) ctx.JctCurveConstsSolver[k][0] = u.PressureDiffToPsiFactor(du) * d * c.NumberSeriesPumps();
          else ctx.JctCurveConstsSolver[k][0] = u.LengthToFeetFactor(du) * d * c.NumberSeriesPumps();
          break;
        }
        if (!IsSpecified(c.PressureUnits) || !IsSpecified(c.FlowUnits)) break;
        if (const CCompressorConfiguration* cfg = c.CompConfig(c.CurrentConfig)) {
          if (cfg->CurveFitType == 2) {
            PrepareRawDataSet(ctx, j, cfg->RawDataFileName);
          } else {
            for (int16_t n = 0; n <= 4; ++n) {
              float g = 0.0f;
              if (!FlowFactor(u, c.FlowType, c.FlowUnits, g)) continue;
              const float value = cfg->CurveFitConstant(n);
              const float head = c.PressureType == 0 ? u.LengthToFeetFactor(c.PressureUnits) * value
                                                     : u.ConvertPressure(value, c.PressureUnits, "psia");
              ctx.JctCurveConstsSolver[k][static_cast<std::size_t>(n)] = head / PowerOf(g, n);
            }
          }
        }
        if (q.IsControlDischargePressureCompressor(j) || q.IsControlSuctionPressureCompressor(j)) {
          if (q.CompressorControlIfExceeded(j) > 0) {
            ctx.HasSpecialStateJunctions = true;
            q.SetCompressorControlling(j, false);
          } else {
            j.OutputPressureStag = j.OutputPressureStatic = c.CompressorControlPressure(0.0f);
          }
        }
        if (q.IsControlFlowCompressor(j)) {
          if (q.CompressorControlType(j) == 2) {
            j.FlowJct = c.CompressorControlFlow();
          } else if (q.CompressorControlType(j) == 1) {
            const double rho = c.OutputRhoStatic(1);
            j.FlowJct = static_cast<float>(c.CompressorControlFlowVol() * (rho > 0.0 ? rho : 0.07));
          }
        }
        break;
      }
      case T::ReliefValve: {
        ctx.HasSpecialStateJunctions = true;
        CJctReliefValve& r = *j.JReliefValve();
        if (IsSpecified(r.CrackPressureUnits)) {
          r.PrCrack = 0.0f;
          r.PrCrackDiff = 0.0f;
          if (r.CrackPressureType == 1) r.PrCrackDiff = u.PressureDiffToPsiFactor(r.CrackPressureUnits) * r.CrackPressure;
        }
        if (IsSpecified(r.BackPressureUnits)) {
          if (r.CrackPressureType == 1) ctx.JctExitPressure[k] = u.ConvertPressure(r.BackPressure, r.BackPressureUnits, "psia");
          if (r.ValveType == 2 && (j.SpecialConditionSolver == 2 || r.ValveState() == 0))
            j.OutputPressureStag = ctx.JctExitPressure[k];
        }
        break;
      }
      default: break;
    }
    if (j.ModelStatus == 1 || j.ModelStatus == 3 || j.ModelStatus == 4) j.FlowJct = 0.0f;
  }
}

}  // namespace korvi
