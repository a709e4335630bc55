#include "model/junctions/spreadsheet_import.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "platform/message_service.h"
#include "platform/services.h"
#include "platform/workbook.h"

namespace korvi {

namespace {

// Columns of the sheet.
constexpr int32_t kColApply = 2, kColObjectType = 3, kColObjectId = 4, kColParameter = 5, kColChangeCode = 6,
                  kColValue = 7;
constexpr int32_t kFormatFailure = 6;

// ------------------------------------------------------------ reading cells

// The cell as the sheet shows it (numbers in general format).
std::string CellText(const WorkbookCell& cell) {
  switch (cell.kind) {
    case WorkbookCell::Kind::Number: return DoubleToText(cell.number);
    case WorkbookCell::Kind::Boolean: return cell.number != 0.0 ? "TRUE" : "FALSE";
    case WorkbookCell::Kind::Text:
    case WorkbookCell::Kind::Error: return cell.text;
    case WorkbookCell::Kind::Empty: break;
  }
  return {};
}

// The number a cell holds: an empty cell (or a blank text) is 0, a boolean
// -1 or 0, a text its number written with "." (whatever the region); an
// error value or other text has none.
bool CellNumber(const WorkbookCell& cell, double& value) {
  switch (cell.kind) {
    case WorkbookCell::Kind::Empty: value = 0.0; return true;
    case WorkbookCell::Kind::Number: value = cell.number; return std::isfinite(value);
    case WorkbookCell::Kind::Boolean: value = cell.number != 0.0 ? -1.0 : 0.0; return true;
    case WorkbookCell::Kind::Error: return false;
    case WorkbookCell::Kind::Text: break;
  }
  const std::string t = TrimSpaces(cell.text);
  if (t.empty()) {
    value = 0.0;
    return true;
  }
  const std::string upper = UpperCase1252(t);
  if (upper == "TRUE" || upper == "FALSE") {
    value = upper == "TRUE" ? -1.0 : 0.0;
    return true;
  }
  const char* b = t.data();
  const char* e = b + t.size();
  if (*b == '+') ++b;
  const auto r = std::from_chars(b, e, value);
  return r.ec == std::errc() && r.ptr == e && std::isfinite(value);
}

// Whole numbers are rounded half to even, as the conversion of a cell value
// to an integer does; a value outside the integer's range cannot be read.
bool ReadLong(const WorkbookCell& cell, int32_t& out) {
  double v = 0;
  if (!CellNumber(cell, v)) return false;
  v = RoundHalfToEven(v);
  if (v < -2147483648.0 || v > 2147483647.0) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool ReadInteger(const WorkbookCell& cell, int16_t& out) {
  double v = 0;
  if (!CellNumber(cell, v)) return false;
  v = RoundHalfToEven(v);
  if (v < -32768.0 || v > 32767.0) return false;
  out = static_cast<int16_t>(v);
  return true;
}

bool ReadSingle(const WorkbookCell& cell, float& out) {
  double v = 0;
  if (!CellNumber(cell, v) || std::fabs(v) > FLT_MAX) return false;
  out = static_cast<float>(v);
  return true;
}

bool ReadText(const WorkbookCell& cell, std::string& out) {
  switch (cell.kind) {
    case WorkbookCell::Kind::Error: return false;
    // A number given for a text parameter reads as its plain digits.
    case WorkbookCell::Kind::Number: out = ShortestNumberText(cell.number, DoubleSignificantDigits, "."); return true;
    default: out = CellText(cell); return true;
  }
}

// The kinds of change value by object type and parameter id.
enum class ValueKind { Real, Integer, Text };

ValueKind ValueKindOf(int32_t objectType, int32_t parameterId) {
  if (objectType == 1) return parameterId == 4 || parameterId == 5 || parameterId == 1602 ? ValueKind::Integer
                                                                                           : ValueKind::Real;
  if (parameterId == 4 || parameterId == 5 || parameterId == 12) return ValueKind::Integer;
  if (parameterId == 11 || parameterId == 13) return ValueKind::Text;
  return ValueKind::Real;
}

// ------------------------------------------------------------ one row

struct RowValues {
  int32_t objectType = 0;
  int16_t objectNumber = 0;
  int32_t parameterId = 0;
  int32_t changeCode = 0;
  float realValue = 0.0f;
  int16_t integerValue = 0;
  std::string textValue;
  std::string valueText;  // the value as the log shows it
  int32_t failure = 0;
  std::string cellDetail;  // which cell could not be read, with its text
};

// Reads columns D to G of an object row, stopping at the first cell that
// cannot be read.
void ReadObjectCells(const Worksheet& sheet, int32_t r, RowValues& row) {
  auto fail = [&](const char* what, int32_t col) {
    row.failure = kFormatFailure;
    row.cellDetail = std::string(what) + CellText(sheet.Cell(r, col));
  };
  if (!ReadInteger(sheet.Cell(r, kColObjectId), row.objectNumber)) return fail("Object ID = ", kColObjectId);
  if (!ReadLong(sheet.Cell(r, kColParameter), row.parameterId)) return fail("Parameter ID = ", kColParameter);
  if (!ReadLong(sheet.Cell(r, kColChangeCode), row.changeCode)) return fail("Change Code = ", kColChangeCode);
  const WorkbookCell& value = sheet.Cell(r, kColValue);
  switch (ValueKindOf(row.objectType, row.parameterId)) {
    case ValueKind::Integer:
      if (!ReadInteger(value, row.integerValue)) return fail("Change Value = ", kColValue);
      row.valueText = IntegerToText(row.integerValue);
      break;
    case ValueKind::Text:
      if (!ReadText(value, row.textValue)) return fail("Change Value = ", kColValue);
      row.valueText = row.textValue;
      break;
    case ValueKind::Real:
      if (!ReadSingle(value, row.realValue)) return fail("Change Value = ", kColValue);
      row.valueText = SingleToText(row.realValue);
      break;
  }
}

std::string ErrorLine(int32_t r, const RowValues& row) {
  const std::string id = IntegerToText(row.objectNumber);
  const std::string param = IntegerToText(row.parameterId);
  std::string detail;
  switch (row.failure) {
    case 1: detail = ", ObjectID = " + id; break;
    case 3: detail = ",  ObjectID=" + id + ", ParamID=" + param + ", parameter not appropriate with current settings."; break;
    case 4: detail = ", ObjectID=" + id + ", ParamID=" + param + ", parameter out of range or not valid."; break;
    case 5:
      detail = ", ObjectID=" + id + ", ChangeCode=" + IntegerToText(row.changeCode) + ", type not appropriate or supported.";
      break;
    case kFormatFailure: detail = ", " + row.cellDetail; break;
    default: detail = ", ObjectID=" + id + ", ParamID=" + param; break;
  }
  return "Row = " + IntegerToText(r) + ":  " + GetChangeErrorText(row.failure) + detail;
}

bool IsSizeParameter(int32_t parameterId) { return parameterId >= 11 && parameterId <= 19 && parameterId != 14; }

}  // namespace

// ================================================================ log texts

std::string DescribeChangeAction(int32_t changeCode, const std::string& valueText) {
  const bool has = !valueText.empty();
  switch (changeCode) {
    case 1:
    case 11: return has ? "set equal to " + valueText : "set equal to";
    case 2:
    case 12: return has ? "added " + valueText + " to original value" : "added to original value";
    case 3: return has ? "changed by " + valueText + " percent" : "changed by percent";
    case 21: return has ? "set equal to '" + valueText + "'" : "set equal to";
    case 22: return has ? "added '" + valueText + "'" : "added";
    case 23: return has ? "deleted '" + valueText + "'" : "deleted";
    default: return {};
  }
}

std::string GetChangeParameterName(int32_t objectType, int32_t parameterId) {
  if (objectType == 2) {
    switch (parameterId) {
      case 1: return "Design Factor for Losses";
      case 2: return "Design Factor for Heat Transfer";
      case 3: return "Design Factor";
      case 4: return "Special Conditions";
      case 5: return "Optimization Setting";
      case 6: return "Scaling Factor";
      case 10: return "Length";
      case 11:
      case 12: return "Nominal Size";
      case 13: return "Nominal Material Type";
      case 15: return "Pipe ID";
      // The pipe's change routine sets the duct width with 16 and the height with 17.
      case 16: return "Duct Width";
      case 17: return "Duct Height";
      case 18: return "Flow Area";
      case 19: return "Wetted Perimiter";
      case 20: return "Fixed K loss";
      case 30: return "Roughness value";
      default: return {};
    }
  }
  if (objectType != 1) return {};
  switch (parameterId) {
    case 1: return "Inlet Elevation";
    case 2: return "Outlet Elevation";
    case 3: return "Design Factor";
    case 4: return "Special Conditions";
    case 5: return "Optimization Setting";
    case 100: return "Imposed Flow";
    case 101: return "Imposed Flow Temperature";
    case 200: return "Pressure";
    case 201:
    case 401: return "Temperature";
    case 300: return "Flow Setting";
    case 301: return "Flow Temperature";
    case 400: return "Pressure Setting";
    case 500:
    case 600:
    case 800:
    case 1000:
    case 1200:
    case 1300:
    case 1400:
    case 1500:
    case 1600:
    case 2000:
    case 2100: return "Loss Value";
    case 801: return "CdA";
    case 802:
    case 2700: return "Open Percentage";
    case 803:
    case 2102: return "Back Pressure";
    case 804: return "Back Temperature";
    case 900: return "Control Setting";
    case 901: return "Full Open Loss";
    case 1501: return "Heat Rate";
    case 1502: return "Controlled Temperature";
    case 1503: return "Secondary Flow";
    case 1504: return "Secondary Temperature";
    case 1505: return "Secondary Specific Heat";
    case 1506: return "Secondary Convection Coefficient";
    case 1507: return "Secondary Area";
    case 1508: return "Heat Transfer Design Factor";
    case 1601: return "Flow Area";
    case 1602: return "Number of Holes";
    case 1603: return "Exit Pressure";
    case 1604: return "Exit Temperature";
    case 1700: return "Speed";
    case 1701: return "Fixed Flow";
    case 1702: return "Control Point";
    case 2101: return "Cracking Pressure";
    default: return {};
  }
}

std::string GetChangeErrorText(int32_t failureCode) {
  switch (failureCode) {
    case 1: return "Object not found";
    case 2: return "Invalid parameter ID";
    case 3: return "Parameter conflict";
    case 4: return "Invalid parameter value";
    case 5: return "Invalid change type";
    case 6: return "Problem with data formating in Excel";
    case 7: return "Parameter is not currently set in the model and/or has no units";
    default: return "Other error #" + IntegerToText(failureCode);
  }
}

// ================================================================ applying the sheet

std::vector<std::string> ChangeImportLog::LogLines() const {
  std::vector<std::string> lines;
  if (!Errors.empty()) {
    lines.push_back("The following " + IntegerToText(static_cast<long long>(Errors.size())) +
                    " ERROR(S) occurred processing the changes.");
    lines.push_back(" ");
    lines.insert(lines.end(), Errors.begin(), Errors.end());
  }
  if (!lines.empty()) {
    lines.push_back(" ");
    lines.push_back(std::string(50, '='));
    lines.push_back(" ");
  }
  lines.push_back(Changes.size() <= 1
                      ? std::string("The following change was made.")
                      : "The following " + IntegerToText(static_cast<long long>(Changes.size())) + " changes were made.");
  lines.push_back(" ");
  if (Changes.empty()) lines.push_back("***** NONE *****");
  lines.insert(lines.end(), Changes.begin(), Changes.end());
  return lines;
}

ChangeImportLog ApplyChangeSheet(const Worksheet& sheet, ModelChangeTarget& target, const ChangeImportStatus& status) {
  auto say = [&status](const std::string& text) {
    if (status) status(text);
  };
  ChangeImportLog log;
  for (int32_t r = 2;; ++r) {
    say("Processing Row #" + IntegerToText(r));
    // Every row starts from cleared values: nothing is taken from the row before.
    RowValues row;
    const std::string flag = CellText(sheet.Cell(r, kColApply));
    const std::string upperFlag = UpperCase1252(flag);
    const bool applied = !TrimSpaces(flag).empty() && upperFlag != "N" && upperFlag != "NO";
    if (!applied) {
      if (TrimSpaces(CellText(sheet.Cell(r, kColObjectType))).empty()) break;
      continue;
    }
    if (!ReadLong(sheet.Cell(r, kColObjectType), row.objectType)) {
      row.failure = kFormatFailure;
      row.cellDetail = "Object Type = " + CellText(sheet.Cell(r, kColObjectType));
      row.objectType = 0;
    }
    if (row.objectType == 1 || row.objectType == 2) {
      ReadObjectCells(sheet, r, row);
    } else if (row.failure == 0) {
      if (row.objectType != 0)
        log.Errors.push_back("Row = " + IntegerToText(r) +
                             ":  Object type is invalid, ObjType = " + IntegerToText(row.objectType));
      break;
    }
    if (row.failure == 0) {
      log.ModelTouched = true;
      try {
        row.failure = target.ApplyChangeToObject(row.objectType, row.objectNumber, row.parameterId, row.changeCode,
                                                 row.realValue, row.integerValue, row.textValue);
      } catch (const std::exception& e) {
        // One row that cannot be applied does not stop the others.
        log.Errors.push_back("Row = " + IntegerToText(r) + ":  " + e.what() + ", ObjectID=" +
                             IntegerToText(row.objectNumber) + ", ParamID=" + IntegerToText(row.parameterId));
        continue;
      }
      if (row.failure == 0) {
        log.Changes.push_back(std::string(row.objectType == 1 ? "Junction " : "Pipe ") +
                              target.NumberAndName(row.objectType, row.objectNumber) + " " +
                              GetChangeParameterName(row.objectType, row.parameterId) + " " +
                              DescribeChangeAction(row.changeCode, row.valueText));
        if (row.objectType == 2 && IsSizeParameter(row.parameterId)) log.PipesToUpdate.push_back(row.objectNumber);
      }
    }
    if (row.failure != 0) log.Errors.push_back(ErrorLine(r, row));
  }

  if (!log.PipesToUpdate.empty()) {
    say("Updating the Pipes That Have Changes.");
    bool headed = false;
    for (int16_t pipe : log.PipesToUpdate) {
      std::string error;
      if (target.UpdatePipeSize(pipe, error)) continue;
      if (!headed) {
        if (!log.Errors.empty()) log.Errors.push_back("");
        log.Errors.push_back("The following pipes had errors setting the Material, Size and Type");
        headed = true;
      }
      log.Errors.push_back(error + "'. Open the Pipe Specifications Window and correct the settings.");
    }
  }
  say("Done with Excel Changes.");
  return log;
}

// ================================================================ the command

std::optional<ChangeImportLog> ImportChangesFromWorkbook(const std::string& path, ChangeImportHost& host,
                                                         ModelChangeTarget& target) {
  const std::string scenarioText = "Scenario: " + host.CurrentScenarioPath();
  host.SetBusy(true);
  auto refuse = [&](const std::string& text) {
    host.SetStatusText(scenarioText);
    host.SetBusy(false);
    host.Messages().Beep();
    host.Messages().Box(text, msg::Exclamation, host.ApplicationTitle());
    return std::nullopt;
  };
  const std::string missingSheet = std::string("The file you selected does not contain a sheet named '") +
                                   kChangeSheetName + "'. Please select another file.";
  std::optional<Worksheet> sheet;
  try {
    host.SetStatusText("Opening the Excel File.");
    host.SetStatusText("Opening the Excel File...");
    const Workbook book = Workbook::Open(path);
    host.SetStatusText(std::string("Opening the Excel File (finding ") + kChangeSheetName + " sheet).");
    sheet = book.ReadSheet(kChangeSheetName);
  } catch (const WorkbookError& e) {
    // Say what is wrong with the file itself.
    return refuse(std::string(e.what()) + " Please select another file.");
  }
  if (!sheet) return refuse(missingSheet);

  ChangeImportLog log = ApplyChangeSheet(*sheet, target, [&host](const std::string& t) { host.SetStatusText(t); });
  if (log.ModelTouched) host.MarkModelChanged();
  host.ShowChangeLog(log.LogLines());
  host.RefreshAfterImport();
  host.SetBusy(false);
  host.SetStatusText(scenarioText);
  return log;
}

std::optional<ChangeImportLog> ImportChangesFromExcel(ChangeImportHost& host, ModelChangeTarget& target) {
  FileRequest request;
  request.title = "Excel Object Changes";
  request.filter = "MS Excel (*.xlsx)|*.xlsx|All (*.*)|*.*";
  request.filterIndex = 1;
  request.defaultExt = ".xlsx";
  request.fileName = "*.xlsx";
  request.flags = fileflags::OverwritePrompt | fileflags::HideReadOnly | fileflags::PathMustExist;
  const auto choice = host.Dialogs().Open(request);
  if (!choice) return std::nullopt;
  return ImportChangesFromWorkbook(choice->path, host, target);
}

}  // namespace korvi
