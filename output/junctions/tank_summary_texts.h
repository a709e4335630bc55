#pragma once
//! \file
//! The texts of the tank tables' text columns: the tank's name and its tank
//! type ("Infinite", "Finite Open", "Finite", translated in text group 20).

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

namespace TankTextParam {
inline constexpr int16_t Name = 1;
inline constexpr int16_t Type = 2;
}  // namespace TankTextParam

//! The English text of a tank type code; empty for a code outside 0..2.
std::string GetTankTypeText(int16_t code);

//! Fills texts[row] for the rows of \p mode: m >= 1 row m only, -1 the tank
//! row map (rows of another scenario show "N/A"), otherwise rows 1..count.
void GetTankTextOutputValues(JunctionOutputContext& ctx, int32_t count, const OneBased<int16_t>& rowJunctions,
                             OneBased<std::string>& texts, int16_t parameterId, int32_t mode);

}  // namespace korvi
