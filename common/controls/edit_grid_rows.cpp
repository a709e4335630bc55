#include "common/controls/edit_grid_rows.h"

#include <functional>
#include <initializer_list>

#include "common/text/display_text.h"

namespace korvi {

namespace {
const std::string kSeparator(20, '-');

std::string ListOf(std::string (*name)(int16_t), std::initializer_list<int16_t> actions) {
  std::string out;
  for (int16_t a : actions) out.append(name(a)).append("|");
  return out;
}
}  // namespace

void AddEditGridHeaderRow(Grid& grid, std::string_view text, int16_t kind, int16_t rowData) {
  grid.AddItem(std::string(text) + "\t\t\t\t");
  const int32_t r = grid.Rows() - 1;
  grid.SetIsNode(r, true);
  grid.SetCellAlignment(r, 0, gridalign::LeftCenter);
  grid.SetCellFontBold(r, 0, true);
  if (grid.Cols() > 2) grid.SetCellData(r, 2, kind);
  grid.SetCell(CellProp::BackColor, r, 0, r, grid.Cols() - 1, kEditGridHeaderColor);
  grid.SetRowData(r, rowData);
}

void AddEditGridRow(Grid& grid, std::string_view name, std::string_view value, int16_t kind, int16_t rowData,
                    std::string_view actionText) {
  // Cell by cell rather than through the tab-separated row text, so a tab
  // inside a name or value cannot shift the columns.
  grid.AddItem("");
  const int32_t r = grid.Rows() - 1;
  grid.SetTextMatrix(r, 3, name);
  grid.SetTextMatrix(r, 4, value);
  grid.SetIsNode(r, false);
  grid.SetRowOutlineLevel(r, 2);
  grid.SetCellPictureAlignment(r, 1, gridalign::CenterCenter);
  grid.SetCellChecked(r, 1, gridcheck::Unchecked);
  grid.SetCellData(r, 2, kind);
  // The colour the cell shows: its own, else the grid's background.
  bool blueBack = grid.CellBackColor(r, 4) == kEditGridValueColor;
  grid.SetCellForeColor(r, 4, blueBack ? colors::WindowText : kEditGridValueColor);
  grid.SetRowData(r, rowData);
  if (!actionText.empty()) grid.SetTextMatrix(r, 2, actionText);
}

std::string GetJctEditActionText(int16_t action) {
  switch (action) {
    case 0: return "Replace With";
    case 1: return "Replace All";
    case 2: return "Add";
    case 3: return "Update";
    case 4: return "Remove";
    case 5: return kSeparator;
    default: return {};
  }
}

std::string GetPipeEditActionText(int16_t action) {
  switch (action) {
    case 0: return "Replace With";
    case 1: return "Replace All";
    case 2: return "Add";
    case 3: return "Update";
    case 4: return "Remove";
    case 5: return "Data Application";
    case 9: return "Convection Data";
    case 10: return "Conductivity Data";
    case 11: return "Thickness";
    case 12: return "HT Area Ratio";
    case 13: return kSeparator;
    default: return {};
  }
}

int16_t GetJctEditActionFromText(std::string_view text) {
  return GetJctEditActionFromText(text, std::function<std::string(int16_t)>(GetJctEditActionText));
}

int16_t GetPipeEditActionFromText(std::string_view text) {
  return GetPipeEditActionFromText(text, std::function<std::string(int16_t)>(GetPipeEditActionText));
}

std::string GetJctEditActionComboList(int16_t kind, int16_t flag) {
  auto byFlag = [flag](std::initializer_list<int16_t> full) {
    if (flag == 0) return ListOf(GetJctEditActionText, full);
    if (flag == 1) return ListOf(GetJctEditActionText, {0});
    return std::string();
  };
  switch (kind) {
    case 1:
    case 3:
    case 5:
    case 6: return byFlag({0, 2, 4});
    case 2:
    case 4:
    case 7: return byFlag({0, 2});
    default: return {};
  }
}

std::string GetPipeEditActionComboList(int16_t kind, int16_t flag) {
  auto byFlag = [flag](std::initializer_list<int16_t> full) {
    if (flag == 0) return ListOf(GetPipeEditActionText, full);
    if (flag == 1) return ListOf(GetPipeEditActionText, {0});
    return std::string();
  };
  switch (kind) {
    case 1:
    case 3: return byFlag({0, 2});
    case 2:
    case 5:
    case 13: return byFlag({0, 2, 4});
    case 4: return byFlag({0, 2, 3, 4});
    case 7:
    case 9: return ListOf(GetPipeEditActionText, {1, 13, 5, 9, 12});
    case 8: return ListOf(GetPipeEditActionText, {1, 13, 5, 10, 11, 12});
    case 10:
    case 11:
    case 12: return ListOf(GetPipeEditActionText, {1, 2, 13, 5, 10, 11, 12});
    default: return {};
  }
}

std::string JoinArrayWithBars(std::span<const std::string> items, int16_t first, int16_t last) {
  std::string out;
  bool any = false;
  for (int32_t i = first; i <= last; ++i) {
    if (i < 0 || static_cast<std::size_t>(i) >= items.size()) continue;
    if (any) out += '|';
    out += items[static_cast<std::size_t>(i)];
    any = true;
  }
  return out;
}

}  // namespace korvi
