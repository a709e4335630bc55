// The model-wide refresh that follows every edit: connections of the whole
// model, the definition status of every object, the checklist item "Define
// All Pipes and Junctions" and the clearing of results.

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

void JunctionCollection::UpdateAllConnections(bool fastCheck) {
  for (int16_t i = 1; i <= JunctionCount(); ++i) {
    if (CJctCommon* j = Junction(i)) j->SetConnectedPipes(fastCheck);
  }
  PipeCollection* pipes = ctx_.Pipe != nullptr ? ctx_.Pipe->Pipes : nullptr;
  for (int16_t p = 1; pipes != nullptr && p <= pipes->PipeCount(); ++p) {
    if (CPipe* pipe = pipes->Pipe(p)) pipe->SetConnectedJcts(fastCheck);
  }
  RecheckAllObjectsDefined();
  UpdateDefineChecklist(false, true);
}

bool JunctionCollection::RecheckAllObjectsDefined() {
  bool all = true;
  PipeCollection* pipes = ctx_.Pipe != nullptr ? ctx_.Pipe->Pipes : nullptr;
  for (int16_t p = 1; pipes != nullptr && p <= pipes->PipeCount(); ++p) {
    CPipe* pipe = pipes->Pipe(p);
    if (pipe != nullptr && !pipe->IsPipeDefined(false)) all = false;
  }
  for (int16_t i = 1; i <= JunctionCount(); ++i) {
    CJctCommon* j = Junction(i);
    if (j != nullptr && j->IsJctDefined(false, false) == 0) all = false;
  }
  return all;
}

bool JunctionCollection::AreAllPipesAndJctsDefined() const {
  const PipeCollection* pipes = ctx_.Pipe != nullptr ? ctx_.Pipe->Pipes : nullptr;
  const int16_t pipeCount = pipes != nullptr ? pipes->PipeCount() : 0;
  if (pipeCount <= 0 || JunctionCount() <= 1) return false;
  for (int16_t p = 1; p <= pipeCount; ++p) {
    const CPipe* pipe = pipes->Pipe(p);
    if (pipe == nullptr || !pipe->Defined) return false;
  }
  for (int16_t i = 1; i <= JunctionCount(); ++i) {
    const CJctCommon* j = Junction(i);
    if (j == nullptr || !j->Defined) return false;
  }
  return true;
}

void JunctionCollection::UpdateDefineChecklist(bool objectChanged, bool flag) {
  if (!objectChanged) {
    defineChecklistDone_ = AreAllPipesAndJctsDefined();
    if (flag && ctx_.Workspace != nullptr) ctx_.Workspace->UpdateWorkspaceGraphics();
    return;
  }
  bool cancelled = false;
  if (defineChecklistDone_) {
    ResetAfterModelChange(true, false, cancelled);
    if (flag) defineChecklistDone_ = true;
  } else {
    ResetAfterModelChange(false, false, cancelled);
  }
  if (ctx_.Workspace != nullptr && ctx_.Workspace->ShowObjectStatus()) ctx_.Workspace->UpdateWorkspaceGraphics();
}

void JunctionCollection::ResetAfterModelChange(bool resetChecklist, bool askFirst, bool& cancelled) {
  cancelled = ctx_.ClearResults ? ctx_.ClearResults(askFirst) : false;
  if (cancelled) return;
  ctx_.ModelSaved = false;
  if (resetChecklist) defineChecklistDone_ = false;
  ctx_.ModelDataDirty = true;
}

}  // namespace korvi
