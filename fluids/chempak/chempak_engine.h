#pragma once
//! \class korvi::chempak::ChempakEngine
//! \brief The Chempak property engine: pure-component and gas-mixture
//! properties from the Chempak data files by a three-reference-fluid
//! corresponding-states method on tabulated grids.
//!
//! One engine object holds the Chempak state of the program: the grid
//! data, the model's loaded components, the in-memory temporary mixture and
//! the current component every request works on.  The solver sets it up at
//! the start of a run (SetupChempak), selects the mixture of a pipe or
//! junction (SetChempakMixtureFromObject) and asks for single properties in
//! English units with a range status (GetChempakProperty).  Internally all
//! values are SI: K, Pa, kg/m3, m3/kg, J/kg, J/kg-K, Pa-s, W/m-K, kg/kmol.
//!
//! The engine is not re-entrant: each request overwrites the state of the
//! previous one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "fluids/chempak/chempak_data.h"

namespace korvi {
struct AppContext;
}

namespace korvi::chempak {

//! Range status of the last request.
namespace status {
inline constexpr int16_t InRange = 0;
inline constexpr int16_t TemperatureBelowMinimum = 1;
inline constexpr int16_t TemperatureAboveMaximum = 2;
inline constexpr int16_t PressureBelowMinimum = 3;
inline constexpr int16_t PressureAboveMaximum = 4;
//! The fluid cannot be evaluated: a component is unavailable, the mixture
//! cannot be built or the engine holds no set-up.  The result is 0 and
//! LastError() tells why.
inline constexpr int16_t NotEvaluated = 5;
}  // namespace status

//! Property codes of GetChempakProperty.
namespace property {
inline constexpr int16_t SaturationTemperature = 1;
inline constexpr int16_t Density = 2;
inline constexpr int16_t Enthalpy = 3;
inline constexpr int16_t Entropy = 4;
inline constexpr int16_t Cp = 5;
inline constexpr int16_t Viscosity = 6;
inline constexpr int16_t Conductivity = 7;
inline constexpr int16_t Compressibility = 8;
inline constexpr int16_t MolecularWeight = 9;
inline constexpr int16_t Cv = 10;
inline constexpr int16_t SpecificHeatRatio = 11;
}  // namespace property

//! What the engine needs of the model and the solver while it selects the
//! mixture of a pipe or junction.
class ChempakModelLink {
 public:
  virtual ~ChempakModelLink() = default;
  //! 1 library, 2 or 3 Chempak, 4 steam.
  virtual int16_t FluidPropertyMethod() const = 0;
  //! The solver's test whether the object's concentrations changed since the
  //! last call (it remembers the new ones).  \p objectKind 2 pipe, else junction.
  virtual bool HaveConcentrationsChanged(int16_t objectIndex, int32_t objectKind) = 0;
  //! The object's concentration (mass fraction) of species \p species (1-based).
  virtual double OutputConc(int16_t objectIndex, int32_t objectKind, int16_t species) const = 0;
  //! Has the solver recompute the object's standard and normal densities.
  virtual void SetStandardDensities(int16_t objectIndex, int32_t objectKind) = 0;
};

//! The quantities a request asks for.
struct ChempakRequest {
  bool VapourDensity = false;
  bool VapourEnthalpy = false;
  bool VapourEntropy = false;
  bool SpecificHeats = false;
  bool VapourViscosity = false;
  bool VapourConductivity = false;
  bool IdealGas = false;
  bool LiquidDensity = false;
  bool LiquidEnthalpy = false;
  bool LiquidEntropy = false;
  bool LiquidEnthalpyOrEntropy = false;
  bool LiquidViscosity = false;
  bool LiquidConductivity = false;
};

//! The eight transport parameters of a component.
struct TransportParameters {
  float ViscosityTc = 0;  //!< K
  float ViscosityPc = 0;  //!< Pa
  float ViscosityVc = 0;  //!< m3/kg
  float ViscosityZc = 0;
  float ConductivityTc = 0;  //!< K
  float ConductivityPc = 0;  //!< Pa
  float ConductivityVc = 0;  //!< m3/kg
  float ConductivityZc = 0;
};

//! The component every request works on, with its derived values.
struct ChempakComponent {
  int16_t Number = 0;
  int16_t ComponentClass = 0;
  int16_t ViscosityPolarityClass = 0;
  int16_t PolarFlag = 0;
  int16_t Cp0Value4 = 0;
  int16_t Availability = 0;
  float MW = 0;          //!< kg/kmol
  float TMin = 0;        //!< K
  float TMax = 0;        //!< K
  float Cp1Value4 = 0;
  float Cp1Value5 = 0;
  float Tc = 0;          //!< K
  float Pc = 0;          //!< Pa
  float Vc = 0;          //!< m3/kg
  float Cp1Value10 = 0;
  float DeltaT = 0;      //!< K, (TMax - TMin) / 10
  float Ru = 0;          //!< J/kmol-K
  float R = 0;           //!< J/kg-K
  float Omega = 0;       //!< acentric factor
  float LiquidVolume = 0;  //!< m3/kg at 0.8 Tc
  float Zr = 0;          //!< reduced liquid volume at 0.8 Tc
  float PolarFactor = 0;
  float Theta1 = 0, Theta2 = 0, Theta3 = 0;
  float Zc = 0;
  TransportParameters Transport;
  float LowerPressureLimit = 0;  //!< Pa
  float UpperPressureLimit = 0;  //!< Pa
  float ReferenceTemperature = 0;  //!< K (from "ZERO.DTR"; not used in calculations)
  float H0Ref = 0, S0Ref = 0;  //!< ideal-gas h0 (J/kg), s0 (J/kg-K) at the reference temperature
  float HRef = 0, SRef = 0;    //!< enthalpy and entropy offsets
  float PRef = 0;              //!< Pa
  Table11 CP2{}, CP3{}, CP4{}, CP5{}, CP7{}, CP8A{}, CP8B{}, CP8C{}, CP30{}, CP31{}, CP9{}, CP10{};
};

//! One loaded component of the set-up (per-component arrays).
struct LoadedComponent {
  int16_t Number = 0;
  float Fraction = 0;
  float MW = 0, TMin = 0, TMax = 0, Tc = 0, Pc = 0, Vc = 0, Omega = 0, Zc = 0;
  int16_t Cleared = 0;
  int16_t ViscosityPolarityClass = 0;
  int16_t PolarFlag = 0;
  float PolarFactor = 0;
  Table11 CP2{}, CP3{}, CP4{}, CP5{}, CP7{}, CP8A{}, CP8B{}, CP8C{}, CP30{}, CP31{};
};

//! The user-component slot that holds the temporary mixture.
struct UserComponentSlot {
  std::string Name = std::string(40, ' ');
  struct Member {
    float NumberCode = 0;  //!< component number + 0.01
    float MassFraction = 0;
    float MoleFraction = 0;
  };
  std::vector<Member> Composition;  //!< components 1..n at [0..n-1]
  std::array<int16_t, 6> Ints{};    //!< 1 class, 2 viscosity polarity class, 3 polar flag, 4 CP0 value 4, 5 availability
  std::array<float, 13> Constants{};  //!< CP1 positions 1..12
  std::array<float, 13> Transport{};  //!< 1..4 Tc Pc Vc Zc, 5..8 viscosity set, 9..12 conductivity set
  //! CP4, CP3, CP5, CP7, CP8A, CP8B, CP8C, CP2, CP6, CP30, CP31 (1..11).
  std::array<Table11, 12> Tables{};
};

class ChempakEngine {
 public:
  //! \p context shows the engine's messages (a batch run logs them); null
  //! keeps them in LastError() only.
  explicit ChempakEngine(const AppContext* context = nullptr) : context_(context) {}

