#include "platform/qt/qt_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "platform/qt/convert.h"
#include "platform/qt/pictures.h"
#include "platform/qt/text.h"

namespace korvi::qt {

// ======================================================================== helpers

namespace {

int KeyCodeOf(const QKeyEvent* e) { return KeyCodeFromQt(e->key()); }
int ShiftStateOf(Qt::KeyboardModifiers m) { return ShiftFromQt(m); }
int ButtonCodeOf(Qt::MouseButton b) { return ButtonFromQt(b); }

Qt::Alignment QtAlign(int a) {
  Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
  switch (a) {
    case gridalign::LeftTop: v = Qt::AlignTop; break;
    case gridalign::LeftCenter: break;
    case gridalign::LeftBottom: v = Qt::AlignBottom; break;
    case gridalign::CenterTop: h = Qt::AlignHCenter; v = Qt::AlignTop; break;
    case gridalign::CenterCenter: h = Qt::AlignHCenter; break;
    case gridalign::CenterBottom: h = Qt::AlignHCenter; v = Qt::AlignBottom; break;
    case gridalign::RightTop: h = Qt::AlignRight; v = Qt::AlignTop; break;
    case gridalign::RightCenter: h = Qt::AlignRight; break;
    case gridalign::RightBottom: h = Qt::AlignRight; v = Qt::AlignBottom; break;
    default: break;
  }
  return h | v;
}

// "General" alignment: numbers right, text left.
bool LooksNumeric(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  while (end && *end == ' ') ++end;
  return end && *end == '\0' && end != s.c_str();
}

QRect Place(const QRect& cell, QSize size, Qt::Alignment a) {
  int x = cell.left(), y = cell.top() + (cell.height() - size.height()) / 2;
  if (a & Qt::AlignHCenter) x = cell.left() + (cell.width() - size.width()) / 2;
  if (a & Qt::AlignRight) x = cell.right() - size.width() - 1;
  if (a & Qt::AlignTop) y = cell.top() + 1;
  if (a & Qt::AlignBottom) y = cell.bottom() - size.height();
  return QRect(QPoint(x, y), size);
}

bool HasChildren(const Grid& g, int32_t r) {
  return r + 1 < g.Rows() && g.RowOutlineLevel(r + 1) > g.RowOutlineLevel(r);
}

bool GridHasOutline(const Grid& g) {
  // Cheap test used while painting: only the first rows are looked at.
  int32_t n = std::min<int32_t>(g.Rows(), 200);
  for (int32_t r = g.FixedRows(); r < n; ++r)
    if (g.IsNode(r) || g.RowOutlineLevel(r) > 0) return true;
  return false;
}

constexpr int kIndentPx = 12;

}  // namespace

// ======================================================================== model

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, grid_.Rows() - grid_.FixedRows());
}
int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, grid_.Cols() - grid_.FixedCols());
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  int32_t r = GridRow(index), c = GridCol(index);
  if (r >= grid_.Rows() || c >= grid_.Cols()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return ToQString(grid_.TextMatrix(r, c));
    case Qt::CheckStateRole: {
      int ch = grid_.CellChecked(r, c);
      if (ch == gridcheck::None) return {};
      return ch == gridcheck::Checked || ch == gridcheck::GreyedChecked ? Qt::Checked : Qt::Unchecked;
    }
    default: return {};
  }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (o == Qt::Horizontal && grid_.FixedRows() > 0) {
    int32_t c = section + grid_.FixedCols();
    if (c < grid_.Cols()) return ToQString(grid_.TextMatrix(0, c));
  } else if (o == Qt::Vertical && grid_.FixedCols() > 0) {
    int32_t r = section + grid_.FixedRows();
    if (r < grid_.Rows()) return ToQString(grid_.TextMatrix(r, 0));
  }
  return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void GridTableModel::CellsChanged(int r1, int c1, int r2, int c2) {
  int fr = grid_.FixedRows(), fc = grid_.FixedCols();
  r1 = std::max(r1, fr);
  c1 = std::max(c1, fc);
  r2 = std::min(r2, grid_.Rows() - 1);
  c2 = std::min(c2, grid_.Cols() - 1);
  if (r1 > r2 || c1 > c2) return;
  emit dataChanged(index(r1 - fr, c1 - fc), index(r2 - fr, c2 - fc));
}

