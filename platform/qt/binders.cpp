#include "platform/qt/binders.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>

#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/form.h"
#include "platform/grid.h"
#include "platform/qt/qt_graph_view.h"
#include "platform/qt/qt_grid.h"
#include "platform/qt/convert.h"
#include "platform/qt/pictures.h"
#include "platform/qt/text.h"

namespace korvi::qt {

// ------------------------------------------------------------------ Binding

Binding::Binding(Control& control, QWidget* widget, BindOptions options)
    : QObject(widget), control_(control), widget_(widget), options_(options) {
  // A control has one view: a widget bound before lets go of it, so that its
  // later destruction cannot unhook this binding.
  control_.ReleaseView();
  control_.SetViewObserver([this](Control&, ViewChange what) { Mirror(what); });
  widget->installEventFilter(this);
}

Binding::~Binding() {
  if (!detached_) control_.SetViewObserver(nullptr);
}

void Binding::Mirror(ViewChange what) {
  if (what == ViewChange::Detached) {
    // The control goes first: drop this binding now, so no widget signal
    // can reach the destroyed control.
    detached_ = true;
    if (widget_) widget_->removeEventFilter(this);
    delete this;
    return;
  }
  if (!widget_ || mirroring_) return;
  mirroring_ = true;
  {
    QSignalBlocker block(widget_);
    switch (what) {
      case ViewChange::Properties:
        MirrorCommon();
        MirrorValue();
        break;
      case ViewChange::Value:
        MirrorValue();
        break;
      case ViewChange::Items:
        MirrorItems();
        break;
      case ViewChange::Focus:
        if (!widget_->hasFocus()) widget_->setFocus(Qt::OtherFocusReason);
        break;
      case ViewChange::Detached:
        break;
    }
  }
  mirroring_ = false;
}

void Binding::MirrorCommon() {
  QWidget* w = widget_;
  w->setEnabled(control_.Enabled());
  // A hidden parent keeps the child hidden anyway; only an explicit hide is mirrored.
  if (!control_.Visible()) {
    w->setVisible(false);
  } else if (w->isHidden() && w->parentWidget()) {
    w->setVisible(true);
  }
  if (control_.ZStamp() != zStamp_) {
    zStamp_ = control_.ZStamp();
    if (zStamp_ > 0) {
      w->raise();
    } else {
      w->lower();
    }
  }
  w->setToolTip(ToQString(control_.ToolTipText()));
  if (options_.applyFont) w->setFont(ToQFont(control_.Font()));
  if (options_.placeAbsolutely) {
    w->setGeometry(TwipsToPixels(control_.Left()), TwipsToPixels(control_.Top()), TwipsToPixels(control_.Width()),
                   TwipsToPixels(control_.Height()));
  }
  if (control_.MousePointer() == pointer::Arrow) {
    w->setCursor(Qt::ArrowCursor);
  } else {
    w->unsetCursor();
  }
  // Colours: system colours resolve through the application palette, so a
  // control greyed and enabled again gets its normal look back.
  const QPalette standard = QApplication::palette(w);
  QPalette p = w->palette();
  p.setColor(QPalette::Base, ToQtColor(control_.BackColor(), standard));
  p.setColor(QPalette::Text, ToQtColor(control_.ForeColor(), standard));
  w->setPalette(p);
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && event->type() == QEvent::FocusIn && control_.Owner()) {
    control_.Owner()->MoveFocusTo(&control_);
  }
  return QObject::eventFilter(watched, event);
}

namespace {

// ------------------------------------------------------------------ text box

class TextBoxBinding : public Binding {
 public:
  TextBoxBinding(TextBox& box, QWidget* w, BindOptions o) : Binding(box, w, o), box_(box) {
    line_ = qobject_cast<QLineEdit*>(w);
    plain_ = qobject_cast<QPlainTextEdit*>(w);
    if (line_) {
      connect(line_, &QLineEdit::textEdited, this, [this](const QString& t) { FromWidget(t); });
    } else if (plain_) {
      plain_->installEventFilter(this);
      plain_->setTabChangesFocus(true);  // Tab moves on, as in every entry box
      connect(plain_, &QPlainTextEdit::textChanged, this, [this] { FromWidget(plain_->toPlainText()); });
    }
  }

