#include "scenarios/store/scenario_store.h"

#include <algorithm>
#include <cctype>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/support/version_codes.h"
#include "common/text/not_specified.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace {

// Index of a data type code in the scenario's general data (file order).
int GeneralKind(int16_t dataType) {
  switch (dataType) {
    case SectionDataType::DBConnect: return 0;
    case SectionDataType::Settings: return 1;
    case SectionDataType::Fluid: return 2;
    case SectionDataType::Output: return 3;
    case SectionDataType::VR: return 4;
    case SectionDataType::OptControl: return 5;
    case SectionDataType::Cost: return 6;
    case SectionDataType::GSC: return 7;
    case SectionDataType::Transient: return 8;
    default: return -1;
  }
}

}  // namespace

void ScenarioProgram::ReadOutputPreferences(OutputSettingsRecord& record) {
  OutputCatalogueRecord& cat = Live().Catalogues;
  for (int l = 0; l < kOutputListCount; ++l) {
    auto& entries = cat.Lists[static_cast<std::size_t>(l)];
    for (OutputParamEntry& e : entries)
      if (e.DisplayOrder >= 0) e.DisplayOrder = e.AppDefault > 0 ? e.AppDefault : int16_t{0};
    cat.BuildOutputOrderList(static_cast<OutputList>(l), record.Order[static_cast<std::size_t>(l)]);
  }
}

float ScenarioProgram::TimeToSecondsFactor(const std::string& unitName) {
  std::string u = TrimSpaces(unitName);
  for (char& c : u) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (u == "seconds") return 1.0f;
  if (u == "minutes") return 60.0f;
  if (u == "hours") return 3600.0f;
  if (u == "days") return 86400.0f;
  if (u == "years") return 31536000.0f;
  return 1.0f;
}

ScenarioStore::ScenarioStore(CScenario& owner) : owner_(&owner) {
  LoadSolutionControlDefaults(ScenarioSolutionControl);
  SetDefaultCostSettings(ScenarioCostSettings);
  SetDefaultOptimizationControl(ScenarioOptControl, false, false, false);
  SetDefaultGSCControl(ScenarioGSCControl);
  ParentSolutionControl = ScenarioSolutionControl;
  ParentCostSettings = ScenarioCostSettings;
  ParentOptControl = ScenarioOptControl;
  ParentGSCControl = ScenarioGSCControl;
}

CScenarioManager& ScenarioStore::Tree() const { return owner_->Tree(); }

ScenarioProgram* ScenarioStore::Program() const { return Tree().Services().Program; }

ScenarioSection* ScenarioStore::Section(int16_t dataType) {
  const int k = GeneralKind(dataType);
  return k < 0 ? nullptr : &owner_->General.Sections[static_cast<std::size_t>(k)];
}

const ScenarioSection* ScenarioStore::Section(int16_t dataType) const {
  const int k = GeneralKind(dataType);
  return k < 0 ? nullptr : &owner_->General.Sections[static_cast<std::size_t>(k)];
}

const ScenarioSection* ScenarioStore::SectionOf(int16_t scenarioIndex, int16_t dataType) const {
  if (scenarioIndex == 0) return Section(dataType);
  const CScenario* s = Tree().Scenario(scenarioIndex);
  return s == nullptr ? nullptr : s->Store.Section(dataType);
}

bool ScenarioStore::FullCapture(bool force, bool ignoreDisconnected) const {
  if (force) return true;
  if (!ignoreDisconnected && owner_->DisconnectedFlag()) return true;
  return Tree().GetScenarioIndex(owner_->FullPath) == 1;
}

float ScenarioStore::SecondsFactor(const std::string& unit) {
  ScenarioProgram* p = Program();
  if (p != nullptr) return p->TimeToSecondsFactor(unit);
  struct Defaults : ScenarioProgram {
    ScenarioLiveRecords live;
    ScenarioLiveRecords& Live() override { return live; }
  } defaults;
  return defaults.TimeToSecondsFactor(unit);
}

void ScenarioStore::Note(const std::string& section, const std::string& message) {
  if (message.empty()) return;
  applyMessages_.push_back(owner_->FullPath + " -- " + section + ": " + message);
}

