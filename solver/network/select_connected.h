#pragma once
//! \file
//! \brief Edit > Select by connectivity: extends the workspace selection to
//! everything hydraulically in series with it, up to pressure boundaries,
//! branch flows and branching points.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! The four commands: objects, pipes only, junctions only, objects with
//! their end junctions.
namespace SelectMode {
inline constexpr int16_t Objects = 0;
inline constexpr int16_t Pipes = 1;
inline constexpr int16_t Junctions = 2;
inline constexpr int16_t ObjectEnds = 3;
}  // namespace SelectMode

void SelectConnectedObjects(SolverContext& ctx, int16_t mode);
void SelectLegObjects(SolverContext& ctx, int16_t legIndex, int16_t mode);
void SelectThroughTwoLegJunctions(SolverContext& ctx, int16_t legIndex, int16_t jctIndex, int16_t mode);

}  // namespace korvi