// ======================================================================== headers

FixedHeaderView::FixedHeaderView(Qt::Orientation o, QtGrid& owner) : QHeaderView(o, &owner), owner_(owner) {
  setSectionsClickable(false);
  setHighlightSections(false);
  setMinimumSectionSize(0);
}

void FixedHeaderView::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const {
  const Grid& g = owner_.grid();
  int32_t r, c;
  if (orientation() == Qt::Horizontal) {
    r = 0;
    c = logicalIndex + g.FixedCols();
  } else {
    r = logicalIndex + g.FixedRows();
    c = 0;
  }
  if (r >= g.Rows() || c >= g.Cols()) return;
  p->save();
  owner_.PaintCell(p, rect, r, c, false, false);
  p->restore();
}

void FixedHeaderView::mousePressEvent(QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  QPoint gridPos = orientation() == Qt::Horizontal
                       ? owner_.GridPosFromViewport(QPoint(pos.x(), 0)) - QPoint(0, owner_.viewport()->y()) +
                             QPoint(0, pos.y())
                       : QPoint(pos.x(), owner_.GridPosFromViewport(QPoint(0, pos.y())).y());
  owner_.UserMouse(e, true, gridPos);
}

void FixedHeaderView::mouseReleaseEvent(QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  QPoint gridPos = orientation() == Qt::Horizontal
                       ? owner_.GridPosFromViewport(QPoint(pos.x(), 0)) - QPoint(0, owner_.viewport()->y()) +
                             QPoint(0, pos.y())
                       : QPoint(pos.x(), owner_.GridPosFromViewport(QPoint(0, pos.y())).y());
  owner_.UserMouse(e, false, gridPos);
}

// ======================================================================== delegate

GridDelegate::GridDelegate(QtGrid& owner) : QStyledItemDelegate(&owner), owner_(owner) {}

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  auto& m = owner_.model();
  int32_t r = m.GridRow(index), c = m.GridCol(index);
  const Grid& g = owner_.grid();
  if (r >= g.Rows() || c >= g.Cols()) return;
  bool current = r == g.Row() && c == g.Col();
  bool selected = (option.state & QStyle::State_Selected) != 0;
  p->save();
  owner_.PaintCell(p, option.rect, r, c, selected, current);
  p->restore();
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  const Grid& g = owner_.grid();
  QWidget* editor = nullptr;
  auto items = g.ComboItems();
  if (!items.empty()) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(g.ComboEditable());
    for (const auto& it : items) combo->addItem(ToQString(it));
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), &owner_,
                     [o = &owner_](int i) { o->EditorPicked(i); });
    if (combo->lineEdit())
      QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &owner_,
                       [o = &owner_](const QString& t) { o->EditorTextEdited(t); });
    editor = combo;
  } else if (g.HasEllipsis()) {
    auto* frame = new QWidget(parent);
    auto* lay = new QHBoxLayout(frame);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* line = new QLineEdit(frame);
    line->setFrame(false);
    line->setObjectName("gridEditorLine");
    auto* button = new QToolButton(frame);
    button->setText("...");
    button->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(line, 1);
    lay->addWidget(button);
    frame->setFocusProxy(line);
    line->installEventFilter(const_cast<GridDelegate*>(this));
    QObject::connect(line, &QLineEdit::textEdited, &owner_, [o = &owner_](const QString& t) { o->EditorTextEdited(t); });
    QObject::connect(button, &QToolButton::clicked, &owner_, [o = &owner_] { o->EditorButton(); });
    editor = frame;
  } else {
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    QObject::connect(line, &QLineEdit::textEdited, &owner_, [o = &owner_](const QString& t) { o->EditorTextEdited(t); });
    editor = line;
  }
  editor_ = editor;
  return editor;
}

