#include "output/pipes/pipe_output_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/pipes/optimization_view.h"
#include "output/pipes/pipe_result_services.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

CPipe& PipeOutputContext::Pipe(int16_t index) const { return *Pipes->Pipe(index); }
int32_t PipeOutputContext::PipeCount() const { return Pipes != nullptr ? Pipes->PipeCount() : 0; }

namespace {

constexpr double kFt2s2PerBtuLbm = 25036.849038259825;
// At or below -9e20: the pipe's own flow is taken.
constexpr double kNoFlowGiven = -1e21;

double NA() { return UndefinedValue(UndefinedKind::NotApplicable); }
double NoSolution() { return UndefinedValue(UndefinedKind::NoSolution); }
bool Defined(double v) { return std::isfinite(v) && !IsUndefined(v); }

//! a / b, or the "N/A" marker when b is 0 or the quotient is not finite.
double Divide(double a, double b) {
  if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) return NA();
  return Finite(a / b);
}

double Average(double a, double b) { return (a + b) * 0.5; }

// --------------------------------------------------------------- one call

struct Call {
  PipeOutputContext& ctx;
  OneBased<double>& values;
  int16_t param;
  const std::string& unit;
  int16_t sel;
  bool diaOption;
  bool convert;
  RowSource src;
  RowRange range;
  const UnitConverter& u;
  PipeResultServices& s;

  PipeRow Resolve(int32_t row, int16_t asParam) const {
    return ResolvePipeOutputRow(ctx, sel, row, asParam, src.TimeStep, src.ReadFromFile);
  }
  CPipe& P(int16_t i) const { return ctx.Pipe(i); }
  void Put(int32_t row, double v) { values[static_cast<std::size_t>(row)] = Finite(v); }

  //! The common pattern: a row with a pipe takes live(pipe) through step(),
  //! a row without one takes RowValue through rowStep().
  template <class Live, class Step, class RowStep>
  void Rows(Live live, Step step, RowStep rowStep) {
    for (int32_t i = range.First; i <= range.Last; ++i) {
      PipeRow r = Resolve(i, param);
      if (r.PipeIndex >= 1)
        Put(i, step(live(r.PipeIndex)));
      else
        Put(i, rowStep(r.RowValue));
    }
  }
  //! Factor family: both kinds of row through ByFactor.
  template <class Live>
  void FactorRows(float f, Live live) {
    auto step = [f](double v) { return ByFactor(v, f); };
    Rows(live, step, step);
  }
  //! Values without a unit: written as they are.
  template <class Live>
  void PlainRows(Live live) {
    auto same = [](double v) { return v; };
    Rows(live, same, same);
  }
  template <class Live>
  void PressureRows(Live live) {
    auto step = [this](double v) { return ByPressure(u, v, convert, unit); };
    Rows(live, step, step);
  }
  template <class Live>
  void TemperatureRows(Live live) {
    auto step = [this](double v) { return ByTemperature(u, v, convert, unit); };
    Rows(live, step, step);
  }
  //! The unit factor once per call; the factor routine runs only when converting.
  template <class F>
  float Factor(F factor) const {
    return convert ? factor() : 1.0f;
  }
};

//! "No Solution" for an end without a solution.
bool InletUnsolved(const CPipe& p) { return p.SolutionStatus == 8 || p.SolutionStatus == 10; }
bool OutletUnsolved(const CPipe& p) { return p.SolutionStatus == 8 || p.SolutionStatus == 9; }
bool AnyUnsolved(const CPipe& p) {
  return p.SolutionStatus == 8 || p.SolutionStatus == 9 || p.SolutionStatus == 10;
}

//! Reynolds number and friction factor at the mean static state.
struct FrictionState {
  float Re = 0.0f;
  float F = 0.0f;
};
FrictionState MeanFriction(const PipeOutputContext& ctx, int16_t pipe) {
  const CPipe& p = ctx.Pipe(pipe);
  double t = GetPipeStaticTemperature(ctx, pipe, 0);
  double pr = GetPipeStaticPressure(ctx, pipe, 0);
  FrictionState fs;
  fs.Re = static_cast<float>(ctx.Services->ReynoldsNumber(pipe, p.OutputFlowPipe, t, pr));
  fs.F = static_cast<float>(ctx.Services->FrictionFactor(pipe, fs.Re));
  return fs;
}

double FrictionLossFactor(const PipeOutputContext& ctx, int16_t pipe) {
  const CPipe& p = ctx.Pipe(pipe);
  FrictionState fs = MeanFriction(ctx, pipe);
  return Divide(static_cast<double>(fs.F) * p.LengthTotalFeet(), p.IDFeet(3));
}

