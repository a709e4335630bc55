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

//! The discharge resistance of one spray of effective area \p cdA (ft2) at
//! the junction state (P psia, T deg R, density), discharging to \p pBack:
//! unchoked the quadratic resistance, choked (flow at or beyond 0.995 of
//! the critical flow) P / critical flow.
struct DischargeResistance {
  double R = 0.0;
  bool Choked = false;
  double Flow = 0.0;  //!< lbm/s
};
DischargeResistance SprayDischargeResistance(double cdA, double p, double t, double rho, double pBack, double gamma,
                                             double z, double r);

}  // namespace korvi
