#include "scenarios/store/custom_jct_check.h"

#include <string>
#include <vector>

#include "common/text/not_specified.h"
#include "model/junctions/custom_jct.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/valves/jct_valve.h"

namespace korvi {

namespace {

// The component's position in the library, 0 when absent.
std::size_t FindComponent(const OneBased<std::unique_ptr<CCustomJct>>& components, const std::string& name) {
  const std::string wanted = UpperCase1252(name);
  for (std::size_t i = 1; i <= components.Count(); ++i)
    if (components[i] && UpperCase1252(components[i]->CustomName) == wanted) return i;
  return 0;
}

}  // namespace

CustomJctCheckResult VerifyCustomJctData(JunctionCollection& jcts, OneBased<std::unique_ptr<CCustomJct>>& components,
                                         bool batchRunActive, const std::function<bool()>& showVerification) {
  CustomJctCheckResult result;
  if (batchRunActive) return result;
  // Each component is loaded once, under the name first met, and its type
  // data kept for the junctions that follow.
  std::vector<std::string> loadedNames;
  std::vector<std::string> loadedData;
  for (int16_t i = 1; i <= jcts.JunctionCount(); ++i) {
    CJctCommon* j = jcts.Junction(i);
    if (j == nullptr) continue;
    if (IsNotSpecified(j->CustomName)) {
      j->CustomJctStatusFlag = customjctstatus::Same;
      continue;
    }
    const std::size_t k = FindComponent(components, j->CustomName);
    if (k > 0) {
      std::size_t at = 0;
      while (at < loadedNames.size() && loadedNames[at] != j->CustomName) ++at;
      if (at == loadedNames.size()) {
        loadedNames.push_back(j->CustomName);
        int16_t err = 0;
        components[k]->SetUpCustomData(err);
        loadedData.push_back(components[k]->BuildJctTypeOnlyData());
      }
      if (!JunctionMatchesComponent(*j, loadedData[at])) {
        ++result.Marked;
        j->CustomJctStatusFlag = customjctstatus::Different;
      }
    } else if (j->JctType != JctTypeNum::Valve || (j->JValve() != nullptr && j->JValve()->ValveSource() != 0)) {
      // A handbook valve takes its data from the fittings library, not
      // from a component, so a missing component is no news for it.
      ++result.Marked;
      j->CustomJctStatusFlag = customjctstatus::NotFound;
    } else {
      j->CustomJctStatusFlag = customjctstatus::Same;
    }
  }
  if (result.Marked > 0 && showVerification) result.Cancelled = showVerification();
  for (const std::string& name : loadedNames)
    if (const std::size_t k = FindComponent(components, name)) components[k]->UnloadCustomData();
  return result;
}

}  // namespace korvi
