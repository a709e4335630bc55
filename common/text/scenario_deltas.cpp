#include "common/text/scenario_deltas.h"

#include <vector>

#include "common/files/field_reader.h"
#include "common/text/number_conversion.h"

namespace korvi {

namespace {

constexpr std::string_view kDeleteMark = "%DEL%";
constexpr std::string_view kAllMark = "%ALL%";

bool IsRebuild(int16_t action) {
  return action == scenario_action::Rebuild || action == scenario_action::RebuildWithOrigin;
}
bool IsDelta(int16_t action) {
  return action == scenario_action::BuildDelta || action == scenario_action::CompareDelta;
}

// A value of zero or more "+" followed by "-": the stored form of an own
// value in a dash-marked field gets one more "+".
bool IsEscapedDashForm(std::string_view value) {
  std::size_t i = 0;
  while (i < value.size() && value[i] == '+') ++i;
  return i < value.size() && value[i] == '-';
}

struct Cell {
  std::string text;
  int16_t status = 0;
};

Cell ReadCell(std::string_view line, int32_t& position, int32_t sepType) {
  Cell c;
  GetNextField(line, position, sepType, c.text, c.status, true);
  return c;
}

void RecordOrigin(int16_t action, DataOriginSink* origins, int16_t objectKind, int16_t slot,
                  const std::string& scenarioName) {
  if (action == scenario_action::RebuildWithOrigin && origins != nullptr)
    origins->SetDataOrigin(objectKind, slot, scenarioName);
}

}  // namespace

void AppendScenarioField(int16_t action, std::string& line, const std::string& currentValue,
                         const std::string& parentValue, int32_t& kind, int32_t& changeFlag,
                         int16_t currentStatus, int16_t parentStatus, int16_t fieldMode) {
  if (IsRebuild(action)) {
    if (currentStatus == FieldStatus::Read) {
      if (fieldMode == field_mode::DashWhenEqual && !currentValue.empty() && currentValue[0] == '-') {
        line += ',' + parentValue;
        kind = kFieldKindParent;
      } else if (fieldMode == field_mode::DashWhenEqual && !currentValue.empty() && currentValue[0] == '+' &&
                 IsEscapedDashForm(currentValue)) {
        line += ',' + currentValue.substr(1);
        kind = kFieldKindOwn;
      } else {
        line += ',' + currentValue;
        kind = kFieldKindOwn;
      }
    } else if (currentStatus <= 0 || parentStatus <= 0) {
      line += ',' + parentValue;
      kind = kFieldKindParent;
    }
  } else if (IsDelta(action)) {
    if (currentValue != parentValue) {
      // An own value in a dash-marked field must not read back as a mark.
      const bool escape = fieldMode == field_mode::DashWhenEqual && IsEscapedDashForm(currentValue);
      line += ',' + (escape ? "+" + currentValue : currentValue);
      kind = kFieldKindOwn;
    } else if (fieldMode == field_mode::DashWhenEqual) {
      line += ",-" + currentValue;
      kind = kFieldKindParent;
    } else if (fieldMode == field_mode::AlwaysWritten) {
      line += ',' + currentValue;
      kind = kFieldKindOwn;
    } else {
      line += ',';
      kind = kFieldKindParent;
    }
  } else {
    return;
  }
  if (kind == kFieldKindOwn) changeFlag = 1;
}

bool ScenarioTablesDiffer(int16_t columns, int16_t currentRows, int32_t currentPos, std::string_view currentLine,
                          int16_t parentRows, int32_t parentPos, std::string_view parentLine, int32_t sepType) {
  if (currentRows != parentRows || parentLine.empty()) return true;
  for (int r = 1; r <= currentRows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      Cell a = ReadCell(currentLine, currentPos, sepType);
      Cell b = ReadCell(parentLine, parentPos, sepType);
      if (a.text != b.text) return true;
    }
  }
  return false;
}