double PropertyAt(const PipeOutputContext& ctx, int16_t pipe, int16_t loc, int which) {
  double t = GetPipeStaticTemperature(ctx, pipe, loc);
  double pr = GetPipeStaticPressure(ctx, pipe, loc);
  switch (which) {
    case 0: return ctx.Services->Viscosity(pipe, t, pr);
    case 1: return ctx.Services->Conductivity(pipe, t, pr);
    default: return ctx.Services->SpecificHeat(pipe, t, pr);
  }
}

float SonicAt(const PipeOutputContext& ctx, int16_t pipe, int16_t loc) {
  const CPipe& p = ctx.Pipe(pipe);
  return ctx.Services->SonicVelocity(pipe, GetPipeStaticTemperature(ctx, pipe, loc),
                                     GetPipeStaticPressure(ctx, pipe, loc), p.OutputZ(loc), p.OutputGamma(loc),
                                     p.OutputRg(loc));
}

double WallTemperature(const PipeOutputContext& ctx, int16_t pipe, int16_t which) {
  const CPipe& p = ctx.Pipe(pipe);
  const int16_t model = p.HeatTransferModel();
  if (model == 3) return NA();
  if ((which == 1 && InletUnsolved(p)) || (which == 2 && OutletUnsolved(p)) || (which == 0 && AnyUnsolved(p)))
    return NoSolution();
  if (model == 0 || model == 1) {
    if (which == 1) return p.OutputTemperatureStag(1);
    if (which == 2) return p.OutputTemperatureStag(2);
    return Average(p.OutputTemperatureStag(1), p.OutputTemperatureStag(2));
  }
  if (model == 2) {
    const CPipeWallHT* w = p.PipeWallHT();
    if (w == nullptr || w->NumSections() < 1) return NA();
    double t1 = w->TempProfile(1, 0);
    double t2 = w->TempProfile(1, w->NumSections());
    double v = which == 1 ? t1 : which == 2 ? t2 : Average(t1, t2);
    return v < 0.0 ? NA() : v;
  }
  return NA();
}

double SaturationOrMarker(const PipeOutputContext& ctx, int16_t pipe, int16_t end) {
  return static_cast<double>(ctx.Services->SaturationTemperature(pipe, 0, end));
}

// --------------------------------------------------------------- the cases

void FlowVelocityPressure(Call& c) {
  const UnitConverter& u = c.u;
  switch (c.param) {
    case 1: case 2: case 3: {
      const int16_t loc = c.param == 1 ? 1 : c.param == 2 ? 2 : 0;
      c.FactorRows(c.Factor([&] { return u.CuFtPerSecToVolumeFlowFactor(c.unit); }), [&](int16_t i) {
        return static_cast<double>(c.P(i).Area(3)) * c.s.PipeVelocity(i, loc);
      });
      return;
    }
    case 4: {
      float f = c.Factor([&] { return u.LbmPerSecToMassFlowFactor(c.unit); });
      const bool mixture = (c.ctx.Rows.FluidPropertyMethod == 2 || c.ctx.Rows.FluidPropertyMethod == 3) &&
                           c.ctx.ConcentrationsTracked;
      MixtureGuard guard(mixture ? c.ctx.Services : nullptr);
      for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
        PipeRow r = c.Resolve(i, c.param);
        if (r.PipeIndex >= 1) {
          if (mixture) {
            c.s.LoadPipeMixture(r.PipeIndex);
            f = c.Factor([&] { return u.LbmPerSecToMassFlowFactor(c.unit); });
          }
          c.Put(i, ByFactor(c.P(r.PipeIndex).OutputFlowPipe, f));
        } else {
          c.Put(i, ByFactor(r.RowValue, f));
        }
      }
      return;
    }
    case 5: case 6: case 7: {
      const int16_t loc = c.param == 5 ? 1 : c.param == 6 ? 2 : 0;
      c.FactorRows(c.Factor([&] { return u.FeetPerSecToVelocityFactor(c.unit); }),
                   [&](int16_t i) { return c.s.PipeVelocity(i, loc); });
      return;
    }
    case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: {
      static constexpr int16_t kMode[] = {1, 2, 7, 3, 4, 8, 5, 6};
      const int16_t mode = kMode[c.param - 8];
      c.PressureRows([&](int16_t i) { return static_cast<double>(GetPipePressureByMode(c.ctx, i, mode)); });
      return;
    }
    case 17: case 18: case 19: case 20: case 21: case 142: {
      float f = c.convert ? u.ConvertPressure(1.0f, "psid", c.unit) : 1.0f;
      c.FactorRows(f, [&](int16_t i) {
        if (c.param == 17) return GetPipePressureChangeSum(c.ctx, i, 10);
        if (c.param == 142)
          return -(GetPipePressureChangeSum(c.ctx, i, 18) + GetPipePressureChangeSum(c.ctx, i, 19));
        return -GetPipePressureChangeSum(c.ctx, i, c.param);
      });
      return;
    }
    case 22: case 23: {
      const float f =
          c.param == 23 ? c.Factor([&] { return u.PsiPerFtToPressureGradientFactor(c.unit); }) : 1.0f;
      auto live = [&](int16_t i) {
        double p01 = GetPipePressureByMode(c.ctx, i, 3);
        double p02 = GetPipePressureByMode(c.ctx, i, 4);
        if (!Defined(p01) || !Defined(p02)) return NoSolution();
        return c.param == 22 ? p01 - p02 : Divide(p01 - p02, c.P(i).LengthTotalFeet());
      };
      auto step = [&](double v) {
        if (!Defined(v) || !c.convert) return v;
        if (c.param == 22) return static_cast<double>(u.ConvertPressure(static_cast<float>(v), "psid", c.unit));
        return ByFactor(v, f);
      };
      c.Rows(live, step, step);
      return;
    }
    case 24: case 25: {
      c.FactorRows(c.Factor([&] { return u.PsiPerFtToPressureGradientFactor(c.unit); }), [&](int16_t i) {
        return Divide(-GetPipePressureChangeSum(c.ctx, i, c.param == 24 ? 24 : 21), c.P(i).LengthTotalFeet());
      });
      return;
    }
    default: return;
  }
}

