// Switching the live model from one scenario to another, storing the live
// model into the current scenario, and making a disconnected scenario.

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/not_specified.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace fs = std::filesystem;

namespace {

const std::string kCancelled1 = "User canceled scenario loading.";
const std::string kCancelled2 = "User cancelled scenario loading.";

std::string Lower(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

std::string CScenarioManager::SetScenario(const std::string& scenarioPathName) {
  const int16_t index = GetScenarioIndex(scenarioPathName);
  if (index == 0) return "False";
  SetCurrentPathName(scenarioPathName);
  ScenarioLiveModel* live = services_.Live;
  liveValid_ = false;
  // Every failure before the results restore is reported with a text that
  // names it: a failed load is never taken for success.
  std::string step = "Setting up parent data";
  try {
    ShowStatus("Loading Scenario -- Setting Up Parent Data");
    BuildParentData(index, false);
    step = "Loading scenario data";
    const std::string loaded = Scenario(index)->LoadScenario(true);
    if (!loaded.empty()) return loaded;
    if (live != nullptr) {
      step = "Checking output parameter units";
      live->CheckOutputParameterUnits();
      ShowStatus("Loading Scenario -- Setting Up Object Connections");
      step = "Setting up object connections";
      live->UpdateAllConnections();
      live->SetConnectionIndices();
      ShowStatus("Loading Scenario -- Setting Up Final Information");
      step = "Setting the maximum/minimum pipe diameters";
      live->UpdatePipeIDRange();
      live->SetCostDisplayUnits();
    }
    generation_ = static_cast<int16_t>(std::count(currentPath_.begin(), currentPath_.end(), '/'));
    step = "Setting raw data references";
    if (live != nullptr) live->RebuildJctRawDataRefs();
  } catch (const std::exception& e) {
    if (services_.App != nullptr && !services_.App->ErrorTrappingOn) throw;
    return step + " (" + e.what() + ")";
  }

  const bool batch = services_.App != nullptr && services_.App->BatchRunning;
  if (!batch && live != nullptr) {
    std::string restoreFailure;
    bool failed = false;
    try {
      ShowStatus("Loading Scenario -- Setting Up To Unarchive Output Data");
      restoreFailure = live->PrepareResultsRestore();
      failed = !restoreFailure.empty();
      if (!failed) {
        ShowStatus("Loading Scenario -- Unarchiving Output Data");
        live->RestoreScenarioResults();
      }
    } catch (const std::exception& e) {
      if (services_.App != nullptr && !services_.App->ErrorTrappingOn) throw;
      failed = true;
      if (restoreFailure.empty()) restoreFailure = e.what();
    }
    if (failed) {
      const std::string text = restoreFailure.empty()
                                   ? std::string("Error.")
                                   : "Error " + Lower(restoreFailure) + ".";
      if (services_.App != nullptr) ShowMessage(*services_.App, text + " Please re-run the scenario to create output data.",
                                                msg::Information);
      // The archive holds the only copy of the scenario's results: the user
      // is asked before it is cleared.
      live->ClearResults(true, true);
    }
  }
  if (live != nullptr) live->SetModelStatus(!live->ResultsAvailable());
  ShowStatus("Scenario: " + currentPath_);
  liveValid_ = true;
  return {};
}

void CScenarioManager::LoadNewScenario(std::string& scenarioPathName, bool loadLast) {
  ScenarioLiveModel* live = services_.Live;
  const int16_t toolbar = live != nullptr ? live->HideActiveWindowToolbar() : 0;
  if (loadLast) {
    if (IsNotSpecified(previousPath_)) {
      if (live != nullptr) live->RestoreActiveWindowToolbar(toolbar);
      return;
    }
    scenarioPathName = previousPath_;
    SetCurrentPathName(scenarioPathName);
  }
  if (live != nullptr) {
    live->SetHourglass(true);
    live->ClearWorkspaceModel();
    live->ClearResults(false, false);
  }
  const std::string failure = SetScenario(scenarioPathName);
  if (failure.empty()) {
    if (live != nullptr) {
      live->AfterSwitch();
      live->SetHourglass(false);
      live->RestoreActiveWindowToolbar(toolbar);
    }
    return;
  }
  if (live != nullptr) live->SetHourglass(false);
  const std::string title = services_.App != nullptr ? services_.App->ApplicationTitle : std::string();
  if (services_.App != nullptr && services_.App->Messages != nullptr && !services_.App->BatchRunning)
    services_.App->Messages->Beep();
  if (services_.App != nullptr)
    ShowMessage(*services_.App, "An error occurred loading scenario into " + title + ".\r\n" + failure,
                msg::Exclamation);

  // A fall-back is tried once: when it fails too, the switch ends here
  // with an empty model instead of trying again for ever.
  if (switchDepth_ > 0) {
    if (services_.App != nullptr)
      ShowMessage(*services_.App, "The Base Scenario could not be loaded either. The model is left empty.",
                  msg::Exclamation);
    if (live != nullptr) {
      live->ClearWorkspaceModel();
      live->RestoreActiveWindowToolbar(toolbar);
    }
    return;
  }
  ++switchDepth_;
  std::string again;
  if ((failure == kCancelled1 || failure == kCancelled2) && LastScenarioExists() &&
      previousPath_ != scenarioPathName) {
    if (services_.App != nullptr) ShowMessage(*services_.App, "The previous will now be loaded.", msg::Exclamation);
  } else {
    if (services_.App != nullptr)
      ShowMessage(*services_.App, "There has been an error loading a scenario. The Base Scenario will now be loaded.",
                  msg::Exclamation);
    previousPath_ = Scenario(1) != nullptr ? Scenario(1)->Name : std::string();
  }
  LoadNewScenario(again, true);
  --switchDepth_;
  if (live != nullptr) live->RestoreActiveWindowToolbar(toolbar);
}

void CScenarioManager::UpdateCurrentScenario(bool updateChildren) {
  (void)updateChildren;
  // A live model left by a failed load is not the scenario's data.
  CScenario* s = Scenario(currentNumber_);
  if (currentNumber_ > 0 && s != nullptr && liveValid_) s->UpdateScenario(true);
}

bool CScenarioManager::DoesCurrentHaveDataAvailable() const {
  const CScenario* s = Scenario(currentNumber_);
  return s != nullptr && s->IsThereOutputDataAvailable();
}

void CScenarioManager::UnarchiveOutput(int16_t setNumber, bool unarchiveLegsOnly) {
  if (CScenario* s = ActiveScenario()) s->Store.UnarchiveData(setNumber, unarchiveLegsOnly);
}

void CScenarioManager::ArchiveOutput(bool createNewSet) {
  if (CScenario* s = ActiveScenario()) s->Store.ArchiveData(createNewSet);
}

std::string CScenarioManager::GetNextTransientOutputFileName() const {
  auto used = [this](const std::string& name) {
    for (int16_t i = 1; i <= NumScenarios(); ++i) {
      std::string a = Scenario(i)->TransientOutputFileName(), b = name;
      if (Lower(a) == Lower(b)) return true;
    }
    return false;
  };
  for (int32_t n = 1; n <= 10001; ++n) {
    const std::string name = ModelFileBaseName() + "_" + std::to_string(n) + ".out";
    if (!used(name)) return name;
  }
  return {};  // every name is taken: never another scenario's file
}

std::string CScenarioManager::CopyTransientFileToModelFolder(const std::string& sourcePath, bool deleteSource) {
  std::error_code ec;
  if (sourcePath.empty() || !fs::is_regular_file(sourcePath, ec)) return {};
  const std::string name = GetNextTransientOutputFileName();
  if (name.empty()) return {};
  const fs::path target = fs::path(ModelFolder()) / name;
  fs::copy_file(sourcePath, target, fs::copy_options::overwrite_existing, ec);
  if (ec) return {};
  if (deleteSource) fs::remove(sourcePath, ec);
  return name;
}

void CScenarioManager::MakeDisconnectedScenario(std::string& newScenarioName) {
  ScenarioLiveModel* live = services_.Live;
  if (live != nullptr) live->TakeResultsAsInput(false);
  CScenario* current = Scenario(currentNumber_);
  if (current != nullptr) current->UpdateScenario(true);
  if (newScenarioName.find(kDisconnectTag) == std::string::npos) newScenarioName += kDisconnectTag;
  const int16_t copy = CloneScenario(static_cast<int16_t>(-currentNumber_), currentPath_, false, newScenarioName);
  if (CScenario* s = Scenario(copy)) {
    s->SetDisconnectedFlag(true);
    if (services_.Program != nullptr)
      s->Store.CaptureSettingsFull();
    else if (live != nullptr)
      live->CaptureGeneralData(s->General);
    s->GetDataToWriteToFile(false, true);
    newScenarioName = s->Name;
  }
  if (live != nullptr) live->TakeResultsAsInput(true);
  BuildParentData(currentNumber_, false);
  if (CScenario* c = Scenario(currentNumber_)) c->UpdateScenario(true);
  if (live != nullptr) live->ClearWorkspaceModel();
  SetScenario(currentPath_);
}

}  // namespace korvi
