#include "platform/grid.h"

#include <algorithm>
#include <utility>

#include "platform/services.h"

namespace korvi {

namespace {
constexpr int kInvalidIndex = 381;  // "Invalid property array index"

std::vector<std::string_view> SplitOn(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    std::size_t p = s.find(sep, start);
    if (p == std::string_view::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, p - start));
    start = p + 1;
  }
}

const std::string kEmpty;
}  // namespace

Grid::Grid(std::string name, int index) : GridControl(ControlKind::Grid, std::move(name), index) {
  SetBackColor(colors::WindowBackground);
  SetForeColor(colors::WindowText);
  rows_.resize(1);
  SetCols(1);
}

// ======================================================================== checks

void Grid::CheckRow(int32_t r, const char* what) const {
  if (r < 0 || r >= Rows())
    throw ControlError(kInvalidIndex, std::string(what) + ": row " + std::to_string(r) + " out of range");
}
void Grid::CheckCol(int32_t c, const char* what) const {
  if (c < 0 || c >= cols_)
    throw ControlError(kInvalidIndex, std::string(what) + ": column " + std::to_string(c) + " out of range");
}
void Grid::CheckCell(int32_t r, int32_t c, const char* what) const {
  CheckRow(r, what);
  CheckCol(c, what);
}

void Grid::Notify(GridChangeKind kind, int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
  if (!redraw_) {
    heldNotice_ = true;
    return;
  }
  if (gridObserver_) gridObserver_(GridChange{kind, r1, c1, r2, c2});
}

void Grid::SetRedraw(bool on) {
  redraw_ = on;
  if (on && heldNotice_) {
    heldNotice_ = false;
    Notify(GridChangeKind::Reset);
  }
}

void Grid::SetTwipsPerPixel(double x, double y) {
  if (x > 0) tppX_ = x;
  if (y > 0) tppY_ = y;
  Notify(GridChangeKind::Layout);
}

void Grid::SetDisplayStyle(int style) {
  displayStyle_ = style;
  Notify(GridChangeKind::Cells, 0, 0, Rows() - 1, cols_ - 1);
}

// ======================================================================== shape

void Grid::ClampCursor() {
  auto clampIdx = [](int32_t& v, int32_t n) {
    if (v >= n) v = n - 1;
  };
  clampIdx(row_, Rows());
  clampIdx(rowSel_, Rows());
  clampIdx(col_, cols_);
  clampIdx(colSel_, cols_);
  if (row_ < 0 && Rows() > fixedRows_ && cols_ > fixedCols_) {
    // A grid that gets its first data cell makes it current, as the control does.
    row_ = rowSel_ = fixedRows_;
    col_ = colSel_ = fixedCols_;
  }
  if (row_ >= 0 && col_ < 0 && cols_ > 0) col_ = colSel_ = std::min(fixedCols_, cols_ - 1);
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, Rows() - 1));
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, cols_ - 1));
  if (editing_ && (editRow_ >= Rows() || editCol_ >= cols_)) {
    editing_ = false;
    Notify(GridChangeKind::Edit);
  }
}

void Grid::SetRows(int32_t n) {
  if (n < 0) throw ControlError(ctlerr::InvalidPropertyValue, "Rows: invalid value");
  if (n == Rows()) return;
  bool hadData = Rows() > fixedRows_;
  std::size_t old = rows_.size();
  rows_.resize(static_cast<std::size_t>(n));
  if (fixedRows_ > n) fixedRows_ = n;
  for (std::size_t i = old; i < rows_.size(); ++i) rows_[i].text.resize(static_cast<std::size_t>(cols_));
  CollapseDirty();
  if (hadData && row_ < 0) {
    // keep "no current row" when code set it
    int32_t keep = row_;
    ClampCursor();
    row_ = rowSel_ = keep;
  } else {
    ClampCursor();
  }
  Notify(GridChangeKind::Reset);
}

void Grid::SetCols(int32_t n) {
  if (n < 0) throw ControlError(ctlerr::InvalidPropertyValue, "Cols: invalid value");
  if (n == cols_ && static_cast<int32_t>(colRecs_.size()) == n) return;
  bool hadData = cols_ > fixedCols_;
  cols_ = n;
  if (fixedCols_ > n) fixedCols_ = n;
  colRecs_.resize(static_cast<std::size_t>(n));
  for (auto& row : rows_) {
    row.text.resize(static_cast<std::size_t>(n));
    for (auto it = row.attrs.begin(); it != row.attrs.end();) {
      if (it->first >= n)
        it = row.attrs.erase(it);
      else
        ++it;
    }
  }
  if (outlineCol_ >= n) outlineCol_ = 0;
  if (hadData && row_ < 0) {
    int32_t keep = row_;
    ClampCursor();
    row_ = rowSel_ = keep;
  } else {
    ClampCursor();
  }
  Notify(GridChangeKind::Reset);
}

void Grid::SetFixedRows(int32_t n) {
  if (n < 0 || n > 1 || n > Rows()) throw ControlError(ctlerr::InvalidPropertyValue, "FixedRows: invalid value");
  fixedRows_ = n;
  ClampCursor();
  Notify(GridChangeKind::Reset);
}

void Grid::SetFixedCols(int32_t n) {
  if (n < 0 || n > 1 || n > cols_) throw ControlError(ctlerr::InvalidPropertyValue, "FixedCols: invalid value");
  fixedCols_ = n;
  ClampCursor();
  Notify(GridChangeKind::Reset);
}

