#include "scenarios/collections_live_model.h"

#include "common/text/number_conversion.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"

namespace korvi {

void CollectionsLiveModel::ClearWorkspaceModel() {
  pipes_.Clear();
  jcts_.ClearJctTypeArrays();
}

int16_t CollectionsLiveModel::JunctionCount() const { return jcts_.JunctionCount(); }
int16_t CollectionsLiveModel::PipeCount() const { return pipes_.PipeCount(); }

std::string CollectionsLiveModel::JunctionRecord(int16_t index) {
  CJctCommon* j = jcts_.Junction(index);
  return j != nullptr ? j->BuildData() : std::string();
}

std::string CollectionsLiveModel::PipeRecord(int16_t index) {
  CPipe* p = pipes_.Pipe(index);
  return p != nullptr ? p->BuildData() : std::string();
}

std::string CollectionsLiveModel::AddJunctionFromRecord(const std::string& fullLine) {
  int16_t type = 0, status = 0;
  CJctCommon* j = jcts_.AddJunction(fullLine, static_cast<int16_t>(jcts_.JunctionCount() + 1), type, false, status);
  if (j == nullptr) return "Creating junction " + std::to_string(TextToInteger(fullLine.substr(fullLine.find(',') + 1), true));
  j->ParseData(fullLine, false, 0.0f);
  return {};
}

std::string CollectionsLiveModel::AddPipeFromRecord(const std::string& fullLine) {
  CPipe* p = pipes_.AddNewPipe();
  if (p == nullptr) return "Creating pipe " + std::to_string(TextToInteger(fullLine, true));
  p->ParseData(fullLine, 0.0f);
  return {};
}

void CollectionsLiveModel::FollowScenarioPath(const std::string& oldPath, const std::string& newPath) {
  for (int16_t i = 1; i <= jcts_.JunctionCount(); ++i)
    if (CJctCommon* j = jcts_.Junction(i); j != nullptr && j->ScenarioName == oldPath) j->ScenarioName = newPath;
  for (int16_t i = 1; i <= pipes_.PipeCount(); ++i)
    if (CPipe* p = pipes_.Pipe(i); p != nullptr && p->ScenarioName == oldPath) p->ScenarioName = newPath;
}

std::string CollectionsLiveModel::ConvertRecord(int16_t objType, const std::string& fullLine, int32_t appNum,
                                                float version) {
  (void)appNum;
  if (objType == 2) {
    CPipe& scratch = pipes_.NewScratchPipe();
    scratch.ParseData(fullLine, version);
    return scratch.BuildData();
  }
  CJctCommon& t = jcts_.TemplateJunction();
  if (!t.SetInteralToJctType(TextToInteger(fullLine, true), true)) return fullLine;
  if (!t.ParseData(fullLine, false, version)) return fullLine;
  return t.BuildData();
}

}  // namespace korvi

namespace korvi {

CJctCommon* CollectionsLiveModel::LiveJunction(int16_t index) {
  return index >= 1 && index <= jcts_.JunctionCount() ? jcts_.Junction(index) : nullptr;
}

CPipe* CollectionsLiveModel::LivePipe(int16_t index) {
  return index >= 1 && index <= pipes_.PipeCount() ? pipes_.Pipe(index) : nullptr;
}

}  // namespace korvi
