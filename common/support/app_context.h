#pragma once
//! \class korvi::AppContext
//! \brief The program-wide state (titles, folders, run flags, the services),
//! gathered in one object that code receives by reference.
//!
//! Each member names the subsystem that owns it.  Model data does not live
//! here (it lives in the model object); user settings live in the settings
//! object.  Two contexts can exist side by side, so tests build their own.

#include <string>

#include "common/support/output_prefs.h"
#include "platform/message_service.h"

namespace korvi {

class CLanguage;
class SystemServices;
class SearchPathSource;
class MessageGathering;

struct AppContext {
  // --- Main window and start-up ---
  //! Caption of every message box; also one level of the application-data
  //! folder path.
  std::string ApplicationTitle = "QEB Korvi";
  //! Full path of the help file "KORVI.CHM" in the program folder.
  std::string HelpFilePath;
  //! On by default; when off (development) unexpected failures surface
  //! instead of being reported and skipped at the command boundary.
  bool ErrorTrappingOn = true;
  //! The program's own version code.
  std::string ProgramVersionCode = "16040006";
  //! The version number alone, as text (one level of the application-data
  //! folder path).
  std::string VersionNumberText = "4.0";
  //! The folder of the program file (location code 1 of BuildFilePath);
  //! language files and the help file live there.
  std::string ProgramFolder;
  //! The operating system's own folder and its system folder (location
  //! codes 3 and 4); empty where the platform has none.
  std::string WindowsFolder;
  std::string SystemFolder;

  // --- Solver run control and batch runs ---
  //! True while a batch run executes: messages go to "BATCH.LOG".
  bool BatchRunning = false;

  // --- Model file and settings ---
  //! Full path of the current model file (the untitled name for a new one).
  std::string ModelFilePath;
  //! File name of the current model without its folder; "Untitled" when new.
  std::string ModelFileTitle = "Untitled";
  //! Diagnostic level from the control file (trace lines at 4 and 5).
  int DiagnosticLevel = 0;
  //! Output settings (number display formats read Digits, UseExponential,
  //! ColumnAlignment and MagnitudeLimit).
  OutputPrefsRecord OutputPrefs;
  //! The search-path objects (location code 99 of BuildFilePath); set by the
  //! settings subsystem, null until then.
  const SearchPathSource* PathObjects = nullptr;
  //! The one output-language object, created by the settings reader; null
  //! means English.
  CLanguage* LanguageStrings = nullptr;

  // --- Services (never null once the program or a test has set them) ---
  MessageService* Messages = nullptr;
  //! Application-data folders and the working folder.
  SystemServices* System = nullptr;
  //! The warnings of the load in progress, gathered to be shown once each
  //! when it ends (MessageGatheringScope); null while nothing is gathered.
  MessageGathering* Gathering = nullptr;
};

}  // namespace korvi
