#include "model/junctions/jct_xy_refs.h"

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/rawdata/raw_data_views.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"

namespace korvi {

namespace {

constexpr int16_t kJunctionObject = CRawDataSet::kJunctionObject;
constexpr int16_t kBaseScenario = 1;
constexpr int kRawDataChangeHelpId = 587;

}  // namespace

int16_t AskRawDataChangeOption(const CRawDataSet& tempSet, const std::string& kindText, int16_t objTag,
                               const CRawDataManager& manager, const ScenarioTreeView& scenarios,
                               const RawDataChangeAsker& ask) {
  if (tempSet.TempObjIndex == 0) return tempSet.NumDataPoints() >= 1 ? RawDataChange::NewSet : RawDataChange::Nothing;
  const CRawDataSet* source = manager.RawDataSet(tempSet.TempObjIndex);
  // A copy whose source has gone is stored as a new set.
  if (source == nullptr) return tempSet.NumDataPoints() >= 1 ? RawDataChange::NewSet : RawDataChange::Nothing;
  if (!source->HasDataChanged(tempSet)) return RawDataChange::Nothing;

  bool isRef = true;
  if (objTag >= 1 && IsSpecified(tempSet.RefKey)) isRef = manager.IsObjectReferenced(tempSet.RefKey, objTag);
  const int16_t users = source->NumRefObjects();
  if ((users == 1 || users == 0) && isRef) return RawDataChange::SameSet;
  if (isRef && source->NumRefObjsFromScenario(scenarios.CurrentNumber()) == 1) return RawDataChange::NewSet;
  if (objTag == 0) return RawDataChange::NewSet;

  RawDataChangeQuestion q;
  q.Caption = "Raw Data Change Options";
  q.Prompt = "More than one object is using this " + kindText + ".";
  if (scenarios.NumScenarios() > 1)
    q.Prompt += " Any changes made will affect the current scenario and any children but not ancestors.";
  q.Options = {"Update This One Only", "Update Each One Using This New Data",
               "Don't Update Anything, Return To The Specifications Window"};
  q.Selected = 0;
  q.HelpId = kRawDataChangeHelpId;
  const int chosen = ask ? ask(q) : -1;
  if (chosen == 0) return RawDataChange::NewSet;
  if (chosen == 1) return RawDataChange::SameSetUnlessShared;
  return RawDataChange::KeepWindowOpen;
}

void ApplyRawDataSetEdit(CRawDataSet& tempSet, int16_t option, CRawDataManager& manager,
                         const ScenarioTreeView& scenarios) {
  CRawDataSet* source = manager.RawDataSet(tempSet.TempObjIndex);
  bool newSet = false;
  switch (option) {
    case RawDataChange::NewSet: newSet = true; break;
    case RawDataChange::SameSet: break;
    case RawDataChange::SameSetUnlessShared: {
      const int16_t current = scenarios.CurrentNumber();
      if (current == kBaseScenario || source == nullptr) break;
      const std::string currentPath = scenarios.FullPath(current);
      for (int16_t i = 1; i <= source->NumRefObjects(); ++i) {
        const int16_t scenario = source->RefObjectScenarioNum(i);
        if (scenario == current) continue;
        if (!scenarios.IsScenarioADescendantOf(scenarios.FullPath(scenario), currentPath)) {
          newSet = true;
          break;
        }
      }
      break;
    }
    default: return;
  }
  // Without its source set the edit can only go into a set of its own.
  if (source == nullptr) newSet = true;

  if (newSet) {
    const std::string key = manager.GetNextRawDataRef();
    CRawDataSet* created = manager.RawDataSet(manager.CreateRawDataSet(key));
    if (created == nullptr) return;
    tempSet.RefKey = key;
    const std::string record = tempSet.BuildDataSetData(true);
    int32_t pos = 1;
    created->ParseDataSetData(record, pos, true);
    return;
  }
  const std::string record = tempSet.BuildDataSetData(true);
  source->ClearAllXYData();
  int32_t pos = 1;
  source->ParseDataSetData(record, pos, true);
}

void RebuildJctRawDataRefs(JunctionCollection& junctions, int16_t jctIndex) {
  JctModelContext& ctx = junctions.Context();
  CRawDataManager* manager = ctx.RawData;
  if (manager == nullptr) return;
  const int16_t scenario = ctx.CurrentScenarioNumber;
  int16_t first = jctIndex, last = jctIndex;
  if (jctIndex == 0) {
    first = 1;
    last = junctions.JunctionCount();
    manager->ClearAllReferences(scenario);
  }
  for (int16_t j = first; j <= last; ++j) {
    CJctCommon* jct = junctions.Junction(j);
    if (jct == nullptr) continue;
    const int16_t tag = jct->Number();
    auto refer = [&](const std::string& key) { return manager->AddRawDataReference(key, tag, scenario, kJunctionObject) != 0; };
    if (IsSpecified(jct->RawDataFileName) && !refer(jct->RawDataFileName)) jct->RawDataFileName = "None";
    CJctType* type = jct->SpecificJunctionType();
    if (type == nullptr) continue;
    const std::vector<std::string> keys = type->TypeRawDataKeys();
    for (size_t k = 0; k < keys.size(); ++k) {
      const auto slot = static_cast<int16_t>(k + 1);
      if (jct->JctType == JctTypeNum::Compressor) {
        if (IsSpecified(keys[k]) && !refer(keys[k])) type->SetTypeRawDataKey(slot, "None");
      } else if (jct->JctType == JctTypeNum::HeatExch) {
        // Tried whatever it holds: an empty or "None" key names no set.
        if (!refer(keys[k])) type->SetTypeRawDataKey(slot, "None");
      }
    }
  }
}

// ================================================================ the junction's side

int16_t CJctCommon::GetRawDataConfigIndex(const std::string& rawDataRef) const {
  if (JctType != JctTypeNum::Compressor || specific_ == nullptr) return 0;
  const std::vector<std::string> keys = specific_->TypeRawDataKeys();
  for (size_t k = 0; k < keys.size(); ++k)
    if (keys[k] == rawDataRef) return static_cast<int16_t>(k + 1);
  return 0;
}

void CJctCommon::UpdateRawDataRefs() {
  if (specific_ != nullptr) specific_->UpdateRawDataRefs(RawDataFileName, number_);
}

}  // namespace korvi
