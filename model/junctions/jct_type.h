#pragma once
//! \class korvi::CJctType
//! \brief The abstract base of every junction type class: the member set by
//! which a junction (CJctCommon) and the windows reach the data particular to
//! the junction's type.
//!
//! How owner and type meet.  A junction owns exactly one type object, made
//! from its type number by CreateJctTypeObject (jct_factory.h) in
//! CJctCommon::InitializeJctType.  The owner reaches it untyped through
//! SpecificJunctionType() (the members of this class) or through the one typed
//! reference of its class (JValve(), JBranch(), ...).  The type object knows
//! its owner only by the owner's slot in the model's junction array,
//! ParentJctIndex, which the owner keeps current; Owner() looks the junction
//! up there through the shared JctModelContext (null for a stand-alone type
//! object or a scratch junction outside the model).  Members that need their
//! owner's data are also handed the owner directly (the checks, the grid and
//! pop-up members).
//!
//! Every member of the common set is virtual with a do-nothing default: a
//! class that does not offer a member answers as a call that does nothing
//! (empty text, 0, false).  A junction whose type number names no class (18,
//! 19, 22 to 25) has no type object at all; the owner skips every per-type
//! call then.
//!
//! Construction.  The constructor of a class passes its type number; the base
//! sets JctTypeName from the type-name table, MaxJctTypePipes from the
//! catalogue and an empty Model Data column list.  InitializeJctType(name,
//! maxPipes, specialCondition) then hands back the display name, the pipe
//! maximum and the initial special condition, and sets the class's fields,
//! descriptors, optimization level (0) and JctCostDBDesc to their defaults.
//!
//! The record.  The owner writes its common part, its tagged blocks and the
//! closing -999, then appends what BuildJctTypeData returns unchanged: the
//! type part begins with a comma and every field in it is preceded by a comma
//! (JctFieldWriter with its default leading comma does exactly that).  A
//! class without data returns the empty text.  ParseJctTypeData reads the
//! same fields in the same order from the position it is given (just past the
//! -999, or the start of a component library entry), with a JctFieldReader
//! bound to that position and to the error status argument:
//!
//!     JctFieldReader r(dataString, iPos, sepType, &errFlag);
//!     r.Int(lossType_); r.Single(lossValue_); r.Text(units_);
//!     r.Encoded(JctCostDBDesc);
//!
//! After the call errFlag holds the status of the last read (0 read, -1 empty,
//! 1 past the end, 2 conversion error).  A numeric field that is empty or past
//! the end keeps its value, so a short record leaves the trailing fields at
//! their InitializeJctType values.  Free descriptions (JctCostDBDesc) are
//! written with JctFieldWriter::Encoded and read with JctFieldReader::Encoded.
//! With customJctDataOnly the class writes and reads only its component
//! fields.  The record's data version (the JctTypeVerNum that wrote it) and
//! the version converted from (0 for current data) let a class read older
//! layouts.
//!
//! Truth values are bool in the program; the record keeps "-1" / "0".

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class CJctCommon;

//! True when \p parent joins exactly two pipes, one entering and one
//! leaving (connection numbers of opposite signs, the first not 0).
bool TwoPipesInLine(const CJctCommon& parent);
class CCustomJct;
class CRawDataSet;
class Grid;
class ListControl;
struct JctModelContext;

//! The descriptor values of a type class, fixed at construction (the cost
//! database description and the transient special condition are only the
//! values InitializeJctType sets).
struct JctTypeDescriptor {
  int16_t TypeVerNum = 2;
  //! Special condition handed back by InitializeJctType (-1 none).
  int16_t InitialSpecialCondition = -1;
  bool HasPipeValues = false;
  bool HasRestrictedArea = false;
  bool HasCostData = true;
  bool HasConstraints = false;
  bool SupportsSpecialCondition = false;
  bool HasEvents = false;
  bool SupportsTransientData = false;
  bool DirectionalType = false;
  bool SupportsReferencePressure = false;
  int16_t TransientSpecialCondition = -1;
  const char* CostDBDesc = "NA";
  //! Number of data-origin slots (field groups) of the class.
  int16_t NumDataOriginSlots = 0;
};

