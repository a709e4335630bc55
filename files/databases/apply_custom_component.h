#pragma once
//! \brief Applying a custom component's data to model junctions
//! (ApplyCustomJctToJunctions): the targets of the component's junction type
//! whose custom name matches take the component's type data, keep their own
//! optimization settings, refer to one new copy of the component's X-Y data
//! sets, and are recorded in the current scenario.
//!
//! The scenario store is not part of the engine yet: the record of a changed
//! junction goes through RecordJunction, and the scenario tree and junction
//! views of the raw data manager are optional.

#include <cstdint>
#include <functional>
#include <vector>

namespace korvi {

class CRawDataManager;
class JunctionCollection;
class ScenarioTreeView;
class JunctionDataView;
struct DatabaseLibraries;

//! The model services the operation reaches; any may be missing (its step
//! is then skipped).
struct ApplyComponentServices {
  CRawDataManager* RawData = nullptr;
  const ScenarioTreeView* Tree = nullptr;
  JunctionDataView* JunctionData = nullptr;
  //! The current scenario's number (references are kept per scenario).
  int16_t CurrentScenario = 1;
  //! Records junction \p index in the current scenario (UpdateScenarioJct).
  std::function<void(int16_t index)> RecordJunction;
};

//! Applies component \p componentPosition to the junctions of
//! \p junctionIndices (indices into \p junctions).  With a position of 0 or
//! below the data come from the scratch junction (below 0: every listed
//! junction of its type is a target whatever its name).  \p dataLoaded: the
//! component's data are loaded already (a component whose data are not in
//! memory is read from its file all the same); otherwise they are read first
//! and released at the end.  A component whose data cannot be read changes
//! no junction.  Returns the number of junctions changed.
int16_t ApplyCustomJctToJunctions(DatabaseLibraries& libs, JunctionCollection& junctions,
                                  const ApplyComponentServices& services, int32_t componentPosition,
                                  const std::vector<int16_t>& junctionIndices, bool dataLoaded, bool recreateScratch);

}  // namespace korvi
