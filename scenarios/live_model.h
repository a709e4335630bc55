#pragma once
//! \file live_model.h
//! \brief What the scenario tree needs of the live model (the program-wide
//! pipes, junctions and settings records of the current scenario) and of the
//! program around it.  The program implements these interfaces over its
//! pipe and junction collections, its settings and its windows; tests use
//! small fakes.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class CJctCommon;
class CPipe;
class ScenarioGeneralData;

//! The live model as the scenario tree and its store see it.
class ScenarioLiveModel {
 public:
  virtual ~ScenarioLiveModel() = default;

  // ---- objects
  //! Clears the workspace and releases every live pipe and junction.
  virtual void ClearWorkspaceModel() = 0;
  virtual int16_t JunctionCount() const = 0;
  virtual int16_t PipeCount() const = 0;
  //! The full record line of live junction (pipe) \p index, 1..count.
  virtual std::string JunctionRecord(int16_t index) = 0;
  virtual std::string PipeRecord(int16_t index) = 0;
  //! Creates a live junction (pipe) from its full record line; returns the
  //! empty text or the text of what went wrong.
  virtual std::string AddJunctionFromRecord(const std::string& fullLine) = 0;
  virtual std::string AddPipeFromRecord(const std::string& fullLine) = 0;
  //! Every live junction, then every live pipe, whose creating scenario is
  //! \p oldPath gets \p newPath.
  virtual void FollowScenarioPath(const std::string& oldPath, const std::string& newPath) {
    (void)oldPath, (void)newPath;
  }

  //! Live junction (pipe) \p index, 1..count, for the copies of single
  //! fields (Visual Report flags and label positions); null when the
  //! program keeps no such object.
  virtual CJctCommon* LiveJunction(int16_t index) {
    (void)index;
    return nullptr;
  }
  virtual CPipe* LivePipe(int16_t index) {
    (void)index;
    return nullptr;
  }
  // ---- general data (settings records)
  //! Puts the scenario's general sections into the settings records; empty
  //! text or what went wrong.
  virtual std::string LoadGeneralData(const ScenarioGeneralData& data) {
    (void)data;
    return {};
  }
  //! Captures the settings records into \p data (all keys).
  virtual void CaptureGeneralData(ScenarioGeneralData& data) { (void)data; }

  // ---- the steps of a switch after the objects exist
  virtual void CheckOutputParameterUnits() {}
  virtual void UpdateAllConnections() {}
  virtual void SetConnectionIndices() {}
  virtual void UpdatePipeIDRange() {}
  virtual void SetCostDisplayUnits() {}
  virtual void RebuildJctRawDataRefs() {}
  //! Prepares the solver's input for the archived results; empty text, or
  //! the failing step's text.
  virtual std::string PrepareResultsRestore() { return {}; }
  virtual void RestoreScenarioResults() {}
  //! Clears the results on screen; \p clearArchive also clears the current
  //! scenario's archive, \p askFirst asks the user before that.
  virtual void ClearResults(bool clearArchive, bool askFirst) { (void)clearArchive, (void)askFirst; }
  virtual void SetModelStatus(bool determineConnectivity) { (void)determineConnectivity; }
  virtual bool ResultsAvailable() const { return false; }
  //! After a successful switch: workspace size, pipe connections, redraw,
  //! Model Data refresh.
  virtual void AfterSwitch() {}
  //! The toolbar band of the active window is hidden during a switch.
  virtual int16_t HideActiveWindowToolbar() { return 0; }
  virtual void RestoreActiveWindowToolbar(int16_t window) { (void)window; }
  virtual void SetHourglass(bool on) { (void)on; }

  // ---- conversion of older files
  //! A full record line of an older file (\p appNum, \p version) in the
  //! current record form (parsed and built again).
  virtual std::string ConvertRecord(int16_t objType, const std::string& fullLine, int32_t appNum, float version) {
    (void)objType, (void)appNum, (void)version;
    return fullLine;
  }

  // ---- results taken over as input by a disconnected scenario
  virtual void TakeResultsAsInput(bool restore) { (void)restore; }
};

//! The annotations' references to scenarios.
class ScenarioAnnotationLinks {
 public:
  virtual ~ScenarioAnnotationLinks() = default;
  virtual void ChangeScenarioName(const std::string& oldPath, const std::string& newPath) = 0;
  virtual void RemoveAllReferenceToScenario(const std::string& path) = 0;
  virtual void SetShownAnnotSameAsScenario(const std::string& fromPath, const std::string& toPath) = 0;
};

}  // namespace korvi
