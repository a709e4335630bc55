// Item record lines, display texts, comparison and the code tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/number_conversion.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_codes.h"
#include "model/fittings/add_loss_mgr.h"
#include "tests/model/fittings/fitting_test_support.h"

namespace korvi {
namespace {

CAddLoss Parse(const std::string& line) {
  CAddLoss item;
  int32_t pos = 1;
  item.ParseData(line, pos);
  return item;
}

TEST(AddLossRecord, EveryLossModelReadsAndBuildsBackTheSameLine) {
  const std::vector<std::string> lines = {
      "1,200517,0,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15",
      "1,201003,1,2,Globe,Straight,2,50,Globe valve,A-27,2",
      "1,600010,0,6,Strainer,Basket,0,0,Dirty strainer,None,3",
      "1,100001,1,1,Standard Elbow,None,1,90,Standard 90 deg elbow,A-29,-3,30",
      "1,205001,1,2,Butterfly,Centric,2,100,Butterfly valve,A-28,-4,1,3,inches,None,2,0.5,8,0.45,24,0.3",
      "1,302001,1,3,Tilting Disc,Disc Angle 5 deg,1,5,Tilting disc,A-28,-5,1,2,feet,None,0.5,40,2,20",
      "1,101005,1,1,Smooth Bend,r/D=1.5,1,90,Long radius elbow,A-29,-6,14",
      "1,700001,0,7,Flange,Slip-On,0,0,,,9",
      "1,400001,-1,4,Orifice,Sharp \x15 thin,3,0.3333333,Plate,Ref,1,-1.5E-05",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    CAddLoss item = Parse(line);
    EXPECT_EQ(item.BuildData(), line);
  }
}

TEST(AddLossRecord, FieldsAreRestoredAsTheRecordFormDefines) {
  struct Case {
    const char* what;
    CAddLoss item;
    std::string expectLine;
  };
  CAddLoss commas;
  commas.ID = 600001;
  commas.Category = 6;
  commas.AddLossType = "  Tee, run  ";
  commas.AddLossSubType = "";
  commas.Name = "a,b";
  commas.LossModelType = 1;
  commas.LossValue = 0.5f;
  const std::string line = commas.BuildData();
  EXPECT_EQ(line, "1,600001,0,6,Tee\x15 run,,0,0,a\x15" "b,,1,0.5");
  CAddLoss back = Parse(line);
  EXPECT_EQ(back.AddLossType, "Tee, run");  // blanks lost, comma restored
  EXPECT_EQ(back.AddLossSubType, "");
  EXPECT_EQ(back.Name, "a,b");

  // Model 2 keeps nothing after its code; model 3 keeps only the dynamic flag.
  CAddLoss variable;
  variable.LossModelType = 2;
  variable.LossValue = 4.0f;
  EXPECT_EQ(Parse(variable.BuildData()).LossValue, 0.0f);
  CAddLoss poly = Parse("1,600002,0,6,X,Y,0,0,N,R,3");
  EXPECT_TRUE(poly.IsDynamicK);
  EXPECT_FALSE(Parse("1,600002,0,6,X,Y,0,0,N,R,1,2").IsDynamicK);

  // Models -4 and -5 carry their data set straight after the model code.
  CAddLoss table = Parse("1,205001,1,2,B,C,2,100,N,R,-5,1,2,inches,None,2,45,24,25");
  ASSERT_NE(table.AddLossRawData, nullptr);
  EXPECT_EQ(table.AddLossRawData->NumDataPoints(), 2);
  EXPECT_EQ(table.LossValue, 0.0f);
  EXPECT_EQ(table.AddLossRawData->RefKey, "None");
}

TEST(AddLossRecord, BendRadiusRatioComesFromTheSubTypeOfBendsOnly) {
  struct Case {
    std::string line;
    float rd;
  };
  const std::vector<Case> cases = {
      {"1,101001,1,1,Smooth,r/D=1.5,1,90,N,R,-6,14", 1.5f},
      {"1,101001,1,1,Smooth,R/D=1.5,1,90,N,R,-6,14", 0.0f},
      {"1,101001,1,2,Smooth,r/D=1.5,1,90,N,R,-6,14", 0.0f},
      {"1,101001,1,1,Smooth,r/D=,1,90,N,R,-6,14", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Parse(c.line).R_D, c.rd);
  }
}

TEST(AddLossRecord, ShortOrOddLinesNeverFail) {
  CAddLoss empty = Parse("");
  EXPECT_EQ(empty.ID, 0);
  CAddLoss notNumber = Parse("1,abc,1,2,Gate");
  EXPECT_EQ(notNumber.ID, 0);
  EXPECT_EQ(notNumber.Source, 1);
  EXPECT_EQ(notNumber.Category, 2);
  EXPECT_EQ(notNumber.AddLossType, "Gate");
  // The caller's position is left past the last field read.
  CAddLoss item;
  const std::string line = "1,200517,0,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15,NEXT";
  int32_t pos = 1;
  item.ParseData(line, pos);
  EXPECT_EQ(line.substr(static_cast<std::size_t>(pos - 1)), "NEXT");
}

TEST(AddLossRecord, ReadingIntoAnItemReplacesItsEarlierModel) {
  CAddLoss item = Parse("1,600003,0,6,T,S,0,0,N,R,-4,1,2,feet,None,0.5,2,1,1");
  int32_t pos = 1;
  item.ParseData("1,600003,0,6,T,S,0,0,N,R,3", pos);
  EXPECT_TRUE(item.IsDynamicK);
  EXPECT_EQ(item.AddLossRawData, nullptr);
  pos = 1;
  item.ParseData("1,600003,0,6,T,S,0,0,N,R,1,0.4", pos);
  EXPECT_FALSE(item.IsDynamicK);
  EXPECT_FLOAT_EQ(item.CalcLossForItem(-1, 1.0f, 0.0), 0.4f);
}

TEST(AddLossDisplay, FormsOfTheDisplayName) {
  ScopedRegionalSymbols dot(".", ",");
  CAddLoss bend;
  bend.Category = 1;
  bend.Source = 1;
  bend.AddLossType = "Standard";
  bend.AddLossSubType = "r/D=1";
  bend.AddLossGeometry = 1;
  bend.AddLossGeometryValue = 90.0f;

  CAddLoss plain = bend;
  plain.AddLossGeometry = 0;
  plain.AddLossSubType = "None";

  CAddLoss area = bend;
  area.Category = 0;
  area.ID = 800;

  CAddLoss valve;
  valve.Category = 2;
  valve.Source = 3;
  valve.AddLossType = "Gate";
  valve.AddLossSubType = "a\\b\\c";
  valve.AddLossGeometry = 2;
  valve.AddLossGeometryValue = 50.0f;

  CAddLoss check = valve;
  check.Category = 3;

  CAddLoss orifice = bend;
  orifice.AddLossGeometry = 3;
  orifice.AddLossGeometryValue = 0.5f;
  CAddLoss typed = bend;
  typed.AddLossGeometry = 6;
  typed.AddLossGeometryValue = 2.0f;

  struct Case {
    const CAddLoss* item;
    int16_t form;
    bool letter;
    std::string text;
  };
  const std::vector<Case> cases = {
      {&bend, 1, true, "Elbow/Bend, Standard, r/D=1, 90 deg. (C)"},
      {&bend, 2, false, "Standard, r/D=1, 90 deg."},
      {&bend, 3, false, "90 deg."},
      {&plain, 3, false, "Standard"},
      {&plain, 2, true, "Standard (C)"},
      {&area, 1, false, "Area Change, Standard, r/D=1, 90 deg."},
      {&orifice, 2, false, "Standard, r/D=1, AR=0.5"},
      {&typed, 3, false, "Type 2"},
      {&valve, 4, false, "Gate - a/b\\c  PO=50 (M)"},
      {&check, 4, true, "Not A Valve"},
      {&bend, 0, true, ""},
      {&bend, 5, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.item->GetDisplayName(c.form, c.letter), c.text);
  }
}

TEST(AddLossCompare, DataFieldsCountNameAndReferenceDoNot) {
  auto parse = [](const std::string& l) { return Parse(l); };
  const CAddLoss base = parse("1,200517,0,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15");
  EXPECT_EQ(base.CompareLossData(parse("1,200517,0,2,Gate,Full Bore,2,100,Other name,Other ref,1,0.15")), 0);
  const std::vector<std::string> differing = {
      "1,200518,0,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15",
      "1,200517,1,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15",
      "1,200517,0,3,Gate,Full Bore,2,100,Gate valve,Test data,1,0.15",
      "1,200517,0,2,gate,Full Bore,2,100,Gate valve,Test data,1,0.15",
      "1,200517,0,2,Gate,Full bore,2,100,Gate valve,Test data,1,0.15",
      "1,200517,0,2,Gate,Full Bore,1,100,Gate valve,Test data,1,0.15",
      "1,200517,0,2,Gate,Full Bore,2,90,Gate valve,Test data,1,0.15",
      "1,200517,0,2,Gate,Full Bore,2,100,Gate valve,Test data,-3,0.15",
      "1,200517,0,2,Gate,Full Bore,2,100,Gate valve,Test data,1,0.16",
  };
  for (const std::string& l : differing) {
    SCOPED_TRACE(l);
    EXPECT_EQ(base.CompareLossData(parse(l)), 1);
  }
  const CAddLoss t1 = parse("1,205001,1,2,B,C,2,100,N,R,-4,1,2,inches,None,2,45,24,25");
  EXPECT_EQ(t1.CompareLossData(parse("1,205001,1,2,B,C,2,100,N,R,-4,1,2,inches,None,2,45,24,25")), 0);
  EXPECT_EQ(t1.CompareLossData(parse("1,205001,1,2,B,C,2,100,N,R,-4,1,2,inches,None,2,45,24,26")), 1);
  EXPECT_EQ(t1.CompareLossData(parse("1,205001,1,2,B,C,2,100,N,R,-4,1,1,inches,None,2,45")), 1);
  // Without a table of its own, this item does not compare tables.
  CAddLoss noTable = t1;
  noTable.AddLossRawData.reset();
  EXPECT_EQ(noTable.CompareLossData(t1), 0);
}

// A diameter table held in inches: a library converts it with its units
// view; an item read without one gives no K rather than the K of another size.
TEST(AddLossRecord, DiameterTablesInInchesGiveTheKOfTheSize) {
  const std::string butterfly =
      "1,205001,1,2,Butterfly,Centric,2,100,Butterfly valve,A-28,-4,1,3,inches,None,2,0.5,8,0.45,24,0.3";
  const std::string disc = "1,302001,1,3,Tilting Disc,Disc Angle 5 deg,1,5,Tilting disc,A-28,-4,1,2,mm,None,50,2,600,1";
  CAddLossMgr lib(testing::FittingUnits());
  const CAddLoss& fly = *lib.AddLossItem(lib.ParseDatabaseLineAndAdd(butterfly, 1));
  const CAddLoss& tilt = *lib.AddLossItem(lib.ParseDatabaseLineAndAdd(disc, 1));
  struct Case {
    const CAddLoss* item;
    float inches;
    float k;
  };
  const Case cases[] = {{&fly, 2, 0.5f},  {&fly, 8, 0.45f},           {&fly, 24, 0.3f},
                        {&tilt, 50 / 25.4f, 2}, {&tilt, 600 / 25.4f, 1}};
  for (const Case& c : cases)
    EXPECT_NEAR(c.item->CalcLossForItem(-1, c.inches / 12, 0), c.k, 1e-4) << c.item->AddLossType << " " << c.inches;

  // Outside a library: a table in feet is used as it stands; one in another
  // unit gives no K (negative) at every size.
  for (float inches : {2.0f, 8.0f, 24.0f}) EXPECT_LT(Parse(butterfly).CalcLossForItem(-1, inches / 12, 0), 0.0f);
  const CAddLoss feet = Parse("1,205002,1,2,Butterfly,Centric,2,100,N,R,-4,1,2,feet,None,0.5,2,1,1");
  EXPECT_NEAR(feet.CalcLossForItem(-1, 0.5f, 0), 2.0f, 1e-6);
  EXPECT_NEAR(feet.CalcLossForItem(-1, 1.0f, 0), 1.0f, 1e-6);
}

TEST(AddLossCodes, IdRangesAndTexts) {
  CAddLossMgr lib(testing::FittingUnits());
  const std::vector<std::pair<int32_t, int32_t>> ranges = {
      {0, 0}, {-5, 0}, {99999, 0}, {100000, 1}, {699999, 6}, {700000, 7}, {799999, 7}, {800000, 6}, {2000000, 6}};
  for (auto [id, cat] : ranges) EXPECT_EQ(lib.GetAddLossCatFromRef(id), cat) << id;

  EXPECT_EQ(lib.GetAddLossCatIndexFromText("Flange"), 7);
  EXPECT_EQ(lib.GetAddLossCatIndexFromText("Area Change"), 0);
  EXPECT_EQ(lib.GetAddLossCatIndexFromText("Additional K"), 1);
  EXPECT_EQ(lib.GetAddLossCatIndexFromText("flange"), 1);
  EXPECT_EQ(lib.GetAddLossCatIndexFromText("Pump"), 1);
  EXPECT_EQ(lib.GetAddLossCatText(0, 800), "Additional K");
  EXPECT_EQ(lib.GetAddLossCatText(0, 1), "Area Change");
  EXPECT_EQ(lib.GetAddLossCatText(8, 0), "");
  EXPECT_EQ(lib.GetAddLossCatTextFromRef(800), "Additional K");
  EXPECT_EQ(lib.GetSourceLetterFromNumber(-1), "D");
  EXPECT_EQ(lib.GetSourceLetterFromNumber(-999), "N");
  EXPECT_EQ(lib.GetSourceTextFromNumber(7), "None");
  EXPECT_EQ(lib.GetGeometryTextFromNumber(4), "L/D");
  EXPECT_EQ(lib.GetGeometryTextFromNumber(7), "");
  EXPECT_EQ(lib.GetLossModelTextFromNumber(-6), "Smooth Bend (Crane)");
  EXPECT_EQ(lib.GetLossModelTextFromNumber(0), "");
  EXPECT_EQ(lib.GetSpecialTypeTextFrom(3), "Contraction to Pipe Area");
  EXPECT_EQ(lib.GetSpecialTypeTextFrom(5), "");
  EXPECT_EQ(fittings::GetReferenceText(0, " 12 "), "User loss data, Reference 12");
  EXPECT_NE(fittings::GetReferenceText(1, "A-26").find(", Page A-26"), std::string::npos);
  EXPECT_EQ(fittings::GetReferenceText(4, "x"), "");
}

}  // namespace
}  // namespace korvi
