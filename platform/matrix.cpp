#include "platform/matrix.h"

#include <Eigen/Dense>

#include <cmath>
#include <limits>

namespace korvi {

int32_t MatrixLibrary::VerInfo(int16_t part) {
  switch (part) {
    case 1: return 4;
    case 2: return 0;
    case 3: return 1006;
    default: return 0;
  }
}

void MatrixLibrary::GaussElimDLL(const std::vector<double>& a, std::vector<double>& b, int32_t n) {
  if (n < 1) throw MatrixError("Matrix size must be at least 1.");
  const auto nn = static_cast<std::size_t>(n);
  if (a.size() < nn * nn || b.size() < nn)
    throw MatrixError("Matrix size " + std::to_string(n) + " does not match the arrays given.");
  GaussElimDLL(a.data(), b.data(), n);
}

void MatrixLibrary::GaussElimDLL(const double* a, double* b, int32_t n) {
  if (n < 1) throw MatrixError("Matrix size must be at least 1.");
  using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
  Eigen::Map<const RowMajor> A(a, n, n);
  Eigen::Map<Eigen::VectorXd> B(b, n);
  if (!A.allFinite()) throw MatrixError("The matrix holds a value that is not a number.");
  if (!B.allFinite()) throw MatrixError("The right-hand side holds a value that is not a number.");

  Eigen::PartialPivLU<Eigen::MatrixXd> lu(A);
  // Partial pivoting does not report singularity itself: a pivot that is zero
  // or negligible against the matrix's size means no unique solution.
  const double scale = A.cwiseAbs().maxCoeff();
  const double tol = scale * static_cast<double>(n) * std::numeric_limits<double>::epsilon();
  const auto& U = lu.matrixLU();
  for (int i = 0; i < n; ++i) {
    if (!(std::abs(U(i, i)) > tol))
      throw MatrixError("The matrix is singular (pivot " + std::to_string(i + 1) + ").");
  }
  Eigen::VectorXd x = lu.solve(Eigen::VectorXd(B));
  if (!x.allFinite()) throw MatrixError("The matrix is singular.");
  B = x;
}

}  // namespace korvi
