#include "model/junctions/spreadsheet_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/text/number_conversion.h"
#include "model/pipes/pipe.h"
#include "platform/headless/scripted_messages.h"
#include "platform/services.h"
#include "platform/workbook.h"
#include "support/temp_folder.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi {
namespace {

using testing::JctDataEnv;
using Cell = WorkbookCell;

// One row of the change sheet: columns B to G.
struct ChangeRow {
  Cell apply, type, id, param, code, value;
};

Worksheet ChangeSheet(const std::vector<ChangeRow>& rows, const std::string& name = kChangeSheetName) {
  Worksheet sheet(name);
  for (int32_t c = 2; c <= 7; ++c) sheet.SetCell(1, c, Cell::Text("Header"));
  int32_t r = 2;
  for (const ChangeRow& row : rows) {
    sheet.SetCell(r, 2, row.apply);
    sheet.SetCell(r, 3, row.type);
    sheet.SetCell(r, 4, row.id);
    sheet.SetCell(r, 5, row.param);
    sheet.SetCell(r, 6, row.code);
    sheet.SetCell(r, 7, row.value);
    ++r;
  }
  return sheet;
}

Cell N(double v) { return Cell::Number(v); }
Cell T(const char* t) { return Cell::Text(t); }

// The program around the import: a scripted file dialog and message box,
// the status texts and the log shown.
class Host : public ChangeImportHost, public FileDialogs {
 public:
  ScriptedMessages messages;
  std::optional<FileChoice> choice;
  std::vector<std::string> status;
  std::vector<std::string> shownLog;
  FileRequest request;
  bool changed = false, refreshed = false, busy = false;

  FileDialogs& Dialogs() override { return *this; }
  MessageService& Messages() override { return messages; }
  std::string ApplicationTitle() const override { return "QEB Korvi"; }
  void SetStatusText(const std::string& t) override { status.push_back(t); }
  void SetBusy(bool b) override { busy = b; }
  std::string CurrentScenarioPath() const override { return "Base Scenario"; }
  void ShowChangeLog(const std::vector<std::string>& lines) override { shownLog = lines; }
  void MarkModelChanged() override { changed = true; }
  void RefreshAfterImport() override { refreshed = true; }

