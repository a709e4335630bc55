#pragma once
//! \file jct_edit_grid.h
//! \brief What the junction edit grid (global junction edit and "copy data
//! from") needs of the rest of the program when it copies ticked rows into
//! a junction: the component library, the workspace groups and the
//! junction icons.  The program implements it; every member has a neutral
//! default so that a model without these services copies the other rows.

#include <cstdint>
#include <string>

namespace korvi {

class JctEditGridServices {
 public:
  virtual ~JctEditGridServices() = default;
  //! Loads the component library entry named \p customName and applies it
  //! to the model junction at \p jctIndex (which keeps its optimization data
  //! when it is of the entry's type).  False, with the junction unchanged,
  //! when no entry has that name or the entry cannot be read.
  virtual bool ApplyComponentToJunction(const std::string& customName, int16_t jctIndex) {
    (void)customName, (void)jctIndex;
    return false;
  }
  //! The number of the workspace group of that name (names compared
  //! trimmed); 0 when none.
  virtual int16_t GetGroupNameIndex(const std::string& groupName) const {
    (void)groupName;
    return 0;
  }
  //! Position of object \p objNumber of type \p objType (1 junction) in
  //! group \p group, sub-groups not searched; 0 when not a member.
  virtual int16_t GetObjIndexInGroup(int16_t group, int16_t objType, int16_t objNumber) const {
    (void)group, (void)objType, (void)objNumber;
    return 0;
  }
  //! The icon cache forgets the junction as a user of its old icon.
  virtual void RemoveJctIcon(int16_t jctNumber, int16_t jctType, int16_t oldIconIndex, int16_t iconRotation) {
    (void)jctNumber, (void)jctType, (void)oldIconIndex, (void)iconRotation;
  }
  //! Reloads the picture of the junction's workspace icon.
  virtual void LoadJctIconPicture(int16_t iconSource, int16_t jctNumber, int16_t jctType, int16_t iconIndex,
                                  int16_t iconRotation) {
    (void)iconSource, (void)jctNumber, (void)jctType, (void)iconIndex, (void)iconRotation;
  }
  //! Places the junction's icon on the workspace again (after a size change).
  virtual void PlaceJctIconOnWorkspace(int16_t jctIndex) { (void)jctIndex; }
};

}  // namespace korvi
