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
#include "output/junctions/junction_table_grid.h"
#include "output/junctions/junction_table_support.h"
#include "output/junctions/tank_output_values.h"
#include "output/junctions/tank_summary_texts.h"
#include "output/junctions/valve_output_values.h"
#include "output/junctions/valve_summary_texts.h"
#include "output/pipes/pipe_tables.h"
#include "output/window/output_form.h"
#include "units/unit_lists.h"

namespace korvi {

namespace jtable {

void EmptyAndHide(Grid& grid) {
  grid.SetRedraw(true);
  grid.Clear();
  grid.SetRows(grid.FixedRows());
  grid.SetCols(std::max<int32_t>(grid.FixedCols(), 1));
  grid.SetVisible(false);
}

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

void TopLine(Grid& grid, int32_t r, int32_t lastCol) {
  for (int32_t c = 0; c <= lastCol; ++c) {
    CellBorder b = grid.CellBorderOf(r, c);
    b.color = colors::Black;
    b.top = 1;
    grid.SetCellBorder(r, c, r, c, b);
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

std::vector<std::string> FormatJunctionColumn(const JunctionOutputContext& ctx, const OneBased<double>& values,
                                              const OutputPrefsRecord& format,
                                              const std::function<bool(int32_t row)>& unsolved) {
  const auto rows = static_cast<int32_t>(values.Count());
  std::vector<double> column(static_cast<size_t>(rows) + 1, 0.0);
  for (int32_t r = 1; r <= rows; ++r) column[static_cast<size_t>(r)] = values[static_cast<size_t>(r)];
  double largest = 0.0, smallest = 0.0;
  GetMaxMinMagnitude(column, rows, largest, smallest);
  const double bound = UndefinedValue(UndefinedKind::NoValue, true);
  const CLanguage* language = ctx.Pipe != nullptr ? ctx.Pipe->Language : nullptr;
  std::vector<std::string> cells(static_cast<size_t>(rows));
  for (int32_t r = 1; r <= rows; ++r) {
    const double v = column[static_cast<size_t>(r)];
    std::string& cell = cells[static_cast<size_t>(r - 1)];
    if (v > bound)
      cell = FormatOutputNumber(v, largest, smallest, format.Digits, format);
    else if (unsolved && unsolved(r))
      cell = jtable::Lang(ctx, 5, "No Solution");
    else
      cell = UndefinedValueText(v, language);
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
  std::vector<std::string> rowText(static_cast<size_t>(rows));
  for (int16_t p : columns) {
    const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
    if (param != nullptr && param->TextOnlyOutput) {
      OneBased<std::string> texts(static_cast<size_t>(rows));
      jtable::KindTexts(ctx, info.Kind, rows, objects, texts, p, -1, -1);
      for (int32_t r = 1; r <= rows; ++r) rowText[static_cast<size_t>(r - 1)] += texts[static_cast<size_t>(r)] + '\t';
      continue;
    }
    OneBased<double> values(static_cast<size_t>(rows));
    for (int32_t r = 1; r <= rows; ++r) values[static_cast<size_t>(r)] = UndefinedValue(UndefinedKind::NotApplicable);
    if (param != nullptr)
      jtable::KindValues(ctx, info.Kind, rows, objects, values, p, param->Units, -1, timeStep, multi);
    const auto cells = FormatJunctionColumn(ctx, values, in.NumberFormat);
    for (int32_t r = 1; r <= rows; ++r) rowText[static_cast<size_t>(r - 1)] += cells[static_cast<size_t>(r - 1)] + '\t';
  }

  TabControl& strip = form.TBS_OutputGeneral;
  strip.AddTab(jtable::Lang(ctx, info.CaptionGroup, info.SummaryKey), info.SummaryKey);

  Grid& grid = *form.GRD_Summary(info.SummaryGrid);
  grid.SetRedraw(false);
  grid.Clear();
  grid.SetTag(OutputForm::GridTagSummary(static_cast<int16_t>(info.SummaryGrid)));
  grid.SetOutlineCol(0);
  grid.SetRows(1);
  grid.SetRowHeight(0, jtable::kRowHeight);
  grid.SetCols(n + 1);
  grid.SetRowHeight(0, in.WrapHeaders ? jtable::kHeaderWrapped : jtable::kHeaderPlain);
  int32_t previous = 0;
  for (int32_t r = 1; r <= rows; ++r) {
    const std::string label = in.RowLabel ? in.RowLabel(info.GridType, r, multi, timeStep) : map.DispText(r);
    std::string line = label;
    line += '\t';
    line += rowText[static_cast<size_t>(r - 1)];
    line.pop_back();  // the closing tab adds no cell
    grid.AddItem(line);
    grid.SetRowHeight(r, jtable::kRowHeight);
    grid.SetRowData(r, map.CurrentScenarioObjIndex(r));
    if (!multi) continue;
    const int16_t scen = map.MSOutScenIndex(r);
    if (n >= 1 && in.ScenarioColors.Valid(scen))
      grid.SetCell(CellProp::BackColor, r, 1, r, n, in.ScenarioColors[static_cast<size_t>(scen)]);
    const bool node = grid.RowData(r) != previous;
    grid.SetRowOutlineLevel(r, node ? 0 : 1);
    grid.SetIsNode(r, node);
    if (node) jtable::TopLine(grid, r, n);
    previous = grid.RowData(r);
  }
  if (grid.Rows() <= 1) {
    jtable::EmptyAndHide(grid);
    RemoveTabByKey(strip, info.SummaryKey);
    return false;
  }
  // Corner cell and label column.
  if (timeStep < 0)
    grid.SetTextMatrix(0, 0, jtable::Lang(ctx, 2, "Jct"));
  else
    grid.SetTextMatrix(0, 0, jtable::Lang(ctx, 2, "Time") + ":\r\n" + form.CurrentTimeText(timeStep, false) +
                                 "\r\n" + jtable::Lang(ctx, 2, "Jct"));
  grid.SetColAlignment(0, gridalign::CenterBottom);
  grid.SetFixedAlignment(0, gridalign::CenterCenter);
  SetParameterColumnHeaders(grid, form, params, columns, in.WrapHeaders);
  SetParameterColumnFormats(grid, params, columns, ctx.Pipe->UnitPrefs);
  grid.SetCell(CellProp::Alignment, 1, 0, grid.Rows() - 1, 0, multi ? gridalign::LeftBottom : gridalign::CenterBottom);
  grid.SetColWidth(0, static_cast<GridTwips>(std::lround(form.GetGridColumnWidth(grid, 0, false) +
                                                         (multi ? jtable::kOutlineBarWidth : 0))));
  grid.SetRedraw(true);
  return true;
}

}  // namespace

JunctionTableBuild BuildJunctionSummaryTable(JunctionSummaryInputs& in, JunctionSummaryKind kind, int32_t timeStep) {
  JunctionTableBuild out;
  const JunctionSummaryKindInfo& info = SummaryKindInfo(kind);
  JunctionOutputContext& ctx = *in.Context;
  OutputForm& form = *in.Form;
  const JunctionSummarySettings& settings = in.Of(kind);
  if (!settings.Show || !KindPresent(ctx, info)) return out;
  const CMSOutput* map = jtable::MapOf(ctx, info.GridType);
  OutputParamArray& params = ctx.Pipe->Catalogues->*info.SummaryParams;
  std::vector<int16_t> columns;
  for (int16_t p : settings.SummaryOrder) {
    columns.push_back(p);
    if (params.Valid(p)) params[static_cast<size_t>(p)].GridColumn = static_cast<int16_t>(columns.size());
  }
  if (!columns.empty()) {
    // No column: no summary, but the transient table still follows.
    if (map == nullptr || map->NumItems() == 0) return out;
    Grid& grid = *form.GRD_Summary(info.SummaryGrid);
    bool filled = false;
    jtable::Guarded(
        out, info.SummaryKey, [&] { filled = FillSummary(in, info, columns, timeStep); },
        [&] {
          RemoveTabByKey(form.TBS_OutputGeneral, info.SummaryKey);
          jtable::EmptyAndHide(grid);
        });
    if (!filled) return out;
  }
  if (form.Environment().AnalysisType == 0) {
    JunctionTableBuild t = BuildJunctionTypeTransientTable(in, kind);
    out.Failures.insert(out.Failures.end(), t.Failures.begin(), t.Failures.end());
  } else {
    RemoveTabByKey(form.TBS_OutputGeneral, info.TransientKey);
    form.GRD_Summary(info.TransientGrid)->SetVisible(false);
  }
  return out;
}

JunctionTableBuild BuildCompressorSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::Compressor, timeStep);
}
JunctionTableBuild BuildValveSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::Valve, timeStep);
}
JunctionTableBuild BuildHeatExchangerSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::HeatExchanger, timeStep);
}
JunctionTableBuild BuildTankSummaryTable(JunctionSummaryInputs& in, int32_t timeStep) {
  return BuildJunctionSummaryTable(in, JunctionSummaryKind::Tank, timeStep);
}

}  // namespace korvi
