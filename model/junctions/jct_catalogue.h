#pragma once
//! \file
//! \brief The junction type catalogue: type numbers, display names, maximum
//! numbers of connected pipes, and which numbers have a type class and a
//! per-type array.
//!
//! Twenty-one numbers from 1 to 27 are junction types; 18, 19 and 22 to 25
//! are no types (no name, no type object) but lie inside the range 1 to 27
//! over which type counts and catalogue searches run.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvi {

namespace JctTypeNum {
inline constexpr int16_t Branch = 1;
inline constexpr int16_t Tank = 2;
inline constexpr int16_t FlowKnown = 3;
inline constexpr int16_t PressureKnown = 4;
inline constexpr int16_t AreaChange = 5;
inline constexpr int16_t Elbow = 6;
inline constexpr int16_t TeeWye = 7;
inline constexpr int16_t Valve = 8;
inline constexpr int16_t ControlValve = 9;
inline constexpr int16_t CheckValve = 10;
inline constexpr int16_t DeadEnd = 11;
inline constexpr int16_t Orifice = 12;
inline constexpr int16_t Venturi = 13;
inline constexpr int16_t Screen = 14;
inline constexpr int16_t HeatExch = 15;
inline constexpr int16_t Spray = 16;
inline constexpr int16_t Compressor = 17;
inline constexpr int16_t GenComp = 20;
inline constexpr int16_t ReliefValve = 21;
inline constexpr int16_t Separator = 26;
inline constexpr int16_t ThreeWayValve = 27;
//! Highest number of the catalogue range.
inline constexpr int16_t Max = 27;
}  // namespace JctTypeNum

//! The display name of a junction type; empty for any other number.
std::string GetJctTypeName(int16_t jctType);
//! The first number 1..27 whose display name equals \p name ignoring case;
//! 0 when none.
int16_t GetJctTypeFromName(std::string_view name);
//! True for the 21 numbers that have a type class.
bool JctTypeHasClass(int16_t jctType);
//! Maximum number of connected pipes of the type; 0 for a number without class.
int16_t JctTypeMaxPipes(int16_t jctType);
//! True when the type keeps a per-type junction array (every class but the
//! separator).
bool JctTypeHasArray(int16_t jctType);
//! Tee or wye and three-way valve: three fixed pipe slots.
bool JctTypeHasThreeSlots(int16_t jctType);
//! True for the junction types the program offers (1 to 17, 20, 21 and
//! 26): the types the windows, component sections and output tables list.
bool IsJctTypeAvailable(int16_t jctType);
//! The junction types the program offers, in type number order.
const std::vector<int16_t>& AvailableJctTypes();
//! Header line of the component section of a junction type ("[Valve List]");
//! empty for a number without one.
std::string ComponentSectionHeader(int16_t jctType);

}  // namespace korvi
