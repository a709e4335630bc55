#pragma once
//! \class korvi::CJctControlValve
//! \brief The control valve junction type: a valve between two pipes that
//! throttles itself to hold one set point, the downstream pressure of a
//! pressure reducing valve (ValveType 0, PRV), the upstream pressure of a
//! pressure sustaining valve (1, PSV), the flow of a flow control valve (2,
//! FCV) or the pressure drop of a pressure drop control valve (3, PDCV), and
//! that opens fully or closes by its failure actions when the set point
//! cannot be achieved (or, always controlling, has pressure added).
//!
//! Codes: LossType -1 no loss, 0 Cv (FullOpenLoss Cv, FullOpenXt Xt), 1 K,
//! -2 Cv from the open-percentage table; failure actions 0 open fully,
//! 1 close; ValveState 0 controlling, 1 closed, 2 open; ClosedType -2 except
//! in older records, converted on reading.  The set point ControlValue is in
//! ControlUnits ("None": no set point).
//!
//! The open-percentage table (OpenPctInfo) has X = percent open and Y
//! columns 1 Cv, 2 flow area, 3 Xt.  The two transient tables, two events
//! and their flags follow JctTransientData; the table value is the set point
//! in ControlUnits, or the percent of the steady set point.
//!
//! Record (type part, version 2): valve type, control type, stagnation, set
//! point and units, remote junction and side, closed type, valve state, loss
//! type, full-open loss, open-percentage table, [optimization level, list
//! name, link data, constraint names, cost description], always control,
//! default failure action, inlet and outlet actions, [percent values,
//! transient special condition, repeat flags, start kind, both events, both
//! transient tables], full-open Xt, FD, FL, valve diameter and units.

#include <cstdint>
#include <memory>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_constraints.h"
#include "model/junctions/jct_transient_data.h"
#include "model/junctions/jct_type.h"
#include "model/junctions/valves/valve_sizing.h"

namespace korvi {

class CJctControlValve : public CJctType {
 public:
  CJctControlValve();
  ~CJctControlValve() override;

  // ================================================================ user data
  int16_t ValveType = 0;
  int16_t ControlType = 1;
  int16_t Stagnation = 1;
  float ControlValue = 0.0f;
  std::string ControlUnits = "None";
  int16_t RemoteJct = 0;
  int16_t RemoteJctInOut = 1;
  int16_t CurveFitType = 1;
  int16_t ClosedType = -2;
  bool AlwaysControl = true;
  bool UseDefaultFailureAction = true;
  int16_t FailureActionInlet = 0;
  int16_t FailureActionOutlet = 0;
  float FullOpenLoss = 0.0f;
  float FullOpenXt = 0.0f;
  float FD = 0.0f;
  float FL = 0.0f;
  std::string CVListName = "None";

  int16_t LossType() const override { return lossType_; }
  void SetLossType(int16_t value) { lossType_ = value; }
  int16_t ValveState() const override { return valveState_; }
  void SetValveState(int16_t value) override { valveState_ = value; }
  //! Optimization link setting.
  int16_t LinkDataValue() const { return linkData_; }
  void SetLinkData(int16_t value) { linkData_ = value; }
  std::string LinkData() const override { return std::to_string(linkData_); }

  float ID() const { return id_; }
  //! Stores the diameter; IDSolver follows when IDUnits is specified (0
  //! otherwise) and the piping correction is recomputed.
  void SetID(float value);
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units);

  // ================================================================ solver fields
  float PrSet = 0.0f;
  float IDSolver = 0.0f;
  float XtpSolver = 0.0f;
  float FP = 0.0f;
  int16_t SolverFailureState = 0;
  int16_t FailureActionInletSolver = 0;
  int16_t FailureActionOutletSolver = 0;
  float PressureControlSteady = 0.0f;
  float FlowControlSteady = 0.0f;
  float PressureControlSolver = 0.0f;
  float FlowControlSolver = 0.0f;
  float FullyOpenCV = 0.0f;
  float DeltaPressureSolver = 0.0f;
  int16_t TransientState = 0;
  float LastPressure = 0.0f;
  float LastFlow = 0.0f;
  int16_t StartIndex = 0;
  float LastCv = 0.0f;
  float OutputVolFlowAcc = 0.0f;
  float OutputMassFlowAcc = 0.0f;
  bool ValveAddedPressure = false;
  //! The solver's valve routines for the run (not owned); null: none.
  const ValveSolverHooks* SolverHooks = nullptr;

  float XtSolver() const override { return xtSolver_; }
  void SetXtSolver(float value) { xtSolver_ = value; }
  float PipingGeometryFactor() const override { return FP; }
  float PipingSumK() const { return pipingSumK_; }
  bool ValveFailed() const override { return valveFailed_; }
  void SetValveFailed(bool value) override { valveFailed_ = value; }
  float ValveFailureTime() const override { return valveFailureTime_; }
  void SetValveFailureTime(float value) override { valveFailureTime_ = value; }
  bool TransientExists() const override { return transient_.TransientExists; }
  void SetTransientExists(bool value) override { transient_.TransientExists = value; }

  // ================================================================ creation and record
  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  std::string GetCustomHeader() const override { return "[Control Valve List]"; }
  std::string RemoveNonCustomData(const std::string& inString) const override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;

  // ================================================================ open-percentage table
  CRawDataSet* OpenPctInfo() const { return openPct_.get(); }
  void SetOpenPctInfo(std::unique_ptr<CRawDataSet> table) { openPct_ = std::move(table); }
  void AddOpenPct(float pct, float cv, float area, float xt);
  //! True releases the table; false empties it (3 Y columns, units "None").
  void ClearAllOpenPctData(bool terminateObject);
  //! The opening [%] at which the valve's Cv is \p localCv; "N/A" marker
  //! when the table gives none.
  float GetOpenPctFromCV(float localCv) const;
  //! The flow area (table units) at the Cv \p localCv.
  float GetAreaFromCV(float localCv) const;

