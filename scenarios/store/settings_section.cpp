// The settings section: the scenario's own main-window and workspace keys,
// its output file, and the solution control record keys.

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

using R = SolutionControlRecord;

// Keys 11 to 55 in capture order, with the rules the applier runs between
// them.
const SectionTable<R>& SolutionTable() {
  static const SectionTable<R> table = [] {
    SectionTable<R> t;
    t.Integer("PresTolType", &R::PresTolType)
        .Integer("PresAbsTolType", &R::PresAbsTolType)
        .ValueUnits("PresAbsTol", &R::PresAbsTol, &R::PresAbsTolUnits, ",", "Absolute Pressure Tolerance")
        .Number("PresRelTol", &R::PresRelTol)
        .TrueFalse("Exhaustive", &R::Exhaustive)
        .Integer("EnthTolType", &R::EnthTolType)
        .ValueUnits("EnthAbsTol", &R::EnthAbsTol, &R::EnthAbsTolUnits, ",", "Absolute Enthalpy Tolerance")
        .Number("EnthRelTol", &R::EnthRelTol)
        .Integer("FlowTolType", &R::FlowTolType)
        .Integer("FlowAbsTolType", &R::FlowAbsTolType)
        .ValueUnits("FlowAbsTol", &R::FlowAbsTol, &R::FlowAbsTolUnits, ",", "Absolute Flow Tolerance")
        .Number("FlowRelTol", &R::FlowRelTol)
        .Integer("ConsTolType", &R::ConsTolType);
    // An unreadable concentration tolerance falls back to percent.
    SectionTable<R>::Key cons;
    cons.Name = "ConsAbsTol";
    cons.Differs = [](const R& a, const R& b) { return a.ConsAbsTol != b.ConsAbsTol || a.ConsAbsTolUnits != b.ConsAbsTolUnits; };
    cons.Text = [](const R& r) { return SectionNumber(r.ConsAbsTol) + "," + r.ConsAbsTolUnits; };
    cons.Read = [](R& r, const std::string& v, std::string&) {
      if (!ReadValueAndUnits(v, r.ConsAbsTol, r.ConsAbsTolUnits)) r.ConsAbsTolUnits = "Percent";
      return true;
    };
    t.Add(cons)
        .Number("ConsRelTol", &R::ConsRelTol)
        .Integer("Method", &R::Method)
        .AddRule([](R& r) {
          if (r.Method < 2 || r.Method > 7) r.Method = 5;
        })
        .Text("Segment Units", &R::SegmentUnits)
        .Number("Segments", &R::Segments)
        .AddRule([](R& r) {
          if (r.Segments < 1.0f && r.SegmentUnits == "None") r.Segments = 2.0f;
        })
        .Number("Mach Size", &R::MachSize)
        .Number("IsothermalTemp", &R::IsothermalTemp)
        .Text("IsothermalTempUnits", &R::IsothermalTempUnits)
        .TrueFalse("UsePipeIsothermal", &R::UsePipeIsothermal)
        .TrueFalse("UseLumpedMethodToInitialize", &R::UseLumpedMethodToInitialize)
        .AddRule([](R& r) {
          if (r.Method == 6 || r.Method == 7) r.UseLumpedMethodToInitialize = false;
        })
        .Integer("RelaxationType", &R::RelaxationType)
        .Number("FlowRelaxation", &R::FlowRelaxation)
        .Number("PresRelaxation", &R::PresRelaxation)
        .Number("ResistRelaxation", &R::ResistRelaxation);
    // Each limit is also stored when the unit it shares changed.
    auto limit = [&t](const char* name, float R::*value, std::string R::*units, const char* item) {
      t.ValueUnits(name, value, units, ",", item);
    };
    limit("TempLimitUpper", &R::TempLimitUpper, &R::TempLimitUnits, "Upper Temperature Limit");
    limit("TempLimitLower", &R::TempLimitLower, &R::TempLimitUnits, "Lower Temperature Limit");
    limit("PresLimitUpper", &R::PresLimitUpper, &R::PresLimitUnits, "Upper Pressure Limit");
    limit("PresLimitLower", &R::PresLimitLower, &R::PresLimitUnits, "Lower Pressure Limit");
    t.MinusOneZero("FlowBalance", &R::FlowBalance)
        .MinusOneZero("EnergyBalance", &R::EnergyBalance)
        .MinusOneZero("ConcentrationBalance", &R::ConcentrationBalance)
        .Integer("Maximum Iterations", &R::MaximumIterations)
        .Integer("Maximum Local Iterations", &R::MaximumLocalIterations)
        .Integer("MaxLocalIterationRetries", &R::MaxLocalIterationRetries)
        .Integer("NumInternalSectionsSimplied", &R::NumInternalSectionsSimplied)
        .Number("Local Iteration Tolerance", &R::LocalIterationTolerance)
        .Integer("Keep Iteration History", &R::KeepIterationHistory)
        .Integer("Matrix Method", &R::MatrixMethod)
        .Number("GS Relax", &R::GSRelax)
        .Integer("AutoDetect", &R::AutoDetect)
        .Integer("AutoRelax", &R::AutoRelax)
        .Integer("SolverNonProgress", &R::SolverNonProgress);
    return t;
  }();
  return table;
}

}  // namespace