void ScenarioStore::ShowApplyMessages() {
  if (applyMessages_.empty()) return;
  std::string text = "Some stored settings of scenario " + owner_->FullPath +
                     " could not be read; the inherited values are used for them:";
  for (const std::string& m : applyMessages_) text += "\r\n" + m;
  Tree().Message(text, msg::Exclamation, "");
}

// ================================================================ records

void ScenarioStore::BuildScenarioUDTs(bool IncludeCurrentScenario) {
  applyMessages_.clear();
  ScenarioProgram* program = Program();
  const int16_t pressureCode = program != nullptr ? program->PressureKindCode() : int16_t{0};
  const int16_t flowCode = program != nullptr ? program->FlowKindCode() : int16_t{0};
  const std::string timeUnit = program != nullptr ? program->DefaultTimeUnit() : std::string("seconds");

  ParentGSCVariablesApplied.clear();
  ParentGSCGoalsApplied.clear();
  OutputCatalogueRecord scratch;
  OutputCatalogueRecord& catalogues = program != nullptr ? program->Live().Catalogues : scratch;
  catalogues.SetAllOutputParamTempVariables(1);
  catalogues.SetAllOutputParamTempVariables(5);
  ParentOutputPrefs = OutputSettingsRecord{};
  if (program != nullptr) program->ReadOutputPreferences(ParentOutputPrefs);
  ParentOutputPrefs.JctDeltas.clear();
  ParentVRPrefs = VisualReportRecord{};
  if (program != nullptr) program->ReadVRPreferences(ParentVRPrefs);
  LoadSystemPropertiesDefaults(ParentSysProps);
  LoadSolutionControlDefaults(ParentSolutionControl, pressureCode, flowCode);
  SetTransientControlDefaults(ParentTransientControl, timeUnit);
  SetDefaultOptimizationControl(ParentOptControl, false, false, false);
  SetDefaultGSCControl(ParentGSCControl);
  SetDefaultCostSettings(ParentCostSettings);
  if (program != nullptr) {
    program->ReadSolutionPreferences(ParentSolutionControl);
    program->ReadTransientPreferences(ParentTransientControl);
    program->ReadGSCPreferences(ParentGSCControl);
  }

  // The ancestors from the base scenario down to the parent.
  std::string message;
  std::string path;
  // A child's parent list is rebuilt from its ancestors' sections; the base
  // scenario keeps the settings file's list it was given.
  if (!owner_->Parent.empty()) ParentDBConnects.clear();
  const std::string& parent = owner_->Parent;
  std::size_t start = 0;
  while (!parent.empty() && start <= parent.size()) {
    std::size_t slash = parent.find('/', start);
    if (slash == std::string::npos) slash = parent.size();
    const std::string name = TrimSpaces(parent.substr(start, slash - start));
    path = path.empty() ? name : path + Tree().ScenarioPathSeparator + name;
    start = slash + 1;
    const int16_t index = Tree().GetScenarioIndex(path);
    if (index == 0) break;
    const std::string who = path;
    auto note = [&](const char* section) {
      if (!message.empty()) applyMessages_.push_back(who + " -- " + section + ": " + message);
    };
    ApplyFluidSection(index, ParentSysProps, message);
    note("Fluid Data");
    ApplySettingsSection(index, ParentSolutionControl, message);
    note("Solution Control");
    ApplyTransientSection(index, ParentTransientControl, message);
    note("Transient Control");
    ApplyGSCSection(index, ParentGSCControl, ParentGSCVariablesApplied, ParentGSCGoalsApplied, message);
    note("GSC Control");
    ApplyOptControlSection(index, ParentOptControl, message);
    note("Optimization Control");
    ApplyCostSettingsSection(index, ParentCostSettings, message);
    note("Cost Settings");
    ApplyOutputSection(index, ParentOutputPrefs, message);
    note("Output Control");
    ApplyVRSection(index, ParentVRPrefs, message);
    note("Visual Report Control");
    ApplyDBConnectSection(index, ParentDBConnects, message);
    catalogues.SetAllOutputParamTempVariables(3);
    if (slash == parent.size()) break;
  }

  if (!IncludeCurrentScenario) {
    catalogues.SetAllOutputParamTempVariables(2);
    GSCVaraiblesApplied = ParentGSCVariablesApplied;
    GSCGoalsApplied = ParentGSCGoalsApplied;
    return;
  }
  ScenarioSysProps = ParentSysProps;
  ApplyFluidSection(0, ScenarioSysProps, message);
  Note("Fluid Data", message);
  ScenarioWorkspace.BackgroundPicture.clear();
  ScenarioSolutionControl = ParentSolutionControl;
  ApplySettingsSection(0, ScenarioSolutionControl, message);
  Note("Solution Control", message);
  ScenarioGSCControl = ParentGSCControl;
  GSCVaraiblesApplied = ParentGSCVariablesApplied;
  GSCGoalsApplied = ParentGSCGoalsApplied;
  ApplyGSCSection(0, ScenarioGSCControl, GSCVaraiblesApplied, GSCGoalsApplied, message);
  Note("GSC Control", message);
  ScenarioOptControl = ParentOptControl;
  ApplyOptControlSection(0, ScenarioOptControl, message);
  Note("Optimization Control", message);
  ScenarioCostSettings = ParentCostSettings;
  ApplyCostSettingsSection(0, ScenarioCostSettings, message);
  Note("Cost Settings", message);
  ScenarioTransientControl = ParentTransientControl;
  ApplyTransientSection(0, ScenarioTransientControl, message);
  Note("Transient Control", message);
  ScenarioOutputPrefs = ParentOutputPrefs;
  ApplyOutputSection(0, ScenarioOutputPrefs, message);
  Note("Output Control", message);
  ScenarioVRPrefs = ParentVRPrefs;
  ApplyVRSection(0, ScenarioVRPrefs, message);
  Note("Visual Report Control", message);
  ScenarioDBConnects = ParentDBConnects;
  ApplyDBConnectSection(0, ScenarioDBConnects, message);
}

