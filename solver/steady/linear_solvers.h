#pragma once
//! \file
//! \brief The dense linear solvers of matrix methods 1 (Gaussian elimination
//! with scaled partial pivoting) and 2 (Crout LU decomposition), the method
//! names, and the Newton system for a matrix method.
//!
//! Both solvers keep the rows in place and carry the pivot order in an order
//! vector.  A pivot that is negligible against its row's scale (or a row of
//! zeros) makes the matrix singular: MatrixError, never a huge result.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class LinearSystem;

//! "Gaussian Elimination", "Gaussian Elimination With Pivoting", "LU
//! Decomposition"; empty for other numbers.
const char* GetMatrixMethodName(int16_t method);

//! A dense 1-based matrix, row-major: A(i, j) at [(i - 1) n + (j - 1)].
struct DenseMatrix {
  int32_t N = 0;
  std::vector<double> Values;
  double& operator()(int32_t i, int32_t j) { return Values[static_cast<std::size_t>((i - 1) * N + (j - 1))]; }
  double operator()(int32_t i, int32_t j) const { return Values[static_cast<std::size_t>((i - 1) * N + (j - 1))]; }
};

//! Method 1; x is left in \p b.  Throws MatrixError on a singular matrix.
void SolveByGaussElimination(DenseMatrix& a, OneBased<double>& b, int32_t n);
//! Method 2; x is left in \p b.  Throws MatrixError on a singular matrix.
void SolveByLUDecomposition(DenseMatrix& a, OneBased<double>& b, int32_t n);

//! The Newton system of matrix method 0 (the matrix library: dense below its
//! sparse threshold, sparse above), 1 or 2.  \p sparseThreshold 0 takes the
//! library's measured threshold.
std::unique_ptr<LinearSystem> MakeNewtonSystem(int16_t matrixMethod, int32_t n, int32_t sparseThreshold);

}  // namespace korvi
