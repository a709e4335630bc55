#pragma once
//! \file
//! \brief The open model of the running program: the units, fittings
//! library, pipes, junctions, scenario tree, X-Y data sets, the sections of
//! the model file and the general preferences, gathered as the model file's
//! parts; and the host through which the File commands open a file into a
//! fresh model, so a file that does not load leaves the open model as it
//! was.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/model_file.h"
#include "files/open_commands.h"
#include "files/recent_files.h"

namespace korvi {

struct AppContext;
class PipeCollection;
class JunctionCollection;
class CScenarioManager;
class CAddLossMgr;
class CRawDataManager;
class DatabaseConnectionSettings;
class ProgramLibraries;
class ProgramScenarios;
class SettingsFile;
struct LibraryFiles;
struct LibraryLoadResult;
class UnitConverter;
struct UnitState;
struct ReferenceDensities;
struct ScenarioLiveRecords;

//! One whole model (all objects that a model file fills).
class ProgramModel {
 public:
  explicit ProgramModel(AppContext& app);
  ~ProgramModel();
  ProgramModel(const ProgramModel&) = delete;
  ProgramModel& operator=(const ProgramModel&) = delete;

  ModelFileParts& Parts();
  PipeCollection& Pipes();
  JunctionCollection& Junctions();
  CScenarioManager& Scenarios();
  //! The program-wide records of the current scenario (solution and
  //! transient control, system properties and fluids, output settings),
  //! which the scenario store loads and captures.
  ScenarioLiveRecords& Records();
  UnitState& Units();
  ReferenceDensities& Densities();
  UnitConverter& Converter();
  CAddLossMgr& Fittings();
  CRawDataManager& RawData();
  AppContext& App();
  //! Points the model (and its reports) at another program context.
  void SetApp(AppContext& app);

  //! The general preferences the model file reads and writes.
  GeneralPrefsRecord& General();
  //! Takes the general preferences over (the scenario tree follows the
  //! "SaveLastScenario" choice).
  void SetGeneral(const GeneralPrefsRecord& prefs);
  //! What the scenario store asks of the program (set as the scenario
  //! tree's ScenarioServices::Program): the shell fills its dialog hooks.
  ProgramScenarios& ScenarioHooks();
  //! A new model's program-wide records from the application defaults
  //! and the user's preferences of the settings file (the base scenario's
  //! records as a load would build them); the window states keep theirs.
  void StartFromPreferences();
  //! The program's engineering libraries; null until attached.
  ProgramLibraries* Libraries();
  //! Points the pipes at the libraries' pipe materials, starts from their
  //! unit preferences and reads the fittings library from their connected
  //! databases (nothing when they are not loaded yet).
  void AttachLibraries(ProgramLibraries* libraries);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

//! The program's model host: the open model, a scratch model to read a
//! file into, the Save As dialog and the recent-file list.
class ProgramModelHost : public ModelHost {
 public:
  explicit ProgramModelHost(AppContext& app);
  ~ProgramModelHost() override;

  ProgramModel& Model() { return *open_; }
  ModelFileParts& OpenModel() override;
  ModelFileParts& NewScratchModel() override;
  void AdoptScratchModel() override;
  void DiscardScratchModel() override;
  void AfterOpen() override {
    if (afterOpen) afterOpen();
  }
  std::optional<std::string> ChooseSaveAsPath(const std::string& fileName) override {
    return chooseSaveAs ? chooseSaveAs(fileName) : std::nullopt;
  }
  void AddToRecentFiles(const std::string& path) override;

  //! A fresh empty model replaces the open one (File > New).
  void NewModel();

  //! The program's engineering libraries, shared by every model the host
  //! makes.
  ProgramLibraries& Libraries() { return *libraries_; }
  //! Loads the libraries (start-up) and attaches the open model to them
  //! again (its fittings library refilled).
  LibraryLoadResult LoadLibraries(const LibraryFiles& files, const DatabaseConnectionSettings* connections = nullptr);
  //! The settings file whose preference sections new scenarios start from.
  void SetSettingsFile(const SettingsFile* settings);
  //! The general preferences of the settings file (backups, the last
  //! scenario saved as the starting one, the start-up question): each model
  //! the host makes from now on starts with a copy.
  void SetGeneralPreferences(const GeneralPrefsRecord* prefs);

  RecentFiles Recent;
  std::function<void()> afterOpen;
  std::function<std::optional<std::string>(const std::string&)> chooseSaveAs;
  //! After the recent-file list changed (the menu captions follow).
  std::function<void()> recentChanged;
  //! Each model the host makes (open, new, file read), before it is
  //! used: the shell fills its scenario hooks here.
  std::function<void(ProgramModel&)> modelCreated;

 private:
  std::unique_ptr<ProgramModel> MakeModel();

  AppContext& app_;
  std::unique_ptr<ProgramLibraries> libraries_;
  const SettingsFile* settings_ = nullptr;
  const GeneralPrefsRecord* general_ = nullptr;
  std::unique_ptr<ProgramModel> open_, scratch_;
};

}  // namespace korvi
