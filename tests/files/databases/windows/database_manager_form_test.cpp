// The Database Manager driven headless: the available and connected trees,
// connecting, section choices with their single-provider rule, disconnecting,
// adding an available database, the defaults and what Close applies.

#include "files/databases/windows/database_manager_form.h"
#include "platform/headless/scripted_runner.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class DatabaseManagerFormTest : public DatabaseFixture {
 protected:
  DatabaseManagerFormTest() : settings_(PathOf("Korvi4.ini")) {
    WriteBytes(dir_ / "Korvi4.dat", CrLf({"QEB DEFAULT INTERNAL DATABASE", "[Fluid List]", "Number= 0",
                                          "[OUTPUT PREFERENCES]", "Show= 1", ""}));
    WriteBytes(dir_ / "ext.dat", CrLf({"Plant Database", "[Fluid List]", "Number= 1", "Steam Mix,0,S",
                                       "[Valve List]", "Number= 0", "[OUTPUT PREFERENCES]", "Show= 0", ""}));
    WriteBytes(dir_ / "other.dat", CrLf({"Other Database", "[Pipe Material List]", "Number= 0"}));
    WriteBytes(dir_ / "KRV_DBUSER.LIB",
               CrLf({"QEB User Database Directory", "", "[ENGINEERING DATABASES]", "Number= 1", PathOf("ext.dat")}));
    table_.InternalDBFile = PathOf("Korvi4.dat");
    table_.LocalUserDataFile = PathOf("Krv_User4.DAT");
    table_.LocalDBConnectFile = PathOf("KRV_DBUSER.LIB");
    table_.DatabaseLibFile = PathOf("DATABASE.LIB");
    table_.SetupDefaultDBConnections(app_.ApplicationTitle);
    services_.Settings = &settings_;
    services_.ReloadDatabases = [this] { ++reloads_; };
    services_.ClearResults = [this] { ++clears_; };
    services_.MarkModelChanged = [this] { ++changed_; };
    services_.ApplyPreferenceSection = [this](int16_t s, const std::string& f) { applied_.emplace_back(s, f); };
    services_.BrowseForDatabaseFile = [this](int16_t) { return browseResult_; };
  }

  DatabaseManagerForm& Form() {
    if (!form_) {
      form_ = std::make_unique<DatabaseManagerForm>(app_, table_, services_);
      form_->Load();
    }
    return *form_;
  }
  //! Ticks or clears the section of the list whose item data is \p section.
  void Tick(int16_t section, bool on) {
    ListBox& list = Form().LST_ConnectedDB;
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.ItemData(i) == section && list.Selected(i) != on) list.UserToggle(i);
  }

  SettingsFileConnections settings_;
  DatabaseManagerServices services_;
  std::unique_ptr<DatabaseManagerForm> form_;
  int reloads_ = 0, clears_ = 0, changed_ = 0;
  std::vector<std::pair<int16_t, std::string>> applied_;
  std::string browseResult_ = "None";
};

TEST_F(DatabaseManagerFormTest, ConnectChooseSectionsAndClose) {
  DatabaseManagerForm& f = Form();
  ASSERT_EQ(f.TVW_AvailableDB.Roots().size(), 3u);
  EXPECT_EQ(f.TVW_AvailableDB.Roots()[2]->Text(), "Plant Database");
  ASSERT_EQ(f.TVW_ConnectedDB.Roots().size(), 2u);
  EXPECT_FALSE(f.BTN_AddConnection.Enabled());

  f.TVW_AvailableDB.UserClick(*f.TVW_AvailableDB.Roots()[2]);
  EXPECT_TRUE(f.BTN_AddConnection.Enabled());
  f.BTN_AddConnection.UserClick();
  ASSERT_EQ(table_.DatabaseCount(), 3);
  EXPECT_EQ(table_.Database(3)->GetTempField(DBSection::Fluids), 1);     // preselected
  EXPECT_EQ(table_.Database(3)->GetTempField(DBSection::PipeMaterials), -1);  // not in the file
  EXPECT_EQ(table_.Database(3)->DBField(DBSection::Fluids), 0);          // live flag waits for Close
  EXPECT_TRUE(f.ChangesMade);

  // The output preferences come from one connection only.
  f.TVW_ConnectedDB.UserClick(*f.TVW_ConnectedDB.Roots()[0]);
  Tick(DBSection::OutputPreferences, true);
  EXPECT_EQ(table_.Database(1)->GetTempField(DBSection::OutputPreferences), 1);
  f.TVW_ConnectedDB.UserClick(f.TVW_ConnectedDB.NodeByKey(PathOf("ext.dat")));
  Tick(DBSection::OutputPreferences, true);
  EXPECT_EQ(table_.Database(1)->GetTempField(DBSection::OutputPreferences), 0);
  EXPECT_TRUE(f.SectionsToApply[DBSection::OutputPreferences]);

  f.BTN_Close.UserClick();
  EXPECT_FALSE(f.Loaded());
  EXPECT_EQ(table_.Database(3)->DBField(DBSection::Fluids), 1);
  EXPECT_EQ(table_.Database(3)->DBField(DBSection::OutputPreferences), 1);
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(applied_[0], (std::pair<int16_t, std::string>(4, PathOf("ext.dat"))));
  EXPECT_EQ(reloads_, 1);
  EXPECT_EQ(clears_, 1);
  EXPECT_EQ(changed_, 1);
}

