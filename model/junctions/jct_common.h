#pragma once
//! \class korvi::CJctCommon
//! \brief One junction of the network: the data every junction has whatever
//! its type (identity, icon and position, elevations, coordinates, initial
//! conditions, label and display settings, notes, status), its connected
//! pipes with their directions, its cost data, its solver state and results,
//! and the one type object it owns (jct_type.h).
//!
//! Junctions share one JctModelContext (jct_context.h); model junctions live
//! in a JunctionCollection (jct_collection.h).  A junction without a context
//! is a stand-alone object: it converts nothing and notifies nobody.
//!
//! Truth values are bool where the record keeps a -1/0 field; fields that the
//! program keeps as -1/0 integers (ShowInModelData, SecondElevationUsed, ...)
//! stay int16_t.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class CJctBranch;
class CJctTank;
class CJctFlowKnown;
class CJctPressureKnown;
class CJctAreaChange;
class CJctElbow;
class CJctTeeWye;
class CJctValve;
class CJctControlValve;
class CJctCheckValve;
class CJctDeadEnd;
class CJctOrifice;
class CJctVenturi;
class CJctScreen;
class CJctHeatExch;
class CJctSpray;
class CJctCompressor;
class CJctGenComp;
class CJctReliefValve;
class CJctSeparator;
class CJctThreeWayValve;
class CCustomJct;
class CCostItem;
class Grid;
class ListBox;
class ListControl;
class CPipe;
class JctFieldReader;
class UnitConversionView;

//! Copy levels of CopyMeFrom.
namespace JctCopyLevel {
inline constexpr int16_t All = 0;            //!< everything but identity and pipes
inline constexpr int16_t Elevation = 1;      //!< common data without the pipe list
inline constexpr int16_t CurveOnly = 6;      //!< curve-fit data of the type only
inline constexpr int16_t TypeOnly = 8;       //!< type data only
}  // namespace JctCopyLevel

//! One entry of the discrete cost information.
struct JctDiscreteCostInfo {
  int16_t DCType = 0;
  double DCAmount = 0.0;
  double DCSize = 0.0;
  std::string DCDBDesc;
  std::string DCTable;
};

//! One cost multiplier: a cost type and its factor.
struct JctCostMult {
  int32_t CostType = 0;
  float Value = 0.0f;
};

//! One maximum cost group: a cost type and a group name.
struct JctMaxCostGroup {
  int32_t CostType = 0;
  std::string GroupName;
};

//! One item of the junction's own definition list.
struct JctDefinitionItem {
  std::string Name;
  int16_t Status = 0;  //!< 1 defined, 0 not defined
};

class CJctCommon {
 public:
  //! \p context is shared by the junctions of a model and must outlive them;
  //! null gives a stand-alone junction.
  explicit CJctCommon(JctModelContext* context = nullptr);
  ~CJctCommon();
  CJctCommon(const CJctCommon&) = delete;
  CJctCommon& operator=(const CJctCommon&) = delete;

  JctModelContext* Context() const { return ctx_; }

  // ================================================================ identity and type
  int16_t JctType = 0;
  int16_t JctDataAppNum = 16;
  int16_t JctDataVersion = -1;
  int16_t IconRotation = 0;
  int16_t IconIndex = 1;
  bool Defined = false;
  bool Locked = false;
  int16_t SecondElevationUsed = 0;
  float XActual = 0.0f, YActual = 0.0f, ZActual = 0.0f;
  std::string ActualXYZUnits = "None";
  float DesignFactor = 1.0f;
  int16_t NumInitialConcentrations = 0;
  std::string CustomName = "None";
  std::string RawDataFileName = "None";
  std::string JctClosedBy;
  int16_t WorkspaceID = 1;

  // ================================================================ label and display
  float LabelX = -999999.0f, LabelY = -999999.0f;
  float VRLabelX = -999999.0f, VRLabelY = -999999.0f;
  int16_t ShowNameNum = 1;
  int16_t ShowOnWorkspace = 5;
  int16_t ShowInModelData = -1;
  int16_t ShowInOutput = -1;
  int16_t ShowOnVR = 0;
  bool WSLabelDefaultLocation = true;
  std::string WSLabelFontName;
  float WSLabelFontSize = 0.0f;
  int16_t WSLabelFontBold = 0;
  int16_t WSLabelFontItalic = 0;
  int32_t WSLabelColor = 0;

