// The junction object: type objects by number, renumbering, names, icon
// size, labels, definition status, solver-side lists and global changes.

#include <gtest/gtest.h>

#include <memory>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_factory.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_test_env.h"

namespace korvi::testing {
namespace {

TEST(JctCatalogue, NamesPipesAndClasses) {
  EXPECT_EQ(GetJctTypeName(17), "Compressor/Fan");
  EXPECT_EQ(GetJctTypeName(18), "");
  EXPECT_EQ(GetJctTypeFromName("tank"), 2);
  EXPECT_EQ(GetJctTypeFromName("no such type"), 0);
  EXPECT_EQ(GetJctTypeFromName(""), 0);
  int classes = 0;
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t) {
    std::unique_ptr<CJctType> obj = CreateJctTypeObject(t);
    EXPECT_EQ(obj != nullptr, JctTypeHasClass(t)) << t;
    if (!obj) continue;
    ++classes;
    EXPECT_EQ(obj->TypeNumber(), t);
    EXPECT_EQ(obj->JctTypeName, GetJctTypeName(t));
    EXPECT_EQ(obj->MaxJctTypePipes, JctTypeMaxPipes(t));
  }
  EXPECT_EQ(classes, 21);
}

TEST(JctObject, TypeNumbersWithoutClassGiveHarmlessAnswers) {
  JctEnv env;
  CJctCommon& j = env.AddJct(18, 4);
  EXPECT_EQ(j.JctType, 18);
  EXPECT_EQ(j.SpecificJunctionType(), nullptr);
  EXPECT_EQ(j.JValve(), nullptr);
  EXPECT_EQ(j.GetJctTypeVerNum(), 0);
  EXPECT_EQ(j.JctOptimizationLevel(), 0);
  EXPECT_EQ(j.IsJctDefined(false, false), 0);
  EXPECT_EQ(j.ChangeJctParams(100, 11, 0, 0, ""), 2);
  int32_t steady = 1;
  bool clear = true;
  j.SetupInitialSolverData(steady, clear);
  j.ClearOutput();
  EXPECT_EQ(j.ArchiveOutput(), "4,0,0,0,0,0,0,0,0,0,0");
  EXPECT_NE(j.BuildData().find(",-999"), std::string::npos);
}

TEST(JctObject, InitializingTheType) {
  JctEnv env;
  env.jctx.Prefs.CompressorDesignFactor = 1.25f;
  CJctCommon& c = env.AddJct(JctTypeNum::Compressor, 1);
  EXPECT_EQ(c.Name(), "Compressor/Fan");
  EXPECT_EQ(c.MaxNumPipes(), 2);
  EXPECT_EQ(c.SpecialCondition(), 0);
  EXPECT_EQ(c.NumberOfPipes(), 0);
  EXPECT_EQ(c.costMults_.size(), 4u);
  EXPECT_EQ(c.costMults_.back().CostType, 9);
  EXPECT_EQ(c.energyCostDBs_, std::vector<std::string>{"%ALL%"});
  EXPECT_EQ(c.DesignFactor, 1.25f);
  EXPECT_EQ(c.JctDataVersion, 2);
  CJctCommon& tpl = env.jcts.TemplateJunction();
  EXPECT_EQ(tpl.GetJctTypeVerNum(JctTypeNum::Valve), 3);
  EXPECT_EQ(tpl.GetJctTypeVerNum(99), 0);
  EXPECT_EQ(tpl.SpecificJunctionType(), nullptr);
  EXPECT_EQ(tpl.JctType, 0);
}

TEST(JctObject, RenumberingReachesRegistersAndPipes) {
  JctEnv env;
  std::vector<RecordedCall> log;
  FakeRegister reg;
  reg.log = &log;
  FakeScenarios scen;
  scen.log = &log;
  FakeFollower bookmarks("bookmarks", &log), groups("groups", &log), gsc("gsc", &log);
  env.ctx.Scenarios = &scen;
  env.ctx.Bookmarks = &bookmarks;
  env.ctx.Groups = &groups;
  env.ctx.GoalSeek = &gsc;
  env.jctx.JunctionTagRegister = &reg;
  CPipe& p = env.AddPipe(3);
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 5);
  j.AddPipe(-3, true, false);
  log.clear();
  j.SetNumber(5);
  EXPECT_TRUE(log.empty());
  j.SetNumber(12);
  EXPECT_EQ(p.UpstreamJctLabel, 12);
  std::vector<std::string> who;
  for (const RecordedCall& c : log) who.push_back(c.who);
  EXPECT_EQ(who, (std::vector<std::string>{"register", "scenario", "children", "bookmarks", "groups", "gsc"}));
  log.clear();
  reg.usedInParent = true;
  j.SetNumber(13);
  EXPECT_EQ(log.back().who, "groups");  // goal seek keeps the parent's number
  log.clear();
  j.SetLoadFlagForObj(true);
  j.SetNumber(14);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(p.UpstreamJctLabel, 14);
}

