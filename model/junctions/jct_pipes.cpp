// The pipe connections of a junction: the signed pipe list with its array
// indices, three fixed slots for the tee or wye and the three-way valve,
// ascending order otherwise (the entering pipe first at two-pipe junctions),
// and the operations that keep the junction's and the pipes' halves of each
// connection consistent.

#include <algorithm>
#include <cstdlib>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

namespace {

int16_t Abs16(int16_t v) { return static_cast<int16_t>(std::abs(v)); }
int Sign(int16_t v) { return (v > 0) - (v < 0); }
int16_t AsStatus(bool b) { return b ? -1 : 0; }

}  // namespace

int16_t CJctCommon::PipeNumber(int16_t i) const {
  if (JctTypeHasThreeSlots(JctType)) {
    if (i < 1 || i > 3 || static_cast<size_t>(i) >= pipeTags_.size()) return 0;
    return pipeTags_[static_cast<size_t>(i)];
  }
  if (i < 1 || i > numPipes_ || static_cast<size_t>(i) >= pipeTags_.size()) return 0;
  return pipeTags_[static_cast<size_t>(i)];
}

int16_t CJctCommon::PipeIndex(int16_t i) const {
  const bool slots = JctTypeHasThreeSlots(JctType);
  if (i < 1 || (slots ? i > 3 : i > numPipes_)) return 0;
  if (static_cast<size_t>(i) < pipeIndices_.size()) return pipeIndices_[static_cast<size_t>(i)];
  if (static_cast<size_t>(i) >= pipeTags_.size()) return 0;
  return PipeIndexFromNumber(Abs16(pipeTags_[static_cast<size_t>(i)]));
}

void CJctCommon::SetPipeIndex(int16_t i, int16_t value) {
  const bool slots = JctTypeHasThreeSlots(JctType);
  if (i == 0) {
    pipeIndices_.assign(static_cast<size_t>(slots ? 3 : std::max<int16_t>(maxNumPipes_, 0)) + 1, 0);
    return;
  }
  if (slots) {
    if (i < 1) return;
    if (static_cast<size_t>(i) >= pipeIndices_.size()) pipeIndices_.resize(static_cast<size_t>(i) + 1, 0);
    pipeIndices_[static_cast<size_t>(i)] = value;
    return;
  }
  if (i < 1 || i > numPipes_) return;
  if (static_cast<size_t>(i) >= pipeIndices_.size()) pipeIndices_.resize(static_cast<size_t>(i) + 1, 0);
  pipeIndices_[static_cast<size_t>(i)] = value;
}

int16_t CJctCommon::PipeIndexSigned(int16_t i) const {
  const bool slots = JctTypeHasThreeSlots(JctType);
  if (i < 1 || (slots ? i > 3 : i > numPipes_)) return 0;
  if (static_cast<size_t>(i) >= pipeIndices_.size() || static_cast<size_t>(i) >= pipeTags_.size()) return 0;
  const int16_t idx = pipeIndices_[static_cast<size_t>(i)];
  if (idx <= 0) return idx;
  return static_cast<int16_t>(idx * Sign(pipeTags_[static_cast<size_t>(i)]));
}

int16_t CJctCommon::PipeConnectedAt(int16_t pipeTag) const {
  const int16_t last = JctTypeHasThreeSlots(JctType) ? 3 : numPipes_;
  for (int16_t i = 1; i <= last && static_cast<size_t>(i) < pipeTags_.size(); ++i) {
    if (Abs16(pipeTags_[static_cast<size_t>(i)]) == Abs16(pipeTag)) return i;
  }
  return 0;
}

void CJctCommon::EnsurePipeRoom(int16_t position) {
  if (static_cast<size_t>(position) >= pipeTags_.size()) pipeTags_.resize(static_cast<size_t>(position) + 1, 0);
  if (static_cast<size_t>(position) >= pipeIndices_.size()) pipeIndices_.resize(static_cast<size_t>(position) + 1, 0);
}

void CJctCommon::ShiftTypePipeValues(int16_t from, int16_t to) {
  if (specific_ != nullptr && specific_->JctHasPipeValues) specific_->ShiftPipeValues(from, to);
}

