// The edit tab's section rewrite: items copied, moved, deleted; whole
// sections copied and removed; every other line of the file kept.

#include <gtest/gtest.h>

#include "files/databases/section_edits.h"

namespace korvi::testing {
namespace {

const EditSection kFluids{1, 0};
const EditSection kValves{2, 8};
const EditSection kWorkspace{5, 0};

std::string Edit(SectionEditMode mode, const std::string& content, EditSection section,
                 const std::vector<EditItem>& items = {}, const std::vector<int>& deleted = {},
                 const std::string& source = {}) {
  std::string out;
  EXPECT_TRUE(EditedSectionText(mode, content, section, items, deleted, source, out));
  return out;
}

TEST(SectionEdits, ItemSectionsCopyMoveAndDelete) {
  const std::string target = "Target DB\r\n[Fluid List]\r\nNumber= 2\r\nAir,1\r\nWater,1\r\n \r\n[Valve List]\r\nNumber= 1\r\nV1,2\r\n";
  // Copy: items the target has (same display name, case counts) are kept as they are.
  EXPECT_EQ(Edit(SectionEditMode::Copy, target, kFluids, {{"Air,9", "Air"}, {"air,9", "air"}, {"Helium,3", "Helium"}}),
            "Target DB\r\n[Fluid List]\r\nNumber = 4\r\nAir,1\r\nWater,1\r\nair,9\r\nHelium,3\r\n \r\n"
            "[Valve List]\r\nNumber= 1\r\nV1,2\r\n");
  // Two selected items of one name that the target lacks are both copied.
  EXPECT_NE(Edit(SectionEditMode::Copy, target, kFluids, {{"N2,1", "N2"}, {"N2,2", "N2"}}).find("N2,1\r\nN2,2\r\n"),
            std::string::npos);
  // A section the target lacks is appended at the end.
  EXPECT_EQ(Edit(SectionEditMode::Copy, "T\r\nlast", EditSection{3, 0}, {{"0,Steel", "Steel, All Sizes, All Types"}}),
            "T\r\nlast\r\n[Pipe Material List]\r\nNumber = 1\r\n0,Steel\r\n");
  // Deleting every item removes the section with its header and count line.
  EXPECT_EQ(Edit(SectionEditMode::DeleteItems, target, kValves, {}, {1}),
            "Target DB\r\n[Fluid List]\r\nNumber= 2\r\nAir,1\r\nWater,1\r\n \r\n");
  EXPECT_EQ(Edit(SectionEditMode::DeleteItems, target, kFluids, {}, {1}),
            "Target DB\r\n[Fluid List]\r\nNumber = 1\r\nWater,1\r\n \r\n[Valve List]\r\nNumber= 1\r\nV1,2\r\n");
  // The source of a move keeps the unselected items.
  EXPECT_EQ(Edit(SectionEditMode::KeepUnselected, target, kFluids, {{"Water,1", "Water"}}),
            "Target DB\r\n[Fluid List]\r\nNumber = 1\r\nWater,1\r\n \r\n[Valve List]\r\nNumber= 1\r\nV1,2\r\n");
  EXPECT_EQ(Edit(SectionEditMode::DeleteSection, target, kFluids),
            "Target DB\r\n \r\n[Valve List]\r\nNumber= 1\r\nV1,2\r\n");
}

TEST(SectionEdits, WholeSectionsReplacedAppendedAndRemoved) {
  const std::string source = "Src\r\n[workspace preferences]\r\nGridSize= 2 \r\nPopup=-1\r\n\r\nrest\r\n";
  const std::string withSection = "T\r\n[WORKSPACE PREFERENCES]\r\nGridSize= 0 \r\n[Fluid List]\r\nNumber= 0\r\n";
  // The old section's place, one empty line after it, the next heading once.
  EXPECT_EQ(Edit(SectionEditMode::Copy, withSection, kWorkspace, {}, {}, source),
            "T\r\n[WORKSPACE PREFERENCES]\r\nGridSize= 2 \r\nPopup=-1\r\n\r\n[Fluid List]\r\nNumber= 0\r\n");
  EXPECT_EQ(Edit(SectionEditMode::Copy, "T\r\n", kWorkspace, {}, {}, source),
            "T\r\n[WORKSPACE PREFERENCES]\r\nGridSize= 2 \r\nPopup=-1\r\n\r\n");
  EXPECT_EQ(Edit(SectionEditMode::DeleteSection, withSection, kWorkspace), "T\r\n[Fluid List]\r\nNumber= 0\r\n");
  EXPECT_EQ(Edit(SectionEditMode::DeleteSection, "T\r\n[WORKSPACE PREFERENCES]\r\nA=1\r\n \r\nB\r\n", kWorkspace),
            "T\r\nB\r\n");
  EXPECT_EQ(Edit(SectionEditMode::DeleteItems, withSection, kWorkspace), withSection);
  // A source without the section: nothing to write.
  std::string out;
  EXPECT_FALSE(EditedSectionText(SectionEditMode::Copy, withSection, kWorkspace, {}, {}, "Src\r\n", out));
}

TEST(SectionEdits, ComponentItemDataNamesTheJunctionType) {
  const EditSection s = EditSection::FromItemData(208);
  EXPECT_EQ(s.Section, 2);
  EXPECT_EQ(s.JctType, 8);
  EXPECT_EQ(s.Header(), "[Valve List]");
  EXPECT_TRUE(s.IsItemSection());
  EXPECT_FALSE(EditSection::FromItemData(5).IsItemSection());
  EXPECT_TRUE(EditSection::FromItemData(20).IsItemSection());
}

}  // namespace
}  // namespace korvi::testing
