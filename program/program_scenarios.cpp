#include "program/program_scenarios.h"

#include <algorithm>
#include <cctype>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "files/databases/database_libraries.h"
#include "files/paths/path_objects.h"
#include "files/preferences/control_prefs.h"
#include "files/preferences/output_prefs.h"
#include "files/preferences/visual_report_prefs.h"
#include "files/settings/settings_file.h"
#include "fluids/chempak/chempak_catalogue.h"
#include "fluids/fluid.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_valve.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"
#include "program/program_libraries.h"
#include "program/program_model.h"
#include "common/files/keyed_reader.h"
#include "scenarios/store/custom_jct_check.h"
#include "solver/run/solution_control_settings.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

// ================================================================ results

int16_t ProgramResults::JunctionCount() const { return model_.Junctions().JunctionCount(); }

int16_t ProgramResults::JunctionNumber(int16_t index) const {
  const CJctCommon* j = model_.Junctions().Junction(index);
  return j != nullptr ? j->Number() : int16_t{0};
}

std::string ProgramResults::JunctionArchiveLine(int16_t index) const {
  const CJctCommon* j = model_.Junctions().Junction(index);
  return j != nullptr ? j->ArchiveOutput() : std::string();
}

void ProgramResults::UnarchiveJunction(int16_t index, const std::string& line) {
  if (CJctCommon* j = model_.Junctions().Junction(index)) j->UnarchiveOutput(line);
}

int16_t ProgramResults::PipeCount() const { return model_.Pipes().PipeCount(); }

int16_t ProgramResults::PipeNumber(int16_t index) const {
  const CPipe* p = model_.Pipes().Pipe(index);
  return p != nullptr ? p->Number() : int16_t{0};
}

std::string ProgramResults::PipeArchiveLine(int16_t index) const {
  const CPipe* p = model_.Pipes().Pipe(index);
  return p != nullptr ? p->ArchiveOutput() : std::string();
}

void ProgramResults::UnarchivePipe(int16_t index, const std::string& line) {
  if (CPipe* p = model_.Pipes().Pipe(index)) p->UnarchiveOutput(line);
}

std::string ProgramResults::PipeOptimizationArchiveLine(int16_t index) const {
  const CPipe* p = model_.Pipes().Pipe(index);
  return p != nullptr ? p->ArchiveOptimizationOutput() : std::to_string(PipeNumber(index));
}

void ProgramResults::UnarchivePipeOptimization(int16_t index, const std::string& line) {
  if (CPipe* p = model_.Pipes().Pipe(index)) p->UnarchiveOptimizationOutput(line);
}

// ================================================================ program

namespace {

CPipeAddLoss* FittingsOf(const CPipe& pipe) { return dynamic_cast<CPipeAddLoss*>(pipe.AddLossObj()); }

// The solution control fields the scenario record and the solver's
// settings record share (AutoRelax is -1/0 in one and bool in the other).
#define KORVI_SOLUTION_FIELDS(X) \
  X(MatrixMethod) X(GSRelax) X(AutoDetect) X(Method) X(MachSize) X(Segments) X(SegmentUnits) X(IsothermalTemp) \
  X(IsothermalTempUnits) X(IsothermalTempDegR) X(UsePipeIsothermal) X(UseLumpedMethodToInitialize) \
  X(PresTolType) X(PresAbsTolType) X(PresAbsTol) X(PresAbsTolUnits) X(PresRelTol) X(Exhaustive) X(FlowTolType) \
  X(FlowAbsTolType) X(FlowAbsTol) X(FlowAbsTolUnits) X(FlowRelTol) X(EnthTolType) X(EnthAbsTol) \
  X(EnthAbsTolUnits) X(EnthRelTol) X(ConsTolType) X(ConsAbsTol) X(ConsAbsTolUnits) X(ConsRelTol) \
  X(RelaxationType) X(FlowRelaxation) X(PresRelaxation) X(ResistRelaxation) X(MaximumIterations) \
  X(MaximumLocalIterations) X(SolverNonProgress) X(MaxLocalIterationRetries) X(NumInternalSectionsSimplied) \
  X(LocalIterationTolerance) X(TempLimitUpper) X(TempLimitLower) X(TempLimitUnits) X(PresLimitUpper) \
  X(PresLimitLower) X(PresLimitUnits) X(EnergyBalance) X(FlowBalance) X(ConcentrationBalance) \
  X(KeepIterationHistory)

SolutionControlSettings ToSettings(const SolutionControlRecord& r) {
  SolutionControlSettings s;
#define KORVI_COPY(f) s.f = r.f;
  KORVI_SOLUTION_FIELDS(KORVI_COPY)
#undef KORVI_COPY
  s.AutoRelax = r.AutoRelax != 0;
  return s;
}

void FromSettings(const SolutionControlSettings& s, SolutionControlRecord& r) {
#define KORVI_COPY(f) r.f = s.f;
  KORVI_SOLUTION_FIELDS(KORVI_COPY)
#undef KORVI_COPY
  r.AutoRelax = s.AutoRelax ? int16_t{-1} : int16_t{0};
}

}  // namespace