std::string ScenarioStore::ChempakWarning(const std::string& title, const std::string& installed,
                                          const std::string& required) {
  if (installed.empty() || installed == "0")
    return "Cannot find the Chempak data files. Please check the path listed for 'ChempakDataPath' in the "
           "'control.qeb' file and restart " +
           title + ".";
  const std::string closing = TextToDouble(required, true) < TextToDouble(installed, true)
                                  ? "Please install an updated version of " + title + "."
                                  : std::string("Please install an updated version of Chempak.");
  return "The model you are opening uses the Chempak fluid database. However, " + title +
         " cannot work with the version of Chempak currently installed.\r\n\r\nRequired version: " + required +
         "\r\nInstalled version: " + installed + "\r\n\r\n" + closing;
}

// ================================================================ capture

void ScenarioStore::CaptureSettings() {
  ScenarioProgram* program = Program();
  if (program == nullptr) return;
  ScenarioLiveRecords& live = program->Live();
  program->StatusText("Updating Current Scenario -- Solution Control");
  ScenarioCheckListStatus = live.CheckListStatus;
  ScenarioAnalysisType = live.AnalysisType;
  ScenarioGscAccess = live.GscAccess;
  ScenarioWorkspace = live.Workspace;
  ScenarioOutputFileName = live.OutputFileTitle;
  ScenarioSolutionControl = live.SolutionControl;
  UpdateCurrentScenarioSettings(false);
  ScenarioTransientControl = live.TransientControl;
  UpdateCurrentScenarioTransientControl(false);
  program->StatusText("Updating Current Scenario -- Fluid Data");
  ScenarioSysProps = live.SystemData;
  UpdateCurrentScenarioSysProps(false);
  program->StatusText("Updating Current Scenario -- Output Control");
  ScenarioOutputPrefs = live.OutputPrefs;
  UpdateCurrentScenarioOutputData(false);
  program->StatusText("Updating Current Scenario -- Visual Report Control");
  ScenarioVRPrefs = live.VisualReportPrefs;
  UpdateCurrentScenarioVRControl(false);
  program->StatusText("Updating Current Scenario -- Optimization Control");
  ScenarioOptControl = live.OptimizationControl;
  UpdateCurrentScenarioOptCtrl(false);
  program->StatusText("Updating Current Scenario -- Cost Settings");
  ScenarioCostSettings = live.CostSettings;
  UpdateCurrentScenarioCostSettings(false);
  program->StatusText("Updating Current Scenario -- GSC Control");
  ScenarioGSCControl = live.GSCControl;
  GSCVaraiblesApplied.clear();
  for (int16_t i = 1; i <= program->NumGSCVariables(); ++i)
    if (program->GSCVariableApply(i)) GSCVaraiblesApplied.push_back(program->GSCVariableID(i));
  GSCGoalsApplied.clear();
  for (int16_t i = 1; i <= program->NumGSCGoals(); ++i)
    if (program->GSCGoalApply(i)) GSCGoalsApplied.push_back(program->GSCGoalID(i));
  UpdateCurrentScenarioGSCCtrl(false);
  program->StatusText("Updating Current Scenario -- Connected Databases");
  ScenarioDBConnects = live.DatabaseConnections;
  UpdateCurrentScenarioDBConnections(false);
}

