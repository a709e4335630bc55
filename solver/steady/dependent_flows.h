#pragma once
//! \file
//! \brief Flows of legs that a junction at one end fixes, pressures of
//! controlling junctions.  (The relaxation start, InitializeRelaxation, is
//! declared with the network services.)

#include <cstdint>

namespace korvi {

struct SolverContext;

//! The flow (lbm/s, in the leg's direction) an end junction fixes; a leg
//! that no end junction fixes becomes variable (LegType 0).
float GetDependentLegFlow(SolverContext& ctx, int16_t leg);
//! The same flow as the user entered it (user units).
float GetControlledLegFlowUserUnits(SolverContext& ctx, int16_t leg);
//! Controlling pressure reducing valves and discharge-pressure compressors
//! take their set pressures.
void ApplyControlSetPressures(SolverContext& ctx);

}  // namespace korvi