void Grid::AddItem(std::string_view tabText, int32_t at) {
  if (at == -1) at = Rows();
  if (at < 0 || at > Rows()) throw ControlError(kInvalidIndex, "AddItem: row " + std::to_string(at) + " out of range");
  RowRec rec;
  rec.text.resize(static_cast<std::size_t>(cols_));
  auto pieces = SplitOn(tabText, '\t');
  for (std::size_t i = 0; i < pieces.size() && i < rec.text.size(); ++i) rec.text[i] = pieces[i];
  bool hadData = Rows() > fixedRows_;
  rows_.insert(rows_.begin() + at, std::move(rec));
  if (editing_ && editRow_ >= at) ++editRow_;
  CollapseDirty();
  if (!hadData) ClampCursor();
  Notify(GridChangeKind::Reset);
}

void Grid::RemoveItem(int32_t r) {
  CheckRow(r, "RemoveItem");
  if (editing_ && editRow_ == r) {
    editing_ = false;
    Notify(GridChangeKind::Edit);
  } else if (editing_ && editRow_ > r) {
    --editRow_;
  }
  rows_.erase(rows_.begin() + r);
  // Removing the fixed row itself leaves no fixed row, as Rows = 0 does.
  if (fixedRows_ > Rows()) fixedRows_ = Rows();
  CollapseDirty();
  ClampCursor();
  Notify(GridChangeKind::Reset);
}

void Grid::Clear(int area, int what) {
  int32_t r1 = 0, c1 = 0, r2 = Rows() - 1, c2 = cols_ - 1;
  if (area == gridclear::Scrollable) {
    r1 = fixedRows_;
    c1 = fixedCols_;
  } else if (area == gridclear::Selection) {
    if (row_ < 0 || col_ < 0) return;
    r1 = std::min(row_, rowSel_);
    r2 = std::max(row_, rowSel_);
    c1 = std::min(col_, colSel_);
    c2 = std::max(col_, colSel_);
  }
  for (int32_t r = r1; r <= r2; ++r) {
    auto& row = rows_[static_cast<std::size_t>(r)];
    if (what == gridclear::Everything || what == gridclear::Text) {
      for (int32_t c = c1; c <= c2; ++c) row.text[static_cast<std::size_t>(c)].clear();
    }
    if (what == gridclear::Everything || what == gridclear::Formatting || what == gridclear::Data) {
      for (auto it = row.attrs.begin(); it != row.attrs.end();) {
        if (it->first < c1 || it->first > c2) {
          ++it;
          continue;
        }
        if (what == gridclear::Data) {
          it->second.data.reset();
          it->second.dataText.reset();
        } else if (what == gridclear::Formatting) {
          auto data = it->second.data;
          auto dataText = it->second.dataText;
          it->second = Attr{};
          it->second.data = data;
          it->second.dataText = dataText;
        } else {
          it->second = Attr{};
        }
        if (it->second.Empty())
          it = row.attrs.erase(it);
        else
          ++it;
      }
    }
  }
  if (r2 >= r1 && c2 >= c1) Notify(GridChangeKind::Cells, r1, c1, r2, c2);
}

void Grid::ColPosition(int32_t c, int32_t p) {
  CheckCol(c, "ColPosition");
  CheckCol(p, "ColPosition");
  if (c == p) return;
  auto moveIndex = [c, p](int32_t i) {
    if (i == c) return p;
    if (c < p && i > c && i <= p) return i - 1;
    if (p < c && i >= p && i < c) return i + 1;
    return i;
  };
  auto rotate = [c, p](auto& vec) {
    if (c < p)
      std::rotate(vec.begin() + c, vec.begin() + c + 1, vec.begin() + p + 1);
    else
      std::rotate(vec.begin() + p, vec.begin() + c, vec.begin() + c + 1);
  };
  rotate(colRecs_);
  for (auto& row : rows_) {
    rotate(row.text);
    if (!row.attrs.empty()) {
      std::map<int32_t, Attr> moved;
      for (auto& [col, a] : row.attrs) moved.emplace(moveIndex(col), std::move(a));
      row.attrs.swap(moved);
    }
  }
  if (editing_) editCol_ = moveIndex(editCol_);
  Notify(GridChangeKind::Reset);
}

void Grid::RowPosition(int32_t r, int32_t p) {
  CheckRow(r, "RowPosition");
  CheckRow(p, "RowPosition");
  if (r == p) return;
  if (r < p)
    std::rotate(rows_.begin() + r, rows_.begin() + r + 1, rows_.begin() + p + 1);
  else
    std::rotate(rows_.begin() + p, rows_.begin() + r, rows_.begin() + r + 1);
  CollapseDirty();
  Notify(GridChangeKind::Reset);
}

void Grid::AutoSize(int32_t c1, int32_t c2,
                    const std::function<GridTwips(std::string_view text, bool bold)>& width) {
  if (c1 > c2) std::swap(c1, c2);
  CheckCol(c1, "AutoSize");
  CheckCol(c2, "AutoSize");
  const GridTwips margin = static_cast<GridTwips>(4 * tppX_);
  for (int32_t c = c1; c <= c2; ++c) {
    GridTwips widest = 0;
    for (int32_t r = 0; r < Rows(); ++r) {
      const auto& t = rows_[static_cast<std::size_t>(r)].text[static_cast<std::size_t>(c)];
      if (t.empty()) continue;
      widest = std::max(widest, width(t, CellFontBold(r, c)));
    }
    colRecs_[static_cast<std::size_t>(c)].width = widest + margin;
  }
  Notify(GridChangeKind::Layout);
}

void Grid::AutoSize(int32_t c1, int32_t c2, const TextMeasure& measure) {
  FontSpec regular = Font();
  FontSpec bold = regular;
  bold.bold = true;
  AutoSize(c1, c2, [&](std::string_view text, bool b) {
    return static_cast<GridTwips>(measure.TextWidth(text, b ? bold : regular) + 0.5f);
  });
}