int16_t CJctCommon::AddPipe(int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) {
  if (forcePipeAdd) {
    if (pipeTag == 0) {
      numPipes_ = 0;
      pipeTags_.assign(pipeTags_.size(), 0);
    } else {
      const int16_t pos = static_cast<int16_t>(numPipes_ + 1);
      EnsurePipeRoom(pos);
      pipeTags_[static_cast<size_t>(pos)] = pipeTag;
      numPipes_ = pos;
    }
    return 0;
  }
  const bool slots = JctTypeHasThreeSlots(JctType);
  const int16_t pipeIndex = PipeIndexFromNumber(Abs16(pipeTag));
  auto tellPipe = [&]() -> int16_t {
    if (!updatePipeTags || pipeIndex <= 0) return 0;
    CPipe* pipe = ModelPipe(pipeIndex);
    return pipe != nullptr ? AsStatus(pipe->UpdateJctTag(pipeTag, number_, jctIndex_, false)) : 0;
  };
  if (PipeConnectedAt(pipeTag) > 0) {
    if (updatePipeTags && pipeIndex > 0) return tellPipe();
    return 1;
  }
  if (numPipes_ >= maxNumPipes_) return 1;
  if (numPipes_ == 1 && maxNumPipes_ == 2 && Sign(PipeNumber(1)) == Sign(pipeTag)) return 2;
  if (slots) {
    int16_t slot = 0;
    for (int16_t s = 1; s <= maxNumPipes_; ++s) {
      EnsurePipeRoom(s);
      if (pipeTags_[static_cast<size_t>(s)] == 0) {
        slot = s;
        break;
      }
    }
    if (slot == 0) return 0;
    pipeTags_[static_cast<size_t>(slot)] = pipeTag;
    pipeIndices_[static_cast<size_t>(slot)] = pipeIndex;
    SetNumJctTypePipes(static_cast<int16_t>(numPipes_ + 1));
    return tellPipe();
  }
  EnsurePipeRoom(static_cast<int16_t>(numPipes_ + 1));
  int16_t pos = 1;
  for (int16_t i = numPipes_; i >= 1; --i) {
    const int16_t here = Abs16(pipeTags_[static_cast<size_t>(i)]);
    if (here > Abs16(pipeTag)) {
      pipeTags_[static_cast<size_t>(i + 1)] = pipeTags_[static_cast<size_t>(i)];
      pipeIndices_[static_cast<size_t>(i + 1)] = pipeIndices_[static_cast<size_t>(i)];
      ShiftTypePipeValues(i, static_cast<int16_t>(i + 1));
    } else {
      pos = static_cast<int16_t>(i + 1);
      break;
    }
  }
  pipeTags_[static_cast<size_t>(pos)] = pipeTag;
  pipeIndices_[static_cast<size_t>(pos)] = pipeIndex;
  ShiftTypePipeValues(0, pos);
  SetNumJctTypePipes(static_cast<int16_t>(numPipes_ + 1));
  if (numPipes_ == 2 && maxNumPipes_ == 2 && pipeTags_[1] < 0 && pipeTags_[2] > 0) SwapPipePositions(1, 2);
  return tellPipe();
}

void CJctCommon::SwapPipePositions(int16_t a, int16_t b) {
  EnsurePipeRoom(std::max(a, b));
  std::swap(pipeTags_[static_cast<size_t>(a)], pipeTags_[static_cast<size_t>(b)]);
  std::swap(pipeIndices_[static_cast<size_t>(a)], pipeIndices_[static_cast<size_t>(b)]);
}

