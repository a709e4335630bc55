#pragma once
//! \file
//! \brief States of the legs that carry no flow after a solution: each is
//! walked from an end of known pressure, every pipe end at rest.

#include <cstdint>

namespace korvi {

struct SolverContext;

void FillNoFlowLegStates(SolverContext& ctx);
void PropagateNoFlowLegFromEnd(SolverContext& ctx, int16_t leg, int16_t startJct, int16_t endPoint, bool& done);
bool IsNoFlowPassThroughJunction(const SolverContext& ctx, int16_t jct);
void SetNoFlowPipeState(SolverContext& ctx, int16_t jct, int16_t pipe, double dPAdd, bool setFarJunction,
                        bool nearEndOnly);

}  // namespace korvi
