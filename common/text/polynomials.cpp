#include "common/text/polynomials.h"

#include <cmath>
#include <stdexcept>

#include "common/text/gauss_jordan.h"
#include "common/text/numeric_utils.h"

namespace korvi {

namespace {

float Coef(std::span<const float> c, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < c.size() ? c[static_cast<std::size_t>(k)] : 0.0f;
}

float RelativeChange(float x, float old) {
  return x == 0.0f ? std::fabs(x - old) : std::fabs((x - old) / x);
}

// Builds and solves the normal equations of a fit; the solution is returned in b.
template <typename T>
Eigen::VectorXd SolveNormalEquations(std::span<const T> x, std::span<const T> y, int count, int m) {
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(m, m);
  Eigen::VectorXd b = Eigen::VectorXd::Zero(m);
  for (int j = 0; j < count; ++j) {
    double xj = static_cast<double>(x[static_cast<std::size_t>(j)]);
    double yj = static_cast<double>(y[static_cast<std::size_t>(j)]);
    for (int i = 0; i < m; ++i) {
      for (int l = 0; l < m; ++l) a(i, l) += std::pow(xj, i + l);
      b(i) += yj * std::pow(xj, i);
    }
  }
  bool solved = true;
  try {
    SolveByGaussJordan(a, b, static_cast<int16_t>(m));
  } catch (const std::domain_error&) {
    solved = false;
  }
  if (solved && b.allFinite()) return b;
  // Singular normal equations (fewer distinct x values than coefficients):
  // take the minimum-norm least-squares solution of the point equations.
  Eigen::MatrixXd v(count, m);
  Eigen::VectorXd rhs(count);
  for (int j = 0; j < count; ++j) {
    double xj = static_cast<double>(x[static_cast<std::size_t>(j)]);
    for (int i = 0; i < m; ++i) v(j, i) = std::pow(xj, i);
    rhs(j) = static_cast<double>(y[static_cast<std::size_t>(j)]);
  }
  return v.completeOrthogonalDecomposition().solve(rhs);
}

template <typename T>
void FitPolynomial(std::span<const T> x, std::span<const T> y, int16_t count, int16_t& degree,
                   std::vector<T>& coefficients) {
  if (count > static_cast<int16_t>(x.size()) || count > static_cast<int16_t>(y.size()))
    throw std::out_of_range("FitPolynomial: fewer points than count");
  if (degree + 1 >= count) degree = static_cast<int16_t>(count - 1);
  int m = degree + 1;
  coefficients.assign(m > 0 ? static_cast<std::size_t>(m) : 0, T(0));
  if (m <= 0) return;
  Eigen::VectorXd b = SolveNormalEquations<T>(x, y, count, m);
  for (int i = 0; i < m; ++i) coefficients[static_cast<std::size_t>(i)] = static_cast<T>(b(i));
}

}  // namespace

float EvaluatePolynomial(float x, std::span<const float> c, int16_t n) {
  float sum = 0.0f;
  for (int k = 0; k <= n; ++k) sum += static_cast<float>(Coef(c, k) * std::pow(static_cast<double>(x), k));
  return sum;
}

float EvaluatePolynomialDerivative(float x, std::span<const float> c, int16_t n) {
  float sum = 0.0f;
  for (int k = 1; k <= n; ++k)
    sum += static_cast<float>(k * Coef(c, k) * std::pow(static_cast<double>(x), k - 1));
  return sum;
}

double InvertPolynomial(std::span<const float> c, double value) {
  double c0 = Coef(c, 0), c1 = Coef(c, 1), c2 = Coef(c, 2), c3 = Coef(c, 3), c4 = Coef(c, 4);
  double x = 0.0;
  float change = 1.0f;
  int steps = 0;
  while (change >= 1e-05f && steps <= 500) {
    ++steps;
    double f = c0 + c1 * x + c2 * x * x + c3 * x * x * x + c4 * x * x * x * x - value;
    double d = c1 + 2 * c2 * x + 3 * c3 * x * x + 4 * c4 * x * x * x;
    if (d == 0.0) throw std::domain_error("Division by zero");
    double old = x;
    x = std::fabs(x - f / d);
    change = static_cast<float>(x == 0.0 ? std::fabs(x - old) : std::fabs((x - old) / x));
  }
  return x;
}

int16_t SolvePolynomialRoot(std::span<const float> c, int16_t n, float& root, float start,
                            bool flagNegativeRoots) {
  while (n >= 0 && Coef(c, n) == 0.0f) --n;
  if (n <= 0) return root_status::NothingToSolve;
  if (n == 1) {
    float r = -Coef(c, 0) / Coef(c, 1);
    root = r;
    return (r < 0 && flagNegativeRoots) ? root_status::NegativeRoot : root_status::ExactRoot;
  }
  if (n == 2) {
    double c0 = Coef(c, 0), c1 = Coef(c, 1), c2 = Coef(c, 2);
    double disc = c1 * c1 - 4.0 * c2 * c0;
    if (disc < 0) return root_status::NoRealRoot;
    if (disc == 0) {
      float r = static_cast<float>(-c1 / (2.0 * c2));
      root = r;
      return (r < 0 && flagNegativeRoots) ? root_status::NegativeRoot : root_status::ExactRoot;
    }
    float r1 = static_cast<float>((std::sqrt(disc) - c1) / (2.0 * c2));
    float r2 = static_cast<float>((-c1 - std::sqrt(disc)) / (2.0 * c2));
    if (r1 < 0 && r2 < 0 && flagNegativeRoots) {
      root = static_cast<float>(MaxVariant(r1, r2));
      return root_status::NegativeRoot;
    }
    if (r1 >= 0 && r2 >= 0) {
      root = static_cast<float>(MinDefinedVariant(r1, r2));
      return root_status::IteratedRoot;
    }
    if (r1 >= 0) {
      root = r1;
      return root_status::ExactRoot;
    }
    if (r2 >= 0) {
      root = r2;
      return root_status::ExactRoot;
    }
    return root_status::NoRoot;
  }
  float x = start;
  float change = 1.0f;
  for (int steps = 0; steps < 10000; ++steps) {
    float f = EvaluatePolynomial(x, c, n);
    float d = EvaluatePolynomialDerivative(x, c, n);
    if (d == 0.0f) d = 1e-11f;
    float old = x;
    x = x - 0.05f * f / d;
    change = RelativeChange(x, old);
    if (!(change >= 1e-05f)) {
      if (!std::isfinite(x)) return root_status::NoRoot;
      root = x;
      return (x < 0 && flagNegativeRoots) ? root_status::NegativeRoot : root_status::IteratedRoot;
    }
  }
  return root_status::NoRoot;
}

int16_t FindRootBeyondLimit(std::span<const float> c, int16_t n, float& root, float s,
                            int16_t direction) {
  float limit = 0.0f;
  float start = 0.0f;
  if (s != 0.0f) {
    limit = static_cast<float>(direction) * s * 1.00001f;
    start = s;
  } else {
    limit = static_cast<float>(direction) * 1e-05f;
    start = limit;
  }
  auto beyond = [&](float r) { return direction > 0 ? r > limit : r < limit; };
  float x = start;
  bool found = false;
  while (true) {
    if (std::fabs(x) > 1e10f) {
      if (!found) return 0;
      break;
    }
    if (found) break;
    x *= 1.05f;
    int16_t st = SolvePolynomialRoot(c, n, root, x, false);
    found = st >= 5 && beyond(root);
  }
  float far = root;
  for (int k = 1; k <= 1000; ++k) {
    x = start + (far - start) * static_cast<float>(k) / 1000.0f;
    int16_t st = SolvePolynomialRoot(c, n, root, x, false);
    if (st < 5) continue;
    if (direction > 0 ? (limit < root && root < far / 1.00001f)
                      : (far / 1.00001f < root && root < limit))
      break;
  }
  return 5;
}

float FindPolynomialRoot(std::span<const float> c, int16_t count, int16_t flowTolType) {
  if (c.empty()) return 50.0f;
  int lo = 0;
  int hi = static_cast<int>(c.size()) - 1;
  bool allZero = true;
  for (float v : c) allZero = allZero && v == 0.0f;
  if (allZero || c[0] < 0) return 50.0f;
  if (count == 3 && c.size() >= 3 && std::fabs(c[2]) > 0) {
    double c0 = c[0], c1 = c[1], c2 = c[2];
    double disc = c1 * c1 - 4 * c2 * c0;
    if (disc <= 0) return -1.0f;
    double r1 = (-c1 - std::sqrt(disc)) / (2 * c2);
    double r2 = (-c1 + std::sqrt(disc)) / (2 * c2);
    if (r1 > 0 && r2 > 0) return static_cast<float>(std::min(r1, r2));
    if (r1 > 0) return static_cast<float>(r1);
    if (r2 > 0) return static_cast<float>(r2);
    return -1.0f;
  }
  for (int pass = 1; pass <= 1000; ++pass) {
    double x = pass == 1 ? 0.0 : static_cast<double>(pass - 1) * (pass - 1);
    int steps = 0;
    bool ended = false;
    while (steps < 51) {
      ++steps;
      double f = 0.0, d = 0.0;
      for (int k = lo; k <= hi; ++k) {
        f += c[static_cast<std::size_t>(k)] * std::pow(x, k - lo);
        if (k > lo) d += (k - lo) * c[static_cast<std::size_t>(k)] * std::pow(x, k - lo - 1);
      }
      if (d == 0.0) d = 1e-11;
      double xn = x - f / d;
      double change = std::fabs(xn - x);
      if (flowTolType == 1 && xn != 0.0) change = change / xn;
      x = xn;
      if (change < 0.001) {
        ended = true;
        break;
      }
    }
    if (ended && steps <= 50 && x > 0 && std::isfinite(x)) return static_cast<float>(x);
  }
  return -1.0f;
}

void FitPolynomialSingle(std::span<const float> x, std::span<const float> y, int16_t count,
                         int16_t& degree, std::vector<float>& coefficients) {
  FitPolynomial<float>(x, y, count, degree, coefficients);
}

void FitPolynomialDouble(std::span<const double> x, std::span<const double> y, int16_t count,
                         int16_t& degree, std::vector<double>& coefficients) {
  FitPolynomial<double>(x, y, count, degree, coefficients);
}

double InterpolateQuadratic(double x, double x1, double x2, double x3, double y1, double y2,
                            double y3) {
  if (x == x1) return y1;
  if (x == x2) return y2;
  if (x == x3) return y3;
  const float xs[3] = {static_cast<float>(x1), static_cast<float>(x2), static_cast<float>(x3)};
  const float ys[3] = {static_cast<float>(y1), static_cast<float>(y2), static_cast<float>(y3)};
  int16_t degree = 2;
  std::vector<float> c;
  FitPolynomialSingle(xs, ys, 3, degree, c);
  double sum = 0.0;
  for (std::size_t k = 0; k < c.size(); ++k) sum += static_cast<double>(c[k]) * std::pow(x, static_cast<double>(k));
  return sum;
}

}  // namespace korvi
