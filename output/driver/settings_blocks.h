#pragma once
//! \file
//! The optimization, goal seek and control and cost blocks of the General
//! section: how a run with costs, optimization or goal seek and control was
//! set up, the detailed optimizer controls, the cost databases behind the
//! costs, the initial cost constraint and the system life caution.
//!
//! They read the optimization and cost settings and the values the
//! optimization engine and the cost model leave after a run, handed over in
//! SettingsBlockInputs by the program once those parts exist.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvi {

class GeneralPage;
class ListBox;
struct OutputCheckContext;

//! One entry of an optimizer parameter table.
struct OptimizerControlParam {
  int16_t TargetIndex = 0;
  //! 0 integer parameter, 1 real, 2 own setting of integer kind, 3 of real kind.
  int16_t Kind = 0;
  double Value = 0.0;
  std::string Name;
};

//! A cost database a cost item was taken from.
struct CostItemSource {
  std::string CostDBDesc;
  std::string CostFileName;
  //! Position among the connected databases; below 1 when not connected.
  int16_t CostDBIndex = 0;
};

//! What the blocks read of a connected database.
struct CostDatabaseInfo {
  //! 5 an energy cost database.
  int16_t DBCategory = 0;
  //! The ten user cost multipliers (1 no change).
  std::array<float, 10> UserCostMultiplier{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  //! Scale table flags 3 (pump power) and 4 (control valve Cv); 1: next higher cost.
  int16_t PumpPowerScaleTableFlag = 0;
  int16_t ControlValveCvScaleTableFlag = 0;
};

struct SettingsBlockInputs {
  // ---- optimizer settings
  int16_t OptimizationLevel = 0;
  int16_t Method = 1;
  int16_t MinMaxFlag = 0;
  int32_t ObjectiveCategory = 10;
  std::vector<int32_t> ObjectiveCostTypes;
  std::vector<OptimizerControlParam> GradientInfo;
  std::vector<OptimizerControlParam> GeneticInfo;
  //! The goal seek and control search's gradient table.
  std::vector<OptimizerControlParam> GscGradientInfo;
  int32_t NumDesignVariables = 0;
  int32_t NumConstraints = 0;
  int32_t PopulationSizeUsed = 0;
  std::array<int32_t, 20> ContinuousIPRMUsed{};
  std::array<double, 20> ContinuousRPRMUsed{};
  std::array<int32_t, 20> DiscreteIPRMUsed{};
  std::array<double, 20> DiscreteRPRMUsed{};

  // ---- cost settings
  int16_t CostLevel = 0;
  float SystemLife = 0.0f;
  std::string SystemLifeUnits = "None";
  float InterestRate = 0.0f;
  float InflationRate = 0.0f;
  std::string RatePeriodUnits = "years";
  float MaxInitialCost = -1.0f;
  std::string MaxInitialCostUnits = "U.S. Dollars";
  //! Material plus installation cost of the design, U.S. dollars.
  double InitialDesignCost = 0.0;
  //! Cost report: power of ten costs are divided by, and subtotal decimals.
  int16_t UnitStyle = 0;
  int16_t SubtotalNumDecimal = 0;
  int16_t EnergyCostSource = 0;
  float EnergyCost = 0.0f;
  std::string EnergyCostUnits = "U.S. Dollars";
  std::string EnergyCostPerUnits;
  //! Cost items of the unique pipes, then of the junctions, in order.
  std::vector<CostItemSource> PipeCostItems;
  std::vector<CostItemSource> JunctionCostItems;
  //! The connected database at a position; null for none.
  std::function<const CostDatabaseInfo*(int16_t position)> Database;

  //! Unit factors (empty: 1).
  std::function<double(const std::string& unit)> DollarsToMonetaryFactor;
  std::function<double(const std::string& unit)> TimeLongToHoursFactor;
  //! The extended-time step length and its unit as the user gave them.
  float TimeStep = 0.0f;
  std::string TimeStepUnits = "seconds";
};

//! Names of the optimization engine's and cost model's codes.
std::string GetOptimizerMethodName(int16_t method, bool defaultMark);
std::string GetGradientMethodName(int16_t value, bool defaultMark);
std::string GetJctOptimizationLevelName(int16_t level);
std::string GetObjectiveCategoryName(int32_t category);
std::string GetCostTypeName(int32_t id, bool mark);
std::string GetGlobalMultiplierHeader(int16_t position);

//! The settings block (goal seek and control when \p gsc).
void AddOptimizationSettingsLines(const GeneralPage& page, ListBox& list, const SettingsBlockInputs& in, bool gsc);
//! The optimizer's parameter tables and the arrays it used.
void AddOptimizerControlDetails(ListBox& list, const SettingsBlockInputs& in, bool gsc);
//! A CRITICAL WARNING when a cost-only run's initial cost exceeds the limit.
void CheckMaxInitialCostConstraint(GeneralPage& page, const SettingsBlockInputs& in);
//! The fixed energy cost and the cost databases used.
void AddCostDatabaseLines(const GeneralPage& page, ListBox& list, const SettingsBlockInputs& in);
//! A CAUTION when an extended-time run's simulated time is not the system life.
void CheckSystemLifeAgainstRunTime(OutputCheckContext& ctx, const SettingsBlockInputs& in);

}  // namespace korvi
