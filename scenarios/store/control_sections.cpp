// The extended-time control, optimization control, cost settings and goal
// seek and control sections.

#include <cmath>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

std::string JoinIds(const std::array<int32_t, 11>& ids, int16_t n) {
  std::string t;
  for (int16_t i = 1; i <= n && i <= 10; ++i) t += (i == 1 ? "" : ", ") + std::to_string(ids[static_cast<std::size_t>(i)]);
  return t;
}

bool IdsDiffer(const std::array<int32_t, 11>& a, const std::array<int32_t, 11>& b, int16_t n) {
  for (int16_t i = 1; i <= n && i <= 10; ++i)
    if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)]) return true;
  return false;
}

// Reads n ids; false when an index passes 10 or the list ends early.
bool ReadIds(const std::string& text, int16_t n, std::array<int32_t, 11>& ids) {
  int32_t pos = 1;
  for (int16_t i = 1; i <= n; ++i) {
    if (i > 10) return false;
    int16_t st = 0;
    int16_t v = static_cast<int16_t>(ids[static_cast<std::size_t>(i)]);
    GetNextIntegerField(text, pos, SepType::Comma, v, st);
    if (st == FieldStatus::OutOfText || st == FieldStatus::Error) return false;
    ids[static_cast<std::size_t>(i)] = v;
  }
  return true;
}

std::string JoinParams(const std::vector<OptParamEntry>& entries, int16_t n) {
  std::string t;
  for (int16_t i = 1; i <= n && static_cast<std::size_t>(i) < entries.size(); ++i)
    t += (i == 1 ? "" : ", ") + SectionDouble(entries[static_cast<std::size_t>(i)].ParamValue);
  return t;
}

bool ParamsDiffer(const std::vector<OptParamEntry>& a, const std::vector<OptParamEntry>& b, int16_t n) {
  for (int16_t i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double left = k < a.size() ? a[k].ParamValue : 0.0;
    const double right = k < b.size() ? b[k].ParamValue : 0.0;
    if (left != right) return true;
  }
  return false;
}

// Reads a parameter list by entry kind; false when an entry is beyond the
// table or (with \p listMustBeWhole) the list ends before the count.
bool ReadParams(const std::string& text, int32_t n, std::vector<OptParamEntry>& entries, bool storeWhatever,
                bool listMustBeWhole) {
  int32_t pos = 1;
  for (int32_t i = 1; i <= n; ++i) {
    if (static_cast<std::size_t>(i) >= entries.size()) return false;
    OptParamEntry& e = entries[static_cast<std::size_t>(i)];
    int16_t st = 0;
    if (e.ParamKind == 0 || e.ParamKind == 2) {
      int32_t v = static_cast<int32_t>(e.ParamValue);
      GetNextLongField(text, pos, SepType::Comma, v, st);
      if (st == FieldStatus::Read || storeWhatever) e.ParamValue = v;
    } else if (e.ParamKind == 1 || e.ParamKind == 3) {
      double v = e.ParamValue;
      GetNextDoubleField(text, pos, SepType::Comma, v, st);
      if (st == FieldStatus::Read || storeWhatever) e.ParamValue = v;
    } else {
      continue;
    }
    if (listMustBeWhole && st == FieldStatus::OutOfText) return false;
  }
  return true;
}

