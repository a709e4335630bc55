#include "solver/network/leg_object.h"

#include <algorithm>
#include <cstdlib>

#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/network_jct_queries.h"
#include "solver/solver_context.h"

namespace korvi {

void CLegObject::ReinitializeLeg() {
  pipes_.clear();
  jcts_.assign(1, Entry{});
  numJcts_ = 0;
  StartingJctMissing = true;
  CompressorDPArray = 0.0;
  JetPumpDPArray = 0.0;
  LegDP_Hydro = 0.0;
  AddedTYPressureInLeg = 0.0;
  CriticalPressureStatus = 0;
  BackFlowAllowedInLeg = true;
  SmallFlow = 1.0e-6f;
}

void CLegObject::AddJct(int16_t jctTag, int16_t jctIndex, int16_t upstreamPipeIndex) {
  if (jctTag == 0 || jctIndex == 0) return;
  int16_t position = numJcts_;
  if (pipes_.empty()) {
    position = 0;
  } else if (upstreamPipeIndex != 0) {
    for (int16_t k = NumPipes(); k >= 1; --k) {
      if (std::abs(pipes_[k - 1].Index) == std::abs(upstreamPipeIndex)) {
        position = k;
        break;
      }
    }
  }
  ++numJcts_;
  const std::size_t size = static_cast<std::size_t>(std::max<int>(numJcts_, position) + 1);
  if (jcts_.size() < size) jcts_.resize(size);
  jcts_[position] = Entry{jctTag, jctIndex};
  if (position == 0) StartingJctMissing = false;
}

void CLegObject::AddPipe(int16_t pipeTag, int16_t pipeIndexSigned) {
  if (pipeTag == 0 || pipeIndexSigned == 0) return;
  pipes_.push_back(Entry{pipeTag, pipeIndexSigned});
}

void CLegObject::ReverseLeg() {
  const int16_t n = NumPipes();
  const bool startMissing = StartingJctMissing;
  const bool endMissing = n > 0 && JctIndex(n) == 0;
  std::reverse(pipes_.begin(), pipes_.end());
  for (Entry& e : pipes_) e.Index = static_cast<int16_t>(-e.Index);
  std::vector<Entry> moved(std::max<std::size_t>(jcts_.size(), static_cast<std::size_t>(n) + 1));
  for (int16_t k = 0; k <= n && static_cast<std::size_t>(k) < jcts_.size(); ++k) moved[n - k] = jcts_[k];
  jcts_ = std::move(moved);
  if (startMissing != endMissing) StartingJctMissing = endMissing;
}

int16_t CLegObject::FirstJctIndex() const {
  if (numJcts_ <= 0 || StartingJctMissing) return 0;
  return jcts_[0].Index;
}

int16_t CLegObject::LastJctIndex() const {
  if (numJcts_ < 1) return 0;
  if (numJcts_ == NumPipes() + 1 && !StartingJctMissing) return JctIndex(static_cast<int16_t>(numJcts_ - 1));
  if (numJcts_ == NumPipes()) return JctIndex(numJcts_);
  return 0;
}

int16_t CLegObject::LocationInLeg(int16_t pipeIndex) const {
  for (int16_t k = 1; k <= NumPipes(); ++k)
    if (std::abs(pipes_[k - 1].Index) == std::abs(pipeIndex)) return k;
  return 0;
}

int16_t CLegObject::GetPipeDirectionSign(int16_t inputPipeIndex) const {
  for (const Entry& e : pipes_)
    if (std::abs(e.Index) == std::abs(inputPipeIndex)) return e.Index < 0 ? -1 : 1;
  return 0;
}

int16_t CLegObject::LastPipeIndex(bool returnSignedIndex) const {
  if (pipes_.empty()) return 0;
  const int16_t v = pipes_.back().Index;
  return returnSignedIndex ? v : static_cast<int16_t>(std::abs(v));
}

int16_t CLegObject::PipeIndex(int16_t index) const { return static_cast<int16_t>(std::abs(PipeIndexSigned(index))); }

int16_t CLegObject::PipeIndexSigned(int16_t index) const {
  if (index < 1 || index > NumPipes()) return 0;
  return pipes_[index - 1].Index;
}

int16_t CLegObject::PipeTag(int16_t index) const {
  if (index < 1 || index > NumPipes()) return 0;
  return pipes_[index - 1].Tag;
}

int16_t CLegObject::JctIndex(int16_t index) const {
  if (index < 0 || index > numJcts_ || static_cast<std::size_t>(index) >= jcts_.size()) return 0;
  return jcts_[index].Index;
}

int16_t CLegObject::JctTag(int16_t index) const {
  if (index < 0 || index > numJcts_ || static_cast<std::size_t>(index) >= jcts_.size()) return 0;
  return jcts_[index].Tag;
}

float CLegObject::PercentLengthAlongLeg(const SolverContext& ctx, int16_t pipePosition) const {
  if (pipes_.empty() || ctx.Pipes == nullptr) return 0.0f;
  float total = 0.0f, along = 0.0f;
  for (int16_t k = 1; k <= NumPipes(); ++k) {
    const CPipe* p = ctx.Pipes->Pipe(PipeIndex(k));
    const float len = p != nullptr ? p->LengthTotalFeet() : 0.0f;
    total += len;
    if (k <= pipePosition) along += len;
  }
  if (total <= 0.0f) return 0.0f;
  return along / total;
}

bool CLegObject::ChokedPipesInLegLeg(const SolverContext& ctx) const {
  if (ctx.Pipes == nullptr) return false;
  for (int16_t k = 1; k <= NumPipes(); ++k) {
    const CPipe* p = ctx.Pipes->Pipe(PipeIndex(k));
    if (p != nullptr && p->ChokeStatus == 2) return true;
  }
  return false;
}

void CLegObject::CheckBackFlowAllowed(const SolverContext& ctx) {
  BackFlowAllowedInLeg = true;
  if (!IsAPumpInLeg || ctx.Junctions == nullptr) return;
  const NetworkJctQueries defaults;
  const NetworkJctQueries& q = ctx.JctQueries != nullptr ? *ctx.JctQueries : defaults;
  for (int16_t k = 1; k <= numJcts_ && static_cast<std::size_t>(k) < jcts_.size(); ++k) {
    if (jcts_[k].Tag == 0) continue;
    jcts_[k].Index = ctx.Junctions->GetJctIndexFromNumber(jcts_[k].Tag);
    const CJctCommon* j = ctx.Junctions->Junction(jcts_[k].Index);
    if (j != nullptr && j->JctType == JctTypeNum::Compressor && q.CompressorIntegralCheckValve(*j)) {
      BackFlowAllowedInLeg = false;
      return;
    }
  }
}

void CLegObject::SetCriticalPressureStatus(const SolverContext& ctx) {
  if (ChokeStatus <= 1 || ctx.Junctions == nullptr) {
    CriticalPressureStatus = 0;
    return;
  }
  const CJctCommon* first = ctx.Junctions->Junction(FirstJctIndex());
  const CJctCommon* last = ctx.Junctions->Junction(LastJctIndex());
  const CJctCommon* up = FlowLeg >= 0 ? first : last;
  const CJctCommon* down = FlowLeg >= 0 ? last : first;
  const auto pressure = [](const CJctCommon* j) { return j != nullptr ? j->OutputPressureStag : 0.0; };
  const auto hasEqn = [](const CJctCommon* j) { return j != nullptr && j->JctEqnNumber != 0; };
  const double pu = pressure(up), pd = pressure(down);
  const double driving = FlowLeg >= 0 ? dPAddLeg() + pu - pd : pu - dPAddLeg() - pd;
  if (driving < 0) {
    CriticalPressureStatus = hasEqn(up) ? 1 : 0;
    return;
  }
  if (!hasEqn(down)) {
    CriticalPressureStatus = 0;
    return;
  }
  // A leg without a choked-flow coefficient has no critical pressure to
  // compare with: the resistance equation stays.
  if (RLegChoke == 0.0) {
    CriticalPressureStatus = 1;
    return;
  }
  const double pc = pu * (1.0 - RLeg * pu / (RLegChoke * RLegChoke));
  CriticalPressureStatus = pd > pc ? 1 : 2;
}

// ---------------------------------------------------------------- label texts

namespace {
const CLegObject* LegAt(const SolverContext& ctx, int16_t legIndex) {
  return ctx.Legs.Valid(legIndex) ? &ctx.Legs[static_cast<std::size_t>(legIndex)] : nullptr;
}
}  // namespace

int16_t GetPipeLegIndex(const SolverContext& ctx, int16_t pipeIndex) {
  const CPipe* p = ctx.Pipes != nullptr ? ctx.Pipes->Pipe(pipeIndex) : nullptr;
  return p != nullptr ? p->PipeInWhichLeg : 0;
}

std::string GetLegTypeText(const SolverContext& ctx, int16_t legIndex) {
  static const char* const kTexts[] = {"Var", "Dep InDir", "Dep Dir", "Sum", "Set Ext", "Set Int", "Cls", "Top"};
  const CLegObject* leg = LegAt(ctx, legIndex);
  std::string text = "LT: ";
  if (leg != nullptr && leg->LegType >= 0 && leg->LegType <= 7) text += kTexts[leg->LegType];
  return text;
}

std::string GetLegFlowGroupText(const SolverContext& ctx, int16_t legIndex) {
  static const char* const kTexts[] = {"Var", "Dep", "Inflow", "Outflow", "Closed"};
  const CLegObject* leg = LegAt(ctx, legIndex);
  std::string text = "FG: ";
  if (leg != nullptr && leg->FlowGroup >= 0 && leg->FlowGroup <= 4) text += kTexts[leg->FlowGroup];
  return text;
}

std::string GetLegChokeStatusText(const SolverContext& ctx, int16_t legIndex) {
  static const char* const kTexts[] = {"Not choked", "Choke Dep", "Choked", "Choke Unique", "Choke Exceed"};
  const CLegObject* leg = LegAt(ctx, legIndex);
  if (leg != nullptr && leg->ChokeStatus >= 0 && leg->ChokeStatus <= 4) return kTexts[leg->ChokeStatus];
  return {};
}

float GetLegFlowUserUnits(const SolverContext& ctx, int16_t legIndex) {
  const CLegObject* leg = LegAt(ctx, legIndex);
  return leg != nullptr ? leg->FlowLegUserUnits : 0.0f;
}

}  // namespace korvi