TEST_F(DatabaseManagerFormTest, ClosingWithoutChangesReloadsButKeepsTheResults) {
  Form().BTN_Close.UserClick();
  EXPECT_EQ(reloads_, 1);
  EXPECT_EQ(clears_, 0);
  EXPECT_EQ(changed_, 1);
}

TEST_F(DatabaseManagerFormTest, DefaultDatabasesCannotBeDisconnected) {
  DatabaseManagerForm& f = Form();
  f.TVW_ConnectedDB.UserClick(*f.TVW_ConnectedDB.Roots()[0]);
  messages_.Expect("You cannot disconnect from an internal database.");
  f.BTN_DisconnectDB.UserClick();
  EXPECT_EQ(table_.DatabaseCount(), 2);
  EXPECT_FALSE(f.ChangesMade);
}

TEST_F(DatabaseManagerFormTest, DisconnectRenumbersTheRemainingNodes) {
  DatabaseManagerForm& f = Form();
  browseResult_ = PathOf("other.dat");
  f.ABR_AddDB.UserClick(1);
  f.BTN_AddConnection.UserClick();  // the added database is selected
  f.TVW_AvailableDB.UserClick(f.TVW_AvailableDB.NodeByKey(PathOf("ext.dat")));
  f.BTN_AddConnection.UserClick();
  ASSERT_EQ(table_.DatabaseCount(), 4);
  f.TVW_ConnectedDB.UserClick(f.TVW_ConnectedDB.NodeByKey(PathOf("other.dat")));
  f.BTN_DisconnectDB.UserClick();
  ASSERT_EQ(table_.DatabaseCount(), 3);
  EXPECT_EQ(f.TVW_ConnectedDB.NodeByKey(PathOf("ext.dat")).Tag(), "3");
}

TEST_F(DatabaseManagerFormTest, AddedAvailableDatabasesAreCheckedAndSavedOnClose) {
  DatabaseManagerForm& f = Form();
  browseResult_ = PathOf("missing.dat");
  messages_.Expect("The file you requested does not exist.");
  f.ABR_AddDB.UserClick(1);
  browseResult_ = PathOf("ext.dat");
  messages_.Expect("This engineering database is already listed as available.");
  f.ABR_AddDB.UserClick(1);
  WriteBytes(dir_ / "notes.dat", CrLf({"Notes", "just some", "text lines"}));
  browseResult_ = PathOf("notes.dat");
  messages_.Expect("This is not a valid engineering database.");
  f.ABR_AddDB.UserClick(1);
  EXPECT_FALSE(f.AvailableListsChanged);

  browseResult_ = PathOf("other.dat");
  f.ABR_AddDB.UserClick(1);
  EXPECT_TRUE(f.AvailableListsChanged);
  EXPECT_EQ(f.TVW_AvailableDB.SelectedItem()->Text(), "Other Database");
  f.BTN_Close.UserClick();
  EXPECT_EQ(ReadBytes(dir_ / "KRV_DBUSER.LIB"),
            CrLf({"QEB User Database Directory", "", "[ENGINEERING DATABASES]", "Number= 2", PathOf("ext.dat"),
                  PathOf("other.dat")}));
  EXPECT_EQ(clears_, 0);  // the available lists alone do not clear the results
}