void ThermalState(Call& c) {
  const UnitConverter& u = c.u;
  switch (c.param) {
    case 32: case 33: case 34: {
      const int16_t loc = c.param == 32 ? 1 : c.param == 33 ? 2 : 0;
      c.TemperatureRows([&](int16_t i) {
        const CPipe& p = c.P(i);
        if ((loc == 1 && InletUnsolved(p)) || (loc == 2 && OutletUnsolved(p)) || (loc == 0 && AnyUnsolved(p)))
          return NoSolution();
        return static_cast<double>(static_cast<float>(GetPipeStaticTemperature(c.ctx, i, loc)));
      });
      return;
    }
    case 35: case 36: case 37: {
      const int16_t loc = c.param == 35 ? 1 : c.param == 36 ? 2 : 0;
      c.TemperatureRows([&](int16_t i) {
        const CPipe& p = c.P(i);
        if ((loc == 1 && InletUnsolved(p)) || (loc == 2 && OutletUnsolved(p)) || (loc == 0 && AnyUnsolved(p)))
          return NoSolution();
        if (loc == 0) return Average(p.OutputTemperatureStag(1), p.OutputTemperatureStag(2));
        return p.OutputTemperatureStag(loc);
      });
      return;
    }
    case 38: case 152: {
      for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
        PipeRow r = c.Resolve(i, c.param);
        if (r.PipeIndex >= 1) {
          const CPipe& p = c.P(r.PipeIndex);
          double tin = c.param == 38 ? p.OutputTemperatureStag(1) : p.OutputTemperatureStatic(1);
          double tout = c.param == 38 ? p.OutputTemperatureStag(2) : p.OutputTemperatureStatic(2);
          if (c.convert) {
            float o = u.ConvertTemperature(static_cast<float>(tout), "", c.unit);
            float in = u.ConvertTemperature(static_cast<float>(tin), "", c.unit);
            c.Put(i, static_cast<double>(in) - static_cast<double>(o));
          } else {
            c.Put(i, tin - tout);
          }
        } else {
          c.Put(i, ByFactor(r.RowValue, c.Factor([&] { return u.DegFToTempDiffFactor(c.unit); })));
        }
      }
      return;
    }
    case 39: case 40: case 41: case 42: case 43: case 44: case 45: {
      c.FactorRows(c.Factor([&] { return u.BtuPerLbmToEnthalpyFactor(c.unit); }), [&](int16_t i) {
        const CPipe& p = c.P(i);
        switch (c.param) {
          case 39: return GetPipeStaticEnthalpy(c.ctx, i, 1);
          case 40: return GetPipeStaticEnthalpy(c.ctx, i, 2);
          case 41: return GetPipeStaticEnthalpy(c.ctx, i, 0);
          case 42: return p.OutputEnthalpyStag(1);
          case 43: return p.OutputEnthalpyStag(2);
          case 44: return Average(p.OutputEnthalpyStag(1), p.OutputEnthalpyStag(2));
          default: return p.OutputEnthalpyStag(1) - p.OutputEnthalpyStag(2);
        }
      });
      return;
    }
    case 50: case 51: case 52: case 53: case 54: case 55: {
      c.FactorRows(c.Factor([&] { return u.LbmPerCuFtToDensityFactor(c.unit); }), [&](int16_t i) {
        switch (c.param) {
          case 50: return c.s.PipeDensity(i, 1, kNoFlowGiven);
          case 51: return c.s.PipeDensity(i, 2, kNoFlowGiven);
          case 52: return c.s.PipeDensity(i, 0, kNoFlowGiven);
          case 53: return GetPipeStagnationDensity(c.ctx, i, 1);
          case 54: return GetPipeStagnationDensity(c.ctx, i, 2);
          default: return GetPipeStagnationDensity(c.ctx, i, 0);
        }
      });
      return;
    }
    case 59: case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: {
      const int which = c.param <= 61 ? 0 : c.param <= 64 ? 1 : 2;
      const int16_t loc = static_cast<int16_t>((c.param - 59) % 3 == 0 ? 1 : (c.param - 59) % 3 == 1 ? 2 : 0);
      float f = 1.0f;
      if (which == 0) f = c.Factor([&] { return u.LbmPerSecFtToViscosityFactor(c.unit); });
      if (which == 1) f = c.Factor([&] { return u.BtuPerHrFtRToConductivityFactor(c.unit); });
      if (which == 2) f = c.Factor([&] { return u.BtuPerLbmRToSpecificHeatFactor(c.unit); });
      c.FactorRows(f, [&](int16_t i) {
        if (which == 0 && loc == 0) return Average(PropertyAt(c.ctx, i, 1, 0), PropertyAt(c.ctx, i, 2, 0));
        return static_cast<double>(static_cast<float>(PropertyAt(c.ctx, i, loc, which)));
      });
      return;
    }
    default: return;
  }
}

