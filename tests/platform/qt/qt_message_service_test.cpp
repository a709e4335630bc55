#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/qt_message_service.h"
#include "qt_app.h"

namespace korvi::qt {
namespace {

QStringList ButtonTexts(QMessageBox& box) {
  QStringList out;
  for (QAbstractButton* b : box.buttons()) {
    if (box.buttonRole(b) != QMessageBox::HelpRole) out << QString::number(box.standardButton(b), 16);
  }
  return out;
}

TEST(QtMessageService, ButtonsIconsAndTitleFollowStyle) {
  korvi::testing::EnsureQtApp();
  QtMessageService service;
  struct Case {
    int style;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
  };
  for (const Case& c : {
           Case{msg::OkOnly, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok},
           Case{msg::OkCancel | msg::Critical, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Critical,
                QMessageBox::Ok},
           Case{msg::AbortRetryIgnore | msg::DefaultButton3,
                {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, QMessageBox::NoIcon,
                QMessageBox::Ignore},
           Case{msg::YesNoCancel | msg::Question | msg::DefaultButton2,
                {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Question, QMessageBox::No},
           Case{msg::YesNo | msg::Exclamation, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Warning,
                QMessageBox::Yes},
           Case{msg::RetryCancel | msg::Information, {QMessageBox::Retry, QMessageBox::Cancel},
                QMessageBox::Information, QMessageBox::Retry},
       }) {
    auto box = service.BuildBox("Text \xE9", c.style, "Korvi", msg::NoHelpContext);
    EXPECT_EQ(box->windowTitle(), "Korvi");
    EXPECT_EQ(box->text(), QString::fromUtf8("Text \u00E9"));
    EXPECT_EQ(box->icon(), c.icon) << c.style;
    for (auto b : c.buttons) EXPECT_NE(box->button(b), nullptr) << c.style;
    EXPECT_EQ(ButtonTexts(*box).size(), static_cast<int>(c.buttons.size())) << c.style;
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.style;
  }
}

TEST(QtMessageService, PressedButtonGivesItsResultAndHelpKeepsBoxOpen) {
  korvi::testing::EnsureQtApp();
  std::vector<int> topics;
  QtMessageService service(nullptr, [&](int id) { topics.push_back(id); });

  // Press No on a Yes/No box.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(service.Box("Save?", msg::YesNo, "Korvi", msg::NoHelpContext), msg::ResultNo);

  // Help first (the box stays), then OK.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QAbstractButton* help = nullptr;
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QMessageBox::HelpRole) help = b;
    ASSERT_NE(help, nullptr);
    help->click();
    EXPECT_TRUE(box->isVisible());
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(service.Box("Bad value", msg::Exclamation | msg::HelpButton, "Korvi", 560), msg::ResultOk);
  EXPECT_EQ(topics, std::vector<int>{560});
}

}  // namespace
}  // namespace korvi::qt