ProgramScenarios::ProgramScenarios(ProgramModel& model) : model_(model), results_(model) {}
ProgramScenarios::~ProgramScenarios() = default;

ScenarioLiveRecords& ProgramScenarios::Live() { return model_.Records(); }

// ---------------------------------------------------------------- preferences

std::string ProgramScenarios::DefaultTimeUnit() const {
  const std::string& unit = model_.Units().PreferredUnits[static_cast<std::size_t>(UnitFamilyIndex::Time)];
  return IsNotSpecified(unit) ? std::string("seconds") : unit;
}

void ProgramScenarios::ReadSolutionPreferences(SolutionControlRecord& record) {
  if (settings_ == nullptr) return;
  // The "[Solution Preferences]" keys are read by the solver's own rules.
  SolutionControlSettings s = ToSettings(record);
  Read_INI_SolutionPreferences(
      *settings_,
      [&](const KeyedTextReader& keys) {
        std::vector<std::string> lines;
        const auto& names = keys.VariableNames();
        const auto& values = keys.VariableValues();
        for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
          lines.push_back(names[i] + "= " + values[i]);
        ReadSolutionPreferenceKeys(lines, s);
      },
      [&] { LoadSolutionControlDefaults(s); });
  FromSettings(s, record);
}

void ProgramScenarios::ReadTransientPreferences(TransientControlRecord& record) { (void)record; }

void ProgramScenarios::ReadGSCPreferences(OptimizationControlRecord& record) {
  if (settings_ != nullptr) Read_INI_GSCPreferences(*settings_, record);
}

void ProgramScenarios::ReadOutputPreferences(OutputSettingsRecord& record) {
  if (settings_ == nullptr) {
    ScenarioProgram::ReadOutputPreferences(record);
    return;
  }
  OutputDefaultsContext context;
  context.TimeFormat = DefaultTimeUnit();
  context.ApplicationTitle = model_.App().ApplicationTitle;
  ReadOutputPrefSection(*settings_, record, Live().Catalogues, context, 0);
}

void ProgramScenarios::ReadVRPreferences(VisualReportRecord& record) {
  record = VisualReportRecord{};
  if (settings_ != nullptr) Read_INI_VisualReportPreferences(*settings_, record, 0);
}

// ---------------------------------------------------------------- units and fluids

float ProgramScenarios::TimeToSecondsFactor(const std::string& unitName) {
  return model_.Converter().TimeToSecondsFactor(TrimSpaces(unitName));
}

float ProgramScenarios::ConvertPressure(float value, const std::string& fromUnits, const std::string& toUnits) {
  return model_.Converter().ConvertPressure(value, fromUnits, toUnits);
}

std::string ProgramScenarios::InstalledChempakVersion() const {
  if (chempakVersion) return chempakVersion();
  const AppContext& app = model_.App();
  if (app.PathObjects == nullptr) return "0";
  const std::string folder = app.PathObjects->CurrentPath(PathSlot::ChempakData);
  return folder.empty() ? std::string("0") : chempak::GetChempakDataVersion(folder);
}

bool ProgramScenarios::ChempakUsable() {
  const std::string installed = InstalledChempakVersion();
  chempak::ChempakCatalogue catalogue;
  if (installed == "0" || installed.empty()) return false;
  // The same rule as the start-up check: majors equal, the minor not lower.
  const std::string& required = catalogue.RequiredChempakVersion;
  if (installed.size() < 3 || required.size() < 3 || !std::isdigit(static_cast<unsigned char>(installed[2])))
    return true;
  return installed[0] == required[0] && installed[2] >= required[2];
}

void ProgramScenarios::ParseFluid(ScenarioFluid& fluid) {
  CFluid f;
  f.ParseData(fluid.Record);
  fluid.Fluidname = f.Fluidname;
  fluid.FluidNameAlias = f.FluidNameAlias;
  fluid.FluidType = f.FluidType;
  fluid.Z = f.Z;
  fluid.StateModel_NOTUSED = f.StateModel_NOTUSED;
  fluid.EnthalpyModel_NOTUSED = f.EnthalpyModel_NOTUSED;
}

