#pragma once
//! \file
//! \brief Junction time tables in an extended-time run: the value of a
//! junction's table at a time (repeat folding, event-relative time, tables
//! relative to the steady value), and the set-up of the junction data of the
//! next time step with the special states that follow from it and the
//! network rebuild they need.

#include <cstdint>
#include <string>

namespace korvi {

struct SolverContext;
class CRawDataSet;
class CJctCommon;

//! \p time folded into the span of a repeating table (last minus first
//! time): a time beyond the span becomes first time + the remainder.
float FoldRepeatTime(float time, const CRawDataSet& table);

//! b x (a/b - n) with n the integer nearest a/b - 0.5 (ties to even).
double RealModulo(double a, double b);

//! The value that junction \p jct's table gives at \p time for the steady
//! value \p steady; \p steady itself without usable table data.
double InterpolateJunctionTransientValue(SolverContext& ctx, int16_t jct, float time, double steady);

//! Sets up the junction data of the time after \p time (the step \p step
//! just solved) for junction \p firstJct, or all junctions for 0, and
//! rebuilds the network as far as the changes require.
void ApplyTransientJunctionData(SolverContext& ctx, float time, int32_t step, int16_t firstJct);

//! Legs of the dependent and sum types become variable legs.
void ResetDependentLegTypes(SolverContext& ctx);

//! Closed-by texts of junctions (dead ends excepted) and pipes emptied.
void ClearClosedByNames(SolverContext& ctx);

//! Adds a junction message built by the valve state messages' builder
//! (junction list and run list).
void AddJunctionMessage(SolverContext& ctx, CJctCommon& jct, const std::string& text, float time);

}  // namespace korvi
