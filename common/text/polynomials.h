#pragma once
//! \file polynomials.h
//! \brief Polynomial evaluation, root finding and least-squares fits used by
//! compressor and fan curves, loss and valve curves and property fits.
//!
//! Coefficient arrays hold the constant term first: c[k] is the coefficient
//! of x^k.  The root solvers are small fixed iterations with their own
//! tolerances and limits and report failure through a status or a marker
//! value, never an exception (a zero derivative is replaced by 1E-11).
//! Data arrays of the fits hold the points in positions 0..count-1.

#include <cstdint>
#include <span>
#include <vector>

namespace korvi {

//! Statuses of SolvePolynomialRoot.
namespace root_status {
inline constexpr int16_t NothingToSolve = 0;   //!< degree 0 or less after dropping zeros
inline constexpr int16_t NoRoot = 1;           //!< no convergence, or two negative roots not flagged
inline constexpr int16_t NoRealRoot = 2;       //!< quadratic with negative discriminant
inline constexpr int16_t NegativeRoot = 4;     //!< root negative and negative roots flagged
inline constexpr int16_t IteratedRoot = 5;     //!< by iteration, or smaller of two non-negative roots
inline constexpr int16_t ExactRoot = 6;        //!< linear, double root, or the one non-negative root
}  // namespace root_status

//! Sum of c[k] x^k for k = 0..n, in single precision.
float EvaluatePolynomial(float x, std::span<const float> c, int16_t n);

//! Sum of k c[k] x^(k-1) for k = 1..n, in single precision.
float EvaluatePolynomialDerivative(float x, std::span<const float> c, int16_t n);

//! Non-negative x with c0 + c1 x + ... + c4 x^4 = value, by at most 501
//! Newton steps from 0 (|x| kept after each step).  \p c must hold at least
//! five coefficients.  A zero derivative at an iterate throws
//! std::domain_error.
double InvertPolynomial(std::span<const float> c, double value);

//! Root of the polynomial of degree n (trailing zero coefficients dropped),
//! returning a root_status value; \p root is written only for statuses 4 to 6.
int16_t SolvePolynomialRoot(std::span<const float> c, int16_t n, float& root, float start,
                            bool flagNegativeRoots);

//! The root nearest beyond the limit s in \p direction (positive: above).
//! Returns 5 when found, 0 when none.
int16_t FindRootBeyondLimit(std::span<const float> c, int16_t n, float& root, float s,
                            int16_t direction);

//! The smallest positive root of the polynomial c[0..] (count coefficients);
//! -1 when none is found; 50 when there is nothing to solve (all zero, or a
//! negative constant term).  \p flowTolType is the solution control setting
//! of the flow tolerance: 1 measures the change between iterates relatively.
float FindPolynomialRoot(std::span<const float> c, int16_t count, int16_t flowTolType);

//! Least-squares polynomial fit through the normal equations.  When
//! degree + 1 >= count the degree is lowered to count - 1 in the caller's
//! variable.  \p coefficients receives degree + 1 values.  Singular normal
//! equations give the minimum-norm least-squares coefficients.
void FitPolynomialSingle(std::span<const float> x, std::span<const float> y, int16_t count,
                         int16_t& degree, std::vector<float>& coefficients);
void FitPolynomialDouble(std::span<const double> x, std::span<const double> y, int16_t count,
                         int16_t& degree, std::vector<double>& coefficients);

//! The value at x of the parabola through three points; a point's own y when
//! x equals its x.
double InterpolateQuadratic(double x, double x1, double x2, double x3, double y1, double y2,
                            double y3);

}  // namespace korvi
