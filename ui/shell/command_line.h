#pragma once
//! \brief The command line of the program, read before anything needs a
//! display:
//!
//!     korvi [options] [model-file]
//!
//! Options: --help (-h), --version, --dump-commands, --screenshot=FILE;
//! "--" ends the options.  An unknown option is an error (usage and a
//! nonzero exit).  No argument starts a new model; one argument names the
//! model file to open (a native path, UTF-8 on Linux); two or more start the
//! linked mode with a new model.

#include <functional>
#include <string>
#include <vector>

namespace korvi::shell {

struct CommandLine {
  bool showHelp = false;
  bool showVersion = false;
  bool dumpCommands = false;
  //! --screenshot=FILE: start, wait until idle, save a picture, exit.
  std::string screenshot;
  //! The model file to open; empty for a new model.
  std::string modelPath;
  //! Two or more arguments: the linked mode (its tools are shown) with a new
  //! model.
  bool vozirMode = false;
  //! Not empty when the command line is refused: what is wrong.
  std::string error;

  //! True when the run needs no window at all.
  bool ConsoleOnly() const { return showHelp || showVersion || dumpCommands || !error.empty(); }
};

//! Reads the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

//! The short usage text printed by --help and after a refused command line.
std::string UsageText(const std::string& program);

//! Whether a window can be shown: a Qt platform was chosen
//! (QT_QPA_PLATFORM) or an X11 or Wayland display is set.  \p env reads an
//! environment variable (empty when unset).
bool DisplayAvailable(const std::function<std::string(const char*)>& env);

}  // namespace korvi::shell
