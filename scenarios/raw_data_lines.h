#pragma once
//! \file raw_data_lines.h
//! \brief The X-Y data set embedded in a junction line (key, number of Y
//! columns, number of points, units, points) merged, differenced or compared
//! as part of a scenario line.

#include <cstdint>
#include <string>

#include "common/text/scenario_deltas.h"

namespace korvi {

//! Reads the data set from both lines at the running positions (moving
//! them past it) and returns its fields, each preceded by ",".
//! \p rawDataOrigin ends 1 when a field came from (or, in a delta or
//! compare, was written for) the scenario line, else 2; \p overallDataSource
//! is then set to 1 (never back).  A compare of two empty data sets gives
//! only commas.
std::string BuildRawDataScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                     int32_t& parentPos, const std::string& parentString, int32_t sepType,
                                     int32_t& rawDataOrigin, int32_t& overallDataSource,
                                     const std::string& scenarioName);

}  // namespace korvi
