// The model's junction arrays: the junction array with its scratch element,
// the per-type arrays and counts, adding, removing and clearing, look-ups by
// number, the template junction, and the pipes' view of the junctions.

#include "model/junctions/jct_collection.h"

#include <cstdlib>

#include "common/files/field_reader.h"
#include "common/files/file_paths.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

JunctionCollection::JunctionCollection(JctModelContext& context) : ctx_(context) {
  ctx_.Junctions = this;
  if (ctx_.Pipe != nullptr) ctx_.Pipe->Junctions = this;
}

JunctionCollection::~JunctionCollection() {
  if (ctx_.Junctions == this) ctx_.Junctions = nullptr;
  if (ctx_.Pipe != nullptr && ctx_.Pipe->Junctions == this) ctx_.Pipe->Junctions = nullptr;
  if (ctx_.TemplateJunction == template_.get()) ctx_.TemplateJunction = nullptr;
}

CJctCommon* JunctionCollection::Junction(int16_t index) const {
  if (index < 0 || static_cast<size_t>(index) > jcts_.Count()) return nullptr;
  return jcts_[static_cast<size_t>(index)].get();
}

CJctCommon* JunctionCollection::JunctionOfType(int16_t jctType, int16_t position) const {
  if (jctType < 1 || jctType > JctTypeNum::Max) return nullptr;
  const OneBased<CJctCommon*>& arr = byType_[static_cast<size_t>(jctType)];
  return arr.Valid(position) ? arr[static_cast<size_t>(position)] : nullptr;
}

int16_t JunctionCollection::JunctionTypeCount(int16_t jctType) const {
  if (jctType < 1 || jctType > JctTypeNum::Max) return 0;
  return typeCounts_[static_cast<size_t>(jctType)];
}

CJctCommon* JunctionCollection::AddJunction(const std::string& dataLine, int16_t index, int16_t& jctType,
                                            bool keepObject, int16_t& status) {
  if (!dataLine.empty()) {
    int32_t pos = 1;
    int16_t t = jctType;
    GetNextIntegerField(dataLine, pos, 0, t, status);
    if (status != FieldStatus::Read) return nullptr;
    jctType = t;
  }
  if (index < 0 || static_cast<size_t>(index) > jcts_.Count() + 1) return nullptr;
  if (static_cast<size_t>(index) == jcts_.Count() + 1) jcts_.Add(nullptr);
  std::unique_ptr<CJctCommon>& slot = jcts_[static_cast<size_t>(index)];
  if (!keepObject || !slot) slot = std::make_unique<CJctCommon>(&ctx_);
  CJctCommon& jct = *slot;
  jct.InitializeJctType(jctType);
  int16_t n = 0;
  if (index > 0 && jctType >= 1 && jctType <= JctTypeNum::Max) {
    n = ++typeCounts_[static_cast<size_t>(jctType)];
    if (JctTypeHasArray(jctType)) {
      OneBased<CJctCommon*>& arr = byType_[static_cast<size_t>(jctType)];
      arr.Resize(static_cast<size_t>(n));
      arr[static_cast<size_t>(n)] = &jct;
    }
  }
  jct.SetJctIndex(index);
  jct.JctTypeIndex = n;
  if (jct.JctType >= 0 && jct.JctType <= JctTypeNum::Max) {
    const JctToolboxEntry& tb = ctx_.Prefs.Toolbox[static_cast<size_t>(jct.JctType)];
    jct.IconIndex = tb.IconIndex;
    jct.IconRotation = tb.IconRotation;
  }
  PipeModelContext* pc = ctx_.Pipe;
  jct.ScenarioName = pc != nullptr && pc->Scenarios != nullptr ? pc->Scenarios->CurrentPathName() : std::string();
  return &jct;
}

CJctCommon* JunctionCollection::AddNewJunction(int16_t jctType) {
  if (JunctionCount() >= MaxJunctions) return nullptr;
  int16_t status = 0;
  int16_t t = jctType;
  return AddJunction({}, static_cast<int16_t>(JunctionCount() + 1), t, false, status);
}

