#pragma once
//! \file
//! The junction tab strip of the Output window: the All Junctions table
//! (one row per row of the junction row map, one column per chosen junction
//! output parameter), one table per junction type cut from the same rows,
//! the Junction Loss Table (one row per connection of the junctions whose
//! losses differ per pipe) and the Composition table (mass and mole
//! fractions per species), and the order in which the strip's other tables
//! are built.
//!
//! The tables fill the neutral grids of OutputForm and run without a
//! display.  Tab keys are the print-format names of the junction section,
//! so export and printing find every table.  A table step that fails is
//! undone (its grid emptied and hidden, its tab removed) and reported in
//! TableBuildReport::Failures; the build goes on with the next table.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "common/support/output_prefs.h"
#include "output/junctions/junction_output_context.h"
#include "output/junctions/ms_row_labels.h"
#include "output/tables/output_table.h"

namespace korvi {

class Grid;
class OutputForm;

//! Tab keys of the junction tab strip (the print-format names too).
namespace jcttab {
inline constexpr const char* AllJunctions = "All Junction Table";
inline constexpr const char* Loss = "Junction Loss Table";
inline constexpr const char* Composition = "Composition";
inline constexpr const char* CompressorConstraints = "Comp Constraints";
inline constexpr const char* ControlValveConstraints = "CV Constraints";
inline constexpr const char* JunctionConstraints = "Jct Constraints";
inline constexpr const char* DatabaseSources = "Database Sources";
inline constexpr const char* TransientData = "Junction Transient Data";
}  // namespace jcttab

//! The key of a junction type's tab: the type's name and " Table"
//! ("Valve Table"); empty for a number without a type.
std::string JunctionTypeTabKey(int16_t jctType);

//! The constraint kinds of the junction constraint tables (their grid
//! elements of GRD_JctConstraints), in build order.
namespace jctconstraint {
inline constexpr int16_t Compressors = 17;
inline constexpr int16_t ControlValves = 9;
inline constexpr int16_t General = 0;
}  // namespace jctconstraint

struct JunctionTableInputs;

//! The tables of the strip that other parts of the program build.  An empty
//! step is skipped (its tab is not added, its grid stays hidden).
struct JunctionTableSteps {
  //! The number of constraint sets of a constraint kind (jctconstraint).
  std::function<int16_t(int16_t kind)> NumConstraintSets;
  //! Fills the constraint grid of a kind from the junctions in number order.
  std::function<void(int16_t kind, Grid& grid)> BuildConstraints;
  //! Fills GRD_JunctionDBSource.
  std::function<void(Grid& grid)> BuildDatabaseSources;
  //! The Junction Transient Data table of an extended-time run: fills
  //! GRD_JunctionTransient and appends its own tab ("Junction Transient
  //! Data", tag "-7") at the end of the strip.
  std::function<void(JunctionTableInputs& in)> BuildTransientData;
};

//! What one build of the junction tables reads besides the getters' context.
struct JunctionTableInputs {
  OutputForm* Form = nullptr;
  JunctionOutputContext* Context = nullptr;
  //! The junction column list of the output settings (ids in column order).
  std::vector<int16_t> JctDataOrder;
  //! The extended-time junction column list of the output settings.
  std::vector<int16_t> JctTransientDataOrder;
  //! "Wrap Headers= " of the output settings.
  bool WrapHeaders = false;
  //! Number display settings; Digits is the "Digits= " setting.
  OutputPrefsRecord NumberFormat;
  //! Background colour of each shown scenario, by its display position.
  MSOutputScenarioColors ScenarioColors;
  //! The closed-object symbols of the workspace preferences.
  ClosedObjectSymbols Symbols;
  //! Junction indexes in ascending junction number (1..JunctionCount).
  OneBased<int16_t> JctIndexByNumber;
  JunctionTableSteps Steps;
};

//! The junction parameters the All Junctions and type tables never show a
//! column for (the concentrations 31 and 32 of the Composition table).
bool JctParamOutsideOutputTable(int16_t paramId);

//! The cell texts of one column of the All Junctions table, rows
//! 1..rows of the junction row map: text-only parameters from
//! GetJunctionTextOutputValues, numbers formatted together, markers as
//! their texts.
std::vector<std::string> JunctionOutputColumnTexts(JunctionTableInputs& in, int16_t paramId, int32_t rows,
                                                   int32_t timeStep);

//! Builds the junction section: clears it, rebuilds the tab strip, fills
//! the All Junctions table and the type tables, then builds or removes the
//! Junction Loss Table, the Junction Transient Data table, the constraint
//! and database-source tables and the Composition table.  \p timeStep below
//! 0 is steady state.  Every junction grid is left hidden; the window shows
//! the selected tab's grid.
TableBuildReport BuildJunctionOutputTable(JunctionTableInputs& in, int32_t timeStep);

//! Builds the Junction Loss Table (GRD_JunctionLoss): one row per
//! connection of each shown junction whose losses differ per pipe, in
//! junction number order; removes its tab when no row results.
void BuildJunctionLossTable(JunctionTableInputs& in);

//! Builds the junction Composition table (GRD_JctComposition) of a mixture:
//! the rows of the All Junctions table, the concentration parameters of the
//! column list spread over one column per species, and the junction name
//! when chosen.  Nothing for a single fluid.
void BuildJunctionCompositionTable(JunctionTableInputs& in, int32_t timeStep);

}  // namespace korvi