  // ----- Entry points -----

  //! Loads the grid data from \p folder and the components \p numbers
  //! (1-based, \p count of them).  A fluid of one component makes it
  //! current; a fluid of several is a mixture, and the mixture of
  //! \p fractions (its members' mass fractions, 1-based; none: equal
  //! fractions) is built and made current, so that every request evaluates
  //! the mixture the fluid defines until an object's mixture is selected.
  //! An unavailable component (outside the data's list, an empty slot, no
  //! data for it, a data folder that cannot be read) or a mixture that
  //! cannot be built fails the set-up: false, a message naming the component
  //! (LastError(), shown through the context), and every request answers
  //! status::NotEvaluated until a set-up succeeds.
  bool SetupChempak(const std::string& folder, const OneBased<int16_t>& numbers, int16_t count,
                    int16_t interpolationType = 2, const OneBased<float>& fractions = {});

  //! Replaces the current component by the mixture of the concentrations
  //! the solver holds at the object, when they changed.  Concentrations
  //! that cannot make a mixture (negative, not a number) fail the object:
  //! a message, and requests answer status::NotEvaluated until a mixture is
  //! selected again.
  void SetChempakMixtureFromObject(ChempakModelLink& link, int16_t count, int16_t objectIndex, int32_t objectKind,
                                   int16_t apply);

