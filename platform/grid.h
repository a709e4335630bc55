#pragma once
//! \class korvi::Grid
//! \brief The data grid of the program: at the same time the in-memory table
//! that model classes fill (Model Data, Output and edit tables) and the
//! state of the grid control of every window, with its events and its edit
//! state machine.
//!
//! Rows and columns are 0-based; the first FixedRows rows and FixedCols
//! columns are the fixed header (0 or 1 each).  Texts are Windows-1252
//! strings kept row by row; cell attributes (colours, bold, alignment, check
//! box, picture, cell data, border) are kept only for the cells that have
//! them, so a large Output table costs little beyond its texts.  Sizes are in
//! twips.  Redraw(false) batches change notices until Redraw(true).
//!
//! Code and user go through the same methods: a view (QtGrid) or a test
//! driver (HeadlessGridDriver) calls the User* methods, which fire the events
//! the windows handle, in the order the grid control fires them:
//!  - moving the cursor fires onBeforeEdit (the "may it be edited" query, when
//!    the grid is editable), onAfterRowColChange and onSelChange;
//!  - EditCell(): onBeforeEdit(cancel) -> onStartEdit(cancel) -> editor open
//!    with EditText() = the cell's text.  It may be called from inside
//!    onBeforeEdit (nesting is limited to two levels);
//!  - keys in the editor -> onKeyDownEdit (key 0 swallows it); Enter, Tab,
//!    arrows, a click elsewhere or the loss of focus -> onValidateEdit(cancel):
//!    cancel keeps the editor open with its text, otherwise the text is stored
//!    and onAfterEdit fires; Esc discards the edit and fires nothing;
//!  - a list pick -> onComboCloseUp(finish): finish commits the pick;
//!  - check-box cells toggle through onBeforeEdit / onValidateEdit /
//!    onAfterEdit without an editor.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"
#include "platform/types.h"

namespace korvi {

class TextMeasure;

//! Check states of a cell.
namespace gridcheck {
inline constexpr int None = 0;
inline constexpr int Checked = 1;
inline constexpr int Unchecked = 2;
inline constexpr int GreyedChecked = 3;
inline constexpr int GreyedUnchecked = 4;
}  // namespace gridcheck

//! Alignment codes of cells, columns and pictures.
namespace gridalign {
inline constexpr int LeftTop = 0;
inline constexpr int LeftCenter = 1;
inline constexpr int LeftBottom = 2;
inline constexpr int CenterTop = 3;
inline constexpr int CenterCenter = 4;
inline constexpr int CenterBottom = 5;
inline constexpr int RightTop = 6;
inline constexpr int RightCenter = 7;
inline constexpr int RightBottom = 8;
inline constexpr int General = 9;  //!< text left, numbers right
}  // namespace gridalign

//! Outline collapse states of a row.
namespace gridoutline {
inline constexpr int Expanded = 0;
inline constexpr int Collapsed = 2;
}  // namespace gridoutline

//! Editable settings.
namespace gridedit {
inline constexpr int None = 0;
inline constexpr int Keyboard = 1;
inline constexpr int KeyboardMouse = 2;
}  // namespace gridedit

//! Areas and contents of Clear().
namespace gridclear {
inline constexpr int Everywhere = 0;
inline constexpr int Scrollable = 1;  //!< the non-fixed cells
inline constexpr int Selection = 2;
inline constexpr int Everything = 0;
inline constexpr int Text = 1;
inline constexpr int Formatting = 2;
inline constexpr int Data = 3;
}  // namespace gridclear

//! Cell properties of the range setter SetCell.
enum class CellProp {
  BackColor,
  ForeColor,
  FontBold,
  Alignment,
  Checked,
  Picture,
  PictureAlignment,
  Data,
};

//! Border lines of a cell, widths in pixels (0 draws none).
struct CellBorder {
  Color color = colors::Black;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const CellBorder&) const = default;
};

//! What changed, for a view that mirrors the grid.
enum class GridChangeKind {
  Reset,   //!< shape or many things: re-read everything
  Cells,   //!< texts or attributes of the cells r1..r2, c1..c2
  Layout,  //!< sizes, hidden flags, outline states
  Cursor,  //!< current cell or selection
  Scroll,  //!< TopRow or LeftCol
  Edit,    //!< the editor opened, closed or changed its text
};

struct GridChange {
  GridChangeKind kind = GridChangeKind::Reset;
  int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

class Grid : public GridControl {
 public:
  static constexpr GridTwips kDefaultColWidth = 960;
  static constexpr GridTwips kDefaultRowHeight = 255;

