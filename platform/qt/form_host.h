#pragma once
//! \brief Shows a neutral Form as a Qt dialog.  The host builds or adopts
//! the widgets (a designed widget tree whose objectNames are the control
//! names, array elements "Name_<index>"; controls without a designed widget
//! get a default widget at their twips position), binds them, and carries
//! the form's life cycle: a modal Show runs QDialog::exec until the form is
//! hidden or unloaded; the close box asks OnQueryUnload with mode 0; Enter
//! and Esc go through the form (default and cancel buttons); F1 opens the
//! form's help topic and Ctrl+K the calculator.

#include <QDialog>
#include <QMdiArea>
#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/services.h"

namespace korvi::qt {

class QtCommandBarView;

class FormDialog;

class QtFormHost {
 public:
  //! \p designed (optional) is a widget tree to adopt as the dialog's content.
  QtFormHost(Form& form, QWidget* parentWindow = nullptr, Help* help = nullptr, QWidget* designed = nullptr);
  ~QtFormHost();
  QtFormHost(const QtFormHost&) = delete;
  QtFormHost& operator=(const QtFormHost&) = delete;

  Form& form() const { return form_; }
  //! True once the form has been destroyed (the host then only cleans up).
  bool FormGone() const { return formGone_; }
  QDialog* dialog() const;
  //! The widget bound to a control (null when none).
  QWidget* WidgetFor(const Control& control) const;
  //! Names of the controls that no widget mirrors.
  std::vector<std::string> UnboundControls() const { return unbound_; }

  //! Runs the dialog modally until the form is hidden or unloaded.
  void ExecModal();
  //! Shows the dialog without blocking; inside \p mdi when the form is an
  //! MDI child and an area is given.
  void ShowModeless(QMdiArea* mdi = nullptr);

 private:
  void Build(QWidget* designed);
  void OnFormChange(FormChange c);
  Form& form_;
  Help* help_;
  bool formGone_ = false;
  bool designed_ = false;
  QPointer<FormDialog> dialog_;
  std::map<const Control*, QPointer<QWidget>> widgets_;
  std::vector<std::string> unbound_;
};

//! The form runner of the program: one host per form, created on first show
//! and dropped when the form unloads.
class QtFormRunner : public FormRunner {
 public:
  explicit QtFormRunner(QWidget* mainWindow = nullptr, Help* help = nullptr) : main_(mainWindow), help_(help) {}
  ~QtFormRunner() override;
  void RunModal(Form& form, Form* owner) override;
  void ShowModeless(Form& form, Form* owner) override;
  int32_t ShowPopup(CommandBar& bar, const std::string& band, Twips x, Twips y) override;
  //! The host of a form (created when missing).
  QtFormHost& HostFor(Form& form);
  //! The MDI area that holds MDI-child forms (set by the main window).
  void SetMdiArea(QMdiArea* mdi) { mdi_ = mdi; }
  //! The command bar view that shows popup bands (set by the main window).
  void SetCommandBarView(QtCommandBarView* view) { commandView_ = view; }

 private:
  QWidget* main_;
  Help* help_;
  QtCommandBarView* commandView_ = nullptr;
  QPointer<QMdiArea> mdi_;
  std::map<Form*, std::unique_ptr<QtFormHost>> hosts_;
};

}  // namespace korvi::qt