bool CJctCommon::RemovePipe(int16_t pipeTag) {
  if (PipeConnectedAt(pipeTag) == 0) return false;
  bool recompute = false;
  auto detach = [&](int16_t storedTag, int16_t storedIndex) {
    int16_t idx = storedIndex;
    if (idx < 1) idx = PipeIndexFromNumber(Abs16(storedTag));
    CPipe* pipe = idx >= 1 ? ModelPipe(idx) : nullptr;
    if (pipe != nullptr && pipe->UpdateJctTag(storedTag, 0, 0, false)) recompute = true;
  };
  if (JctTypeHasThreeSlots(JctType)) {
    for (int16_t s = 1; s <= 3; ++s) {
      if (static_cast<size_t>(s) >= pipeTags_.size()) break;
      if (Abs16(pipeTags_[static_cast<size_t>(s)]) != Abs16(pipeTag)) continue;
      const int16_t idx = static_cast<size_t>(s) < pipeIndices_.size() ? pipeIndices_[static_cast<size_t>(s)] : 0;
      detach(pipeTags_[static_cast<size_t>(s)], idx);
      pipeTags_[static_cast<size_t>(s)] = 0;
      SetNumJctTypePipes(static_cast<int16_t>(std::max(0, numPipes_ - 1)));
      break;
    }
  } else {
    for (int16_t i = 1; i <= numPipes_; ++i) {
      if (Abs16(pipeTags_[static_cast<size_t>(i)]) != Abs16(pipeTag)) continue;
      detach(pipeTags_[static_cast<size_t>(i)], pipeIndices_[static_cast<size_t>(i)]);
      RemovePipeAt(i);
      break;
    }
    if (JctType == JctTypeNum::Branch) {
      int16_t closed = 0;
      for (int16_t i = 1; i <= numPipes_; ++i) {
        const CPipe* pipe = ModelPipe(PipeIndexFromNumber(Abs16(pipeTags_[static_cast<size_t>(i)])));
        if (pipe != nullptr && !pipe->PipeClosedBy.empty()) ++closed;
      }
      if (closed > 0 && closed == numPipes_ - 1) recompute = true;
    }
  }
  IsJctDefined(false, false);
  if (!JctClosedBy.empty()) recompute = true;
  return recompute;
}

void CJctCommon::RemovePipeAt(int16_t pos) {
  pipeTags_[static_cast<size_t>(pos)] = 0;
  pipeIndices_[static_cast<size_t>(pos)] = 0;
  ShiftTypePipeValues(0, pos);
  for (int16_t j = static_cast<int16_t>(pos + 1); j <= numPipes_; ++j) {
    pipeTags_[static_cast<size_t>(j - 1)] = pipeTags_[static_cast<size_t>(j)];
    pipeIndices_[static_cast<size_t>(j - 1)] = pipeIndices_[static_cast<size_t>(j)];
    pipeTags_[static_cast<size_t>(j)] = 0;
    pipeIndices_[static_cast<size_t>(j)] = 0;
    ShiftTypePipeValues(j, static_cast<int16_t>(j - 1));
  }
  SetNumJctTypePipes(static_cast<int16_t>(std::max(0, numPipes_ - 1)));
}

void CJctCommon::RemoveAllPipes() {
  if (JctTypeHasThreeSlots(JctType)) {
    for (int16_t s = 3; s >= 1; --s) {
      const int16_t tag = PipeNumber(s);
      if (tag != 0) RemovePipe(tag);
    }
  } else {
    for (int16_t i = numPipes_; i >= 1; --i) {
      if (i > numPipes_) continue;
      const int16_t tag = PipeNumber(i);
      if (tag != 0) {
        RemovePipe(tag);
      } else {
        RemovePipeAt(i);  // a placeholder connection
      }
    }
  }
  const size_t size = static_cast<size_t>(std::max<int16_t>(maxNumPipes_, 0)) + 1;
  pipeTags_.assign(size, 0);
  pipeIndices_.assign(size, 0);
  SetNumJctTypePipes(0);
}

bool CJctCommon::SetConnectedPipes(bool fastCheck) {
  const float w = ctx_ != nullptr && ctx_->Junctions != nullptr && jctIndex_ > 0
                      ? ctx_->Junctions->IconWidth(jctIndex_)
                      : JctIconSize();
  const float l = imageLeft_;
  const float t = imageTop_;
  auto onIcon = [&](float x, float y) { return l <= x && x <= l + w && t <= y && y <= t + w; };
  auto entryFor = [&](const CPipe& pipe) -> int16_t {
    if (onIcon(pipe.XEnd(), pipe.YEnd())) return pipe.Number();
    if (onIcon(pipe.Xwksp(1), pipe.Ywksp(1))) return static_cast<int16_t>(-pipe.Number());
    return 0;
  };
  std::vector<int16_t> oldList;
  const int16_t last = JctTypeHasThreeSlots(JctType) ? 3 : numPipes_;
  for (int16_t i = 1; i <= last; ++i) oldList.push_back(PipeNumber(i));

  std::vector<int16_t> newList;
  if (fastCheck && maxNumPipes_ == 2) {
    for (int16_t tag : oldList) {
      const CPipe* pipe = ModelPipe(PipeIndexFromNumber(Abs16(tag)));
      if (pipe == nullptr) continue;
      const int16_t e = entryFor(*pipe);
      if (e != 0) newList.push_back(e);
    }
    if (newList.size() == 2 && oldList.size() >= 2 && newList[0] == oldList[0] && newList[1] == oldList[1]) {
      IsJctDefined(false, false);
      return false;
    }
  }
  newList.clear();
  PipeCollection* pipes = ctx_ != nullptr && ctx_->Pipe != nullptr ? ctx_->Pipe->Pipes : nullptr;
  for (int16_t p = 1; pipes != nullptr && p <= pipes->PipeCount(); ++p) {
    const CPipe* pipe = pipes->Pipe(p);
    if (pipe == nullptr) continue;
    const int16_t e = entryFor(*pipe);
    if (e != 0) newList.push_back(e);
  }
  bool recompute = false;
  for (int16_t tag : oldList) {
    if (tag == 0) continue;
    if (std::find(newList.begin(), newList.end(), tag) != newList.end()) continue;
    if (RemovePipe(tag)) recompute = true;
  }
  for (int16_t tag : newList) AddPipe(tag, true, false);
  IsJctDefined(false, false);
  return recompute;
}

