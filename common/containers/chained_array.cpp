#include "common/containers/chained_array.h"

#include <stdexcept>

namespace korvi {

namespace {
bool Same(const Variant& a, const Variant& b) {
  try {
    return CompareVariants(a, b) == 0;
  } catch (const std::invalid_argument&) {
    return false;
  }
}
}  // namespace

int32_t CChainedArray::GetKeyIndex(const Variant& key) const {
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (Same(keys_[i], key)) return static_cast<int32_t>(i + 1);
  return 0;
}

bool CChainedArray::AddKey(const Variant& key) {
  if (GetKeyIndex(key) > 0) return false;
  keys_.push_back(key);
  itemCounts_.push_back(0);
  chainHeads_.push_back(0);
  return true;
}

int32_t CChainedArray::AddItem(const Variant& key, const Variant& item, bool allowDuplicates) {
  int32_t k = GetKeyIndex(key);
  if (k == 0) return 0;
  std::size_t ki = static_cast<std::size_t>(k - 1);
  int32_t tail = 0;
  bool seen = false;
  for (int32_t s = chainHeads_[ki]; s != 0; s = next_[Slot(s)]) {
    tail = s;
    if (Same(items_[Slot(s)], item)) seen = true;
  }
  if (seen && !allowDuplicates) return 0;
  int32_t slot = nextFree_;
  if (slot > kMaxSlots) return 0;
  if (slot > capacity_) {
    items_.resize(Slot(slot) + 1);
    next_.resize(Slot(slot) + 1, -1);
    prev_.resize(Slot(slot) + 1, 0);
    capacity_ = slot;
  }
  items_[Slot(slot)] = item;
  next_[Slot(slot)] = 0;
  prev_[Slot(slot)] = tail;
  if (tail == 0) {
    chainHeads_[ki] = slot;
  } else {
    next_[Slot(tail)] = slot;
  }
  ++itemCounts_[ki];
  FindNextFreeSlot(slot);
  return slot;
}

void CChainedArray::FindNextFreeSlot(int32_t usedSlot) {
  if (usedSlot == capacity_) {
    nextFree_ = capacity_ + 1;
    return;
  }
  for (int32_t s = 1; s <= capacity_; ++s) {
    if (next_[Slot(s)] == -1) {
      nextFree_ = s;
      return;
    }
  }
  nextFree_ = capacity_ + 1;
}

void CChainedArray::FreeSlot(int32_t slot) {
  items_[Slot(slot)] = Variant(std::string());
  next_[Slot(slot)] = -1;
  prev_[Slot(slot)] = 0;
  if (slot < nextFree_) nextFree_ = slot;
}

Variant CChainedArray::ArrayItem(int32_t slot) const {
  if (slot < 1 || slot > capacity_) return Variant();
  return items_[Slot(slot)];
}

bool CChainedArray::RemoveItem(const Variant& key, const Variant& item, int16_t removeMode) {
  int32_t k = GetKeyIndex(key);
  if (k == 0) return false;
  std::size_t ki = static_cast<std::size_t>(k - 1);
  bool removed = false;
  int32_t from = chainHeads_[ki];
  while (true) {
    int32_t found = 0;
    for (int32_t s = from; s != 0; s = next_[Slot(s)]) {
      if (Same(items_[Slot(s)], item)) {
        found = s;
        if (removeMode != kRemoveLast) break;
      }
    }
    if (found == 0) break;
    int32_t after = next_[Slot(found)];
    int32_t before = prev_[Slot(found)];
    if (before == 0) {
      chainHeads_[ki] = after;
    } else {
      next_[Slot(before)] = after;
    }
    if (after != 0) prev_[Slot(after)] = before;
    --itemCounts_[ki];
    FreeSlot(found);
    removed = true;
    if (removeMode != kRemoveAll) break;
    from = after;
  }
  return removed;
}

bool CChainedArray::RemoveKey(const Variant& key) {
  int32_t k = GetKeyIndex(key);
  if (k == 0) return false;
  std::size_t ki = static_cast<std::size_t>(k - 1);
  for (int32_t s = chainHeads_[ki]; s != 0;) {
    int32_t after = next_[Slot(s)];
    FreeSlot(s);
    s = after;
  }
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(ki));
  itemCounts_.erase(itemCounts_.begin() + static_cast<std::ptrdiff_t>(ki));
  chainHeads_.erase(chainHeads_.begin() + static_cast<std::ptrdiff_t>(ki));
  return true;
}

int32_t CChainedArray::GetKeyCount(const Variant& key) const {
  int32_t k = GetKeyIndex(key);
  return k == 0 ? -1 : itemCounts_[static_cast<std::size_t>(k - 1)];
}

Variant CChainedArray::GetNthItemForKey(const Variant& key, int32_t n, int32_t keyPositionHint) const {
  int32_t k = keyPositionHint > 0 ? keyPositionHint : GetKeyIndex(key);
  if (k < 1 || k > NumKeys()) return Variant(std::string());
  int32_t s = chainHeads_[static_cast<std::size_t>(k - 1)];
  for (int32_t i = 1; i < n && s != 0; ++i) s = next_[Slot(s)];
  return s == 0 ? Variant(std::string()) : items_[Slot(s)];
}

std::string CChainedArray::BuildKeyData(const Variant& key) const {
  int32_t k = GetKeyIndex(key);
  if (k == 0) return {};
  std::size_t ki = static_cast<std::size_t>(k - 1);
  std::string out = keys_[ki].ToText() + "," + std::to_string(itemCounts_[ki]);
  for (int32_t s = chainHeads_[ki]; s != 0; s = next_[Slot(s)]) out += "," + items_[Slot(s)].ToText();
  return out;
}

void CChainedArray::dbgPrintChain(const Variant& key) const {
  int32_t k = GetKeyIndex(key);
  if (k == 0) return;
  for (int32_t s = chainHeads_[static_cast<std::size_t>(k - 1)]; s != 0; s = next_[Slot(s)]) {
  }
}

}  // namespace korvi
