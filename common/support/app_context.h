#pragma once
//! \class korvi::AppContext
//! \brief The program-wide state that the original keeps in global variables,
//! gathered in one object that code receives by reference.
//!
//! Each member names the subsystem that owns it.  Model data does not live
//! here (it lives in the model object); user settings live in the settings
//! object.  Two contexts can exist side by side, so tests build their own.

#include <string>

#include "platform/message_service.h"

namespace korvi {

struct AppContext {
  // --- Main window and start-up (subsystem 35) ---
  //! Caption of every message box; also one level of the application-data
  //! folder path.
  std::string ApplicationTitle = "Korvi";
  //! Full path of the help file "KORVI.CHM" in the program folder.
  std::string HelpFilePath;
  //! On by default; when off (development) unexpected failures surface
  //! instead of being reported and skipped at the command boundary.
  bool ErrorTrappingOn = true;
  //! The program's own version code.
  std::string ProgramVersionCode = "16040006";

  // --- Solver run control and batch runs (subsystem 24) ---
  //! True while a batch run executes: messages go to "BATCH.LOG".
  bool BatchRunning = false;

  // --- Model file and settings (subsystem 18) ---
  //! Full path of the current model file (the untitled name for a new one).
  std::string ModelFilePath;
  //! File name of the current model without its folder; "Untitled" when new.
  std::string ModelFileTitle = "Untitled";
  //! Diagnostic level from the control file (trace lines at 4 and 5).
  int DiagnosticLevel = 0;

  // --- Services (never null once the program or a test has set them) ---
  MessageService* Messages = nullptr;
};

}  // namespace korvi
