#include "files/databases/apply_custom_component.h"

#include <string>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "files/databases/database_libraries.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_type.h"
#include "model/junctions/jct_xy_refs.h"

namespace korvi {

namespace {

struct RefSteps {
  const ApplyComponentServices& svc;
  //! Drops J's use of \p key in the current scenario.
  void Drop(const std::string& key, int16_t number) const {
    if (svc.RawData && IsSpecified(key)) svc.RawData->RemoveRawDataReference(key, number, svc.CurrentScenario);
  }
  //! Moves J's uses in the scenarios below the current one from \p from to \p to.
  void Move(const std::string& from, const std::string& to, int16_t number) const {
    if (svc.RawData && svc.Tree && svc.JunctionData)
      svc.RawData->ChangeRawDataRefsOnDataSetChange(number, 1, from, to, *svc.Tree, *svc.JunctionData);
  }
  void Record(int16_t index) const {
    if (svc.RecordJunction) svc.RecordJunction(index);
  }
};

}  // namespace

int16_t ApplyCustomJctToJunctions(DatabaseLibraries& libs, JunctionCollection& junctions,
                                  const ApplyComponentServices& services, int32_t componentPosition,
                                  const std::vector<int16_t>& junctionIndices, bool dataLoaded, bool recreateScratch) {
  if (junctionIndices.empty()) return 0;
  const RefSteps refs{services};
  CCustomJct* component = componentPosition > 0 ? libs.Component(componentPosition) : nullptr;
  if (componentPosition > 0 && component == nullptr) return 0;

  int16_t jctType = 0;
  std::string matchName = "None";
  std::vector<std::string> newKeys;  // key of the model's copy of each component data set
  CJctCommon* scratch = junctions.Junction(0);
  if (component != nullptr) {
    jctType = component->JctType;
    if (recreateScratch || scratch == nullptr) {
      int16_t type = jctType, status = 0;
      scratch = junctions.AddJunction(std::string(), 0, type, false, status);
    }
    // Data that are not in memory are read from the component's file,
    // whatever the caller believes: no junction takes data never read.
    if (!dataLoaded || !component->IsLoaded()) {
      int16_t err = 0;
      component->SetUpCustomData(err);
    }
    if (scratch == nullptr || !component->IsLoaded()) {
      if (!dataLoaded) component->UnloadCustomData();
      return 0;
    }
    const int16_t sets = jctType == JctTypeNum::Compressor ? component->NumRawDataSets()
                                                           : std::min<int16_t>(component->NumRawDataSets(), 1);
    for (int16_t k = 1; k <= sets; ++k) {
      CRawDataSet* set = component->RawDataSet(k);
      if (set != nullptr && services.RawData && services.Tree) {
        ApplyRawDataSetEdit(*set, 1, *services.RawData, *services.Tree);
        newKeys.push_back(set->RefKey);
      } else {
        newKeys.emplace_back();
      }
    }
    scratch->SetInternalToCustomJct(*component);
    scratch->CustomName = component->CustomName;
    matchName = component->CustomName;
  } else {
    if (scratch == nullptr) return 0;
    jctType = scratch->JctType;
  }

  int16_t changed = 0;
  const std::string upperMatch = UpperCase1252(matchName);
  for (int16_t index : junctionIndices) {
    CJctCommon* j = junctions.Junction(index);
    if (j == nullptr || index < 1 || j->JctType != jctType) continue;
    if (componentPosition >= 0 && UpperCase1252(j->CustomName) != upperMatch) continue;
    CJctType* own = j->SpecificJunctionType();
    CJctType* source = scratch->SpecificJunctionType();
    if (own == nullptr || source == nullptr) continue;
    const int16_t number = j->Number();

    if (jctType == JctTypeNum::Compressor) {
      std::vector<std::string> old = own->TypeRawDataKeys();
      for (const std::string& key : old) {
        if (IsNotSpecified(key)) continue;
        refs.Drop(key, number);
        refs.Move(key, "None", number);
      }
      if (j->JctOptimizationLevel() >= 0) source->CopyOptimizationData(*own);
      j->CopyMeFrom(*scratch, JctCopyLevel::TypeOnly);
      own = j->SpecificJunctionType();
      std::vector<std::string> present = own->TypeRawDataKeys();
      old.resize(present.size());
      for (size_t c = 0; c < present.size(); ++c) {
        if (c < newKeys.size() && !newKeys[c].empty()) {
          refs.Drop(present[c], number);
          own->SetTypeRawDataKey(static_cast<int16_t>(c + 1), newKeys[c]);
          std::string key = newKeys[c];
          own->UpdateRawDataRefs(key, number);
        }
      }
      refs.Record(index);
      present = own->TypeRawDataKeys();
      for (size_t c = 0; c < present.size(); ++c) refs.Move(old[c].empty() ? "None" : old[c], present[c], number);
    } else {
      const std::string old = j->RawDataFileName;
      if (j->JctOptimizationLevel() >= 0) source->CopyOptimizationData(*own);
      j->CopyMeFrom(*scratch, JctCopyLevel::TypeOnly);
      j->UpdatePipeAreaForLoss(0);
      refs.Drop(old, number);
      if (!newKeys.empty() && !newKeys[0].empty()) j->RawDataFileName = newKeys[0];
      // A component without a data set leaves the junction its own key,
      // registered again; the junction is recorded either way.
      j->UpdateRawDataRefs();
      refs.Record(index);
      if (IsSpecified(old) || IsSpecified(j->RawDataFileName)) refs.Move(old, j->RawDataFileName, number);
    }
    ++changed;
  }

  if (component != nullptr && !dataLoaded) component->UnloadCustomData();
  if (component != nullptr && recreateScratch) {
    int16_t type = jctType, status = 0;
    junctions.AddJunction(std::string(), 0, type, false, status);  // a fresh scratch junction
  }
  return changed;
}

}  // namespace korvi