 protected:
  void MirrorValue() override {
    QString t = ToQString(box_.Text());
    if (line_) {
      // The limit binds typing only: a longer text set from code is shown
      // whole (QLineEdit would cut it, and the next edit would lose the rest).
      const int limit = box_.MaxLength() > 0 ? box_.MaxLength() : 32767;
      line_->setMaxLength(std::max(limit, static_cast<int>(t.size())));
      if (line_->text() != t) line_->setText(t);
      line_->setReadOnly(box_.ReadOnly());
      line_->setSelection(box_.SelStart(), box_.SelLength());
      if (box_.SelLength() == 0) line_->setCursorPosition(box_.SelStart());
      line_->setAlignment(box_.Alignment() == 1 ? Qt::AlignRight : box_.Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    } else if (plain_) {
      t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (plain_->toPlainText() != t) plain_->setPlainText(t);
      plain_->setReadOnly(box_.ReadOnly());
      const int n = static_cast<int>(t.size());
      QTextCursor c(plain_->document());
      c.setPosition(std::min(n, WidgetPos(box_.Text(), box_.SelStart())));
      c.setPosition(std::min(n, WidgetPos(box_.Text(), box_.SelStart() + box_.SelLength())), QTextCursor::KeepAnchor);
      plain_->setTextCursor(c);
    }
  }
  void MirrorItems() override {
    MirrorCommon();
    MirrorValue();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      SyncSelection();
      int key = KeyCodeFromQt(k->key());
      if (key != 0 && box_.UserKeyDown(key, ShiftFromQt(k->modifiers())) == 0) return true;
      if (k->key() == Qt::Key_Backspace) {
        box_.UserKeyPress(keys::Back);
        return true;
      }
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        if (!box_.MultiLine()) return false;  // the dialog's default button
        box_.UserKeyPress(keys::Return);
        return true;
      }
      const QString text = k->text();
      if (!text.isEmpty() && text.at(0).isPrint()) {
        for (char32_t cp : text.toUcs4()) {
          auto b = UnicodeToCp1252(cp);
          if (!b) return true;  // a character 1252 cannot hold is refused
          box_.UserKeyPress(*b);
        }
        return true;
      }
    }
    if (watched == widget() && event->type() == QEvent::FocusOut && !inLeave_) {
      inLeave_ = true;
      bool left = box_.UserLeave();
      inLeave_ = false;
      if (!left && widget()) {
        QPointer<QWidget> w = widget();
        QTimer::singleShot(0, w, [w] {
          if (w) w->setFocus(Qt::OtherFocusReason);
        });
      }
    }
    return Binding::eventFilter(watched, event);
  }

 private:
  // Positions in a multi-line box: the control counts CR LF as two bytes,
  // the widget a line break as one character.
  static int NeutralPos(const QString& plain, int widgetPos) {
    widgetPos = std::clamp(widgetPos, 0, static_cast<int>(plain.size()));
    return widgetPos + static_cast<int>(plain.left(widgetPos).count(QLatin1Char('\n')));
  }
  static int WidgetPos(const std::string& text, int neutralPos) {
    int w = 0;
    const int n = std::min(neutralPos, static_cast<int>(text.size()));
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<size_t>(i);
      if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
      ++w;
    }
    return w;
  }
  //! The widget's caret and selection in the control's terms.
  std::pair<int, int> WidgetSelection() const {
    if (line_) {
      int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
      int len = line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
      return {start, len};
    }
    const QTextCursor c = plain_->textCursor();
    const QString plain = plain_->toPlainText();
    const int start = NeutralPos(plain, c.selectionStart());
    return {start, NeutralPos(plain, c.selectionEnd()) - start};
  }
  void SyncSelection() {
    if (!line_ && !plain_) return;
    const auto [start, len] = WidgetSelection();
    box_.SetSelStart(start);
    box_.SetSelLength(len);
  }
  void FromWidget(QString t) {
    if (plain_) t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    bool lost = false;
    std::string bytes = FromQString(t, &lost);
    if (lost) {
      Mirror(ViewChange::Value);  // refuse text 1252 cannot hold
      return;
    }
    if (bytes == box_.Text()) return;
    // An edit Qt made itself (Delete, paste, cut) leaves the caret where the
    // widget put it, not at the end where a text set from code goes.
    const int caret = WidgetSelection().first + WidgetSelection().second;
    box_.UserSetText(bytes);
    if (box_.Text() == bytes) {
      box_.SetSelStart(caret);
      box_.SetSelLength(0);
    }
  }
  TextBox& box_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  bool inLeave_ = false;
};

// ------------------------------------------------------------------ captions

class LabelBinding : public Binding {
 public:
  LabelBinding(Label& l, QLabel* w, BindOptions o) : Binding(l, w, o), label_(l), w_(w) {}

 protected:
  //! A label paints its own background and text colours (legend swatches,
  //! red warnings); the button face leaves the dialog's background.
  void MirrorCommon() override {
    Binding::MirrorCommon();
    const QPalette standard = QApplication::palette(w_);
    QPalette p = w_->palette();
    const bool own = label_.BackColor() != colors::ButtonFace;
    p.setColor(QPalette::Window, ToQtColor(label_.BackColor(), standard));
    p.setColor(QPalette::WindowText, ToQtColor(label_.ForeColor(), standard));
    w_->setPalette(p);
    w_->setAutoFillBackground(own);
  }
  void MirrorValue() override {
    w_->setText(ToQString(label_.Caption()));
    w_->setWordWrap(label_.WordWrap());
    w_->setAlignment(label_.Alignment() == 1 ? Qt::AlignRight : label_.Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
  }

 private:
  Label& label_;
  QLabel* w_;
};

class ButtonBinding : public Binding {
 public:
  ButtonBinding(Button& b, QAbstractButton* w, BindOptions o) : Binding(b, w, o), button_(b), w_(w) {
    connect(w, &QAbstractButton::clicked, this, [this] { button_.UserClick(); });
  }

