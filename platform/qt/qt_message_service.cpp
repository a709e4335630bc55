#include "platform/qt/qt_message_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>

#include "platform/qt/text.h"

namespace korvi::qt {

namespace {

struct ButtonSpec {
  QMessageBox::StandardButton button;
  int result;
};

std::vector<ButtonSpec> ButtonsFor(int style) {
  switch (style & 7) {
    case msg::OkCancel:
      return {{QMessageBox::Ok, msg::ResultOk}, {QMessageBox::Cancel, msg::ResultCancel}};
    case msg::AbortRetryIgnore:
      return {{QMessageBox::Abort, msg::ResultAbort},
              {QMessageBox::Retry, msg::ResultRetry},
              {QMessageBox::Ignore, msg::ResultIgnore}};
    case msg::YesNoCancel:
      return {{QMessageBox::Yes, msg::ResultYes},
              {QMessageBox::No, msg::ResultNo},
              {QMessageBox::Cancel, msg::ResultCancel}};
    case msg::YesNo:
      return {{QMessageBox::Yes, msg::ResultYes}, {QMessageBox::No, msg::ResultNo}};
    case msg::RetryCancel:
      return {{QMessageBox::Retry, msg::ResultRetry}, {QMessageBox::Cancel, msg::ResultCancel}};
    default:
      return {{QMessageBox::Ok, msg::ResultOk}};
  }
}

QMessageBox::Icon IconFor(int style) {
  switch (style & 0x70) {
    case msg::Critical: return QMessageBox::Critical;
    case msg::Question: return QMessageBox::Question;
    case msg::Exclamation: return QMessageBox::Warning;
    case msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

const char* kResultProperty = "korviResult";

}  // namespace

QtMessageService::QtMessageService(QWidget* parent, std::function<void(int)> showHelp)
    : parent_(parent), showHelp_(std::move(showHelp)) {}

std::unique_ptr<QMessageBox> QtMessageService::BuildBox(std::string_view text, int style,
                                                        std::string_view title, int helpContext) {
  auto box = std::make_unique<QMessageBox>(parent_);
  QString caption = ToQString(title);
  if (caption.isEmpty()) caption = QGuiApplication::applicationDisplayName();
  box->setWindowTitle(caption);
  box->setText(ToQString(text));
  box->setIcon(IconFor(style));
  auto specs = ButtonsFor(style);
  int defaultIndex = (style & msg::DefaultButton3) ? 2 : (style & msg::DefaultButton2) ? 1 : 0;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    QPushButton* b = box->addButton(specs[i].button);
    b->setProperty(kResultProperty, specs[i].result);
    if (static_cast<int>(i) == defaultIndex) box->setDefaultButton(b);
  }
  // The Escape key answers Cancel where there is one, else the only button.
  for (const auto& s : specs) {
    if (s.result == msg::ResultCancel) box->setEscapeButton(box->button(s.button));
  }
  if (specs.size() == 1) box->setEscapeButton(box->button(specs[0].button));

  if ((style & msg::HelpButton) || helpContext != msg::NoHelpContext) {
    auto* help = new QPushButton(QMessageBox::tr("Help"), box.get());
    box->addButton(help, QMessageBox::HelpRole);
    // The button must not close the box: drop the box's own handling and
    // open the topic instead.
    QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
    auto showHelp = showHelp_;
    QObject::connect(help, &QAbstractButton::clicked, box.get(), [showHelp, helpContext] {
      if (showHelp) showHelp(helpContext);
    });
    help->setProperty(kResultProperty, 0);
  }
  return box;
}

int QtMessageService::ResultOf(const QMessageBox& box) {
  QAbstractButton* clicked = box.clickedButton();
  if (!clicked) return msg::ResultCancel;
  QVariant v = clicked->property(kResultProperty);
  return v.isValid() ? v.toInt() : msg::ResultCancel;
}

int QtMessageService::Box(std::string_view text, int style, std::string_view title,
                          int helpContext) {
  auto box = BuildBox(text, style, title, helpContext);
  box->exec();
  int r = ResultOf(*box);
  // A box closed with its close button answers like its escape button.
  if (!box->clickedButton()) {
    auto specs = ButtonsFor(style);
    r = specs.size() == 1 ? specs[0].result : msg::ResultCancel;
  }
  return r;
}

void QtMessageService::Beep() { QApplication::beep(); }

void QtMessageService::SetDefaultPointer() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace korvi::qt
