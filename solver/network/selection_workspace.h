#pragma once
//! \class korvi::SelectionWorkspace
//! \brief The workspace as network preparation sees it: the current
//! selection as pipe and junction indices, the rebuild of the selection
//! lists from the objects' Selected flags, and the redraw of the whole
//! workspace.  The workspace window implements it.

#include <cstdint>
#include <vector>

namespace korvi {

class SelectionWorkspace {
 public:
  virtual ~SelectionWorkspace() = default;
  virtual std::vector<int16_t> SelectedPipeList() const = 0;
  virtual std::vector<int16_t> SelectedJunctionList() const = 0;
  //! Rebuilds the lists from the Selected flags.
  virtual void RebuildSelectionLists() = 0;
  //! Redraws the whole workspace.
  virtual void UpdateWorkspaceGraphics() = 0;
};

}  // namespace korvi
