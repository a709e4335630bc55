#pragma once
//! \file
//! Row labels of the tables built from the row maps of multi-scenario
//! output: indentation in multi-scenario output, the closed-object symbol
//! when the row's object is closed (in the row's own scenario), and the
//! row's display text.  Also the colour of a row's output scenario.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "platform/types.h"

namespace korvi {

class CMSOutput;
struct PipeOutputContext;

//! The closed-object symbols of the workspace preferences (one character,
//! "X" by default; a blank adds no mark).
struct ClosedObjectSymbols {
  std::string Junction = "X";
  std::string Pipe = "X";
};

//! The colour of each output scenario, by its position in the output
//! scenario list (CMSOutput::MSOutScenIndex).
using MSOutputScenarioColors = OneBased<Color>;

//! The colour of row \p row's output scenario; \p fallback when the row's
//! scenario has no colour.
Color MSOutputScenarioColor(const MSOutputScenarioColors& colors, const CMSOutput& map, int32_t row,
                            Color fallback);

//! The label of row \p row of the row map of table kind \p kind
//! (OutputGridType: 1 junctions, 2 pipes, 12 optimized pipes, 21 compressors
//! and fans, 22 heat exchangers, 23 valves, 26 tanks).  With \p stored or a
//! step of 0 or more the closed state is the one stored for the row's
//! scenario, otherwise the live special condition.  Any other kind gives
//! the indentation alone.
std::string GetMultiScenarioRowLabel(const PipeOutputContext& ctx, const ClosedObjectSymbols& symbols, int32_t kind,
                                     int32_t row, bool stored, int32_t timeStep);

}  // namespace korvi
