#include "platform/qt/qt_progress.h"

#include <QCoreApplication>

namespace korvi::qt {

QtProgress::QtProgress(std::function<void(const Progress&)> show, int yieldIntervalMs)
    : show_(std::move(show)), intervalMs_(yieldIntervalMs) {}

void QtProgress::SetCaption(std::string_view caption) {
  Progress::SetCaption(caption);
  if (show_) show_(*this);
}

void QtProgress::SetText(std::string_view text) {
  Progress::SetText(text);
  if (show_) show_(*this);
}

void QtProgress::SetPercent(double percent) {
  Progress::SetPercent(percent);
  if (show_) show_(*this);
}

void QtProgress::Yield() {
  if (sinceYield_.isValid() && sinceYield_.elapsed() < intervalMs_) return;
  sinceYield_.start();
  ++rounds_;
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace korvi::qt
