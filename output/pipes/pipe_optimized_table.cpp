// The Pipe Optimized Output Table: the outcome of an optimization or a
// cost-only run, pipe by pipe and scenario by scenario.

#include <algorithm>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "output/pipes/optimization_view.h"
#include "output/pipes/pipe_optimized_values.h"
#include "output/pipes/pipe_tables.h"
#include "output/window/output_form.h"
#include "platform/grid.h"
#include "units/unit_lists.h"

namespace korvi {

void BuildPipeOptimizedTable(PipeTableInputs& in) {
  OutputForm& form = *in.Form;
  PipeOutputContext& ctx = *in.Context;
  const CLanguage* language = ctx.Language;
  if (!ctx.Optimization || ctx.Optimization->OptimizationType() == 0 || ctx.GscRunActive == 1) return;
  OutputParamArray& params = ctx.Catalogues->OptimizedPipeParams;
  std::vector<int16_t> columns;
  for (int16_t p : in.OptimizedDataOrder) {
    if (columns.size() >= 16) break;
    columns.push_back(p);
    if (params.Valid(p)) params[static_cast<size_t>(p)].GridColumn = static_cast<int16_t>(columns.size());
  }
  const CMSOutput& map = ctx.Rows.Maps->OptimizedPipes;
  const int32_t rows = map.NumItems();
  if (rows == 0) return;
  OneBased<int16_t> pipeIndexes(static_cast<size_t>(rows));
  for (int32_t r = 1; r <= rows; ++r) pipeIndexes[static_cast<size_t>(r)] = map.ObjIndex(r);
  const auto n = static_cast<int32_t>(columns.size());
  if (n == 0) return;
  const bool multi = ctx.Scenarios().MultiScenario();

  Grid& grid = form.GRD_PipeOptOutput;
  TabControl& strip = form.TBS_OutputPipes;
  grid.SetVisible(false);
  grid.SetRows(1);
  grid.SetCols(n + 1);
  grid.SetEnabled(true);
  const int tab = strip.AddTab(language ? language->GetLangString(2, "Optimization") : "Optimization",
                               pipetab::Optimized);
  strip.SetTabTag(tab, "-4");

  TableText text(rows);
  for (int16_t p : columns) {
    const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
    if (!param || param->TextOnlyOutput) {
      OneBased<std::string> texts(static_cast<size_t>(rows));
      if (param) GetPipeOptimizedTextValues(ctx, rows, pipeIndexes, texts, p, -1, multi);
      for (int32_t r = 1; r <= rows; ++r) text.AppendCell(r, texts[static_cast<size_t>(r)]);
      continue;
    }
    OneBased<double> values(static_cast<size_t>(rows));
    for (int32_t r = 1; r <= rows; ++r) values[static_cast<size_t>(r)] = UndefinedValue(UndefinedKind::NotApplicable);
    GetPipeOptimizedValues(ctx, rows, pipeIndexes, values, p, param->Units, -1, true, multi);
    const ColumnNumberFormat format(values, rows, {in.NumberFormat, language, false});
    for (int32_t r = 1; r <= rows; ++r) text.AppendCell(r, format.Text(values[static_cast<size_t>(r)]));
  }

  grid.SetRedraw(false);
  grid.SetTag(OutputForm::GridTagPipeOptimization());
  TableRowOptions rowsOut;
  rowsOut.Label = [&](int32_t r) { return in.RowLabel ? in.RowLabel(r, multi, 0) : map.DispText(r); };
  rowsOut.RowData = [&](int32_t r) { return static_cast<int32_t>(map.CurrentScenarioObjIndex(r)); };
  AppendTableRows(grid, text, rowsOut);
  SetParameterColumnHeaders(grid, form, params, columns, in.WrapHeaders);
  grid.SetRow(0);
  grid.SetCol(0);
  grid.SetColData(0, 0);
  grid.SetTextMatrix(0, 0, language ? language->GetLangString(2, "Pipe") : "Pipe");
  grid.SetRowHeight(0, in.WrapHeaders ? 625 : 425);
  grid.SetOutlineCol(0);
  if (multi) ApplyScenarioGroups(grid, map, in.ScenarioColors, n);
  grid.SetCell(CellProp::Alignment, 1, 0, rows, 0, multi ? gridalign::LeftBottom : gridalign::CenterBottom);
  grid.SetColWidth(0, static_cast<GridTwips>(form.GetGridColumnWidth(grid, 0, false)) + (multi ? 300 : 0));
  grid.SetFixedAlignment(0, gridalign::CenterCenter);
  grid.SetColAlignment(0, gridalign::CenterCenter);
  for (int32_t c = 1; c <= n; ++c) {
    const int16_t p = columns[static_cast<size_t>(c - 1)];
    const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
    grid.SetFixedAlignment(c, gridalign::CenterTop);
    grid.SetColAlignment(c, !param || param->TextOnlyOutput ? gridalign::LeftBottom : gridalign::RightBottom);
    grid.SetColData(c, !param || param->UnitType < 0 || !ctx.UnitPrefs
                           ? -1
                           : GetUnitIndexInFamily(*ctx.UnitPrefs, param->UnitType, param->Units));
  }
  grid.SetRedraw(true);
}

}  // namespace korvi