// ======================================================================== cells

const std::string& Grid::TextMatrix(int32_t r, int32_t c) const {
  if (!ValidCell(r, c)) {
    if (r == -1 || c == -1) return kEmpty;  // no current cell
    CheckCell(r, c, "TextMatrix");
  }
  return rows_[static_cast<std::size_t>(r)].text[static_cast<std::size_t>(c)];
}

void Grid::SetTextMatrix(int32_t r, int32_t c, std::string_view text) {
  CheckCell(r, c, "TextMatrix");
  rows_[static_cast<std::size_t>(r)].text[static_cast<std::size_t>(c)].assign(text);
  Notify(GridChangeKind::Cells, r, c, r, c);
}

const Grid::Attr* Grid::FindAttr(int32_t r, int32_t c) const {
  CheckCell(r, c, "Cell");
  const auto& attrs = rows_[static_cast<std::size_t>(r)].attrs;
  if (attrs.empty()) return nullptr;
  auto it = attrs.find(c);
  return it == attrs.end() ? nullptr : &it->second;
}

Grid::Attr& Grid::AttrAt(int32_t r, int32_t c) { return rows_[static_cast<std::size_t>(r)].attrs[c]; }

Color Grid::CellBackColor(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a && a->back ? *a->back : BackColor();
}
Color Grid::CellForeColor(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a && a->fore ? *a->fore : ForeColor();
}
bool Grid::HasCellBackColor(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a && a->back;
}
bool Grid::HasCellForeColor(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a && a->fore;
}
bool Grid::CellFontBold(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a && a->bold;
}
int Grid::CellAlignment(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  if (a && a->align) return *a->align;
  const auto& col = colRecs_[static_cast<std::size_t>(c)];
  return (r < fixedRows_ || c < fixedCols_) ? col.fixedAlign : col.align;
}
int Grid::CellChecked(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a ? a->checked : gridcheck::None;
}
PictureId Grid::CellPicture(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a ? a->picture : NoPicture;
}
int Grid::CellPictureAlignment(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a ? a->pictureAlign : gridalign::LeftCenter;
}
int32_t Grid::CellData(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a && a->data ? *a->data : 0;
}
bool Grid::HasCellData(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a && (a->data || a->dataText);
}
CellBorder Grid::CellBorderOf(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  return a ? a->border : CellBorder{};
}

void Grid::SetCell(CellProp prop, int32_t r1, int32_t c1, int32_t r2, int32_t c2, int64_t value) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  CheckCell(r1, c1, "Cell");
  CheckCell(r2, c2, "Cell");
  for (int32_t r = r1; r <= r2; ++r) {
    for (int32_t c = c1; c <= c2; ++c) {
      Attr& a = AttrAt(r, c);
      switch (prop) {
        case CellProp::BackColor: a.back = static_cast<Color>(value); break;
        case CellProp::ForeColor: a.fore = static_cast<Color>(value); break;
        case CellProp::FontBold: a.bold = value != 0; break;
        case CellProp::Alignment: a.align = static_cast<int>(value); break;
        case CellProp::Checked: a.checked = static_cast<int>(value); break;
        case CellProp::Picture: a.picture = static_cast<PictureId>(value); break;
        case CellProp::PictureAlignment: a.pictureAlign = static_cast<int>(value); break;
        case CellProp::Data:
          a.data = static_cast<int32_t>(value);
          a.dataText.reset();
          break;
      }
      if (a.Empty()) rows_[static_cast<std::size_t>(r)].attrs.erase(c);
    }
  }
  Notify(GridChangeKind::Cells, r1, c1, r2, c2);
}

std::string Grid::CellDataText(int32_t r, int32_t c) const {
  const Attr* a = FindAttr(r, c);
  if (!a) return {};
  if (a->dataText) return *a->dataText;
  return a->data ? std::to_string(*a->data) : std::string();
}

void Grid::SetCellDataText(int32_t r, int32_t c, std::string_view text) {
  CheckCell(r, c, "CellData");
  Attr& a = AttrAt(r, c);
  a.data.reset();
  a.dataText = std::string(text);
  Notify(GridChangeKind::Cells, r, c, r, c);
}

void Grid::ClearCellData(int32_t r, int32_t c) {
  CheckCell(r, c, "CellData");
  auto& attrs = rows_[static_cast<std::size_t>(r)].attrs;
  auto it = attrs.find(c);
  if (it == attrs.end()) return;
  it->second.data.reset();
  it->second.dataText.reset();
  if (it->second.Empty()) attrs.erase(it);
  Notify(GridChangeKind::Cells, r, c, r, c);
}

void Grid::SetCellBorder(int32_t r1, int32_t c1, int32_t r2, int32_t c2, const CellBorder& border) {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  CheckCell(r1, c1, "CellBorder");
  CheckCell(r2, c2, "CellBorder");
  for (int32_t r = r1; r <= r2; ++r) {
    for (int32_t c = c1; c <= c2; ++c) {
      Attr& a = AttrAt(r, c);
      a.border = border;
      if (a.Empty()) rows_[static_cast<std::size_t>(r)].attrs.erase(c);
    }
  }
  Notify(GridChangeKind::Cells, r1, c1, r2, c2);
}

void Grid::CellBorderOnCurrent(Color color, int left, int top, int right, int bottom) {
  if (row_ < 0 || col_ < 0) return;
  SetCellBorder(row_, col_, rowSel_ < 0 ? row_ : rowSel_, colSel_ < 0 ? col_ : colSel_,
                CellBorder{color, left, top, right, bottom});
}

// ======================================================================== rows

