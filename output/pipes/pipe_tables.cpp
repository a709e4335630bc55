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
constexpr GridTwips kRowHeight = 225;
constexpr GridTwips kHeaderWrapped = 625;
constexpr GridTwips kHeaderPlain = 425;
constexpr GridTwips kOutlineBarWidth = 300;

std::string Translated(const CLanguage* language, std::string_view text) {
  return language ? language->GetLangString(2, text) : std::string(text);
}

const COutputParam* PipeParam(const PipeOutputContext& ctx, int16_t p) {
  const OutputParamArray& params = ctx.Catalogues->PipeOutputParams;
  return params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
}

//! Runs one step; a failure is recorded and \p undo cleans up after it.
template <class Step, class Undo>
void RunStep(PipeTableBuild& out, const char* what, Step&& step, Undo&& undo) {
  try {
    step();
  } catch (const std::exception& e) {
    out.Failures.push_back(std::string(what) + ": " + e.what());
    undo();
  } catch (...) {
    out.Failures.push_back(std::string(what) + ": failed");
    undo();
  }
}

void EmptyAndHide(Grid& grid) {
  grid.SetRedraw(true);
  grid.Clear();
  grid.SetRows(grid.FixedRows());
  grid.SetCols(grid.FixedCols());
  grid.SetVisible(false);
}

//! Appends a tab, fills its grid, and removes the tab again when the grid
//! holds no data cell.
void TabbedTable(PipeTableBuild& out, TabControl& strip, Grid& grid, const char* key, const std::string& caption,
                 const char* tag, const std::function<void(Grid&)>& fill) {
  RunStep(
      out, key,
      [&] {
        const int t = strip.AddTab(caption, key);
        strip.SetTabTag(t, tag);
        if (fill) fill(grid);
        if (grid.Rows() < 2 || grid.Cols() < 2) {
          RemoveTabByKey(strip, key);
          grid.SetVisible(false);
        }
      },
      [&] {
        RemoveTabByKey(strip, key);
        EmptyAndHide(grid);
      });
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
  std::vector<std::string> cells(static_cast<size_t>(rows));
  const COutputParam* param = PipeParam(ctx, p);
  if (rows <= 0 || !param) return cells;
  if (param->TextOnlyOutput) {
    OneBased<std::string> texts(static_cast<size_t>(rows));
    GetPipeTextOutputValues(ctx, texts, p, -1, 0, -1);
    for (int32_t r = 1; r <= rows; ++r) cells[static_cast<size_t>(r - 1)] = texts[static_cast<size_t>(r)];
    return cells;
  }
  OneBased<double> values(static_cast<size_t>(rows));
  GetPipeOutputValues(ctx, values, p, param->Units, -1, false, true, timeStep, multiScenario,
                      OutputCaller::OutputWindow);
  std::vector<double> column(static_cast<size_t>(rows) + 1, 0.0);
  for (int32_t r = 1; r <= rows; ++r) column[static_cast<size_t>(r)] = values[static_cast<size_t>(r)];
  double largest = 0.0, smallest = 0.0;
  GetMaxMinMagnitude(column, rows, largest, smallest);
  const int digits = std::clamp<int>(format.Digits, 1, 8);
  const std::string scientific = "0." + std::string(static_cast<size_t>(digits - 1), '0') + "E+00";
  const double bound = UndefinedValue(UndefinedKind::NoValue, true);
  for (int32_t r = 1; r <= rows; ++r) {
    const double v = column[static_cast<size_t>(r)];
    std::string& cell = cells[static_cast<size_t>(r - 1)];
    if (v <= bound)
      cell = UndefinedValueText(v, ctx.Language);
    else if (p == kReynoldsAverage)
      cell = FormatNumberPattern(v, scientific);
    else
      cell = FormatOutputNumber(v, largest, smallest, format.Digits, format);
  }
  return cells;
}

std::string PipeLabelHeader(const OutputForm& form, const CLanguage* language, int32_t timeStep) {
  if (timeStep < 0) return Translated(language, "Pipe");
  return Translated(language, "Time") + ":\r\n" + form.CurrentTimeText(timeStep, false) + "\r\n" +
         Translated(language, "Pipe");
}

