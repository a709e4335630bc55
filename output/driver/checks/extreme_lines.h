#pragma once
//! \file
//! \brief The General section lines naming the maximum and minimum
//! pressure and static temperature of the network with the junction side
//! where each occurs.  Sides without a solution are ignored; with no
//! defined side at all the line shows "N/A".

#include "output/driver/checks/check_env.h"

namespace korvi {

void AddPressureExtremesLines(const CheckEnv& env);
void AddTemperatureExtremesLines(const CheckEnv& env);

}  // namespace korvi
