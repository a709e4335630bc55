// The compressor and fan, valve, heat exchanger and tank summaries.

#include "output/junctions/junction_summary_tables.h"

#include <algorithm>

#include "common/controls/sorted_index_lists.h"
#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "output/catalogue/output_catalogue.h"
#include "output/junctions/compressor_output_values.h"
#include "output/junctions/compressor_summary_texts.h"
#include "output/junctions/heat_exchanger_output_values.h"
#include "output/junctions/hx_summary_texts.h"
#include "output/junctions/junction_kind_getters.h"
#include "output/junctions/junction_table_support.h"
#include "output/junctions/ms_row_labels.h"
#include "output/junctions/tank_output_values.h"
#include "output/junctions/tank_summary_texts.h"
#include "output/junctions/valve_output_values.h"
#include "output/junctions/valve_summary_texts.h"
#include "output/window/output_form.h"
#include "units/unit_lists.h"

namespace korvi {

namespace jtable {

void KindTexts(JunctionOutputContext& ctx, JunctionSummaryKind kind, int32_t count, const OneBased<int16_t>& list,
               OneBased<std::string>& texts, int16_t param, int32_t mode, int32_t step) {
  switch (kind) {
    case JunctionSummaryKind::Compressor: GetCompressorTextOutputValues(ctx, count, list, texts, param, mode); break;
    case JunctionSummaryKind::Valve: GetValveTextOutputValues(ctx, count, list, texts, param, mode, step); break;
    case JunctionSummaryKind::HeatExchanger:
      GetHeatExchangerTextOutputValues(ctx, count, list, texts, param, mode);
      break;
    case JunctionSummaryKind::Tank: GetTankTextOutputValues(ctx, count, list, texts, param, mode); break;
  }
}

void KindValues(JunctionOutputContext& ctx, JunctionSummaryKind kind, int32_t count, const OneBased<int16_t>& list,
                OneBased<double>& values, int16_t param, const std::string& units, int16_t rowSpec, int32_t step,
                bool fromFile) {
  const auto n = static_cast<int16_t>(std::clamp<int32_t>(count, 0, INT16_MAX));
  switch (kind) {
    case JunctionSummaryKind::Compressor:
      GetCompressorOutputValues(ctx, n, list, values, param, units, rowSpec, true, step, fromFile);
      break;
    case JunctionSummaryKind::Valve:
      GetValveOutputValues(ctx, n, list, values, param, units, rowSpec, true, step, fromFile);
      break;
    case JunctionSummaryKind::HeatExchanger:
      GetHeatExchangerOutputValues(ctx, n, list, values, param, units, rowSpec, true, step, fromFile);
      break;
    case JunctionSummaryKind::Tank:
      GetTankOutputValues(ctx, n, list, values, param, units, rowSpec, true, step, fromFile);
      break;
  }
}

}  // namespace jtable

const JunctionSummaryKindInfo& SummaryKindInfo(JunctionSummaryKind kind) {
  static const JunctionSummaryKindInfo infos[] = {
      {JunctionSummaryKind::Compressor, OutputGridType::Compressors, JctTypeNum::Compressor, 1, 2,
       "Compressor/Fan Summary", "Compressor/Fan Transient", "Compressor/Fan Transient", 10, "Pump",
       &OutputCatalogues::CompressorSummaryParams, &OutputCatalogues::CompressorTransientSummaryParams},
      {JunctionSummaryKind::Valve, OutputGridType::Valves, 0, 3, 4, "Valve Summary", "Valve Transient",
       "Valve Transient", 15, "Valve", &OutputCatalogues::ValveSummaryParams,
       &OutputCatalogues::ValveTransientSummaryParams},
      {JunctionSummaryKind::HeatExchanger, OutputGridType::HeatExchangers, JctTypeNum::HeatExch, 5, 6,
       "Heat Exchanger Summary", "Heat Exchanger Transient", "Heat Exchanger Transient", 4, "Heat Exchanger",
       &OutputCatalogues::HexSummaryParams, &OutputCatalogues::HexTransientSummaryParams},
      {JunctionSummaryKind::Tank, OutputGridType::Tanks, JctTypeNum::Tank, 7, 8, "Tank Summary", "Tank Transient",
       "Reservoir Transient", 20, "Reservoir", &OutputCatalogues::TankSummaryParams,
       &OutputCatalogues::TankTransientSummaryParams},
  };
  return infos[static_cast<size_t>(kind)];
}

std::vector<std::string> OverTimeColumnCells(const JunctionOutputContext& ctx, const OneBased<double>& values,
                                             const OutputPrefsRecord& format,
                                             const std::function<bool(int32_t row)>& unsolved) {
  const auto rows = static_cast<int32_t>(values.Count());
  ColumnNumberStyle style;
  style.Format = format;
  style.Language = ctx.Pipe != nullptr ? ctx.Pipe->Language : nullptr;
  const ColumnNumberFormat column(values, rows, style);
  std::vector<std::string> cells(static_cast<size_t>(rows));
  for (int32_t r = 1; r <= rows; ++r) {
    const double v = values[static_cast<size_t>(r)];
    cells[static_cast<size_t>(r - 1)] =
        IsUndefinedCell(v) && unsolved && unsolved(r) ? jtable::Lang(ctx, 5, "No Solution") : column.Text(v);
  }
  return cells;
}

namespace {

bool KindPresent(const JunctionOutputContext& ctx, const JunctionSummaryKindInfo& info) {
  const JunctionCollection* jcts = ctx.Pipe->Junctions;
  if (info.Kind == JunctionSummaryKind::Valve) {
    const CMSOutput* map = jtable::MapOf(ctx, info.GridType);
    return map != nullptr && map->NumItems() > 0;
  }
  return jcts != nullptr && jcts->JunctionTypeCount(info.JctType) > 0;
}

//! Fills the summary grid and appends its tab; false when it came out
//! without a data row (then hidden and its tab removed).
bool FillSummary(JunctionSummaryInputs& in, const JunctionSummaryKindInfo& info, const std::vector<int16_t>& columns,
                 int32_t timeStep) {
  OutputForm& form = *in.Form;
  JunctionOutputContext& ctx = *in.Context;
  OutputParamArray& params = ctx.Pipe->Catalogues->*info.SummaryParams;
  const CMSOutput& map = *jtable::MapOf(ctx, info.GridType);
  const bool multi = ctx.Pipe->Scenarios().MultiScenario();
  const int32_t rows = map.NumItems();
  const auto n = static_cast<int32_t>(columns.size());

  // Row texts, one column at a time.
  OneBased<int16_t> objects(static_cast<size_t>(rows));
  for (int32_t r = 1; r <= rows; ++r) objects[static_cast<size_t>(r)] = map.ObjIndex(r);
  TableText text(rows);
  ParameterColumnSource source;
  source.Texts = [&](OneBased<std::string>& texts, int16_t p) {
    jtable::KindTexts(ctx, info.Kind, rows, objects, texts, p, -1, -1);
  };
  source.Numbers = [&](OneBased<double>& values, int16_t p, const COutputParam& param) {
    for (int32_t r = 1; r <= rows; ++r) values[static_cast<size_t>(r)] = UndefinedValue(UndefinedKind::NotApplicable);
    jtable::KindValues(ctx, info.Kind, rows, objects, values, p, param.Units, -1, timeStep, multi);
  };
  ColumnNumberStyle style;
  style.Format = in.NumberFormat;
  style.Language = ctx.Pipe->Language;
  AppendParameterColumns(text, params, columns, source, style);

  TabControl& strip = form.TBS_OutputGeneral;
  strip.AddTab(jtable::Lang(ctx, info.CaptionGroup, info.SummaryKey), info.SummaryKey);

  Grid& grid = *form.GRD_Summary(info.SummaryGrid);
  HeldGridNotices held(grid);
  grid.Clear();
  grid.SetTag(OutputForm::GridTagSummary(static_cast<int16_t>(info.SummaryGrid)));
  grid.SetOutlineCol(0);
  grid.SetRows(1);
  grid.SetRowHeight(0, tablesize::DataRow);
  grid.SetCols(n + 1);
  grid.SetRowHeight(0, in.WrapHeaders ? tablesize::HeaderWrapped : tablesize::HeaderPlain);
  TableRowOptions options;
  options.Label = [&](int32_t r) {
    return in.RowLabel ? in.RowLabel(info.GridType, r, multi, timeStep)
                       : GetMultiScenarioRowLabel(*ctx.Pipe, in.Symbols, info.GridType, r, multi, timeStep);
  };
  options.RowData = [&](int32_t r) { return static_cast<int32_t>(map.CurrentScenarioObjIndex(r)); };
  AppendTableRows(grid, text, options);
  if (grid.Rows() <= 1) {
    DropTable(strip, info.SummaryKey, grid);
    return false;
  }
  if (multi) ApplyScenarioGroups(grid, map, in.ScenarioColors, n);
  SetParameterColumnHeaders(grid, form, params, columns, in.WrapHeaders);
  SetParameterColumnFormats(grid, params, columns, ctx.Pipe->UnitPrefs);
  LabelColumnLayout label;
  label.Header = TableCornerText(form, ctx.Pipe->Language, timeStep, jtable::Lang(ctx, 2, "Jct"));
  label.Outline = multi;
  label.WrapHeaders = in.WrapHeaders;
  LayoutLabelColumn(grid, form, label);
  grid.SetColAlignment(0, gridalign::CenterBottom);
  return true;
}

}  // namespace

TableBuildReport BuildJunctionSummaryTable(JunctionSummaryInputs& in, JunctionSummaryKind kind, int32_t timeStep) {
  TableBuildReport out;
  const JunctionSummaryKindInfo& info = SummaryKindInfo(kind);
  JunctionOutputContext& ctx = *in.Context;
  OutputForm& form = *in.Form;
  const JunctionSummarySettings& settings = in.Of(kind);
  if (!settings.Show || !KindPresent(ctx, info)) return out;
  const CMSOutput* map = jtable::MapOf(ctx, info.GridType);
  OutputParamArray& params = ctx.Pipe->Catalogues->*info.SummaryParams;
  const std::vector<int16_t> columns = TableColumnList(params, settings.SummaryOrder);
  if (!columns.empty()) {
    // No column: no summary, but the transient table still follows.
    if (map == nullptr || map->NumItems() == 0) return out;
    Grid& grid = *form.GRD_Summary(info.SummaryGrid);
    bool filled = false;
    RunTableStep(out, form.TBS_OutputGeneral, info.SummaryKey, grid,
                 [&] { filled = FillSummary(in, info, columns, timeStep); });
    if (!filled) return out;
  }
  if (form.Environment().AnalysisType == 0) {
    TableBuildReport t = BuildJunctionTypeTransientTable(in, kind);
    out.Failures.insert(out.Failures.end(), t.Failures.begin(), t.Failures.end());
  } else {
    RemoveTabByKey(form.TBS_OutputGeneral, info.TransientKey);
    form.GRD_Summary(info.TransientGrid)->SetVisible(false);
  }
  return out;
}

TableBuildReport BuildCompressorSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::Compressor, timeStep);
}
TableBuildReport BuildValveSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::Valve, timeStep);
}
TableBuildReport BuildHeatExchangerSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::HeatExchanger, timeStep);
}
TableBuildReport BuildTankSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::Tank, timeStep);
}

}  // namespace korvi
