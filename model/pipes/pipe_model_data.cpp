// The Model Data column settings of a pipe and the dependent rows of the
// global pipe edit grid.

#include <algorithm>

#include "common/text/number_conversion.h"
#include "model/pipes/pipe.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi {

void CPipe::FillMDSelection(ListControl& list) {
  static const std::pair<int16_t, const char*> kParams[] = {
      {1, "Name"}, {10, "Pipe Defined"}, {7, "Length"}, {9, "Hydraulic Diameter"}, {11, "Roughness"},
      {13, "Losses (K)"}, {53, "Design Factor"}, {54, "Design Factor For Losses"},
      {51, "Design Factor Heat Transfer"}, {104, "Scaling Factor"}, {105, "Scaled Hydraulic Diameter"},
      {12, "Number Parallel Pipes"}, {28, "Initial Flow"}, {40, "Connected Junctions"}, {8, "Geometry"},
      {4, "Material"}, {5, "Size"}, {6, "Type"}, {25, "HT Model/Thermal Boundary"}, {26, "Ambient Temperature"},
      {27, "Heat Flux"}, {70, "Heat Transfer Resistance Data"}, {55, "Outer Pipe ID"}, {56, "Inner Pipe OD"},
      {66, "Duct Width"}, {67, "Duct Height"}, {57, "Flow Area"}, {58, "Wetted Perimiter"}, {59, "Coil Diameter"},
      {3, "Special Condition"}, {52, "Number of Design Alerts"}, {2, "Show Number/Name/Size/Schedule"},
      {41, "Show On Workspace"}, {42, "Show In Output"}, {43, "Show On Visual Report"}, {30, "Optimization Level"},
      {33, "Pipe Linking"}, {31, "Pipe Size Range"}, {32, "Constraint List"}, {110, "Zero Cost If Intitial"},
      {34, "Cost Databases Used"}, {35, "Material Multipliers"}, {37, "Installation Multipliers"},
      {38, "Maintenance Multipliers"}, {36, "Fittings & Losses Multipliers"}, {101, "Service Start"},
      {102, "Service End"}};
  list.Clear();
  for (const auto& [id, name] : kParams) {
    list.AddItem(name);
    list.SetItemData(list.NewIndex(), id);
  }
}

int16_t CPipe::MDParam(int16_t position) const {
  if (position < 1 || position > NumMDParams()) return 0;
  return mdParams_[static_cast<size_t>(position - 1)];
}

int16_t CPipe::MDParamIndex(int16_t param) const {
  const auto it = std::find(mdParams_.begin(), mdParams_.end(), param);
  return it == mdParams_.end() ? 0 : static_cast<int16_t>(it - mdParams_.begin() + 1);
}

void CPipe::SetMDParam(int16_t param, bool selected) {
  const int16_t k = MDParamIndex(param);
  if (selected && k == 0) mdParams_.push_back(param);
  if (!selected && k > 0) mdParams_.erase(mdParams_.begin() + (k - 1));
}

void CPipe::SetMDDefaults() { mdParams_ = {1, 10, 7, 9, 11, 13, 28, 40, 8, 4, 5, 6, 25, 26, 3}; }

std::string CPipe::BuildMDParams() const {
  std::string s = IntegerToText(NumMDParams());
  for (int16_t p : mdParams_) s += "," + IntegerToText(p);
  return StandardizeDecimalPoint(s);
}

void CPipe::TransferMDSettings() {
  const CPipe* t = ctx_ ? ctx_->TemplatePipe : nullptr;
  if (t && t != this) mdParams_ = t->mdParams_;
}

void CPipe::ResetMDToTempSettings(bool clearTempOnly) {
  if (clearTempOnly) {
    savedMdParams_.clear();
    haveSavedMd_ = false;
    return;
  }
  ClearAllMDParams();
  if (!haveSavedMd_) return;
  for (int16_t p : savedMdParams_) SetMDParam(p, true);
}

int32_t CPipe::GetGlobalEditGridDependents(const Grid& grid, int32_t independentIndex, int32_t& startIndex) const {
  auto row = [&grid](int32_t p) {
    for (int32_t r = 0; r < grid.Rows(); ++r)
      if (grid.RowData(r) == p) return r;
    return int32_t{0};
  };
  const int32_t r4 = row(4), r5 = row(5), r6 = row(6), r8 = row(8), r9 = row(9), r66 = row(66), r67 = row(67);
  if (independentIndex == r4 || independentIndex == r9 || independentIndex == r8) {
    if (startIndex == 0) return r4;
    if (startIndex == r4) return r5;
    if (startIndex == r5) return r6;
    if (startIndex == r6) return r8;
    if (startIndex == r8) return r9;
    const int32_t seq[] = {row(55), row(56), row(57), row(58), row(59), r66};
    size_t from = 0;
    if (startIndex == r9) {
      from = 0;
    } else {
      bool found = false;
      for (size_t i = 0; i < 6; ++i)
        if (seq[i] != 0 && startIndex == seq[i]) {
          from = i + 1;
          found = true;
          break;
        }
      if (!found) return 0;
      if (startIndex == r66) return r67;
    }
    for (size_t i = from; i < 6; ++i)
      if (seq[i] != 0) return seq[i];
    return r67;
  }
  if (independentIndex == r66 || independentIndex == r67) {
    if (startIndex == 0) return r4;
    if (startIndex == r4) return r8;
    if (startIndex == r8) return r66;
    if (startIndex == r66) return r67;
    return 0;
  }
  if (startIndex != 0) {
    startIndex = 0;
    return 0;
  }
  const int32_t id = grid.RowData(independentIndex);
  if ((id == 70 || id == 26 || id == 21) && row(25) != 0) return row(25);
  return 0;
}

}  // namespace korvi