int16_t NearestInteger(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

std::string IdList(const std::vector<int32_t>& ids) {
  std::string t = std::to_string(ids.size()) + ",";
  for (std::size_t i = 0; i < ids.size(); ++i) t += (i == 0 ? "" : ",") + std::to_string(ids[i]);
  return t;
}

void ReadIdList(const std::string& text, std::vector<int32_t>& ids) {
  int32_t pos = 1;
  int16_t st = 0;
  int32_t n = 0;
  GetNextLongField(text, pos, SepType::Comma, n, st);
  if (st != FieldStatus::Read) return;
  for (int32_t i = 1; i <= n; ++i) {
    int32_t id = 0;
    GetNextLongField(text, pos, SepType::Comma, id, st);
    if (st != FieldStatus::Read) break;
    if (id > 0) ids.push_back(id);
  }
}

using TR = TransientControlRecord;

const SectionTable<TR>& TransientTable() {
  static const SectionTable<TR> table = [] {
    SectionTable<TR> t;
    t.Number("StartTime", &TR::StartTime)
        .Number("StopTime", &TR::StopTime)
        .Number("TimeStep", &TR::TimeStep)
        .Text("TimeUnits", &TR::TimeUnits)
        .Text("TimeStepUnits", &TR::TimeStepUnits);
    // (The seconds are worked out here, between the units and the frequency.)
    t.AddRule([](TR&) {})
        .Integer("Frequency", &TR::Frequency)
        .Integer("TotalSteps", &TR::TotalSteps)
        .Integer("DifferenceMethod", &TR::DifferenceMethod)
        .Number("RelativeTolerance", &TR::RelativeTolerance)
        .Number("AbsoluteTolerance", &TR::AbsoluteTolerance)
        .Text("AbsoluteToleranceUnits", &TR::AbsoluteToleranceUnits)
        .Integer("MaxIterations", &TR::MaxIterations)
        .Number("Relaxation", &TR::Relaxation);
    return t;
  }();
  return table;
}

}  // namespace

// ================================================================ extended time

void ScenarioStore::UpdateCurrentScenarioTransientControl(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::Transient), FullCapture(ForceFullBuild, true));
  TransientTable().Capture(ScenarioTransientControl, ParentTransientControl, cap);
}

bool ScenarioStore::ApplyTransientSection(int16_t scenarioIndex, TransientControlRecord& record,
                                          std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::Transient);
  if (section == nullptr) return true;
  SectionLookup lookup(*section);
  for (const auto& key : TransientTable().Keys()) {
    if (key.Name.empty()) {
      record.StartTimeInternal = record.StartTime * SecondsFactor(record.TimeUnits);
      record.StopTimeInternal = record.StopTime * SecondsFactor(record.TimeUnits);
      record.TimeStepInternal = record.TimeStep * SecondsFactor(record.TimeStepUnits);
      continue;
    }
    if (!TransientTable().ApplyKey(key, lookup, record, message)) return false;
  }
  message.clear();
  return true;
}

// ================================================================ optimization control

void ScenarioStore::UpdateCurrentScenarioOptCtrl(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::OptControl), FullCapture(ForceFullBuild));
  const OptimizationControlRecord& s = ScenarioOptControl;
  const OptimizationControlRecord& p = ParentOptControl;
  if (cap.AppendIf(s.OptimizationLevel != p.OptimizationLevel, "OptimizationLevel", std::to_string(s.OptimizationLevel)))
    cap.SetFull();
  if (s.OptimizationLevel <= 0) return;
  cap.AppendIf(s.GeneralStrategy != p.GeneralStrategy, "GeneralStrategy", std::to_string(s.GeneralStrategy));
  cap.AppendIf(s.Method != p.Method, "Method", std::to_string(s.Method));
  cap.AppendIf(s.MinMaxFlag != p.MinMaxFlag, "MinMaxFlag", std::to_string(s.MinMaxFlag));
  cap.AppendIf(s.ObjectiveCategory != p.ObjectiveCategory, "ObjectiveCategory", std::to_string(s.ObjectiveCategory));
  if (cap.AppendIf(s.NumberOfObjectiveCostTypes != p.NumberOfObjectiveCostTypes, "NumberOfObjectiveCostTypes",
                   std::to_string(s.NumberOfObjectiveCostTypes)))
    cap.Append("ObjectiveCostTypes", JoinIds(s.ObjectiveCostTypes, s.NumberOfObjectiveCostTypes));
  else if (IdsDiffer(s.ObjectiveCostTypes, p.ObjectiveCostTypes, s.NumberOfObjectiveCostTypes))
    cap.Append("ObjectiveCostTypes", JoinIds(s.ObjectiveCostTypes, s.NumberOfObjectiveCostTypes));
  cap.AppendIf(s.DependentDesign != p.DependentDesign, "DependentDesign", std::to_string(s.DependentDesign));
  if (cap.AppendIf(s.NumGradientInfo != p.NumGradientInfo, "NumGradientInfo", std::to_string(s.NumGradientInfo)) ||
      ParamsDiffer(s.GradientInfo, p.GradientInfo, s.NumGradientInfo))
    cap.Append("GradientInfo", JoinParams(s.GradientInfo, s.NumGradientInfo));
  if (cap.AppendIf(s.NumGeneticInfo != p.NumGeneticInfo, "NumGeneticInfo", std::to_string(s.NumGeneticInfo)) ||
      ParamsDiffer(s.GeneticInfo, p.GeneticInfo, s.NumGeneticInfo))
    cap.Append("GeneticInfo", JoinParams(s.GeneticInfo, s.NumGeneticInfo));
}

