// The fittings library editor driven through its form state over a store
// that stands in for the databases.

#include <gtest/gtest.h>

#include "common/text/number_conversion.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/windows/add_loss_edit_form.h"
#include "platform/headless/scripted_messages.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

class FakeStore : public AddLossItemStore {
 public:
  explicit FakeStore(CAddLossMgr& lib) : lib_(lib) {}
  int32_t Create(const AddLossEditEntry& e) override {
    ++creates;
    last = e;
    if (fail) return 0;
    const std::string line = "1," + std::to_string(e.Category * 100000 + 500) + ",0," + std::to_string(e.Category) +
                             "," + e.Type + "," + e.SubType + "," + std::to_string(e.Geometry) + ",0,," + e.Reference +
                             "," + std::to_string(e.LossModel) + "," + (e.LossValueText.empty() ? "0" : e.LossValueText);
    const int32_t index = lib_.ParseDatabaseLineAndAdd(line, 1);
    lib_.AddLossItem(index)->DBSourceNum = 2;
    return index;
  }
  bool Change(int32_t lossIndex, const AddLossEditEntry& e) override {
    ++changes;
    last = e;
    if (fail) return false;
    CAddLoss* item = lib_.AddLossItem(lossIndex);
    item->LossValue = TextToSingle(e.LossValueText);
    item->Reference = e.Reference;
    lib_.NotifyItemChanged();
    return true;
  }
  bool Delete(int32_t lossIndex) override {
    ++deletes;
    lib_.DeleteAddLossItem(lossIndex);
    return true;
  }
  std::string DatabaseDescription(int16_t db) const override { return db == 2 ? "Local User" : "Internal"; }
  std::string DatabaseFileName(int16_t db) const override { return db == 2 ? "user.dat" : "internal.dat"; }
  bool fail = false;
  int creates = 0, changes = 0, deletes = 0;
  AddLossEditEntry last;

 private:
  CAddLossMgr& lib_;
};

class LibraryEditor : public ::testing::Test {
 protected:
  LibraryEditor() {
    lib->ParseDatabaseLineAndAdd("1,100001,1,1,Elbow,None,1,90,N,R,-3,30", 1);
    lib->ParseDatabaseLineAndAdd("1,200002,0,2,Ball,None,0,0,N,R,1,0.1", 1);
    lib->AddLossItem(1)->ReadOnly = true;
    lib->AddLossItem(1)->DBSourceNum = 1;
    lib->AddLossItem(2)->DBSourceNum = 2;
    services.messages = &messages;
    form.Load();
  }
  void ClickItem(int32_t libraryIndex) {
    for (int i = 1; i <= form.TVW_AddLosses.Count(); ++i) {
      TreeNode& n = form.TVW_AddLosses.Node(i);
      if (n.Tag() == std::to_string(libraryIndex)) {
        form.TVW_AddLosses.UserClick(n);
        return;
      }
    }
    FAIL() << "no node for item " << libraryIndex;
  }
  ScopedRegionalSymbols dot{".", ","};
  std::unique_ptr<CAddLossMgr> lib = testing::NewLibrary();
  FakeStore store{*lib};
  ScriptedMessages messages;
  Services services;
  AddLossEditForm form{*lib, store, services, "Korvi"};
};

TEST_F(LibraryEditor, OpensIdleAndViewsItems) {
  EXPECT_TRUE(form.BTN_New.Enabled());
  EXPECT_TRUE(form.BTN_Close.Enabled());
  EXPECT_FALSE(form.FRM_ItemInfo.Enabled());
  ClickItem(1);
  EXPECT_EQ(form.CurrentItem(), 1);
  EXPECT_TRUE(form.LBL_ReadOnly.Visible());
  EXPECT_FALSE(form.BTN_Edit.Enabled());
  EXPECT_FALSE(form.BTN_Delete.Enabled());
  EXPECT_EQ(form.LBL_DBDesc.Caption(), "Internal");
  ClickItem(2);
  EXPECT_FALSE(form.LBL_ReadOnly.Visible());
  EXPECT_TRUE(form.BTN_Edit.Enabled());
  EXPECT_EQ(form.CMB_Type.Text(), "Ball");
  EXPECT_EQ(form.TXT_LossValue.Text(), "0.1");
  EXPECT_TRUE(form.TXT_LossValue.ReadOnly());
}

