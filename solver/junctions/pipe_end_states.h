#pragma once
//! \file
//! \brief Pipe-end states for junction losses: the flow parameter, the
//! dynamic pressure of a pipe end at a junction, the inflow-pipe search, the
//! restriction loss of discharge-coefficient orifices, venturis and sprays,
//! and the static-pressure boundary and momentum-mixing losses of pipes at
//! branches and tanks.

#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! F = |m| sqrt|T0| / (A P0) (psia, deg R, lbm/s, ft2); 0 when A or P0 is 0.
float JctCalcFlowParameter(double p0, double t0, double massFlow, float area);

//! The isentropic flow parameter at Mach \p mach (taken as 1 above 1), so
//! that m = F A P0 / sqrt(T0); 0 at Mach 0.
double JctFlowParameterFromMach(double mach, double gamma, double z, double r);

//! Dynamic pressure q = 0.5 c |m V / A| (psi) of the end of \p pipe at
//! \p jct for the signed flow \p massFlow through that end.  With
//! \p useStoredState the pipe's stored flow and velocity are used; else the
//! state is the junction's stagnation state when the flow leaves the
//! junction into the pipe and \p useJunctionState is set, the pipe's own
//! end state otherwise.  0 for zero flow and after a steam failure.
double CalcPipeEndDynamicPressure(JunctionSolverEnv& env, int16_t jct, int16_t pipe, double massFlow,
                                  bool useStoredState, bool useJunctionState);

//! The dynamic pressure (psi) of a pipe of area \p area (ft2) and gas
//! constant \p r carrying |\p massFlow| from the stagnation state (P0, T0)
//! with the given Z and gamma (the state the leg march holds).
double DynamicPressureFromStagnation(JunctionSolverEnv& env, double p0, double t0, double z, double gamma, double r,
                                     float area, double massFlow);

//! Inflow pipes of \p jct other than \p excludePipe (stored flows): modes 0
//! and 1 the first pipe flowing in; mode 2 the inflowing pipe of largest
//! area in \p found and another pipe in \p second (-1 when the junction has
//! more than three pipes).
void FindInflowPipeAtJunction(JunctionSolverEnv& env, int16_t mode, int16_t excludePipe, int16_t jct, int16_t& found,
                              int16_t& second);

//! Loss factor of a restriction of flow area slot 0 (ft2) referred to the
//! adjacent pipe; 0 when the area is 0 and at zero flow.
double CalcRestrictionAreaK(JunctionSolverEnv& env, int16_t jct, double massFlow, int16_t adjacentPipe);

//! Special pipe pressure losses at branches and tanks, referred to the
//! pipe's own dynamic pressure at the junction.
float CalcUpstreamStaticBoundaryK(JunctionSolverEnv& env, int16_t pipe);
float CalcMomentumMixingK(JunctionSolverEnv& env, int16_t pipe);
float CalcDownstreamStaticBoundaryK(JunctionSolverEnv& env, int16_t pipe);

//! The density of a pipe at \p location (1 inlet, 2 outlet, else mean) for
//! a flow (\p massFlow <= -1e20: the stored flow): |m| / (A |V|) when the
//! velocity is at least 1e-4 ft/s, else the stored static density.
double JctGetPipeDensity(JunctionSolverEnv& env, int16_t pipe, int16_t location, double massFlow);

//! The signed velocity (ft/s) of a pipe end from its stored results.
double JctGetPipeVelocity(JunctionSolverEnv& env, int16_t pipe, int16_t end);

//! 1 when \p jct is at the inlet end of \p pipe, 2 at its outlet, 0 neither.
int16_t JctPipeEndAtJunction(JunctionSolverEnv& env, int16_t pipe, int16_t jct);

}  // namespace korvi
