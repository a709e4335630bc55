#pragma once
//! \class korvi::RunProgressSink
//! \brief The run window as a run's steps see it: a list of status lines
//! ("Determining connectivity...", "Setting up input..."), the three
//! concentration change boxes and the window's presence.
//!
//! AddLine appends a line at the end of the list, scrolls the list so that
//! the last line shows and lets pending window events run once.  The GUI's
//! run window implements it; RunProgressRecorder
//! (platform/headless/run_progress_recorder.h) keeps the lines for tests and
//! batch runs.

#include <string>
#include <string_view>
#include <vector>

namespace korvi {

class RunProgressSink {
 public:
  virtual ~RunProgressSink() = default;
  //! True while the run window is loaded and shown.
  virtual bool Visible() const { return true; }
  //! Adds a status line, shows the last line and lets events run once.
  virtual void AddLine(std::string_view line) = 0;
  //! The concentration change boxes (absolute, relative, iteration) take
  //! the window's background colour: the concentration balance is off.
  virtual void DimConcentrationBoxes() {}
  //! Unloads the run window (before another modal window shows).
  virtual void Unload() {}
  //! The solution control summary is filled after the set-up.
  virtual void ShowSolutionControlSummary() {}
};

}  // namespace korvi
