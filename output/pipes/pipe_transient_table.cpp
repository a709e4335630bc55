// The Pipe Transient Results table: every shown pipe at every stored step.

#include <algorithm>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/text/display_text.h"
#include "common/text/number_format.h"
#include "common/text/number_pattern.h"
#include "model/pipes/pipe.h"
#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_tables.h"
#include "output/pipes/pipe_text_values.h"
#include "output/window/output_form.h"
#include "platform/grid.h"
#include "units/unit_lists.h"

namespace korvi {
namespace {

constexpr int16_t kReynoldsAverage = 89;

std::string Translated(const CLanguage* language, int32_t group, std::string_view text) {
  return language ? language->GetLangString(group, text) : std::string(text);
}

std::string Trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

struct ShownPipe {
  int32_t Number = 0;
  int16_t Index = 0;
  std::string Label;
};

}  // namespace

void BuildPipeTransientTable(PipeTableInputs& in) {
  OutputForm& form = *in.Form;
  PipeOutputContext& ctx = *in.Context;
  const CLanguage* language = ctx.Language;
  if (form.Environment().AnalysisType == 1) return;
  if (in.TransientDataOrder.empty()) return;
  Grid& grid = form.GRD_TransientPipeOutput;
  TabControl& strip = form.TBS_OutputPipes;

  // Columns.
  OutputParamArray& params = ctx.Catalogues->PipeTransientOutputParams;
  std::vector<int16_t> columns;
  for (int16_t p : in.TransientDataOrder) {
    if (columns.size() >= 152) break;
    columns.push_back(p);
    if (params.Valid(p)) params[static_cast<size_t>(p)].GridColumn = static_cast<int16_t>(columns.size());
  }
  const auto n = static_cast<int32_t>(columns.size());

  // Shown pipes in number order.
  std::vector<ShownPipe> shown;
  std::vector<int16_t> hidden;
  for (const auto& [number, index] : in.PipeNumbers) {
    const auto i = static_cast<int16_t>(index);
    if (i < 1 || i > ctx.PipeCount()) continue;
    const CPipe& pipe = ctx.Pipe(i);
    if (pipe.ShowInOutput == 0) {
      hidden.push_back(i);
      continue;
    }
    std::string label = std::to_string(number);
    if (pipe.SpecialConditionSolver == 1) label = Trimmed(in.SpecialConditionSymbol) + label;
    shown.push_back({number, i, std::move(label)});
  }

  grid.SetRows(1);
  grid.SetVisible(false);
  if (shown.empty()) {
    grid.SetHeight(225);
    grid.SetEnabled(false);
    return;
  }
  const StoredStepRows steps = OverTimeRows(form.Environment().TransientControl);
  const int64_t last = steps.LastStep;
  const int64_t interval = steps.Interval;
  const int64_t perPipe = steps.PerObject;
  const int64_t rows = static_cast<int64_t>(shown.size()) * perPipe;
  std::vector<std::string> rowText(static_cast<size_t>(rows));
  grid.SetOutlineCol(0);
  grid.SetCols(n + 1);
  grid.SetEnabled(true);
  grid.SetRows(1);
  strip.SetVisible(false);
  const int tab = strip.AddTab(Translated(language, 2, "Transient"), pipetab::Transient);
  strip.SetTabTag(tab, "-7");

  // Values, one getter call per column and stored step.
  const int count = ctx.PipeCount();
  const std::string noSolution = Translated(language, 5, "No Solution");
  auto rowOf = [&](size_t w, int64_t step) { return static_cast<size_t>(steps.RowOf(static_cast<int64_t>(w), step)); };
  for (int64_t step = 0; step <= last; step += interval) {
    for (int16_t p : columns) {
      const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
      if (param && param->TextOnlyOutput) {
        OneBased<std::string> texts(static_cast<size_t>(count));
        GetPipeTextOutputValues(ctx, texts, p, 0, 0, -1);
        for (size_t w = 0; w < shown.size(); ++w)
          rowText[rowOf(w, step)] += texts[static_cast<size_t>(shown[w].Index)] + '\t';
        continue;
      }
      OneBased<double> values(static_cast<size_t>(count));
      if (param)
        GetPipeOutputValues(ctx, values, p, param->Units, 0, false, true, static_cast<int32_t>(step), true,
                            OutputCaller::OutputWindow);
      for (int16_t i : hidden) values[static_cast<size_t>(i)] = UndefinedValue(UndefinedKind::SeeGeneral);
      const ColumnNumberFormat format(values, count, {in.NumberFormat, language, p == kReynoldsAverage});
      for (size_t w = 0; w < shown.size(); ++w) {
        const double v = values[static_cast<size_t>(shown[w].Index)];
        const bool marker = IsUndefinedCell(v);
        rowText[rowOf(w, step)] +=
            (marker && ctx.Pipe(shown[w].Index).SolutionStatus != 0 ? noSolution : format.Text(v)) + '\t';
      }
    }
  }

  // Rows, grouped by pipe.
  grid.SetRedraw(false);
  grid.SetTag(OutputForm::GridTagPipeTransient());
  for (int64_t r = 1; r <= rows; ++r) grid.AddItem("\t" + rowText[static_cast<size_t>(r - 1)]);
  ApplyOverTimeOutline(grid, perPipe, static_cast<int64_t>(shown.size()), n);
  // Headers and widths.
  SetParameterColumnHeaders(grid, form, params, columns, in.WrapHeaders);
  grid.SetRow(0);
  grid.SetCol(0);
  grid.SetColData(0, 0);
  grid.SetTextMatrix(0, 0,
                     Translated(language, 2, "Pipe") + "\r\n" + Parenthesize(Translated(language, 2, "Time")));
  grid.SetRowHeight(0, in.WrapHeaders ? 625 : 425);
  for (size_t w = 0; w < shown.size(); ++w)
    for (int64_t step = 0; step <= last; step += interval) {
      const auto r = static_cast<int32_t>(rowOf(w, step) + 1);
      grid.SetTextMatrix(r, 0,
                         shown[w].Label + " " + Parenthesize(form.CurrentTimeText(static_cast<int32_t>(step), false)));
      grid.SetRowHeight(r, 225);
      grid.SetRowData(r, shown[w].Index);
    }
  grid.SetColWidth(0, static_cast<GridTwips>(form.GetGridColumnWidth(grid, 0, false)) + 300);
  grid.SetFixedAlignment(0, gridalign::CenterCenter);
  grid.SetColAlignment(0, gridalign::CenterCenter);
  SetParameterColumnFormats(grid, params, columns, ctx.UnitPrefs);
  grid.SetRedraw(true);
}

}  // namespace korvi
