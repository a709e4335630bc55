// Pressure changes across the junctions at the pipe ends, species values,
// and an output pass that leaves the solver's data as it found it.

#include <gtest/gtest.h>

#include <cstring>

#include "output/pipes/concentration_values.h"
#include "output/pipes/pipe_end_quantities.h"
#include "output/pipes/pipe_output_env.h"
#include "output/pipes/pipe_output_values.h"

namespace korvi::testing {
namespace {

// Compressor 1 -> pipe 1 -> valve 2 -> pipe 2 -> tank 3.
struct Ends : ::testing::Test, OutputEnv {
  CPipe *p1 = nullptr, *p2 = nullptr;
  CJctCommon *comp = nullptr, *valve = nullptr, *tank = nullptr;
  Ends() {
    p1 = &AddSolvedPipe(1, 100.0f, 0.5f);
    p2 = &AddSolvedPipe(2, 100.0f, 0.5f);
    SetEnds(*p1, 3.0, {120, 110}, {530, 529}, {0.1, 0.1}, 1.4, 0.068559, {127, 127});
    SetEnds(*p2, 3.0, {100, 80}, {529, 528}, {0.1, 0.5}, 1.4, 0.068559, {127, 127});
    comp = &AddJct(17, 1);
    valve = &AddJct(8, 2);
    tank = &AddJct(2, 3);
    comp->OutputPressureStag = 125.0;
    valve->OutputPressureStag = 105.0;
    tank->OutputPressureStag = 70.0;
    p1->UpstreamJctIndex = 1;
    p1->DownstreamJctIndex = 2;
    p2->UpstreamJctIndex = 2;
    p2->DownstreamJctIndex = 3;
    p1->PipeInWhichLeg = 1;
    p2->PipeInWhichLeg = 1;
    services.solverDPIn = {{1, 11.0f}, {2, 12.0f}};
    services.solverDPOut = {{1, 21.0f}, {2, 22.0f}};
  }
  float In(int16_t i) const { return ctx.EndQuantities.JunctionDPAtPipeInlet[static_cast<size_t>(i)]; }
  float Out(int16_t i) const { return ctx.EndQuantities.JunctionDPAtPipeOutlet[static_cast<size_t>(i)]; }
};

TEST_F(Ends, CompressorAtTheInletAndLossesAtTheEnds) {
  services.jctLoss[{2, 1}] = 1.0;  // the valve has a loss for pipe 1
  CalcJunctionPressureDropsAtPipeEnds(ctx);
  EXPECT_FLOAT_EQ(In(1), 125.0f - 120.0f);  // compressor: always
  EXPECT_FLOAT_EQ(Out(1), 110.0f - 105.0f);
  EXPECT_FLOAT_EQ(In(2), 0.0f);             // no loss reported for pipe 2 at the valve
  EXPECT_FLOAT_EQ(Out(2), 0.0f);
}

TEST_F(Ends, ChokedPipeDischargingIntoATank) {
  p2->ChokeStatus = 2;
  CalcJunctionPressureDropsAtPipeEnds(ctx);
  EXPECT_FLOAT_EQ(Out(2), 80.0f - 70.0f);
  EXPECT_FLOAT_EQ(CalcChokedEndPressureDrop(ctx, 2), 10.0f);
  p2->ChokeStatus = 0;
  EXPECT_FLOAT_EQ(CalcChokedEndPressureDrop(ctx, 2), 0.0f);
}

TEST_F(Ends, ZeroFlowKeepsTheSolversValuesOnlyInADependentDirectedLeg) {
  p1->OutputFlowPipe = 0.0;
  p2->OutputFlowPipe = 0.0;
  p2->PipeInWhichLeg = 2;
  services.legType[2] = 2;
  CalcJunctionPressureDropsAtPipeEnds(ctx);
  EXPECT_FLOAT_EQ(In(1), 0.0f);
  EXPECT_FLOAT_EQ(Out(1), 0.0f);
  EXPECT_FLOAT_EQ(In(2), 12.0f);
  EXPECT_FLOAT_EQ(Out(2), 22.0f);
}

TEST_F(Ends, PipeEndJunctionsPutTheInletFirst) {
  int16_t a = 0, b = 0;
  GetPipeEndJunctions(ctx, 1, a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  p1->UpstreamJctIndex = 0;
  GetPipeEndJunctions(ctx, 1, a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 0);
}

TEST_F(Ends, AnOutputPassLeavesTheSolversDataBitEqualAndRepeats) {
  ctx.Rows.FluidPropertyMethod = 2;
  ctx.ConcentrationsTracked = true;
  densities.StandardDensity = 0.0765f;
  const ReferenceDensities densBefore = densities;
  const auto inBefore = services.solverDPIn;
  const auto outBefore = services.solverDPOut;
  const auto pipeState = [&] { return std::make_tuple(p1->OutputFlowPipe, p1->OutputPressureStag(1), p2->OutputMachNumber(2)); };
  const auto before = pipeState();
  auto pass = [&] {
    CalcJunctionPressureDropsAtPipeEnds(ctx);
    std::vector<double> all;
    for (int16_t id = 1; id <= 152; ++id) {
      OneBased<double> v(2);
      GetPipeOutputValues(ctx, v, id, "", 0, false, false, -1, false);
      all.push_back(v[1]);
      all.push_back(v[2]);
    }
    all.push_back(In(1));
    all.push_back(Out(2));
    return all;
  };
  const std::vector<double> first = pass();
  EXPECT_EQ(std::memcmp(&densBefore, &densities, sizeof densBefore), 0);
  EXPECT_EQ(services.solverDPIn, inBefore);
  EXPECT_EQ(services.solverDPOut, outBefore);
  EXPECT_EQ(pipeState(), before);
  EXPECT_EQ(pass(), first);
}

struct Species : ::testing::Test, OutputEnv {
  Species() {
    CPipe& p = AddSolvedPipe(1, 100.0f, 0.5f);
    SetEnds(p, 1.0, {80, 70}, {700, 690}, {0.1, 0.1}, 1.3, 0.11, {1200, 1195});
    p.InitializeConcentrations(2);
    p.SetOutputConc(1, 0.25);
    p.SetOutputConc(2, 0.75);
    ctx.MixtureSpeciesCount = 2;
    ctx.SpeciesMolecularWeight.Add(16.04f);
    ctx.SpeciesMolecularWeight.Add(30.07f);
    CPipe& closed = AddSolvedPipe(2, 100.0f, 0.5f);
    closed.ModelStatus = 1;
    services.saturation[1] = 650.0f;
  }
};

TEST_F(Species, FractionsSaturationAndSuperheat) {
  OneBased<double> v(2);
  GetConcentrationOutputValues(ctx, ConcentrationKind::Pipe, 57, 1, 0, v);
  const double m1 = 0.25 / 16.04, m2 = 0.75 / 30.07;
  EXPECT_NEAR(v[1], m1 / (m1 + m2), 1e-6);
  EXPECT_EQ(v[2], NoSolutionValue());
  OneBased<double> w(2);
  GetConcentrationOutputValues(ctx, ConcentrationKind::Pipe, 57, 2, 1, w);
  EXPECT_NEAR(v[1] + w[1], 1.0, 1e-6);
  GetConcentrationOutputValues(ctx, ConcentrationKind::Pipe, 56, 9, 1, v);
  EXPECT_EQ(v[1], 0.0);  // a species the pipe does not store
  GetConcentrationOutputValues(ctx, ConcentrationKind::Pipe, 125, 0, 1, v);
  EXPECT_NEAR(v[1], pipes.Pipe(1)->OutputTemperatureStatic(1) - 650.0, 1e-4);
  services.saturation[1] = static_cast<float>(NoSolutionValue());
  GetConcentrationOutputValues(ctx, ConcentrationKind::Pipe, 124, 0, 1, v);
  EXPECT_EQ(v[1], NAValue());
  v[1] = 5.0;
  GetConcentrationOutputValues(ctx, ConcentrationKind::Pipe, 4, 0, 1, v);
  EXPECT_EQ(v[1], 5.0);  // not a species parameter: untouched
}

}  // namespace
}  // namespace korvi::testing
