#pragma once
//! \file
//! \brief What a run needs of the subsystems around it: the steady solver,
//! the junction flow models, the valve state logic, the result getters, the
//! information window, goal seek and control, costs and optimization, the
//! scenarios' archives and the result windows.  Each is a replaceable step;
//! a step left unset does nothing (or gives the neutral answer named), so a
//! run can be driven headless with only the steps a test needs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvi {

struct SolverContext;

//! One information list (the information window): caption, header label,
//! lines, and whether it asks OK/Cancel.
struct RunInfoList {
  std::string Caption = "Information";
  std::string Header = "Information:";
  std::vector<std::string> Lines;
  bool OkCancel = false;
  int32_t HelpTopic = 0;
};

struct RunServices {
  // ------------------------------------------------------------ steady solver
  //! One steady solution: run type, error flag (in/out), text, time step
  //! (-1 for none) and the step flag shared with the goal seek transfer.
  //! Sets ctx.SolverErrorCode.
  std::function<void(SolverContext&, int16_t runType, int16_t& errorFlag, std::string& text, int32_t step,
                     int16_t& stepFlag)>
      SolveSteadyState;
  //! Initial guesses of the network (with or without messages); sets the
  //! error code on failure.
  std::function<void(SolverContext&, bool messages)> InitializeModel;
  std::function<void(SolverContext&)> ApplyControlSetPressures;
  //! Flow of a dependent leg from its fixed-flow junctions.
  std::function<double(SolverContext&, int16_t leg)> GetDependentLegFlow;
  std::function<void(SolverContext&)> ResetChokeStatus;
  std::function<void(SolverContext&)> UpdateDischargeJunctionResistances;
  //! Leg results into the pipes and junctions.
  std::function<void(SolverContext&)> TransferLegResultsToPipes;
  //! Compressor pressure rises of the legs after a network rebuild.
  std::function<void(SolverContext&)> RefreshCompressorLegRises;
  //! Valve loss factor K of junction \p jct for a flow and a loss value.
  std::function<float(SolverContext&, int16_t jct, double flow, float lossValue)> ValveLossFactors;
  //! Dynamic pressure at the end of \p pipe at junction \p jct (psi).
  std::function<double(SolverContext&, int16_t jct, int16_t pipe, double flow)> CalcPipeEndDynamicPressure;
  //! The solver loss value of junction \p jct's type object (Cv, K, Cd or
  //! open percentage by its loss type).  Unset: the type's loss value.
  std::function<float(SolverContext&, int16_t jct)> SolverLossValue;
  //! A temperature (deg R) limited to the fluid's property range.
  std::function<double(SolverContext&, double temperatureR)> ClampTemperatureToFluidRange;

  // ------------------------------------------------------------ valve states
  //! Reviews control, relief and check valve states for the time of step
  //! \p step; false when some state changed.
  std::function<bool(SolverContext&, int16_t mode, int32_t step)> CheckValveControlStates;
  //! The check valve test: true when the valve's state must change.
  std::function<bool(SolverContext&, int16_t jct)> CheckValveMustChange;
  //! The relief valve test: true when the valve's state must change.
  std::function<bool(SolverContext&, int16_t jct)> ReliefValveMustChange;
  //! A control valve records whether it failed or added pressure, and when.
  std::function<void(SolverContext&, int16_t jct, float time)> ReviewValveCondition;
  //! Open discharge resistance of a spray discharge junction.
  std::function<double(SolverContext&, int16_t jct)> SprayOpenResistance;
  //! Valve open fraction of a valve, control valve or three-way valve.
  std::function<double(SolverContext&, int16_t jct)> ValveOpenFraction;

  // ------------------------------------------------------------ results
  //! Result values in internal units, as the results file getters give them
  //! (kind 0 pipes ... 5 tanks, 8 optimized pipes; model indexes, negative
  //! for the second path of a three-way valve).  False when not available.
  std::function<bool(int32_t kind, int16_t param, const std::vector<int32_t>& indexes, std::vector<double>& values)>
      ResultValues;
  //! Upstream enthalpy changes of junctions before results are stored.
  std::function<void(SolverContext&)> CalcUpstreamJunctionEnthalpyChanges;

  // ------------------------------------------------------------ windows
  //! Shows an information list; true for OK (or a list without a choice),
  //! false for Cancel.  Unset: nothing shown, true.
  std::function<bool(const RunInfoList&)> ShowInfo;
  //! A line of the batch status list.
  std::function<void(const std::string&)> AddBatchStatusLine;
  //! The extended model check (connections, references), no closing message.
  std::function<void(SolverContext&)> ExtendedModelCheck;
  //! Redraw of the whole workspace.
  std::function<void()> RedrawWorkspace;

