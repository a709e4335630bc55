#include "common/text/polynomials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/text/gauss_jordan.h"

namespace korvi {
namespace {

TEST(Polynomials, SolveRootTable) {
  struct Case { std::vector<float> c; int16_t n; bool flag; int16_t status; float root; };
  const float untouched = -123.0f;
  const std::vector<Case> cases = {
      {{-6, 2, 0, 0}, 3, false, 6, 3},      // trailing zeros dropped
      {{6, 2}, 1, true, 4, -3},
      {{6, 2}, 1, false, 6, -3},
      {{2, -3, 1}, 2, false, 5, 1},         // roots 1 and 2: the smaller
      {{-2, 1, 1}, 2, false, 6, 1},         // roots 1 and -2
      {{2, 3, 1}, 2, true, 4, -1},          // roots -1, -2 flagged: nearer zero
      {{2, 3, 1}, 2, false, 1, untouched},
      {{1, 0, 1}, 2, false, 2, untouched},
      {{1, -2, 1}, 2, false, 6, 1},         // double root
      {{5}, 0, false, 0, untouched},
      {{0, 0, 0}, 2, false, 0, untouched},
  };
  for (const Case& c : cases) {
    float root = untouched;
    EXPECT_EQ(SolvePolynomialRoot(c.c, c.n, root, 0.0f, c.flag), c.status);
    EXPECT_NEAR(root, c.root, 1e-5f);
  }
  // Cubic (x - 1)(x - 2)(x - 5) = -10 + 17x - 8x^2 + x^3 by damped Newton from 4.5.
  std::vector<float> cubic{-10, 17, -8, 1};
  float root = 0;
  EXPECT_EQ(SolvePolynomialRoot(cubic, 3, root, 4.5f, false), root_status::IteratedRoot);
  EXPECT_NEAR(root, 5.0f, 1e-3f);
}

TEST(Polynomials, FindPolynomialRootTable) {
  struct Case { std::vector<float> c; int16_t count; int16_t tolType; float expected; };
  const std::vector<Case> cases = {
      {{100, 0, -1}, 3, 0, 10},
      {{-1, 0, 1}, 3, 0, 50},         // negative constant term
      {{0, 0, 0}, 3, 0, 50},
      {{1, 2, 1}, 3, 0, -1},          // discriminant 0
      {{100, 0, -1, 0}, 4, 0, 10},    // first pass fails at -10, second from 1 converges
      {{100, 0, -1, 0}, 4, 1, 10},    // relative tolerance stops the negative pass at once
      {{4, 0, 1, 0}, 4, 0, -1},       // no real root at all
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(FindPolynomialRoot(c.c, c.count, c.tolType), c.expected, 1e-3f)
        << c.c[0] << " count " << c.count << " tol " << c.tolType;
  }
}

TEST(Polynomials, InvertAndEvaluate) {
  std::vector<float> c{0, 2, 0, 0, 0};
  EXPECT_DOUBLE_EQ(InvertPolynomial(c, 10), 5.0);
  std::vector<float> flat{1, 0, 0, 0, 0};
  EXPECT_THROW(InvertPolynomial(flat, 3), std::domain_error);
  std::vector<float> p{1, -2, 3};
  EXPECT_FLOAT_EQ(EvaluatePolynomial(2, p, 2), 9);
  EXPECT_FLOAT_EQ(EvaluatePolynomialDerivative(2, p, 2), 10);
}

TEST(Polynomials, RootBeyondLimit) {
  // (x + 1)(x - 0.5)(x - 4) = 2 - 2.5x - 3.5x^2 + x^3
  std::vector<float> c{2, -2.5f, -3.5f, 1};
  float root = 0;
  EXPECT_EQ(FindRootBeyondLimit(c, 3, root, 0.0f, 1), 5);
  EXPECT_NEAR(root, 0.5f, 1e-3f);
  EXPECT_EQ(FindRootBeyondLimit(c, 3, root, 1.0f, 1), 5);
  EXPECT_NEAR(root, 4.0f, 1e-3f);
  std::vector<float> none{1, 0, 1};  // no real root
  EXPECT_EQ(FindRootBeyondLimit(none, 2, root, 0.0f, 1), 0);
}

TEST(Polynomials, GaussJordanSolvesAndRefusesZeroPivot) {
  Eigen::MatrixXd a(3, 3);
  a << 2, 1, -1, -3, -1, 2, -2, 1, 2;
  Eigen::VectorXd b(3);
  b << 8, -11, -3;
  SolveByGaussJordan(a, b, 3);
  EXPECT_NEAR(b(0), 2, 1e-12);
  EXPECT_NEAR(b(1), 3, 1e-12);
  EXPECT_NEAR(b(2), -1, 1e-12);
  Eigen::MatrixXd z(2, 2);
  z << 0, 1, 1, 0;  // no pivoting: the zero pivot fails
  Eigen::VectorXd bz(2);
  bz << 1, 1;
  EXPECT_THROW(SolveByGaussJordan(z, bz, 2), std::domain_error);
}

struct FitCase {
  std::string name;
  int degree = 0;
  std::vector<double> x, y, coef;
};

std::vector<double> ReadNumbers(std::istringstream& in) {
  std::vector<double> v;
  double d;
  while (in >> d) v.push_back(d);
  return v;
}

std::vector<FitCase> LoadFitCases() {
  std::ifstream in(std::string(KORVI_SOURCE_DIR) + "/tests/common/fixtures/polyfit_cases.txt");
  std::vector<FitCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string tag;
    ls >> tag;
    if (tag == "case") {
      cases.emplace_back();
      ls >> cases.back().name;
    } else if (tag == "degree") {
      ls >> cases.back().degree;
    } else if (tag == "x") {
      cases.back().x = ReadNumbers(ls);
    } else if (tag == "y") {
      cases.back().y = ReadNumbers(ls);
    } else if (tag == "coef") {
      cases.back().coef = ReadNumbers(ls);
    }
  }
  return cases;
}

double Eval(const std::vector<double>& c, double x) {
  double s = 0;
  for (std::size_t k = 0; k < c.size(); ++k) s += c[k] * std::pow(x, static_cast<double>(k));
  return s;
}

TEST(Polynomials, LeastSquaresFitsMatchNumpyReference) {
  const auto cases = LoadFitCases();
  ASSERT_FALSE(cases.empty());
  for (const FitCase& fc : cases) {
    SCOPED_TRACE(fc.name);
    int16_t degree = static_cast<int16_t>(fc.degree);
    std::vector<double> got;
    FitPolynomialDouble(fc.x, fc.y, static_cast<int16_t>(fc.x.size()), degree, got);
    ASSERT_EQ(got.size(), fc.coef.size());
    for (std::size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], fc.coef[k], 1e-7 * (std::fabs(fc.coef[k]) + 1e-3)) << "coefficient " << k;

    std::vector<float> xs(fc.x.begin(), fc.x.end()), ys(fc.y.begin(), fc.y.end());
    std::vector<float> gs;
    degree = static_cast<int16_t>(fc.degree);
    FitPolynomialSingle(xs, ys, static_cast<int16_t>(xs.size()), degree, gs);
    std::vector<double> gd(gs.begin(), gs.end());
    for (double x : fc.x) EXPECT_NEAR(Eval(gd, x), Eval(fc.coef, x), 2e-4 * (std::fabs(Eval(fc.coef, x)) + 1));
  }
}

