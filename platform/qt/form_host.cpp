#include "platform/qt/form_host.h"

#include <algorithm>
#include <map>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/binders.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_command_bar.h"
#include "platform/qt/text.h"

namespace korvi::qt {

//! The dialog of a form: routes keys, the close box, activation and
//! resizing to the neutral form.
class FormDialog : public QDialog {
 public:
  FormDialog(Form& form, Help* help, QWidget* parent) : QDialog(parent), form_(form), help_(help) {}
  bool closingFromForm = false;
  bool formGone = false;
  //! The key event a control's preview already gave to the form.
  const QEvent* previewed = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (formGone) return;
    if (e->key() == Qt::Key_F1 && help_) {
      help_->ShowTopic(form_.HelpContextId());
      return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier) && help_) {
      help_->StartCalculator();
      return;
    }
    int key = KeyCodeFromQt(e->key());
    const bool done = previewed == e;
    previewed = nullptr;
    if (key != 0 && form_.UserKeyDown(key, ShiftFromQt(e->modifiers()), done) == 0) return;
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (closingFromForm || formGone) {
      e->accept();
      return;
    }
    e->ignore();
    form_.UserClose();
  }
  void reject() override {
    if (closingFromForm) QDialog::reject();
  }
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    if (formGone) return;
    double t = TwipsPerPixel();
    QRect frame = frameGeometry();
    form_.UserResize(static_cast<Twips>(frame.width() * t), static_cast<Twips>(frame.height() * t),
                     static_cast<Twips>(e->size().width() * t), static_cast<Twips>(e->size().height() * t));
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::ActivationChange && !formGone) {
      if (isActiveWindow()) {
        form_.UserActivate();
      } else {
        form_.UserDeactivate();
      }
    }
    QDialog::changeEvent(e);
  }

 private:
  Form& form_;
  Help* help_;
};