  // ================================================================ service period (cost)
  int16_t NumService = 2;
  std::string ServiceUnits;
  float ServiceStart = -9999.0f;
  float ServiceEnd = -9999.0f;

  // ================================================================ working fields of other subsystems
  int16_t JctTypeIndex = 0;
  int16_t Selected = 0;
  int16_t ImageIndex = 0;
  int16_t VRIndex = 0;
  int16_t WSLabelIndex = 0;
  std::string LabelText;
  std::string FirstNameLine;
  std::string SecondNameLine;
  std::string ScenarioName;
  int16_t SourceJctNumber = 0;
  int16_t CustomJctStatusFlag = 0;
  int16_t JctDoneStatus = 0;
  int32_t OutputGridRow = 0;

  // ================================================================ cost flags
  int16_t NumDiscreteCostInfo = 0;
  bool CostNeeded = false;
  bool CostDataAvailable = false;
  int16_t VozirComponentType = -1;
  bool IsVOzirJct = false;

  // ================================================================ results
  double OutputPressureStag = 0.0;
  double OutputPressureStatic = 0.0;
  double OutputTemperatureStag = 0.0;
  double OutputTemperatureStatic = 0.0;
  double OutputEnthalpyStag = 0.0;
  double OutputRg = 0.0;
  //! Base area of the loss factor [ft2]; -1 for types without a loss base.
  float PipeAreaForLossSqFt = -1.0f;

  // ================================================================ solver
  int16_t JctEqnNumber = 0;
  //! Flow the junction imposes on the solution [lbm/s] (flow control valves).
  float FlowJct = 0.0f;
  double OutputMassFlowAcc = 0.0;
  double OutputVolFlowAcc = 0.0;
  double OutputMassFlowThruAcc = 0.0;
  double OutputVolFlowThruAcc = 0.0;
  double OldOutputPressureStag = 0.0;
  int16_t NumClosedLegsAtJct = 0;
  int16_t JctInWhichLeg = 0;
  int16_t LegPositionIndex = -1;
  bool TransientDataExtrapolated = false;
  int16_t TransEventFlag = 0;
  float EventStartTime = 0.0f;
  int32_t StartIndex = 0;
  int16_t SpecialConditionSolver = 0;
  int16_t SpecialConditionForTimeStep = 0;
  bool GSCDesignVariableDirty = false;
  float GSCDesignVariableElevation = 0.0f;
  bool IsGSCGoal = false;
  bool IsGSCVariable = false;
  int16_t PctDependentValues = 0;
  int16_t TransientSpecialCondition = -1;
  int16_t AbsoluteTime = 0;
  CRawDataSet* TransientData0 = nullptr;
  CRawDataSet* TransientData1 = nullptr;
  bool TransientExists = false;
  float TimeLastEvent = 0.0f;
  bool JctHasEvents = false;
  int16_t NumTransientMessages = 0;
  double SolverCost = 0.0;
  std::string SolverCustomName;
  bool ThisIsATempObj = false;
  int16_t NumPopUpLines = 0;
  std::string SPID, SPObjType, SPDrawingID, SPOPCID;

