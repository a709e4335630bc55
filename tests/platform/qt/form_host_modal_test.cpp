// A modal dialog hidden from its own handler returns to its caller with its
// results and Cancelled readable; the close box asks the form.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/qt/form_host.h"
#include "qt_test_app.h"

namespace korvi::qt {
namespace {

class NameDialog : public Form {
 public:
  NameDialog() : Form("NameForm") {
    SetCaption("Pipe Name");
    Move(0, 0, 4500, 2400);
    Add(TXT_Name);
    Add(BTN_OK);
    Add(BTN_Cancel);
    Add(OPT_Kind);
    TXT_Name.Move(120, 120, 3000, 315);
    BTN_OK.Move(120, 600, 1200, 375);
    BTN_OK.SetCaption("OK");
    BTN_OK.SetDefault(true);
    BTN_Cancel.SetCaption("Cancel");
    BTN_Cancel.SetCancel(true);
    BTN_Cancel.Move(1500, 600, 1200, 375);
    OPT_Kind.AddButton(0, "Pipe");
    OPT_Kind.AddButton(1, "Duct");
    BTN_OK.onClick = [this] {
      cancelled_ = false;
      Hide();
    };
    BTN_Cancel.onClick = [this] {
      cancelled_ = true;
      Hide();
    };
  }
  std::optional<bool> CancelledFlag() const override { return cancelled_; }
  TextBox TXT_Name{"TXT_Name"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  OptionGroup OPT_Kind{"OPT_Kind"};
  int queryUnloads = 0;

 protected:
  void OnLoad() override { TXT_Name.SetText("P1"); }
  void OnQueryUnload(bool& cancel, int mode) override {
    ++queryUnloads;
    cancel = mode == unloadmode::CloseBox;  // the close box is refused
  }

 private:
  bool cancelled_ = true;
};

TEST(QtFormHostModal, HiddenFromHandlerReturnsWithResults) {
  testing::QtApp();
  NameDialog d;
  QtFormRunner runner;
  d.SetRunner(&runner);
  QtFormHost& host = runner.HostFor(d);
  EXPECT_TRUE(host.UnboundControls().empty());
  auto* edit = qobject_cast<QLineEdit*>(host.WidgetFor(d.TXT_Name));
  auto* ok = qobject_cast<QPushButton*>(host.WidgetFor(d.BTN_OK));
  ASSERT_TRUE(edit);
  ASSERT_TRUE(ok);
  bool timedOut = false;
  QTimer guard;  // never hang: close the dialog after 10 s
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    d.Hide();
  });
  guard.start(10000);
  QTimer::singleShot(0, [&] {
    edit->setText("P42");
    emit edit->textEdited("P42");
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  d.Show(true);
  EXPECT_FALSE(timedOut);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(d.CancelledFlag(), std::optional<bool>(false));
  EXPECT_EQ(d.TXT_Name.Text(), "P42");
  EXPECT_EQ(host.dialog()->windowTitle(), "Pipe Name");

  // Esc goes through the form to the Cancel button.
  QTimer::singleShot(0, [&] { QTest::keyClick(host.dialog(), Qt::Key_Escape); });
  guard.start(10000);
  d.Show(true);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(d.CancelledFlag(), std::optional<bool>(true));

  // The close box asks OnQueryUnload with mode 0; refused, the form stays.
  d.Show(false);
  host.dialog()->close();
  EXPECT_EQ(d.queryUnloads, 1);
  EXPECT_TRUE(d.Loaded());
  EXPECT_TRUE(d.Unload());
  EXPECT_FALSE(host.dialog()->isVisible());
}

}  // namespace
}  // namespace korvi::qt
