#pragma once
//! \file output_pdf_export.h
//! \brief The batch run's PDF export of the Output window: the report is
//! written into a PDF file without showing or asking anything.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/line_printer.h"

namespace korvi {

struct AppContext;

//! What the export needs of the rest of the program.
struct OutputPdfExportServices {
  //! Makes the Output window the active primary window.
  std::function<void()> ActivateOutputWindow;
  //! The Output window's report as printed (preview, fit to page, centring
  //! and black and white off).
  std::function<std::vector<std::string>()> ReportLines;
  //! A PDF document at the given path.
  std::function<std::unique_ptr<LinePrinter>(const std::string& pdfPath)> PdfPrinter;
};

//! Writes the Output window's report into \p fileName.  Nothing is shown;
//! the Output window stays active afterwards.  False when no file was
//! written (the batch log can say so).
bool ExportOutputToPdf(AppContext& app, const std::string& fileName, const OutputPdfExportServices& services);

}  // namespace korvi