void HeatAndNumbers(Call& c) {
  const UnitConverter& u = c.u;
  switch (c.param) {
    case 69: case 70: {
      const float f = c.param == 69 ? c.Factor([&] { return u.BtuPerSecToPowerFactor(c.unit); })
                                    : c.Factor([&] { return u.BtuPerSecSqFtToHeatFluxFactor(c.unit); });
      c.FactorRows(f, [&](int16_t i) {
        const CPipe& p = c.P(i);
        double q = GetPipeHeatRate(c.ctx, i);
        if (c.param == 69) return q;
        return Divide(q, static_cast<double>(p.LengthTotalFeet()) * p.Perimeter(3) * p.HTAreaRatio);
      });
      return;
    }
    case 71: case 72: case 73: {
      const int16_t which = c.param == 71 ? 1 : c.param == 72 ? 2 : 0;
      c.TemperatureRows([&](int16_t i) { return WallTemperature(c.ctx, i, which); });
      return;
    }
    case 75: case 76: case 77: {
      c.FactorRows(c.Factor([&] { return u.FeetPerSecToVelocityFactor(c.unit); }), [&](int16_t i) {
        if (c.param == 75) return static_cast<double>(SonicAt(c.ctx, i, 1));
        if (c.param == 76) return static_cast<double>(SonicAt(c.ctx, i, 2));
        return (static_cast<double>(SonicAt(c.ctx, i, 1)) + SonicAt(c.ctx, i, 2)) * 0.5;
      });
      return;
    }
    case 78: case 79: {
      c.FactorRows(c.Factor([&] { return u.BtuPerSecToPowerFactor(c.unit); }), [&](int16_t i) {
        const CPipe& p = c.P(i);
        return p.OutputEnthalpyStag(c.param == 78 ? 1 : 2) * p.OutputFlowPipe;
      });
      return;
    }
    case 80: {
      c.FactorRows(c.Factor([&] { return u.BtuPerHrSqFtRToConvectionFactor(c.unit); }), [&](int16_t i) {
        const CPipe& p = c.P(i);
        if (p.HeatTransferModel() != 2) return 0.0;
        double pr = GetPipeStaticPressure(c.ctx, i, 0);
        double t = c.ctx.NusseltCorrelation == 1
                       ? Average(p.OutputTemperatureStag(1), p.OutputTemperatureStag(2))
                       : GetPipeStaticTemperature(c.ctx, i, 0);
        double h = c.s.InternalConvectionCoef(i, p.OutputFlowPipe, t, pr);
        return h < 0.0 ? NA() : h;
      });
      return;
    }
    case 81: {
      c.FactorRows(c.Factor([&] { return u.BtuPerHrSqFtRToConvectionFactor(c.unit); }), [&](int16_t i) {
        if (c.P(i).HeatTransferModel() != 2) return NA();
        return static_cast<double>(GetPipeOverallConvectionCoef(c.ctx, i));
      });
      return;
    }
    case 83: case 84: case 85: case 93: case 94: case 95: case 96: case 97: case 98: {
      c.PlainRows([&](int16_t i) {
        const CPipe& p = c.P(i);
        double v1 = 0, v2 = 0;
        if (c.param <= 85) { v1 = p.OutputMachNumber(1); v2 = p.OutputMachNumber(2); }
        else if (c.param <= 95) { v1 = p.OutputZ(1); v2 = p.OutputZ(2); }
        else { v1 = p.OutputGamma(1); v2 = p.OutputGamma(2); }
        const int k = (c.param == 83 || c.param == 93 || c.param == 96) ? 1
                      : (c.param == 84 || c.param == 94 || c.param == 97) ? 2 : 0;
        return k == 1 ? v1 : k == 2 ? v2 : Average(v1, v2);
      });
      return;
    }
    case 86: {
      c.PlainRows([&](int16_t i) {
        if (c.P(i).OutputFlowPipe == 0.0) return 0.0;
        return static_cast<double>(MeanFriction(c.ctx, i).F);
      });
      return;
    }
    case 87: case 88: case 89: {
      const int16_t loc = c.param == 87 ? 1 : c.param == 88 ? 2 : 0;
      c.PlainRows([&](int16_t i) {
        return c.s.ReynoldsNumber(i, std::fabs(c.P(i).OutputFlowPipe), GetPipeStaticTemperature(c.ctx, i, loc),
                                  GetPipeStaticPressure(c.ctx, i, loc));
      });
      return;
    }
    default: return;
  }
}

