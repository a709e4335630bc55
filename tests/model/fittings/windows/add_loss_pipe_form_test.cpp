// The pipe fittings window driven through its form state: set-up from a
// loss string, OK and Cancel, quantities in the grids and the area change
// list, and entries whose database is not connected.

#include <gtest/gtest.h>

#include <string>

#include "common/text/number_conversion.h"
#include "model/fittings/add_loss_category.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/windows/add_loss_pipe_form.h"
#include "model/fittings/windows/fittings_window_logic.h"
#include "platform/headless/grid_driver.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

std::unique_ptr<CAddLossMgr> Library() {
  auto lib = testing::NewLibrary();
  lib->ParseDatabaseLineAndAdd("1,100001,1,1,Elbow,None,1,90,N,R,1,0.3", 1);
  lib->ParseDatabaseLineAndAdd("1,200002,0,2,Ball,None,0,0,N,R,1,0.1", 1);
  lib->ParseDatabaseLineAndAdd("1,200003,2,2,Gate,NA,2,50,N,R,1,2", 1);
  lib->ParseDatabaseLineAndAdd("1,700001,0,7,Flange,Slip-On,0,0,N,R,1,0", 1);
  return lib;
}

class FittingsWindow : public ::testing::Test {
 protected:
  FittingsWindow() {
    services.messages = &messages;
    services.runner = &runner;
    form.PipeDiameter = 0.5f;
  }
  //! The caller's sequence: set the string, set up, show modally.
  void Prepare(const std::string& losses) {
    form.SetRunner(&runner);
    form.Load();
    form.SetLossDataString(losses);
    form.SetInitialInfo();
  }
  void Open(const std::string& losses) {
    Prepare(losses);
    form.Show(true);
  }
  int32_t RowOf(int c, int32_t libraryIndex) {
    Grid& g = *form.GRD_AddLoss[static_cast<size_t>(c)];
    for (int32_t r = 1; r < g.Rows(); ++r) {
      if (g.RowDataText(r) == "i" + std::to_string(libraryIndex)) return r;
    }
    return -1;
  }
  ScopedRegionalSymbols dot{".", ","};
  std::unique_ptr<CAddLossMgr> lib = Library();
  ScriptedMessages messages;
  ScriptedRunner runner;
  Services services;
  AddLossPipeForm form{*lib, services, "Korvi"};
};

TEST_F(FittingsWindow, OpenedAndClosedUnchangedGivesTheSameStringAndTotal) {
  const std::string losses = "100001:2 200003:1 2:1:30:0.5 800:1:2.5:-1";
  runner.SetScript("AddLossPipeForm", [](Form& f) { static_cast<AddLossPipeForm&>(f).BTN_OK.Click(); });
  Open(losses);
  EXPECT_FALSE(form.Cancelled());
  EXPECT_EQ(form.BuildLossDataString(), losses);
  // 2 x 0.3 + 2 + area change + 2.5
  const float area = form.CategoryTotalK[0];
  EXPECT_GT(area, 0.0f);
  EXPECT_EQ(form.LBL_TotalLossFactor.Caption(), FormatTwoDecimals(0.6f + 2.0f + area + 2.5f));
  EXPECT_EQ(form.TXT_AdditionalLoss.Text(), "2.50");
  EXPECT_EQ(form.LBL_TotalK[1]->Caption(), "0.60");
  EXPECT_EQ(form.CategoryUsedCount[2], 1);
  // Opened again from its own result: the same once more.
  Open(form.BuildLossDataString());
  EXPECT_EQ(form.BuildLossDataString(), losses);
}

TEST_F(FittingsWindow, EmptyStringGivesEmptyWindowAndEmptyResult) {
  runner.SetScript("AddLossPipeForm", [](Form& f) { static_cast<AddLossPipeForm&>(f).BTN_OK.Click(); });
  Open("");
  EXPECT_EQ(form.LBL_TotalLossFactor.Caption(), "0.00");
  EXPECT_EQ(form.LST_Summary.ListCount(), 0);
  EXPECT_EQ(form.BuildLossDataString(), "");
}

TEST_F(FittingsWindow, EditThenOkHandsBackTheEditedString) {
  runner.SetScript("AddLossPipeForm", [this](Form& f) {
    auto& w = static_cast<AddLossPipeForm&>(f);
    w.TAB_Losses.SetTab(2);
    HeadlessGridDriver grid(*w.GRD_AddLoss[2]);
    EXPECT_TRUE(grid.Type(RowOf(2, 2), 1, "3"));   // ball valve x 3
    EXPECT_TRUE(grid.Type(RowOf(2, 3), 1, "0"));   // gate valve removed
    w.BTN_OK.Click();
  });
  Open("100001:2 200003:1");
  EXPECT_FALSE(form.Cancelled());
  EXPECT_EQ(form.BuildLossDataString(), "100001:2 200002:3");
  EXPECT_EQ(form.LBL_TotalLossFactor.Caption(), "0.90");
}