int32_t Grid::RowData(int32_t r) const {
  CheckRow(r, "RowData");
  return rows_[static_cast<std::size_t>(r)].data;
}
void Grid::SetRowData(int32_t r, int32_t v) {
  CheckRow(r, "RowData");
  rows_[static_cast<std::size_t>(r)].data = v;
  rows_[static_cast<std::size_t>(r)].dataText.reset();
}
std::string Grid::RowDataText(int32_t r) const {
  CheckRow(r, "RowData");
  const auto& row = rows_[static_cast<std::size_t>(r)];
  return row.dataText ? *row.dataText : std::to_string(row.data);
}
void Grid::SetRowDataText(int32_t r, std::string_view text) {
  CheckRow(r, "RowData");
  auto& row = rows_[static_cast<std::size_t>(r)];
  row.data = 0;
  row.dataText = std::string(text);
}
GridTwips Grid::RowHeight(int32_t r) const {
  CheckRow(r, "RowHeight");
  return rows_[static_cast<std::size_t>(r)].height;
}
void Grid::SetRowHeight(int32_t r, GridTwips h) {
  CheckRow(r, "RowHeight");
  if (h < 0) throw ControlError(ctlerr::InvalidPropertyValue, "RowHeight: invalid value");
  rows_[static_cast<std::size_t>(r)].height = h;
  Notify(GridChangeKind::Layout, r, 0, r, cols_ - 1);
}
bool Grid::RowHidden(int32_t r) const {
  CheckRow(r, "RowHidden");
  return rows_[static_cast<std::size_t>(r)].hidden;
}
void Grid::SetRowHidden(int32_t r, bool hidden) {
  CheckRow(r, "RowHidden");
  rows_[static_cast<std::size_t>(r)].hidden = hidden;
  Notify(GridChangeKind::Layout, r, 0, r, cols_ - 1);
}
int Grid::RowOutlineLevel(int32_t r) const {
  CheckRow(r, "RowOutlineLevel");
  return rows_[static_cast<std::size_t>(r)].level;
}
void Grid::SetRowOutlineLevel(int32_t r, int level) {
  CheckRow(r, "RowOutlineLevel");
  rows_[static_cast<std::size_t>(r)].level = level;
  CollapseDirty();
  Notify(GridChangeKind::Layout, r, 0, r, cols_ - 1);
}
bool Grid::IsNode(int32_t r) const {
  CheckRow(r, "IsNode");
  return rows_[static_cast<std::size_t>(r)].node;
}
void Grid::SetIsNode(int32_t r, bool node) {
  CheckRow(r, "IsNode");
  rows_[static_cast<std::size_t>(r)].node = node;
  Notify(GridChangeKind::Layout, r, 0, r, cols_ - 1);
}
int Grid::RowCollapsed(int32_t r) const {
  CheckRow(r, "RowCollapsed");
  return rows_[static_cast<std::size_t>(r)].collapsed;
}
void Grid::SetRowCollapsed(int32_t r, int state) {
  CheckRow(r, "RowCollapsed");
  auto& row = rows_[static_cast<std::size_t>(r)];
  int s = state == gridoutline::Collapsed ? gridoutline::Collapsed : gridoutline::Expanded;
  if (row.collapsed == s) return;
  row.collapsed = s;
  CollapseDirty();
  Notify(GridChangeKind::Layout, r, 0, Rows() - 1, cols_ - 1);
}
bool Grid::RowSelected(int32_t r) const {
  CheckRow(r, "RowSelected");
  return rows_[static_cast<std::size_t>(r)].selected;
}
void Grid::SetRowSelected(int32_t r, bool selected) {
  CheckRow(r, "RowSelected");
  rows_[static_cast<std::size_t>(r)].selected = selected;
  Notify(GridChangeKind::Cells, r, 0, r, cols_ - 1);
}

void Grid::Outline(int level) {
  for (int32_t r = fixedRows_; r < Rows(); ++r) {
    auto& row = rows_[static_cast<std::size_t>(r)];
    if (!row.node) continue;
    row.collapsed = (level >= 0 && row.level >= level) ? gridoutline::Collapsed : gridoutline::Expanded;
  }
  CollapseDirty();
  Notify(GridChangeKind::Layout, 0, 0, Rows() - 1, cols_ - 1);
}

void Grid::RebuildCollapse() const {
  hiddenByCollapse_.assign(rows_.size(), 0);
  bool active = false;
  int activeLevel = 0;
  for (std::size_t r = static_cast<std::size_t>(fixedRows_); r < rows_.size(); ++r) {
    const auto& row = rows_[r];
    if (active && row.level > activeLevel) {
      hiddenByCollapse_[r] = 1;
      continue;
    }
    active = false;
    if (row.collapsed == gridoutline::Collapsed) {
      active = true;
      activeLevel = row.level;
    }
  }
  collapseValid_ = true;
}

bool Grid::RowHiddenByCollapse(int32_t r) const {
  CheckRow(r, "RowHiddenByCollapse");
  if (!collapseValid_ || hiddenByCollapse_.size() != rows_.size()) RebuildCollapse();
  return hiddenByCollapse_[static_cast<std::size_t>(r)] != 0;
}

void Grid::SetOutlineCol(int32_t c) {
  CheckCol(c, "OutlineCol");
  outlineCol_ = c;
  Notify(GridChangeKind::Layout);
}

// ======================================================================== columns

