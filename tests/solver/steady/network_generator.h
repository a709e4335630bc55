#pragma once
// Synthetic gas networks for the network-size benchmark and its test:
// trees (a tank at the root, outflows at the leaves) and meshed grids (tanks
// at two corners, a small outflow at every node), of a chosen number of
// pipes, on the steady solver's test network.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "steady_test_env.h"

namespace korvi::testing {

//! A tree of about \p pipes pipes: junction k (k >= 2) hangs from k / 2;
//! leaves are assigned outflows of 0.01 lbm/s.
inline void GenerateTree(SteadyNet& net, int32_t pipes) {
  const int32_t nodes = std::min<int32_t>(pipes + 1, 9999);
  std::vector<int32_t> children(static_cast<std::size_t>(nodes) + 1, 0);
  for (int32_t k = 2; k <= nodes; ++k) ++children[static_cast<std::size_t>(k / 2)];
  net.Tank(1, 100.0f);
  for (int32_t k = 2; k <= nodes; ++k) {
    if (children[static_cast<std::size_t>(k)] == 0)
      net.Outflow(static_cast<int16_t>(k), 0.01f);
    else
      net.Branch(static_cast<int16_t>(k));
  }
  for (int32_t k = 2; k <= nodes; ++k)
    net.Pipe(static_cast<int16_t>(k - 1), static_cast<int16_t>(k / 2), static_cast<int16_t>(k), 0.01);
}

//! A grid of about \p pipes pipes: n x n nodes joined to their right and
//! lower neighbours, tanks of 100 and 99 psia at two opposite corners, an
//! outflow of 0.01 lbm/s at every other node.
inline void GenerateGrid(SteadyNet& net, int32_t pipes) {
  // The automatic relaxation: the square-root law's Newton steps overshoot
  // on a mesh started from spread guesses.
  net.env.sc.SolutionControl.RelaxationType = 0;
  int32_t n = 2;
  while (2 * (n + 1) * n <= pipes) ++n;
  auto id = [n](int32_t r, int32_t c) { return static_cast<int16_t>(r * n + c + 1); };
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      const int16_t j = id(r, c);
      if (r == 0 && c == 0)
        net.Tank(j, 100.0f);
      else if (r == n - 1 && c == n - 1)
        net.Tank(j, 99.0f);
      else
        net.Branch(j, -0.01f);
    }
  }
  int16_t p = 0;
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      if (c + 1 < n) net.Pipe(++p, id(r, c), id(r, c + 1), 0.01 * (1.0 + 0.1 * ((r + c) % 3)));
      if (r + 1 < n) net.Pipe(++p, id(r, c), id(r + 1, c), 0.01 * (1.0 + 0.1 * ((r * c) % 3)));
    }
  }
}

}  // namespace korvi::testing