  // ================================================================ type object
  //! Makes the junction a junction of type \p jctTypeValue (releasing the
  //! old type object and emptying the pipe list); always 0.
  int16_t InitializeJctType(int16_t jctTypeValue);
  //! Turns the object into a template holding one object of every class.
  void SetObjWithAllJctTypes();
  CJctType* SpecificJunctionType() const { return specific_; }
  //! Puts \p obj in place of the junction's type object (its JctType
  //! becomes the object's type number; the pipe list and the common data
  //! stay).  Used where a ready type object is handed over.
  void ReplaceTypeObject(std::unique_ptr<CJctType> obj);
  //! The typed reference of a type number's class (the template holds all).
  CJctType* TypedReference(int16_t jctType) const;
  CJctAreaChange* JAreaChange() const;
  CJctBranch* JBranch() const;
  CJctCheckValve* JCheckValve() const;
  CJctCompressor* JCompressor() const;
  CJctControlValve* JControlValve() const;
  CJctDeadEnd* JDeadEnd() const;
  CJctElbow* JElbow() const;
  CJctFlowKnown* JFlowKnown() const;
  CJctGenComp* JGenComp() const;
  CJctHeatExch* JHeatExch() const;
  CJctOrifice* JOrifice() const;
  CJctPressureKnown* JPresKnown() const;
  CJctReliefValve* JReliefValve() const;
  CJctScreen* JScreen() const;
  CJctSeparator* JSeparator() const;
  CJctSpray* JSpray() const;
  CJctTank* JTank() const;
  CJctTeeWye* JTeeWye() const;
  CJctThreeWayValve* JThreeWayValve() const;
  CJctValve* JValve() const;
  CJctVenturi* JVenturi() const;
  int16_t MaxNumPipes() const { return maxNumPipes_; }
  //! 0: the own type object's JctTypeVerNum; else that of the type's typed
  //! reference; 0 for a number without a class.
  int16_t GetJctTypeVerNum(int16_t localJctType = 0) const;
  bool JctSupportsSpecialConditions() const;
  int32_t JctOptimizationLevel() const;
  //! The type's link data when the optimization level is 5, else "0".
  std::string OptLinking() const;
  bool ModifiedDescendantsExist() const { return false; }
  void SetLoadFlagForObj(bool loadFlagValue) { loadFlag_ = loadFlagValue; }
  bool LoadFlag() const { return loadFlag_; }

  // ================================================================ identity, icon, elevation
  int16_t Number() const { return number_; }
  //! Renumbers the junction, moving the number in every register, scenario,
  //! group, bookmark and connected pipe (only the pipes and the label tag
  //! while LoadFlag is set).  Callers validate the number first.
  void SetNumber(int16_t newNumber);
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int16_t JctIndex() const { return jctIndex_; }
  void SetJctIndex(int16_t value);
  std::string NumberAndName(bool showJ, int16_t numSpaces, bool hideNameIfDefaultName) const;
  //! Stores the number without any register work (pasted, duplicated and
  //! merged junctions).
  void UpdateTagOnly(int16_t newNumber);

  float ImageLeft() const { return imageLeft_; }
  void SetImageLeft(float v) { imageLeft_ = v; }
  float ImageTop() const { return imageTop_; }
  void SetImageTop(float v) { imageTop_ = v; }
  float ImageSize() const { return imageSize_; }
  void SetImageSize(float value);
  //! Edge length of the icon on the workspace.
  float JctIconSize() const;
  float ImageCenterX() const { return imageLeft_ + JctIconSize() / 2.0f; }
  float ImageCenterY() const { return imageTop_ + JctIconSize() / 2.0f; }

  float Elevation() const { return elevation_; }
  void SetElevation(float value);
  float ElevationOut() const { return elevationOut_; }
  void SetElevationOut(float value);
  const std::string& ElevationUnits() const { return elevationUnits_; }
  void SetElevationUnits(const std::string& units);
  //! The elevation in feet (the location is ignored).
  float JctElevation(int16_t location = 0) const {
    (void)location;
    return jctElevationFt_;
  }

  int16_t SpecialCondition() const { return specialCondition_; }
  void SetSpecialCondition(int16_t value);
  int16_t InitialPressureType = 1;
  double InitialPressure = 0.0;
  std::string InitialPressureUnits = "None";
  double InitialTemperature = 0.0;
  std::string InitialTemperatureUnits = "None";
  int16_t ModelStatus = 0;
  int16_t SolutionStatus = 0;
  std::string Notes;
  float StoredCdAUser = 0.0f;