 protected:
  void MirrorValue() override {
    w_->setText(ToQString(button_.Caption()));
    if (auto* p = qobject_cast<QPushButton*>(w_)) p->setDefault(button_.Default());
  }
  void MirrorItems() override { MirrorValue(); }

 private:
  Button& button_;
  QAbstractButton* w_;
};

class ImageBinding : public Binding {
 public:
  ImageBinding(Image& i, QLabel* w, BindOptions o) : Binding(i, w, o), image_(i), w_(w) {}

 protected:
  void MirrorValue() override {
    w_->setScaledContents(image_.Stretch());
    w_->setPixmap(PictureFor(image_.Picture()));
  }

 private:
  Image& image_;
  QLabel* w_;
};

//! A grid: the QtGrid follows the grid's own change notices; the binding
//! mirrors the members every control shares.
class GridBinding : public Binding {
 public:
  GridBinding(Control& g, QWidget* w, BindOptions o) : Binding(g, w, o) {}
};

//! A graph: drawing the model (DrawMode 2) rebuilds the chart.
class GraphBinding : public Binding {
 public:
  GraphBinding(Control& g, QtGraphView* w, BindOptions o) : Binding(g, w, o), view_(w) {}

 protected:
  void MirrorValue() override {
    if (view_) view_->Redraw();
  }
  void MirrorItems() override {
    if (view_) view_->Redraw();
  }

 private:
  QPointer<QtGraphView> view_;
};

class FrameBinding : public Binding {
 public:
  FrameBinding(Frame& f, QWidget* w, BindOptions o) : Binding(f, w, o), frame_(f) {}

 protected:
  void MirrorValue() override {
    if (auto* g = qobject_cast<QGroupBox*>(widget())) g->setTitle(ToQString(frame_.Caption()));
  }

 private:
  Frame& frame_;
};

class CheckBoxBinding : public Binding {
 public:
  CheckBoxBinding(CheckBox& c, QCheckBox* w, BindOptions o) : Binding(c, w, o), check_(c), w_(w) {
    w->setTristate(true);
    connect(w, &QAbstractButton::clicked, this, [this] {
      check_.UserClick();
      Mirror(ViewChange::Value);  // the box toggled itself: show the neutral state
    });
  }

 protected:
  void MirrorValue() override {
    w_->setText(ToQString(check_.Caption()));
    w_->setCheckState(check_.Value() == 1 ? Qt::Checked : check_.Value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  }

 private:
  CheckBox& check_;
  QCheckBox* w_;
};

// ------------------------------------------------------------------ option group

class OptionGroupBinding : public Binding {
 public:
  OptionGroupBinding(OptionGroup& g, const std::map<int, QAbstractButton*>& buttons, QWidget* owner, BindOptions o)
      : Binding(g, owner, o), group_(g) {
    qgroup_ = new QButtonGroup(this);
    qgroup_->setExclusive(false);
    for (auto [index, b] : buttons) {
      buttons_[index] = b;
      b->setCheckable(true);
      qgroup_->addButton(b, index);
    }
    connect(qgroup_, &QButtonGroup::idClicked, this, [this](int index) {
      if (group_.HasButton(index)) group_.UserClick(index);
      Mirror(ViewChange::Value);
    });
  }

 protected:
  void MirrorValue() override {
    for (auto& [index, b] : buttons_) {
      if (!b) continue;
      QSignalBlocker block(b);
      b->setChecked(group_.Selected() == index);
    }
  }
  // The owner widget holds other controls too: the group's shared members
  // go to its buttons only.
  void MirrorCommon() override {
    for (auto& [index, b] : buttons_) {
      if (!b) continue;
      b->setToolTip(ToQString(group_.ToolTipText()));
      if (options_.applyFont) b->setFont(ToQFont(group_.Font()));
    }
    MirrorItems();
  }
  void MirrorItems() override {
    for (auto& [index, b] : buttons_) {
      if (!b || !group_.HasButton(index)) continue;
      b->setEnabled(group_.Enabled() && group_.ButtonEnabled(index));
      b->setVisible(group_.Visible() && group_.ButtonVisible(index));
      if (!group_.ButtonCaption(index).empty()) b->setText(ToQString(group_.ButtonCaption(index)));
    }
    MirrorValue();
  }

 private:
  OptionGroup& group_;
  QButtonGroup* qgroup_;
  std::map<int, QPointer<QAbstractButton>> buttons_;
};

// ------------------------------------------------------------------ lists

//! Paints list items whose text holds tabs at the list's tab stops (dialog
//! units: a quarter of the average character width; default every 32).
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(ListBox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QString text = index.data(Qt::DisplayRole).toString();
    if (!text.contains('\t')) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    o.text.clear();
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
    QRect r = QApplication::style()->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
    const double dlu = option.fontMetrics.averageCharWidth() / 4.0;
    const QStringList parts = text.split('\t');
    int x = r.left();
    const std::vector<int>& stops = list_.TabStops();
    painter->save();
    painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    for (int i = 0; i < parts.size(); ++i) {
      if (i > 0) {
        int stop = i - 1 < static_cast<int>(stops.size()) ? static_cast<int>(stops[static_cast<size_t>(i - 1)] * dlu)
                                                           : static_cast<int>(32 * dlu * i);
        x = std::max(x, r.left() + stop);
      }
      painter->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft, parts[i]);
      x += option.fontMetrics.horizontalAdvance(parts[i]) + 2;
    }
    painter->restore();
  }