bool ScenarioStore::ApplyOptControlSection(int16_t scenarioIndex, OptimizationControlRecord& r,
                                           std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::OptControl);
  if (section == nullptr) return true;
  SectionLookup lookup(*section);
  std::string v;
  if (lookup.Find("OptimizationLevel", v)) r.OptimizationLevel = TextToInteger(v);
  if (r.OptimizationLevel > 0) {
    if (lookup.Find("GeneralStrategy", v)) r.GeneralStrategy = TextToInteger(v);
    if (lookup.Find("Method", v)) r.Method = TextToInteger(v);
    if (r.Method >= 5 && r.Method <= 9) r.GeneralStrategy = 1;
    if (lookup.Find("MinMaxFlag", v)) r.MinMaxFlag = TextToInteger(v);
    if (lookup.Find("ObjectiveCategory", v)) r.ObjectiveCategory = TextToLong(v);
    if (lookup.Find("NumberOfObjectiveCostTypes", v)) r.NumberOfObjectiveCostTypes = TextToInteger(v);
    if (lookup.Find("ObjectiveCostTypes", v) &&
        !ReadIds(v, r.NumberOfObjectiveCostTypes, r.ObjectiveCostTypes)) {
      message = "Objective Cost Types";
      return false;
    }
    if (lookup.Find("DependentDesign", v)) r.DependentDesign = TextToInteger(v);
    if (lookup.Find("Perturbation", v)) r.Perturbation = TextToInteger(v);
    int32_t n = r.NumGradientInfo;
    if (lookup.Find("NumGradientInfo", v)) n = TextToLong(v);
    if (lookup.Find("GradientInfo", v) && n > 0) {
      if (!ReadParams(v, n, r.GradientInfo, false, false)) {
        message = "Gradient Information";
        return false;
      }
      if (r.GradientInfo.size() > 20) {
        double& g20 = r.GradientInfo[20].ParamValue;
        if (NearestInteger(g20) == 0 && r.Perturbation == -1) g20 = -1;
        r.Perturbation = NearestInteger(g20);
      }
    }
    n = r.NumGeneticInfo;
    if (lookup.Find("NumGeneticInfo", v)) n = TextToLong(v);
    if (lookup.Find("GeneticInfo", v) && n > 0 && !ReadParams(v, n, r.GeneticInfo, true, true)) {
      message = "Genetic Algorithm Information";
      return false;
    }
  }
  message.clear();
  return true;
}

