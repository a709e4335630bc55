// The Database Manager's edit tab driven headless: choosing the source and
// the database to change, copying and moving items, deleting items,
// sections and databases, creating a database, and a failed write that
// leaves both files unchanged.

#include <gtest/gtest.h>

#include "files/databases/windows/database_edit_tab.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class EditTabTest : public DatabaseFixture {
 protected:
  EditTabTest() {
    WriteBytes(dir_ / "local.dat", CrLf({"Local User", "[Fluid List]", "Number= 2", "Air,1", "Methane,1", " "}));
    WriteBytes(dir_ / "shared.dat", CrLf({"Shared", "[Fluid List]", "Number= 1", "Argon,1"}));
    WriteBytes(dir_ / "mine.dat",
               CrLf({"Mine", "[Fluid List]", "Number= 1", "Air,7", " ", "[WORKSPACE PREFERENCES]", "GridSize= 1 ", ""}));
    available_.Add(AvailableDB{PathOf("internal.dat"), "Internal", 1});
    available_.Add(AvailableDB{PathOf("local.dat"), "Local User", 2});
    available_.Add(AvailableDB{PathOf("shared.dat"), "Shared", 3});
    available_.Add(AvailableDB{PathOf("mine.dat"), "Mine", 4});
    services_.SelectDatabase = [this](const OneBased<AvailableDB>&, int32_t level) {
      lastLevel_ = level;
      return nextFile_;
    };
    services_.ModelFilePath = [] { return std::string("Untitled"); };
    services_.ConfirmDeleteItems = [](const std::vector<std::string>&) { return true; };
  }
  DatabaseEditTab& Tab() {
    if (!tab_) {
      tab_ = std::make_unique<DatabaseEditTab>(app_, available_, services_);
      tab_->Load();
    }
    return *tab_;
  }
  int SelectIn(ListBox& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == text) {
        list.SetSelected(i, true);
        return i;
      }
    ADD_FAILURE() << "no item " << text;
    return -1;
  }
  OneBased<AvailableDB> available_;
  DatabaseEditServices services_;
  std::unique_ptr<DatabaseEditTab> tab_;
  std::string nextFile_;
  int32_t lastLevel_ = 0;
};

TEST_F(EditTabTest, CopyAndMoveItemsBetweenDatabases) {
  DatabaseEditTab& t = Tab();
  EXPECT_FALSE(t.BTN_TransferCopy.Enabled());
  t.OPT_SourceDBType.UserClick(EditSourceKind::LocalUser);
  EXPECT_EQ(t.LBL_SourceDBTitle.Caption(), "Local User");
  ASSERT_EQ(t.CMB_SourceSection.ListCount(), 1);
  EXPECT_EQ(t.LST_SourceDBItems.ListCount(), 2);

  nextFile_ = PathOf("mine.dat");
  t.BTN_SelectTargetDB.Click();
  EXPECT_EQ(lastLevel_, 2);
  EXPECT_EQ(t.LBL_TargetDBTitle.Caption(), "Mine");
  EXPECT_TRUE(t.BTN_DeleteDB.Enabled());
  EXPECT_FALSE(t.BTN_TransferCopy.Enabled());  // nothing selected yet

  SelectIn(t.LST_SourceDBItems, "Air");
  SelectIn(t.LST_SourceDBItems, "Methane");
  EXPECT_TRUE(t.BTN_TransferCopy.Enabled());
  EXPECT_TRUE(t.BTN_TransferMove.Enabled());
  t.BTN_TransferMove.Click();
  EXPECT_TRUE(t.ChangesMade);
  // The target kept its own Air; Methane was added; the source section is gone.
  EXPECT_EQ(ReadBytes(dir_ / "mine.dat"),
            CrLf({"Mine", "[Fluid List]", "Number = 2", "Air,7", "Methane,1", " ", "[WORKSPACE PREFERENCES]",
                  "GridSize= 1 ", ""}));
  EXPECT_EQ(ReadBytes(dir_ / "local.dat"), CrLf({"Local User", " "}));
  EXPECT_EQ(t.CMB_SourceSection.ListCount(), 0);
  EXPECT_EQ(t.LST_SourceDBItems.ListCount(), 0);
  EXPECT_EQ(t.LST_TargetDBItems.ListCount(), 2);
}