 private:
  ListBox& list_;
};

class ListBoxBinding : public Binding {
 public:
  ListBoxBinding(ListBox& l, QListWidget* w, BindOptions o) : Binding(l, w, o), list_(l), w_(w) {
    w->setItemDelegate(new TabStopDelegate(l, this));
    connect(w, &QListWidget::currentRowChanged, this, [this](int row) {
      if (!list_.IsMultiSelection() && row != list_.ListIndex() && row >= 0) list_.UserSelect(row);
    });
    connect(w, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      int row = w_->row(item);
      if (list_.Style() == 1 && row >= 0 && (item->checkState() == Qt::Checked) != list_.Selected(row)) list_.UserToggle(row);
      Mirror(ViewChange::Value);
    });
    connect(w, &QListWidget::itemSelectionChanged, this, [this] {
      if (list_.Style() != 0 || list_.MultiSelect() == 0) return;
      // One user action, one Click, however many items it changed.
      std::vector<bool> selected(static_cast<size_t>(list_.ListCount()), false);
      for (int i = 0; i < w_->count() && i < list_.ListCount(); ++i) selected[static_cast<size_t>(i)] = w_->item(i)->isSelected();
      list_.UserSetSelection(selected);
    });
    connect(w, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { list_.UserDoubleClick(w_->row(item)); });
  }

 protected:
  void MirrorItems() override {
    const int n = list_.ListCount();
    if (n == w_->count() + 1 && list_.NewIndex() >= 0 && list_.NewIndex() < n) {
      // One item added (the common case while a list is filled): insert it
      // only, so filling a long list stays linear.
      auto* item = new QListWidgetItem(ToQString(list_.List(list_.NewIndex())));
      if (list_.Style() == 1) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      w_->insertItem(list_.NewIndex(), item);
    } else {
      w_->clear();
      for (int i = 0; i < n; ++i) {
        auto* item = new QListWidgetItem(ToQString(list_.List(i)), w_);
        if (list_.Style() == 1) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      }
    }
    for (int i = 0; i < n && i < w_->count(); ++i) {
      const QString t = ToQString(list_.List(i));
      if (w_->item(i)->text() != t) w_->item(i)->setText(t);
    }
    w_->setSelectionMode(list_.Style() == 1          ? QAbstractItemView::SingleSelection
                         : list_.MultiSelect() == 1 ? QAbstractItemView::MultiSelection
                         : list_.MultiSelect() == 2 ? QAbstractItemView::ExtendedSelection
                                                    : QAbstractItemView::SingleSelection);
    MirrorValue();
  }
  void MirrorValue() override {
    for (int i = 0; i < w_->count() && i < list_.ListCount(); ++i) {
      QListWidgetItem* item = w_->item(i);
      if (list_.Style() == 1) {
        item->setCheckState(list_.Selected(i) ? Qt::Checked : Qt::Unchecked);
      } else if (list_.MultiSelect() != 0) {
        item->setSelected(list_.Selected(i));
      }
    }
    w_->setCurrentRow(list_.ListIndex(), list_.IsMultiSelection() ? QItemSelectionModel::NoUpdate
                                                                   : QItemSelectionModel::ClearAndSelect);
    if (list_.ListIndex() < 0 && !list_.IsMultiSelection()) w_->clearSelection();
  }

 private:
  ListBox& list_;
  QListWidget* w_;
};

class ComboBoxBinding : public Binding {
 public:
  ComboBoxBinding(ComboBox& c, QComboBox* w, BindOptions o) : Binding(c, w, o), combo_(c), w_(w) {
    // The item list belongs to the control: Enter in the edit part must not
    // add the typed text to the widget's list.
    w->setInsertPolicy(QComboBox::NoInsert);
    connect(w, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      if (i >= 0 && i < combo_.ListCount()) {
        combo_.UserSelect(i);
      } else {
        Mirror(ViewChange::Items);
      }
    });
    HookEdit();
  }

 protected:
  void MirrorItems() override {
    w_->setEditable(combo_.Style() != 2);
    HookEdit();
    const int n = combo_.ListCount();
    if (n == w_->count() + 1 && combo_.NewIndex() >= 0 && combo_.NewIndex() < n) {
      w_->insertItem(combo_.NewIndex(), ToQString(combo_.List(combo_.NewIndex())));
    } else {
      w_->clear();
      for (int i = 0; i < n; ++i) w_->addItem(ToQString(combo_.List(i)));
    }
    for (int i = 0; i < n && i < w_->count(); ++i) {
      const QString t = ToQString(combo_.List(i));
      if (w_->itemText(i) != t) w_->setItemText(i, t);
    }
    MirrorValue();
  }
  void MirrorValue() override {
    // Typing in the edit part comes back here: keep the caret where the user
    // is typing when the text it shows stays the same.
    QLineEdit* e = w_->isEditable() ? w_->lineEdit() : nullptr;
    const QString shown = e ? e->text() : QString();
    const int caret = e ? e->cursorPosition() : 0;
    if (w_->currentIndex() != combo_.ListIndex()) w_->setCurrentIndex(combo_.ListIndex());
    if (e) {
      const QString t = ToQString(combo_.Text());
      if (e->text() != t) w_->setEditText(t);
      if (t == shown) e->setCursorPosition(caret);
    }
  }

 private:
  void HookEdit() {
    QLineEdit* e = w_->lineEdit();
    if (!e || e == hooked_) return;
    hooked_ = e;
    connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
      bool lost = false;
      std::string bytes = FromQString(t, &lost);
      if (lost) {
        Mirror(ViewChange::Value);
        return;
      }
      combo_.UserEditText(bytes);
    });
  }
  ComboBox& combo_;
  QComboBox* w_;
  QPointer<QLineEdit> hooked_;
};