  std::optional<FileChoice> Open(const FileRequest& r) override {
    request = r;
    return choice;
  }
  std::optional<FileChoice> Save(const FileRequest&) override { return std::nullopt; }
  std::optional<Color> ChooseColor(Color) override { return std::nullopt; }
  std::optional<FontSpec> ChooseFont(const FontSpec&, float, float) override { return std::nullopt; }
  std::optional<std::string> BrowseFolder(std::string_view, std::string_view) override { return std::nullopt; }
};

// A model with junction 5 "Gate" (a valve, design factor 2) and pipe 7.
struct ImportModel : JctDataEnv {
  CJctCommon& gate = Add(8, 5);
  CPipe* pipe = pipes.AddNewPipe();
  LiveModelChangeTarget target{jcts, pipes};
  ImportModel() {
    gate.SetName("Gate");
    gate.DesignFactor = 2.0f;
    pipe->UpdateTagOnly(7);
    pipe->DesignFactor = 1.0f;
  }
};

TEST(SpreadsheetImport, AppliesPipeAndJunctionChangesFromAWorkbookAndLogsThem) {
  ImportModel m;
  testing::TempFolder dir;
  const std::string path = (dir.Path() / "changes.xlsx").string();
  WriteWorkbook(path, {Worksheet("Notes"),
                       ChangeSheet({
                           {T("Y"), N(1), N(5), N(3), N(3), N(10)},          // 2: design factor +10 %
                           {T("no"), N(1), N(5), N(3), N(1), N(50)},         // 3: not applied, read on
                           {T("y"), N(2), N(7), N(3), N(1), N(1.25)},        // 4: pipe design factor
                           {T("Yes"), N(1), N(99), N(3), N(1), N(1)},        // 5: no junction 99
                           {T("Y"), N(1), N(5), T("abc"), N(1), N(1)},       // 6: parameter id is text
                           {T("Y"), T(" 1 "), N(5), N(1), N(2), T("2.5")},   // 7: numbers given as text
                           {T("Y"), N(2), N(7), N(16), N(1), N(3)},          // 8: not a rectangular duct
                           {T("Y"), N(2), N(7), N(3), N(7), N(3)},           // 9: unknown change code
                           {T("Y"), N(3), N(5), N(3), N(1), N(9)},           // 10: object type 3 ends the list
                           {T("Y"), N(1), N(5), N(3), N(1), N(9)},           // 11: never read
                       })});
  Host host;
  host.choice = FileChoice{path, 1};
  const auto log = ImportChangesFromExcel(host, m.target);
  ASSERT_TRUE(log.has_value());
  EXPECT_EQ(host.request.title, "Excel Object Changes");

  EXPECT_FLOAT_EQ(m.gate.DesignFactor, 2.2f);
  EXPECT_FLOAT_EQ(m.pipe->DesignFactor, 1.25f);
  EXPECT_FLOAT_EQ(m.gate.Elevation(), 2.5f);
  EXPECT_EQ(log->Changes, (std::vector<std::string>{
                              "Junction J5 (Gate) Design Factor changed by 10 percent",
                              "Pipe P7 (Pipe) Design Factor set equal to 1.25",
                              "Junction J5 (Gate) Inlet Elevation added 2.5 to original value",
                          }));
  EXPECT_EQ(log->Errors, (std::vector<std::string>{
                             "Row = 5:  Object not found, ObjectID = 99",
                             "Row = 6:  Problem with data formating in Excel, Parameter ID = abc",
                             "Row = 8:  Parameter conflict,  ObjectID=7, ParamID=16, parameter not appropriate "
                             "with current settings.",
                             "Row = 9:  Invalid change type, ObjectID=7, ChangeCode=7, type not appropriate or "
                             "supported.",
                             "Row = 10:  Object type is invalid, ObjType = 3",
                         }));
  const std::vector<std::string> lines = host.shownLog;
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "The following 5 ERROR(S) occurred processing the changes.");
  EXPECT_EQ(lines[1], " ");
  EXPECT_EQ(lines[8], std::string(50, '='));
  EXPECT_EQ(lines[10], "The following 3 changes were made.");
  EXPECT_EQ(lines.back(), "Junction J5 (Gate) Inlet Elevation added 2.5 to original value");
  EXPECT_TRUE(host.changed);
  EXPECT_TRUE(host.refreshed);
  EXPECT_FALSE(host.busy);
  EXPECT_EQ(host.status.back(), "Scenario: Base Scenario");
}

TEST(SpreadsheetImport, EmptyListAndTheRowsThatEndIt) {
  ImportModel m;
  // Blank B and C in row 2: nothing at all.
  ChangeImportLog log = ApplyChangeSheet(ChangeSheet({}), m.target);
  EXPECT_EQ(log.LogLines(), (std::vector<std::string>{"The following change was made.", " ", "***** NONE *****"}));
  EXPECT_FALSE(log.ModelTouched);
  // "no" with a blank C ends the list.
  log = ApplyChangeSheet(ChangeSheet({{T("no"), Cell(), N(5), N(3), N(1), N(4)},
                                      {T("Y"), N(1), N(5), N(3), N(1), N(4)}}),
                         m.target);
  EXPECT_TRUE(log.Changes.empty());
  // An applied row with a blank C ends the list without an error line.
  log = ApplyChangeSheet(ChangeSheet({{T("Y"), Cell(), N(5), N(3), N(1), N(4)},
                                      {T("Y"), N(1), N(5), N(3), N(1), N(4)}}),
                         m.target);
  EXPECT_TRUE(log.Changes.empty());
  EXPECT_TRUE(log.Errors.empty());
  EXPECT_FLOAT_EQ(m.gate.DesignFactor, 2.0f);
  // An unreadable object type is logged and the list goes on.
  log = ApplyChangeSheet(ChangeSheet({{T("Y"), T("pipe"), N(5), N(3), N(1), N(4)},
                                      {T("Y"), N(1), N(5), N(3), N(1), N(4)}}),
                         m.target);
  EXPECT_EQ(log.Errors, (std::vector<std::string>{"Row = 2:  Problem with data formating in Excel, Object Type = pipe"}));
  EXPECT_EQ(log.Changes.size(), 1u);
  EXPECT_FLOAT_EQ(m.gate.DesignFactor, 4.0f);
}