  explicit Grid(std::string name = "Grid", int index = -1);

  // ------------------------------------------------------------------ shape
  int32_t Rows() const { return static_cast<int32_t>(rows_.size()); }
  int32_t Cols() const { return cols_; }
  void SetRows(int32_t n);
  void SetCols(int32_t n);
  int32_t FixedRows() const { return fixedRows_; }
  int32_t FixedCols() const { return fixedCols_; }
  void SetFixedRows(int32_t n);
  void SetFixedCols(int32_t n);

  //! Adds a row whose cells take the tab-separated pieces of \p tabText
  //! (from column 0); at -1 (or Rows()) appends, otherwise inserts before
  //! row \p at.  The new row takes the outline level 0.
  void AddItem(std::string_view tabText, int32_t at = -1);
  //! Removes row \p r with its contents.
  void RemoveItem(int32_t r);
  //! Clears \p what (gridclear::Text, Formatting, Data, Everything) in
  //! \p area (gridclear::Everywhere, Scrollable, Selection).
  void Clear(int area = gridclear::Everywhere, int what = gridclear::Everything);
  //! Moves column \p c with its contents to position \p p.
  void ColPosition(int32_t c, int32_t p);
  //! Moves row \p r with its contents to position \p p.
  void RowPosition(int32_t r, int32_t p);
  //! Sets the widths of columns c1..c2 to their widest text plus a margin,
  //! measured with \p width (twips of a text, bold or not).
  void AutoSize(int32_t c1, int32_t c2,
                const std::function<GridTwips(std::string_view text, bool bold)>& width);
  //! The same, measured with \p measure in the grid's font.
  void AutoSize(int32_t c1, int32_t c2, const TextMeasure& measure);

  // ------------------------------------------------------------------ cells
  const std::string& TextMatrix(int32_t r, int32_t c) const;
  void SetTextMatrix(int32_t r, int32_t c, std::string_view text);
  //! Text of the current cell.
  const std::string& Text() const { return TextMatrix(row_, col_); }
  void SetText(std::string_view text) { SetTextMatrix(row_, col_, text); }

  Color CellBackColor(int32_t r, int32_t c) const;  //!< the grid's BackColor when unset
  Color CellForeColor(int32_t r, int32_t c) const;  //!< the grid's ForeColor when unset
  bool HasCellBackColor(int32_t r, int32_t c) const;
  bool HasCellForeColor(int32_t r, int32_t c) const;
  bool CellFontBold(int32_t r, int32_t c) const;
  //! The cell's own alignment, else its column's (fixed cells: FixedAlignment).
  int CellAlignment(int32_t r, int32_t c) const;
  int CellChecked(int32_t r, int32_t c) const;
  PictureId CellPicture(int32_t r, int32_t c) const;
  int CellPictureAlignment(int32_t r, int32_t c) const;
  //! Cell data; 0 when the cell has none.
  int32_t CellData(int32_t r, int32_t c) const;
  bool HasCellData(int32_t r, int32_t c) const;
  CellBorder CellBorderOf(int32_t r, int32_t c) const;

  //! Sets a property on every cell of rows r1..r2 and columns c1..c2 (the
  //! corners may come in any order).
  void SetCell(CellProp prop, int32_t r1, int32_t c1, int32_t r2, int32_t c2, int64_t value);
  void SetCell(CellProp prop, int32_t r, int32_t c, int64_t value) { SetCell(prop, r, c, r, c, value); }
  void SetCellBackColor(int32_t r, int32_t c, Color v) { SetCell(CellProp::BackColor, r, c, v); }
  void SetCellForeColor(int32_t r, int32_t c, Color v) { SetCell(CellProp::ForeColor, r, c, v); }
  void SetCellFontBold(int32_t r, int32_t c, bool v) { SetCell(CellProp::FontBold, r, c, v ? 1 : 0); }
  void SetCellAlignment(int32_t r, int32_t c, int v) { SetCell(CellProp::Alignment, r, c, v); }
  void SetCellChecked(int32_t r, int32_t c, int v) { SetCell(CellProp::Checked, r, c, v); }
  void SetCellPicture(int32_t r, int32_t c, PictureId v) { SetCell(CellProp::Picture, r, c, v); }
  void SetCellPictureAlignment(int32_t r, int32_t c, int v) { SetCell(CellProp::PictureAlignment, r, c, v); }
  void SetCellData(int32_t r, int32_t c, int32_t v) { SetCell(CellProp::Data, r, c, v); }
  //! Removes the cell data (the cell then has none).
  void ClearCellData(int32_t r, int32_t c);
  //! Cell data that windows keep as text (a source letter, a key): the text
  //! set by SetCellDataText, else the number's decimal text, "" when none.
  std::string CellDataText(int32_t r, int32_t c) const;
  void SetCellDataText(int32_t r, int32_t c, std::string_view text);
  //! Draws a border around each cell of the range (no inner lines are
  //! distinguished: every cell of the range takes the same lines).
  void SetCellBorder(int32_t r1, int32_t c1, int32_t r2, int32_t c2, const CellBorder& border);
  //! The same on the current cell, as the windows do after making a cell current.
  void CellBorderOnCurrent(Color color, int left, int top, int right, int bottom);

