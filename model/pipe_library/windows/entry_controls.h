#pragma once
//! \file
//! Small control routines the pipe library's dialogs share: unit lists
//! filled from a unit family, a unit selected or added, and the read-only
//! look of a text box.

#include <string>

#include "platform/controls.h"

namespace korvi {

struct UnitState;

//! Fills \p combo with the available units of \p family and selects the
//! preferred one.
void FillUnitList(ComboBox& combo, const UnitState& units, int family);
//! Selects the item of text \p unit, adding it when missing.
void SelectOrAddItem(ComboBox& combo, const std::string& unit);
//! Gives a text box the editable look, or the read-only one (button face,
//! plain pointer, no typing).
void SetBoxEditable(TextBox& box, bool editable);

}  // namespace korvi
