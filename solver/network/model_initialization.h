#pragma once
//! \file
//! \brief Starting values of a run: junction pressure and temperature guesses
//! around the mean of the known values, the first pipe and leg flows at
//! Mach 0.1, entered initial values winning over every guess.
//!
//! The rules are free functions over plain inputs so that the run's
//! initialization (which reads them from the junctions, pipes and legs) and
//! the printing set-up share them and tests reach them without a model.

#include <cstdint>
#include <functional>
#include <span>

#include "common/containers/one_based.h"

namespace korvi {

struct SolverContext;
class LegPressureSolver;

//! The steps of the network solution that the initialization calls.  An
//! unset step is left out (the network's own least forms are used for the
//! pressure equations and the pipe flows).
struct InitializationSteps {
  std::function<void(SolverContext&)> NumberPressureEquations;
  //! Flow of a leg fixed by a junction at one of its ends.
  std::function<double(SolverContext&, int16_t leg)> GetDependentLegFlow;
  std::function<float(SolverContext&, int16_t leg)> LegFlowInUserUnits;
  std::function<void(SolverContext&)> PropagateDependentLegFlows;
  std::function<void(SolverContext&, int16_t, int16_t)> UpdateSpeciesConcentrations;
  //! Sets the standard densities of the run's first mixture.
  std::function<void(SolverContext&)> SetMixtureStandardDensities;
  std::function<void(SolverContext&, int16_t flag)> MixJunctionEnthalpies;
  std::function<void(SolverContext&)> UpdateSpecialValveCdA;
  std::function<void(SolverContext&, int16_t jct)> UpdateCompressorPowerAndEfficiency;
  std::function<void(SolverContext&)> UpdateDischargeJunctionResistances;
  //! May replace \p flow by the leg's choked flow; sets \p changed when a
  //! choke state changed.
  std::function<void(SolverContext&, int16_t leg, double& flow, bool& changed, float machLimit)> CheckLegChoking;
  std::function<void(SolverContext&)> UpdateChokedLegFlows;
  //! True (the cancel code set) when the run was cancelled.
  std::function<bool(SolverContext&)> CheckForCancelOrPause;
  std::function<void(SolverContext&)> RefreshElapsedTimeDisplay;
};

//! The starting values of a run on the model of \p run's context: junction
//! pressures, temperatures and enthalpies, pipe end states and flows, leg
//! flows, concentrations, compressor rises, hydrostatic terms, the sum legs
//! afresh and the choking check of the guesses.  Failures through
//! SolverErrorCode: -5 with the message "The following error occurred
//! during initialization:" when no junction fixes a pressure or a step
//! fails; -50 silently after a steam failure; -3 on a cancel.
void InitializeModel(LegPressureSolver& run, const InitializationSteps& steps, bool showProgress);

//! Tanks, assigned flows and assigned pressures: their temperature comes
//! from the set-up and is never guessed.
bool IsBoundaryTemperatureJunction(const SolverContext& ctx, int16_t jctIndex);

//! The flow at which a compressor curve gives no rise; 0 for other
//! junctions, fixed-duty compressors and curves without flow terms.
double CompressorZeroRiseFlow(const SolverContext& ctx, int16_t jctIndex);

//! What the pressure guess of one junction needs.
struct JunctionPressureGuessInput {
  //! False for junctions whose pressure is known, top-leg ends and exits
  //! without a pressure equation: they keep their pressure.
  bool TakesGuess = false;
  //! An entered initial pressure, already in psia.
  bool HasInitialPressure = false;
  double InitialPressurePsia = 0.0;
  //! The junction's present pressure (kept when it takes no guess).
  double Pressure = 0.0;
};

//! Mean of the known pressures, summed as a Single; false when \p known is
//! empty (no junction fixes a pressure: the initialization fails).
bool MeanKnownPressure(std::span<const double> known, float& mean);

//! Junction pressure guesses: an entered initial pressure wins; otherwise the
//! guesses alternate around the mean, Pm (1 - 0.001 j) for the first junction
//! that takes one, Pm (1 + 0.001 j) for the next, and so on; a guess below
//! 0.01 in magnitude becomes 0.1 j.  Writes Pressure of every junction.
void GuessJunctionPressures(float meanPressure, OneBased<JunctionPressureGuessInput>& junctions);

//! What the temperature guess of one junction needs.
struct JunctionTemperatureGuessInput {
  //! Tanks, assigned flows and assigned pressures keep their temperature.
  bool IsBoundaryTemperature = false;
  bool HasInitialTemperature = false;
  double InitialTemperatureR = 0.0;
  double Temperature = 0.0;
};

//! Junction temperature guesses when \p knownCount is above 0: an entered
//! initial temperature wins, every other non-boundary junction gets the mean
//! \p meanTemperature (already clamped by the caller).
void GuessJunctionTemperatures(double meanTemperature, int32_t knownCount,
                               OneBased<JunctionTemperatureGuessInput>& junctions);

//! The first flow of a pipe: the flow at Mach 0.1 for the stagnation state at
//! its end 1, signed by the pipe's direction in its leg.
double InitialPipeFlow(double p0, double t0, float area, double gamma, double z, double r, int16_t direction);

//! One pipe's entered initial flow in a leg (lbm/s, signed by its direction).
struct EnteredPipeFlow {
  bool Entered = false;
  double FlowLbmPerSec = 0.0;
};

//! The first flow of a variable leg: the entered initial flow of largest
//! magnitude (the first of equal ones), else the flow of its first pipe.
double InitialLegFlow(std::span<const EnteredPipeFlow> entered, double firstPipeFlow);

//! The starting Mach number of a pipe for its first flow; a flow parameter
//! that gives exactly 0 or 1 (no flow, or choked) starts at 0.1.
double StartingMachNumber(double massFlow, double p0, double t0, float area, double gamma, double z, double r);

}  // namespace korvi
