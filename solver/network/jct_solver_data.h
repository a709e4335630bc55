#pragma once
//! \file
//! \brief Junction solver data: what the junction equations need at the
//! start of a run, in solver units (known flows, known pressures and
//! temperatures as initial outputs, boundary temperatures and
//! concentrations, compressor duties and control values, heat exchanger
//! duties, set pressures, exit pressures), and whether special junction
//! states must be examined after a solution.

namespace korvi {

struct SolverContext;

//! Throws SolverSetupError when a boundary fluid is not a model fluid.
void SetupJunctionSolverData(SolverContext& ctx);

}  // namespace korvi