  // ------------------------------------------------------------------ rows
  int32_t RowData(int32_t r) const;
  void SetRowData(int32_t r, int32_t v);
  //! Row data kept as text: the text set by SetRowDataText, else the
  //! number's decimal text.  SetRowData clears the text.
  std::string RowDataText(int32_t r) const;
  void SetRowDataText(int32_t r, std::string_view text);
  GridTwips RowHeight(int32_t r) const;
  void SetRowHeight(int32_t r, GridTwips h);
  bool RowHidden(int32_t r) const;
  void SetRowHidden(int32_t r, bool hidden);
  int RowOutlineLevel(int32_t r) const;
  void SetRowOutlineLevel(int32_t r, int level);
  bool IsNode(int32_t r) const;
  void SetIsNode(int32_t r, bool node);
  //! gridoutline::Expanded or Collapsed.
  int RowCollapsed(int32_t r) const;
  //! Sets the collapse state from code (no collapse events).
  void SetRowCollapsed(int32_t r, int state);
  bool RowSelected(int32_t r) const;
  void SetRowSelected(int32_t r, bool selected);
  //! Shows the outline down to \p level: nodes above the level expand, nodes
  //! at or below it collapse; a negative level expands every node.
  void Outline(int level);
  //! True when the row lies in the branch of a collapsed row above it.
  bool RowHiddenByCollapse(int32_t r) const;
  //! Shown: neither hidden by the user nor by a collapsed branch.
  bool RowVisible(int32_t r) const { return !RowHidden(r) && !RowHiddenByCollapse(r); }
  //! The column that shows the outline tree (glyphs and indentation).
  int32_t OutlineCol() const { return outlineCol_; }
  void SetOutlineCol(int32_t c);

  // ------------------------------------------------------------------ columns
  int32_t ColData(int32_t c) const;
  void SetColData(int32_t c, int32_t v);
  GridTwips ColWidth(int32_t c) const;
  void SetColWidth(int32_t c, GridTwips w);
  bool ColHidden(int32_t c) const;
  void SetColHidden(int32_t c, bool hidden);
  int ColAlignment(int32_t c) const;
  void SetColAlignment(int32_t c, int a);
  int FixedAlignment(int32_t c) const;
  void SetFixedAlignment(int32_t c, int a);

  // ------------------------------------------------------------------ cursor and view
  int32_t Row() const { return row_; }
  int32_t Col() const { return col_; }
  int32_t RowSel() const { return rowSel_; }
  int32_t ColSel() const { return colSel_; }
  //! Moves the current cell (from code); -1 means no current row/column.
  //! Fires the events of a cursor move when the cell changes.
  void SetRow(int32_t r);
  void SetCol(int32_t c);
  void SetRowSel(int32_t r);
  void SetColSel(int32_t c);
  //! Current cell (r1, c1) and selection to (r2, c2).
  void Select(int32_t r1, int32_t c1, int32_t r2, int32_t c2);
  int32_t TopRow() const { return topRow_; }
  int32_t LeftCol() const { return leftCol_; }
  void SetTopRow(int32_t r);
  void SetLeftCol(int32_t c);
  //! The text of the selection: tab between cells, CR between rows.
  std::string Clip() const;
  //! Pastes tab/CR separated text into the selection from its top-left cell.
  void SetClip(std::string_view text);
  int Editable() const { return editable_; }
  void SetEditable(int e) { editable_ = e; }
  //! Whether the user may drag columns to new positions (off by default).
  bool AllowUserMoveColumns() const { return allowMoveColumns_; }
  void SetAllowUserMoveColumns(bool v) {
    allowMoveColumns_ = v;
    Notify(GridChangeKind::Layout);
  }
  //! 0 normal, 4 greyed (drawn dimmed).
  int DisplayStyle() const override { return displayStyle_; }
  void SetDisplayStyle(int style) override;
  void ClearArea(int area, int what) override { Clear(area, what); }
  void ClearContents() override { Clear(gridclear::Scrollable, gridclear::Text); }
  bool Redraw() const { return redraw_; }
  //! Off: change notices are held back; on again: one notice for all.
  void SetRedraw(bool on);
  //! Twips per pixel of the screen the grid is shown on (15 at 96 dpi).
  double TwipsPerPixelX() const { return tppX_; }
  double TwipsPerPixelY() const { return tppY_; }
  void SetTwipsPerPixel(double x, double y);

