#pragma once
//! \file
//! The scenario tree as the results file and the output's row frame see it:
//! the current scenario's number, the results file name each scenario holds
//! (full path beside the model file), the next free "<model>_N.out" name,
//! and the scenario names and full paths that label multi-scenario rows.

#include <cstdint>
#include <functional>
#include <string>

#include "solver/run/transient_output.h"

namespace korvi {

class CScenarioManager;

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

//! The scenario text of the row labels (OutputScenarioSet::ScenarioText):
//! the name, or with \p fullPath its full path; "" outside the tree.
std::function<std::string(int16_t scenario, bool fullPath)> ScenarioTextOf(const CScenarioManager& scenarios);

}  // namespace korvi