TEST_F(DatabaseManagerFormTest, AddCostDatabaseFindsOrAddsItsParent) {
  auto costFile = [&](const std::string& name, int type, const std::string& parentFile, const std::string& parentDesc) {
    WriteBytes(dir_ / name, CrLf({"Costs " + name, "[GENERAL]", "DatabaseType= " + std::to_string(type),
                                  "EngDataFileName= " + parentFile, "EngDataDescription= " + parentDesc,
                                  "[PIPE COST DATA]", "Number= 0"}));
  };
  DatabaseManagerForm& f = Form();
  costFile("wrong.cst", 3, "x", "y");
  browseResult_ = PathOf("wrong.cst");
  messages_.Expect("This is not a valid cost database.");
  f.ABR_AddDB.UserClick(2);
  browseResult_ = PathOf("none.cst");
  messages_.Expect("Cost databases are created using the Cost Database Manager.");
  f.ABR_AddDB.UserClick(2);
  EXPECT_FALSE(f.AvailableListsChanged);

  // Parent found by its description: the parent file is the listed one.
  costFile("plant.cst", 2, "/elsewhere/ext.dat", "Plant Database");
  browseResult_ = PathOf("plant.cst");
  f.ABR_AddDB.UserClick(2);
  ASSERT_EQ(f.AvailableCostDBs.Count(), 1u);
  EXPECT_EQ(f.AvailableCostDBs[1].ParentFileName, PathOf("ext.dat"));
  EXPECT_EQ(f.AvailableCostDBs[1].Category, 2);
  EXPECT_EQ(f.TVW_AvailableDB.SelectedItem()->Text(), "Costs plant.cst");
  EXPECT_EQ(f.TVW_AvailableDB.SelectedItem()->Parent()->Key(), PathOf("ext.dat"));
  messages_.Expect("This cost database is already listed as available.");
  f.ABR_AddDB.UserClick(2);

  // A parent that exists but is not listed: No adds nothing, Yes adds both.
  costFile("other.cst", 2, PathOf("other.dat"), "Other Database");
  browseResult_ = PathOf("other.cst");
  messages_.Expect("Do you want to add it also?", msg::ResultNo);
  f.ABR_AddDB.UserClick(2);
  EXPECT_EQ(f.AvailableCostDBs.Count(), 1u);
  messages_.Expect("Do you want to add it also?", msg::ResultYes);
  f.ABR_AddDB.UserClick(2);
  ASSERT_EQ(f.AvailableCostDBs.Count(), 2u);
  EXPECT_EQ(f.AvailableEngineeringDBs[f.AvailableEngineeringDBs.Count()].FileName, PathOf("other.dat"));

  // A missing parent is chosen in the selection window (and not listed).
  costFile("lost.cst", 2, PathOf("gone.dat"), "Gone");
  browseResult_ = PathOf("lost.cst");
  messages_.Expect("The parent engineering database cannot be found.");
  f.ABR_AddDB.UserClick(2);  // the selection window is cancelled
  EXPECT_EQ(f.AvailableCostDBs.Count(), 2u);
  EXPECT_TRUE(messages_.AllShown());

  f.BTN_Close.UserClick();
  const std::string directory = ReadBytes(dir_ / "KRV_DBUSER.LIB");
  EXPECT_NE(directory.find("[COST DATABASES]\r\nNumber= 2\r\n" + PathOf("plant.cst") + ", " + PathOf("ext.dat") +
                           ", Plant Database\r\n"),
            std::string::npos);
}

TEST_F(DatabaseManagerFormTest, SetAsDefaultAndUserDefault) {
  DatabaseManagerForm& f = Form();
  f.TVW_AvailableDB.UserClick(f.TVW_AvailableDB.NodeByKey(PathOf("ext.dat")));
  f.BTN_AddConnection.UserClick();
  messages_.Expect("Are you sure you want to change the user defaults?", msg::ResultNo);
  f.BTN_SetDefaults.UserClick();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Korvi4.ini"));
  messages_.Expect("Are you sure you want to change the user defaults?", msg::ResultYes);
  f.BTN_SetDefaults.UserClick();
  EXPECT_EQ(ReadBytes(dir_ / "Korvi4.ini"),
            CrLf({" ", "[Database Connections]", "Number of Databases= 1",
                  "Database1= 2,1,1,2,1,Plant Database,1,4,None,ext.dat,None", " "}));

  // User Default reads them back after the table was reset.
  table_.SetupDefaultDBConnections(app_.ApplicationTitle);
  f.BTN_UserDefaults.UserClick();
  ASSERT_EQ(table_.DatabaseCount(), 3);
  EXPECT_EQ(table_.Database(3)->FileName(), PathOf("ext.dat"));
  EXPECT_EQ(table_.Database(3)->DBField(DBSection::Fluids), 1);
  EXPECT_EQ(f.TVW_ConnectedDB.Roots().size(), 3u);
}