void ApplyScenarioGroups(Grid& grid, const CMSOutput& map, const OneBased<Color>& colors, int32_t lastCol) {
  int32_t previous = 0;
  for (int32_t r = 1; r <= map.NumItems() && r < grid.Rows(); ++r) {
    const int16_t scen = map.MSOutScenIndex(r);
    if (lastCol >= 1 && colors.Valid(scen))
      grid.SetCell(CellProp::BackColor, r, 1, r, lastCol, colors[static_cast<size_t>(scen)]);
    if (grid.RowData(r) != previous) {
      grid.SetRowOutlineLevel(r, 0);
      grid.SetIsNode(r, true);
      for (int32_t c = 0; c <= lastCol; ++c) {
        CellBorder b = grid.CellBorderOf(r, c);
        b.color = colors::Black;
        b.top = 1;
        grid.SetCellBorder(r, c, r, c, b);
      }
    } else {
      grid.SetRowOutlineLevel(r, 1);
      grid.SetIsNode(r, false);
    }
    previous = grid.RowData(r);
  }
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
  std::vector<int16_t> columns;
  for (int16_t p : in.PipeDataOrder) {
    if (!params.Valid(p)) continue;
    COutputParam& param = params[static_cast<size_t>(p)];
    if (PipeParamOutsideOutputTable(p)) {
      param.GridColumn = 0;
    } else {
      columns.push_back(p);
      param.GridColumn = static_cast<int16_t>(columns.size());
    }
  }
  const CMSOutput& map = ctx.Rows.Maps->Pipes;
  const int32_t rows = map.NumItems();
  if (!in.PipeDataOrder.empty() && rows == 0) return out;
  const auto n = static_cast<int32_t>(columns.size());

  if (n > 0) {
    RunStep(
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
          std::vector<std::string> rowText(static_cast<size_t>(rows));
          for (int16_t p : columns) {
            const auto cells = PipeOutputColumnTexts(ctx, p, rows, timeStep, multi, in.NumberFormat);
            for (int32_t r = 0; r < rows; ++r) {
              rowText[static_cast<size_t>(r)] += cells[static_cast<size_t>(r)];
              rowText[static_cast<size_t>(r)] += '\t';
            }
          }
          grid.SetTag(OutputForm::GridTagPipe());
          for (int32_t r = 1; r <= rows; ++r) {
            std::string label = in.RowLabel ? in.RowLabel(r, multi, timeStep) : map.DispText(r);
            grid.AddItem(label + '\t' + rowText[static_cast<size_t>(r - 1)]);
            grid.SetRowData(r, map.CurrentScenarioObjIndex(r));
            grid.SetRowHeight(r, kRowHeight);
          }
          // Headers and widths.
          for (int32_t c = 1; c <= n && rebuild; ++c) {
            const COutputParam& param = params[static_cast<size_t>(columns[static_cast<size_t>(c - 1)])];
            const auto col = static_cast<int16_t>(c);
            GridTwips width = 0;
            if (in.WrapHeaders) {
              grid.SetTextMatrix(0, c, "");
              const float cellsWidth = form.GetGridColumnWidth(grid, col, false);
              grid.SetTextMatrix(0, c, param.HeaderNoUnits());
              float header = form.GetGridColumnWidth(grid, col, true);
              grid.SetTextMatrix(0, c, header > cellsWidth ? param.HeaderText3Lines() : param.HeaderText2LineFeeds());
              header = form.GetGridColumnWidth(grid, col, true);
              width = static_cast<GridTwips>(std::max(cellsWidth, header));
            } else {
              grid.SetTextMatrix(0, c, param.HeaderText());
              width = static_cast<GridTwips>(form.GetGridColumnWidth(grid, col, false));
            }
            grid.SetColWidth(c, width);
          }
          // Label column, rows and alignments.
          grid.SetColData(0, 0);
          grid.SetTextMatrix(0, 0, PipeLabelHeader(form, language, timeStep));
          grid.SetRowHeight(0, in.WrapHeaders ? kHeaderWrapped : kHeaderPlain);
          grid.SetOutlineCol(0);
          if (multi) ApplyScenarioGroups(grid, map, in.ScenarioColors, n);
          if (rows >= 1)
            grid.SetCell(CellProp::Alignment, 1, 0, rows, 0,
                         multi ? gridalign::LeftBottom : gridalign::CenterBottom);
          if (multi) {
            grid.SetRow(0);
            grid.SetCol(0);
          }
          grid.SetColWidth(0, static_cast<GridTwips>(form.GetGridColumnWidth(grid, 0, false)) +
                                  (multi ? kOutlineBarWidth : 0));
          grid.SetFixedAlignment(0, gridalign::CenterCenter);
          for (int32_t c = 1; c <= n; ++c) {
            const COutputParam& param = params[static_cast<size_t>(columns[static_cast<size_t>(c - 1)])];
            grid.SetFixedAlignment(c, gridalign::CenterTop);
            grid.SetColAlignment(c, param.TextOnlyOutput ? gridalign::LeftBottom : gridalign::RightBottom);
            grid.SetColData(c, param.UnitType < 0 || !ctx.UnitPrefs
                                   ? -1
                                   : GetUnitIndexInFamily(*ctx.UnitPrefs, param.UnitType, param.Units));
          }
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
          EmptyAndHide(grid);
          grid.SetTag("");
        });
  }

  // The other pipe tables, each on its own.
  if (form.Environment().AnalysisType == 0) {
    if (rebuild)
      RunStep(
          out, pipetab::Transient,
          [&] {
            if (in.Steps.BuildTransient)
              in.Steps.BuildTransient();
            else
              BuildPipeTransientTable(in);
          },
          [&] {
        RemoveTabByKey(strip, pipetab::Transient);
        EmptyAndHide(form.GRD_TransientPipeOutput);
      });
  } else {
    RemoveTabByKey(strip, pipetab::Transient);
    form.GRD_TransientPipeOutput.SetVisible(false);
  }
  RunStep(
        out, pipetab::HeatTransfer,
        [&] {
          if (in.Steps.BuildHeatTransfer)
            in.Steps.BuildHeatTransfer(rebuild);
          else
            BuildPipeHeatTransferTable(in, rebuild);
        },
        [&] {
          RemoveTabByKey(strip, pipetab::HeatTransfer);
          EmptyAndHide(form.GRD_PipeHeatTransfer);
        });
  RunStep(
      out, pipetab::Optimized,
      [&] {
        if (in.Steps.BuildOptimized)
          in.Steps.BuildOptimized();
        else
          BuildPipeOptimizedTable(in);
      },
      [&] {
      RemoveTabByKey(strip, pipetab::Optimized);
      EmptyAndHide(form.GRD_PipeOptOutput);
    });

  const int16_t sets = in.Steps.NumConstraintSets ? in.Steps.NumConstraintSets() : 0;
  if (sets < 1)
    form.GRD_PipeConstraints.SetVisible(false);
  else
    TabbedTable(out, strip, form.GRD_PipeConstraints, pipetab::Constraints,
                Translated(language, "Pipe Constraints"), "-3", in.Steps.BuildConstraints);
  if (in.Steps.ReportRangeSetCautions)
    RunStep(out, "Range set cautions", in.Steps.ReportRangeSetCautions, [] {});
  TabbedTable(out, strip, form.GRD_PipeDBSource, pipetab::DatabaseSources, Translated(language, "Database Sources"),
              "-5", in.Steps.BuildDatabaseSources);
  RunStep(
        out, pipetab::Composition,
        [&] {
          if (in.Steps.BuildComposition)
            in.Steps.BuildComposition(rebuild, timeStep);
          else
            BuildPipeCompositionTable(in, rebuild, timeStep);
        },
        [&] {
          RemoveTabByKey(strip, pipetab::Composition);
          EmptyAndHide(form.GRD_PipeComposition);
        });
  return out;
}