void ScenarioStore::SetOptControlSameAsParent(int16_t CopyLevel) {
  ScenarioProgram* program = Program();
  if (program == nullptr) return;
  OptimizationControlRecord& live = program->Live().OptimizationControl;
  const OptimizationControlRecord& p = ParentOptControl;
  if (CopyLevel == 0 || CopyLevel == 1) live.OptimizationLevel = p.OptimizationLevel;
  if (CopyLevel == 0 || CopyLevel == 2) {
    live.GeneralStrategy = p.GeneralStrategy;
    live.Method = p.Method;
    live.NumGradientInfo = p.NumGradientInfo;
    if (live.GradientInfo.size() < p.GradientInfo.size()) live.GradientInfo.resize(p.GradientInfo.size());
    for (std::size_t i = 1; i < p.GradientInfo.size(); ++i) live.GradientInfo[i].ParamValue = p.GradientInfo[i].ParamValue;
    live.NumGeneticInfo = p.NumGeneticInfo;
    if (live.GeneticInfo.size() < p.GeneticInfo.size()) live.GeneticInfo.resize(p.GeneticInfo.size());
    for (std::size_t i = 1; i < p.GeneticInfo.size(); ++i) live.GeneticInfo[i].ParamValue = p.GeneticInfo[i].ParamValue;
  }
  if (CopyLevel == 0 || CopyLevel == 3) {
    live.ObjectiveCategory = p.ObjectiveCategory;
    live.MinMaxFlag = p.MinMaxFlag;
    live.NumberOfObjectiveCostTypes = p.NumberOfObjectiveCostTypes;
    live.ObjectiveCostTypes = p.ObjectiveCostTypes;
  }
  if (CopyLevel == 0) live.DependentDesign = p.DependentDesign;
  SetCostSettingsSameAsParent(CopyLevel);
}

// ================================================================ cost settings

void ScenarioStore::UpdateCurrentScenarioCostSettings(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::Cost), FullCapture(ForceFullBuild));
  const CostSettingsRecord& s = ScenarioCostSettings;
  const CostSettingsRecord& p = ParentCostSettings;
  auto withUnits = [](float v, const std::string& u) { return SectionNumber(v) + ", " + u; };
  if (cap.AppendIf(s.CostLevel != p.CostLevel, "CostLevel", std::to_string(s.CostLevel))) cap.SetFull();
  if (s.CostLevel <= 0) return;
  cap.AppendIf(s.CostDataType != p.CostDataType, "CostDataType", std::to_string(s.CostDataType));
  if (cap.AppendIf(s.NumberOfCostTypes != p.NumberOfCostTypes, "NumberOfCostTypes", std::to_string(s.NumberOfCostTypes)) ||
      IdsDiffer(s.CostTypes, p.CostTypes, s.NumberOfCostTypes))
    cap.Append("CostTypes", JoinIds(s.CostTypes, s.NumberOfCostTypes));
  cap.AppendIf(s.SystemLife != p.SystemLife || s.SystemLifeUnits != p.SystemLifeUnits, "SystemLife",
               withUnits(s.SystemLife, s.SystemLifeUnits));
  cap.AppendIf(s.WarnPipeSubCosts != p.WarnPipeSubCosts, "WarnPipeSubCosts", BooleanToNumberText(s.WarnPipeSubCosts));
  cap.AppendIf(s.InterestRate != p.InterestRate, "InterestRate", withUnits(s.InterestRate, s.RateUnits));
  cap.AppendIf(s.InflationRate != p.InflationRate, "InflationRate", withUnits(s.InflationRate, s.RateUnits));
  cap.AppendIf(s.MaxInitialCost != p.MaxInitialCost, "MaxInitialCost", withUnits(s.MaxInitialCost, s.MaxInitialCostUnits));
  if (cap.AppendIf(s.EnergyCostSource != p.EnergyCostSource, "EnergyCostSource", std::to_string(s.EnergyCostSource))) {
    cap.Append("EnergyCost", withUnits(s.EnergyCost, s.EnergyCostUnits));
    cap.Append("EnergyCostPerUnits", s.EnergyCostPerUnits);
  } else {
    cap.AppendIf(s.EnergyCost != p.EnergyCost || s.EnergyCostUnits != p.EnergyCostUnits, "EnergyCost",
                 withUnits(s.EnergyCost, s.EnergyCostUnits));
    cap.AppendIf(s.EnergyCostPerUnits != p.EnergyCostPerUnits, "EnergyCostPerUnits", s.EnergyCostPerUnits);
  }
}

