// A modal dialog hidden from its own handler returns to its caller with its
// results and Cancelled readable; the close box asks the form.

#include <gtest/gtest.h>

#include <QLabel>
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
    Add(LBL_Name);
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
  Label LBL_Name{"LBL_Name"};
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
  auto* label = qobject_cast<QLabel*>(host.WidgetFor(d.LBL_Name));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->buddy(), edit);  // "&" in its caption reaches the text box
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

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvi::qt {
namespace {

TEST(QtFormHostModeless, MdiChildFormsOpenInsideTheArea) {
  testing::QtApp();
  QMdiArea area;
  QtFormRunner runner;
  runner.SetMdiArea(&area);
  Form primary("WorkspaceForm");
  primary.SetCaption("Workspace");
  primary.SetMdiChild(true);
  primary.SetRunner(&runner);
  primary.Show();
  ASSERT_EQ(area.subWindowList().size(), 1);
  EXPECT_EQ(area.subWindowList()[0]->windowTitle(), "Workspace");
  primary.Show();  // shown again: still one sub-window
  EXPECT_EQ(area.subWindowList().size(), 1);
  Form tool("FindForm");
  tool.SetRunner(&runner);
  tool.Show();
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_TRUE(runner.HostFor(tool).dialog()->isVisible());
  tool.Unload();
  EXPECT_FALSE(runner.HostFor(tool).dialog()->isVisible());
}

}  // namespace
}  // namespace korvi::qt

namespace korvi::qt {
namespace {

TEST(QtFormHostModal, UnloadInsideItsOwnHandlerEndsTheShowAndDropsTheWidgets) {
  testing::QtApp();
  class Closing : public Form {
   public:
    Closing() : Form("ClosingForm") {
      Add(BTN_Close);
      BTN_Close.onClick = [this] { Unload(); };
    }
    Button BTN_Close{"BTN_Close"};
  } form;
  QtFormRunner runner;
  form.SetRunner(&runner);
  QPointer<QDialog> dialog = runner.HostFor(form).dialog();
  auto* button = qobject_cast<QPushButton*>(runner.HostFor(form).WidgetFor(form.BTN_Close));
  ASSERT_TRUE(button);
  QTimer::singleShot(0, [button] { button->click(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { form.Hide(); });
  guard.start(10000);
  form.Show(true);
  guard.stop();
  EXPECT_FALSE(form.Loaded());
  EXPECT_TRUE(dialog.isNull());  // the host and its dialog are gone
  // Showing again reloads through a fresh host.
  QTimer::singleShot(0, [&] { form.BTN_Close.Click(); });
  form.Show(true);
  EXPECT_FALSE(form.Loaded());
}

}  // namespace
}  // namespace korvi::qt

namespace korvi::qt {
namespace {

TEST(QtFormHostKeys, KeyPreviewSeesControlKeysOnceAndMaySwallowThem) {
  testing::QtApp();
  class Preview : public Form {
   public:
    Preview() : Form("PreviewForm") {
      SetKeyPreview(true);
      Add(TXT_A);
    }
    TextBox TXT_A{"TXT_A"};
    std::vector<int> keys;

   protected:
    void OnKeyDown(int& key, int) override {
      keys.push_back(key);
      if (key == keys::F5) key = 0;
    }
  } form;
  QtFormHost host(form);
  auto* edit = qobject_cast<QLineEdit*>(host.WidgetFor(form.TXT_A));
  ASSERT_TRUE(edit);
  int typed = 0;
  form.TXT_A.onKeyDown = [&](int&, int) { ++typed; };
  QTest::keyClick(edit, Qt::Key_F5);   // swallowed by the form
  QTest::keyClick(edit, Qt::Key_F2);   // reaches the box, then the dialog, previewed once
  QTest::keyClicks(edit, "a");
  EXPECT_EQ(form.keys, (std::vector<int>{keys::F5, keys::F2, 'A'}));
  EXPECT_EQ(typed, 2);
  EXPECT_EQ(form.TXT_A.Text(), "a");
}

}  // namespace
}  // namespace korvi::qt
