// The Junction Deltas table: differences of one result between two junctions.

#include "output/junctions/junction_deltas_table.h"

#include <algorithm>
#include <cstdlib>

#include "common/controls/sorted_index_lists.h"
#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_table_support.h"
#include "output/window/output_form.h"

namespace korvi {
namespace {

constexpr int kDeltaGrid = 9;

int16_t OutletParameter(int16_t inlet) {
  switch (inlet) {
    case 1: return 2;
    case 3: return 4;
    case 12: return 13;
    case 14: return 15;
    case 36: return 51;
    default: return 0;
  }
}

std::string Trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

}  // namespace

std::string JunctionDeltaTypeText(int16_t parameter) {
  if (parameter == 12) return "dTs";
  return GetJctDeltaKindText(parameter);
}

float GetJunctionDeltaValue(JunctionOutputContext& ctx, const JctDeltaItem& entry, int16_t signedNumber) {
  const JunctionCollection* jcts = ctx.Pipe->Junctions;
  const int16_t param = signedNumber > 0 ? entry.Parameter : OutletParameter(entry.Parameter);
  const int16_t index =
      jcts != nullptr ? jcts->GetJctIndexFromNumber(static_cast<int16_t>(std::abs(signedNumber))) : int16_t{0};
  if (!jtable::IsLiveJunction(ctx, index)) return UndefinedValueSingle(UndefinedKind::NotApplicable);
  OneBased<double> values(static_cast<size_t>(ctx.JunctionCount()));
  for (size_t i = 1; i <= values.Count(); ++i) values[i] = UndefinedValue(UndefinedKind::NotApplicable);
  GetJunctionOutputValues(ctx, values, param, Trimmed(entry.Units), index, true, -1, false, 3);
  return static_cast<float>(values[static_cast<size_t>(index)]);
}

TableBuildReport BuildJunctionDeltasTable(JunctionSummaryInputs& in, const JctDeltaList& deltas) {
  TableBuildReport out;
  const auto count = static_cast<int32_t>(deltas.Count());
  if (count == 0) return out;
  OutputForm& form = *in.Form;
  JunctionOutputContext& ctx = *in.Context;
  Grid& grid = *form.GRD_Summary(kDeltaGrid);
  TabControl& strip = form.TBS_OutputGeneral;
  // The table's own digits: at most 5, the settings left as they are.
  OutputPrefsRecord format = in.NumberFormat;
  format.Digits = std::min<int16_t>(format.Digits, 5);
  const std::string na = jtable::NotApplicable(ctx);

  RunTableStep(out, strip, gentab::JunctionDeltas, grid, [&] {
    strip.AddTab(jtable::Lang(ctx, 5, "Junction Deltas"), gentab::JunctionDeltas);
    HeldGridNotices held(grid);
    grid.Clear();
    grid.SetTag("Junction Deltas");
    grid.SetCols(5);
    grid.SetRows(count + 1);
    for (int32_t r = 0; r <= count; ++r) grid.SetRowHeight(r, tablesize::DataRow);
    grid.SetRowHeight(0, tablesize::HeaderPlain);
    static const char* const headers[5][2] = {
        {"Parameter", "Type"}, {"From", "Jct"}, {"To", "Jct"}, {"Parameter", "Value"}, {"Parameter", "Units"}};
    static const int aligns[5] = {gridalign::CenterBottom, gridalign::CenterBottom, gridalign::CenterBottom,
                                  gridalign::RightBottom, gridalign::LeftBottom};
    for (int c = 0; c < 5; ++c) {
      grid.SetTextMatrix(0, c, jtable::Lang(ctx, 2, headers[c][0]) + "\r\n" + jtable::Lang(ctx, 2, headers[c][1]));
      grid.SetColAlignment(c, aligns[c]);
      grid.SetFixedAlignment(c, gridalign::CenterTop);
    }
    const JunctionCollection* jcts = ctx.Pipe->Junctions;
    auto junctionText = [&](int16_t signedNumber) {
      const int16_t index = jcts->GetJctIndexFromNumber(static_cast<int16_t>(std::abs(signedNumber)));
      std::string s = jtable::IsLiveJunction(ctx, index) ? ctx.Jct(index).NumberAndName(false, 1, false)
                                                         : std::to_string(std::abs(signedNumber));
      return s + "  (" + jtable::Lang(ctx, 2, signedNumber >= 1 ? "inlet" : "outlet") + ")";
    };
    const float bound = UndefinedValueSingle(UndefinedKind::NoValue, true);
    for (int32_t i = 1; i <= count; ++i) {
      const JctDeltaItem& e = deltas[static_cast<size_t>(i)];
      const float up = GetJunctionDeltaValue(ctx, e, e.FirstJct);
      const float down = GetJunctionDeltaValue(ctx, e, e.SecondJct);
      std::string value = na;
      if (up > bound && down > bound) {
        const float d = up - down;
        value = FormatOutputNumber(d, d, d, format.Digits, format);
      }
      const std::string cells[5] = {JunctionDeltaTypeText(e.Parameter), junctionText(e.FirstJct),
                                    junctionText(e.SecondJct), value, e.Units};
      for (int c = 0; c < 5; ++c) grid.SetTextMatrix(i, c, cells[c]);
      grid.SetCellAlignment(i, 0, gridalign::CenterBottom);
    }
    for (int16_t c = 1; c <= 4; ++c)
      grid.SetColWidth(c, static_cast<GridTwips>(std::lround(form.GetGridColumnWidth(grid, c, false))));
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetRowSel(1);
    grid.SetColSel(1);
  });
  return out;
}

}  // namespace korvi
