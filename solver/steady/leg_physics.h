#pragma once
//! \file
//! \brief What the steady solution asks of the pipe flow (the march of a leg
//! at a flow, the leg end states, the internal choke of a leg, the lumped
//! flow of a one-pipe leg, pipe-end states at rest) and of the junction flow
//! models (discharge resistances, compressor rises, valve choking and
//! control).  The solution sees both only through these two interfaces; the
//! pipe flow and junction folders implement them.  The defaults keep a leg
//! as it is and give every junction no loss, no rise and no choke.

#include <cstdint>

namespace korvi {

struct SolverContext;

//! What one march of a leg reports.
struct LegMarchOutcome {
  //! Stagnation pressure reached at the downstream end junction, psia.
  double PressureOut = 0.0;
  bool Choked = false;
  //! The pipe (model index) in which the leg choked; 0 none.
  int16_t ChokedPipe = 0;
};

class LegMarchService {
 public:
  virtual ~LegMarchService() = default;
  //! Marches leg \p leg at \p flow (signed in the leg's direction) from the
  //! upstream end junction's stagnation state, writing the pipe and junction
  //! states along the leg and the leg's LegDP_Hydro and AddedTYPressureInLeg.
  //! A failure leaves SolverErrorCode non-zero.
  virtual LegMarchOutcome MarchLeg(SolverContext& ctx, int16_t leg, double flow, float machLimit, bool store) = 0;
  //! The flow a leg carries for its end pressures: 0 for closed and top
  //! legs, the present flow of legs of types 1 to 5; a variable leg by its
  //! resistance, P(first) + dPAddLeg - P(last) = RLeg m |m| (choked:
  //! P(up) / RLegChoke).
  virtual double CalcLegFlowFromPressures(SolverContext& ctx, int16_t leg);
  //! The states at the ends of the leg for its FlowLeg, the target
  //! junction's pressure and enthalpy among them; ChokeStatus 4 when the
  //! march to the downstream end chokes.
  virtual void CalcLegEndPressures(SolverContext& ctx, int16_t leg, int16_t mode, int16_t targetJct) = 0;
  //! Settles the pressure behind a pipe that chokes inside the leg; returns
  //! the next choked pipe of the leg (0 none).
  virtual int16_t ResolveInternalLegChoke(SolverContext& /*ctx*/, double /*flow*/, int16_t /*leg*/,
                                          int16_t /*chokedPipe*/) {
    return 0;
  }
  //! The flow of a one-pipe leg by the lumped methods for the end pressures;
  //! \p choked when the pipe chokes.
  virtual double CalcLumpedLegFlow(SolverContext& ctx, int16_t leg, int16_t upJct, int16_t downJct,
                                   bool& choked) = 0;
  //! A first trial flow for a leg without flow: the flow at Mach 0.1 of its
  //! upstream pipe for the upstream junction's state.
  virtual double StartingFlow(SolverContext& ctx, int16_t leg, int16_t upJct);
  //! Pipe ChokeStatus along the leg: \p chokedPipe 2, the others 0.
  virtual void ResetLegChokeStatus(SolverContext& ctx, int16_t leg, int16_t chokedPipe, int16_t secondPipe);
  //! A pipe end at rest (Mach 0) at stagnation pressure \p p0, temperature
  //! \p t0 and enthalpy \p h0 with its fluid properties; false on a steam
  //! property failure (SolverErrorCode -50).
  virtual bool SetPipeEndAtRest(SolverContext& ctx, int16_t pipe, int16_t end, double p0, double t0, double h0);
  //! Hydrostatic pressure change from the pipe's inlet to its outlet, psi.
  virtual double PipeHydrostaticChange(SolverContext& /*ctx*/, int16_t /*pipe*/) { return 0.0; }
  //! Enthalpy (Btu/lbm) of the object's fluid at T (deg R) and P (psia);
  //! object: a pipe index, or minus a junction index.
  virtual double CalcEnthalpy(SolverContext& ctx, double t, double p, int16_t object);
  virtual double CalcTemperatureFromEnthalpy(SolverContext& ctx, double h, double p, int16_t object);
  virtual double ClampTemperatureToFluidRange(SolverContext& /*ctx*/, double t) { return t; }
  //! Molecular weight of the mixture of an object (pipe index, or minus a
  //! junction index) from the property engine; 0 when not known.
  virtual double MixtureMolecularWeight(SolverContext& /*ctx*/, int16_t /*object*/) { return 0.0; }
  //! Fills the per-section results of the lumped methods and puts the
  //! records of back-flow pipes in their own orientation.
  virtual void FillLumpedPipeSectionResults(SolverContext& /*ctx*/) {}
  virtual void ReverseSectionDataOfBackflowPipes(SolverContext& /*ctx*/) {}
  //! The loss and thermal set-up again (material and insulation
  //! conductivities, junction and pipe losses) before pipe results are
  //! rebuilt from the legs.
  virtual void RefreshLossesAndThermalProperties(SolverContext& /*ctx*/) {}
};

class JunctionFlowModels {
 public:
  virtual ~JunctionFlowModels() = default;
  //! Discharge resistances of spray discharges and inline-exit relief valves.
  virtual void UpdateDischargeJunctionResistances(SolverContext& /*ctx*/) {}
  //! The junction's discharge resistance and choke state (the RSpray and
  //! IsChoked of a spray discharge or relief valve); false for a junction
  //! without one.
  virtual bool DischargeResistance(const SolverContext& ctx, int16_t jct, double& rSpray, bool& isChoked) const;
  //! The discharge flow out of a spray (FlowOut) or inline-exit relief valve
  //! (MDotSpray), lbm/s.
  virtual double DischargeFlow(const SolverContext& ctx, int16_t jct) const;
  //! A compressor's pressure rise at a flow magnitude, psi.
  virtual double CompressorPressureRise(SolverContext& /*ctx*/, int16_t /*jct*/, double /*flow*/) { return 0.0; }
  virtual void UpdateCompressorPowerAndEfficiency(SolverContext& /*ctx*/, int16_t /*jct*/) {}
  virtual void UpdateCompressorBestEfficiencyPoint(SolverContext& /*ctx*/, int16_t /*jct*/) {}
  //! A compressor's control pressure for the dynamic pressure at its pipe.
  virtual double CompressorControlPressure(SolverContext& ctx, int16_t jct, double dynamicPressure);
  //! The compressor's stagnation pressure drop when it controls, psi.
  virtual double CompressorStagnationPressureDrop(SolverContext& /*ctx*/, int16_t /*jct*/) { return 0.0; }
  //! The leg flow magnitude of a volumetric-flow compressor (0: not found).
  virtual double IterateVolumetricCompressorLegFlow(SolverContext& /*ctx*/, int16_t /*jct*/) { return 0.0; }
  //! The junction has a solver CdA (a discharge or special-curve valve).
  virtual bool HasSolverCdA(const SolverContext& ctx, int16_t jct) const;
  //! The sum over the leg's compressors (control status below 4, not
  //! flow-controlled) of their rise at the flow magnitude, signed by the flow.
  virtual double LegCompressorPressureRise(SolverContext& /*ctx*/, int16_t /*leg*/, double /*flow*/) { return 0.0; }
  //! The junction loss set-up in refresh mode and the pipe loss factors.
  virtual void RefreshJunctionAndPipeLosses(SolverContext& /*ctx*/) {}
  //! The junction's flow at the pipe end chokes.
  virtual bool IsJunctionFlowChoked(SolverContext& /*ctx*/, int16_t /*jct*/, int16_t /*pipe*/, double /*flow*/) {
    return false;
  }
  //! A control valve's pressure drop when fully open at \p flow, psi; its
  //! present loss factor and its fully open loss factor.
  virtual double GetFullOpenDP(SolverContext& /*ctx*/, int16_t /*jct*/, double /*flow*/) { return 0.0; }
  virtual double ControlValveLossFactor(SolverContext& /*ctx*/, int16_t /*jct*/) { return 0.0; }
  virtual double FullyOpenK(SolverContext& /*ctx*/, int16_t /*jct*/, double /*flow*/) { return 0.0; }
  //! A failed control valve takes up control again at \p time.
  virtual bool CanControlValveRegainControl(SolverContext& /*ctx*/, int16_t /*jct*/, float /*time*/) {
    return false;
  }
  //! The junction loss factor at a pipe end for the leg's current flow.
  virtual double JunctionLossFactor(SolverContext& /*ctx*/, int16_t /*jct*/, int16_t /*pipe*/) { return 0.0; }
  //! Dynamic pressure at a pipe end, psi.
  virtual double PipeEndDynamicPressure(SolverContext& /*ctx*/, int16_t /*pipe*/, int16_t /*end*/) { return 0.0; }
};

//! The services in use (the defaults when the context names none).
LegMarchService& MarchOf(SolverContext& ctx);
JunctionFlowModels& JunctionModelsOf(SolverContext& ctx);

}  // namespace korvi
