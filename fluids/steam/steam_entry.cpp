// The entry CalcSteamProperties, the conversion of its inputs and outputs and
// the range test of saturation inputs.
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/support/sentinels.h"
#include "fluids/steam/steam_engine.h"
#include "fluids/steam/steam_equations.h"

namespace korvi::steam {

namespace {

constexpr double kT623 = 623.15;
constexpr double kP623 = 16.529;
constexpr double kTMin = 273.15;
constexpr double kT1073 = 1073.15;
//! Allowance on the saturation temperature when a backward equation's input
//! is checked against its region: the saturated states that decided the
//! region come from a search that meets the pressure to 1e-4 (relative).
constexpr double kBoundaryAllowanceK = 0.05;

}  // namespace

SteamEngine::SteamEngine(AppContext* context, std::shared_ptr<SteamUnits> units)
    : context_(context), units_(std::move(units)) {
  if (!units_) units_ = std::make_shared<UnitConverterSteamUnits>(context);
}

SteamUnits& SteamEngine::Units() { return *units_; }

void SteamEngine::EntryMessage(const std::string& text) {
  if (!context_) return;
  ShowMessage(*context_, text, msg::Exclamation);
}

// ------------------------------------------------------------ units

double SteamEngine::SteamValueToSI(int16_t code, double value, const std::string& unit) {
  using LD = long double;
  switch (code) {
    case prop::Pressure:
      return Units().ConvertPressure(static_cast<float>(value), unit, "MPa");
    case prop::Temperature:
      return Units().ConvertTemperature(static_cast<float>(value), unit, "deg. K");
    case prop::Enthalpy: {
      const float a = Units().EnthalpyToBtuPerLbmFactor(unit);
      const float b = Units().BtuPerLbmToEnthalpyFactor("kJ/kg");
      return static_cast<double>(static_cast<LD>(a) * value * b);
    }
    case prop::Density: {
      const float a = Units().DensityToLbmPerCuFtFactor(unit);
      const float b = Units().LbmPerCuFtToDensityFactor("kg/m3");
      return static_cast<double>(static_cast<LD>(a) * value * b);
    }
    case prop::Entropy: {
      const float a = Units().SpecificHeatToBtuPerLbmRFactor(unit);
      const float b = Units().BtuPerLbmRToSpecificHeatFactor("kJ/kg-K");
      return static_cast<double>(static_cast<LD>(a) * value * b);
    }
    case prop::Quality: {
      const float a = Units().PercentToDecimalFactor(unit);
      return static_cast<double>(static_cast<LD>(a) * value);
    }
    default:
      return value;
  }
}

float SteamEngine::SteamValueFromSI(float value, int16_t code) {
  using LD = long double;
  const LD v = value;
  switch (code) {
    case prop::Pressure:
      return static_cast<float>(v * 145.0377L);
    case prop::Temperature:
      return static_cast<float>(v * 1.8L);
    case prop::Density:
      return static_cast<float>(v * 0.06242796548856326L);
    case prop::Enthalpy:
    case prop::InternalEnergy:
      return static_cast<float>(v * 0.94781712L / 2.204623L);
    case prop::Entropy:
    case prop::Cp:
    case prop::Cv:
      return static_cast<float>(v * 0.94781712L / 2.204623L / 1.8L);
    case prop::Viscosity:
      return static_cast<float>(v * 0.6719690688969898L);
    case prop::Conductivity:
      return static_cast<float>(v * 0.00094781712L * 3600.0L / 1.8L / 3.28084L);
    case prop::SoundSpeed:
      return static_cast<float>(v * 3.28084L);
    default:
      return value;
  }
}

bool SteamEngine::SteamInputOutOfRange(int16_t code, double value, int16_t side) {
  double lo;
  double hi;
  int16_t ecode;
  const double vCrit = 1.0 / 322.0;
  double v = code == prop::Density ? 1.0 / value : value;
  switch (code) {
    case prop::Pressure:
      lo = 0.0006112;
      hi = 22.064;
      ecode = err::SatPressureRange;
      break;
    case prop::Temperature:
      lo = 273.15;
      hi = 647.096;
      ecode = err::SatTemperatureRange;
      break;
    case prop::Enthalpy:
      if (side == side::Liquid) {
        lo = -0.042;
        hi = 2087.5;
      } else if (side == side::Vapour) {
        lo = 2087.5;
        hi = 2803.3;
      } else {
        return false;
      }
      ecode = err::SatEnthalpyRange;
      break;
    case prop::Density:
    case prop::SpecificVolume:
      if (side == side::Liquid) {
        lo = 0.0010002;
        hi = vCrit;
      } else if (side == side::Vapour) {
        lo = vCrit;
        hi = 206.14;
      } else {
        return false;
      }
      ecode = code == prop::Density ? err::SatDensityRange : err::SatVolumeRange;
      break;
    case prop::Entropy:
      if (side == side::Liquid) {
        lo = -0.0002;
        hi = 4.41202148223476;
      } else if (side == side::Vapour) {
        lo = 4.41202148223476;
        hi = 9.1558;
      } else {
        return false;
      }
      ecode = err::SatEntropyRange;
      break;
    default:
      return false;
  }
  if (code == prop::Pressure || code == prop::Temperature) {
    // Pressures and temperatures reach the module as 32-bit values converted
    // from the caller's unit, so a limit given exactly (32 deg. F, 0.6112 kPa,
    // the critical point) arrives a few 32-bit steps to either side of it:
    // the limits are compared at that precision.
    if (InputBelowLimit(v, lo) || InputAboveLimit(v, hi)) {
      errorCode_ = ecode;
      return true;
    }
    return false;
  }
  if (!(v >= lo) || v > hi) {
    errorCode_ = ecode;
    return true;
  }
  return false;
}

// ------------------------------------------------------------ helpers

bool SteamEngine::BackwardValueInRange(int16_t region, double p, int16_t code, double value) {
  auto f = [&](int16_t r, double T) { return SteamPropertyByCode(code, side::State, r, p, T, 0.0, 0.0); };
  double lo;
  double hi;
  if (region == 1) {
    lo = f(1, kTMin);
    const double Thi = p <= kP623 ? std::min(SteamSatTemperature(p) + kBoundaryAllowanceK, kT623) : kT623;
    hi = f(1, Thi);
  } else if (region == 2) {
    const double Tlo = p <= kP623 ? SteamSatTemperature(p) - kBoundaryAllowanceK : SteamB23Temperature(p);
    lo = f(2, Tlo);
    hi = f(2, kT1073);
  } else if (region == 3) {
    lo = f(1, kT623);
    hi = f(2, SteamB23Temperature(p));
  } else {
    return false;
  }
  return value >= lo && value <= hi;
}

bool SteamEngine::StateInRegion(int16_t region, double p, double T) {
  const double pTol = 1e-4 * p;
  switch (region) {
    case 1:
      if (!(T >= kTMin - kBoundaryAllowanceK && T <= kT623 + kBoundaryAllowanceK) || !(p <= 100.0 + pTol)) return false;
      return T > kT623 - kBoundaryAllowanceK || p >= SteamSatPressure(T) - pTol;
    case 2: {
      if (!(p > 0.0 && p <= 100.0 + pTol) || !(T <= kT1073 + kBoundaryAllowanceK)) return false;
      const double Tlow = p <= kP623 ? SteamSatTemperature(p) : SteamB23Temperature(p);
      return T >= Tlow - kBoundaryAllowanceK;
    }
    case 3:
      return p > 0.0 && p <= 100.0 + pTol && T >= kT623 - kBoundaryAllowanceK &&
             T <= SteamB23Temperature(std::min(p, 100.0)) + kBoundaryAllowanceK;
    case 5:
      return p > 0.0 && p <= 10.0 + pTol && T >= kT1073 - kBoundaryAllowanceK && T <= 2273.15 + kBoundaryAllowanceK;
    default:
      return true;
  }
}

// ------------------------------------------------------------ entry

double SteamEngine::InputToSI(int16_t code, double value, const InputUnit& unit) {
  if (unit.name) return SteamValueToSI(code, value, *unit.name);
  // The internal units, converted as the units of measure convert psia to
  // MPa and deg. R to deg. K (markers of undefined values pass unchanged).
  const float v = static_cast<float>(value);
  if (v < UndefinedValueSingle(UndefinedKind::NoValue, true)) return v;
  switch (code) {
    case prop::Pressure:
      return static_cast<float>(static_cast<double>(v) / static_cast<double>(145.0377f));
    case prop::Temperature:
      return static_cast<float>(static_cast<double>(v) / 1.8);
    default:
      return value;
  }
}

void SteamEngine::CalcSteamProperties(int16_t code1, double value1, std::string unit1, int16_t code2,
                                      double value2, std::string unit2, int16_t outputCount,
                                      std::span<const int16_t> outputCodes,
                                      std::span<double> outputValues, int32_t requiredPhase,
                                      int16_t& status) {
  Calculate(code1, value1, InputUnit{&unit1}, code2, value2, InputUnit{&unit2}, outputCount, outputCodes,
            outputValues, requiredPhase, status);
}

void SteamEngine::CalcSteamPropertiesPT(double psia, double degR, int16_t outputCount,
                                        std::span<const int16_t> outputCodes, std::span<double> outputValues,
                                        int32_t requiredPhase, int16_t& status) {
  Calculate(prop::Pressure, psia, InputUnit{}, prop::Temperature, degR, InputUnit{}, outputCount, outputCodes,
            outputValues, requiredPhase, status);
}

void SteamEngine::Calculate(int16_t code1, double value1, InputUnit unit1, int16_t code2, double value2,
                            InputUnit unit2, int16_t outputCount, std::span<const int16_t> outputCodes,
                            std::span<double> outputValues, int32_t requiredPhase, int16_t& status) {
  // Reset.
  loadedRegion_ = 0;
  errorFlag_ = false;
  errorCode_ = 0;
  forcedToVapour_ = false;
  status = status::Ok;

  // The lower code first.
  if (code1 > code2) {
    std::swap(code1, code2);
    std::swap(value1, value2);
    std::swap(unit1, unit2);
  }
  // A negative pressure is taken as 0.1 in its unit.
  if (code1 == prop::Pressure && value1 < 0.0) value1 = 0.1;

  // Saturation call or not.
  bool saturationCall = true;
  int16_t side = side::State;
  double x;
  if (code1 == prop::SaturatedLiquid || code2 == prop::SaturatedLiquid) {
    side = side::Liquid;
    x = 0.0;
  } else if (code1 == prop::SaturatedVapour || code2 == prop::SaturatedVapour) {
    side = side::Vapour;
    x = 1.0;
  } else if (code1 == prop::Quality) {
    x = InputToSI(code1, value1, unit1);
  } else if (code2 == prop::Quality) {
    x = InputToSI(code2, value2, unit2);
  } else {
    saturationCall = false;
    x = UndefinedValue(UndefinedKind::NotApplicable);
  }

  double P = 0.0;
  double T = 0.0;
  double rho = 0.0;
  int16_t region = 0;
  bool solved = true;     // false when the state solution failed
  bool iterated = false;  // the state came from a secant iteration

  // The densities of a saturation state at or above 623.15 K, where the
  // evaluation takes the density from the state: each side its own, a
  // mixture the density of its mean volume.
  auto saturationDensityAbove623 = [&]() {
    if (T < kT623) return;
    double rL;
    double rV;
    Region3SaturatedDensities(P, T, rL, rV);
    if (side == side::Liquid) {
      rho = rL;
    } else if (side == side::Vapour) {
      rho = rV;
    } else {
      rho = 1.0 / (1.0 / rL + x * (1.0 / rV - 1.0 / rL));
    }
  };

  if (saturationCall) {
    // Saturation road.
    const double first = InputToSI(code1, value1, unit1);
    region = 4;
    // Only a property of the state places it on the saturation line; a code
    // that names a side, the quality or an output does not.
    if (code1 < prop::Pressure || code1 > prop::InternalEnergy) {
      SetError(err::PairNotSupported);
      status = status::PairNotSupported;
      return;
    }
    if (SteamInputOutOfRange(code1, first, side)) {
      status = status::SaturationInputOutOfRange;
      return;
    }
    // A value that is not a finite number, or a quality outside 0 to 1,
    // cannot be placed on the saturation line: the searches would only run
    // out their steps on it.  The allowance keeps 100 percent (0.01f * 100,
    // a hair above 1) a quality.
    constexpr double kQualityAllowance = 1e-6;
    if (!std::isfinite(first) || !(x >= -kQualityAllowance && x <= 1.0 + kQualityAllowance)) {
      status = status::SaturationInputOutOfRange;
      return;
    }
    if (code1 == prop::Temperature) {
      T = first;
      P = SteamSatPressure(T);
      rho = SteamPropertyByCode(prop::Density, side, 4, P, T, rho, x);
    } else if (code1 == prop::Pressure) {
      P = first;
      T = SteamSatTemperature(P);
      rho = SteamPropertyByCode(prop::Density, side, 4, P, T, rho, x);
    } else {
      T = (647.096 + 273.15) / 2.0;
      P = SteamSatPressure(T);
      SolveSaturationState(code1, first, side, region, P, T, rho, x);
    }
    if (errorCode_ == 0) saturationDensityAbove623();
    if (errorCode_ > 0) solved = false;
    LoadRegionCoefficients(region);
  } else {
    // General road.
    const double first = InputToSI(code1, value1, unit1);
    const double second = InputToSI(code2, value2, unit2);
    if (code1 == prop::Enthalpy && code2 != prop::Entropy) {
      // Enthalpy is placed only with entropy.
      SetError(err::PairNotSupported);
      status = status::PairNotSupported;
      return;
    }
    errorFlag_ = false;
    switch (code1) {
      case prop::Pressure:
        region = RegionFromPressurePair(first, code2, second);
        break;
      case prop::Temperature:
        region = RegionFromTemperaturePair(first, code2, second);
        break;
      case prop::Enthalpy:
        region = RegionFromEnthalpyEntropy(first, second);
        break;
      default:
        region = 0;
        break;
    }
    if (region == 0 || errorFlag_) {
      status = status::NoRegion;
      return;
    }
    // The solver asks for vapour: liquid, region-3 and two-phase states become
    // saturated vapour at the pressure (on the region 2/3 boundary from
    // 16.529 MPa up).
    bool forced = false;
    if (requiredPhase == 2 && code1 == prop::Pressure && region != 2 && region != 5) {
      side = side::Vapour;
      x = 1.0;
      region = 2;
      forced = true;
      forcedToVapour_ = true;
    }
    LoadRegionCoefficients(region);

    auto notSupported = [&]() {
      SetError(err::PairNotSupported);
      status = status::PairNotSupported;
    };
    auto backwardTemperature = [&](int16_t r) {
      if (!BackwardValueInRange(r, P, code2, second)) {
        SetError(err::BackwardOutOfRange);
        solved = false;
        return;
      }
      T = BackwardTemperature(P, code2, second, r);
    };

    // The state.
    if ((region == 1 || region == 2 || region == 5) && code1 == prop::Pressure) {
      P = first;
      if (region == 1) {
        T = 450.0;
      } else if (region == 2) {
        // The start of the searches (a given temperature replaces it).
        if (code2 != prop::Temperature || forced) T = P < kP623 ? SteamSatTemperature(P) : SteamB23Temperature(P);
      } else {
        T = 1600.0;
      }
      switch (code2) {
        case prop::Temperature:
          if (!(forced && region != 5)) T = second;
          break;
        case prop::Enthalpy:
        case prop::Entropy:
          if (region == 5) {
            T = 1600.0;
            iterated = true;
            solved = IterateTemperature(code2, second, side, region, P, T, rho);
          } else {
            backwardTemperature(region);
          }
          break;
        case prop::Density:
        case prop::SpecificVolume:
          iterated = true;
          solved = IterateTemperature(code2, second, side, region, P, T, rho);
          break;
        default:
          notSupported();
          return;
      }
    } else if ((region == 1 || region == 2 || region == 5) && code1 == prop::Temperature) {
      T = first;
      P = region == 1 ? 10.0 : region == 2 ? 0.01 : 5.0;
      if (code2 >= prop::Enthalpy && code2 <= prop::Entropy) {
        iterated = true;
        solved = IteratePressure(code2, second, side, region, P, T, rho);
      } else {
        notSupported();
        return;
      }
    } else if (region == 3 && code1 == prop::Pressure) {
      P = first;
      switch (code2) {
        case prop::Temperature:
          T = second;
          rho = Region3StartDensity(P, T);
          solved = IterateDensity(prop::Pressure, first, side, 3, P, T, rho);
          break;
        case prop::Enthalpy:
        case prop::Entropy:
          backwardTemperature(3);
          if (solved) rho = Region3VolumeBackward(P, code2, second, 3);
          break;
        case prop::Density:
        case prop::SpecificVolume:
          rho = code2 == prop::Density ? second : 1.0 / second;
          T = 740.0;
          iterated = true;
          solved = IterateTemperature(prop::Pressure, first, side, 3, P, T, rho);
          break;
        default:
          notSupported();
          return;
      }
    } else if (region == 3 && code1 == prop::Temperature) {
      T = first;
      switch (code2) {
        case prop::Density:
        case prop::SpecificVolume:
          rho = code2 == prop::Density ? second : 1.0 / second;
          solved = IteratePressure(prop::Density, rho, side, 3, P, T, rho);
          break;
        case prop::Enthalpy:
        case prop::Entropy:
          SolveRegion3FromTemperature(code2, second, P, T, rho);
          solved = errorCode_ == 0;
          break;
        default:
          notSupported();
          return;
      }
    } else if (region == 4) {
      // Two-phase (reached only unforced): the quality from the second input.
      double rL = 0.0;
      double rV = 0.0;
      if (code1 == prop::Pressure) {
        P = first;
        T = SteamSatTemperature(P);
        if (code2 == prop::Temperature) {
          EntryMessage("Cannot determine saturation properties using both pressure and temperature");
          status = status::PairNotSupported;
          return;
        }
        if (code2 != prop::Enthalpy) {
          status = status::PairNotSupported;
          return;
        }
        if (T >= kT623) Region3SaturatedDensities(P, T, rL, rV);
        const double hL = SteamPropertyByCode(prop::Enthalpy, side::Liquid, 4, P, T, rL, x);
        const double hV = SteamPropertyByCode(prop::Enthalpy, side::Vapour, 4, P, T, rV, x);
        x = (second - hL) / (hV - hL);
        if (T >= kT623) rho = 1.0 / (1.0 / rL + x * (1.0 / rV - 1.0 / rL));
      } else if (code1 == prop::Temperature) {
        T = first;
        P = SteamSatPressure(T);
        if (code2 != prop::Density) {
          status = status::PairNotSupported;
          return;
        }
        if (T >= kT623) Region3SaturatedDensities(P, T, rL, rV);
        const double vL = SteamPropertyByCode(prop::SpecificVolume, side::Liquid, 4, P, T, rL, x);
        const double vV = SteamPropertyByCode(prop::SpecificVolume, side::Vapour, 4, P, T, rV, x);
        x = (1.0 / second - vL) / (vV - vL);
        rho = second;
      }
      if (errorCode_ > 0) solved = false;
    } else if (code1 == prop::Enthalpy && region >= 1 && region <= 3) {
      // Enthalpy and entropy: the pressure by p(h,s), then the temperature
      // (and in region 3 the density) by the (p,h) backward equations.
      P = BackwardPressureHS(first, second, region);
      T = BackwardTemperature(P, prop::Enthalpy, first, region);
      if (region == 3) rho = Region3VolumeBackward(P, prop::Enthalpy, first, 3);
      // The plane's region 2 is bounded by enthalpy, not by the 1073.15 K
      // isotherm: above some 2 MPa a state of the enthalpy range can lie beyond
      // it, where region 2 and its backward equations no longer hold.
      if (!(P > 0.0) || !(T > 0.0) || (region == 3 && !(rho > 0.0)) ||
          (region == 2 && !(T <= kT1073 + kBoundaryAllowanceK))) {
        SetError(err::BackwardOutOfRange);
        solved = false;
      }
    } else if (region < 1 || region > 5) {
      EntryMessage("Region = " + std::to_string(region));
      status = status::NoRegion;
      return;
    }
    if (errorCode_ > 0 && errorCode_ != err::PairNotSupported) solved = false;
    // An iteration may settle on a root outside the region it searched (a
    // temperature below zero, a vapour pressure for a liquid density).
    if (solved && iterated && !StateInRegion(region, P, T)) {
      SetError(code1 == prop::Pressure ? err::TemperatureIteration : err::PressureIteration);
      solved = false;
    }
  }

  if (!solved) {
    status = status::StateNotSolved;
    return;
  }

  // Outputs.
  const std::size_t count = std::min<std::size_t>(
      {static_cast<std::size_t>(std::max<int16_t>(outputCount, 0)), outputCodes.size(), outputValues.size()});
  const float bound0 = static_cast<float>(UndefinedValue(UndefinedKind::NoValue, true));
  const double bound6 = UndefinedValue(UndefinedKind::SteamInternal, true);
  for (std::size_t i = 0; i < count; ++i) {
    const int16_t code = outputCodes[i];
    const float v = static_cast<float>(SteamPropertyByCode(code, side, region, P, T, rho, x));
    if (v > bound0) {
      outputValues[i] = SteamValueFromSI(v, code);
    } else {
      outputValues[i] = v;
      if (v > bound6) status = status::UndefinedOutput;
    }
  }
}

}  // namespace korvi::steam