void PrepareScenarioTableCounts(int16_t action, int16_t columns, int16_t& currentCount, int32_t currentPos,
                                std::string_view currentLine, int16_t& parentCount, int32_t parentPos,
                                std::string_view parentLine, int32_t sepType, const std::string& currentCountText,
                                const std::string& parentCountText, bool useParentCount, int16_t& fieldMode,
                                int16_t extraRows) {
  currentCount = TextToInteger(useParentCount ? parentCountText : currentCountText);
  parentCount = TextToInteger(parentCountText);
  fieldMode = field_mode::DashWhenEqual;
  if (IsDelta(action)) {
    const bool differ = ScenarioTablesDiffer(columns, static_cast<int16_t>(currentCount + extraRows), currentPos,
                                             currentLine, static_cast<int16_t>(parentCount + extraRows), parentPos,
                                             parentLine, sepType);
    if (differ) {
      fieldMode = field_mode::AlwaysWritten;
    } else if (action == scenario_action::CompareDelta) {
      fieldMode = field_mode::EmptyWhenEqual;
    }
  } else if (IsRebuild(action)) {
    if (currentCountText.size() >= 2 && currentCountText.compare(0, 2, "-0") == 0)
      currentCount = kSameAsParentTableCount;
  }
}

void AppendScenarioTableFields(int16_t action, int16_t objectKind, int16_t slot, int16_t columns, std::string& line,
                               int16_t currentRows, int32_t& currentPos, std::string_view currentLine,
                               int16_t parentRows, int32_t& parentPos, std::string_view parentLine, int32_t sepType,
                               int32_t& changeFlag, const std::string& scenarioName, int16_t fieldMode,
                               bool skipWriting, int16_t parentColumns, DataOriginSink* origins) {
  const int pc = parentColumns < 0 ? columns : parentColumns;
  const bool shapesDiffer = currentRows != parentRows || pc != columns;
  if (shapesDiffer && currentRows >= 0) {
    for (int r = 1; r <= currentRows; ++r) {
      for (int c = 1; c <= columns; ++c) {
        Cell cell = ReadCell(currentLine, currentPos, sepType);
        if (!skipWriting) line += ',' + cell.text;
      }
    }
    for (int i = 0; i < parentRows * pc; ++i) ReadCell(parentLine, parentPos, sepType);
    RecordOrigin(action, origins, objectKind, slot, scenarioName);
    changeFlag = 1;
    return;
  }
  if (shapesDiffer) {
    for (int i = 0; i < parentRows * pc; ++i) {
      Cell cell = ReadCell(parentLine, parentPos, sepType);
      if (skipWriting) continue;
      int32_t kind = 0;
      int32_t localFlag = 0;
      AppendScenarioField(action, line, std::string(), cell.text, kind, localFlag, FieldStatus::Empty, cell.status,
                          field_mode::EmptyWhenEqual);
    }
    if (currentRows <= -9990) return;
    for (int i = 0; i < -currentRows * columns; ++i) ReadCell(currentLine, currentPos, sepType);
    return;
  }
  const int16_t cellMode = fieldMode == field_mode::AlwaysWritten ? field_mode::AlwaysWritten : field_mode::EmptyWhenEqual;
  for (int r = 1; r <= currentRows; ++r) {
    for (int c = 1; c <= columns; ++c) {
      Cell a = ReadCell(currentLine, currentPos, sepType);
      Cell b = ReadCell(parentLine, parentPos, sepType);
      if (skipWriting) continue;
      int32_t kind = 0;
      int32_t localFlag = 0;
      AppendScenarioField(action, line, a.text, b.text, kind, localFlag, a.status, b.status, cellMode);
      if (kind == kFieldKindOwn) {
        RecordOrigin(action, origins, objectKind, slot, scenarioName);
        changeFlag = 1;
      }
    }
  }
}

