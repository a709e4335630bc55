#pragma once
//! \file line_printer.h
//! \brief A document printed line by line (the printer or a PDF file): the
//! lines go down the page at the current font, the caller asks where the
//! next line stands and starts new pages itself.  The Qt layer writes PDF
//! files with it (QtPdfLinePrinter); RecordingLinePrinter keeps the pages
//! for tests and headless runs.

#include <memory>
#include <string>
#include <vector>

namespace korvi {

class LinePrinter {
 public:
  virtual ~LinePrinter() = default;
  //! Opens the document; false when it cannot be made (no printer, a file
  //! that cannot be written).
  virtual bool StartDocument(const std::string& title) = 0;
  //! Prints one line at the current position and moves below it.
  virtual void PrintLine(const std::string& text) = 0;
  //! The current vertical position and the printable height of a page, in
  //! the same unit.
  virtual double CurrentY() const = 0;
  virtual double PrintableHeight() const = 0;
  virtual void NewPage() = 0;
  //! Ends the document (sends it to the printer, or closes the file); false
  //! when that failed.
  virtual bool EndDocument() = 0;
};

//! Lines and pages kept in memory: each line is LineHeight high on pages of
//! PageHeight.
class RecordingLinePrinter : public LinePrinter {
 public:
  double LineHeight = 1.0;
  double PageHeight = 60.0;
  std::string Title;
  std::vector<std::vector<std::string>> Pages;
  bool Started = false, Ended = false;

  bool StartDocument(const std::string& title) override {
    Title = title;
    Started = true;
    Pages.assign(1, {});
    return true;
  }
  void PrintLine(const std::string& text) override { Pages.back().push_back(text); }
  double CurrentY() const override { return Pages.empty() ? 0.0 : LineHeight * static_cast<double>(Pages.back().size()); }
  double PrintableHeight() const override { return PageHeight; }
  void NewPage() override { Pages.emplace_back(); }
  bool EndDocument() override {
    Ended = true;
    return true;
  }
};

//! Prints \p lines one per line, starting a new page after a line that ends
//! below 0.85 of the printable height.  Nothing is printed (and false
//! returned) for no lines or a document that could not be started.
bool PrintLines(LinePrinter& printer, const std::string& title, const std::vector<std::string>& lines);

}  // namespace korvi