TEST(JctObject, NamesAndReferences) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 7);
  EXPECT_EQ(j.NumberAndName(true, 2, false), "J7  (Valve)");
  EXPECT_EQ(j.NumberAndName(true, 2, true), "J7");
  j.SetName("In,let\r\nA");
  EXPECT_EQ(j.Name(), "In let  A");
  env.jctx.WorkspaceRedrawPending = false;
  j.SetName("In let  A");
  EXPECT_FALSE(env.jctx.WorkspaceRedrawPending);
  j.SetName("");
  EXPECT_EQ(j.NumberAndName(false, 1, false), "7");
}

TEST(JctObject, IconSizeKeepsTheCentre) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 7);
  j.SetImageLeft(1000);
  j.SetImageTop(1000);
  j.SetImageSize(2);
  EXPECT_EQ(j.ImageLeft(), 1120.0f);  // a quarter of 480
  j.SetImageSize(7);
  EXPECT_FLOAT_EQ(j.JctIconSize(), 480.0f);
  EXPECT_EQ(j.ImageSize(), -1.0f);
  j.ThisIsATempObj = true;
  j.SetImageSize(0);
  EXPECT_FLOAT_EQ(j.ImageLeft(), 1000.0f);  // a temporary object does not move
}

TEST(JctObject, LabelAndNameLines) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 7);
  j.SetName("Eighteen chr name!");
  j.ShowNameNum = 3;
  j.SetName("abcd efghij klmnop");  // blanks at 5 and 12
  j.UpdateJctLabel(true);
  EXPECT_EQ(j.FirstNameLine, "abcd efghij");
  EXPECT_EQ(j.SecondNameLine, "klmnop");
  j.SetName("abcdefghij");
  j.UpdateJctLabel(true);
  EXPECT_EQ(j.SecondNameLine, "");
  j.ShowNameNum = 2;
  j.UpdateJctLabel(true);
  EXPECT_EQ(j.LabelText, "");
  EXPECT_TRUE(j.IsTextShownOnWksp(2));
  EXPECT_FALSE(j.IsTextShownOnWksp(1));
  j.VRLabelX = -999999;
  EXPECT_EQ(j.AbsoluteLabelX_VR(), j.ImageLeft());
  EXPECT_EQ(GetEventValveStateName(3, true), "");
  EXPECT_EQ(GetEventValveStateName(4, false), "Valve Start Closing");
  EXPECT_EQ(GetLossCurveLabel(2, 0, 1, "psid", "lbm/sec"), "K vs. Mass Flow Rate (lbm/sec)");
  EXPECT_EQ(GetEventParameterName(24, true, &env.jcts), "");
  env.AddJct(JctTypeNum::Tank, 9);
  EXPECT_EQ(GetEventParameterName(24, true, &env.jcts), "Tank Pressure");
}