// ================================================================ load

void ScenarioStore::BeginLoad() {
  ScenarioProgram* program = Program();
  loadSaved_ = program != nullptr;
  if (!loadSaved_) return;
  savedLive_ = program->Live();
  savedVariableApply_.clear();
  savedGoalApply_.clear();
  for (int16_t i = 1; i <= program->NumGSCVariables(); ++i) savedVariableApply_.push_back(program->GSCVariableApply(i));
  for (int16_t i = 1; i <= program->NumGSCGoals(); ++i) savedGoalApply_.push_back(program->GSCGoalApply(i));
}

void ScenarioStore::RollBack() {
  ScenarioProgram* program = Program();
  if (!loadSaved_ || program == nullptr) return;
  const bool reconnect = program->Live().DatabaseConnections != savedLive_.DatabaseConnections;
  program->Live() = savedLive_;
  for (std::size_t i = 0; i < savedVariableApply_.size(); ++i)
    program->SetGSCVariableApply(static_cast<int16_t>(i + 1), savedVariableApply_[i]);
  for (std::size_t i = 0; i < savedGoalApply_.size(); ++i)
    program->SetGSCGoalApply(static_cast<int16_t>(i + 1), savedGoalApply_[i]);
  if (reconnect) {
    std::vector<std::pair<std::string, std::string>> table;
    table.emplace_back("Number of Databases", std::to_string(savedLive_.DatabaseConnections.size()));
    for (std::size_t i = 0; i < savedLive_.DatabaseConnections.size(); ++i)
      table.emplace_back("Database" + std::to_string(i + 1), savedLive_.DatabaseConnections[i]);
    program->ReconnectDatabases(table);
  }
  program->ApplyWorkspaceView(savedLive_.Workspace, true);
  loadSaved_ = false;
}

