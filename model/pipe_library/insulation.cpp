#include "model/pipe_library/insulation.h"

#include "common/text/number_conversion.h"
#include "common/files/record_cursor.h"

namespace korvi {

std::string CInsulation::BuildData() {
  return Name + "," + IntegerToText(version_) + "," + BuildBlock();
}

void CInsulation::CopyMeFrom(const CInsulation& other) {
  Name = other.Name;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
}

void CInsulation::ParseInsulationData(std::string_view line) {
  RecordCursor cursor(line);
  cursor.Text();  // name
  version_ = cursor.Integer();
  ParseBlockReplacing(cursor);
}

std::string InsulationLineName(std::string_view line) { return RecordField(line, 1); }

}  // namespace korvi
