#include "scenarios/raw_data_lines.h"

#include <algorithm>
#include <cstdlib>

#include "common/files/field_reader.h"
#include "common/text/number_conversion.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace {

struct Read {
  std::string text;
  int16_t status = FieldStatus::OutOfText;
};

Read Next(const std::string& line, int32_t& pos, int32_t sepType) {
  Read r;
  GetNextField(line, pos, sepType, r.text, r.status, true);
  if (r.status == FieldStatus::Error) r.status = FieldStatus::OutOfText;
  return r;
}

// Object code of data set cells: no origin marks.
constexpr int16_t kDataSetObject = 6;

}  // namespace

std::string BuildRawDataScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                     int32_t& parentPos, const std::string& parentString, int32_t sepType,
                                     int32_t& rawDataOrigin, int32_t& overallDataSource,
                                     const std::string& scenarioName) {
  std::string out;
  int32_t flag = 2;
  int32_t kind = 0;
  // 1. The key.
  const Read sKey = Next(scenarioString, iPos, sepType);
  const Read pKey = Next(parentString, parentPos, sepType);
  AppendScenarioField(actionType, out, sKey.text, pKey.text, kind, flag, sKey.status, pKey.status,
                      field_mode::EmptyWhenEqual);
  // 2. Number of Y columns: a table of one column and H + 1 rows.
  const Read sNy = Next(scenarioString, iPos, sepType);
  const Read pNy = Next(parentString, parentPos, sepType);
  int16_t h = 0, l = 0, mode = 0;
  PrepareScenarioTableCounts(actionType, 1, h, iPos, scenarioString, l, parentPos, parentString, sepType, sNy.text,
                             pNy.text, sNy.status != FieldStatus::Read, mode, 1);
  AppendScenarioField(actionType, out, sNy.text, pNy.text, kind, flag, sNy.status, pNy.status, mode);
  // 3. Number of points: a table of |H| + 1 columns.
  const Read sNp = Next(scenarioString, iPos, sepType);
  const Read pNp = Next(parentString, parentPos, sepType);
  int16_t h2 = 0, l2 = 0, k = 0;
  PrepareScenarioTableCounts(actionType, static_cast<int16_t>(std::abs(h) + 1), h2, iPos, scenarioString, l2,
                             parentPos, parentString, sepType, sNp.text, pNp.text, sNp.status != FieldStatus::Read, k,
                             1);
  const bool empty = actionType == scenario_action::CompareDelta && TextToSingle(sNp.text) == 0.0f &&
                     TextToSingle(pNp.text) == 0.0f;
  AppendScenarioField(actionType, out, sNp.text, pNp.text, kind, flag, sNp.status, pNp.status, k);
  // 4. A "-n" column count that no longer matches the parent's is written
  //    as its value.
  if (flag == 1 && h > -9999 && h < 0 && std::abs(h) != l) {
    const std::size_t c2 = out.find(',', out.find(',', 1) + 1);
    const std::size_t c3 = c2 == std::string::npos ? std::string::npos : out.find(',', c2 + 1);
    if (c2 != std::string::npos && c3 != std::string::npos)
      out = out.substr(0, c2 + 1) + std::to_string(std::abs(h)) + out.substr(c3);
  }
  // 5. The units table and the points table.
  int16_t uRows = 0, pCols = 0;
  if (h >= 0) {
    uRows = static_cast<int16_t>(h + 1);
    pCols = static_cast<int16_t>(h + 1);
  } else if (h2 > 0) {
    uRows = static_cast<int16_t>(-h + 1);
    pCols = static_cast<int16_t>(-h + 1);
  } else {
    uRows = static_cast<int16_t>(h - 1);
    pCols = static_cast<int16_t>(l + 1);
  }
  AppendScenarioTableFields(actionType, kDataSetObject, 0, 1, out, uRows, iPos, scenarioString,
                            static_cast<int16_t>(l + 1), parentPos, parentString, sepType, flag, scenarioName, k,
                            false, 1, nullptr);
  AppendScenarioTableFields(actionType, kDataSetObject, 0, pCols, out, h2, iPos, scenarioString, l2, parentPos,
                            parentString, sepType, flag, scenarioName, k, false, static_cast<int16_t>(l + 1),
                            nullptr);
  rawDataOrigin = flag == 1 ? 1 : 2;
  // 6. Two empty data sets compare equal: every field empty.
  if (empty) {
    out = std::string(static_cast<std::size_t>(std::count(out.begin(), out.end(), ',')), ',');
    rawDataOrigin = 2;
  }
  if (rawDataOrigin == 1) overallDataSource = 1;
  return out;
}

std::string CScenarioManager::BuildRawDataScenarioData(int16_t actionType, int32_t& iPos,
                                                       const std::string& scenarioString, int32_t& parentPos,
                                                       const std::string& parentString, int32_t sepType,
                                                       int32_t& rawDataOrigin, int32_t& overallDataSource,
                                                       const std::string& scenarioName) const {
  return korvi::BuildRawDataScenarioData(actionType, iPos, scenarioString, parentPos, parentString, sepType,
                                         rawDataOrigin, overallDataSource, scenarioName);
}

}  // namespace korvi
