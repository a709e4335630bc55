#include "output/driver/settings_blocks.h"

#include <cmath>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"
#include "common/text/numeric_utils.h"
#include "output/driver/general_page.h"
#include "output/driver/output_checks.h"
#include "platform/controls/lists.h"

namespace korvi {

namespace {

constexpr int32_t kSettingsGroup = 7;

std::string Num(double v) { return DoubleToText(v); }
std::string NumSingle(float v) { return SingleToText(v); }

int16_t GradientMethodValue(const std::vector<OptimizerControlParam>& table) {
  if (table.size() < 20) return 0;
  const double v = table[19].Value;
  if (v > 32767.0) return 32767;
  if (v < -32768.0) return -32768;
  return static_cast<int16_t>(std::lround(v));
}

void AddParams(ListBox& list, const std::vector<OptimizerControlParam>& table) {
  for (const OptimizerControlParam& p : table) list.AddItem(p.Name + "=" + Num(p.Value));
}

template <class I, class R>
void AddArrays(ListBox& list, const I& iprm, const R& rprm) {
  for (std::size_t i = 0; i < iprm.size(); ++i)
    list.AddItem("IPRM(" + std::to_string(i + 1) + ")=" + std::to_string(iprm[i]));
  for (std::size_t i = 0; i < rprm.size(); ++i) list.AddItem("RPRM(" + std::to_string(i + 1) + ")=" + Num(rprm[i]));
}

void Heading(ListBox& list, const std::string& text) {
  list.AddItem("");
  list.AddItem(text);
  list.AddItem("");
}

std::string CostText(double value, const SettingsBlockInputs& in) {
  double v = value;
  if (in.UnitStyle != 0) v /= std::pow(10.0, in.UnitStyle);
  std::string pattern = "#,##0";
  if (in.SubtotalNumDecimal > 0) pattern += "." + std::string(static_cast<std::size_t>(in.SubtotalNumDecimal), '0');
  return FormatNumberPattern(v, pattern);
}

}  // namespace

std::string GetOptimizerMethodName(int16_t method, bool defaultMark) {
  switch (method) {
    case 1: return defaultMark ? "Modified Method of Feasible Directions (Default)" : "Modified Method of Feasible Directions";
    case 2: return "Sequential Linear Programming";
    case 3: return "Sequential Quadratic Programming";
    case 4: return "Modern Penalty Method";
    case 5: return "Genetic Algorithm";
    case 6: return "Genetic Algorithm - Start Continuous MMFD";
    case 7: return "Genetic Algorithm - Start Continuous SQP";
    case 8: return "Genetic Algorithm - Start Continuous SLP";
    case 9: return "Genetic Algorithm - Start Continuous MPM";
    default: return {};
  }
}

std::string GetGradientMethodName(int16_t value, bool defaultMark) {
  if (value == 0) return defaultMark ? "Forward Difference (Default)" : "Forward Difference";
  if (value == -1) return "Central Difference";
  return {};
}

std::string GetJctOptimizationLevelName(int16_t level) {
  switch (level) {
    case 0: return "None";
    case 1: return "Dependent Design Case";
    case 2: return "Cost Report Only";
    case 3: return "Cost In Objective";
    case 4: return "Continous Optimization";
    case 5: return "Discrete Optimization";
    default: return "N/A";
  }
}

std::string GetObjectiveCategoryName(int32_t category) {
  switch (category) {
    case 10: return "Monetary Cost";
    case 11: return "Engineering Parameter";
    case 12: return "Non-Monetary Parameter";
    default: return {};
  }
}

std::string GetCostTypeName(int32_t id, bool mark) {
  switch (id) {
    case 1: return mark ? "Material (NR)" : "Material";
    case 2: return mark ? "Installation (NR)" : "Installation";
    case 3: return mark ? "Maintenance (R)" : "Maintenance";
    case 4: return mark ? "Downtime Revenue Loss (R)" : "Downtime Revenue Loss";
    case 9: return mark ? "Operation (R)" : "Operation";
    case 11: return "Flow Volume";
    case 12: return "Pipe Inner Surface Area";
    case 13: return "Pipe Weight";
    case 14: return "Pipe and Fluid Weight";
    default: return {};
  }
}

std::string GetGlobalMultiplierHeader(int16_t position) {
  switch (position) {
    case 1: return "Pipe Material Multiplier";
    case 2: return "Pipe Installation Multiplier";
    case 3: return "Pipe Maintenance Multiplier";
    case 4: return "Jct Material Multiplier";
    case 5: return "Jct Installation Multiplier";
    case 6: return "Jct Maintenance Multiplier";
    case 8: return "Fitting Loss Material Multiplier";
    case 9: return "Fitting Loss Installation Multiplier";
    case 10: return "Fitting Loss Maintenance Multiplier";
    default: return {};
  }
}

void AddOptimizationSettingsLines(const GeneralPage& page, ListBox& list, const SettingsBlockInputs& in, bool gsc) {
  auto t = [&](std::string_view s) { return page.Text(kSettingsGroup, s); };
  list.AddItem("");
  if (gsc) {
    list.AddItem(t("Perturbation Derivative Method") + " = " +
                 t(GetGradientMethodName(GradientMethodValue(in.GscGradientInfo), false)));
    list.AddItem(t("Number of Design Variables") + " = " + std::to_string(in.NumDesignVariables));
    return;
  }
  list.AddItem(t("Optimization Type") + " = " + GetJctOptimizationLevelName(in.OptimizationLevel));
  if (in.OptimizationLevel < 4) return;
  list.AddItem(t("Optimization Method") + " = " + t(GetOptimizerMethodName(in.Method, false)));
  list.AddItem(t("Perturbation Derivative Method") + " = " +
               t(GetGradientMethodName(GradientMethodValue(in.GradientInfo), false)));
  list.AddItem(t("Objective") + " = " + (in.MinMaxFlag != 0 ? t("Maximize") : t("Minimize")) + " " +
               t(GetObjectiveCategoryName(in.ObjectiveCategory)));
  for (int32_t id : in.ObjectiveCostTypes) list.AddItem(std::string(10, ' ') + t(GetCostTypeName(id, false)));
  if (in.SystemLife > 0.0f && IsSpecified(in.SystemLifeUnits))
    list.AddItem(t("System Life") + " = " + NumSingle(in.SystemLife) + " " + in.SystemLifeUnits);
  if (in.InterestRate > 0.0f)
    list.AddItem(t("Interest Rate") + " = " + NumSingle(in.InterestRate) + " " + t("percent per") + " " +
                 in.RatePeriodUnits);
  if (in.InflationRate > 0.0f)
    list.AddItem(t("Inflation Rate") + " = " + NumSingle(in.InflationRate) + " " + t("percent per") + " " +
                 in.RatePeriodUnits);
  list.AddItem(t("Number of Design Variables") + " = " + std::to_string(in.NumDesignVariables));
  list.AddItem(t("Number of Constraints") + " = " + std::to_string(in.NumConstraints));
}

void AddOptimizerControlDetails(ListBox& list, const SettingsBlockInputs& in, bool gsc) {
  if (gsc) {
    Heading(list, "GSC Search Details - Gradient Control Parameters");
    AddParams(list, in.GscGradientInfo);
    Heading(list, "Actual Parameters Used for GSC Search");
    AddArrays(list, in.ContinuousIPRMUsed, in.ContinuousRPRMUsed);
    return;
  }
  if (in.Method != 5) {
    Heading(list, "Optimization Details - Gradient Control Parameters");
    AddParams(list, in.GradientInfo);
  }
  if (in.Method >= 6 && in.Method <= 9) {
    Heading(list, "Optimization Details - Genetic Algorithm  Control Parameters");
    list.AddItem("Actual Population Size Used = " + std::to_string(in.PopulationSizeUsed));
    AddParams(list, in.GeneticInfo);
  }
  if (in.Method != 5) {
    Heading(list, "Actual Parameters Used for Continuous Optimization");
    AddArrays(list, in.ContinuousIPRMUsed, in.ContinuousRPRMUsed);
  }
  if (in.OptimizationLevel == 5) {
    Heading(list, "Actual Parameters Used for Discrete Optimization");
    AddArrays(list, in.DiscreteIPRMUsed, in.DiscreteRPRMUsed);
  }
}

void CheckMaxInitialCostConstraint(GeneralPage& page, const SettingsBlockInputs& in) {
  if (in.MaxInitialCost < 0.0f || in.ObjectiveCategory != 10) return;
  const double factor = in.DollarsToMonetaryFactor ? in.DollarsToMonetaryFactor(in.MaxInitialCostUnits) : 1.0;
  const float cost = static_cast<float>(factor * in.InitialDesignCost);
  if (!(cost > in.MaxInitialCost)) return;
  const std::string& unit = in.MaxInitialCostUnits;
  const std::string line = "***" + page.Text(textgroup::Words, warningword::Critical) + "*** " +
                           page.Text(0, "Constraint Violated") + ": " + page.Text(0, "Maximum Initial Cost") + " -- " +
                           page.Text(0, "Cost") + " = " + CostText(cost, in) + " " + unit + "  " + " (" +
                           page.Text(textgroup::Words, "Constraint") + " = " + CostText(in.MaxInitialCost, in) + " " +
                           unit + ")";
  page.AddWarningText(line, warninglevel::Critical);
}

void AddCostDatabaseLines(const GeneralPage& page, ListBox& list, const SettingsBlockInputs& in) {
  if (in.CostLevel == 0) return;
  auto t = [&](std::string_view s) { return page.Text(kSettingsGroup, s); };
  if (in.EnergyCostSource == 1) {
    list.AddItem("");
    list.AddItem(t("Fixed Energy Cost") + " = " + NumSingle(in.EnergyCost) + " " + in.EnergyCostUnits + " " +
                 t("per") + " " + in.EnergyCostPerUnits);
  }
  std::vector<CostItemSource> used;
  auto meet = [&](const CostItemSource& item, bool junction) {
    const std::string key = UpperCase1252(item.CostDBDesc);
    if (junction && key == "FIXED ENERGY COST") return;
    for (const CostItemSource& u : used)
      if (UpperCase1252(u.CostDBDesc) == key) return;
    used.push_back(item);
  };
  for (const CostItemSource& item : in.PipeCostItems) meet(item, false);
  for (const CostItemSource& item : in.JunctionCostItems) meet(item, true);
  list.AddItem("");
  list.AddItem(t("The following cost databases were used") + ":");
  const std::string ten(10, ' '), fifteen(15, ' ');
  for (const CostItemSource& db : used) {
    if (db.CostDBIndex < 1) {
      list.AddItem(ten + db.CostDBDesc);
      continue;
    }
    list.AddItem(ten + db.CostDBDesc + "    (" + db.CostFileName + ")");
    const CostDatabaseInfo* info = in.Database ? in.Database(db.CostDBIndex) : nullptr;
    if (info == nullptr || info->DBCategory == 5) continue;
    for (int16_t m = 1; m <= 10; ++m) {
      const float v = info->UserCostMultiplier[static_cast<std::size_t>(m - 1)];
      if (v != 1.0f) list.AddItem(fifteen + GetGlobalMultiplierHeader(m) + " = " + NumSingle(v));
    }
    if (info->PumpPowerScaleTableFlag == 1)
      list.AddItem(fifteen + "Pump power scale tables set to use the next higher cost (discrete costs).");
    if (info->ControlValveCvScaleTableFlag == 1)
      list.AddItem(fifteen + "Control valve CV scale tables set to use the next higher cost (discrete costs).");
  }
}

void CheckSystemLifeAgainstRunTime(OutputCheckContext& ctx, const SettingsBlockInputs& in) {
  if (in.CostLevel == 0 || ctx.AnalysisType != 0) return;
  auto hours = [&](const std::string& unit) {
    return in.TimeLongToHoursFactor ? in.TimeLongToHoursFactor(unit) : 1.0;
  };
  const double life = static_cast<double>(in.SystemLife) * hours(in.SystemLifeUnits);
  const double run = static_cast<double>(in.TimeStep) * ctx.Transient.StepCount * hours(in.TimeStepUnits);
  if (AreValuesClose(life, run, 0.99999)) return;
  GeneralPage& page = *ctx.Page;
  GeneralPage::AddSeparator(page.WarningsList());
  page.AddWarning(warninglevel::Caution, warningword::Caution,
                  "System Life specified in Cost Settings is different from the XTS time.", {}, {}, textgroup::Words);
}

}  // namespace korvi
