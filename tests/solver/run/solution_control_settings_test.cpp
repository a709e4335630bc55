// Solution control settings: application defaults, "[Solution Preferences]"
// reading rules, writing and reading back, and a child scenario's settings
// from its parent.

#include <gtest/gtest.h>

#include "solver/run/solution_control_settings.h"

namespace korvi {
namespace {

TEST(SolutionControlSettings, ApplicationDefaults) {
  SolutionControlSettings s;
  s.GSRelax = 0.7f;
  s.AutoRelax = true;
  LoadSolutionControlDefaults(s);
  EXPECT_EQ(s.Method, 5);
  EXPECT_FLOAT_EQ(s.Segments, 2.0f);
  EXPECT_FLOAT_EQ(s.MachSize, 0.01f);
  EXPECT_EQ(s.PresTolType, 1);
  EXPECT_EQ(s.FlowTolType, 1);
  EXPECT_EQ(s.EnthTolType, 1);
  EXPECT_EQ(s.ConsTolType, 1);
  EXPECT_FLOAT_EQ(s.PresRelTol, 0.0001f);
  EXPECT_TRUE(s.Exhaustive);
  EXPECT_EQ(s.RelaxationType, 0);
  EXPECT_EQ(s.MaximumIterations, 1000000);
  EXPECT_EQ(s.MaximumLocalIterations, 500);
  EXPECT_EQ(s.MaxLocalIterationRetries, 3);
  EXPECT_FLOAT_EQ(s.LocalIterationTolerance, 50.0f);
  EXPECT_EQ(s.NumInternalSectionsSimplied, 10);
  EXPECT_EQ(s.AutoDetect, 100);
  EXPECT_EQ(s.SolverNonProgress, 200);
  EXPECT_FLOAT_EQ(s.TempLimitUpper, -10000.0f);
  EXPECT_TRUE(s.EnergyBalance && s.FlowBalance && s.ConcentrationBalance);
  EXPECT_EQ(s.KeepIterationHistory, 0);
  EXPECT_EQ(s.MatrixMethod, 0);
  // Not touched by the defaults.
  EXPECT_FLOAT_EQ(s.GSRelax, 0.7f);
  EXPECT_TRUE(s.AutoRelax);
}

TEST(SolutionControlSettings, ReadingRules) {
  SolutionControlSettings s;
  LoadSolutionControlDefaults(s);
  ASSERT_TRUE(ReadSolutionPreferenceKeys({"Method= 9", "Segments= 0.5", "Segment Units= None"}, s));
  EXPECT_EQ(s.Method, 5);
  EXPECT_FLOAT_EQ(s.Segments, 2.0f);

  ASSERT_TRUE(ReadSolutionPreferenceKeys({"segments= 0.5", "SEGMENT UNITS= feet"}, s));
  EXPECT_FLOAT_EQ(s.Segments, 0.5f);
  EXPECT_EQ(s.SegmentUnits, "feet");

  ASSERT_TRUE(ReadSolutionPreferenceKeys({"UseLumpedMethodToInitialize= True", "Method= 6"}, s));
  EXPECT_FALSE(s.UseLumpedMethodToInitialize);
  EXPECT_EQ(s.Method, 6);

  s.GSRelax = 0.25f;
  ASSERT_TRUE(ReadSolutionPreferenceKeys({"PresRelTol= 0.001"}, s));
  EXPECT_FLOAT_EQ(s.GSRelax, 0.25f);
  EXPECT_FLOAT_EQ(s.PresRelTol, 0.001f);
}

TEST(SolutionControlSettings, UnreadablePairEndsReadingExceptConcentration) {
  SolutionControlSettings s;
  LoadSolutionControlDefaults(s);
  ASSERT_TRUE(ReadSolutionPreferenceKeys({"ConsAbsTol= abc", "ConsRelTol= 0.01"}, s));
  EXPECT_EQ(s.ConsAbsTolUnits, "Percent");
  EXPECT_FLOAT_EQ(s.ConsRelTol, 0.01f);

  std::string problem;
  EXPECT_FALSE(ReadSolutionPreferenceKeys({"EnthAbsTol= 2", "EnthRelTol= 0.5", "FlowRelTol= 0.5"}, s, &problem));
  EXPECT_EQ(problem, "Can't determine value and units for EnthAbsTol");
  EXPECT_FLOAT_EQ(s.EnthRelTol, 0.0001f);  // a later key: unchanged
}

TEST(SolutionControlSettings, WriteAndReadBackEqual) {
  SolutionControlSettings a;
  LoadSolutionControlDefaults(a);
  a.Method = 3;
  a.Segments = 12.5f;
  a.SegmentUnits = "meters";
  a.PresTolType = 3;
  a.PresAbsTol = 0.001f;
  a.PresAbsTolUnits = "psia";
  a.TempLimitUpper = 500.0f;
  a.TempLimitUnits = "deg. F";
  a.AutoRelax = true;
  a.GSRelax = 1.5f;
  a.UsePipeIsothermal = true;
  const std::vector<std::string> lines = WriteSolutionPreferenceKeys(a);
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[0], "PresTolType= 3");
  EXPECT_EQ(lines[2], "PresAbsTol= 0.001,psia");
  EXPECT_EQ(lines[44].rfind("SolverNonProgress= ", 0), 0u);
  SolutionControlSettings b;
  ASSERT_TRUE(ReadSolutionPreferenceKeys(lines, b));
  EXPECT_EQ(a, b);
}

TEST(SolutionControlSettings, ChildInheritsParentAndStoresOnlyDifferences) {
  SolutionControlSettings base;
  LoadSolutionControlDefaults(base);
  base.Method = 3;
  base.MaximumIterations = 5000;
  SolutionControlSettings defaults;
  LoadSolutionControlDefaults(defaults);
  const std::vector<std::string> baseLines = SolutionControlDeltaLines(base, defaults, true);
  EXPECT_EQ(baseLines.size(), 45u);

  const SolutionControlSettings parent = BuildParentSolutionControl({"FlowRelTol= 0.01"}, {baseLines});
  EXPECT_EQ(parent.Method, 3);
  EXPECT_EQ(parent.MaximumIterations, 5000);

  SolutionControlSettings child = parent;
  child.PresRelTol = 0.002f;
  EXPECT_EQ(SolutionControlDeltaLines(child, parent, false), (std::vector<std::string>{"PresRelTol= 0.002"}));

  SetSettingsSameAsParent(child, parent, SolutionControlGroup::Tolerances);
  EXPECT_EQ(child, parent);
  child.LocalIterationTolerance = 2.0f;
  child.AutoDetect = 7;
  SetSettingsSameAsParent(child, parent, SolutionControlGroup::MaximumIterations);
  EXPECT_EQ(child.AutoDetect, parent.AutoDetect);
  EXPECT_FLOAT_EQ(child.LocalIterationTolerance, 2.0f);
  child.ConcentrationBalance = !parent.ConcentrationBalance;
  SetSettingsSameAsParent(child, parent, SolutionControlGroup::All);
  EXPECT_NE(child.ConcentrationBalance, parent.ConcentrationBalance);
  EXPECT_FLOAT_EQ(child.LocalIterationTolerance, parent.LocalIterationTolerance);
}

}  // namespace
}  // namespace korvi
