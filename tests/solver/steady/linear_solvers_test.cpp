// The linear solvers of the Newton step: the edge cases of methods 1 and 2,
// singular matrices as MatrixError on every path, and the agreement of
// method 0 (dense and sparse), 1 and 2 on random diagonally dominant
// systems.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/matrix.h"
#include "solver/steady/linear_solvers.h"

namespace korvi::testing {
namespace {

DenseMatrix Dense(int32_t n, std::vector<double> values) { return DenseMatrix{n, std::move(values)}; }

OneBased<double> Vec(std::vector<double> v) {
  OneBased<double> b(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) b[i + 1] = v[i];
  return b;
}

using Solver = void (*)(DenseMatrix&, OneBased<double>&, int32_t);

TEST(LinearSolvers, MethodNames) {
  EXPECT_STREQ(GetMatrixMethodName(0), "Gaussian Elimination");
  EXPECT_STREQ(GetMatrixMethodName(1), "Gaussian Elimination With Pivoting");
  EXPECT_STREQ(GetMatrixMethodName(2), "LU Decomposition");
  EXPECT_STREQ(GetMatrixMethodName(3), "");
}

TEST(LinearSolvers, EdgeCasesOfBothPivotingMethods) {
  for (Solver solve : {&SolveByGaussElimination, &SolveByLUDecomposition}) {
    {  // n = 1
      auto a = Dense(1, {4.0});
      auto b = Vec({2.0});
      solve(a, b, 1);
      EXPECT_DOUBLE_EQ(b[1], 0.5);
    }
    {  // zero first diagonal: row 2 is the first pivot
      auto a = Dense(2, {0.0, 1.0, 1.0, 1.0});
      auto b = Vec({1.0, 2.0});
      solve(a, b, 2);
      EXPECT_DOUBLE_EQ(b[1], 1.0);
      EXPECT_DOUBLE_EQ(b[2], 1.0);
    }
    {  // scales from the matrix before elimination: rows (1, 1000), (0.5, 1)
      auto a = Dense(2, {1.0, 1000.0, 0.5, 1.0});
      auto b = Vec({1001.0, 1.5});
      solve(a, b, 2);
      EXPECT_NEAR(b[1], 1.0, 1e-12);
      EXPECT_NEAR(b[2], 1.0, 1e-12);
    }
    {  // a row of zeros is singular, never a division by zero
      auto a = Dense(2, {1.0, 2.0, 0.0, 0.0});
      auto b = Vec({1.0, 1.0});
      EXPECT_THROW(solve(a, b, 2), MatrixError);
    }
    {  // dependent rows: the last pivot is negligible against its row scale
      auto a = Dense(3, {1.0, 2.0, 3.0, 2.0, 4.0, 6.0 + 1e-17, 1.0, 0.0, 1.0});
      auto b = Vec({1.0, 2.0, 3.0});
      EXPECT_THROW(solve(a, b, 3), MatrixError);
    }
  }
}

TEST(LinearSolvers, SmallEntriesAreJudgedAgainstTheirRow) {
  // A row scaled down to 1e-15 is still an equation: an absolute 1e-14
  // threshold would skip its elimination and return a wrong answer.
  const double s = 1e-15;
  auto a = Dense(2, {2.0, 1.0, 1.0 * s, 3.0 * s});
  auto b = Vec({5.0, 7.0 * s});
  SolveByGaussElimination(a, b, 2);
  EXPECT_NEAR(b[1], 1.6, 1e-12);
  EXPECT_NEAR(b[2], 1.8, 1e-12);
}

//! A random diagonally dominant system with a network-like pattern.
struct RandomSystem {
  int32_t n = 0;
  std::vector<std::pair<int32_t, int32_t>> pattern;
  std::vector<double> values;  // n x n, row-major
  std::vector<double> rhs;
};

RandomSystem MakeRandom(int32_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::uniform_int_distribution<int32_t> pick(1, n);
  RandomSystem r;
  r.n = n;
  r.values.assign(static_cast<std::size_t>(n) * n, 0.0);
  std::set<std::pair<int32_t, int32_t>> seen;
  for (int32_t i = 1; i <= n; ++i) {
    for (int k = 0; k < 3; ++k) {
      const int32_t j = pick(gen);
      if (j == i || !seen.insert({i, j}).second) continue;
      r.pattern.emplace_back(i, j);
      r.values[static_cast<std::size_t>((i - 1) * n + (j - 1))] = u(gen);
    }
  }
  for (int32_t i = 1; i <= n; ++i) {
    double sum = 0.0;
    for (int32_t j = 1; j <= n; ++j) sum += std::abs(r.values[static_cast<std::size_t>((i - 1) * n + (j - 1))]);
    r.values[static_cast<std::size_t>((i - 1) * n + (i - 1))] = -(sum + 0.5 + std::abs(u(gen)));
    r.rhs.push_back(u(gen) * 10.0);
  }
  return r;
}

std::vector<double> SolveWith(std::unique_ptr<LinearSystem> sys, const RandomSystem& r) {
  sys->SetPattern(r.n, r.pattern);
  sys->Reset();
  for (int32_t i = 1; i <= r.n; ++i) {
    sys->AddToDiagonal(i, r.values[static_cast<std::size_t>((i - 1) * r.n + (i - 1))]);
    sys->AddToRhs(i, r.rhs[static_cast<std::size_t>(i - 1)]);
  }
  for (auto [i, j] : r.pattern) sys->AddToOffDiagonal(i, j, r.values[static_cast<std::size_t>((i - 1) * r.n + (j - 1))]);
  std::vector<double> x;
  sys->Solve(x);
  return x;
}

TEST(LinearSolvers, AllMethodsAgreeOnDiagonallyDominantSystems) {
  for (int32_t n : {1, 2, 5, 40, 200}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      const RandomSystem r = MakeRandom(n, seed);
      const auto dense = SolveWith(std::make_unique<DenseLinearSystem>(), r);
      const auto sparse = SolveWith(std::make_unique<SparseLinearSystem>(), r);
      const auto gauss = SolveWith(MakeNewtonSystem(1, n, 0), r);
      const auto lu = SolveWith(MakeNewtonSystem(2, n, 0), r);
      for (int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NEAR(sparse[k], dense[k], 1e-10) << n << "/" << seed;
        EXPECT_NEAR(gauss[k], dense[k], 1e-10) << n << "/" << seed;
        EXPECT_NEAR(lu[k], dense[k], 1e-10) << n << "/" << seed;
      }
    }
  }
}

TEST(LinearSolvers, LibraryPicksDenseBelowItsThresholdAndSparseFromIt) {
  EXPECT_FALSE(MatrixLibrary::MakeSystem(MatrixLibrary::kSparseThreshold - 1)->IsSparse());
  EXPECT_TRUE(MatrixLibrary::MakeSystem(MatrixLibrary::kSparseThreshold)->IsSparse());
  EXPECT_TRUE(MatrixLibrary::MakeSystem(10, 5)->IsSparse());
}

TEST(LinearSolvers, SingularMatrixIsAnErrorOnBothPaths) {
  RandomSystem r;
  r.n = 3;
  r.pattern = {{1, 2}, {2, 1}};
  r.values = {1.0, 2.0, 0.0, 2.0, 4.0, 0.0, 0.0, 0.0, 1.0};
  r.rhs = {1.0, 1.0, 1.0};
  EXPECT_THROW(SolveWith(std::make_unique<DenseLinearSystem>(), r), MatrixError);
  EXPECT_THROW(SolveWith(std::make_unique<SparseLinearSystem>(), r), MatrixError);
  EXPECT_THROW(SolveWith(MakeNewtonSystem(1, 3, 0), r), MatrixError);
  EXPECT_THROW(SolveWith(MakeNewtonSystem(2, 3, 0), r), MatrixError);
}

TEST(LinearSolvers, SparseEntryOutsideThePatternIsRefused) {
  SparseLinearSystem sys;
  sys.SetPattern(3, {{1, 2}});
  EXPECT_THROW(sys.AddToOffDiagonal(2, 3, 1.0), MatrixError);
}

}  // namespace
}  // namespace korvi::testing