  // ================================================================ solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void UpdateLossFactor(int32_t& diaChangeType) override;
  //! Loss factor K of the fully open valve at the mass flow \p mdot [lbm/s].
  float FullyOpenK(int16_t jctIndex, double mdot) const;
  //! Pressure drop [psi] across the fully open valve at \p mdot [lbm/s].
  double GetFullOpenDP(double mdot) const;
  //! Records the first failure or added pressure of the run.
  void ReviewValveCondition(float currentTime);
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  void ClearAccumulatedOutput() override {
    OutputVolFlowAcc = 0.0f;
    OutputMassFlowAcc = 0.0f;
  }

  // ================================================================ transient data and events
  JctTransientData& Transient() { return transient_; }
  const JctTransientData& Transient() const { return transient_; }
  int16_t PctDependentValues() const override { return transient_.PctDependentValues; }
  void SetPctDependentValues(int16_t v) { transient_.PctDependentValues = v; }
  int16_t AbsoluteTime() const override { return transient_.AbsoluteTime; }
  void SetAbsoluteTime(int16_t v) { transient_.AbsoluteTime = v; }
  bool RepeatTransient(int16_t index) const override { return transient_.RepeatTransient(index); }
  void SetRepeatTransient(int16_t index, bool value) { transient_.SetRepeatTransient(index, value ? -1 : 0); }
  int16_t EventParameter(int16_t i) const override { return transient_.EventParameter(i); }
  int16_t EventOperator(int16_t i) const override { return transient_.EventOperator(i); }
  int16_t EventFirstLocation(int16_t i) const override { return transient_.EventFirstLocation(i); }
  int16_t EventFirstObject(int16_t i) const override { return transient_.EventFirstObject(i); }
  int16_t EventSecondLocation(int16_t i) const override { return transient_.EventSecondLocation(i); }
  int16_t EventSecondObject(int16_t i) const override { return transient_.EventSecondObject(i); }
  int16_t EventFirstObjectIndex(int16_t i) const override { return transient_.EventFirstObjectIndex(i); }
  int16_t EventSecondObjectIndex(int16_t i) const override { return transient_.EventSecondObjectIndex(i); }
  void SetEventFirstObjectIndex(int16_t i, int16_t v) override { transient_.SetEventFirstObjectIndex(i, v); }
  void SetEventSecondObjectIndex(int16_t i, int16_t v) override { transient_.SetEventSecondObjectIndex(i, v); }
  float EventValue(int16_t i) const override { return transient_.EventValue(i); }
  std::string EventValueUnits(int16_t i) const override { return transient_.EventValueUnits(i); }
  void SetEventValueUnits(int16_t i, const std::string& units) override { transient_.SetEventValueUnits(i, units); }
  CRawDataSet* TransientData(int16_t index) const override { return transient_.TransientData(index); }
  void AddTransientData(int16_t index, float time, float trans) { transient_.AddTransientData(index, time, trans); }
  void ClearAllTransientData(int16_t index, bool terminateObject) {
    transient_.ClearAllTransientData(index, terminateObject);
  }
  void SetupTransientData() override;
  void TransientUpdate() override {}
  //! The first transient value agrees with the steady set point and a
  //! repeating table ends where it starts.
  bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) const;
  std::string GetTransientTextData() const;

  // ================================================================ constraint set links
  bool FindConstraint(const std::string& name, int16_t& index) const {
    return constraints_.FindConstraint(name, index);
  }
  void RemoveConstraint(const std::string& name, int16_t index) { constraints_.RemoveConstraint(name, index); }
  void DeleteConstraint(int16_t index);
  int16_t NumConstraints() const override { return constraints_.NumConstraints(); }
  std::string ConstraintName(int16_t index) const override { return constraints_.ConstraintName(index); }
  void AddConstraint(const std::string& name) override { constraints_.AddConstraint(name); }
  void ClearConstraints() override { constraints_.ClearConstraints(); }
  void RenameConstraint(int16_t index, const std::string& newName) { constraints_.RenameConstraint(index, newName); }
  int16_t GetConstraintIndexForJunction(const std::string& name) const {
    return constraints_.GetConstraintIndexForJunction(name);
  }
  const JctConstraintList& Constraints() const { return constraints_; }
  //! Level, list name, link data and links of the other control valve.
  void CopyOptimizationData(const CJctType& other) override;

  // ================================================================ checks
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  // ================================================================ windows
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 103, 104, 105, 108, 109, 110}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

 private:
  //! The failure actions follow the valve type when the default is asked for.
  void SetDefaultFailureActions();
  //! Converts the closed-type setting of an older record.
  void ConvertClosedType();
  void WriteOpenPctTable(JctFieldWriter& w) const;
  std::string QuantityWord() const;

  int16_t lossType_ = -1;
  int16_t valveState_ = 0;
  int16_t linkData_ = 0;
  float id_ = 0.0f;
  std::string idUnits_ = "None";
  float xtSolver_ = 0.0f;
  float pipingSumK_ = 0.0f;
  float savedGscControlValue_ = 0.0f;
  bool valveFailed_ = false;
  float valveFailureTime_ = 0.0f;
  std::unique_ptr<CRawDataSet> openPct_;
  JctTransientData transient_;
  JctConstraintList constraints_;
};

}  // namespace korvi
