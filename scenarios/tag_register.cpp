#include "scenarios/tag_register.h"

#include <fstream>

#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace {

std::string Marked(const std::string& path) { return std::string(kDeletedTagMark) + path; }

std::string Unmarked(const std::string& entry) {
  if (entry.compare(0, kDeletedTagMark.size(), kDeletedTagMark) == 0) return entry.substr(kDeletedTagMark.size());
  return entry;
}

void WriteDump(int32_t fileNum, const std::filesystem::path& path, const std::string& text) {
  if (fileNum != 0) return;  // an open file of the caller receives the returned text
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
}

}  // namespace

// ============================================================== CTagNode

void CTagNode::AddScenario(const std::string& scenarioPathName) {
  for (std::size_t i = 1; i <= entries_.Count(); ++i)
    if (entries_[i] == scenarioPathName) return;
  entries_.Add(scenarioPathName);
}

void CTagNode::RemoveScenario(const std::string& scenarioPathName) {
  for (std::size_t i = entries_.Count(); i >= 1; --i) {
    if (Unmarked(entries_[i]) != scenarioPathName) continue;
    const bool wasMarked = entries_[i] != scenarioPathName;
    entries_.RemoveByMovingLast(i);
    if (wasMarked && numDeleted_ > 0) --numDeleted_;
    return;
  }
}

void CTagNode::SetAsDeleted(const std::string& scenarioPathName) {
  bool found = false;
  for (std::size_t i = 1; i <= entries_.Count(); ++i) {
    if (entries_[i] == scenarioPathName) {
      entries_[i] = Marked(scenarioPathName);
      found = true;
      break;
    }
  }
  if (!found) AddScenario(Marked(scenarioPathName));
  ++numDeleted_;
}

void CTagNode::UnmarkTagDeletion(const std::string& scenarioPathName) {
  const std::string marked = Marked(scenarioPathName);
  for (std::size_t i = 1; i <= entries_.Count(); ++i) {
    if (entries_[i] == marked) {
      entries_[i] = scenarioPathName;
      --numDeleted_;
      return;
    }
  }
}

bool CTagNode::IsTagInCurrentScenario(const std::string& currentPath) const {
  for (std::size_t i = 1; i <= entries_.Count(); ++i)
    if (entries_[i] == currentPath) return true;
  return false;
}

bool CTagNode::IsTagUsedInAParentScenario(const CScenarioManager& tree, const std::string& scenarioPathName) const {
  for (std::size_t i = 1; i <= entries_.Count(); ++i)
    if (tree.IsScenarioADescendantOf(scenarioPathName, entries_[i])) return true;
  return false;
}

void CTagNode::DuplicateScenarioTags(const std::string& originalScenarioPath, const std::string& newScenarioPath) {
  for (std::size_t i = 1; i <= entries_.Count(); ++i) {
    if (entries_[i] == originalScenarioPath) {
      AddScenario(newScenarioPath);
      return;
    }
  }
}

void CTagNode::ChangeScenarioName(const std::string& oldName, const std::string& newName) {
  for (std::size_t i = 1; i <= entries_.Count(); ++i) {
    if (entries_[i] == oldName) {
      entries_[i] = newName;
      return;
    }
  }
}

std::string CTagNode::TagScenario(int16_t index) const {
  if (!entries_.Valid(index)) return {};
  return entries_[static_cast<std::size_t>(index)];
}

void CTagNode::ClearDeletedChildren(CScenarioManager& tree, int16_t objType, const std::string& scenarioPathName) {
  for (int16_t i = 1; i <= tree.NumScenarios(); ++i) {
    CScenario* s = tree.Scenario(i);
    if (s == nullptr || !tree.IsScenarioADescendantOf(s->FullPath, scenarioPathName)) continue;
    int16_t type = objType;
    int16_t tag = TagNumber;
    s->RemoveScenarioJctPipe(type, tag);
    RemoveScenario(s->FullPath);
    tree.RemoveAllReferencesOfTag(TagNumber, objType, i);
  }
}

void CTagNode::ChangeChildren(CScenarioManager& tree, int16_t objType, const std::string& scenarioPathName,
                              int16_t newTag, int16_t newIndex) {
  (void)newTag;
  CTagRegister* reg = objType == 1 ? tree.JunctionTagRegister() : tree.PipeTagRegister();
  if (reg == nullptr) return;
  CTagNode* target = reg->TagNode(newIndex);
  if (target == nullptr || target == this) return;
  for (std::size_t i = entries_.Count(); i >= 1; --i) {
    if (i > entries_.Count()) continue;
    const std::string entry = entries_[i];
    if (!tree.IsScenarioADescendantOf(entry, scenarioPathName)) continue;
    target->AddScenario(entry);
    RemoveScenario(entry);
  }
}

