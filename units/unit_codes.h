#pragma once
//! \brief Fixed vocabulary of the units subsystem: the index of each of the
//! 37 unit families, the unit system codes, the unit status and source codes.
//!
//! Every other subsystem reaches a family by these indexes (they are also the
//! numbers stored in files: custom unit lines, output parameter unit types)
//! and a unit by its name within the family.

#include <cstdint>

namespace korvi {

//! Index of each unit family in the family table (0 to 36).
struct UnitFamilyIndex {
  static constexpr int16_t Length = 0;             //!< internal unit feet
  static constexpr int16_t Area = 1;               //!< ft2 ("feet2")
  static constexpr int16_t Volume = 2;             //!< ft3 ("feet3")
  static constexpr int16_t Velocity = 3;           //!< ft/s ("feet/sec")
  static constexpr int16_t VolumeFlow = 4;         //!< ft3/s ("ft3/sec")
  static constexpr int16_t MassFlow = 5;           //!< lbm/s ("lbm/sec")
  static constexpr int16_t Pressure = 6;           //!< psia, gauge units allowed
  static constexpr int16_t Temperature = 7;        //!< deg. R internally (base unit "deg. F")
  static constexpr int16_t Density = 8;            //!< lbm/ft3
  static constexpr int16_t Power = 9;              //!< Btu/s
  static constexpr int16_t Diameter = 10;          //!< feet
  static constexpr int16_t PressureDiff = 11;      //!< psid
  static constexpr int16_t PressureAbs = 12;       //!< psia
  static constexpr int16_t PressureGradient = 13;  //!< psi/ft
  static constexpr int16_t HeatFlux = 14;          //!< Btu/s-ft2
  static constexpr int16_t Conductivity = 15;      //!< Btu/hr-ft-R
  static constexpr int16_t SpecificHeat = 16;      //!< Btu/lbm-R
  static constexpr int16_t Convection = 17;        //!< Btu/hr-ft2-R
  static constexpr int16_t Resistance = 18;        //!< sec2/ft5
  static constexpr int16_t Viscosity = 19;         //!< lbm/s-ft
  static constexpr int16_t Monetary = 20;          //!< U.S. Dollars
  static constexpr int16_t Enthalpy = 21;          //!< Btu/lbm
  static constexpr int16_t Percent = 22;           //!< decimal fraction ("Decimal")
  static constexpr int16_t ThermalResistance = 23; //!< hr-R/Btu
  static constexpr int16_t Time = 24;              //!< seconds
  static constexpr int16_t HeatRate = 25;          //!< Btu/s
  static constexpr int16_t TempDiff = 26;          //!< deg. F (= deg. R)
  static constexpr int16_t WeightPerLength = 27;   //!< lbm/ft
  static constexpr int16_t Mass = 28;              //!< lbm
  static constexpr int16_t Energy = 29;            //!< kW-hr
  static constexpr int16_t HeadGradient = 30;      //!< ft/ft (base unit "ft/100 ft")
  static constexpr int16_t ValveCv = 31;           //!< gpm/psid^0.5
  static constexpr int16_t Inertia = 32;           //!< lbm-ft2
  static constexpr int16_t Torque = 33;            //!< lbf-ft
  static constexpr int16_t SpecificVolume = 34;    //!< ft3/lbm
  static constexpr int16_t TimeLong = 35;          //!< hours
  static constexpr int16_t Force = 36;             //!< lbf

  static constexpr int16_t First = 0;
  static constexpr int16_t Last = 36;
  static constexpr int16_t Count = 37;

  static constexpr bool IsValid(int index) { return index >= First && index <= Last; }
};

//! Unit system codes (a unit's `System`, the default units of a family and the
//! user's current unit system).
struct UnitSystemCode {
  static constexpr int16_t Both = 0;
  static constexpr int16_t English = 1;
  static constexpr int16_t SI = 2;
};

//! A unit's `Status`.
struct UnitStatusCode {
  static constexpr int16_t Hidden = 0;             //!< never listed
  static constexpr int16_t Available = 1;          //!< offered in unit combo boxes
  static constexpr int16_t ListedNotAvailable = 2; //!< shown unselected in the preference list
};

//! A unit's `Source`.
struct UnitSourceCode {
  static constexpr int16_t BuiltIn = 0;
  static constexpr int16_t Custom = 1;
};

}  // namespace korvi
