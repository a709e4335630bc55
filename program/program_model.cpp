#include "program/program_model.h"

#include "common/rawdata/raw_data_manager.h"
#include "common/support/app_context.h"
#include "files/databases/database_settings.h"
#include "files/model_sections.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe_collection.h"
#include "program/output_catalogue_records.h"
#include "program/program_libraries.h"
#include "program/program_scenarios.h"
#include "scenarios/collections_live_model.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_program.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

struct ProgramModel::Impl {
  Impl(AppContext& a, ProgramModel& self) : app(&a), conv(a, units, densities), hooks(self) {
    FillOutputCatalogueRecord(records.Catalogues);
    conv.BindAtmosphericPressure(&records.SystemData.AtmPressurePsia);
    pipeCtx.Units = &conv;
    pipeCtx.UnitPrefs = &units;
    pipeCtx.App = app;
    pipeCtx.FittingLossLibrary = &fittings;
    pipeCtx.NewFittingsList = [this] { return std::make_unique<CPipeAddLoss>(&fittings, &pipes); };
    jctx.Pipe = &pipeCtx;
    jctx.RawData = &raw;
    jcts = std::make_unique<JunctionCollection>(jctx);
    live = std::make_unique<CollectionsLiveModel>(pipes, *jcts);
    ScenarioServices s;
    s.App = app;
    s.Live = live.get();
    s.TemplateJunction = &jcts->TemplateJunction();
    s.Pipes = &pipes;
    s.RawData = &raw;
    s.Program = &hooks;
    tree = std::make_unique<CScenarioManager>(s);
    parts.App = app;
    parts.Scenarios = tree.get();
    parts.RawData = &raw;
    parts.Sections = &sections;
    parts.General = &general;
  }

  AppContext* app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter conv;
  UnitConverterView fittingUnits{units, conv};
  CAddLossMgr fittings{fittingUnits};
  PipeModelContext pipeCtx;
  PipeCollection pipes{pipeCtx};
  CRawDataManager raw;
  JctModelContext jctx;
  std::unique_ptr<JunctionCollection> jcts;
  std::unique_ptr<CollectionsLiveModel> live;
  std::unique_ptr<CScenarioManager> tree;
  ScenarioLiveRecords records;
  ModelSectionSet sections;
  GeneralPrefsRecord general;
  ModelFileParts parts;
  ProgramScenarios hooks;
  ProgramLibraries* libraries = nullptr;
};

ProgramModel::ProgramModel(AppContext& app) : d_(std::make_unique<Impl>(app, *this)) {}
ProgramModel::~ProgramModel() = default;

ModelFileParts& ProgramModel::Parts() { return d_->parts; }
PipeCollection& ProgramModel::Pipes() { return d_->pipes; }
JunctionCollection& ProgramModel::Junctions() { return *d_->jcts; }
CScenarioManager& ProgramModel::Scenarios() { return *d_->tree; }
ScenarioLiveRecords& ProgramModel::Records() { return d_->records; }
UnitState& ProgramModel::Units() { return d_->units; }
ReferenceDensities& ProgramModel::Densities() { return d_->densities; }
UnitConverter& ProgramModel::Converter() { return d_->conv; }
CAddLossMgr& ProgramModel::Fittings() { return d_->fittings; }
CRawDataManager& ProgramModel::RawData() { return d_->raw; }
AppContext& ProgramModel::App() { return *d_->app; }

GeneralPrefsRecord& ProgramModel::General() { return d_->general; }

void ProgramModel::StartFromPreferences() {
  CScenario* base = d_->tree->Scenario(1);
  if (base == nullptr) return;
  ScenarioStore& st = base->Store;
  if (d_->libraries != nullptr) d_->records.DatabaseConnections = BuildConnectionStrings(d_->libraries->Databases());
  st.InitializeParentDBConnects();
  st.BuildScenarioUDTs(true);
  ScenarioLiveRecords& live = d_->records;
  live.SolutionControl = st.ScenarioSolutionControl;
  live.TransientControl = st.ScenarioTransientControl;
  live.SystemData = st.ScenarioSysProps;
  live.OutputPrefs = st.ScenarioOutputPrefs;
  live.VisualReportPrefs = st.ScenarioVRPrefs;
  live.OptimizationControl = st.ScenarioOptControl;
  live.CostSettings = st.ScenarioCostSettings;
  live.GSCControl = st.ScenarioGSCControl;
}

