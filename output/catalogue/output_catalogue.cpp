#include "output/catalogue/output_catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "output/catalogue/catalogue_rows.h"

namespace korvi {

namespace {

using catalogue_rows::CatalogueRow;
using catalogue_rows::RowKeep;

//! Defaults a steady catalogue gives each descriptor before its row.
struct SteadyDefaults {
  int16_t objType;
  bool canBeSorted;
  bool usesUnits;
  int32_t archiveTransient;
  //! Description of a position without a row (pipe: "Undefined").
  const char* undefinedDescription;
  //! Cost report: the row's identifier, not the position.
  bool idFromRow;
};

void ApplyDefaults(COutputParam& p, int16_t index, const SteadyDefaults& d) {
  p.ID = d.idFromRow ? 0 : index;
  p.ObjType = d.objType;
  p.DisplayOrder = 0;
  p.AppDefault = 0;
  p.CanBeSorted = d.canBeSorted;
  p.InputType = false;
  p.TextOnlyOutput = false;
  p.UsesUnits = d.usesUnits;
  p.Units = "None";
  p.VRText.clear();
  p.ArchiveTransient = d.archiveTransient;
}

void MakeUndefined(COutputParam& p) {
  p.DisplayOrder = -1;
  p.OutputCtrlName = "Undefined";
  p.SetHeaderText("Undefined");
  p.VRText = "Undefined=";
  p.UsesUnits = false;
  p.UnitType = NoUnitFamily;
  p.CanBeSorted = false;
  p.InputType = true;
  p.TextOnlyOutput = true;
  p.ArchiveTransient = 0;
}

void ApplyRow(COutputParam& p, const CatalogueRow& row) {
  p.ID = row.id;
  p.OutputCtrlName = row.name;
  p.SetHeaderText(row.header);
  if (row.vrText != nullptr) p.VRText = row.vrText;
  p.Description = row.description;
  p.UnitType = row.unitType;
  p.UsesUnits = row.unitType != NoUnitFamily;
  if (row.group != RowKeep) p.OutputGroup = row.group;
  if (row.appDefault != RowKeep) p.AppDefault = static_cast<int16_t>(row.appDefault);
  if (row.canBeSorted != RowKeep) p.CanBeSorted = row.canBeSorted != 0;
  if (row.inputType != RowKeep) p.InputType = row.inputType != 0;
  if (row.textOnlyOutput != RowKeep) p.TextOnlyOutput = row.textOnlyOutput != 0;
  if (row.archiveTransient != RowKeep) p.ArchiveTransient = row.archiveTransient;
  if (row.displayOrder != RowKeep) p.DisplayOrder = static_cast<int16_t>(row.displayOrder);
}

void BuildSteady(OutputParamArray& catalogue, int16_t size, std::span<const CatalogueRow> rows,
                 const SteadyDefaults& defaults) {
  catalogue = OutputParamArray(static_cast<std::size_t>(size));
  for (int16_t i = 1; i <= size; ++i) {
    COutputParam& p = catalogue[static_cast<std::size_t>(i)];
    p = COutputParam{};
    ApplyDefaults(p, i, defaults);
    const auto row = std::find_if(rows.begin(), rows.end(), [i](const CatalogueRow& r) { return r.position == i; });
    if (row != rows.end()) {
      ApplyRow(p, *row);
    } else {
      MakeUndefined(p);
      p.Description = defaults.undefinedDescription;
    }
    p.MakeEnglishCopies();
  }
}

void CopyTexts(COutputParam& d, const COutputParam& s) {
  d.OutputCtrlName = s.OutputCtrlName;
  d.SetHeaderText(s.HeaderNoUnits());
  d.Description = s.Description;
  d.UsesUnits = s.UsesUnits;
  d.UnitType = s.UnitType;
  d.CanBeSorted = s.CanBeSorted;
  d.OutputGroup = s.OutputGroup;
  d.InputType = s.InputType;
  d.TextOnlyOutput = s.TextOnlyOutput;
  d.AppDefault = s.AppDefault;
}

void BuildTransient(OutputParamArray& catalogue, const OutputParamArray& source, std::initializer_list<int16_t> idIds,
                    const char* vrText) {
  const auto size = static_cast<int16_t>(source.Count());
  catalogue = OutputParamArray(source.Count());
  for (int16_t i = 1; i <= size; ++i) {
    const COutputParam& s = source[static_cast<std::size_t>(i)];
    COutputParam& d = catalogue[static_cast<std::size_t>(i)];
    d = COutputParam{};
    d.ID = i;
    d.DisplayOrder = 0;
    d.AppDefault = 0;
    d.Units = "None";
    d.VRText = vrText;
    d.ArchiveTransient = 0;
    if (s.ArchiveTransient != 0) {
      CopyTexts(d, s);
      if (s.DisplayOrder == -1) d.DisplayOrder = -1;
      d.ArchiveTransient = s.ArchiveTransient;
    } else if (std::find(idIds.begin(), idIds.end(), s.ID) != idIds.end()) {
      CopyTexts(d, s);
    } else {
      MakeUndefined(d);
      d.Description = "Undefined";
    }
    d.MakeEnglishCopies();
  }
  CompactAppDefaults(size, catalogue);
}

}  // namespace

void CompactAppDefaults(int16_t count, OutputParamArray& catalogue) {
  const auto n = std::min<std::size_t>(count > 0 ? static_cast<std::size_t>(count) : 0, catalogue.Count());
  int16_t largest = 0;
  for (std::size_t i = 1; i <= n; ++i) largest = std::max(largest, catalogue[i].AppDefault);
  for (int16_t k = largest; k >= 1; --k) {
    bool used = false;
    for (std::size_t i = 1; i <= n && !used; ++i) used = catalogue[i].AppDefault == k;
    if (used) continue;
    for (std::size_t i = 1; i <= n; ++i) {
      if (catalogue[i].AppDefault > k) --catalogue[i].AppDefault;
    }
  }
}

OutputCatalogues::OutputCatalogues() { SetupOutputParameterObjects(); }

void OutputCatalogues::SetupOutputParameterObjects() {
  namespace rows = catalogue_rows;
  namespace size = OutputCatalogueSize;
  BuildSteady(PipeOutputParams, size::Pipe, rows::kPipeRows, {2, true, false, 1, "Undefined", false});
  BuildSteady(JctOutputParams, size::Jct, rows::kJctRows, {1, true, false, 1, "", false});
  BuildSteady(PipeSectionParams, size::PipeSection, rows::kPipeSectionRows, {11, true, true, 0, "", false});
  BuildTransient(PipeTransientOutputParams, PipeOutputParams, {114}, "N/A");
  BuildSteady(OptimizedPipeParams, size::OptimizedPipe, rows::kOptimizedPipeRows, {12, true, true, 0, "", false});
  BuildTransient(JctTransientOutputParams, JctOutputParams, {40}, "");
  BuildSteady(CompressorSummaryParams, size::Compressor, rows::kCompressorSummaryRows, {21, true, true, 1, "", false});
  BuildTransient(CompressorTransientSummaryParams, CompressorSummaryParams, {15}, "N/A");
  BuildSteady(ValveSummaryParams, size::Valve, rows::kValveSummaryRows, {23, true, true, 1, "", false});
  BuildTransient(ValveTransientSummaryParams, ValveSummaryParams, {1, 11, 12}, "N/A");
  BuildSteady(HexSummaryParams, size::Hex, rows::kHexSummaryRows, {22, true, true, 1, "", false});
  BuildTransient(HexTransientSummaryParams, HexSummaryParams, {8}, "N/A");
  BuildSteady(TankSummaryParams, size::Tank, rows::kTankSummaryRows, {26, true, true, 1, "", false});
  BuildTransient(TankTransientSummaryParams, TankSummaryParams, {1, 2}, "N/A");
  BuildSteady(CostReportParams, size::CostReport, rows::kCostReportRows, {24, false, true, 0, "", true});
  BuildSteady(PipeHeatTransferParams, size::PipeHeatTransfer, rows::kPipeHeatTransferRows,
              {25, true, false, 0, "", false});
}

OutputParamArray& OutputCatalogues::Catalogue(OutputCatalogue catalogue) {
  switch (catalogue) {
    case OutputCatalogue::JctOutput:
      return JctOutputParams;
    case OutputCatalogue::CompressorSummary:
      return CompressorSummaryParams;
    case OutputCatalogue::HexSummary:
      return HexSummaryParams;
    case OutputCatalogue::ValveSummary:
      return ValveSummaryParams;
    case OutputCatalogue::TankSummary:
      return TankSummaryParams;
    case OutputCatalogue::CostReport:
      return CostReportParams;
    case OutputCatalogue::OptimizedPipe:
      return OptimizedPipeParams;
    case OutputCatalogue::PipeHeatTransfer:
      return PipeHeatTransferParams;
    case OutputCatalogue::PipeOutput:
      return PipeOutputParams;
    case OutputCatalogue::PipeSection:
      return PipeSectionParams;
  }
  return PipeOutputParams;
}

int OutputCatalogues::Count(OutputCatalogue catalogue) const {
  return static_cast<int>(const_cast<OutputCatalogues*>(this)->Catalogue(catalogue).Count());
}

TranslatableOutputParam& OutputCatalogues::Param(OutputCatalogue catalogue, int index) {
  return Catalogue(catalogue)[static_cast<std::size_t>(index)];
}

}  // namespace korvi
