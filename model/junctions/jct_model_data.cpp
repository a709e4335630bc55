// The Model Data tables of junctions: one table per junction type, one row
// per junction, a column group per chosen parameter.  The column lists live
// in the template junction's type objects; the common parameters (ids 2 to
// 14 and 101) are headed and filled here, every other id by the type object.

#include <vector>

#include "common/support/app_context.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/number_format.h"
#include "common/text/numeric_utils.h"
#include "common/files/field_reader.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_model_data.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi {

namespace {

// Alignments of the data cells: values right, texts left, states centred.
constexpr int kValue = gridalign::RightBottom;
constexpr int kText = gridalign::LeftBottom;
constexpr int kState = gridalign::CenterBottom;

struct HeaderCell {
  const char* text;
  int align;
};

// The header cells of a common parameter; empty for any other id.
std::vector<HeaderCell> CommonHeader(int16_t id) {
  switch (id) {
    case 2: return {{"Name", kText}};
    case 9: return {{"Object\r\nDefined", kState}};
    case 5: return {{"Elevation", kValue}, {"Elevation\r\nUnits", kText}};
    case 14: return {{"Design\r\nFactor", kValue}};
    case 6: return {{"Initial Pressure", kValue}, {"Initial Pressure\r\nUnits", kText}};
    case 7: return {{"Initial Temperature", kValue}, {"Initial Temperature\r\nUnits", kText}};
    case 10: return {{"Connected Pipes\r\n(+ = in,- = out)", kText}};
    case 3: return {{"Database\r\nSource", kText}};
    case 101: return {{"Special\r\nCondition", kState}};
    case 4: return {{"Show\r\nNumber/Name", kState}};
    case 11: return {{"Show On\r\nWorkspace", kState}};
    case 12: return {{"Show In\r\nOutput", kState}};
    case 13: return {{"Show On\r\nVisual Report", kText}};
    default: return {};
  }
}

bool IsCommonMDParam(int16_t id) { return !CommonHeader(id).empty(); }

// One header cell: the next column, its text in row 0, the column's data
// alignment, the header cell centred at the top.
void WriteHeaderCell(Grid& grid, int16_t& col, const std::string& text, int dataAlignment) {
  ++col;
  if (col >= grid.Cols()) grid.SetCols(col + 1);
  grid.SetTextMatrix(0, col, text);
  grid.SetColAlignment(col, dataAlignment);
  grid.SetFixedAlignment(col, gridalign::CenterTop);
}

// The selectable common parameters, in the order of the selection list.
constexpr std::pair<int16_t, const char*> kCommonBeforeType[] = {
    {2, "Junction Name"},    {9, "Junction Defined"},    {5, "Elevation"},        {14, "Design Factor"},
    {6, "Initial Pressure"}, {7, "Initial Temperature"}, {10, "Connected Pipes"}, {3, "Database Source"}};
constexpr std::pair<int16_t, const char*> kCommonAfterType[] = {
    {4, "Show Number/Name"}, {11, "Show On Workspace"}, {12, "Show In Output"}, {13, "Show On Visual Report"}};

// The common default columns: Name, Defined, Elevation, Initial Pressure,
// Database Source.
constexpr int16_t kCommonDefaults[] = {2, 9, 5, 6, 3};

// The special condition as the tables show it.
std::string SpecialConditionText(int16_t jctType, int16_t specialCondition) {
  switch (specialCondition) {
    case -1: return "N/A";
    case 0: return "None";
    case 1:
      if (jctType == JctTypeNum::CheckValve) return "Failed Closed";
      if (jctType == JctTypeNum::FlowKnown) return "Flow Off";
      if (jctType == JctTypeNum::Compressor) return "Off";
      return "Closed";
    case 2:
      if (jctType == JctTypeNum::CheckValve) return "Failed Open";
      if (jctType == JctTypeNum::ControlValve) return "Fully Open - No Control";
      if (jctType == JctTypeNum::HeatExch) return "No Heat Transfer";
      if (jctType == JctTypeNum::Compressor) return "Off With Flow Through";
      return "Open";
    case 3: return "Pipe #1 Closed";
    case 4: return "Pipe #2 Closed";
    default: return {};
  }
}

}  // namespace

// ================================================================ column lists