// ------------------------------------------------------------------ scroll bars

class ScrollBinding : public Binding {
 public:
  ScrollBinding(ScrollBar& s, QAbstractSlider* w, BindOptions o) : Binding(s, w, o), bar_(s), w_(w) {
    connect(w, &QAbstractSlider::sliderMoved, this, [this](int v) { bar_.UserScroll(v); });
    connect(w, &QAbstractSlider::sliderReleased, this, [this] { bar_.UserChange(w_->value()); });
    connect(w, &QAbstractSlider::valueChanged, this, [this](int v) {
      if (!w_->isSliderDown()) bar_.UserChange(v);
    });
  }

 protected:
  void MirrorValue() override {
    w_->setRange(std::min(bar_.Min(), bar_.Max()), std::max(bar_.Min(), bar_.Max()));
    w_->setInvertedAppearance(bar_.Min() > bar_.Max());
    w_->setSingleStep(bar_.SmallChange());
    w_->setPageStep(bar_.LargeChange());
    w_->setValue(bar_.Value());
  }
  void MirrorItems() override { MirrorValue(); }

 private:
  ScrollBar& bar_;
  QAbstractSlider* w_;
};

// ------------------------------------------------------------------ tabs

class TabBinding : public Binding {
 public:
  TabBinding(TabControl& t, QWidget* w, BindOptions o) : Binding(t, w, o), tabs_(t) {
    widgetTabs_ = qobject_cast<QTabWidget*>(w);
    bar_ = widgetTabs_ ? widgetTabs_->tabBar() : qobject_cast<QTabBar*>(w);
    connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
      if (i >= 0 && i != tabs_.Tab()) tabs_.UserSelect(i);
      if (tabs_.Tab() != i) Mirror(ViewChange::Value);
    });
  }

 protected:
  void MirrorItems() override {
    QSignalBlocker blockBar(bar_);
    if (widgetTabs_) {
      while (widgetTabs_->count() < tabs_.Tabs()) widgetTabs_->addTab(new QWidget, QString());
      while (widgetTabs_->count() > tabs_.Tabs()) widgetTabs_->removeTab(widgetTabs_->count() - 1);
    } else {
      while (bar_->count() < tabs_.Tabs()) bar_->addTab(QString());
      while (bar_->count() > tabs_.Tabs()) bar_->removeTab(bar_->count() - 1);
    }
    for (int i = 0; i < tabs_.Tabs(); ++i) {
      bar_->setTabText(i, ToQString(tabs_.TabCaption(i)));
      bar_->setTabVisible(i, tabs_.TabVisible(i));
      bar_->setTabEnabled(i, tabs_.TabEnabled(i));
    }
    MirrorValue();
  }
  void MirrorValue() override {
    QSignalBlocker blockBar(bar_);
    if (widgetTabs_) {
      widgetTabs_->setCurrentIndex(tabs_.Tab());
      // The tab widget turns its page on the bar's signal, which is blocked
      // here: turn the page directly.
      if (auto* pages = widgetTabs_->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        pages->setCurrentIndex(tabs_.Tab());
      }
    } else {
      bar_->setCurrentIndex(tabs_.Tab());
    }
  }

 private:
  TabControl& tabs_;
  QTabWidget* widgetTabs_ = nullptr;
  QTabBar* bar_ = nullptr;
};

// ------------------------------------------------------------------ trees