TEST(Polynomials, FitLowersDegreeAndSurvivesSingularData) {
  std::vector<float> x{1, 3}, y{2, 6};
  int16_t degree = 2;
  std::vector<float> c;
  FitPolynomialSingle(x, y, 2, degree, c);
  EXPECT_EQ(degree, 1);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NEAR(c[0], 0, 1e-5);
  EXPECT_NEAR(c[1], 2, 1e-5);

  // All points at one X: the normal equations are singular; the fit still
  // passes through the mean of the points without non-finite coefficients.
  std::vector<double> xs{2, 2, 2}, ys{1, 2, 3};
  degree = 1;
  std::vector<double> cd;
  FitPolynomialDouble(xs, ys, 3, degree, cd);
  ASSERT_EQ(cd.size(), 2u);
  EXPECT_TRUE(std::isfinite(cd[0]) && std::isfinite(cd[1]));
  EXPECT_NEAR(cd[0] + 2 * cd[1], 2.0, 1e-9);
}

TEST(Polynomials, InterpolateQuadratic) {
  EXPECT_EQ(InterpolateQuadratic(1, 0, 1, 2, 0, 1.1, 4), 1.1);
  EXPECT_EQ(InterpolateQuadratic(2, 0, 1, 2, 0, 1, 4.3), 4.3);
  EXPECT_NEAR(InterpolateQuadratic(3, 0, 1, 2, 0, 1, 4), 9.0, 1e-4);
}

}  // namespace
}  // namespace korvi