QString GridDelegate::EditorText() const {
  if (!editor_) return {};
  if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) return combo->currentText();
  if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) return line->text();
  if (auto* line = editor_->findChild<QLineEdit*>("gridEditorLine")) return line->text();
  return {};
}

void GridDelegate::SetEditorText(const QString& text) const {
  if (!editor_) return;
  if (auto* combo = qobject_cast<QComboBox*>(editor_.data())) {
    int i = combo->findText(text);
    if (i >= 0) combo->setCurrentIndex(i);
    if (combo->isEditable()) combo->setEditText(text);
    return;
  }
  QLineEdit* line = qobject_cast<QLineEdit*>(editor_.data());
  if (!line) line = editor_->findChild<QLineEdit*>("gridEditorLine");
  if (line && line->text() != text) {
    line->setText(text);
    line->end(false);
  }
}

void GridDelegate::setEditorData(QWidget*, const QModelIndex&) const {
  SetEditorText(ToQString(owner_.grid().EditText()));
}

void GridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
  // The neutral grid stores the text when its edit commits.
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (owner_.EditorKey(static_cast<QKeyEvent*>(event))) return true;
    return false;
  }
  if (event->type() == QEvent::FocusOut) {
    QWidget* w = qobject_cast<QWidget*>(object);
    // Focus moving into the editor's own parts (a list popup) is no loss.
    QWidget* now = QApplication::focusWidget();
    if (w && now && editor_ && (editor_->isAncestorOf(now) || now == editor_.data())) return false;
    if (auto* combo = qobject_cast<QComboBox*>(editor_.data()); combo && combo->view()->isVisible()) return false;
    return owner_.EditorFocusOut();
  }
  return false;
}

// ======================================================================== view

QtGrid::QtGrid(Grid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {
  model_ = new GridTableModel(grid_, this);
  delegate_ = new GridDelegate(*this);
  hHeader_ = new FixedHeaderView(Qt::Horizontal, *this);
  vHeader_ = new FixedHeaderView(Qt::Vertical, *this);
  setHorizontalHeader(hHeader_);
  setVerticalHeader(vHeader_);
  setModel(model_);
  setItemDelegate(delegate_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setFrameShape(QFrame::NoFrame);
  setWordWrap(false);
  setTabKeyNavigation(false);
  hHeader_->setSectionResizeMode(QHeaderView::Interactive);
  vHeader_->setSectionResizeMode(QHeaderView::Fixed);
  hHeader_->setStretchLastSection(false);
  // The corner cell (0, 0) is painted like the other fixed cells.
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);

  double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
  if (dpi > 0) grid_.SetTwipsPerPixel(1440.0 / dpi, 1440.0 / dpi);

  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnScrollBars(); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnScrollBars(); });
  connect(hHeader_, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
    if (applying_) return;
    grid_.SetColWidth(logical + grid_.FixedCols(), static_cast<GridTwips>(std::lround(newSize * grid_.TwipsPerPixelX())));
  });

  // A column dragged by the user moves in the grid (with its contents); the
  // header itself keeps its plain order.
  connect(hHeader_, &QHeaderView::sectionMoved, this, [this](int, int oldVisual, int newVisual) {
    if (applying_) return;
    ++applying_;
    hHeader_->moveSection(newVisual, oldVisual);
    --applying_;
    grid_.UserMoveColumn(oldVisual + grid_.FixedCols(), newVisual + grid_.FixedCols());
    SyncNow();
  });

  grid_.SetGridObserver([this](const GridChange& ch) { OnGridChange(ch); });
  needReset_ = true;
  SyncNow();
}

QtGrid::~QtGrid() { grid_.SetGridObserver({}); }

int QtGrid::PxX(double twips) const { return ToPixels(twips, grid_.TwipsPerPixelX()); }
int QtGrid::PxY(double twips) const { return ToPixels(twips, grid_.TwipsPerPixelY()); }

