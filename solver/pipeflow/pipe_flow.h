#pragma once
//! \file
//! \brief Compressible flow through one pipe: the section march (methods 2 to
//! 5), the lumped adiabatic and isothermal solutions (methods 6 and 7), the
//! choked flow of a single-pipe leg, the section result records and their
//! reversal for back-flow pipes.
//!
//! `PipeFlowSolver` holds the run's settings and a property evaluator; a march
//! allocates nothing once the section records are dimensioned.

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "solver/pipeflow/clamped_pipe_end.h"
#include "solver/pipeflow/fluid_properties.h"
#include "solver/pipeflow/friction.h"
#include "solver/pipeflow/heat_transfer.h"
#include "solver/pipeflow/local_iterations.h"
#include "solver/pipeflow/solver_pipe.h"

namespace korvi {

//! The state of the gas at a pipe end or section station.
struct PipeEndState {
  double Mach = 0.0;
  double Gamma = 1.4;
  double Z = 1.0;
  double P0 = 0.0;  //!< stagnation pressure, psia
  double T0 = 0.0;  //!< stagnation temperature, deg R
  double Ts = 0.0;  //!< static temperature, deg R
  double H0 = 0.0;  //!< stagnation enthalpy, Btu/lbm
  double Ps = 0.0;  //!< static pressure, psia
};

//! One section result record (station) of a pipe.
struct PipeSectionStates {
  float Position = 0.0f;  //!< ft from the pipe inlet
  double MassFlow = 0.0;
  PipeEndState State;
  float Friction = 0.0f;  //!< effective friction factor
  float U = 0.0f, HInternal = 0.0f;
};

struct PipeFlowSettings {
  int16_t Method = 5;            //!< 2..5 march, 6 lumped adiabatic, 7 lumped isothermal
  float MachSize = 0.01f;        //!< Mach step of the Mach march
  float SectionLengthFt = 0.0f;  //!< fixed section length (0: by count)
  int16_t LumpedSections = 10;   //!< sections of the lumped methods' records
  int32_t MaxLocalIterations = 50;
  //! Acceleration in g's along the pipes' rise (gravity); 0 switches the
  //! body force off.
  float Gravity = 1.0f;
  //! 1: the system rotates at Rpm revolutions per minute and the body force
  //! is the centripetal acceleration at each section's radius (elevation).
  int16_t AccelerationSource = 0;
  float Rpm = 0.0f;
  //! The local-iteration monitor takes part.
  bool LocalIterationMonitorOn = false;
  //! The turbulent internal convection correlation (support file).
  int16_t NusseltCorrelation = 0;
};

class CPipe;

//! Write a solved pipe end into the pipe's results: stagnation pressure,
//! temperature and enthalpy, Mach number, Z, gamma, sonic velocity, static
//! density, temperature and pressure.  A steam failure leaves the density
//! and static state unwritten.
void WritePipeEndResults(CPipe& pipe, int16_t end, const PipeEndState& state, double gasConstant,
                         FluidPropertyEvaluator& fluid);

class PipeFlowSolver {
 public:
  //! \p clampedEnds receives the pipe ends solved on a property limit (the
  //! run's list in the solver context).
  PipeFlowSolver(FluidPropertyEvaluator& fluid, const FrictionSettings& friction, const PipeFlowSettings& settings,
                 std::vector<ClampedPipeEnd>& clampedEnds)
      : fluid_(fluid),
        friction_(friction),
        set_(settings),
        clamped_(clampedEnds),
        ht_(fluid, HeatTransferSettings{settings.NusseltCorrelation, friction.ReTransLam, friction.ReTransTurb}) {}