// A target that records what reaches it, to look at the values of each row.
class RecordingTarget : public ModelChangeTarget {
 public:
  struct Call {
    int32_t type;
    int16_t number;
    int32_t param, code;
    float real;
    int16_t integer;
    std::string text;
  };
  std::vector<Call> calls;
  std::vector<int16_t> sizeChecks;
  int32_t ApplyChangeToObject(int32_t type, int16_t number, int32_t param, int32_t code, float real, int16_t integer,
                              const std::string& text) override {
    calls.push_back({type, number, param, code, real, integer, text});
    return 0;
  }
  std::string NumberAndName(int32_t type, int16_t number) const override {
    return (type == 1 ? "J" : "P") + std::to_string(number);
  }
  bool UpdatePipeSize(int16_t pipe, std::string& error) override {
    sizeChecks.push_back(pipe);
    error = "Pipe " + std::to_string(pipe) + ", error setting 'Steel 9 inch STD";
    return pipe != 8;
  }
};

TEST(SpreadsheetImport, ValuesAreReadByParameterKindAndNeverCarriedOver) {
  RecordingTarget target;
  ChangeImportLog log = ApplyChangeSheet(
      ChangeSheet({
          {T("Y"), N(1), N(3), N(4), N(11), N(1.6)},          // special condition: an integer
          {T("Y"), N(1), N(3), N(1602), N(12), N(40)},        // number of holes: an integer
          {T("Y"), N(2), N(8), N(11), N(21), T("1-1/2")},     // nominal size as its text
          {T("Y"), N(2), N(8), N(13), N(21), N(40)},          // a number given for a text
          {T("Y"), N(2), N(9), N(12), N(11), N(3)},           // nominal size as an integer
          {T("Y"), N(2), N(8), N(10), N(1), Cell::Boolean(true)},
          {T("Y"), N(2), N(8), N(10), N(1), Cell{Cell::Kind::Error, 0, "#N/A"}},
          {T("Y"), N(2), N(8), N(14), N(1), Cell()},          // blank value reads as 0
      }),
      target);
  ASSERT_EQ(target.calls.size(), 7u);
  EXPECT_EQ(target.calls[0].integer, 2);
  EXPECT_EQ(target.calls[1].integer, 40);
  EXPECT_EQ(target.calls[2].text, "1-1/2");
  EXPECT_EQ(target.calls[3].text, "40");
  EXPECT_EQ(target.calls[4].integer, 3);
  EXPECT_EQ(target.calls[5].real, -1.0f);
  EXPECT_EQ(target.calls[6].real, 0.0f);
  EXPECT_EQ(target.calls[6].text, "");
  EXPECT_EQ(log.Changes[2], "Pipe P8 Nominal Size set equal to '1-1/2'");
  EXPECT_EQ(log.Changes[4], "Pipe P9 Nominal Size set equal to 3");
  EXPECT_EQ(log.Errors[0], "Row = 8:  Problem with data formating in Excel, Change Value = #N/A");

  // Size changes (11 to 19 but 14) are checked once per change.
  EXPECT_EQ(target.sizeChecks, (std::vector<int16_t>{8, 8, 9}));
  EXPECT_EQ(log.Errors[1], "");
  EXPECT_EQ(log.Errors[2], "The following pipes had errors setting the Material, Size and Type");
  EXPECT_EQ(log.Errors[3],
            "Pipe 8, error setting 'Steel 9 inch STD'. Open the Pipe Specifications Window and correct the settings.");
  EXPECT_EQ(log.Errors.size(), 5u);
}

