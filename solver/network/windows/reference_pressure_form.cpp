#include "solver/network/windows/reference_pressure_form.h"

#include <algorithm>

namespace korvi {

ReferencePressureForm::ReferencePressureForm() {
  grid_.SetRows(1);
  grid_.SetCols(3);
  grid_.SetFixedRows(1);
  grid_.SetFixedCols(0);
}

float ReferencePressureForm::TextWidth(const std::string& text) const {
  if (MeasureWidth) return MeasureWidth(text);
  // The widest tab- or line-separated piece.
  float widest = 0.0f, current = 0.0f;
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == '\t') {
      widest = std::max(widest, current);
      current = 0.0f;
    } else {
      current += 90.0f;
    }
  }
  return std::max(widest, current);
}

float ReferencePressureForm::TextHeight(const std::string& text) const {
  if (MeasureHeight) return MeasureHeight(text);
  float lines = 1.0f;
  for (char c : text)
    if (c == '\n') lines += 1.0f;
  return 195.0f * lines;
}

std::string ReferencePressureForm::Explanation() const {
  std::string text;
  if (isSystemCurve_) {
    text = "While computing a point of the system curve, areas of the model were found without a reference "
           "pressure. ";
  } else if (isAfterSpecialJctChange_) {
    text = "After control, check or relief valves or compressors changed their state during the solution, "
           "areas of the model were found without a reference pressure. ";
  } else {
    text = "Areas of the model were found without a reference pressure. ";
  }
  text += "Every part of the network needs a known pressure (a tank, an assigned pressure, an exit or a "
          "controlling pressure valve). The junctions below border such areas on the side shown.";
  return text;
}

void ReferencePressureForm::ShowModal() {
  visible_ = true;
  ++showCount_;
  if (RunModal) RunModal(*this);
}

}  // namespace korvi
