#pragma once
//! \file
//! \brief The steady-state network solver's working data: equation state,
//! iteration totals, relaxation in force, the local-iteration failure list,
//! the iteration history ring, the options read from the settings file and
//! the services the solution reaches (the leg march and the junction flow
//! models, the run window's cancel and pause, the display of the iteration
//! figures).  One `SteadySolverData` lives in every SolverContext
//! (`SolverContext::Steady`); nothing of it is global.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "solver/pipeflow/local_iterations.h"

namespace korvi {

class Progress;
class LegMarchService;
class JunctionFlowModels;

//! One record of the iteration history ring.
struct IterationHistoryRecord {
  char Kind = ' ';  //!< 'P' pressure, 'F' flow, 'E' energy, 'C' concentration
  int32_t FlowIteration = 0;
  int32_t EnthalpyIteration = 0;
  int32_t CarriedCount = 0;  //!< copied by every loop except the pressure loop
  int32_t PressureIterationTotal = 0;
  int32_t PressureIterationLocal = 0;
  int32_t ConcentrationIteration = 0;
  float MaxRelChange = 0.0f;
  int16_t MaxRelPipe = -1;
  int16_t MaxRelJunction = -1;
  float MaxAbsChange = 0.0f;
  int16_t MaxAbsPipe = -1;
  int16_t MaxAbsJunction = -1;
  bool operator==(const IterationHistoryRecord&) const = default;
};

//! The figures the run window shows for the four loops; the loops keep them
//! here (not in the window's text) and each refresh shows all of them.
struct IterationFigures {
  int32_t PressureIter = 0, EnthalpyIter = 0, FlowIter = 0, ConcIter = 0;
  float PressureAbs = 0.0f, EnthalpyAbs = 0.0f, FlowAbs = 0.0f, ConcAbs = 0.0f;
  float PressureRel = 0.0f, EnthalpyRel = 0.0f, FlowRel = 0.0f, ConcRel = 0.0f;
  double ElapsedSeconds = 0.0;
};

//! Where the iteration figures, the relaxation caption and the flow
//! tolerance caption are shown (the run window); the default shows nothing.
class IterationDisplay {
 public:
  virtual ~IterationDisplay() = default;
  virtual void ShowIterationFigures(const IterationFigures& /*figures*/) {}
  virtual void ShowRelaxationCaption(const std::string& /*caption*/) {}
  virtual void ShowFlowToleranceCaption(const std::string& /*caption*/) {}
  virtual void ShowElapsedTime(double /*seconds*/) {}
};

//! The run-mode record of a steady solution.
struct SteadyRunMode {
  //! 3 a silent system-curve point, 4 a time step after the first of an
  //! extended-time run; 0 resume, 1 start, 2 set-up only.
  int32_t Mode = 1;
};

namespace SteadyError {
inline constexpr int16_t FlowNotConverged = -1;
inline constexpr int16_t PressureNotConverged = -2;
inline constexpr int16_t Cancelled = -3;
inline constexpr int16_t DynamicMixingEnthalpy = -17;
inline constexpr int16_t VolumetricCompressorFlow = -18;
inline constexpr int16_t MatrixFailure = -20;
inline constexpr int16_t SteamProperty = -50;
inline constexpr int16_t ReferencePressureLost = -56;
inline constexpr int16_t OptimizationStalled = -106;
//! The re-run on changed special junction states did not settle.
inline constexpr int16_t SpecialStatesNotSettled = -60;
}  // namespace SteadyError

struct SteadySolverData {
  // ------------------------------------------------------------ services
  //! The leg march (pipe flow) and the junction flow models; null uses the
  //! built-in defaults (no leg march: legs keep their resistances).
  LegMarchService* March = nullptr;
  JunctionFlowModels* JunctionModels = nullptr;
  //! The run window's cancel and pause; null never cancels.
  Progress* RunControl = nullptr;
  //! The run window's iteration panel; null shows nothing.
  IterationDisplay* Display = nullptr;

