#pragma once
//! \file model_file.h
//! \brief The model file (".krv"): its writer (SaveInputFile with the
//! rotating backup copies), its reader (CheckInputFileType, ReadInputFile,
//! ReadReferenceSection) and the naming state of the open model.
//!
//! A model is the scenario tree (which reaches the live pipes and junctions
//! through its ScenarioLiveModel), the raw data sets and the sections that
//! other subsystems own (ModelSectionSet).  ModelFileParts gathers them for
//! one model, so a file can be read into a fresh model while the open one
//! stays as it was (see OpenModelFile in files/open_commands.h).
//!
//! The file is written whole into memory and then through a temporary file
//! renamed into place: a write that fails leaves the previous file intact
//! and is never reported as saved.

#include <cstdint>
#include <functional>
#include <string>

#include "common/files/text_file.h"
#include "files/model_sections.h"
#include "files/preferences/general_prefs.h"

namespace korvi {

struct AppContext;
class CScenarioManager;
class CRawDataManager;

//! Identity of the program written into every model file.
inline constexpr const char* kModelHeaderLine = "QEB KORVI VERSION 4.0 INPUT FILE";
inline constexpr const char* kProgramVersionCode = "16040006";
inline constexpr int16_t kMaxPipes = 9999;

//! The start-up scenario question (the options window of the main window).
struct StartupScenarioAnswer {
  //! -1 closed without a choice; 0 most recent active scenario; 1 the base
  //! scenario; 2 open the scenario manager.
  int Option = -1;
  bool Remember = false;
};

//! One model as the model file sees it.
struct ModelFileParts {
  AppContext* App = nullptr;
  CScenarioManager* Scenarios = nullptr;
  CRawDataManager* RawData = nullptr;
  ModelSectionSet* Sections = nullptr;
  //! The general preferences (NumberOfBackups, SaveLastScenario,
  //! PromptForScenario).
  GeneralPrefsRecord* General = nullptr;
  //! False after any unsaved edit.
  bool ModelSaved = true;
  //! The output reference text taken over from an older file's
  //! "[REFERENCE]" section (also given to scenario 1).
  std::string OutputReference;

  //! Status bar panel 9 (may be empty).
  std::function<void(const std::string&)> StatusPanel;
  //! The start-up scenario question; null answers "closed without a choice".
  //! \p explanation is the window's text.
  std::function<StartupScenarioAnswer(const std::string& explanation)> AskStartupScenario;
  //! Shows the scenario manager window for choosing the scenario to load.
  std::function<void()> ShowScenarioManager;
  //! The general preferences were changed by the start-up question and are
  //! to be written to the settings file at once.
  std::function<void()> WriteGeneralPrefs;
};

// ------------------------------------------------------------------ writing

//! The whole model file as text (CR LF line ends).  \p startingScenarioIndex
//! 0 writes the whole scenario tree (after the live model's latest edits
//! are captured into the current scenario); a positive index writes that
//! scenario and, with \p includeChildren, its descendants.
std::string BuildModelFileText(ModelFileParts& model, int16_t startingScenarioIndex = 0,
                               bool includeChildren = true);

//! SaveInputFile with its own file: makes the backup copy (when
//! NumberOfBackups > 0), writes ModelFilePath through a temporary file and,
//! only when the file is in place, marks the model saved.  A failure shows
//! "The following error has occurred during file save to disk:" with the
//! reason and returns false; the previous file is then unchanged.
bool SaveInputFile(ModelFileParts& model, int16_t startingScenarioIndex = 0, bool includeChildren = true);

//! SaveInputFile into a caller's text (superfile, scenario export): the same
//! layout appended to \p out; a backup copy of the current model file is
//! still made when NumberOfBackups > 0; ModelSaved is not changed.
void SaveInputFileInto(ModelFileParts& model, std::string& out, int16_t startingScenarioIndex = 0,
                       bool includeChildren = true);

//! The backup base of a model path: the path up to the first ".krv"
//! (without regard to case), the whole path when it has none.  The file's
//! own name decides: a ".krv" in a folder name is not taken.
std::string BackupBaseName(const std::string& modelPath);
//! Copy \p k of the backups of \p modelPath (".001", ..., ".1000").
std::string BackupCopyPath(const std::string& modelPath, int k);
//! Rotates the backup copies and copies the model file to the newest; a
//! failure shows "An error occurred creating a backup of the model file."
//! and the save goes on.  Nothing when the model file does not exist or
//! \p numberOfBackups is 0 or less.
void BackupModelFile(AppContext& app, const std::string& modelPath, int numberOfBackups);

// ------------------------------------------------------------------ reading

//! What line 1 of a model file says.
struct InputFileType {
  bool IsOtherProduct = false;
  int32_t FileAppNum = 0;
  float FileVersion = 0.0f;
};

//! Reads line 1 of the open file and tells whether reading may go on.  On
//! refusal the user has been told why (the file's path named) and \p result
//! is -1.
bool CheckInputFileType(AppContext& app, TextInputFile& file, InputFileType& type, int16_t& result);

//! ReadInputFile: reads ModelFilePath into \p model (freshly initialised by
//! the caller).  \p result stays 0 on success and is -1 when reading failed
//! or was refused (one message told the user why, naming the file).  A
//! file without "[REFERENCE]" is read as a success (result 0).
void ReadInputFile(ModelFileParts& model, int16_t& result);

//! "An error occurred reading file into QEB Korvi." / T "." / "Using Korvi
//! defaults." (batch runs: the batch log).
void ShowReadErrorMessage(AppContext& app, const std::string& text);

//! Takes over the reference text of "[REFERENCE]"; \p result 0 when the
//! section was found, 1 when not.
void ReadReferenceSection(ModelFileParts& model, TextInputFile& file, int16_t& result);

//! The leading decimal number of \p text ("." as the decimal symbol,
//! whatever the region); 0 when none.
float LeadingVersionNumber(const std::string& text);

//! Shows \p text with \p style in a box titled with the application title
//! (batch runs: the batch log); the answer.
int ShowModelMessage(AppContext& app, const std::string& text, int style, int helpContext = -1);

}  // namespace korvi
