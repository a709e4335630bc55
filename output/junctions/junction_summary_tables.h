#pragma once
//! \file
//! The four junction type summaries of the Output window's General tab
//! strip (compressors and fans, valves, heat exchangers, tanks) and their
//! extended-time tables: one row per row of the kind's row map (summary) or
//! per row object and stored step (transient), one column per chosen
//! parameter of the kind's catalogue.
//!
//! The builders fill the neutral grids of OutputForm and are testable
//! without a display.  A builder that fails leaves no half-built table: its
//! grid is emptied and hidden, its tab removed, and the failure is handed
//! back in TableBuildReport::Failures.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/containers/one_based.h"
#include "common/support/output_prefs.h"
#include "output/junctions/junction_output_context.h"
#include "output/junctions/ms_row_labels.h"
#include "output/tables/output_table.h"
#include "platform/types.h"

namespace korvi {

class OutputForm;

//! The four kinds, in the order the output builds them.
enum class JunctionSummaryKind { Compressor = 0, Valve = 1, HeatExchanger = 2, Tank = 3 };

//! What distinguishes the kinds: maps, grids, keys, captions, catalogues.
struct JunctionSummaryKindInfo {
  JunctionSummaryKind Kind;
  int32_t GridType;          //!< row map and row-label table kind
  int16_t JctType;           //!< the junction type (0 for the valves' several types)
  int SummaryGrid;           //!< member of GRD_Summary
  int TransientGrid;
  const char* SummaryKey;    //!< tab key and English caption
  const char* TransientKey;  //!< tab key
  const char* TransientCaption;  //!< English caption of the transient tab
  int32_t CaptionGroup;      //!< text group of both captions
  const char* CornerWord;    //!< first line of the transient corner cell (group 6)
  OutputParamArray OutputCatalogues::*SummaryParams;
  OutputParamArray OutputCatalogues::*TransientParams;
};
const JunctionSummaryKindInfo& SummaryKindInfo(JunctionSummaryKind kind);

//! The output settings of one kind.
struct JunctionSummarySettings {
  //! The kind's summary is chosen for output.
  bool Show = true;
  //! Chosen parameter ids of the summary and of the transient table, in
  //! column order.
  std::vector<int16_t> SummaryOrder;
  std::vector<int16_t> TransientOrder;
};

//! What one build of the junction type tables reads besides the getters'
//! context.
struct JunctionSummaryInputs {
  OutputForm* Form = nullptr;
  JunctionOutputContext* Context = nullptr;
  //! "Wrap Headers= " of the output settings.
  bool WrapHeaders = true;
  //! Number display settings; Digits is the "Digits= " setting.
  OutputPrefsRecord NumberFormat;
  //! Background colour of each shown scenario, by its display position.
  MSOutputScenarioColors ScenarioColors;
  //! The closed-object symbols of the workspace preferences.
  ClosedObjectSymbols Symbols;
  //! Settings by kind (indexed by JunctionSummaryKind).
  std::array<JunctionSummarySettings, 4> Kinds;
  //! Junction indexes in ascending junction number (1..JunctionCount).
  OneBased<int16_t> JctIndexByNumber;
  //! Label of row \p row of the row map of \p gridType; empty:
  //! GetMultiScenarioRowLabel.
  std::function<std::string(int32_t gridType, int32_t row, bool multiScenario, int32_t timeStep)> RowLabel;

  JunctionSummarySettings& Of(JunctionSummaryKind k) { return Kinds[static_cast<size_t>(k)]; }
  const JunctionSummarySettings& Of(JunctionSummaryKind k) const { return Kinds[static_cast<size_t>(k)]; }
};

//! Builds the summary of \p kind (\p timeStep below 0: steady-state
//! output, else the extended-time step shown) and then, after an
//! extended-time run, its transient table; after a steady run the
//! transient tab is removed and its grid hidden.  Nothing when the model
//! has no junction of the kind or the summary is not chosen.
TableBuildReport BuildJunctionSummaryTable(JunctionSummaryInputs& in, JunctionSummaryKind kind, int32_t timeStep);

TableBuildReport BuildCompressorSummaryTable(JunctionSummaryInputs& in, int32_t timeStep);
TableBuildReport BuildValveSummaryTable(JunctionSummaryInputs& in, int32_t timeStep);
TableBuildReport BuildHeatExchangerSummaryTable(JunctionSummaryInputs& in, int32_t timeStep);
TableBuildReport BuildTankSummaryTable(JunctionSummaryInputs& in, int32_t timeStep);

//! Builds the extended-time table of \p kind: one block of lines per row
//! object (the valve map's rows of the active scenario, or the shown
//! junctions of the type in number order), one line per stored step.  The
//! stored solution status of each line decides "No Solution"; the
//! junctions' own status is never changed.  A save interval below 1 counts
//! as 1.
TableBuildReport BuildJunctionTypeTransientTable(JunctionSummaryInputs& in, JunctionSummaryKind kind);

//! The cells of one numeric column of an over-time table for rows
//! 1..values.Count(): numbers formatted together, markers as their texts,
//! but "No Solution" for a marker on a row that \p unsolved names.
std::vector<std::string> OverTimeColumnCells(const JunctionOutputContext& ctx, const OneBased<double>& values,
                                             const OutputPrefsRecord& format,
                                             const std::function<bool(int32_t row)>& unsolved);

}  // namespace korvi