//! A type whose checks are set from outside.
class FakeChecks : public CJctType {
 public:
  FakeChecks() : CJctType(JctTypeNum::Valve, JctTypeDescriptor{}) {}
  bool JctConnectionsOK(const CJctCommon& parent) override {
    NumJctTypePipes = parent.NumberOfPipes();
    AddPropertyDefinedItem("Pipe Connections", connections);
    return connections;
  }
  bool JctPropertiesOK(const CJctCommon&, bool) override {
    AddPropertyDefinedItem("Loss Value", properties);
    return properties;
  }
  bool connections = true;
  bool properties = true;
};

TEST(JctObject, DefinitionCodesAndItemWalk) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 7);
  auto type = std::make_unique<FakeChecks>();
  FakeChecks* fake = type.get();
  j.ReplaceTypeObject(std::move(type));
  j.SetElevationUnits("feet");
  EXPECT_EQ(j.IsJctDefined(false, false), -1);
  fake->connections = false;
  EXPECT_EQ(j.IsJctDefined(true, false), 1);
  EXPECT_TRUE(j.Defined);
  EXPECT_EQ(j.IsJctDefined(false, false), 0);
  j.SetElevationUnits("None");
  fake->connections = true;
  EXPECT_EQ(j.IsJctDefined(true, false), 2);
  // Undefined items: the junction's own first, then the type's.
  fake->properties = false;
  j.IsJctDefined(false, false);
  std::vector<std::string> undefined;
  int16_t line = 0;
  do {
    std::string item;
    j.GetPropertyDefinedString(line, 0, true, item);
    if (line != 0) undefined.push_back(item);
  } while (line != 0);
  EXPECT_EQ(undefined, (std::vector<std::string>{"Elevation", "Loss Value"}));
  line = 1;
  std::string text;
  j.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(text, "Pipe Connections = Defined");
  EXPECT_EQ(line, 2);
}

TEST(JctObject, SolverLists) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Branch, 4);
  j.AddLegToJct(5, true);
  EXPECT_EQ(j.NumLegsAtJct(), 0);
  j.AddLegToJct(-3, false);
  EXPECT_EQ(j.LegsAtJctSigned(1), -3);
  EXPECT_EQ(j.LegsAtJct(1), 3);
  EXPECT_EQ(j.LegsAtJct(2), 0);
  j.InitializeConcentrations(2);
  j.SetOutputConc(1, 0.5);
  j.SaveRestoreConcentrations(0);
  j.SetOutputConc(1, 0.9);
  j.SaveRestoreConcentrations(1);
  EXPECT_EQ(j.OutputConc(1), 0.5);
  j.SaveRestoreConcentrations(2);
  EXPECT_EQ(j.GetSavedConc(1), 0.0);
  EXPECT_EQ(j.OutputConc(1), 0.5);
  j.AddTransientMessage("first event started", 2.5f);
  EXPECT_EQ(j.NumTransientMessages, 1);
  EXPECT_EQ(env.jctx.RunMessages.Count(), 1);
  EXPECT_EQ(env.jctx.RunMessages.Messages[0].JctNumber, 4);
  j.ClearTransientMessages();
  EXPECT_EQ(j.TransientMessages(1), "");
  EXPECT_EQ(env.jctx.RunMessages.Count(), 1);
  EXPECT_EQ(j.GetJctState(), 0);
  EXPECT_FALSE(j.CdASolverExists());
  j.CdASolverSet(0.2);
  EXPECT_TRUE(j.CdASolverExists());
  EXPECT_EQ(j.CdASolver(false), 0.2);
}

