#pragma once
//! \file
//! \brief Name builders the junction type classes use in their edit grids,
//! pop-ups and transient event tables.

#include <cstdint>
#include <string>

namespace korvi {

class JunctionCollection;

//! Label of a loss curve from the loss model code, the pressure and flow
//! types and their units.
std::string GetLossCurveLabel(int16_t lossModel, int16_t pressureType, int16_t flowType,
                              const std::string& pressureUnits, const std::string& flowUnits);
std::string GetVariableLossCurveLabel(int16_t lossModel, int16_t pressureType, int16_t flowType,
                                      const std::string& pressureUnits, const std::string& flowUnits);
//! Name of a transient event trigger parameter; with \p restrict, a
//! parameter tied to a junction type the model (\p junctions) lacks gives "".
std::string GetEventParameterName(int16_t code, bool restrict, const JunctionCollection* junctions = nullptr);
std::string GetEventOperatorName(int16_t code);
std::string GetEventValveStateName(int16_t code, bool controlValve);
//! Display name of a cost type id (without the recurring mark); empty for
//! an unknown id.
std::string JctCostTypeName(int32_t costType);

}  // namespace korvi