int32_t Grid::ColData(int32_t c) const {
  CheckCol(c, "ColData");
  return colRecs_[static_cast<std::size_t>(c)].data;
}
void Grid::SetColData(int32_t c, int32_t v) {
  CheckCol(c, "ColData");
  colRecs_[static_cast<std::size_t>(c)].data = v;
}
GridTwips Grid::ColWidth(int32_t c) const {
  CheckCol(c, "ColWidth");
  return colRecs_[static_cast<std::size_t>(c)].width;
}
void Grid::SetColWidth(int32_t c, GridTwips w) {
  CheckCol(c, "ColWidth");
  if (w < 0) throw ControlError(ctlerr::InvalidPropertyValue, "ColWidth: invalid value");
  colRecs_[static_cast<std::size_t>(c)].width = w;
  Notify(GridChangeKind::Layout);
}
bool Grid::ColHidden(int32_t c) const {
  CheckCol(c, "ColHidden");
  return colRecs_[static_cast<std::size_t>(c)].hidden;
}
void Grid::SetColHidden(int32_t c, bool hidden) {
  CheckCol(c, "ColHidden");
  colRecs_[static_cast<std::size_t>(c)].hidden = hidden;
  Notify(GridChangeKind::Layout);
}
int Grid::ColAlignment(int32_t c) const {
  CheckCol(c, "ColAlignment");
  return colRecs_[static_cast<std::size_t>(c)].align;
}
void Grid::SetColAlignment(int32_t c, int a) {
  CheckCol(c, "ColAlignment");
  colRecs_[static_cast<std::size_t>(c)].align = a;
  Notify(GridChangeKind::Cells, 0, c, Rows() - 1, c);
}
int Grid::FixedAlignment(int32_t c) const {
  CheckCol(c, "FixedAlignment");
  return colRecs_[static_cast<std::size_t>(c)].fixedAlign;
}
void Grid::SetFixedAlignment(int32_t c, int a) {
  CheckCol(c, "FixedAlignment");
  colRecs_[static_cast<std::size_t>(c)].fixedAlign = a;
  Notify(GridChangeKind::Cells, 0, c, Rows() - 1, c);
}

// ======================================================================== cursor

void Grid::FireLandingQuery() {
  if (editable_ == gridedit::None || !onBeforeEdit) return;
  if (row_ < fixedRows_ || col_ < fixedCols_ || row_ >= Rows() || col_ >= cols_) return;
  bool cancel = false;
  FireBeforeEdit(row_, col_, cancel);
}

void Grid::FireBeforeEdit(int32_t r, int32_t c, bool& cancel) {
  // Each query starts with no list; a nested query (EditCell called from a
  // handler) keeps the list the outer handler has just set.
  if (beforeEditDepth_ == 0) comboList_.clear();
  ++beforeEditDepth_;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{beforeEditDepth_};
  if (onBeforeEdit) onBeforeEdit(r, c, cancel);
}

void Grid::MoveCursor(int32_t r, int32_t c, bool extend, bool query) {
  int32_t oldR = row_, oldC = col_, oldRS = rowSel_, oldCS = colSel_;
  if (extend && row_ >= 0) {
    rowSel_ = r;
    colSel_ = c;
  } else {
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
  }
  bool cellChanged = row_ != oldR || col_ != oldC;
  bool selChanged = cellChanged || rowSel_ != oldRS || colSel_ != oldCS;
  if (selChanged) Notify(GridChangeKind::Cursor, row_, col_, rowSel_, colSel_);
  if (cellChanged && onAfterRowColChange) onAfterRowColChange(oldR, oldC, row_, col_);
  if (selChanged && onSelChange) onSelChange();
  if (cellChanged && query) FireLandingQuery();
}

void Grid::SetRow(int32_t r) {
  if (r < -1 || r >= Rows()) throw ControlError(ctlerr::InvalidPropertyValue, "Row: invalid value");
  MoveCursor(r, col_, false, true);
}
void Grid::SetCol(int32_t c) {
  if (c < -1 || c >= cols_) throw ControlError(ctlerr::InvalidPropertyValue, "Col: invalid value");
  MoveCursor(row_, c, false, true);
}
void Grid::SetRowSel(int32_t r) {
  if (r < -1 || r >= Rows()) throw ControlError(ctlerr::InvalidPropertyValue, "RowSel: invalid value");
  int32_t old = rowSel_;
  rowSel_ = r;
  if (old != r) {
    Notify(GridChangeKind::Cursor, row_, col_, rowSel_, colSel_);
    if (onSelChange) onSelChange();
  }
}
void Grid::SetColSel(int32_t c) {
  if (c < -1 || c >= cols_) throw ControlError(ctlerr::InvalidPropertyValue, "ColSel: invalid value");
  int32_t old = colSel_;
  colSel_ = c;
  if (old != c) {
    Notify(GridChangeKind::Cursor, row_, col_, rowSel_, colSel_);
    if (onSelChange) onSelChange();
  }
}
void Grid::Select(int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
  for (int32_t r : {r1, r2})
    if (r < -1 || r >= Rows()) throw ControlError(ctlerr::InvalidPropertyValue, "Select: invalid row");
  for (int32_t c : {c1, c2})
    if (c < -1 || c >= cols_) throw ControlError(ctlerr::InvalidPropertyValue, "Select: invalid column");
  int32_t oldR = row_, oldC = col_, oldRS = rowSel_, oldCS = colSel_;
  row_ = r1;
  col_ = c1;
  rowSel_ = r2;
  colSel_ = c2;
  bool cellChanged = row_ != oldR || col_ != oldC;
  bool selChanged = cellChanged || rowSel_ != oldRS || colSel_ != oldCS;
  if (selChanged) Notify(GridChangeKind::Cursor, row_, col_, rowSel_, colSel_);
  if (cellChanged && onAfterRowColChange) onAfterRowColChange(oldR, oldC, row_, col_);
  if (selChanged && onSelChange) onSelChange();
  if (cellChanged) FireLandingQuery();
}

