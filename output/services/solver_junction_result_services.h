#pragma once
//! \file
//! The junction result getters' view of the solver after a run: the
//! compressor rise, speed and control state, the control valve states, the
//! legs around a junction, the junction end loss factors, the valve Cv
//! sizing and the Cv-to-K relation of the valve loss model, and the Mach
//! number of a flow parameter.  Every routine is the solver's own, called
//! through the run's junction model objects; the run's error code is put
//! back after each call, so an output pass never leaves a code behind.

#include <cstdint>

#include "output/junctions/junction_result_services.h"

namespace korvi {

struct SolverContext;
class SolverPipeResultServices;

class SolverJunctionResultServices final : public JunctionResultServices {
 public:
  //! Over the same run as \p pipes (its context, pipe flow and junction
  //! models); its mixture guard puts back what LoadObjectMixture loads.
  explicit SolverJunctionResultServices(SolverPipeResultServices& pipes);

  double CompressorPressureRise(int16_t jct, double flow) const override;
  double CompressorRise(int16_t jct, double flow, bool staticRise) const override;
  float CompressorSpeedRatio(int16_t jct) const override;
  double GasDensity(int16_t pipe, double p, double t, double rg) const override;
  bool IsFlowControlledCompressor(int16_t jct) const override;

  bool IsControllingPressureReducingValve(int16_t jct) const override;
  bool IsControllingPressureSustainingValve(int16_t jct) const override;
  bool IsControllingFlowControlValve(int16_t jct) const override;

  int16_t NumOpenLegsAtJct(int16_t jct) const override;
  int16_t ChokedLegPipeAtJunction(int16_t jct) const override;
  float NetLegOutflow(int16_t jct) const override;
  FlowToleranceState FlowTolerances() const override;
  bool IsJunctionOpen(int16_t jct) const override;
  bool IsJunctionOpenToFlow(int16_t jct) const override;
  bool IsOpenBoundaryJunction(int16_t jct) const override;
  void LoadObjectMixture(int16_t index, int16_t objectType) override;
  double JunctionEndLossFactor(int16_t jct, int16_t pipe, double flow, double& factorAlone) const override;
  double ControlValveLossFactor(int16_t jct) const override;

  float RequiredValveCv(int16_t jct, bool& estimated) const override;
  float ValveOperatingCv(int16_t jct) const override;
  double ThreeWayPathLossFactor(int16_t jct, int16_t pipe, float cv) const override;

  double MachFromFlowParameter(double flowParameter, double z, double gamma, double rg, bool& ok) const override;
  double FlowParameterFromMach(double mach, double gamma, double z, double rg) const override;

 private:
  SolverPipeResultServices& pipes_;
  SolverContext& ctx_;
};

}  // namespace korvi
