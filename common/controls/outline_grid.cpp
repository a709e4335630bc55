#include "common/controls/outline_grid.h"

#include "common/text/number_conversion.h"

namespace korvi {

// ======================================================================== filtering

void TestOutlineGridRow(const Grid& grid, int16_t mode, int16_t col, int32_t row, std::string_view filterText,
                        int32_t filterLength, int16_t& result, const FittingSourceLetters* letters) {
  switch (mode) {
    case outlinefilter::Checked:
      result = grid.CellChecked(row, col) == gridcheck::Checked ? outlinetest::Match : outlinetest::Miss;
      return;
    case outlinefilter::InUse: {
      std::string data = grid.RowDataText(row);
      std::size_t n = filterLength > 0 ? static_cast<std::size_t>(filterLength) : 0;
      if (data.substr(0, n) != filterText) return;  // neither match nor miss
      result = TextToInteger(grid.TextMatrix(row, col)) > 0 ? outlinetest::Match : outlinetest::Miss;
      return;
    }
    case outlinefilter::SourceLetter: {
      std::string letter = grid.CellDataText(row, col);
      if (letters && letter == letters->GetSourceLetterFromNumber(-999)) {
        result = outlinetest::Special;
        return;
      }
      bool occurs = !filterText.empty() && filterText.find(letter) != std::string_view::npos;
      result = occurs ? outlinetest::Match : outlinetest::Miss;
      return;
    }
    default: return;
  }
}

void FilterOutlineGridGroup(Grid& grid, int16_t mode, int16_t col, int32_t& startRow, std::string_view filterText,
                            int32_t filterLength, bool& found, const FittingSourceLetters* letters) {
  const int32_t last = grid.Rows() - 1;
  if (startRow > last || startRow < 0) return;
  const int level = grid.RowOutlineLevel(startRow);
  grid.SetRowCollapsed(startRow, gridoutline::Expanded);
  int32_t parent = -1;
  bool parentMatched = false;
  int32_t s = startRow;
  while (s <= last) {
    int lv = grid.RowOutlineLevel(s);
    if (lv == level) {
      int16_t result = outlinetest::Undecided;
      TestOutlineGridRow(grid, mode, col, s, filterText, filterLength, result, letters);
      bool matched = false;
      switch (result) {
        case outlinetest::Miss: grid.SetRowHidden(s, true); break;
        case outlinetest::Match:
          matched = true;
          found = true;
          break;
        case outlinetest::Special: matched = level == 1 && mode == outlinefilter::SourceLetter; break;
        default: break;
      }
      parent = s;
      parentMatched = matched;
      ++s;
    } else if (lv > level) {
      bool branchFound = false;
      FilterOutlineGridGroup(grid, mode, col, s, filterText, filterLength, branchFound, letters);
      if (branchFound || parentMatched) {
        found = true;
      } else if (parent >= 0) {
        grid.SetRowCollapsed(parent, gridoutline::Collapsed);
        if (level != 1) grid.SetRowHidden(parent, true);
      }
    } else {
      break;
    }
  }
  startRow = s;
}

void FilterOutlineGridRows(Grid& grid, int16_t mode, int16_t col, std::string_view filterText,
                           int32_t filterLength, const FittingSourceLetters* letters) {
  int32_t start = 1;
  bool found = false;
  bool redraw = grid.Redraw();
  grid.SetRedraw(false);
  FilterOutlineGridGroup(grid, mode, col, start, filterText, filterLength, found, letters);
  grid.SetRedraw(redraw);
}

// ======================================================================== expand and collapse

void ExpandGridOutlineBranch(int16_t state, Grid& grid, int16_t row) {
  const int level = grid.RowOutlineLevel(row);
  if (row != grid.Rows() - 1) {
    for (int32_t r = row + 1; r < grid.Rows(); ++r)
      if (grid.RowOutlineLevel(r) > level) grid.SetRowCollapsed(r, state);
  }
  for (int32_t r = 1; r < grid.Rows(); ++r) grid.SetRowSelected(r, false);
  grid.SetRowSelected(row, true);
}

void CollapseAllGridRows(Grid& grid) {
  for (int32_t r = 1; r < grid.Rows(); ++r) grid.SetRowCollapsed(r, gridoutline::Collapsed);
}

void ExpandAllGridRows(Grid& grid) {
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    grid.SetRowCollapsed(r, gridoutline::Expanded);
    grid.SetRowSelected(r, false);
  }
}

// ======================================================================== change highlighting

namespace {

bool ClosesBlock(const Grid& grid, int32_t r) { return grid.RowData(r) > 0; }

void MarkCell(Grid& grid, int32_t r, int32_t c, bool changed, Color normalColor, const ModelDataHighlight& h) {
  const bool colour = h.type == 1 || h.type == 3;
  const bool border = h.type == 2 || h.type == 3;
  if (colour) grid.SetCellBackColor(r, c, changed ? h.color : normalColor);
  if (border) {
    const bool thickBottom = ClosesBlock(grid, r) && r != grid.Rows() - 1;
    const int side = changed ? 1 : 0;
    const int bottom = thickBottom ? 2 : side;
    grid.SetCellBorder(r, c, r, c, CellBorder{colors::Black, side, side, side, bottom});
  }
}

}  // namespace

void FormatGridGroupRows(Grid& grid, int32_t row, Color normalColor, const ModelDataHighlight& highlight) {
  if (highlight.type < 1 || highlight.type > 3) {
    grid.Select(-1, -1, -1, -1);
    return;
  }
  bool redraw = grid.Redraw();
  grid.SetRedraw(false);
  if (row != 0) {
    if (row == 1 || row < 1 || row >= grid.Rows() || ClosesBlock(grid, row - 1)) {
      grid.SetRedraw(redraw);
      return;
    }
    for (int32_t c = 1; c < grid.Cols(); ++c) {
      bool changed = grid.TextMatrix(row, c) != grid.TextMatrix(row - 1, c);
      MarkCell(grid, row, c, changed, normalColor, highlight);
    }
  } else {
    for (int32_t c = 1; c < grid.Cols(); ++c) {
      for (int32_t r = 1; r < grid.Rows(); ++r) {
        bool firstOfBlock = r == 1 || ClosesBlock(grid, r - 1);
        if (firstOfBlock) continue;
        if (grid.TextMatrix(r, c) != grid.TextMatrix(r - 1, c)) MarkCell(grid, r, c, true, normalColor, highlight);
      }
    }
  }
  grid.Select(-1, -1, -1, -1);
  grid.SetRedraw(redraw);
}

}  // namespace korvi
