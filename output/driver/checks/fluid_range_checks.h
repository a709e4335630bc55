#pragma once
//! \file
//! \brief The solved states at the pipe ends against the range of the
//! fluid's properties: below the saturation line (steam, or a species of a
//! Chempak mixture at its partial pressure), outside the Chempak data
//! range, and outside the allowable temperatures of a library fluid.

#include "output/driver/checks/check_env.h"

namespace korvi {

void AddSaturationWarnings(const CheckEnv& env);
void AddChempakRangeWarnings(const CheckEnv& env);
void AddFluidTemperatureRangeWarnings(const CheckEnv& env);

}  // namespace korvi
