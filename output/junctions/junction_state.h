#pragma once
//! \file
//! The junction quantities that no solver array holds as such, formed from
//! the pipe end states of the last solution: the pressure, temperature and
//! enthalpy at a junction's inlet and outlet, the stagnation enthalpy change
//! across it, its pressure drops, and the flow area at which its flow would
//! choke.  Each takes one junction index and returns internal units (psia,
//! psi, deg R, Btu/lbm, ft2) or an undefined-value marker.
//!
//! Inlet and outlet of a two-pipe junction: the pipe entering the junction
//! is the inlet and the pipe leaving it the outlet, whichever slot each is
//! in, and every pipe quantity is read at the pipe's end at the junction.

#include <cstdint>
#include <string_view>

#include "output/junctions/junction_output_context.h"

namespace korvi {

//! Which pressure GetJunctionPressure gives.
namespace JunctionPressureKind {
inline constexpr int16_t StaticInlet = 1;
inline constexpr int16_t StaticOutlet = 2;
inline constexpr int16_t StagnationInlet = 3;
inline constexpr int16_t StagnationOutlet = 4;
}  // namespace JunctionPressureKind

//! The end (1 or 2) of a pipe at a junction; 0 when it does not meet it.
int16_t PipeEndAtJunction(const JunctionOutputContext& ctx, int16_t pipe, int16_t jct);
//! True when the pipe's flow enters the junction; \p pipe 0 is the first pipe.
bool IsPipeFlowingIntoJunction(const JunctionOutputContext& ctx, int16_t jct, int16_t pipe);

//! Pressure [psia] of a kind, or a marker.
double GetJunctionPressure(const JunctionOutputContext& ctx, int16_t jct, int16_t kind);
//! Stagnation minus static pressure on a side (1 inlet, 2 outlet) [psi].
double GetJunctionDynamicPressure(const JunctionOutputContext& ctx, int16_t jct, int16_t side);
double GetJunctionMixedDynamicPressure(const JunctionOutputContext& ctx, int16_t jct);

//! Temperature [deg R] of a side ("Inlet" or "Outlet", any case), static or
//! stagnation; the "No Solution" marker for a side without a solution.
double GetJunctionTemperature(const JunctionOutputContext& ctx, int16_t jct, std::string_view side, bool isStatic);
double GetJunctionDynamicTemperature(const JunctionOutputContext& ctx, int16_t jct, std::string_view side);
double GetJunctionMixedDynamicTemperature(const JunctionOutputContext& ctx, int16_t jct);

//! Enthalpy [Btu/lbm] of a side, static or stagnation, or "No Solution".
double GetJunctionEnthalpy(const JunctionOutputContext& ctx, int16_t jct, std::string_view side, bool isStatic);
double GetJunctionDynamicEnthalpy(const JunctionOutputContext& ctx, int16_t jct, std::string_view side);
double GetJunctionMixedDynamicEnthalpy(const JunctionOutputContext& ctx, int16_t jct);

//! Refreshes ctx.UpstreamJunctionEnthalpyChanges from the last solution.
void CalcUpstreamJunctionEnthalpyChanges(JunctionOutputContext& ctx);
//! Stagnation enthalpy change across a junction [Btu/lbm], or "N/A".
double GetJunctionStagnationEnthalpyChange(const JunctionOutputContext& ctx, int16_t jct);

//! True when the junction pressure change at the end of every connected
//! pipe is 0 (also for a junction without pipes).
bool JunctionEndLossesAllZero(const JunctionOutputContext& ctx, int16_t jct);
//! Stagnation pressure drop [psi], or "See Losses", "N/A", "No Solution".
float GetJunctionStagnationPressureDrop(const JunctionOutputContext& ctx, int16_t jct);
//! Static pressure loss [psi], or "N/A".
float GetJunctionStaticPressureLoss(const JunctionOutputContext& ctx, int16_t jct);
//! Flow area [ft2] at which the flow would reach Mach 1, or "N/A".  A
//! \p flow below -1e29 asks for the reference pipe's flow, written back.
float GetJunctionSonicFlowArea(const JunctionOutputContext& ctx, int16_t jct, float& flow);

}  // namespace korvi

namespace korvi {
//! Loss factor K of a junction referred to the unreduced pipe area, the
//! "See Losses" marker, or -1 where none is formed.
float GetJunctionLossFactor(const JunctionOutputContext& ctx, int16_t jct);
}  // namespace korvi

namespace korvi {
//! Mach number at a junction's restriction (the first pipe's flow through
//! its effective area) or "N/A": closed, three or more pipes, no flow area,
//! or a Mach number the iteration did not settle.  \p z receives the first
//! pipe's compressibility at its end at the junction.
double GetJunctionRestrictionState(const JunctionOutputContext& ctx, int16_t jct, double& z);
}  // namespace korvi
