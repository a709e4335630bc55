#pragma once
//! \brief The "Iteration History" window without its toolkit: the steady
//! solver's iteration records of the current run in a table (loop, the
//! iteration counters, the largest remaining errors against the absolute
//! and relative tolerances and where they occur), with Copy All and Send To
//! File.  The run window's History button opens it.

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "solver/steady/steady_context.h"

namespace korvi::shell {

//! The ten cells of one record, in column order.
std::vector<std::string> BuildHistoryRowCells(const IterationHistoryRecord& record);
//! The cells joined by tabs (a row of the table).
std::string BuildHistoryRowText(const IterationHistoryRecord& record);

class HistoryForm : public Form {
 public:
  //! Records 1 to \p count of \p records; \p folder receives "History.txt".
  HistoryForm(Services& services, std::string appTitle, const OneBased<IterationHistoryRecord>& records,
              int16_t count, std::string folder);

  void FillHistoryGrid();
  void FormatHistoryGrid();
  //! The headings on one line each (line breaks and commas blanked), then
  //! the rows, tab-separated; rows joined by CR LF.
  std::string TableText() const;
  bool CopyAll();
  //! Writes "History.txt" into the folder; false (reported) on failure.
  bool SendToFile();

  Grid GRD_History{"GRD_History"};
  Button BTN_Copy{"BTN_Copy"};
  Button BTN_File{"BTN_File"};
  Button BTN_Close{"BTN_Close"};

 protected:
  void OnLoad() override;

 private:
  Services& services_;
  std::string appTitle_;
  const OneBased<IterationHistoryRecord>& records_;
  int16_t count_;
  std::string folder_;
};

}  // namespace korvi::shell