namespace {

//! Gives the form its key preview before a control sees the key.
class KeyPreviewFilter : public QObject {
 public:
  KeyPreviewFilter(Form& form, FormDialog* dialog) : QObject(dialog), form_(form), dialog_(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !dialog_->formGone && form_.KeyPreview()) {
      auto* k = static_cast<QKeyEvent*>(event);
      int key = KeyCodeFromQt(k->key());
      if (key != 0) {
        if (form_.PreviewKey(key, ShiftFromQt(k->modifiers())) == 0) return true;
        dialog_->previewed = event;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Form& form_;
  FormDialog* dialog_;
};

}  // namespace

QtFormHost::QtFormHost(Form& form, QWidget* parentWindow, Help* help, QWidget* designed)
    : form_(form), help_(help) {
  dialog_ = new FormDialog(form, help, parentWindow);
  dialog_->setObjectName(QString::fromStdString(form.Name()));
  Build(designed);
  form_.SetViewObserver([this](Form&, FormChange c) { OnFormChange(c); });
}

QtFormHost::~QtFormHost() {
  if (!formGone_) {
    form_.SetViewObserver(nullptr);
    for (Control* c : form_.Controls()) c->SetViewObserver(nullptr);
  }
  if (dialog_) {
    dialog_->closingFromForm = true;
    delete dialog_.data();
  }
}

QDialog* QtFormHost::dialog() const { return dialog_; }

QWidget* QtFormHost::WidgetFor(const Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second.data();
}

void QtFormHost::Build(QWidget* designed) {
  QWidget* root = dialog_;
  designed_ = designed != nullptr;
  if (designed) {
    auto* layout = new QVBoxLayout(dialog_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(designed);
    root = designed;
  } else {
    dialog_->resize(TwipsToPixels(form_.ScaleWidth()), TwipsToPixels(form_.ScaleHeight()));
  }
  dialog_->setWindowTitle(ToQString(form_.Caption()));
  // Containers first so that children can be parented to them.
  for (Control* c : form_.Controls()) {
    const QString name = QString::fromStdString(c->ViewName());
    if (c->Kind() == ControlKind::OptionGroup) {
      auto& g = static_cast<OptionGroup&>(*c);
      std::map<int, QAbstractButton*> buttons;
      for (int i : g.Indices()) {
        auto* b = root->findChild<QAbstractButton*>(name + QStringLiteral("_%1").arg(i));
        if (!b) {
          QWidget* parent = root;
          if (c->Container() && widgets_.count(c->Container()) && widgets_[c->Container()]) {
            parent = widgets_[c->Container()];
            if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && c->ContainerPage() >= 0) {
              while (tabs->count() <= c->ContainerPage()) tabs->addTab(new QWidget, QString());
              parent = tabs->widget(c->ContainerPage());
            }
          }
          b = new QRadioButton(parent);
          b->setObjectName(name + QStringLiteral("_%1").arg(i));
          b->setText(ToQString(g.ButtonCaption(i)));
          const OptionGroup::ButtonRect r = g.ButtonGeometry(i);
          if (r.width > 0) {
            b->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
          }
        }
        buttons[i] = b;
      }
      BindOptionGroup(g, buttons, dialog_);
      widgets_[c] = dialog_;
      continue;
    }
    QWidget* w = root->findChild<QWidget*>(name);
    bool created = false;
    if (!w) {
      QWidget* parent = root;
      if (c->Container() && widgets_.count(c->Container()) && widgets_[c->Container()]) {
        parent = widgets_[c->Container()];
        if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && c->ContainerPage() >= 0) {
          while (tabs->count() <= c->ContainerPage()) tabs->addTab(new QWidget, QString());
          parent = tabs->widget(c->ContainerPage());
        }
      }
      w = CreateWidgetFor(*c, parent);
      created = true;
    }
    BindOptions o;
    o.placeAbsolutely = created;
    if (Bind(*c, w, o)) {
      widgets_[c] = w;
    } else {
      unbound_.push_back(c->ViewName());
      if (created) delete w;
    }
  }
  // Controls stacked from code before the view existed keep their order:
  // front-most last, back-most first.
  std::vector<std::pair<int64_t, QWidget*>> stacked;
  for (auto& [control, widget] : widgets_)
    if (widget && widget != dialog_ && control->ZStamp() != 0) stacked.emplace_back(control->ZStamp(), widget);
  std::sort(stacked.begin(), stacked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = stacked.rbegin(); it != stacked.rend() && it->first < 0; ++it) it->second->lower();
  for (auto& [stamp, widget] : stacked)
    if (stamp > 0) widget->raise();
  auto* preview = new KeyPreviewFilter(form_, dialog_);
  for (auto& [control, widget] : widgets_) {
    if (widget && widget != dialog_) widget->installEventFilter(preview);
  }
  for (QAbstractButton* b : dialog_->findChildren<QAbstractButton*>()) b->installEventFilter(preview);

  // A label's "&" letter moves the focus to the next control that takes it.
  const auto& controls = form_.Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i]->Kind() != ControlKind::Label) continue;
    auto* label = qobject_cast<QLabel*>(WidgetFor(*controls[i]));
    if (!label || label->buddy()) continue;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* next = WidgetFor(*controls[j]);
      if (next && next != dialog_ && next->focusPolicy() != Qt::NoFocus) {
        label->setBuddy(next);
        break;
      }
    }
  }
}