  //! Records 0..maxSections for pipes 1..pipeCount (the only allocation).
  void DimensionSections(int16_t pipeCount, int32_t maxSections);
  //! Section records of a pipe, 0..NumCompSections.
  std::vector<PipeSectionStates>& Sections(int16_t pipe) { return sections_[pipe]; }
  std::vector<ClampedPipeEnd>& ClampedEnds() { return clamped_; }
  LocalIterationFailures& Failures() { return failures_; }
  //! Hydrostatic pressure change (psi) of the last march, sum over its
  //! sections: mean density times rise, positive for a pipe rising in the
  //! flow direction.
  double LastHydrostaticChange() const { return hydrostatic_; }
  int16_t& ErrorCode() { return fluid_.ErrorCode(); }
  FluidPropertyEvaluator& Fluid() { return fluid_; }
  const PipeFlowSettings& Settings() const { return set_; }
  PipeHeatTransfer& HeatTransfer() { return ht_; }
  //! Where the state behind a failure is described (the pipe being marched
  //! and the fluid state); none when null.
  void SetErrorDetail(std::string* detail) { errorDetail_ = detail; }
  //! True, with the temperature-from-enthalpy error and its detail, when
  //! steam enthalpy \p h is below the saturated vapour's at \p p psia.
  bool SteamBelowSaturation(double h, double p);
  //! True, with the same error and a detail, when an isothermal steam pipe
  //! at \p t deg R lies below the saturation temperature at \p p psia.
  bool IsothermalSteamCondenses(double t, double p);
  //! Names \p pipe in failure details until the guard ends (the pipe
  //! named before comes back).
  struct PipeInWork {
    PipeInWork(PipeFlowSolver& f, const SolverPipe& pipe) : flow(f), was(f.marching_) { f.marching_ = &pipe; }
    ~PipeInWork() { flow.marching_ = was; }
    PipeInWork(const PipeInWork&) = delete;
    PipeInWork& operator=(const PipeInWork&) = delete;
    PipeFlowSolver& flow;
    const SolverPipe* was;
  };

  //! The effective friction factor f + K·D/L at a static state and flow.
  float EffectiveFriction(const SolverPipe& pipe, double massFlow, double ts, double ps);

  //! March \p pipe from its inlet state for a mass flow: length steps of the
  //! section count or length (methods 3 and 5), or Mach steps of MachSize
  //! (methods 2 and 4; a frictionless pipe takes length steps), the step
  //! that would pass the pipe's end (or, method 4, a section longer than the
  //! pipe's share of its sections) taken as a length step.  Returns true
  //! when the Mach number reached \p machLimit (the pipe chokes); \p out is
  //! then the state where the march stopped.
  bool MarchPipeSections(SolverPipe& pipe, double massFlow, const PipeEndState& in, PipeEndState& out,
                         double machLimit, bool store);

  //! Lumped adiabatic (Fanno) solution of one pipe (method 6); returns true
  //! when the pipe chokes (outlet Mach 1).
  bool LumpedAdiabaticPipe(SolverPipe& pipe, double massFlow, const PipeEndState& in, PipeEndState& out, bool store);
  //! Lumped isothermal solution (method 7); chokes at Mach 1/sqrt(gamma).
  bool LumpedIsothermalPipe(SolverPipe& pipe, double massFlow, const PipeEndState& in, PipeEndState& out, bool store);
  //! The Mach number at the other end of a lumped pipe: mode 1 the known Mach
  //! number is the outlet's, 2 the inlet's; \p bound limits M^2 (isothermal).
  double SolveFannoMachNumber(double known, int16_t mode, double gamma, float fld, bool& choked, double start);
  double SolveIsothermalMachNumber(double known, int16_t mode, double gamma, float fld, bool& choked, double start,
                                   double bound);

  //! The flow of a one-pipe leg between stagnation states (P0u, T0) and P0d by
  //! the lumped method in use; \p choked when the pipe chokes.  \p inlet holds
  //! the inlet end's gamma and Z on entry and the solved ends on return.
  double LumpedSinglePipeLegFlow(SolverPipe& pipe, double p0Up, double t0, double p0Down, PipeEndState& inlet,
                                 PipeEndState& outlet, bool& choked);

  //! Fill the inner records of a lumped pipe from its inlet record.
  void FillLumpedPipeSectionResults(SolverPipe& pipe);
  //! Section records of a pipe whose flow runs against its drawn direction,
  //! put in the pipe's own orientation.
  void ReverseSectionData(const SolverPipe& pipe);

