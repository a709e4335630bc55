#pragma once
//! \class korvi::CCostItem
//! \brief A cost item of a connected cost database as the junctions and the
//! component library entries hold it: by reference, identified by its cost
//! id.  The cost model owns the items (and gives them their prices); a
//! junction's list of cost items never owns or destroys one.

#include <cstdint>

namespace korvi {

class CCostItem {
 public:
  explicit CCostItem(int32_t costId = 0) : costId_(costId) {}
  virtual ~CCostItem() = default;
  //! The item's id, unique among the items of the connected cost databases.
  int32_t CostID() const { return costId_; }
  void SetCostID(int32_t id) { costId_ = id; }

 private:
  int32_t costId_;
};

}  // namespace korvi
