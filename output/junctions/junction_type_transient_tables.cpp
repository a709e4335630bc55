// The compressor and fan, valve, heat exchanger and tank tables over the
// stored steps of an extended-time run.

#include <algorithm>
#include <cstdlib>

#include "common/controls/sorted_index_lists.h"
#include "common/support/sentinels.h"
#include "common/text/display_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "output/catalogue/output_catalogue.h"
#include "output/junctions/compressor_output_values.h"
#include "output/junctions/junction_summary_tables.h"
#include "output/junctions/junction_kind_getters.h"
#include "output/junctions/junction_table_support.h"
#include "output/rows/output_rows.h"
#include "output/window/output_form.h"

namespace korvi {
namespace {

constexpr int16_t kStoredSolutionStatus = 60;
constexpr int16_t kStoredSpecialCondition = 61;

std::string Trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

//! One row object of a transient table.
struct RowObject {
  int16_t Signed = 0;    //!< o_r: index in Junctions, negative for a second outlet
  int16_t Junction = 0;  //!< j_r
  int32_t MapRow = 0;    //!< the row's own map row (valves), else the reference row
  int32_t RefRow = 0;    //!< m_r: the junction's first map row in the active scenario
  std::string Label;     //!< L_r
};

bool MarksLine(JunctionSummaryKind kind, int16_t special, int16_t signedIndex) {
  if (kind != JunctionSummaryKind::Valve) return special == 1 || special == 2;
  return special == 1 || (special == 3 && signedIndex >= 1) || (special == 4 && signedIndex < 0);
}

}  // namespace

TableBuildReport BuildJunctionTypeTransientTable(JunctionSummaryInputs& in, JunctionSummaryKind kind) {
  TableBuildReport out;
  const JunctionSummaryKindInfo& info = SummaryKindInfo(kind);
  JunctionOutputContext& ctx = *in.Context;
  OutputForm& form = *in.Form;
  const JunctionSummarySettings& settings = in.Of(kind);
  const JunctionCollection* jcts = ctx.Pipe->Junctions;
  if (!settings.Show || jcts == nullptr) return out;
  if (kind == JunctionSummaryKind::Valve) {
    const int32_t count =
        jcts->JunctionTypeCount(JctTypeNum::Valve) + jcts->JunctionTypeCount(JctTypeNum::ControlValve) +
        jcts->JunctionTypeCount(JctTypeNum::CheckValve) + jcts->JunctionTypeCount(JctTypeNum::ReliefValve) +
        2 * jcts->JunctionTypeCount(JctTypeNum::ThreeWayValve);
    if (count == 0) return out;
  } else if (jcts->JunctionTypeCount(info.JctType) == 0) {
    return out;
  }

  // Columns (the compressor table leaves out the options that are off).
  OutputParamArray& params = ctx.Pipe->Catalogues->*info.TransientParams;
  const std::vector<int16_t> columns = TableColumnList(params, settings.TransientOrder, [&](int16_t p) {
    return kind == JunctionSummaryKind::Compressor && p >= 12 && p <= 14 && !IsCompressorTransientOptionOn(p);
  });
  const auto k = static_cast<int32_t>(columns.size());

  // Row objects: the active scenario's rows of the valve map, or the shown
  // junctions of the type in number order.
  const OutputScenarioSet& sc = ctx.Pipe->Scenarios();
  const int16_t current = sc.CurrentScenario;
  const CMSOutput* map = jtable::MapOf(ctx, info.GridType);
  std::vector<RowObject> objects;
  auto labelOf = [&](int16_t index) { return std::to_string(ctx.Jct(index).Number()); };
  if (kind == JunctionSummaryKind::Valve) {
    for (int32_t r = 1; map != nullptr && r <= map->NumItems(); ++r) {
      if (sc.MultiScenario() && map->ScenIndex(r) != current) continue;
      const int16_t live =
          static_cast<int16_t>(std::abs(sc.MultiScenario() ? map->CurrentScenarioObjIndex(r) : map->ObjIndex(r)));
      if (!jtable::IsLiveJunction(ctx, live)) continue;
      RowObject o;
      o.Junction = live;
      o.Signed = static_cast<int16_t>(map->ObjIndex(r) < 0 ? -live : live);
      o.MapRow = r;
      o.RefRow = map->GetRowFromTag(ctx.Jct(live).Number(), current);
      o.Label = labelOf(live);
      objects.push_back(std::move(o));
    }
  } else {
    for (size_t v = 1; v <= in.JctIndexByNumber.Count(); ++v) {
      const int16_t index = in.JctIndexByNumber[v];
      if (!jtable::IsLiveJunction(ctx, index)) continue;
      const CJctCommon& j = ctx.Jct(index);
      if (j.JctType != info.JctType || j.ShowInOutput == 0) continue;
      RowObject o;
      o.Junction = index;
      o.Signed = o.Junction;
      o.RefRow = map != nullptr ? map->GetRowFromTag(j.Number(), current) : 0;
      o.MapRow = o.RefRow;
      o.Label = labelOf(o.Junction);
      objects.push_back(std::move(o));
    }
  }
  Grid& grid = *form.GRD_Summary(info.TransientGrid);
  TabControl& strip = form.TBS_OutputGeneral;
  const auto n = static_cast<int64_t>(objects.size());
  if (n == 0) {
    grid.SetVisible(false);
    return out;
  }

  RunTableStep(out, strip, info.TransientKey, grid, [&] {
    const StoredStepRows steps = OverTimeRows(form.Environment().TransientControl);
    const int64_t last = steps.LastStep;
    const int64_t interval = steps.Interval;
    const int64_t perRow = steps.PerObject;
    const int64_t lines = n * perRow;
    if (lines + 1 > INT32_MAX) throw std::length_error("too many lines");
    auto lineOf = [&](int64_t r, int64_t step) { return steps.RowOf(r, step); };  // 0-based

    HeldGridNotices held(grid);
    grid.SetRows(1);
    grid.SetVisible(false);
    grid.SetCols(k + 1);
    grid.SetEnabled(true);
    std::vector<std::string> text(static_cast<size_t>(lines));
    // The stored solution status of each line (the junctions' own
    // status is left as the run left it).
    std::vector<int16_t> status(static_cast<size_t>(lines), 0);

    OneBased<int16_t> list(static_cast<size_t>(n));
    for (int64_t r = 0; r < n; ++r) list[static_cast<size_t>(r + 1)] = objects[static_cast<size_t>(r)].Signed;
    const int32_t mapRows = map != nullptr ? map->NumItems() : 0;
    for (int64_t step = 0; step <= last; step += interval) {
      const auto t = static_cast<int32_t>(step);
      for (int64_t r = 0; r < n; ++r)
        status[static_cast<size_t>(lineOf(r, step))] = GetStoredStateValue(
            ctx.Pipe->Rows, info.GridType, objects[static_cast<size_t>(r)].MapRow, kStoredSolutionStatus, t);
      for (int16_t p : columns) {
        const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
        if (param != nullptr && param->TextOnlyOutput) {
          if (kind == JunctionSummaryKind::Valve) {
            OneBased<std::string> texts(static_cast<size_t>(mapRows));
            OneBased<int16_t> mapList(static_cast<size_t>(mapRows));
            for (int32_t m = 1; m <= mapRows; ++m) mapList[static_cast<size_t>(m)] = map->ObjIndex(m);
            jtable::KindTexts(ctx, kind, mapRows, mapList, texts, p, -1, t);
            for (int64_t r = 0; r < n; ++r) {
              const int32_t m = objects[static_cast<size_t>(r)].MapRow;
              text[static_cast<size_t>(lineOf(r, step))] +=
                  (texts.Valid(m) ? texts[static_cast<size_t>(m)] : std::string()) + '\t';
            }
          } else {
            OneBased<std::string> texts(static_cast<size_t>(n));
            jtable::KindTexts(ctx, kind, static_cast<int32_t>(n), list, texts, p, 0, t);
            for (int64_t r = 0; r < n; ++r)
              text[static_cast<size_t>(lineOf(r, step))] += texts[static_cast<size_t>(r + 1)] + '\t';
          }
          continue;
        }
        OneBased<double> values(static_cast<size_t>(n));
        for (int64_t r = 1; r <= n; ++r) values[static_cast<size_t>(r)] = UndefinedValue(UndefinedKind::NotApplicable);
        if (param != nullptr)
          jtable::KindValues(ctx, kind, static_cast<int32_t>(n), list, values, p, param->Units, 0, t, false);
        const auto cells = OverTimeColumnCells(ctx, values, in.NumberFormat, [&](int32_t row) {
          return status[static_cast<size_t>(lineOf(row - 1, step))] != 0;
        });
        for (int64_t r = 0; r < n; ++r)
          text[static_cast<size_t>(lineOf(r, step))] += cells[static_cast<size_t>(r)] + '\t';
      }
    }

    // The tab, once.
    bool hasTab = false;
    for (int i = 0; i < strip.Tabs(); ++i) hasTab = hasTab || strip.TabKey(i) == info.TransientKey;
    if (!hasTab) strip.AddTab(jtable::Lang(ctx, info.CaptionGroup, info.TransientCaption), info.TransientKey);

    grid.Clear();
    grid.SetTag(OutputForm::GridTagSummary(static_cast<int16_t>(info.TransientGrid)));
    grid.SetRows(1);
    grid.SetRowHeight(0, tablesize::DataRow);
    grid.SetCols(k + 1);
    grid.SetOutlineCol(0);
    const std::string symbol = Trimmed(in.Symbols.Junction);
    for (int64_t r = 0; r < n; ++r) {
      const RowObject& o = objects[static_cast<size_t>(r)];
      for (int64_t step = 0; step <= last; step += interval) {
        const auto t = static_cast<int32_t>(step);
        const int16_t special =
            GetStoredStateValue(ctx.Pipe->Rows, info.GridType, o.RefRow, kStoredSpecialCondition, t);
        const std::string mark = MarksLine(kind, special, o.Signed) ? symbol : std::string();
        std::string line = mark + o.Label + " " + Parenthesize(form.CurrentTimeText(t, false));
        line += '\t';
        std::string& cells = text[static_cast<size_t>(lineOf(r, step))];
        if (!cells.empty()) cells.pop_back();  // the closing tab adds no cell
        line += cells;
        grid.AddItem(line);
        const auto g = static_cast<int32_t>(lineOf(r, step) + 1);
        grid.SetRowHeight(g, tablesize::DataRow);
        grid.SetRowData(g, o.Signed);
        grid.SetRowOutlineLevel(g, step == 0 ? 0 : 1);
        grid.SetIsNode(g, step == 0);
      }
    }
    for (int64_t r = 1; r < n; ++r) DrawRowTopLine(grid, static_cast<int32_t>(r * perRow + 1), k);
    if (grid.Rows() <= 1) {
      DropTable(strip, info.TransientKey, grid);
      return;
    }
    SetParameterColumnHeaders(grid, form, params, columns, in.WrapHeaders);
    SetParameterColumnFormats(grid, params, columns, ctx.Pipe->UnitPrefs);
    LabelColumnLayout label;
    label.Header = jtable::Lang(ctx, 6, info.CornerWord) + "\r\n" + jtable::Lang(ctx, 2, "Jct") + "\r\n" +
                   Parenthesize(jtable::Lang(ctx, 2, "Time"));
    label.Outline = true;
    label.WrapHeaders = in.WrapHeaders;
    label.LabelAlignment = gridalign::CenterBottom;
    LayoutLabelColumn(grid, form, label);
    grid.SetColAlignment(0, gridalign::CenterBottom);
    grid.Outline(0);
  });
  return out;
}

}  // namespace korvi
