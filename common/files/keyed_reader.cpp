#include "common/files/keyed_reader.h"

#include <stdexcept>

#include "common/files/scrambler.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {
std::string NextLine(TextInputFile& file, bool decoded) {
  if (!decoded) return file.ReadLine();
  int16_t st = 0;
  return ReadDecodedLine(file, LineScrambleKeyKind, st);
}
}  // namespace

void FindLineInFile(TextInputFile& file, std::string_view searchText, int16_t& status, bool allowContains,
                    bool decoded) {
  if (TrimSpaces(searchText).empty()) {
    status = FindStatus::EmptySearch;
    return;
  }
  try {
    if (!file.IsOpen()) throw std::runtime_error("Bad file name or number");
    const std::string wanted = UpperCase1252(searchText);
    int64_t start = file.Position();
    status = FindStatus::Found;
    while (true) {
      file.Seek(start);
      while (!file.AtEnd()) {
        std::string line = NextLine(file, decoded);
        std::string upper = UpperCase1252(line);
        if (TrimSpaces(upper) == wanted) return;
        if (allowContains && upper.find(wanted) != std::string::npos) return;
      }
      if (start > 0) {
        start = 0;
        continue;
      }
      status = FindStatus::NotFound;
      return;
    }
  } catch (const std::exception&) {
    status = FindStatus::Error;
  }
}

std::string ReadDecodedLine(TextInputFile& file, int16_t keyKind, int16_t& status) {
  status = 0;
  if (file.AtEnd()) {
    status = 2;
    return {};
  }
  try {
    std::string raw = file.ReadLine();
    return ScrambleLine("D", GetScrambleKey(keyKind), raw);
  } catch (const std::exception&) {
    return {};
  }
}

void ReadIntegerKeyLine(TextInputFile& file, std::string_view key, int16_t& value, int16_t& status, bool decoded) {
  status = 0;
  try {
    std::string line = NextLine(file, decoded);
    size_t eq = line.find('=');
    if (eq == std::string::npos || TrimSpaces(std::string_view(line).substr(0, eq)) != key) {
      status = 1;
      return;
    }
    std::string text = TrimSpaces(std::string_view(line).substr(eq + 1));
    double d = 0;
    if (!TryRegionalNumber(text, d)) {
      status = 1;
      return;
    }
    double r = RoundHalfToEven(d);
    if (r < -32768.0 || r > 32767.0) {
      status = 1;
      return;
    }
    value = static_cast<int16_t>(r);
  } catch (const std::exception&) {
    status = 1;
  }
}

void KeyedTextReader::EraseVariableTable() {
  names_.clear();
  values_.clear();
}

void KeyedTextReader::GrowVariableTable(int32_t n) {
  const int32_t bound = n + 25;
  if (bound > 32767) throw std::length_error("The key table cannot hold more than 32767 entries");
  if (bound <= 25) {
    names_.assign(static_cast<size_t>(bound < 0 ? 0 : bound) + 1, std::string());
    values_.assign(names_.size(), std::string());
    return;
  }
  names_.resize(static_cast<size_t>(bound) + 1);
  values_.resize(static_cast<size_t>(bound) + 1);
}

void KeyedTextReader::ReadSectionVariables(TextInputFile& file, std::string_view sectionHeading, int32_t& count,
                                           bool allowContains, bool decoded) {
  count = 0;
  EraseVariableTable();
  GrowVariableTable(0);
  int16_t status = 0;
  FindLineInFile(file, sectionHeading, status, allowContains, decoded);
  if (status > 0) return;
  try {
    int64_t mark = file.Position();
    if (file.AtEnd()) {
      names_[0] = IntegerToText(count);
      return;
    }
    std::string line = NextLine(file, decoded);
    while (true) {
      if (!line.empty() && line[0] == '[') break;
      if (count >= static_cast<int32_t>(names_.size()) - 1) GrowVariableTable(count);
      size_t eq = line.find('=');
      if (eq != std::string::npos && eq >= 1) {
        ++count;
        names_[static_cast<size_t>(count)] = UpperCase1252(TrimSpaces(std::string_view(line).substr(0, eq)));
        values_[static_cast<size_t>(count)] = TrimSpaces(std::string_view(line).substr(eq + 1));
      }
      mark = file.Position();
      if (file.AtEnd()) break;
      line = NextLine(file, decoded);
    }
    names_[0] = IntegerToText(count);
    file.Seek(mark);
  } catch (const std::exception&) {
    count = 0;
  }
}

void KeyedTextReader::GetVariableValue(std::string_view key, int32_t& lastIndex, std::string& value,
                                       std::string& message) const {
  try {
    const int32_t count = names_.empty() ? 0 : TextToLong(names_[0], false);
    int32_t first = lastIndex + 1;
    if (first > count || first < 1) first = 1;
    lastIndex = 0;
    const std::string wanted = UpperCase1252(key);
    auto search = [&](int32_t from) -> int32_t {
      for (int32_t i = from; i <= count; ++i) {
        if (names_.at(static_cast<size_t>(i)) == wanted) return i;
      }
      return 0;
    };
    int32_t found = search(first);
    if (found == 0 && first > 1) found = search(1);
    if (found > 0) {
      lastIndex = found;
      value = TrimSpaces(values_.at(static_cast<size_t>(found)));
      return;
    }
    message = "Can't find variable name " + std::string(key);
  } catch (const std::exception&) {
    lastIndex = 0;
    message = "Finding " + std::string(key);
  }
}

int16_t KeyedTextReader::GetVariableCount() const {
  if (names_.empty()) return 0;
  return TextToInteger(names_[0], false);
}

void KeyedTextReader::LoadVariableTable(int32_t count, const std::vector<std::string>& names,
                                        const std::vector<std::string>& values) {
  try {
    GrowVariableTable(0);
    if (count > 25) GrowVariableTable(count);
    for (int32_t i = 1; i <= count; ++i) {
      names_.at(static_cast<size_t>(i)) = UpperCase1252(names.at(static_cast<size_t>(i)));
      values_.at(static_cast<size_t>(i)) = values.at(static_cast<size_t>(i));
    }
    names_[0] = IntegerToText(count);
  } catch (const std::exception&) {
    // A short caller array loads what it holds.
  }
}

void KeyedTextReader::GetVariableTable(std::vector<std::string>& names, std::vector<std::string>& values) const {
  const int32_t n = GetVariableCount();
  if (static_cast<int32_t>(names.size()) - 1 < n) names.assign(static_cast<size_t>(n) + 1, std::string());
  if (static_cast<int32_t>(values.size()) - 1 < n) values.assign(static_cast<size_t>(n) + 1, std::string());
  for (int32_t i = 1; i <= n && i < static_cast<int32_t>(names_.size()); ++i) {
    names[static_cast<size_t>(i)] = names_[static_cast<size_t>(i)];
    values[static_cast<size_t>(i)] = values_[static_cast<size_t>(i)];
  }
}

}  // namespace korvi