  //! Hit tests in twips from the grid's top-left corner, as shown with the
  //! current TopRow/LeftCol: a position over a fixed row or column gives
  //! that fixed row or column, a position past the last shown row or column
  //! gives 0.  Hidden rows and columns take no room.
  int32_t RowAtY(double y) const;
  int32_t ColAtX(double x) const;
  //! Top/left edge of a shown row/column in twips, or -1 when it is not
  //! shown (hidden, or scrolled out above/left of the view).
  double RowTop(int32_t r) const;
  double ColLeft(int32_t c) const;

  // ------------------------------------------------------------------ editing
  //! Starts an edit of the current cell; returns true when an editor is open
  //! (or a check cell toggled) afterwards.
  bool EditCell();
  bool Editing() const { return editing_; }
  int32_t EditRow() const { return editRow_; }
  int32_t EditCol() const { return editCol_; }
  const std::string& EditText() const { return editText_; }
  //! The editor's text (the user typing, or code inside the edit events).
  void SetEditText(std::string_view text);
  //! The list of the current edit: "" text editor, "a|b|c" list, a leading
  //! "|" an editable list, "..." an ellipsis button.  Set it in onBeforeEdit.
  const std::string& ComboList() const { return comboList_; }
  void SetComboList(std::string_view list) { comboList_ = list; }
  //! The items of ComboList() (without the leading "|" of an editable list).
  std::vector<std::string> ComboItems() const;
  bool ComboEditable() const { return !comboList_.empty() && comboList_.front() == '|'; }
  bool HasEllipsis() const { return comboList_ == "..."; }
  //! Ends the edit as Enter does: onValidateEdit, then store and onAfterEdit.
  //! Returns false (editor still open) when the edit was refused.
  bool CommitEdit();
  //! Ends the edit as Esc does: no events, the cell keeps its text.
  void CancelEdit();

  // ------------------------------------------------------------------ user actions
  // A view or a test driver calls these for what the user does.

  void UserMouseDown(int button, int shift, double x, double y);
  void UserMouseUp(int button, int shift, double x, double y);
  void UserDblClick();
  //! A click on cell (r, c) (mouse down and up in its middle).
  void UserClickCell(int32_t r, int32_t c, int button = mousebutton::Left, int shift = 0);
  //! A key pressed while the grid (or its editor) has the focus.  Returns
  //! the key as the key events left it (0 when a handler swallowed it).
  int UserKeyDown(int key, int shift = 0);
  //! Characters typed while no editor is open start an edit with them.
  void UserTypeText(std::string_view text);
  //! A pick of item \p index of the open list editor.
  void UserPickItem(int index);
  //! A press of the ellipsis button of the open editor.
  void UserCellButton();
  //! The grid loses the focus (an open editor commits, or stays when refused).
  void UserFocusLost();
  //! The user clicks the outline glyph of row \p r.
  void UserToggleCollapse(int32_t r);
  //! The user drags column \p c to position \p p.
  void UserMoveColumn(int32_t c, int32_t p);
  //! The user scrolls.
  void UserScroll(int32_t topRow, int32_t leftCol);

