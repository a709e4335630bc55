// Per-pipe values follow their pipes through insertions, removals and
// renumbering; event criteria reach the solver in internal units.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

//! A tank-like type keeping one value per connected pipe, moved as the
//! contract's ShiftPipeValues says (a move between positions rotates the
//! entries between them; from 0 clears).
class FakePerPipe : public CJctType {
 public:
  FakePerPipe() : CJctType(JctTypeNum::Tank, Descriptor()) {}
  static JctTypeDescriptor Descriptor() {
    JctTypeDescriptor d;
    d.HasPipeValues = true;
    return d;
  }
  float K_In(int16_t p) const override { return p >= 1 && p <= 25 ? k[static_cast<size_t>(p)] : 0.0f; }
  void SetK_In(int16_t p, float v) override {
    if (p >= 1 && p <= 25) k[static_cast<size_t>(p)] = v;
  }
  void ShiftPipeValues(int16_t from, int16_t to, int16_t other) override {
    if (other >= 0 || to < 1 || to > 25) return;
    if (from < 1) {
      k[static_cast<size_t>(to)] = 0.0f;
      return;
    }
    if (from > 25) return;
    const float saved = k[static_cast<size_t>(from)];
    if (from < to) {
      for (int16_t i = from; i < to; ++i) k[static_cast<size_t>(i)] = k[static_cast<size_t>(i + 1)];
    } else {
      for (int16_t i = from; i > to; --i) k[static_cast<size_t>(i)] = k[static_cast<size_t>(i - 1)];
    }
    k[static_cast<size_t>(to)] = saved;
  }
  std::array<float, 26> k{};
};

TEST(JctPipeValues, FollowTheirPipes) {
  JctEnv env;
  for (int16_t n : {2, 3, 5, 7, 9, 12}) env.AddPipe(n);
  CJctCommon& tank = env.AddJct(JctTypeNum::Tank, 1);
  auto type = std::make_unique<FakePerPipe>();
  FakePerPipe* fake = type.get();
  tank.ReplaceTypeObject(std::move(type));
  tank.AddPipe(7, false, false);
  fake->SetK_In(1, 7.0f);
  tank.AddPipe(3, false, false);
  fake->SetK_In(1, 3.0f);
  EXPECT_EQ(fake->K_In(2), 7.0f);  // 7 moved from position 1 to 2
  tank.AddPipe(5, false, false);
  EXPECT_EQ(fake->K_In(2), 0.0f);  // position 2 cleared for 5
  EXPECT_EQ(fake->K_In(3), 7.0f);
  fake->SetK_In(2, 5.0f);
  tank.RemovePipe(5);
  EXPECT_EQ(tank.PipeNumber(2), 7);
  EXPECT_EQ(fake->K_In(2), 7.0f);
  EXPECT_EQ(fake->K_In(3), 0.0f);
  // Renumbering 3 to 12 moves its value to the end with it.
  tank.ChangePipeTag(3, 12);
  EXPECT_EQ(tank.PipeNumber(1), 7);
  EXPECT_EQ(tank.PipeNumber(2), 12);
  EXPECT_EQ(fake->K_In(1), 7.0f);
  EXPECT_EQ(fake->K_In(2), 3.0f);
  EXPECT_EQ(tank.NumberOfPipes(), 2);
  EXPECT_EQ(fake->NumJctTypePipes, 2);
}

//! A type with events on a pipe pressure and a junction state.
class FakeEvents : public CJctType {
 public:
  FakeEvents() : CJctType(JctTypeNum::Valve, Descriptor()) {}
  static JctTypeDescriptor Descriptor() {
    JctTypeDescriptor d;
    d.HasEvents = true;
    return d;
  }
  int16_t AbsoluteTime() const override { return 2; }
  int16_t EventParameter(int16_t i) const override { return i == 0 ? 1 : 8; }
  int16_t EventOperator(int16_t i) const override { return i == 0 ? 0 : 1; }
  int16_t EventFirstObject(int16_t i) const override { return i == 0 ? 9 : 4; }
  float EventValue(int16_t i) const override { return i == 0 ? 10.0f : 0.0f; }
  std::string EventValueUnits(int16_t i) const override { return i == 0 ? "psig" : "None"; }
  bool TransientExists() const override { return true; }
  void SetupInitialSolverData(int32_t& solverType) override { lastSolverType = solverType; }
  int32_t lastSolverType = -5;
};

TEST(JctSolverSetUp, EventCriteriaInInternalUnits) {
  JctEnv env;
  env.AddPipe(3);
  env.AddPipe(9);
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 4);
  j.ReplaceTypeObject(std::make_unique<FakeEvents>());
  j.SetSpecialCondition(1);
  int32_t transient = 0;
  bool clear = true;
  j.AddTransientMessage("old", 1.0f);
  j.SetupInitialSolverData(transient, clear);
  EXPECT_EQ(j.NumTransientMessages, 0);
  EXPECT_EQ(j.SpecialConditionSolver, 1);
  EXPECT_TRUE(j.JctHasEvents);
  EXPECT_EQ(j.TransEventFlag, 0);
  EXPECT_NEAR(j.EventValueSolver(0), 10.0f + 14.696f, 0.01f);  // psig to psia
  EXPECT_EQ(j.EventFirstObjectIndex(0), env.pipes.GetPipeIndexFromNumber(9));
  EXPECT_EQ(j.EventValueSolver(1), 1.0f);  // a state: the chosen state code
  EXPECT_EQ(j.EventFirstObjectIndex(1), env.jcts.GetJctIndexFromNumber(4));
  EXPECT_TRUE(j.TransientExists);
  int32_t steady = 1;
  j.SetupInitialSolverData(steady, clear);
  EXPECT_FALSE(j.TransientExists);
  EXPECT_EQ(static_cast<FakeEvents*>(j.SpecificJunctionType())->lastSolverType, 1);
}

}  // namespace
}  // namespace korvi::testing
