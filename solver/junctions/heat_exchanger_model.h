#pragma once
//! \file
//! \brief The heat exchanger in a leg march: the outlet stagnation state
//! of the thermal model (heat rate, discharge temperature, temperature or
//! enthalpy rise, heat rate curve, effectiveness-NTU with a second stream)
//! and the effectiveness relations of the exchanger arrangements.

#include <cstdint>

#include "solver/junctions/compressor_model.h"
#include "solver/junctions/junction_env.h"

namespace korvi {

//! Outlet state of heat exchanger \p jct (0: every exchanger in turn) for
//! the flow \p massFlow entering from the state \p state; \p pipe the
//! downstream pipe (0: the exchanger's own).
void CalcHeatExchangerOutletState(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double massFlow,
                                  JctOutletState& state);

//! Effectiveness of arrangement \p hexType at \p ntu for the capacity rates
//! \p c and \p cSecond (Btu/s-R); \p cMin and \p cMax receive the smaller
//! and larger rate (cSecond when equal).  Unknown types give 0.
float CalcHeatExchangerEffectiveness(int16_t hexType, float ntu, float c, float cSecond, float& cMax, float& cMin);

}  // namespace korvi