void Grid::Scroll(int32_t topRow, int32_t leftCol) {
  int32_t t = std::clamp(topRow, fixedRows_, std::max(fixedRows_, Rows() - 1));
  int32_t l = std::clamp(leftCol, fixedCols_, std::max(fixedCols_, cols_ - 1));
  if (t == topRow_ && l == leftCol_) return;
  topRow_ = t;
  leftCol_ = l;
  Notify(GridChangeKind::Scroll);
}
void Grid::SetTopRow(int32_t r) { Scroll(r, leftCol_); }
void Grid::SetLeftCol(int32_t c) { Scroll(topRow_, c); }

std::string Grid::Clip() const {
  if (row_ < 0 || col_ < 0) return {};
  int32_t r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  int32_t c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  std::string out;
  for (int32_t r = r1; r <= r2; ++r) {
    if (r > r1) out += '\r';
    for (int32_t c = c1; c <= c2; ++c) {
      if (c > c1) out += '\t';
      out += TextMatrix(r, c);
    }
  }
  return out;
}

void Grid::SetClip(std::string_view text) {
  if (row_ < 0 || col_ < 0) return;
  int32_t r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  int32_t c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  std::string norm(text);
  // Accept CR LF and LF between rows as well as CR.
  std::string rowsText;
  for (std::size_t i = 0; i < norm.size(); ++i) {
    if (norm[i] == '\r' && i + 1 < norm.size() && norm[i + 1] == '\n') continue;
    rowsText += norm[i] == '\n' ? '\r' : norm[i];
  }
  auto lines = SplitOn(rowsText, '\r');
  if (!lines.empty() && lines.back().empty() && lines.size() > 1) lines.pop_back();
  bool single = r1 == r2 && c1 == c2;
  int32_t lastR = single ? Rows() - 1 : r2;
  int32_t lastC = single ? cols_ - 1 : c2;
  int32_t maxR = r1, maxC = c1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int32_t r = r1 + static_cast<int32_t>(i);
    if (r > lastR) break;
    auto cells = SplitOn(lines[i], '\t');
    for (std::size_t j = 0; j < cells.size(); ++j) {
      int32_t c = c1 + static_cast<int32_t>(j);
      if (c > lastC) break;
      rows_[static_cast<std::size_t>(r)].text[static_cast<std::size_t>(c)].assign(cells[j]);
      maxC = std::max(maxC, c);
    }
    maxR = r;
  }
  Notify(GridChangeKind::Cells, r1, c1, maxR, maxC);
}

// ======================================================================== layout

int32_t Grid::RowAtY(double y) const {
  double sum = 0;
  for (int32_t f = 0; f < fixedRows_ && f < Rows(); ++f) {
    if (RowHidden(f)) continue;
    sum += RowHeight(f);
    if (y <= sum) return f;
  }
  for (int32_t r = topRow_; r < Rows(); ++r) {
    if (!RowVisible(r)) continue;
    sum += rows_[static_cast<std::size_t>(r)].height;
    if (sum >= y) return r;
  }
  return -1;
}

int32_t Grid::ColAtX(double x) const {
  double sum = 0;
  for (int32_t f = 0; f < fixedCols_ && f < cols_; ++f) {
    if (ColHidden(f)) continue;
    sum += ColWidth(f);
    if (x <= sum) return f;
  }
  for (int32_t c = leftCol_; c < cols_; ++c) {
    if (colRecs_[static_cast<std::size_t>(c)].hidden) continue;
    sum += colRecs_[static_cast<std::size_t>(c)].width;
    if (sum >= x) return c;
  }
  return -1;
}

double Grid::RowTop(int32_t r) const {
  CheckRow(r, "RowTop");
  if (!RowVisible(r)) return -1;
  double sum = 0;
  for (int32_t f = 0; f < fixedRows_; ++f) {
    if (f == r) return sum;
    if (!RowHidden(f)) sum += RowHeight(f);
  }
  if (r < topRow_) return -1;
  for (int32_t i = topRow_; i < r; ++i)
    if (RowVisible(i)) sum += rows_[static_cast<std::size_t>(i)].height;
  return sum;
}

double Grid::ColLeft(int32_t c) const {
  CheckCol(c, "ColLeft");
  if (ColHidden(c)) return -1;
  double sum = 0;
  for (int32_t f = 0; f < fixedCols_; ++f) {
    if (f == c) return sum;
    if (!ColHidden(f)) sum += ColWidth(f);
  }
  if (c < leftCol_) return -1;
  for (int32_t i = leftCol_; i < c; ++i)
    if (!colRecs_[static_cast<std::size_t>(i)].hidden) sum += colRecs_[static_cast<std::size_t>(i)].width;
  return sum;
}

int32_t Grid::NextVisibleRow(int32_t from, int step) const {
  for (int32_t r = from + step; r >= fixedRows_ && r < Rows(); r += step)
    if (RowVisible(r)) return r;
  return from;
}

int32_t Grid::NextVisibleCol(int32_t from, int step) const {
  for (int32_t c = from + step; c >= fixedCols_ && c < cols_; c += step)
    if (!ColHidden(c)) return c;
  return from;
}

