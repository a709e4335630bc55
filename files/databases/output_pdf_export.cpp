#include "files/databases/output_pdf_export.h"

#include "common/support/app_context.h"
#include "platform/message_service.h"

namespace korvi {

bool ExportOutputToPdf(AppContext& app, const std::string& fileName, const OutputPdfExportServices& services) {
  bool written = false;
  try {
    if (services.ActivateOutputWindow) services.ActivateOutputWindow();
    if (services.PdfPrinter && services.ReportLines) {
      std::unique_ptr<LinePrinter> printer = services.PdfPrinter(fileName);
      if (printer) written = PrintLines(*printer, "Output - " + app.ApplicationTitle, services.ReportLines());
    }
  } catch (...) {
    // A failing step is skipped; the pointer is still restored.
    if (!app.ErrorTrappingOn) throw;
    written = false;
  }
  if (app.Messages) app.Messages->SetDefaultPointer();
  return written;
}

}  // namespace korvi