void ScenarioStore::UpdateCurrentScenarioSettings(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::Settings), FullCapture(ForceFullBuild));
  std::string flags;
  for (std::size_t i = 0; i < ScenarioCheckListStatus.size(); ++i)
    flags += (i == 0 ? "" : ", ") + BooleanToNumberText(ScenarioCheckListStatus[i]);
  cap.Append("ChecklistFlags", flags);
  cap.Append("AnalysisType", std::to_string(ScenarioAnalysisType));
  cap.Append("GSC Access", std::to_string(ScenarioGscAccess));
  cap.Append("HPages", SectionNumber(ScenarioWorkspace.HPages));
  cap.Append("VPages", SectionNumber(ScenarioWorkspace.VPages));
  cap.Append("HSCValue", SectionNumber(ScenarioWorkspace.HScroll));
  cap.Append("VSCValue", SectionNumber(ScenarioWorkspace.VScroll));
  cap.Append("Zoom", SectionNumber(ScenarioWorkspace.Zoom));
  cap.AppendIf(!ScenarioWorkspace.BackgroundPicture.empty(), "BackgroundPicturePath", ScenarioWorkspace.BackgroundPicture);
  const std::string file = TrimSpaces(ScenarioOutputFileName);
  cap.Append("OutputFile", file.empty() ? std::string("None") : file);
  SolutionTable().Capture(ScenarioSolutionControl, ParentSolutionControl, cap);
}

bool ScenarioStore::ApplySettingsSection(int16_t scenarioIndex, SolutionControlRecord& record, std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::Settings);
  if (section == nullptr) return true;
  SectionLookup lookup(*section);
  std::string value;
  if (scenarioIndex == 0) {
    if (lookup.Find("ChecklistFlags", value)) {
      int32_t pos = 1;
      for (std::size_t i = 0; i < ScenarioCheckListStatus.size(); ++i) {
        std::string field;
        int16_t st = 0;
        GetNextField(value, pos, SepType::Comma, field, st, true);
        if (st != FieldStatus::Read || field.empty()) break;
        int16_t flag = 0;
        if (!StandardWholeNumber(field, flag)) {
          message = "Parsing ChecklistFlags";
          return false;
        }
        ScenarioCheckListStatus[i] = flag != 0;
      }
    }
    ScenarioAnalysisType = lookup.Find("AnalysisType", value) ? TextToInteger(value) : int16_t{1};
    ScenarioGscAccess = lookup.Find("GSC Access", value) ? TextToInteger(value) : int16_t{2};
    if (lookup.Find("HPages", value)) ScenarioWorkspace.HPages = TextToSingle(value, true);
    if (lookup.Find("VPages", value)) ScenarioWorkspace.VPages = TextToSingle(value, true);
    if (lookup.Find("HSCValue", value)) ScenarioWorkspace.HScroll = TextToSingle(value, true);
    if (lookup.Find("VSCValue", value)) ScenarioWorkspace.VScroll = TextToSingle(value, true);
    if (lookup.Find("Zoom", value)) ScenarioWorkspace.Zoom = TextToSingle(value, true);
    if (lookup.Find("BackgroundPicturePath", value)) ScenarioWorkspace.BackgroundPicture = TrimSpaces(value);
  }
  if (!SolutionTable().Apply(lookup, record, message)) return false;
  if (ScenarioProgram* program = Program()) program->Live().LocalIterationMonitorOn = true;
  if (scenarioIndex == 0) {
    ScenarioProgram* program = Program();
    auto otherModel = [&](const std::string& name) { return program != nullptr && program->IsOutputFileOfOtherModel(name); };
    if (IsSpecified(ScenarioOutputFileName)) {
      if (otherModel(ScenarioOutputFileName)) ScenarioOutputFileName.clear();
    } else if (lookup.Find("OutputFile", value) && IsSpecified(value)) {
      ScenarioOutputFileName = value;
      if (otherModel(ScenarioOutputFileName)) ScenarioOutputFileName.clear();
    } else {
      ScenarioOutputFileName.clear();
    }
  }
  message.clear();
  return true;
}

