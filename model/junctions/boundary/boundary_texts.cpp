// Texts and grid helpers shared by the boundary junction types.

#include "model/junctions/boundary/boundary_texts.h"

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_type.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi::boundary {

std::string OptimizationLevelText(int16_t level) {
  switch (level) {
    case 5:
      return "Optimized";
    case 3:
      return "Cost in Objective";
    case 2:
      return "Cost Report Only";
    default:
      return "None";
  }
}

std::string NumberText(float value) { return SingleToText(value); }

std::string ValueWithUnitsText(float value, const std::string& units) {
  if (!IsSpecified(units)) return "Unspecified";
  return NumberText(value) + " " + units;
}

bool DataSetVaries(const CRawDataSet* data) { return data != nullptr && data->YDataVaries(1); }

void WriteMDHeaderColumn(Grid& grid, int16_t& gridCol, std::string_view header, int alignment) {
  ++gridCol;
  grid.SetCol(gridCol);
  grid.SetText(header);
  grid.SetColAlignment(gridCol, alignment);
  grid.SetFixedAlignment(gridCol, kAlignHeader);
}

void AppendMDCell(std::string& clipString, std::string_view cell) {
  clipString += '\t';
  clipString += cell;
}

void AppendMDValueWithUnits(std::string& clipString, float value, const std::string& units) {
  if (IsSpecified(units)) {
    AppendMDCell(clipString, NumberText(value));
    AppendMDCell(clipString, TrimSpaces(units));
  } else {
    AppendMDCell(clipString, "");
    AppendMDCell(clipString, "");
  }
}

void AddMDSelectionItem(ListControl& list, int16_t& insertLineNum, const std::string& label, int16_t id) {
  ++insertLineNum;
  // A position past the end appends (the common items may be fewer).
  const int at = insertLineNum <= list.ListCount() ? insertLineNum : -1;
  list.AddItem(label, at);
  list.SetItemData(list.NewIndex(), id);
}

void MarkChosenMDItems(ListControl& list, const CJctType& type) {
  auto* box = dynamic_cast<ListBox*>(&list);
  if (box == nullptr) return;
  for (int i = 0; i < box->ListCount(); ++i) {
    if (type.MDParamIndex(static_cast<int16_t>(box->ItemData(i))) >= 1) box->SetSelected(i, true);
  }
}

void RenameElevationRows(Grid& grid) {
  for (int32_t r = grid.Rows() - 1; r >= 0; --r) {
    if (grid.TextMatrix(r, 3) == "Inlet Elevation") {
      grid.SetTextMatrix(r, 3, "Elevation");
    } else if (grid.TextMatrix(r, 3) == "Outlet Elevation") {
      grid.RemoveItem(r);
    }
  }
}

void AddGridRow(Grid& grid, std::string_view name, std::string_view value, int16_t id) {
  AddEditGridRow(grid, name, value, 0, id, {});
}

void AddGridGroup(Grid& grid, std::string_view heading) { AddEditGridHeaderRow(grid, heading, 0, 0); }

void ReportUncopiedRow(CJctCommon* owner, const std::string& rowName, const std::string& reason) {
  if (owner == nullptr) return;
  owner->AddStringToErrorArray("Junction J" + std::to_string(owner->Number()) + " - " + rowName +
                               " was not copied: " + reason + ".");
}

bool GridRowTicked(const Grid& grid, int32_t row) { return grid.CellChecked(row, 1) == gridcheck::Checked; }

}  // namespace korvi::boundary
