#include "output/catalogue/output_units.h"

#include "common/text/not_specified.h"

namespace korvi {

namespace {

bool HasDescriptor(const OutputParamArray& catalogue, int16_t id) { return catalogue.Valid(id); }

bool IsShown(const OutputParamArray& catalogue, int16_t id) {
  return HasDescriptor(catalogue, id) && catalogue[static_cast<std::size_t>(id)].DisplayOrder >= 1;
}

}  // namespace

void ValidateParamListUnits(OutputParamArray& catalogue, const OutputParamList& list, const UnitState& units) {
  const int16_t count = list.Count;
  for (int i = 1; i <= count; ++i) {
    const int16_t id = list.Id(i);
    if (!HasDescriptor(catalogue, id)) return;
    COutputParam& p = catalogue[static_cast<std::size_t>(id)];
    if (p.UnitType == NoUnitFamily || !p.UsesUnits) continue;
    if (p.UnitType < 0 || p.UnitType >= UnitFamilyIndex::Count) continue;
    const std::string& preferred = units.PreferredUnits[static_cast<std::size_t>(p.UnitType)];
    if (!IsSpecified(p.Units) || !IsUnitInFamily(units, p.UnitType, p.Units)) p.Units = preferred;
  }
}

void ValidateOutputParamUnits(OutputCatalogues& c, const OutputSelectionLists& lists, const UnitState& units) {
  ValidateParamListUnits(c.PipeOutputParams, lists.PipeOrder, units);
  ValidateParamListUnits(c.JctOutputParams, lists.JctOrder, units);
  ValidateParamListUnits(c.PipeTransientOutputParams, lists.PipeTransientOrder, units);
  ValidateParamListUnits(c.JctTransientOutputParams, lists.JctTransientOrder, units);
  ValidateParamListUnits(c.CompressorSummaryParams, lists.CompressorSummaryOrder, units);
  ValidateParamListUnits(c.HexSummaryParams, lists.HexSummaryOrder, units);
  ValidateParamListUnits(c.ValveSummaryParams, lists.ValveSummaryOrder, units);
  ValidateParamListUnits(c.TankSummaryParams, lists.TankSummaryOrder, units);
  ValidateParamListUnits(c.CompressorTransientSummaryParams, lists.CompressorTransientOrder, units);
  ValidateParamListUnits(c.HexTransientSummaryParams, lists.HexTransientOrder, units);
  ValidateParamListUnits(c.ValveTransientSummaryParams, lists.ValveTransientOrder, units);
  ValidateParamListUnits(c.TankTransientSummaryParams, lists.TankTransientOrder, units);
  ValidateParamListUnits(c.OptimizedPipeParams, lists.OptimizedPipeOrder, units);
  ValidateParamListUnits(c.CostReportParams, lists.CostReportOrder, units);
  ValidateParamListUnits(c.PipeHeatTransferParams, lists.PipeHeatTransferOrder, units);
}

UnitListContent FillParamUnitsCombo(const OutputParamArray& catalogue, int16_t id, std::string_view unitsText,
                                    const UnitState& units) {
  if (!HasDescriptor(catalogue, id)) return {};
  const COutputParam& p = catalogue[static_cast<std::size_t>(id)];
  if (p.UnitType == NoUnitFamily) return {};
  UnitListContent content = FillUnitCombo(units, p.UnitType);
  if (IsSpecified(unitsText)) content.SelectItemByText(unitsText);
  return content;
}

bool IsPipeOutputParamShown(const OutputCatalogues& c, int16_t id) { return IsShown(c.PipeOutputParams, id); }

bool IsJctOutputParamShown(const OutputCatalogues& c, int16_t id) { return IsShown(c.JctOutputParams, id); }

}  // namespace korvi
