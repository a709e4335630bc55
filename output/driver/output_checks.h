#pragma once
//! \file
//! The result checks of the General page: what every check reads
//! (OutputCheckContext) and the list of checks the General section builder
//! calls in its fixed order (OutputChecks).  Each check is a function of its
//! own; the program binds it with whatever further data it needs.  An empty
//! entry is skipped; a check that throws gets the ERROR line of its name and
//! every later check still runs.

#include <cstdint>
#include <functional>
#include <string>

#include "common/containers/one_based.h"
#include "common/support/output_prefs.h"

namespace korvi {

class GeneralPage;
class ListBox;
struct JunctionOutputContext;
struct PipeOutputContext;
struct OutputScenarioSet;
class UnitConverter;

//! The extended-time settings of the run shown.
struct TransientRunSettings {
  int32_t StepCount = 0;       //!< TransientStepCount
  int32_t SaveInterval = 1;    //!< TransientSaveInterval (below 1 counts as 1)
  float StartTime = 0.0f;      //!< TransientStartTime, s
  float TimeStep = 0.0f;       //!< TransientTimeStep, s
  //! The saved steps 0, interval, 2 x interval, ... up to StepCount.
  template <class F>
  void ForEachSavedStep(F&& f) const {
    const int32_t every = SaveInterval < 1 ? 1 : SaveInterval;
    for (int32_t t = 0; t <= StepCount; t += every) f(t);
  }
};

//! Preferred units of the figures in General and Warnings lines.
struct PreferredOutputUnits {
  std::string MassFlow = "lbm/sec";
  std::string VolumetricFlow = "ft3/sec";
  //! 1 mass, 0 volumetric (PreferredFlowType).
  int16_t FlowType = 1;
  std::string HeatRate = "Btu/s";
  std::string Pressure = "psia";
  std::string PressureDifferential = "psid";
  std::string Temperature = "deg. F";
};

//! What every check reads.
struct OutputCheckContext {
  GeneralPage* Page = nullptr;
  //! Pipes, junctions, units, row frame and the solver's result services
  //! (Junctions->Pipe is the pipe side).
  JunctionOutputContext* Junctions = nullptr;
  const UnitConverter* Units = nullptr;
  //! Live pipe and junction indexes in ascending number.
  const OneBased<int16_t>* PipeIndexByNumber = nullptr;
  const OneBased<int16_t>* JunctionIndexByNumber = nullptr;
  //! 0 extended time, 1 steady state.
  int16_t AnalysisType = 1;
  TransientRunSettings Transient;
  PreferredOutputUnits Preferred;
  OutputPrefsRecord NumberFormat;
  //! SolverErrorCode of the run shown.
  int16_t SolverErrorCode = 0;
  //! The build's arguments.
  bool FullBuild = true;
  int32_t TimeStep = -1;

  PipeOutputContext* Pipes() const;
  bool SteadyState() const { return AnalysisType == 1; }
};

//! A check writes its lines through the context's page.
using OutputCheck = std::function<void(OutputCheckContext&)>;
//! A check that writes into a list it is given (the General section or the
//! Warnings list, as the builder says).
using OutputListCheck = std::function<void(OutputCheckContext&, ListBox&)>;

//! The checks and blocks of other authors that the General section builder
//! and the driver call, in the builder's order.  Empty entries are skipped.
struct OutputChecks {
  // ---- totals block ("Overall Pressures, Temperatures and Flows")
  OutputCheck AddPressureExtremesLines;
  OutputCheck AddTemperatureExtremesLines;

  // ---- always, in this order
  OutputCheck AddRelaxationWarnings;
  OutputCheck AddSaturationWarnings;
  OutputCheck AddChempakRangeWarnings;
  //! Also fills the Sonic Choking list and its tab; a line per choked leg.
  OutputCheck AddSonicChokingWarnings;
  OutputCheck AddFluidTemperatureRangeWarnings;
  OutputCheck AddStandardFlowUnitWarnings;
  //! A line per local-iteration failure (earlier time steps with their times).
  OutputCheck ReportLocalIterationWarnings;
  //! A line per pipe end held on a property clamp, and per steam state moved
  //! to saturated vapour.
  OutputCheck AddClampedStateWarnings;

  // ---- by the junctions of the model
  OutputCheck AddSeparatorSpeciesWarnings;  //!< with a separator
  OutputCheck AddCompressorWarnings;        //!< compressors, "Detailed Compressor/Fan Information" on
  OutputCheck AddValveStateWarnings;        //!< relief, check or control valves
  OutputCheck AddControlValveOpenPercentWarnings;  //!< control valves

  // ---- after the balance warnings
  OutputCheck AddNegativeFlowCautions;
  OutputCheck AddPipeElevationCautions;

  //! Optimization constraint errors, into the list given (the General section).
  OutputListCheck AddOptimizationConstraintErrors;

  //! Pipe design alerts, called by the driver after the Pipe Output Table.
  OutputCheck CheckPipeDesignAlerts;
};

}  // namespace korvi
