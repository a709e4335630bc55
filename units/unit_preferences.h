#pragma once
//! \brief Custom units and unit availability in the unit preference section
//! of the settings and model files: the custom unit lines, the availability
//! line of each family, and removing every custom unit.
//!
//! Line forms (the section heading and the "Unit System= " / "Preferred
//! Units= " lines are written by the settings code around these):
//!   NumberCustomUnits=1
//!   CustomUnit1 = 20,EUR,Euro,0,1.1,0
//!     (family index, name, description with commas encoded, unit system,
//!      multiplier and offset to 7 significant digits with ".")
//!   Percent/Fractional Units=Decimal,*Percent 
//!     (family name, "=", the names of the units that are not hidden in
//!      position order, "*" before a listed-but-not-available unit, one blank)

#include <ostream>
#include <string>
#include <vector>

#include "units/unit_state.h"

namespace korvi {

class KeyedTextReader;

//! Removes the custom units of every family (and repairs their default and
//! preferred units); run when a new project is set up and before a unit
//! preference section is read.
void RemoveAllCustomUnits(UnitState& state);

//! The custom unit count line and one line per custom unit, families 0..36
//! and units in position order.
std::vector<std::string> BuildCustomUnitLines(const UnitState& state);
//! Writes BuildCustomUnitLines, each line ended by CR LF.
void WriteCustomUnits(const UnitState& state, std::ostream& out);

//! Adds the custom units of the section loaded in \p reader.  A missing
//! count line counts as 0 (and a count of 0 clears \p message); a missing
//! unit line leaves the lookup's message in \p message; a line without its
//! sixth field, with a family index outside 0..36 or naming a unit its
//! family already has is skipped.
void ReadCustomUnits(UnitState& state, const KeyedTextReader& reader, std::string& message);

//! The 37 availability lines, families in index order.
std::vector<std::string> BuildUnitAvailabilityLines(const UnitState& state);
//! Writes BuildUnitAvailabilityLines, each line ended by CR LF.
void WriteUnitAvailability(const UnitState& state, std::ostream& out);

//! Sets unit statuses from the availability lines of the section loaded in
//! \p reader: a plain name makes its unit available, a "*" name listed but
//! not available; hidden units, unknown and empty names are left alone, and
//! units a line does not name keep their status.  Every name of a line is
//! read.
void ReadUnitAvailability(UnitState& state, const KeyedTextReader& reader, std::string& message);

}  // namespace korvi
