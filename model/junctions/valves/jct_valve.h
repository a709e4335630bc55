#pragma once
//! \class korvi::CJctValve
//! \brief The valve junction type (8): a two-pipe junction (or, as an exit
//! valve, a one-pipe junction discharging to a given pressure) whose loss is
//! given by a flow coefficient Cv, a loss factor K, a loss curve or an
//! open-percentage table, with an optional restricted area for choking,
//! loss multipliers by diameter, time-dependent Cv or K, events and design
//! constraint sets.
//!
//! Loss models (LossType): 0 Cv with XT; 1 K constant (also every handbook
//! valve of the fittings library, ValveSource 0); 2 K variable and 3
//! resistance curve, both as curve constants (CurveFitType 1 or -2) or the
//! shared X-Y table the owner's RawDataFileName names (CurveFitType 2); 6 Cv
//! and XT from the open-percentage table at the valve's opening.
//!
//! For the Cv models with a valve inner diameter the piping geometry factor
//! FP and the pressure differential ratio factor with attached fittings XTP
//! (IEC 60534-2-1) follow from the pipes' diameters around the valve; the
//! solver reads XtpSolver where FP differs from 1.
//!
//! Kinds 0 and 2 of the area kind (diaChangeType) address the entered
//! values, 1 and 3 the solver's.  Setters recompute at once what depends on
//! them; the solver hand-over only reads stored values.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_constraints.h"
#include "model/junctions/jct_transient_data.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class CAddLossMgr;

class CJctValve : public CJctType {
 public:
  static constexpr int16_t kMaxCurveConstants = 5;

  CJctValve();
  ~CJctValve() override;

  // ---- public fields
  //! 1 pressure difference (a head curve of an older record is converted
  //! on reading); 0 head difference.
  int16_t PressureType = 1;
  std::string PressureUnits = "None";
  //! 0 volumetric flow, 1 mass flow, 2 velocity, 3 Reynolds number.
  int16_t FlowType = 1;
  std::string FlowUnits = "None";
  float MaxGraphX = -1.0f;
  float PctOpen = 0.0f;
  int16_t CurveFitType = 1;
  int16_t NumCurveFitConsts = kMaxCurveConstants;
  int16_t BackPressureType = 1;
  float BackPressure = 0.0f;
  std::string BackPressureUnits = "None";
  float BackTemperature = 0.0f;
  std::string BackTemperatureUnits = "None";
  float FD = 0.0f;
  float FL = 0.0f;
  int16_t SpecialLossType = 0;
  int32_t AddLossID = 0;
  int32_t AddLossIndex = 0;
  float XtpSolver = 0.0f;
  float IDSolver = 0.0f;
  float FP = 1.0f;
  float FR = 0.0f;
  float ReV = 0.0f;
  float SteadyCV = 0.0f;
  float SteadyK = 0.0f;
  float LossAreaMultiplier = 0.0f;
  float LastCv = 0.0f;
  int16_t StartIndex = 0;

  int16_t LossType() const override { return lossType_; }
  void SetLossType(int16_t value) { lossType_ = value; }
  int16_t ValveSource() const override { return valveSource_; }
  void SetValveSource(int16_t value) override { valveSource_ = value; }
  //! The handbook valve's fittings library ID; the library index follows.
  void SetAddLossID(int32_t lossID) override;
  int16_t ValveState() const override { return valveState_; }
  void SetValveState(int16_t value) override { valveState_ = value; }
  bool ExitType() const { return exitType_; }
  void SetExitType(bool value) { exitType_ = value; }