void ScenarioStore::SetSettingsSameAsParent(int16_t CopyLevel) {
  ScenarioProgram* program = Program();
  if (program == nullptr) return;
  SolutionControlRecord& live = program->Live().SolutionControl;
  const SolutionControlRecord& p = ParentSolutionControl;
  auto level = [CopyLevel](int16_t l) { return CopyLevel == 0 || CopyLevel == l; };
  if (level(1)) {
    live.PresTolType = p.PresTolType;
    live.PresAbsTolType = p.PresAbsTolType;
    live.PresAbsTol = p.PresAbsTol;
    live.PresAbsTolUnits = p.PresAbsTolUnits;
    live.PresRelTol = p.PresRelTol;
    live.Exhaustive = p.Exhaustive;
    live.EnthTolType = p.EnthTolType;
    live.EnthAbsTol = p.EnthAbsTol;
    live.EnthAbsTolUnits = p.EnthAbsTolUnits;
    live.EnthRelTol = p.EnthRelTol;
    live.FlowTolType = p.FlowTolType;
    live.FlowAbsTolType = p.FlowAbsTolType;
    live.FlowAbsTol = p.FlowAbsTol;
    live.FlowAbsTolUnits = p.FlowAbsTolUnits;
    live.FlowRelTol = p.FlowRelTol;
    live.ConsTolType = p.ConsTolType;
    live.ConsAbsTol = p.ConsAbsTol;
    live.ConsAbsTolUnits = p.ConsAbsTolUnits;
    live.ConsRelTol = p.ConsRelTol;
  }
  if (level(2)) {
    live.RelaxationType = p.RelaxationType;
    live.FlowRelaxation = p.FlowRelaxation;
    live.PresRelaxation = p.PresRelaxation;
    live.ResistRelaxation = p.ResistRelaxation;
    live.AutoRelax = p.AutoRelax;
  }
  if (level(3)) {
    live.MaximumIterations = p.MaximumIterations;
    live.MaximumLocalIterations = p.MaximumLocalIterations;
    live.AutoDetect = p.AutoDetect;
    live.SolverNonProgress = p.SolverNonProgress;
  }
  if (level(4)) {
    live.TempLimitUpper = p.TempLimitUpper;
    live.TempLimitLower = p.TempLimitLower;
    live.TempLimitUnits = p.TempLimitUnits;
    live.PresLimitUpper = p.PresLimitUpper;
    live.PresLimitLower = p.PresLimitLower;
    live.PresLimitUnits = p.PresLimitUnits;
  }
  if (level(5)) {
    live.Method = p.Method;
    live.MachSize = p.MachSize;
    live.Segments = p.Segments;
    live.SegmentUnits = p.SegmentUnits;
    live.IsothermalTemp = p.IsothermalTemp;
    live.IsothermalTempUnits = p.IsothermalTempUnits;
    live.IsothermalTempDegR = p.IsothermalTempDegR;
    live.NumInternalSectionsSimplied = p.NumInternalSectionsSimplied;
    live.UsePipeIsothermal = p.UsePipeIsothermal;
    live.UseLumpedMethodToInitialize = p.UseLumpedMethodToInitialize;
    if (live.Method == 6 || live.Method == 7) live.UseLumpedMethodToInitialize = false;
  }
  if (level(6)) {
    live.FlowBalance = p.FlowBalance;
    live.EnergyBalance = p.EnergyBalance;
    live.KeepIterationHistory = p.KeepIterationHistory;
    live.MatrixMethod = p.MatrixMethod;
    live.GSRelax = p.GSRelax;
    live.AutoDetect = p.AutoDetect;
    live.LocalIterationTolerance = p.LocalIterationTolerance;
    live.MaxLocalIterationRetries = p.MaxLocalIterationRetries;
  }
}

}  // namespace korvi