void QtFormHost::OnFormChange(FormChange c) {
  if (c == FormChange::Destroyed) {
    formGone_ = true;
    if (dialog_) {
      dialog_->formGone = true;
      dialog_->closingFromForm = true;
      dialog_->hide();
      dialog_->deleteLater();
    }
    return;
  }
  if (!dialog_) return;
  switch (c) {
    case FormChange::Caption: dialog_->setWindowTitle(ToQString(form_.Caption())); break;
    case FormChange::Geometry:
      dialog_->move(TwipsToPixels(form_.Left()), TwipsToPixels(form_.Top()));
      if (!designed_) dialog_->resize(TwipsToPixels(form_.Width()), TwipsToPixels(form_.Height()));
      break;
    case FormChange::Shown:
      break;  // the runner shows or executes the dialog
    case FormChange::Hidden:
    case FormChange::Unloaded:
      if (c == FormChange::Unloaded) {
        // Unloading emptied the controls without telling their views: show
        // what they hold now, so a modeless form shown again starts empty.
        for (Binding* b : dialog_->findChildren<Binding*>()) {
          b->Mirror(ViewChange::Properties);
          b->Mirror(ViewChange::Items);
        }
      }
      dialog_->closingFromForm = true;
      if (dialog_->isModal() && dialog_->isVisible()) {
        dialog_->done(QDialog::Rejected);
      } else {
        dialog_->hide();
      }
      dialog_->closingFromForm = false;
      break;
    case FormChange::Focus:
    case FormChange::Destroyed: break;
  }
}

void QtFormHost::ExecModal() {
  if (!dialog_) return;
  dialog_->move(TwipsToPixels(form_.Left()), TwipsToPixels(form_.Top()));
  if (!form_.Visible() || !form_.Loaded()) return;
  dialog_->exec();
}

void QtFormHost::ShowModeless(QMdiArea* mdi) {
  if (!dialog_) return;
  dialog_->setModal(false);
  if (mdi && form_.MdiChild()) {
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* w : mdi->subWindowList()) {
      if (w->widget() == dialog_) sub = w;
    }
    if (!sub) sub = mdi->addSubWindow(dialog_);
    sub->setWindowTitle(dialog_->windowTitle());
    sub->show();
    dialog_->show();
    return;
  }
  dialog_->show();
}

// ------------------------------------------------------------------ runner

QtFormRunner::~QtFormRunner() = default;

QtFormHost& QtFormRunner::HostFor(Form& form) {
  std::erase_if(hosts_, [](const auto& entry) { return entry.second->FormGone(); });
  auto& h = hosts_[&form];
  if (!h) h = std::make_unique<QtFormHost>(form, main_, help_);
  return *h;
}

void QtFormRunner::RunModal(Form& form, Form*) {
  QtFormHost& host = HostFor(form);
  host.ExecModal();
  if (!form.Loaded()) hosts_.erase(&form);  // unloaded inside: drop the widgets
}

void QtFormRunner::ShowModeless(Form& form, Form*) { HostFor(form).ShowModeless(mdi_); }

int32_t QtFormRunner::ShowPopup(CommandBar& bar, const std::string& band, Twips x, Twips y) {
  const QPoint pos(TwipsToPixels(x), TwipsToPixels(y));
  if (commandView_ && commandView_->Shows(bar)) return commandView_->ExecPopup(band, pos);
  // A window's own command bar: a menu of the band's shown tools, built for
  // this showing.
  const int b = bar.GetBandIndex(band);
  if (b < 0) return 0;
  QMenu menu(main_);
  std::map<QAction*, int32_t> ids;
  for (const ToolCopy& copy : bar.BandAt(b).tools) {
    if (!bar.ToolVisible(copy.id)) continue;
    if (copy.beginGroup && !menu.isEmpty()) menu.addSeparator();
    QAction* a = menu.addAction(ToQString(copy.caption ? *copy.caption : bar.ToolCaption(copy.id)));
    a->setEnabled(bar.ToolEnabled(copy.id));
    if (bar.ToolCheck(copy.id)) {
      a->setCheckable(true);
      a->setChecked(true);
    }
    ids[a] = copy.id;
  }
  if (menu.isEmpty()) return 0;
  QAction* chosen = menu.exec(pos);
  auto it = chosen ? ids.find(chosen) : ids.end();
  return it == ids.end() ? 0 : it->second;
}

}  // namespace korvi::qt