//! How CJctType::SetLossData writes a loss record.
enum class JctLossWrite {
  //! In this order: base area type, value and units, the orifice or screen
  //! kind (when the record gives one, i.e. not -1), loss model, pressure type
  //! and units, flow type and units, largest abscissa, curve fit type, the
  //! curve step, the loss value, then the multiplier table when the record
  //! says so.
  Full,
  //! Only the resistance curve: loss model, pressure type and units, flow
  //! type and units, largest abscissa, curve fit type, the curve step.
  CurveOnly,
};

//! The loss data of the loss-carrying classes (valve, check valve, relief
//! valve, orifice, venturi, screen, heat exchanger, spray discharge,
//! general component), as a junction replaced by one of another type hands
//! it on.  The curve step: with curve fit type 1 the class takes
//! NumCurveFitConsts = the number of constants, then the constants 0..n-1
//! (as far as its own count goes).  No unit is converted.
struct JctLossData {
  int32_t BaseAreaType = 0;
  float BaseAreaValue = 0.0f;
  std::string BaseAreaUnits = "None";
  //! 0 the class's coefficient (Cv or Cd), 1 constant K, 2 variable K,
  //! 3 resistance curve, 5 variable Cv, 6 open percentage; -1 nothing.
  int16_t LossType = 0;
  int16_t PressureType = 0;
  std::string PressureUnits = "None";
  int16_t FlowType = 0;
  std::string FlowUnits = "None";
  float MaxGraphX = 0.0f;
  //! 1 polynomial constants, 2 an X-Y data set named by the junction.
  int16_t CurveFitType = 0;
  std::vector<float> CurveFitConstants;
  float LossValueUser = 0.0f;
  //! The loss multiplier table (the class copies its contents); null: none.
  const CRawDataSet* LossMultipliers = nullptr;
  bool CopyMultipliers = false;
  //! Orifice kind (orifice only; -1 elsewhere), screen kind (screen only).
  int16_t OrificeType = -1;
  int16_t ScreenType = -1;
};

class CJctType {
 public:
  //! \p jctType is the class's junction type number; \p descriptor its
  //! descriptor values.
  CJctType(int16_t jctType, const JctTypeDescriptor& descriptor);
  virtual ~CJctType();
  CJctType(const CJctType&) = delete;
  CJctType& operator=(const CJctType&) = delete;

  //! The junction type number of the class.
  int16_t TypeNumber() const { return typeNumber_; }

  //! The model the type object belongs to (null when stand-alone); set by
  //! the owner.
  JctModelContext* Context() const { return ctx_; }
  void SetContext(JctModelContext* context) { ctx_ = context; }
  //! The owning junction, found through ParentJctIndex in the model's
  //! junction array; null without a context or for an index outside it.
  CJctCommon* Owner() const;

  // ================================================================ descriptor fields
  std::string JctCostDBDesc = "NA";
  bool JctHasPipeValues = false;
  bool JctHasRestrictedArea = false;
  bool JctHasCostData = true;
  bool JctHasConstraints = false;
  std::string JctTypeName;
  int16_t JctTypeVerNum = 2;
  bool JctSupportsSpecialCondition = false;
  bool JctHasEvents = false;
  bool JctSupportsTransientData = false;
  bool JctDirectionalType = false;
  bool JctSupportsReferencePressure = false;
  int16_t ParentJctIndex = 0;
  int16_t NumJctTypePipes = 0;
  int16_t NumJctTypePopUpLines = 0;

  //! Largest number of pipes the type accepts.
  int16_t MaxJctTypePipes = 0;

  //! Optimization level: 0 not included, 2 cost report only, 3 cost report
  //! and objective, 5 optimized; below 0 a level that may not be changed.
  virtual int16_t OptimizeFlag() const { return optimizeFlag_; }
  virtual void SetOptimizeFlag(int16_t value) { optimizeFlag_ = value; }
  //! The special condition the type's time-dependent data may impose; -1
  //! for types without it.
  virtual int16_t TransientSpecialCondition() const { return transientSpecialCondition_; }
  virtual void SetTransientSpecialCondition(int16_t value) { transientSpecialCondition_ = value; }

