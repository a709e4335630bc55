#include "scenarios/store/section_table.h"

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"

namespace korvi {

std::string SectionNumber(float value) { return SingleToFileText(value); }

std::string SectionDouble(double value) { return DoubleToFileText(value); }

const std::string* FindSectionKey(const ScenarioSection& section, std::string_view key) {
  const std::string wanted = UpperCase1252(key);
  for (const auto& [name, value] : section)
    if (UpperCase1252(TrimSpaces(name)) == wanted) return &value;
  return nullptr;
}

SectionLookup::SectionLookup(const ScenarioSection& section) {
  std::vector<std::string> names(section.size() + 1), values(section.size() + 1);
  for (std::size_t i = 0; i < section.size(); ++i) {
    names[i + 1] = TrimSpaces(section[i].first);
    values[i + 1] = section[i].second;
  }
  table_.LoadVariableTable(static_cast<int32_t>(section.size()), names, values);
}

bool SectionLookup::Find(std::string_view key, std::string& value) {
  std::string found;
  table_.GetVariableValue(key, last_, found, message_);
  if (last_ < 1) {
    last_ = 0;
    return false;
  }
  value = TrimSpaces(found);
  return true;
}

bool ReadValueAndUnits(const std::string& text, float& value, std::string& units) {
  std::string message;
  float v = value;
  std::string u = units;
  ParseValueAndUnits(text, v, u, message);
  if (!message.empty()) return false;
  value = v;
  units = u;
  return true;
}

}  // namespace korvi