void CTagNode::AddChildren(const CScenarioManager& tree, int16_t objType, const std::string& scenarioPathName) {
  if (objType != 1 && objType != 2) return;
  for (int16_t i = 1; i <= tree.NumScenarios(); ++i) {
    const CScenario* s = tree.Scenario(i);
    if (s != nullptr && tree.IsScenarioADescendantOf(s->FullPath, scenarioPathName)) AddScenario(s->FullPath);
  }
}

// =========================================================== CTagRegister

CTagNode* CTagRegister::TagNode(int16_t index) {
  if (!nodes_.Valid(index)) return nullptr;
  return nodes_[static_cast<std::size_t>(index)].get();
}

const CTagNode* CTagRegister::TagNode(int16_t index) const {
  if (!nodes_.Valid(index)) return nullptr;
  return nodes_[static_cast<std::size_t>(index)].get();
}

int16_t CTagRegister::GetTagRegIndex(int16_t tagNumber) const {
  if (tagNumber == 0 || NumTagsUsed() == 0) return 0;
  int16_t slot = firstTagIndex_;
  // A walk never visits more slots than there are nodes, so a broken link
  // cannot make it run for ever.
  for (int16_t steps = 0; slot > 0 && slot <= NumTagsUsed() && steps < NumTagsUsed(); ++steps) {
    const CTagNode* n = TagNode(slot);
    if (n->TagNumber == tagNumber) return slot;
    slot = n->NextTagIndex;
  }
  return 0;
}

std::vector<int16_t> CTagRegister::NumbersInOrder() const {
  std::vector<int16_t> out;
  int16_t slot = firstTagIndex_;
  for (int16_t steps = 0; slot > 0 && slot <= NumTagsUsed() && steps < NumTagsUsed(); ++steps) {
    out.push_back(TagNode(slot)->TagNumber);
    slot = TagNode(slot)->NextTagIndex;
  }
  return out;
}

bool CTagRegister::IsTagOKToUse(int16_t checkTag) {
  if (checkTag < 1 || checkTag > kMaxTag) return false;
  if (GetTagRegIndex(checkTag) == 0) return true;
  CleanUpDeletedTags(true);
  return GetTagRegIndex(checkTag) == 0;
}

int16_t CTagRegister::AddTag(int16_t addTagNumber, const std::string& scenarioPathName, int16_t objJctType) {
  int16_t predecessor = 0;
  int16_t successor = 0;
  int16_t slot = NumTagsUsed() > 0 ? firstTagIndex_ : 0;
  for (int16_t steps = 0; slot > 0 && slot <= NumTagsUsed() && steps < NumTagsUsed(); ++steps) {
    CTagNode* n = TagNode(slot);
    if (n->TagNumber == addTagNumber) {
      n->AddScenario(scenarioPathName);
      return 0;
    }
    if (n->TagNumber > addTagNumber) {
      successor = slot;
      break;
    }
    predecessor = slot;
    slot = n->NextTagIndex;
  }
  auto node = std::make_unique<CTagNode>();
  node->TagNumber = addTagNumber;
  node->ObjJctType = objJctType;
  node->AddScenario(scenarioPathName);
  node->PreviousTagIndex = predecessor;
  node->NextTagIndex = successor;
  const auto newSlot = static_cast<int16_t>(nodes_.Add(std::move(node)));
  if (predecessor != 0)
    TagNode(predecessor)->NextTagIndex = newSlot;
  else
    firstTagIndex_ = newSlot;
  if (successor != 0)
    TagNode(successor)->PreviousTagIndex = newSlot;
  else
    lastTagIndex_ = newSlot;
  return newSlot;
}

