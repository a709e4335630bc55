#pragma once
//! \file
//! \brief Valve states after the run: the special junction state messages
//! of the solver, check valves that closed, control valves that lost
//! control or kept it only with added pressure, and control valve openings
//! outside 0 to 100%.

#include "output/driver/checks/check_env.h"

namespace korvi {

//! The special state messages unchanged (level 1, or 3 for one holding
//! "***"), then per junction in number order the check valve and control
//! valve lines.
void AddValveStateWarnings(const CheckEnv& env);
//! One WARNING line per control valve whose open fraction in a steady run
//! lies outside 0 to 1.
void AddControlValveOpenPercentWarnings(const CheckEnv& env);

}  // namespace korvi
