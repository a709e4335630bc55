// The junction record line: every type number writes, reads and writes the
// same line; notes, cost descriptions and long records survive; a damaged
// notes length does not shift later fields; a malformed line among good
// ones does not stop the loader.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_record.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

//! A junction of \p type with every common field away from its default.
void FillCommonData(CJctCommon& j, int16_t type) {
  j.SetNumber(static_cast<int16_t>(100 + type));
  j.SetName("Node " + std::to_string(type));
  j.SetImageLeft(1234.5f);
  j.SetImageTop(-250.25f);
  j.IconRotation = 2;
  j.IconIndex = 3;
  j.Locked = true;
  j.SetElevationUnits("feet");
  j.SetElevation(12.5f);
  j.SetElevationOut(7.25f);
  j.SecondElevationUsed = -1;
  j.XActual = 1.5f;
  j.ActualXYZUnits = "meters";
  j.DesignFactor = 1.1f;
  j.InitialPressureType = 2;
  j.InitialPressure = 101.325;
  j.InitialPressureUnits = "kPa";
  j.InitialTemperature = 300.125;
  j.InitialTemperatureUnits = "deg. K";
  j.CustomName = "Entry, one";  // commas in texts other than notes are not
  j.CustomName = "EntryOne";    // part of the record's promise
  j.RawDataFileName = "Set7";
  j.ModelStatus = 1;
  j.LabelX = 10.0f;
  j.VRLabelY = -20.0f;
  j.ShowNameNum = 3;
  j.ShowInOutput = 0;
  j.Notes = "Line one\x15line two, with a comma";
  j.WSLabelFontName = "Arial";
  j.WSLabelColor = 255;
  j.VozirComponentType = 4;
  j.costDBs_ = {"Prices, 2024", "Other"};
  j.costMults_[1].Value = 110.0f;
  j.maxCostGroups_.push_back({2, "Group, A"});
  j.ServiceStart = 1.0f;
  j.ServiceEnd = 20.0f;
}

TEST(JctRecord, EveryTypeNumberReadsBackToTheSameLine) {
  JctEnv env;
  for (int16_t n = 2; n <= 5; ++n) env.AddPipe(n);
  for (int16_t type = 1; type <= JctTypeNum::Max; ++type) {
    SCOPED_TRACE(type);
    CJctCommon& a = env.AddJct(type, 1);
    FillCommonData(a, type);
    if (a.MaxNumPipes() >= 2) {
      a.AddPipe(2, false, false);
      a.AddPipe(-3, false, false);
    }
    const std::string line = a.BuildData();
    CJctCommon b(&env.jctx);
    b.InitializeJctType(type);
    ASSERT_TRUE(b.ParseData(line)) << b.ParseProblem();
    const std::string again = b.BuildData();
    if (type == JctTypeNum::TeeWye || type == JctTypeNum::Separator) {
      // A new tee or separator names every cost database: reading its
      // record adds the all-databases entry once.
      EXPECT_EQ(b.costDBs_, (std::vector<std::string>{"Prices, 2024", "Other", "%ALL%"}));
      CJctCommon c(&env.jctx);
      c.InitializeJctType(type);
      ASSERT_TRUE(c.ParseData(again));
      EXPECT_EQ(c.BuildData(), again);
    } else if (type == JctTypeNum::ControlValve) {
      // A new control valve keeps both failure actions at 0; reading its
      // record sets the default actions of its valve type, once.
      CJctCommon c(&env.jctx);
      c.InitializeJctType(type);
      ASSERT_TRUE(c.ParseData(again));
      EXPECT_EQ(c.BuildData(), again);
    } else {
      EXPECT_EQ(again, line);
    }
    EXPECT_EQ(b.Notes, a.Notes);
    ASSERT_FALSE(b.costDBs_.empty());
    EXPECT_EQ(b.costDBs_.front(), "Prices, 2024");
    ASSERT_EQ(b.maxCostGroups_.size(), 1u);
    EXPECT_EQ(b.maxCostGroups_.front().GroupName, "Group, A");
    EXPECT_EQ(b.ElevationOut(), 7.25f);
    EXPECT_EQ(b.NumberOfPipes(), a.NumberOfPipes());
    EXPECT_EQ(b.JctType, type);
    EXPECT_EQ(GetNumberFromDataLine(1, line), a.Number());
    EXPECT_EQ(GetNameFromDataLine(1, line), a.Name());
  }
}

