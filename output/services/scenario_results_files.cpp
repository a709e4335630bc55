#include "output/services/scenario_results_files.h"

#include "output/rows/transient_output_reader.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

int16_t ScenarioResultsFiles::CurrentNumber() const { return s_.CurrentNumber(); }

std::string ScenarioResultsFiles::FileName(int16_t scenario) const {
  const CScenario* sc = s_.Scenario(scenario);
  return sc != nullptr ? sc->TransientOutputFileName() : std::string();
}

void ScenarioResultsFiles::SetFileName(int16_t scenario, const std::string& name) {
  if (CScenario* sc = s_.Scenario(scenario)) sc->SetTransientOutputFileName(name);
}

std::string ScenarioResultsFiles::FullPath(int16_t scenario) const {
  const CScenario* sc = s_.Scenario(scenario);
  return sc != nullptr ? sc->TransientOutputFileNameFullPath() : std::string();
}

std::string ScenarioResultsFiles::NextFileName() const { return s_.GetNextTransientOutputFileName(); }

ShownScenarioReaders::ShownScenarioReaders(ScenarioResultsFiles& files) : files_(files) {}

ShownScenarioReaders::~ShownScenarioReaders() { Close(); }

void ShownScenarioReaders::Close() {
  readers_.clear();
  for (auto& f : files_open_) f->CloseFile(true);
  files_open_.clear();
  active_.reset();
}

void ShownScenarioReaders::Open(const CScenarioManager& scenarios, const std::vector<int16_t>& shown,
                                CTransientOutput* active, OutputScenarioSet& set) {
  Close();
  set.CurrentScenario = scenarios.CurrentNumber();
  set.ScenarioText = ScenarioTextOf(scenarios);
  set.OutputScenarioNumbers.Clear();
  set.OutputScenarioReaderIndex.Clear();
  set.OutputResultReaders.Clear();
  if (active != nullptr) active_ = std::make_unique<TransientOutputReader>(*active);
  set.TransientOutput = active_.get();
  for (int16_t number : shown) {
    set.OutputScenarioNumbers.Add(number);
    if (number == scenarios.CurrentNumber()) {
      set.OutputScenarioReaderIndex.Add(active_ != nullptr ? int16_t{0} : int16_t{-1});
      continue;
    }
    auto file = std::make_unique<CTransientOutput>(&neutral_, &files_);
    file->OpenFile(false, number, true);
    if (!file->FileIsOpen) {
      set.OutputScenarioReaderIndex.Add(int16_t{-1});
      continue;
    }
    readers_.push_back(std::make_unique<TransientOutputReader>(*file));
    files_open_.push_back(std::move(file));
    set.OutputResultReaders.Add(readers_.back().get());
    set.OutputScenarioReaderIndex.Add(static_cast<int16_t>(set.OutputResultReaders.Count()));
  }
}

std::function<std::string(int16_t, bool)> ScenarioTextOf(const CScenarioManager& scenarios) {
  return [&scenarios](int16_t scenario, bool fullPath) -> std::string {
    const CScenario* sc = scenarios.Scenario(scenario);
    if (sc == nullptr) return {};
    return fullPath ? sc->FullPath : sc->Name;
  };
}

}  // namespace korvi
