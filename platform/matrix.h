#pragma once
//! \class korvi::MatrixLibrary
//! \brief The matrix component the solver's Newton step calls for matrix
//! method 0, and whose version start-up checks.
//!
//! `GaussElimDLL` solves A x = b for an n by n system and leaves x in b.  A
//! singular (or non-finite) matrix is an error the caller sees: MatrixError
//! is thrown and b is left unchanged.  Dense systems use LU decomposition
//! with partial pivoting (Eigen); the Solve entry takes a method so that a
//! sparse solver for large networks can be added without touching callers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvi {

class MatrixError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
};

}  // namespace korvi
