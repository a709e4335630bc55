#pragma once
//! \file scenario_manager.h
//! \brief The scenario tree of a model (CScenarioManager): every scenario in
//! one flat list linked by full paths, the current scenario, the two number
//! registers, the parent data that delta lines refer to, switching, the
//! "[SCENARIO MANAGER]" section of the model file, the multi-scenario output
//! list and the selected-scenarios list.
//!
//! Scenario names never contain "/"; a full path joins the names from the
//! root "Base Scenario" down with "/".  Paths compare exactly.  An index
//! into the list is valid only until the next append, deletion or reorder.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "common/text/scenario_deltas.h"
#include "scenarios/live_model.h"
#include "scenarios/scenario.h"
#include "scenarios/tag_register.h"

namespace korvi {

struct AppContext;
class CJctCommon;
class CRawDataManager;
class PipeCollection;
class KeyedTextReader;
class ListControl;
class ScenarioProgram;

//! The services the tree reaches the rest of the program through.  Every
//! pointer may be null: the tree then skips the work that needs it.
struct ScenarioServices {
  //! Messages, application title, batch-run flag, model file path.
  AppContext* App = nullptr;
  //! The live model and the program's switch steps.
  ScenarioLiveModel* Live = nullptr;
  //! The template junction whose type objects build the type parts of
  //! junction lines and keep the junction data origins.
  CJctCommon* TemplateJunction = nullptr;
  //! The model's pipes (slot 0 is the scratch pipe of pipe data origins).
  PipeCollection* Pipes = nullptr;
  CRawDataManager* RawData = nullptr;
  ScenarioAnnotationLinks* Annotations = nullptr;
  //! The ninth panel of the main window's status bar.
  std::function<void(const std::string&)> StatusPanel;
  //! Default icon index of a junction type (toolbox preferences).
  std::function<int16_t(int16_t jctType)> DefaultIconIndex;
  //! The "SaveLastScenario" general preference.
  bool SaveLastScenario = true;
  //! The program's settings records, window states and load checks that
  //! the scenario store loads and captures (null: general data go through
  //! ScenarioLiveModel only).
  ScenarioProgram* Program = nullptr;
  //! The running program's application number and version.
  int16_t AppNumber = 16;
  float ProgramVersion = 4.0f;
};

//! Name of the root scenario of a new tree.
inline constexpr std::string_view kBaseScenarioName = "Base Scenario";
//! Mark at the end of a disconnected scenario's name.
inline constexpr std::string_view kDisconnectTag = " (*)";

class CScenarioManager {
 public:
  explicit CScenarioManager(ScenarioServices services = {});
  ~CScenarioManager();
  CScenarioManager(const CScenarioManager&) = delete;
  CScenarioManager& operator=(const CScenarioManager&) = delete;

  ScenarioServices& Services() { return services_; }
  const ScenarioServices& Services() const { return services_; }

  // ------------------------------------------------------------ tree
  std::string ScenarioPathSeparator = "/";
  int16_t InitialScenarioNum = 1;
  int32_t NextVOzirFileID = 0;
  int32_t MSOutputNameFormat = 0;
  int32_t MSOutputDispCurrent = 1;

  //! Appends a scenario; true when refused because the full path is taken
  //! (after a warning).
  bool AddScenario(const std::string& newName, const std::string& newPath, const std::string& parentPath,
                   const std::string& newNotes, bool disconnected, bool newBatch);
  CScenario* Scenario(int16_t index);
  const CScenario* Scenario(int16_t index) const;
  CScenario* ActiveScenario() { return Scenario(currentNumber_); }
  int16_t NumScenarios() const { return static_cast<int16_t>(scenarios_.Count()); }
  int16_t CurrentNumber() const { return currentNumber_; }
  const std::string& CurrentPathName() const { return currentPath_; }
  void SetCurrentPathName(const std::string& path);
  const std::string& PreviousPathName() const { return previousPath_; }
  void SetPreviousPathName(const std::string& path) { previousPath_ = path; }
  int16_t Generation() const { return generation_; }
  int16_t GetScenarioIndex(const std::string& scenarioPathName) const;
  void GetScenarioAncestor(int16_t refScenarioIndex, int16_t ancestorPosition, std::string& ancestorPath,
                           int16_t& ancestorIndex) const;
  //! True when \p scenarioPathName lies anywhere below \p checkPathName.
  bool IsScenarioADescendantOf(const std::string& scenarioPathName, const std::string& checkPathName) const;
  static int16_t FindDisconnectTagInName(const std::string& checkName);
  bool LastScenarioExists();
  //! Fills the list with the whole tree, depth first; item data the index.
  void LoadScenariosIntoList(ListControl& list, bool fillStyle);
  void ClearAllScenarios();

  CTagRegister* PipeTagRegister() { return pipeTags_.get(); }
  CTagRegister* JunctionTagRegister() { return jctTags_.get(); }
  void RemoveAllReferencesOfTag(int16_t tag, int16_t objType, int16_t scenarioIndex);

