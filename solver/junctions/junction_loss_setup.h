#pragma once
//! \file
//! \brief The junction loss set-up before and during a run: the solver
//! coefficients (loss factors, loss curves, restriction areas, set points)
//! of every junction type, the boundary pipe-end loss factors, and the
//! refresh of junction and pipe losses.

#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! Set up the solver coefficients of junction \p jct (below 1: every
//! junction).  \p fullSetup false runs only the refresh rules; \p mixture
//! loads each junction's mixture first.
void SetupJunctionLosses(JunctionSolverEnv& env, int16_t jct, bool fullSetup, bool mixture);

//! Discharge resistances, then the refresh of junction losses, then every
//! pipe's loss factor (its losses times their design factor).
void RefreshJunctionAndPipeLosses(JunctionSolverEnv& env);

//! The full set-up of every junction with an environment made from the
//! context alone (the context's default SetupJunctionLosses hook).  Valve
//! sizing data the equations cannot use (CheckValveSizingData) throw
//! SolverSetupError naming the junctions.
void SetupJunctionLossesOfContext(SolverContext& ctx);

//! Install the junction loss set-up as the context's SetupJunctionLosses
//! hook (a full set-up of every junction with an environment made from
//! the context alone).
void InstallJunctionSolverHooks(SolverContext& ctx);

}  // namespace korvi
