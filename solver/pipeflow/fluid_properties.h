#pragma once
//! \file
//! \brief Gas properties at a state for the pipe flow code: specific heat,
//! compressibility, ratio of specific heats, sonic velocity, viscosity,
//! conductivity and density, by the run's property method (1 the program's
//! own fluid library, 2 the Chempak engine, 4 water and steam).  Temperatures
//! and pressures are limited to the run's property range before use.
//!
//! `FluidPropertyEvaluator` holds what one run needs (settings, species data,
//! the property engines) so the calls on the march do no look-ups, no
//! allocation and no string handling.  Failures go to the run's error code.

#include <array>
#include <cstdint>
#include <span>

#include "solver/pipeflow/pipe_flow_constants.h"

namespace korvi {

class SteamPropertySource;
namespace chempak {
class ChempakEngine;
class ChempakModelLink;
}  // namespace chempak

//! A property polynomial, sum of Coef[i] T^i for i = 0..HighestIndex (T in
//! the curve temperature unit).
struct FluidCurve {
  int16_t HighestIndex = 0;
  std::array<float, 5> Coef{};
};

//! Property polynomials at up to ten pressures (psia), in the curve
//! temperature unit; point k holds its place even when an earlier point is
//! missing.
struct FluidPressureTable {
  int16_t NumPressures = 0;
  std::array<int16_t, 10> HighestIndex{};
  std::array<float, 10> Pressure{};
  std::array<std::array<float, 5>, 10> Coef{};
};

//! The fluid description of a run, in internal units.
struct FluidPropertySettings {
  //! 1 own library, 2 Chempak, 4 steam; any other value selects no source.
  int16_t FluidPropertyMethod = 1;
  //! Own library: 2 constant Z, 3 ideal gas, 5 Redlich-Kwong,
  //! 6 three-parameter; any other value gives Z = 1.
  int32_t StateModel = 3;
  float ZUser = 1.0f;
  int16_t GammaSource = 0;  //!< 0 database, 1 user
  float GammaUser = 0.0f;
  int16_t SpecificHeatRatioAccuracy = 2;  //!< 1 High, 2 Standard
  int16_t SonicAccuracy = 2;              //!< 1 High, 2 Standard
  // Species 1 of the own library.
  double GasConstant = 0.0;          //!< Btu/(lbm R)
  float CriticalTemperature = 0.0f;  //!< deg R
  float CriticalPressure = 0.0f;     //!< psia
  float AcentricFactor = 0.0f;
  int16_t CurveTempUnit = 4;  //!< 1 deg C, 2 deg F, 3 K, 4 deg R
  //! Curve-fit form per property: -3 polynomial; any other value gives 0.
  int16_t SpecificHeatCurveFitType = -3, ViscosityCurveFitType = -3, ConductivityCurveFitType = -3;
  FluidCurve CpCurve, ViscosityCurve, ConductivityCurve;
  //! Own library: 1 reference point with a mean specific heat, 2 the same
  //! with the generalized (virial) departure, 3 the pressure table of
  //! enthalpies; any other value gives 0.
  int32_t EnthalpyModel = 1;
  //! State property accuracy: 2 Standard (tolerance 1e-4), else High (1e-5).
  int16_t InterpolationType = 2;
  float RefTemperature = 0.0f;  //!< deg R
  float RefEnthalpy = 0.0f;     //!< Btu/lbm
  FluidPressureTable EnthalpyTable;
  //! Densities (lbm/ft3) of state model 7.
  FluidPressureTable DensityTable;
};

//! The value of a pressure table at \p tc (curve unit) and \p p: the
//! polynomials of the two columns around P, linear in pressure (and
//! extrapolated linearly beyond the table's pressures).
double PressureTableValue(const FluidPressureTable& table, float tc, double p);

//! The run's property range.
struct FluidPropertyLimits {
  double TempLower = 1e-5, TempUpper = 10000.0;
  double PresLower = 0.001, PresUpper = 100000.0;
  bool Off = false;
};

//! Outputs of one evaluation at a state (EvaluateFluidProperties).
struct FluidStateProperties {
  float Cp = 0.0f;
  double Gamma = 0.0;
  double Z = 1.0;  //!< in: compressibility guess
  double Sonic = 0.0;
  double Viscosity = 0.0;
  double Conductivity = 0.0;
  double Density = 0.0;  //!< only with transport properties
};

class FluidPropertyEvaluator {
 public:
  //! \p errorCode is the run's solver error code (set, never cleared here);
  //! \p maxLocalIterations the run's local-iteration limit.
  FluidPropertyEvaluator(const FluidPropertySettings& settings, const FluidPropertyLimits& limits, int16_t& errorCode,
                         int32_t maxLocalIterations)
      : s_(settings), lim_(limits), err_(errorCode), maxLocal_(maxLocalIterations) {}

