#pragma once
//! \file
//! \brief What a pipe needs of the rest of the program, gathered in one
//! context object shared by every pipe of a model: the unit converter, the
//! material library, the preferences a new pipe takes its defaults from, the
//! model-wide flags a pipe raises, and small interfaces to the junctions,
//! the pipe number register, the scenario store, bookmarks, groups, goal
//! seek and control and the workspace.
//!
//! Every pointer may be null: a pipe then skips the work that needs the
//! missing service (a test pipe without junctions never notifies one).  The
//! later subsystems implement the interfaces; tests use small fakes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/support/app_context.h"

namespace korvi {

class UnitConverter;
struct UnitState;
class PipeLibrary;
class MessageService;
class PipeCollection;
class CMatInsThermalProps;
class CLanguage;
class CPipe;
class CAddLossMgr;

//! The junctions of the model as a pipe sees them, by junction slot
//! 1..JunctionCount().
class PipeJunctionLink {
 public:
  virtual ~PipeJunctionLink() = default;
  virtual int16_t JunctionCount() const = 0;
  //! Slot of the first junction with that number; 0 for 0 or none.
  virtual int16_t GetJctIndexFromNumber(int16_t number) const = 0;
  virtual int16_t JunctionNumber(int16_t slot) const = 0;
  //! Top-left corner of the junction's icon [twips].
  virtual float ImageLeft(int16_t slot) const = 0;
  virtual float ImageTop(int16_t slot) const = 0;
  //! Icon width on the workspace without zoom [twips].
  virtual float IconWidth(int16_t slot) const = 0;
  virtual std::string JctClosedBy(int16_t slot) const = 0;
  virtual std::string ElevationUnits(int16_t slot) const = 0;
  //! Elevation [ft] at which pipe \p pipeNumber meets the junction.
  virtual float PipeElevationFeet(int16_t slot, int16_t pipeNumber) const = 0;
  //! Signed list entry of the pipe, 0 when not listed.
  virtual int16_t PipeConnectedAt(int16_t slot, int16_t pipeTag) const = 0;
  //! 0 added, 1 full or already listed, 2 sign clash, -1 a closed object.
  virtual int16_t AddPipe(int16_t slot, int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd) = 0;
  //! True when a closed object is involved.
  virtual bool RemovePipe(int16_t slot, int16_t pipeTag) = 0;
  virtual void ChangePipeTag(int16_t slot, int16_t oldPipeTag, int16_t newPipeTag) = 0;
  virtual bool ReversePipeTag(int16_t slot, int16_t pipeNumber) = 0;
  //! The junction re-reads the area of its connected pipe (view 0 or 1).
  virtual void UpdatePipeAreaForLoss(int16_t slot, int16_t view) = 0;
  //! The model changed its defined state (checklist refresh).
  virtual void UpdateDefineChecklistItem(bool updateNow, bool isDefined) {
    (void)updateNow;
    (void)isDefined;
  }
};

//! The pipe number register shared by all scenarios.
class PipeNumberRegister {
 public:
  virtual ~PipeNumberRegister() = default;
  virtual bool IsTagOKToUse(int16_t checkTag) = 0;
  virtual void ChangeTag(int16_t oldTag, int16_t newTag, const std::string& scenarioPathName, int16_t objJctType) = 0;
  virtual bool IsTagUsedInAParentScenario(int16_t checkTag) const = 0;
};

//! The scenario tree and its data store as renumbering uses them.
class PipeScenarioStore {
 public:
  virtual ~PipeScenarioStore() = default;
  virtual std::string CurrentPathName() const = 0;
  //! Renames (or, with \p oldTag 0, adds) the object in the current scenario.
  virtual void ChangeScenarioJctPipe(int16_t objType, int16_t oldTag, int16_t newTag, const std::string& objName,
                                     int16_t jctType) = 0;
  //! The same in every scenario descending from \p scenarioPathName.
  virtual void ChangeChildrenTags(int16_t objType, const std::string& scenarioPathName, int16_t oldTag,
                                  int16_t newTag, const std::string& objName, int16_t jctType) = 0;
};

//! A register of objects by type and number that follows a renumbering:
//! bookmarks, workspace groups, goal seek and control.
class ObjectTagFollower {
 public:
  virtual ~ObjectTagFollower() = default;
  virtual void ChangeObjTag(int16_t objType, int16_t oldTag, int16_t newTag) = 0;
};

//! Workspace services the pipe path and label need.
class PipeWorkspaceHooks {
 public:
  virtual ~PipeWorkspaceHooks() = default;
  virtual float SnapToGridX(float x, float offset) const {
    (void)offset;
    return x;
  }
  virtual float SnapToGridY(float y, float offset) const {
    (void)offset;
    return y;
  }
  //! Width of the pipe-tool picture, unzoomed [twips].
  virtual float PipeToolIconWidth() const { return 480.0f; }
  //! The label control \p wsLabelIndex gets the tag text.
  virtual void SetLabelTag(int16_t wsLabelIndex, const std::string& tag) {
    (void)wsLabelIndex;
    (void)tag;
  }
  //! Rebuilds the workspace label of one pipe.
  virtual void UpdatePipeLabel(int16_t pipeIndex) { (void)pipeIndex; }
  //! Canvas text measure of the label font [twips]; a text with line
  //! breaks measures its widest line and all its lines.
  virtual float TextWidth(const std::string& text) const {
    (void)text;
    return 0.0f;
  }
  virtual float TextHeight(const std::string& text) const {
    (void)text;
    return 0.0f;
  }
  //! Canvas zoom factor, 1 = 100 %.
  virtual float Zoom() const { return 1.0f; }
  //! Screen twips per pixel, horizontally.
  virtual float TwipsPerPixelX() const { return 15.0f; }
  //! The View menu's "&Show Object Status" is ticked.
  virtual bool ShowObjectStatus() const { return false; }
  //! Refreshes the colour of label control \p wsLabelIndex.
  virtual void UpdateLabelColors(int16_t wsLabelIndex) { (void)wsLabelIndex; }
  //! The pipe is in the workspace selection (SelectedPipeList).
  virtual bool IsPipeSelected(int16_t pipeIndex) const {
    (void)pipeIndex;
    return false;
  }
  //! Makes these pipes the workspace selection and deletes it with its undo
  //! handling (the Edit menu's delete).
  virtual void DeletePipes(const std::vector<int16_t>& pipeIndexes) { (void)pipeIndexes; }
  //! Moves coincident vertices of a pipe apart; true when none coincided.
  virtual bool SeparateCoincidentPipeVertices(int16_t pipeIndex, int16_t vertex, bool allowMove) {
    (void)pipeIndex;
    (void)vertex;
    (void)allowMove;
    return true;
  }
};

//! A pipe's fittings list as the pipe drives it: the list parses and builds
//! its text form and sums its loss coefficients.  The fittings subsystem
//! provides the implementation (its CPipeAddLoss) through
//! PipeModelContext::NewFittingsList.
class PipeFittingsList {
 public:
  virtual ~PipeFittingsList() = default;
  virtual void ParseLossString(const std::string& lossString, bool addToExisting) = 0;
  virtual std::string BuildLossString() const = 0;
  //! Total K at diameter \p inputPipeDia [ft] (pipe index -1) or of pipe
  //! \p pipeIndex, at flow \p inputPipeFlow.
  virtual float CalcTotalK(bool calcDynamicLossesOnly, int16_t pipeIndex, float inputPipeDia,
                           double inputPipeFlow) = 0;
};

//! The connected databases as the cost data of a pipe sees them.
class PipeCostDatabases {
 public:
  virtual ~PipeCostDatabases() = default;
  //! Index of the first connected database with that description
  //! (ignoring case); 0 when none.
  virtual int16_t GetDBIndexFromDescription(const std::string& description) const = 0;
  //! The database's section \p section (12: "[PIPE COST DATA]") is connected.
  virtual bool IsDBFieldConnected(int16_t database, int16_t section) const = 0;
};

//! One size of a pipe size range set.
struct RangeSetSize {
  std::string SizeName;
  std::string TypeName;
  float DiameterFt = 0.0f;
  float WidthFt = 0.0f;
  float HeightFt = 0.0f;
};

//! The pipe size range sets of the optimization (program-wide RangeSets),
//! by set index 1..count.
class PipeRangeSets {
 public:
  virtual ~PipeRangeSets() = default;
  //! Index of the set with exactly that name, searching from the last set
  //! down; 0 when none.
  virtual int16_t GetRangeSetIndex(const std::string& name) const = 0;
  virtual bool IsContinuous(int16_t set) const = 0;
  virtual int16_t Geometry(int16_t set) const = 0;
  virtual std::string Material(int16_t set) const = 0;
  virtual int16_t NumSizes(int16_t set) const = 0;
  virtual RangeSetSize SizeEntry(int16_t set, int16_t i) const = 0;
};

//! True when the set exists, its material is \p material and one of its
//! sizes has that size and type name (exact comparisons).
bool IsPipeSizeInRangeSet(const PipeRangeSets* sets, const std::string& material, const std::string& size,
                          const std::string& type, const std::string& rangeSetName);

//! The preferences a pipe reads: parameter and workspace preferences.
struct PipePreferences {
  int16_t DefaultFrictionModel = 0;
  float DesignFactor = 1.0f;
  float DesignFactorLosses = 1.0f;
  float DesignFactorHeatTransfer = 1.0f;
  float DefaultElevation = 0.0f;
  std::string DefaultElevationUnits = "None";
  int16_t ShowNameNum = 1;
  std::string LabelFontName = "MS Sans Serif";
  float LabelFontSize = 8.25f;
  int16_t LabelFontBold = 0;
  int16_t LabelFontItalic = 0;
  int32_t PipeLabelColor = 0;
  //! "Pipe Thickness" [pixels].
  int16_t PipeThicknessPixels = 3;
  //! Pipe direction marks: 0 in the label, 1..6 a symbol drawn on the pipe.
  int16_t DirectionMarks = 5;
  bool UseClosedSymbols = true;
  std::string ClosedPipeSymbol = "X";
  std::string ClosedJunctionSymbol = "X";
  //! "Vary Thickness": 0 same, 1 with diameter, 2 between limits.
  int16_t VaryThickness = 0;
  //! "Thickness Parameters": diameters [ft] and thicknesses [pixels].
  float ThicknessMinDiameterFt = 0.0f, ThicknessMaxDiameterFt = 0.0f;
  float ThicknessMin = 0.0f, ThicknessMax = 0.0f;
};

//! The solution control settings a pipe reads.
struct PipeSolutionSettings {
  //! Solution method ("Method= "); 7 is the lumped isothermal method.
  int16_t Method = 0;
  //! The settings' isothermal temperature [deg. R].
  float IsothermalTempDegR = -1.0f;
  //! "UsePipeIsothermal= ": pipes with their own isothermal temperature keep it.
  bool UsePipeIsothermal = false;
};

//! Model-wide state and services shared by the pipes of one model.
struct PipeModelContext {
  const UnitConverter* Units = nullptr;
  //! Preferred units by family (ParamPrefs); null gives empty names.
  const UnitState* UnitPrefs = nullptr;
  const PipeLibrary* Library = nullptr;
  //! The program context (message service, application title, batch run).
  AppContext* App = nullptr;
  PipeCollection* Pipes = nullptr;
  PipeJunctionLink* Junctions = nullptr;
  PipeNumberRegister* PipeTagRegister = nullptr;
  PipeScenarioStore* Scenarios = nullptr;
  ObjectTagFollower* Bookmarks = nullptr;
  ObjectTagFollower* Groups = nullptr;
  ObjectTagFollower* GoalSeek = nullptr;
  PipeWorkspaceHooks* Workspace = nullptr;
  //! Creates the fittings list of a new pipe; null keeps the text only.
  std::function<std::unique_ptr<PipeFittingsList>()> NewFittingsList;
  PipePreferences Prefs;
  PipeSolutionSettings Solution;
  PipeRangeSets* RangeSets = nullptr;
  const PipeCostDatabases* CostDatabases = nullptr;
  //! Objective category of the optimization (10 monetary cost).
  int32_t ObjectiveCategory = 10;
  //! The program's fittings library (its item categories and indexes).
  const CAddLossMgr* FittingLossLibrary = nullptr;
  //! The template pipe holding the pipe defaults and the Model Data columns.
  const CPipe* TemplatePipe = nullptr;
  //! Model-wide optimization level (0 none ... 4 continuous, 5 discrete).
  int16_t OptimizationLevel = 0;
  //! Output language (null: English).
  const CLanguage* Language = nullptr;
  //! Conductivity table of the current run (rebuilt by the run set-up).
  CMatInsThermalProps* WallThermalProps = nullptr;

  //! Version prefix of the fittings string in the pipe record.
  std::string AddLossVer = "06 ";
  //! Set by any change that needs the workspace redrawn.
  bool WorkspaceRedrawPending = false;
  //! Static pressure features in use (raised by the record reader).
  bool StaticPressureEnabled = false;
  //! Largest and smallest pipe diameter of the model [ft].
  float MaxPipeIDFeet = 0.0f;
  float MinPipeIDFeet = 0.0f;

  //! Preferred unit of a unit family; empty when unknown.
  std::string PreferredUnit(int family) const;
};

}  // namespace korvi
