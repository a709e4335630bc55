#pragma once
//! \file
//! \brief The solution control settings in solver units: convergence
//! tolerances and their display factors, the computing sections of every
//! pipe, the isothermal temperature of the lumped isothermal method, the
//! property limits and the iteration limit.

namespace korvi {

struct SolverContext;

//! May set SolverErrorCode -57 (an absolute flow or pressure tolerance in
//! use that is not positive) or -5 (lumped isothermal method without a
//! temperature unit).
void SetupSolutionControl(SolverContext& ctx);
//! Temperature and pressure limits; defaults where a limit is -10000 or
//! below or its unit is not specified.
void SetupSolverLimits(SolverContext& ctx);

}  // namespace korvi
