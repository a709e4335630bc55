#pragma once
//! \file
//! \brief Tee and wye loss correlations that the solver's tee and wye
//! procedures combine into each pipe's K: the flow-ratio factor tables of
//! flow dividing from or combining into the branch, the piecewise factors of
//! the sharp straight-run tee, the angle factor of the area-change tee and the
//! symmetrical wye, and the tables of the area-change tee.  Also the flow
//! pattern code that selects between them.
//!
//! Pure functions; w is a flow ratio, r an area ratio, angles in degrees.
//! Threshold comparisons use the single-precision constants; interpolation is
//! single precision and extends end segments or cells linearly.

#include <cstdint>

namespace korvi {

//! Tee or wye types (TYType) and loss models (LossType).
namespace TeeWyeType {
inline constexpr int16_t SharpStraightRun = 0;
inline constexpr int16_t RoundedStraightRun = 1;
inline constexpr int16_t SharpAreaChangeRun = 2;
inline constexpr int16_t SymmetricalWye = 3;
}  // namespace TeeWyeType

namespace TeeLossModel {
inline constexpr int16_t Marlow = 0;
inline constexpr int16_t Detailed = 1;
inline constexpr int16_t SimpleNoLoss = 2;
}  // namespace TeeLossModel

//! Flow pattern code 1 to 6 of the direction signs of pipes a, b and c
//! (+1 into the junction, -1 out of it, 0 no flow); 0 when none applies.
int16_t TeeFlowPatternCode(int16_t sa, int16_t sb, int16_t sc);

//! Factor of table 1 to 4 at a flow ratio; the ratio is clipped to 0..1 and
//! the clipped value is left in \p ratio.  Other table numbers give 0.  A
//! ratio that is not a number throws std::domain_error.
float GetTeeFlowRatioFactor(int16_t table, double& ratio);

float GetTeeCombiningBranchFactor(float w, float r);
float GetTeeDividingBranchFactor(float w, float r);
float GetTeeDividingRunFactor(float w, float r);
float GetTeeAngleFactor(float angle);
//! Run coefficient of the area-change tee in dividing flow (x = w/r; a zero
//! r, or an x that overflows, throws std::domain_error as the floating-point
//! fault it is).
float GetAreaChangeTeeRunK(float w, float r, float angle);
float GetAreaChangeTeeRunCorrection(float r, float angle);
float GetAreaChangeTeeBranchCorrection(float r, float angle);

}  // namespace korvi
