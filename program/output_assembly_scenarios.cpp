#include "program/output_assembly_parts.h"

#include "output/driver/output_driver.h"
#include "output/rows/transient_output_reader.h"
#include "output/services/scenario_results_files.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/output_settings.h"
#include "solver/run/transient_output.h"

namespace korvi::outputassembly {

namespace {

//! A scenario's results file as the output driver opens and reads it.
class ScenarioOutputFile final : public OutputResultsFile {
 public:
  ScenarioOutputFile(CScenarioManager& tree, const TransientControlRecord& tc, const UnitConverter* units,
                     const UnitState* unitState)
      : scenarios_(tree), model_(tc), file_(&model_, &scenarios_, units, unitState), reader_(file_) {}
  bool FileIsOpen() const override { return reader_.FileIsOpen(); }
  int16_t ScenarioIndexForFile() const override { return reader_.ScenarioIndexForFile(); }
  int32_t GetObjIndexFromTag(int32_t objectType, int16_t number) const override {
    return reader_.GetObjIndexFromTag(objectType, number);
  }
  float GetSingleValue(int32_t objectType, int32_t objectIndex, int16_t paramNumber, int32_t timeStep,
                       int16_t species) const override {
    return reader_.GetSingleValue(objectType, objectIndex, paramNumber, timeStep, species);
  }
  void OpenFile(bool steadyRun, int16_t scenario, bool clearAndRereadFileInfo) override {
    file_.OpenFile(steadyRun, scenario, clearAndRereadFileInfo);
  }
  int32_t CheckMultiScenFile(int32_t steps, int32_t saveInterval, float startTime, float timeStep) const override {
    return file_.CheckMultiScenFile(steps, saveInterval, startTime, timeStep);
  }
  void CloseFile(bool clearFileInfo) override { file_.CloseFile(clearFileInfo); }

 private:
  //! What reading needs of the run settings: the extended-time control.
  class ReadModel final : public TransientOutputModel {
   public:
    explicit ReadModel(const TransientControlRecord& tc) : tc_(tc) {}
    const TransientControlRecord& TransientControl() const override { return tc_; }

   private:
    TransientControlRecord tc_;
  };
  ScenarioResultsFiles scenarios_;
  ReadModel model_;
  mutable CTransientOutput file_;
  TransientOutputReader reader_;
};

}  // namespace

Settings ReadSettings(const OutputSettingsRecord* record) {
  const OutputSettingsRecord defaults;
  const OutputSettingsRecord& r = record != nullptr ? *record : defaults;
  Settings s;
  for (std::size_t i = 0; i < s.Order.size() && i < r.Order.size(); ++i) s.Order[i] = r.Order[i];
  for (std::size_t i = 0; i < s.GeneralFlags.size(); ++i) s.GeneralFlags[i] = r.GeneralFlags[i] != 0;
  s.WrapHeaders = r.WrapHeaders != 0;
  s.Digits = r.Digits;
  s.UseExponential = r.UseExponential;
  s.ColumnAlignment = r.ColumnAlignment;
  s.MagnitudeLimit = r.MagnitudeLimit;
  s.Title = r.AnalysisTitle;
  s.MultiScenarioOutput = r.MultiScenOutput != 0;
  for (const JctDeltaRecord& item : r.JctDeltas)
    s.Deltas.push_back({item.Type, item.Units, item.Upstream, item.Downstream});
  return s;
}

std::unique_ptr<OutputScenarioList> ScenarioList(CScenarioManager& tree) {
  return std::make_unique<ScenarioListOver<CScenarioManager>>(tree);
}

int16_t ScenarioCount(const CScenarioManager& tree) { return tree.NumScenarios(); }

std::string ScenarioFullPath(const CScenarioManager& tree, int16_t scenario) {
  const CScenario* sc = tree.Scenario(scenario < 1 ? tree.CurrentNumber() : scenario);
  return sc != nullptr ? sc->FullPath : std::string();
}

std::shared_ptr<OutputResultsFile> NewScenarioResultsFile(CScenarioManager& tree, const TransientControlRecord& tc,
                                                          const UnitConverter* units, const UnitState* unitState) {
  return std::make_shared<ScenarioOutputFile>(tree, tc, units, unitState);
}

}  // namespace korvi::outputassembly