class TreeBinding : public Binding {
 public:
  TreeBinding(TreeView& t, QTreeWidget* w, BindOptions o) : Binding(t, w, o), tree_(t), w_(w) {
    w->setHeaderHidden(true);
    w->setColumnCount(1);
    // A node becomes current by mouse or keyboard: either way it is clicked
    // once.  The mouse release after a press that moved the current node
    // does not click it again; a click on the current node does.
    viewport_ = w->viewport();
    viewport_->installEventFilter(this);
    connect(w, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      TreeNode* n = NodeOf(item);
      if (!n || n == tree_.SelectedItem()) return;
      justSelected_ = item;
      tree_.UserClick(*n);
    });
    connect(w, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
      const bool selectedByThisPress = item == justSelected_;
      justSelected_ = nullptr;
      if (selectedByThisPress) return;
      if (TreeNode* n = NodeOf(item)) tree_.UserClick(*n);
    });
    connect(w, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
      if (TreeNode* n = NodeOf(item)) tree_.UserDoubleClick(*n);
    });
    connect(w, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
      if (TreeNode* n = NodeOf(item)) n->SetExpanded(true);
    });
    connect(w, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
      if (TreeNode* n = NodeOf(item)) n->SetExpanded(false);
    });
    // In-place label editing (F2 or a click on the current node) when the
    // tree's logic takes edited labels.
    w->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(w, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
      if (filling_ || inEdit_) return;
      TreeNode* n = NodeOf(item);
      if (!n) return;
      const std::string text = FromQString(item->text(0));
      if (text == n->Text()) return;
      // The tree's logic may rebuild the tree while Qt still holds the edited
      // item: a rebuild asked for meanwhile runs once control is back in the
      // event loop.
      inEdit_ = true;
      tree_.UserEditLabel(*n, text);
      inEdit_ = false;
      if (rebuildPending_) {
        rebuildPending_ = false;
        QTimer::singleShot(0, this, [this] { MirrorItems(); });
        return;
      }
      // A refused edit shows the node's own text again.
      filling_ = true;
      item->setText(0, ToQString(n->Text()));
      filling_ = false;
    });
  }

 protected:
  void MirrorItems() override {
    if (inEdit_) {
      rebuildPending_ = true;
      return;
    }
    if (tree_.Count() == static_cast<int>(items_.size()) + 1 && AddNewest()) {
      MirrorValue();
      return;
    }
    filling_ = true;
    w_->clear();
    items_.clear();
    nodes_.clear();
    justSelected_ = nullptr;
    std::function<void(TreeNode*, QTreeWidgetItem*)> add = [&](TreeNode* n, QTreeWidgetItem* parent) {
      auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(w_);
      item->setText(0, ToQString(n->Text()));
      SetEditable(item);
      if (n->Image() != NoPicture) item->setIcon(0, QIcon(PictureFor(n->Image(), 16)));
      items_[n] = item;
      nodes_[item] = n;
      for (TreeNode* c : n->ChildList()) add(c, item);
    };
    for (TreeNode* r : tree_.Roots()) add(r, nullptr);
    for (auto& [n, item] : items_) item->setText(0, ToQString(n->Text()));
    filling_ = false;
    MirrorValue();
  }
  void SetEditable(QTreeWidgetItem* item) {
    if (tree_.LabelsEditable()) item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  // The node added last (the highest number) is the only one without an
  // item: place it among its siblings.  False when the tree changed otherwise.
  bool AddNewest() {
    TreeNode& n = tree_.Node(tree_.Count());
    if (items_.count(&n)) return false;
    QTreeWidgetItem* parent = nullptr;
    if (n.Parent()) {
      auto it = items_.find(n.Parent());
      if (it == items_.end()) return false;
      parent = it->second;
    }
    const auto& siblings = n.Parent() ? n.Parent()->ChildList() : tree_.Roots();
    int pos = static_cast<int>(std::find(siblings.begin(), siblings.end(), &n) - siblings.begin());
    auto* item = new QTreeWidgetItem;
    filling_ = true;
    item->setText(0, ToQString(n.Text()));
    if (n.Image() != NoPicture) item->setIcon(0, QIcon(PictureFor(n.Image(), 16)));
    SetEditable(item);
    filling_ = false;
    if (parent) {
      if (pos > parent->childCount()) return false;
      parent->insertChild(pos, item);
    } else {
      if (pos > w_->topLevelItemCount()) return false;
      w_->insertTopLevelItem(pos, item);
    }
    items_[&n] = item;
    nodes_[item] = &n;
    return true;
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The viewport is compared by the pointer taken at binding: the filter
    // also sees events while the tree widget is being destroyed.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonPress) justSelected_ = nullptr;
    if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease) {
      auto* me = static_cast<QMouseEvent*>(event);
      const int button = me->button() == Qt::RightButton    ? mousebutton::Right
                         : me->button() == Qt::MiddleButton ? mousebutton::Middle
                                                            : mousebutton::Left;
      int shift = 0;
      if (me->modifiers() & Qt::ShiftModifier) shift |= shiftmask::Shift;
      if (me->modifiers() & Qt::ControlModifier) shift |= shiftmask::Ctrl;
      if (me->modifiers() & Qt::AltModifier) shift |= shiftmask::Alt;
      tree_.UserMouseUp(button, shift, static_cast<Twips>(PixelsToTwips(me->position().x())),
                        static_cast<Twips>(PixelsToTwips(me->position().y())));
    }
    return Binding::eventFilter(watched, event);
  }
  void MirrorValue() override {
    for (auto& [n, item] : items_) item->setExpanded(n->Expanded());
    TreeNode* sel = tree_.SelectedItem();
    w_->setCurrentItem(sel && items_.count(sel) ? items_[sel] : nullptr);
  }

 private:
  TreeNode* NodeOf(QTreeWidgetItem* item) {
    auto it = nodes_.find(item);
    return it == nodes_.end() ? nullptr : it->second;
  }
  TreeView& tree_;
  QTreeWidget* w_;
  std::map<TreeNode*, QTreeWidgetItem*> items_;
  std::map<QTreeWidgetItem*, TreeNode*> nodes_;
  QTreeWidgetItem* justSelected_ = nullptr;  // compared only, never dereferenced
  QObject* viewport_ = nullptr;               // compared only, never dereferenced
  bool filling_ = false;                      // items being built: no edit events
  bool inEdit_ = false;                       // the tree's logic takes an edited label
  bool rebuildPending_ = false;               // a rebuild asked for during the edit
};

