#include "output/pipes/pipe_tables.h"

#include <algorithm>
#include <exception>

#include "common/controls/sorted_index_lists.h"
#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "common/text/number_pattern.h"
#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_text_values.h"
#include "output/window/output_form.h"
#include "platform/grid.h"
#include "units/unit_lists.h"

namespace korvi {
namespace {

constexpr int16_t kReynoldsAverage = 89;

std::string Translated(const CLanguage* language, std::string_view text) { return TableLangText(language, 2, text); }

//! Where the Pipe Output Table's columns read their values.
ParameterColumnSource PipeColumnSource(PipeOutputContext& ctx, int32_t timeStep, bool multiScenario) {
  ParameterColumnSource source;
  source.Texts = [&ctx](OneBased<std::string>& texts, int16_t p) { GetPipeTextOutputValues(ctx, texts, p, -1, 0, -1); };
  source.Numbers = [&ctx, timeStep, multiScenario](OneBased<double>& values, int16_t p, const COutputParam& param) {
    GetPipeOutputValues(ctx, values, p, param.Units, -1, false, true, timeStep, multiScenario,
                        OutputCaller::OutputWindow);
  };
  source.Scientific = [](int16_t p) { return p == kReynoldsAverage; };
  return source;
}

}  // namespace

bool PipeParamOutsideOutputTable(int16_t p) {
  switch (p) {
    case 56: case 57:
    case 116: case 117: case 118: case 119: case 120: case 122:
      return true;
    default:
      return false;
  }
}

std::vector<std::string> PipeOutputColumnTexts(PipeOutputContext& ctx, int16_t p, int32_t rows, int32_t timeStep,
                                               bool multiScenario, const OutputPrefsRecord& format) {
  std::vector<std::string> cells(static_cast<size_t>(std::max<int32_t>(rows, 0)));
  const OutputParamArray& params = ctx.Catalogues->PipeOutputParams;
  if (rows <= 0 || !params.Valid(p)) return cells;
  TableText text(rows);
  AppendParameterColumns(text, params, {p}, PipeColumnSource(ctx, timeStep, multiScenario),
                         {format, ctx.Language, false});
  for (int32_t r = 1; r <= rows; ++r) {
    std::string cell = text.RowText(r);
    if (!cell.empty() && cell.back() == '\t') cell.pop_back();
    cells[static_cast<size_t>(r - 1)] = std::move(cell);
  }
  return cells;
}

std::string PipeLabelHeader(const OutputForm& form, const CLanguage* language, int32_t timeStep) {
  return TableCornerText(form, language, timeStep, Translated(language, "Pipe"));
}

PipeTableBuild BuildPipeOutputTable(PipeTableInputs& in, bool rebuild, int32_t timeStep) {
  PipeTableBuild out;
  OutputForm& form = *in.Form;
  PipeOutputContext& ctx = *in.Context;
  const CLanguage* language = ctx.Language;
  Grid& grid = form.GRD_PipeOutput;
  TabControl& strip = form.TBS_OutputPipes;
  const bool multi = ctx.Scenarios().MultiScenario();
  if (rebuild) form.ClearOutputFormCtrls(2);

  // Columns: the list less the parameters this table never shows.
  OutputParamArray& params = ctx.Catalogues->PipeOutputParams;
  const std::vector<int16_t> columns = TableColumnList(params, in.PipeDataOrder, PipeParamOutsideOutputTable);
  const CMSOutput& map = ctx.Rows.Maps->Pipes;
  const int32_t rows = map.NumItems();
  if (!in.PipeDataOrder.empty() && rows == 0) return out;
  const auto n = static_cast<int32_t>(columns.size());

  if (n > 0) {
    RunTableStep(
        out, pipetab::OutputTable,
        [&] {
          if (rebuild) grid.SetVisible(false);
          grid.SetRedraw(false);
          grid.SetRows(1);
          grid.SetCols(n + 1);
          grid.SetEnabled(true);
          if (rebuild) {
            strip.SetVisible(false);
            strip.SetTabTag(strip.AddTab(Translated(language, "Pipes"), pipetab::OutputTable), "0");
            strip.SetTabTag(strip.AddTab(Translated(language, "Internal Pipe Results"), pipetab::Internal), "-1");
          }
          // Cell texts one column at a time; rows appended whole.
          TableText text(rows);
          AppendParameterColumns(text, params, columns, PipeColumnSource(ctx, timeStep, multi),
                                 {in.NumberFormat, language, false});
          grid.SetTag(OutputForm::GridTagPipe());
          TableRowOptions rowsOut;
          rowsOut.Label = [&](int32_t r) { return in.RowLabel ? in.RowLabel(r, multi, timeStep) : map.DispText(r); };
          rowsOut.RowData = [&](int32_t r) { return static_cast<int32_t>(map.CurrentScenarioObjIndex(r)); };
          AppendTableRows(grid, text, rowsOut);
          // Headers and widths.
          if (rebuild) SetParameterColumnHeaders(grid, form, params, columns, in.WrapHeaders);
          // Label column, rows and alignments.
          grid.SetOutlineCol(0);
          if (multi) {
            ApplyScenarioGroups(grid, map, in.ScenarioColors, n);
            grid.SetRow(0);
            grid.SetCol(0);
          }
          LabelColumnLayout label;
          label.Header = PipeLabelHeader(form, language, timeStep);
          label.Outline = multi;
          label.WrapHeaders = in.WrapHeaders;
          LayoutLabelColumn(grid, form, label);
          SetParameterColumnFormats(grid, params, columns, ctx.UnitPrefs);
          grid.SetRedraw(true);
          if (rebuild) {
            grid.SetVisible(true);
            strip.SetVisible(true);
          }
          form.FillPipeNumbers(in.PipeNumbers);
        },
        [&] {
          RemoveTabByKey(strip, pipetab::OutputTable);
          RemoveTabByKey(strip, pipetab::Internal);
          EmptyAndHideGrid(grid);
          grid.SetTag("");
        });
  }

  // The other pipe tables, each on its own.
  if (form.Environment().AnalysisType == 0) {
    if (rebuild)
      RunTableStep(
          out, pipetab::Transient,
          [&] {
            if (in.Steps.BuildTransient)
              in.Steps.BuildTransient();
            else
              BuildPipeTransientTable(in);
          },
          [&] {
        RemoveTabByKey(strip, pipetab::Transient);
        EmptyAndHideGrid(form.GRD_TransientPipeOutput);
      });
  } else {
    RemoveTabByKey(strip, pipetab::Transient);
    form.GRD_TransientPipeOutput.SetVisible(false);
  }
  RunTableStep(
        out, pipetab::HeatTransfer,
        [&] {
          if (in.Steps.BuildHeatTransfer)
            in.Steps.BuildHeatTransfer(rebuild);
          else
            BuildPipeHeatTransferTable(in, rebuild);
        },
        [&] {
          RemoveTabByKey(strip, pipetab::HeatTransfer);
          EmptyAndHideGrid(form.GRD_PipeHeatTransfer);
        });
  RunTableStep(
      out, pipetab::Optimized,
      [&] {
        if (in.Steps.BuildOptimized)
          in.Steps.BuildOptimized();
        else
          BuildPipeOptimizedTable(in);
      },
      [&] {
      RemoveTabByKey(strip, pipetab::Optimized);
      EmptyAndHideGrid(form.GRD_PipeOptOutput);
    });

  const int16_t sets = in.Steps.NumConstraintSets ? in.Steps.NumConstraintSets() : 0;
  if (sets < 1)
    form.GRD_PipeConstraints.SetVisible(false);
  else
    TabbedTable(out, strip, form.GRD_PipeConstraints, pipetab::Constraints,
                Translated(language, "Pipe Constraints"), "-3", in.Steps.BuildConstraints);
  if (in.Steps.ReportRangeSetCautions)
    RunTableStep(out, "Range set cautions", in.Steps.ReportRangeSetCautions, [] {});
  TabbedTable(out, strip, form.GRD_PipeDBSource, pipetab::DatabaseSources, Translated(language, "Database Sources"),
              "-5", in.Steps.BuildDatabaseSources);
  RunTableStep(
        out, pipetab::Composition,
        [&] {
          if (in.Steps.BuildComposition)
            in.Steps.BuildComposition(rebuild, timeStep);
          else
            BuildPipeCompositionTable(in, rebuild, timeStep);
        },
        [&] {
          RemoveTabByKey(strip, pipetab::Composition);
          EmptyAndHideGrid(form.GRD_PipeComposition);
        });
  return out;
}

}  // namespace korvi
