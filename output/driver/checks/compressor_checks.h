#pragma once
//! \file
//! \brief Compressor and fan operation after the run: a fixed-flow
//! compressor that added negative pressure, a curve compressor beyond the
//! runout flow of its curve or with reverse flow, and a computed efficiency
//! above 100%.

#include "output/driver/checks/check_env.h"

namespace korvi {

void AddCompressorWarnings(const CheckEnv& env);
//! The runout flow of the compressor's curve in use as a mass flow
//! [lbm/s] at its speed ratio; 1e30 when the curve has none.
float GetCompressorRunoutMassFlow(const CheckEnv& env, int16_t jct);

}  // namespace korvi
