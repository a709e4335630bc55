#pragma once
//! \file
//! \brief Whether a control valve held open or closed takes up control
//! again at a transient set point.

#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! The transient set value of a control valve at time \p t in solver
//! units (psia, psi or lbm/s); the steady set value when it has none.
using ControlSetPointAt = float (*)(JunctionSolverEnv& env, int16_t jct, float t);

//! True when control valve \p jct takes up control at time \p t (s).
bool ShouldControlValveResumeControl(JunctionSolverEnv& env, int16_t jct, float t,
                                     ControlSetPointAt setPointAt = nullptr);

}  // namespace korvi
