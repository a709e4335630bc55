#pragma once
//! \brief The program-wide unit state: the 37 unit families, the user's unit
//! system and the preferred unit of each family.  One object, created at
//! start-up and passed by reference to whoever lists or converts units.
//!
//! Construction builds the built-in catalogue (SetupUnitFamilies); the unit
//! preference section then adds custom units, the unit system, preferred
//! units and availability (unit_preferences.h).

#include <array>
#include <cstdint>
#include <string>

#include "units/unit_codes.h"
#include "units/unit_family.h"

namespace korvi {

struct UnitState {
  UnitState();

  //! The unit families, indexed by UnitFamilyIndex (0..36).
  std::array<CUnitFamily, UnitFamilyIndex::Count> UnitFamilies;
  //! The user's unit system (UnitSystemCode); 0 until preferences are read.
  int16_t CurrentUnitSystem = 0;
  //! The unit the user prefers for each family; unit combo boxes select it
  //! first.  Empty until preferences are read.
  std::array<std::string, UnitFamilyIndex::Count> PreferredUnits;

  //! The family at \p index; throws std::out_of_range outside 0..36.
  CUnitFamily& Family(int index);
  const CUnitFamily& Family(int index) const;
};

//! Rebuilds every family of \p state from the built-in catalogue: the 37
//! families with their built-in units, base units and default units.  Custom
//! units and changed statuses are gone afterwards; the unit system and the
//! preferred units are left as they are.
void SetupUnitFamilies(UnitState& state);

}  // namespace korvi
