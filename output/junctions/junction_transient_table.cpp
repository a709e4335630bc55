// The Junction Transient Data table: every shown junction at every stored step.

#include "output/junctions/junction_transient_table.h"

#include <algorithm>

#include "common/controls/sorted_index_lists.h"
#include "common/support/sentinels.h"
#include "common/text/display_text.h"
#include "common/text/number_format.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "output/catalogue/output_catalogue.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_table_support.h"
#include "output/junctions/junction_text_values.h"
#include "output/window/output_form.h"

namespace korvi {
namespace {

std::string Trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

struct ShownJunction {
  int16_t Index = 0;
  std::string Label;
};

}  // namespace

void BuildJunctionTransientDataTable(JunctionTableInputs& in) {
  if (in.JctTransientDataOrder.empty()) return;
  OutputForm& form = *in.Form;
  JunctionOutputContext& ctx = *in.Context;
  OutputParamArray& params = ctx.Pipe->Catalogues->JctTransientOutputParams;
  std::vector<int16_t> columns;
  for (int16_t p : in.JctTransientDataOrder) {
    columns.push_back(p);
    if (params.Valid(p)) params[static_cast<size_t>(p)].GridColumn = static_cast<int16_t>(columns.size());
  }
  const auto k = static_cast<int32_t>(columns.size());

  // Shown junctions in number order.
  std::vector<ShownJunction> shown;
  std::vector<int16_t> hidden;
  const std::string symbol = Trimmed(in.Symbols.Junction);
  for (size_t v = 1; v <= in.JctIndexByNumber.Count(); ++v) {
    const int16_t i = in.JctIndexByNumber[v];
    if (!jtable::IsLiveJunction(ctx, i)) continue;
    const CJctCommon& j = ctx.Jct(i);
    if (j.ShowInOutput == 0) {
      hidden.push_back(i);
      continue;
    }
    std::string label = std::to_string(j.Number());
    if (j.SpecialConditionSolver == 1 || j.SpecialConditionSolver == 2) label = symbol + label;
    shown.push_back({i, std::move(label)});
  }

  Grid& grid = form.GRD_JunctionTransient;
  TabControl& strip = form.TBS_OutputJunctions;
  grid.SetRows(1);
  grid.Clear(gridclear::Scrollable);
  grid.SetVisible(false);
  if (shown.empty()) {
    grid.SetHeight(225);
    grid.SetEnabled(false);
    return;
  }

  const StoredStepRows steps = OverTimeRows(form.Environment().TransientControl);
  const int64_t last = steps.LastStep;
  const int64_t interval = steps.Interval;
  const int64_t perJunction = steps.PerObject;
  const int64_t rows = static_cast<int64_t>(shown.size()) * perJunction;
  if (rows + 1 > INT32_MAX) throw std::length_error("too many rows");
  auto rowOf = [&](size_t v, int64_t step) { return steps.RowOf(static_cast<int64_t>(v), step); };
  grid.SetOutlineCol(0);
  std::vector<std::string> text(static_cast<size_t>(rows));
  grid.SetCols(k + 1);
  grid.SetEnabled(true);
  strip.SetVisible(false);
  strip.SetTabTag(strip.AddTab(jtable::Lang(ctx, 2, "Transient"), jcttab::TransientData), "-7");

  const int32_t count = ctx.JunctionCount();
  const double bound = UndefinedValue(UndefinedKind::NoValue, true);
  const std::string noSolution = jtable::Lang(ctx, 5, "No Solution");
  const CLanguage* language = ctx.Pipe->Language;
  for (int64_t step = 0; step <= last; step += interval) {
    for (int16_t p : columns) {
      const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
      if (param != nullptr && param->TextOnlyOutput) {
        OneBased<std::string> texts(static_cast<size_t>(count));
        GetJunctionTextOutputValues(ctx, texts, p, 0);
        for (size_t v = 0; v < shown.size(); ++v)
          text[static_cast<size_t>(rowOf(v, step))] += texts[static_cast<size_t>(shown[v].Index)] + '\t';
        continue;
      }
      OneBased<double> values(static_cast<size_t>(count));
      for (int32_t i = 1; i <= count; ++i)
        values[static_cast<size_t>(i)] = UndefinedValue(UndefinedKind::NotApplicable);
      if (param != nullptr)
        GetJunctionOutputValues(ctx, values, p, param->Units, 0, true, static_cast<int32_t>(step), false, 3);
      std::vector<double> column(static_cast<size_t>(count) + 1, 0.0);
      for (int32_t i = 1; i <= count; ++i) column[static_cast<size_t>(i)] = values[static_cast<size_t>(i)];
      for (int16_t i : hidden) column[static_cast<size_t>(i)] = UndefinedValue(UndefinedKind::SeeGeneral);
      double largest = 0.0, smallest = 0.0;
      GetMaxMinMagnitude(column, count, largest, smallest);
      for (size_t v = 0; v < shown.size(); ++v) {
        const double value = column[static_cast<size_t>(shown[v].Index)];
        std::string cell;
        if (value > bound)
          cell = FormatOutputNumber(value, largest, smallest, in.NumberFormat.Digits, in.NumberFormat);
        else if (ctx.Jct(shown[v].Index).SolutionStatus != 0)
          cell = noSolution;
        else
          cell = UndefinedValueText(value, language);
        text[static_cast<size_t>(rowOf(v, step))] += cell + '\t';
      }
    }
  }

  HeldGridNotices held(grid);
  grid.SetTag(OutputForm::GridTagJctTransient());
  for (int64_t r = 1; r <= rows; ++r) {
    std::string& cells = text[static_cast<size_t>(r - 1)];
    if (!cells.empty()) cells.pop_back();  // the closing tab adds no cell
    grid.AddItem("\t" + cells);
    const auto g = static_cast<int32_t>(r);
    const bool node = (r - 1) % perJunction == 0;
    grid.SetRowOutlineLevel(g, node ? 0 : 1);
    grid.SetIsNode(g, node);
  }
  for (int64_t v = 1; v < static_cast<int64_t>(shown.size()); ++v)
    DrawRowTopLine(grid, static_cast<int32_t>(v * perJunction + 1), k);
  SetParameterColumnHeadersByFullText(grid, form, params, columns, in.WrapHeaders);

  for (size_t v = 0; v < shown.size(); ++v)
    for (int64_t step = 0; step <= last; step += interval) {
      const auto g = static_cast<int32_t>(rowOf(v, step) + 1);
      grid.SetTextMatrix(g, 0,
                         shown[v].Label + " " + Parenthesize(form.CurrentTimeText(static_cast<int32_t>(step), false)));
      grid.SetRowHeight(g, tablesize::DataRow);
      grid.SetRowData(g, shown[v].Index);
    }
  LabelColumnLayout label;
  label.Header = jtable::Lang(ctx, 2, "Jct") + "\r\n" + Parenthesize(jtable::Lang(ctx, 2, "Time"));
  label.Outline = true;
  label.WrapHeaders = in.WrapHeaders;
  label.LabelAlignment = gridalign::CenterCenter;
  LayoutLabelColumn(grid, form, label);
  grid.SetColAlignment(0, gridalign::CenterCenter);
  SetParameterColumnFormats(grid, params, columns, ctx.Pipe->UnitPrefs);
  grid.Outline(0);
}

}  // namespace korvi