void Grid::EnsureVisible(int32_t r, int32_t c) {
  int32_t top = topRow_, left = leftCol_;
  if (r >= fixedRows_ && r < Rows()) {
    if (r < top) {
      top = r;
    } else {
      double fixedH = 0;
      for (int32_t f = 0; f < fixedRows_; ++f) fixedH += RowHidden(f) ? 0 : RowHeight(f);
      double room = Height() - fixedH;
      // Scroll down until row r ends inside the view (the top row always shows).
      while (top < r) {
        double sum = 0;
        for (int32_t i = top; i <= r; ++i)
          if (RowVisible(i)) sum += rows_[static_cast<std::size_t>(i)].height;
        if (sum <= room) break;
        // Stop where no later row shows (a hidden target behind a tall row).
        const int32_t next = NextVisibleRow(top, 1);
        if (next == top || next > r) break;
        top = next;
        if (top == r) break;
      }
    }
  }
  if (c >= fixedCols_ && c < cols_) {
    if (c < left) {
      left = c;
    } else {
      double fixedW = 0;
      for (int32_t f = 0; f < fixedCols_; ++f) fixedW += ColHidden(f) ? 0 : ColWidth(f);
      double room = Width() - fixedW;
      while (left < c) {
        double sum = 0;
        for (int32_t i = left; i <= c; ++i)
          if (!ColHidden(i)) sum += ColWidth(i);
        if (sum <= room) break;
        const int32_t next = NextVisibleCol(left, 1);
        if (next == left || next > c) break;
        left = next;
        if (left == c) break;
      }
    }
  }
  Scroll(top, left);
}

// ======================================================================== editing

namespace {
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};
}  // namespace

bool Grid::EditCell() {
  if (editDepth_ >= 2) return editing_;
  if (row_ < fixedRows_ || col_ < fixedCols_ || row_ >= Rows() || col_ >= cols_) return false;
  if (editing_) {
    if (editRow_ == row_ && editCol_ == col_) return true;
    if (!CommitEdit()) return false;
  }
  DepthGuard guard(editDepth_);
  const int32_t r = row_, c = col_;
  bool cancel = false;
  FireBeforeEdit(r, c, cancel);
  if (editing_) return true;  // a nested EditCell opened the editor
  if (cancel) return false;

  int checked = CellChecked(r, c);
  if (checked != gridcheck::None) {
    // Check-box cells toggle without an editor; greyed boxes stay as they are.
    if (checked != gridcheck::Checked && checked != gridcheck::Unchecked) return false;
    int next = checked == gridcheck::Checked ? gridcheck::Unchecked : gridcheck::Checked;
    bool refuse = false;
    if (onValidateEdit) onValidateEdit(r, c, refuse);
    if (refuse) return false;
    SetCellChecked(r, c, next);
    if (onAfterEdit) onAfterEdit(r, c);
    return true;
  }

  cancel = false;
  if (onStartEdit) onStartEdit(r, c, cancel);
  if (cancel) return false;
  if (editing_) return true;
  editing_ = true;
  editRow_ = r;
  editCol_ = c;
  editText_ = TextMatrix(r, c);
  Notify(GridChangeKind::Edit, r, c, r, c);
  return true;
}

void Grid::SetEditText(std::string_view text) {
  editText_.assign(text);
  if (editing_) Notify(GridChangeKind::Edit, editRow_, editCol_, editRow_, editCol_);
}