std::string ScenarioStore::LoadSettings() {
  ScenarioProgram* program = Program();
  if (program == nullptr) return {};
  ScenarioLiveRecords& live = program->Live();
  std::string step = "Setting Up Parent Information";
  program->StatusText("Loading Scenario -- " + step);
  BuildScenarioUDTs(true);
  step = "Setting Up Database Connections";
  program->StatusText("Loading Scenario -- " + step);
  SetupScenarioDBConnections(false);
  live.AnalysisType = ScenarioAnalysisType;
  live.GscAccess = ScenarioGscAccess;
  program->StatusText("Loading Scenario -- Setting Solution Control");
  live.CheckListStatus = ScenarioCheckListStatus;
  const WorkspaceView before = live.Workspace;
  live.Workspace.HPages = ScenarioWorkspace.HPages;
  live.Workspace.VPages = ScenarioWorkspace.VPages;
  live.Workspace.BackgroundPicture =
      IsNotSpecified(ScenarioWorkspace.BackgroundPicture) ? std::string() : ScenarioWorkspace.BackgroundPicture;
  live.SolutionControl = ScenarioSolutionControl;
  live.OutputFileTitle = ScenarioOutputFileName;
  program->StatusText("Loading Scenario -- Setting Transient Control Data");
  live.TransientControl = ScenarioTransientControl;
  program->StatusText("Loading Scenario -- Setting Fluid Data");
  live.SystemData = ScenarioSysProps;
  live.CheckListStatus[2] = program->AreSystemPropertiesDefined(live.SystemData);
  bool chempak = false;
  for (const ScenarioFluid& f : live.SystemData.Fluids) chempak = chempak || f.FluidType == 2 || f.FluidType == 3;
  if (chempak && !program->ChempakUsable()) {
    const AppContext* app = Tree().Services().App;
    const std::string title = app != nullptr ? app->ApplicationTitle : std::string();
    Tree().Message(ChempakWarning(title, program->InstalledChempakVersion()), msg::Exclamation, "");
  }
  program->StatusText("Loading Scenario -- Setting Output Control");
  live.OutputPrefs = ScenarioOutputPrefs;
  live.ClearArchiveOnNextReset = true;
  program->StatusText("Loading Scenario -- Setting Visual Report Control");
  live.VisualReportPrefs = ScenarioVRPrefs;
  program->StatusText("Loading Scenario -- Setting Optimization Control");
  live.OptimizationControl = ScenarioOptControl;
  program->StatusText("Loading Scenario -- Setting Cost Settings");
  live.CostSettings = ScenarioCostSettings;
  program->StatusText("Loading Scenario -- Setting GSC Control");
  live.GSCControl = ScenarioGSCControl;
  for (int16_t i = 1; i <= program->NumGSCVariables(); ++i) program->SetGSCVariableApply(i, false);
  for (int32_t id : GSCVaraiblesApplied)
    for (int16_t i = 1; i <= program->NumGSCVariables(); ++i)
      if (program->GSCVariableID(i) == id) {
        program->SetGSCVariableApply(i, true);
        break;
      }
  for (int16_t i = 1; i <= program->NumGSCGoals(); ++i) program->SetGSCGoalApply(i, false);
  for (int32_t id : GSCGoalsApplied)
    for (int16_t i = 1; i <= program->NumGSCGoals(); ++i)
      if (program->GSCGoalID(i) == id) {
        program->SetGSCGoalApply(i, true);
        break;
      }
  const bool viewChanged = before.HScroll != ScenarioWorkspace.HScroll || before.VScroll != ScenarioWorkspace.VScroll ||
                           before.Zoom != ScenarioWorkspace.Zoom || before.HPages != ScenarioWorkspace.HPages ||
                           before.VPages != ScenarioWorkspace.VPages;
  if (viewChanged) {
    live.Workspace.HScroll = ScenarioWorkspace.HScroll;
    live.Workspace.VScroll = ScenarioWorkspace.VScroll;
    live.Workspace.Zoom = ScenarioWorkspace.Zoom;
  }
  program->ApplyWorkspaceView(live.Workspace, viewChanged);
  ShowApplyMessages();
  return {};
}

std::string ScenarioStore::RunLoadChecks() {
  ScenarioProgram* program = Program();
  if (program == nullptr) return {};
  program->StatusText("Loading Scenario -- Checking Pipe Material");
  program->CheckPipeMaterials();
  program->StatusText("Loading Scenario -- Checking Custom Junctions");
  if (program->VerifyCustomJctData()) return kUserCanceledLoading;
  program->StatusText("Loading Scenario -- Checking Custom Fittings & Losses");
  if (CheckCustomFittingsOnLoad()) return kUserCanceledLoading;
  program->StatusText("Loading Scenario -- Checking Database Fluids");
  if (CheckDatabaseFluidsOnLoad() < 0) return kUserCanceledLoading;
  program->SetObjectIndices();
  return {};
}