void JunctionCollection::RemoveJctFromArrays(int16_t index, bool typeArraysOnly) {
  if (index < 0 || static_cast<size_t>(index) > jcts_.Count() || !jcts_[static_cast<size_t>(index)]) return;
  CJctCommon& jct = *jcts_[static_cast<size_t>(index)];
  const int16_t t = jct.JctType;
  const int16_t k = jct.JctTypeIndex;
  if (index > 0 && t >= 1 && t <= JctTypeNum::Max) {
    int16_t& n = typeCounts_[static_cast<size_t>(t)];
    if (JctTypeHasArray(t)) {
      OneBased<CJctCommon*>& arr = byType_[static_cast<size_t>(t)];
      if (arr.Valid(k) && static_cast<size_t>(n) <= arr.Count()) {
        if (k < n) {
          arr[static_cast<size_t>(k)] = arr[static_cast<size_t>(n)];
          arr[static_cast<size_t>(k)]->JctTypeIndex = k;
        }
        arr.Resize(static_cast<size_t>(n > 0 ? n - 1 : 0));
      }
    }
    if (n > 0) --n;
  }
  if (typeArraysOnly) return;
  if (index == 0) {
    jcts_.Scratch().reset();
    return;
  }
  const int16_t count = JunctionCount();
  std::unique_ptr<CJctCommon> removed = std::move(jcts_[static_cast<size_t>(index)]);
  if (index < count) {
    jcts_[static_cast<size_t>(index)] = std::move(jcts_[static_cast<size_t>(count)]);
    CJctCommon& moved = *jcts_[static_cast<size_t>(index)];
    moved.SetJctIndex(index);
    PipeCollection* pipes = ctx_.Pipe != nullptr ? ctx_.Pipe->Pipes : nullptr;
    for (int16_t p = 1; pipes != nullptr && p <= moved.NumberOfPipes(); ++p) {
      const int16_t pipeIndex = moved.GetConnectedPipeIndex(p, false);
      if (pipeIndex < 1) continue;
      CPipe* pipe = pipes->Pipe(pipeIndex);
      if (pipe == nullptr) continue;
      if (pipe->UpstreamJctLabel == moved.Number()) {
        pipe->UpstreamJctIndex = index;
      } else if (pipe->DownstreamJctLabel == moved.Number()) {
        pipe->DownstreamJctIndex = index;
      }
    }
  }
  jcts_.Resize(static_cast<size_t>(count - 1));
  if (count - 1 < 1) jcts_.Scratch().reset();
}

void JunctionCollection::ClearJctTypeArrays() {
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t) {
    OneBased<CJctCommon*>& arr = byType_[static_cast<size_t>(t)];
    for (size_t i = arr.Count(); i >= 1; --i) {
      if (t == JctTypeNum::Compressor && arr[i] != nullptr && arr[i]->SpecificJunctionType() != nullptr)
        arr[i]->SpecificJunctionType()->ClearConfigs();
      arr[i] = nullptr;
    }
    arr.Clear();
    typeCounts_[static_cast<size_t>(t)] = 0;
  }
  jcts_.Clear();
  jcts_.Scratch().reset();
}

void JunctionCollection::ChangeJctType(int16_t index, int16_t newType) {
  if (index < 1 || index > JunctionCount()) return;
  RemoveJctFromArrays(index, true);
  int16_t status = 0;
  int16_t t = newType;
  AddJunction({}, index, t, true, status);
}

CJctCommon& JunctionCollection::TemplateJunction() {
  if (!template_) {
    template_ = std::make_unique<CJctCommon>(&ctx_);
    template_->SetObjWithAllJctTypes();
    template_->ThisIsATempObj = true;
    ctx_.TemplateJunction = template_.get();
  }
  return *template_;
}

int32_t JunctionCollection::LoadJunctionLines(const std::vector<std::string>& lines, float convertFromVer) {
  int32_t read = 0;
  for (const std::string& line : lines) {
    if (TrimSpaces(line).empty()) continue;
    std::string problem;
    if (JunctionCount() >= MaxJunctions) {
      problem = "the model already holds the largest number of junctions";
    } else {
      int16_t type = 0;
      int16_t status = 0;
      const int16_t index = static_cast<int16_t>(JunctionCount() + 1);
      CJctCommon* jct = AddJunction(line, index, type, false, status);
      if (jct == nullptr) {
        problem = "its junction type cannot be read";
      } else if (!JctTypeHasClass(type)) {
        problem = "its junction type " + std::to_string(type) + " is not a junction type";
        RemoveJctFromArrays(index, false);
      } else if (!jct->ParseData(line, false, convertFromVer)) {
        problem = jct->ParseProblem();
        RemoveJctFromArrays(index, false);
      } else {
        ++read;
        if (!jct->ParseProblem().empty()) {
          // Read, but something had to be repaired: say what.
          const std::string text = "Junction J" + std::to_string(jct->Number()) + ": " + jct->ParseProblem();
          ctx_.LoadMessages.push_back(text);
          if (ctx_.Pipe != nullptr && ctx_.Pipe->App != nullptr) WriteDebugLine(*ctx_.Pipe->App, text);
        }
        continue;
      }
    }
    const std::string text = "Junction line skipped (" + problem + "): " + line;
    ctx_.LoadMessages.push_back(text);
    if (ctx_.Pipe != nullptr && ctx_.Pipe->App != nullptr) WriteDebugLine(*ctx_.Pipe->App, text);
  }
  return read;
}

int16_t JunctionCollection::GetJctIndexFromNumber(int16_t number) const {
  return byNumber_.Find(number, JunctionCount(), [this](int i) {
    const CJctCommon* j = Junction(static_cast<int16_t>(i));
    return j != nullptr ? static_cast<int>(j->Number()) : 0;
  });
}

