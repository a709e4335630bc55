#pragma once
//! \brief The conversion step of the unit change window ("Change Units"):
//! how one value already shown in a result column is re-expressed when the
//! user picks another unit for the column.  The window reads and writes the
//! grid cells, maps the undefined-value texts and formats the numbers.

#include <string_view>

namespace korvi {

class UnitConverter;

//! \p value (shown in \p oldUnit) in \p newUnit: pressures (families 6, 11,
//! 12) through ConvertPressure, temperatures (7) through ConvertTemperature,
//! every other family as value x \p factor in double, \p factor being
//! GetUnitConversionFactor(family, oldUnit, newUnit).
double ConvertColumnValue(const UnitConverter& converter, int family, float value, std::string_view oldUnit,
                          std::string_view newUnit, float factor);

//! True when a mass flow column must take each row's own standard density
//! (the factor recomputed per row after the row's mixture is made current):
//! family 5, a Chempak fluid (property method 2 or 3) with the concentration
//! balance on, and a standard or normal volumetric flow unit on either side.
bool ColumnNeedsRowDensity(int family, int fluidPropertyMethod, bool concentrationBalance,
                           std::string_view oldUnit, std::string_view newUnit);

}  // namespace korvi
