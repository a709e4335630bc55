// The Pipe Heat Transfer Table: wall, insulation, fluid and ambient
// temperatures at the pipe ends from the stored wall temperature profiles.

#include <algorithm>

#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_wall_ht.h"
#include "output/pipes/pipe_tables.h"
#include "output/window/output_form.h"
#include "platform/grid.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"

namespace korvi {
namespace {

std::string Translated(const CLanguage* language, int32_t group, std::string_view text) {
  return language ? language->GetLangString(group, text) : std::string(text);
}

std::string Trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

//! Where a temperature parameter is read: the end (false inlet, true
//! outlet), the resistance k whose order gives the node (0: the fluid),
//! whether the inner surface (order - 1) is meant.
struct WallPoint {
  bool Outlet = false;
  int16_t Resistance = 0;
  bool Inner = false;
};

bool WallPointOf(int16_t p, WallPoint& w) {
  switch (p) {
    case 2: w = {false, 0, false}; return true;
    case 8: w = {true, 0, false}; return true;
    case 3: w = {false, 2, true}; return true;
    case 9: w = {true, 2, true}; return true;
    case 4: w = {false, 2, false}; return true;
    case 10: w = {true, 2, false}; return true;
    case 15: w = {false, 3, true}; return true;
    case 18: w = {true, 3, true}; return true;
    case 5: w = {false, 3, false}; return true;
    case 11: w = {true, 3, false}; return true;
    case 16: w = {false, 4, true}; return true;
    case 19: w = {true, 4, true}; return true;
    case 6: w = {false, 4, false}; return true;
    case 12: w = {true, 4, false}; return true;
    case 17: w = {false, 5, true}; return true;
    case 20: w = {true, 5, true}; return true;
    case 7: w = {false, 5, false}; return true;
    case 13: w = {true, 5, false}; return true;
    case 14: w = {false, 6, false}; return true;
    default: return false;
  }
}

double WallTemperature(const PipeOutputContext& ctx, const CPipe& pipe, const WallPoint& w, bool known,
                       const std::string& units) {
  const double na = UndefinedValue(UndefinedKind::NotApplicable);
  if (!known) return na;
  const CPipeWallHT* wall = pipe.PipeWallHT();
  const int32_t axial = w.Outlet && wall ? wall->NumSections() : 0;
  int16_t node = 0;
  if (w.Resistance > 0) {
    const int16_t order = pipe.HTResistanceOrder(w.Resistance);
    // An insulation layer whose outer surface holds no value is not applied.
    if (w.Inner && w.Resistance >= 3 && (!wall || wall->TempProfile(order, axial) < 0.0)) return na;
    node = static_cast<int16_t>(w.Inner ? order - 1 : order);
  }
  if (pipe.HeatTransferModel() != 2 || !wall) return na;
  const int16_t status = pipe.SolutionStatus;
  if (status == 8 || (status == 10 && !w.Outlet) || (status == 9 && w.Outlet))
    return UndefinedValue(UndefinedKind::NoSolution);
  const double t = wall->TempProfile(node, axial);
  if (t < 0.0) return na;
  if (!ctx.Units) return t;
  return static_cast<double>(ctx.Units->ConvertTemperature(static_cast<float>(t), "", units));
}

}  // namespace

void GetPipeHeatTransferTextValues(PipeOutputContext& ctx, OneBased<std::string>& values, int16_t p,
                                   int16_t pipeIndex) {
  if (p != 1) return;
  const int32_t first = pipeIndex > 0 ? pipeIndex : 1;
  const int32_t last = pipeIndex > 0 ? pipeIndex : ctx.PipeCount();
  for (int32_t i = first; i <= last; ++i)
    if (values.Valid(i)) values[static_cast<size_t>(i)] = ctx.Pipe(static_cast<int16_t>(i)).Name();
}

void GetPipeWallTemperatureValues(PipeOutputContext& ctx, OneBased<double>& values, int16_t p,
                                  const std::string& units, int16_t pipeIndex) {
  WallPoint w;
  const bool known = WallPointOf(p, w);
  const int32_t first = pipeIndex > 0 ? pipeIndex : 1;
  const int32_t last = pipeIndex > 0 ? pipeIndex : ctx.PipeCount();
  for (int32_t i = first; i <= last; ++i)
    if (values.Valid(i))
      values[static_cast<size_t>(i)] = WallTemperature(ctx, ctx.Pipe(static_cast<int16_t>(i)), w, known, units);
}

void BuildPipeHeatTransferTable(PipeTableInputs& in, bool rebuild) {
  OutputForm& form = *in.Form;
  PipeOutputContext& ctx = *in.Context;
  const CLanguage* language = ctx.Language;
  if (in.HeatTransferDataOrder.empty()) return;
  Grid& grid = form.GRD_PipeHeatTransfer;
  TabControl& strip = form.TBS_OutputPipes;
  OutputParamArray& params = ctx.Catalogues->PipeHeatTransferParams;
  std::vector<int16_t> columns;
  for (int16_t p : in.HeatTransferDataOrder) {
    if (columns.size() >= 20) break;
    columns.push_back(p);
    if (params.Valid(p)) params[static_cast<size_t>(p)].GridColumn = static_cast<int16_t>(columns.size());
  }
  const auto n = static_cast<int32_t>(columns.size());

  std::vector<int16_t> shown, hidden;
  std::vector<std::string> labels;
  for (const auto& [number, index] : in.PipeNumbers) {
    const auto i = static_cast<int16_t>(index);
    if (i < 1 || i > ctx.PipeCount()) continue;
    const CPipe& pipe = ctx.Pipe(i);
    if (pipe.ShowInOutput == 0) {
      hidden.push_back(i);
      continue;
    }
    std::string label = std::to_string(pipe.Number());
    if (pipe.SpecialConditionSolver == 1) label = Trimmed(in.SpecialConditionSymbol) + label;
    shown.push_back(i);
    labels.push_back(std::move(label));
  }
  grid.SetVisible(false);
  grid.SetRows(1);
  if (shown.empty()) {
    grid.SetHeight(225);
    grid.SetEnabled(false);
    return;
  }
  grid.SetCols(n + 1);
  grid.SetEnabled(true);
  if (rebuild) {
    const int t = strip.AddTab(Translated(language, 2, "Heat Transfer"), pipetab::HeatTransfer);
    strip.SetTabTag(t, "-6");
  }

  const int count = ctx.PipeCount();
  const std::string noSolution = Translated(language, 5, "No Solution");
  std::vector<std::string> rowText(shown.size());
  for (int16_t p : columns) {
    const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
    if (param && param->TextOnlyOutput) {
      OneBased<std::string> texts(static_cast<size_t>(count));
      GetPipeHeatTransferTextValues(ctx, texts, p, 0);
      for (size_t w = 0; w < shown.size(); ++w) rowText[w] += texts[static_cast<size_t>(shown[w])] + '\t';
      continue;
    }
    OneBased<double> values(static_cast<size_t>(count));
    GetPipeWallTemperatureValues(ctx, values, p, param ? param->Units : std::string(), 0);
    for (int16_t i : hidden) values[static_cast<size_t>(i)] = UndefinedValue(UndefinedKind::SeeGeneral);
    const ColumnNumberFormat format(values, count, {in.NumberFormat, language, false});
    for (size_t w = 0; w < shown.size(); ++w) {
      const double v = values[static_cast<size_t>(shown[w])];
      const std::string cell =
          IsUndefinedCell(v) && ctx.Pipe(shown[w]).SolutionStatus != 0 ? noSolution : format.Text(v);
      rowText[w] += cell + '\t';
    }
  }

  grid.SetRedraw(false);
  grid.SetTag(OutputForm::GridTagPipeHeatTransfer());
  for (size_t w = 0; w < shown.size(); ++w) grid.AddItem(labels[w] + '\t' + rowText[w]);
  SetParameterColumnHeaders(grid, form, params, columns, in.WrapHeaders);
  grid.SetColData(0, 0);
  grid.SetTextMatrix(0, 0, Translated(language, 2, "Pipe"));
  grid.SetRowHeight(0, in.WrapHeaders ? 625 : 425);
  const auto rows = static_cast<int32_t>(shown.size());
  for (int32_t r = 1; r <= rows; ++r) grid.SetRowHeight(r, 225);
  grid.SetCell(CellProp::Alignment, 1, 0, rows, 0, gridalign::CenterBottom);
  grid.SetColWidth(0, static_cast<GridTwips>(form.GetGridColumnWidth(grid, 0, false)));
  grid.SetFixedAlignment(0, gridalign::CenterCenter);
  grid.SetColAlignment(0, gridalign::CenterCenter);
  SetParameterColumnFormats(grid, params, columns, ctx.UnitPrefs);
  grid.SetRedraw(true);
}

}  // namespace korvi
