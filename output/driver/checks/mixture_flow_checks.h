#pragma once
//! \file
//! \brief Checks of models whose gas is a Chempak mixture with tracked
//! species: flows set in standard or normal volumetric units where the
//! mixture is computed by the solver, and separators set to remove more of
//! a species than enters them.  The property engine's mixture and the
//! standard and normal densities are put back as they were after the check.

#include "output/driver/checks/check_env.h"

namespace korvi {

void AddStandardFlowUnitWarnings(const CheckEnv& env);
void AddSeparatorSpeciesWarnings(const CheckEnv& env);

}  // namespace korvi