class ListViewBinding : public Binding {
 public:
  ListViewBinding(ListView& l, QTreeWidget* w, BindOptions o) : Binding(l, w, o), view_(l), w_(w) {
    w->setRootIsDecorated(false);
    w->header()->setSectionsClickable(true);
    connect(w->header(), &QHeaderView::sectionClicked, this, [this](int c) { view_.UserColumnClick(c + 1); });
    connect(w, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
      int i = w_->indexOfTopLevelItem(item);
      if (i >= 0 && i < view_.ItemCount()) view_.UserItemClick(view_.Item(i + 1));
    });
  }

 protected:
  void MirrorItems() override {
    w_->clear();
    QStringList headers;
    for (int c = 1; c <= view_.ColumnCount(); ++c) headers << ToQString(view_.ColumnText(c));
    w_->setColumnCount(std::max(1, view_.ColumnCount()));
    w_->setHeaderLabels(headers);
    for (int c = 1; c <= view_.ColumnCount(); ++c) w_->setColumnWidth(c - 1, TwipsToPixels(view_.ColumnWidth(c)));
    for (int i = 1; i <= view_.ItemCount(); ++i) {
      ListViewItem& it = view_.Item(i);
      auto* item = new QTreeWidgetItem(w_);
      item->setText(0, ToQString(it.Text()));
      for (int c = 1; c < view_.ColumnCount(); ++c) item->setText(c, ToQString(it.SubItem(c)));
    }
    MirrorValue();
  }
  void MirrorValue() override {
    ListViewItem* sel = view_.SelectedItem();
    w_->setCurrentItem(sel ? w_->topLevelItem(sel->Index() - 1) : nullptr);
  }

 private:
  ListView& view_;
  QTreeWidget* w_;
};

// ------------------------------------------------------------------ status bar

class StatusBarBinding : public Binding {
 public:
  StatusBarBinding(StatusBar& s, QStatusBar* w, BindOptions o) : Binding(s, w, o), bar_(s), w_(w) {
    w->setSizeGripEnabled(false);
  }

 protected:
  void MirrorItems() override {
    for (auto& l : labels_) delete l;
    labels_.clear();
    for (int i = 1; i <= bar_.PanelCount(); ++i) {
      auto* l = new QLabel(w_);
      l->setObjectName(QStringLiteral("Panel_%1").arg(i));
      l->installEventFilter(this);
      w_->addPermanentWidget(l, bar_.PanelAutoSize(i) == sbr::AutoSizeSpring ? 1 : 0);
      labels_.push_back(l);
    }
    MirrorValue();
  }
  void MirrorValue() override {
    for (int i = 1; i <= bar_.PanelCount() && i <= static_cast<int>(labels_.size()); ++i) {
      QLabel* l = labels_[static_cast<size_t>(i - 1)];
      if (!l) continue;
      // A panel without text shows its picture.
      if (bar_.PanelText(i).empty() && bar_.PanelPicture(i) != NoPicture)
        l->setPixmap(PictureFor(bar_.PanelPicture(i), 16));
      else
        l->setText(ToQString(bar_.PanelText(i)));
      l->setVisible(bar_.PanelVisible(i));
      l->setFrameShape(bar_.PanelBevel(i) == sbr::BevelNone ? QFrame::NoFrame : QFrame::Panel);
      l->setFrameShadow(bar_.PanelBevel(i) == sbr::BevelRaised ? QFrame::Raised : QFrame::Sunken);
      l->setAlignment(bar_.PanelAlignment(i) == sbr::AlignCenter  ? Qt::AlignHCenter | Qt::AlignVCenter
                      : bar_.PanelAlignment(i) == sbr::AlignRight ? Qt::AlignRight | Qt::AlignVCenter
                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
      if (bar_.PanelAutoSize(i) != sbr::AutoSizeSpring) {
        l->setFixedWidth(TwipsToPixels(bar_.PanelWidth(i)));
      } else {
        l->setMinimumWidth(TwipsToPixels(bar_.PanelMinWidth(i)));
        l->setMaximumWidth(QWIDGETSIZE_MAX);
      }
    }
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      for (size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i] != watched) continue;
        if (event->type() == QEvent::MouseButtonPress) {
          bar_.UserPanelClick(static_cast<int>(i + 1));
        } else {
          bar_.UserPanelDblClick(static_cast<int>(i + 1));
        }
        return true;
      }
    }
    return Binding::eventFilter(watched, event);
  }

 private:
  StatusBar& bar_;
  QStatusBar* w_;
  std::vector<QPointer<QLabel>> labels_;
};

