#pragma once
//! \file
//! \brief The pressure equations of the Newton iteration: which junctions
//! carry one, and the mass residual (net inflow) of each with its
//! derivatives by the equation pressures, assembled into a `LinearSystem`
//! (platform/matrix.h) so that the Newton step never knows how it is solved.

#include <cstdint>
#include <utility>
#include <vector>

namespace korvi {

struct SolverContext;
class LinearSystem;

//! Removes the equations of junctions all of whose legs belong to flow groups.
void DropFlowGroupEquations(SolverContext& ctx);
//! The places (row, column) of the off-diagonal entries of the current
//! equations 1..PressureEquationCount.
std::vector<std::pair<int32_t, int32_t>> JacobianPattern(const SolverContext& ctx);
//! JacobianPattern given to \p system before the Newton loop.
void SetJacobianPattern(const SolverContext& ctx, LinearSystem& system);
//! Right-hand side: the net mass inflow of every equation junction.
void BuildMassResiduals(const SolverContext& ctx, LinearSystem& system);
//! True when every equation junction's present leg flows, with its own
//! boundary flow or discharge, balance to the run's flow tolerance (by the
//! flow tolerance type; relative to the largest flow at the junction).
bool JunctionMassBalancesClosed(const SolverContext& ctx);
//! Diagonal dR(e)/dP(J); a diagonal that adds up to exactly 0 becomes 1.
void BuildJacobian(const SolverContext& ctx, LinearSystem& system);
//! Off-diagonal dR(e)/dP(other); must follow BuildJacobian.
void AddJacobianOffDiagonalTerms(const SolverContext& ctx, LinearSystem& system);
//! Net flow leaving the junction through its legs (Single).
float CalcJunctionNetLegOutflow(const SolverContext& ctx, int16_t jct);
bool IsJunctionOpenToFlow(const SolverContext& ctx, int16_t jct);

}  // namespace korvi