  //! Enthalpy (Btu/lbm) of the selected object's gas at (T, P): the own
  //! library by its enthalpy model, Chempak, or steam.
  double CalcEnthalpy(double t, double p);
  //! Temperature of an enthalpy at a pressure (inverse of CalcEnthalpy);
  //! -22, -12, -23 or -16 when the model's inversion does not settle.
  double CalcTemperatureFromEnthalpy(double h, double p);
  //! A Chempak property \p outCode at pressure \p p for the input \p value
  //! of property \p inCode (1 a temperature); code 1 out gives the
  //! temperature.  The selected object's mixture is used.
  double GetChempakPropertyAtPressure(int16_t outCode, int16_t inCode, double p, double value);
  //! The temperature at which Chempak property \p code at \p p equals
  //! \p target: bracketed outward from the saturated state, refined by
  //! quadratic fits; -16 and 100 deg R when no bracket is found.
  double ChempakTemperatureFromProperty(int16_t code, double target, double p);
  //! The enthalpy models of the own library and their inverses.
  double CalcReferenceEnthalpy(double t);
  double CalcGeneralizedEnthalpy(double t, double p);
  double CalcEnthalpyFromTable(double& t, double p);
  double ReferenceTemperatureFromEnthalpy(double h, double p);
  double GeneralizedTemperatureFromEnthalpy(double h, double p);
  double TableTemperatureFromEnthalpy(double t1, double h, double p);

 private:
  void Store(const SolverPipe& pipe, int32_t section, float x, double m, const PipeEndState& s, float f);
  //! Heat exchange with the ambient over a section (model 2): the outlet
  //! stagnation temperature and enthalpy; the conductance and face
  //! temperatures at the section's mean state are kept for the records.
  bool AmbientEnergyStep(const SolverPipe& pipe, double m, const PipeEndState& in, PipeEndState& out, double len);
  //! The wall profile entries of section \p section (model 2) at state \p s.
  void StoreWallProfile(SolverPipe& pipe, int32_t section, double m, const PipeEndState& s);
  void RecordClamp(const SolverPipe& pipe, int16_t end, const PipeEndState& s);
  //! The virial departure of the generalized enthalpy at (T, P).
  double GeneralizedDeparture(double t, double p) const;
  //! T from h at P by Newton steps on an enthalpy function and its Cp.
  double NewtonTemperature(double h, double p, double (PipeFlowSolver::*enthalpy)(double, double),
                           float (PipeFlowSolver::*cp)(double, double));
  double ChempakEnthalpy(double t, double p);
  double SteamEnthalpy(double t, double p);
  float SteamCp(double t, double p);
  //! Outlet of one section for a given outlet stagnation pressure; false when
  //! no subsonic state carries the flow there.
  bool SectionAtOutletPressure(const SolverPipe& pipe, double m, const PipeEndState& in, PipeEndState& out,
                               double machLimit, double len);
  //! Outlet of one section for the outlet Mach number held in \p out
  //! (adiabatic, isothermal or constant heat flux); false on a failure.
  bool SectionAtOutletMach(const SolverPipe& pipe, double m, const PipeEndState& in, PipeEndState& out, double len);
  //! One section of length \p len by the stagnation-pressure iteration:
  //! 0 solved, 1 the pipe chokes in it (\p b the choked state), -1 failure.
  int LengthStep(SolverPipe& pipe, double m, const PipeEndState& a, PipeEndState& b, double len, double limit,
                 double accel, double flowSign, float& f, double& dp0Est);
  //! One Mach step to \p target: \p dx (in: a first estimate) becomes the
  //! section length at which the flow reaches it.  0 solved, 1 no state,
  //! -1 failure.
  int MachStep(SolverPipe& pipe, double m, const PipeEndState& a, PipeEndState& b, double target, double accel,
               double flowSign, float& f, double& dx);

  FluidPropertyEvaluator& fluid_;
  FrictionSettings friction_;
  PipeFlowSettings set_;
  OneBased<std::vector<PipeSectionStates>> sections_;
  std::vector<ClampedPipeEnd>& clamped_;
  LocalIterationFailures failures_;
  double hydrostatic_ = 0.0;
  PipeHeatTransfer ht_;
  std::string* errorDetail_ = nullptr;
  //! The pipe whose sections are being marched; null outside a march.
  const SolverPipe* marching_ = nullptr;
  float lastU_ = 0.0f, lastHi_ = 0.0f;
};

}  // namespace korvi
