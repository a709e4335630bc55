#pragma once
//! \brief The start-up of the program, in its fixed order, without a
//! toolkit: the matrix component check, the settings and file names, the
//! main window and the primary windows, the program-wide objects, then a
//! new model or the model file named on the command line, the saved window
//! layout, the tip of the day and the first menu state.  The steps that
//! other parts of the program own are hooks; a hook that is not set is
//! passed over.  The steps taken are recorded in order (the trace), so a
//! headless test follows the whole sequence.
//!
//! The command line is read before this runs (command_line.h): by then the
//! program knows whether it needs a display at all.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/shell/command_line.h"

namespace korvi {
struct AppContext;
class MessageService;
}  // namespace korvi

namespace korvi::shell {

class MainWindowState;

struct StartupHooks {
  //! Settings folders and path objects; reads the diagnostic level.
  std::function<void()> setupGlobalPaths;
  //! File names of the settings, databases and layout files.
  std::function<void()> setInitialFileNames;
  //! The [INI Controls] section.
  std::function<void()> readControls;
  //! The general preferences.
  std::function<void()> readGeneralPreferences;
  //! Builds the main window (its command bars and status bar), not shown.
  std::function<void()> loadMainWindow;
  std::function<void()> showMainWindow;
  //! The start-up window: filled, shown and its logo moved to its place;
  //! hidden before a model file is read and before the tip of the day;
  //! unloaded at the end of start-up.
  std::function<void()> showSplash;
  std::function<void()> hideSplash;
  std::function<void()> unloadSplash;
  //! Loads the five primary windows, not shown.
  std::function<void()> loadPrimaryWindows;
  std::function<void()> setupUnits;
  std::function<void()> setupOutputParameters;
  std::function<void()> setupConstraints;
  std::function<void()> setupGlobalObjects;
  std::function<void()> readApplicationInitializationFile;
  std::function<void()> readUserDatabases;
  //! Sets up a new, empty model.
  std::function<void()> newModel;
  //! Opens the model file; false when it did not load (its own message has
  //! been shown): start-up then goes on with a new model.
  std::function<bool(const std::string& path)> openModel;
  //! Restores the saved window layout; true when it placed a primary window.
  std::function<bool()> readLayout;
  std::function<void()> showWorkspace;
  //! The tip-of-the-day setting and the window.
  std::function<bool()> tipAtStartUp;
  std::function<void()> showTip;
  //! Width of the screen in pixels; a screen narrower than 800 pixels gets a
  //! warning (start-up goes on).
  std::function<int()> screenWidthPixels;
  //! The busy pointer from the settings to the end of start-up.
  std::function<void(bool busy)> busyPointer;
};

class StartupSequence {
 public:
  StartupSequence(AppContext& app, MainWindowState& state, const CommandLine& commandLine, StartupHooks hooks);

  //! Runs every step in order.  False when start-up ends the program (the
  //! matrix component failed its check; the message has been shown).
  bool Run();

  //! The steps taken, one line each.
  const std::vector<std::string>& Trace() const { return trace_; }
  //! The model file start-up tried to open ("Untitled" for none).
  const std::string& ModelFileName() const { return modelFileName_; }
  //! True when the named model file was opened.
  bool ModelOpened() const { return modelOpened_; }
  //! The matrix component's version parts (replaced by tests).
  std::function<int32_t(int16_t part)> matrixVersion;

 private:
  void Step(const std::string& name, const std::function<void()>& hook);
  AppContext& app_;
  MainWindowState& state_;
  CommandLine commandLine_;
  StartupHooks hooks_;
  std::vector<std::string> trace_;
  std::string modelFileName_ = "Untitled";
  bool modelOpened_ = false;
};

}  // namespace korvi::shell