  // ================================================================ pipe connections
  int16_t NumberOfPipes() const { return numPipes_; }
  //! Signed pipe number at position \p i (0 outside 0..MaxNumPipes).
  int16_t PipeNumber(int16_t i) const;
  //! Pipe array index at position \p i (falls back to the number).
  int16_t PipeIndex(int16_t i) const;
  //! Stores a pipe array index; position 0 re-creates the index list.
  void SetPipeIndex(int16_t i, int16_t value);
  int16_t PipeIndexSigned(int16_t i) const;
  //! Position of the pipe (absolute number) in the list; 0 when absent.
  int16_t PipeConnectedAt(int16_t pipeTag) const;
  //! 0 added, 1 already connected or full, 2 same direction as the other
  //! pipe of a two-pipe junction.
  int16_t AddPipe(int16_t pipeTag, bool updatePipeTags, bool forcePipeAdd);
  //! True when the model status of pipes and junctions must be recomputed.
  bool RemovePipe(int16_t pipeTag);
  void RemoveAllPipes();
  //! Reconnects the junction from the drawing; true when the model status
  //! must be recomputed.
  bool SetConnectedPipes(bool fastCheck);
  bool ReorderPipes(int16_t numPipeTagOrder, const OneBased<int16_t>& pipeTagOrder);
  void ResetJctTypePipeValues(int16_t oldJctIndex, int16_t oldNumPipes, const OneBased<int16_t>& oldPipeNumber);
  bool ChangePipeTag(int16_t oldPipeTag, int16_t newPipeTag);
  bool ReversePipeTag(int16_t pipeTag);
  //! Array index of the \p n-th connected pipe (three-slot types: the n-th
  //! occupied slot), times the number's sign when \p signedIndex.
  int16_t GetConnectedPipeIndex(int16_t n, bool signedIndex) const;
  int16_t GetUpstreamPipeIndex() const;
  int16_t GetDownstreamPipeIndex() const;
  //! Keeps the type object's copy of the pipe count.
  void SetNumJctTypePipes(int16_t n);

  // ================================================================ record
  std::string BuildData(bool customJctDataOnly = false);
  //! Reads a record into the junction (give it its type first).  Returns
  //! false when the line could not be read as a junction record.
  bool ParseData(const std::string& dataString, bool commonJctDataOnly = false, float convertFromVer = 0.0f);
  //! What went wrong in the last ParseData; empty when nothing did.
  const std::string& ParseProblem() const { return parseProblem_; }

