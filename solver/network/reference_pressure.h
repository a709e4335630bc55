#pragma once
//! \file
//! \brief The reference pressure check: every open leg must be reached by
//! a known pressure (a tank, an assigned pressure, an open spray or exit,
//! or the controlled side of a pressure valve or compressor).  The
//! junctions at the ends of legs that no reference reaches are listed in
//! the "Reference Pressure Needed" window with the side that lacks one.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

struct SolverContext;

//! One listed junction: its number and side code (1 "Upstream",
//! 2 "Downstream", 3 "Both Sides", 4 "All Sides").
struct ReferenceListEntry {
  int16_t Number = 0;
  int16_t Side = 0;
};

std::string ReferenceSideText(int16_t code);

//! The legs without a reference and the listed junctions, sorted by
//! number; empty when every open leg has a reference.
std::vector<ReferenceListEntry> FindUnreferencedJunctions(const SolverContext& ctx);

//! True when every open leg (types 0 to 5) has a reference pressure.
//! Otherwise fills and shows the window (unloading the run window first when
//! \p unloadRunWindow), sets \p windowShown and returns false.
bool CheckReferencePressure(SolverContext& ctx, bool unloadRunWindow, bool& windowShown, bool systemCurve,
                            bool afterSpecialJctChange);

}  // namespace korvi