QPixmap QtGrid::Picture(PictureId id) const {
  if (pictures_) {
    QPixmap p = pictures_(id);
    if (!p.isNull()) return p;
  }
  if (HasPicture(id)) return PictureFor(id);
  // A drop-down arrow in a small raised box: the picture of list cells.
  QPixmap pm(13, 13);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(palette().color(QPalette::Dark));
  p.setBrush(palette().color(QPalette::Button));
  p.drawRect(0, 0, 12, 12);
  p.setBrush(palette().color(QPalette::ButtonText));
  p.setPen(Qt::NoPen);
  const QPointF tri[3] = {{3, 5}, {10, 5}, {6.5, 9}};
  p.drawPolygon(tri, 3);
  return pm;
}

void QtGrid::PaintCell(QPainter* p, const QRect& rect, int32_t r, int32_t c, bool selected, bool current) const {
  const Grid& g = grid_;
  bool fixed = r < g.FixedRows() || c < g.FixedCols();
  const QPalette& pal = palette();
  QColor back = fixed && !g.HasCellBackColor(r, c) ? pal.color(QPalette::Button) : ToQtColor(g.CellBackColor(r, c), pal);
  QColor fore = ToQtColor(g.CellForeColor(r, c), pal);
  if (selected && !current && !fixed) {
    back = pal.color(QPalette::Highlight);
    fore = pal.color(QPalette::HighlightedText);
  }
  if (g.DisplayStyle() == 4 || !g.Enabled()) fore = pal.color(QPalette::Disabled, QPalette::Text);
  p->fillRect(rect, back);

  // Grid lines: right and bottom edge of every cell.
  p->setPen(fixed ? pal.color(QPalette::Dark) : pal.color(QPalette::Midlight).darker(115));
  p->drawLine(rect.topRight(), rect.bottomRight());
  p->drawLine(rect.bottomLeft(), rect.bottomRight());

  QRect content = rect.adjusted(2, 0, -2, 0);
  // Outline tree: indentation and +/- glyph of nodes.
  if (!fixed && c == g.OutlineCol() && GridHasOutline(g)) {
    int level = std::max(0, g.RowOutlineLevel(r));
    int indent = level * kIndentPx;
    QRect glyph(content.left() + indent - kIndentPx + 2, rect.center().y() - 4, 9, 9);
    if (HasChildren(g, r) && level > 0) {
      p->setPen(pal.color(QPalette::Dark));
      p->setBrush(pal.color(QPalette::Base));
      p->drawRect(glyph);
      p->setPen(pal.color(QPalette::Text));
      p->drawLine(glyph.left() + 2, glyph.center().y(), glyph.right() - 2, glyph.center().y());
      if (g.RowCollapsed(r) == gridoutline::Collapsed)
        p->drawLine(glyph.center().x(), glyph.top() + 2, glyph.center().x(), glyph.bottom() - 2);
    }
    content.setLeft(content.left() + indent);
  }

  // Check box and picture share the picture alignment.
  int checked = g.CellChecked(r, c);
  Qt::Alignment picAlign = QtAlign(g.CellPictureAlignment(r, c));
  if (checked != gridcheck::None) {
    QStyleOptionButton opt;
    opt.state = QStyle::State_Enabled;
    if (checked == gridcheck::Checked || checked == gridcheck::GreyedChecked)
      opt.state |= QStyle::State_On;
    else
      opt.state |= QStyle::State_Off;
    if (checked >= gridcheck::GreyedChecked) opt.state &= ~QStyle::State_Enabled;
    QSize box(13, 13);
    opt.rect = Place(content, box, picAlign);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, p, this);
    if (!(picAlign & Qt::AlignHCenter)) {
      if (picAlign & Qt::AlignRight)
        content.setRight(opt.rect.left() - 2);
      else
        content.setLeft(opt.rect.right() + 3);
    }
  }
  if (PictureId pic = g.CellPicture(r, c); pic != NoPicture) {
    QPixmap pm = Picture(pic);
    QRect pr = Place(content, pm.size(), picAlign);
    p->drawPixmap(pr, pm);
    if (picAlign & Qt::AlignRight)
      content.setRight(pr.left() - 2);
    else if (!(picAlign & Qt::AlignHCenter))
      content.setLeft(pr.right() + 3);
  }

  // Text: lines split at CR LF, bold, alignment.
  const std::string& text = g.TextMatrix(r, c);
  if (!text.empty()) {
    QString t = ToQString(text);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    int a = g.CellAlignment(r, c);
    if (a == gridalign::General) a = LooksNumeric(text) ? gridalign::RightCenter : gridalign::LeftCenter;
    QFont f = font();
    f.setBold(g.CellFontBold(r, c));
    p->setFont(f);
    p->setPen(fore);
    p->drawText(content, static_cast<int>(QtAlign(a)), t);
  }

  // Per-side borders in pixels.
  CellBorder b = g.CellBorderOf(r, c);
  if (b.left || b.top || b.right || b.bottom) {
    QColor bc = ToQtColor(b.color, pal);
    if (b.left) p->fillRect(QRect(rect.left(), rect.top(), b.left, rect.height()), bc);
    if (b.top) p->fillRect(QRect(rect.left(), rect.top(), rect.width(), b.top), bc);
    if (b.right) p->fillRect(QRect(rect.right() - b.right + 1, rect.top(), b.right, rect.height()), bc);
    if (b.bottom) p->fillRect(QRect(rect.left(), rect.bottom() - b.bottom + 1, rect.width(), b.bottom), bc);
  }
  if (current && !fixed && hasFocus()) {
    QStyleOptionFocusRect fo;
    fo.rect = rect.adjusted(1, 1, -1, -1);
    fo.state = QStyle::State_HasFocus;
    fo.backgroundColor = back;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fo, p, this);
  }
}