TEST(JctRecord, IconKeepsItsCentreAcrossSizes) {
  JctEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Valve, 1);
  a.SetImageSize(2);
  a.SetImageLeft(1000);
  a.SetImageTop(2000);
  const float cx = a.ImageCenterX();
  const float cy = a.ImageCenterY();
  CJctCommon b(&env.jctx);
  b.InitializeJctType(JctTypeNum::Valve);
  ASSERT_TRUE(b.ParseData(a.BuildData()));
  EXPECT_EQ(b.ImageSize(), 2.0f);
  EXPECT_FLOAT_EQ(b.ImageCenterX(), cx);
  EXPECT_FLOAT_EQ(b.ImageCenterY(), cy);
}

TEST(JctRecord, ReadingRules) {
  JctEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::HeatExch, 1);
  a.InitialPressureType = 0;
  a.InitialPressure = 55.0;
  a.InitialPressureUnits = "psia";
  a.SetSpecialCondition(-1);
  a.JctClosedBy = "None";
  CJctCommon b(&env.jctx);
  b.InitializeJctType(JctTypeNum::HeatExch);
  ASSERT_TRUE(b.ParseData(a.BuildData()));
  EXPECT_EQ(b.InitialPressure, 0.0);
  EXPECT_EQ(b.InitialPressureUnits, "None");
  EXPECT_EQ(b.SpecialCondition(), 0);  // a heat exchanger reads -1 as 0
  EXPECT_EQ(b.JctClosedBy, "");
}

TEST(JctRecord, OldLayoutHasOneElevation) {
  JctEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Branch, 7);
  a.SetElevationUnits("feet");
  a.SetElevation(9.0f);
  const std::string current = a.BuildData();
  // Version 2: no second elevation nor flag, five integers in place of the
  // tagged blocks.
  std::string v2;
  {
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t i = 0; i <= current.size(); ++i) {
      if (i == current.size() || current[i] == ',') {
        f.push_back(current.substr(start, i - start));
        start = i + 1;
      }
    }
    // type,number,app,ver,name,0 pipes,left,top,size,rot,icon,defined,locked,elev,elevOut,units,flag,...
    const size_t elevOut = 14;
    f.erase(f.begin() + static_cast<long>(elevOut));      // second elevation
    f.erase(f.begin() + static_cast<long>(elevOut + 1));  // the flag after the units
    // Cut the line after the notes and put five integers there.
    const size_t notesLength = 40;
    f.resize(notesLength + 2);
    for (int i = 0; i < 5; ++i) f.push_back("0");
    for (size_t i = 0; i < f.size(); ++i) v2 += (i ? "," : "") + f[i];
  }
  CJctCommon b(&env.jctx);
  b.InitializeJctType(JctTypeNum::Branch);
  ASSERT_TRUE(b.ParseData(v2, false, 2.0f));
  EXPECT_EQ(b.Elevation(), 9.0f);
  EXPECT_EQ(b.ElevationOut(), 9.0f);
  EXPECT_EQ(b.SecondElevationUsed, 0);
  EXPECT_EQ(b.ElevationUnits(), "feet");
}

