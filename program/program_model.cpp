#include "program/program_model.h"

#include "common/rawdata/raw_data_manager.h"
#include "common/support/app_context.h"
#include "files/model_sections.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe_collection.h"
#include "scenarios/collections_live_model.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_program.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

struct ProgramModel::Impl {
  explicit Impl(AppContext& a) : app(&a), conv(a, units, densities) {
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
};

ProgramModel::ProgramModel(AppContext& app) : d_(std::make_unique<Impl>(app)) {}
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

void ProgramModel::SetApp(AppContext& app) {
  d_->app = &app;
  d_->parts.App = &app;
  d_->pipeCtx.App = &app;
  d_->tree->Services().App = &app;
}

ProgramModelHost::ProgramModelHost(AppContext& app) : app_(app), open_(std::make_unique<ProgramModel>(app)) {}
ProgramModelHost::~ProgramModelHost() = default;

ModelFileParts& ProgramModelHost::OpenModel() { return open_->Parts(); }

ModelFileParts& ProgramModelHost::NewScratchModel() {
  scratch_ = std::make_unique<ProgramModel>(app_);
  return scratch_->Parts();
}

void ProgramModelHost::AdoptScratchModel() {
  if (!scratch_) return;
  open_ = std::move(scratch_);
}

void ProgramModelHost::DiscardScratchModel() { scratch_.reset(); }

void ProgramModelHost::AddToRecentFiles(const std::string& path) {
  Recent.AddToRecentFiles(path);
  if (recentChanged) recentChanged();
}

void ProgramModelHost::NewModel() {
  open_ = std::make_unique<ProgramModel>(app_);
  app_.ModelFilePath.clear();
  app_.ModelFileTitle = "Untitled";
}

}  // namespace korvi
