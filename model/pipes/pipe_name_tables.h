#pragma once
//! \file
//! \brief Name tables of the pipe module beside those of the pipe library
//! (pipe_names.h: friction models, geometries, property names): the
//! heat-transfer resistance geometries, the insulation types of the pipe
//! window, the kinds of transient event parameters, and whether an
//! insulation name is known.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvi {

class PipeLibrary;

//! 0 "Radial", 1 "Linear", other codes empty.
std::string GetResistanceGeometryName(int16_t code);
//! 0 "(None)", 1 "External", 2 "Internal", other codes empty.
std::string GetInsulationTypeName(int16_t code);
//! What a transient event's trigger parameter (codes 0 to 25) refers to:
//! 0 no location, -1 one pipe end, -2 two pipe ends, 1 a junction, 2 a
//! difference across a junction, 3 a junction without an event value.
int16_t GetEventParameterKind(int16_t code);
//! True when the name is set and the insulation library holds it.
bool IsInsulationDefined(const PipeLibrary* library, std::string_view name);

}  // namespace korvi
