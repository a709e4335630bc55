#include "platform/line_printer.h"

namespace korvi {

bool PrintLines(LinePrinter& printer, const std::string& title, const std::vector<std::string>& lines) {
  if (lines.empty() || !printer.StartDocument(title)) return false;
  for (size_t i = 0; i < lines.size(); ++i) {
    printer.PrintLine(lines[i]);
    if (i + 1 < lines.size() && printer.CurrentY() > 0.85 * printer.PrintableHeight()) printer.NewPage();
  }
  return printer.EndDocument();
}

}  // namespace korvi