void SetParameterColumnHeaders(Grid& grid, const OutputForm& form, const OutputParamArray& params,
                               const std::vector<int16_t>& columns, bool wrapHeaders) {
  const auto n = static_cast<int32_t>(columns.size());
  for (int32_t c = 1; c <= n; ++c) {
    const int16_t p = columns[static_cast<size_t>(c - 1)];
    if (!params.Valid(p)) continue;
    const COutputParam& param = params[static_cast<size_t>(p)];
    const auto col = static_cast<int16_t>(c);
    GridTwips width = 0;
    if (wrapHeaders) {
      grid.SetTextMatrix(0, c, "");
      const float cells = form.GetGridColumnWidth(grid, col, false);
      grid.SetTextMatrix(0, c, param.HeaderNoUnits());
      float header = form.GetGridColumnWidth(grid, col, true);
      grid.SetTextMatrix(0, c, cells < header ? param.HeaderText3Lines() : param.HeaderText2LineFeeds());
      header = form.GetGridColumnWidth(grid, col, true);
      width = static_cast<GridTwips>(std::max(cells, header));
    } else {
      grid.SetTextMatrix(0, c, param.HeaderText());
      width = static_cast<GridTwips>(form.GetGridColumnWidth(grid, col, false));
    }
    grid.SetColWidth(c, width);
  }
}

void SetParameterColumnFormats(Grid& grid, const OutputParamArray& params, const std::vector<int16_t>& columns,
                               const UnitState* unitPrefs) {
  const auto n = static_cast<int32_t>(columns.size());
  for (int32_t c = 1; c <= n; ++c) {
    const int16_t p = columns[static_cast<size_t>(c - 1)];
    const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
    grid.SetFixedAlignment(c, gridalign::CenterTop);
    grid.SetColAlignment(c, param && param->TextOnlyOutput ? gridalign::LeftBottom : gridalign::RightBottom);
    grid.SetColData(c, !param || param->UnitType < 0 || !unitPrefs
                           ? -1
                           : GetUnitIndexInFamily(*unitPrefs, param->UnitType, param->Units));
  }
}

}  // namespace korvi
