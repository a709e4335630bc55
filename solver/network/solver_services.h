#pragma once
//! \file
//! \brief Network-solution services that network preparation calls and
//! that the network solver owns: pipe flows from legs, the numbering of the
//! pressure equations, the relaxation start and the isentropic flow
//! parameter (the numbering and the relaxation start are defined with the
//! steady-state solver, solver/steady).

#include <cstdint>

namespace korvi {

struct SolverContext;

//! Each leg's FlowLeg, signed by each pipe's direction in the leg, into the
//! pipes' OutputFlowPipe; leg 0 for all legs.
void SetPipeFlowsFromLegs(SolverContext& ctx, int16_t legIndex);
//! Numbers the junctions whose pressure is a variable of the network
//! solution (JctEqnNumber; 0 for the others) and counts them.
void NumberPressureEquations(SolverContext& ctx);
//! The relaxation in use: the user's values with fixed relaxation, else
//! 0.5 and 0.5; the relative flow tolerance back to the user's value.
void InitializeRelaxation(SolverContext& ctx, bool showAutomatic);
//! M sqrt(g/(Z R)) sqrt(0.0413458118607384) (1 + (g-1)/2 M^2)^(-(g+1)/(2(g-1)))
//! / 0.08333333^2, M above 1 taken as 1, 0 for M = 0 (and for a ratio of
//! specific heats of 1 or less, or Z R of 0 or less, where the relation has
//! no value).
double FlowParameterFromMach(double mach, double gamma, double z, double r);

}  // namespace korvi
