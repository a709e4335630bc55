// Presentation helpers of the junction type classes.

#include "model/junctions/fittings/jct_type_text.h"

#include <algorithm>

#include "common/controls/edit_grid_rows.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_type.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi {

std::string JctNumText(float value) { return SingleToText(value); }

std::string JctNumUnits(float value, std::string_view units) {
  return SingleToText(value) + " " + std::string(units);
}

std::string JctJoinNumbers(const std::vector<float>& values) {
  const std::string sep = DecimalSymbol() == "," ? ":" : ",";
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += sep;
    text += SingleToText(values[i]);
  }
  return text;
}

std::string JctOptimizationLevelName(int16_t level) {
  switch (level) {
    case 5: return "Optimized";
    case 3: return "Cost in Objective";
    case 2: return "Cost Report Only";
    default: return "None";
  }
}

void AddJctOptimizationLines(OneBased<std::string>& lines, int16_t level, const std::string& costDBDesc) {
  lines.Add("Optimization Level= " + JctOptimizationLevelName(level));
  if (level == 5 || level == 3 || level == 2) lines.Add("Cost Database= " + costDBDesc);
}

void AddJctAreaGridRows(Grid& grid, const JctBaseArea& area, int16_t baseAreaRow, int16_t cdaRow) {
  const int16_t bt = area.BaseAreaType();
  if (bt >= 0 && bt <= 5) {
    const std::string value = (bt == 2 || bt == 3) ? JctNumUnits(area.BaseAreaValue(), area.BaseAreaUnits())
                                                   : area.PipeBaseText(false);
    AddEditGridRow(grid, area.BaseLabel(), value, 0, baseAreaRow, "");
  }
  AddEditGridRow(grid, "CdA",
                 IsSpecified(area.RestrictedAreaUnits()) ? JctNumUnits(area.RestrictedArea(), area.RestrictedAreaUnits())
                                                         : std::string("Unspecified"),
                 0, cdaRow, "");
}

void AddJctAreaPopUpLines(OneBased<std::string>& lines, const JctBaseArea& area, bool full, bool trimCdAUnits) {
  const int16_t bt = area.BaseAreaType();
  if (full || bt == 2 || bt == 3) {
    if (bt == 2 || bt == 3) {
      lines.Add(area.BaseLabel() + "= " + JctNumUnits(area.BaseAreaValue(), area.BaseAreaUnits()));
    } else if (bt >= 0 && bt <= 5) {
      lines.Add("Base Area= " + area.PipeBaseText(false));
    }
  }
  if (IsSpecified(area.RestrictedAreaUnits())) {
    const std::string units = trimCdAUnits ? TrimSpaces(area.RestrictedAreaUnits()) : area.RestrictedAreaUnits();
    lines.Add("CdA= " + JctNumUnits(area.RestrictedArea(), units));
  } else if (full) {
    lines.Add("CdA= Unspecified");
  }
}

void MDBaseAreaCells(std::string& row, const JctBaseArea& area) {
  const int16_t bt = area.BaseAreaType();
  if (bt == 2 || bt == 3) {
    MDCell(row, JctNumText(area.BaseAreaValue()));
    MDCell(row, TrimSpaces(area.BaseAreaUnits()));
  } else {
    MDCell(row, area.PipeBaseText(true));
    MDCell(row, "");
  }
}

void MDCdACells(std::string& row, const JctBaseArea& area) {
  if (IsSpecified(area.RestrictedAreaUnits())) {
    MDCell(row, JctNumText(area.RestrictedArea()));
    MDCell(row, TrimSpaces(area.RestrictedAreaUnits()));
  } else {
    MDCell(row, "");
    MDCell(row, "");
  }
}

void AdjustJctElevationRows(Grid& grid) {
  for (int32_t r = grid.Rows() - 1; r >= 0; --r) {
    if (grid.Cols() <= 3) break;
    const std::string& name = grid.TextMatrix(r, 3);
    if (name == "Inlet Elevation") {
      grid.SetTextMatrix(r, 3, "Elevation");
    } else if (name == "Outlet Elevation") {
      grid.RemoveItem(r);
    }
  }
}

void AddJctListGridRow(const CJctType& type, Grid& grid, std::string_view name, std::string_view value,
                       int16_t code) {
  JctModelContext* ctx = type.Context();
  if (ctx != nullptr) ctx->CurrentJctEditAction[3] = "Replace With";
  AddEditGridRow(grid, name, value, 3, code, "Replace With");
}

int16_t JctListGridAction(const CJctType& type) {
  const JctModelContext* ctx = type.Context();
  return GetJctEditActionFromText(ctx != nullptr ? ctx->CurrentJctEditAction[3] : std::string("Replace With"));
}

bool JctGridRowTicked(const Grid& grid, int32_t row) { return grid.CellChecked(row, 1) == gridcheck::Checked; }

std::string MDTwoLines(std::string_view first, std::string_view second) {
  return std::string(first) + "\r\n" + std::string(second);
}

void MDHeaderColumn(Grid& grid, int16_t& column, std::string_view text, MDAlign align) {
  ++column;
  if (column >= grid.Cols()) grid.SetCols(column + 1);
  grid.SetCol(column);
  grid.SetText(text);
  int a = gridalign::LeftCenter;
  if (align == MDAlign::Centre) a = gridalign::CenterCenter;
  if (align == MDAlign::Right) a = gridalign::RightCenter;
  grid.SetColAlignment(column, a);
}

void MDCell(std::string& row, std::string_view text) {
  row += '\t';
  row += text;
}

void MDSelectionItem(ListControl& list, int16_t& position, std::string_view text, int16_t id) {
  ++position;
  int at = position;
  if (at < 0 || at > list.ListCount()) at = list.ListCount();
  list.AddItem(std::string(text), at);
  list.SetItemData(list.NewIndex(), id);
}

void MDMarkSelection(ListControl& list, const std::vector<int16_t>& chosen) {
  auto* box = dynamic_cast<ListBox*>(&list);
  if (box == nullptr) return;
  for (int i = 0; i < list.ListCount(); ++i) {
    const auto id = static_cast<int16_t>(list.ItemData(i));
    if (std::find(chosen.begin(), chosen.end(), id) != chosen.end()) box->SetSelected(i, true);
  }
}

}  // namespace korvi