// ------------------------------------------------------------------ syncing

void QtGrid::OnGridChange(const GridChange& ch) {
  switch (ch.kind) {
    case GridChangeKind::Reset: needReset_ = true; break;
    case GridChangeKind::Layout: needLayout_ = true; break;
    case GridChangeKind::Cursor: needCursor_ = true; break;
    case GridChangeKind::Scroll: needScroll_ = true; break;
    case GridChangeKind::Edit: needEdit_ = true; break;
    case GridChangeKind::Cells:
      if (!cellsDirty_) {
        cellsDirty_ = true;
        dr1_ = ch.r1, dc1_ = ch.c1, dr2_ = ch.r2, dc2_ = ch.c2;
      } else {
        dr1_ = std::min(dr1_, ch.r1), dc1_ = std::min(dc1_, ch.c1);
        dr2_ = std::max(dr2_, ch.r2), dc2_ = std::max(dc2_, ch.c2);
      }
      break;
  }
  Schedule();
}

void QtGrid::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] { SyncNow(); });
}

void QtGrid::SyncNow() {
  scheduled_ = false;
  ++applying_;
  if (needReset_) {
    needReset_ = false;
    cellsDirty_ = false;
    // A reset closes Qt's editor; the neutral edit state opens it again.
    model_->Reset();
    needLayout_ = needCursor_ = needScroll_ = needEdit_ = true;
  }
  if (needLayout_) {
    needLayout_ = false;
    ApplyLayout();
    needScroll_ = true;
  }
  if (cellsDirty_) {
    cellsDirty_ = false;
    model_->CellsChanged(dr1_, dc1_, dr2_, dc2_);
    if (dr1_ < grid_.FixedRows()) hHeader_->viewport()->update();
    if (dc1_ < grid_.FixedCols()) vHeader_->viewport()->update();
    viewport()->update();
  }
  if (needScroll_) {
    needScroll_ = false;
    ApplyScroll();
  }
  // The editor first: moving Qt's current cell would close it behind the
  // grid's back.
  if (needEdit_) {
    needEdit_ = false;
    ApplyEdit();
  }
  if (needCursor_) {
    needCursor_ = false;
    ApplyCursor();
  }
  --applying_;
}

