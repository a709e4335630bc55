#pragma once
//! \file
//! \brief Tee and wye losses: the flow pattern of the three pipes at a tee
//! or wye junction and the loss factor of one pipe by the handbook
//! correlations of the junction's tee type (sharp tee, rounded tee, tee
//! with an area change in the run, symmetrical wye).

#include <array>
#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! Flow state of a tee at one call: magnitudes and signs (+1 into the
//! junction, -1 out of it, 0 idle) of slots a, b, c (pipes 1, 2, 3).
struct TeeFlows {
  std::array<double, 3> M{};
  std::array<int16_t, 3> Sign{};
};

//! The flow pattern code (1 to 6; 0 none) of three flow signs.
int16_t TeeFlowPattern(int16_t sa, int16_t sb, int16_t sc);

//! Loss factor of \p pipe at the tee or wye \p jct, referred to that
//! pipe's velocity head at the junction.  \p legSelector below 0 takes the
//! pipes' stored flows (the solver's present state).
float CalcTeeWyeLossFactor(JunctionSolverEnv& env, int16_t jct, int16_t pipe, int32_t legSelector);

//! The per-type correlations (flows may be raised by the minimum flow ratio
//! rules; \p alpha the tee angle in degrees).
float CalcSharpTeeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct, int16_t pipe,
                             float alpha);
float CalcRoundedTeeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct, int16_t pipe,
                               float alpha);
float CalcAreaChangeTeeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct,
                                  int16_t pipe, float alpha);
float CalcSymmetricWyeLossFactor(JunctionSolverEnv& env, TeeFlows& flows, int16_t pattern, int16_t jct,
                                 int16_t pipe, float alpha);

}  // namespace korvi