float MonetaryOrObjectiveFactor(Call& c, int16_t catalogueEntry, OutputParamArray& catalogue) {
  const OptimizationView* opt = c.ctx.Optimization;
  const int32_t category = opt != nullptr ? opt->ObjectiveCategory() : 10;
  float f = 1.0f;
  if (category == 11) {
    if (c.convert && c.ctx.Cost != nullptr && catalogue.Valid(catalogueEntry)) {
      std::string units = catalogue[static_cast<std::size_t>(catalogueEntry)].Units;
      f = c.ctx.Cost->GetNonMonetaryUnitFactor(opt->FirstObjectiveCostType(), units);
    }
  } else if (category == 10) {
    if (c.ctx.UnitPrefs != nullptr && IsUnitInFamily(*c.ctx.UnitPrefs, UnitFamilyIndex::Monetary, c.unit)) {
      if (c.convert) f = c.u.DollarsToMonetaryFactor(c.unit);
    } else {
      const std::string preferred =
          c.ctx.UnitPrefs != nullptr ? c.ctx.UnitPrefs->PreferredUnits[UnitFamilyIndex::Monetary] : "U.S. Dollars";
      if (c.convert) f = c.u.DollarsToMonetaryFactor(preferred);
      if (catalogue.Valid(catalogueEntry)) catalogue[static_cast<std::size_t>(catalogueEntry)].Units = preferred;
    }
  }
  return f;
}

