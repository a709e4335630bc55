// The Composition table of the pipes: the species-related results broken
// down by species of the mixture.

#include <algorithm>
#include <cctype>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "output/pipes/concentration_values.h"
#include "output/pipes/pipe_output_values.h"
#include "output/pipes/pipe_tables.h"
#include "output/pipes/pipe_text_values.h"
#include "output/window/output_form.h"
#include "platform/grid.h"
#include "units/unit_converter.h"

namespace korvi {
namespace {

constexpr int16_t kMassFlow = 4;
constexpr int16_t kMassFraction = 56;
constexpr int16_t kPipeName = 114;

std::string Translated(const CLanguage* language, std::string_view text) {
  return language ? language->GetLangString(2, text) : std::string(text);
}

std::string Capitalized(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

struct CompositionColumn {
  std::string Header;
  int16_t Param = 0;
  bool Text = false;
  std::vector<std::string> Cells;
};

}  // namespace

void GetPipeConcentrationColumnValues(PipeOutputContext& ctx, OneBased<double>& values, int16_t p, int16_t species,
                                      int32_t timeStep, bool multiScenario) {
  const CMSOutput& map = ctx.Rows.Maps->Pipes;
  const RowSource source = ResolveRowSource(ctx.Scenarios(), -1, timeStep, multiScenario, OutputCaller::OutputWindow);
  OneBased<double> live(static_cast<size_t>(std::max(ctx.PipeCount(), 0)));
  for (int32_t r = 1; r <= map.NumItems() && values.Valid(r); ++r) {
    const ResolvedRow row =
        ResolvePipeConcentrationRow(ctx.Rows, -1, r, p, species, source.TimeStep, source.ReadFromFile);
    if (row.ObjectIndex >= 1 && row.ObjectIndex <= ctx.PipeCount()) {
      live[static_cast<size_t>(row.ObjectIndex)] = UndefinedValue(UndefinedKind::NotApplicable);
      GetConcentrationOutputValues(ctx, ConcentrationKind::Pipe, p, species, row.ObjectIndex, live);
      values[static_cast<size_t>(r)] = live[static_cast<size_t>(row.ObjectIndex)];
    } else {
      values[static_cast<size_t>(r)] = row.StoredValue;
    }
  }
}

void BuildPipeCompositionTable(PipeTableInputs& in, bool rebuild, int32_t timeStep) {
  OutputForm& form = *in.Form;
  PipeOutputContext& ctx = *in.Context;
  const CLanguage* language = ctx.Language;
  Grid& grid = form.GRD_PipeComposition;
  grid.SetVisible(false);
  const int16_t species = ctx.MixtureSpeciesCount;
  if (species <= 1) return;
  const CMSOutput& map = ctx.Rows.Maps->Pipes;
  const int32_t rows = map.NumItems();
  if (rows == 0) return;
  const bool multi = ctx.Scenarios().MultiScenario();
  OutputParamArray& params = ctx.Catalogues->PipeOutputParams;
  const double bound = UndefinedValue(UndefinedKind::NoValue, true);
  const auto rowCount = static_cast<size_t>(rows);

  std::vector<CompositionColumn> columns;
  auto addNumeric = [&](int16_t p, const std::string& sub, const OneBased<double>& values) {
    const COutputParam& param = params[static_cast<size_t>(p)];
    CompositionColumn col;
    col.Header = param.HeaderNoUnits() + "\r\n" + sub + "\r\n(" + param.Units + ")";
    col.Param = p;
    const ColumnNumberFormat format(values, rows, {in.NumberFormat, language, false});
    for (int32_t r = 1; r <= rows; ++r) col.Cells.push_back(format.Text(values[static_cast<size_t>(r)]));
    columns.push_back(std::move(col));
  };
  auto speciesName = [&](int16_t j) {
    return Capitalized(ctx.MixtureSpeciesNames.Valid(j) ? ctx.MixtureSpeciesNames[static_cast<size_t>(j)] : "");
  };

  for (int16_t p : in.PipeDataOrder) {
    if (!params.Valid(p)) continue;
    const COutputParam& param = params[static_cast<size_t>(p)];
    if (p == kPipeName) {
      OneBased<std::string> names(rowCount);
      GetPipeTextOutputValues(ctx, names, kPipeName, -1, 0, -1);
      CompositionColumn col;
      col.Header = param.HeaderText();
      col.Param = p;
      col.Text = true;
      for (int32_t r = 1; r <= rows; ++r) col.Cells.push_back(names[static_cast<size_t>(r)]);
      columns.push_back(std::move(col));
    } else if (p == kMassFlow) {
      OneBased<double> totals(rowCount);
      GetPipeOutputValues(ctx, totals, kMassFlow, param.Units, -1, false, true, timeStep, multi,
                          OutputCaller::OutputWindow);
      addNumeric(p, Translated(language, "Total"), totals);
      for (int16_t j = 1; j <= species; ++j) {
        OneBased<double> f(rowCount);
        GetPipeConcentrationColumnValues(ctx, f, kMassFraction, j, timeStep, multi);
        OneBased<double> v(rowCount);
        for (int32_t r = 1; r <= rows; ++r) {
          const double t = totals[static_cast<size_t>(r)], x = f[static_cast<size_t>(r)];
          v[static_cast<size_t>(r)] = t > bound && x > bound ? t * x : (x <= bound ? x : t);
        }
        addNumeric(p, speciesName(j), v);
      }
    } else if (p == 56 || p == 57 || (p >= 123 && p <= 126)) {
      for (int16_t j = 1; j <= species; ++j) {
        OneBased<double> v(rowCount);
        GetPipeConcentrationColumnValues(ctx, v, p, j, timeStep, multi);
        for (int32_t r = 1; r <= rows; ++r) {
          double& x = v[static_cast<size_t>(r)];
          if (x <= bound || !ctx.Units) continue;
          if (p == 56 || p == 57)
            x *= ctx.Units->DecimalToPercentFactor(param.Units);
          else if (p == 123 || p == 124)
            x = ctx.Units->ConvertTemperature(static_cast<float>(x), "", param.Units);
          else
            x *= ctx.Units->DegFToTempDiffFactor(param.Units);
        }
        addNumeric(p, speciesName(j), v);
      }
    }
  }
  const auto n = static_cast<int32_t>(columns.size());

  grid.SetRows(1);
  grid.SetCols(n + 1);
  grid.SetEnabled(true);
  if (rebuild) {
    const int t = form.TBS_OutputPipes.AddTab("Composition", pipetab::Composition);
    form.TBS_OutputPipes.SetTabTag(t, "-2");
  }
  grid.SetRedraw(false);
  grid.SetTag(OutputForm::GridTagPipeComposition());
  TableText text(rows);
  for (const CompositionColumn& col : columns) text.AppendTextColumn(col.Cells);
  TableRowOptions rowsOut;
  rowsOut.Label = [&](int32_t r) { return in.RowLabel ? in.RowLabel(r, multi, timeStep) : map.DispText(r); };
  rowsOut.RowData = [&](int32_t r) { return static_cast<int32_t>(map.CurrentScenarioObjIndex(r)); };
  AppendTableRows(grid, text, rowsOut);
  for (int32_t c = 1; c <= n; ++c) {
    const CompositionColumn& col = columns[static_cast<size_t>(c - 1)];
    grid.SetTextMatrix(0, c, col.Header);
    grid.SetColAlignment(c, col.Text ? gridalign::LeftBottom : gridalign::RightBottom);
    grid.SetColData(c, col.Param);
    grid.SetColWidth(c, static_cast<GridTwips>(form.GetGridColumnWidth(grid, static_cast<int16_t>(c), false)));
    grid.SetFixedAlignment(c, gridalign::CenterTop);
  }
  grid.SetOutlineCol(0);
  if (multi) ApplyScenarioGroups(grid, map, in.ScenarioColors, n);
  LabelColumnLayout label;
  label.Header = PipeLabelHeader(form, language, timeStep);
  label.Outline = multi;
  label.OutlineWidth = tablesize::NarrowOutlineBar;
  label.WrapHeaders = true;
  LayoutLabelColumn(grid, form, label);
  grid.SetRedraw(true);
}

}  // namespace korvi
