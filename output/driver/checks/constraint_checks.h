#pragma once
//! \file
//! \brief After a continuous or discrete optimization: valves the final
//! design leaves in a state that needs a constraint (a check valve with
//! reverse flow, a relief valve that should have cracked open, a control
//! valve adding pressure), one ERROR line each.  Until optimization
//! constraint sets exist the lines only name the constraint to add.

#include "output/driver/checks/check_env.h"

namespace korvi {

void AddOptimizationConstraintErrors(const CheckEnv& env);

}  // namespace korvi