void LossesGeometryDesign(Call& c) {
  const UnitConverter& u = c.u;
  switch (c.param) {
    case 99: case 100: case 101: {
      for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
        PipeRow r = c.Resolve(i, c.param == 100 ? 100 : 99);
        if (r.PipeIndex >= 1) {
          const CPipe& p = c.P(r.PipeIndex);
          if (p.OutputFlowPipe == 0.0) { c.Put(i, 0.0); continue; }
          double fld = c.param == 100 ? 0.0 : FrictionLossFactor(c.ctx, r.PipeIndex);
          double k = c.param == 99 ? 0.0 : static_cast<double>(GetPipeAddLossK(c.ctx, r.PipeIndex));
          if (!Defined(fld)) { c.Put(i, fld); continue; }
          c.Put(i, fld + k);
        } else if (c.param == 101) {
          // The total is not stored: the stored friction factor plus the stored K.
          const float fld = static_cast<float>(r.RowValue);
          PipeRow r2 = c.Resolve(i, 100);
          if (IsUndefined(fld)) c.Put(i, r.RowValue);
          else if (IsUndefined(r2.RowValue)) c.Put(i, r2.RowValue);
          else c.Put(i, static_cast<double>(fld) + r2.RowValue);
        } else {
          c.Put(i, r.RowValue);
        }
      }
      return;
    }
    case 102: case 103: case 130: case 131: {
      c.FactorRows(c.Factor([&] { return u.FeetToLengthFactor(c.unit); }), [&](int16_t i) {
        const CPipe& p = c.P(i);
        if (c.param == 102) return static_cast<double>(p.LengthTotalFeet());
        if (c.param == 103) return p.IDFeet(c.diaOption ? 0 : 3);
        if (c.param == 130) return static_cast<double>(p.BeginElevFeet());
        return static_cast<double>(p.LengthSegmentEndElevFeet(p.NumLengthSegments()));
      });
      return;
    }
    case 104: {
      float f = 1.0f;
      if (c.convert) {
        if (IsSpecified(c.unit))
          f = u.SqFeetToAreaFactor(c.unit);
        else
          f = u.SqFeetToAreaFactor(c.ctx.UnitPrefs != nullptr ? c.ctx.UnitPrefs->PreferredUnits[UnitFamilyIndex::Area]
                                                              : std::string("feet2"));
      }
      c.FactorRows(f, [&](int16_t i) { return static_cast<double>(c.P(i).Area(c.diaOption ? 0 : 3)); });
      return;
    }
    case 107: {
      c.TemperatureRows([&](int16_t i) {
        const CPipe& p = c.P(i);
        return p.HeatTransferModel() == 2 ? static_cast<double>(p.AmbientTemperatureDegR()) : NA();
      });
      return;
    }
    case 121: {
      const float f = MonetaryOrObjectiveFactor(c, 121, c.ctx.Catalogues->PipeOutputParams);
      c.FactorRows(f, [&](int16_t i) {
        const CPipe& p = c.P(i);
        return p.OptimizeFlag < 1 ? NA() : p.CostTypeAmount(0);
      });
      return;
    }
    case 123: case 124: {
      const int16_t end = c.param == 123 ? 1 : 2;
      c.TemperatureRows([&](int16_t i) { return SaturationOrMarker(c.ctx, i, end); });
      return;
    }
    case 125: case 126: {
      const int16_t end = c.param == 125 ? 1 : 2;
      c.FactorRows(c.Factor([&] { return u.DegFToTempDiffFactor(c.unit); }), [&](int16_t i) {
        double ts = SaturationOrMarker(c.ctx, i, end);
        if (!Defined(ts)) return ts;
        return static_cast<double>(static_cast<float>(GetPipeStaticTemperature(c.ctx, i, end) - ts));
      });
      return;
    }
    case 128: {
      c.FactorRows(c.Factor([&] { return u.SecondsToTimeFactor(c.unit); }), [&](int16_t i) {
        const CPipe& p = c.P(i);
        if (p.OutputFlowPipe == 0.0) return 0.0;
        double vm = c.s.PipeVelocity(i, 0);
        double vi = c.s.PipeVelocity(i, 1);
        return Divide(p.LengthTotalFeet(), (vm + vi) / 2.0);
      });
      return;
    }
    case 129: {
      c.FactorRows(c.Factor([&] { return u.FeetToLengthFactor(c.unit); }), [&](int16_t i) {
        const CPipe& p = c.P(i);
        FrictionState fs = MeanFriction(c.ctx, i);
        if (fs.F == 0.0f || p.OutputFlowPipe == 0.0) return 0.0;
        double k = GetPipeAddLossK(c.ctx, i);
        return p.LengthTotalFeet() + Divide(k * p.IDFeet(3), fs.F);
      });
      return;
    }
    case 132: case 133: case 134: {
      c.PlainRows([&](int16_t i) {
        const CPipe& p = c.P(i);
        return static_cast<double>(c.param == 132 ? p.DesignFactor
                                   : c.param == 133 ? p.DesignFactorLosses : p.DesignFactorHeatTransfer);
      });
      return;
    }
    case 135: case 136: case 137: {
      const float f = c.Factor([&] { return u.CuFtPerLbmToSpecificVolumeFactor(c.unit); });
      const int16_t loc = c.param == 135 ? 1 : c.param == 136 ? 2 : 0;
      const int16_t densityParam = static_cast<int16_t>(c.param - 85);
      for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
        PipeRow r = c.Resolve(i, densityParam);
        double rho = r.PipeIndex >= 1 ? c.s.PipeDensity(r.PipeIndex, loc, kNoFlowGiven) : r.RowValue;
        c.Put(i, Defined(rho) && rho > 0.0 ? Divide(f, rho) : NA());
      }
      return;
    }
    case 139: {
      const float f = c.Factor([&] { return u.LbmToMassFactor(c.unit); });
      const bool steady = c.ctx.Scenarios().AnalysisType == 1;
      for (int32_t i = c.range.First; i <= c.range.Last; ++i) {
        PipeRow r = c.Resolve(i, c.param);
        if (steady) c.Put(i, NA());
        else if (c.src.TimeStep == 0) c.Put(i, 0.0);
        else if (r.PipeIndex >= 1) c.Put(i, ByFactor(c.P(r.PipeIndex).OutputFlowAccPipe, f));
        else c.Put(i, ByFactor(r.RowValue, f));
      }
      return;
    }
    case 143: case 144: case 145: {
      c.PlainRows([&](int16_t i) {
        const CPipe& p = c.P(i);
        return static_cast<double>(c.param == 143 ? p.ModelStatus
                                   : c.param == 144 ? p.SolutionStatus : p.SpecialConditionSolver);
      });
      return;
    }
    default: return;
  }
}

bool HasCase(int16_t n) {
  if (n < 1 || n > 152) return false;
  if (n == 16 || (n >= 26 && n <= 31) || (n >= 46 && n <= 49) || (n >= 56 && n <= 58) || n == 68 || n == 74 ||
      n == 82 || (n >= 90 && n <= 92) || n == 105 || n == 106 || (n >= 108 && n <= 120) || n == 122 || n == 127 ||
      n == 138 || n == 140 || n == 141 || (n >= 146 && n <= 151))
    return false;
  return true;
}

}  // namespace