template <typename B, typename C, typename W>
Binding* Make(Control& c, W* w, BindOptions o) {
  auto* b = new B(static_cast<C&>(c), w, o);
  b->Mirror(ViewChange::Properties);
  b->Mirror(ViewChange::Items);
  return b;
}

}  // namespace

Binding* Bind(Control& control, QWidget* widget, BindOptions o) {
  if (!widget) return nullptr;
  switch (control.Kind()) {
    case ControlKind::TextBox:
      if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
        return Make<TextBoxBinding, TextBox>(control, widget, o);
      }
      break;
    case ControlKind::Label:
      if (auto* l = qobject_cast<QLabel*>(widget)) return Make<LabelBinding, Label>(control, l, o);
      break;
    case ControlKind::Button:
      if (auto* b = qobject_cast<QAbstractButton*>(widget)) return Make<ButtonBinding, Button>(control, b, o);
      break;
    case ControlKind::Frame: return Make<FrameBinding, Frame>(control, widget, o);
    case ControlKind::Image:
      if (auto* l = qobject_cast<QLabel*>(widget)) return Make<ImageBinding, Image>(control, l, o);
      break;
    case ControlKind::CheckBox:
      if (auto* c = qobject_cast<QCheckBox*>(widget)) return Make<CheckBoxBinding, CheckBox>(control, c, o);
      break;
    case ControlKind::ListBox:
      if (auto* l = qobject_cast<QListWidget*>(widget)) return Make<ListBoxBinding, ListBox>(control, l, o);
      break;
    case ControlKind::ComboBox:
      if (auto* c = qobject_cast<QComboBox*>(widget)) return Make<ComboBoxBinding, ComboBox>(control, c, o);
      break;
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
      if (auto* s = qobject_cast<QAbstractSlider*>(widget)) return Make<ScrollBinding, ScrollBar>(control, s, o);
      break;
    case ControlKind::TabControl:
      if (qobject_cast<QTabWidget*>(widget) || qobject_cast<QTabBar*>(widget)) return Make<TabBinding, TabControl>(control, widget, o);
      break;
    case ControlKind::TreeView:
      if (auto* t = qobject_cast<QTreeWidget*>(widget)) return Make<TreeBinding, TreeView>(control, t, o);
      break;
    case ControlKind::ListView:
      if (auto* t = qobject_cast<QTreeWidget*>(widget)) return Make<ListViewBinding, ListView>(control, t, o);
      break;
    case ControlKind::StatusBar:
      if (auto* s = qobject_cast<QStatusBar*>(widget)) return Make<StatusBarBinding, StatusBar>(control, s, o);
      break;
    case ControlKind::Grid:
      if (auto* g = qobject_cast<QtGrid*>(widget); g && &g->grid() == &control) {
        return Make<GridBinding, Control>(control, g, o);
      }
      break;
    case ControlKind::Graph:
      if (auto* g = qobject_cast<QtGraphView*>(widget); g && &g->model() == &control) {
        return Make<GraphBinding, Control>(control, g, o);
      }
      break;
    default: break;
  }
  return nullptr;
}

Binding* BindOptionGroup(OptionGroup& group, const std::map<int, QAbstractButton*>& buttons, QWidget* owner,
                         BindOptions options) {
  auto* b = new OptionGroupBinding(group, buttons, owner, options);
  b->Mirror(ViewChange::Items);
  return b;
}

QWidget* CreateWidgetFor(Control& control, QWidget* parent) {
  QWidget* w = nullptr;
  switch (control.Kind()) {
    case ControlKind::TextBox:
      w = static_cast<TextBox&>(control).MultiLine() ? static_cast<QWidget*>(new QPlainTextEdit(parent))
                                                     : static_cast<QWidget*>(new QLineEdit(parent));
      break;
    case ControlKind::Label:
    case ControlKind::Image: w = new QLabel(parent); break;
    case ControlKind::Button: w = new QPushButton(parent); break;
    case ControlKind::Frame: w = new QGroupBox(parent); break;
    case ControlKind::CheckBox: w = new QCheckBox(parent); break;
    case ControlKind::ListBox: w = new QListWidget(parent); break;
    case ControlKind::ComboBox: w = new QComboBox(parent); break;
    case ControlKind::ScrollBar:
      w = new QScrollBar(static_cast<ScrollBar&>(control).Horizontal() ? Qt::Horizontal : Qt::Vertical, parent);
      break;
    case ControlKind::Slider: w = new QSlider(Qt::Horizontal, parent); break;
    case ControlKind::TabControl: w = new QTabWidget(parent); break;
    case ControlKind::TreeView:
    case ControlKind::ListView: w = new QTreeWidget(parent); break;
    case ControlKind::StatusBar: w = new QStatusBar(parent); break;
    case ControlKind::Grid:
      if (auto* g = dynamic_cast<Grid*>(&control)) w = new QtGrid(*g, parent);
      break;
    case ControlKind::Graph:
      if (auto* g = dynamic_cast<GraphModel*>(&control)) w = new QtGraphView(*g, parent);
      break;
    default: break;
  }
  if (!w) w = new QWidget(parent);
  w->setObjectName(QString::fromStdString(control.ViewName()));
  return w;
}

}  // namespace korvi::qt
