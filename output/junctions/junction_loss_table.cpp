// The Junction Loss Table: one row per connection of each junction whose
// stagnation pressure loss differs from pipe to pipe.

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/controls/sorted_index_lists.h"
#include "model/junctions/fittings/jct_tee_wye.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/junctions/junction_state.h"
#include "output/junctions/junction_tables_a.h"
#include "output/pipes/pipe_result_services.h"
#include "output/window/output_form.h"
#include "platform/controls/tab_control.h"
#include "platform/grid.h"
#include "units/unit_converter.h"

namespace korvi {
namespace {

constexpr int16_t kLossParam = 6;
constexpr int16_t kLossFactorParam = 38;
constexpr int16_t kSimpleNoLoss = 2;

bool Shown(const JunctionTableInputs& in, int16_t paramId) {
  for (int16_t p : in.JctDataOrder)
    if (p == paramId) return true;
  return false;
}

//! The junction's losses differ per pipe: three or more pipes, a branch
//! with boundary flow, or a spray discharge, assigned pressure or tank with
//! two or more pipes; and not every connection loss zero (a tee or wye
//! with a loss model is listed with zero losses).
bool HasLossRows(const JunctionOutputContext& ctx, int16_t index, const CJctCommon& j) {
  const int16_t n = j.NumberOfPipes();
  const int16_t type = j.JctType;
  const bool many = n >= 3 || (type == JctTypeNum::Branch && std::fabs(j.FlowJct) > 1e-8) ||
                    ((type == JctTypeNum::Spray || type == JctTypeNum::PressureKnown ||
                      type == JctTypeNum::Tank) &&
                     n >= 2);
  if (!many) return false;
  if (!JunctionEndLossesAllZero(ctx, index)) return true;
  if (type != JctTypeNum::TeeWye) return false;
  const CJctTeeWye* tee = j.JTeeWye();
  return tee != nullptr && tee->LossType() != kSimpleNoLoss;
}

}  // namespace

void BuildJunctionLossTable(JunctionTableInputs& in) {
  OutputForm& form = *in.Form;
  JunctionOutputContext& ctx = *in.Context;
  PipeOutputContext& pctx = *ctx.Pipe;
  const CLanguage* language = pctx.Language;
  Grid& grid = form.GRD_JunctionLoss;
  const OutputParamArray& params = pctx.Catalogues->JctOutputParams;

  // Columns: Jct, pipe, direction, then the loss and K columns shown.
  int32_t cols = 3;
  int32_t lossCol = 0, kCol = 0;
  std::string lossUnits;
  if (Shown(in, kLossParam) && params.Valid(kLossParam)) {
    lossCol = cols++;
    lossUnits = params[kLossParam].Units;
  }
  if (Shown(in, kLossFactorParam) && params.Valid(kLossFactorParam)) kCol = cols++;

  grid.SetVisible(false);
  grid.Clear();
  grid.SetRows(1);
  grid.SetCols(cols);
  grid.SetRowHeight(0, tablesize::HeaderPlain);

  const std::string in_ = TableLangText(language, 2, "In");
  const std::string out_ = TableLangText(language, 2, "Out");
  const ColumnNumberStyle style{in.NumberFormat, language, false};
  {
    HeldGridNotices held(grid);
    for (size_t i = 1; i <= in.JctIndexByNumber.Count(); ++i) {
      const int16_t index = in.JctIndexByNumber[i];
      if (index < 1 || index > ctx.JunctionCount()) continue;
      const CJctCommon& j = ctx.Jct(index);
      if (j.ShowInOutput == 0) continue;
      if (!HasLossRows(ctx, index, j)) continue;
      // A junction with fixed slots lists its occupied slots only.
      const bool fixedSlots = JctTypeHasThreeSlots(j.JctType);
      const int16_t slots = fixedSlots ? int16_t{3} : j.NumberOfPipes();
      bool first = true;
      for (int16_t s = 1; s <= slots; ++s) {
        const int16_t signedIndex = j.PipeIndexSigned(s);
        const auto p = static_cast<int16_t>(std::abs(signedIndex));
        if (p < 1 || p > pctx.PipeCount()) continue;
        if (lossCol == 0 && kCol == 0) continue;
        const CPipe& pipe = pctx.Pipe(p);
        const bool entering = signedIndex > 0;
        const OneBased<float>& losses =
            entering ? pctx.EndQuantities.JunctionDPAtPipeOutlet : pctx.EndQuantities.JunctionDPAtPipeInlet;
        const float loss = losses.Valid(p) ? losses[static_cast<size_t>(p)] : 0.0f;
        std::string line = first ? std::to_string(j.Number()) : std::string();
        line += "\tP" + std::to_string(pipe.Number()) + '\t' + (entering ? in_ : out_);
        if (lossCol > 0) {
          const double v = pctx.Units ? pctx.Units->ConvertPressure(loss, "", lossUnits) : loss;
          line += '\t' + ColumnNumberFormat::LoneValue(v, style);
        }
        if (kCol > 0) {
          const double k = pctx.Services ? pctx.Services->JunctionLossByType(index, p, pipe.OutputFlowPipe) : 0.0;
          line += '\t' + ColumnNumberFormat::LoneValue(k, style);
        }
        grid.AddItem(line);
        const int32_t r = grid.Rows() - 1;
        grid.SetRowHeight(r, tablesize::DataRow);
        if (first) {
          grid.SetCellBackColor(r, 0, colors::ButtonFace);
          if (r > 1)
            for (int32_t c = 0; c < cols; ++c) grid.SetCellBorder(r, c, r, c, CellBorder{colors::Black, 0, 2, 0, 0});
        } else {
          grid.SetCellBackColor(r, 0, colors::WindowBackground);
        }
        first = false;
      }
    }
  }

  if (grid.Rows() <= 1) {
    grid.SetVisible(false);
    RemoveTabByKey(form.TBS_OutputJunctions, jcttab::Loss);
    return;
  }
  HeldGridNotices held(grid);
  grid.SetTag(OutputForm::GridTagJctMultiLoss());
  const std::string pipeWord = TableLangText(language, 2, "Pipe");
  const std::string headers[3] = {TableLangText(language, 2, "Jct"), pipeWord + "\r\n#",
                                  pipeWord + "\r\n" + TableLangText(language, 2, "Dir.")};
  for (int32_t c = 0; c < cols; ++c) {
    if (c < 3) {
      grid.SetTextMatrix(0, c, headers[c]);
      grid.SetColAlignment(c, gridalign::CenterBottom);
    } else {
      grid.SetTextMatrix(0, c, params[c == lossCol ? kLossParam : kLossFactorParam].HeaderText());
      grid.SetColAlignment(c, gridalign::RightBottom);
    }
    grid.SetFixedAlignment(c, gridalign::CenterTop);
    grid.SetColWidth(c, static_cast<GridTwips>(form.GetGridColumnWidth(grid, static_cast<int16_t>(c), false)));
  }
}

}  // namespace korvi
