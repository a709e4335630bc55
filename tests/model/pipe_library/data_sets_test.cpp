// Friction and insulation data sets: reading the blocks of record lines,
// handing sets down the tree, the default chosen across databases, change,
// removal and the record lines built from them.

#include <gtest/gtest.h>

#include "common/text/number_conversion.h"
#include "model/pipe_library/pipe_library.h"
#include "common/files/record_cursor.h"

namespace korvi {
namespace {

// Record lines of the shape the database writes: material "M", size "S",
// type "T" of a cylindrical material, with friction sets "name:value" and
// insulation sets "name:material" (thickness 1 inches).
std::string Line(const std::string& size, const std::string& type, const std::string& frictionDefault,
                 const std::vector<std::string>& friction, const std::string& insulationDefault = "",
                 const std::vector<std::string>& insulation = {}) {
  std::string line = "0,M," + size + "," + type + ",,,,,10," + frictionDefault + "," +
                     std::to_string(friction.size());
  for (const std::string& f : friction) line += "," + f + ",0,0.0018,inches";
  line += ",1," + insulationDefault + "," + std::to_string(insulation.size());
  for (const std::string& i : insulation) {
    const size_t colon = i.find(':');
    line += "," + i.substr(0, colon) + "," + i.substr(colon + 1) + ",1,inches";
  }
  return line;
}

class DataSetsTest : public ::testing::Test {
 protected:
  DataSetsTest() : library_(databases_, nullptr) {}

  CPipeMaterial& Material() {
    if (library_.PipeMaterialCount() == 0) library_.AppendMaterial("M", 0, 1);
    return *library_.PipeMaterial(1);
  }