void QtGrid::ApplyLayout() {
  const Grid& g = grid_;
  int fr = g.FixedRows(), fc = g.FixedCols();
  bool showH = fr > 0 && !g.RowHidden(0);
  bool showV = fc > 0 && !g.ColHidden(0);
  hHeader_->setVisible(showH);
  hHeader_->setSectionsMovable(g.AllowUserMoveColumns());
  vHeader_->setVisible(showV);
  if (showH) hHeader_->setFixedHeight(PxY(g.RowHeight(0)));
  if (showV) vHeader_->setFixedWidth(PxX(g.ColWidth(0)));

  for (int32_t c = fc; c < g.Cols(); ++c) {
    int logical = c - fc;
    int w = PxX(g.ColWidth(c));
    if (hHeader_->sectionSize(logical) != w && !g.ColHidden(c)) hHeader_->resizeSection(logical, w);
    if (isColumnHidden(logical) != g.ColHidden(c)) setColumnHidden(logical, g.ColHidden(c));
  }
  int defH = PxY(Grid::kDefaultRowHeight);
  if (vHeader_->defaultSectionSize() != defH) vHeader_->setDefaultSectionSize(defH);
  for (int32_t r = fr; r < g.Rows(); ++r) {
    int logical = r - fr;
    bool hide = !g.RowVisible(r);
    if (!hide) {
      int h = PxY(g.RowHeight(r));
      if (vHeader_->sectionSize(logical) != h) vHeader_->resizeSection(logical, h);
    }
    if (isRowHidden(logical) != hide) setRowHidden(logical, hide);
  }
  setEnabled(g.Enabled());
  viewport()->update();
  hHeader_->viewport()->update();
  vHeader_->viewport()->update();
}

void QtGrid::ApplyScroll() {
  const Grid& g = grid_;
  int fr = g.FixedRows(), fc = g.FixedCols();
  // With per-item scrolling a scroll bar value counts the shown rows
  // (columns) above (left of) the first one in view.
  int v = 0;
  for (int32_t r = fr; r < g.TopRow() && r < g.Rows(); ++r)
    if (g.RowVisible(r)) ++v;
  int h = 0;
  for (int32_t c = fc; c < g.LeftCol() && c < g.Cols(); ++c)
    if (!g.ColHidden(c)) ++h;
  ++applying_;
  // Make sure the scroll range is current before the values are set.
  updateGeometries();
  if (verticalScrollBar()->maximum() < v) verticalScrollBar()->setMaximum(v);
  if (horizontalScrollBar()->maximum() < h) horizontalScrollBar()->setMaximum(h);
  verticalScrollBar()->setValue(v);
  horizontalScrollBar()->setValue(h);
  --applying_;
}

void QtGrid::OnScrollBars() {
  if (applying_) return;
  const Grid& g = grid_;
  int v = verticalScrollBar()->value(), h = horizontalScrollBar()->value();
  int32_t top = g.FixedRows(), left = g.FixedCols();
  for (int32_t r = g.FixedRows(), seen = 0; r < g.Rows(); ++r) {
    if (!g.RowVisible(r)) continue;
    if (seen == v) {
      top = r;
      break;
    }
    ++seen;
  }
  for (int32_t c = g.FixedCols(), seen = 0; c < g.Cols(); ++c) {
    if (g.ColHidden(c)) continue;
    if (seen == h) {
      left = c;
      break;
    }
    ++seen;
  }
  ++applying_;
  grid_.UserScroll(top, left);
  needScroll_ = false;  // the view is already there
  --applying_;
}

