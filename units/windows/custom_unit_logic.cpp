#include "units/windows/custom_unit_logic.h"

#include <algorithm>
#include <vector>

#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "units/unit_codes.h"

namespace korvi {

CustomUnitEntries LoadCustomUnitEntries(const UnitState& state, int family, int unitIndex) {
  CustomUnitEntries entries;
  if (unitIndex <= 0 || !UnitFamilyIndex::IsValid(family)) return entries;
  const CUnitType* unit = state.Family(family).UnitType(unitIndex);
  if (!unit) return entries;
  entries.Name = unit->Name;
  entries.Description = unit->Description;
  entries.System = unit->System;
  entries.Multiply = SingleToText(unit->ConvertMultiply);
  return entries;
}

std::string CustomUnitExampleText(std::string_view nameText, std::string_view multiplyText,
                                  std::string_view baseUnit) {
  const std::string name = TrimSpaces(nameText);
  const std::string factor = TrimSpaces(multiplyText);
  if (name.empty() || factor.empty()) return "Example: ";
  return "Example: " + name + " x " + factor + " --> " + std::string(baseUnit);
}

int16_t StoreCustomUnit(UnitState& state, int family, int unitIndex, const CustomUnitEntries& entries,
                        std::string& refusal) {
  refusal.clear();
  const std::string name = BlankOutCommasAndLineBreaks(entries.Name);
  if (name.empty()) {
    refusal = "Please enter a valid name for the custom units.";
    return 0;
  }
  const std::string description = TrimSpaces(entries.Description);
  const float factor = IsNumericRegional(entries.Multiply) ? TextToSingle(entries.Multiply) : 0.0f;
  if (!(factor > 0.0f)) {
    refusal = "Please enter a valid 'multiply by' value.";
    return 0;
  }
  if (!UnitFamilyIndex::IsValid(family)) return 0;
  CUnitFamily& f = state.Family(family);

  if (unitIndex > 0) {
    CUnitType* unit = f.UnitType(unitIndex);
    if (!unit) return 0;
    unit->Name = name;
    unit->Description = description;
    unit->System = entries.System;
    unit->ConvertAdd = 0.0f;
    unit->ConvertMultiply = factor;
    unit->UsesOffset = false;
    return static_cast<int16_t>(unitIndex);
  }

  // A name the family already has would add nothing; the factor must not
  // land on the existing unit, so the entries are refused instead.
  if (f.GetCustomIndex(name) > 0) {
    refusal = "A unit named " + name + " already exists in the " + f.FamilyName + ".";
    return 0;
  }
  f.AddUnitType(name, entries.System, UnitStatusCode::Available, description, UnitSourceCode::Custom);
  CUnitType* unit = f.UnitType(f.NewUnitTypeIndex());
  unit->ConvertAdd = 0.0f;
  unit->ConvertMultiply = factor;
  unit->UsesOffset = false;
  return f.NewUnitTypeIndex();
}

UnitListContent LoadPreferredUnitFamilies(const UnitState& state) {
  std::vector<std::pair<std::string, int>> families;
  for (int i = UnitFamilyIndex::First; i <= UnitFamilyIndex::Last; ++i) {
    families.emplace_back(GetUnitFamilyName(state, i), i);
  }
  std::stable_sort(families.begin(), families.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  UnitListContent content;
  for (const auto& [name, index] : families) {
    if (state.Family(index).FamilyStatus != 1) continue;
    content.Items.push_back(
        {name + " (" + state.PreferredUnits[static_cast<size_t>(index)] + ") ", static_cast<int16_t>(index), true});
  }
  content.SelectedIndex = -1;
  return content;
}

}  // namespace korvi