  // ------------------------------------------------------------ goal seek and control
  //! Set-up of goal seek and control; false with problem lines.
  std::function<bool(SolverContext&, std::string& problems)> GscSetupSolver;
  std::function<bool(SolverContext&, std::string& problems)> GscCheckVariablesAndGoals;
  //! The optimization engine serving goal seek and control: the step
  //! parameter, best values reset, one reverse-communication step (request
  //! in/out; above 0 asks for another design, 3 ends the run), the design
  //! written into the junctions' type objects, goals initialised, the
  //! design evaluated (\p first fixes the objective scale), final values.
  //! Goal seek and control runs only when ContinuousOptimizerStep is set.
  std::function<void(SolverContext&)> PrepareOptimizerParameters;
  std::function<void(SolverContext&)> ResetBestObjectiveValues;
  std::function<void(SolverContext&, int32_t& request, bool gradient)> ContinuousOptimizerStep;
  std::function<void(SolverContext&)> ApplyDesignVariables;
  std::function<void(SolverContext&)> GscInitializeGoals;
  std::function<void(SolverContext&, bool first)> EvaluateCurrentDesign;
  std::function<void(SolverContext&)> GscUpdateFinalValues;

  // ------------------------------------------------------------ checks of other subsystems
  //! Curve fit of compressor \p jct closes off the first quadrant.
  std::function<bool(SolverContext&, int16_t jct)> CompressorCurveFitValid;
  //! Steady and initial extended-time input of junction \p jct agree; the
  //! message says how they do not.
  std::function<bool(SolverContext&, int16_t jct, std::string& message)> SteadyTransientConsistent;
  //! The three database indexes of a pipe material, size and type are all
  //! found.
  std::function<bool(const std::string& material, const std::string& size, const std::string& type)>
      PipeMaterialFound;
  //! Chempak data of the model's fluids checked before a run; false ends it.
  std::function<bool(SolverContext&)> CheckChempakDataAndWarn;
  //! The reference pressure check; false when some area has none (the check
  //! shows its list).
  std::function<bool(SolverContext&)> CheckReferencePressure;
  //! Flow paths and top legs; false ends the run quietly.
  std::function<bool(SolverContext&)> CheckFlowPaths;
  //! The network preparation (SetupModel with its messages).
  std::function<void(SolverContext&)> SetupModel;
  //! The leg grouping after the initial guesses (sum legs, flow groups).
  std::function<void(SolverContext&)> PrepareLegGroups;

  // ------------------------------------------------------------ results of scenarios and windows
  //! Clears the current scenario's archive (\p all: and its descendants).
  std::function<void(bool all)> ClearCurrentArchive;
  //! The current scenario has archived results.
  std::function<bool()> CurrentHasArchive;
  //! Copies archive set 1 into the objects (\p legsOnly: legs alone);
  //! false when it cannot be read.
  std::function<bool(bool legsOnly)> UnarchiveOutput;
  //! Cost amounts of every pipe and junction emptied.
  std::function<void()> ResetCostAmounts;
  //! The result windows (Output, Visual Report, graphs) emptied.
  std::function<void()> ResetResultWindows;
  //! The Output window shows its directions instead of tables.
  std::function<void()> ShowOutputDirections;
  //! The Output tables are filled from the current results.
  std::function<void()> BuildOutput;
  //! Linked pipe colouring switched off.
  std::function<void()> ClearLinkedPipeColors;
  //! Goal seek goal and variable values restored from the archive.
  std::function<void()> UnarchiveGscData;
  //! Results copied into the initial guesses (after a run, when asked).
  std::function<void()> TransferResultsToInitialGuesses;
  //! The confirmation before results are cleared: shows \p message with a
  //! check box captioned \p remember; true for OK (with \p ticked telling
  //! whether the box was ticked), false for Cancel or the close box.
  //! Unset: OK without the box ticked.
  std::function<bool(const std::string& message, const std::string& remember, bool& ticked)> ConfirmClear;
  //! Species concentrations restored with the results.
  std::function<void()> UpdateSpeciesConcentrations;
  //! Output cost parameters set up again.
  std::function<void()> SetupCostOutputParams;
  //! Counts of a converged solution's doubtful values: pipes whose local
  //! iteration failed, legs that are choked, steam states moved to
  //! saturated vapour.
  std::function<void(SolverContext&, int32_t& localFailures, int32_t& chokedLegs, int32_t& forcedSteam)>
      CountDoubtfulResults;
  //! The model has junctions whose state depends on the solution.
  std::function<bool()> HasSpecialStateJunctions;
};

}  // namespace korvi