TEST(JctObject, GlobalChangesOfCommonParameters) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 4);
  EXPECT_EQ(j.ChangeJctParams(2, 1, 5.0f, 0, ""), 3);  // no outlet elevation
  EXPECT_EQ(j.ChangeJctParams(3, 1, 0.0f, 0, ""), 4);  // design factor must stay above 0
  EXPECT_EQ(j.ChangeJctParams(1, 7, 1.0f, 0, ""), 5);
  EXPECT_EQ(j.ChangeJctParams(1, 1, 25.0f, 0, ""), 0);
  EXPECT_EQ(j.Elevation(), 25.0f);
  EXPECT_EQ(j.ChangeJctParams(4, 11, 0, 1, ""), 0);
  EXPECT_EQ(j.SpecialCondition(), 1);
  EXPECT_EQ(j.ChangeJctParams(4, 11, 0, 2, ""), 4);
  EXPECT_EQ(j.SpecialCondition(), 1);
  CJctCommon& bend = env.AddJct(JctTypeNum::Elbow, 6);
  EXPECT_EQ(bend.ChangeJctParams(4, 11, 0, 1, ""), 4);  // no special conditions
  CJctCommon& dead = env.AddJct(JctTypeNum::DeadEnd, 5);
  EXPECT_EQ(dead.ChangeJctParams(4, 11, 0, 1, ""), 4);
  EXPECT_EQ(j.ChangeJctParams(5, 11, 0, 3, ""), 0);
  EXPECT_EQ(j.JctOptimizationLevel(), 3);
  EXPECT_EQ(j.ChangeJctParams(5, 11, 0, 5, ""), 4);
  EXPECT_EQ(j.ChangeJctParams(5, 13, 0, 1, ""), 5);
  EXPECT_EQ(j.ChangeJctParams(777, 11, 0, 1, ""), 2);
}

TEST(JctRefresh, ChecklistFollowsTheModel) {
  JctEnv env;
  int clears = 0;
  env.jctx.ClearResults = [&](bool) {
    ++clears;
    return false;
  };
  CJctCommon& a = env.AddJct(JctTypeNum::Valve, 1);
  EXPECT_FALSE(env.jcts.AreAllPipesAndJctsDefined());  // one junction, no pipe
  env.AddJct(JctTypeNum::Valve, 2);
  env.AddPipe(1);
  EXPECT_FALSE(env.jcts.AreAllPipesAndJctsDefined());
  env.jcts.UpdateDefineChecklist(true, true);  // became defined while the item is off
  EXPECT_FALSE(env.jcts.DefineChecklistDone());
  EXPECT_EQ(clears, 1);
  EXPECT_FALSE(env.jctx.ModelSaved);
  EXPECT_TRUE(env.jctx.ModelDataDirty);
  (void)a;
}

}  // namespace
}  // namespace korvi::testing

namespace korvi::testing {
namespace {

//! A valve-numbered type object without lines of its own.
class PlainValve : public CJctType {
 public:
  PlainValve() : CJctType(JctTypeNum::Valve, JctTypeDescriptor{}) {}
};

TEST(JctPopUp, CommonAndCostLines) {
  JctEnv env;
  CJctCommon& j = env.AddJct(JctTypeNum::Valve, 7);
  j.ReplaceTypeObject(std::make_unique<PlainValve>());
  j.SetElevationUnits("feet");
  j.SetElevation(12.5f);
  j.DesignFactor = 1.5f;
  j.CustomName = "Gate A";
  OneBased<std::string> lines = j.FillPopUp(0);
  ASSERT_EQ(lines.Count(), 5u);
  EXPECT_EQ(lines[1], "Junction Type: Valve");
  EXPECT_EQ(lines[2], "Name: Valve");
  EXPECT_EQ(lines[3], "Database Source: ");  // the valve's loss data do not come from the entry
  EXPECT_EQ(lines[4], "Elevation= 12.5 feet");
  EXPECT_EQ(lines[5], "Design Factor= 1.5");
  EXPECT_EQ(j.NumPopUpLines, 5);
  // With cost in the report: database and multiplier lines.
  j.SpecificJunctionType()->SetOptimizeFlag(2);
  j.costMults_[0].Value = 110.0f;
  lines = j.FillPopUp(1);
  ASSERT_GE(lines.Count(), 5u);
  EXPECT_EQ(lines[lines.Count() - 1], "Cost Database= All Connected");
  EXPECT_EQ(lines[lines.Count()], "Material Cost Multiplier= 110%");
}

}  // namespace
}  // namespace korvi::testing
