#pragma once
// Grid and getter routines the junction type tables share.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "output/junctions/junction_summary_tables.h"
#include "platform/grid.h"

namespace korvi::jtable {

inline constexpr GridTwips kRowHeight = 225;
inline constexpr GridTwips kHeaderWrapped = 625;
inline constexpr GridTwips kHeaderPlain = 425;
inline constexpr GridTwips kOutlineBarWidth = 300;

//! Empties a grid to its fixed rows and columns and hides it.
void EmptyAndHide(Grid& grid);

//! Runs a builder; on failure records it and runs \p undo.
template <class Step, class Undo>
void Guarded(JunctionTableBuild& out, const std::string& what, Step&& step, Undo&& undo) {
  try {
    step();
  } catch (const std::exception& e) {
    out.Failures.push_back(what + ": " + e.what());
    undo();
  } catch (...) {
    out.Failures.push_back(what + ": failed");
    undo();
  }
}

//! The text getter of a kind over rows of \p mode (-1 the map, 0 1..count).
void KindTexts(JunctionOutputContext& ctx, JunctionSummaryKind kind, int32_t count, const OneBased<int16_t>& list,
               OneBased<std::string>& texts, int16_t param, int32_t mode, int32_t step);
//! The result getter of a kind.
void KindValues(JunctionOutputContext& ctx, JunctionSummaryKind kind, int32_t count, const OneBased<int16_t>& list,
                OneBased<double>& values, int16_t param, const std::string& units, int16_t rowSpec, int32_t step,
                bool fromFile);

//! A black 1-pixel line along the top of cells (r, 0..lastCol).
void TopLine(Grid& grid, int32_t r, int32_t lastCol);

}  // namespace korvi::jtable