  void SetSteamSource(SteamPropertySource* source) { steam_ = source; }
  //! The Chempak engine and the solver's link for method 2; \p speciesCount
  //! and \p concentrationBalance as in the run.
  void SetChempak(chempak::ChempakEngine* engine, chempak::ChempakModelLink* link, int16_t speciesCount,
                  bool concentrationBalance) {
    chempak_ = engine;
    link_ = link;
    speciesCount_ = speciesCount;
    balance_ = concentrationBalance;
  }
  //! Selects the object (pipe index, kind 2; or junction, kind 1) whose
  //! mixture the Chempak calls evaluate; the engine rebuilds the mixture only
  //! when its concentrations changed.  Call before the object's properties.
  void SelectObject(int16_t objectIndex, int32_t objectKind);
  //! One Chempak property (code 2 density, 5 Cp, 6 viscosity, 7
  //! conductivity, 8 Z, 11 Cp/Cv) at (T, P) of the selected mixture;
  //! \p status receives the engine's range status.
  double ChempakProperty(int16_t code, double t, double p, int16_t& status);
  //! The same in saturation mode (code 1: the saturation temperature at
  //! \p p) when \p saturated, else as ChempakProperty.
  double ChempakPropertyMode(int16_t code, double t, double p, bool saturated, int16_t& status);
  const FluidPropertySettings& Settings() const { return s_; }
  FluidPropertyLimits& Limits() { return lim_; }
  int16_t& ErrorCode() { return err_; }
  int32_t MaxLocalIterations() const { return maxLocal_; }

  // ------------------------------------------------------------ range clamps
  double ClampTemperatureToFluidRange(double t) const;
  double ClampPressureToFluidRange(double p) const;
  //! True when \p t or \p p lies on (or beyond) a limit of the property range.
  bool OnClamp(double t, double p) const;

  // ------------------------------------------------------------ properties
  //! All properties at (T, P) for a gas constant \p r; with \p transport also
  //! viscosity, conductivity and density.  Returns false (outputs untouched)
  //! when no source is selected or a steam failure set -50.
  bool EvaluateFluidProperties(double r, double t, double p, FluidStateProperties& out, bool transport,
                               bool idealRatio);
  float CalcSpecificHeat(double t, double p);
  float CalcViscosity(double t, double p);
  float CalcThermalConductivity(double t, double p);
  //! Density; a positive \p z is used as it stands, else Z is evaluated and
  //! written back.  A negative \p r takes the species gas constant.
  double CalcGasDensity(double p, double t, double& r, double& z);
  double CalcCompressibility(double p, double t, double& guess);
  double CalcCompressibilityByEquationOfState(double p, double t, double guess, bool noClamp);
  double CalcRedlichKwongZ(double guess, double& p, double& t, bool noClamp);
  //! Density of state model 7 from the density table at (T, P).
  double CalcDensityFromTable(double t, double p) const;
  double CalcSpecificHeatRatio(double r, double t, double p, float cp, bool idealRatio);
  //! The real-gas factor -(v/P)(dP/dv)_T; 1 with standard accuracy and
  //! whenever the arithmetic fails.
  double CalcIsothermalExponent(double p, double t, double r);
  float GetSonicVelocity(double t, double p, double z, double gamma, double r);
  static double SonicVelocity(double t, double z, double gamma, double r);
  //! One steam property at (P, T): 0 with status 3 (no value), 0 and -50 with
  //! any other failure.
  double GetSteamPropertyPT(int16_t outputCode, double p, double t);
  //! Saturation temperature of steam; 0 ("undefined") with status 3.
  double GetSteamSaturationTemperature(double p);

  //! Limit a ratio of specific heats: below 1 gives 1.0001, above 3 gives 3.
  static double LimitGamma(double g) { return g < 1.0 ? 1.0001 : (g > 3.0 ? 3.0 : g); }
  static float ConvertRankineToCurveUnit(float t, int16_t unit);

 private:
  float CurveValue(const FluidCurve& curve, int16_t fitType, double t) const;
  bool SteamPT(double p, double t, std::span<const int16_t> codes, std::span<double> out);

  FluidPropertySettings s_;
  FluidPropertyLimits lim_;
  int16_t& err_;
  int32_t maxLocal_;
  SteamPropertySource* steam_ = nullptr;
  chempak::ChempakEngine* chempak_ = nullptr;
  chempak::ChempakModelLink* link_ = nullptr;
  int16_t speciesCount_ = 1;
  bool balance_ = false;
};

}  // namespace korvi
