#pragma once
//! \file
//! \brief Tabulated loss coefficients of the rounded straight-run tee for
//! the flow patterns in which a run pipe carries the total flow: combining
//! branch, combining run and dividing branch, each at 45, 60 and 90 degrees
//! over flow ratio q (branch over combined volumetric flow: 0, 0.1, 0.3, 0.6,
//! 1.0) and area ratio r (branch over combined area: 0.122, 0.34, 1.0).
//!
//! Each coefficient is referred to the combined pipe's velocity head.
//! Lookups interpolate bilinearly in the cell of (q, r) and linearly in angle
//! between two tables, with no clipping: outside the axes the edge cell or
//! segment is extended.  The tables hold as given, irregular values included.

namespace korvi {

float GetTeeCombiningBranchK(float flowRatio, float areaRatio, float angle);
float GetTeeCombiningRunK(float flowRatio, float areaRatio, float angle);
float GetTeeDividingBranchK(float flowRatio, float areaRatio, float angle);

float GetTeeCombiningBranchK45(float flowRatio, float areaRatio);
float GetTeeCombiningBranchK60(float flowRatio, float areaRatio);
float GetTeeCombiningBranchK90(float flowRatio, float areaRatio);
float GetTeeCombiningRunK45(float flowRatio, float areaRatio);
float GetTeeCombiningRunK60(float flowRatio, float areaRatio);
float GetTeeCombiningRunK90(float flowRatio, float areaRatio);
float GetTeeDividingBranchK45(float flowRatio, float areaRatio);
float GetTeeDividingBranchK60(float flowRatio, float areaRatio);
float GetTeeDividingBranchK90(float flowRatio, float areaRatio);

}  // namespace korvi
