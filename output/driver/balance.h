#pragma once
//! \file
//! How mass flow and flow energy add up over the solution: the General
//! section's totals (inflow, outflow, energy inflow and outflow, heat taken
//! up in the pipes), the warnings that name junctions whose flows or
//! energies do not balance, and the Solution Balance Summary table.
//!
//! Everything is read from the results held by the pipes and junctions (and,
//! for the flow balance of an extended-time run, each saved step's junction
//! net flow); nothing of the model is changed.

#include <cstdint>
#include <functional>
#include <string>

#include "output/driver/output_checks.h"

namespace korvi {

class CJctCommon;

//! What the totals, the balance warnings and the summary read beyond the
//! check context.  Empty functions take the defaults named.
struct BalanceInputs {
  //! Flow tolerances of the run: type 0 absolute, else relative; 1e30 when
  //! a kind does not apply.
  int16_t FlowTolType = 1;
  float FlowAbsToleranceInUse = 1e30f;  //!< lbm/s
  float FlowRelToleranceInUse = 1e-4f;
  //! Enthalpy tolerances of the run, likewise.
  int16_t EnthTolType = 1;
  float EnthalpyAbsToleranceInUse = 1e30f;  //!< Btu/lbm
  float EnthalpyRelToleranceInUse = 1e-4f;

  //! Unit of the junction net flow column when it is shown; empty: the
  //! preferred mass flow unit.
  std::string NetFlowShownUnits;
  //! Unit of the shown pipe mass flow column and the first shown flow
  //! energy or heat rate column; empty: the preferred units.
  std::string PipeMassFlowShownUnits;
  std::string PipeEnergyShownUnits;

  //! The junction's net flow result (lbm/s) of the current solution (step
  //! -1) or of a saved step.  Empty: minus its net pipe outflow.
  std::function<float(int16_t jct, int32_t step)> NetFlowResult;
  //! The boundary flow of a branch with specified boundary flow units
  //! (lbm/s, positive into the network) at saved step \p step (-1 the
  //! current solution); false when it has none.  Empty: the branch's
  //! solver boundary flow.
  std::function<bool(int16_t jct, int32_t step, double& flow)> BranchBoundaryFlow;
  //! The relief valve's kind (-1 not a relief valve).
  std::function<int16_t(int16_t jct)> ReliefValveType;
  std::function<bool(int16_t jct)> IsControllingFlowControlValve;
  //! Empty: tanks and assigned pressures.
  std::function<bool(int16_t jct)> IsJunctionPressureKnown;
  //! The junction imposes the state of the fluid entering the network.
  std::function<bool(int16_t jct)> BoundaryTemperatureGiven;
  //! The given stagnation temperature (deg R), or a branch's given enthalpy
  //! (Btu/lbm) when its boundary is an enthalpy.
  std::function<double(int16_t jct)> JunctionBoundaryValue;
  //! Enthalpy (Btu/lbm) of the fluid of pipe \p pipe at \p tR and \p pPsia.
  std::function<double(double tR, double pPsia, int16_t pipe)> CalcEnthalpy;
  //! The junction's pipes meet it with one stagnation enthalpy (no
  //! flow-group exemption).  Empty: never reported.
  std::function<bool(int16_t jct)> PipeEnthalpiesMatchAtJunction;
  //! A pipe's mass flow (lbm/s) at a saved step; empty: OutputFlowPipe.
  std::function<double(int16_t pipe, int32_t step)> PipeMassFlowAtStep;
};

//! Net pipe outflow of a junction: leaving pipes' flows minus arriving
//! pipes' flows (lbm/s).
double NetPipeOutflow(const OutputCheckContext& ctx, int16_t jct);
//! Net stagnation-enthalpy flow into a junction through its pipes (Btu/s).
float CalcJunctionPipeEnthalpyInflow(const OutputCheckContext& ctx, int16_t jct);
//! Largest pipe flow magnitude at a junction (lbm/s), 0 without pipes.
double GetMaxConnectedPipeFlow(const OutputCheckContext& ctx, int16_t jct);
//! Largest energy flow magnitude at a junction's pipe ends (Btu/s).
float GetMaxConnectedPipeEnergyFlow(const OutputCheckContext& ctx, int16_t jct);
//! Sum of the sources' (+1) or the sinks' (-1) net outflows (lbm/s).
float CalcTotalSystemFlow(const OutputCheckContext& ctx, int16_t sign);
//! The same for stagnation-enthalpy flow (Btu/s).
float CalcTotalSystemEnergyFlow(const OutputCheckContext& ctx, int16_t sign);
//! Heat taken up by the fluid over all pipes (Btu/s).
double TotalHeatTransferred(const OutputCheckContext& ctx);

//! "Total Inflow" and "Total Outflow".
void AddFlowTotalsLines(OutputCheckContext& ctx, const BalanceInputs& in);
//! "Total Energy Inflow" and "Total Energy Outflow".
void AddEnergyTotalsLines(OutputCheckContext& ctx, const BalanceInputs& in);
//! "Total Heat Transferred Into System".
void AddHeatTransferredLine(OutputCheckContext& ctx, const BalanceInputs& in);
//! A WARNING per junction (and saved step of an extended-time run) whose
//! flows do not balance within ten times the flow tolerance.  The
//! imbalance is stated in the preferred mass flow unit.
void AddFlowBalanceWarnings(OutputCheckContext& ctx, const BalanceInputs& in);
//! A WARNING per junction whose energy does not balance, then per two-pipe
//! junction whose pipes meet it with different stagnation enthalpies.
void AddEnergyBalanceWarnings(OutputCheckContext& ctx, const BalanceInputs& in);

//! The Solution Balance Summary (summary grid 11) and its tab.
void BuildSolutionBalanceSummary(OutputCheckContext& ctx, const BalanceInputs& in, int32_t timeStep);

}  // namespace korvi