bool CJctCommon::ReorderPipes(int16_t numPipeTagOrder, const OneBased<int16_t>& pipeTagOrder) {
  const bool slots = JctTypeHasThreeSlots(JctType);
  if (numPipeTagOrder != numPipes_ && !slots) return false;
  bool differs = false;
  for (int16_t i = 1; i <= numPipeTagOrder; ++i) {
    const int16_t wanted = pipeTagOrder.Valid(i) ? pipeTagOrder[static_cast<size_t>(i)] : 0;
    int16_t j = 0;
    for (int16_t k = 1; k <= numPipes_; ++k) {
      if (static_cast<size_t>(k) < pipeTags_.size() && Abs16(pipeTags_[static_cast<size_t>(k)]) == Abs16(wanted)) {
        j = k;
        break;
      }
    }
    if (j == 0) {
      if (slots && wanted == 0) {
        differs = true;
        continue;
      }
      return false;
    }
    if (j != i || Sign(wanted) != Sign(pipeTags_[static_cast<size_t>(j)])) differs = true;
  }
  if (!differs) return true;
  int16_t occupied = 0;
  for (int16_t i = 1; i <= numPipeTagOrder; ++i) {
    const int16_t wanted = pipeTagOrder.Valid(i) ? pipeTagOrder[static_cast<size_t>(i)] : 0;
    EnsurePipeRoom(i);
    pipeTags_[static_cast<size_t>(i)] = wanted;
    const int16_t idx = wanted != 0 ? PipeIndexFromNumber(Abs16(wanted)) : 0;
    pipeIndices_[static_cast<size_t>(i)] = idx;
    if (idx > 0) ++occupied;
  }
  if (occupied != numPipes_) SetNumJctTypePipes(occupied);
  return true;
}

void CJctCommon::ResetJctTypePipeValues(int16_t oldJctIndex, int16_t oldNumPipes,
                                        const OneBased<int16_t>& oldPipeNumber) {
  if (specific_ == nullptr || !specific_->JctHasPipeValues) return;
  auto oldNumberOf = [&](int16_t pipeIndex) -> int16_t {
    return oldPipeNumber.Valid(pipeIndex) ? oldPipeNumber[static_cast<size_t>(pipeIndex)] : 0;
  };
  const CJctCommon* source =
      ctx_ != nullptr && ctx_->Junctions != nullptr ? ctx_->Junctions->Junction(oldJctIndex) : nullptr;
  if (oldJctIndex > 0) {
    SetConnectedPipes(true);
    for (int16_t i = 1; i <= numPipes_; ++i) {
      const int16_t p = PipeIndex(i);
      if (p <= oldNumPipes || source == nullptr) continue;
      const int16_t k = source->PipeConnectedAt(oldNumberOf(p));
      if (k > 0) specific_->ShiftPipeValues(k, i, oldJctIndex);
    }
    return;
  }
  const int16_t pipeCount = ctx_ != nullptr && ctx_->Pipe != nullptr && ctx_->Pipe->Pipes != nullptr
                                ? ctx_->Pipe->Pipes->PipeCount()
                                : 0;
  std::vector<int16_t> translated(static_cast<size_t>(numPipes_) + 1, 0);
  for (int16_t i = 1; i <= numPipes_; ++i) {
    const int16_t entry = PipeNumber(i);
    for (int16_t v = static_cast<int16_t>(oldNumPipes + 1); v <= pipeCount; ++v) {
      if (oldNumberOf(v) != Abs16(entry)) continue;
      const CPipe* pipe = ModelPipe(v);
      if (pipe != nullptr) translated[static_cast<size_t>(i)] = static_cast<int16_t>(pipe->Number() * Sign(entry));
      break;
    }
  }
  SetConnectedPipes(true);
  std::vector<int16_t> from(static_cast<size_t>(numPipes_) + 1, 0);
  for (int16_t i = 1; i <= numPipes_; ++i) {
    for (size_t m = 1; m < translated.size(); ++m) {
      if (Abs16(translated[m]) == Abs16(PipeNumber(i)) && translated[m] != 0) {
        from[static_cast<size_t>(i)] = static_cast<int16_t>(m);
        break;
      }
    }
  }
  for (int16_t i = 1; i <= numPipes_; ++i) specific_->ShiftPipeValues(from[static_cast<size_t>(i)], i, 0);
}

