#pragma once
//! \file output_settings.h
//! \brief The output control settings that a scenario stores (the column
//! lists of the output tables, cost report options, General section blocks,
//! number format, end-of-run actions, title, reference, time format,
//! junction-pair differences) and the output parameter catalogues whose
//! display orders and units the lists stand for.
//!
//! The catalogues are program-wide: applying a scenario's output section
//! sets the display orders and units of their entries, and each entry also
//! keeps the parent chain's display order and units (for the capture's
//! units test and the same-as-parent copy) and a working copy.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

//! The lists the output section carries, in catalogue order.
enum class OutputList : int {
  Pipe = 0,       //!< "Pipe Data", 152 parameters
  Junction,       //!< "Junction Data", 63
  Compressor,     //!< "Compressor Summary", 41
  Valve,          //!< "Valve Summary", 21
  Hex,            //!< "Hex Summary", 22
  Tank,           //!< "Tank Summary", 7
  OptPipe,        //!< "Pipe Optimization", 16
  CostReport,     //!< "Cost Report", 14
  PipeHT,         //!< "Pipe HT Data", 20
};
inline constexpr int kOutputListCount = 9;

//! One output parameter of a catalogue.
struct OutputParamEntry {
  int16_t DisplayOrder = 0;  //!< negative not available, 0 not shown, k shown at k
  std::string Units = "None";
  int16_t GridColumn = 0;
  bool UsesUnits = true;
  int16_t AppDefault = 0;  //!< application default position; below 1 not shown
  int16_t ParentDisplayOrder = 0;
  std::string ParentUnits = "None";
  int16_t TempDisplayOrder = 0;
  std::string TempUnits = "None";

  bool operator==(const OutputParamEntry&) const = default;
};

//! The output parameter catalogues as a scenario stores them (the Output
//! window's own catalogues are `OutputCatalogues` of output/catalogue);
//! entry i of a list is Lists[list][i - 1].
struct OutputCatalogueRecord {
  std::array<std::vector<OutputParamEntry>, kOutputListCount> Lists;

  //! 1 to temporary slots, 2 back, 3 to parent slots, 4 back from them,
  //! 5 clears the parent slots (display order 0, units "None").
  void SetAllOutputParamTempVariables(int action);
  //! Rebuilds \p order from the catalogue's shown entries (ascending display
  //! order, the higher id first among equals), renumbers them and gives the
  //! hidden entries that use units the units "None".
  void BuildOutputOrderList(OutputList list, std::vector<int16_t>& order);

  bool operator==(const OutputCatalogueRecord&) const = default;
};

//! One shown difference of a junction output parameter between two
//! junctions (negative numbers take the junction's outlet value).
struct JctDeltaRecord {
  int16_t Type = 0;
  std::string Units;
  int16_t Upstream = 0;
  int16_t Downstream = 0;

  bool operator==(const JctDeltaRecord&) const = default;
};

//! The output settings carried by the output section.
struct OutputSettingsRecord {
  //! Ids in display order per list (the count is the size).
  std::array<std::vector<int16_t>, kOutputListCount> Order;
  int16_t ShowOptimizedOnly = 0;
  int16_t HighlightOptimized = 0;
  int16_t DontShowZeroCost = 0;
  int16_t GroupPipeCosts = 0;
  int16_t ShowSubtotalsOnly = 0;
  int16_t UnitStyle = 0;
  int16_t SubtotalNumDecimal = 0;
  int16_t ItemsNumDecimal = 0;
  //! The General section flags in the key's position order: title and
  //! file name, iterations and tolerances, model fluid data, overall
  //! results, compressor, valve, heat exchanger details, balance summary,
  //! control valve, relief valve, check valve, plain valve, optimizer
  //! controls, tank details, three-way valve.
  std::array<int16_t, 15> GeneralFlags{-1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1, 0, -1, -1};
  int16_t WrapHeaders = 1;
  int16_t Digits = 4;
  int16_t UseExponential = 0;
  int16_t ColumnAlignment = 0;
  int16_t MagnitudeLimit = 6;
  int16_t OutputToPrinter = 0;
  int16_t OutputToFile = 0;
  int16_t AutoTransferResults = 0;
  int16_t TransferValveState = 0;
  int16_t SaveModelAfterTransfer = 0;
  std::string AnalysisTitle;
  std::string AnalysisReference;
  std::string TimeFormat;
  int16_t MultiScenOutput = 0;
  //! The junction-pair difference items (the count is the size).
  std::vector<JctDeltaRecord> JctDeltas;

  bool operator==(const OutputSettingsRecord&) const = default;
};

//! One font of the Visual Report.
struct VRFontSpec {
  std::string Name = "Arial";
  float Size = 8.0f;  //!< points
  int16_t Bold = 0;
  int16_t Italic = 0;

  bool operator==(const VRFontSpec&) const = default;
};

//! One colour map entry: a value, its comparison and its colour.
struct VRColorEntry {
  float Value = 0.0f;
  int16_t Operation = 0;  //!< 0 "<", 1 "<=", 2 "=", 3 ">=", 4 ">"
  int32_t Color = 0;

  bool operator==(const VRColorEntry&) const = default;
};

//! The colour map of one display mode (the entry count is the size).
struct VRColorMap {
  int16_t Param = -1;  //!< pipe parameter id; -1 or 0 none
  std::string Units = "None";
  int16_t Absolute = 0;
  std::vector<VRColorEntry> Entries;

  bool operator==(const VRColorMap&) const = default;
};

//! The Visual Report settings a scenario carries (display mode 0 input,
//! 1 output).
struct VisualReportRecord {
  int16_t ShowAnalysisTitle = -1;
  int16_t ShowInputFileName = -1;
  int16_t ReservedShowA = 0;
  int16_t ShowUnitsInLegend = 0;
  int16_t ReservedShowB = 0;
  int16_t ShowClosedSymbols = 0;
  int16_t UseClosedObjectStyle = -1;
  int16_t ShowBackgroundPicture = 0;
  int16_t ShowGrid = 0;
  int16_t ShowScenarioName = -1;
  int16_t AutoRefresh = -1;
  int16_t NumDigits = 2;
  VRFontSpec DataFont, TitleFont, LegendFont;
  int16_t ColorOptions = 1 | 4;  //!< 1 colour pipes, 2 colour labels, 4 legend, 8 black and white
  std::array<VRColorMap, 2> ColorMaps;
  std::array<int16_t, 2> ParamFilter{1, 0};
  std::array<std::vector<int16_t>, 2> PipeParams, JctParams;  //!< ids in display order
  float TitleX = -1.0f, TitleY = -1.0f, LegendX = -1.0f, LegendY = -1.0f;
  int16_t DisplayMode = 0;  //!< not carried by the section

  bool operator==(const VisualReportRecord&) const = default;
};

}  // namespace korvi