void QtGrid::ApplyCursor() {
  const Grid& g = grid_;
  if (g.Editing() && Editor()) return;  // Qt would commit and close the editor on a move
  auto* sel = selectionModel();
  if (!sel) return;
  ++applying_;
  if (g.Row() >= g.FixedRows() && g.Col() >= g.FixedCols()) {
    QModelIndex cur = model_->IndexOf(g.Row(), g.Col());
    sel->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
    int32_t r1 = std::max(std::min(g.Row(), g.RowSel()), g.FixedRows());
    int32_t r2 = std::max(g.Row(), g.RowSel());
    int32_t c1 = std::max(std::min(g.Col(), g.ColSel()), g.FixedCols());
    int32_t c2 = std::max(g.Col(), g.ColSel());
    if (r1 <= r2 && c1 <= c2 && (r1 != r2 || c1 != c2))
      sel->select(QItemSelection(model_->IndexOf(r1, c1), model_->IndexOf(r2, c2)), QItemSelectionModel::ClearAndSelect);
    else
      sel->clearSelection();
  } else {
    sel->clearSelection();
    sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  viewport()->update();
  --applying_;
}

void QtGrid::ApplyEdit() {
  const Grid& g = grid_;
  QWidget* editor = Editor();
  if (g.Editing()) {
    if (!editor) {
      QModelIndex idx = model_->IndexOf(g.EditRow(), g.EditCol());
      if (!idx.isValid()) return;
      ++applying_;
      selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
      openingEditor_ = true;
      QTableView::edit(idx, QAbstractItemView::AllEditTriggers, nullptr);
      openingEditor_ = false;
      --applying_;
      if (QWidget* e = Editor()) {
        e->setFocus();
        // Qt selects the whole text of a new line editor; the grid's editor
        // starts with the caret after the text, so typing goes on from there.
        QWidget* target = e->focusProxy() ? e->focusProxy() : e;
        if (auto* line = qobject_cast<QLineEdit*>(target)) {
          line->deselect();
          line->end(false);
        }
        if (auto* combo = qobject_cast<QComboBox*>(e); combo && !combo->isEditable())
          QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
      }
    } else if (!pushingEditorText_) {
      delegate_->SetEditorText(ToQString(g.EditText()));
    }
  } else if (editor) {
    bool hadFocus = editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget());
    delegate_->ForgetEditor();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hadFocus) setFocus();
    needCursor_ = true;
    ApplyCursor();
  }
}

bool QtGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // Qt's own edit triggers are not used: the neutral grid decides.
  if (!openingEditor_) return false;
  return QTableView::edit(index, trigger, event);
}

// ------------------------------------------------------------------ user input

QPoint QtGrid::GridPosFromViewport(QPoint p) const {
  int x = p.x() + (vHeader_->isVisible() ? vHeader_->width() : 0);
  int y = p.y() + (hHeader_->isVisible() ? hHeader_->height() : 0);
  return {x, y};
}

void QtGrid::UserMouse(QMouseEvent* e, bool press, QPoint gridPos) {
  SyncNow();
  int button = ButtonCodeOf(e->button());
  int shift = ShiftStateOf(e->modifiers());
  // The middle of the pixel, so a pixel on a cell's edge hits the cell the screen shows there.
  double x = (gridPos.x() + 0.5) * grid_.TwipsPerPixelX();
  double y = (gridPos.y() + 0.5) * grid_.TwipsPerPixelY();
  if (press) {
    setFocus();
    // A press on the outline glyph of a node toggles its branch.
    int32_t r = grid_.RowAtY(y), c = grid_.ColAtX(x);
    if (r >= grid_.FixedRows() && c == grid_.OutlineCol() && c >= 0 && HasChildren(grid_, r) &&
        grid_.RowOutlineLevel(r) > 0) {
      double left = grid_.ColLeft(c);
      double glyphRight = left + (grid_.RowOutlineLevel(r) * kIndentPx + 2) * grid_.TwipsPerPixelX();
      if (x <= glyphRight && x >= left + (grid_.RowOutlineLevel(r) - 1) * kIndentPx * grid_.TwipsPerPixelX()) {
        grid_.UserToggleCollapse(r);
        SyncNow();
        return;
      }
    }
    grid_.UserMouseDown(button, shift, x, y);
  } else {
    grid_.UserMouseUp(button, shift, x, y);
  }
  SyncNow();
}

void QtGrid::mousePressEvent(QMouseEvent* e) { UserMouse(e, true, GridPosFromViewport(e->position().toPoint())); }
void QtGrid::mouseReleaseEvent(QMouseEvent* e) { UserMouse(e, false, GridPosFromViewport(e->position().toPoint())); }
void QtGrid::mouseDoubleClickEvent(QMouseEvent*) {
  SyncNow();
  grid_.UserDblClick();
  SyncNow();
}

