#pragma once
//! \file
//! \brief Model-wide junction state and the services a junction needs, beside
//! the pipes' PipeModelContext: the junction arrays, the template junction,
//! the run message log, the preferences a new junction takes its defaults
//! from and small interfaces to the workspace, the junction number register
//! and goal seek and control.
//!
//! One JctModelContext per model; every pointer may be null (a junction then
//! skips the work that needs the missing service).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/pipes/pipe_context.h"

namespace korvi {

class CJctCommon;
class JunctionCollection;
class CRawDataManager;
class JctEditGridServices;

//! One message of the program-wide run message log.
struct RunMessage {
  float Time = 0.0f;
  int16_t JctNumber = 0;
  std::string Text;
};

//! The program-wide list of time-stamped run messages with their junction
//! numbers; the run control clears it at the start of a run.
struct RunMessageLog {
  std::vector<RunMessage> Messages;
  void Clear() { Messages.clear(); }
  void Add(float time, int16_t jctNumber, const std::string& text) { Messages.push_back({time, jctNumber, text}); }
  int32_t Count() const { return static_cast<int32_t>(Messages.size()); }
};

//! The toolbox entry of one junction type: its default icon and rotation.
struct JctToolboxEntry {
  int16_t IconIndex = 1;
  int16_t IconRotation = 0;
};

//! The preferences a junction reads (parameter and workspace preferences).
struct JctPreferences {
  //! "Default Elevation= " value and units and "Elevation Specified= ".
  float DefaultElevation = 0.0f;
  std::string DefaultElevationUnits = "None";
  bool ElevationSpecified = false;
  //! "JctDesign= " and "CompressorDesign= ".
  float JctDesignFactor = 1.0f;
  float CompressorDesignFactor = 1.0f;
  //! "HGL/Pressure= ": kind of the initial pressure guess.
  int16_t InitialPressureType = 1;
  //! "ShowNameNumber=".
  int16_t ShowNameNum = 1;
  //! The workspace font preferences.
  std::string LabelFontName = "MS Sans Serif";
  float LabelFontSize = 8.25f;
  int16_t LabelFontBold = 0;
  int16_t LabelFontItalic = 0;
  //! "JunctionLabelColor=".
  int32_t JunctionLabelColor = 0;
  //! "Junction Size=": icon size in percent of the toolbox icon.
  float JunctionSizePercent = 100.0f;
  //! "IconSource=": 2 means the icons come from the icon cache.
  int16_t IconSource = 0;
  //! Default junction label location, 0 above centred ... 7 above left.
  int16_t DefaultLabelLocation = 0;
  //! Inflow and outflow symbols of the label, with one switch.
  std::string InflowSymbol = "v";
  std::string OutflowSymbol = "^";
  bool ShowFlowSymbols = true;
  //! "Junction Special Condition" symbol and its switch.
  std::string SpecialConditionSymbol = "X";
  bool ShowSpecialConditionSymbol = true;
  //! Toolbox entries by junction type number 0..27 (relief valves default to
  //! icon 3).
  //! Parameter preferences: the preferred pressure kind (0 head, 1
  //! pressure) and flow kind (0 volumetric, 1 mass, 2 velocity) of new
  //! loss curves and imposed flows.
  int16_t PreferredPressureType = 1;
  int16_t PreferredFlowType = 1;
  //! Settings "[INI Controls]" "TeeLossType": loss model of new tees.
  int16_t DefaultTeeLossType = 2;
  //! Support file "[Advanced Features]" "SpecialValveCurve": the flow
  //! parameter method of Cv valves is offered; a valve record that uses it
  //! turns it on.
  bool SpecialValveCurveEnabled = false;
  std::array<JctToolboxEntry, 28> Toolbox = [] {
    std::array<JctToolboxEntry, 28> t{};
    t[21].IconIndex = 3;
    return t;
  }();
};

//! Workspace services a junction uses.
class JctWorkspaceHooks {
 public:
  virtual ~JctWorkspaceHooks() = default;
  //! Width W of the first toolbox icon picture [twips], as an integer.
  virtual int32_t ToolboxIconWidth() const { return 480; }
  //! Width of junction \p jctIndex's icon on the workspace [twips].
  virtual float JctIconWidth(int16_t jctIndex) const {
    (void)jctIndex;
    return -1.0f;  // the junction's own icon size
  }
  //! The label control \p wsLabelIndex gets the tag text.
  virtual void SetLabelTag(int16_t wsLabelIndex, const std::string& tag) { (void)wsLabelIndex, (void)tag; }
  //! The icon cache follows a renumbering.
  virtual void ChangeJctTag(int16_t oldTag, int16_t newTag) { (void)oldTag, (void)newTag; }
  //! Redraws the whole workspace.
  virtual void UpdateWorkspaceGraphics() {}
  //! The workspace redraws the label of one junction.
  virtual void UpdateJctLabel(int16_t jctIndex) { (void)jctIndex; }
  //! Canvas text measures of the label font [twips]: the widest line and
  //! the height of all lines.
  virtual float TextWidth(const std::string& text) const {
    (void)text;
    return 0.0f;
  }
  virtual float TextHeight(const std::string& text) const {
    (void)text;
    return 0.0f;
  }
  //! Screen twips per pixel, vertically.
  virtual float TwipsPerPixelY() const { return 15.0f; }
  //! The View menu's "Show Object Status" is ticked.
  virtual bool ShowObjectStatus() const { return false; }
  //! Refreshes the colour of label control \p wsLabelIndex.
  virtual void UpdateLabelColors(int16_t wsLabelIndex) { (void)wsLabelIndex; }
};

//! Goal seek and control as the junction asks it.
class JctGoalSeekView {
 public:
  virtual ~JctGoalSeekView() = default;
  //! An applied variable on junction \p jctNumber of parameter type \p type.
  virtual bool IsVariableTypeUsed(int16_t jctNumber, int16_t type) const = 0;
  //! The junction is a goal or a variable of goal seek and control.
  virtual bool IsGoalOrVariable(int16_t jctNumber) const = 0;
};

//! The general junction constraint sets of the optimization.
class JctConstraintSets {
 public:
  virtual ~JctConstraintSets() = default;
  //! Index of the set with that name; 0 when none.
  virtual int16_t GetConstraintSetIndex(const std::string& name) const = 0;
  //! The set applies to junctions of type \p jctType.
  virtual bool IsRelevantConstraintSet(int16_t jctType, int16_t setIndex) const = 0;
};

//! Run-wide values the boundary junction types read: set by the solver's
//! model set-up, the analysis type and the extended-time control settings.
struct JctRunSettings {
  //! Gravitational acceleration [ft/s2]; 0 until the first run.
  float GravityAcceleration = 0.0f;
  //! 1 steady-state analysis, 0 extended-time analysis.
  int16_t AnalysisType = 1;
  //! Time unit of new or cleared time-dependent tables (parameter
  //! preferences).
  std::string TransientTimeUnit = "seconds";
};

//! Model-wide junction state and services shared by the junctions of one
//! model.
struct JctModelContext {
  //! The pipes' context: units, program context, pipes, scenarios,
  //! bookmarks, groups, goal seek tags, preferred units.
  PipeModelContext* Pipe = nullptr;
  //! The model's junction arrays.
  JunctionCollection* Junctions = nullptr;
  //! The template junction (holds one type object of every class).
  CJctCommon* TemplateJunction = nullptr;
  //! The junction number register.
  PipeNumberRegister* JunctionTagRegister = nullptr;
  //! The X-Y data set references.
  CRawDataManager* RawData = nullptr;
  int16_t CurrentScenarioNumber = 0;
  const JctConstraintSets* GeneralJctConstraints = nullptr;
  //! True when the component library holds an entry of that name.
  std::function<bool(const std::string& name)> IsComponentLibraryEntry;
  //! Clears the results of the current scenario with its archive (asking
  //! the user first when \p askFirst); returns true when the user declined.
  std::function<bool(bool askFirst)> ClearResults;
  //! Start time of the extended-time run settings [s].
  float TransientStartTime = 0.0f;
  JctWorkspaceHooks* Workspace = nullptr;
  const JctGoalSeekView* GoalSeek = nullptr;
  JctPreferences Prefs;
  //! The program's services behind the junction edit grid's copy-back.
  JctEditGridServices* EditGrid = nullptr;
  //! The current action text of each edit action kind 1..7 of the junction
  //! edit grids (element 0 unused); a fill resets a kind to "Replace With".
  std::array<std::string, 8> CurrentJctEditAction{};
  JctRunSettings Run;
  //! Density of the model's fluid at its reference conditions [lbm/ft3]
  //! (system properties); 0 while unknown.  Converts an older valve loss
  //! curve given as a head difference into a pressure difference.
  float ReferenceDensityLbmPerCuFt = 0.0f;
  RunMessageLog RunMessages;
  //! Messages of the last load (malformed lines and the like).
  std::vector<std::string> LoadMessages;
  //! Set by any change that needs the workspace redrawn (shared with the
  //! pipes when a pipe context is given).
  bool WorkspaceRedrawPending = false;
  //! Set by edits: the model has unsaved changes; the Model Data tables need
  //! rebuilding.
  bool ModelSaved = true;
  bool ModelDataDirty = false;

  void SetRedrawPending() {
    WorkspaceRedrawPending = true;
    if (Pipe != nullptr) Pipe->WorkspaceRedrawPending = true;
  }
  //! Preferred unit of a unit family; empty when unknown.
  std::string PreferredUnit(int family) const { return Pipe != nullptr ? Pipe->PreferredUnit(family) : std::string(); }
};

}  // namespace korvi
