#pragma once
//! \file tag_register.h
//! \brief The two number registers of a scenario tree: which scenarios use
//! each pipe (or junction) number, so that one number always denotes one
//! object across the whole tree.
//!
//! A register holds one node per registered number in a compact array of
//! slots 1..NumTagsUsed(), linked in ascending number order.  Slots are not
//! stable: removing a number moves the node of the last slot into the freed
//! slot.  Each node lists the full paths of the scenarios in which the object
//! exists; a deletion marked but not yet made final is the entry "*!" + path.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "model/pipes/pipe_context.h"

namespace korvi {

class CScenarioManager;

//! Prefix of a scenario entry whose deletion is marked.
inline constexpr std::string_view kDeletedTagMark = "*!";

//! One registered number and the scenarios that use it.
class CTagNode {
 public:
  int16_t TagNumber = 0;
  int16_t ObjJctType = 0;
  int16_t NextTagIndex = 0;
  int16_t PreviousTagIndex = 0;
  int16_t WorkspaceSector = 0;
  int16_t WorksapceLabelSector = 0;

  void AddScenario(const std::string& scenarioPathName);
  void RemoveScenario(const std::string& scenarioPathName);
  void SetAsDeleted(const std::string& scenarioPathName);
  void UnmarkTagDeletion(const std::string& scenarioPathName);
  //! True when a plain entry equals \p currentPath.
  bool IsTagInCurrentScenario(const std::string& currentPath) const;
  //! True when a plain entry names an ancestor of \p scenarioPathName.
  bool IsTagUsedInAParentScenario(const CScenarioManager& tree, const std::string& scenarioPathName) const;
  void DuplicateScenarioTags(const std::string& originalScenarioPath, const std::string& newScenarioPath);
  void ChangeScenarioName(const std::string& oldName, const std::string& newName);
  int16_t NumDeleted() const { return numDeleted_; }
  int16_t NumScenarios() const { return static_cast<int16_t>(entries_.Count()); }
  //! Entry \p index; empty outside 1..NumScenarios().
  std::string TagScenario(int16_t index) const;

  //! Clears the object out of every descendant of \p scenarioPathName: the
  //! descendant's stored line, its entry and its data set references.
  void ClearDeletedChildren(CScenarioManager& tree, int16_t objType, const std::string& scenarioPathName);
  //! Moves every entry naming a descendant of \p scenarioPathName to the node
  //! in slot \p newIndex of the register of the same kind.
  void ChangeChildren(CScenarioManager& tree, int16_t objType, const std::string& scenarioPathName, int16_t newTag,
                      int16_t newIndex);
  //! Adds every descendant of \p scenarioPathName.
  void AddChildren(const CScenarioManager& tree, int16_t objType, const std::string& scenarioPathName);

 private:
  OneBased<std::string> entries_;
  int16_t numDeleted_ = 0;
};

//! The register of one kind of object (1 junction numbers, 2 pipe numbers).
class CTagRegister : public PipeNumberRegister {
 public:
  //! Highest number an object may carry.
  static constexpr int16_t kMaxTag = 30000;

  explicit CTagRegister(CScenarioManager& tree, int16_t registerType = 0) : tree_(&tree), registerType_(registerType) {}

  int16_t RegisterType() const { return registerType_; }
  void SetRegisterType(int16_t t) { registerType_ = t; }
  //! The number increment of new objects of this kind (AutoIncPipe or
  //! AutoIncJct of the workspace preferences; 1 by default).
  int16_t AutoIncrement = 1;

  int16_t GetTagRegIndex(int16_t tagNumber) const;
  bool IsTagOKToUse(int16_t checkTag) override;
  int16_t AddTag(int16_t addTagNumber, const std::string& scenarioPathName, int16_t objJctType);
  void DeleteTag(int16_t tagNumber, const std::string& scenarioPathName, bool markOnly);
  void UnDeleteTag(int16_t tagNumber, const std::string& scenarioPathName);
  void CleanUpDeletedTags(bool fastCleanUp);
  void ChangeTag(int16_t oldTag, int16_t newTag, const std::string& scenarioPathName, int16_t objJctType) override;
  int16_t FindNextTag(int16_t suggestedTag);
  bool IsTagInCurrentScenario(int16_t checkTag) const;
  bool IsTagUsedInAParentScenario(int16_t checkTag) const override;
  void DuplicateScenarioTags(const std::string& originalPathScenario, const std::string& newPathScenario);
  void RemoveAllTagsForScenario(const std::string& scenarioPathName);
  void ChangeScenarioName(const std::string& oldName, const std::string& newName);
  int16_t NumTagsUsed() const { return static_cast<int16_t>(nodes_.Count()); }
  //! The node in slot \p index; null outside 1..NumTagsUsed().
  CTagNode* TagNode(int16_t index);
  const CTagNode* TagNode(int16_t index) const;
  int16_t FirstTagIndex() const { return firstTagIndex_; }
  int16_t LastTagIndex() const { return lastTagIndex_; }
  bool DeletionsPending() const { return deletionsPending_; }

  //! Diagnostic dumps.  \p fileNum 0 writes the file ("TagRegister.txt" or
  //! "TagIndexMap.txt") in \p folder; a negative number writes nothing.  The
  //! text is also returned.  \p liveIndex gives the live array slot of a
  //! number (0 when the live model has no such object).
  std::string dbgPrintTagRegister(int32_t fileNum, const std::filesystem::path& folder) const;
  std::string dbgPrintTagsInCurrentScenario(int32_t fileNum, const std::filesystem::path& folder,
                                            const std::function<int16_t(int16_t)>& liveIndex) const;

  //! Numbers in ascending order (walk of the links).
  std::vector<int16_t> NumbersInOrder() const;

 private:
  CScenarioManager* tree_;
  int16_t registerType_ = 0;
  OneBased<std::unique_ptr<CTagNode>> nodes_;
  int16_t firstTagIndex_ = 1;
  int16_t lastTagIndex_ = 0;
  bool deletionsPending_ = false;
};

}  // namespace korvi
