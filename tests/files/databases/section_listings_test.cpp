// Section item lists and listings of a database file, and the selection of
// a junction's component in its window.

#include "files/databases/section_listings.h"
#include "platform/controls.h"
#include "tests/files/databases/database_fixture.h"

namespace korvi::testing {
namespace {

class SectionListingsTest : public DatabaseFixture {};

TEST_F(SectionListingsTest, ItemListsStopAtABlankLine) {
  WriteBytes(dir_ / "d.dat", CrLf({"D", "[Pipe Material List]", "Number= 5", "0,Steel,,,,,,,10,,0,1,,0",
                                   "0,Steel,2 inch,40,2,inches,0.1,inches,10,,0,1,,0", "", "0,Lost,,,"}));
  const SectionItemList list = ReadSectionItemList(PathOf("d.dat"), DBSection::PipeMaterials, 0);
  EXPECT_FALSE(list.Error);
  ASSERT_EQ(list.DisplayNames.size(), 2u);
  EXPECT_EQ(list.DisplayNames[0], "Steel, All Sizes, All Types");
  EXPECT_EQ(list.DisplayNames[1], "Steel, 2 inch, 40");
  EXPECT_TRUE(ReadSectionItemList(PathOf("d.dat"), DBSection::Fluids, 0).Error);
}

TEST_F(SectionListingsTest, ComponentListingIsByJunctionType) {
  WriteBytes(dir_ / "d.dat", CrLf({"D", "[Compressor/Fan List]", "Number= 1", "Fan,16040006,1,0", "[Valve List]",
                                   "Number= 2", "Gate,16040006,1,0", "Ball,16040006,1,0", "[Tank List]",
                                   "Number= 0"}));
  EXPECT_EQ(ExtractSectionListing(PathOf("d.dat"), DBSection::Components),
            (std::vector<std::string>{"[Tank List]", "[Valve List]", "Number=2", "Gate", "Ball", "",
                                      "[Compressor/Fan List]", "Number=1", "Fan", ""}));
}

TEST_F(SectionListingsTest, AComponentNoLongerLoadedIsReportedAndUnlinked) {
  DatabaseLibraries libs(ctx_);
  auto c = libs.NewComponent();
  c->JctType = 8;
  c->CustomName = "Gate";
  libs.CustomComponents.Add(std::move(c));
  ComboBox combo("CMB_CustomList");
  combo.AddItem("Ball");
  combo.AddItem("Gate");
  std::string name = "GATE";
  SelectCustomJctInForm(libs, {name, combo});
  EXPECT_EQ(combo.ListIndex(), -1);  // found, but the list spells it otherwise
  name = "Gate";
  SelectCustomJctInForm(libs, {name, combo});
  EXPECT_EQ(combo.ListIndex(), 1);
  name = "None";
  SelectCustomJctInForm(libs, {name, combo});
  EXPECT_EQ(combo.ListIndex(), 1);
  name = "Plug";
  messages_.Expect("Error reading in custom junction component 'Plug'. This component is no longer in your user "
                   "data file.");
  SelectCustomJctInForm(libs, {name, combo});
  EXPECT_EQ(name, "None");
  EXPECT_EQ(combo.ListIndex(), -1);
}

}  // namespace
}  // namespace korvi::testing