void QtGrid::keyPressEvent(QKeyEvent* e) {
  SyncNow();
  if (QWidget* editor = Editor()) {
    // Keys sent to the view while its editor is open belong to the editor.
    QWidget* target = editor->focusProxy() ? editor->focusProxy() : editor;
    QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count());
    QApplication::sendEvent(target, &copy);
    return;
  }
  int key = KeyCodeOf(e);
  int shift = ShiftStateOf(e->modifiers());
  if (e->key() == Qt::Key_Backtab) shift |= shiftmask::Shift;
  int left = key ? grid_.UserKeyDown(key, shift) : -1;
  QString text = e->text();
  bool printable = !text.isEmpty() && text.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (printable && left != 0 && key != keys::Space && !grid_.Editing()) {
    bool lost = false;
    std::string t = FromQString(text, &lost);
    if (!lost) grid_.UserTypeText(t);
  } else if (printable && key == keys::Space && left != 0 && !grid_.Editing() &&
             grid_.Row() >= grid_.FixedRows() && grid_.Col() >= grid_.FixedCols() &&
             grid_.CellChecked(grid_.Row(), grid_.Col()) == gridcheck::None) {
    grid_.UserTypeText(" ");
  }
  SyncNow();
}

void QtGrid::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  viewport()->update();
}

void QtGrid::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  PushGeometry();
}

void QtGrid::PushGeometry() {
  // The grid's outer size in twips follows the widget.
  if (applying_) return;
  grid_.SetWidth(static_cast<Twips>(width() * grid_.TwipsPerPixelX()));
  grid_.SetHeight(static_cast<Twips>(height() * grid_.TwipsPerPixelY()));
}

bool QtGrid::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::Paint && grid_.FixedRows() > 0 && grid_.FixedCols() > 0) {
    if (auto* corner = qobject_cast<QAbstractButton*>(object)) {
      QPainter p(corner);
      PaintCell(&p, corner->rect(), 0, 0, false, false);
      return true;
    }
  }
  return QTableView::eventFilter(object, event);
}

bool QtGrid::EditorKey(QKeyEvent* e) {
  if (!grid_.Editing()) return false;
  int key = KeyCodeOf(e);
  int shift = ShiftStateOf(e->modifiers());
  if (e->key() == Qt::Key_Backtab) shift |= shiftmask::Shift;
  bool isCombo = qobject_cast<QComboBox*>(Editor()) != nullptr;
  if (isCombo && (key == keys::Up || key == keys::Down)) return false;
  pushingEditorText_ = true;
  grid_.SetEditText(FromQString(delegate_->EditorText()));
  pushingEditorText_ = false;
  bool ends = key == keys::Return || key == keys::Escape || key == keys::Tab || key == keys::Up || key == keys::Down;
  if (!key) return false;  // plain characters go to the editor as typed
  int left = grid_.UserKeyDown(key, shift);
  SyncNow();
  if (left == 0) return true;  // swallowed by the key handler
  return ends;                 // ending keys are the grid's, the rest the editor's
}

bool QtGrid::EditorFocusOut() {
  if (!grid_.Editing() || applying_) return false;
  pushingEditorText_ = true;
  grid_.SetEditText(FromQString(delegate_->EditorText()));
  pushingEditorText_ = false;
  grid_.UserFocusLost();
  SyncNow();
  if (grid_.Editing()) {
    // Refused: the editor stays and takes the focus back.
    if (QWidget* e = Editor()) QTimer::singleShot(0, e, [e] { e->setFocus(); });
    return true;
  }
  return false;
}

void QtGrid::EditorTextEdited(const QString& text) {
  if (!grid_.Editing()) return;
  pushingEditorText_ = true;
  grid_.SetEditText(FromQString(text));
  pushingEditorText_ = false;
}

void QtGrid::EditorPicked(int index) {
  grid_.UserPickItem(index);
  SyncNow();
}

void QtGrid::EditorButton() { grid_.UserCellButton(); }

}  // namespace korvi::qt
