#include "common/text/gauss_jordan.h"

#include <cmath>
#include <stdexcept>

namespace korvi {

void SolveByGaussJordan(Eigen::MatrixXd& a, Eigen::VectorXd& b, int16_t n) {
  if (n <= 0) return;
  if (a.rows() < n || a.cols() < n || b.size() < n)
    throw std::out_of_range("SolveByGaussJordan: matrix smaller than n");
  for (int k = 0; k < n; ++k) {
    double pivot = a(k, k);
    if (pivot == 0.0) throw std::domain_error("Division by zero");
    for (int j = 0; j < n; ++j) a(k, j) /= pivot;
    b(k) /= pivot;
    for (int i = 0; i < n; ++i) {
      if (i == k) continue;
      double f = a(i, k);
      if (std::fabs(f) <= 1e-14) continue;
      for (int j = 0; j < n; ++j) a(i, j) -= f * a(k, j);
      b(i) -= f * b(k);
    }
  }
}

}  // namespace korvi