PipeRow ResolvePipeOutputRow(const PipeOutputContext& ctx, int16_t rowSelector, int32_t row, int16_t paramNumber,
                             int32_t timeStep, bool fromResultsFile) {
  ResolvedRow r = ResolveOutputRow(ctx.Rows, PipeRowKind(ctx.Rows), rowSelector, row, nullptr, paramNumber, timeStep,
                                   fromResultsFile);
  PipeRow out;
  out.PipeIndex = r.ObjectIndex;
  out.RowValue = r.StoredValue;
  // A live row needs a live pipe.
  if (out.PipeIndex >= 1 && (ctx.Pipes == nullptr || ctx.Pipes->Pipe(out.PipeIndex) == nullptr)) {
    out.PipeIndex = 0;
    out.RowValue = NA();
  }
  return out;
}

void GetPipeOutputValues(PipeOutputContext& ctx, OneBased<double>& values, int16_t paramNumber,
                         const std::string& unitName, int16_t rowSelector, bool diameterOption, bool convertUnits,
                         int32_t timeStep, bool fromResultsFile, int16_t callerWindow) {
  const OutputScenarioSet& sc = ctx.Scenarios();
  Call c{ctx,
         values,
         paramNumber,
         unitName,
         rowSelector,
         diameterOption,
         convertUnits,
         ResolveRowSource(sc, rowSelector, timeStep, fromResultsFile, callerWindow),
         ResolveRowRange(rowSelector, ctx.Rows.Maps != nullptr ? &ctx.Rows.Maps->Pipes : nullptr, ctx.PipeCount()),
         *ctx.Units,
         *ctx.Services};
  if (c.range.Last < c.range.First) return;
  if (!HasCase(paramNumber)) {
    for (int32_t i = c.range.First; i <= c.range.Last; ++i) c.Put(i, NA());
    return;
  }
  if (paramNumber <= 25 || paramNumber == 142) FlowVelocityPressure(c);
  else if (paramNumber <= 67 || paramNumber == 152) ThermalState(c);
  else if (paramNumber <= 98) HeatAndNumbers(c);
  else LossesGeometryDesign(c);
}

double GetPipeStaticTemperature(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  auto end = [&](int16_t l) {
    return ctx.Services->StaticTemperatureFromStagnation(pipeIndex, p.OutputTemperatureStag(l),
                                                         p.OutputPressureStatic(l), p.OutputMachNumber(l),
                                                         p.OutputGamma(l), p.OutputRg(l));
  };
  double t = location > 0 ? end(location) : (end(1) + end(2)) * 0.5;
  return ctx.Services->ClampTemperatureToFluidRange(t);
}

double GetPipeStaticPressure(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  if (location > 0)
    return ctx.Services->StaticPressureFromStagnation(pipeIndex, p.OutputPressureStag(location),
                                                      p.OutputMachNumber(location), p.OutputGamma(location),
                                                      p.OutputRg(location), p.OutputTemperatureStag(location),
                                                      p.OutputTemperatureStatic(location));
  auto ideal = [&](int16_t l) {
    return ctx.Services->StaticPressureFromStagnation(-1, p.OutputPressureStag(l), p.OutputMachNumber(l),
                                                      p.OutputGamma(l), p.OutputRg(l), 0.0, 0.0);
  };
  return (ideal(1) + ideal(2)) * 0.5;
}

float GetPipePressureByMode(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t mode) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  const float p01 = static_cast<float>(p.OutputPressureStag(1));
  const float p02 = static_cast<float>(p.OutputPressureStag(2));
  auto staticEnd = [&](int16_t l, float p0) {
    return static_cast<float>(ctx.Services->StaticPressureFromStagnation(
        pipeIndex, p0, p.OutputMachNumber(l), p.OutputGamma(l), p.OutputRg(l), p.OutputTemperatureStag(l),
        p.OutputTemperatureStatic(l)));
  };
  const float ps1 = staticEnd(1, p01);
  const float ps2 = staticEnd(2, p02);
  const float noSol = UndefinedValueSingle(UndefinedKind::NoSolution);
  const int16_t s = p.SolutionStatus;
  switch (mode) {
    case 1: case 3: return (s != 10 && s != 8) ? (mode == 1 ? ps1 : p01) : noSol;
    case 2: case 4: return (s != 8 && s != 9) ? (mode == 2 ? ps2 : p02) : noSol;
    case 7: case 8:
      if (s == 8 || s == 9 || s == 10) return noSol;
      return mode == 7 ? (ps2 + ps1) * 0.5f : (p01 + p02) * 0.5f;
    case 5: case 6:
      if (s == 8) return noSol;
      if (s == 10) return p02;
      if (s == 9) return p01;
      if (mode == 5) return std::max(ps1, ps2);
      if (IsUndefined(ps1)) return ps2;
      if (IsUndefined(ps2)) return ps1;
      return std::min(ps1, ps2);
    default: return 0.0f;
  }
}

