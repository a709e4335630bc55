// Scenario lines of pipes and junctions: a delta merged over its parent's
// line gives the child's line back, and an unchanged object has no delta.
//
// Documented exceptions, kept out of the random edits and pinned below:
// keyed lists (cost databases, cost multipliers, maximum cost groups) come
// back with the scenario's own rows first; a cost multiplier or cost group
// the child removed reappears (those lists carry no removal rows).

#include <gtest/gtest.h>

#include <random>

#include "scenario_test_env.h"

namespace korvi::testing {
namespace {

struct Lines : ::testing::Test {
  ScenarioEnv env;
  CScenarioManager& tree = *env.tree;

  void ExpectRoundTrip(bool pipe, const std::string& parent, const std::string& child, const std::string& what) {
    const std::string delta = pipe ? tree.BuildPipeScenarioData(2, parent, child, "")
                                   : tree.BuildJctScenarioData(2, parent, child, "");
    const std::string same = pipe ? tree.BuildPipeScenarioData(2, parent, parent, "")
                                  : tree.BuildJctScenarioData(2, parent, parent, "");
    EXPECT_EQ(same, "") << what;
    if (child == parent) {
      EXPECT_EQ(delta, "") << what;
      return;
    }
    ASSERT_NE(delta, "") << what;
    const std::string merged = pipe ? tree.BuildPipeScenarioData(1, parent, delta, "")
                                    : tree.BuildJctScenarioData(1, parent, delta, "");
    EXPECT_EQ(merged, child) << what << "\n delta: " << delta;
  }
};

void EditPipe(CPipe& p, std::mt19937& rng, std::string& log) {
  std::uniform_int_distribution<int> pick(0, 11);
  std::uniform_real_distribution<float> value(-50.0f, 500.0f);
  const int what = pick(rng);
  log += std::to_string(what) + " ";
  switch (what) {
    case 0: p.SetName("Line " + std::to_string(rng() % 1000)); break;
    case 1: p.SetID(std::round(value(rng)) / 8.0f + 80.0f); break;
    case 2: p.AddLengthSegment(std::round(value(rng)) + 60.0f, std::round(value(rng))); break;
    case 3: {
      const int16_t n = static_cast<int16_t>(2 + rng() % 3);
      p.ResizeVertices(n);
      for (int16_t i = 1; i <= n; ++i) {
        p.SetXwksp(i, std::round(value(rng)));
        p.SetYwksp(i, std::round(value(rng)));
      }
      break;
    }
    case 4: p.Notes = rng() % 4 == 0 ? std::string() : "note, with, commas " + std::to_string(rng() % 100); break;
    case 5:
      p.FluidType = static_cast<int16_t>(1 + rng() % 4);
      p.FluidPressure = std::round(value(rng));
      p.FluidPressureUnits = "psia";
      break;
    case 6: p.AddDesignLimit(static_cast<int16_t>(1 + rng() % 5), 1, std::round(value(rng)), "psia"); break;
    case 7: p.AddConstraint("Set " + std::to_string(rng() % 50)); break;
    case 8: p.SetRoughness(std::round(value(rng)) / 1000.0f); break;
    case 9: p.SetBeginElevation(-std::round(std::fabs(value(rng)))); break;
    case 10: p.LabelX = std::round(value(rng)); break;
    case 11:
      p.VertexType = static_cast<int16_t>(1 - p.VertexType);
      for (int16_t i = 1; i <= p.NumVerticies(); ++i) p.SetActualXYZ(i, 1.0f * i, 2.0f, 3.0f);
      break;
  }
}

TEST_F(Lines, RandomPipeEditsMergeBack) {
  std::mt19937 rng(20261217);
  for (int round = 0; round < 300; ++round) {
    auto parent = env.NewPipe();
    parent->UpdateTagOnly(7);
    parent->ResizeVertices(2);
    std::string log;
    for (int k = 0; k < 3; ++k) EditPipe(*parent, rng, log);
    // The line as a pipe reads it back (a stand-alone pipe places its end
    // vertices itself on the first read).
    auto settled = env.NewPipe();
    settled->ParseData(parent->BuildData(), 0.0f);
    const std::string parentLine = settled->BuildData();
    auto child = env.NewPipe();
    child->ParseData(parentLine, 0.0f);
    ASSERT_EQ(child->BuildData(), parentLine);
    log += "| ";
    const int edits = static_cast<int>(rng() % 4);
    for (int k = 0; k < edits; ++k) EditPipe(*child, rng, log);
    ExpectRoundTrip(true, parentLine, child->BuildData(), "round " + std::to_string(round) + ": " + log);
    if (HasFailure()) break;
  }
}

void EditJct(CJctCommon& j, std::mt19937& rng, std::string& log) {
  std::uniform_real_distribution<float> value(-50.0f, 500.0f);
  const int what = static_cast<int>(rng() % 8);
  log += std::to_string(what) + " ";
  switch (what) {
    case 0: j.SetName("Node " + std::to_string(rng() % 1000)); break;
    case 1: j.SetElevation(std::round(value(rng))); break;
    case 2: j.Notes = rng() % 4 == 0 ? std::string() : "a, b " + std::to_string(rng() % 100); break;
    case 3:
      // An initial pressure of kind 0 is not carried (read as 0 and "None").
      j.InitialPressureType = 1;
      j.InitialPressure = std::round(value(rng));
      break;
    case 4: j.LabelX = std::round(value(rng)); break;
    case 5: j.DesignFactor = 1.0f + static_cast<float>(rng() % 10) / 10.0f; break;
    case 6:
      j.InitialPressureType = static_cast<int16_t>(rng() % 3);
      if (j.InitialPressureType == 0) {
        j.InitialPressure = 0.0;
        j.InitialPressureUnits = "None";
      }
      break;
    case 7: j.RawDataFileName = rng() % 2 ? "None" : "Set" + std::to_string(rng() % 9); break;
  }
}

TEST_F(Lines, RandomJunctionEditsMergeBack) {
  std::mt19937 rng(424242);
  for (int16_t type : {1, 2, 3, 4, 8, 9, 10, 11, 12, 21}) {
    for (int round = 0; round < 40; ++round) {
      CJctCommon& parent = env.AddJct(type, 5);
      std::string log = "type " + std::to_string(type) + ": ";
      for (int k = 0; k < 2; ++k) EditJct(parent, rng, log);
      // The line as a junction reads it back (a record whose first read
      // settles a value is taken in its settled form).
      CJctCommon& settled = env.AddJct(type, 5);
      settled.ParseData(parent.BuildData(), false, 0.0f);
      const std::string parentLine = settled.BuildData();
      CJctCommon& child = env.AddJct(type, 5);
      child.ParseData(parentLine, false, 0.0f);
      ASSERT_EQ(child.BuildData(), parentLine) << log;
      log += "| ";
      const int edits = static_cast<int>(rng() % 4);
      for (int k = 0; k < edits; ++k) EditJct(child, rng, log);
      ExpectRoundTrip(false, parentLine, child.BuildData(), log);
      env.jcts.ClearJctTypeArrays();
      if (HasFailure()) return;
    }
  }
}

TEST_F(Lines, DeltaFormsOfTablesAndTexts) {
  auto parent = env.NewPipe();
  parent->UpdateTagOnly(3);
  parent->AddLengthSegment(100.0f, 5.0f);
  parent->Notes = "keep, this";
  const std::string p = parent->BuildData();
  auto child = env.NewPipe();
  child->ParseData(p, 0.0f);
  child->SetName("Renamed");
  const std::string delta = tree.BuildPipeScenarioData(2, p, child->BuildData(), "");
  EXPECT_EQ(delta.rfind("3,Renamed,,,,-1,,,", 0), 0u) << delta;  // segment count "-1", its cells empty
  // A child that empties its parent's notes writes length 0.
  child->Notes.clear();
  const std::string cleared = tree.BuildPipeScenarioData(2, p, child->BuildData(), "");
  EXPECT_EQ(tree.BuildPipeScenarioData(1, p, cleared, ""), child->BuildData());
  // A cut delta takes every later field from the parent.
  EXPECT_EQ(tree.BuildPipeScenarioData(1, p, "3,Renamed", ""), tree.BuildPipeScenarioData(1, p, delta, ""));
}

TEST_F(Lines, KeyedListRowsComeBackScenarioFirst) {
  auto parent = env.NewPipe();
  parent->UpdateTagOnly(3);
  parent->AddCostDB("Prices A");
  const std::string p = parent->BuildData();
  auto child = env.NewPipe();
  child->ParseData(p, 0.0f);
  child->AddCostDB("Prices B");
  const std::string merged =
      tree.BuildPipeScenarioData(1, p, tree.BuildPipeScenarioData(2, p, child->BuildData(), ""), "");
  EXPECT_NE(merged, child->BuildData());
  EXPECT_NE(child->BuildData().find(",3,%ALL%,Prices A,Prices B,"), std::string::npos);
  EXPECT_NE(merged.find(",3,Prices B,%ALL%,Prices A,"), std::string::npos) << merged;
}

TEST_F(Lines, UnknownJunctionTypeKeepsItsNumber) {
  const std::string parent = "27,5,16,2,Odd,0,1.5,2.5,7";
  const std::string delta = tree.BuildJctScenarioData(2, parent, "27,5,16,2,Renamed,0,1.5,2.5,7", "");
  EXPECT_EQ(delta.rfind("27,5,16,2,Renamed", 0), 0u) << delta;
  EXPECT_EQ(tree.BuildJctScenarioData(1, parent, delta, "").rfind("27,5,16,2,Renamed,0,1.5,2.5,7,", 0), 0u);
}

TEST_F(Lines, DeletionLinesAndParentData) {
  EXPECT_EQ(MakeDeletionLine(2, "12,Main,feet,feet,0"), "DELETED,12,Main");
  EXPECT_EQ(MakeDeletionLine(1, "2,5,16,3,Tank A,0"), "DELETED,2,5,Tank A");
  const int16_t child = env.AddChild("Base Scenario", "Child");
  tree.Scenario(1)->SetScenarioPipeLines({"1,A", "2,B", "3,C"});
  tree.Scenario(child)->SetScenarioPipeLines({"DELETED,1,A", "DELETED,99,Z"});
  tree.BuildParentData(child, true);
  ASSERT_EQ(tree.NumParentPipes(), 2);
  EXPECT_EQ(tree.FindParentArrayIndex(2, 3), 1);  // the last slot moved in
  EXPECT_EQ(tree.FindParentArrayIndex(2, 2), 2);
  tree.BuildParentData(1, false);
  EXPECT_EQ(tree.NumParentPipes(), 0);
}

}  // namespace
}  // namespace korvi::testing
