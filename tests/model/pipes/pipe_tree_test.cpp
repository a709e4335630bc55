// Material, size and type tree: adding, look-ups, deletion, removal per
// database, renaming, the wall-thickness cache and the insulation helpers of a
// type.

#include <gtest/gtest.h>

#include "common/support/app_context.h"
#include "model/pipe_library/pipe_library.h"
#include "platform/headless/scripted_messages.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

class PipeTreeTest : public ::testing::Test {
 protected:
  PipeTreeTest() : converter_(app_, units_, densities_), library_(databases_, &converter_) {
    app_.Messages = &messages_;
  }

  CPipeMaterial& NewMaterial(const std::string& name, int16_t geometry = 0, int16_t db = 1) {
    return *library_.PipeMaterial(library_.AppendMaterial(name, geometry, db));
  }

  ScriptedMessages messages_;
  AppContext app_;
  UnitState units_;
  ReferenceDensities densities_;
  UnitConverter converter_;
  FixedDatabaseSourceTypes databases_{DBSource::Internal, DBSource::LocalUser, DBSource::SharedExternal};
  PipeLibrary library_;
};

// Adding and looking up by name both ignore letter case: names that differ
// only in case are one size (one type), which the look-up finds.
TEST_F(PipeTreeTest, SizeAndTypeNamesIgnoreCaseWhenAddedAndLookedUp) {
  CPipeMaterial& steel = NewMaterial("Steel");
  EXPECT_EQ(steel.AddNewSize("2 inch"), 1);
  EXPECT_EQ(steel.AddNewSize("2 Inch"), 1);  // differs in case: the same size
  EXPECT_EQ(steel.AddNewSize("3 inch"), 2);
  EXPECT_EQ(steel.NumSizes(), 2);
  EXPECT_EQ(steel.PipeSize(1)->Name, "2 inch");  // the first spelling stays
  EXPECT_EQ(steel.GetSizeIndex("2 INCH"), 1);
  EXPECT_EQ(steel.GetSizeIndex("4 inch"), 0);
  EXPECT_EQ(steel.PipeSize(2)->MaterialName, "Steel");
  EXPECT_EQ(steel.PipeSize(0), nullptr);
  EXPECT_EQ(steel.PipeSize(3), nullptr);

  CPipeSize& size = *steel.PipeSize(1);
  EXPECT_EQ(size.AddNewType("Sch 40"), 1);
  EXPECT_EQ(size.AddNewType("SCH 40"), 1);
  EXPECT_EQ(size.AddNewType("STD"), 2);  // schedule groups play no part in adding
  EXPECT_EQ(size.AddNewType("STD (40)"), 3);
  EXPECT_EQ(size.NumTypes(), 3);
  EXPECT_EQ(size.GetTypeIndex("sch 40"), 1);
}

