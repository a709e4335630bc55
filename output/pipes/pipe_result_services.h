#pragma once
//! \file
//! What the pipe result getters ask of the solver: the station records of
//! the last solution, the state and property routines of the compressible
//! pipe flow, the junction losses, and the loading of a pipe's mixture into
//! the property engine.  The program implements it over the solver; the
//! getters never write the solver's working data through it, and every
//! mixture they load is put back (MixtureGuard).

#include <cstdint>

namespace korvi {

//! Fields of a station record used by the output.
namespace StationField {
inline constexpr int Distance = 0;          //!< ft from the inlet
inline constexpr int StaticPressure = 3;    //!< psia
inline constexpr int StagEnthalpy = 10;     //!< Btu/lbm
inline constexpr int OverallConvection = 17;  //!< Btu/hr-ft2-R
inline constexpr int DPGravity = 19;        //!< psid
inline constexpr int DPAcceleration = 20;
inline constexpr int DPFriction = 21;
inline constexpr int DPComponents = 22;
}  // namespace StationField

class PipeResultServices {
 public:
  virtual ~PipeResultServices() = default;

  // ------------------------------------------------ station records
  //! Segments of a pipe in the current solution (0 when none).
  virtual int32_t PipeSegmentCount(int16_t pipe) const = 0;
  //! Field of the record of station 0..n of a pipe.
  virtual float StationValue(int32_t station, int16_t pipe, int field) const = 0;

  // ------------------------------------------------ state routines
  //! Signed velocity at an end [ft/s]; location 0 or less the mean of the ends.
  virtual double PipeVelocity(int16_t pipe, int16_t location) const = 0;
  //! Density at an end [lbm/ft3]; \p flow at or below -9e20 means the pipe's own flow.
  virtual double PipeDensity(int16_t pipe, int16_t location, double flow) const = 0;
  //! Static pressure [psia] from the stagnation state; \p pipe -1 or both
  //! temperatures 0 select the ideal-gas relation.
  virtual double StaticPressureFromStagnation(int16_t pipe, double p0, double mach, double gamma, double rg,
                                              double t0, double ts) const = 0;
  //! Static temperature [deg R] from the stagnation state.
  virtual double StaticTemperatureFromStagnation(int16_t pipe, double t0, double ps, double mach, double gamma,
                                                 double rg) const = 0;
  virtual double ClampTemperatureToFluidRange(double t) const = 0;
  //! Stagnation enthalpy of an end recomputed from its stored state [Btu/lbm].
  virtual double PipeStagnationEnthalpy(int16_t pipe, int16_t location) const = 0;

  // ------------------------------------------------ properties
  virtual double Viscosity(int16_t pipe, double t, double p) const = 0;     //!< lbm/s-ft
  virtual double Conductivity(int16_t pipe, double t, double p) const = 0;  //!< Btu/hr-ft-R
  virtual double SpecificHeat(int16_t pipe, double t, double p) const = 0;  //!< Btu/lbm-R
  virtual float SonicVelocity(int16_t pipe, double t, double p, double z, double gamma, double rg) const = 0;
  //! |flow| D / (A mu) at the state.
  virtual double ReynoldsNumber(int16_t pipe, double flow, double t, double p) const = 0;
  //! Darcy friction factor with the pipe's design factor.
  virtual double FrictionFactor(int16_t pipe, float re) const = 0;
  //! Internal convection coefficient [Btu/hr-ft2-R]; -1 when the layer is not applied.
  virtual float InternalConvectionCoef(int16_t pipe, double flow, double t, double p) const = 0;
  //! Saturation temperature at an end [deg R] or a marker.
  virtual float SaturationTemperature(int16_t pipe, int16_t species, int16_t location) const = 0;

  // ------------------------------------------------ mixtures
  //! Makes the pipe's stored mixture the property engine's mixture and
  //! updates the standard and normal densities (a Chempak mixture only).
  virtual void LoadPipeMixture(int16_t pipe) = 0;
  //! Saves and restores the engine's mixture and the reference densities.
  virtual void SaveMixtureState() = 0;
  virtual void RestoreMixtureState() = 0;

  // ------------------------------------------------ junctions and legs
  //! Stagnation pressure loss of a junction for one of its pipes [psi].
  virtual double JunctionLossByType(int16_t jct, int16_t pipe, double flow) const = 0;
  virtual bool IsExitJunction(int16_t jct) const = 0;
  //! The back pressure of a discharging junction [psia].
  virtual float JunctionBackPressure(int16_t jct) const = 0;
  //! -1 not a relief valve, else its valve type.
  virtual int16_t ReliefValveType(int16_t jct) const = 0;
  //! Leg type of a solver leg.
  virtual int16_t LegType(int16_t leg) const = 0;
  //! The junction pressure changes the solver left at the pipe ends [psi].
  virtual float SolverJunctionDPAtPipeInlet(int16_t pipe) const = 0;
  virtual float SolverJunctionDPAtPipeOutlet(int16_t pipe) const = 0;
};

//! Puts back the engine's mixture and reference densities on leaving a scope
//! in which a pipe's mixture was loaded.
class MixtureGuard {
 public:
  explicit MixtureGuard(PipeResultServices* s) : s_(s) {
    if (s_ != nullptr) s_->SaveMixtureState();
  }
  ~MixtureGuard() {
    if (s_ != nullptr) s_->RestoreMixtureState();
  }
  MixtureGuard(const MixtureGuard&) = delete;
  MixtureGuard& operator=(const MixtureGuard&) = delete;

 private:
  PipeResultServices* s_;
};

}  // namespace korvi
