#pragma once
//! \file spreadsheet_import.h
//! \brief Import of model changes from a spreadsheet workbook: the sheet
//! "QEB Transfer" lists one parameter change of a pipe or junction per row;
//! the import applies every selected row to the object of the current
//! scenario that it names and gives a change log of the changes made and the
//! rows that failed.
//!
//! Layout of the sheet (row 1 is a header): B the apply flag (applied unless
//! blank, "N" or "NO"), C the object type (1 junction, 2 pipe), D the object
//! number, E the parameter id, F the change code, G the change value.  The
//! list ends at the first row that is not applied and whose column C is
//! blank, or at an applied row whose object type is neither 1 nor 2.
//!
//! The workbook is read through platform/workbook.h; numbers stored in the
//! workbook read the same whatever the regional settings.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvi {

class Worksheet;
class JunctionCollection;
class PipeCollection;
class MessageService;
class FileDialogs;

//! The sheet the import reads.
inline constexpr const char* kChangeSheetName = "QEB Transfer";

// ---------------------------------------------------------------- log texts

//! Log text of a change code and its value text ("set equal to 5",
//! "changed by 10 percent", "added 'x'"); "" for an unknown code.
std::string DescribeChangeAction(int32_t changeCode, const std::string& valueText);
//! Name of a parameter id of object type 1 (junction) or 2 (pipe); "" for
//! an id without a name.
std::string GetChangeParameterName(int32_t objectType, int32_t parameterId);
//! Text of a row's failure code ("Object not found", ...).
std::string GetChangeErrorText(int32_t failureCode);

// ---------------------------------------------------------------- applying

//! The objects the import changes, by object type (1 junction, 2 pipe) and
//! the number the user sees.
class ModelChangeTarget {
 public:
  virtual ~ModelChangeTarget() = default;
  //! Applies one change; 0 when applied, else the failure code (1 no object
  //! with that number, 2 to 5 and 7 the object's refusal).  The object's
  //! defined state is refreshed after the change.
  virtual int32_t ApplyChangeToObject(int32_t objectType, int16_t objectNumber, int32_t parameterId,
                                      int32_t changeCode, float realValue, int16_t integerValue,
                                      const std::string& textValue) = 0;
  //! The object's number with its prefix and its name, for the change log.
  virtual std::string NumberAndName(int32_t objectType, int16_t objectNumber) const = 0;
  //! Checks the material, size and type of pipe \p pipeNumber after its
  //! size changes.  False with \p errorText when they no longer make a valid
  //! combination; else updates the pipe's size data and returns true.
  virtual bool UpdatePipeSize(int16_t pipeNumber, std::string& errorText) = 0;
};

//! The pipes and junctions of the live model (the current scenario).
class LiveModelChangeTarget : public ModelChangeTarget {
 public:
  LiveModelChangeTarget(JunctionCollection& junctions, PipeCollection& pipes) : jcts_(junctions), pipes_(pipes) {}
  int32_t ApplyChangeToObject(int32_t objectType, int16_t objectNumber, int32_t parameterId, int32_t changeCode,
                              float realValue, int16_t integerValue, const std::string& textValue) override;
  std::string NumberAndName(int32_t objectType, int16_t objectNumber) const override;
  bool UpdatePipeSize(int16_t pipeNumber, std::string& errorText) override;

 private:
  JunctionCollection& jcts_;
  PipeCollection& pipes_;
};

//! What one import did.
struct ChangeImportLog {
  //! One line per applied row.
  std::vector<std::string> Changes;
  //! One line per failed row, then the pipes whose size check failed.
  std::vector<std::string> Errors;
  //! Numbers of the pipes whose size, material or cross-section changed,
  //! once per such change.
  std::vector<int16_t> PipesToUpdate;
  //! At least one row was applied to the model (successfully or not).
  bool ModelTouched = false;

  //! The lines of the "Object Change Log" window.
  std::vector<std::string> LogLines() const;
};

//! Status texts shown while the import runs.
using ChangeImportStatus = std::function<void(const std::string&)>;

//! Reads the rows of \p sheet from row 2, applies the selected ones to
//! \p target and checks the pipes whose size changed.
ChangeImportLog ApplyChangeSheet(const Worksheet& sheet, ModelChangeTarget& target,
                                 const ChangeImportStatus& status = {});

// ---------------------------------------------------------------- the command

//! What the import command needs of the program around it.
class ChangeImportHost {
 public:
  virtual ~ChangeImportHost() = default;
  virtual FileDialogs& Dialogs() = 0;
  virtual MessageService& Messages() = 0;
  virtual std::string ApplicationTitle() const = 0;
  //! The text of the scenario panel of the status bar.
  virtual void SetStatusText(const std::string& text) = 0;
  //! The hourglass pointer on (true) or back to the default (false).
  virtual void SetBusy(bool busy) = 0;
  //! The current scenario's path, for the status bar.
  virtual std::string CurrentScenarioPath() const = 0;
  //! Shows the change log modally (caption "Object Change Log").
  virtual void ShowChangeLog(const std::vector<std::string>& lines) = 0;
  //! The model has unsaved changes.
  virtual void MarkModelChanged() = 0;
  //! After the log is closed: results reset, model status, workspace and
  //! checklist refreshed.
  virtual void RefreshAfterImport() = 0;
};

//! The main window's "Import Excel C&hange Data..." command: asks for a
//! workbook, applies its sheet "QEB Transfer" and shows the change log.
//! Returns the log, or nullopt when nothing was imported (cancelled, the
//! workbook could not be opened or has no such sheet; the user was told).
std::optional<ChangeImportLog> ImportChangesFromExcel(ChangeImportHost& host, ModelChangeTarget& target);
//! The same with the workbook already chosen.
std::optional<ChangeImportLog> ImportChangesFromWorkbook(const std::string& path, ChangeImportHost& host,
                                                         ModelChangeTarget& target);

}  // namespace korvi
