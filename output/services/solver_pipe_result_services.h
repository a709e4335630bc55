#pragma once
//! \file
//! The pipe result getters' view of the solver after a run: the section
//! records of the run's pipe flow as station records, the run's state and
//! property routines (stagnation and static relations, densities and
//! velocities of the pipe ends, viscosity, conductivity, specific heat,
//! sonic velocity, Reynolds number, friction, internal convection,
//! saturation temperature), the junction losses and leg types, and the
//! loading of a pipe's mixture into the property engine.
//!
//! Every routine is the solver's own; this class only adapts the calls.
//! Nothing the solver works with is changed by a call: the run's error
//! code is put back after each property evaluation, and a mixture loaded
//! for output is put back by RestoreMixtureState (MixtureGuard).

#include <cstdint>
#include <vector>

#include "common/containers/one_based.h"
#include "output/pipes/pipe_result_services.h"

namespace korvi {

struct SolverContext;
struct ReferenceDensities;
class PipeFlowRun;
struct RunJunctionModels;
namespace chempak {
class ChempakEngine;
}  // namespace chempak

class SolverPipeResultServices final : public PipeResultServices {
 public:
  //! Over the run's context and the pipe flow and junction model objects it
  //! solved with (their section records are the station records).
  //! \p densities is the model's standard and normal densities, saved and
  //! put back with the mixture; null when the model has none.
  SolverPipeResultServices(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions,
                           ReferenceDensities* densities = nullptr);

  int32_t PipeSegmentCount(int16_t pipe) const override;
  //! Distance, static pressure, stagnation enthalpy and overall
  //! conductance come from the section record; the pressure changes of a
  //! section (gravity, acceleration, wall friction, fittings) split its
  //! static pressure drop in the flow direction by the momentum balance:
  //! gravity from the mean density and rise, acceleration from the change
  //! of velocity, the rest shared between wall friction and the fittings
  //! spread along the pipe in the ratio of their friction factors.  The
  //! pressure changes are signed like changes: a loss is negative.
  float StationValue(int32_t station, int16_t pipe, int field) const override;

  double PipeVelocity(int16_t pipe, int16_t location) const override;
  double PipeDensity(int16_t pipe, int16_t location, double flow) const override;
  double StaticPressureFromStagnation(int16_t pipe, double p0, double mach, double gamma, double rg, double t0,
                                      double ts) const override;
  double StaticTemperatureFromStagnation(int16_t pipe, double t0, double ps, double mach, double gamma,
                                         double rg) const override;
  double ClampTemperatureToFluidRange(double t) const override;
  double PipeStagnationEnthalpy(int16_t pipe, int16_t location) const override;

  double Viscosity(int16_t pipe, double t, double p) const override;
  double Conductivity(int16_t pipe, double t, double p) const override;
  double SpecificHeat(int16_t pipe, double t, double p) const override;
  float SonicVelocity(int16_t pipe, double t, double p, double z, double gamma, double rg) const override;
  double ReynoldsNumber(int16_t pipe, double flow, double t, double p) const override;
  double FrictionFactor(int16_t pipe, float re) const override;
  float InternalConvectionCoef(int16_t pipe, double flow, double t, double p) const override;
  float SaturationTemperature(int16_t pipe, int16_t species, int16_t location) const override;

  void LoadPipeMixture(int16_t pipe) override;
  void SaveMixtureState() override;
  void RestoreMixtureState() override;
  //! Makes the stored concentrations of a junction (\p objectType 1) or
  //! pipe (2) the engine's mixture (Chempak methods only).
  void LoadObjectMixture(int16_t index, int16_t objectType);
  //! The run's Chempak engine, so that a mixture loaded for output is built
  //! again from the saved concentrations when the guard ends; null (the
  //! default) leaves the engine to rebuild on the solver's next selection.
  void SetChempakEngine(chempak::ChempakEngine* engine) { chempak_ = engine; }

  double JunctionLossByType(int16_t jct, int16_t pipe, double flow) const override;
  bool IsExitJunction(int16_t jct) const override;
  float JunctionBackPressure(int16_t jct) const override;
  int16_t ReliefValveType(int16_t jct) const override;
  int16_t LegType(int16_t leg) const override;
  float SolverJunctionDPAtPipeInlet(int16_t pipe) const override;
  float SolverJunctionDPAtPipeOutlet(int16_t pipe) const override;

  SolverContext& Context() const { return ctx_; }
  PipeFlowRun& Flow() const { return flow_; }
  RunJunctionModels& Junctions() const { return jm_; }

 private:
  SolverContext& ctx_;
  PipeFlowRun& flow_;
  RunJunctionModels& jm_;
  ReferenceDensities* densities_;
  chempak::ChempakEngine* chempak_ = nullptr;
  //! Saved states, innermost last (guards nest).
  struct SavedMixture {
    float StandardDensity = 0.0f;
    float NormalDensity = 0.0f;
    OneBased<double> LastConc;
    bool Loaded = false;
  };
  std::vector<SavedMixture> saved_;
  bool loaded_ = false;
};

}  // namespace korvi