bool CJctCommon::ChangePipeTag(int16_t oldPipeTag, int16_t newPipeTag) {
  int16_t pos = PipeConnectedAt(oldPipeTag);
  if (pos == 0) return PipeConnectedAt(newPipeTag) != 0;
  const int s = Sign(pipeTags_[static_cast<size_t>(pos)]);
  pipeTags_[static_cast<size_t>(pos)] = static_cast<int16_t>(s * Abs16(newPipeTag));
  const bool keep = JctTypeHasThreeSlots(JctType) || numPipes_ == 1 || (numPipes_ == 2 && maxNumPipes_ == 2);
  if (!keep) {
    int16_t a = pos;
    for (; a <= numPipes_ - 1; ++a) {
      if (Abs16(pipeTags_[static_cast<size_t>(a)]) < Abs16(pipeTags_[static_cast<size_t>(a + 1)])) break;
      SwapPipePositions(a, static_cast<int16_t>(a + 1));
      ShiftTypePipeValues(a, static_cast<int16_t>(a + 1));
    }
    while (a >= 2) {
      if (Abs16(pipeTags_[static_cast<size_t>(a)]) > Abs16(pipeTags_[static_cast<size_t>(a - 1)])) break;
      SwapPipePositions(a, static_cast<int16_t>(a - 1));
      ShiftTypePipeValues(a, static_cast<int16_t>(a - 1));
      --a;
    }
  }
  return true;
}

bool CJctCommon::ReversePipeTag(int16_t pipeTag) {
  const int16_t pos = PipeConnectedAt(pipeTag);
  if (pos == 0) return false;
  pipeTags_[static_cast<size_t>(pos)] = static_cast<int16_t>(-pipeTags_[static_cast<size_t>(pos)]);
  if (maxNumPipes_ == 2 && numPipes_ == 2 && pipeTags_[1] < 0 && pipeTags_[2] > 0) SwapPipePositions(1, 2);
  IsJctDefined(false, true);
  return true;
}

int16_t CJctCommon::GetUpstreamPipeIndex() const {
  if (numPipes_ >= 3) return 0;
  for (int16_t i = 1; i <= numPipes_; ++i) {
    if (PipeNumber(i) > 0) return PipeIndex(i);
  }
  return 0;
}

int16_t CJctCommon::GetDownstreamPipeIndex() const {
  if (numPipes_ >= 3) return 0;
  for (int16_t i = 1; i <= numPipes_; ++i) {
    if (PipeNumber(i) < 0) return PipeIndex(i);
  }
  return 0;
}

int16_t CJctCommon::GetConnectedPipeIndex(int16_t n, bool signedIndex) const {
  int16_t tag = 0;
  if (JctTypeHasThreeSlots(JctType)) {
    int16_t seen = 0;
    for (int16_t s = 1; s <= 3; ++s) {
      if (PipeNumber(s) == 0) continue;
      if (++seen == n) {
        tag = PipeNumber(s);
        break;
      }
    }
  } else {
    tag = PipeNumber(n);
  }
  if (tag == 0) return 0;
  const int16_t idx = PipeIndexFromNumber(Abs16(tag));
  return signedIndex ? static_cast<int16_t>(idx * Sign(tag)) : idx;
}

}  // namespace korvi