  // ================================================================ creation
  //! Hands back the type name, the pipe maximum and the initial special
  //! condition (-1 for types without special conditions) and sets every
  //! field to its default.  The base sets the common state; classes call it
  //! first and then set their own fields.
  virtual void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond);
  //! The initial special condition handed back by InitializeJctType.
  int16_t InitialSpecialCondition() const { return descriptor_.InitialSpecialCondition; }
  const JctTypeDescriptor& Descriptor() const { return descriptor_; }

  // ================================================================ record
  virtual void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                float convertFromVer = 0.0f) {
    (void)dataString, (void)iPos, (void)sepType, (void)customJctDataOnly, (void)dataStringVersion,
        (void)errFlag, (void)convertFromVer;
  }
  //! The type part of the record, beginning with a comma; empty for a class
  //! without data.
  virtual std::string BuildJctTypeData(bool customJctDataOnly) const {
    (void)customJctDataOnly;
    return {};
  }
  //! The type part of a scenario line (action 1 full, 2 delta, 3 component
  //! delta, 4 full with data origins); begins with a comma.
  virtual std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                               int16_t numScenarioPipes, int32_t& parentPos,
                                               const std::string& parentString, int16_t numParentPipes,
                                               int32_t sepType, int16_t& jctTypeDataSource,
                                               const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                               int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                               int16_t* parentDataVer = nullptr) {
    (void)actionType, (void)iPos, (void)scenarioString, (void)numScenarioPipes, (void)parentPos,
        (void)parentString, (void)numParentPipes, (void)sepType, (void)jctTypeDataSource, (void)scenarioName,
        (void)scenarioAppNum, (void)scenarioDataVer, (void)parentAppNum, (void)parentDataVer;
    return {};
  }
  //! \p inString with the fields a component entry does not define emptied.
  virtual std::string RemoveNonCustomData(const std::string& inString) const { return inString; }
  //! Section header of the class's component library entries.
  virtual std::string GetCustomHeader() const { return {}; }
  //! Copies data a component entry does not hold into the entry's type object.
  virtual void TransferNonCustomJctType(CCustomJct& custJct) { (void)custJct; }
  //! Records \p scenarioName as the origin of the field group \p slotNumber.
  virtual void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName);
  //! The origin recorded for a slot; empty when none.
  std::string DataOrigin(int16_t slotNumber) const;

  // ================================================================ copying
  //! Copies the type data of \p otherJct when it is of the same type;
  //! \p copyLevel 6 asks for curve data only (classes with curve data).
  virtual void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) {
    (void)otherJct, (void)copyLevel;
  }
  //! Copies the optimization level (and the constraint sets of classes that
  //! have them) from another object of the same class.
  virtual void CopyOptimizationData(const CJctType& other) { SetOptimizeFlag(other.OptimizeFlag()); }

  // ================================================================ global change
  //! One change of the spreadsheet import: 0 changed, 2 not a parameter of
  //! this type, 3 does not apply now, 4 value refused, 5 change code not
  //! suitable.
  virtual int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                          int16_t newIntParam, const std::string& newStringParam);

  // ================================================================ checks
  //! Appends "Pipe Connections" to the property-defined list; true when the
  //! owner's connections suit the type.  The base refreshes NumJctTypePipes
  //! and accepts any connection.
  virtual bool JctConnectionsOK(const CJctCommon& parent);
  //! Appends one entry per required property; true when all are defined.
  virtual bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
    (void)parent, (void)allowExtendedResults;
    return true;
  }
  //! Walks the property-defined list: -2 empties it; 0 or more gives the next
  //! matching entry after that number; another negative value counts the
  //! matching entries (returnStatus 0 undefined, 1 defined, 2 any).
  virtual void GetPropertyDefinedString(int16_t& prevLineNumber, int16_t returnStatus, bool definitionOnly,
                                        std::string& definedString);
  //! Appends an entry to the property-defined list (the list grows as needed).
  void AddPropertyDefinedItem(const std::string& name, bool defined);
  int16_t NumPropertyDefinedItems() const { return static_cast<int16_t>(definedItems_.size()); }
  //! The connection check of a junction joining two pipes in line: keeps
  //! NumJctTypePipes in step and adds the "Pipe Connections" entry.
  bool InLineConnectionsOK(const CJctCommon& parent);

  // ================================================================ solver
  //! \p solverType 0 an extended-time run, otherwise steady.
  virtual void SetupInitialSolverData(int32_t& solverType) { (void)solverType; }
  virtual void SetupTransientData() {}
  virtual void TransientUpdate() {}
  virtual void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
    (void)solverValueType, (void)gscParameter, (void)resetFlag;
  }
  virtual void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
    (void)solverValueType, (void)gscParameter, (void)valueToSet;
  }
  //! The solver value of a parameter in user units; \p returnUnits receives
  //! the unit name, \p solverValue the value in internal units.
  virtual float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                          float& solverValue) {
    (void)solverValueType, (void)gscParameter, (void)solverValue;
    returnUnits.clear();
    return 0.0f;
  }
  //! Zeroes the type's results accumulated over an extended-time run.
  virtual void ClearAccumulatedOutput() {}

  // ================================================================ transient data and events
  virtual int16_t PctDependentValues() const { return 0; }
  virtual int16_t AbsoluteTime() const { return 0; }
  virtual bool TransientExists() const { return false; }
  virtual void SetTransientExists(bool value) { (void)value; }
  virtual bool RepeatTransient(int16_t index) const { return (void)index, false; }
  virtual int16_t EventParameter(int16_t index) const { return (void)index, -1; }
  virtual int16_t EventOperator(int16_t index) const { return (void)index, -1; }
  virtual int16_t EventFirstLocation(int16_t index) const { return (void)index, -1; }
  virtual int16_t EventFirstObject(int16_t index) const { return (void)index, -1; }
  virtual int16_t EventSecondLocation(int16_t index) const { return (void)index, -1; }
  virtual int16_t EventSecondObject(int16_t index) const { return (void)index, -1; }
  virtual int16_t EventFirstObjectIndex(int16_t index) const { return (void)index, 0; }
  virtual int16_t EventSecondObjectIndex(int16_t index) const { return (void)index, 0; }
  virtual void SetEventFirstObjectIndex(int16_t index, int16_t value) { (void)index, (void)value; }
  virtual void SetEventSecondObjectIndex(int16_t index, int16_t value) { (void)index, (void)value; }
  virtual float EventValue(int16_t index) const { return (void)index, 0.0f; }
  virtual std::string EventValueUnits(int16_t index) const { return (void)index, std::string("None"); }
  virtual void SetEventValueUnits(int16_t index, const std::string& units) { (void)index, (void)units; }
  //! The X-Y data set of the event's transient table; null when none.
  virtual CRawDataSet* TransientData(int16_t index) const { return (void)index, nullptr; }

  // ================================================================ per-pipe values
  virtual float K_In(int16_t position) const { return (void)position, 0.0f; }
  virtual void SetK_In(int16_t position, float value) { (void)position, (void)value; }
  virtual float K_Out(int16_t position) const { return (void)position, 0.0f; }
  virtual void SetK_Out(int16_t position, float value) { (void)position, (void)value; }
  virtual float ElevationDelta(int16_t position) const { return (void)position, 0.0f; }
  virtual void SetElevationDelta(int16_t position, float value) { (void)position, (void)value; }
  virtual std::string ElevationDeltaUnits() const { return "None"; }
  //! Tank: depth [ft] of the connection at \p position below the reference.
  virtual float PipeDepth(int16_t position) const { return (void)position, 0.0f; }
  //! Moves the per-pipe values of position \p from to position \p to; with
  //! \p otherJctIndex above 0 the values come from that junction instead
  //! (from 0 clears position \p to).
  virtual void ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex = -1) {
    (void)from, (void)to, (void)otherJctIndex;
  }
  //! Three-slot types: reorders the parent's slots.
  virtual void SetPipeOrder(CJctCommon& parent, int16_t pipe1, int16_t pipe2, int16_t pipe3) {
    (void)parent, (void)pipe1, (void)pipe2, (void)pipe3;
  }

  // ================================================================ loss base area
  //! 0 upstream pipe, 1 downstream pipe, 2 entered area, 3 entered
  //! diameter, 4 and 5 the reduced pipe areas; -1 for types without one.
  virtual int32_t BaseAreaType() const { return -1; }
  virtual void SetBaseAreaType(int32_t value) { (void)value; }
  virtual float BaseAreaValue() const { return 0.0f; }
  virtual void SetBaseAreaValue(float value) { (void)value; }
  virtual std::string BaseAreaUnits() const { return "None"; }
  virtual void SetBaseAreaUnits(const std::string& units) { (void)units; }
  virtual float BaseAreaSqFt() const { return 0.0f; }
  virtual void UpdateLossFactor(int32_t& diaChangeType) { (void)diaChangeType; }
  virtual float RestrictedArea() const { return 0.0f; }
  virtual void SetRestrictedArea(float value) { (void)value; }
  virtual std::string RestrictedAreaUnits() const { return "None"; }
  virtual void SetRestrictedAreaUnits(const std::string& units) { (void)units; }

  // ================================================================ constraints
  virtual int16_t NumConstraints() const { return 0; }
  virtual std::string ConstraintName(int16_t index) const { return (void)index, std::string(); }
  virtual void AddConstraint(const std::string& name) { (void)name; }
  virtual void ClearConstraints() {}

  // ================================================================ state and results of some classes
  //! Valve state code (valves, check, relief and control valves).
  virtual int16_t ValveState() const { return 0; }
  virtual void SetValveState(int16_t value) { (void)value; }
  //! Compressor state code (compressor or fan).
  virtual int16_t CompressorState() const { return 0; }
  virtual void SetCompressorState(int16_t value) { (void)value; }
  //! Loss model kind of the valve classes (0 flow coefficient data); -1
  //! when the class has none.
  virtual int16_t LossType() const { return -1; }
  //! Loss data of the valve classes used for the effective flow area: the
  //! loss multiplier, the loss value as entered (index 0 the flow
  //! coefficient), the steady loss value in user terms, Xt in use and the
  //! piping geometry factor.
  virtual float LossMultiplierValue() const { return 1.0f; }
  virtual float LossValue(int16_t index) const { return (void)index, 0.0f; }
  virtual float LossValueUser() const { return 0.0f; }
  virtual float XtSolver() const { return 0.0f; }
  virtual float PipingGeometryFactor() const { return 1.0f; }
  //! Boundary flow of a branch (its label shows the flow direction).
  virtual float BoundaryFlow() const { return 0.0f; }
  //! Assigned flow: the flow value (0 when none) and its direction (0
  //! inflow, 1 outflow).
  virtual float Flow() const { return 0.0f; }
  virtual int16_t Position() const { return 0; }
  //! Source of the valve's loss data (0 the fittings library).
  virtual int16_t ValveSource() const { return 0; }
  virtual void SetValveSource(int16_t value) { (void)value; }
  //! The fittings library entry of the valve's loss data.
  virtual void SetAddLossID(int32_t lossID) { (void)lossID; }
  //! Results archived with the junction (control valve, compressor).
  virtual bool ValveFailed() const { return false; }
  virtual void SetValveFailed(bool value) { (void)value; }
  virtual float ValveFailureTime() const { return 0.0f; }
  virtual void SetValveFailureTime(float value) { (void)value; }
  virtual bool IsCompressorControlling() const { return false; }
  virtual void SetIsCompressorControlling(bool value) { (void)value; }
  //! Optimization link data of a design variable (level 5); empty text when
  //! none.
  virtual std::string LinkData() const { return {}; }
  //! Updates the X-Y data set references of the type (the owner's data set
  //! name may change).
  virtual void UpdateRawDataRefs(std::string& rawDataFileName, int16_t jctNumber) {
    (void)rawDataFileName, (void)jctNumber;
  }
  //! An old record named the valve's library valve in \p customName.  The
  //! record reader finds the fittings library entry itself and hands the
  //! result over with SetValveSource and SetAddLossID; a class need not
  //! offer this member.
  virtual void ConvertOldValveName(std::string& customName) { (void)customName; }
  //! Releases the curve configurations (compressor or fan).
  virtual void ClearConfigs() {}
  //! Moves the X-Y data set references of the type to a new junction number.
  virtual void UpdateRawDataLink(int16_t oldNumber, int16_t newNumber) { (void)oldNumber, (void)newNumber; }

  // ================================================================ edit grid and pop-up
  virtual void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) { (void)geGrid, (void)parent; }
  //! True when a ticked row was refused and reported to the owner.
  virtual bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
    (void)sourceJct, (void)geGrid;
    return false;
  }
  //! The type's pop-up lines (element 0 unused); sets NumJctTypePopUpLines.
  virtual OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
    (void)typeFlag, (void)parent;
    NumJctTypePopUpLines = 0;
    return {};
  }

  // ================================================================ Model Data columns
  // The list operations are shared by every class; the class gives its own
  // columns through the virtual members below.
  int16_t NumMDParams() const;
  int16_t MDParam(int16_t index) const;
  int16_t MDParamIndex(int16_t param) const;
  void SetJctTypeMDParam(int16_t param, bool selected);
  void ClearAllJctTypeMDParams();
  //! Common ids 1..numBefore, the class's default ids, common ids
  //! numBefore + 1 .. numBefore + numAfter.
  void SetMDDefaults(const OneBased<int16_t>& commonArray, int16_t numBefore, int16_t numAfter);
  //! Copies the list of the template junction's object of the same type.
  void TransferMDSettings();
  void MakeTempJctTypeMDSettings();
  void ResetJctTypeMDToTempSettings(bool clearTempOnly);
  //! The class's default column ids, in order.
  virtual std::vector<int16_t> DefaultMDParams() const { return {}; }
  virtual void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
    (void)localGrid, (void)gridCol, (void)paramNum;
  }
  virtual void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                 std::string& clipString) const {
    (void)parentObj, (void)localGrid, (void)paramNum, (void)clipString;
  }
  virtual void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
    (void)localList, (void)insertLineNum;
  }

  // ================================================================ loss data handed on
  //! The class's loss data; false for classes without loss data.
  virtual bool GetLossData(JctLossData& data) const {
    (void)data;
    return false;
  }
  //! Takes loss data handed on from a junction of another type (see
  //! JctLossWrite); classes without loss data ignore it.
  virtual void SetLossData(const JctLossData& data, JctLossWrite what) { (void)data, (void)what; }

  // ================================================================ X-Y data sets held by the type
  //! The X-Y data set keys the type object holds itself: a compressor's
  //! curve configurations 1..NumConfigs, a heat exchanger's heat rate set;
  //! empty for the other classes.
  virtual std::vector<std::string> TypeRawDataKeys() const { return {}; }
  //! Replaces key \p slot (1-based, as TypeRawDataKeys lists them).
  virtual void SetTypeRawDataKey(int16_t slot, const std::string& key) { (void)slot, (void)key; }

 protected:
  //! The Model Data column list and its temporary copy (shared storage).
  std::vector<int16_t> mdParams_;
  std::vector<int16_t> tempMDParams_;
  bool hasTempMDParams_ = false;

  //! One entry of the property-defined list.
  struct DefinedItem {
    std::string Name;
    int16_t Status = 0;  //!< 1 defined, 0 not defined
  };
  std::vector<DefinedItem> definedItems_;

  //! Data-origin names by slot 0..NumDataOriginSlots - 1.
  std::vector<std::string> dataOrigins_;

  int16_t optimizeFlag_ = 0;
  int16_t transientSpecialCondition_ = -1;

 private:
  int16_t typeNumber_;
  JctTypeDescriptor descriptor_;
  JctModelContext* ctx_ = nullptr;
};

}  // namespace korvi
