#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/files/field_reader.h"
#include "common/files/text_file.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/app_context.h"
#include "common/text/number_conversion.h"
#include "common/rawdata/raw_data_test_views.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

namespace fs = std::filesystem;

// Runs a block with the working folder set to a fresh temporary folder.
class TempWorkingFolder {
 public:
  TempWorkingFolder() : old_(fs::current_path()) { fs::current_path(scratch_.Path()); }
  ~TempWorkingFolder() { fs::current_path(old_); }
  std::string Read(const std::string& name) const {
    std::ifstream in(scratch_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path old_;
  testing::TempFolder scratch_{"rawdata"};
};

TEST(RawDataRecord, BuildAndParseWithAndWithoutKey) {
  CRawDataSet s;
  s.RefKey = "RDS1";
  s.ResetNumYGroups(2);
  s.XUnits = "sec";
  s.SetYUnits(1, "psia");
  s.SetYUnits(2, "psia");
  int16_t p = s.AddXYData(0, 100, 1, CRawDataSet::kAppendPoint);
  s.AddXYData(0, 70, 2, p);
  p = s.AddXYData(10, 120.5f, 1, CRawDataSet::kAppendPoint);
  s.AddXYData(10, 75, 2, p);
  EXPECT_EQ(s.BuildDataSetData(true), "RDS1,2,2,sec,psia,psia,0,100,70,10,120.5,75");
  EXPECT_EQ(s.BuildDataSetData(false), ",2,2,sec,psia,psia,0,100,70,10,120.5,75");

  // An owner's line: its own fields, then the embedded set without its key.
  const std::string owner = "Valve 3,12.5" + s.BuildDataSetData(false) + ",trailing";
  int32_t position = 0;
  std::string field;
  int16_t status = 0;
  CRawDataSet back;
  GetNextField(owner, position, 0, field, status, true);
  GetNextField(owner, position, 0, field, status, true);
  EXPECT_TRUE(back.ParseDataSetData(owner, position, false));
  EXPECT_EQ(back.RefKey, "None");
  EXPECT_FALSE(s.HasDataChanged(back));
  GetNextField(owner, position, 0, field, status, true);
  EXPECT_EQ(field, "trailing");

  CRawDataSet shared;
  shared.RefKey = "RDS4";
  position = 1;
  shared.ParseDataSetData(s.BuildDataSetData(true), position, true);
  EXPECT_EQ(shared.RefKey, "RDS4");  // a registry set keeps its own key
  EXPECT_EQ(shared.NumDataPoints(), 2);
}

TEST(RawDataRecord, EmptySetEmptyMarksAndRegionalComma) {
  CRawDataSet s;
  s.XUnits = "sec";
  s.SetYUnits(1, "psia");
  EXPECT_EQ(s.BuildDataSetData(false), ",1,0,sec,psia");
  CRawDataSet a;
  int32_t position = 2;
  EXPECT_TRUE(a.ParseDataSetData(",1,0,sec,psia", position, false));
  EXPECT_EQ(a.XUnits, "sec");
  EXPECT_EQ(a.YUnits(1), "psia");
  CRawDataSet b;
  b.XUnits = "keep";
  position = 1;
  EXPECT_FALSE(b.ParseDataSetData(",1,0,sec,psia", position, false));
  EXPECT_EQ(b.XUnits, "keep");

  ScopedRegionalSymbols region(",", ".");
  CRawDataSet e;
  e.AddXYData(1, CRawDataSet::EmptyMark(), 1, CRawDataSet::kAppendPoint);
  e.AddXYData(2.5f, 120.5f, 1, CRawDataSet::kAppendPoint);
  const std::string line = e.BuildDataSetData(false);
  EXPECT_EQ(line.find("120.5") != std::string::npos, true) << line;
  CRawDataSet r;
  position = 2;
  ASSERT_TRUE(r.ParseDataSetData(line, position, false));
  EXPECT_EQ(r.YValue(1, 1), CRawDataSet::EmptyMark());
  EXPECT_EQ(r.YValue(2, 1), 120.5f);
  EXPECT_EQ(r.XValue(2), 2.5f);
}

TEST(RawDataRecord, ShortRecordKeepsWhatWasReadAndIsLogged) {
  TempWorkingFolder folder;
  AppContext ctx;
  CRawDataSet s;
  int32_t position = 1;
  const std::string line = "RDS3,2,3,sec,a,b,1,10,11,2,20,21,3,30";
  EXPECT_FALSE(s.ParseDataSetData(line, position, true, &ctx));
  ASSERT_EQ(s.NumDataPoints(), 3);
  EXPECT_EQ(s.YValue(2, 2), 21.0f);
  EXPECT_EQ(s.YValue(3, 1), 30.0f);
  EXPECT_EQ(s.YValue(3, 2), 0.0f);
  EXPECT_EQ(position, static_cast<int32_t>(line.size()) + 1);
  const std::string log = folder.Read("GeneralDebugFile.txt");
  EXPECT_NE(log.find("Raw data record RDS3 is cut short"), std::string::npos) << log;

  CRawDataSet two;
  position = 1;
  EXPECT_FALSE(two.ParseDataSetData("RDS5,1,3,x,y,1,10,2,20", position, true));
  EXPECT_EQ(two.NumDataPoints(), 2);
}

TEST(RawDataRecord, ReferenceLines) {
  testing::FakeScenarioTree tree;
  tree.paths = {"Base", "Base/A", "Base/B"};
  CRawDataSet s;
  s.RefKey = "RDS2";
  s.AddRefObj(4, 1, 1);
  s.AddRefObj(7, 1, 1);
  s.AddRefObj(4, 3, 1);
  s.AddRefObj(9, 8, 1);  // outside the tree: not written
  EXPECT_EQ(s.BuildDataSetReference(false, tree), "RDS2,1,2,1,2,4,7,3,1,4");
  tree.pruned = {0, 0, 1};
  EXPECT_EQ(s.BuildDataSetReference(true, tree), "RDS2,1,1,1,1,4");

  CRawDataSet r;
  for (int pass = 0; pass < 2; ++pass) {
    int32_t position = 1;
    r.ParseDataSetReferences("RDS2,1,2,1,2,4,7,3,1,4", position);
  }
  EXPECT_EQ(r.RefKey, "RDS2");
  EXPECT_EQ(r.NumRefObjects(), 3);

  // Counts that promise more than the line holds: the last values repeat,
  // adding one more pair, and reading stops.
  CRawDataSet shortLine;
  int32_t position = 1;
  shortLine.ParseDataSetReferences("RDS6,1,30000,2,30000,5,6", position);
  EXPECT_EQ(shortLine.NumRefObjects(), 2);
}

const char* const kFragment =
    "\r\n"
    "[RAW DATA SETS]\r\n"
    "Number Raw Data Sets= 3\r\n"
    "RDS1,2,2,sec,psia,psia,0,100,70,10,120.5,75\r\n"
    "RDS2,1,4,gpm,Percent,0,0,50.5,-9E+29,100,1.5E-05,1250000,33.33333\r\n"
    "RDS4,1,0,None,None\r\n"
    "\r\n"
    "[RAW DATA REFERENCES]\r\n"
    "RDS1,1,2,1,2,4,7,2,1,4\r\n"
    "RDS2,1,1,2,1,9\r\n"
    "RDS4,1,2,1,1,12,2,2,12,13\r\n";

TEST(RawDataManager, SectionsReadAndWriteBackByteIdentical) {
  testing::FakeScenarioTree tree;
  tree.paths = {"Base Scenario", "Base Scenario/Winter"};
  TextInputFile file;
  file.OpenText(std::string("[SOMETHING ELSE]\r\nA= 1\r\n") + kFragment);
  CRawDataManager m;
  m.ReadAllRawDataSets(file);
  m.ReadRawDataReferences(file, tree);
  ASSERT_EQ(m.NumRawDataSets(), 3);
  EXPECT_EQ(tree.setRefCalls, 0);
  EXPECT_EQ(m.RawDataSet(2)->YValue(2, 1), CRawDataSet::EmptyMark());
  std::ostringstream out;
  m.WriteAllRawDataSets(out);
  m.WriteAllRawDataReferences(out, false, tree);
  EXPECT_EQ(out.str(), kFragment);

  // Under a region with the decimal comma the file reads and writes the same.
  ScopedRegionalSymbols region(",", ".");
  TextInputFile again;
  again.OpenText(kFragment);
  CRawDataManager m2;
  m2.ReadAllRawDataSets(again);
  m2.ReadRawDataReferences(again, tree);
  std::ostringstream out2;
  m2.WriteAllRawDataSets(out2);
  m2.WriteAllRawDataReferences(out2, false, tree);
  EXPECT_EQ(out2.str(), kFragment);
}

TEST(RawDataManager, ReadingOddSections) {
  TempWorkingFolder folder;
  AppContext ctx;
  testing::FakeScenarioTree tree;
  tree.paths = {"Base"};
  TextInputFile file;
  file.OpenText("[RAW DATA SETS]\r\nNumber Raw Data Sets= 3\r\nRDS1,1,1,x,y,1,2\r\nRDS1,1,1,x,y,5,6\r\nRDS2,1,0,x,y\r\n");
  CRawDataManager m;
  m.ReadAllRawDataSets(file, &ctx);
  EXPECT_NE(folder.Read("GeneralDebugFile.txt").find("The raw data set RDS1 is listed twice"), std::string::npos);
  ASSERT_EQ(m.NumRawDataSets(), 2);
  EXPECT_EQ(m.RawDataSet(1)->XValue(1), 1.0f);  // the first of two equal keys
  m.ReadRawDataReferences(file, tree);
  EXPECT_EQ(tree.setRefCalls, 1);  // no references section: rebuilt from the scenarios

  TextInputFile bad;
  bad.OpenText("[RAW DATA SETS]\r\nNumber Sets= 3\r\nRDS1,1,1,x,y,1,2\r\n");
  CRawDataManager empty;
  empty.ReadAllRawDataSets(bad, &ctx);
  EXPECT_EQ(empty.NumRawDataSets(), 0);
  EXPECT_NE(folder.Read("GeneralDebugFile.txt").find("has no \"Number Raw Data Sets=\" line"), std::string::npos);

  TextInputFile cut;
  cut.OpenText("[RAW DATA SETS]\r\nNumber Raw Data Sets= 5\r\nRDS1,1,1,x,y,1,2\r\n");
  CRawDataManager partial;
  partial.ReadAllRawDataSets(cut);
  EXPECT_EQ(partial.NumRawDataSets(), 1);
}

// A long transient table and a widely shared set write lines far longer than
// the field reader's own text limit; they must still read back whole.
TEST(RawDataManager, LongRecordAndReferenceLinesReadBackWhole) {
  testing::FakeScenarioTree tree;
  tree.paths = {"Base", "Base/Winter"};
  CRawDataManager m;
  const int16_t index = m.CreateRawDataSet("RDS1");
  CRawDataSet& set = *m.RawDataSet(index);
  set.ResetNumYGroups(2);
  set.XUnits = "sec";
  set.SetYUnits(1, "psia");
  set.SetYUnits(2, "Percent");
  for (int i = 1; i <= 3000; ++i) {
    const int16_t p = set.AddXYData(0.1234567f * static_cast<float>(i), 1.7654321f * static_cast<float>(i), 1,
                                    CRawDataSet::kAppendPoint);
    set.AddXYData(0.1234567f * static_cast<float>(i), i % 7 == 0 ? CRawDataSet::EmptyMark() : -3.3f * i, 2, p);
  }
  for (int tag = 1; tag <= 7000; ++tag) set.AddRefObj(tag, static_cast<int16_t>(1 + tag % 2), 1);
  // Both lines run past the 32,767 characters that older readers stopped at.
  ASSERT_GT(set.BuildDataSetData(true).size(), 32767u);
  ASSERT_GT(set.BuildDataSetReference(false, tree).size(), 32767u);

  std::ostringstream written;
  m.WriteAllRawDataSets(written);
  m.WriteAllRawDataReferences(written, false, tree);

  TextInputFile file;
  file.OpenText(written.str());
  CRawDataManager back;
  back.ReadAllRawDataSets(file);
  back.ReadRawDataReferences(file, tree);
  ASSERT_EQ(back.NumRawDataSets(), 1);
  const CRawDataSet& read = *back.RawDataSet(1);
  EXPECT_EQ(read.RefKey, "RDS1");
  EXPECT_EQ(read.NumDataPoints(), 3000);
  EXPECT_EQ(read.NumRefObjects(), 7000);
  EXPECT_FLOAT_EQ(read.XValue(3000), set.XValue(3000));
  EXPECT_FLOAT_EQ(read.YValue(2999, 2), set.YValue(2999, 2));
  EXPECT_EQ(read.YValue(2996, 2), CRawDataSet::EmptyMark());
  EXPECT_EQ(read.YUnits(2), "Percent");
  std::ostringstream again;
  back.WriteAllRawDataSets(again);
  back.WriteAllRawDataReferences(again, false, tree);
  EXPECT_EQ(again.str(), written.str());

  // An embedded long record read from the middle of its owner's line leaves
  // the position on the owner's next field, as a short one does.
  const std::string owner = "Valve 3" + set.BuildDataSetData(false) + ",trailing";
  int32_t position = 1;
  std::string field;
  int16_t status = 0;
  GetNextField("Valve 3,", position, 0, field, status, true);
  CRawDataSet embedded;
  EXPECT_TRUE(embedded.ParseDataSetData(owner, position, false));
  EXPECT_EQ(embedded.NumDataPoints(), 3000);
  EXPECT_EQ(owner.substr(static_cast<std::size_t>(position - 1)), "trailing");
}

TEST(RawDataManager, KeysAndReferences) {
  CRawDataManager m;
  EXPECT_EQ(m.GetNextRawDataRef(), "RDS1");
  for (const char* k : {"RDS1", "RDS2", "RDS4"}) m.CreateRawDataSet(k);
  EXPECT_EQ(m.CreateRawDataSet("RDS2"), 0);
  EXPECT_EQ(m.GetNextRawDataRef(), "RDS3");
  EXPECT_EQ(m.GetDataSetIndex("rds1"), 0);
  EXPECT_EQ(m.AddRawDataReference("RDS1", 0, 1, 1), -1);
  EXPECT_EQ(m.RawDataSet(1)->NumRefObjects(), 0);
  EXPECT_EQ(m.AddRawDataReference("RDS9", 3, 1, 1), 0);
  m.AddRawDataReference("RDS1", 3, 1, 1);
  m.AddRawDataReference("RDS4", 3, 2, 1);
  EXPECT_TRUE(m.IsObjectReferenced("RDS4", 3));
  EXPECT_FALSE(m.IsObjectReferenced("RDS2", 3));
  m.RemoveAllReferencesOfTag(3, 2, 0);  // pipes: nothing
  EXPECT_TRUE(m.IsObjectReferenced("RDS1", 3));
  m.RemoveAllReferencesOfTag(3, 1, 1);
  EXPECT_FALSE(m.IsObjectReferenced("RDS1", 3));
  EXPECT_TRUE(m.IsObjectReferenced("RDS4", 3));

  m.DestroyRawDataSet(1);
  EXPECT_EQ(m.RawDataSet(1)->RefKey, "RDS2");
  EXPECT_EQ(m.RawDataSet(3), nullptr);

  testing::FakeScenarioTree tree;
  tree.paths = {"Base"};
  std::ostringstream out;
  m.WriteAllRawDataSets(out);  // RDS2 has no reference and is dropped
  EXPECT_EQ(out.str(), "\r\n[RAW DATA SETS]\r\nNumber Raw Data Sets= 1\r\nRDS4,1,0,,\r\n");
  EXPECT_EQ(m.NumRawDataSets(), 1);
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

// A damaged record may carry the largest 16-bit count; reading and writing it
// must still come to an end (a 16-bit loop counter could never pass it).
TEST(RawDataRecord, LargestCountsEndTheirLoops) {
  for (const char* line : {",32767,1,sec,psia,1,2", ",1,32767,sec,psia,1,2"}) {
    CRawDataSet s;
    int32_t position = 2;
    s.ParseDataSetData(line, position, false);
    EXPECT_FALSE(s.BuildDataSetData(false).empty()) << line;
  }
}

}  // namespace
}  // namespace korvi
