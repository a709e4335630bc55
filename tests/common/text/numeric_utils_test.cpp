#include "common/text/numeric_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvi {
namespace {

TEST(NumericUtils, TolerantComparisons) {
  struct Case { double a, b, t; bool differ; };
  for (const Case& c : {Case{0, 0, 0.01, false}, Case{0, 1e-30, 0.01, true},
                        Case{100, 100.5, 0.01, false}, Case{100, 101, 0.01, true}}) {
    EXPECT_EQ(DoublesDiffer(c.a, c.b, c.t), c.differ) << c.a << " " << c.b;
  }
  struct Close { double a, b; bool close; };
  for (const Close& c : {Close{0, 0, true}, Close{0, 1e-9, false}, Close{-5, 5, false},
                         Close{100, 100.0005, true}, Close{100, 100.002, false}}) {
    EXPECT_EQ(AreValuesClose(c.a, c.b, 0.99999), c.close) << c.a << " " << c.b;
  }
}

TEST(NumericUtils, SignsAndSelections) {
  EXPECT_EQ(GetSign(0, false), 0);
  EXPECT_EQ(GetSign(0, true), 1);
  EXPECT_EQ(GetSign(-3, true), -1);
  EXPECT_EQ(GetSign(2, false), 1);
  EXPECT_EQ(MaxVariant(3, 3), 3);
  EXPECT_EQ(MaxVariant(3, 4), 4);
  EXPECT_EQ(MinDefinedVariant(-1e30, 5), 5);
  EXPECT_EQ(MinDefinedVariant(5, -2e29), 5);
  EXPECT_EQ(MinDefinedVariant(-1e30, -1.5e30), -1.5e30);  // both undefined: the second
  EXPECT_EQ(MinDefinedVariant(2, -7), -7);

  OneBased<double> v;
  for (double x : {4.0, 2.0, 2.0, 9.0}) v.Add(x);
  int32_t index = -1;
  EXPECT_EQ(GetArrayMinOrMax(4, v, 0, index), 2);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(GetArrayMinOrMax(4, v, 1, index), 9);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(GetArrayMinOrMax(4, v, 7, index), 4);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(GetArrayMinOrMax(0, v, 1, index), 0);
  EXPECT_EQ(index, 0);
}

TEST(NumericUtils, RemainderAndBits) {
  struct Rem { double a, b, r; };
  for (const Rem& c : {Rem{7, 3, 1}, Rem{-1, 3, 2}, Rem{6, 3, 0}, Rem{9, 3, 3}}) {
    EXPECT_DOUBLE_EQ(GetRealRemainder(c.a, c.b), c.r) << c.a << " " << c.b;
  }
  EXPECT_THROW(GetRealRemainder(1, 0), std::domain_error);

  EXPECT_EQ(GetBitValue(1, -1), 1);
  EXPECT_EQ(GetBitValue(3, 4), 1);
  EXPECT_EQ(GetBitValue(2, 4), 0);
  EXPECT_EQ(GetBitValue(0, 4), 0);
  struct SetCase { int16_t bit, n, value, expected; };
  for (const SetCase& c : {SetCase{1, 2, 4, 6}, SetCase{0, 3, 6, 2}, SetCase{1, 3, 6, 6}}) {
    int16_t v = c.value;
    SetBitValue(c.bit, c.n, v);
    EXPECT_EQ(v, c.expected);
  }
  int16_t v = 5;
  EXPECT_THROW(SetBitValue(1, 16, v), std::overflow_error);
  EXPECT_EQ(v, 5);
  int16_t m = 32767;
  EXPECT_THROW(IncrementInteger(m), std::overflow_error);
  EXPECT_NEAR(Log10Single(1000.0f), 3.0f, 1e-5f);
  EXPECT_THROW(Log10Single(0.0f), std::domain_error);
}

TEST(NumericUtils, Interpolation) {
  EXPECT_FLOAT_EQ(InterpolateSingle(3, 1, 2, 10, 20), 30);  // extrapolation
  EXPECT_THROW(InterpolateSingle(3, 1, 1, 10, 20), std::domain_error);
  EXPECT_DOUBLE_EQ(InterpolateDouble(3, 1, 1, 10, 20), 10);
  EXPECT_FLOAT_EQ(InterpolateBilinear(0.5f, 0.5f, 0, 1, 0, 1, 0, 10, 20, 30), 15);
  float m = -1, c = -1;
  EXPECT_TRUE(GetLineThroughPoints(1, 3, 3, 7, m, c));
  EXPECT_FLOAT_EQ(m, 2);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_FALSE(GetLineThroughPoints(1, 3, 1, 7, m, c));
  EXPECT_EQ(m, 0);
  EXPECT_EQ(c, 0);
}

TEST(NumericUtils, GlobalEditChanges) {
  struct SingleCase { int32_t code; float given, target, expected; int32_t status; };
  for (const SingleCase& c : {SingleCase{1, 7, 200, 7, 0}, SingleCase{2, 5, 200, 205, 0},
                              SingleCase{3, 10, 200, 220, 0}, SingleCase{3, -100, 200, 0, 0},
                              SingleCase{11, 10, 200, 200, 5}, SingleCase{2, 3e38f, 3e38f, 3e38f, 0}}) {
    float t = c.target;
    int32_t st = -1;
    ApplySingleChange(c.code, c.given, t, st);
    EXPECT_FLOAT_EQ(t, c.expected) << c.code;
    EXPECT_EQ(st, c.status) << c.code;
  }
  struct IntCase { int32_t code; int16_t given, target, expected; int32_t status; };
  for (const IntCase& c : {IntCase{11, 4, 9, 4, 0}, IntCase{12, 4, 9, 13, 0},
                           IntCase{12, 10, 32760, 32760, 0}, IntCase{1, 4, 9, 9, 5}}) {
    int16_t t = c.target;
    int32_t st = -1;
    ApplyIntegerChange(c.code, c.given, t, st);
    EXPECT_EQ(t, c.expected) << c.code;
    EXPECT_EQ(st, c.status) << c.code;
  }
  struct TextCase { int32_t code; const char* given; const char* target; const char* expected; int32_t status; };
  for (const TextCase& c : {TextCase{22, "-B", "Pipe", "Pipe-B", 0}, TextCase{21, "", "Pipe", "", 0},
                            TextCase{23, "old ", " old pipe old ", "pipe old", 0},
                            TextCase{23, "", " old pipe old ", " old pipe old ", 0},
                            TextCase{23, "ab", "aabb", "", 0}, TextCase{1, "x", "Pipe", "Pipe", 5}}) {
    std::string t = c.target;
    int32_t st = -1;
    ApplyTextChange(c.code, c.given, t, st);
    EXPECT_EQ(t, c.expected) << c.code << " '" << c.given << "'";
    EXPECT_EQ(st, c.status);
  }
}

}  // namespace
}  // namespace korvi
