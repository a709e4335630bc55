#pragma once
//! \file
//! \brief The scenario store's view of the running program: the open
//! model's program-wide records, the fluids of the program's fluid library,
//! unit conversions, the user's preferences of the settings file, the load
//! checks over the live pipes and junctions against the connected
//! databases, and the live results that the output archive keeps.
//!
//! What the user is asked during a load (the list window with Yes, No and
//! Cancel, the general options window, the Database Verification window)
//! and the status bar text go through function members that the shell
//! fills; left empty, questions go to the message service and the status
//! text goes nowhere.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenarios/store/scenario_program.h"

namespace korvi {

class ProgramModel;
class ProgramLibraries;
struct InformationList;
class SettingsFile;

//! The live pipes' and junctions' results, through the objects' own archive
//! lines.
class ProgramResults : public ScenarioResults {
 public:
  explicit ProgramResults(ProgramModel& model) : model_(model) {}
  int16_t JunctionCount() const override;
  int16_t JunctionNumber(int16_t index) const override;
  std::string JunctionArchiveLine(int16_t index) const override;
  void UnarchiveJunction(int16_t index, const std::string& line) override;
  int16_t PipeCount() const override;
  int16_t PipeNumber(int16_t index) const override;
  std::string PipeArchiveLine(int16_t index) const override;
  void UnarchivePipe(int16_t index, const std::string& line) override;
  std::string PipeOptimizationArchiveLine(int16_t index) const override;
  void UnarchivePipeOptimization(int16_t index, const std::string& line) override;
  void SetUnarchiveFailed() override { unarchiveFailed_ = true; }
  //! A restore failed since the last ClearUnarchiveFailed.
  bool UnarchiveFailed() const { return unarchiveFailed_; }
  void ClearUnarchiveFailed() { unarchiveFailed_ = false; }

 private:
  ProgramModel& model_;
  bool unarchiveFailed_ = false;
};

class ProgramScenarios : public ScenarioProgram {
 public:
  explicit ProgramScenarios(ProgramModel& model);
  ~ProgramScenarios() override;

  //! The engineering libraries (null: no database is connected; the load
  //! checks against them are skipped).
  void SetLibraries(ProgramLibraries* libraries) { libraries_ = libraries; }
  //! The settings file whose preference sections are the user's defaults
  //! (null: the application defaults).
  void SetSettingsFile(const SettingsFile* settings) { settings_ = settings; }

  ScenarioLiveRecords& Live() override;

  std::string DefaultTimeUnit() const override;
  void ReadSolutionPreferences(SolutionControlRecord& record) override;
  void ReadTransientPreferences(TransientControlRecord& record) override;
  void ReadGSCPreferences(OptimizationControlRecord& record) override;
  void ReadOutputPreferences(OutputSettingsRecord& record) override;
  void ReadVRPreferences(VisualReportRecord& record) override;
  float TimeToSecondsFactor(const std::string& unitName) override;
  float ConvertPressure(float value, const std::string& fromUnits, const std::string& toUnits) override;
  bool ChempakUsable() override;
  std::string InstalledChempakVersion() const override;
  void ParseFluid(ScenarioFluid& fluid) override;
  std::string ReconnectDatabases(const std::vector<std::pair<std::string, std::string>>& table) override;
  void ApplyWorkspaceView(const WorkspaceView& view, bool viewChanged) override;
  void StatusText(const std::string& text) override;
  void CheckPipeMaterials() override;
  bool VerifyCustomJctData() override;
  std::vector<PipeFittingsView> PipeFittings() override;
  void RemovePipeLosses(int16_t pipeIndex, const std::vector<int16_t>& entries) override;
  std::vector<HandbookValveView> HandbookValves() override;
  void MakeValveUserSpecified(int16_t jctIndex) override;
  int16_t ShowYesNoCancelList(const std::string& caption, const std::string& header, const std::string& question,
                              const std::vector<std::string>& lines) override;
  const ScenarioFluid* FindLibraryFluid(const std::string& name) override;
  //! The library's data with the live fluid's alias, in the record too
  //! (the record is what the model file keeps).
  void CopyFluidFromLibrary(ScenarioFluid& fluid, const ScenarioFluid& library) override;
  int ChooseGeneralOption(const std::string& caption, const std::string& message,
                          const std::vector<std::string>& options) override;
  void SetObjectIndices() override;
  ScenarioResults* Results() override { return &results_; }
  ProgramResults& LiveResults() { return results_; }

  // ---- what the shell fills
  //! The information window in its Yes/No/Cancel mode (6 Yes, 7 No, 0
  //! Cancel).
  std::function<int16_t(const std::string& caption, const std::string& header, const std::string& question,
                        const std::vector<std::string>& lines)>
      showYesNoCancelList;
  //! The general options window: the 0-based option, -1 when cancelled.
  std::function<int(const std::string& caption, const std::string& message, const std::vector<std::string>& options)>
      chooseGeneralOption;
  //! The status bar's text during a load.
  std::function<void(const std::string&)> statusText;
  //! The Database Verification window over the junctions the component
  //! check marked; true when the user cancelled the load.
  std::function<bool()> showDatabaseVerification;
  //! The information window (the pipes whose material, size or type the
  //! connected databases lack); a message box when not set.
  std::function<void(const InformationList&)> showInformation;
  //! Shows the workspace view of the scenario.
  std::function<void(const WorkspaceView& view, bool viewChanged)> applyWorkspaceView;
  //! Refreshes the goal seek and group managers' object indices.
  std::function<void()> setObjectIndices;
  //! The installed Chempak data version ("0" when missing) and whether
  //! the program can use it.
  std::function<std::string()> chempakVersion;

 private:
  ProgramModel& model_;
  ProgramLibraries* libraries_ = nullptr;
  const SettingsFile* settings_ = nullptr;
  ProgramResults results_;
  //! The library fluid FindLibraryFluid hands back.
  std::optional<ScenarioFluid> libraryFluid_;
};

}  // namespace korvi
