// The model file reader: any bytes read as a model file into a fresh model
// (pipes, junctions, scenario tree, raw data sets); a file that loads is
// written again.  Seeds: the sample models of data/examples.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/rawdata/raw_data_manager.h"
#include "common/support/app_context.h"
#include "files/model_file.h"
#include "files/model_sections.h"
#include "fuzz/fuzz_support.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/pipe_add_loss.h"
#include "model/fittings/unit_conversion_adapter.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "scenarios/collections_live_model.h"
#include "scenarios/scenario_manager.h"
#include "units/reference_densities.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace {

using namespace korvi;

struct Model {
  fuzz::QuietMessages messages;
  AppContext app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter conv{app, units, densities};
  UnitConverterView fittingUnits{units, conv};
  CAddLossMgr fittings{fittingUnits};
  PipeModelContext ctx;
  PipeCollection pipes{ctx};
  JctModelContext jctx;
  std::unique_ptr<JunctionCollection> jcts;
  std::unique_ptr<CollectionsLiveModel> live;
  std::unique_ptr<CScenarioManager> tree;
  CRawDataManager raw;
  ModelSectionSet sections;
  GeneralPrefsRecord general;
  ModelFileParts parts;

  explicit Model(const std::string& path) {
    app.Messages = &messages;
    app.BatchRunning = false;
    app.ModelFilePath = path;
    units.PreferredUnits[UnitFamilyIndex::Percent] = "Percent";
    units.PreferredUnits[UnitFamilyIndex::TimeLong] = "years";
    units.PreferredUnits[UnitFamilyIndex::Conductivity] = "Btu/hr-ft-R";
    units.PreferredUnits[UnitFamilyIndex::Diameter] = "inches";
    ctx.Units = &conv;
    ctx.UnitPrefs = &units;
    ctx.App = &app;
    ctx.NewFittingsList = [this] { return std::make_unique<CPipeAddLoss>(&fittings, &pipes); };
    jctx.Pipe = &ctx;
    jcts = std::make_unique<JunctionCollection>(jctx);
    live = std::make_unique<CollectionsLiveModel>(pipes, *jcts);
    ScenarioServices s;
    s.App = &app;
    s.Live = live.get();
    s.TemplateJunction = &jcts->TemplateJunction();
    s.Pipes = &pipes;
    s.RawData = &raw;
    tree = std::make_unique<CScenarioManager>(s);
    parts.App = &app;
    parts.Scenarios = tree.get();
    parts.RawData = &raw;
    parts.Sections = &sections;
    parts.General = &general;
    general.NumberOfBackups = 0;
  }
};

std::string ScratchPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("korvi-fuzz-model-" + std::to_string(getpid()) + ".krv")).string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = ScratchPath();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Model model(path);
  int16_t result = 0;
  ReadInputFile(model.parts, result);
  if (result == 0) (void)BuildModelFileText(model.parts);
  std::remove(path.c_str());
  return 0;
}
