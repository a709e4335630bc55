#include "model/pipes/pipe_collection.h"

#include <cstdlib>

#include "common/text/not_specified.h"
#include "model/fittings/pipe_add_loss.h"
#include "units/unit_converter.h"

namespace korvi {

PipeCollection::PipeCollection(PipeModelContext& context) : ctx_(context) { ctx_.Pipes = this; }

CPipe* PipeCollection::Pipe(int16_t index) const {
  if (index < 0 || index > PipeCount()) return nullptr;
  return pipes_[static_cast<size_t>(index)].get();
}

CPipe* PipeCollection::AddNewPipe() {
  const int16_t slot = Add(std::make_unique<CPipe>(&ctx_));
  return slot > 0 ? Pipe(slot) : nullptr;
}

int16_t PipeCollection::Add(std::unique_ptr<CPipe> pipe) {
  if (!pipe || PipeCount() >= MaxPipes) return 0;
  const auto slot = static_cast<int16_t>(pipes_.Add(std::move(pipe)));
  pipes_[static_cast<size_t>(slot)]->PipeIndex = slot;
  return slot;
}

void PipeCollection::Remove(int16_t index) {
  if (index < 1 || index > PipeCount()) return;
  pipes_.RemoveByMovingLast(static_cast<size_t>(index));
  if (index <= PipeCount()) pipes_[static_cast<size_t>(index)]->PipeIndex = index;
}

void PipeCollection::Clear() { pipes_ = OneBased<std::unique_ptr<CPipe>>(); }

CPipe& PipeCollection::NewScratchPipe() {
  pipes_.Scratch() = std::make_unique<CPipe>(&ctx_);
  return *pipes_.Scratch();
}

int16_t PipeCollection::GetPipeIndexFromNumber(int16_t number) const {
  const int n = std::abs(static_cast<int>(number));
  return byNumber_.Find(n, PipeCount(), [this](int i) { return pipes_[static_cast<size_t>(i)]->Number(); });
}

void PipeCollection::UpdatePipeIDRange() {
  float maxD = -9999999.0f, minD = 9999999.0f;
  for (int i = 1; i <= PipeCount(); ++i) {
    const CPipe& p = *pipes_[static_cast<size_t>(i)];
    if (!IsSpecified(p.IDUnits())) continue;
    const float d = p.ID() * (ctx_.Units ? ctx_.Units->LengthToFeetFactor(p.IDUnits()) : 1.0f);
    if (d > maxD) maxD = d;
    if (d < minD) minD = d;
  }
  ctx_.MaxPipeIDFeet = maxD;
  ctx_.MinPipeIDFeet = minD;
}

bool PipeCollection::PipeExists(int16_t pipeIndex) const { return Pipe(pipeIndex) != nullptr; }

double PipeCollection::IDFeet(int16_t pipeIndex, int16_t kind) const {
  const CPipe* p = Pipe(pipeIndex);
  if (!p) return 0.0;
  return p->IDFeet(kind == PipeDiameterKind::Working ? 1 : 0);
}

const CPipeAddLoss* PipeCollection::AddLossObj(int16_t pipeIndex) const {
  const CPipe* p = Pipe(pipeIndex);
  return p ? dynamic_cast<const CPipeAddLoss*>(p->AddLossObj()) : nullptr;
}

int16_t PipeCollection::ShowOnWorkspace(int16_t pipeIndex) const {
  const CPipe* p = Pipe(pipeIndex);
  return p ? p->ShowOnWorkspace : 0;
}

int16_t PipeCollection::NumVerticies(int16_t pipeIndex) const {
  const CPipe* p = Pipe(pipeIndex);
  return p ? p->NumVerticies() : 0;
}

float PipeCollection::Xwksp(int16_t pipeIndex, int16_t vertex) const {
  const CPipe* p = Pipe(pipeIndex);
  return p ? p->Xwksp(vertex) : 0.0f;
}

float PipeCollection::Ywksp(int16_t pipeIndex, int16_t vertex) const {
  const CPipe* p = Pipe(pipeIndex);
  return p ? p->Ywksp(vertex) : 0.0f;
}

}  // namespace korvi
