#pragma once
// A whole model for model file tests: the scenario test model (real pipes,
// junctions and scenario tree) with a raw data registry, the sections of
// the other subsystems and the general preferences, gathered as
// ModelFileParts; and a host that opens files into a fresh model.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/rawdata/raw_data_manager.h"
#include "files/model_file.h"
#include "files/model_sections.h"
#include "files/open_commands.h"
#include "scenarios/scenario_test_env.h"

namespace korvi::testing {

struct ModelEnv : ScenarioEnv {
  CRawDataManager raw;
  ModelSectionSet sections;
  GeneralPrefsRecord general;
  ModelFileParts parts;

  ModelEnv() {
    tree->Services().RawData = &raw;
    parts.App = &app;
    parts.Scenarios = tree.get();
    parts.RawData = &raw;
    parts.Sections = &sections;
    parts.General = &general;
    messages.SetDefaultAnswer(msg::ResultOk);
  }
  //! Points the model at \p path (the naming state of the open model).
  void Name(const std::filesystem::path& path) {
    app.ModelFilePath = path.string();
    app.ModelFileTitle = path.filename().string();
  }
};

//! A host whose models are ModelEnv objects.
class EnvHost : public ModelHost {
 public:
  EnvHost() : open_(std::make_unique<ModelEnv>()) {}
  ModelEnv& Open() { return *open_; }
  ModelFileParts& OpenModel() override { return open_->parts; }
  ModelFileParts& NewScratchModel() override {
    scratch_ = std::make_unique<ModelEnv>();
    // The scratch model reports through the open model's program context.
    scratch_->parts.App = &open_->app;
    scratch_->tree->Services().App = &open_->app;
    return scratch_->parts;
  }
  void AdoptScratchModel() override {
    // Keep the program context (messages) of the first model.
    scratch_->parts.App = &scratch_->app;
    scratch_->tree->Services().App = &scratch_->app;
    scratch_->app.ModelFilePath = open_->app.ModelFilePath;
    scratch_->app.ModelFileTitle = open_->app.ModelFileTitle;
    scratch_->messages.SetDefaultAnswer(msg::ResultOk);
    previous_ = std::move(open_);
    open_ = std::move(scratch_);
  }
  void DiscardScratchModel() override { scratch_.reset(); }
  std::optional<std::string> ChooseSaveAsPath(const std::string&) override { return saveAs; }
  void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }

  std::optional<std::string> saveAs;
  std::vector<std::string> recent;

 private:
  std::unique_ptr<ModelEnv> open_, scratch_, previous_;
};

}  // namespace korvi::testing
