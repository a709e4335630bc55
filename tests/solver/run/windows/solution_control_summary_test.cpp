// The settings summary of the run window: tolerance labels for each
// criterion, the method and relaxation texts and the optimization heading.

#include <gtest/gtest.h>

#include "solver/run/windows/solution_control_summary.h"

namespace korvi {
namespace {

const std::string kIndent(15, ' ');

TEST(SolutionControlSummary, ToleranceNumbersUseTheSummaryPattern) {
  EXPECT_EQ(FormatSummaryTolerance(0.0001f), "1.0E-04");
  EXPECT_EQ(FormatSummaryTolerance(0.00012345f), "1.2345E-04");
  EXPECT_EQ(FormatSummaryTolerance(0.1f), "1.0E-01");
}

TEST(SolutionControlSummary, DefaultSettingsDescribeRelativeCriteria) {
  SolutionControlSettings s;
  LoadSolutionControlDefaults(s);
  SolutionSummaryInputs in;
  in.PreferredFlowUnit = "lbm/sec";
  in.MaximumIterations = 1000000;
  const SolutionSummaryTexts t = BuildSolutionControlSummary(s, in);
  EXPECT_EQ(*t.Flow, "Mass Flow Rate: 1.0E-04 Relative Change\r\n" + kIndent + "Not used (Absolute Change lbm/sec)");
  EXPECT_EQ(*t.Concentration, "Concentration: 1.0E-04 Relative Change\r\n" + kIndent + "Not Used (Absolute Change)");
  EXPECT_EQ(t.Relaxation, "Automatic");
  EXPECT_EQ(t.MaxIter, "1000000");
  EXPECT_EQ(*t.Solution, "Length March with Mach # Limit - Length Increment = 2, Mach Limit = 0.01");
  EXPECT_EQ(t.OptimizationHeading, "Optimizer Calls To Solver:");
  EXPECT_FALSE(t.OptIterText.has_value());
  EXPECT_FALSE(t.ShowOptimizationLabels);
}

TEST(SolutionControlSummary, MixedCriteria) {
  struct Case {
    int16_t type;
    const char* expected;
  } cases[] = {{0, "Pressure: 1.0E-01 psia Absolute Change\r\n               Not used (Relative Change)"},
               {1, "Pressure: 1.0E-04 Relative Change\r\n               Not used (Absolute Change psia)"},
               {2, "Pressure: 1.0E-01 psia Absolute Change\r\n               OR 1.0E-04 Relative Change"},
               {3, "Pressure: 1.0E-01 psia Absolute Change\r\n               AND 1.0E-04 Relative Change"}};
  for (const Case& c : cases)
    EXPECT_EQ(*ToleranceSummaryText("Pressure: ", c.type, 0.1f, "psia", 0.0001f, "psia"), c.expected) << c.type;
  EXPECT_FALSE(ToleranceSummaryText("Pressure: ", 4, 0.1f, "psia", 0.0001f, "psia").has_value());
}

TEST(SolutionControlSummary, MethodsRelaxationAndOptimization) {
  SolutionControlSettings s;
  LoadSolutionControlDefaults(s);
  SolutionSummaryInputs in;
  s.Method = 3;
  EXPECT_EQ(*BuildSolutionControlSummary(s, in).Solution, "Length March - Increment = 2");
  s.Segments = 10;
  s.SegmentUnits = "feet";
  in.LengthStepFeet = 10;
  EXPECT_EQ(*BuildSolutionControlSummary(s, in).Solution, "Length March - Increment = 10 feet");
  s.Method = 7;
  s.IsothermalTemp = 70;
  s.IsothermalTempUnits = "deg. F ";
  EXPECT_EQ(*BuildSolutionControlSummary(s, in).Solution, "Lumped Isothermal - Temperature = 70 deg. F");
  s.RelaxationType = 1;
  in.SolverFlowRelaxation = 0.5f;
  in.SolverPresRelaxation = 1;
  EXPECT_EQ(BuildSolutionControlSummary(s, in).Relaxation, "Flow Rate = 0.5, Pressure = 1");

  in.OptimizationLevel = 4;
  in.ObjectiveCategory = 10;
  in.CostDisplayUnits = "$";
  in.OptimizerMethodName = "Genetic Algorithm";
  in.GeneticMethod = true;
  in.GeneticPopulation = 50;
  in.GeneticGenerations = 100;
  in.ObjectiveCostTypeNames = {"Material", "Installation"};
  SolutionSummaryTexts t = BuildSolutionControlSummary(s, in);
  EXPECT_EQ(t.OptimizationHeading, "Optimizer Calls To Solver: (Objective Cost Units - $)");
  EXPECT_EQ(t.OptMethod, "Genetic Algorithm - Population = 50, Generations = 100");
  EXPECT_EQ(t.OptObj, "Continuous - Objective Costs Include: Material, Installation");
  in.GeneticUnimprovedGenerations = 10;
  EXPECT_EQ(BuildSolutionControlSummary(s, in).OptMethod, "Genetic Algorithm - Population = 50");
  in.GoalSeekOn = true;
  t = BuildSolutionControlSummary(s, in);
  EXPECT_EQ(t.OptimizationHeading, "GSC Calls To Solver:");
  EXPECT_EQ(*t.OptIterText, "1");
  EXPECT_FALSE(t.TouchOptimizationLabels);
}

}  // namespace
}  // namespace korvi