bool ScenarioStore::ApplyCostSettingsSection(int16_t scenarioIndex, CostSettingsRecord& r, std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::Cost);
  if (section == nullptr) return true;
  SectionLookup lookup(*section);
  std::string v;
  auto units = [&](const char* key, float& value, std::string& u) {
    if (!lookup.Find(key, v)) return true;
    if (ReadValueAndUnits(v, value, u)) return true;
    message = std::string("Can't determine value and units for ") + key;
    return false;
  };
  const bool costingStartsHere = lookup.Find("CostLevel", v);
  if (costingStartsHere) r.CostLevel = TextToInteger(v);
  if (r.CostLevel > 0) {
    if (lookup.Find("CostDataType", v)) r.CostDataType = TextToLong(v);
    if (lookup.Find("NumberOfCostTypes", v)) r.NumberOfCostTypes = TextToInteger(v);
    if (lookup.Find("CostTypes", v) && !ReadIds(v, r.NumberOfCostTypes, r.CostTypes)) {
      message = "Cost Types";
      return false;
    }
    if (!units("SystemLife", r.SystemLife, r.SystemLifeUnits)) return false;
    if (lookup.Find("WarnPipeSubCosts", v)) r.WarnPipeSubCosts = TextToBoolean(v);
    if (!units("InterestRate", r.InterestRate, r.RateUnits)) return false;
    if (!units("InflationRate", r.InflationRate, r.RateUnits)) return false;
    if (!units("MaxInitialCost", r.MaxInitialCost, r.MaxInitialCostUnits)) return false;
    if (lookup.Find("EnergyCostSource", v)) r.EnergyCostSource = TextToInteger(v);
    if (lookup.Find("EnergyCost", v)) {
      if (!ReadValueAndUnits(v, r.EnergyCost, r.EnergyCostUnits)) {
        message = "Can't determine value and units for EnergyCost";
        return false;
      }
    } else if (costingStartsHere && !(r.EnergyCost > 0.0f && IsSpecified(r.EnergyCostPerUnits))) {
      // Costing turned on without an energy cost: it comes from the
      // connected databases.  A section that leaves the energy cost out
      // otherwise inherits the source with it.
      r.EnergyCostSource = 0;
    }
    if (lookup.Find("EnergyCostPerUnits", v)) r.EnergyCostPerUnits = TrimSpaces(v);
  }
  message.clear();
  return true;
}

void ScenarioStore::SetCostSettingsSameAsParent(int16_t CopyLevel) {
  ScenarioProgram* program = Program();
  if (program == nullptr) return;
  CostSettingsRecord& live = program->Live().CostSettings;
  const CostSettingsRecord& p = ParentCostSettings;
  auto level = [CopyLevel](int16_t l) { return CopyLevel == 0 || CopyLevel == l; };
  if (level(1)) live.CostLevel = p.CostLevel;
  if (level(3)) {
    live.CostDataType = p.CostDataType;
    live.NumberOfCostTypes = p.NumberOfCostTypes;
    live.CostTypes = p.CostTypes;
  }
  if (level(4)) {
    live.SystemLife = p.SystemLife;
    live.SystemLifeUnits = p.SystemLifeUnits;
  }
  if (level(5)) {
    live.InterestRate = p.InterestRate;
    live.InflationRate = p.InflationRate;
    live.RateUnits = p.RateUnits;
  }
  if (level(6)) {
    live.MaxInitialCost = p.MaxInitialCost;
    live.MaxInitialCostUnits = p.MaxInitialCostUnits;
  }
  if (level(8)) {
    live.EnergyCostSource = p.EnergyCostSource;
    live.EnergyCost = p.EnergyCost;
    live.EnergyCostUnits = p.EnergyCostUnits;
    live.EnergyCostPerUnits = p.EnergyCostPerUnits;
  }
  if (CopyLevel == 0) live.WarnPipeSubCosts = p.WarnPipeSubCosts;
}

