#pragma once
//! \file steam_engine.h
//! \brief Water and steam properties by IAPWS-IF97 behind one entry,
//! `CalcSteamProperties`, which the solver's fluid property routines call when
//! the fluid property method is steam.
//!
//! `SteamEngine` owns the state that the routines share: the region
//! coefficients in force (`LoadedRegion`), the one-entry result caches of the
//! Gibbs kernels, the backward-equation terms in force and the error state
//! (`SteamErrorFlag`, `SteamErrorCode`).  All coefficient tables are constant
//! arrays built into the program (if97_tables.h); "loading" a region or a
//! backward equation only selects its table, so nothing is copied per call.
//!
//! Inside, everything is in SI units (MPa, K, kJ/kg, kg/m3, m3/kg, kJ/(kg K),
//! W/(m K), Pa s, m/s).  An engine is not re-entrant: one engine serves one
//! thread; separate engines are independent.
//!
//! The solver's call (pressure and temperature, vapour required):
//! \code
//!   steam::SteamEngine engine(&app, units);   // one per solver, kept for the run
//!   const int16_t codes[] = {steam::prop::Density, steam::prop::Cp, steam::prop::CpOverCv,
//!                            steam::prop::SoundSpeed, steam::prop::Viscosity, steam::prop::Conductivity};
//!   double out[6];
//!   int16_t status;
//!   engine.CalcSteamPropertiesPT(psia, degR, 6, codes, out, 2, status);
//!   // status != 0: the property failure of the solver; out holds lbm/ft3,
//!   // Btu/lbm-R, ratio, ft/sec, lbm/s-ft, Btu/hr-ft-R.
//! \endcode

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fluids/steam/if97_tables.h"
#include "fluids/steam/steam_codes.h"
#include "fluids/steam/steam_units.h"

namespace korvi {
struct AppContext;
}

namespace korvi::steam {

//! A state handed between the routines: pressure (MPa), temperature (K),
//! density (kg/m3), quality.
struct SteamState {
  double P = 0.0;    //!< MPa
  double T = 0.0;    //!< K
  double Rho = 0.0;  //!< kg/m3
  double X = 0.0;    //!< vapour mass fraction
};

namespace detail {
//! A term of a basic equation with the products of its coefficient and
//! exponents that the derivatives take, formed once per table.
struct PreparedTerm {
  int I, J;
  double n, nI, nII, nIJ, nJ, nJJ;
};
}  // namespace detail

class SteamEngine {
 public:
  //! \p context gives the message service, the batch switch and the caption of
  //! the entry's messages; it may be null (messages are then dropped).
  //! \p units converts the inputs; null converts with a unit converter of
  //! the engine's own over the built-in unit catalogue (default atmosphere).
  explicit SteamEngine(AppContext* context = nullptr, std::shared_ptr<SteamUnits> units = nullptr);

  // ---------------------------------------------------------------- entry

  //! Computes the properties \p outputCodes of the state given by two inputs
  //! (code, value, unit name each, in either order) and writes them, in the
  //! program's internal English units, to \p outputValues.  \p outputCount is
  //! the number of outputs (at most the size of both spans).  \p requiredPhase
  //! 2 asks for a vapour state.  \p status receives a value of status::.
  void CalcSteamProperties(int16_t code1, double value1, std::string unit1, int16_t code2,
                           double value2, std::string unit2, int16_t outputCount,
                           std::span<const int16_t> outputCodes, std::span<double> outputValues,
                           int32_t requiredPhase, int16_t& status);

  //! The solver's call: pressure (psia) and temperature (deg. R), the
  //! program's internal units, with no unit names to look up.  The same as
  //! CalcSteamProperties(Pressure, psia, "psia", Temperature, degR, "deg. R",
  //! ...) with the program's unit conversions, result for result.
  void CalcSteamPropertiesPT(double psia, double degR, int16_t outputCount, std::span<const int16_t> outputCodes,
                             std::span<double> outputValues, int32_t requiredPhase, int16_t& status);