double GetPipePressureChangeSum(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t code) {
  const PipeResultServices& s = *ctx.Services;
  const int32_t n = s.PipeSegmentCount(pipeIndex);
  if (code == 10) {
    if (n < 0) return 0.0;
    double d = static_cast<double>(s.StationValue(0, pipeIndex, StationField::StaticPressure)) -
               s.StationValue(n, pipeIndex, StationField::StaticPressure);
    return ctx.Pipe(pipeIndex).OutputFlowPipe < 0.0 ? -d : d;
  }
  int field = -1;
  if (code == 18 || code == 24) field = StationField::DPFriction;
  if (code == 19) field = StationField::DPComponents;
  if (code == 20) field = StationField::DPAcceleration;
  if (code == 21) field = StationField::DPGravity;
  if (field < 0 || n < 1) return 0.0;
  double sum = 0.0;
  for (int32_t k = 1; k <= n; ++k) sum += s.StationValue(k, pipeIndex, field);
  return sum;
}

double GetPipeStaticEnthalpy(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location) {
  auto end = [&](int16_t l) {
    double v = ctx.Services->PipeVelocity(pipeIndex, l);
    return ctx.Services->PipeStagnationEnthalpy(pipeIndex, l) - v * v * (0.5 / kFt2s2PerBtuLbm);
  };
  return location > 0 ? end(location) : (end(1) + end(2)) * 0.5;
}

double GetPipeStagnationDensity(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  auto end = [&](int16_t l) {
    double g = p.OutputGamma(l);
    double m = p.OutputMachNumber(l);
    double rho = ctx.Services->PipeDensity(pipeIndex, l, kNoFlowGiven);
    if (g == 1.0) return Finite(rho * std::exp(0.5 * m * m));  // the isothermal limit
    return Finite(rho * std::pow(1.0 + (g - 1.0) / 2.0 * m * m, 1.0 / (g - 1.0)));
  };
  return location > 0 ? end(location) : (end(1) + end(2)) * 0.5;
}

float GetPipeHeatRate(const PipeOutputContext& ctx, int16_t pipeIndex) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  if (p.HeatTransferModel() == 0) return 0.0f;
  if (p.SinePipe != 0.0f && ctx.Gravity != 0.0f) {
    double e = 0.0;
    if (ctx.Junctions != nullptr)
      if (const CJctCommon* j = ctx.Junctions->Junction(p.JctIndexAtPipeEnd(1))) e = j->JctElevation(1);
    double a = ctx.AccelerationSource == 0 ? ctx.Gravity : 0.0;
    const PipeResultServices& s = *ctx.Services;
    const int32_t n = s.PipeSegmentCount(pipeIndex);
    float q = 0.0f;
    for (int32_t i = 0; i <= n - 1; ++i) {
      const float x0 = s.StationValue(i, pipeIndex, StationField::Distance);
      const float x1 = s.StationValue(i + 1, pipeIndex, StationField::Distance);
      if (ctx.AccelerationSource == 1) {
        const double r = p.SinePipe * ((x0 + x1) * 0.5f) + e;
        const double w = std::fabs(ctx.Gravity) * 6.2831854 / 60.0;
        a = -(w * w * r / 32.17404);
      }
      const float dh = s.StationValue(i + 1, pipeIndex, StationField::StagEnthalpy) -
                       s.StationValue(i, pipeIndex, StationField::StagEnthalpy);
      const float dz = (x1 - x0) * p.SinePipe;
      q = static_cast<float>(q + (a * dz * 32.17404 / kFt2s2PerBtuLbm + dh) * p.OutputFlowPipe);
    }
    return q;
  }
  return static_cast<float>((p.OutputEnthalpyStag(2) - p.OutputEnthalpyStag(1)) * p.OutputFlowPipe);
}

float GetPipeOverallConvectionCoef(const PipeOutputContext& ctx, int16_t pipeIndex) {
  const CPipe& p = ctx.Pipe(pipeIndex);
  const PipeResultServices& s = *ctx.Services;
  float sum = 0.0f;
  for (int32_t i = 1; i <= p.NumCompSections; ++i)
    sum += (s.StationValue(i, pipeIndex, StationField::Distance) -
            s.StationValue(i - 1, pipeIndex, StationField::Distance)) *
           s.StationValue(i, pipeIndex, StationField::OverallConvection);
  return static_cast<float>(Divide(sum, p.LengthTotalFeet()));
}

float GetPipeAddLossK(const PipeOutputContext& ctx, int16_t pipeIndex) {
  CPipe& p = ctx.Pipe(pipeIndex);
  return p.DesignFactorLosses * p.AddLossK(true);
}

}  // namespace korvi
