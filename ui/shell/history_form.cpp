#include "ui/shell/history_form.h"

#include <filesystem>

#include "common/files/atomic_write.h"
#include "common/text/field_encoding.h"
#include "common/text/number_pattern.h"
#include "platform/message_service.h"
#include "ui/shell/shell_dialogs.h"

namespace korvi::shell {

namespace {
const char* const kHeadings[10] = {
    "Iteration\r\nType",           "Flow Iter. #",
    "Pressure\r\nIter. #\r\n(Total)", "Pressure\r\nIter. #\r\n(Local)",
    "Enthalpy\r\nIter. #\r\n(Total)", "Conc.\r\nIter. #\r\n(Total)",
    "Max Out of\r\nAbs. Tol.\r\nValue", "Max Out of\r\nRel. Tol.\r\nValue",
    "Out of\r\nAbs. Tol.\r\nPipe/Jct", "Out of\r\nRel. Tol.\r\nPipe/Jct"};
// Grid alignment codes: 5 centre-bottom, 2 left-bottom.
constexpr int kCentreBottom = 5;
constexpr int kLeftBottom = 2;

std::string ObjectTag(char kind, int16_t pipe, int16_t jct) {
  if (kind == 'F') return "P" + std::to_string(pipe);
  if (kind == 'P' || kind == 'H' || kind == 'E' || kind == 'C') return "J" + std::to_string(jct);
  return {};
}
}  // namespace

std::vector<std::string> BuildHistoryRowCells(const IterationHistoryRecord& r) {
  std::string type;
  switch (r.Kind) {
    case 'F': type = "Flow"; break;
    case 'P': type = "Pressure"; break;
    case 'H':
    case 'E': type = "Enthalpy"; break;
    case 'C': type = "Conc."; break;
    default: break;
  }
  return {type,
          std::to_string(r.FlowIteration),
          std::to_string(r.PressureIterationTotal),
          std::to_string(r.PressureIterationLocal),
          std::to_string(r.EnthalpyIteration),
          std::to_string(r.ConcentrationIteration),
          FormatSinglePattern(r.MaxAbsChange, "0.000E+00"),
          FormatSinglePattern(r.MaxRelChange, "0.000E+00"),
          ObjectTag(r.Kind, r.MaxAbsPipe, r.MaxAbsJunction),
          ObjectTag(r.Kind, r.MaxRelPipe, r.MaxRelJunction)};
}

std::string BuildHistoryRowText(const IterationHistoryRecord& record) {
  std::string out;
  const auto cells = BuildHistoryRowCells(record);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += '\t';
    out += cells[i];
  }
  return out;
}

HistoryForm::HistoryForm(Services& services, std::string appTitle, const OneBased<IterationHistoryRecord>& records,
                         int16_t count, std::string folder)
    : Form("HistoryForm"),
      services_(services),
      appTitle_(std::move(appTitle)),
      records_(records),
      count_(count),
      folder_(std::move(folder)) {
  SetCaption("Iteration History");
  SetRunner(services.runner);
  Move(0, 0, 10800, 6600);
  Place(*this, GRD_History, 120, 120, 10440, 5300);
  BTN_Copy.SetCaption("Copy &All");
  Place(*this, BTN_Copy, 2400, 5600, 1600, 345);
  BTN_File.SetCaption("&Send To File");
  Place(*this, BTN_File, 4600, 5600, 1600, 345);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 6800, 5600, 1600, 345);
  BTN_Copy.onClick = [this] { CopyAll(); };
  BTN_File.onClick = [this] { SendToFile(); };
  BTN_Close.onClick = [this] { Unload(); };
}

void HistoryForm::OnLoad() {
  FillHistoryGrid();
  FormatHistoryGrid();
}

void HistoryForm::FillHistoryGrid() {
  GRD_History.SetCols(10);
  GRD_History.SetFixedCols(0);
  GRD_History.SetRows(1);
  GRD_History.SetFixedRows(1);
  const int16_t n = std::min<int16_t>(count_, static_cast<int16_t>(records_.Count()));
  for (int16_t i = 1; i <= n; ++i) GRD_History.AddItem(BuildHistoryRowText(records_[i]));
}

void HistoryForm::FormatHistoryGrid() {
  for (int c = 0; c < 10; ++c) {
    GRD_History.SetColWidth(c, 1000);
    GRD_History.SetColAlignment(c, kCentreBottom);
    GRD_History.SetFixedAlignment(c, kCentreBottom);
  }
  GRD_History.SetRowHeight(0, 600);
  GRD_History.SetColAlignment(0, kLeftBottom);
  for (int c = 0; c < 10; ++c) GRD_History.SetTextMatrix(0, c, kHeadings[c]);
}

std::string HistoryForm::TableText() const {
  std::string text;
  for (int c = 0; c < 10; ++c) {
    if (c > 0) text += '\t';
    text += BlankOutCommasAndLineBreaks(kHeadings[c]);
  }
  for (int32_t r = 1; r < GRD_History.Rows(); ++r) {
    text += "\r\n";
    for (int c = 0; c < GRD_History.Cols(); ++c) {
      if (c > 0) text += '\t';
      text += GRD_History.TextMatrix(r, c);
    }
  }
  return text;
}

bool HistoryForm::CopyAll() {
  if (!services_.clipboard) {
    if (services_.messages)
      services_.messages->Box("The following error occurred transferring History data to the clipboard:\r\n\r\n      "
                              "No clipboard is available.",
                              msg::Information, appTitle_);
    return false;
  }
  services_.clipboard->SetText(TableText());
  return true;
}

bool HistoryForm::SendToFile() {
  const std::filesystem::path path = std::filesystem::path(folder_) / "History.txt";
  std::string error;
  if (!WriteFileAtomically(path, TableText() + "\r\n", &error)) {
    if (services_.messages)
      services_.messages->Box("The following error occurred transferring History data to disk:\r\n\r\n      " + error,
                              msg::Information, appTitle_);
    return false;
  }
  if (services_.messages)
    services_.messages->Box("Iteration history sent to file '" + path.string() + "'.", msg::Information, appTitle_);
  return true;
}

}  // namespace korvi::shell