// ================================================================ goal seek and control

void ScenarioStore::UpdateCurrentScenarioGSCCtrl(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::GSC), FullCapture(ForceFullBuild));
  const OptimizationControlRecord& s = ScenarioGSCControl;
  const OptimizationControlRecord& p = ParentGSCControl;
  if (cap.AppendIf(s.OptimizationLevel != p.OptimizationLevel, "OptimizationLevel", std::to_string(s.OptimizationLevel)))
    cap.SetFull();
  if (cap.AppendIf(s.NumGradientInfo != p.NumGradientInfo, "NumGradientInfo", std::to_string(s.NumGradientInfo)) ||
      ParamsDiffer(s.GradientInfo, p.GradientInfo, s.NumGradientInfo))
    cap.Append("GradientInfo", JoinParams(s.GradientInfo, s.NumGradientInfo));
  cap.Append("VariablesApplied", IdList(GSCVaraiblesApplied));
  cap.Append("GoalsApplied", IdList(GSCGoalsApplied));
}

bool ScenarioStore::ApplyGSCSection(int16_t scenarioIndex, OptimizationControlRecord& r,
                                    std::vector<int32_t>& variables, std::vector<int32_t>& goals,
                                    std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::GSC);
  // A scenario that has never stored the section inherits it whole, its
  // applied lists included.
  if (section == nullptr || section->empty()) return true;
  SectionLookup lookup(*section);
  std::string v;
  if (lookup.Find("OptimizationLevel", v)) r.OptimizationLevel = TextToInteger(v);
  int32_t n = r.NumGradientInfo;
  if (lookup.Find("NumGradientInfo", v)) n = TextToLong(v);
  if (lookup.Find("GradientInfo", v) && n > 0) {
    if (!ReadParams(v, n, r.GradientInfo, false, false)) {
      message = "Gradient Information";
      return false;
    }
    if (r.GradientInfo.size() > 20) r.Perturbation = NearestInteger(r.GradientInfo[20].ParamValue);
  }
  variables.clear();
  goals.clear();
  if (lookup.Find("VariablesApplied", v)) ReadIdList(v, variables);
  if (lookup.Find("GoalsApplied", v)) ReadIdList(v, goals);
  message.clear();
  return true;
}

void ScenarioStore::SetGSCSameAsParent(int16_t CopyLevel) {
  ScenarioProgram* program = Program();
  if (program == nullptr) return;
  if (CopyLevel == 0 || CopyLevel == 1) {
    for (int16_t i = 1; i <= program->NumGSCVariables(); ++i) program->SetGSCVariableApply(i, false);
    GSCVaraiblesApplied = ParentGSCVariablesApplied;
    for (int32_t id : GSCVaraiblesApplied)
      for (int16_t i = 1; i <= program->NumGSCVariables(); ++i)
        if (program->GSCVariableID(i) == id) {
          program->SetGSCVariableApply(i, true);
          break;
        }
  }
  if (CopyLevel == 0 || CopyLevel == 2) {
    for (int16_t i = 1; i <= program->NumGSCGoals(); ++i) program->SetGSCGoalApply(i, false);
    GSCGoalsApplied = ParentGSCGoalsApplied;
    for (int32_t id : GSCGoalsApplied)
      for (int16_t i = 1; i <= program->NumGSCGoals(); ++i)
        if (program->GSCGoalID(i) == id) {
          program->SetGSCGoalApply(i, true);
          break;
        }
  }
  if (CopyLevel == 0 || CopyLevel == 3) program->Live().GSCControl = ParentGSCControl;
}

}  // namespace korvi
