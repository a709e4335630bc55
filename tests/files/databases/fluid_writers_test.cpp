// The fluid writers: adding to a missing local user database, change,
// rename and delete by name ignoring case, and failed writes.

#include "files/databases/fluid_writers.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class FluidWritersTest : public DatabaseFixture {
 protected:
  FluidWritersTest() : libs_(ctx_) { table_.LocalUserDataFile = PathOf("Krv_User4.DAT"); }
  static std::unique_ptr<CFluid> Fluid(const std::string& name, const std::string& alias) {
    auto f = std::make_unique<CFluid>();
    f->FluidType = 0;
    f->Fluidname = name;
    f->FluidNameAlias = alias;
    return f;
  }
  DatabaseLibraries libs_;
};

TEST_F(FluidWritersTest, AddingCreatesAMissingUserDatabase) {
  auto f = Fluid("Flue Gas", "FG");
  ASSERT_TRUE(AddCustomFluidToDatabase(libs_, *f));
  EXPECT_EQ(ReadBytes(dir_ / "Krv_User4.DAT"), CrLf({"[Fluid List]", "Number= 1", "Flue Gas,0,FG", " "}));
  EXPECT_EQ(libs_.DatabaseFluidCount(), 1);
  EXPECT_EQ(backups_, 1);
}

TEST_F(FluidWritersTest, ChangeRenameDeleteMatchNamesIgnoringCase) {
  const int16_t db =
      Connect("user.dat", CrLf({"USER", "[Fluid List]", "Number= 3", "Mix,0,A", "other,0,B", "MIX,0,C", ""}), 4);
  std::vector<UnreadableItem> unreadable;
  ReadFluidNames(libs_, unreadable);
  auto changed = Fluid("Mix", "New");
  ASSERT_TRUE(ChangeFluidInDatabase(libs_, db, *changed, "mix"));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"),
            CrLf({"USER", "[Fluid List]", "Number= 3", "Mix,0,New", "other,0,B", "Mix,0,New", ""}));
  int16_t status = 0;
  messages_.Expect("cannot be empty or hold a comma");
  RenameFluidInDatabase(libs_, db, "other", "a,b", status);
  EXPECT_EQ(status, -1);
  RenameFluidInDatabase(libs_, db, "OTHER", "Third", status);
  EXPECT_EQ(status, 0);
  EXPECT_GT(FindFluidIndex(libs_, "third"), 0);
  EXPECT_FALSE(DeleteFluidFromDatabase(libs_, db, "Not There"));
  ASSERT_TRUE(DeleteFluidFromDatabase(libs_, db, "mix"));
  EXPECT_EQ(ReadBytes(dir_ / "user.dat"), CrLf({"USER", "[Fluid List]", "Number= 1", "Third,0,B", ""}));
  EXPECT_EQ(backups_, 0);  // not the local user database
}

TEST_F(FluidWritersTest, AFailedAddChangesNothing) {
  const std::string content = CrLf({"USER", "[Fluid List]", "Number= 0"});
  WriteBytes(dir_ / "Krv_User4.DAT", content);
  ctx_.WriteDatabaseFile = [](const std::string&, const std::vector<std::string>&, std::string& error) {
    error = "Access is denied.";
    return false;
  };
  messages_.Expect("Error adding custom fluid to database:\r\n\r\nAccess is denied.");
  auto f = Fluid("Flue Gas", "FG");
  EXPECT_FALSE(AddCustomFluidToDatabase(libs_, *f));
  EXPECT_EQ(ReadBytes(dir_ / "Krv_User4.DAT"), content);
  EXPECT_EQ(libs_.DatabaseFluidCount(), 0);
}

}  // namespace
}  // namespace korvi::testing
