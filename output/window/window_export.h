#pragma once
//! \file
//! Export of the Model Data and Output windows to a text file of separated
//! values, section by section in the order of the windows' print formats.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/lists.h"
#include "platform/controls/tab_control.h"
#include "platform/grid.h"

namespace korvi {

//! One entry of a print format list: the section's name (also its tab's
//! key), whether it is exported and its control type (1 list, 2 grid).
struct PrintFormatEntry {
  std::string Name;
  bool Use = false;
  int16_t ControlType = 2;
};

//! Print format kinds.
enum class PrintKind { General = 0, Pipe = 1, Junction = 2, Special = 3 };

//! The controls of one section; null where the section has none.
struct PrintSectionControls {
  const ListBox* List = nullptr;
  const Grid* Table = nullptr;
  const TabControl* Tabs = nullptr;
  bool SpecialText = false;  //!< the reference text section
};

//! A window as the export sees it.
class ExportableWindow {
 public:
  virtual ~ExportableWindow() = default;
  virtual std::vector<PrintFormatEntry> PrintFormats(PrintKind kind) const = 0;
  virtual PrintSectionControls SectionControls(PrintKind kind, int index) const = 0;
  //! The junction section's tab strip.
  virtual const TabControl* JunctionTabs() const = 0;
};

//! What one export writes.
struct WindowExportRequest {
  const ExportableWindow* ModelData = nullptr;  //!< written first when set
  const ExportableWindow* Output = nullptr;     //!< written (second) when set
  std::string Separator = ",";
  std::string Quote = "\"";
  bool SkipJunctionLoss = false;
  bool BatchMode = false;
  std::string ReferenceText;                                //!< text of the special General section
  std::string InputBannerText = "BEGINNING OF INPUT DATA";  //!< in the output language
  std::string OutputBannerText = "BEGINNING OF OUTPUT DATA";
};

//! True when the text holds a character other than 0-9 . - + e E.
bool HasNonNumericChar(std::string_view text);

//! One grid as lines: text cells quoted (quotes inside doubled, line breaks
//! as blanks); cells that read as numbers under the regional symbols
//! written with "." and no grouping, unquoted; cells joined by the separator.
std::string GridToText(const Grid& grid, std::string_view separator, std::string_view quote);
//! The non-empty items of a list, each quoted on a line of its own.
std::string ListToText(const ListBox& list, std::string_view quote);

//! The whole export as text (CR LF line ends).
std::string BuildWindowExportText(const WindowExportRequest& request);

//! Writes the export to \p path through a temporary file that replaces the
//! target only when complete.  On failure returns false with the reason in
//! \p error; the target is then left as it was.
bool ExportWindowToTextFile(const std::string& path, const WindowExportRequest& request, std::string* error);

}  // namespace korvi