const ScenarioFluid* ProgramScenarios::FindLibraryFluid(const std::string& name) {
  if (libraries_ == nullptr || !libraries_->Loaded()) return nullptr;
  DatabaseLibraries& libs = libraries_->Components();
  const int32_t position = FindFluidIndex(libs, name);
  if (position <= 0) return nullptr;
  CFluid f;
  int16_t error = 0;
  LoadCustomFluid(libs, name, f, position, error);
  if (error != 0) return nullptr;
  ScenarioFluid s;
  s.Record = f.BuildData();
  ParseFluid(s);
  libraryFluid_ = s;
  return &*libraryFluid_;
}

void ProgramScenarios::CopyFluidFromLibrary(ScenarioFluid& fluid, const ScenarioFluid& library) {
  const std::string alias = fluid.FluidNameAlias;
  CFluid f;
  f.ParseData(library.Record);
  f.FluidNameAlias = alias;
  fluid = library;
  fluid.Record = f.BuildData();
  fluid.FluidNameAlias = alias;
}

// ---------------------------------------------------------------- databases

std::string ProgramScenarios::ReconnectDatabases(const std::vector<std::pair<std::string, std::string>>& table) {
  if (libraries_ == nullptr) return {};
  std::vector<std::string> infos;
  for (const auto& [key, value] : table)
    if (key.rfind("Database", 0) == 0 && key != "Number of Databases") infos.push_back(value);
  const std::vector<std::string> failed = libraries_->Reconnect(infos);
  // The model's own fittings library follows its connections.
  libraries_->ReadFittingsInto(model_.Fittings());
  if (failed.empty()) return {};
  std::string text = "These databases could not be connected:";
  for (const std::string& d : failed) text += "\r\n" + d;
  return text;
}

// ---------------------------------------------------------------- window hooks

void ProgramScenarios::ApplyWorkspaceView(const WorkspaceView& view, bool viewChanged) {
  if (applyWorkspaceView) applyWorkspaceView(view, viewChanged);
}

void ProgramScenarios::StatusText(const std::string& text) {
  if (statusText) statusText(text);
}

int16_t ProgramScenarios::ShowYesNoCancelList(const std::string& caption, const std::string& header,
                                              const std::string& question, const std::vector<std::string>& lines) {
  if (showYesNoCancelList) return showYesNoCancelList(caption, header, question, lines);
  const AppContext& app = model_.App();
  if (app.Messages == nullptr) return 7;
  std::string text = header + "\r\n";
  for (const std::string& l : lines) text += "\r\n" + l;
  text += "\r\n\r\n" + question;
  const int answer = app.Messages->Box(text, msg::YesNoCancel | msg::Question, caption);
  return answer == msg::ResultYes || answer == msg::ResultNo ? static_cast<int16_t>(answer) : int16_t{0};
}

int ProgramScenarios::ChooseGeneralOption(const std::string& caption, const std::string& message,
                                          const std::vector<std::string>& options) {
  if (chooseGeneralOption) return chooseGeneralOption(caption, message, options);
  const AppContext& app = model_.App();
  if (app.Messages == nullptr || options.empty()) return options.size() > 1 ? 1 : 0;
  // Without the options window: Yes, No and Cancel stand for the first
  // three options.
  static const char* const kButtons[] = {"Yes", "No", "Cancel"};
  std::string text = message + "\r\n";
  for (std::size_t i = 0; i < options.size() && i < 3; ++i)
    text += "\r\n" + std::string(kButtons[i]) + ": " + options[i];
  const int style = options.size() >= 3 ? msg::YesNoCancel : options.size() == 2 ? msg::YesNo : msg::OkOnly;
  const int answer = app.Messages->Box(text, style | msg::Question, caption);
  if (answer == msg::ResultYes || answer == msg::ResultOk) return 0;
  if (answer == msg::ResultNo) return 1;
  if (answer == msg::ResultCancel && options.size() >= 3) return 2;
  return -1;
}

void ProgramScenarios::SetObjectIndices() {
  if (setObjectIndices) setObjectIndices();
}

// ---------------------------------------------------------------- load checks

void ProgramScenarios::CheckPipeMaterials() {
  const AppContext& app = model_.App();
  if (libraries_ == nullptr || !libraries_->Loaded() || app.BatchRunning) return;
  const PipeLibrary& library = libraries_->PipeMaterials();
  InformationList info{"Pipe Materials Not Found",
                       "The material was not found in the databases for the following pipes.", {}, 0};
  PipeCollection& pipes = model_.Pipes();
  for (int16_t i = 1; i <= pipes.PipeCount(); ++i) {
    const CPipe* p = pipes.Pipe(i);
    if (p == nullptr || IsNotSpecified(p->Material)) continue;
    if (library.GetMSTIndices(p->Material, p->Size, p->MaterialType).Found()) continue;
    info.Lines.push_back(p->NumberAndName(true, 2, false) + " -- " + p->Material + ", " + p->Size + ", " +
                         p->MaterialType);
  }
  if (info.Lines.empty()) return;
  if (showInformation) {
    showInformation(info);
    return;
  }
  if (app.Messages == nullptr) return;
  std::string text = info.Header + "\r\n";
  for (const std::string& l : info.Lines) text += "\r\n" + l;
  app.Messages->Box(text, msg::OkOnly | msg::Information, info.Caption);
}