TEST(JctRecord, NotesLengthBeyondTheLineDoesNotShiftLaterFields) {
  JctEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Valve, 3);
  a.Notes = "short, note";
  a.WSLabelFontName = "Courier";
  a.VozirComponentType = 6;
  a.costDBs_ = {"DB one"};
  std::string line = a.BuildData();
  const std::string good = ",11,short, note,";
  const size_t at = line.find(good);
  ASSERT_NE(at, std::string::npos);
  line.replace(at, good.size(), ",999,short, note,");
  CJctCommon b(&env.jctx);
  b.InitializeJctType(JctTypeNum::Valve);
  ASSERT_TRUE(b.ParseData(line));
  EXPECT_FALSE(b.ParseProblem().empty());
  EXPECT_EQ(b.Notes, "short, note");
  EXPECT_EQ(b.WSLabelFontName, "Courier");
  EXPECT_EQ(b.VozirComponentType, 6);
  EXPECT_EQ(b.costDBs_, std::vector<std::string>{"DB one"});
}

TEST(JctRecord, LongRecordsReadBackWhole) {
  JctEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Tank, 3);
  a.Notes = std::string(40000, 'n') + ", end";
  a.VozirComponentType = 9;
  const std::string line = a.BuildData();
  ASSERT_GT(line.size(), 32767u);
  CJctCommon b(&env.jctx);
  b.InitializeJctType(JctTypeNum::Tank);
  ASSERT_TRUE(b.ParseData(line));
  EXPECT_EQ(b.Notes, a.Notes);
  EXPECT_EQ(b.VozirComponentType, 9);
  EXPECT_EQ(b.BuildData(), line);
}

TEST(JctRecord, UnknownTagsAreSkipped) {
  JctEnv env;
  CJctCommon& a = env.AddJct(JctTypeNum::Valve, 3);
  a.VozirComponentType = 5;
  std::string line = a.BuildData();
  const size_t at = line.find(",2,5,3,");
  ASSERT_NE(at, std::string::npos);
  line.insert(at, ",77,x,y");
  CJctCommon b(&env.jctx);
  b.InitializeJctType(JctTypeNum::Valve);
  ASSERT_TRUE(b.ParseData(line));
  EXPECT_EQ(b.VozirComponentType, 5);
}

TEST(JctRecord, DeletedLinesAndPipeRecords) {
  EXPECT_EQ(GetNumberFromDataLine(1, "DELETED,8,12,Valve"), 12);
  EXPECT_EQ(GetNameFromDataLine(1, "DELETED,8,12, Valve "), "Valve");
  EXPECT_EQ(GetNumberFromDataLine(2, "7,Feed,feet"), 7);
  EXPECT_EQ(GetNameFromDataLine(2, "deleted,12,Feed"), "Feed");
}

TEST(JctRecord, MalformedLineAmongGoodOnesIsReportedAndPassedOver) {
  JctEnv source;
  std::vector<std::string> lines;
  for (int16_t n : {1, 2, 3}) lines.push_back(source.AddJct(JctTypeNum::Branch, n).BuildData());
  lines.insert(lines.begin() + 1, "garbage line without numbers");
  lines.insert(lines.begin() + 3, "8,not a number,16,3,Valve");
  lines.insert(lines.begin() + 4, "19,44,16,2,No type");
  JctEnv env;
  EXPECT_EQ(env.jcts.LoadJunctionLines(lines), 3);
  EXPECT_EQ(env.jcts.JunctionCount(), 3);
  EXPECT_EQ(env.jcts.GetJctIndexFromNumber(3), 3);
  ASSERT_EQ(env.jctx.LoadMessages.size(), 3u);
  EXPECT_NE(env.jctx.LoadMessages[0].find("garbage line"), std::string::npos);
  EXPECT_NE(env.jctx.LoadMessages[1].find("junction number"), std::string::npos);
  EXPECT_EQ(env.jcts.JunctionTypeCount(JctTypeNum::Branch), 3);
  EXPECT_EQ(env.jcts.JunctionTypeCount(JctTypeNum::Valve), 0);
  // The debug log names the skipped lines too.
  std::ifstream log(env.folder.Path() / "GeneralDebugFile.txt");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("garbage line without numbers"), std::string::npos);
}

}  // namespace
}  // namespace korvi::testing
