#include "common/controls/control_state.h"

#include <cmath>

#include "common/text/number_conversion.h"

namespace korvi {

void ClearOptionButtons(OptionGroup& group) { group.ClearAll(); }

void ClearFormOptionButtons(Form& form) {
  for (Control* c : form.Controls()) {
    if (c->Kind() == ControlKind::OptionGroup) static_cast<OptionGroup*>(c)->ClearAll();
  }
}

int GetSelectedOptionIndex(const OptionGroup& group, int defaultIndex) {
  return group.Selected() >= 0 ? group.Selected() : defaultIndex;
}

void EnableOptionButtons(OptionGroup& group, bool enabled) {
  for (int i : group.Indices()) group.SetButtonEnabled(i, enabled);
}

void SetCheckBox(CheckBox& box, int flag) { box.SetValue(flag != 0 ? 1 : 0); }

bool IsCheckBoxChecked(const CheckBox& box) { return box.Value() == 1; }

void SetTextBoxReadOnly(bool editable, TextBox& box) { box.SetReadOnly(!editable); }

void EnableTextBox(TextBox& box, Bool16 enable, bool setEnabled, bool clearText) {
  if (enable.IsTrue()) {
    box.SetEnabled(true);
    box.SetBackColor(colors::WindowBackground);
    box.SetMousePointer(pointer::Default);
  } else {
    box.SetBackColor(colors::ButtonFace);
    box.SetMousePointer(pointer::Arrow);
    if (setEnabled) box.SetEnabled(false);
    if (clearText) box.SetText("");
  }
  SetTextBoxReadOnly(enable.IsTrue(), box);
}

void EnableComboBox(ComboBox& combo, Bool16 enable, bool setEnabled) {
  if (enable.IsTrue()) {
    combo.SetEnabled(true);
    combo.SetBackColor(colors::WindowBackground);
    combo.SetMousePointer(pointer::Default);
  } else {
    combo.SetBackColor(colors::ButtonFace);
    combo.SetMousePointer(pointer::Arrow);
    if (setEnabled) combo.SetEnabled(false);
  }
}

void EnableGrid(GridControl& grid, Bool16 enable, bool clear) {
  if (enable.IsTrue()) {
    grid.SetBackColor(colors::WindowBackground);
    grid.SetDisplayStyle(0);
  } else {
    grid.SetBackColor(colors::ButtonFace);
    grid.SetDisplayStyle(4);
    if (clear) grid.ClearArea(1, 1);
  }
  grid.SetEnabled(enable.IsTrue());
}

void SetGraphEnabled(GraphControl& graph, Bool16 enable, int16_t graphBackgroundColor) {
  graph.SetBackgroundColorIndex(enable.IsTrue() ? graphBackgroundColor : 7);
  graph.SetEnabled(enable.IsTrue());
}

void EnableFrameControls(Form& form, Control& container, Bool16 enable, bool skipIfUnchanged, bool clear,
                         int16_t graphBackgroundColor) {
  const bool on = enable.IsTrue();
  if (skipIfUnchanged && container.Enabled() == on) return;
  // Copy: handlers of the check boxes may not change the form's controls.
  const std::vector<Control*> controls = form.Controls();
  for (Control* c : controls) {
    const Control* holder = c->Container();
    if (!holder || holder->Name() != container.Name()) continue;
    try {
      c->SetEnabled(on);
      switch (c->Kind()) {
        case ControlKind::CheckBox: static_cast<CheckBox*>(c)->SetValue(0); break;
        case ControlKind::ComboBox: EnableComboBox(*static_cast<ComboBox*>(c), enable, false); break;
        case ControlKind::TextBox: EnableTextBox(*static_cast<TextBox*>(c), enable, false, clear); break;
        case ControlKind::Frame:
        case ControlKind::TabControl:
          EnableFrameControls(form, *c, enable, clear, true, graphBackgroundColor);
          break;
        case ControlKind::Grid:
          if (auto* g = dynamic_cast<GridControl*>(c)) EnableGrid(*g, enable, clear);
          break;
        case ControlKind::Graph:
          if (auto* g = dynamic_cast<GraphControl*>(c)) SetGraphEnabled(*g, enable, graphBackgroundColor);
          break;
        default: break;
      }
    } catch (const ControlError&) {
      // A control without the property is passed over; the walk goes on.
    }
  }
  container.SetEnabled(on);
}

void HideFrameControls(Form& form, const Control& frame) {
  for (Control* c : form.Controls()) {
    const Control* holder = c->Container();
    if (!holder || holder->Name() != frame.Name()) continue;
    if (frame.Index() >= 0 && holder->Index() != frame.Index()) continue;
    c->SetVisible(false);
  }
}

void HideFormControls(Form& form) {
  for (Control* c : form.Controls()) c->SetVisible(false);
}

std::string GetFontDescription(const FontSpec& font) {
  // "##0.#": one decimal, rounded half away from zero; a whole size keeps
  // the decimal symbol alone.
  const double tenths = std::round(static_cast<double>(font.size) * 10.0);
  const long long whole = static_cast<long long>(std::trunc(tenths / 10.0));
  const int decimal = static_cast<int>(std::llabs(static_cast<long long>(tenths)) % 10);
  std::string size = (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + DecimalSymbol();
  if (decimal != 0) size += std::to_string(decimal);
  std::string text = font.name + " " + size + " pt.";
  if (font.bold) text += " Bold";
  if (font.italic) text += " Italic";
  return text;
}

}  // namespace korvi
