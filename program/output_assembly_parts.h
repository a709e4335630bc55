#pragma once
//! \file
//! \brief The scenario side of the Output window's assembly, kept in a
//! translation unit of its own: the scenario store's records and the
//! output's junction delta entries share a type name, so the two are never
//! included together.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvi {

class CScenarioManager;
class OutputScenarioList;
class OutputResultsFile;
class UnitConverter;
struct UnitState;
struct OutputSettingsRecord;
struct TransientControlRecord;

namespace outputassembly {

//! The output settings the assembly reads, in plain types.
struct Settings {
  //! Ids in display order per list, in the store's list order (pipe,
  //! junction, compressor, valve, heat exchanger, tank, optimized pipe,
  //! cost report, pipe heat transfer).
  std::array<std::vector<int16_t>, 9> Order;
  //! The General section flags in the store's position order.
  std::array<bool, 15> GeneralFlags{};
  bool WrapHeaders = true;
  int16_t Digits = 4;
  int16_t UseExponential = 0;
  int16_t ColumnAlignment = 0;
  int16_t MagnitudeLimit = 6;
  std::string Title;
  bool MultiScenarioOutput = false;
  //! The junction-pair differences: parameter, units, upstream and
  //! downstream signed junction numbers.
  struct Delta {
    int16_t Parameter = 0;
    std::string Units;
    int16_t Upstream = 0;
    int16_t Downstream = 0;
  };
  std::vector<Delta> Deltas;
};

//! \p record in plain types; null: the settings of a new model.
Settings ReadSettings(const OutputSettingsRecord* record);
//! The scenario tree as the driver reads it.
std::unique_ptr<OutputScenarioList> ScenarioList(CScenarioManager& tree);
int16_t ScenarioCount(const CScenarioManager& tree);
//! Full path of \p scenario ("" outside the tree); below 1 the current one.
std::string ScenarioFullPath(const CScenarioManager& tree, int16_t scenario);
//! A closed results file reader of the tree's scenarios.
std::shared_ptr<OutputResultsFile> NewScenarioResultsFile(CScenarioManager& tree, const TransientControlRecord& tc,
                                                          const UnitConverter* units, const UnitState* unitState);

}  // namespace outputassembly
}  // namespace korvi
