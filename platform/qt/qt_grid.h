#pragma once
//! \class korvi::qt::QtGrid
//! \brief The grid control on screen: a QTableView that mirrors a neutral
//! Grid.  GridTableModel shows the non-fixed cells, FixedHeaderView paints
//! the fixed row and column cells in full (text with line breaks, bold,
//! colours, pictures, check boxes), and GridDelegate paints check boxes,
//! pictures, per-side borders and the outline tree, and hosts the editors
//! (line edit, list, ellipsis button).
//!
//! The neutral Grid is the truth: mouse and keys go to its User* methods, the
//! edit state machine decides when an editor opens, stays or closes, and the
//! view follows the grid's change notices (gathered and applied once per
//! event-loop turn, or at once by SyncNow()).  The pixel layout comes from
//! the grid's widths, heights, TopRow and LeftCol, so the grid's hit tests
//! agree with the screen.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

#include "platform/grid.h"

namespace korvi::qt {

class QtGrid;

//! The non-fixed cells of a Grid as a table model.
class GridTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridTableModel(Grid& grid, QObject* parent = nullptr) : QAbstractTableModel(parent), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void CellsChanged(int r1, int c1, int r2, int c2);

  int32_t GridRow(const QModelIndex& i) const { return i.row() + grid_.FixedRows(); }
  int32_t GridCol(const QModelIndex& i) const { return i.column() + grid_.FixedCols(); }
  QModelIndex IndexOf(int32_t r, int32_t c) const {
    return index(r - grid_.FixedRows(), c - grid_.FixedCols());
  }

 private:
  Grid& grid_;
};

//! Paints the cells of the fixed row (horizontal) or fixed column (vertical).
class FixedHeaderView : public QHeaderView {
  Q_OBJECT
 public:
  FixedHeaderView(Qt::Orientation o, QtGrid& owner);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QtGrid& owner_;
};

//! Paints cells and hosts the editors of the neutral edit machine.
class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit GridDelegate(QtGrid& owner);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  QWidget* Editor() const { return editor_; }
  //! The view closed the editor (Qt deletes it later).
  void ForgetEditor() { editor_ = nullptr; }
  //! The text the user sees in the open editor.
  QString EditorText() const;
  void SetEditorText(const QString& text) const;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QtGrid& owner_;
  mutable QPointer<QWidget> editor_;
};

class QtGrid : public QTableView {
  Q_OBJECT
 public:
  explicit QtGrid(Grid& grid, QWidget* parent = nullptr);
  ~QtGrid() override;

  Grid& grid() { return grid_; }
  const Grid& grid() const { return grid_; }
  GridTableModel& model() { return *model_; }
  GridDelegate& delegate() { return *delegate_; }

  //! Applies every pending change notice of the grid now.
  void SyncNow();

  //! Maps picture ids to images; without one the program's pictures are
  //! used, and for an id they lack a drop-down arrow is drawn.
  void SetPictureProvider(std::function<QPixmap(PictureId)> provider) { pictures_ = std::move(provider); }
  QPixmap Picture(PictureId id) const;

  //! Pixels of a grid width/height in twips.
  int PxX(double twips) const;
  int PxY(double twips) const;

  //! Paints one grid cell (fixed or not) into \p rect.
  void PaintCell(QPainter* p, const QRect& rect, int32_t r, int32_t c, bool selected, bool current) const;

  //! The open editor (null when none).
  QWidget* Editor() const { return delegate_->Editor(); }

  // Routed from the headers and the editor.
  void UserMouse(QMouseEvent* e, bool press, QPoint gridPos);
  bool EditorKey(QKeyEvent* e);
  bool EditorFocusOut();
  void EditorTextEdited(const QString& text);
  void EditorPicked(int index);
  void EditorButton();
  QPoint GridPosFromViewport(QPoint p) const;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void OnGridChange(const GridChange& change);
  void Schedule();
  void ApplyLayout();
  void ApplyCursor();
  void ApplyScroll();
  void ApplyEdit();
  void OnScrollBars();
  void PushGeometry();

  Grid& grid_;
  GridTableModel* model_;
  GridDelegate* delegate_;
  FixedHeaderView* hHeader_;
  FixedHeaderView* vHeader_;
  std::function<QPixmap(PictureId)> pictures_;

  bool scheduled_ = false;
  bool needReset_ = false, needLayout_ = false, needCursor_ = false, needScroll_ = false, needEdit_ = false;
  bool cellsDirty_ = false;
  int dr1_ = 0, dc1_ = 0, dr2_ = 0, dc2_ = 0;
  int applying_ = 0;
  bool openingEditor_ = false;
  bool pushingEditorText_ = false;
  int pressedButton_ = 0;
};

}  // namespace korvi::qt
