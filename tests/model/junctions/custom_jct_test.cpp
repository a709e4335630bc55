#include "model/junctions/custom_jct.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "support/temp_folder.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi {
namespace {

using testing::GiveType;
using testing::JctDataEnv;

// A valve-like type with two component fields (a loss value and its units)
// and one model-only field (the optimization level is kept by the base).
class ComponentType : public CJctType {
 public:
  ComponentType() : CJctType(8, JctTypeDescriptor{}) {}
  std::string loss = "0", units = "None";
  int16_t readVersion = -99;

  std::string GetCustomHeader() const override { return "[Valve List]"; }
  std::string BuildJctTypeData(bool) const override { return "," + loss + "," + units; }
  void ParseJctTypeData(const std::string& line, int32_t& pos, int32_t sep, bool, int16_t version,
                        int16_t& err, float) override {
    readVersion = version;
    GetNextField(line, pos, sep, loss, err, true);
    GetNextField(line, pos, sep, units, err, true);
  }
  // Action 3: a field that differs is written, an equal one left empty.
  std::string BuildJctTypeScenarioData(int16_t, int32_t& pos, const std::string& mine, int16_t, int32_t& parentPos,
                                       const std::string& parent, int16_t, int32_t sep, int16_t&,
                                       const std::string&, int16_t, int16_t*, int16_t, int16_t*) override {
    std::string out;
    for (int i = 0; i < 2; ++i) {
      std::string a, b;
      int16_t s1 = 0, s2 = 0;
      GetNextField(mine, pos, sep, a, s1, true);
      GetNextField(parent, parentPos, sep, b, s2, true);
      out += "," + (a == b ? std::string() : a);
    }
    return out;
  }
  void CopyOptimizationData(const CJctType& other) override { SetOptimizeFlag(other.OptimizeFlag()); }
};

std::string DataSetRecord(const std::string& key, float x, float y) {
  CRawDataSet set;
  set.RefKey = key;
  set.XUnits = "lbm/sec";
  set.AddXYData(x, y, 1, CRawDataSet::kAppendPoint);
  return set.BuildDataSetData(true);
}

TEST(ComponentEntry, ReadsItsLineWithDataSetsAndVersion) {
  JctDataEnv env;
  CCustomJct entry(&env.jctx);
  entry.JctType = 8;
  entry.CustomName = "Gate 6";
  entry.DataLine = "Gate 6,16040006,3,2,None," + DataSetRecord("RDS9", 1.0f, 2.5f) + ",7.5,K";
  int16_t err = -5;
  entry.SetUpCustomData(err);
  EXPECT_TRUE(entry.IsLoaded());
  EXPECT_EQ(entry.NumRawDataSets(), 2);
  EXPECT_FALSE(entry.IsThereRawData(1));
  EXPECT_EQ(entry.RawDataSet(1), nullptr);
  ASSERT_TRUE(entry.IsThereRawData(2));
  EXPECT_EQ(entry.RawDataSet(2)->RefKey, "RDS9");
  EXPECT_FLOAT_EQ(entry.RawDataSet(2)->YValue(1, 1), 2.5f);
  EXPECT_FALSE(entry.IsThereRawData(0));
  EXPECT_FALSE(entry.IsThereRawData(3));
  ASSERT_NE(entry.InternalJctObj(), nullptr);
  entry.UnloadCustomData();
  EXPECT_FALSE(entry.IsLoaded());
  EXPECT_EQ(entry.NumRawDataSets(), 0);
  EXPECT_EQ(entry.InternalJctObj(), nullptr);
  EXPECT_EQ(entry.BuildJctTypeOnlyData(), "");
}

TEST(ComponentEntry, OldProductLinesHaveNoDataVersion) {
  JctDataEnv env;
  CCustomJct entry(&env.jctx);
  entry.JctType = 17;
  entry.CustomName = "Fan";
  // Product 6 before version 3: the data set count follows the version code.
  entry.DataLine = "Fan,06020000,1," + DataSetRecord("RDS1", 3.0f, 4.0f);
  int16_t err = 0;
  entry.SetUpCustomData(err);
  ASSERT_TRUE(entry.IsThereRawData(1));
  EXPECT_FLOAT_EQ(entry.RawDataSet(1)->XValue(1), 3.0f);
}

TEST(ComponentEntry, NotFoundIsReportedAndLeavesNothingToApply) {
  JctDataEnv env;
  CCustomJct entry(&env.jctx);
  entry.JctType = 8;
  entry.CustomName = "Gate 6";
  entry.DataLine = "Gate 7,16040006,3,0";
  int16_t err = 0;
  entry.SetUpCustomData(err);
  EXPECT_EQ(err, 1);
  EXPECT_FALSE(entry.IsLoaded());

  // The junction keeps its own type object and data, and is told.
  CJctCommon& j = env.Add(20, 4);
  CJctType* own = j.SpecificJunctionType();
  j.CustomName = "None";
  EXPECT_FALSE(j.SetInternalToCustomJct(entry));
  EXPECT_EQ(j.JctType, 20);
  EXPECT_EQ(j.SpecificJunctionType(), own);
}

TEST(ComponentEntry, DatabaseFileSectionIsSearched) {
  JctDataEnv env;
  testing::TempFolder dir;
  const std::string path = (dir.Path() / "components.dat").string();
  std::ofstream(path) << "[Pipe List]\r\nNumber= 0\r\n[Valve List]\r\nNumber= 2\r\nGate 1,16040006,3,0,1,K\r\n"
                         "Gate 2,16040006,3,0,2,K\r\n";
  struct Files : ComponentDatabaseFiles {
    std::string path;
    std::string DatabaseFileName(int16_t db) const override { return db == 1 ? path : std::string(); }
  } files;
  files.path = path;
  CCustomJct entry(&env.jctx, &files);
  entry.JctType = 8;
  entry.CustomName = "Gate 2";
  entry.DBSourceNum = 1;
  int16_t err = -5;
  entry.SetUpCustomData(err);
  EXPECT_TRUE(entry.IsLoaded());
  EXPECT_EQ(entry.NumRawDataSets(), 0);

  entry.CustomName = "Gate 3";
  entry.SetUpCustomData(err);
  EXPECT_EQ(err, 1);
  EXPECT_FALSE(entry.IsLoaded());
  // No section for the type.
  entry.JctType = 12;
  entry.SetUpCustomData(err);
  EXPECT_EQ(err, 1);
  // A type number without a class has no section header.
  entry.JctType = 19;
  entry.SetUpCustomData(err);
  EXPECT_EQ(err, 3);
  EXPECT_EQ(entry.InternalJctObj(), nullptr);
  // A database without a file.
  entry.JctType = 8;
  entry.DBSourceNum = 2;
  entry.SetUpCustomData(err);
  EXPECT_EQ(err, 2);
}

TEST(ComponentEntry, AppliedEntryKeepsOptimizationOfTheSameType) {
  JctDataEnv env;
  CJctCommon& j = env.Add(8, 3);
  ComponentType& before = GiveType<ComponentType>(j, 8);
  before.SetOptimizeFlag(3);

  CCustomJct entry(&env.jctx);
  entry.JctType = 8;
  auto type = std::make_unique<ComponentType>();
  type->loss = "7.5";
  type->units = "K";
  ComponentType* incoming = type.get();
  entry.SetInternalJctObj(std::move(type));
  ASSERT_TRUE(j.SetInternalToCustomJct(entry));
  j.CustomName = "Gate 6";
  entry.UnloadCustomData();
  // The junction holds the entry's object itself, with its own level.
  EXPECT_EQ(j.SpecificJunctionType(), incoming);
  EXPECT_EQ(j.SpecificJunctionType()->OptimizeFlag(), 3);
  EXPECT_EQ(j.SpecificJunctionType()->BuildJctTypeData(true), ",7.5,K");

  // A junction of another type keeps nothing of its optimization settings.
  CJctCommon& gc = env.Add(20, 4);
  gc.SpecificJunctionType()->SetOptimizeFlag(2);
  CCustomJct valveEntry(&env.jctx);
  valveEntry.JctType = 8;
  valveEntry.SetInternalJctObj(std::make_unique<ComponentType>());
  ASSERT_TRUE(gc.SetInternalToCustomJct(valveEntry));
  EXPECT_EQ(gc.JctType, 8);
  EXPECT_EQ(gc.SpecificJunctionType()->OptimizeFlag(), 0);
}

TEST(ComponentEntry, JunctionMatchesOrDiffersFromItsComponent) {
  JctDataEnv env;
  CJctCommon& j = env.Add(8, 3);
  ComponentType& t = GiveType<ComponentType>(j, 8);
  t.loss = "7.5";
  t.units = "K";
  EXPECT_TRUE(JunctionMatchesComponent(j, ",7.5,K"));
  EXPECT_FALSE(JunctionMatchesComponent(j, ",7.25,K"));
  EXPECT_FALSE(JunctionMatchesComponent(j, ",7.5,Cv"));
  // The optimization level is no component data.
  t.SetOptimizeFlag(3);
  EXPECT_TRUE(JunctionMatchesComponent(j, ",7.5,K"));
  CJctCommon none;
  EXPECT_FALSE(JunctionMatchesComponent(none, ",7.5,K"));
}

TEST(ComponentLibraryHeaders, SectionNamesByType) {
  JctDataEnv env;
  CJctCommon& templ = env.jcts.TemplateJunction();
  EXPECT_EQ(templ.GetCustomHeader(8), "[Valve List]");
  EXPECT_EQ(templ.GetCustomHeader(17), "[Compressor/Fan List]");
  EXPECT_EQ(templ.GetCustomHeader(26), "[Separator List]");
  EXPECT_EQ(templ.GetCustomHeader(18), "");
  // Pointing the template at a type.
  EXPECT_FALSE(templ.SetInteralToJctType(18, false));
  EXPECT_EQ(templ.SpecificJunctionType(), nullptr);
  const int16_t before = templ.JctType;
  EXPECT_TRUE(templ.SetInteralToJctType(12, false));
  EXPECT_EQ(templ.SpecificJunctionType(), templ.TypedReference(12));
  EXPECT_EQ(templ.JctType, before);
  EXPECT_TRUE(templ.SetInteralToJctType(17, true));
  EXPECT_EQ(templ.JctType, 17);
  EXPECT_EQ(templ.MaxNumPipes(), templ.TypedReference(17)->MaxJctTypePipes);
}

}  // namespace
}  // namespace korvi