  // ------------------------------------------------------ units and limits

  //! An input value in the caller's unit converted to the SI unit of its code.
  double SteamValueToSI(int16_t code, double value, const std::string& unit);
  //! A value in SI converted to the internal English unit of its code.
  static float SteamValueFromSI(float value, int16_t code);
  //! True when the first input of a saturation call lies outside the
  //! saturation range; sets `SteamErrorCode` then.
  bool SteamInputOutOfRange(int16_t code, double value, int16_t side);

  // ------------------------------------------------- property evaluation

  //! One property (SI) of a state whose region is known.
  double SteamPropertyByCode(int16_t code, int16_t side, int16_t region, double p, double T,
                             double rho, double x);

  double SteamReducedVolume(int16_t side, int16_t region, double p, double T, double rho, double x);
  double SteamReducedEnthalpy(int16_t side, int16_t region, double p, double T, double rho, double x);
  double SteamReducedInternalEnergy(int16_t side, int16_t region, double p, double T, double rho,
                                    double x);
  double SteamReducedEntropy(int16_t side, int16_t region, double p, double T, double rho, double x);
  double SteamReducedCp(int16_t side, int16_t region, double p, double T, double rho, double x);
  double SteamReducedCv(int16_t side, int16_t region, double p, double T, double rho, double x);
  double SteamReducedSoundSpeed(int16_t side, int16_t region, double p, double T, double rho,
                                double x);
  double SteamReducedPressure(int16_t side, int16_t region, double p, double T, double rho, double x);

  // ------------------------------------------------ coefficient storage

  //! Puts the basic-equation terms of \p region in force; nothing happens when
  //! that region is already in force.
  void LoadRegionCoefficients(int16_t region);
  int16_t LoadedRegion() const { return loadedRegion_; }
  int16_t BasicTermCount() const { return basicCount_; }
  //! Exponents and coefficient of basic term \p k (1..BasicTermCount()).
  int16_t BasicExpI(int k) const;
  int16_t BasicExpJ(int k) const;
  double BasicCoef(int k) const;
  int16_t IdealTermCount() const { return static_cast<int16_t>(ideal_.size()); }
  int16_t IdealExpJ(int k) const { return ideal_[k - 1].J; }
  double IdealCoef(int k) const { return ideal_[k - 1].n; }
  //! Address of the first basic term in force (tells whether a load rebound it).
  const void* BasicTermsIdentity() const { return basic_.data(); }

  // ------------------------------------------------------------- kernels

  double SteamGamma(int16_t region, double pi, double tau);
  double SteamGammaPi(int16_t region, double pi, double tau, int16_t residualOnly);
  double SteamGammaPiTau(int16_t region, double pi, double tau, int16_t residualOnly);
  double SteamGammaTau(int16_t region, double pi, double tau);
  double SteamGammaTauTau(int16_t region, double pi, double tau);
  double SteamGammaPiPi(int16_t region, double pi, double tau, int16_t residualOnly);
  double SteamPhi(int16_t region, double tau, double delta) const;
  double SteamPhiDelta(int16_t region, double tau, double delta) const;
  double SteamPhiDeltaTau(int16_t region, double tau, double delta) const;
  double SteamPhiTau(int16_t region, double tau, double delta) const;
  double SteamPhiTauTau(int16_t region, double tau, double delta) const;
  double SteamPhiDeltaDelta(int16_t region, double tau, double delta) const;

  //! Number of kernel evaluations that were not served from a cache slot.
  long long KernelEvaluations() const { return kernelEvaluations_; }

  // -------------------------------------------------------- region finding

  int16_t RegionFromPressurePair(double P, int16_t code2, double X);
  int16_t RegionFromTemperaturePair(double T, int16_t code2, double X);
  int16_t RegionFromEnthalpyEntropy(double h, double s);

  // ------------------------------------------------------------ iterations

