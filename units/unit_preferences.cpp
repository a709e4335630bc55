#include "units/unit_preferences.h"

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "units/detail/unit_text.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {

using F = UnitFamilyIndex;

void WriteLines(const std::vector<std::string>& lines, std::ostream& out) {
  for (const std::string& line : lines) out << line << "\r\n";
}

}  // namespace

void RemoveAllCustomUnits(UnitState& state) {
  for (CUnitFamily& f : state.UnitFamilies) f.RemoveCustomUnits(state);
}

std::vector<std::string> BuildCustomUnitLines(const UnitState& state) {
  std::vector<std::string> units;
  for (int i = F::First; i <= F::Last; ++i) {
    const CUnitFamily& f = state.UnitFamilies[static_cast<size_t>(i)];
    for (int p = 1; p <= f.NumUnits(); ++p) {
      const CUnitType& u = *f.UnitType(p);
      if (u.Source != UnitSourceCode::Custom) continue;
      std::string line = "CustomUnit" + std::to_string(units.size() + 1) + " = ";
      line += std::to_string(i) + ",";
      line += u.Name + ",";
      line += EncodeFieldCommas(TrimSpaces(u.Description)) + ",";
      line += std::to_string(u.System) + ",";
      line += SingleToFileText(u.ConvertMultiply) + ",";
      line += SingleToFileText(u.ConvertAdd);
      units.push_back(std::move(line));
    }
  }
  std::vector<std::string> lines;
  lines.reserve(units.size() + 1);
  lines.push_back("NumberCustomUnits=" + std::to_string(units.size()));
  lines.insert(lines.end(), units.begin(), units.end());
  return lines;
}

void WriteCustomUnits(const UnitState& state, std::ostream& out) { WriteLines(BuildCustomUnitLines(state), out); }

void ReadCustomUnits(UnitState& state, const KeyedTextReader& reader, std::string& message) {
  int32_t index = 0;
  std::string value;
  reader.GetVariableValue("NumberCustomUnits", index, value, message);
  int count = index < 1 ? 0 : TextToInteger(value);
  // The section cannot hold more unit lines than it has key lines: a larger
  // count (a damaged file) does not make the reader look up keys that
  // cannot be there.
  count = std::min<int>(count, reader.GetVariableCount());
  if (count <= 0) {
    message.clear();
    return;
  }
  for (int k = 1; k <= count; ++k) {
    int32_t lineIndex = index;
    std::string line;
    reader.GetVariableValue("CustomUnit" + std::to_string(k), lineIndex, line, message);
    if (lineIndex < 1) continue;
    index = lineIndex;

    int32_t pos = 1;
    int16_t status = 0;
    int16_t family = 0;
    std::string name;
    std::string description;
    int16_t system = 0;
    float multiply = 0.0f;
    float add = 0.0f;
    GetNextIntegerField(line, pos, SepType::Comma, family, status);
    GetNextField(line, pos, SepType::Comma, name, status, true);
    GetNextField(line, pos, SepType::Comma, description, status, true);
    GetNextIntegerField(line, pos, SepType::Comma, system, status);
    GetNextSingleField(line, pos, SepType::Comma, multiply, status);
    GetNextSingleField(line, pos, SepType::Comma, add, status);
    description = DecodeFieldCommas(description);

    if (status != FieldStatus::Read || !F::IsValid(family)) continue;
    CUnitFamily& f = state.UnitFamilies[static_cast<size_t>(family)];
    if (f.GetCustomIndex(name) > 0) continue;
    f.AddUnitType(name, system, UnitStatusCode::Available, description, UnitSourceCode::Custom);
    CUnitType* added = f.UnitType(f.NewUnitTypeIndex());
    added->ConvertAdd = add;
    added->ConvertMultiply = multiply;
    added->UsesOffset = false;
  }
}

std::vector<std::string> BuildUnitAvailabilityLines(const UnitState& state) {
  std::vector<std::string> lines;
  lines.reserve(F::Count);
  for (const CUnitFamily& f : state.UnitFamilies) {
    std::string line = f.FamilyName + "=";
    bool first = true;
    for (int p = 1; p <= f.NumUnits(); ++p) {
      const CUnitType& u = *f.UnitType(p);
      if (u.Status == UnitStatusCode::Hidden) continue;
      if (!first) line += ",";
      if (u.Status == UnitStatusCode::ListedNotAvailable) line += "*";
      line += u.Name;
      first = false;
    }
    line += " ";
    lines.push_back(std::move(line));
  }
  return lines;
}

void WriteUnitAvailability(const UnitState& state, std::ostream& out) {
  WriteLines(BuildUnitAvailabilityLines(state), out);
}

void ReadUnitAvailability(UnitState& state, const KeyedTextReader& reader, std::string& message) {
  int32_t index = 0;
  for (int i = F::First; i <= F::Last; ++i) {
    CUnitFamily& f = state.UnitFamilies[static_cast<size_t>(i)];
    int32_t lineIndex = index;
    std::string value;
    reader.GetVariableValue(f.FamilyName, lineIndex, value, message);
    if (lineIndex < 1) continue;
    index = lineIndex;

    // Every name up to the end of the text, empty ones included (they are
    // skipped below, and the names after them still count).  No limit: a
    // family that has grown by custom units lists them all.
    std::vector<std::string> names;
    int32_t pos = 1;
    bool failed = false;
    while (true) {
      std::string field;
      int16_t status = FieldStatus::Read;
      GetNextField(value, pos, SepType::Comma, field, status, true);
      if (status == FieldStatus::OutOfText) break;
      if (status == FieldStatus::Error) {
        failed = true;
        break;
      }
      names.push_back(std::move(field));
    }
    if (failed) {
      message = "Parsing " + f.FamilyName;
      continue;
    }
    message.clear();

    int cursor = 0;
    for (const std::string& entry : names) {
      std::string_view name = entry;
      const bool listedOnly = !name.empty() && name.front() == '*';
      if (listedOnly) name = unit_text::TrimBlanks(name.substr(1));

      cursor = std::min(cursor + 1, static_cast<int>(f.NumUnits()));
      int position = 0;
      if (cursor >= 1 && unit_text::EqualNoCase(f.UnitType(cursor)->Name, name)) {
        position = cursor;
      } else {
        position = GetUnitIndexInFamily(state, i, name);
        if (position < 1) {
          cursor = 0;
          continue;
        }
        cursor = position;
      }
      if (listedOnly) {
        MakeUnitUnavailable(state, i, position);
      } else {
        MakeUnitAvailable(state, i, position);
      }
    }
  }
}

}  // namespace korvi