  // ================================================================ copying
  void CopyMeFrom(const CJctCommon& otherJct, int16_t copyLevel);
  //! Records a scenario name as the origin of a field of the scenario line.
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName);
  std::string DataOrigin(int16_t slotNumber) const;

  // ================================================================ solver
  void SetupInitialSolverData(int32_t& solverType, bool& clearMessagesFlag);
  void SetupTransientData();
  void TransientUpdate();
  bool TransientDataExists() const { return false; }
  bool RepeatTransient(int16_t index) const;
  int16_t EventParameter(int16_t index) const;
  int16_t EventOperator(int16_t index) const;
  int16_t EventFirstLocation(int16_t index) const;
  int16_t EventFirstObject(int16_t index) const;
  int16_t EventFirstObjectIndex(int16_t index) const;
  int16_t EventSecondLocation(int16_t index) const;
  int16_t EventSecondObject(int16_t index) const;
  int16_t EventSecondObjectIndex(int16_t index) const;
  //! The event's trigger value in internal units.
  float EventValueSolver(int16_t index) const;
  void AddTransientMessage(const std::string& newMessage, float currentTime);
  void ClearTransientMessages();
  std::string TransientMessages(int16_t index) const;
  float TransientMessageTime(int16_t index) const;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag);
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet);
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue);
  bool IsGSCVariableTypeUsed(int16_t gscVarType) const;
  double CdASolver(bool calcCdA) const;
  void CdASolverSet(double cdAValue) { cdASolver_ = cdAValue; }
  bool CdASolverExists() const;
  void AddLegToJct(int16_t legIndex, bool clearAllLegs);
  int16_t NumLegsAtJct() const { return static_cast<int16_t>(legs_.size()); }
  int16_t LegsAtJctSigned(int16_t index) const;
  int16_t LegsAtJct(int16_t index) const;
  int16_t NumOpenLegsAtJct() const { return static_cast<int16_t>(NumLegsAtJct() - NumClosedLegsAtJct); }
  int16_t GetJctState() const;
  void PutJctState(int32_t stateValue);
  void InitializeConcentrations(int16_t numConcentrations);
  int16_t NumConcentrations() const { return static_cast<int16_t>(conc_.size()); }
  double OutputConc(int16_t fluidNumber) const;
  void SetOutputConc(int16_t fluidNumber, double value);
  double GetSavedConc(int16_t fluidNumber) const;
  void SaveRestoreConcentrations(int32_t action);
  void ResetContinousConstraintStatus(int16_t maxParams);
  int16_t ContinousConstraintStatus(int16_t nConst, int16_t nParam) const;
  void SetContinousConstraintStatus(int16_t nConst, int16_t nParam, int16_t value);
  int16_t MaxParams() const { return maxParams_; }
  bool JctUsesGeneralConstraints() const;
  void AddStringToErrorArray(const std::string& newErrorString);
  int16_t GetNumErrorArray() const { return static_cast<int16_t>(errors_.size()); }
  std::string GetErrorArray(int16_t index) const;
  void ClearErrorArray() { errors_.clear(); }
  bool SpecialSymbolsExist() const;
  //! One change of the spreadsheet import (status as the type's).
  int32_t ChangeJctParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                          const std::string& newStringParam);

  // ================================================================ results
  std::string ArchiveOutput() const;
  void UnarchiveOutput(const std::string& archiveString);
  void ClearOutput();
  void ClearOutputVariables();
  void SaveRecentOutputToTempVars();
  void LoadRecentOutputFromTempVars();
  void DbgPrintPipeInfo(bool includePipeObjRef) const { (void)includePipeObjRef; }

  // ================================================================ pop-up, label, definition
  //! The information pop-up lines (element 0 unused); sets NumPopUpLines.
  OneBased<std::string> FillPopUp(int16_t typeFlag);
  void UpdateJctLabel(bool updateLocation);
  std::string JctLabelText() const;
  bool IsTextShownOnWksp(int16_t textType) const;
  float AbsoluteLabelX() const;
  float AbsoluteLabelY() const;
  float AbsoluteLabelX_VR() const;
  float AbsoluteLabelY_VR() const;
  //! 1 defined, 0 not; keeps Defined and the definition item list.
  int16_t IsJctDefined(bool allowExtendedResults, bool updateTheCheckList);
  void GetPropertyDefinedString(int16_t& prevLineNumber, int16_t returnStatus, bool definitionOnly,
                                std::string& definedString);
  void ShowSpecWindowStatus(ListBox& localListBox);

  // ================================================================ cost data
  void AddCostDB(const std::string& dbDesc, bool isEnergyCost);
  void RemoveCostDB(const std::string& dbDesc, bool isEnergyCost);
  void ClearAllCostDBs(bool isEnergyCost);
  bool IsAllCostDBsSelected(bool isEnergyCost) const;
  bool IsCostDBUsed(const std::string& dbDesc, bool isEnergyCost) const;
  bool RemoveDisconnectedDBs(bool checkOnly);
  int16_t NumCostDBsUsed() const { return static_cast<int16_t>(costDBs_.size()); }
  int16_t NumEnergyCostDBsUsed() const { return static_cast<int16_t>(energyCostDBs_.size()); }
  std::string CostDBDesc(int16_t index) const;
  std::string EnergyCostDBDesc(int16_t index) const;
  void AddCost(CCostItem* localCostItem, bool allowOnlyUniqueCosts);
  CCostItem* CostItem(int16_t index) const;
  void SetCostItem(int16_t index, CCostItem* item);
  int16_t NumCostItems() const { return static_cast<int16_t>(costItems_.size()); }
  void RemoveAllCostItems();
  void ResetCostTypeAmounts(int16_t numCostTypes);
  int16_t NumCostTypeAmounts() const { return numCostTypeAmounts_; }
  int16_t CostType(int16_t index) const;
  void SetCostType(int16_t index, int16_t value);
  double CostTypeAmount(int16_t index) const;
  void SetCostTypeAmount(int16_t index, double value);
  std::string CostTypeDBDesc(int16_t index) const;
  void SetCostTypeDBDesc(int16_t index, const std::string& value);
  float GetCostForType(int32_t localCostType) const;
  void AddDiscreteCostInfo(int16_t dcType, double dcAmount, double dcSize, const std::string& dcDBDesc,
                           const std::string& dcTable);
  void ClearDiscreteCostInfo();
  const JctDiscreteCostInfo* DiscreteCostInfo(int16_t index) const;
  const std::string& CostMultUnits() const { return costMultUnits_; }
  void SetCostMultUnits(const std::string& units);
  float GetCostMult(int32_t costMultType) const;
  void SetCostMult(int32_t costMultType, float costMultValue);
  int16_t NumCostMults() const { return static_cast<int16_t>(costMults_.size()); }
  //! Cost multiplier entry \p index (1..NumCostMults); null outside.
  const JctCostMult* CostMultEntry(int16_t index) const;
  std::string GetMaxCostGroup(int32_t maxCostGrpType) const;
  void SetMaxCostGroup(int32_t maxCostGrpType, const std::string& groupName);
  int16_t NumMaxCostGroups() const { return static_cast<int16_t>(maxCostGroups_.size()); }
  const JctMaxCostGroup* MaxCostGroupEntry(int16_t index) const;
  void AddVOzirCostIndex(int16_t value);
  void ClearAllVOzirCostIndexes();
  int16_t VOzirCostIndex(int16_t index) const;
  int16_t NumVOzirCosts() const { return static_cast<int16_t>(vozirCosts_.size()); }
  //! Takes the other junction's cost databases, multipliers, maximum cost
  //! groups and service period (copying a junction).
  void CopyCostDBsFrom(const CJctCommon& other);

  // ================================================================ component library
  //! Replaces the junction's type object by the entry's.
  //! False, with the junction left as it was, when the entry's data is not
  //! loaded (the entry was not found).
  bool SetInternalToCustomJct(CCustomJct& customJct);
  //! Points SpecificJunctionType at the typed reference of \p localJctType
  //! (re-initialising it with \p initJctType); false for a number without
  //! a class.
  bool SetInteralToJctType(int16_t localJctType, bool initJctType);
  void TransferNonCustomInfo(CCustomJct& custJct);
  std::string GetCustomHeader(int16_t localJctType = 0) const;

  // ================================================================ loss data and X-Y data sets
  void CopyPressureDropData(const CJctCommon& otherJct);
  int16_t GetRawDataConfigIndex(const std::string& rawDataRef) const;
  void UpdateRawDataRefs();

  // ================================================================ Model Data columns
  std::string BuildMDParams(int16_t localJctType) const;
  void ClearAllMDParams(int16_t localJctType);
  void SetMDParam(int16_t localJctType, int16_t param, bool selected);
  void SetMDDefaults();
  void MakeTempMDSettings(int16_t localJctType);
  void ResetMDToTempSettings(int16_t localJctType, bool clearTempOnly);
  void FillMDSelection(ListControl& localList, int16_t localJctType, int16_t& numCommon);
  void LoadMDHeader(int16_t localJctType, Grid& localGrid);
  void FillMDGrid(int16_t localJctType, int32_t gridRow, Grid& localGrid, const std::string& scenarioName);

  // ================================================================ edit grid
  bool FillEditGrid(Grid& geGrid);
  void FillEditGridJctCommon(Grid& geGrid, CJctCommon& parent, bool commonJctData);
  bool CopyDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid);

  // ================================================================ loss base area, pipe-end elevation
  void UpdatePipeAreaForLoss(int32_t diaChangeType);
  float BaseAreaRatio() const;
  void ConvertReduceBaseArea();
  float PipeElevationFeet(int16_t pipeTag) const;

  // ================================================================ cost storage (shared with the cost code)
  // Cost type amounts straight on the storage: the archive line reads and
  // writes them; element 0 of the amounts is the total of the defined ones.
  int16_t CostTypeAt(int16_t i) const;
  double CostTypeAmountAt(int16_t i) const;
  //! The databases of an amount joined by ", ", trimmed.
  std::string CostTypeDBDescAt(int16_t i) const;
  void ResetCostTypeAmountsStorage(int16_t numCostTypes);
  void SetCostTypeAmountStorage(int16_t i, double value);
  std::vector<std::string> costDBs_{"%ALL%"};
  std::vector<std::string> energyCostDBs_;
  std::vector<CCostItem*> costItems_;
  int16_t numCostTypeAmounts_ = 0;
  //! Element 0..numCostTypeAmounts_ each.
  std::vector<int16_t> costTypes_{0};
  std::vector<double> costTypeAmounts_{0.0};
  std::vector<std::string> costTypeDBDescs_{std::string()};
  std::vector<JctDiscreteCostInfo> discreteCosts_;
  std::string costMultUnits_;
  std::vector<JctCostMult> costMults_;
  std::vector<JctMaxCostGroup> maxCostGroups_;
  std::vector<int16_t> vozirCosts_;

 private:
  friend class JunctionCollection;
  void ReleaseJctTypeObject();
  void SetDefaultCostData();
  //! The Visual Report bits a new junction starts with.
  static int16_t DefaultShowOnVR(int16_t showOnWorkspace, int16_t showNameNum);
  void RemovePipeAt(int16_t pos);
  void SwapPipePositions(int16_t a, int16_t b);
  void ShiftTypePipeValues(int16_t from, int16_t to);
  void EnsurePipeRoom(int16_t position);
  //! The pipe of the model at array index \p i; null when none.
  CPipe* ModelPipe(int16_t i) const;
  int16_t PipeIndexFromNumber(int16_t number) const;
  void AddDefinitionItem(const std::string& name, bool defined);
  void SplitNameIntoLabelLines();
  void ReadCostBlock(JctFieldReader& r);
  void ConvertEventCriterion(int16_t index, const UnitConversionView* units);
  //! The fittings library entry whose valve name an old record gives; -1
  //! for a component library entry, 0 when none (with a warning unless
  //! \p quiet).
  int32_t FindLossItemForOldValveName(const std::string& name, bool quiet) const;

  JctModelContext* ctx_;
  bool loadFlag_ = false;

  int16_t number_ = 0;
  std::string name_;
  int16_t jctIndex_ = 0;
  int16_t maxNumPipes_ = 0;

  float imageLeft_ = 0.0f, imageTop_ = 0.0f;
  float imageSize_ = -1.0f;

  float elevation_ = 0.0f;
  float elevationOut_ = 1e31f;
  std::string elevationUnits_ = "None";
  float jctElevationFt_ = 0.0f;
  int16_t specialCondition_ = -1;

  // Pipe connections, positions 0..MaxNumPipes (position 0 unused).
  int16_t numPipes_ = 0;
  std::vector<int16_t> pipeTags_{0};
  std::vector<int16_t> pipeIndices_{0};

  // The type object and the template's objects by type number.
  std::array<std::unique_ptr<CJctType>, 28> typed_{};
  CJctType* specific_ = nullptr;

  // Solver state.
  double cdASolver_ = 0.0;
  std::vector<int16_t> legs_;
  std::vector<double> conc_;
  std::vector<double> savedConc_;
  int16_t maxParams_ = 0;
  int16_t numConstraintRows_ = 1;
  std::vector<int16_t> constraintStatus_;
  std::vector<std::string> errors_;
  std::vector<std::string> messages_;
  std::vector<float> messageTimes_;
  std::array<bool, 2> repeatTransient_{};
  std::array<int16_t, 2> eventParameter_{-1, -1};
  std::array<int16_t, 2> eventOperator_{-1, -1};
  std::array<int16_t, 2> eventFirstLocation_{-1, -1};
  std::array<int16_t, 2> eventFirstObject_{-1, -1};
  std::array<int16_t, 2> eventSecondLocation_{-1, -1};
  std::array<int16_t, 2> eventSecondObject_{-1, -1};
  std::array<float, 2> eventValueSolver_{};
  std::array<int16_t, 2> eventFirstObjectIndex_{};
  std::array<int16_t, 2> eventSecondObjectIndex_{};

  // Results.
  double tempOutputPressureStag_ = 0.0;
  double tempOutputTemperatureStag_ = 0.0;

  // Definition items and data origins.
  std::vector<JctDefinitionItem> definitionItems_;
  std::vector<std::string> dataOrigins_;

  std::string parseProblem_;
};

}  // namespace korvi