TEST_F(DatabaseManagerFormTest, TabsFramesMenusAndExpandButtons) {
  ScriptedRunner runner;
  int helpTopic = 0;
  services_.ShowHelpTopic = [&](int32_t id) { helpTopic = id; };
  form_ = std::make_unique<DatabaseManagerForm>(app_, table_, services_);
  DatabaseManagerForm& f = *form_;
  f.SetRunner(&runner);
  f.Load();
  // Four tabs, the associations tab hidden; only the shown tab's frame takes input.
  ASSERT_EQ(f.TAB_Databases.Tabs(), 4);
  EXPECT_EQ(f.TAB_Databases.TabCaption(3), "  &Edit Database  ");
  EXPECT_FALSE(f.TAB_Databases.TabVisible(2));
  EXPECT_EQ(f.TAB_Databases.Tab(), 0);
  EXPECT_TRUE(f.FRM_TabFolder0.Enabled());
  EXPECT_FALSE(f.FRM_TabFolder3.Enabled());
  f.TAB_Databases.UserSelect(3);
  EXPECT_FALSE(f.FRM_TabFolder0.Enabled());
  EXPECT_TRUE(f.FRM_TabFolder3.Enabled());
  f.TAB_Databases.UserSelect(0);
  // Every control lies inside the window, the tab controls inside their frames.
  for (const Control* c : f.Controls()) {
    SCOPED_TRACE(c->ViewName());
    const Control* parent = c->Container();
    const Twips width = parent ? parent->Width() : f.Width();
    const Twips height = parent ? parent->Height() : f.Height();
    EXPECT_LE(c->Left() + c->Width(), width);
    EXPECT_LE(c->Top() + c->Height(), height);
  }
  EXPECT_EQ(f.EditTab.BTN_TransferCopy.Container(), &f.FRM_TabFolder3);
  EXPECT_EQ(f.EditTab.OPT_SourceDBType.Container(), &f.FRM_SourceDB);
  // The add commands are hidden buttons reached through the Edit Available List menu.
  EXPECT_FALSE(f.BTN_AddEngineeringDB.Visible());
  browseResult_ = PathOf("other.dat");
  runner.QueuePopupAnswer(1);
  f.BTN_AddRemove.UserClick();
  EXPECT_NE(f.TVW_AvailableDB.Find(PathOf("other.dat")), nullptr);
  EXPECT_TRUE(f.AvailableListsChanged);
  // The expand buttons: shown at load; expand-node only for a node with children.
  EXPECT_TRUE(f.BTN_ExpandTree0.Visible());
  f.TVW_AvailableDB.UserClick(f.TVW_AvailableDB.NodeByKey(PathOf("other.dat")));
  EXPECT_FALSE(f.BTN_ExpandNode0.Enabled());
  EXPECT_TRUE(f.BTN_CollapseTree0.Enabled());
  // A double click on an available database connects it.
  const int16_t before = table_.DatabaseCount();
  f.TVW_AvailableDB.UserDoubleClick(f.TVW_AvailableDB.NodeByKey(PathOf("other.dat")));
  EXPECT_EQ(table_.DatabaseCount(), before + 1);
  EXPECT_NE(f.TVW_ConnectedDB.Find(PathOf("other.dat")), nullptr);
  // In the base scenario Same As Parent is disabled and its picture hidden.
  EXPECT_FALSE(f.BTN_SameAsParent.Enabled());
  EXPECT_FALSE(f.PIC_ButtonImage.Visible());
  f.BTN_Help.UserClick();
  EXPECT_EQ(helpTopic, 511);
}

TEST_F(DatabaseManagerFormTest, SameAsParentGoesThroughItsMenu) {
  ScriptedRunner runner;
  int parents = 0;
  services_.IsBaseScenario = false;
  services_.SameAsParent = [&] { ++parents; };
  form_ = std::make_unique<DatabaseManagerForm>(app_, table_, services_);
  DatabaseManagerForm& f = *form_;
  f.SetRunner(&runner);
  f.Load();
  EXPECT_TRUE(f.PIC_ButtonImage.Visible());
  runner.QueuePopupAnswer(0);  // the menu closed without a choice
  f.BTN_SameAsParent.UserClick();
  EXPECT_EQ(parents, 0);
  runner.QueuePopupAnswer(1);
  f.PIC_ButtonImage.onClick();
  EXPECT_EQ(parents, 1);
}

}  // namespace
}  // namespace korvi::testing