  //! The reason the last set-up or mixture selection failed; empty when the
  //! current fluid can be evaluated.
  const std::string& LastError() const { return error_; }
  //! True when requests evaluate a fluid (a set-up succeeded and the current
  //! mixture could be built).
  bool CanEvaluate() const { return error_.empty() && setUp_; }

  //! One property at one state in English units (pressure psia,
  //! temperature deg R; non-positive values are replaced in the caller's
  //! variables).  \p saturated = -1 asks for the saturated vapour.
  double GetChempakProperty(int16_t code, double& pressure, double& temperature, int16_t saturated,
                            int16_t& rangeStatus);

  //! Code 9: molecular weight of loaded component \p index; otherwise 0.
  double GetChempakComponentValue(int16_t code, int16_t index) const;

  // ----- Program-wide values for the solver's warnings -----
  float ChempakLimitUpperTemperature = 0;  //!< deg R
  float ChempakLimitLowerTemperature = 0;  //!< deg R
  float ChempakLimitUpperPressure = 0;     //!< psia
  float ChempakLimitLowerPressure = 0;     //!< psia

  //! The model's "Interpolation Type" (1 cubic, otherwise linear): set by
  //! SetupChempak and kept equal to the model's value by the caller; every
  //! property request copies it into the interpolation order.
  int16_t InterpolationType = 2;

  // ----- Mixture set-up -----

  //! Validates and normalises the fractions, then builds the pseudo-component
  //! into the temporary mixture slot.  Refuses (changes nothing, returns
  //! false) on invalid input.
  bool BuildTemporaryMixture();
  //! Makes the temporary mixture current.
  void LoadCurrentMixture() { LoadUserComponent(); }

  // ----- Component loading -----
  void ReadChempakGridData(const std::string& folder);
  //! Makes component \p number current from the data files of \p folder.
  //! False, with the reason in \p why (naming the component), when the
  //! component is not available there; its constants are then left zero.
  bool ReadComponentRecord(const std::string& folder, int16_t number, std::string* why = nullptr);
  void LoadUserComponent();

  // ----- State evaluation (SI; for tests and the interface) -----
  void SetDependentRequests();
  void EvaluateChempakState();
  void EvaluatePhaseProperties();
  void EvaluateCorrespondingStates();
  void EvaluateIdealGas();
  void SetTableWeights();
  float InterpolateLiquidDensity() const;
  float CalcVapourPressure();
  void SaturationTemperatureFromTable();
  void ComputeReferenceState();
  void CalcVapourViscosity();
  void CalcVapourConductivity();
  void EvaluateLiquidOnlyComponent();

