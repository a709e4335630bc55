#pragma once
//! \file
//! The scenario tree as the results file and the output's row frame see it:
//! the current scenario's number, the results file name each scenario holds
//! (full path beside the model file), the next free "<model>_N.out" name,
//! and the scenario names and full paths that label multi-scenario rows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/rows/results_reader.h"
#include "solver/run/transient_output.h"

namespace korvi {

class CScenarioManager;
class TransientOutputReader;

class ScenarioResultsFiles final : public TransientOutputScenarios {
 public:
  explicit ScenarioResultsFiles(CScenarioManager& scenarios) : s_(scenarios) {}

  int16_t CurrentNumber() const override;
  //! "" for a scenario number outside the tree.
  std::string FileName(int16_t scenario) const override;
  //! Nothing for a scenario number outside the tree.
  void SetFileName(int16_t scenario, const std::string& name) override;
  std::string FullPath(int16_t scenario) const override;
  std::string NextFileName() const override;

 private:
  CScenarioManager& s_;
};

//! The results files of the shown scenarios, open for reading, as the row
//! frame's readers.  The active scenario reads through the run's own file
//! (slot 0); every other shown scenario with a results file gets a reader
//! of its own (slots 1..); a scenario without one gets none (slot -1), so
//! its rows show "N/A".
class ShownScenarioReaders {
 public:
  explicit ShownScenarioReaders(ScenarioResultsFiles& files);
  ~ShownScenarioReaders();
  ShownScenarioReaders(const ShownScenarioReaders&) = delete;
  ShownScenarioReaders& operator=(const ShownScenarioReaders&) = delete;

  //! Fills the shown scenarios of \p set (numbers, reader slots, readers,
  //! the active file, the current scenario and the label texts) for the
  //! scenarios \p shown in display order; \p active is the current
  //! scenario's results file (null: none).  Readers of an earlier call are
  //! closed first.
  void Open(const CScenarioManager& scenarios, const std::vector<int16_t>& shown, CTransientOutput* active,
            OutputScenarioSet& set);
  //! Closes the readers this object opened.
  void Close();
  //! Readers open now (not counting the active file).
  int32_t OpenCount() const { return static_cast<int32_t>(files_open_.size()); }

 private:
  ScenarioResultsFiles& files_;
  std::unique_ptr<TransientOutputReader> active_;
  std::vector<std::unique_ptr<CTransientOutput>> files_open_;
  std::vector<std::unique_ptr<TransientOutputReader>> readers_;
  TransientOutputModel neutral_;
};

//! The scenario text of the row labels (OutputScenarioSet::ScenarioText):
//! the name, or with \p fullPath its full path; "" outside the tree.
std::function<std::string(int16_t scenario, bool fullPath)> ScenarioTextOf(const CScenarioManager& scenarios);

}  // namespace korvi