TEST_F(PipeTreeTest, GetTypeIndexFollowsScheduleGroups) {
  CPipeMaterial& steel = NewMaterial("Steel");
  CPipeSize& size = *steel.PipeSize(steel.AddNewSize("2 inch"));
  for (const char* name : {"40", "XXS (160)", "STD (40)", "XS (80)", "STD", "xs"}) size.AddNewType(name);
  struct Case {
    const char* given;
    int16_t expected;
  };
  const Case cases[] = {
      {"std", 3},        // first type beginning with STD, although "STD" comes later
      {"XS", 4},         // XS skips names holding XXS
      {"XXS", 2},        // XXS group
      {"40", 1},         // plain names need equality ignoring case
      {"xs (80)", 4},    // equality ignoring case
      {"STD (4", 0},     // a prefix of a name is no match
      {"80", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(size.GetTypeIndex(c.given), c.expected) << c.given;
}

TEST_F(PipeTreeTest, DeleteSizeClosesTheGapAndIgnoresBadPositions) {
  CPipeMaterial& m = NewMaterial("Steel");
  for (const char* s : {"a", "b", "c", "d"}) m.AddNewSize(s);
  m.DeleteSize(0);
  m.DeleteSize(5);
  EXPECT_EQ(m.NumSizes(), 4);
  m.DeleteSize(2);
  ASSERT_EQ(m.NumSizes(), 3);
  EXPECT_EQ(m.PipeSize(1)->Name, "a");
  EXPECT_EQ(m.PipeSize(2)->Name, "c");
  EXPECT_EQ(m.PipeSize(3)->Name, "d");
}

TEST_F(PipeTreeTest, RemoveSizeTakesOnlyTheItemsOfTheGivenDatabase) {
  CPipeMaterial& m = NewMaterial("Steel");
  CPipeSize& size = *m.PipeSize(m.AddNewSize("2 inch"));
  size.MSTSourceDBIndex = 1;
  size.PipeType(size.AddNewType("STD"))->MSTSourceDBIndex = 1;
  size.PipeType(size.AddNewType("Mine"))->MSTSourceDBIndex = 2;
  size.PipeType(size.AddNewType("Mine too"))->MSTSourceDBIndex = 2;

  EXPECT_FALSE(m.RemoveSize("2 inch", 2));  // foreign size stays, loses its db-2 types
  ASSERT_EQ(m.NumSizes(), 1);
  ASSERT_EQ(m.PipeSize(1)->NumTypes(), 1);
  EXPECT_EQ(m.PipeSize(1)->PipeType(1)->Name, "STD");

  EXPECT_FALSE(m.PipeSize(1)->RemoveType("STD", 2));
  EXPECT_FALSE(m.PipeSize(1)->RemoveType("std", -1));  // exact names only
  EXPECT_TRUE(m.PipeSize(1)->RemoveType("STD", -1));
  EXPECT_FALSE(m.RemoveSize("2 INCH", -1));
  EXPECT_TRUE(m.RemoveSize("2 inch", -1));
  EXPECT_EQ(m.NumSizes(), 0);
}

TEST_F(PipeTreeTest, RenameKeepsTheNameCopiesOfTheItemsBelow) {
  CPipeMaterial& m = NewMaterial("Steel");
  CPipeSize& s = *m.PipeSize(m.AddNewSize("2 inch"));
  s.AddNewType("STD");
  NewMaterial("Copper");
  library_.PipeMaterial(1)->Rename("Copper");  // duplicates are accepted
  const CPipeMaterial& renamed = *library_.PipeMaterial(1);
  EXPECT_EQ(renamed.PipeSize(1)->MaterialName, "Copper");
  EXPECT_EQ(renamed.PipeSize(1)->PipeType(1)->MaterialName, "Copper");
  library_.PipeMaterial(1)->PipeSize(1)->Rename("50 mm");
  EXPECT_EQ(renamed.PipeSize(1)->PipeType(1)->SizeName, "50 mm");
}

TEST_F(PipeTreeTest, WallThicknessCacheFollowsValueAndUnits) {
  CPipeType type(&library_.Services());
  EXPECT_EQ(type.ID, -1.0f);
  EXPECT_EQ(type.IDUnits, "None");
  EXPECT_EQ(type.WallThicknessFeet(), 0.0f);
  type.SetWallThickness(0.154f);
  EXPECT_EQ(type.WallThicknessFeet(), 0.0f);  // units still "None"
  struct Case {
    const char* units;
    float feet;
  };
  const Case cases[] = {{"inches", 0.154f / 12.0f}, {"feet", 0.154f}, {"mm", 0.154f * 0.00328084f},
                        {"None", 0.0f},          {"(None)", 0.0f},   {"NA", 0.0f},
                        {"", 0.0f}};
  for (const Case& c : cases) {
    type.SetWallThicknessUnits(c.units);
    EXPECT_NEAR(type.WallThicknessFeet(), c.feet, 1e-6) << c.units;
  }
  type.SetWallThicknessUnits("inches");
  type.SetWallThickness(0.5f);
  EXPECT_NEAR(type.WallThicknessFeet(), 0.5f / 12.0f, 1e-6);
}

TEST_F(PipeTreeTest, LibraryFindsDimensionsByNames) {
  CPipeMaterial& duct = NewMaterial("Duct", 4);
  CPipeType& t = *duct.PipeSize(duct.AddNewSize("10x6"))->PipeType(duct.PipeSize(1)->AddNewType("Galv"));
  t.ID = 7.5f;
  t.IDUnits = "inches";
  t.NonCylinder1 = 10;
  t.NonCylinder1Units = "inches";
  t.NonCylinder2 = 0.5f;
  t.NonCylinder2Units = "feet";

  const MSTIndices found = library_.GetMSTIndices(" duct ", "10X6", " galv");
  EXPECT_EQ(found.Material, 1);
  EXPECT_EQ(found.Size, 1);
  EXPECT_EQ(found.Type, 1);
  EXPECT_NEAR(library_.GetMSTInnerDiameterFeet("Duct", "10x6", "Galv"), 0.625f, 1e-6);
  EXPECT_NEAR(library_.GetMSTNonCylinderDim1Feet("Duct", "10x6", "Galv"), 10.0f / 12.0f, 1e-6);
  EXPECT_NEAR(library_.GetMSTNonCylinderDim2Feet("Duct", "10x6", "Galv"), 0.5f, 1e-6);

  const MSTIndices missing = library_.GetMSTIndices("Duct", "10x6", "Black");
  EXPECT_EQ(missing.Material, 0);
  EXPECT_EQ(missing.Size, 0);
  EXPECT_EQ(missing.Type, 0);
  EXPECT_EQ(library_.GetMSTInnerDiameterFeet("Steel", "10x6", "Galv"), 0.0f);
}

}  // namespace
}  // namespace korvi
