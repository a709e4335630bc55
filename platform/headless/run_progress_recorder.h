#pragma once
//! \class korvi::RunProgressRecorder
//! \brief Headless run window: keeps every status line, counts the yields
//! and remembers whether the concentration boxes were dimmed or the window
//! unloaded.

#include <string>
#include <string_view>
#include <vector>

#include "platform/run_progress.h"

namespace korvi {

class RunProgressRecorder : public RunProgressSink {
 public:
  bool Visible() const override { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  void AddLine(std::string_view line) override {
    lines_.emplace_back(line);
    ++yields_;
  }
  void DimConcentrationBoxes() override { dimmed_ = true; }
  void Unload() override {
    visible_ = false;
    ++unloads_;
  }
  void ShowSolutionControlSummary() override { ++summaries_; }

  void SetCaption(std::string_view caption) override { caption_ = caption; }
  void SetButtonEnabled(Button button, bool enabled) override { buttons_[static_cast<int>(button)] = enabled ? 1 : 0; }
  void SetElapsedSeconds(double seconds) override { elapsed_ = seconds; }
  void SetTransientPercent(double percent) override { percents_.push_back(percent); }
  void Yield() override { ++yields_; }
  bool Cancelled() const override { return cancelled_; }
  void SetCancelled(bool cancelled) override { cancelled_ = cancelled; }
  void StartContinueTimer(double seconds) override { continueAfter_ = seconds; }

  const std::string& Caption() const { return caption_; }
  //! 1 enabled, 0 disabled, -1 never set.
  int ButtonState(Button button) const { return buttons_[static_cast<int>(button)]; }
  double ElapsedSeconds() const { return elapsed_; }
  const std::vector<double>& TransientPercents() const { return percents_; }
  //! Seconds of the armed continuation; negative when none.
  double ContinueAfter() const { return continueAfter_; }

  const std::vector<std::string>& Lines() const { return lines_; }
  int Yields() const { return yields_; }
  bool Dimmed() const { return dimmed_; }
  int Unloads() const { return unloads_; }
  int Summaries() const { return summaries_; }

 private:
  std::vector<std::string> lines_;
  bool visible_ = true;
  bool dimmed_ = false;
  int yields_ = 0;
  int unloads_ = 0;
  int summaries_ = 0;
  std::string caption_;
  int buttons_[6] = {-1, -1, -1, -1, -1, -1};
  double elapsed_ = 0.0;
  std::vector<double> percents_;
  bool cancelled_ = false;
  double continueAfter_ = -1.0;
};

}  // namespace korvi