void CTagRegister::DeleteTag(int16_t tagNumber, const std::string& scenarioPathName, bool markOnly) {
  const int16_t s = GetTagRegIndex(tagNumber);
  if (s == 0) return;
  CTagNode* node = TagNode(s);
  if (markOnly) {
    node->SetAsDeleted(scenarioPathName);
    deletionsPending_ = true;
  } else {
    node->RemoveScenario(scenarioPathName);
  }
  if (node->NumScenarios() > 0) return;

  const int16_t p = node->PreviousTagIndex;
  const int16_t n = node->NextTagIndex;
  if (p > 0)
    TagNode(p)->NextTagIndex = n;
  else if (s == firstTagIndex_)
    firstTagIndex_ = n > 0 ? n : 1;
  if (n > 0)
    TagNode(n)->PreviousTagIndex = p;
  else if (s == lastTagIndex_)
    lastTagIndex_ = p > 0 ? p : 0;

  const int16_t last = NumTagsUsed();
  if (s != last) {
    CTagNode* moved = TagNode(last);
    if (moved->PreviousTagIndex > 0)
      TagNode(moved->PreviousTagIndex)->NextTagIndex = s;
    else
      firstTagIndex_ = s;
    if (moved->NextTagIndex > 0)
      TagNode(moved->NextTagIndex)->PreviousTagIndex = s;
    else
      lastTagIndex_ = s;
  }
  nodes_.RemoveByMovingLast(static_cast<std::size_t>(s));
  if (NumTagsUsed() == 0) {
    firstTagIndex_ = 1;
    lastTagIndex_ = 0;
  }
}

void CTagRegister::UnDeleteTag(int16_t tagNumber, const std::string& scenarioPathName) {
  const int16_t s = GetTagRegIndex(tagNumber);
  if (s != 0) TagNode(s)->UnmarkTagDeletion(scenarioPathName);
}

void CTagRegister::CleanUpDeletedTags(bool fastCleanUp) {
  if (fastCleanUp && !deletionsPending_) return;
  int16_t slot = NumTagsUsed() > 0 ? firstTagIndex_ : 0;
  // Each processed node either disappears or loses its current-scenario
  // entry; the walk is bounded by twice the nodes at its start.
  const int32_t bound = 2 * static_cast<int32_t>(NumTagsUsed()) + 2;
  for (int32_t steps = 0; slot > 0 && slot <= NumTagsUsed() && steps < bound; ++steps) {
    CTagNode* node = TagNode(slot);
    if (node->NumDeleted() < 1 && node->NumScenarios() > 0) {
      slot = node->NextTagIndex;
      continue;
    }
    const int16_t nextNumber = node->NextTagIndex > 0 ? TagNode(node->NextTagIndex)->TagNumber : 0;
    const std::string currentPath = tree_->CurrentPathName();
    const int16_t currentIndex = tree_->CurrentNumber();
    const int16_t number = node->TagNumber;
    node->ClearDeletedChildren(*tree_, registerType_, currentPath);
    tree_->RemoveAllReferencesOfTag(number, registerType_, currentIndex);
    DeleteTag(number, currentPath, false);
    if (nextNumber == 0) break;
    slot = GetTagRegIndex(nextNumber);
  }
  deletionsPending_ = false;
}

void CTagRegister::ChangeTag(int16_t oldTag, int16_t newTag, const std::string& scenarioPathName,
                             int16_t objJctType) {
  if (oldTag != 0) {
    const int16_t oldSlot = GetTagRegIndex(oldTag);
    AddTag(newTag, scenarioPathName, objJctType);
    const int16_t newSlot = GetTagRegIndex(newTag);
    if (oldSlot != 0) TagNode(oldSlot)->ChangeChildren(*tree_, registerType_, scenarioPathName, newTag, newSlot);
    DeleteTag(oldTag, scenarioPathName, false);
  } else {
    AddTag(newTag, scenarioPathName, objJctType);
    const int16_t newSlot = GetTagRegIndex(newTag);
    if (newSlot != 0) TagNode(newSlot)->AddChildren(*tree_, registerType_, scenarioPathName);
  }
}

int16_t CTagRegister::FindNextTag(int16_t suggestedTag) {
  CleanUpDeletedTags(true);
  int32_t candidate = 0;
  if (lastTagIndex_ < 1) {
    candidate = 1;
  } else {
    candidate = suggestedTag;
    if (suggestedTag <= 0 || !IsTagOKToUse(suggestedTag))
      candidate = static_cast<int32_t>(TagNode(lastTagIndex_)->TagNumber) + AutoIncrement;
    if (candidate > kMaxTag) {
      int32_t counter = 1;
      bool gap = false;
      int16_t slot = firstTagIndex_;
      for (int16_t steps = 0; slot > 0 && slot <= NumTagsUsed() && steps < NumTagsUsed(); ++steps) {
        const CTagNode* n = TagNode(slot);
        if (n->TagNumber == counter) {
          ++counter;
        } else if (n->TagNumber > counter) {
          gap = true;
          break;
        }
        slot = n->NextTagIndex;
      }
      candidate = gap ? counter : 0;
      if (candidate > kMaxTag) candidate = 0;
    }
  }
  return static_cast<int16_t>(candidate);
}