  //! Secant iterations on one state variable until the property \p code
  //! matches \p target.  They return false when the step limit is reached (or
  //! the target is 0 and cannot be tested relatively); the density iteration
  //! then also records 9520, the others 9500 and 9510.
  bool IterateDensity(int16_t code, double target, int16_t side, int16_t region, double P,
                      double T, double& rho);
  bool IterateTemperature(int16_t code, double target, int16_t side, int16_t region, double P,
                          double& T, double rho);
  bool IteratePressure(int16_t code, double target, int16_t side, int16_t region, double& P,
                       double T, double rho);
  //! The saturated-liquid (side 0), saturated-vapour (1) or two-phase (2,
  //! quality \p x) state at which property \p code takes \p value.  A
  //! saturated-vapour enthalpy above 2500.9 kJ/kg has a state on each side of
  //! 508.15 K; the one below 508.15 K is returned when it is found.  A search
  //! that meets \p value nowhere on the saturation line (273.15 K to
  //! 647.096 K) records 9530 and leaves \p P, \p T and \p rho unwritten.
  void SolveSaturationState(int16_t code, double value, int16_t side, int16_t region, double& P,
                            double& T, double& rho, double x);
  void SolveRegion3FromTemperature(int16_t code, double target, double& P, double T, double& rho);
  double Region3DensityGuess(double P, double T);
  //! A starting density (kg/m3) for the region-3 density iteration at (P, T):
  //! the region-3 v(p,T) backward equation, or `Region3DensityGuess` where
  //! that equation has no value.
  double Region3StartDensity(double P, double T);

  // ------------------------------------------------- backward equations

  int16_t BackwardSubregion(int16_t region, int16_t code1, double value1, int16_t code2,
                            double value2);
  double BackwardPressureHS(double h, double s, int16_t region);
  void LoadBackwardPressureCoefficients(int16_t region, int16_t subregionCode);
  double BackwardTemperature(double p, int16_t code, double value, int16_t region);
  void LoadBackwardTemperatureCoefficients(int16_t region, int16_t code, int16_t subregionCode);
  double Region3VolumeBackward(double p, int16_t code, double value, int16_t region);
  void LoadRegion3VolumeCoefficients(int16_t region, int16_t code, int16_t subregionCode);
  //! Number of terms of the backward equation in force.
  int16_t BackwardTermCount() const { return backwardCount_; }
  //! Address of the backward terms in force (tells which equation is loaded).
  const void* BackwardTermsIdentity() const;

  // ---------------------------------------- enthalpy-entropy boundaries

  double SatLiquidEnthalpyFromEntropy(double s);
  double SatVapourEnthalpyFromEntropy(double s);

  // ---------------------------------------------------------- error state

  //! True when the last call of CalcSteamProperties asked for vapour
  //! (required phase 2) and its state (compressed liquid, region 3 or
  //! two-phase) was therefore taken as saturated vapour at its pressure (on
  //! the region 2/3 boundary from 16.529 MPa up).  The status does not tell
  //! this; the solver asks here to warn.
  bool LastStateForcedToVapour() const { return forcedToVapour_; }

  bool SteamErrorFlag() const { return errorFlag_; }
  int16_t SteamErrorCode() const { return errorCode_; }
  void ClearErrorState() {
    errorFlag_ = false;
    errorCode_ = 0;
  }

 private:
  struct GibbsSlot {
    int16_t region = 0;
    double pi = 0.0;
    double tau = 0.0;
    int16_t residualOnly = 0;
    double value = 0.0;
  };
  enum Slot { kGamma, kGammaPi, kGammaPiTau, kGammaTau, kGammaTauTau, kGammaPiPi, kSlotCount };
  //! The six derivatives of the sum of the basic terms (region 1) or of the
  //! residual terms (regions 2 and 5), formed together in one pass.
  struct GibbsSums {
    double g = 0, gp = 0, gpp = 0, gt = 0, gtt = 0, gpt = 0;
  };
  //! The sums at (region, pi, tau) with the terms in force; the last result
  //! is kept, so the kernels of one state share one pass over the terms.
  const GibbsSums& BasicSums(int16_t region, double pi, double tau);
  //! The same sums term by term, testing each exponent (powers that are 0
  //! or not finite).
  template <typename Powers>
  GibbsSums SlowSums(const Powers& px, const Powers& py) const;

