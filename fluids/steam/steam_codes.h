#pragma once
//! \file steam_codes.h
//! \brief Property codes, region codes, error codes and entry statuses of the
//! steam-property engine (IAPWS-IF97).  All values are the numbers that the
//! solver and the entry's callers exchange.

#include <cstdint>

namespace korvi::steam {

//! Codes of the properties at the entry and inside the engine.
namespace prop {
inline constexpr int16_t Pressure = 1;          //!< MPa inside, psia out
inline constexpr int16_t Temperature = 2;       //!< K inside, deg. R out
inline constexpr int16_t Enthalpy = 3;          //!< kJ/kg inside, Btu/lbm out
inline constexpr int16_t Density = 4;           //!< kg/m3 inside, lbm/ft3 out
inline constexpr int16_t SpecificVolume = 5;    //!< m3/kg inside and out
inline constexpr int16_t Entropy = 6;           //!< kJ/kg-K inside, Btu/lbm-R out
inline constexpr int16_t InternalEnergy = 7;    //!< kJ/kg inside, Btu/lbm out
inline constexpr int16_t Quality = 8;           //!< vapour mass fraction
inline constexpr int16_t SaturatedLiquid = 9;   //!< names a side, carries no value
inline constexpr int16_t SaturatedVapour = 10;  //!< names a side, carries no value
inline constexpr int16_t Conductivity = 12;     //!< W/(m K) inside, Btu/hr-ft-R out
inline constexpr int16_t Viscosity = 13;        //!< Pa s inside, lbm/s-ft out
inline constexpr int16_t Cp = 14;               //!< kJ/kg-K inside, Btu/lbm-R out
inline constexpr int16_t Cv = 15;               //!< kJ/kg-K inside, Btu/lbm-R out
inline constexpr int16_t SoundSpeed = 16;       //!< m/s inside, ft/sec out
inline constexpr int16_t CpOverCv = 17;         //!< ratio
}  // namespace prop

//! Saturation side passed with every state.
namespace side {
inline constexpr int16_t Liquid = 0;
inline constexpr int16_t Vapour = 1;
inline constexpr int16_t State = 2;  //!< the state itself; in region 4 the mixture of its quality
}  // namespace side

//! Subregions whose backward equations apply.
namespace subregion {
inline constexpr int16_t None = 0;
inline constexpr int16_t R2a = 1;
inline constexpr int16_t R2b = 2;
inline constexpr int16_t R2c = 3;
inline constexpr int16_t R3a = 4;
inline constexpr int16_t R3b = 5;
}  // namespace subregion

//! Error codes recorded in the engine's error state.
namespace err {
inline constexpr int16_t PressureRange = 9100;
inline constexpr int16_t TemperatureRange = 9110;
inline constexpr int16_t EnthalpyRange = 9120;
inline constexpr int16_t VolumeRange = 9130;
inline constexpr int16_t DensityRange = 9140;
inline constexpr int16_t EntropyRange = 9150;
inline constexpr int16_t Above100MPa = 9170;
inline constexpr int16_t SatPressureRange = 9200;
inline constexpr int16_t SatTemperatureRange = 9210;
inline constexpr int16_t SatEnthalpyRange = 9220;
inline constexpr int16_t SatVolumeRange = 9230;
inline constexpr int16_t SatDensityRange = 9240;
inline constexpr int16_t SatEntropyRange = 9250;
inline constexpr int16_t SatBoundaryEntropyRange = 9270;
inline constexpr int16_t TwoPhaseHS = 9290;
inline constexpr int16_t PairNotSupported = 9300;
inline constexpr int16_t NoRegionReached = 9400;
//! The temperature iteration ran out of steps (or its target was 0).
inline constexpr int16_t TemperatureIteration = 9500;
//! The pressure iteration ran out of steps (or its target was 0).
inline constexpr int16_t PressureIteration = 9510;
inline constexpr int16_t DensityIteration = 9520;
inline constexpr int16_t SaturationSearch = 9530;
inline constexpr int16_t Region3Search = 9550;
//! A backward equation was asked for a value outside the range of its region.
inline constexpr int16_t BackwardOutOfRange = 9600;
}  // namespace err

//! Status values returned by the entry.
namespace status {
inline constexpr int16_t Ok = 0;
inline constexpr int16_t NoRegion = 1;
inline constexpr int16_t PairNotSupported = 2;
inline constexpr int16_t SaturationInputOutOfRange = 3;
//! The state could not be completed: an iteration did not converge or a
//! backward equation was asked outside its range.  Outputs are not written.
inline constexpr int16_t StateNotSolved = 4;
inline constexpr int16_t UndefinedOutput = 5;
}  // namespace status

}  // namespace korvi::steam
