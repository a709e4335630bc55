#include "scenarios/store/records.h"

namespace korvi {

bool operator==(const TransientControlRecord& a, const TransientControlRecord& b) {
  return a.StartTime == b.StartTime && a.StopTime == b.StopTime && a.TimeStep == b.TimeStep &&
         a.TimeUnits == b.TimeUnits && a.TimeStepUnits == b.TimeStepUnits &&
         a.StartTimeInternal == b.StartTimeInternal && a.StopTimeInternal == b.StopTimeInternal &&
         a.TimeStepInternal == b.TimeStepInternal && a.Frequency == b.Frequency && a.TotalSteps == b.TotalSteps &&
         a.DifferenceMethod == b.DifferenceMethod && a.RelativeTolerance == b.RelativeTolerance &&
         a.AbsoluteTolerance == b.AbsoluteTolerance && a.AbsoluteToleranceUnits == b.AbsoluteToleranceUnits &&
         a.MaxIterations == b.MaxIterations && a.Relaxation == b.Relaxation;
}

void LoadSolutionControlDefaults(SolutionControlRecord& r, int16_t pressureKindCode, int16_t flowKindCode) {
  r.MatrixMethod = 0;
  r.AutoDetect = 100;
  r.Method = 5;
  r.MachSize = 0.01f;
  r.Segments = 2.0f;
  r.SegmentUnits = "None";
  r.IsothermalTemp = 0.0f;
  r.IsothermalTempUnits = "None";
  r.UsePipeIsothermal = false;
  r.UseLumpedMethodToInitialize = false;
  r.PresTolType = r.FlowTolType = r.EnthTolType = r.ConsTolType = 1;
  r.PresAbsTolType = pressureKindCode;
  r.FlowAbsTolType = flowKindCode;
  r.PresAbsTolUnits = r.FlowAbsTolUnits = r.EnthAbsTolUnits = r.ConsAbsTolUnits = "None";
  r.PresRelTol = r.FlowRelTol = r.EnthRelTol = r.ConsRelTol = 0.0001f;
  r.Exhaustive = true;
  r.RelaxationType = 0;
  r.FlowRelaxation = r.PresRelaxation = r.ResistRelaxation = 1.0f;
  r.MaximumIterations = 1000000;
  r.MaximumLocalIterations = 500;
  r.SolverNonProgress = 200;
  r.MaxLocalIterationRetries = 3;
  r.NumInternalSectionsSimplied = 10;
  r.LocalIterationTolerance = 50.0f;
  r.TempLimitUpper = r.TempLimitLower = r.PresLimitUpper = r.PresLimitLower = -10000.0f;
  r.TempLimitUnits = r.PresLimitUnits = "None";
  r.EnergyBalance = r.FlowBalance = r.ConcentrationBalance = true;
  r.KeepIterationHistory = 0;
}

void LoadSystemPropertiesDefaults(SystemPropertiesRecord& r) { r = SystemPropertiesRecord{}; }

void SetDefaultCostSettings(CostSettingsRecord& r) {
  r.CostLevel = 0;
  r.CostDataType = 10;
  r.NumberOfCostTypes = 0;
  r.SystemLifeUnits = "None";
  r.InterestRate = 0.0f;
  r.InflationRate = 0.0f;
  r.RateUnits = "years";
  r.MaxInitialCost = -1.0f;
  r.MaxInitialCostUnits = "None";
  r.EnergyCostSource = 1;
  r.EnergyCost = 0.0f;
  r.EnergyCostUnits = "None";
  r.EnergyCostPerUnits = "None";
  r.WarnPipeSubCosts = true;
  r.CostOutputUnits = "None";
}

namespace {

struct EntryDef {
  const char* name;
  int16_t kind;
  int16_t target;
};

const EntryDef kGradient[24] = {
    {"Maximum Iterations", 0, 3},
    {"Consecutive Iterations for Convergence", 0, 4},
    {"Maximum Sub-Problem Iterations", 0, 8},
    {"Consecutive Sub-Problem Iterations for Convergence", 0, 9},
    {"Active Constraint Tolerance", 1, 1},
    {"Violated Constraint Tolerance", 1, 2},
    {"Absolute Objective Convergence", 1, 3},
    {"Relative Objective Convergence", 1, 4},
    {"Relative Finite Difference Step Size", 1, 9},
    {"Absolute Finite Difference Step Size", 1, 10},
    {"Initial Penalty Multiplier", 1, 14},
    {"Penalty Parameter Multiplier", 1, 15},
    {"Maximum Design Variables for Branch and Bound", 2, 1},
    {"Discretes Around Penalty Method Continuous", 2, 7},
    {"Additional Constraint Scale Factor", 3, 2},
    {"Additional Constraint Tolerance Scale Factor", 3, 3},
    {"Desired Objective Scaled Value", 3, 4},
    {"Print Formatted Debug File", 2, 5},
    {"Print Text Debug File", 2, 6},
    {"Gradient Method", 0, 1},
    {"Desired Design Variable Scaled Values", 3, 8},
    {"", 3, 9},
    {"", 3, 10},
    {"Weighting Factors for Goals", 2, 11},
};

const EntryDef kGenetic[12] = {
    {"Automatic Population Multiplier", 2, 3},
    {"Initial Population Size", 0, 1},
    {"Number of Generations", 0, 2},
    {"Random Number Seed", 0, 3},
    {"Consecutive Unimproved Generations Convergence", 2, 1},
    {"Number of Discrete Sizes Above Continuous Optimum", 2, 2},
    {"Crossover Rate", 1, 3},
    {"Violated Constraint Tolerance", 1, 2},
    {"Mutation Rate", 1, 4},
    {"Penalty Factor", 1, 5},
    {"Bonus Factor", 1, 6},
    {"Print Text Debug File", 2, 4},
};

const double kGradientValues[24] = {100, 3,      50,    3,     -0.03, 0.003, 0.0001, 0.001, 0.001, 0.0001, 0.01, 5,
                                    10,  1,      1,     1,     1000,  0,     0,      0,     1,     0,      0,    0};
const double kGeneticValues[12] = {3, 100, 100, 123, 10, 2, 0.95, 0.003, 0.1, 1000000, 0.001, 0};

}  // namespace

void SetDefaultOptimizationControl(OptimizationControlRecord& r, bool keepSettings, bool secondSet, bool goalSeek) {
  r.NumGradientInfo = 24;
  r.GradientInfo.assign(25, OptParamEntry{});
  for (int i = 1; i <= 24; ++i) {
    OptParamEntry& e = r.GradientInfo[static_cast<std::size_t>(i)];
    e.ParamName = kGradient[i - 1].name;
    e.ParamKind = kGradient[i - 1].kind;
    e.TargetIndex = kGradient[i - 1].target;
    e.ParamValue = kGradientValues[i - 1];
  }
  r.NumGeneticInfo = 12;
  r.GeneticInfo.assign(13, OptParamEntry{});
  for (int i = 1; i <= 12; ++i) {
    OptParamEntry& e = r.GeneticInfo[static_cast<std::size_t>(i)];
    e.ParamName = kGenetic[i - 1].name;
    e.ParamKind = kGenetic[i - 1].kind;
    e.TargetIndex = kGenetic[i - 1].target;
    e.ParamValue = kGeneticValues[i - 1];
  }
  r.GeneralStrategy = 0;
  r.Method = 1;
  if (!keepSettings) {
    r.OptimizationLevel = 0;
    r.MinMaxFlag = 0;
    r.ObjectiveCategory = 10;
    r.NumberOfObjectiveCostTypes = 0;
    r.DependentDesign = 0;
  }
  if (secondSet) {
    r.GradientInfo[2].ParamValue = 2;
    r.GradientInfo[4].ParamValue = 2;
    r.GradientInfo[7].ParamValue = 0.0001;
    r.GradientInfo[11].ParamValue = 1;
  }
  if (goalSeek) {
    r.GradientInfo[7].ParamValue = 1e-6;
    r.GradientInfo[8].ParamValue = 1e-5;
    r.GradientInfo[20].ParamValue = -1;
  }
}

}  // namespace korvi