TEST_F(FittingsWindow, CancelLeavesTheCallersStringAndRestoresOnReopen) {
  runner.SetScript("AddLossPipeForm", [this](Form& f) {
    auto& w = static_cast<AddLossPipeForm&>(f);
    HeadlessGridDriver grid(*w.GRD_AddLoss[1]);
    w.TAB_Losses.SetTab(1);
    EXPECT_TRUE(grid.Type(RowOf(1, 1), 1, "7"));
    w.TXT_AdditionalLoss.UserSetText("9");
    w.BTN_Cancel.Click();
  });
  Open("100001:2");
  EXPECT_TRUE(form.Cancelled());
  EXPECT_EQ(form.LossDataString(), "100001:2");
  runner.SetScript("AddLossPipeForm", [](Form& f) { static_cast<AddLossPipeForm&>(f).BTN_OK.Click(); });
  Open(form.LossDataString());
  EXPECT_EQ(form.BuildLossDataString(), "100001:2");
  EXPECT_EQ(form.LBL_TotalLossFactor.Caption(), "0.60");
}

TEST_F(FittingsWindow, CloseBoxActsAsCancel) {
  runner.SetScript("AddLossPipeForm", [](Form& f) { f.UserClose(); });
  Open("100001:2");
  EXPECT_TRUE(form.Cancelled());
}

TEST_F(FittingsWindow, QuantityRefusalsKeepTheEditor) {
  Prepare("");
  messages.Expect("Only real numbers are allowed for the quantity");
  messages.Expect("The quantity cannot be negative");
  HeadlessGridDriver grid(*form.GRD_AddLoss[1]);
  EXPECT_FALSE(grid.Type(RowOf(1, 1), 1, "abc"));
  form.GRD_AddLoss[1]->UserKeyDown(27, 0);
  EXPECT_FALSE(grid.Type(RowOf(1, 1), 1, "-2"));
  EXPECT_EQ(messages.Boxes().size(), 2u);
}

TEST_F(FittingsWindow, FittingsOfAnUnconnectedDatabaseAreKept) {
  runner.SetScript("AddLossPipeForm", [](Form& f) { static_cast<AddLossPipeForm&>(f).BTN_OK.Click(); });
  Open("100001:1 300042:5 700001:3");
  // The unknown check valve is kept; the flange counts no K.
  EXPECT_EQ(form.BuildLossDataString(), "100001:1 700001:3 300042:5");
  EXPECT_EQ(form.LBL_TotalLossFactor.Caption(), "0.30");
}

TEST_F(FittingsWindow, AreaChangeListQuantities) {
  Prepare("");
  form.TAB_Losses.SetTab(5);
  form.OPT_AreaChangeType.UserClick(4);
  form.OPT_Shape.UserClick(1);
  EXPECT_EQ(form.LBL_AreaChangeSource.Caption(), "Source: Crane");
  EXPECT_EQ(form.CMB_AreaChangeAngle.Text(), "5");
  form.BTN_AddLoss0.Click();
  ASSERT_EQ(form.LST_PipeLosses0.ListCount(), 1);
  EXPECT_EQ(form.LST_PipeLosses0.ListIndex(), -1);
  form.LST_PipeLosses0.UserSelect(0);
  EXPECT_TRUE(form.BTN_DeleteLoss0.Enabled());
  EXPECT_EQ(form.TXT_EditQuant0.Text(), "1");
  form.TXT_EditQuant0.UserSetText("250");
  EXPECT_EQ(form.TXT_EditQuant0.Text(), "99");
  form.TXT_EditQuant0.UserSetText("0");
  EXPECT_EQ(form.TXT_EditQuant0.Text(), "1");
  form.TXT_EditQuant0.UserSetText("3");
  EXPECT_EQ(GetListItemTrailingNumber(form.LST_PipeLosses0.List(0)), 3);
  EXPECT_EQ(form.BuildLossDataString(), "4:3:5:1.05");
  form.BTN_DeleteLoss0.Click();
  EXPECT_FALSE(form.BTN_DeleteLoss0.Enabled());
  EXPECT_FALSE(form.TXT_EditQuant0.Enabled());
  EXPECT_EQ(form.TXT_EditQuant0.Text(), "");
}

TEST_F(FittingsWindow, SummaryDeleteAndClearAll) {
  Prepare("100001:2 200002:1 800:1:1.5:-1");
  ASSERT_GE(form.LST_Summary.ListCount(), 5);
  EXPECT_EQ(form.LST_Summary.List(0), "ELBOW/BEND");
  form.LST_Summary.UserSelect(0);
  EXPECT_FALSE(form.BTN_DeleteSummary.Enabled());
  form.LST_Summary.UserSelect(1);
  EXPECT_TRUE(form.BTN_DeleteSummary.Enabled());
  form.BTN_DeleteSummary.Click();
  EXPECT_EQ(form.BuildLossDataString(), "200002:1 800:1:1.5:-1");
  messages.Expect("Are you sure you want to clear all loss information?", msg::ResultYes);
  form.BTN_Clear.Click();
  EXPECT_EQ(form.BuildLossDataString(), "");
  EXPECT_EQ(form.LBL_TotalLossFactor.Caption(), "0.0");
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST_F(FittingsWindow, SourceBoxesFilterTheGrid) {
  Prepare("");
  Grid& valves = *form.GRD_AddLoss[2];
  const int32_t ball = RowOf(2, 2), gate = RowOf(2, 3);
  ASSERT_TRUE(valves.RowVisible(ball));
  ASSERT_TRUE(valves.RowVisible(gate));
  form.CHK_Source[2][0]->UserClick();  // User off
  EXPECT_FALSE(valves.RowVisible(ball));
  EXPECT_TRUE(valves.RowVisible(gate));
}

}  // namespace
}  // namespace korvi
