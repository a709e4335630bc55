#include "common/controls/grid_ops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/support/sentinels.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {
int16_t Narrow16(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}
}  // namespace

// ======================================================================== check boxes

int16_t CountCheckedGridRows(const Grid& grid, int32_t col) {
  int32_t n = 0;
  for (int32_t r = 1; r < grid.Rows(); ++r)
    if (grid.CellChecked(r, col) == gridcheck::Checked) ++n;
  return Narrow16(n);
}

void GetGridColumnChecks(const Grid& grid, int32_t col, int32_t& count, std::vector<bool>& checks,
                         bool skipFirstRow) {
  if (grid.Rows() == 0 || (grid.Rows() == 1 && skipFirstRow)) {
    count = 0;
    checks.clear();
    return;
  }
  count = CountCheckedGridRows(grid, col);
  checks.assign(static_cast<std::size_t>(grid.Rows()), false);
  if (count <= 0) return;
  for (int32_t r = skipFirstRow ? 1 : 0; r < grid.Rows(); ++r)
    checks[static_cast<std::size_t>(r)] = grid.CellChecked(r, col) == gridcheck::Checked;
}

bool GridColumnChecksChanged(const Grid& grid, int32_t col, int32_t savedCount,
                             const std::vector<bool>& savedChecks, bool skipFirstRow) {
  if (CountCheckedGridRows(grid, col) != savedCount) return true;
  if (savedCount == 0) return false;
  for (int32_t r = skipFirstRow ? 1 : 0; r < grid.Rows(); ++r) {
    bool now = grid.CellChecked(r, col) == gridcheck::Checked;
    if (static_cast<std::size_t>(r) >= savedChecks.size()) return true;
    if (now != savedChecks[static_cast<std::size_t>(r)]) return true;
  }
  return false;
}

void UncheckGridColumn(Grid& grid, int32_t col) {
  if (grid.Rows() > 1) grid.SetCell(CellProp::Checked, 1, col, grid.Rows() - 1, col, gridcheck::Unchecked);
}

void HideUncheckedGridRows(Grid& grid, int32_t col, bool hide) {
  for (int32_t r = 1; r < grid.Rows(); ++r)
    if (grid.CellChecked(r, col) == gridcheck::Unchecked) grid.SetRowHidden(r, hide);
}

void SetAllGridCheckBoxes(int16_t mode, Grid& grid) {
  // Change notices are held back so the grid repaints once.
  bool redraw = grid.Redraw();
  grid.SetRedraw(false);
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    if (mode == -1 && grid.RowCollapsed(r) == gridoutline::Collapsed)
      grid.SetRowCollapsed(r, gridoutline::Expanded);
    for (int32_t c = 0; c < grid.Cols(); ++c) {
      int s = grid.CellChecked(r, c);
      switch (mode) {
        case -1:
          if (s != gridcheck::None) grid.SetCellChecked(r, c, gridcheck::Checked);
          break;
        case 0:
          if (s != gridcheck::None) grid.SetCellChecked(r, c, gridcheck::Unchecked);
          break;
        case 1:
          if (s == gridcheck::Unchecked)
            grid.SetCellChecked(r, c, gridcheck::Checked);
          else if (s == gridcheck::Checked)
            grid.SetCellChecked(r, c, gridcheck::Unchecked);
          break;
        default: break;
      }
    }
  }
  grid.SetRedraw(redraw);
  grid.SetVisible(true);
}

void SetGridColumnCheckBoxes(int16_t mode, Grid& grid, int32_t col, bool skipFirstRow) {
  bool redraw = grid.Redraw();
  grid.SetRedraw(false);
  for (int32_t r = skipFirstRow ? 1 : 0; r < grid.Rows(); ++r) {
    int s = grid.CellChecked(r, col);
    if (s == gridcheck::None) continue;
    switch (mode) {
      case -1: grid.SetCellChecked(r, col, gridcheck::Checked); break;
      case 0: grid.SetCellChecked(r, col, gridcheck::Unchecked); break;
      case 1:
        grid.SetCellChecked(r, col, s == gridcheck::Unchecked ? gridcheck::Checked : gridcheck::Unchecked);
        break;
      default: break;
    }
  }
  grid.SetRedraw(redraw);
  grid.SetVisible(true);
}

// ======================================================================== cell contents

bool HasDefinedGridValue(const Grid& grid, int32_t valueCol, int32_t requiredCol) {
  const double bound = UndefinedValue(0, true);
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    if (requiredCol != -1 && grid.TextMatrix(r, requiredCol).empty()) continue;
    const std::string& v = grid.TextMatrix(r, valueCol);
    if (v.empty()) continue;
    if (TextToDouble(v) > bound) return true;
  }
  return false;
}

bool IsGridRowFilled(const Grid& grid, int32_t row, int32_t firstCol, int32_t lastCol, bool requireAll) {
  if (firstCol > lastCol) return false;
  for (int32_t c = firstCol; c <= lastCol; ++c) {
    bool filled = !grid.TextMatrix(row, c).empty();
    if (requireAll && !filled) return false;
    if (!requireAll && filled) return true;
  }
  return requireAll;
}

int32_t FindGridRowByData(const Grid& grid, int16_t value, int32_t startRow) {
  int32_t found = -1;
  for (int32_t r = std::max(startRow, 0); r < grid.Rows(); ++r)
    if (grid.RowData(r) == value) found = r;
  return found;
}

