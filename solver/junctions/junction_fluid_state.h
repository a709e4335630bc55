#pragma once
//! \file
//! \brief The fluid state at a junction: gamma, Z and static density from
//! the pipe ends that meet it.

#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

double GetJunctionGamma(JunctionSolverEnv& env, int16_t jct);
double GetJunctionZ(JunctionSolverEnv& env, int16_t jct);
//! Static density (lbm/ft3) at the junction; may leave the steam failure
//! code in the solver error code.
double CalcJunctionDensity(JunctionSolverEnv& env, int16_t jct);

}  // namespace korvi
