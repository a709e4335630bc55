#pragma once
//! \class korvi::Progress
//! \brief The sink that long operations (runs, file loads, optimizations)
//! report to: a caption, a line of text and a percentage, and the way the
//! user asks them to pause or stop.
//!
//! An operation calls Yield() at convenient points (the GUI lets pending
//! events run there, no more often than every 50-100 ms) and then reads
//! Cancelled() and Paused().  The base class keeps the reported state, so a
//! view only overrides what it shows; NullProgress reports to nobody.

#include <string>
#include <string_view>

namespace korvi {

class Progress {
 public:
  virtual ~Progress() = default;

  virtual void SetCaption(std::string_view caption) { caption_ = caption; }
  virtual void SetText(std::string_view text) { text_ = text; }
  //! Percentage done, clamped to 0..100.
  virtual void SetPercent(double percent) {
    percent_ = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
  }
  //! Lets the user interface breathe; may change Cancelled() and Paused().
  virtual void Yield() {}

  virtual bool Cancelled() const { return cancelled_; }
  virtual bool Paused() const { return paused_; }

  //! The user's (or a test's) requests.
  virtual void RequestCancel() { cancelled_ = true; }
  virtual void SetPaused(bool paused) { paused_ = paused; }
  //! Clears the cancel and pause requests for the next operation.
  virtual void Reset() {
    cancelled_ = false;
    paused_ = false;
    percent_ = 0;
  }

  const std::string& Caption() const { return caption_; }
  const std::string& Text() const { return text_; }
  double Percent() const { return percent_; }

 private:
  std::string caption_;
  std::string text_;
  double percent_ = 0;
  bool cancelled_ = false;
  bool paused_ = false;
};

//! A sink that nobody watches: never cancels, never pauses.
class NullProgress : public Progress {};

}  // namespace korvi
