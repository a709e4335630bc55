#pragma once
//! \file
//! \brief Checks of the finished run on the network's geometry and the
//! solver settings: relaxations not above the relative tolerances they work
//! against, junctions through which the flow ran backwards, and pipes
//! shorter than their elevation change.

#include "output/driver/checks/check_env.h"

namespace korvi {

//! CRITICAL WARNING lines (level 4) for a pressure or flow relaxation in
//! use not above its relative tolerance in use, pressure first.
void AddRelaxationWarnings(const CheckEnv& env);
//! One CAUTION line (level 2) per junction with a negative through flow,
//! then per spray discharge with a negative net flow; in an extended-time
//! run judged on the smallest saved value, with its time.
void AddNegativeFlowCautions(const CheckEnv& env);
//! One CAUTION line (level 2) per pipe whose ends differ in elevation by
//! more than 1.001 times its length, in pipe index order.
void AddPipeElevationCautions(const CheckEnv& env);

}  // namespace korvi