bool CTagRegister::IsTagInCurrentScenario(int16_t checkTag) const {
  const int16_t s = GetTagRegIndex(checkTag);
  return s != 0 && TagNode(s)->IsTagInCurrentScenario(tree_->CurrentPathName());
}

bool CTagRegister::IsTagUsedInAParentScenario(int16_t checkTag) const {
  const int16_t s = GetTagRegIndex(checkTag);
  return s != 0 && TagNode(s)->IsTagUsedInAParentScenario(*tree_, tree_->CurrentPathName());
}

void CTagRegister::DuplicateScenarioTags(const std::string& originalPathScenario, const std::string& newPathScenario) {
  for (int16_t i = 1; i <= NumTagsUsed(); ++i) TagNode(i)->DuplicateScenarioTags(originalPathScenario, newPathScenario);
}

void CTagRegister::RemoveAllTagsForScenario(const std::string& scenarioPathName) {
  for (int16_t i = 1; i <= NumTagsUsed(); ++i) TagNode(i)->RemoveScenario(scenarioPathName);
}

void CTagRegister::ChangeScenarioName(const std::string& oldName, const std::string& newName) {
  for (int16_t i = 1; i <= NumTagsUsed(); ++i) TagNode(i)->ChangeScenarioName(oldName, newName);
}

std::string CTagRegister::dbgPrintTagRegister(int32_t fileNum, const std::filesystem::path& folder) const {
  if (fileNum < 0) return {};
  std::string t = "There are " + std::to_string(NumTagsUsed()) + " tags registered.\r\n";
  for (int16_t i = 1; i <= NumTagsUsed(); ++i) {
    const CTagNode* n = TagNode(i);
    t += "Tag #" + std::to_string(n->TagNumber) + " (index =" + std::to_string(i) + ") is registered in " +
         std::to_string(n->NumScenarios()) + " scenarios.\r\n";
    if (n->NumScenarios() > 0) {
      std::string line;
      for (int16_t k = 1; k <= n->NumScenarios(); ++k)
        line += (k == 1 ? "   (#" : ", (#") + std::to_string(k) + ") " + n->TagScenario(k);
      t += line + "\r\n";
    }
  }
  t += "========================\r\n";
  const std::vector<int16_t> ordered = NumbersInOrder();
  for (int16_t s = 1; s <= tree_->NumScenarios(); ++s) {
    const std::string path = tree_->Scenario(s)->FullPath;
    t += "*** Scenario: " + path + " ***\r\n";
    std::string line;
    int onLine = 0;
    for (int16_t number : ordered) {
      if (!TagNode(GetTagRegIndex(number))->IsTagInCurrentScenario(path)) continue;
      line += " " + std::to_string(number);
      if (++onLine == 25) {
        t += line + "\r\n";
        line.clear();
        onLine = 0;
      }
    }
    if (onLine > 0) t += line + "\r\n";
  }
  WriteDump(fileNum, folder / "TagRegister.txt", t);
  return t;
}

std::string CTagRegister::dbgPrintTagsInCurrentScenario(int32_t fileNum, const std::filesystem::path& folder,
                                                        const std::function<int16_t(int16_t)>& liveIndex) const {
  if (fileNum < 0) return {};
  const CScenario* current = tree_->Scenario(tree_->CurrentNumber());
  std::string t = "===== Tag Index Map for: " + (current ? current->FullPath : std::string()) + " =====\r\n";
  for (int16_t number : NumbersInOrder()) {
    if (!TagNode(GetTagRegIndex(number))->IsTagInCurrentScenario(tree_->CurrentPathName())) continue;
    const int16_t index = liveIndex ? liveIndex(number) : 0;
    t += std::string(registerType_ == 2 ? "P" : "J") + std::to_string(number) + " index = " + std::to_string(index) +
         (index == 0 ? " INDEX ERROR" : "") + "\r\n";
  }
  WriteDump(fileNum, folder / "TagIndexMap.txt", t);
  return t;
}

}  // namespace korvi
