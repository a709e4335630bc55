#pragma once
//! \brief The logic behind the physical-property displays of the pipe
//! material and insulation windows: the parameter/value rows of the property
//! grid, the heading lines of a property graph and the graph's points.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/pipe_library/physical_properties.h"

namespace korvi {

//! Rows (parameter, value) of the property grid for the used properties:
//! a heading row ("Parameter", upper-cased short name) per property, then
//! "Units"/unit and the constants "a".."e" of a polynomial, "Interpolated
//! Data"/"N/A" for X-Y data, or "Data"/"None" without data.
std::vector<std::pair<std::string, std::string>> PhysicalPropertyGridRows(const PhysicalProperties& properties);

//! The lines that describe an insulation's data: the temperature range, then
//! per property its separator and name, and the polynomial (with one line
//! per constant), the X-Y data rows, or the density constant.
std::vector<std::string> InsulationPropertyLines(const PhysicalProperties& insulation);

//! The heading lines of the graph of property \p i of an object named
//! \p name: the name, the curve description, and for a polynomial its formula
//! and one line per constant.
std::vector<std::string> PropertyGraphHeadings(const PhysicalProperties& properties, int16_t i,
                                               const std::string& name);

//! The N + 1 points (temperature, value) of the graph of property \p i from
//! MinTemp in N equal steps (the last just below MaxTemp); missing points
//! repeat the last one.  Nothing when a value is undefined (no graph).  A
//! range that does not advance stops the sweep at once.
std::optional<std::vector<std::pair<float, float>>> PropertyGraphPoints(const PhysicalProperties& properties,
                                                                        int16_t i, int n);

}  // namespace korvi