TEST(SpreadsheetImport, MissingWorkbookOrSheetIsSaidAndChangesNothing) {
  ImportModel m;
  testing::TempFolder dir;
  Host host;
  const std::string missingSheet =
      "The file you selected does not contain a sheet named 'QEB Transfer'. Please select another file.";

  // A workbook without the sheet.
  const std::string other = (dir.Path() / "other.xlsx").string();
  WriteWorkbook(other, {ChangeSheet({{T("Y"), N(1), N(5), N(3), N(1), N(9)}}, "Sheet1")});
  host.messages.Expect(missingSheet, msg::ResultOk);
  EXPECT_FALSE(ImportChangesFromWorkbook(other, host, m.target).has_value());

  // A workbook that is not there, and a file that is no workbook: the
  // message names the file and what is wrong with it.
  const std::string gone = (dir.Path() / "gone.xlsx").string();
  host.messages.Expect("'" + gone + "' does not exist", msg::ResultOk);
  EXPECT_FALSE(ImportChangesFromWorkbook(gone, host, m.target).has_value());
  const std::string text = (dir.Path() / "old.xls").string();
  std::ofstream(text) << "not a workbook";
  host.messages.Expect("is not a spreadsheet workbook", msg::ResultOk);
  EXPECT_FALSE(ImportChangesFromWorkbook(text, host, m.target).has_value());
  EXPECT_TRUE(host.messages.AllShown());
  EXPECT_EQ(host.messages.Beeps(), 3);

  EXPECT_FLOAT_EQ(m.gate.DesignFactor, 2.0f);
  EXPECT_FALSE(host.changed);
  EXPECT_TRUE(host.shownLog.empty());
  EXPECT_EQ(host.status.back(), "Scenario: Base Scenario");

  // A cancelled file dialog ends the import silently.
  host.choice.reset();
  EXPECT_FALSE(ImportChangesFromExcel(host, m.target).has_value());
}

TEST(SpreadsheetImport, NumbersReadTheSameUnderAnyRegion) {
  const std::string decimal = DecimalSymbol(), thousands = ThousandsSymbol();
  SetRegionalSymbols(",", ".");
  RecordingTarget target;
  ChangeImportLog log = ApplyChangeSheet(ChangeSheet({{T("Y"), N(1), N(3), N(3), N(1), N(2.5)},
                                                      {T("Y"), N(1), N(3), N(3), N(1), T("2.5")},
                                                      {T("Y"), N(1), N(3), N(3), N(1), T("2,5")}}),
                                         target);
  SetRegionalSymbols(decimal, thousands);
  ASSERT_EQ(target.calls.size(), 2u);
  EXPECT_EQ(target.calls[0].real, 2.5f);
  EXPECT_EQ(target.calls[1].real, 2.5f);
  // The log shows numbers as the user writes them.
  EXPECT_EQ(log.Changes[0], "Junction J3 Design Factor set equal to 2,5");
  EXPECT_EQ(log.Errors, (std::vector<std::string>{"Row = 4:  Problem with data formating in Excel, Change Value = 2,5"}));
}

TEST(SpreadsheetImport, LogTexts) {
  EXPECT_EQ(DescribeChangeAction(1, "5"), "set equal to 5");
  EXPECT_EQ(DescribeChangeAction(11, ""), "set equal to");
  EXPECT_EQ(DescribeChangeAction(2, "1.5"), "added 1.5 to original value");
  EXPECT_EQ(DescribeChangeAction(12, ""), "added to original value");
  EXPECT_EQ(DescribeChangeAction(3, ""), "changed by percent");
  EXPECT_EQ(DescribeChangeAction(22, "x"), "added 'x'");
  EXPECT_EQ(DescribeChangeAction(23, "x"), "deleted 'x'");
  EXPECT_EQ(DescribeChangeAction(4, "x"), "");
  // Pipe ids 16 and 17 change the duct width and height.
  EXPECT_EQ(GetChangeParameterName(2, 16), "Duct Width");
  EXPECT_EQ(GetChangeParameterName(2, 17), "Duct Height");
  EXPECT_EQ(GetChangeParameterName(1, 2102), "Back Pressure");
  EXPECT_EQ(GetChangeParameterName(1, 14), "");
  EXPECT_EQ(GetChangeErrorText(7), "Parameter is not currently set in the model and/or has no units");
  EXPECT_EQ(GetChangeErrorText(9), "Other error #9");
}

}  // namespace
}  // namespace korvi