int16_t ScenarioStore::CheckDatabaseFluidsOnLoad() {
  ScenarioProgram* program = Program();
  const AppContext* app = Tree().Services().App;
  if (program == nullptr || (app != nullptr && app->BatchRunning)) return 0;
  SystemPropertiesRecord& sys = program->Live().SystemData;
  std::vector<std::string> met, differing;
  std::vector<const ScenarioFluid*> update(sys.Fluids.size(), nullptr);
  for (int16_t i = 1; i <= sys.FluidCount && static_cast<std::size_t>(i) <= sys.Fluids.size(); ++i) {
    ScenarioFluid& f = sys.Fluids[static_cast<std::size_t>(i - 1)];
    if (f.FluidType != 1) continue;
    if (std::find(met.begin(), met.end(), f.Fluidname) != met.end()) continue;
    met.push_back(f.Fluidname);
    const ScenarioFluid* library = program->FindLibraryFluid(f.Fluidname);
    if (library == nullptr) continue;
    // The alias and the case of letters make no difference.
    if (UpperCase1252(library->Record) == UpperCase1252(f.Record)) continue;
    update[static_cast<std::size_t>(i - 1)] = library;
    differing.push_back(f.Fluidname);
  }
  if (differing.empty()) return 0;
  std::string message =
      "The following fluid(s) used in the scenario have different property data than what is currently in the "
      "database:\r\n\r\n";
  for (std::size_t i = 0; i < differing.size(); ++i) message += (i == 0 ? "" : "\r\n") + differing[i];
  message +=
      "\r\n\r\nNOTE: Fluid updates should be done in the Base Scenario (or the scenario where the fluid is first "
      "used).";
  if (app != nullptr && app->Messages != nullptr) app->Messages->Beep();
  const int chosen = program->ChooseGeneralOption(
      "Update Fluids", message,
      {"Update fluid(s) from database", "Keep using the fluids defined in the model", "Cancel loading the scenario"});
  if (chosen < 0 || chosen == 2) return -1;
  if (chosen == 1) return 0;
  for (std::size_t i = 0; i < update.size(); ++i) {
    if (update[i] == nullptr) continue;
    ScenarioFluid& f = sys.Fluids[i];
    const std::string alias = f.FluidNameAlias;
    program->CopyFluidFromLibrary(f, *update[i]);
    f.FluidNameAlias = alias;
  }
  owner_->ClearAllArchives(true);
  return 1;
}

// ================================================================ archive

void ScenarioStore::ArchiveData(bool CreateNewSet) {
  (void)CreateNewSet;  // one set per scenario: the last set is replaced
  ScenarioProgram* program = Program();
  if (program == nullptr || program->Results() == nullptr) return;
  const bool gscInUse = program->Live().GscAccess == 1;
  Archive.ArchiveData(*program->Results(), program->OptimizationLevel(),
                      gscInUse ? program->NumGSCVariables() : int16_t{0}, gscInUse ? program->NumGSCGoals() : int16_t{0});
}

bool ScenarioStore::UnarchiveData(int16_t SetNumber, bool UnarchiveLegsOnly) {
  ScenarioProgram* program = Program();
  if (program == nullptr || program->Results() == nullptr) return false;
  return Archive.UnarchiveData(*program->Results(), SetNumber, UnarchiveLegsOnly, program->OptimizationLevel());
}

void ScenarioStore::UnarchiveGSCVariableData(int16_t SetNumber) {
  ScenarioProgram* program = Program();
  if (program == nullptr || program->Results() == nullptr) return;
  for (int16_t i = 1; i <= Archive.NumArchiveGSCVariables(); ++i) {
    const std::string line = Archive.Line(ArchiveTable::GSCVariables, i, SetNumber);
    const int32_t id = TextToLong(line, true);
    for (int16_t k = 1; k <= program->NumGSCVariables(); ++k) {
      if (program->GSCVariableID(k) != id) continue;
      if (program->GSCVariableApply(k)) program->Results()->UnarchiveGSCVariable(k, line);
      break;
    }
  }
}

void ScenarioStore::UnarchiveGSCGoalData(int16_t SetNumber) {
  ScenarioProgram* program = Program();
  if (program == nullptr || program->Results() == nullptr) return;
  for (int16_t i = 1; i <= Archive.NumArchiveGSCGoals(); ++i) {
    const std::string line = Archive.Line(ArchiveTable::GSCGoals, i, SetNumber);
    const int32_t id = TextToLong(line, true);
    for (int16_t k = 1; k <= program->NumGSCGoals(); ++k) {
      if (program->GSCGoalID(k) != id) continue;
      if (program->GSCGoalApply(k)) program->Results()->UnarchiveGSCGoal(k, line);
      break;
    }
  }
}

}  // namespace korvi
