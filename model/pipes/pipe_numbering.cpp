// Pipe numbering (renumbering through every register that refers to a pipe
// by number), the display name and the connection of the pipe's ends to the
// junctions under them.

#include <cstdlib>

#include "common/text/number_conversion.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"

namespace korvi {

namespace {
constexpr int16_t kPipeObjType = 2;
constexpr int16_t kExchangeNumber = 32767;
}  // namespace

void CPipe::SetNumber(int16_t newNumber) {
  const int16_t oldNumber = number_;
  if (newNumber == oldNumber) return;
  if (!updatesSuspended_ && ctx_) {
    bool ok = newNumber == kExchangeNumber;
    if (!ok) {
      ok = ctx_->PipeTagRegister ? ctx_->PipeTagRegister->IsTagOKToUse(newNumber)
                                 : (newNumber >= 1 && newNumber <= 30000);
    }
    if (!ok) {
      if (ctx_->App && ctx_->App->Messages) {
        ctx_->App->Messages->Beep();
        ctx_->App->Messages->Box("Pipe P" + IntegerToText(oldNumber) + " cannot be changed to P" + IntegerToText(newNumber),
                                 msg::Exclamation, "Pipe Renumber Error");
      }
      return;
    }
    const std::string path = ctx_->Scenarios ? ctx_->Scenarios->CurrentPathName() : std::string();
    if (ctx_->PipeTagRegister) ctx_->PipeTagRegister->ChangeTag(oldNumber, newNumber, path, 0);
    if (ctx_->Scenarios) {
      ctx_->Scenarios->ChangeScenarioJctPipe(kPipeObjType, oldNumber, newNumber, name_, 0);
      ctx_->Scenarios->ChangeChildrenTags(kPipeObjType, path, oldNumber, newNumber, name_, 0);
    }
    if (ctx_->Bookmarks) ctx_->Bookmarks->ChangeObjTag(kPipeObjType, oldNumber, newNumber);
    if (ctx_->Groups) ctx_->Groups->ChangeObjTag(kPipeObjType, oldNumber, newNumber);
    const bool usedInParent =
        ctx_->PipeTagRegister ? ctx_->PipeTagRegister->IsTagUsedInAParentScenario(oldNumber) : false;
    if (!usedInParent && ctx_->GoalSeek) ctx_->GoalSeek->ChangeObjTag(kPipeObjType, oldNumber, newNumber);
    if (ctx_->Pipes) {
      for (int i = 1; i <= ctx_->Pipes->PipeCount(); ++i) {
        if (i == PipeIndex) continue;
        CPipe* other = ctx_->Pipes->Pipe(i);
        if (other && other->LinkData() > 0 && other->LinkData() == oldNumber) other->SetLinkData(newNumber);
      }
    }
  }
  if (ctx_ && ctx_->Workspace && WSLabelIndex != 0)
    ctx_->Workspace->SetLabelTag(WSLabelIndex, IntegerToText(-static_cast<int>(newNumber)));
  FlagRedraw();
  ChangeJctsOnNumChange(oldNumber, newNumber);
  number_ = newNumber;
  if (!updatesSuspended_) {
    UpdateLabel(true);
    if (ctx_ && ctx_->Workspace && PipeIndex > 0) ctx_->Workspace->UpdatePipeLabel(PipeIndex);
  }
}

void CPipe::UpdateTagOnly(int16_t newNumber) {
  if (ctx_) {
    const std::string path = ctx_->Scenarios ? ctx_->Scenarios->CurrentPathName() : std::string();
    if (ctx_->PipeTagRegister) ctx_->PipeTagRegister->ChangeTag(0, newNumber, path, 0);
    if (ctx_->Scenarios) {
      ctx_->Scenarios->ChangeScenarioJctPipe(kPipeObjType, 0, newNumber, name_, 0);
      ctx_->Scenarios->ChangeChildrenTags(kPipeObjType, path, 0, newNumber, name_, 0);
    }
  }
  FlagRedraw();
  number_ = newNumber;
  UpdateLabel(true);
  if (ctx_ && ctx_->Workspace && PipeIndex > 0) ctx_->Workspace->UpdatePipeLabel(PipeIndex);
}

std::string CPipe::NumberAndName(bool showP, int16_t numSpaces, bool hideNameIfDefaultName) const {
  const std::string p = showP ? "P" : "";
  const std::string n = IntegerToText(number_);
  if ((hideNameIfDefaultName || name_.empty()) && (name_ == "Pipe" || name_.empty())) return p + n;
  return p + n + std::string(numSpaces > 0 ? static_cast<size_t>(numSpaces) : 0, ' ') + "(" + name_ + ")";
}

void CPipe::ChangeJctsOnNumChange(int16_t oldTag, int16_t newTag) {
  if (!ctx_ || !ctx_->Junctions) return;
  PipeJunctionLink& j = *ctx_->Junctions;
  for (int16_t label : {UpstreamJctLabel, DownstreamJctLabel}) {
    if (label <= 0) continue;
    const int16_t slot = j.GetJctIndexFromNumber(label);
    if (slot > 0) j.ChangePipeTag(slot, oldTag, newTag);
  }
}

int16_t CPipe::GetOtherJctIndex(int16_t currentJctIndex) const {
  return UpstreamJctIndex == currentJctIndex ? DownstreamJctIndex : UpstreamJctIndex;
}

int16_t CPipe::JctIndexAtPipeEnd(int16_t endPoint) const {
  return endPoint == 2 ? DownstreamJctIndex : UpstreamJctIndex;
}

bool CPipe::UpdateJctTag(int16_t sgnPipeTag, int16_t jctTag, int16_t jctIndex, bool onlyUpdateTag) {
  const bool downstream = sgnPipeTag > 0;
  int16_t& label = downstream ? DownstreamJctLabel : UpstreamJctLabel;
  int16_t& index = downstream ? DownstreamJctIndex : UpstreamJctIndex;
  PipeJunctionLink* j = ctx_ ? ctx_->Junctions : nullptr;
  bool result = false;
  int16_t newIndex = jctIndex;
  if (jctIndex == 0 && jctTag > 0) newIndex = j ? j->GetJctIndexFromNumber(jctTag) : 0;
  const int16_t old = label;
  if (!onlyUpdateTag && old > 0 && jctTag > 0 && jctTag != old && j) {
    const int16_t slot = j->GetJctIndexFromNumber(old);
    if (slot > 0) result = j->RemovePipe(slot, number_);
  }
  if (jctTag != label) {
    label = jctTag;
    index = newIndex;
  }
  IsPipeDefined(true);
  if (!PipeClosedBy.empty()) result = true;
  return result;
}

bool CPipe::SetConnectedJcts(bool fastCheck) {
  if (!ctx_ || !ctx_->Junctions) return false;
  PipeJunctionLink& j = *ctx_->Junctions;
  bool changed = false;
  auto inside = [&j](int16_t slot, float x, float y) {
    const float w = j.IconWidth(slot);
    const float l = j.ImageLeft(slot), t = j.ImageTop(slot);
    return x >= l && x <= l + w && y >= t && y <= t + w;
  };
  for (int end = 0; end < 2; ++end) {
    const bool up = end == 0;
    const int16_t v = up ? 1 : NumVerticies();
    const float x = Xwksp(v), y = Ywksp(v);
    const int16_t s = static_cast<int16_t>(up ? -number_ : number_);
    int16_t& label = up ? UpstreamJctLabel : DownstreamJctLabel;
    int16_t& index = up ? UpstreamJctIndex : DownstreamJctIndex;
    const int16_t& other = up ? DownstreamJctLabel : UpstreamJctLabel;

    int16_t f = 0;
    if (fastCheck && label > 0) {
      const int16_t slot = j.GetJctIndexFromNumber(label);
      if (slot > 0 && inside(slot, x, y)) f = label;
    }
    if (f == 0) {
      for (int slot = 1; slot <= j.JunctionCount(); ++slot) {
        if (inside(slot, x, y)) {
          f = j.JunctionNumber(slot);
          break;
        }
      }
    }
    if (f > 0) {
      const int16_t fs = j.GetJctIndexFromNumber(f);
      if (fs > 0 && j.PipeConnectedAt(fs, s) == 0) {
        const int16_t r = j.AddPipe(fs, s, true, false);
        if (r > 0) f = 0;
        if (r == -1) changed = true;
      }
    }
    if (label > 0 && label != f) {
      const int16_t slot = j.GetJctIndexFromNumber(label);
      if (slot > 0 && j.RemovePipe(slot, s)) changed = true;
    } else if (f > 0 && f == other) {
      const int16_t slot = j.GetJctIndexFromNumber(other);
      if (slot > 0 && j.RemovePipe(slot, static_cast<int16_t>(-s))) changed = true;
    }
    if (label == f || f == 0) {
      if (f == 0) {
        label = 0;
        index = 0;
      } else if (label > 0) {
        index = j.GetJctIndexFromNumber(label);
      }
    } else {
      const int16_t i = j.GetJctIndexFromNumber(f);
      if (i < 1) {
        label = 0;
        index = 0;
      } else {
        const int16_t r = j.AddPipe(i, s, true, false);
        if (r == 0 || r == -1) {
          label = f;
          index = i;
          if (r == -1) changed = true;
        }
      }
    }
  }
  if (UpstreamJctIndex > 0 && !j.JctClosedBy(UpstreamJctIndex).empty()) changed = true;
  if (DownstreamJctIndex > 0 && !j.JctClosedBy(DownstreamJctIndex).empty()) changed = true;
  return changed;
}

}  // namespace korvi