TEST_F(EditTabTest, RefusalsAndTheSameFileOnBothSides) {
  DatabaseEditTab& t = Tab();
  nextFile_ = PathOf("shared.dat");
  messages_.Expect("You cannot edit an external database listed in the network shared Database.lib file.");
  t.BTN_SelectTargetDB.Click();
  EXPECT_EQ(t.LBL_TargetDBFileName.Caption(), "");

  // The shared database can be the source.
  t.OPT_SourceDBType.UserClick(EditSourceKind::AvailableExternal);
  t.BTN_SelectSourceDB.Click();
  EXPECT_EQ(lastLevel_, 3);
  EXPECT_EQ(t.SourceKind, 3);
  EXPECT_EQ(t.LST_SourceDBItems.ListCount(), 1);

  nextFile_ = PathOf("shared.dat");
  WriteBytes(dir_ / "plain.txt", "not a database\r\nat all\r\n");
  nextFile_ = PathOf("plain.txt");
  messages_.Expect("This is not a valid engineering database.");
  t.BTN_SelectTargetDB.Click();
  EXPECT_EQ(t.LBL_TargetDBFileName.Caption(), "");

  // The same file on both sides is refused before anything is written.
  t.OPT_SourceDBType.UserClick(EditSourceKind::LocalUser);
  nextFile_ = PathOf("local.dat");
  t.BTN_SelectTargetDB.Click();
  SelectIn(t.LST_SourceDBItems, "Air");
  const std::string before = ReadBytes(dir_ / "local.dat");
  messages_.Expect("The source and target databases are the same.");
  t.BTN_TransferCopy.Click();
  EXPECT_EQ(ReadBytes(dir_ / "local.dat"), before);
  EXPECT_FALSE(t.ChangesMade);
  EXPECT_TRUE(messages_.AllShown());

  // An untitled model cannot be a source: the answer No goes back to option 0.
  messages_.Expect("Do you want to save your model now?", msg::ResultNo);
  t.OPT_SourceDBType.UserClick(EditSourceKind::CurrentModel);
  EXPECT_EQ(t.OPT_SourceDBType.Selected(), EditSourceKind::AvailableExternal);
}

TEST_F(EditTabTest, FailedWriteLeavesBothFilesAndMoveKeepsTheSource) {
  services_.WriteFile = [](const std::string&, const std::string&, std::string& error) {
    error = "disk full";
    return false;
  };
  DatabaseEditTab& t = Tab();
  t.OPT_SourceDBType.UserClick(EditSourceKind::LocalUser);
  nextFile_ = PathOf("mine.dat");
  t.BTN_SelectTargetDB.Click();
  SelectIn(t.LST_SourceDBItems, "Methane");
  const std::string source = ReadBytes(dir_ / "local.dat");
  const std::string target = ReadBytes(dir_ / "mine.dat");
  messages_.Expect("disk full");
  t.BTN_TransferMove.Click();
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(ReadBytes(dir_ / "local.dat"), source);
  EXPECT_EQ(ReadBytes(dir_ / "mine.dat"), target);
}

TEST_F(EditTabTest, DeleteItemsSectionsDatabasesAndCreateOne) {
  DatabaseEditTab& t = Tab();
  nextFile_ = PathOf("mine.dat");
  t.BTN_SelectTargetDB.Click();
  ASSERT_EQ(t.CMB_TargetSection.ListCount(), 2);
  SelectIn(t.LST_TargetDBItems, "Air");
  t.BTN_DeleteTargetItem.Click();
  EXPECT_EQ(ReadBytes(dir_ / "mine.dat"), CrLf({"Mine", " ", "[WORKSPACE PREFERENCES]", "GridSize= 1 ", ""}));
  // The combo went to the first remaining section: a whole section.
  ASSERT_EQ(t.CMB_TargetSection.ListCount(), 1);
  EXPECT_EQ(t.LST_TargetDBItems.List(0), "All Data");
  EXPECT_FALSE(t.BTN_DeleteTargetItem.Enabled());
  messages_.Expect("Are you sure you want to delete the following section?", msg::ResultYes);
  t.BTN_DeleteSection.Click();
  EXPECT_EQ(ReadBytes(dir_ / "mine.dat"), CrLf({"Mine", " "}));

  messages_.Expect("Are you sure you want to delete the selected database?", msg::ResultYes);
  t.BTN_DeleteDB.Click();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "mine.dat"));
  EXPECT_EQ(t.LBL_TargetDBFileName.Caption(), "");
  EXPECT_EQ(available_.Count(), 4u);  // the available list is not touched

  services_.CreateFile = [this] { return FileDialogAnswer{PathOf("new.dat"), {}, false}; };
  services_.AskDescription = [] { return std::optional<std::string>("My, new\r\nbase "); };
  services_.OpenExternalFile = [this] { return FileDialogAnswer{PathOf("other.dat"), {}, false}; };
  tab_.reset();
  DatabaseEditTab& u = Tab();
  u.BTN_AddNewDB.Click();
  EXPECT_EQ(ReadBytes(dir_ / "new.dat"), "My  new  base\r\n");
  EXPECT_EQ(u.LBL_TargetDBTitle.Caption(), "My  new  base");
  EXPECT_EQ(u.CMB_TargetSection.ListCount(), 0);
  // Copy a whole section into the new database.
  u.OPT_SourceDBType.UserClick(EditSourceKind::OtherExternal);
  WriteBytes(dir_ / "other.dat", CrLf({"Other", "[WORKSPACE PREFERENCES]", "Popup=-1", "", "tail"}));
  u.BTN_SelectSourceDB.Click();
  EXPECT_EQ(u.LST_SourceDBItems.List(0), "All Data");
  u.BTN_TransferCopy.Click();
  EXPECT_EQ(ReadBytes(dir_ / "new.dat"), "My  new  base\r\n[WORKSPACE PREFERENCES]\r\nPopup=-1\r\n\r\n");
}

}  // namespace
}  // namespace korvi::testing