bool ProgramScenarios::VerifyCustomJctData() {
  if (libraries_ == nullptr || !libraries_->Loaded()) return false;
  const AppContext& app = model_.App();
  JunctionCollection& jcts = model_.Junctions();
  const CustomJctCheckResult r =
      korvi::VerifyCustomJctData(jcts, libraries_->Components().CustomComponents, app.BatchRunning, [&]() -> bool {
        if (showDatabaseVerification) return showDatabaseVerification();
        if (app.Messages == nullptr) return false;
        // Without the verification window: the marked junctions are named
        // and the user may go on with the model's own data or stop.
        std::string text =
            "The following junctions name database components that are missing or whose data differ from the "
            "model's:\r\n";
        for (int16_t i = 1; i <= jcts.JunctionCount(); ++i) {
          const CJctCommon* j = jcts.Junction(i);
          if (j == nullptr || j->CustomJctStatusFlag == customjctstatus::Same) continue;
          text += "\r\n" + j->NumberAndName(true, 1, false) + ": " + j->CustomName +
                  (j->CustomJctStatusFlag == customjctstatus::NotFound ? " (not found)" : " (different data)");
        }
        text += "\r\n\r\nThe junctions keep the model's data. Continue loading?";
        return app.Messages->Box(text, msg::OkCancel | msg::Exclamation, "Database Verification") ==
               msg::ResultCancel;
      });
  return r.Cancelled;
}

std::vector<PipeFittingsView> ProgramScenarios::PipeFittings() {
  std::vector<PipeFittingsView> out;
  // Without connected databases there is no library to check against (and
  // no reason to offer removing every fitting).
  if (libraries_ == nullptr || !libraries_->Loaded()) return out;
  PipeCollection& pipes = model_.Pipes();
  for (int16_t i = 1; i <= pipes.PipeCount(); ++i) {
    const CPipe* p = pipes.Pipe(i);
    if (p == nullptr) continue;
    const CPipeAddLoss* list = FittingsOf(*p);
    if (list == nullptr || list->NumAddLosses() == 0) continue;
    PipeFittingsView v;
    v.PipeIndex = i;
    v.NumberAndName = p->NumberAndName(true, 1, false);
    for (int16_t k = 1; k <= list->NumAddLosses(); ++k)
      v.Entries.push_back({list->LossID(k), list->LossCategory(k), list->Quantity(k), list->LossIndex(k)});
    out.push_back(std::move(v));
  }
  return out;
}

void ProgramScenarios::RemovePipeLosses(int16_t pipeIndex, const std::vector<int16_t>& entries) {
  CPipe* p = model_.Pipes().Pipe(pipeIndex);
  if (p == nullptr) return;
  CPipeAddLoss* list = FittingsOf(*p);
  if (list == nullptr) return;
  std::vector<int16_t> sorted = entries;
  std::sort(sorted.rbegin(), sorted.rend());
  for (int16_t k : sorted) list->RemoveLoss(k);
  p->SetPipeLossString(list->BuildLossString());
}

std::vector<HandbookValveView> ProgramScenarios::HandbookValves() {
  std::vector<HandbookValveView> out;
  if (libraries_ == nullptr || !libraries_->Loaded()) return out;
  JunctionCollection& jcts = model_.Junctions();
  const CAddLossMgr& library = model_.Fittings();
  for (int16_t i = 1; i <= jcts.JunctionCount(); ++i) {
    const CJctCommon* j = jcts.Junction(i);
    if (j == nullptr || j->JctType != JctTypeNum::Valve || j->JValve() == nullptr) continue;
    const CJctValve& v = *j->JValve();
    HandbookValveView h;
    h.JctIndex = i;
    h.NumberAndName = j->NumberAndName(true, 1, false);
    h.ValveSource = v.ValveSource();
    h.AddLossID = v.AddLossID;
    h.InLibrary = v.AddLossID >= 1 && library.GetAddLossIndex(v.AddLossID) > 0;
    out.push_back(std::move(h));
  }
  return out;
}

void ProgramScenarios::MakeValveUserSpecified(int16_t jctIndex) {
  CJctCommon* j = model_.Junctions().Junction(jctIndex);
  if (j == nullptr || j->JValve() == nullptr) return;
  CJctValve& v = *j->JValve();
  const float k = v.LossValueUser();
  v.SetValveSource(1);
  v.SetLossType(1);
  v.SetAddLossID(0);
  v.SetLossValueUser(k);
}

}  // namespace korvi
