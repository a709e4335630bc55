#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/expression.h"
#include "platform/matrix.h"

namespace korvi {
namespace {

TEST(ExpressionEvaluator, EvaluatesInTEitherCase) {
  struct Case {
    const char* expr;
    double t;
    double expected;
  };
  for (Case c : {Case{"1.2*T+3", 100, 123}, Case{"1.2*t+3", 100, 123}, Case{"T^2 - 2*T", 3, 3},
                 Case{"sqrt(T)+exp(0)", 16, 5}, Case{"(T-491.67)/1.8", 491.67, 0},
                 Case{"1e-3*T", 2000, 2}}) {
    ExpressionResult r = EvaluateExpression(c.expr, c.t);
    EXPECT_EQ(r.error, expr::Ok) << c.expr;
    EXPECT_NEAR(r.value, c.expected, 1e-9) << c.expr;
  }
}

TEST(ExpressionEvaluator, ReportsErrorCodesTheEquationTextsName) {
  struct Case {
    const char* expr;
    double t;
    int error;
  };
  for (Case c : {Case{"2*P+1", 1, expr::UnrecognizedVariable}, Case{"(T+1", 1, expr::UnbalancedBrackets},
                 Case{"T+1)", 1, expr::UnbalancedBrackets}, Case{"T*/2", 1, expr::SyntaxError},
                 Case{"", 1, expr::SyntaxError}, Case{"1/(T-5)", 5, expr::DivisionByZero},
                 Case{"sqrt(T)", -4, expr::DomainError}, Case{"exp(T)", 1000, expr::Overflow}}) {
    ExpressionResult r = EvaluateExpression(c.expr, c.t);
    EXPECT_EQ(r.error, c.error) << c.expr;
    EXPECT_EQ(r.value, 0.0) << c.expr;
  }
}

TEST(ExpressionEvaluator, ReusesParsedExpressionAndRecoversAfterError) {
  ExpressionEvaluator e;
  EXPECT_DOUBLE_EQ(e.Evaluate("2*T", 1).value, 2);
  EXPECT_DOUBLE_EQ(e.Evaluate("2*T", 21).value, 42);
  EXPECT_EQ(e.Evaluate("2*(T", 1).error, expr::UnbalancedBrackets);
  ExpressionResult r = e.Evaluate("2*T", 4);
  EXPECT_EQ(r.error, expr::Ok);
  EXPECT_DOUBLE_EQ(r.value, 8);
  // A division by zero once does not poison the next evaluation.
  EXPECT_EQ(e.Evaluate("1/T", 0).error, expr::DivisionByZero);
  EXPECT_DOUBLE_EQ(e.Evaluate("1/T", 4).value, 0.25);
}

TEST(MatrixLibrary, VersionParts) {
  EXPECT_EQ(MatrixLibrary::VerInfo(1), 4);
  EXPECT_EQ(MatrixLibrary::VerInfo(2), 0);
  EXPECT_EQ(MatrixLibrary::VerInfo(3), 1006);
  EXPECT_EQ(MatrixLibrary::VerInfo(4), 0);
}

TEST(MatrixLibrary, SolvesInPlaceWithPivoting) {
  // A zero in the first pivot position needs a row exchange.
  std::vector<double> a = {0, 2, 1,
                           1, 1, 1,
                           2, 1, -1};
  std::vector<double> x = {1, -2, 3};
  std::vector<double> b(3, 0.0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) b[i] += a[i * 3 + j] * x[j];
  const auto aCopy = a;
  MatrixLibrary::GaussElimDLL(a, b, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(b[i], x[i], 1e-12);
  EXPECT_EQ(a, aCopy);

  // A larger, badly scaled but regular system (a Newton-step-like Jacobian).
  const int n = 40;
  std::vector<double> big(n * n, 0.0), rhs(n, 0.0), sol(n);
  for (int i = 0; i < n; ++i) {
    sol[i] = std::sin(i + 1.0);
    big[i * n + i] = 1e6 * (i + 1);
    if (i > 0) big[i * n + i - 1] = -3e5;
    if (i + 1 < n) big[i * n + i + 1] = -2e5;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) rhs[i] += big[i * n + j] * sol[j];
  MatrixLibrary::GaussElimDLL(big, rhs, n);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(rhs[i], sol[i], 1e-9);
}

TEST(MatrixLibrary, SingularOrBadInputIsAnErrorAndLeavesRightHandSide) {
  struct Case {
    const char* name;
    std::vector<double> a;
    std::vector<double> b;
    int n;
  };
  const double nan = std::nan("");
  for (const Case& c : {Case{"dependent rows", {1, 2, 2, 4}, {3, 6}, 2},
                        Case{"zero matrix", {0, 0, 0, 0}, {1, 1}, 2},
                        Case{"zero row", {1, 2, 3, 0, 0, 0, 4, 5, 6}, {1, 2, 3}, 3},
                        Case{"not a number", {1, nan, 0, 1}, {1, 1}, 2},
                        Case{"size zero", {}, {}, 0},
                        Case{"arrays too short", {1, 0, 0}, {1, 1}, 2}}) {
    auto b = c.b;
    EXPECT_THROW(MatrixLibrary::GaussElimDLL(c.a, b, c.n), MatrixError) << c.name;
    EXPECT_EQ(b, c.b) << c.name;
  }
}

}  // namespace
}  // namespace korvi
