#pragma once
//! \file
//! \brief Discharge resistances of spray discharges and inline-exit relief
//! valves: the quadratic resistance RSpray (dP = RSpray m |m| psi) of the
//! flow out of the network to the exit pressure, or the choked form
//! m = P / RSpray, and the discharge flow.

#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! Renew RSpray, IsChoked and the discharge flow of every spray discharge
//! and every open inline-exit relief valve, in junction order.
void UpdateDischargeJunctionResistances(JunctionSolverEnv& env);

//! The discharge of one Cd-model spray of effective area \p cdA (ft2) from
//! the stagnation state (P0 psia, T0 deg R; density \p rho lbm/ft3 at the
//! junction) to the exit pressure \p pBack, for the flow the legs bring
//! (\p demand, lbm/s): choked when the demand is above 0.995 of the critical
//! flow (R = P0 / critical flow, Flow the critical flow), else the quadratic
//! resistance of the area with the flow it passes.
struct DischargeResistance {
  double R = 0.0;
  bool Choked = false;
  double Flow = 0.0;  //!< lbm/s
};
DischargeResistance SprayDischargeResistance(double cdA, double p0, double t0, double rho, double pBack, double gamma,
                                             double z, double r, double demand);

}  // namespace korvi
