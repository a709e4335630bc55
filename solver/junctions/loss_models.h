#pragma once
//! \file
//! \brief Loss factors of the loss models a junction type offers: constant
//! K, loss factor curve K(x) and resistance curve dP(x), fitted or from a
//! raw data set, with x volumetric flow, mass flow, velocity or Reynolds
//! number.  The coefficients are the junction's solver coefficients.

#include <cstdint>

#include "solver/junctions/junction_env.h"

namespace korvi {

//! K of loss model \p lossModel (0 and 1 constant, 2 loss factor curve, 3
//! resistance curve; others 0) for the signed \p massFlow, referred to the
//! adjacent pipe's dynamic pressure; \p area the loss reference area (ft2;
//! negative: the adjacent pipe's flow area).
double CalcJunctionLossFromModel(JunctionSolverEnv& env, int16_t jct, int16_t lossModel, int16_t flowType,
                                 double massFlow, int16_t adjacentPipe, float area);

//! The curve variable x: 0 volumetric flow (ft3/s), 1 mass flow (lbm/s), 2
//! velocity (ft/s) in \p area, 3 the pipe end's Reynolds number; a
//! \p density above 0 is used as given.
float CalcLossCurveVariable(JunctionSolverEnv& env, int16_t jct, int16_t pipe, int16_t flowType, double massFlow,
                            float area, float density);

//! c0 + c1 x + c2 x^2 + c3 x^c4 (the power term only when x is not 0).
float EvalLossFactorCurve(const float* c, float x);
//! c0 + c1 x + c2 x^2 + c3 x^3 + c4 x^4.
float EvalResistancePolynomial(const float* c, float x);

}  // namespace korvi