void ReplaceGridText(Grid& grid, std::string_view oldText, std::string_view newText) {
  for (int32_t r = 1; r < grid.Rows(); ++r)
    for (int32_t c = 1; c < grid.Cols(); ++c)
      if (grid.TextMatrix(r, c) == oldText) grid.SetTextMatrix(r, c, newText);
}

void ClearNonNumericGridCells(Grid& grid) {
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    for (int32_t c = 1; c < grid.Cols(); ++c) {
      const std::string& t = grid.TextMatrix(r, c);
      if (t.empty()) continue;
      double v = 0;
      if (!TryRegionalNumber(t, v)) grid.SetTextMatrix(r, c, "");
    }
  }
}

// ======================================================================== columns

void RemoveGridColumnsByKey(Grid& grid, int32_t value) {
  int32_t removed = 0;
  for (int32_t c = grid.Cols() - 1; c >= 0; --c) {
    if (grid.ColData(c) != value) continue;
    grid.ColPosition(c, grid.Cols() - 1);
    ++removed;
  }
  if (removed) grid.SetCols(grid.Cols() - removed);
}

void RemoveCurrentGridColumn(Grid& grid) {
  int32_t c = grid.Col();
  if (c < 0 || c >= grid.Cols()) return;
  grid.ColPosition(c, grid.Cols() - 1);
  grid.SetCols(grid.Cols() - 1);
}

// ======================================================================== drop-down pictures

namespace {
void ShowComboPicture(Grid& grid, int32_t r, int32_t c, const ComboPictureInfo& pic) {
  grid.SetCellPicture(r, c, pic.picture);
  grid.SetCellPictureAlignment(r, c, gridalign::RightCenter);
}

void RefreshComboPictures(Grid& grid, const ComboPictureInfo& pic) {
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c < grid.Cols(); ++c) {
      if (grid.CellData(r, c) != 0)
        ShowComboPicture(grid, r, c, pic);
      else if (grid.CellPicture(r, c) != NoPicture)
        grid.SetCellPicture(r, c, NoPicture);
    }
  }
  FitGridRowHeights(grid, -1, pic);
}
}  // namespace

void SetGridComboPictures(Grid& grid, int32_t col, int32_t row, const ComboPictureInfo& pic) {
  int32_t r1 = row < 0 ? 0 : row, r2 = row < 0 ? grid.Rows() - 1 : row;
  int32_t c1 = col < 0 ? 0 : col, c2 = col < 0 ? grid.Cols() - 1 : col;
  for (int32_t r = r1; r <= r2; ++r) {
    for (int32_t c = c1; c <= c2; ++c) {
      int32_t d = grid.CellData(r, c);
      if (d == 1)
        ShowComboPicture(grid, r, c, pic);
      else if (d == 0 && grid.CellPicture(r, c) != NoPicture)
        grid.SetCellPicture(r, c, NoPicture);
    }
  }
  FitGridRowHeights(grid, row, pic);
}

void RefreshJctGridComboPictures(Grid& grid, const ComboPictureInfo& pic) { RefreshComboPictures(grid, pic); }
void RefreshPipeGridComboPictures(Grid& grid, const ComboPictureInfo& pic) { RefreshComboPictures(grid, pic); }

void FitGridRowHeights(Grid& grid, int32_t row, const ComboPictureInfo& pic) {
  const auto needed = static_cast<GridTwips>(std::nearbyint(pic.height + 2 * grid.TwipsPerPixelY()));
  int32_t r1 = row < 0 ? 0 : row, r2 = row < 0 ? grid.Rows() - 1 : row;
  for (int32_t r = r1; r <= r2; ++r)
    if (grid.RowHeight(r) < needed) grid.SetRowHeight(r, needed);
}

// ======================================================================== size and hit tests

void FitGridSize(Grid& grid, bool fitHeight, double maxWidth, double maxHeight, bool roomForVerticalBar,
                 bool roomForHorizontalBar) {
  constexpr double kScrollBar = 285;
  double w = grid.Cols() > 0 ? grid.ColWidth(0) : 0;
  for (int32_t c = 1; c < grid.Cols(); ++c)
    if (!grid.ColHidden(c)) w += grid.ColWidth(c) + grid.TwipsPerPixelX();
  w += grid.TwipsPerPixelX();
  if (roomForVerticalBar) w += kScrollBar;
  if (w > maxWidth) w = maxWidth;
  grid.SetWidth(static_cast<Twips>(w));
  if (!fitHeight) return;
  double h = grid.Rows() > 0 ? grid.RowHeight(0) : 0;
  for (int32_t r = 1; r < grid.Rows(); ++r)
    if (grid.RowVisible(r)) h += grid.RowHeight(r) + grid.TwipsPerPixelY();
  if (roomForHorizontalBar) h += kScrollBar;
  if (h > maxHeight) h = maxHeight;
  grid.SetHeight(static_cast<Twips>(h));
}

int16_t GetGridColumnAtX(const Grid& grid, float x) {
  int32_t c = grid.ColAtX(x);
  return c < 0 ? 0 : Narrow16(c);
}

int16_t GetGridRowAtY(const Grid& grid, float y) {
  int32_t r = grid.RowAtY(y);
  return r < 0 ? 0 : Narrow16(r);
}

}  // namespace korvi
