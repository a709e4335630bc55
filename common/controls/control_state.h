#pragma once
//! \file
//! \brief Reading and setting the state of controls the way every window
//! shows it: option groups, check boxes, text boxes, combo boxes, grids,
//! graphs, and the frames and tab controls that contain them.  A greyed
//! control gets the button-face background and the arrow pointer; a greyed
//! text box becomes read-only while its text stays selectable.

#include <cstdint>
#include <string>

#include "platform/controls/basic.h"
#include "platform/controls/lists.h"
#include "platform/form.h"

namespace korvi {

//! A 16-bit Boolean argument: C++ true is -1.  Where a routine says so only
//! -1 counts as true (an integer 1 greys).
struct Bool16 {
  Bool16(bool b) : value(b ? -1 : 0) {}  // NOLINT: implicit on purpose
  Bool16(int v) : value(v) {}            // NOLINT
  bool IsTrue() const { return value == -1; }
  int value;
};

// ---- option buttons and check boxes

void ClearOptionButtons(OptionGroup& group);
//! Clears every option group of the form.
void ClearFormOptionButtons(Form& form);
//! The index of the selected button; \p defaultIndex when none is.
int GetSelectedOptionIndex(const OptionGroup& group, int defaultIndex);
void EnableOptionButtons(OptionGroup& group, bool enabled);
//! Value 1 when \p flag is not 0, else 0.
void SetCheckBox(CheckBox& box, int flag);
//! True only for Value 1 (a greyed box is not checked).
bool IsCheckBoxChecked(const CheckBox& box);

// ---- enabling and greying (enable counts as true only for -1)

void SetTextBoxReadOnly(bool editable, TextBox& box);
void EnableTextBox(TextBox& box, Bool16 enable, bool setEnabled, bool clearText);
void EnableComboBox(ComboBox& combo, Bool16 enable, bool setEnabled);
void EnableGrid(GridControl& grid, Bool16 enable, bool clear);
//! \p graphBackgroundColor is the user's graph background setting (15 by default).
void SetGraphEnabled(GraphControl& graph, Bool16 enable, int16_t graphBackgroundColor = 15);
//! Enables or greys \p container and the controls that lie directly in a
//! container of the same name (every element of a container array), in form
//! order; nested frames and tab controls recurse with skip = \p clear and
//! clear = true.  With \p skipIfUnchanged and the container already in the
//! requested state nothing changes.
void EnableFrameControls(Form& form, Control& container, Bool16 enable, bool skipIfUnchanged, bool clear,
                         int16_t graphBackgroundColor = 15);
//! Hides the controls that lie in \p frame (same name, and same index when
//! the frame is an array element).
void HideFrameControls(Form& form, const Control& frame);
//! Hides every control of the form.
void HideFormControls(Form& form);

// ---- display text

//! "Arial 10. pt. Bold": name, size as "##0.#" with the regional decimal
//! symbol, " pt.", then " Bold" and " Italic" as set.
std::string GetFontDescription(const FontSpec& font);

}  // namespace korvi
