#pragma once
//! \file
//! What the junction result getters ask of the solver beyond the pipe
//! services: the compressor rise and control state, the control valve
//! states, the legs around a junction and the junction's restriction
//! Mach number.  The program implements it over the solver; tests use a
//! fake.  Nothing here writes the solver's working data.

#include <cstdint>

namespace korvi {

//! The flow convergence settings of the last run.
struct FlowToleranceState {
  //! 0 absolute, 1 relative, 2 either met, 3 both met.
  int16_t FlowTolType = 0;
  float AbsoluteFlowTolerance = 1.0e30f;  //!< lbm/s; 1e30 when not in use
  float RelativeFlowTolerance = 1.0e30f;  //!< 1e30 when not in use
  float FlowRelaxation = 1.0f;
  float FinalFlowRelaxation = -1.0f;         //!< -1 when the run did not lower it
  float FinalRelativeFlowTolerance = -1.0f;  //!< -1 when not lowered
};

class JunctionResultServices {
 public:
  virtual ~JunctionResultServices() = default;

  //! Stagnation pressure rise of a compressor or fan junction at the mass
  //! flow (lbm/s) with its solver speed and control [psi].
  virtual double CompressorPressureRise(int16_t jct, double flow) const = 0;
  //! The static (\p staticRise) or stagnation rise of a compressor or fan
  //! at a flow with its control in force, never negative [psi].
  virtual double CompressorRise(int16_t jct, double flow, bool staticRise) const = 0;
  //! Running speed as a fraction of the curve speed (0 when off).
  virtual float CompressorSpeedRatio(int16_t jct) const = 0;
  //! Gas density at a static state of a pipe's gas [lbm/ft3].
  virtual double GasDensity(int16_t pipe, double p, double t, double rg) const = 0;
  //! A compressor or fan held to a fixed flow.
  virtual bool IsFlowControlledCompressor(int16_t jct) const = 0;

  //! A control valve controlling as a pressure reducing, pressure
  //! sustaining or flow control valve in the current solution.
  virtual bool IsControllingPressureReducingValve(int16_t jct) const = 0;
  virtual bool IsControllingPressureSustainingValve(int16_t jct) const = 0;
  virtual bool IsControllingFlowControlValve(int16_t jct) const = 0;

  //! Open legs at a tee, wye or three-way valve.
  virtual int16_t NumOpenLegsAtJct(int16_t jct) const = 0;
  //! The pipe next to a junction inside a choked leg (the leg's pipe at the
  //! junction's position for a leg flow of 0 or more, else at the next
  //! position); 0 when the junction is not inside a choked leg.
  virtual int16_t ChokedLegPipeAtJunction(int16_t jct) const = 0;

  //! Net flow leaving a junction into its legs [lbm/s].
  virtual float NetLegOutflow(int16_t jct) const = 0;
  virtual FlowToleranceState FlowTolerances() const = 0;
  //! Not closed by its special condition or by another object.
  virtual bool IsJunctionOpen(int16_t jct) const = 0;
  //! Passes flow in the current solution.
  virtual bool IsJunctionOpenToFlow(int16_t jct) const = 0;
  //! A boundary through which flow enters or leaves the network.
  virtual bool IsOpenBoundaryJunction(int16_t jct) const = 0;
  //! Makes the stored concentrations of a junction (\p objectType 1) or
  //! pipe (2) the property engine's mixture (a balanced Chempak mixture
  //! only); restored by the pipe services' mixture guard.
  virtual void LoadObjectMixture(int16_t index, int16_t objectType) = 0;
  //! The loss factor of a junction end for one of its pipes at a flow, with
  //! the junction's design factor; \p factorAlone receives it without.
  virtual double JunctionEndLossFactor(int16_t jct, int16_t pipe, double flow, double& factorAlone) const = 0;

  //! A control valve's loss factor referred to its upstream pipe's
  //! unreduced area (from the measured drop while it controls with flow).
  virtual double ControlValveLossFactor(int16_t jct) const = 0;

  //! The Cv of a valve-type junction: its own Cv data (\p estimated
  //! false), or sized for its current flow with XT from the state
  //! (\p estimated true; "N/A" without flow, 0 when choked).
  virtual float RequiredValveCv(int16_t jct, bool& estimated) const = 0;
  //! The Cv at which a valve or control valve passes its first pipe's flow,
  //! from its opening table; 0 when the table has fewer than two Cvs.
  virtual float ValveOperatingCv(int16_t jct) const = 0;
  //! Loss factor of a three-way valve path of solver Cv \p cv referred to
  //! the path's pipe, by the valve loss model's Cv-to-K relation.
  virtual double ThreeWayPathLossFactor(int16_t jct, int16_t pipe, float cv) const = 0;

  //! Subsonic Mach number of a corrected flow parameter; \p ok false when
  //! the iteration runs out.  Leaves the solver's error code alone.
  virtual double MachFromFlowParameter(double flowParameter, double z, double gamma, double rg, bool& ok) const = 0;
  //! m sqrt(T0) / (A P0) at Mach \p mach (capped at 1).
  virtual double FlowParameterFromMach(double mach, double gamma, double z, double rg) const = 0;
};

}  // namespace korvi