std::string CJctCommon::BuildMDParams(int16_t localJctType) const {
  const CJctType* type = TypedReference(localJctType);
  if (type == nullptr) return "0";
  std::string s = IntegerToText(type->NumMDParams());
  for (int16_t i = 1; i <= type->NumMDParams(); ++i) s += "," + StandardizeDecimalPoint(IntegerToText(type->MDParam(i)));
  return s;
}

void CJctCommon::ClearAllMDParams(int16_t localJctType) {
  if (CJctType* type = TypedReference(localJctType)) type->ClearAllJctTypeMDParams();
}

void CJctCommon::SetMDParam(int16_t localJctType, int16_t param, bool selected) {
  if (CJctType* type = TypedReference(localJctType)) type->SetJctTypeMDParam(param, selected);
}

void CJctCommon::SetMDDefaults() {
  OneBased<int16_t> common;
  for (int16_t id : kCommonDefaults) common.Add(id);
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t)
    if (CJctType* type = TypedReference(t)) type->SetMDDefaults(common, 5, 0);
}

void CJctCommon::MakeTempMDSettings(int16_t localJctType) {
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t) {
    if (localJctType != 0 && t != localJctType) continue;
    if (CJctType* type = TypedReference(t)) type->MakeTempJctTypeMDSettings();
  }
}

void CJctCommon::ResetMDToTempSettings(int16_t localJctType, bool clearTempOnly) {
  for (int16_t t = 1; t <= JctTypeNum::Max; ++t) {
    if (localJctType != 0 && t != localJctType) continue;
    if (CJctType* type = TypedReference(t)) type->ResetJctTypeMDToTempSettings(clearTempOnly);
  }
}

// ================================================================ the column dialog's list

void CJctCommon::FillMDSelection(ListControl& localList, int16_t localJctType, int16_t& numCommon) {
  localList.Clear();
  for (const auto& [id, text] : kCommonBeforeType) {
    localList.AddItem(text);
    localList.SetItemData(localList.NewIndex(), id);
  }
  // The type's entries go right after "Database Source".
  int16_t insertLineNum = static_cast<int16_t>(localList.ListCount() - 1);
  for (const auto& [id, text] : kCommonAfterType) {
    localList.AddItem(text);
    localList.SetItemData(localList.NewIndex(), id);
  }
  numCommon = static_cast<int16_t>(localList.ListCount());
  if (const CJctType* type = TypedReference(localJctType)) type->FillJctTypeMDSelection(localList, insertLineNum);
  localList.SetListIndex(-1);
}

// ================================================================ table header and rows

void CJctCommon::LoadMDHeader(int16_t localJctType, Grid& localGrid) {
  const CJctType* type = TypedReference(localJctType);
  if (type == nullptr) return;
  localGrid.SetTextMatrix(0, 0, type->JctTypeName);
  localGrid.SetColAlignment(0, kValue);
  localGrid.SetFixedAlignment(0, gridalign::CenterTop);
  int16_t col = 0;
  for (int16_t i = 1; i <= type->NumMDParams(); ++i) {
    const int16_t id = type->MDParam(i);
    if (col >= localGrid.Cols() - 2) localGrid.SetCols(localGrid.Cols() + 10);
    if (IsCommonMDParam(id)) {
      for (const HeaderCell& cell : CommonHeader(id)) WriteHeaderCell(localGrid, col, cell.text, cell.align);
    } else {
      type->LoadJctTypeMDHeader(localGrid, col, id);
    }
  }
  localGrid.SetCols(col + 1);
}

