#pragma once
//! \file qt_pdf_printer.h
//! \brief QtPdfLinePrinter: a LinePrinter that writes a PDF file (A4 or
//! Letter as the system's page size says, a fixed-pitch font) through
//! QPdfWriter.

#include <memory>
#include <string>

#include "platform/line_printer.h"

namespace korvi {

class QtPdfLinePrinter : public LinePrinter {
 public:
  explicit QtPdfLinePrinter(std::string pdfPath, std::string fontFamily = "Courier New", double pointSize = 9.0);
  ~QtPdfLinePrinter() override;
  bool StartDocument(const std::string& title) override;
  void PrintLine(const std::string& text) override;
  double CurrentY() const override;
  double PrintableHeight() const override;
  void NewPage() override;
  bool EndDocument() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace korvi