void JunctionCollection::FindUpstreamStartOfPipeRun(int16_t pipeIndex, int16_t& firstPipe, int16_t& endJct) const {
  firstPipe = 0;
  endJct = 0;
  PipeCollection* pipes = ctx_.Pipe != nullptr ? ctx_.Pipe->Pipes : nullptr;
  if (pipeIndex == 0 || pipes == nullptr || pipes->Pipe(pipeIndex) == nullptr) return;
  int16_t p = pipeIndex;
  int16_t label = pipes->Pipe(p)->UpstreamJctLabel;
  // Each junction is passed at most once, so a run ends after at most
  // JunctionCount() steps even in a damaged model.
  for (int32_t guard = 0; guard <= JunctionCount() + 1; ++guard) {
    if (label == 0) {
      firstPipe = p;
      endJct = 0;
      return;
    }
    const int16_t j = GetJctIndexFromNumber(label);
    const CJctCommon* jct = Junction(j);
    if (jct == nullptr || jct->JctType == JctTypeNum::Tank || jct->NumberOfPipes() != 2) {
      firstPipe = p;
      endJct = j;
      return;
    }
    int16_t next = pipes->GetPipeIndexFromNumber(static_cast<int16_t>(std::abs(jct->PipeNumber(1))));
    if (next == p) next = pipes->GetPipeIndexFromNumber(static_cast<int16_t>(std::abs(jct->PipeNumber(2))));
    const CPipe* np = pipes->Pipe(next);
    if (np == nullptr) {
      firstPipe = p;
      endJct = j;
      return;
    }
    p = next;
    if (p == pipeIndex) {
      firstPipe = p;
      endJct = np->DownstreamJctIndex;
      return;
    }
    label = np->UpstreamJctLabel == jct->Number() ? np->DownstreamJctLabel : np->UpstreamJctLabel;
  }
  firstPipe = p;
  endJct = GetJctIndexFromNumber(label);
}

// ------------------------------------------------------------------ the pipes' view

int16_t JunctionCollection::JunctionNumber(int16_t slot) const {
  const CJctCommon* j = Junction(slot);
  return j != nullptr ? j->Number() : 0;
}

float JunctionCollection::ImageLeft(int16_t slot) const {
  const CJctCommon* j = Junction(slot);
  return j != nullptr ? j->ImageLeft() : 0.0f;
}

float JunctionCollection::ImageTop(int16_t slot) const {
  const CJctCommon* j = Junction(slot);
  return j != nullptr ? j->ImageTop() : 0.0f;
}

float JunctionCollection::IconWidth(int16_t slot) const {
  const CJctCommon* j = Junction(slot);
  if (j == nullptr) return 0.0f;
  const float w = ctx_.Workspace != nullptr ? ctx_.Workspace->JctIconWidth(slot) : -1.0f;
  return w >= 0.0f ? w : j->JctIconSize();
}

std::string JunctionCollection::JctClosedBy(int16_t slot) const {
  const CJctCommon* j = Junction(slot);
  return j != nullptr ? j->JctClosedBy : std::string();
}

std::string JunctionCollection::ElevationUnits(int16_t slot) const {
  const CJctCommon* j = Junction(slot);
  return j != nullptr ? j->ElevationUnits() : std::string();
}

float JunctionCollection::PipeElevationFeet(int16_t slot, int16_t pipeNumber) const {
  const CJctCommon* j = Junction(slot);
  return j != nullptr ? j->PipeElevationFeet(pipeNumber) : 0.0f;
}

int16_t JunctionCollection::PipeConnectedAt(int16_t slot, int16_t pipeTag) const {
  const CJctCommon* j = Junction(slot);
  if (j == nullptr) return 0;
  const int16_t pos = j->PipeConnectedAt(pipeTag);
  return pos > 0 ? j->PipeNumber(pos) : 0;
}

int16_t JunctionCollection::AddPipe(int16_t slot, int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) {
  CJctCommon* j = Junction(slot);
  return j != nullptr ? j->AddPipe(pipeTag, updatePipeTags, forcePipeAdd) : 1;
}

bool JunctionCollection::RemovePipe(int16_t slot, int16_t pipeTag) {
  CJctCommon* j = Junction(slot);
  return j != nullptr && j->RemovePipe(pipeTag);
}

void JunctionCollection::ChangePipeTag(int16_t slot, int16_t oldPipeTag, int16_t newPipeTag) {
  CJctCommon* j = Junction(slot);
  if (j != nullptr) j->ChangePipeTag(oldPipeTag, newPipeTag);
}

bool JunctionCollection::ReversePipeTag(int16_t slot, int16_t pipeNumber) {
  CJctCommon* j = Junction(slot);
  return j != nullptr && j->ReversePipeTag(pipeNumber);
}

void JunctionCollection::UpdatePipeAreaForLoss(int16_t slot, int16_t view) {
  CJctCommon* j = Junction(slot);
  if (j != nullptr) j->UpdatePipeAreaForLoss(view);
}

void JunctionCollection::UpdateDefineChecklistItem(bool updateNow, bool isDefined) {
  UpdateDefineChecklist(updateNow, isDefined);
}

}  // namespace korvi