  void SetError(int16_t code) {
    errorFlag_ = true;
    errorCode_ = code;
  }
  bool CacheHit(Slot slot, int16_t region, double pi, double tau, int16_t flag, double& value) const;
  void Store(Slot slot, int16_t region, double pi, double tau, int16_t flag, double value);

  //! Evaluates group \p g for a saturation state (region 4) by its side.
  template <typename Group>
  double SaturationGroup(Group g, int16_t side, double p, double T, double rho, double x);
  //! Densities of saturated liquid and vapour at (p, T) with T above 623.15 K.
  void Region3SaturatedDensities(double p, double T, double& rhoL, double& rhoV);

  //! The range of property \p code (3 or 6) in \p region at pressure \p p:
  //! true when \p value lies in it.
  bool BackwardValueInRange(int16_t region, double p, int16_t code, double value);
  //! True when (p, T) lies in \p region, with the allowances of the
  //! boundaries that the region routines decide by searches.
  bool StateInRegion(int16_t region, double p, double T);
  //! The least enthalpy (kJ/kg) of compressed water on the isotherm \p T
  //! (below 623.15 K) between the saturation pressure and 100 MPa.
  double MinimumLiquidEnthalpy(double T);
  //! The least specific volume (m3/kg) of liquid water on the isobar \p p
  //! between 273.15 K and 300 K or the saturation temperature, whichever is
  //! lower (water is densest near 277 K).
  double MinimumLiquidVolume(double p);
  //! The unit of an input: a name to convert from, or the program's internal
  //! unit of its code (psia, deg. R), converted without a look-up.
  struct InputUnit {
    const std::string* name = nullptr;
  };
  double InputToSI(int16_t code, double value, const InputUnit& unit);
  void Calculate(int16_t code1, double value1, InputUnit unit1, int16_t code2, double value2, InputUnit unit2,
                 int16_t outputCount, std::span<const int16_t> outputCodes, std::span<double> outputValues,
                 int32_t requiredPhase, int16_t& status);
  //! Shows one of the entry's messages.
  void EntryMessage(const std::string& text);
  //! The unit conversions in use.
  SteamUnits& Units();

  AppContext* context_ = nullptr;
  std::shared_ptr<SteamUnits> units_;

  // Error state.
  bool forcedToVapour_ = false;
  bool errorFlag_ = false;
  int16_t errorCode_ = 0;

  // Region coefficient storage.
  struct ExponentRanges {
    int iLo = 0, iHi = 0, jLo = 0, jHi = 0;
  };
  ExponentRanges basicRanges_;
  const std::vector<detail::PreparedTerm>* basicPrepared_ = nullptr;
  int16_t loadedRegion_ = 0;
  int16_t basicCount_ = 0;
  std::span<const tables::PowerTerm> basic_;
  std::span<const tables::IdealTerm> ideal_;
  bool basicCoefIsSaturation_ = false;

  // Kernel caches.
  GibbsSlot slots_[kSlotCount];
  int16_t sumsRegion_ = 0;
  double sumsPi_ = 0.0;
  double sumsTau_ = 0.0;
  const void* sumsTerms_ = nullptr;
  GibbsSums sums_;
  long long kernelEvaluations_ = 0;

  // Backward-equation storage.
  int16_t backwardCount_ = 0;
  std::span<const tables::PowerTerm> backward_;
  std::span<const tables::RealPowerTerm> backwardReal_;
  bool backwardUsesReal_ = false;
};

//! The program's name for the steam-property module.
using RAVIVed97 = SteamEngine;

}  // namespace korvi::steam
