#pragma once
//! \brief What the custom unit dialog ("Custom Unit Edit") and the
//! preferred-unit dialog ("Use Preferred Units") decide, without their
//! controls: the entries shown for a new or an edited custom unit, the
//! example line, storing the entries, and the list of families offered for
//! their preferred units.

#include <cstdint>
#include <string>
#include <string_view>

#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

//! The texts and option of the custom unit dialog.
struct CustomUnitEntries {
  std::string Name;         //!< TXT_UnitName
  std::string Description;  //!< TXT_Description
  int16_t System = 0;       //!< selected OPT_UnitSystem (0 both, 1 English, 2 SI; -1 none)
  std::string Multiply;     //!< TXT_ConvertMultiply (regional number text)
};

//! Entries on activation: empty with "Both" for a new unit (\p unitIndex 0 or
//! below); the unit's name, description, system and multiplier (regional
//! text) for the custom unit at \p unitIndex of \p family.
CustomUnitEntries LoadCustomUnitEntries(const UnitState& state, int family, int unitIndex);

//! "Example: " alone while the trimmed name or factor text is empty;
//! otherwise "Example: <name> x <factor> --> <base unit>".
std::string CustomUnitExampleText(std::string_view nameText, std::string_view multiplyText,
                                  std::string_view baseUnit);

//! Stores the entries as a new custom unit of \p family (\p unitIndex 0) or
//! into the custom unit at \p unitIndex, and returns its position.  Refused
//! entries return 0 with the message to show in \p refusal:
//!   "Please enter a valid name for the custom units."  (empty name)
//!   "Please enter a valid 'multiply by' value."        (factor not above 0)
//!   "A unit named <name> already exists in the <family name>."  (new unit
//!    whose name the family already has; nothing changes)
//! Commas and line breaks of the name become blanks; the offset is 0.
int16_t StoreCustomUnit(UnitState& state, int family, int unitIndex, const CustomUnitEntries& entries,
                        std::string& refusal);

//! The families offered for their preferred units: every listed family in
//! ascending name order, as "<family name> (<preferred unit>) " with the
//! family index as item data, all selected, no current item.
UnitListContent LoadPreferredUnitFamilies(const UnitState& state);

}  // namespace korvi
