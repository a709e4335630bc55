#include "platform/matrix.h"

#include <Eigen/Dense>
#include <Eigen/SparseLU>

#include <algorithm>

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

// ---------------------------------------------------------------- dense form

void DenseLinearSystem::SetPattern(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& /*offDiagonal*/) {
  if (n < 1) throw MatrixError("Matrix size must be at least 1.");
  n_ = n;
  a_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
  b_.assign(static_cast<std::size_t>(n), 0.0);
}

void DenseLinearSystem::Reset() {
  std::fill(a_.begin(), a_.end(), 0.0);
  std::fill(b_.begin(), b_.end(), 0.0);
}

void DenseLinearSystem::Solve(std::vector<double>& x) {
  x = b_;
  MatrixLibrary::GaussElimDLL(a_.data(), x.data(), n_);
}

// ---------------------------------------------------------------- sparse form

struct SparseLinearSystem::Impl {
  Eigen::SparseMatrix<double, Eigen::ColMajor, int> a;
  std::vector<int> diag;  //!< value position of each diagonal entry
  Eigen::SparseLU<Eigen::SparseMatrix<double, Eigen::ColMajor, int>, Eigen::COLAMDOrdering<int>> lu;
  bool analysed = false;

  //! Value position of (row, col), 0-based; -1 when not in the pattern.
  int Find(int row, int col) const {
    const int* inner = a.innerIndexPtr();
    const int* begin = inner + a.outerIndexPtr()[col];
    const int* end = inner + a.outerIndexPtr()[col + 1];
    const int* it = std::lower_bound(begin, end, row);
    return (it != end && *it == row) ? static_cast<int>(it - inner) : -1;
  }
};

SparseLinearSystem::SparseLinearSystem() : impl_(std::make_unique<Impl>()) {}
SparseLinearSystem::~SparseLinearSystem() = default;

void SparseLinearSystem::SetPattern(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& offDiagonal) {
  if (n < 1) throw MatrixError("Matrix size must be at least 1.");
  n_ = n;
  std::vector<Eigen::Triplet<double, int>> t;
  t.reserve(static_cast<std::size_t>(n) + offDiagonal.size());
  for (int32_t i = 1; i <= n; ++i) t.emplace_back(i - 1, i - 1, 0.0);
  for (const auto& [r, c] : offDiagonal) {
    if (r < 1 || r > n || c < 1 || c > n)
      throw MatrixError("Matrix entry (" + std::to_string(r) + ", " + std::to_string(c) + ") is outside the matrix.");
    t.emplace_back(r - 1, c - 1, 0.0);
  }
  impl_->a.resize(n, n);
  impl_->a.setFromTriplets(t.begin(), t.end());
  impl_->a.makeCompressed();
  impl_->diag.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) impl_->diag[static_cast<std::size_t>(i)] = impl_->Find(i, i);
  impl_->analysed = false;
  b_.assign(static_cast<std::size_t>(n), 0.0);
}

void SparseLinearSystem::Reset() {
  std::fill(impl_->a.valuePtr(), impl_->a.valuePtr() + impl_->a.nonZeros(), 0.0);
  std::fill(b_.begin(), b_.end(), 0.0);
}

void SparseLinearSystem::AddToDiagonal(int32_t i, double v) {
  impl_->a.valuePtr()[impl_->diag[static_cast<std::size_t>(i - 1)]] += v;
}

double SparseLinearSystem::Diagonal(int32_t i) const {
  return impl_->a.valuePtr()[impl_->diag[static_cast<std::size_t>(i - 1)]];
}

void SparseLinearSystem::SetDiagonal(int32_t i, double v) {
  impl_->a.valuePtr()[impl_->diag[static_cast<std::size_t>(i - 1)]] = v;
}

void SparseLinearSystem::AddToOffDiagonal(int32_t i, int32_t j, double v) {
  const int pos = (i >= 1 && i <= n_ && j >= 1 && j <= n_) ? impl_->Find(i - 1, j - 1) : -1;
  if (pos < 0)
    throw MatrixError("Matrix entry (" + std::to_string(i) + ", " + std::to_string(j) + ") is not in the pattern.");
  impl_->a.valuePtr()[pos] += v;
}

void SparseLinearSystem::Solve(std::vector<double>& x) {
  auto& a = impl_->a;
  Eigen::Map<const Eigen::VectorXd> b(b_.data(), n_);
  const Eigen::Map<const Eigen::VectorXd> values(a.valuePtr(), a.nonZeros());
  if (!values.allFinite()) throw MatrixError("The matrix holds a value that is not a number.");
  if (!b.allFinite()) throw MatrixError("The right-hand side holds a value that is not a number.");
  if (!impl_->analysed) {
    impl_->lu.analyzePattern(a);
    impl_->analysed = true;
  }
  impl_->lu.factorize(a);
  if (impl_->lu.info() != Eigen::Success) throw MatrixError("The matrix is singular.");
  Eigen::VectorXd sol = impl_->lu.solve(b);
  if (impl_->lu.info() != Eigen::Success || !sol.allFinite()) throw MatrixError("The matrix is singular.");
  // A pivot negligible against the matrix shows as a solution that does not
  // satisfy the system: the same test the dense form makes on its pivots.
  const double scale = values.cwiseAbs().maxCoeff();
  const double residual = (a * sol - b).cwiseAbs().maxCoeff();
  const double bound = 1e3 * static_cast<double>(n_) * std::numeric_limits<double>::epsilon() *
                       (scale * sol.cwiseAbs().maxCoeff() + b.cwiseAbs().maxCoeff());
  if (!(residual <= bound) || !(scale > 0.0)) throw MatrixError("The matrix is singular.");
  x.assign(sol.data(), sol.data() + n_);
}

std::unique_ptr<LinearSystem> MatrixLibrary::MakeSystem(int32_t n, int32_t threshold) {
  const int32_t limit = threshold > 0 ? threshold : kSparseThreshold;
  if (n >= limit) return std::make_unique<SparseLinearSystem>();
  return std::make_unique<DenseLinearSystem>();
}

}  // namespace korvi
