#include "units/unit_lists.h"

#include "common/text/not_specified.h"
#include "units/detail/unit_text.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

using unit_text::CompareUpper;
using unit_text::EqualNoCase;
using unit_text::TrimBlanks;
using F = UnitFamilyIndex;

const CUnitFamily* FamilyOrNull(const UnitState& state, int family) {
  return F::IsValid(family) ? &state.UnitFamilies[static_cast<size_t>(family)] : nullptr;
}
CUnitFamily* FamilyOrNull(UnitState& state, int family) {
  return F::IsValid(family) ? &state.UnitFamilies[static_cast<size_t>(family)] : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ list content

int UnitListContent::FindIndexByText(std::string_view text) const {
  const std::string_view sought = TrimBlanks(text);
  for (size_t i = 0; i < Items.size(); ++i) {
    if (Items[i].Text == sought) return static_cast<int>(i);
  }
  return -1;
}

bool UnitListContent::SelectItemByText(std::string_view text) {
  const int i = FindIndexByText(text);
  if (i < 0) return false;
  SelectedIndex = i;
  return true;
}

std::string UnitListContent::SelectedText() const {
  if (SelectedIndex < 0 || SelectedIndex >= static_cast<int>(Items.size())) return std::string();
  return Items[static_cast<size_t>(SelectedIndex)].Text;
}

// ------------------------------------------------------------------ filling

UnitListContent FillUnitCombo(const UnitState& state, int family) {
  UnitListContent content;
  const CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return content;
  for (int p = 1; p <= f->NumUnits(); ++p) {
    const CUnitType& u = *f->UnitType(p);
    if (u.Status == UnitStatusCode::Available) content.Items.push_back({u.Name, static_cast<int16_t>(p), false});
  }
  if (content.SelectItemByText(state.PreferredUnits[static_cast<size_t>(family)])) return content;
  if (content.SelectItemByText(f->DefaultUnits(state.CurrentUnitSystem))) return content;
  if (!content.Items.empty()) content.SelectedIndex = 0;
  return content;
}

UnitListContent FillFractionUnitCombo(const UnitState& state, bool percentOnly) {
  if (!percentOnly) return FillUnitCombo(state, F::Percent);
  UnitListContent content;
  content.Items.push_back({"Percent", GetUnitIndexInFamily(state, F::Percent, "Percent"), false});
  content.SelectedIndex = 0;
  return content;
}

UnitListContent FillUnitListBox(const UnitState& state, int family) {
  UnitListContent content;
  const CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return content;
  for (int p = 1; p <= f->NumUnits(); ++p) {
    const CUnitType& u = *f->UnitType(p);
    if (u.Status != UnitStatusCode::Hidden) {
      content.Items.push_back({u.Name, static_cast<int16_t>(p), u.Status == UnitStatusCode::Available});
    }
  }
  content.SelectedIndex = -1;
  return content;
}

UnitListContent FillUnitFamilyList(const UnitState& state, bool withPreferred) {
  UnitListContent content;
  for (int i = F::First; i <= F::Last; ++i) {
    const CUnitFamily& f = state.UnitFamilies[static_cast<size_t>(i)];
    if (f.FamilyStatus != 1) continue;
    std::string text = f.FamilyName;
    if (withPreferred) text += "\t" + state.PreferredUnits[static_cast<size_t>(i)];
    content.Items.push_back({std::move(text), static_cast<int16_t>(i), false});
  }
  return content;
}

bool AddUnitToCombo(const UnitState& state, UnitListContent& combo, int family, std::string_view unitName,
                    bool select) {
  if (combo.SelectItemByText(unitName)) return true;
  if (!IsSpecified(unitName) || !IsUnitInFamily(state, family, unitName)) return false;

  const std::string name(TrimBlanks(unitName));
  size_t at = combo.Items.size();
  for (size_t i = 0; i < combo.Items.size(); ++i) {
    if (CompareUpper(combo.Items[i].Text, name) > 0) {
      at = i;
      break;
    }
  }
  UnitListItem item{name, 0, false};
  const int16_t position = GetUnitIndexInFamily(state, family, name);
  if (position > 0) item.ItemData = position;
  combo.Items.insert(combo.Items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  if (combo.SelectedIndex >= static_cast<int>(at)) ++combo.SelectedIndex;
  if (select) combo.SelectedIndex = static_cast<int>(at);
  return true;
}

std::string GetAvailableUnitsList(const UnitState& state, int family) {
  if (family == -1) return "None";
  const CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return std::string();
  std::string list;
  bool first = true;
  for (int p = 1; p <= f->NumUnits(); ++p) {
    const CUnitType& u = *f->UnitType(p);
    if (u.Status != UnitStatusCode::Available) continue;
    if (!first) list += '|';
    list += u.Name;
    first = false;
  }
  return list;
}

std::string GetAvailableUnitsListAlt(const UnitState& state, int family) { return GetAvailableUnitsList(state, family); }

// ------------------------------------------------------------------ lookups

bool IsUnitInFamily(const UnitState& state, int family, std::string_view unitName) {
  const CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return false;
  const std::string_view name = TrimBlanks(unitName);
  for (int p = 1; p <= f->NumUnits(); ++p) {
    if (EqualNoCase(f->UnitType(p)->Name, name)) return true;
  }
  return false;
}

int16_t GetFamilyIndexOfUnit(const UnitState& state, std::string_view unitName) {
  for (int i = F::First; i <= F::Last; ++i) {
    if (IsUnitInFamily(state, i, unitName)) return static_cast<int16_t>(i);
  }
  return -1;
}

int16_t GetFamilyIndexByName(const UnitState& state, std::string_view familyName) {
  const std::string_view name = TrimBlanks(familyName);
  for (int i = F::First; i <= F::Last; ++i) {
    if (EqualNoCase(state.UnitFamilies[static_cast<size_t>(i)].FamilyName, name)) return static_cast<int16_t>(i);
  }
  return -1;
}

std::string GetUnitFamilyName(const UnitState& state, int family) {
  const CUnitFamily* f = FamilyOrNull(state, family);
  return f ? f->FamilyName : std::string();
}

int16_t GetUnitIndexInFamily(const UnitState& state, int family, std::string_view unitName) {
  const CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return -1;
  const std::string_view name = TrimBlanks(unitName);
  for (int p = 1; p <= f->NumUnits(); ++p) {
    const CUnitType& u = *f->UnitType(p);
    if (EqualNoCase(u.Name, name)) return u.Status == UnitStatusCode::Hidden ? int16_t{0} : static_cast<int16_t>(p);
  }
  return -1;
}

std::string GetUnitNameByIndex(const UnitState& state, int family, int position) {
  const CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return "None";
  const CUnitType* u = f->UnitType(position);
  return u ? u->Name : std::string("None");
}

int16_t GetUnitStatus(const UnitState& state, int family, int position) {
  const CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return 0;
  const CUnitType* u = f->UnitType(position);
  return u ? u->Status : int16_t{0};
}

std::string GetFamilyDefaultUnit(const UnitState& state, int family, int unitSystem) {
  const CUnitFamily* f = FamilyOrNull(state, family);
  return f ? f->DefaultUnits(unitSystem) : std::string();
}

std::string GetNumberScaleName(int powerOfTen) {
  switch (powerOfTen) {
    case 0: return "Whole Units";
    case 2: return "Hundreds";
    case 3: return "Thousands";
    case 6: return "Millions";
    case 9: return "Billions (10^9)";
    case 12: return "Trillions (10^12)";
    default: return std::string();
  }
}

void ConvertSquaredLengthToPreferredArea(const UnitState& state, const UnitConverter& converter,
                                         std::string_view lengthUnit, float& value, std::string& areaUnit) {
  const std::string& preferredArea = state.PreferredUnits[F::Area];
  if (EqualNoCase(lengthUnit, "inches") && EqualNoCase(preferredArea, "inches2")) {
    areaUnit = preferredArea;
    return;
  }
  if (EqualNoCase(lengthUnit, "None")) {
    value = 0.0f;
    areaUnit.clear();
    return;
  }
  const CUnitFamily& area = state.UnitFamilies[F::Area];
  for (int p = 1; p <= area.NumUnits(); ++p) {
    const std::string& name = area.UnitType(p)->Name;
    if (unit_text::FindNoCase(name, lengthUnit) > 0) {
      const double v = static_cast<double>(value) * converter.AreaToSqFeetFactor(name) *
                       converter.SqFeetToAreaFactor(preferredArea);
      value = static_cast<float>(v);
      areaUnit = preferredArea;
      return;
    }
  }
  areaUnit = "Sq. " + std::string(lengthUnit);
}

// ------------------------------------------------------------------ availability

void MakeUnitAvailable(UnitState& state, int family, int position) {
  CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return;
  if (CUnitType* u = f->UnitType(position); u && u->Status == UnitStatusCode::ListedNotAvailable) {
    u->Status = UnitStatusCode::Available;
  }
}

void MakeUnitUnavailable(UnitState& state, int family, int position) {
  CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return;
  if (CUnitType* u = f->UnitType(position); u && u->Status == UnitStatusCode::Available) {
    u->Status = UnitStatusCode::ListedNotAvailable;
  }
}

void MakeFamilyUnitsUnavailable(UnitState& state, int family) {
  CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return;
  for (int p = 1; p <= f->NumUnits(); ++p) MakeUnitUnavailable(state, family, p);
}

void MakeEnglishUnitsAvailable(UnitState& state, int family) {
  CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return;
  for (int p = 1; p <= f->NumUnits(); ++p) {
    const int16_t sys = f->UnitType(p)->System;
    if (sys == UnitSystemCode::English || sys == UnitSystemCode::Both) MakeUnitAvailable(state, family, p);
  }
}

void MakeSIUnitsAvailable(UnitState& state, int family) {
  CUnitFamily* f = FamilyOrNull(state, family);
  if (!f) return;
  for (int p = 1; p <= f->NumUnits(); ++p) {
    const int16_t sys = f->UnitType(p)->System;
    if (sys == UnitSystemCode::SI || sys == UnitSystemCode::Both) MakeUnitAvailable(state, family, p);
  }
}

void MakePreferredUnitsAvailable(UnitState& state) {
  for (int i = F::First; i <= F::Last; ++i) {
    CUnitFamily& f = state.UnitFamilies[static_cast<size_t>(i)];
    if (f.FamilyStatus == 1) f.MakePreferredUnitAvailable(state.PreferredUnits[static_cast<size_t>(i)]);
  }
}

}  // namespace korvi
