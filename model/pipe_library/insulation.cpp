#include "model/pipe_library/insulation.h"

#include "common/files/record_cursor.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

//! Where the name field of an insulation line ends: \p nameEnd is the index
//! of the comma after the name (npos when the line holds only the name).
//! A name between double quotes (files written by hand or by other tools)
//! may hold commas; it ends at the closing quote.
std::string SplitName(std::string_view line, size_t& nameEnd) {
  const size_t first = line.find_first_not_of(' ');
  if (first != std::string_view::npos && line[first] == '"') {
    const size_t close = line.find('"', first + 1);
    const std::string_view name =
        line.substr(first + 1, close == std::string_view::npos ? std::string_view::npos : close - first - 1);
    nameEnd = close == std::string_view::npos ? std::string_view::npos : line.find(',', close);
    return TrimSpaces(name);
  }
  nameEnd = line.find(',');
  return DecodeFieldCommas(TrimSpaces(line.substr(0, nameEnd)), true);
}

}  // namespace

std::string CInsulation::BuildData() {
  return EncodeFieldCommas(Name, "", true) + "," + IntegerToText(version_) + "," + BuildBlock();
}

void CInsulation::CopyMeFrom(const CInsulation& other) {
  Name = other.Name;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
}

void CInsulation::ParseInsulationData(std::string_view line) {
  RecordCursor cursor(line);
  size_t nameEnd = 0;
  SplitName(line, nameEnd);  // the name is read and ignored
  cursor.SetPosition(nameEnd == std::string_view::npos ? static_cast<int32_t>(line.size()) + 1
                                                       : static_cast<int32_t>(nameEnd) + 2);
  version_ = cursor.Integer();
  ParseBlockReplacing(cursor);
}

std::string InsulationLineName(std::string_view line) {
  size_t nameEnd = 0;
  return SplitName(line, nameEnd);
}

std::string InsulationLineRest(std::string_view line) {
  size_t nameEnd = 0;
  SplitName(line, nameEnd);
  return nameEnd == std::string_view::npos ? std::string() : std::string(line.substr(nameEnd));
}

}  // namespace korvi
