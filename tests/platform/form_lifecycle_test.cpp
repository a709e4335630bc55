// Life cycle of the neutral form with the scripted runner: load once, modal
// shows return when hidden, results stay readable, unload clears contents.

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless/scripted_runner.h"

namespace korvi {
namespace {

class NameDialog : public Form {
 public:
  NameDialog() : Form("NameForm") {
    SetCaption("Name");
    Add(TXT_Name);
    Add(BTN_OK);
    Add(BTN_Cancel);
    BTN_OK.SetDefault(true);
    BTN_Cancel.SetCancel(true);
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
  int loads = 0;
  int queryModes = -1;
  bool refuseUnload = false;

 protected:
  void OnLoad() override {
    ++loads;
    TXT_Name.SetText("Pipe");
  }
  void OnQueryUnload(bool& cancel, int mode) override {
    queryModes = mode;
    cancel = refuseUnload;
  }

 private:
  bool cancelled_ = true;
};

TEST(FormLifecycle, ModalShowReturnsWhenHiddenAndKeepsResults) {
  ScriptedRunner runner;
  runner.SetScript("NameForm", [](Form& f) {
    auto& d = static_cast<NameDialog&>(f);
    d.TXT_Name.SetText("P12");
    EXPECT_EQ(d.UserKeyDown(keys::Return, 0), 0);  // Enter presses the default button
  });
  NameDialog d;
  d.SetRunner(&runner);
  d.Show(true);
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(d.Loaded());
  EXPECT_EQ(d.CancelledFlag(), std::optional<bool>(false));
  EXPECT_EQ(d.TXT_Name.Text(), "P12");
  EXPECT_EQ(d.loads, 1);

  // A second show does not reload.
  runner.QueueScript("NameForm", [](Form& f) { f.UserKeyDown(keys::Escape, 0); });
  d.Show(true);
  EXPECT_EQ(d.loads, 1);
  EXPECT_EQ(d.CancelledFlag(), std::optional<bool>(true));

  EXPECT_TRUE(d.Unload());
  EXPECT_EQ(d.queryModes, unloadmode::Code);
  EXPECT_FALSE(d.Loaded());
  EXPECT_EQ(d.TXT_Name.Text(), "");  // unloading clears the controls
  EXPECT_EQ(runner.shown, (std::vector<std::string>{"*NameForm", "*NameForm"}));
}

TEST(FormLifecycle, ModalWithoutScriptFailsNamingTheCaption) {
  ScriptedRunner runner;
  NameDialog d;
  d.SetRunner(&runner);
  try {
    d.Show(true);
    FAIL() << "expected a failure";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"Name\""), std::string::npos);
  }
  EXPECT_FALSE(d.Visible());
  EXPECT_FALSE(d.Modal());

  runner.SetScript("NameForm", [](Form&) {});  // never closes the form
  EXPECT_THROW(d.Show(true), std::logic_error);
}

TEST(FormLifecycle, QueryUnloadCanRefuseAndCloseBoxPassesModeZero) {
  NameDialog d;
  d.Load();
  d.Show();
  d.refuseUnload = true;
  EXPECT_FALSE(d.UserClose());
  EXPECT_EQ(d.queryModes, unloadmode::CloseBox);
  EXPECT_TRUE(d.Loaded());
  EXPECT_TRUE(d.Visible());
  d.refuseUnload = false;
  EXPECT_TRUE(d.UserClose());
  EXPECT_FALSE(d.Loaded());
  EXPECT_TRUE(d.Unload());  // unloading again is harmless
}

TEST(FormLifecycle, ControlsKeepFormOrderAndLookupByName) {
  NameDialog d;
  ASSERT_EQ(d.Controls().size(), 3u);
  EXPECT_EQ(d.Controls()[0], &d.TXT_Name);
  EXPECT_EQ(d.FindControl("BTN_OK"), &d.BTN_OK);
  EXPECT_EQ(d.FindControl("BTN_OK", 0), nullptr);
  d.TXT_Name.SetFocus();
  EXPECT_TRUE(d.TXT_Name.HasFocus());
  d.BTN_OK.SetFocus();
  EXPECT_FALSE(d.TXT_Name.HasFocus());
}

}  // namespace
}  // namespace korvi
