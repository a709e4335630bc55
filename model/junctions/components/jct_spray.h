#pragma once
//! \class korvi::CJctSpray
//! \brief The spray discharge junction type: an open end through which up
//! to four pipes discharge into a space at a given exit pressure and
//! temperature, through a nozzle, the equal holes of a sparger or a group of
//! fire sprinklers.
//!
//! Loss models (LossType): 0 discharge coefficient (CdA = LossValue times
//! the flow area, per hole for a sparger), 1 fire sprinkler K factor
//! (LossValue in FlowUnits per square root of PressureUnits; SpargerHoles
//! counts the sprinklers), 3 resistance curve.  Each connected pipe has its
//! own loss factors in and out and an elevation delta (slots 1..4, kept in
//! step with the owner's pipe list through ShiftPipeValues).  Two transient
//! tables (time in X, the CdA, the K or a percentage of the steady value in
//! Y column 1), started at a time or by one or two events, vary the
//! discharge over an extended-time run.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/jct_type.h"

namespace korvi {

class CRawDataSet;
class UnitConverter;

class CJctSpray : public CJctType {
 public:
  CJctSpray();
  ~CJctSpray() override;

  // ================================================================ data
  //! 0 spray nozzle, 1 sparger.
  int16_t SprayType = 0;
  int16_t LossTypeValue = 0;
  int16_t LossType() const override { return LossTypeValue; }
  int16_t PressureType = 1;
  std::string PressureUnits = "None";
  int16_t FlowType = 1;
  std::string FlowUnits = "None";
  float MaxGraphX = -1.0f;
  int16_t CurveFitType = 1;
  int16_t NumCurveFitConsts = 5;
  float FlowArea = 0.0f;
  std::string FlowAreaUnits = "None";
  int16_t SpargerHoles = 0;
  //! The discharge coefficient (loss model 0) or the sprinkler K (1).
  float LossValueData = 1.0f;
  float LossValue(int16_t index) const override { return (void)index, LossValueData; }
  int16_t ExitPressureType = 1;
  float ExitPressure = 1.0f;
  std::string ExitPressureUnits = "None";
  float ExitTemperature = 0.0f;
  std::string ExitTemperatureUnits = "None";
  std::string ElevationDeltaUnitsValue = "None";
  std::string ElevationDeltaUnits() const override { return ElevationDeltaUnitsValue; }
  int16_t PctDependentValuesValue = 1;
  int16_t PctDependentValues() const override { return PctDependentValuesValue; }
  int16_t AbsoluteTimeValue = 0;
  int16_t AbsoluteTime() const override { return AbsoluteTimeValue; }
  //! The CdA for choking in ft2; -1 when its units are not given.
  float RestrictedAreaSqFt = -1.0f;

  // ---- solver values
  bool TransientExistsValue = false;
  bool TransientExists() const override { return TransientExistsValue; }
  void SetTransientExists(bool value) override { TransientExistsValue = value; }
  float ExitPressureSolver = 0.0f;
  double SteadyCdA = 0.0;
  double ExitFlowrate = 0.0;
  double LastCdA = 0.0;
  int16_t StartIndex = 0;
  float KFireSolver = 0.0f;
  float CdASolver = 0.0f;
  float SpargerHolesSolver = 1.0f;
  float RSpray = 0.0f;
  bool IsChoked = false;
  double FlowOut = 0.0;
  //! The junction pressure [psia] with which the extended-time steps start,
  //! set by SetupTransientData for a spray on one pipe (the run driver
  //! hands it to the junction).
  double TransientJctPressure = 0.0;

  // ---- indexed values
  float K_In(int16_t position) const override;
  void SetK_In(int16_t position, float value) override;
  float K_Out(int16_t position) const override;
  void SetK_Out(int16_t position, float value) override;
  float ElevationDelta(int16_t position) const override;
  void SetElevationDelta(int16_t position, float value) override;
  //! \p otherJctIndex 0 or above: slot \p to takes the other spray's values
  //! of \p from; otherwise the slots move (neighbours exchange) or, for a
  //! position below 1, slot \p to is cleared.
  void ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex = -1) override;
  float CurveFitConstant(int16_t index) const;
  void SetCurveFitConstant(int16_t index, float value);

