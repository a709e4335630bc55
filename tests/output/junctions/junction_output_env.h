#pragma once
// A solved model for the junction result getters: the pipe output test
// environment with a fake of the solver's junction services beside it.

#include <map>
#include <set>

#include "output/junctions/junction_output_context.h"
#include "output/junctions/junction_result_services.h"
#include "output/pipes/pipe_output_env.h"

namespace korvi::testing {

class FakeJunctionServices : public JunctionResultServices {
 public:
  std::map<int16_t, double> rise;  // psi by junction
  std::set<int16_t> flowControlled, prv, psv, fcv;
  std::map<int16_t, int16_t> openLegs, chokedLegPipe;
  std::map<int16_t, float> legOutflow;
  FlowToleranceState tolerances;
  std::set<int16_t> closed, openBoundary;
  std::map<std::pair<int16_t, int16_t>, double> endK;  // (jct, pipe) -> K without design factor
  double designFactor = 1.0;
  double controlValveK = 0.0;
  int mixtureLoads = 0;
  bool machRunsOut = false;

  double CompressorPressureRise(int16_t jct, double) const override {
    auto it = rise.find(jct);
    return it == rise.end() ? 0.0 : it->second;
  }
  double CompressorRise(int16_t jct, double flow, bool staticRise) const override {
    return CompressorPressureRise(jct, flow) - (staticRise ? 1.0 : 0.0);
  }
  std::map<int16_t, float> speed;
  float CompressorSpeedRatio(int16_t jct) const override {
    auto it = speed.find(jct);
    return it == speed.end() ? 1.0f : it->second;
  }
  double GasDensity(int16_t, double p, double t, double rg) const override {
    return 144.0 * p / (rg * 778.1693 * t);
  }
  bool IsFlowControlledCompressor(int16_t jct) const override { return flowControlled.count(jct) > 0; }
  bool IsControllingPressureReducingValve(int16_t jct) const override { return prv.count(jct) > 0; }
  bool IsControllingPressureSustainingValve(int16_t jct) const override { return psv.count(jct) > 0; }
  bool IsControllingFlowControlValve(int16_t jct) const override { return fcv.count(jct) > 0; }
  int16_t NumOpenLegsAtJct(int16_t jct) const override {
    auto it = openLegs.find(jct);
    return it == openLegs.end() ? int16_t{3} : it->second;
  }
  int16_t ChokedLegPipeAtJunction(int16_t jct) const override {
    auto it = chokedLegPipe.find(jct);
    return it == chokedLegPipe.end() ? int16_t{0} : it->second;
  }
  float NetLegOutflow(int16_t jct) const override {
    auto it = legOutflow.find(jct);
    return it == legOutflow.end() ? 0.0f : it->second;
  }
  FlowToleranceState FlowTolerances() const override { return tolerances; }
  bool IsJunctionOpen(int16_t jct) const override { return closed.count(jct) == 0; }
  bool IsJunctionOpenToFlow(int16_t jct) const override { return closed.count(jct) == 0; }
  bool IsOpenBoundaryJunction(int16_t jct) const override { return openBoundary.count(jct) > 0; }
  void LoadObjectMixture(int16_t, int16_t) override { ++mixtureLoads; }
  double JunctionEndLossFactor(int16_t jct, int16_t pipe, double, double& alone) const override {
    auto it = endK.find({jct, pipe});
    alone = it == endK.end() ? 0.0 : it->second;
    return alone * designFactor;
  }
  double ControlValveLossFactor(int16_t) const override { return controlValveK; }
  std::map<int16_t, float> requiredCv, operatingCv;
  std::set<int16_t> cvEstimated;
  float RequiredValveCv(int16_t jct, bool& estimated) const override {
    estimated = cvEstimated.count(jct) > 0;
    auto it = requiredCv.find(jct);
    return it == requiredCv.end() ? 0.0f : it->second;
  }
  float ValveOperatingCv(int16_t jct) const override {
    auto it = operatingCv.find(jct);
    return it == operatingCv.end() ? 0.0f : it->second;
  }
  //! K = 891 d^4 / Cv^2 with d the pipe's diameter in inches.
  PipeCollection* pipes = nullptr;
  double ThreeWayPathLossFactor(int16_t, int16_t pipe, float cv) const override {
    if (cv <= 0.0f || pipes == nullptr) return -1.0;
    const double d = pipes->Pipe(pipe)->IDFeet(3) * 12.0;
    return 891.0 * d * d * d * d / (static_cast<double>(cv) * cv);
  }
  double MachFromFlowParameter(double fp, double z, double g, double rg, bool& ok) const override {
    ok = !machRunsOut;
    // Bisection on the ideal-gas flow parameter, subsonic branch.
    double lo = 0.0, hi = 1.0;
    if (fp >= FlowParameterFromMach(1.0, g, z, rg)) return 1.0;
    for (int i = 0; i < 100; ++i) {
      const double mid = 0.5 * (lo + hi);
      (FlowParameterFromMach(mid, g, z, rg) < fp ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
  double FlowParameterFromMach(double m, double g, double z, double rg) const override {
    if (m > 1.0) m = 1.0;
    // lbm/s sqrt(R) / (ft2 psia): 144 sqrt(g gc / (Z R)) M (1 + (g-1)/2 M^2)^(-(g+1)/(2(g-1)))
    const double r = rg * 778.1693 * z;  // ft-lbf/lbm-R
    return 144.0 * std::sqrt(g * 32.174 / r) * m * std::pow(1.0 + (g - 1.0) / 2.0 * m * m, -(g + 1.0) / (2.0 * (g - 1.0)));
  }
};

struct JunctionOutputEnv : OutputEnv {
  FakeJunctionServices jservices;
  JunctionOutputContext jctx;

  JunctionOutputEnv() {
    jctx.Pipe = &ctx;
    jctx.Services = &jservices;
    jservices.pipes = &pipes;
    ctx.EndQuantities.JunctionDPAtPipeInlet.Resize(8);
    ctx.EndQuantities.JunctionDPAtPipeOutlet.Resize(8);
  }

  //! Connects pipe \p pipe to junction \p jct: entering it (the junction
  //! is the pipe's downstream junction) or leaving it.
  void Connect(CJctCommon& j, int16_t jctIndex, CPipe& p, int16_t pipeNumber, bool enters) {
    j.AddPipe(static_cast<int16_t>(enters ? pipeNumber : -pipeNumber), false, true);
    j.SetPipeIndex(j.NumberOfPipes(), pipeNumber);
    if (enters)
      p.DownstreamJctIndex = jctIndex;
    else
      p.UpstreamJctIndex = jctIndex;
  }
  void SetInletLoss(int16_t pipe, float v) { ctx.EndQuantities.JunctionDPAtPipeInlet[static_cast<size_t>(pipe)] = v; }
  void SetOutletLoss(int16_t pipe, float v) {
    ctx.EndQuantities.JunctionDPAtPipeOutlet[static_cast<size_t>(pipe)] = v;
  }
};

}  // namespace korvi::testing
