#pragma once
//! \class korvi::CChainedArray
//! \brief Under each of a set of keys, an ordered chain of items, all chains
//! sharing one pool of item slots.
//!
//! The fittings library keeps, for each loss identifier, the scenario paths
//! that use it.  Items are appended to their key's chain, may be refused
//! when already present, and are removed one at a time, the last match, or
//! all matches.  Freed slots (numbered from 1) are reused, lowest first,
//! before the pool grows.  Keys and items compare by the variant rules.

#include <cstdint>
#include <string>
#include <vector>

#include "common/text/variant.h"

namespace korvi {

class CChainedArray {
 public:
  //! Remove modes of RemoveItem.
  static constexpr int16_t kRemoveFirst = 0;
  static constexpr int16_t kRemoveLast = 1;
  static constexpr int16_t kRemoveAll = 2;

  //! The pool holds at most this many slots.
  static constexpr int32_t kMaxSlots = 32767;

  //! Adds an item to the end of the key's chain.  Returns its slot, or 0
  //! when the key does not exist, the item is already there and duplicates
  //! are not allowed, or the pool is full.
  int32_t AddItem(const Variant& key, const Variant& item, bool allowDuplicates);
  //! False when the key exists already.
  bool AddKey(const Variant& key);
  //! The item in a slot; empty outside 1..capacity.
  Variant ArrayItem(int32_t slot) const;
  //! "key,count,item1,item2,..."; empty when the key does not exist.
  std::string BuildKeyData(const Variant& key) const;
  //! Diagnostic hook: walks the chain, produces no output.
  void dbgPrintChain(const Variant& key) const;
  //! The key's item count; -1 when the key does not exist.
  int32_t GetKeyCount(const Variant& key) const;
  //! The key's position (from 1); 0 when absent.
  int32_t GetKeyIndex(const Variant& key) const;
  //! The n-th item of the key's chain (n <= 1 gives the first), the empty
  //! text when the chain is shorter or the key is absent.  A positive
  //! \p keyPositionHint is used as the key's position without a look-up.
  Variant GetNthItemForKey(const Variant& key, int32_t n, int32_t keyPositionHint = 0) const;
  int32_t NumKeys() const { return static_cast<int32_t>(keys_.size()); }
  //! Removes the first match (mode 0), the last (1) or all (2); true when at
  //! least one item was removed.
  bool RemoveItem(const Variant& key, const Variant& item, int16_t removeMode);
  //! Frees the key's chain and removes the key; false when absent.
  bool RemoveKey(const Variant& key);

 private:
  void FreeSlot(int32_t slot);
  void FindNextFreeSlot(int32_t usedSlot);
  std::size_t Slot(int32_t s) const { return static_cast<std::size_t>(s); }

  std::vector<Variant> keys_;
  std::vector<int32_t> itemCounts_;
  std::vector<int32_t> chainHeads_;
  int32_t capacity_ = 0;
  int32_t nextFree_ = 1;
  // Slot arrays, index 0 unused so that slot numbers index directly.
  std::vector<Variant> items_{Variant()};
  std::vector<int32_t> next_{0};
  std::vector<int32_t> prev_{0};
};

}  // namespace korvi