namespace {

struct KeyedTable {
  bool countRead = false;
  Cell name{"None", 1};
  std::vector<std::vector<std::string>> rows;
};

KeyedTable ReadKeyedTable(std::string_view line, int32_t& position, int32_t sepType, bool nameField, int16_t columns,
                          float dataVersion) {
  KeyedTable t;
  if (dataVersion < 2.0f) return t;
  Cell count = ReadCell(line, position, sepType);
  t.countRead = count.status == FieldStatus::Read;
  const int rows = t.countRead ? TextToInteger(count.text) : 0;
  if (nameField) t.name = ReadCell(line, position, sepType);
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < columns; ++c) row.push_back(ReadCell(line, position, sepType).text);
    t.rows.push_back(std::move(row));
  }
  return t;
}

const std::string& Key(const std::vector<std::string>& row) {
  static const std::string empty;
  return row.empty() ? empty : row.front();
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool IsSingleAllRow(const KeyedTable& t) { return t.rows.size() == 1 && Key(t.rows[0]) == kAllMark; }

}  // namespace

void MergeScenarioTableRows(int16_t action, int16_t /*objectKind*/, bool removalMarks, bool nameField, int16_t columns,
                            std::string& line, int32_t& currentPos, std::string_view currentLine, int32_t& parentPos,
                            std::string_view parentLine, int32_t sepType, int32_t& changeFlag,
                            const std::string& /*scenarioName*/, float currentDataVersion, float parentDataVersion) {
  KeyedTable cur = ReadKeyedTable(currentLine, currentPos, sepType, nameField, columns, currentDataVersion);
  KeyedTable par = ReadKeyedTable(parentLine, parentPos, sepType, nameField, columns, parentDataVersion);
  if (!cur.countRead && !par.countRead) return;
  if (!IsRebuild(action) && !IsDelta(action)) return;

  std::string nameText;
  std::vector<std::vector<std::string>> result;
  if (IsRebuild(action)) {
    if (nameField) {
      int32_t kind = 0;
      int32_t localFlag = 0;
      AppendScenarioField(action, nameText, cur.name.text, par.name.text, kind, localFlag, cur.name.status,
                          par.name.status, field_mode::EmptyWhenEqual);
    }
    for (const auto& row : cur.rows)
      if (!(removalMarks && StartsWith(Key(row), kDeleteMark))) result.push_back(row);
    for (const auto& prow : par.rows) {
      bool dropped = false;
      for (const auto& row : cur.rows) {
        if (removalMarks ? Key(row) == std::string(kDeleteMark) + Key(prow) : Key(row) == Key(prow)) {
          dropped = true;
          break;
        }
      }
      if (!dropped) result.push_back(prow);
    }
    if (IsSingleAllRow(cur)) result.assign(1, cur.rows[0]);
  } else {
    if (nameField) {
      int32_t kind = 0;
      AppendScenarioField(action, nameText, cur.name.text, par.name.text, kind, changeFlag, cur.name.status,
                          par.name.status, field_mode::EmptyWhenEqual);
    }
    for (const auto& row : cur.rows) {
      bool leftOut = false;
      for (const auto& prow : par.rows) {
        if (Key(prow) != Key(row)) continue;
        leftOut = removalMarks || row == prow;
        break;
      }
      if (!leftOut) {
        result.push_back(row);
        changeFlag = 1;
      }
    }
    if (removalMarks) {
      for (const auto& prow : par.rows) {
        bool kept = false;
        for (const auto& row : cur.rows) kept = kept || Key(row) == Key(prow);
        if (kept) continue;
        std::vector<std::string> removal = prow;
        if (removal.empty()) removal.emplace_back();
        removal[0] = std::string(kDeleteMark) + Key(prow);
        result.push_back(std::move(removal));
        changeFlag = 1;
      }
    }
    if (IsSingleAllRow(cur) && !(IsSingleAllRow(par) && par.rows[0] == cur.rows[0])) {
      result.assign(1, cur.rows[0]);
      changeFlag = 1;
    }
  }
  line += ',' + IntegerToText(static_cast<long long>(result.size()));
  line += nameText;
  for (const auto& row : result)
    for (const auto& cell : row) line += ',' + cell;
}

}  // namespace korvi