  // ------------------------------------------------------------ editing
  //! Copies a scenario (negated index: general data only, under
  //! \p newCloneName); index of the copy, 0 when nothing was made.
  int16_t CloneScenario(int16_t childScenarioIndex, const std::string& newParentPathName, bool includeChildren,
                        const std::string& newCloneName);
  //! False when renamed, true when refused.
  bool RenameScenario(int16_t index, const std::string& newName, bool calledFromScenarioManagerForm,
                      bool forceRename);
  void DeleteScenario(const std::string& scenarioPathName);
  void PromoteChild(int16_t childScenarioIndex, bool calledFromScenarioManagerForm);
  void SwitchScenarioOrder(int16_t scenario1Index, int16_t scenario2Index);
  void ChangeChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t oldTag, int16_t newTag,
                          const std::string& objName, int16_t jctType);
  void RemoveChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t objTag);
  //! Registers the numbers of the scenario and of its descendants (pipes
  //! for \p objType 2, junctions for 1) with the inherited list.
  void RegisterScenarioTags(int16_t scenarioIndex, int16_t objType, const std::vector<ScenarioTagEntry>& inherited);
  //! A name free under \p parentPath (the disconnect mark kept at the end).
  std::string GetUniqueScenarioName(const std::string& checkName, const std::string& parentPath) const;
  //! Shown by the Scenario Manager window when the current path changes.
  std::function<void(const std::string&)> OnCurrentPathShown;
  //! Makes a scenario a child of another with unchanged effective data.
  void ResetDataAsChildOf(int16_t scenarioIndex, int16_t newParentIndex, bool calledFromScenarioManagerForm);

  // ------------------------------------------------------------ switching
  //! Empty text when the scenario is now current, else the failure.
  std::string SetScenario(const std::string& scenarioPathName);
  void LoadNewScenario(std::string& scenarioPathName, bool loadLast);
  void UpdateCurrentScenario(bool updateChildren);
  //! False after a load failed until the next successful one.
  bool LiveModelValid() const { return liveValid_; }
  bool DoesCurrentHaveDataAvailable() const;
  void UnarchiveOutput(int16_t setNumber, bool unarchiveLegsOnly);
  //! Stores the live results as the current scenario's archive.
  void ArchiveOutput(bool createNewSet);
  std::string CopyTransientFileToModelFolder(const std::string& sourcePath, bool deleteSource);
  //! The first name "<model name>_<n>.out" (n from 1) that no scenario uses
  //! as its extended-time results file (letter case ignored); empty when
  //! every name up to n = 10001 is taken.
  std::string GetNextTransientOutputFileName() const;

  // ------------------------------------------------------------ lines
  void BuildParentData(int16_t scenarioIndex, bool buildDataForThisScenario);
  std::string BuildJctScenarioData(int16_t actionType, const std::string& parentString,
                                   const std::string& scenarioString, const std::string& scenarioName,
                                   int16_t jctTypeForCompare = 0);
  std::string BuildPipeScenarioData(int16_t actionType, const std::string& parentString,
                                    const std::string& scenarioString, const std::string& scenarioName,
                                    bool convertingData = false, int32_t origFileAppNum = 0, float origFileVer = 0.0f);
  int16_t FindParentArrayIndex(int16_t objType, int16_t objTag) const;
  void GetParentJctInfo(int16_t index, int16_t& tag, std::string& dataString) const;
  void GetParentPipeInfo(int16_t index, int16_t& tag, std::string& dataString) const;
  int16_t NumParentJcts() const { return static_cast<int16_t>(parentJctNumbers_.Count()); }
  int16_t NumParentPipes() const { return static_cast<int16_t>(parentPipeNumbers_.Count()); }
  //! Replaces the parent data (used when full lines are rebuilt).
  void SetParentData(std::vector<std::pair<int16_t, std::string>> jcts,
                     std::vector<std::pair<int16_t, std::string>> pipes);
  //! Every scenario renumbers the junction in its junction-pair items.
  std::function<void(CScenario&, int16_t, int16_t)> ChangeJctDeltaTagsOf;
  void ChangeJctDeltaTags(int16_t oldTagValue, int16_t newTagValue);

  // ------------------------------------------------------------ model file
  void SaveScenarioManager(ScenarioFileOut& out);
  void WriteScenarioToFile(ScenarioFileOut& out, int16_t scenarioIndex, int16_t scenarioNum);
  void WriteScenariosStartingAt(ScenarioFileOut& out, int16_t startingScenarioIndex, bool includeChildren);
  //! Reads the keys of the loaded "[SCENARIO MANAGER]" table.  A full path
  //! met twice ends the read with \p errLocation naming it.
  void ScenarioManagerRead(const KeyedTextReader& keys, int32_t origFileAppNum, float origFileVer,
                           bool allRequired, std::string& errLocation);
  //! 0 success, -1 failure (\p errText says what).
  int16_t ReadAllScenarios(TextInputFile& file, int32_t origFileAppNum, float origFileVer);
  const std::string& ReadFailure() const { return readFailure_; }
  //! Reads every scenario's junction and pipe sections of an older file and
  //! brings the lines to the current form; 0, or -1 when a section is missing.
  int16_t ReadAndConvertAllScenarios(TextInputFile& file, int32_t origFileAppNum, float origFileVer);
  //! An older check valve line merged to the current form over its parent
  //! line; \p dataWasConverted tells whether it changed.
  void ConvertJctDataLine(const std::string& parentString, std::string& dataString, bool& dataWasConverted);
  //! The check valve conversion of every scenario, parents first.
  void ConvertAllScenarioJcts();

  // ------------------------------------------------------------ output list
  void AddOutputScenario(int16_t scenIndex, int32_t scenColor, bool clearFirst);
  void UpdateScenarioOutputOrder();
  int16_t GetMSOutputScenarioOrderNumber(int16_t localScenarioIndex) const;
  int16_t NumMSOutputScenarios() const { return static_cast<int16_t>(msOrder_.Count()); }
  int16_t MSOutputScenarioIndex(int16_t orderIndex) const;
  int32_t MSOutputScenarioColor(int16_t orderIndex) const;
  std::string MSOutputScenarioName(int16_t orderIndex, bool returnFullPath) const;
  int32_t MSOutputScenarioError(int16_t orderIndex) const;
  void SetMSOutputScenarioError(int16_t orderIndex, int32_t code);
  std::string GetNextVOzirFileName(int16_t scenarioIndex);
  void ClearDuplicateOutFiles();
  void DeleteAllUnSavedOutFiles();
  void ClearCurrentArchive(bool resetOptFlag, bool clearChildren);
  void ClearBatchFlag();
  void ClearSelectedScenarios() { selected_.clear(); }
  void AddToSelectedScenarios(int16_t index) { selected_.push_back(index); }
  int16_t NumberOfSelectedScenarios() const { return static_cast<int16_t>(selected_.size()); }
  int16_t SelectedScenarios(int16_t index) const;

  // ------------------------------------------------------------ data origin
  void SetRawDataRefForScenarios(int16_t scenarioIndex);
  //! The embedded X-Y data set of a junction line (raw_data_lines.h).
  std::string BuildRawDataScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int32_t& parentPos, const std::string& parentString, int32_t sepType,
                                       int32_t& rawDataOrigin, int32_t& overallDataSource,
                                       const std::string& scenarioName) const;
  //! The junction (pipe) as scenario \p currentScenarioIndex sees it: the
  //! merged full line (empty when no scenario on the path has a line), also
  //! parsed into the template junction (scratch pipe) when services allow.
  std::string SetJctDataOrigin(int16_t currentScenarioIndex, int16_t jctTag);
  std::string SetPipeDataOrigin(int16_t currentScenarioIndex, int16_t pipeTag);

  // ------------------------------------------------------------ disconnected
  void MakeDisconnectedScenario(std::string& newScenarioName);

  //! The model file's folder (empty for a model not yet saved).
  std::string ModelFolder() const;
  //! The model file's name without folder and extension ("Untitled").
  std::string ModelFileBaseName() const;
  void ShowStatus(const std::string& text) const;
  //! A warning box (batch runs: the batch log).
  int Message(const std::string& text, int style, const std::string& title) const;

 private:
  void MergeParentDataLine(int16_t objType, const std::string& scenarioString);
  void UpdateCurrentScenarioPath(const std::string& oldPath, const std::string& newPath, bool fromForm);
  void RepathChildScenarios(const std::string& oldParentPath, const std::string& newParentPath, bool fromForm);
  void LoadIntoList(ListControl& list, bool fillStyle, int16_t index, int depth);
  void ConvertScenarioJctsStartingAt(int16_t scenarioIndex, int depth);

  ScenarioServices services_;
  OneBased<std::unique_ptr<CScenario>> scenarios_;
  std::string currentPath_ = std::string(kBaseScenarioName);
  int16_t currentNumber_ = 1;
  std::string previousPath_;
  int16_t generation_ = 0;
  std::unique_ptr<CTagRegister> pipeTags_;
  std::unique_ptr<CTagRegister> jctTags_;
  OneBased<int16_t> parentJctNumbers_, parentPipeNumbers_;
  OneBased<std::string> parentJctData_, parentPipeData_;
  OneBased<int16_t> msOrder_;
  OneBased<int32_t> msErrors_;
  std::vector<int16_t> selected_;
  int switchDepth_ = 0;
  //! False while the live model holds a partial load: it is then never
  //! stored into a scenario.
  bool liveValid_ = true;
  std::string readFailure_;
};

}  // namespace korvi