std::vector<std::string> Grid::ComboItems() const {
  std::vector<std::string> out;
  if (comboList_.empty() || comboList_ == "...") return out;
  std::string_view list = comboList_;
  if (list.front() == '|') list.remove_prefix(1);
  if (list.empty()) return out;
  for (auto piece : SplitOn(list, '|')) out.emplace_back(piece);
  // A trailing bar ends the list; it does not add an empty item.
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

bool Grid::CommitEdit() {
  if (!editing_) return true;
  const int32_t r = editRow_, c = editCol_;
  bool cancel = false;
  if (onValidateEdit) onValidateEdit(r, c, cancel);
  if (!editing_) return true;  // the handler ended the edit itself
  if (cancel) {
    Notify(GridChangeKind::Edit, r, c, r, c);
    return false;
  }
  editing_ = false;
  if (ValidCell(r, c)) {
    rows_[static_cast<std::size_t>(r)].text[static_cast<std::size_t>(c)] = editText_;
    Notify(GridChangeKind::Cells, r, c, r, c);
  }
  Notify(GridChangeKind::Edit, r, c, r, c);
  if (onAfterEdit) onAfterEdit(r, c);
  return true;
}

void Grid::CancelEdit() {
  if (!editing_) return;
  editing_ = false;
  Notify(GridChangeKind::Edit, editRow_, editCol_, editRow_, editCol_);
}

bool Grid::CommitIfEditing() { return !editing_ || CommitEdit(); }

// ======================================================================== user actions

void Grid::UserMouseDown(int button, int shift, double x, double y) {
  if (!Enabled()) return;
  bool cancel = false;
  if (onBeforeMouseDown) onBeforeMouseDown(button, shift, x, y, cancel);
  if (cancel) return;
  int32_t r = RowAtY(y), c = ColAtX(x);
  if (editing_ && (r != editRow_ || c != editCol_)) {
    if (!CommitEdit()) {
      mouseDownRow_ = mouseDownCol_ = -1;
      return;  // a refused edit keeps the editor and the cursor
    }
  }
  if (onMouseDown) onMouseDown(button, shift, x, y);
  mouseDownRow_ = mouseDownCol_ = -1;
  if (r < fixedRows_ || c < fixedCols_ || r < 0 || c < 0) return;
  if (button != mousebutton::Left) {
    // Other buttons leave the cursor alone (windows find the cell with the
    // hit tests and open their pop-up menus); the click still counts.
    mouseDownRow_ = r;
    mouseDownCol_ = c;
    return;
  }
  mouseDownRow_ = r;
  mouseDownCol_ = c;
  mouseDownOnCurrent_ = r == row_ && c == col_ && !editing_;
  MoveCursor(r, c, (shift & shiftmask::Shift) != 0, true);
  if (button != mousebutton::Left || editable_ == gridedit::None || editing_) return;
  if (CellChecked(r, c) != gridcheck::None) {
    EditCell();  // toggles the box
  } else if (mouseDownOnCurrent_ && editable_ == gridedit::KeyboardMouse) {
    EditCell();
  }
}

void Grid::UserMouseUp(int button, int shift, double x, double y) {
  if (!Enabled()) return;
  if (onMouseUp) onMouseUp(button, shift, x, y);
  if (mouseDownRow_ >= 0 && RowAtY(y) == mouseDownRow_ && ColAtX(x) == mouseDownCol_ && onClick) onClick();
  mouseDownRow_ = mouseDownCol_ = -1;
}

void Grid::UserDblClick() {
  if (!Enabled()) return;
  if (onDblClick) onDblClick();
  if (!editing_ && editable_ != gridedit::None && row_ >= fixedRows_ && col_ >= fixedCols_ &&
      CellChecked(row_, col_) == gridcheck::None)
    EditCell();
}

void Grid::UserClickCell(int32_t r, int32_t c, int button, int shift) {
  CheckCell(r, c, "Click");
  if (RowTop(r) < 0 || ColLeft(c) < 0) EnsureVisible(r, c);
  double y = RowTop(r) + RowHeight(r) / 2.0;
  double x = ColLeft(c) + ColWidth(c) / 2.0;
  UserMouseDown(button, shift, x, y);
  UserMouseUp(button, shift, x, y);
}

int Grid::UserKeyDown(int key, int shift) {
  if (!Enabled()) return key;
  if (editing_) {
    int k = key;
    if (onKeyDownEdit) onKeyDownEdit(editRow_, editCol_, k, shift);
    if (k == 0 || !editing_) return k;
    int32_t r = editRow_, c = editCol_;
    switch (k) {
      case keys::Escape: CancelEdit(); return k;
      case keys::Return:
        CommitEdit();
        return k;
      case keys::Tab:
        if (CommitEdit()) MoveCursor(r, (shift & shiftmask::Shift) ? NextVisibleCol(c, -1) : NextVisibleCol(c, 1), false, true);
        return k;
      case keys::Up:
      case keys::Down:
        if (CommitEdit()) {
          int32_t nr = NextVisibleRow(r, k == keys::Up ? -1 : 1);
          MoveCursor(nr, c, false, true);
          EnsureVisible(row_, col_);
        }
        return k;
      default: return k;  // caret keys and characters belong to the editor
    }
  }
  int k = key;
  if (onKeyDown) onKeyDown(k, shift);
  if (k == 0) return 0;
  if (row_ < 0 || col_ < 0) return k;
  bool extend = (shift & shiftmask::Shift) != 0;
  int32_t r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
  switch (k) {
    case keys::Up: r = NextVisibleRow(r, -1); break;
    case keys::Down: r = NextVisibleRow(r, 1); break;
    case keys::Left: c = NextVisibleCol(c, -1); break;
    case keys::Right: c = NextVisibleCol(c, 1); break;
    case keys::Tab: c = NextVisibleCol(c, (shift & shiftmask::Shift) ? -1 : 1); extend = false; break;
    case keys::Home: c = NextVisibleCol(fixedCols_ - 1, 1); break;
    case keys::End: c = NextVisibleCol(cols_, -1); break;
    case keys::PageUp:
    case keys::PageDown: {
      int step = k == keys::PageUp ? -1 : 1;
      double room = Height();
      double sum = 0;
      int32_t nr = r;
      while (true) {
        int32_t next = NextVisibleRow(nr, step);
        if (next == nr) break;
        sum += RowHeight(next);
        if (sum > room && nr != r) break;
        nr = next;
      }
      r = nr;
      break;
    }
    case keys::F2:
    case keys::Return:
      if (editable_ != gridedit::None && CellChecked(row_, col_) == gridcheck::None) EditCell();
      return k;
    case keys::Space:
      if (editable_ != gridedit::None && CellChecked(row_, col_) != gridcheck::None) EditCell();
      return k;
    default: return k;
  }
  MoveCursor(r, c, extend, true);
  EnsureVisible(extend ? rowSel_ : row_, extend ? colSel_ : col_);
  return k;
}

void Grid::UserTypeText(std::string_view text) {
  if (!Enabled()) return;
  if (editing_) {
    SetEditText(editText_ + std::string(text));
    return;
  }
  if (editable_ == gridedit::None || row_ < fixedRows_ || col_ < fixedCols_) return;
  if (CellChecked(row_, col_) != gridcheck::None) return;
  if (EditCell() && editing_) SetEditText(text);
}

void Grid::UserPickItem(int index) {
  if (!editing_) return;
  auto items = ComboItems();
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  SetEditText(items[static_cast<std::size_t>(index)]);
  bool finish = true;
  if (onComboCloseUp) onComboCloseUp(editRow_, editCol_, finish);
  if (finish) CommitEdit();
}

void Grid::UserCellButton() {
  if (editing_ && onCellButtonClick) onCellButtonClick(editRow_, editCol_);
}

void Grid::UserFocusLost() { CommitIfEditing(); }

void Grid::UserToggleCollapse(int32_t r) {
  CheckRow(r, "Collapse");
  int next = RowCollapsed(r) == gridoutline::Collapsed ? gridoutline::Expanded : gridoutline::Collapsed;
  bool cancel = false;
  if (onBeforeCollapse) onBeforeCollapse(r, next, cancel);
  if (cancel) return;
  SetRowCollapsed(r, next);
  if (onAfterCollapse) onAfterCollapse(r, next);
}

void Grid::UserMoveColumn(int32_t c, int32_t p) {
  ColPosition(c, p);
  int32_t pos = p;
  if (onAfterMoveColumn) onAfterMoveColumn(c, pos);
  if (pos != p && pos >= 0 && pos < cols_) ColPosition(p, pos);
}

void Grid::UserScroll(int32_t topRow, int32_t leftCol) { Scroll(topRow, leftCol); }

}  // namespace korvi