TEST_F(LibraryEditor, NewFlangeHidesTheLossFieldsAndIsSelectedAfterAccept) {
  form.BTN_New.Click();
  EXPECT_EQ(form.CurrentItem(), -1);
  EXPECT_EQ(form.LBL_DBDesc.Caption(), "Local User");
  EXPECT_FALSE(form.BTN_New.Enabled());
  form.CMB_Category.UserSelect(6);  // Flange
  EXPECT_FALSE(form.TXT_LossValue.Visible());
  EXPECT_EQ(form.TXT_LossValue.Text(), "0");
  form.CMB_Type.UserEditText("Slip-On");
  form.BTN_Accept.Click();
  ASSERT_EQ(store.creates, 1);
  EXPECT_EQ(store.last.Category, 7);
  EXPECT_EQ(store.last.Type, "Slip-On");
  EXPECT_EQ(form.CurrentItem(), 3);  // viewing the new item
  ASSERT_NE(form.TVW_AddLosses.SelectedItem(), nullptr);
  EXPECT_EQ(form.TVW_AddLosses.SelectedItem()->Tag(), "3");
  EXPECT_TRUE(form.BTN_New.Enabled());
}

TEST_F(LibraryEditor, CancelEditRestoresAndFailedWriteKeepsEditing) {
  ClickItem(2);
  form.BTN_Edit.Click();
  EXPECT_FALSE(form.TXT_LossValue.ReadOnly());
  form.TXT_LossValue.UserSetText("9");
  form.TVW_AddLosses.UserClick(form.TVW_AddLosses.Node(1));  // ignored while editing
  EXPECT_EQ(form.CurrentItem(), 2);
  form.BTN_CancelEdit.Click();
  EXPECT_EQ(store.changes, 0);
  EXPECT_EQ(form.TXT_LossValue.Text(), "0.1");
  EXPECT_FLOAT_EQ(lib->AddLossItem(2)->LossValue, 0.1f);

  form.BTN_Edit.Click();
  form.TXT_LossValue.UserSetText("0.3");
  store.fail = true;
  form.BTN_Accept.Click();
  EXPECT_EQ(store.changes, 1);
  EXPECT_TRUE(form.BTN_Accept.Enabled());  // still editing, nothing lost
  EXPECT_EQ(form.TXT_LossValue.Text(), "0.3");
  store.fail = false;
  form.BTN_Accept.Click();
  EXPECT_FLOAT_EQ(lib->AddLossItem(2)->LossValue, 0.3f);
  EXPECT_EQ(form.TXT_LossValue.Text(), "0.3");
  EXPECT_FALSE(form.BTN_Accept.Enabled());
}

TEST_F(LibraryEditor, DeletingAnItemInUseAsksFirstAndPipesKeepItsId) {
  testing::FakePipes pipes;
  CPipeAddLoss& list = pipes.Add(1, 0.5, 0.5, lib.get());
  list.ParseLossString("200002:2 100001:1", false);
  form.SetPipes(&pipes);
  ClickItem(2);
  messages.Expect("Are you sure you want to delete this fitting/loss?", msg::ResultYes);
  messages.Expect("used by 1 pipe of the open model", msg::ResultNo);
  form.BTN_Delete.Click();
  EXPECT_EQ(store.deletes, 0);
  EXPECT_EQ(lib->count(), 2);

  messages.Expect("Are you sure you want to delete this fitting/loss?", msg::ResultYes);
  messages.Expect("used by 1 pipe of the open model", msg::ResultYes);
  form.BTN_Delete.Click();
  EXPECT_EQ(store.deletes, 1);
  EXPECT_EQ(lib->count(), 1);
  EXPECT_EQ(form.CurrentItem(), 0);
  // The elbow moved to index 1; the pipe finds it again by its ID.
  EXPECT_EQ(list.LossID(2), 100001);
  EXPECT_EQ(list.LossIndex(2), 1);
  EXPECT_EQ(list.LossID(1), 200002);
}

TEST_F(LibraryEditor, DeleteAnsweredNoChangesNothing) {
  ClickItem(2);
  messages.Expect("Are you sure you want to delete this fitting/loss?", msg::ResultNo);
  form.BTN_Delete.Click();
  EXPECT_EQ(store.deletes, 0);
  EXPECT_EQ(form.CurrentItem(), 2);
}

}  // namespace
}  // namespace korvi
