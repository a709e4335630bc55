#pragma once
//! \brief Binders: they make a Qt widget mirror a neutral control and turn
//! the widget's user actions into the control's "user" methods.  Neutral ->
//! widget runs under QSignalBlocker; widget signal -> neutral user method.
//! So nothing fires twice, and a value set from code fires its handler even
//! where Qt would not emit.  A binding is a child of its widget and unhooks
//! itself when the widget goes; a control must outlive its widgets.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

#include "platform/controls.h"

class QAbstractButton;

namespace korvi::qt {

struct BindOptions {
  //! Place the widget at the control's twips geometry (forms without layouts).
  bool placeAbsolutely = false;
  //! Apply the control's font to the widget.
  bool applyFont = true;
};

//! Base of every binding: mirrors the members all controls share.
class Binding : public QObject {
  Q_OBJECT
 public:
  Binding(Control& control, QWidget* widget, BindOptions options);
  ~Binding() override;
  Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }
  //! Copies the neutral state onto the widget (no signals).
  void Mirror(ViewChange what);

 protected:
  virtual void MirrorValue() {}
  virtual void MirrorItems() { MirrorValue(); }
  //! The shared members onto the widget; a binding whose widget is not the
  //! control's own (an option group's owner) applies them to its parts.
  virtual void MirrorCommon();
  //! Gives the form the focus change and runs the validate/lost-focus rules.
  bool eventFilter(QObject* watched, QEvent* event) override;
  Control& control_;
  QPointer<QWidget> widget_;
  BindOptions options_;
  bool mirroring_ = false;
  bool detached_ = false;
  int64_t zStamp_ = 0;
};

//! Binds \p control to \p widget when the widget kind suits the control:
//! TextBox: QLineEdit/QPlainTextEdit; Label: QLabel; Button: QAbstractButton;
//! Frame: QGroupBox (or any widget); Image: QLabel; CheckBox: QCheckBox;
//! ListBox: QListWidget; ComboBox: QComboBox; ScrollBar: QScrollBar;
//! Slider: QSlider; TabControl: QTabWidget or QTabBar; TreeView and
//! ListView: QTreeWidget; StatusBar: QStatusBar.  Returns the binding, or
//! null when the widget does not suit (nothing is bound then).
Binding* Bind(Control& control, QWidget* widget, BindOptions options = {});

//! Binds an option group to its buttons by array index.  The buttons go into
//! a non-exclusive QButtonGroup: the group enforces one selection, and none
//! selected stays possible.
Binding* BindOptionGroup(OptionGroup& group, const std::map<int, QAbstractButton*>& buttons, QWidget* owner,
                         BindOptions options = {});

//! A default widget for a control kind (used when a form has no designed
//! widget for a control).  Option groups get a plain container widget.
QWidget* CreateWidgetFor(Control& control, QWidget* parent);

}  // namespace korvi::qt
