#pragma once
//! \class korvi::qt::QtProgress
//! \brief A progress sink for the GUI: Yield() lets pending window events run
//! (so a Cancel or Pause button can be pressed) no more often than every
//! 75 ms, and each report is passed to the window that shows it.

#include <QElapsedTimer>

#include <functional>
#include <string>

#include "platform/progress.h"

namespace korvi::qt {

class QtProgress : public Progress {
 public:
  //! \p show is called after each change of caption, text or percent.
  explicit QtProgress(std::function<void(const Progress&)> show = {}, int yieldIntervalMs = 75);

  void SetCaption(std::string_view caption) override;
  void SetText(std::string_view text) override;
  void SetPercent(double percent) override;
  void Yield() override;

  //! How many times Yield() actually let events run.
  int EventRounds() const { return rounds_; }

 private:
  std::function<void(const Progress&)> show_;
  int intervalMs_;
  QElapsedTimer sinceYield_;
  int rounds_ = 0;
};

}  // namespace korvi::qt
