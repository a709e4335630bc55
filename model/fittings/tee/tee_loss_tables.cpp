#include "model/fittings/tee/tee_loss_tables.h"

#include <array>

#include "common/text/numeric_utils.h"

namespace korvi {

namespace {

using Table = std::array<std::array<float, 3>, 5>;  // [flow ratio][area ratio]

constexpr std::array<float, 5> kQ = {0.0f, 0.1f, 0.3f, 0.6f, 1.0f};
constexpr std::array<float, 3> kR = {0.122f, 0.34f, 1.0f};

constexpr Table kCombBranch45 = {{{-1.1f, -0.9f, -1.0f}, {0.0f, -0.47f, -0.62f}, {4.3f, 0.3f, -0.17f},
                                  {19.5f, 2.1f, 0.22f}, {53.7f, 5.4f, 0.3f}}};
constexpr Table kCombBranch60 = {{{-0.9f, -0.9f, -0.9f}, {0.0f, -0.43f, -0.6f}, {5.5f, 0.42f, -0.14f},
                                  {21.9f, 2.3f, 0.3f}, {60.0f, 6.18f, 0.53f}}};
constexpr Table kCombBranch90 = {{{-0.9f, -0.9f, -0.9f}, {-0.5f, -0.36f, -0.6f}, {4.6f, 0.54f, -0.1f},
                                  {23.6f, 2.62f, 0.43f}, {29.0f, 7.11f, 0.87f}}};

constexpr Table kCombRun45 = {{{0.3f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.14f}, {-0.5f, 0.0f, 0.19f},
                               {-3.2f, 0.0f, 0.19f}, {-9.7f, -2.9f, -0.58f}}};
constexpr Table kCombRun60 = {{{0.12f, 0.05f, 0.05f}, {0.1f, 0.15f, 0.13f}, {-0.1f, 0.19f, 0.23f},
                               {-1.45f, -0.26f, 0.14f}, {-6.14f, -1.65f, 0.3f}}};
constexpr Table kCombRun90 = {{{0.0f, 0.0f, 0.0f}, {0.12f, 0.12f, 0.12f}, {0.29f, 0.29f, 0.29f},
                               {0.36f, 0.36f, 0.36f}, {0.35f, 0.35f, 0.35f}}};

constexpr Table kDivBranch45 = {{{0.9f, 0.9f, 0.9f}, {0.4f, 0.62f, 0.77f}, {1.9f, 0.35f, 0.56f},
                                 {9.6f, 0.9f, 0.32f}, {30.6f, 3.55f, 0.32f}}};
constexpr Table kDivBranch60 = {{{1.0f, 1.0f, 1.0f}, {0.9f, 0.77f, 0.84f}, {2.7f, 0.6f, 0.67f},
                                 {12.0f, 1.1f, 0.53f}, {36.7f, 3.16f, 0.62f}}};
constexpr Table kDivBranch90 = {{{1.0f, 1.1f, 1.0f}, {1.2f, 1.15f, 0.85f}, {4.0f, 1.42f, 0.77f},
                                 {17.8f, 2.65f, 0.78f}, {53.0f, 6.3f, 1.0f}}};

float Lookup(const Table& t, float q, float r) {
  std::size_t qi = 0;  // lower corner of the flow ratio cell
  if (q < kQ[1])
    qi = 0;
  else if (q < kQ[2])
    qi = 1;
  else if (q < kQ[3])
    qi = 2;
  else
    qi = 3;
  const std::size_t ri = r < kR[1] ? 0 : 1;
  return InterpolateBilinear(q, r, kQ[qi], kQ[qi + 1], kR[ri], kR[ri + 1], t[qi][ri], t[qi][ri + 1], t[qi + 1][ri],
                             t[qi + 1][ri + 1]);
}

float ByAngle(const Table& t45, const Table& t60, const Table& t90, float q, float r, float angle) {
  if (angle >= 60.0f) return InterpolateSingle(angle, 60.0f, 90.0f, Lookup(t60, q, r), Lookup(t90, q, r));
  return InterpolateSingle(angle, 45.0f, 60.0f, Lookup(t45, q, r), Lookup(t60, q, r));
}

}  // namespace

float GetTeeCombiningBranchK45(float q, float r) { return Lookup(kCombBranch45, q, r); }
float GetTeeCombiningBranchK60(float q, float r) { return Lookup(kCombBranch60, q, r); }
float GetTeeCombiningBranchK90(float q, float r) { return Lookup(kCombBranch90, q, r); }
float GetTeeCombiningRunK45(float q, float r) { return Lookup(kCombRun45, q, r); }
float GetTeeCombiningRunK60(float q, float r) { return Lookup(kCombRun60, q, r); }
float GetTeeCombiningRunK90(float q, float r) { return Lookup(kCombRun90, q, r); }
float GetTeeDividingBranchK45(float q, float r) { return Lookup(kDivBranch45, q, r); }
float GetTeeDividingBranchK60(float q, float r) { return Lookup(kDivBranch60, q, r); }
float GetTeeDividingBranchK90(float q, float r) { return Lookup(kDivBranch90, q, r); }

float GetTeeCombiningBranchK(float q, float r, float angle) {
  return ByAngle(kCombBranch45, kCombBranch60, kCombBranch90, q, r, angle);
}
float GetTeeCombiningRunK(float q, float r, float angle) {
  return ByAngle(kCombRun45, kCombRun60, kCombRun90, q, r, angle);
}
float GetTeeDividingBranchK(float q, float r, float angle) {
  return ByAngle(kDivBranch45, kDivBranch60, kDivBranch90, q, r, angle);
}

}  // namespace korvi
