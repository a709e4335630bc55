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
};

}  // namespace korvi
