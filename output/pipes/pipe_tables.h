#pragma once
//! \file
//! The pipe side of the Output window: the pipe tab strip and the Pipe Output
//! Table (one row per row of the pipe row map, one column per chosen pipe
//! output parameter), the Internal Pipe Results chooser, and the order in
//! which the other pipe tables are built.
//!
//! The table fills the neutral grids of OutputForm and is testable without a
//! display.  The other pipe tables are reached through PipeTableSteps, so
//! each is built by its own builder; a step that throws is skipped, its grid
//! emptied and hidden, its tab removed, and its failure handed back to the
//! caller in PipeTableBuild::Failures.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "common/support/output_prefs.h"
#include "output/pipes/pipe_output_context.h"
#include "output/tables/output_table.h"
#include "platform/types.h"

namespace korvi {

class OutputForm;
class TabControl;
class Grid;

//! Tab keys of the pipe tab strip (the print-format section names too).
namespace pipetab {
inline constexpr const char* OutputTable = "Pipe Output Table";
inline constexpr const char* Internal = "Internal Pipe Results Table (Currently Displayed Only)";
inline constexpr const char* Transient = "Pipe Transient Results";
inline constexpr const char* HeatTransfer = "Pipe Heat Transfer Table";
inline constexpr const char* Optimized = "Pipe Optimized Output Table";
inline constexpr const char* Constraints = "Pipe Constraints";
inline constexpr const char* DatabaseSources = "Database Sources";
inline constexpr const char* Composition = "Composition";
}  // namespace pipetab

//! The other pipe tables, built by their own builders in this order after
//! the Pipe Output Table.  An empty step is skipped.
struct PipeTableSteps {
  //! Extended time, on rebuild: appends the "Pipe Transient Results" tab.
  //! Empty: BuildPipeTransientTable.
  std::function<void()> BuildTransient;
  //! Empty: BuildPipeHeatTransferTable.
  std::function<void(bool rebuild)> BuildHeatTransfer;
  //! Empty: BuildPipeOptimizedTable.
  std::function<void()> BuildOptimized;
  //! The number of pipe constraint sets.
  std::function<int16_t()> NumConstraintSets;
  //! Fills GRD_PipeConstraints from the pipes in number order.
  std::function<void(Grid&)> BuildConstraints;
  std::function<void()> ReportRangeSetCautions;
  //! Fills GRD_PipeDBSource.
  std::function<void(Grid&)> BuildDatabaseSources;
  //! The composition table, last.  Empty: BuildPipeCompositionTable.
  std::function<void(bool rebuild, int32_t timeStep)> BuildComposition;
};

//! What one build of the pipe side reads besides the getters' context.
struct PipeTableInputs {
  OutputForm* Form = nullptr;
  PipeOutputContext* Context = nullptr;
  //! The pipe column list of the output settings ("Pipe Data Order= ").
  std::vector<int16_t> PipeDataOrder;
  //! "Wrap Headers= " of the output settings.
  bool WrapHeaders = false;
  //! Number display settings; Digits is the "Digits= " setting.
  OutputPrefsRecord NumberFormat;
  //! Background colour of each shown scenario, by its display position.
  OneBased<Color> ScenarioColors;
  //! Live pipe numbers and indexes in ascending number (the pipe chooser).
  std::vector<std::pair<int32_t, int32_t>> PipeNumbers;
  //! Label of row \p row of the pipe row map; empty: the row's display text.
  std::function<std::string(int32_t row, bool multiScenario, int32_t timeStep)> RowLabel;
  //! The extended-time pipe column list of the output settings.
  std::vector<int16_t> TransientDataOrder;
  //! The heat transfer column list of the output settings ("Pipe HT Data Order= ").
  std::vector<int16_t> HeatTransferDataOrder;
  //! The optimization column list of the output settings.
  std::vector<int16_t> OptimizedDataOrder;
  //! The junction special-condition symbol (closed pipes' labels).
  std::string SpecialConditionSymbol = "X";
  PipeTableSteps Steps;
};

//! What the build reports: the failures of steps that were skipped.
using PipeTableBuild = TableBuildReport;

//! True for a pipe parameter the Pipe Output Table never shows a column for
//! (the concentrations of the composition table and numbers without an
//! entry in the catalogue).
bool PipeParamOutsideOutputTable(int16_t paramNumber);

//! The cell texts of one column of the Pipe Output Table, rows 1..rows.
//! Markers show their texts; "Reynolds Number Average" is scientific with
//! Digits - 1 decimals.
std::vector<std::string> PipeOutputColumnTexts(PipeOutputContext& ctx, int16_t paramNumber, int32_t rows,
                                               int32_t timeStep, bool multiScenario, const OutputPrefsRecord& format);

//! The label column's header: "Pipe", or after an extended-time run
//! "Time:", the time text and "Pipe" on three lines.
std::string PipeLabelHeader(const OutputForm& form, const CLanguage* language, int32_t timeStep);

//! Builds the pipe tabs, the Pipe Output Table and the Internal Pipe
//! Results chooser, then runs the other pipe table steps.  \p timeStep below
//! 0 is steady state.
PipeTableBuild BuildPipeOutputTable(PipeTableInputs& in, bool rebuild, int32_t timeStep);

//! Builds the Pipe Transient Results table of an extended-time run: one row
//! per shown pipe and stored step of the current scenario's results file,
//! the steps of a pipe grouped under its first row, and the tab.  A save
//! interval below 1 counts as 1.
void BuildPipeTransientTable(PipeTableInputs& in);

//! Builds the Pipe Heat Transfer Table of the current solution: one row per
//! shown pipe, one column per chosen heat transfer parameter; with
//! \p rebuild its tab is appended.
void BuildPipeHeatTransferTable(PipeTableInputs& in, bool rebuild);

//! Heat transfer parameter 1 ("Pipe Name"): the pipes' names, for pipe
//! \p pipeIndex or all pipes when it is 0 or less.  Other numbers write nothing.
void GetPipeHeatTransferTextValues(PipeOutputContext& ctx, OneBased<std::string>& values, int16_t paramNumber,
                                   int16_t pipeIndex);

//! The wall, insulation, fluid or ambient temperature of a heat transfer
//! parameter at a pipe end, in \p units; "N/A" for a pipe without the
//! general heat transfer model or a surface that does not exist, "No
//! Solution" for an end without a solution.
void GetPipeWallTemperatureValues(PipeOutputContext& ctx, OneBased<double>& values, int16_t paramNumber,
                                  const std::string& units, int16_t pipeIndex);

//! Builds the Pipe Optimized Output Table: one row per row of the optimized
//! pipe row map, one column per chosen optimization parameter, and its tab.
//! Nothing without an optimization or after a goal seek and control run.
void BuildPipeOptimizedTable(PipeTableInputs& in);

//! The values of a species parameter (56, 57, 123 to 126) of species
//! \p species for the rows of the pipe row map, in internal units.
void GetPipeConcentrationColumnValues(PipeOutputContext& ctx, OneBased<double>& values, int16_t paramNumber,
                                      int16_t species, int32_t timeStep, bool multiScenario);

//! Builds the Composition table of a mixture: the rows of the Pipe Output
//! Table, the species-related parameters of the pipe column list broken
//! down by species, and the "Composition" tab.  Nothing for a single fluid.
void BuildPipeCompositionTable(PipeTableInputs& in, bool rebuild, int32_t timeStep);

}  // namespace korvi
