#pragma once
//! \file gauss_jordan.h
//! \brief Gauss-Jordan elimination without pivoting, shared by the
//! least-squares fits of this folder and by the network solver.
//!
//! The matrix and the right-hand side are changed in place: A is left
//! reduced and the solution stands in B.  Rows are used 0..n-1 (the
//! equations 1..n of the callers).

#include <cstdint>

#include <Eigen/Dense>

namespace korvi {

//! Solves A x = B for the leading n x n block of \p a and the first n entries
//! of \p b.  For each pivot, a row whose entry in the pivot column has a
//! magnitude of 1E-14 or less is not eliminated.  A zero pivot throws
//! std::domain_error ("Division by zero"); what was reduced so far stays in
//! \p a and \p b.
void SolveByGaussJordan(Eigen::MatrixXd& a, Eigen::VectorXd& b, int16_t n);

}  // namespace korvi