  // ----- Accessors -----
  const ChempakComponent& CurrentComponent() const { return current_; }
  ChempakComponent& CurrentComponent() { return current_; }
  const GridData& Grids() const { return grids_; }
  const OneBased<LoadedComponent>& Components() const { return components_; }
  OneBased<LoadedComponent>& Components() { return components_; }
  int16_t ComponentCount() const { return count_; }
  const UserComponentSlot& TemporaryMixture() const { return slot_; }
  //! Mass (column 1) and mole (column 2) fractions of the last build.
  float MassFraction(int i) const { return fractionMatrix_[static_cast<std::size_t>(i)][1]; }
  float MoleFraction(int i) const { return fractionMatrix_[static_cast<std::size_t>(i)][2]; }

  ChempakRequest Request;
  int16_t Mode = 1;   //!< 1 single-phase at T and P, 2 saturated
  int16_t Phase = 2;  //!< 1 liquid, 2 vapour
  int16_t Status = 0;
  float T = 0;     //!< K
  float P = 0;     //!< Pa
  float Tr = 0, Pr = 0;
  float Tsat = 0;  //!< K
  float Psat = 0;  //!< Pa

  // Results of the last evaluation
  float V = 0;      //!< specific volume m3/kg
  float Z = 0;
  float H = 0;      //!< J/kg
  float S = 0;      //!< J/kg-K
  float CpResult = 0, CvResult = 0;  //!< J/kg-K
  float Cp0 = 0, Cv0 = 0, Gamma0 = 0, H0 = 0, S0 = 0;
  float VapourVolume = 0, VapourCp = 0, VapourCv = 0, VapourH = 0, VapourS = 0;
  float VapourViscosity = 0, VapourConductivity = 0;
  float LiquidVolume = 0, LiquidH = 0, LiquidS = 0, LiquidViscosity = 0, LiquidConductivity = 0;

 private:
  void DerivedParameters(bool fromRecord);
  void SetPressureLimits();
  void LocateGridPoint();
  float InterpolateGrid(const Grid& grid) const;
  void CubicWeightsOnFixedTemperatures(float t, int& k, std::array<float, 4>& w) const;
  float FixedTableValue(const Table11& table, float t) const;
  void CalcMixturePseudoComponent();
  void ConvertFractionBasis();
  void ResizeWork();
  //! Why BuildTemporaryMixture refuses the fractions and numbers in place.
  std::string MixtureRefusal() const;
  //! Records a failure and shows its message once.
  void Fail(const std::string& message);

  const AppContext* context_ = nullptr;
  std::string error_;
  std::string shown_;  //!< the last message shown, so that a repeated failure is shown once
  bool setUp_ = false;
  std::string folder_;
  GridData grids_;
  ChempakComponent current_;
  OneBased<LoadedComponent> components_;
  int16_t count_ = 0;
  UserComponentSlot slot_;
  std::vector<std::array<float, 3>> fractionMatrix_;  //!< [i][1] mass, [i][2] mole; i 1..n
  int16_t fractionBasis_ = 1;
  int16_t interpolationOrder_ = 2;

  // mixture build work values
  float highestTMin_ = 0, lowestTc_ = 0, reducedLowT_ = 0;
  Table11 mixCP6_{};

  // interpolation state
  int baseT_ = 0, baseP_ = 0, nT_ = 2, nP_ = 2;
  std::array<float, 4> wT_{}, wP_{};
  float lowPressureScale_ = 1.0f;  //!< Pr / PrAxis(1) when Pr lies below the axis, else 1
  int tableK_ = 2;
  std::array<float, 4> tableW_{};
  // per-reference-fluid values 1..3
  std::array<float, 4> zk_{}, dhk_{}, dsk_{}, dcpk_{}, dcvk_{};
};

}  // namespace korvi::chempak
