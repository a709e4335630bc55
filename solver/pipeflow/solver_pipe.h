#pragma once
//! \file
//! \brief `SolverPipe`: the values of one pipe that the pipe flow code reads
//! on every section, copied from the model pipe once per run so the march
//! does no look-ups.

#include <cstdint>

namespace korvi {

class CPipe;

struct SolverPipe {
  int16_t Index = 0;          //!< the pipe's index in the model
  double IDFeet = 0.0;        //!< hydraulic diameter, ft
  float Area = 0.0f;          //!< flow area, ft2
  float Eps = 0.0f;           //!< absolute roughness, ft
  float LengthFeet = 0.0f;    //!< total length, ft
  int16_t FrictionModel = 0;  //!< friction model code (0..9)
  float DesignFactor = 1.0f;  //!< friction design factor
  float ExplicitFriction = 0.0f;  //!< entered friction factor of model 4
  int16_t Geometry = 0;           //!< 3 helical tube
  float CoilDRatio = 0.0f;        //!< tube to coil diameter of a helical tube
  float SinePipe = 0.0f;          //!< sine of the inclination from end 1 to end 2
  float ElevationEnd1 = 0.0f, ElevationEnd2 = 0.0f;  //!< ft (radius in a rotating system)
  int16_t HeatTransferModel = 0;  //!< 0 adiabatic, 1 isothermal, 2 general, 3 constant flux
  double HeatFlux = 0.0;          //!< Btu/(s ft2) into the gas (model 3)
  float Perimeter = 0.0f;         //!< heated perimeter, ft (4 A / D)
  float HTAreaRatio = 1.0f;       //!< heat transfer area ratio
  double Rg = 0.0;                //!< gas constant, Btu/(lbm R)
  float LossK = 0.0f;             //!< fittings loss factor times its design factor
  double FlowPipe = 0.0;          //!< stored mass flow, lbm/s, signed
  float StandardDensity = 0.0f;   //!< lbm/ft3 at standard conditions (Panhandle)
  int16_t NumCompSectionsMin = 10;  //!< sections wanted
  int16_t NumCompSections = 0;      //!< sections used (written by the march)
  float AmbientTemperatureR = 0.0f;  //!< ambient temperature, deg R (model 2)
  //! The model pipe: its heat transfer layers and wall temperature profile
  //! (model 2); null for a pipe without one.
  CPipe* Model = nullptr;

  //! K·D/L, the fittings loss spread along the pipe.
  float LossFriction() const {
    return LengthFeet > 0.0f ? static_cast<float>(LossK * IDFeet / LengthFeet) : 0.0f;
  }
};

//! The solver values of \p pipe (diameter and area as the solver uses them,
//! roughness in feet, friction model, heat transfer model); the caller sets
//! the gas constant, fittings loss and flow.
SolverPipe SolverPipeFromModel(CPipe& pipe, int16_t index);

}  // namespace korvi
