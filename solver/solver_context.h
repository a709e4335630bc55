#pragma once
//! \file
//! \brief The solver's run state: one SolverContext per run (or per model
//! being prepared), owned by the run and passed by reference to every step
//! of network preparation, pipe flow and the network solution.  It holds
//! the legs, the error code, the solution control settings and their solver
//! values, the work arrays in internal units, the species tables and the
//! services a run reports to.  Nothing of it is global, so two models can be
//! prepared side by side.

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "solver/network/leg_object.h"
#include "solver/pipeflow/clamped_pipe_end.h"
#include "solver/run/run_state.h"
#include "solver/run/solution_control_settings.h"
#include "solver/steady/steady_context.h"

namespace korvi {

class PipeCollection;
class JunctionCollection;
class UnitConverter;
struct UnitState;
struct AppContext;
class RunProgressSink;
class NetworkJctQueries;
class SelectionWorkspace;
class ReferencePressureWindow;
class SolverFluidSource;

//! Solver error codes of network preparation and pipe flow.
namespace SolverError {
inline constexpr int16_t None = 0;
inline constexpr int16_t Cancelled = -3;
inline constexpr int16_t General = -5;
inline constexpr int16_t NoConductivity = -55;
inline constexpr int16_t NoReferencePressure = -56;
inline constexpr int16_t SolutionControl = -57;
}  // namespace SolverError

//! A fluid property polynomial in solver units: sum of Coef(i) T^i for
//! i = 0..HighestIndex, T in the species' curve temperature unit.
struct PropertyCurve {
  int16_t HighestIndex = 0;
  std::array<float, 5> Coef{};
};

//! Property polynomials at up to ten pressures; a point keeps its position
//! (point p at p even when an earlier point is not given).
struct PressureCurveTable {
  int16_t NumPressures = 0;
  std::array<int16_t, 10> HighestIndex{};
  std::array<float, 10> Pressure{};
  //! Coef[p][c]: coefficient c of point p.
  std::array<std::array<float, 5>, 10> Coef{};
};

//! The system properties a run reads (scenario system section).
struct SolverSystemData {
  float Gravity = 1.0f;               //!< acceleration in g's (or rpm, source 1)
  int16_t AccelerationSource = 0;
  float ReTransLam = 2300.0f;
  float ReTransTurb = 4000.0f;
  int16_t SpecificHeatRatioAccuracy = 2;
  float StandardPressure = 14.696f;
  std::string StandardPressureUnits = "psia";
  float StandardTemperature = 519.67f;
  std::string StandardTemperatureUnits = "deg. R";
  //! 2: concentrations entered on mole basis.
  int16_t FractionUnitsType = 1;
  //! Equation of state of the program's own fluids (3 ideal gas).
  int32_t StateModel = 3;
  float ZUser = 1.0f;
  int16_t GammaSource = 0;  //!< 0 database, 1 user
  float GammaUser = 0.0f;
  int16_t SonicAccuracy = 2;  //!< 1 High, 2 Standard
  //! Enthalpy of the own fluids: 1 reference, 2 generalized, 3 table.
  int32_t EnthalpyModel = 1;
};

//! The section store of the pipe march, owned by the pipe flow code; the
//! input set-up dimensions it for every run attempt.
class PipeSectionStore {
 public:
  virtual ~PipeSectionStore() = default;
  //! Stations 0..maxSections of pipes 1..pipeCount, all cleared.
  virtual void Dimension(int16_t pipeCount, int32_t maxSections) = 0;
  virtual void Clear() = 0;
};

//! Solver values of the solution control (internal units).
struct SolverTolerances {
  float PresAbsTolSolver = 1e30f, PresRelTolSolver = 1e30f;
  float FlowAbsTolSolver = 1e30f, FlowRelTolSolver = 1e30f;
  float EnthAbsTolSolver = 1e30f, EnthRelTolSolver = 1e30f;
  float ConsAbsTolSolver = 1e30f, ConsRelTolSolver = 1e30f;
  float PresTolUnitFactor = 1.0f, FlowTolUnitFactor = 1.0f, EnthTolUnitFactor = 1.0f;
  float SectionLengthFt = 0.0f;
  int32_t MaxIterationsSolver = 0;
  double TempLimitUpperR = 10000.0, TempLimitLowerR = 1e-5;
  double PresLimitUpperPsia = 100000.0, PresLimitLowerPsia = 0.001;
  bool PropertyLimitsOff = false;
  //! Relaxation in use (set by the relaxation start of the network solver).
  float FlowRelaxationSolver = 0.5f, PresRelaxationSolver = 0.5f;
};

struct SolverContext;

//! The junction loss set-up of the junction flow models (solver/junctions).
void SetupJunctionLossesOfContext(SolverContext& ctx);

//! Steps of later subsystems that the set-up calls; an unset step is skipped.
struct SolverHooks {
  //! The junction loss set-up of the junction flow models (loss factors,
  //! loss curves through SetupJunctionCurveConstants, base areas).
  std::function<void(SolverContext&)> SetupJunctionLosses = SetupJunctionLossesOfContext;
  //! Goal seek and control prepares the bounds of its variables.
  std::function<void(SolverContext&)> GscSetupBoundsSolver;
  //! The extended-time part of the initial solver data: run times, the
  //! transient tolerance, event lists and time formats.
  std::function<void(SolverContext&, bool clearMessages)> TransientSetup;
};

struct SolverContext {
  // ---------------------------------------------------------------- the model
  PipeCollection* Pipes = nullptr;
  JunctionCollection* Junctions = nullptr;
  const UnitConverter* Units = nullptr;
  //! Preferred units (mass flow and enthalpy factors of 20.106).
  const UnitState* UnitPrefs = nullptr;
  //! Message service, error trapping, batch runs.
  AppContext* App = nullptr;
  //! Junction data read through a narrow interface; null uses the defaults.
  const NetworkJctQueries* JctQueries = nullptr;
  //! The run window; null when no progress is shown.
  RunProgressSink* Progress = nullptr;
  //! The workspace selection and redraw (selection by connectivity).
  SelectionWorkspace* Workspace = nullptr;
  //! The "Reference Pressure Needed" window.
  ReferencePressureWindow* ReferenceWindow = nullptr;
  //! The model's fluids, species and property engines.
  SolverFluidSource* Fluids = nullptr;

