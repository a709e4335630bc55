#include "platform/qt/qt_pdf_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/qt/text.h"

namespace korvi {

using qt::PathToQString;
using qt::ToQString;

struct QtPdfLinePrinter::State {
  std::string path;
  QString family;
  double pointSize = 9.0;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<QPainter> painter;
  double y = 0.0;
  double lineHeight = 0.0;
  double height = 0.0;
};

QtPdfLinePrinter::QtPdfLinePrinter(std::string pdfPath, std::string fontFamily, double pointSize)
    : state_(std::make_unique<State>()) {
  state_->path = std::move(pdfPath);
  state_->family = ToQString(fontFamily);
  state_->pointSize = pointSize;
}

QtPdfLinePrinter::~QtPdfLinePrinter() {
  if (state_->painter && state_->painter->isActive()) state_->painter->end();
}

bool QtPdfLinePrinter::StartDocument(const std::string& title) {
  State& s = *state_;
  s.writer = std::make_unique<QPdfWriter>(PathToQString(s.path));
  s.writer->setTitle(ToQString(title));
  s.writer->setCreator(QStringLiteral("Korvi"));
  s.writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
  s.painter = std::make_unique<QPainter>();
  if (!s.painter->begin(s.writer.get())) return false;
  QFont font(s.family);
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(s.pointSize);
  s.painter->setFont(font);
  const QFontMetricsF metrics(font, s.writer.get());
  s.lineHeight = metrics.lineSpacing();
  s.height = s.writer->height();
  s.y = 0.0;
  return true;
}

void QtPdfLinePrinter::PrintLine(const std::string& text) {
  State& s = *state_;
  if (!s.painter) return;
  s.painter->drawText(QPointF(0.0, s.y + s.lineHeight * 0.8), ToQString(text));
  s.y += s.lineHeight;
}

double QtPdfLinePrinter::CurrentY() const { return state_->y; }
double QtPdfLinePrinter::PrintableHeight() const { return state_->height; }

void QtPdfLinePrinter::NewPage() {
  State& s = *state_;
  if (!s.writer) return;
  s.writer->newPage();
  s.y = 0.0;
}

bool QtPdfLinePrinter::EndDocument() {
  State& s = *state_;
  if (!s.painter) return false;
  return s.painter->end();
}

}  // namespace korvi
