// Texts and grid helpers shared by the boundary junction types.

#include "model/junctions/boundary/boundary_texts.h"

#include <array>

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

std::string EventParameterName(int16_t code) {
  static const std::array<const char*, 26> kNames = {
      "Time Absolute",
      "Pressure Static at Pipe",
      "Pressure Stagnation at Pipe",
      "Mass Flow Rate in Pipe",
      "Volumetric Flow Rate in Pipe",
      "HGL at Pipe",
      "EGL at Pipe",
      "Compressor/Fan Speed",
      "Check Valve State",
      "Relief Valve State",
      "Control Valve State",
      "Pressure Static Diff. at Junction",
      "Pressure Stag. Diff. at Junction",
      "HGL Diff. at Junction",
      "EGL Diff. at Junction",
      "Pressure Static Diff. Between Pipes",
      "Pressure Stag. Diff. Between Pipes",
      "HGL Diff. Between Pipes",
      "EGL Diff. Between Pipes",
      "Spray Discharge Outflow",
      "",
      "",
      "Velocity in Pipe",
      "Time Difference",
      "Tank Pressure",
      "Valve Open Percent",
  };
  if (code < 0 || code >= static_cast<int16_t>(kNames.size())) return {};
  return kNames[static_cast<size_t>(code)];
}

std::string EventOperatorName(int16_t code) {
  static const std::array<const char*, 6> kNames = {"Greater Than",          "Greater Than or Equal To",
                                                     "Equal To",              "Less Than or Equal To",
                                                     "Less Than",             "State Equal To"};
  if (code < 0 || code >= static_cast<int16_t>(kNames.size())) return {};
  return kNames[static_cast<size_t>(code)];
}

std::string EventValveStateName(int16_t code, bool controlValve) {
  if (controlValve) {
    switch (code) {
      case 0:
        return "Controlling";
      case 1:
        return "Failed Open";
      case 2:
        return "Failed Closed";
      case 4:
        return "Start Failing Open";
      case 5:
        return "Start Failing Closed";
      case 6:
        return "Re-Opening to Control";
      default:
        return {};
    }
  }
  switch (code) {
    case 0:
      return "Valve Open";
    case 1:
      return "Valve Closed";
    case 3:
      return "Valve Start Opening";
    case 4:
      return "Valve Start Closing";
    default:
      return {};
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
