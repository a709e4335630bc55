#pragma once
//! \file
//! \brief The march of legs of known flow from settled ends, pass after pass,
//! until every leg's far-end state stops moving.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! Marches the legs of flow groups \p lowGroup..\p highGroup; \p marched is
//! true when a leg was to be marched (false for a one-leg network).
void MarchAllLegs(SolverContext& ctx, int32_t lowGroup, int32_t highGroup, bool& marched);
bool IsLegClosedByJunction(const SolverContext& ctx, int16_t leg);
int16_t OtherLegEnd(int16_t end);

}  // namespace korvi
