#pragma once
//! \file
//! \brief The loss coefficients K' of the tee and wye flow paths, built from
//! the correlations and tables, as the solver's tee and wye procedures apply
//! them.  Every K' here is referred to the combined pipe's velocity head;
//! the solver turns it into the pipe's own K with the velocity or dynamic
//! pressure ratio.  w is the branch (or leg) over combined volumetric flow,
//! r the branch (or leg) over combined area, s the other run pipe over
//! combined area, angles in degrees (cosines with pi = 3.1415927).
//!
//! The combining-run coefficient of the sharp straight-run tee and the
//! combining coefficients of the symmetrical wye are the solver's own.

#include <cstdint>

namespace korvi {

//! Working angle of a tee for flow pattern 1..4: 180 - angle in patterns 1
//! and 4, the angle in 2 and 3; then at most 90.  The angle itself for
//! other patterns.
float TeeWorkingAngle(int16_t pattern, float angle);

//! Flow ratio as the tee coefficients take it: below 0.001 raised to 0.001,
//! above 1 lowered to 1.
float ClampTeeFlowRatio(float w);

//! Sharp straight-run tee.
float SharpTeeDividingBranchKPrime(float w, float r, float phi);
float SharpTeeDividingRunKPrime(float w, float r);
float SharpTeeCombiningBranchKPrime(float w, float r, float phi);

//! Sharp area-change tee.
float AreaChangeTeeDividingBranchKPrime(float w, float r, float phi);
float AreaChangeTeeDividingRunKPrime(float w, float s, float phi);
float AreaChangeTeeCombiningBranchKPrime(float w, float r, float s, float phi);
float AreaChangeTeeCombiningRunKPrime(float w, float r, float s, float phi);

//! A leg of the symmetrical wye in flow dividing from the stem (psi = half
//! the wye angle; q and r of the leg over the stem).
float WyeDividingLegKPrime(float q, float r, float psi);

}  // namespace korvi
