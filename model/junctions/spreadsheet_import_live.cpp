// The spreadsheet import applied to the live model: the junctions and pipes
// of the current scenario, found by the numbers the user sees.

#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/spreadsheet_import.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

namespace {
constexpr int32_t kJunction = 1, kPipe = 2, kObjectNotFound = 1;
}

int32_t LiveModelChangeTarget::ApplyChangeToObject(int32_t objectType, int16_t objectNumber, int32_t parameterId,
                                                   int32_t changeCode, float realValue, int16_t integerValue,
                                                   const std::string& textValue) {
  if (objectType == kJunction) {
    const int16_t slot = jcts_.GetJctIndexFromNumber(objectNumber);
    CJctCommon* jct = slot > 0 ? jcts_.Junction(slot) : nullptr;
    if (jct == nullptr) return kObjectNotFound;
    const int32_t status = jct->ChangeJctParams(parameterId, changeCode, realValue, integerValue, textValue);
    jct->IsJctDefined(false, true);
    return status;
  }
  if (objectType == kPipe) {
    const int16_t slot = pipes_.GetPipeIndexFromNumber(objectNumber);
    CPipe* pipe = slot > 0 ? pipes_.Pipe(slot) : nullptr;
    if (pipe == nullptr) return kObjectNotFound;
    const int32_t status = pipe->ChangePipeParams(parameterId, changeCode, realValue, integerValue, textValue);
    pipe->IsPipeDefined(false);
    return status;
  }
  return 0;
}

std::string LiveModelChangeTarget::NumberAndName(int32_t objectType, int16_t objectNumber) const {
  if (objectType == kJunction) {
    const CJctCommon* jct = jcts_.Junction(jcts_.GetJctIndexFromNumber(objectNumber));
    return jct ? jct->NumberAndName(true, 1, false) : std::string();
  }
  const CPipe* pipe = pipes_.Pipe(pipes_.GetPipeIndexFromNumber(objectNumber));
  return pipe ? pipe->NumberAndName(true, 1, false) : std::string();
}

bool LiveModelChangeTarget::UpdatePipeSize(int16_t pipeNumber, std::string& errorText) {
  CPipe* pipe = pipes_.Pipe(pipes_.GetPipeIndexFromNumber(pipeNumber));
  if (pipe == nullptr) return true;
  int16_t errorFlag = 0;
  pipe->ChkPipeMSTConsistency(0, 0, errorFlag, errorText);
  if (errorFlag != 0) return false;
  pipe->UpdatePipeOnMSTAndIDChange();
  return true;
}

}  // namespace korvi