  // Internal 1, local user 2, external 3, external 4, internal 5.
  FixedDatabaseSourceTypes databases_{DBSource::Internal, DBSource::LocalUser, DBSource::SharedExternal,
                                      DBSource::SharedExternal, DBSource::Internal};
  PipeLibrary library_;
};

TEST_F(DataSetsTest, MaterialLineReachesEveryItemBelowWithOriginZero) {
  CPipeMaterial& m = Material();
  CPipeSize& s = *m.PipeSize(m.AddNewSize("S"));
  CPipeType& t = *s.PipeType(s.AddNewType("T"));
  m.AddFrictionModels(Line("", "", "A", {"A", "B", "A"}), 3);  // "A" twice: added once
  for (CMstItem* item : std::vector<CMstItem*>{&m, &s, &t}) {
    ASSERT_EQ(item->NumFrictionDataSets(-1, -1), 2);
    EXPECT_EQ(item->FrictionDescription(2), "B");
    EXPECT_EQ(item->FrictionSourceDBIndex(1), 3);
    EXPECT_EQ(item->FrictionDataStructureOrigin(1), 0);
    EXPECT_EQ(item->FrictionDataSetDefault(), "A");
  }
  // A size line reaches the size and its types with origin 1; the material
  // ignores it.
  m.AddFrictionModels(Line("S", "", "", {"C"}), 2);
  s.AddFrictionModels(Line("S", "", "", {"C"}), 2);
  EXPECT_EQ(m.NumFrictionDataSets(-1, -1), 2);
  EXPECT_EQ(s.FrictionDataStructureOrigin(3), 1);
  EXPECT_EQ(t.FrictionDataStructureOrigin(3), 1);
  EXPECT_EQ(t.NumFrictionDataSets(2, 1), 1);
  EXPECT_EQ(t.NumFrictionDataSets(3, -1), 2);
  EXPECT_EQ(t.NumFrictionDataSets(3, 1), 0);
  EXPECT_EQ(t.NumFrictionDataSets(-1, 2), 3);
  EXPECT_THROW(t.FrictionDescription(4), std::out_of_range);
}

TEST_F(DataSetsTest, FirstSetOfADescriptionWinsAndCaseMatters) {
  CPipeMaterial& m = Material();
  m.AddFrictionModels(Line("", "", "", {"Std"}), 1);
  m.AddFrictionModels("0,M,,,,,,,10,,2,Std,3,120,None,std,1,0.001,None,1,,0", 2);
  ASSERT_EQ(m.NumFrictionDataSets(-1, -1), 2);
  EXPECT_EQ(m.FrictionModel(1), 0);
  EXPECT_EQ(m.FrictionSourceDBIndex(1), 1);
  EXPECT_EQ(m.FrictionDescription(2), "std");
  EXPECT_EQ(m.FrictionDataSetIndex("std", 1), 0);
  EXPECT_EQ(m.FrictionDataSetIndex("std", -1), 2);
  // No default named and no default held: the first set becomes the default.
  EXPECT_EQ(m.FrictionDataSetDefault(), "Std");
}

// Which candidate default replaces the current one, by the kinds of the two
// databases (positions: 1 internal, 2 local user, 3 and 4 external, 5 internal).
TEST_F(DataSetsTest, DefaultChoiceAcrossDatabases) {
  struct Case {
    int16_t firstDB;
    int16_t secondDB;
    bool candidateWins;
  };
  const Case cases[] = {
      {1, 2, true},   // local user over internal
      {1, 5, false},  // same kind in a material: the first stays
      {2, 1, false},  // internal never displaces local user
      {2, 3, false},  // external never displaces local user
      {1, 3, true},   // external over internal at a lower position
      {4, 3, false},  // external at a lower position loses
      {3, 4, false},  // same kind (external)
      {3, 1, false},  // internal candidate (kind below 3)
  };
  for (const Case& c : cases) {
    PipeLibrary library(databases_, nullptr);
    CPipeMaterial& m = *library.PipeMaterial(library.AppendMaterial("M", 0, 1));
    m.AddFrictionModels(Line("", "", "First", {"First"}), c.firstDB);
    m.AddFrictionModels(Line("", "", "Second", {"Second"}), c.secondDB);
    EXPECT_EQ(m.FrictionDataSetDefault(), c.candidateWins ? "Second" : "First")
        << c.firstDB << " then " << c.secondDB;
  }
}

TEST_F(DataSetsTest, DeeperLineOfSameKindOverridesAnInheritedFrictionDefaultOnce) {
  CPipeMaterial& m = Material();
  CPipeSize& s = *m.PipeSize(m.AddNewSize("S"));
  const std::string materialLine = Line("", "", "Mat", {"Mat"}, "IMat", {"IMat:Wool"});
  m.AddFrictionModels(materialLine, 1);
  m.AddInsulationModels(materialLine, 1);
  EXPECT_EQ(s.FrictionDataSetDefault(), "Mat");
  s.AddFrictionModels(Line("S", "", "Own", {"Own"}), 5);
  EXPECT_EQ(s.FrictionDataSetDefault(), "Own");  // held level 0 < 1
  s.AddFrictionModels(Line("S", "", "Other", {"Other"}), 1);
  EXPECT_EQ(s.FrictionDataSetDefault(), "Own");  // 1 is not less than 1
  // Insulation keeps no level: the material's default stays.
  s.AddInsulationModels(Line("S", "", "", {}, "IOwn", {"IOwn:Glass"}), 1);
  EXPECT_EQ(s.InsulationDataSetDefault(), "IMat");
}

TEST_F(DataSetsTest, NewSizeAndTypeInheritThroughRecordLines) {
  CPipeMaterial& m = Material();
  const std::string materialLine = Line("", "", "Ext", {"Ext"}, "", {"Lag:Wool"});
  m.AddFrictionModels(materialLine, 3);
  m.AddInsulationModels(materialLine, 3);
  CPipeSize& s = *m.PipeSize(m.AddNewSize("S"));
  ASSERT_EQ(s.NumFrictionDataSets(-1, -1), 1);
  EXPECT_EQ(s.FrictionDataStructureOrigin(1), 0);
  EXPECT_EQ(s.FrictionSourceDBIndex(1), 3);
  EXPECT_EQ(s.InsulationDatabase(1), "Wool");
  s.AddFrictionModels(Line("S", "", "", {"SizeOwn"}), 2);
  CPipeType& t = *s.PipeType(s.AddNewType("T"));
  ASSERT_EQ(t.NumFrictionDataSets(-1, -1), 2);
  EXPECT_EQ(t.FrictionDescription(1), "SizeOwn");  // the size's own line comes first
  EXPECT_EQ(t.FrictionDataStructureOrigin(1), 1);
  EXPECT_EQ(t.FrictionDescription(2), "Ext");
  EXPECT_EQ(t.FrictionDataStructureOrigin(2), 0);
  EXPECT_EQ(t.FrictionSourceDBIndex(2), 3);
  EXPECT_EQ(t.NumInsulationDataSets(3, 0), 1);
  // AddNewSize of an existing name copies nothing more.
  m.AddNewSize("S");
  EXPECT_EQ(m.PipeSize(1)->NumFrictionDataSets(-1, -1), 2);
}

TEST_F(DataSetsTest, ModifyAndRemoveGoDownTheTree) {
  CPipeMaterial& m = Material();
  m.AddNewSize("S1");
  m.AddNewSize("S2");
  CPipeSize& s1 = *m.PipeSize(1);
  CPipeSize& s2 = *m.PipeSize(2);
  m.AddFrictionModels(Line("", "", "A", {"A", "B"}), 2);
  s2.AddFrictionModels(Line("S2", "", "", {"New"}), 2);

  EXPECT_FALSE(m.ModifyFrictionDataSet("Missing", "X", 1, "feet", 0));
  EXPECT_FALSE(m.ModifyFrictionDataSet("A", "B", 1, "feet", 0));  // B taken here
  EXPECT_TRUE(m.ModifyFrictionDataSet("A", "New", 0.01f, "feet", 1));
  EXPECT_EQ(m.FrictionDataSetDefault(), "New");
  EXPECT_EQ(s1.FrictionDescription(1), "New");
  EXPECT_EQ(s1.FrictionValueUnits(1), "feet");
  EXPECT_EQ(s2.FrictionDescription(1), "A");  // s2 already held "New"
  EXPECT_EQ(s2.FrictionDataSetDefault(), "A");

  EXPECT_FALSE(m.RemoveFrictionDataSet("New", -2));
  EXPECT_FALSE(m.RemoveFrictionDataSet("New", 1));  // another database
  EXPECT_TRUE(s2.RemoveFrictionDataSet("New", -1));
  EXPECT_FALSE(m.RemoveFrictionDataSet("New", -1));  // s2 lacks it now
  EXPECT_EQ(m.FrictionDataSetIndex("New", -1), 0);
  EXPECT_EQ(s1.FrictionDataSetIndex("New", -1), 0);
  EXPECT_EQ(m.FrictionDataSetDefault(), "New");  // the default text stays
  EXPECT_TRUE(m.RemoveFrictionDataSet("B", -1));
  EXPECT_EQ(m.NumFrictionDataSets(-1, -1), 0);
  EXPECT_EQ(s1.NumFrictionDataSets(-1, -1), 0);
}

TEST_F(DataSetsTest, InsulationLookupsAndComboText) {
  CPipeMaterial& m = Material();
  CPipeType& t = *m.PipeSize(m.AddNewSize("S"))->PipeType(m.PipeSize(1)->AddNewType("T"));
  EXPECT_EQ(t.InsulationComboString(), "");
  EXPECT_EQ(t.InsulationDataSetAndDatabaseDefault(), "");
  t.AddInsulationModels(Line("S", "T", "", {}, "", {"b:Y", "a:Z"}), 2);
  EXPECT_EQ(t.InsulationComboString(), "a (Z)|b (Y)");
  EXPECT_EQ(t.InsulationDataSetIndex("b (Y)", -1, true), 1);
  EXPECT_EQ(t.InsulationDataSetIndex("b (Y)", -1, false), 0);
  EXPECT_EQ(t.InsulationDataSetIndex("b", -1, false), 1);
  EXPECT_EQ(t.InsulationDataSetIndex("b", 1, false), 0);
  EXPECT_EQ(t.InsulationDataSetAndDatabaseDefault(), "b (Y)");
  EXPECT_NEAR(t.InsulationThicknessFeet(1), 1.0f, 1e-6);  // no converter: lengths count as feet

  t.SetInsulationDataSetDefault("gone");
  EXPECT_EQ(t.InsulationDataSetAndDatabaseDefault(), "gone");
  EXPECT_TRUE(t.ModifyInsulationDataSet("b", "b", 2.0f, "NA", "W"));
  EXPECT_EQ(t.InsulationThicknessFeet(1), 0.0f);
  EXPECT_EQ(t.InsulationDatabase(1), "W");
  // A set whose description is held already is skipped, whatever its material.
  t.AddInsulationModels(Line("S", "T", "", {}, "", {"a:Other"}), 3);
  EXPECT_EQ(t.NumInsulationDataSets(-1, -1), 2);
  EXPECT_EQ(t.InsulationDatabase(2), "Z");
}

TEST_F(DataSetsTest, RecordLineFieldCountsAndEmptyLines) {
  // Cylindrical type with one own friction set and no insulation set: 18 fields.
  CPipeMaterial& m = Material();
  CPipeSize& s = *m.PipeSize(m.AddNewSize("S"));
  CPipeType& t = *s.PipeType(s.AddNewType("T"));
  t.MSTSourceDBIndex = 1;
  t.AddFrictionModels(Line("S", "T", "Own", {"Own"}), 2);
  std::string line = t.BuildData(2, 2);
  EXPECT_EQ(line, "0,M,S,T,-1,None,0,None,10,Own,1,Own,0,0.0018,inches,1,,0");

  // The same type in a rectangular duct: 22 fields, friction default at 14.
  const int16_t d = library_.AppendMaterial("Duct", 4, 2);
  CPipeMaterial& duct = *library_.PipeMaterial(d);
  CPipeSize& ds = *duct.PipeSize(duct.AddNewSize("10x6"));
  CPipeType& dt = *ds.PipeType(ds.AddNewType("Galv"));
  dt.AddFrictionModels("4,Duct,10x6,Galv,,,,,14,,,,,Own,1,Own,0,0.0018,inches,1,,0", 2);
  line = dt.BuildData(2, 2);
  EXPECT_EQ(line, "4,Duct,10x6,Galv,-1,None,0,None,14,0,,0,,Own,1,Own,0,0.0018,inches,1,,0");
  EXPECT_EQ(RecordField(line, 14), "Own");

  // A size of a non-cylindrical material has four empty fields at 10 to 13.
  ds.AddFrictionModels("4,Duct,10x6,,,,,,14,,,,,,1,SizeSet,2,0,None,1,,0", 2);
  EXPECT_EQ(ds.BuildData(2, 1), "4,Duct,10x6,,,,,,14,,,,,SizeSet,1,SizeSet,2,0,None,1,,0");

  // A material with no data set of the database writes nothing, whatever its
  // properties; a type without sets writes only when it has its own dimensions.
  duct.SetPropertyUnits(0, "lbm/ft3");
  EXPECT_EQ(duct.BuildData(2, 0), "");
  CPipeType& cylindrical = *library_.PipeMaterial(1)->PipeSize(1)->PipeType(1);
  EXPECT_EQ(cylindrical.BuildData(1, 2), "");
  cylindrical.ID = 2.067f;
  cylindrical.IDUnits = "inches";
  EXPECT_EQ(cylindrical.BuildData(1, 2), "0,M,S,T,2.067,inches,0,None,10,Own,0,1,,0");
  EXPECT_EQ(cylindrical.BuildData(3, 2), "");
}

TEST_F(DataSetsTest, DecimalCommaRegionStillWritesPoints) {
  ScopedRegionalSymbols region(",", ".");
  CPipeMaterial& m = Material();
  m.AddFrictionModels("0,M,,,,,,,10,,1,Half,4,1.5,None,1,,0", 1);
  EXPECT_EQ(m.FrictionValue(1), 1.5f);
  std::string line = m.BuildData(1, 0);
  EXPECT_EQ(line.substr(0, 40), "0,M,,,,,,,10,Half,1,Half,4,1.5,None,1,,0");
}

}  // namespace
}  // namespace korvi
