#pragma once
//! \file
//! The texts of the heat exchanger tables' text columns: the junction name,
//! the heat exchanger it is thermally linked to ("J12 (Cooler)") and its
//! configuration name (never translated).

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

namespace HeatExchangerTextParam {
inline constexpr int16_t Name = 8;
inline constexpr int16_t ThermalLink = 16;
inline constexpr int16_t Configuration = 18;
}  // namespace HeatExchangerTextParam

//! Fills texts[row] for the rows of \p rowMode (as the compressor texts).
void GetHeatExchangerTextOutputValues(JunctionOutputContext& ctx, int32_t rowCount,
                                      const OneBased<int16_t>& rowJunctions, OneBased<std::string>& texts,
                                      int16_t parameterId, int32_t rowMode);

}  // namespace korvi
