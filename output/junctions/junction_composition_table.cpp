// The junction Composition table: mass and mole fractions of every species
// at each junction row, and the junction's name when chosen.

#include <cctype>
#include <string>
#include <vector>

#include "output/junctions/concentration_columns.h"
#include "output/junctions/junction_tables_a.h"
#include "output/junctions/junction_text_values.h"
#include "output/window/output_form.h"
#include "platform/grid.h"
#include "units/unit_converter.h"

namespace korvi {
namespace {

constexpr int16_t kMassFraction = 31;
constexpr int16_t kMoleFraction = 32;
constexpr int16_t kJunctionName = 40;
constexpr int32_t kJunctionObjects = 14;

std::string Capitalized(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

}  // namespace

void BuildJunctionCompositionTable(JunctionTableInputs& in, int32_t timeStep) {
  OutputForm& form = *in.Form;
  JunctionOutputContext& ctx = *in.Context;
  PipeOutputContext& pctx = *ctx.Pipe;
  const CLanguage* language = pctx.Language;
  Grid& grid = form.GRD_JctComposition;
  grid.SetVisible(false);
  const int16_t species = pctx.MixtureSpeciesCount;
  if (species < 2) return;
  const CMSOutput& map = pctx.Rows.Maps->Junctions;
  const int32_t rows = map.NumItems();
  if (rows == 0) return;
  const bool multi = pctx.Scenarios().MultiScenario();
  const OutputParamArray& params = pctx.Catalogues->JctOutputParams;

  // Columns and their cells.
  TableText text(rows);
  std::vector<std::string> headers;
  std::vector<bool> textColumn;
  const ColumnNumberStyle style{in.NumberFormat, language, false};
  for (int16_t p : in.JctDataOrder) {
    if (!params.Valid(p)) continue;
    const COutputParam& param = params[static_cast<size_t>(p)];
    if (p == kJunctionName) {
      OneBased<std::string> names(static_cast<size_t>(rows));
      GetJunctionTextOutputValues(ctx, names, p, -1);
      const bool firstColumn = text.Columns() == 0;
      for (int32_t r = 1; r <= rows; ++r) {
        const std::string& name = names[static_cast<size_t>(r)];
        // A leading empty name keeps a blank so the cells keep their places.
        text.AppendCell(r, firstColumn && name.empty() ? std::string_view(" ") : std::string_view(name));
      }
      text.EndColumn();
      headers.push_back(param.HeaderText());
      textColumn.push_back(true);
    } else if (p == kMassFraction || p == kMoleFraction) {
      const float factor = pctx.Units ? pctx.Units->DecimalToPercentFactor(param.Units) : 1.0f;
      for (int16_t k = 1; k <= species; ++k) {
        OneBased<double> values(static_cast<size_t>(rows));
        GetConcentrationColumnValues(pctx, values, kJunctionObjects, p, k, -1, timeStep, multi);
        for (int32_t r = 1; r <= rows; ++r) {
          double& v = values[static_cast<size_t>(r)];
          if (!IsUndefinedCell(v)) v *= factor;
        }
        text.AppendNumberColumn(values, style);
        const std::string name =
            pctx.MixtureSpeciesNames.Valid(k) ? pctx.MixtureSpeciesNames[static_cast<size_t>(k)] : std::string();
        headers.push_back(param.HeaderNoUnits() + "\r\n" + Capitalized(name) + "\r\n(" + param.Units + ")");
        textColumn.push_back(false);
      }
    }
  }
  const auto n = static_cast<int32_t>(headers.size());

  HeldGridNotices held(grid);
  grid.SetRows(1);
  grid.SetCols(n + 1);
  grid.SetEnabled(true);
  grid.SetTag(OutputForm::GridTagJctComposition());
  TableRowOptions rowsOut;
  rowsOut.Label = [&](int32_t r) { return GetMultiScenarioRowLabel(pctx, in.Symbols, 1, r, multi, timeStep); };
  rowsOut.RowData = [&](int32_t r) { return static_cast<int32_t>(map.CurrentScenarioObjIndex(r)); };
  if (multi)
    rowsOut.DataBackColor = [&](int32_t r, Color& c) {
      const int16_t s = map.MSOutScenIndex(r);
      if (!in.ScenarioColors.Valid(s)) return false;
      c = in.ScenarioColors[static_cast<size_t>(s)];
      return true;
    };
  AppendTableRows(grid, text, rowsOut);
  if (rows >= 1 && n >= 1) {
    grid.SetRow(1);
    grid.SetCol(1);
  }
  for (int32_t c = 1; c <= n; ++c) {
    grid.SetTextMatrix(0, c, headers[static_cast<size_t>(c - 1)]);
    grid.SetColWidth(c, static_cast<GridTwips>(form.GetGridColumnWidth(grid, static_cast<int16_t>(c), false)));
  }
  if (multi) ApplyObjectOutline(grid, n);
  LabelColumnLayout label;
  label.Header = TableCornerText(form, language, timeStep, TableLangText(language, 2, "Jct"));
  label.Outline = multi;
  label.OutlineWidth = tablesize::NarrowOutlineBar;
  label.WrapHeaders = true;
  LayoutLabelColumn(grid, form, label);
  for (int32_t c = 1; c <= n; ++c) {
    grid.SetFixedAlignment(c, gridalign::CenterTop);
    grid.SetColAlignment(c, textColumn[static_cast<size_t>(c - 1)] ? gridalign::LeftBottom : gridalign::RightBottom);
  }
}

}  // namespace korvi