void CJctCommon::FillMDGrid(int16_t localJctType, int32_t gridRow, Grid& localGrid, const std::string& scenarioName) {
  (void)localJctType;  // the junction's own type object decides
  CJctType* type = SpecificJunctionType();
  if (type != nullptr) type->TransferMDSettings();

  std::string row = IntegerToText(Number());
  if (!scenarioName.empty()) row += " - " + scenarioName;
  const AppContext* app = ctx_ && ctx_->Pipe ? ctx_->Pipe->App : nullptr;
  const OutputPrefsRecord prefs = app ? app->OutputPrefs : OutputPrefsRecord{};
  auto valueAndUnits = [&row](bool specified, const std::string& value, const std::string& units) {
    row += "\t" + (specified ? value : std::string()) + "\t" + (specified ? units : std::string());
  };
  auto output = [&prefs](double v) { return FormatOutputNumber(v, v, v, prefs.Digits, prefs); };

  const int16_t count = type ? type->NumMDParams() : 0;
  for (int16_t i = 1; i <= count; ++i) {
    const int16_t id = type->MDParam(i);
    switch (id) {
      case 2: row += "\t" + Name(); break;
      case 9: row += std::string("\t") + (Defined ? "Yes" : "No"); break;
      case 5:
        valueAndUnits(IsSpecified(ElevationUnits()), SingleToText(Elevation()), ElevationUnits());
        break;
      case 14: row += "\t" + SingleToText(DesignFactor); break;
      case 6:
        valueAndUnits(IsSpecified(InitialPressureUnits), output(InitialPressure), InitialPressureUnits);
        break;
      case 7:
        valueAndUnits(IsSpecified(InitialTemperatureUnits), output(InitialTemperature), InitialTemperatureUnits);
        break;
      case 10: {
        std::string pipes;
        for (int16_t p = 1; p <= NumberOfPipes(); ++p) pipes += (p > 1 ? "," : "") + IntegerToText(PipeNumber(p));
        row += "\t" + pipes;
        break;
      }
      case 3: row += "\t" + (IsSpecified(CustomName) ? CustomName : std::string()); break;
      case 101: row += "\t" + SpecialConditionText(JctType, SpecialCondition()); break;
      case 4: {
        static const char* const kShow[] = {"None", "Number", "Name", "Number & Name"};
        row += std::string("\t") + (ShowNameNum >= 0 && ShowNameNum <= 3 ? kShow[ShowNameNum] : "");
        break;
      }
      case 11:
        row += std::string("\t") + (ShowOnWorkspace == 0 ? "Not Shown" : ShowOnWorkspace == 5 ? "Shown" : "");
        break;
      case 12: row += std::string("\t") + (ShowInOutput != 0 ? "Shown" : "Not Shown"); break;
      case 13: {
        std::string parts;
        if (GetBitValue(5, ShowOnVR)) parts += "Jct,";
        if (GetBitValue(1, ShowOnVR)) parts += "Number,";
        if (GetBitValue(2, ShowOnVR)) parts += "Name,";
        if (GetBitValue(4, ShowOnVR)) parts += "Data";
        if (!parts.empty() && parts.back() == ',') parts.pop_back();
        row += "\t" + (parts.empty() ? std::string("None") : parts);
        break;
      }
      default: type->FillJctTypeMDGrid(*this, localGrid, id, row); break;
    }
  }

  // The k-th field of the row text lands in column k.
  int32_t col = 0;
  size_t start = 0;
  while (col < localGrid.Cols()) {
    const size_t tab = row.find('\t', start);
    localGrid.SetTextMatrix(gridRow, col, row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    ++col;
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  localGrid.SetRowData(gridRow, JctIndex());
}

// ================================================================ the model file's lines

namespace {
// The types whose lists the model file keeps.
constexpr int16_t kWrittenTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26};
}  // namespace

std::string JunctionMDParamsKey(int16_t jctType) { return "Junction Parameters(" + IntegerToText(jctType) + ")= "; }

std::vector<std::string> BuildJunctionMDParamLines(const CJctCommon& templateJunction) {
  std::vector<std::string> lines;
  for (int16_t t : kWrittenTypes) lines.push_back(JunctionMDParamsKey(t) + templateJunction.BuildMDParams(t));
  return lines;
}

bool ParseJunctionMDParamLine(CJctCommon& templateJunction, std::string_view line) {
  for (int16_t t : kWrittenTypes) {
    // The key as written, or without the blank after "=".
    std::string key = JunctionMDParamsKey(t);
    key.pop_back();
    if (line.substr(0, key.size()) != key) continue;
    const std::string value = TrimSpaces(line.substr(key.size()));
    templateJunction.ClearAllMDParams(t);
    int32_t pos = 1;
    int16_t count = 0, status = 0;
    GetNextIntegerField(value, pos, 0, count, status);
    for (int16_t i = 1; i <= count && status != FieldStatus::OutOfText; ++i) {
      int16_t id = 0;
      GetNextIntegerField(value, pos, 0, id, status);
      if (status == 0) templateJunction.SetMDParam(t, id, true);
    }
    return true;
  }
  return false;
}

}  // namespace korvi
