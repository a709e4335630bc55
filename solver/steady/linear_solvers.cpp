#include "solver/steady/linear_solvers.h"

#include <cmath>
#include <string>

#include "platform/matrix.h"

namespace korvi {

namespace {

//! An entry or pivot at or below this fraction of its row's scale counts
//! as zero.
constexpr double kNegligible = 1e-14;

struct PivotWork {
  OneBased<double> s;   //!< row scales, from the matrix before elimination
  OneBased<int32_t> o;  //!< order vector
  OneBased<double> x;
};

void ComputeRowScales(const DenseMatrix& a, int32_t n, PivotWork& w) {
  w.s = OneBased<double>(static_cast<std::size_t>(n));
  w.o = OneBased<int32_t>(static_cast<std::size_t>(n));
  w.x = OneBased<double>(static_cast<std::size_t>(n));
  for (int32_t i = 1; i <= n; ++i) {
    w.o[i] = i;
    double s = std::abs(a(i, 1));
    for (int32_t j = 2; j <= n; ++j)
      if (std::abs(a(i, j)) > s) s = std::abs(a(i, j));
    // A row of zeros has no scale: no pivot can come from it.
    if (!(s > 0.0) || !std::isfinite(s))
      throw MatrixError("The matrix is singular (row " + std::to_string(i) + " holds no usable value).");
    w.s[i] = s;
  }
}

void SelectPivotRow(const DenseMatrix& a, int32_t n, int32_t k, PivotWork& w) {
  int32_t p = k;
  double big = std::abs(a(w.o[k], k) / w.s[w.o[k]]);
  for (int32_t i = k + 1; i <= n; ++i) {
    const double d = std::abs(a(w.o[i], k) / w.s[w.o[i]]);
    if (d > big) {
      big = d;
      p = i;
    }
  }
  std::swap(w.o[p], w.o[k]);
}

//! The pivot of column k in row o(k) must stand out from its row's scale.
void CheckPivot(const DenseMatrix& a, int32_t k, const PivotWork& w) {
  const int32_t r = w.o[k];
  if (!(std::abs(a(r, k)) > kNegligible * w.s[r]))
    throw MatrixError("The matrix is singular (no pivot in column " + std::to_string(k) + ").");
}

}  // namespace

const char* GetMatrixMethodName(int16_t method) {
  switch (method) {
    case 0: return "Gaussian Elimination";
    case 1: return "Gaussian Elimination With Pivoting";
    case 2: return "LU Decomposition";
    default: return "";
  }
}

void SolveByGaussElimination(DenseMatrix& a, OneBased<double>& b, int32_t n) {
  if (n < 1) throw MatrixError("Matrix size must be at least 1.");
  PivotWork w;
  ComputeRowScales(a, n, w);
  // Forward elimination.  An entry negligible against its own row's scale is
  // taken as zero (and made zero, so back substitution does not use it).
  for (int32_t k = 1; k <= n - 1; ++k) {
    SelectPivotRow(a, n, k, w);
    CheckPivot(a, k, w);
    const int32_t pk = w.o[k];
    for (int32_t i = k + 1; i <= n; ++i) {
      const int32_t pi = w.o[i];
      if (!(std::abs(a(pi, k)) > kNegligible * w.s[pi])) {
        a(pi, k) = 0.0;
        continue;
      }
      const double f = a(pi, k) / a(pk, k);
      for (int32_t j = k + 1; j <= n; ++j) a(pi, j) -= f * a(pk, j);
      b[pi] -= f * b[pk];
    }
  }
  CheckPivot(a, n, w);
  // Back substitution.
  w.x[n] = b[w.o[n]] / a(w.o[n], n);
  for (int32_t i = n - 1; i >= 1; --i) {
    double sum = 0.0;
    for (int32_t j = i + 1; j <= n; ++j) sum += a(w.o[i], j) * w.x[j];
    w.x[i] = (b[w.o[i]] - sum) / a(w.o[i], i);
  }
  for (int32_t i = 1; i <= n; ++i) {
    if (!std::isfinite(w.x[i])) throw MatrixError("The matrix is singular.");
    b[i] = w.x[i];
  }
}

void SolveByLUDecomposition(DenseMatrix& a, OneBased<double>& b, int32_t n) {
  if (n < 1) throw MatrixError("Matrix size must be at least 1.");
  PivotWork w;
  ComputeRowScales(a, n, w);
  // Crout: L with the pivots on its diagonal, U with a unit diagonal.
  SelectPivotRow(a, n, 1, w);
  CheckPivot(a, 1, w);
  for (int32_t j = 2; j <= n; ++j) a(w.o[1], j) /= a(w.o[1], 1);
  for (int32_t J = 2; J <= n - 1; ++J) {
    for (int32_t i = J; i <= n; ++i) {
      double sum = 0.0;
      for (int32_t k = 1; k <= J - 1; ++k) sum += a(w.o[i], k) * a(w.o[k], J);
      a(w.o[i], J) -= sum;
    }
    SelectPivotRow(a, n, J, w);
    CheckPivot(a, J, w);
    for (int32_t j = J + 1; j <= n; ++j) {
      double sum = 0.0;
      for (int32_t k = 1; k <= J - 1; ++k) sum += a(w.o[J], k) * a(w.o[k], j);
      a(w.o[J], j) = (a(w.o[J], j) - sum) / a(w.o[J], J);
    }
  }
  if (n >= 2) {
    double sum = 0.0;
    for (int32_t k = 1; k <= n - 1; ++k) sum += a(w.o[n], k) * a(w.o[k], n);
    a(w.o[n], n) -= sum;
    CheckPivot(a, n, w);
  }
  // Forward substitution, then back substitution with the unit diagonal.
  w.x[1] = b[w.o[1]] / a(w.o[1], 1);
  for (int32_t i = 2; i <= n; ++i) {
    double sum = 0.0;
    for (int32_t j = 1; j <= i - 1; ++j) sum += a(w.o[i], j) * w.x[j];
    w.x[i] = (b[w.o[i]] - sum) / a(w.o[i], i);
  }
  for (int32_t i = n - 1; i >= 1; --i) {
    double sum = 0.0;
    for (int32_t j = i + 1; j <= n; ++j) sum += a(w.o[i], j) * w.x[j];
    w.x[i] -= sum;
  }
  for (int32_t i = 1; i <= n; ++i) {
    if (!std::isfinite(w.x[i])) throw MatrixError("The matrix is singular.");
    b[i] = w.x[i];
  }
}

namespace {

//! The dense Newton system of matrix methods 1 and 2.
class PivotingSystem : public DenseLinearSystem {
 public:
  explicit PivotingSystem(int16_t method) : method_(method) {}
  void Solve(std::vector<double>& x) override {
    DenseMatrix a{n_, a_};
    OneBased<double> b(static_cast<std::size_t>(n_));
    for (int32_t i = 1; i <= n_; ++i) b[i] = b_[static_cast<std::size_t>(i - 1)];
    if (method_ == 1)
      SolveByGaussElimination(a, b, n_);
    else
      SolveByLUDecomposition(a, b, n_);
    x.assign(b.begin(), b.end());
  }

 private:
  int16_t method_;
};

}  // namespace

std::unique_ptr<LinearSystem> MakeNewtonSystem(int16_t matrixMethod, int32_t n, int32_t sparseThreshold) {
  if (matrixMethod == 1 || matrixMethod == 2) return std::make_unique<PivotingSystem>(matrixMethod);
  return MatrixLibrary::MakeSystem(n, sparseThreshold);
}

}  // namespace korvi