  // ------------------------------------------------------------ limits, tolerances and relaxation
  // The limits, tolerances and relaxation factors in force are the solver
  // values of SolverContext::Tol (MaxIterationsSolver, the *TolSolver values
  // with their unit factors, FlowRelaxationSolver and PresRelaxationSolver).
  //! The pressure floor of the pressure update, psia.
  double MinimumPressure = 0.0001;
  bool FixedRelaxation = false;
  float BestFlowAbsError = 1e30f, BestFlowRelError = 1e30f;
  int32_t IterationsWithoutProgress = 0;
  float FinalFlowRelaxation = -1.0f, FinalFlowRelTol = -1.0f;

  // ------------------------------------------------------------ running counts and run state
  int32_t PressureIterationTotal = 0, FlowIterationTotal = 0, EnergyIterationTotal = 0,
          ConcentrationIterationTotal = 0;
  double SolverStartTime = 0.0;  //!< steady clock seconds, moved forward by pauses
  double SolutionElapsedSeconds = 0.0;
  double LastElapsedTimeRefresh = 0.0;
  int16_t SavedSolutionMethod = -1;
  bool SolutionAbandoned = false;
  int16_t OptimizationPhase = 0;
  int16_t OptimizationType = 0;  //!< 2 or less: no optimization messages held back
  bool GeneticMethod = false;
  int32_t OuterPassCount = 0;
  bool SpecialJunctionsExist = false;
  bool AllPipesIsothermal = false;
  bool MonitorLocalIterations = false;
  //! The bound of the re-runs on changed special junction states.
  int32_t MaxSpecialStateReruns = 50;
  //! Junctions whose special state still changed when the bound was reached.
  std::vector<int16_t> UnsettledSpecialJunctions;
  //! The largest changes of each loop, shown again by every refresh.
  IterationFigures Figures;
  //! The pressure update's last refresh (steady clock seconds, iteration).
  double LastPressureRefreshTime = 0.0;
  int32_t LastPressureRefreshIteration = 0;

  // ------------------------------------------------------------ local-iteration failures
  //! The failures of the current outer pass (messages, objects, codes,
  //! errors, tolerances); the pipe flow and the junction models report here.
  LocalIterationFailures LocalFailures;
  int16_t LocalIterationFailureCount() const { return static_cast<int16_t>(LocalFailures.Count()); }

  // ------------------------------------------------------------ iteration history
  //! Ring of 10000 records (empty when the run keeps no history).
  OneBased<IterationHistoryRecord> IterationHistory;
  int16_t IterationHistoryIndex = 0;

  // ------------------------------------------------------------ special states
  std::vector<std::string> SpecialStateMessages;
  int16_t SpecialStateChangeCount = 0;
  float TransientStartTime = 0.0f, TransientTimeStep = 0.0f;
  int16_t OptimizationLevel = 0;

  // ------------------------------------------------------------ per junction / per pipe
  // Exit pressures, boundary temperatures, supply concentrations and the
  // concentration balance flags are the set-up's (SolverContext::JctExitPressure,
  // JctBoundaryTemperature, JctSourceConc, JctBalancesConcentration).
  //! Streams of different composition enter the junction.
  OneBased<int16_t> IsDynamicMixture;  //!< -1/0
  OneBased<float> PipeOutletJunctionDP;  //!< psi

  // ------------------------------------------------------------ options of the settings file
  bool CheckRelaxResistance = true;
  float ResistanceTol = 0.001f;
  int16_t DisableEnthalpyMatchLogic = 0;
  bool StaticPressureBoundaryOption = false;
  bool AlternateMomentumMixingOption = false;
  bool SpecialValveCurveEnabled = false;
  bool AllowValveStateChangesInSystemCurve = false;

  // ------------------------------------------------------------ linear solution
  //! Equation count from which matrix method 0 solves sparse; 0 uses the
  //! library's measured threshold.
  int32_t SparseThreshold = 0;
  //! The solution pass in progress counts a matrix step (for -20).
  bool MatrixStep = false;
};

}  // namespace korvi