  SolverHooks Hooks;

  // ---------------------------------------------------------------- run state
  int16_t SolverErrorCode = 0;
  //! What the solver knows of the state behind its error code (the pipe and
  //! the fluid state), shown after the code's text; empty when none.
  std::string SolverErrorDetail;
  //! The description of an exception caught at the set-up boundary.
  std::string SetupFailure;
  //! 1 steady state, 0 extended time.
  int16_t AnalysisType = 1;
  //! 1 when goal seek and control is in use.
  int16_t GscAccess = 0;
  bool ResultsAvailable = false;
  int16_t RunAttemptCount = 0;
  bool RunErrorTrapping = true;
  SolutionControlSettings SolutionControl;
  //! The run driver's state: phase, clock, counters, output flags.
  SolverRunState Run;
  SolverSystemData SystemData;
  SolverTolerances Tol;

  // ---------------------------------------------------------------- legs
  //! Legs 1..LegCount(); element 0 is a scratch leg.
  OneBased<CLegObject> Legs;
  int16_t LegCount() const { return static_cast<int16_t>(Legs.Count()); }

  // ---------------------------------------------------------------- set-up values
  float GravityFtPerSec2 = 32.17404f;
  int16_t SpeciesCount = 0;
  OneBased<std::string> SpeciesNames;
  OneBased<int16_t> SpeciesChempakIds;
  OneBased<std::string> SpeciesNameAliases;
  bool TransientEventsPending = false;
  int16_t FiniteTankCount = 0;
  bool ExtrapolateTransientData = false;
  bool HasSpecialStateJunctions = false;
  float StandardPressurePsia = 14.696f;
  float StandardTemperatureR = 519.67f;
  int32_t MaxSectionsPerPipe = 200;
  float LastElapsedTimeRefresh = 0.0f;

  // ---------------------------------------------------------------- per pipe (1..PipeCount)
  OneBased<float> PipeLossK, PipeInletJctKIn, PipeInletJctKOut, PipeOutletJctKIn, PipeOutletJctKOut;
  OneBased<float> PipeInletJctDP, PipeOutletJctDP;
  OneBased<float> PipeInletJctDT, PipeOutletJctDT;
  OneBased<int32_t> PipeSectionCount;
  std::unique_ptr<PipeSectionStore> SectionStore;

  // ---------------------------------------------------------------- per junction (1..JunctionCount)
  //! JctCurveConstsSolver[j][c], c = 0..4.
  OneBased<std::array<float, 5>> JctCurveConstsSolver;
  OneBased<float> JctExitPressure;
  OneBased<int16_t> BoundaryJctFlag;  //!< -1/0
  OneBased<double> JctBoundaryTemperature;
  OneBased<int16_t> JctBalancesConcentration;  //!< -1/0

  // ---------------------------------------------------------------- per species (1..SpeciesCount)
  OneBased<double> LastSpeciesConc;
  //! JctSourceConc[j][s]; only when the model has a branch.
  OneBased<OneBased<double>> JctSourceConc;
  OneBased<float> SpeciesMoleFractionWork, SpeciesMassFractionWork;
  OneBased<float> SpeciesMolecularWeight, SpeciesGasConstant;
  OneBased<float> SpeciesCriticalTemperature, SpeciesCriticalPressure;
  OneBased<float> SpeciesRefTemperature, SpeciesRefEnthalpy;
  OneBased<int16_t> SpeciesCurveTempUnit;
  OneBased<PropertyCurve> SpeciesCpCurve, SpeciesViscosityCurve, SpeciesConductivityCurve;
  OneBased<PressureCurveTable> SpeciesEnthalpyTable, SpeciesDensityTable;

  // ---------------------------------------------------------------- flow path checks
  OneBased<int16_t> TopBoundaryJunctions, TopEndJunctions;
  int16_t TopBoundaryCount() const { return static_cast<int16_t>(TopBoundaryJunctions.Count()); }

  // ---------------------------------------------------------------- network solution (owned by it)
  int32_t PressureEquationCount = 0;
  OneBased<int16_t> PressureEquationJunctions;
  std::vector<std::string> SolverWarningLines;
  double MinimumLegFlow = 0.0;

  // ---------------------------------------------------------------- support-file and settings switches
  int16_t UseFilmReynolds = 0;
  int16_t UseAlternateSmoothFriction = 0;
  int16_t NusseltCorrelation = 0;
  int16_t UseImprovedStagStaticMethod = 0;
  int16_t LocalIterationMonitorOn = 0;

  // ---------------------------------------------------------------- pipe flow
  //! Pipe ends whose solved state sits on a limit of the property range; the
  //! run warns about them.
  std::vector<ClampedPipeEnd> ClampedPipeEnds;

  // ---------------------------------------------------------------- steady-state network solution
  SteadySolverData Steady;
};

}  // namespace korvi
