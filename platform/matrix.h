#pragma once
//! \class korvi::MatrixLibrary
//! \brief The matrix component the solver's Newton step calls for matrix
//! method 0, and whose version start-up checks.
//!
//! `GaussElimDLL` solves A x = b for an n by n system and leaves x in b.  A
//! singular (or non-finite) matrix is an error the caller sees: MatrixError
//! is thrown and b is left unchanged.  Dense systems use LU decomposition
//! with partial pivoting (Eigen).
//!
//! The Newton step of the network solver assembles through `LinearSystem`:
//! the pattern of off-diagonal entries is given once, then every iteration
//! resets the values, adds to the diagonal, the off-diagonal entries and the
//! right-hand side, and solves.  `MatrixLibrary::MakeSystem` gives a dense
//! system (Eigen LU) below `kSparseThreshold` equations and a sparse one
//! (Eigen SparseLU, never an n x n array) from it on, so the caller never
//! knows how the matrix is factorised.  Both throw MatrixError (code -20)
//! on a singular matrix.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace korvi {

class MatrixError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  //! The solver error code of a failed matrix step.
  static constexpr int16_t Code = -20;
};

//! A square linear system A x = b of equations 1..Size(), assembled entry by
//! entry.  Entries added to the same place are summed in the order added.
class LinearSystem {
 public:
  virtual ~LinearSystem() = default;
  virtual int32_t Size() const = 0;
  //! The places (row, column), 1-based, that may hold off-diagonal values;
  //! duplicates are allowed.  Given once per network layout; the diagonal is
  //! always present.
  virtual void SetPattern(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& offDiagonal) = 0;
  //! All values and the right-hand side to 0 (the pattern stays).
  virtual void Reset() = 0;
  virtual void AddToDiagonal(int32_t i, double v) = 0;
  virtual double Diagonal(int32_t i) const = 0;
  virtual void SetDiagonal(int32_t i, double v) = 0;
  //! Throws MatrixError when (i, j) is not in the pattern.
  virtual void AddToOffDiagonal(int32_t i, int32_t j, double v) = 0;
  virtual void AddToRhs(int32_t i, double v) = 0;
  virtual double Rhs(int32_t i) const = 0;
  //! Solves; \p x receives x(1..n) at x[0..n-1].  The values are used up.
  virtual void Solve(std::vector<double>& x) = 0;
  //! True for the sparse form.
  virtual bool IsSparse() const = 0;
};

//! The dense form: values in an n x n row-major array; Solve is Eigen LU
//! with partial pivoting unless a subclass solves otherwise.
class DenseLinearSystem : public LinearSystem {
 public:
  int32_t Size() const override { return n_; }
  void SetPattern(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& offDiagonal) override;
  void Reset() override;
  void AddToDiagonal(int32_t i, double v) override { At(i, i) += v; }
  double Diagonal(int32_t i) const override { return a_[Pos(i, i)]; }
  void SetDiagonal(int32_t i, double v) override { At(i, i) = v; }
  void AddToOffDiagonal(int32_t i, int32_t j, double v) override { At(i, j) += v; }
  void AddToRhs(int32_t i, double v) override { b_[static_cast<std::size_t>(i - 1)] += v; }
  double Rhs(int32_t i) const override { return b_[static_cast<std::size_t>(i - 1)]; }
  void Solve(std::vector<double>& x) override;
  bool IsSparse() const override { return false; }
  //! The values, row after row, and the right-hand side.
  std::vector<double>& Values() { return a_; }
  std::vector<double>& RhsValues() { return b_; }

 protected:
  std::size_t Pos(int32_t i, int32_t j) const {
    return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(j - 1);
  }
  double& At(int32_t i, int32_t j) { return a_[Pos(i, j)]; }
  int32_t n_ = 0;
  std::vector<double> a_, b_;
};

//! The sparse form: compressed columns built from the pattern once; each
//! Solve factorises with Eigen SparseLU (the pattern analysed once).
class SparseLinearSystem : public LinearSystem {
 public:
  SparseLinearSystem();
  ~SparseLinearSystem() override;
  int32_t Size() const override { return n_; }
  void SetPattern(int32_t n, const std::vector<std::pair<int32_t, int32_t>>& offDiagonal) override;
  void Reset() override;
  void AddToDiagonal(int32_t i, double v) override;
  double Diagonal(int32_t i) const override;
  void SetDiagonal(int32_t i, double v) override;
  void AddToOffDiagonal(int32_t i, int32_t j, double v) override;
  void AddToRhs(int32_t i, double v) override { b_[static_cast<std::size_t>(i - 1)] += v; }
  double Rhs(int32_t i) const override { return b_[static_cast<std::size_t>(i - 1)]; }
  void Solve(std::vector<double>& x) override;
  bool IsSparse() const override { return true; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int32_t n_ = 0;
  std::vector<double> b_;
};

class MatrixLibrary {
 public:
  //! Version parts: 1 major, 2 minor, 3 revision (4, 0, 1006); any other
  //! part gives 0.
  static int32_t VerInfo(int16_t part);

  //! Solves A x = b in place.  \p a holds n*n values row after row (row 1
  //! first, as the solver's 1-based matrix is laid out), \p b holds n values
  //! and receives x.  Throws MatrixError when n < 1, the sizes do not match
  //! or the matrix is singular.
  static void GaussElimDLL(const std::vector<double>& a, std::vector<double>& b, int32_t n);

  //! The same on raw row-major storage.
  static void GaussElimDLL(const double* a, double* b, int32_t n);

  //! Equation count from which the sparse form is faster than the dense
  //! one, measured by bench/network_solve (BM_NewtonSystem, a network's
  //! four-neighbour pattern, assembly and solve): dense 18 us against sparse
  //! 27 us at 50 equations, 127 us against 65 us at 100.
  static constexpr int32_t kSparseThreshold = 70;
  //! The system for \p n equations: dense below \p threshold (0: the
  //! measured kSparseThreshold), sparse from it on.
  static std::unique_ptr<LinearSystem> MakeSystem(int32_t n, int32_t threshold = 0);
};

}  // namespace korvi
