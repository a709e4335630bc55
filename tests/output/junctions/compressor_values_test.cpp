// The compressor and fan getter: the polytropic exponent and head against
// python3-fluids, the rows of a compressor off or closed by another object,
// a fixed-flow compressor, reverse flow and the accumulated columns.

#include <gtest/gtest.h>

#include <cmath>

#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_catalogue.h"
#include "output/junctions/compressor_output_values.h"
#include "output/junctions/compressor_reference.h"
#include "output/junctions/junction_output_env.h"

namespace korvi::testing {
namespace {

struct Compressors : ::testing::Test, JunctionOutputEnv {
  OneBased<int16_t> rows{1};
  CPipe* in = nullptr;
  CPipe* out = nullptr;
  CJctCompressor* comp = nullptr;
  Compressors() {
    in = &AddSolvedPipe(1, 100.0f, 0.5f);
    out = &AddSolvedPipe(2, 100.0f, 0.5f);
    CJctCommon& c = AddJct(JctTypeNum::Compressor, 1);
    Connect(c, 1, *in, 1, true);
    Connect(c, 1, *out, 2, false);
    comp = c.JCompressor();
    rows[1] = 1;
    Compression(kCompressionCases[0], 2.0);
  }
  //! Suction and discharge at rest (static = stagnation) for a case.
  void Compression(const CompressionCase& cc, double flow) {
    SetEnds(*in, flow, {cc.p1 + 1.0, cc.p1}, {cc.t1, cc.t1}, {0.0, 0.0}, cc.k, cc.rg, {100, 100});
    SetEnds(*out, flow, {cc.p2, cc.p2 - 1.0}, {cc.t2, cc.t2}, {0.0, 0.0}, cc.k, cc.rg, {120, 120});
    in->SetOutputRhoStatic(2, 144.0 * cc.p1 / (cc.rg * 778.1693 * cc.t1));
    comp->EfficiencyDecimal = static_cast<float>(cc.eta);
  }
  double Get(int32_t id, const std::string& unit = "", bool convert = false, int32_t step = -1) {
    OneBased<double> v(1);
    v[1] = 12345.0;
    GetCompressorOutputValues(jctx, 1, rows, v, id, unit, 0, convert, step, false);
    return v[1];
  }
};

TEST_F(Compressors, PolytropicExponentAndHeadAgainstTheReference) {
  for (const CompressionCase& cc : kCompressionCases) {
    Compression(cc, 2.0);
    EXPECT_NEAR(CalcCompressorPolytropicConstant(jctx, 1), cc.n, 1e-4 * cc.n) << cc.k << " " << cc.eta;
    EXPECT_NEAR(CalcCompressorHeadRise(jctx, 1), cc.headFt, 1e-4 * cc.headFt) << cc.k << " " << cc.eta;
    EXPECT_NEAR(Get(35), cc.n, 1e-4 * cc.n);
  }
}

TEST_F(Compressors, RowsWithoutADefinedResultAreNA) {
  in->SetOutputPressureStag(2, 0.0);  // no suction pressure
  EXPECT_EQ(CalcCompressorHeadRise(jctx, 1), NAValue());
  Compression(kCompressionCases[0], 2.0);
  for (int16_t e = 1; e <= 2; ++e) {
    in->SetOutputGamma(e, 1.0);
    out->SetOutputGamma(e, 1.0);
  }
  EXPECT_EQ(CalcCompressorHeadRise(jctx, 1), NAValue());  // k = 1
  Compression(kCompressionCases[0], 2.0);
  out->SetOutputTemperatureStag(1, kCompressionCases[0].t1);
  EXPECT_DOUBLE_EQ(CalcCompressorPolytropicConstant(jctx, 1), 1.0);  // equal temperatures
}

TEST_F(Compressors, OffWithFlowThroughAndOff) {
  jservices.rise[1] = 30.0;
  EXPECT_DOUBLE_EQ(Get(2), 2.0);
  EXPECT_DOUBLE_EQ(Get(3), 29.0);  // the fake's static rise is 1 psi below the stagnation rise
  EXPECT_DOUBLE_EQ(Get(32), 30.0);
  jcts.Junction(1)->SpecialConditionSolver = 2;
  EXPECT_DOUBLE_EQ(Get(2), 2.0);
  EXPECT_DOUBLE_EQ(Get(3), 0.0);
  EXPECT_DOUBLE_EQ(Get(6), 0.0);
  for (int32_t id : {4, 5, 7, 8, 9, 16, 17, 18, 19, 20, 21, 33, 34, 35}) EXPECT_EQ(Get(id), NAValue()) << id;
  jcts.Junction(1)->SpecialConditionSolver = 1;
  EXPECT_DOUBLE_EQ(Get(1), 0.0);
  EXPECT_DOUBLE_EQ(Get(2), 0.0);
  EXPECT_EQ(Get(3), NAValue());
  EXPECT_EQ(Get(32), NAValue());
}

TEST_F(Compressors, ReverseFlowNegatesTheRise) {
  jservices.rise[1] = 30.0;
  Compression(kCompressionCases[0], -2.0);
  EXPECT_DOUBLE_EQ(Get(32), -30.0);
  EXPECT_LT(Get(1), 0.0);
  EXPECT_DOUBLE_EQ(Get(2), -2.0);
}

TEST_F(Compressors, CompressionRatioInPercentAndUnhandledIds) {
  const CompressionCase& cc = kCompressionCases[0];
  EXPECT_NEAR(Get(33, "Percent", true), 100.0 * cc.p2 / cc.p1, 1e-3);
  for (int32_t id : {10, 11, 12, 13, 14, 15, 28, 29, 30, 31, 37, 41}) EXPECT_EQ(Get(id), NAValue()) << id;
}

TEST_F(Compressors, AccumulatedColumns) {
  scenarios.AnalysisType = 1;
  for (int32_t id = 22; id <= 27; ++id) EXPECT_EQ(Get(id), NAValue());
  scenarios.AnalysisType = 0;
  comp->OutputOverallPowerAcc = 12.5f;
  EXPECT_DOUBLE_EQ(Get(24), 12.5);
}

}  // namespace
}  // namespace korvi::testing