  // ---- loss model
  float LossValue(int16_t diaChangeType) const override;
  float LossValueUser() const override { return userLossValue_; }
  //! Stores the value as the entered and the solver loss value, then
  //! recomputes (kind 0).
  void SetLossValueUser(float value);
  //! For a Cv valve and a user-specified K valve: the solver loss value.
  void SetSolverLossValue(double newValue);
  float XT(int32_t diaChangeType) const;
  float XTUser() const { return xtUser_; }
  void SetXTUser(float value);
  float ID() const { return id_; }
  void SetID(float value);
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units);
  float OpenPctSolver() const { return openPctSolver_; }
  //! Stores the opening the solver uses; for the open-percentage model the
  //! Cv and XT follow from the table and the loss factor is recomputed.
  void SetOpenPctSolver(float value);
  //! Curve constant 0..NumCurveFitConsts-1; 0 and ignored outside.
  float CurveFitConstant(int16_t index) const;
  void SetCurveFitConstant(int16_t index, float value);
  void UpdateLossFactor(int32_t& diaChangeType) override;
  float FPSumK() const { return fpSumK_; }
  //! Solver XT times the XT (CdA column) multiplier.
  float XtSolver() const override { return xtSolver_; }
  float PipingGeometryFactor() const override { return FP; }


  // ---- open percentage table (X % open; Y1 Cv, Y2 flow area, Y3 XT)
  CRawDataSet* OpenPctInfo() const { return openPct_.get(); }
  void SetOpenPctInfo(std::unique_ptr<CRawDataSet> table) { openPct_ = std::move(table); }
  void AddOpenPct(float pct, float cv, float area, float xt);
  void ClearAllOpenPctData(bool terminateObject);
  //! Opening at which the table gives \p localCV; the N/A marker without an
  //! answer (fewer than two usable points, a flat end segment).
  float GetOpenPctFromCV(float localCV) const;
  //! Table flow area at \p localCV, the same way.
  float GetAreaFromCV(float localCV) const;

  // ---- base area, restricted area, multipliers
  JctBaseArea& Area() { return area_; }
  const JctBaseArea& Area() const { return area_; }
  float RestrictedAreaSqFt() const { return area_.RestrictedAreaSqFt; }
  float LossMultiplierValue() const override { return area_.LossMultiplierValue(); }
  float CdAMultiplier() const { return area_.CdAMultiplier(); }
  float FLMultiplier() const { return area_.FLMultiplier(); }
  float IDMultiplier() const { return area_.IDMultiplier(); }
  CRawDataSet* LossMultipliers() const { return area_.LossMultipliers(); }
  void AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier, float cdAActual,
                         float flMultiplier, float flActual, float idMultiplier, float idActual) {
    area_.AddLossMultiplier(diam, {multiplier, lossActual, cdAMultiplier, cdAActual, flMultiplier, flActual,
                                   idMultiplier, idActual});
  }
  void ClearAllLossMultipliers(bool terminateObject);
  int32_t BaseAreaType() const override { return area_.BaseAreaType(); }
  void SetBaseAreaType(int32_t value) override { area_.SetBaseAreaType(static_cast<int16_t>(value)); }
  float BaseAreaValue() const override { return area_.BaseAreaValue(); }
  void SetBaseAreaValue(float value) override { area_.SetBaseAreaValue(value); }
  std::string BaseAreaUnits() const override { return area_.BaseAreaUnits(); }
  void SetBaseAreaUnits(const std::string& units) override { area_.SetBaseAreaUnits(units); }
  float BaseAreaSqFt() const override { return area_.BaseAreaSqFt(); }
  void SetBaseAreaSqFt(float value) { area_.SetBaseAreaSqFt(value); }
  float RestrictedArea() const override { return area_.RestrictedArea(); }
  void SetRestrictedArea(float value) override { area_.SetRestrictedArea(value); }
  std::string RestrictedAreaUnits() const override { return area_.RestrictedAreaUnits(); }
  void SetRestrictedAreaUnits(const std::string& units) override { area_.SetRestrictedAreaUnits(units); }

  // ---- design constraints
  JctConstraintList& Constraints() { return constraints_; }
  const JctConstraintList& Constraints() const { return constraints_; }
  int16_t NumConstraints() const override { return constraints_.NumConstraints(); }
  std::string ConstraintName(int16_t index) const override { return constraints_.ConstraintName(index); }
  void AddConstraint(const std::string& name) override { constraints_.AddConstraint(name); }
  void ClearConstraints() override { constraints_.ClearConstraints(); }
  void CopyOptimizationData(const CJctType& other) override;

  // ---- transient data and events
  JctTransientData& Transient() { return transient_; }
  const JctTransientData& Transient() const { return transient_; }
  int16_t PctDependentValues() const override { return transient_.PctDependentValues; }
  int16_t AbsoluteTime() const override { return transient_.AbsoluteTime; }
  bool TransientExists() const override { return transient_.TransientExists; }
  void SetTransientExists(bool value) override { transient_.TransientExists = value; }
  bool RepeatTransient(int16_t index) const override { return transient_.RepeatTransient(index); }
  int16_t EventParameter(int16_t index) const override { return transient_.EventParameter(index); }
  int16_t EventOperator(int16_t index) const override { return transient_.EventOperator(index); }
  int16_t EventFirstLocation(int16_t index) const override { return transient_.EventFirstLocation(index); }
  int16_t EventFirstObject(int16_t index) const override { return transient_.EventFirstObject(index); }
  int16_t EventSecondLocation(int16_t index) const override { return transient_.EventSecondLocation(index); }
  int16_t EventSecondObject(int16_t index) const override { return transient_.EventSecondObject(index); }
  int16_t EventFirstObjectIndex(int16_t index) const override { return transient_.EventFirstObjectIndex(index); }
  int16_t EventSecondObjectIndex(int16_t index) const override { return transient_.EventSecondObjectIndex(index); }
  void SetEventFirstObjectIndex(int16_t index, int16_t value) override {
    transient_.SetEventFirstObjectIndex(index, value);
  }
  void SetEventSecondObjectIndex(int16_t index, int16_t value) override {
    transient_.SetEventSecondObjectIndex(index, value);
  }
  float EventValue(int16_t index) const override { return transient_.EventValue(index); }
  std::string EventValueUnits(int16_t index) const override { return transient_.EventValueUnits(index); }
  void SetEventValueUnits(int16_t index, const std::string& units) override {
    transient_.SetEventValueUnits(index, units);
  }
  CRawDataSet* TransientData(int16_t index) const override { return transient_.TransientData(index); }
  bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) const;
  std::string GetTransientTextData() const;

  // ---- creation, record, scenario, copying, global change, checks
  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  std::string RemoveNonCustomData(const std::string& inString) const override;
  std::string GetCustomHeader() const override { return "[Valve List]"; }
  void TransferNonCustomJctType(CCustomJct& custJct) override { (void)custJct; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  void UpdateRawDataRefs(std::string& rawDataFileName, int16_t jctNumber) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  // ---- solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ---- edit grid, pop-up, Model Data
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<int16_t> DefaultMDParams() const override { return {101, 106, 107, 109, 102, 103, 126, 125, 104, 105}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

  //! A handbook valve ID of the old numbering in today's numbering.
  static int32_t ConvertOldAddLossID(int32_t oldID);
  //! "Cv Constant", "K Constant", "K Variable", "Resistance Curve"; empty
  //! for other loss models.
  static std::string LossModelName(int16_t lossType);

 private:
  const CAddLossMgr* Library() const;
  std::string HandbookDisplayName() const;
  //! An older loss curve given as a head difference becomes a pressure
  //! difference where the units or the model's density allow it.
  void ConvertHeadCurve();
  float InverseLookup(float localCV, int16_t column) const;

  int16_t lossType_ = 1;
  int16_t valveSource_ = 1;
  int16_t valveState_ = 0;
  bool exitType_ = false;
  float userLossValue_ = 0.0f;
  float solverLossValue_ = 0.0f;
  float xtUser_ = 0.0f;
  float solverXT_ = 0.0f;
  float id_ = 0.0f;
  std::string idUnits_ = "None";
  float openPctSolver_ = 0.0f;
  float fpSumK_ = 0.0f;
  float xtSolver_ = 0.0f;
  float savedLossValueUser_ = 0.0f;
  float savedRestrictedArea_ = 0.0f;
  float savedPctOpen_ = 0.0f;
  std::array<float, kMaxCurveConstants> curve_{};
  std::unique_ptr<CRawDataSet> openPct_;
  JctBaseArea area_{*this, JctBaseArea::SetPolicy::Always, 8};
  JctConstraintList constraints_;
  JctTransientData transient_{*this};
};

}  // namespace korvi
