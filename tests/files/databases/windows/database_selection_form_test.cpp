// The Database Selection window: the lists it offers, selection by item
// data, Browse and Cancel.

#include "files/databases/windows/database_selection_form.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class DatabaseSelectionFormTest : public DatabaseFixture {};

TEST_F(DatabaseSelectionFormTest, ExistingListByLevelAndSelection) {
  OneBased<AvailableDB> list;
  list.Add({"/i/Korvi4.dat", "Internal", 1});
  list.Add({"/u/user.dat", "Local", 2});
  list.Add({"/x/b.dat", "same", 4});
  list.Add({"/x/a.dat", "Same", 3});
  std::string browsed = "None";
  DatabaseSelectionForm f(table_, [&](int16_t) { return browsed; });
  f.Load();
  f.DBLoadType = 1;
  f.ShowStaticDBLevel = 3;
  f.LoadBDListFromExisting(list);
  ASSERT_EQ(f.LST_Databases.ListCount(), 2);
  EXPECT_FALSE(f.BTN_Select.Enabled());
  f.LST_Databases.UserSelect(1);
  EXPECT_TRUE(f.BTN_Select.Enabled());
  f.BTN_Select.UserClick();
  EXPECT_FALSE(f.Cancelled);
  EXPECT_EQ(f.SelectedDBFilename, f.LST_Databases.ItemData(1) == 1 ? "/x/b.dat" : "/x/a.dat");

  f.BTN_Browse.UserClick();  // dialog cancelled: nothing changes
  EXPECT_EQ(f.SelectedDBFilename.substr(0, 3), "/x/");
  browsed = "/y/c.dat";
  f.BTN_Browse.UserClick();
  EXPECT_EQ(f.SelectedDBFilename, "/y/c.dat");
  f.BTN_Cancel.UserClick();
  EXPECT_TRUE(f.Cancelled);
}

TEST_F(DatabaseSelectionFormTest, EngineeringListFromTheDirectoryFiles) {
  WriteBytes(dir_ / "Korvi4.dat", CrLf({"QEB DEFAULT INTERNAL DATABASE"}));
  WriteBytes(dir_ / "ext.dat", CrLf({"Plant", "[Fluid List]", "Number= 0"}));
  WriteBytes(dir_ / "KRV_DBUSER.LIB",
             CrLf({"QEB User Database Directory", "", "[engineering databases]", "Number= 2", PathOf("ext.dat"),
                   PathOf("gone.dat")}));
  table_.InternalDBFile = PathOf("Korvi4.dat");
  table_.LocalUserDataFile = PathOf("user.dat");
  table_.LocalDBConnectFile = PathOf("KRV_DBUSER.LIB");
  DatabaseSelectionForm f(table_, {});
  f.Load();
  f.DBLoadType = 1;
  f.ShowStaticDBLevel = 2;
  f.LoadDBList();
  EXPECT_EQ(f.LBL_Heading.Caption(), "Available Engineering Databases");
  ASSERT_EQ(f.LST_Databases.ListCount(), 2);  // the local user database and the listed file that exists
  EXPECT_EQ(f.LST_Databases.List(0), "Plant");
  EXPECT_EQ(f.LST_Databases.List(1), "UNTITLED DATABASE");
}

}  // namespace
}  // namespace korvi::testing
