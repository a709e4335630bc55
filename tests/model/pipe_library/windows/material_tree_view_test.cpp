// The logic of the pipe material database window: node keys and icons, the
// summary, data-set rows, defaults down the tree, name proposals and deletion.

#include <gtest/gtest.h>

#include "model/pipe_library/windows/material_tree_view.h"

namespace korvi {
namespace {

class MaterialTreeViewTest : public ::testing::Test {
 protected:
  MaterialTreeViewTest() : library_(databases_, nullptr) {}

  FixedDatabaseSourceTypes databases_{DBSource::Internal, DBSource::LocalUser, DBSource::SharedExternal};
  PipeLibrary library_;
};

TEST_F(MaterialTreeViewTest, NodeKeysAndIcons) {
  struct Case {
    MSTIndices item;
    std::string key;
    int16_t level;
  };
  const Case cases[] = {
      {{0, 0, 0}, "PipeMaster", -1}, {{3, 0, 0}, "m3", 0}, {{3, 2, 0}, "s2 m3", 1}, {{3, 12, 1}, "t1 s12 m3", 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(MstNodeKey(c.item), c.key);
    const MSTIndices back = ParseMstNodeKey(c.key);
    EXPECT_EQ(back.Material, c.item.Material) << c.key;
    EXPECT_EQ(back.Size, c.item.Size) << c.key;
    EXPECT_EQ(back.Type, c.item.Type) << c.key;
    EXPECT_EQ(MstSelectionLevel(back), c.level) << c.key;
  }
  EXPECT_EQ(ParseMstNodeKey("x1").Material, 0);
  EXPECT_EQ(MstImageIndex(0, 1), 1);
  EXPECT_EQ(MstImageIndex(0, 2), 3);
  EXPECT_EQ(MstImageIndex(1, 3), 5);
  EXPECT_EQ(MstImageIndex(2, -1), 8);
  EXPECT_TRUE(IsEditableSource(library_.Services(), 2));
  EXPECT_FALSE(IsEditableSource(library_.Services(), 3));
  EXPECT_EQ(MstCaptions(1).Edit, "R&ename Size...");
}

TEST_F(MaterialTreeViewTest, SummaryLines) {
  EXPECT_EQ(MstSummaryLines(library_, {}), (std::vector<std::string>{"All Materials", "All Sizes", "All Types"}));
  CPipeMaterial& duct = *library_.PipeMaterial(library_.AppendMaterial("Duct", 4, 2));
  CPipeType& t = *duct.PipeSize(duct.AddNewSize("10x6"))->PipeType(duct.PipeSize(1)->AddNewType("Galv"));
  t.ID = 7.5f;
  t.IDUnits = "inches";
  t.NonCylinder1 = 10;
  t.NonCylinder1Units = "inches";
  t.NonCylinder2 = 6;
  t.NonCylinder2Units = "inches";
  t.AddFrictionModels("4,Duct,10x6,Galv,,,,,14,,,,,Own,1,Own,0,0.006,inches,1,,0", 2);
  EXPECT_EQ(MstSummaryLines(library_, {1, 1, 1}),
            (std::vector<std::string>{"Diameter= 7.5 inches", "Geometry= Rectangular Duct", "Duct Width= 10 inches",
                                      "Duct Height= 6 inches", "Material= Duct", "Size=     10x6", "Type=     Galv",
                                      "Number of Friction Data Sets= 1", "Number of Insulation Data Sets= 0"}));
  t.SetWallThicknessUnits("inches");
  t.SetWallThickness(0.04f);
  EXPECT_EQ(MstSummaryLines(library_, {1, 1, 1})[4], "Wall Thickness= 0.04 inches");
  EXPECT_EQ(MstSummaryLines(library_, {1, 1, 0}),
            (std::vector<std::string>{"Geometry= Rectangular Duct", "Material= Duct", "Size=     10x6", "All Types",
                                      "Number of Friction Data Sets= 0", "Number of Insulation Data Sets= 0"}));
}

TEST_F(MaterialTreeViewTest, RowsDefaultsAndNames) {
  CPipeMaterial& m = *library_.PipeMaterial(library_.AppendMaterial("Steel", 0, 1));
  m.AddNewSize("1");
  m.AddNewSize("2");
  m.PipeSize(2)->AddNewType("STD");
  const std::string line =
      "0,Steel,,,,,,,10,New Friction Data Set,2,New Friction Data Set,0,0.0018,inches,Smooth,2,0,None,"
      "1,,1,Lag,Mineral Wool,1.5,inches";
  m.AddFrictionModels(line, 1);
  m.AddInsulationModels(line, 1);
  const std::vector<DataSetRow> rows = FrictionDataSetRows(*m.PipeSize(2)->PipeType(1));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Key, "a1");
  EXPECT_EQ(rows[0].Kind, "Absolute Roughness");
  EXPECT_EQ(rows[0].Value, "0.0018 inches");
  EXPECT_EQ(rows[0].Default, "Yes");
  EXPECT_EQ(rows[0].Image, 1);  // defined at the material, internal database
  EXPECT_EQ(rows[1].Value, "0");
  EXPECT_EQ(rows[1].Default, "");
  const std::vector<DataSetRow> ins = InsulationDataSetRows(m);
  ASSERT_EQ(ins.size(), 1u);
  EXPECT_EQ(ins[0].Key, "i1");
  EXPECT_EQ(ins[0].Kind, "Mineral Wool");
  EXPECT_EQ(ins[0].Value, "1.5 inches");

  EXPECT_EQ(ProposeFrictionDataSetName(m), "New Friction Data Set 1");
  EXPECT_EQ(ProposeFrictionDataSetName(*m.PipeSize(1)), "New Friction Data Set 1");

  SetFrictionDefaultForAll(library_, {1, 2, 0}, "Anything");
  EXPECT_EQ(m.FrictionDataSetDefault(), "New Friction Data Set");
  EXPECT_EQ(m.PipeSize(1)->FrictionDataSetDefault(), "New Friction Data Set");
  EXPECT_EQ(m.PipeSize(2)->FrictionDataSetDefault(), "Anything");
  EXPECT_EQ(m.PipeSize(2)->PipeType(1)->FrictionDataSetDefault(), "Anything");
  SetInsulationDefaultForAll(library_, {1, 0, 0}, "Lag2");
  EXPECT_EQ(m.PipeSize(2)->PipeType(1)->InsulationDataSetDefault(), "Lag2");
}

TEST_F(MaterialTreeViewTest, DeleteGuardsAndCascade) {
  EXPECT_EQ(DeleteGuardMessage(2, DBSource::Internal),
            "This Type item is contained in a read-only internal QEB database and cannot be deleted.");
  EXPECT_EQ(DeleteGuardMessage(1, DBSource::UserExternal),
            "This Size item is contained in a read-only network database and cannot be deleted. If you proceed "
            "with deletion, all Type items that are not read-only will be deleted.");
  EXPECT_EQ(DeleteGuardMessage(0, DBSource::LocalUser), "");
  EXPECT_EQ(DeleteQuestion(1, "Steel", "2 inch", ""),
            "Delete the following database items?\r\n\r\nMaterial= Steel\r\nSize=     2 inch\r\n"
            "Type=      All Types that are not read-only");

  // A local material holding a size of an external database keeps that size.
  library_.AppendMaterial("Mine", 0, 2);
  library_.AppendMaterial("Mixed", 0, 2);
  library_.AppendMaterial("Last", 0, 2);
  CPipeMaterial& mixed = *library_.PipeMaterial(2);
  mixed.PipeSize(mixed.AddNewSize("Local"))->MSTSourceDBIndex = 2;
  mixed.PipeSize(mixed.AddNewSize("Shared"))->MSTSourceDBIndex = 3;
  EXPECT_FALSE(DeleteMaterialItems(library_, 2, 2));
  ASSERT_EQ(library_.PipeMaterial(2)->NumSizes(), 1);
  EXPECT_EQ(library_.PipeMaterial(2)->PipeSize(1)->Name, "Shared");
  EXPECT_TRUE(DeleteMaterialItems(library_, 1, 2));
  ASSERT_EQ(library_.PipeMaterialCount(), 2);
  EXPECT_EQ(library_.PipeMaterial(1)->Name, "Mixed");
  EXPECT_EQ(library_.PipeMaterial(2)->Name, "Last");
}

}  // namespace
}  // namespace korvi
