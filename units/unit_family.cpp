#include "units/unit_family.h"

#include <cstdlib>

#include "units/detail/unit_text.h"
#include "units/unit_state.h"

namespace korvi {

using unit_text::CompareUpper;
using unit_text::EqualNoCase;

void CUnitFamily::MakePreferredUnitAvailable(std::string_view preferredUnit) {
  const int16_t p = GetCustomIndex(preferredUnit);
  if (p > 0) units_[p - 1].Status = 1;
}

void CUnitFamily::AddUnitType(std::string_view unitName, int16_t unitSystem, int16_t unitStatus,
                              std::string_view unitDescription, int16_t unitSource) {
  if (GetCustomIndex(unitName) > 0) return;
  // Unit positions are 16-bit: a full family takes no more units.
  if (units_.size() >= 32767) return;

  // Walk back from the last unit to the first one whose upper-case name does
  // not sort after the new name; the new unit goes right after it.
  size_t insertAt = 0;  // 0-based
  for (size_t j = units_.size(); j > 0; --j) {
    if (CompareUpper(units_[j - 1].Name, unitName) <= 0) {
      insertAt = j;
      break;
    }
  }
  CUnitType unit;
  unit.Name = std::string(unitName);
  unit.System = unitSystem;
  unit.Status = unitStatus;
  unit.Description = std::string(unitDescription);
  unit.Source = unitSource;
  units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(unit));

  const auto position = static_cast<int16_t>(insertAt + 1);
  newUnitTypeIndex_ = position;
  for (auto& d : defaults_) {
    if (d >= position) ++d;
  }
}

void CUnitFamily::CopyMeFrom(const CUnitFamily& other) {
  if (&other == this) return;
  units_.clear();
  FamilyName = other.FamilyName;
  FamilyStatus = other.FamilyStatus;
  for (const CUnitType& u : other.units_) {
    AddUnitType(u.Name, u.System, u.Status, u.Description, u.Source);
    CUnitType& added = units_[newUnitTypeIndex_ - 1];
    added.ConvertAdd = u.ConvertAdd;
    added.ConvertMultiply = u.ConvertMultiply;
    added.UsesOffset = u.UsesOffset;
    added.IsAbsloute = u.IsAbsloute;
    added.AlternateUnit = u.AlternateUnit;
  }
  BaseUnit = other.BaseUnit;
  for (int s = 0; s < 3; ++s) defaults_[s] = GetCustomIndex(other.DefaultUnits(s));
}

std::string CUnitFamily::DefaultUnits(int unitSystem) const {
  if (unitSystem < 0 || unitSystem > 2) return std::string();
  const int16_t d = defaults_[unitSystem];
  if (d < 1 || d > NumUnits()) return units_.empty() ? std::string("None") : units_.front().Name;
  return units_[d - 1].Name;
}

void CUnitFamily::DeleteUnitType(std::string_view unitName) {
  const int16_t p = GetCustomIndex(unitName);
  if (p == 0) return;
  units_.erase(units_.begin() + (p - 1));
  units_.shrink_to_fit();
  for (auto& d : defaults_) {
    if (p < d) --d;
  }
}

int16_t CUnitFamily::GetCustomIndex(std::string_view unitName) const {
  for (size_t i = 0; i < units_.size(); ++i) {
    if (units_[i].Name == unitName) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

void CUnitFamily::RemoveCustomUnits(UnitState& state) {
  std::array<std::string, 3> savedDefaults;
  for (int s = 0; s < 3; ++s) {
    const int16_t d = defaults_[s];
    if (d >= 1 && d <= NumUnits()) savedDefaults[s] = units_[d - 1].Name;
  }

  const size_t before = units_.size();
  std::erase_if(units_, [](const CUnitType& u) { return u.Source == 1; });
  if (units_.size() == before) return;
  units_.shrink_to_fit();

  // Position of a unit by name without regard to case, counting a hidden
  // unit as not found: the replacement default is then the first unit.
  auto visiblePosition = [this](std::string_view name) -> int16_t {
    for (size_t i = 0; i < units_.size(); ++i) {
      if (EqualNoCase(units_[i].Name, name)) return units_[i].Status == 0 ? 0 : static_cast<int16_t>(i + 1);
    }
    return 0;
  };

  // The default positions are repaired for every family, also for a scratch
  // copy that is not one of the table's families: left alone they could
  // point past the last unit.
  for (int s = 0; s < 3; ++s) {
    const int16_t p = visiblePosition(savedDefaults[s]);
    defaults_[s] = p > 0 ? p : 1;
  }

  int familyIndex = -1;
  for (int i = 0; i < UnitFamilyIndex::Count; ++i) {
    if (EqualNoCase(state.UnitFamilies[i].FamilyName, FamilyName)) {
      familyIndex = i;
      break;
    }
  }
  if (familyIndex < 0) return;

  std::string& preferred = state.PreferredUnits[familyIndex];
  if (visiblePosition(preferred) == 0) {
    const int sys = state.CurrentUnitSystem;
    if (sys >= 0 && sys <= 2) {
      const int16_t d = defaults_[sys];
      if (d >= 1 && d <= NumUnits()) preferred = units_[d - 1].Name;
    }
  }
}

void CUnitFamily::SetDefaultUnitType(std::string_view defaultUnit, int unitSystem) {
  const int16_t p = GetCustomIndex(defaultUnit);
  if (p == 0) return;
  const int sys = std::abs(unitSystem);
  if (sys > 2) return;
  defaults_[sys] = p;
  if (unitSystem < 0) defaults_[0] = p;
}

CUnitType* CUnitFamily::UnitType(int position) {
  if (position < 1 || position > NumUnits()) return nullptr;
  return &units_[position - 1];
}

const CUnitType* CUnitFamily::UnitType(int position) const {
  if (position < 1 || position > NumUnits()) return nullptr;
  return &units_[position - 1];
}

void CUnitFamily::SetUnitType(int position, const CUnitType& unit) {
  if (position < 1 || position > NumUnits()) return;
  units_[position - 1] = unit;
}

int16_t CUnitFamily::DefaultPosition(int unitSystem) const {
  if (unitSystem < 0 || unitSystem > 2) return 0;
  return defaults_[unitSystem];
}

}  // namespace korvi
