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

  // ---- run driver and final status (defaults do nothing)
  //! Buttons of the run window that the run enables and disables.
  enum class Button { ViewOutput, ViewVisualResults, Pause, History, Help, SolutionControl };
  //! The window's caption ("Converged", "Convergence Failed", "Error" ...).
  virtual void SetCaption(std::string_view /*caption*/) {}
  virtual void SetButtonEnabled(Button /*button*/, bool /*enabled*/) {}
  //! Elapsed run time in seconds.
  virtual void SetElapsedSeconds(double /*seconds*/) {}
  //! Extended-time progress: percent complete 0..100.
  virtual void SetTransientPercent(double /*percent*/) {}
  //! Optimizer boxes: solver calls, current cost text, best cost text.
  virtual void SetOptimizerValues(long /*solverCalls*/, std::string_view /*cost*/, std::string_view /*bestCost*/) {}
  //! Lets pending window events run once (the window's buttons act here).
  virtual void Yield() {}
  //! The user pressed Cancel.
  virtual bool Cancelled() const { return false; }
  virtual void SetCancelled(bool /*cancelled*/) {}
  //! After a finished run the window continues by itself after \p seconds
  //! (batch runs, automatic output).
  virtual void StartContinueTimer(double /*seconds*/) {}
};

}  // namespace korvi