void ProgramModel::SetGeneral(const GeneralPrefsRecord& prefs) {
  d_->general = prefs;
  d_->tree->Services().SaveLastScenario = prefs.SaveLastScenario != 0;
}

ProgramScenarios& ProgramModel::ScenarioHooks() { return d_->hooks; }
ProgramLibraries* ProgramModel::Libraries() { return d_->libraries; }

void ProgramModel::AttachLibraries(ProgramLibraries* libraries) {
  // A model starts from the program's unit preferences; attached again
  // (after the libraries were read) it keeps its own.
  const bool first = libraries != d_->libraries;
  d_->libraries = libraries;
  d_->hooks.SetLibraries(libraries);
  d_->pipeCtx.Library = libraries != nullptr ? &libraries->PipeMaterials() : nullptr;
  if (libraries == nullptr) return;
  if (first) d_->units = libraries->Units();
  if (!libraries->Loaded()) return;
  // The live connections are those the libraries were read from.
  d_->records.DatabaseConnections = BuildConnectionStrings(libraries->Databases());
  libraries->ReadFittingsInto(d_->fittings);
}

void ProgramModel::SetApp(AppContext& app) {
  d_->app = &app;
  d_->parts.App = &app;
  d_->pipeCtx.App = &app;
  d_->tree->Services().App = &app;
}

ProgramModelHost::ProgramModelHost(AppContext& app)
    : app_(app), libraries_(std::make_unique<ProgramLibraries>(app)), open_(MakeModel()) {
  libraries_->SetFittings(&open_->Fittings());
}
ProgramModelHost::~ProgramModelHost() = default;

std::unique_ptr<ProgramModel> ProgramModelHost::MakeModel() {
  auto m = std::make_unique<ProgramModel>(app_);
  m->AttachLibraries(libraries_.get());
  m->ScenarioHooks().SetSettingsFile(settings_);
  if (general_ != nullptr) m->SetGeneral(*general_);
  if (modelCreated) modelCreated(*m);
  return m;
}

LibraryLoadResult ProgramModelHost::LoadLibraries(const LibraryFiles& files,
                                                  const DatabaseConnectionSettings* connections) {
  libraries_->SetFittings(nullptr);
  LibraryLoadResult r = libraries_->Load(files, connections);
  open_->AttachLibraries(libraries_.get());
  libraries_->SetFittings(&open_->Fittings());
  return r;
}

void ProgramModelHost::SetGeneralPreferences(const GeneralPrefsRecord* prefs) {
  general_ = prefs;
  if (prefs != nullptr) open_->SetGeneral(*prefs);
}

void ProgramModelHost::SetSettingsFile(const SettingsFile* settings) {
  settings_ = settings;
  open_->ScenarioHooks().SetSettingsFile(settings);
}

ModelFileParts& ProgramModelHost::OpenModel() { return open_->Parts(); }

ModelFileParts& ProgramModelHost::NewScratchModel() {
  scratch_ = MakeModel();
  return scratch_->Parts();
}

void ProgramModelHost::AdoptScratchModel() {
  if (!scratch_) return;
  open_ = std::move(scratch_);
  libraries_->SetFittings(&open_->Fittings());
}

void ProgramModelHost::DiscardScratchModel() { scratch_.reset(); }

void ProgramModelHost::AddToRecentFiles(const std::string& path) {
  Recent.AddToRecentFiles(path);
  if (recentChanged) recentChanged();
}

void ProgramModelHost::NewModel() {
  open_ = MakeModel();
  libraries_->SetFittings(&open_->Fittings());
  open_->StartFromPreferences();
  app_.ModelFilePath.clear();
  app_.ModelFileTitle = "Untitled";
}

}  // namespace korvi