  // ------------------------------------------------------------------ events
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int button, int shift, double x, double y)> onMouseDown;
  std::function<void(int button, int shift, double x, double y)> onMouseUp;
  std::function<void(int button, int shift, double x, double y, bool& cancel)> onBeforeMouseDown;
  std::function<void(int& key, int shift)> onKeyDown;
  std::function<void()> onSelChange;
  std::function<void(int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol)> onAfterRowColChange;
  std::function<void(int32_t r, int32_t c, bool& cancel)> onBeforeEdit;
  std::function<void(int32_t r, int32_t c, bool& cancel)> onStartEdit;
  std::function<void(int32_t r, int32_t c, int& key, int shift)> onKeyDownEdit;
  std::function<void(int32_t r, int32_t c, bool& finish)> onComboCloseUp;
  std::function<void(int32_t r, int32_t c)> onCellButtonClick;
  std::function<void(int32_t r, int32_t c, bool& cancel)> onValidateEdit;
  std::function<void(int32_t r, int32_t c)> onAfterEdit;
  std::function<void(int32_t r, int state, bool& cancel)> onBeforeCollapse;
  std::function<void(int32_t r, int state)> onAfterCollapse;
  std::function<void(int32_t c, int32_t& position)> onAfterMoveColumn;

  //! The view that mirrors the grid in detail (one at a time).
  using GridObserver = std::function<void(const GridChange&)>;
  void SetGridObserver(GridObserver o) { gridObserver_ = std::move(o); }

 private:
  struct Attr {
    std::optional<Color> back, fore;
    bool bold = false;
    std::optional<int> align;
    int checked = 0;
    PictureId picture = NoPicture;
    int pictureAlign = gridalign::LeftCenter;
    std::optional<int32_t> data;
    std::optional<std::string> dataText;
    CellBorder border;
    bool Empty() const {
      return !back && !fore && !bold && !align && checked == 0 && picture == NoPicture &&
             pictureAlign == gridalign::LeftCenter && !data && !dataText && border == CellBorder{};
    }
  };
  struct RowRec {
    std::vector<std::string> text;
    std::map<int32_t, Attr> attrs;
    int32_t data = 0;
    std::optional<std::string> dataText;
    GridTwips height = kDefaultRowHeight;
    bool hidden = false;
    int level = 0;
    bool node = false;
    int collapsed = gridoutline::Expanded;
    bool selected = false;
  };
  struct ColRec {
    int32_t data = 0;
    GridTwips width = kDefaultColWidth;
    bool hidden = false;
    int align = gridalign::General;
    int fixedAlign = gridalign::General;
  };

  bool ValidCell(int32_t r, int32_t c) const { return r >= 0 && r < Rows() && c >= 0 && c < cols_; }
  void CheckRow(int32_t r, const char* what) const;
  void CheckCol(int32_t c, const char* what) const;
  void CheckCell(int32_t r, int32_t c, const char* what) const;
  const Attr* FindAttr(int32_t r, int32_t c) const;
  Attr& AttrAt(int32_t r, int32_t c);
  void Notify(GridChangeKind kind, int32_t r1 = 0, int32_t c1 = 0, int32_t r2 = 0, int32_t c2 = 0);
  void CollapseDirty() const { collapseValid_ = false; }
  void RebuildCollapse() const;
  void ClampCursor();
  void MoveCursor(int32_t r, int32_t c, bool extend, bool query);
  void FireLandingQuery();
  void FireBeforeEdit(int32_t r, int32_t c, bool& cancel);
  bool CommitIfEditing();
  bool ToggleCheckCell();
  int32_t NextVisibleRow(int32_t from, int step) const;
  int32_t NextVisibleCol(int32_t from, int step) const;
  void Scroll(int32_t topRow, int32_t leftCol);
  void EnsureVisible(int32_t r, int32_t c);

  std::vector<RowRec> rows_;
  std::vector<ColRec> colRecs_;
  int32_t cols_ = 0;
  int32_t fixedRows_ = 1, fixedCols_ = 1;
  int32_t outlineCol_ = 0;
  int32_t row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
  int32_t topRow_ = 1, leftCol_ = 1;
  int editable_ = gridedit::None;
  bool allowMoveColumns_ = false;
  int displayStyle_ = 0;
  bool redraw_ = true;
  bool heldNotice_ = false;
  double tppX_ = DefaultTwipsPerPixel, tppY_ = DefaultTwipsPerPixel;

  bool editing_ = false;
  int editDepth_ = 0;
  int beforeEditDepth_ = 0;
  int32_t editRow_ = -1, editCol_ = -1;
  std::string editText_;
  std::string comboList_;
  int32_t mouseDownRow_ = -1, mouseDownCol_ = -1;
  bool mouseDownOnCurrent_ = false;

  mutable std::vector<char> hiddenByCollapse_;
  mutable bool collapseValid_ = false;

  GridObserver gridObserver_;
};

}  // namespace korvi