  // ---- transient data and events (index 0 or 1)
  CRawDataSet* TransientData(int16_t index) const override;
  void ClearAllTransientData(int16_t index, bool terminateObject);
  void AddTransientData(int16_t index, float time, float trans);
  bool RepeatTransient(int16_t index) const override;
  void SetRepeatTransient(int16_t index, bool value);
  int16_t EventParameter(int16_t index) const override { return Event(index).Parameter; }
  int16_t EventOperator(int16_t index) const override { return Event(index).Operator; }
  float EventValue(int16_t index) const override { return Event(index).Value; }
  std::string EventValueUnits(int16_t index) const override { return Event(index).ValueUnits; }
  void SetEventValueUnits(int16_t index, const std::string& units) override { Event(index).ValueUnits = units; }
  int16_t EventFirstLocation(int16_t index) const override { return Event(index).FirstLocation; }
  int16_t EventFirstObject(int16_t index) const override { return Event(index).FirstObject; }
  int16_t EventSecondLocation(int16_t index) const override { return Event(index).SecondLocation; }
  int16_t EventSecondObject(int16_t index) const override { return Event(index).SecondObject; }
  int16_t EventFirstObjectIndex(int16_t index) const override { return Event(index).FirstObjectIndex; }
  int16_t EventSecondObjectIndex(int16_t index) const override { return Event(index).SecondObjectIndex; }
  void SetEventFirstObjectIndex(int16_t index, int16_t value) override { Event(index).FirstObjectIndex = value; }
  void SetEventSecondObjectIndex(int16_t index, int16_t value) override { Event(index).SecondObjectIndex = value; }
  //! The fields of the event that starts table 0 or 1 (an index other than
  //! 0 and 1 throws std::out_of_range).
  struct SprayEvent {
    int16_t Parameter = -1;
    int16_t Operator = -1;
    float Value = 0.0f;
    std::string ValueUnits = "None";
    int16_t FirstLocation = -1;
    int16_t FirstObject = -1;
    int16_t SecondLocation = -1;
    int16_t SecondObject = -1;
    int16_t FirstObjectIndex = 0;
    int16_t SecondObjectIndex = 0;
  };
  SprayEvent& Event(int16_t index);
  const SprayEvent& Event(int16_t index) const;

  // ---- CdA
  float RestrictedArea() const override { return restrictedArea_; }
  void SetRestrictedArea(float value) override;
  std::string RestrictedAreaUnits() const override { return restrictedAreaUnits_; }
  void SetRestrictedAreaUnits(const std::string& units) override;
  float CdAMultiplier() const { return 1.0f; }
  //! Hands RestrictedAreaSqFt to the owner as its choking CdA.
  void UpdateLossFactor(int32_t& diaChangeType) override;
  //! The nozzle or sparger CdA [ft2].
  float SprayCdA() const;
  //! The CdA [ft2] equivalent to SpargerHoles sprinklers of K LossValue.
  float SprinklerCdA() const;

  // ---- constraints
  int16_t NumConstraints() const override { return static_cast<int16_t>(constraintNames_.size()); }
  std::string ConstraintName(int16_t index) const override;
  void AddConstraint(const std::string& name) override;
  void ClearConstraints() override { constraintNames_.clear(); }
  bool FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const;
  bool RemoveConstraint(const std::string& constraintName, int16_t constraintIndex);
  void RenameConstraint(int16_t index, const std::string& newName);
  int16_t GetConstraintIndexForJunction(const std::string& constraintName) const;
  void CopyOptimizationData(const CJctType& other) override;

  // ================================================================ type interface
  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  std::string GetCustomHeader() const override { return "[Spray Discharge List]"; }
  //! The comparison text with the elevation delta units emptied.
  std::string RemoveNonCustomData(const std::string& inString) const override;
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  //! The type part of a scenario line (actions 1 to 4).
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  void UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;

  // ---- global edit grid
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  // ---- Model Data columns
  std::vector<int16_t> DefaultMDParams() const override;
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;
  //! The spray's pop-up lines: the compact pop-up, or with \p typeFlag 2
  //! the full listing (also the values not yet given).
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  // ---- solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void SetupTransientData() override;
  //! Goal seek and control parameters: 0 spray area, 3 sparger holes (the
  //! sprinkler count), 5 CdA.  Parameter 0 with a loss value of 0 has no
  //! area: the value getter returns 0 and logs a run message, and the
  //! transfer back leaves the user's area as it was.
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  //! 4 special condition, 5 optimization level, 1600 to 1604 the data.
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                  int16_t newIntParam, const std::string& newStringParam) override;

  //! Whether the first transient starts at the steady value and each
  //! repeating table closes on itself; \p analysisType 1 (steady state)
  //! skips the check.  \p errorMessage explains a False.
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage, int16_t analysisType = 0);
  //! The transient data as text for the Model Data window; empty when
  //! neither table varies.
  std::string GetTransientTextData(const CJctCommon& parent) const;

  //! The message logged when a spray area is asked of a zero loss value.
  static constexpr const char* kZeroLossAreaMessage =
      "The spray area cannot be found from the CdA because the loss value (discharge coefficient) is 0.";

 private:
  void AddJctOptimizationLinesTo(std::vector<std::string>& lines) const;
  const UnitConverter* Units() const;
  std::unique_ptr<CRawDataSet> NewTransientTable() const;
  std::string PreferredTimeUnit() const;

  std::array<float, 5> kIn_{}, kOut_{}, elevationDelta_{};  // slots 1..4 (0 unused)
  float curveFitConstants_[5] = {0, 0, 0, 0, 0};
  std::array<std::unique_ptr<CRawDataSet>, 2> transientData_;
  std::array<bool, 2> repeatTransient_{};
  std::array<SprayEvent, 2> events_{};
  float restrictedArea_ = 0.0f;
  std::string restrictedAreaUnits_ = "None";
  std::vector<std::string> constraintNames_;
  float savedFlowArea_ = 0.0f, savedSpargerHoles_ = 0.0f, savedRestrictedArea_ = 0.0f;
};

}  // namespace korvi
