#pragma once
//! \class korvi::CJctThreeWayValve
//! \brief The three-way valve junction type: a valve with three pipes that
//! divides the flow of the common pipe (connection 1) between split flow
//! pipe #1 (connection 2) and split flow pipe #2 (connection 3), or joins
//! them.  The valve position is one opening PctOpen [%] toward split flow
//! pipe #1 (0 % closes pipe #1, 100 % closes pipe #2); each split pipe has its
//! own Cv (Cv1, Cv2; a negative Cv means not defined, 0 a closed pipe).
//!
//! The opening table (OpenPctInfo) has X = percent open and Y columns 1 Cv
//! of pipe #1, 2 its flow area, 3 Cv of pipe #2, 4 its flow area.  The Cv
//! values set the junction's special condition: both 0 gives 1 (all closed),
//! Cv1 0 gives 3, Cv2 0 gives 4, else 0.
//!
//! A change of the opening during a run (goal seek and control, the
//! optimizer, an extended-time table) goes through SetSolverLossValue, which
//! moves the solver's opening and takes the solver's Cv of both split pipes
//! from the opening table at that opening; the solver then closes the split
//! pipes whose Cv is 0.
//!
//! Record (type part): PctOpen, Cv1, Cv2, the opening table, the loss
//! multiplier table, [optimization level, constraint names, cost
//! description, percent values, transient special condition, repeat flags,
//! start kind, both events, both transient tables].

#include <cstdint>
#include <memory>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/jct_constraints.h"
#include "model/junctions/jct_transient_data.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class CJctThreeWayValve : public CJctType {
 public:
  CJctThreeWayValve();
  ~CJctThreeWayValve() override;

  // ================================================================ user data and run copies
  float PctOpen = -1.0f;
  float SteadyCV1 = 0.0f;
  float SteadyK1 = 0.0f;
  float SteadyCV2 = 0.0f;
  float SteadyK2 = 0.0f;
  float PctOpenSolver = 0.0f;
  float Cv1Solver = -1.0f;
  float Cv2Solver = -1.0f;
  float K1Solver = 0.0f;
  float K2Solver = 0.0f;
  int16_t StartIndex = 0;
  float OutputVolFlowAcc1 = 0.0f;
  float OutputMassFlowAcc1 = 0.0f;
  float OutputVolFlowAcc2 = 0.0f;
  float OutputMassFlowAcc2 = 0.0f;

  float Cv1() const { return cv1_; }
  //! Sets Cv1 and the solver's copy.
  void SetCv1(float value);
  float Cv2() const { return cv2_; }
  void SetCv2(float value);

  CRawDataSet* OpenPctInfo() const { return openPct_.get(); }
  void SetOpenPctInfo(std::unique_ptr<CRawDataSet> table) { openPct_ = std::move(table); }
  CRawDataSet* LossMultipliers() const { return lossMult_.get(); }
  void SetLossMultipliers(std::unique_ptr<CRawDataSet> table);
  float LossMultiplierValue() const override { return lossMultiplierValue_ > 0.0f ? lossMultiplierValue_ : 1.0f; }
  void AddOpenPct(float pctOpen, float localCv1, float area1, float localCv2, float area2);
  void ClearAllOpenPctData(bool terminateObject);
  void AddLossMultiplier(float diam, float multiplier, float lossActual);
  void ClearAllLossMultipliers(bool terminateObject);
  void SetLossMultDiamUnitFactor();
  //! The loss multiplier at a diameter [ft]; 0 for a negative table value,
  //! the "N/A" marker without one.
  float GetLossMultiplierFromDiameter(float localDiamFt) const;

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
  std::string GetCustomHeader() const override { return "[Three Way Valve List]"; }
  //! Empties the opening and the two Cv values (the junction's own data).
  std::string RemoveNonCustomData(const std::string& inString) const override;
  //! Copies every type field of another three-way valve (the opening, both
  //! Cv, both tables, optimization data, transient data and events), so
  //! that window edits, pastes and duplicates keep them.
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;

  // ================================================================ solver
  //! The junction's special condition from Cv1 and Cv2 (nothing while the
  //! object has no owner).
  void UpdateSpecialConditionFromCv();
  void SetupInitialSolverData(int32_t& solverType) override;
  //! A new opening [%] during a run: PctOpenSolver takes it and, when the
  //! opening table has points, Cv1Solver and Cv2Solver take the table's Cv
  //! of both split pipes at that opening (a negative value counts as 0).
  void SetSolverLossValue(double newPctOpen);
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  float GetOpenPctFromCV(float localCv, int16_t yColumn) const;
  float GetAreaFromCV(float localCv, int16_t yColumn1, int16_t yColumn2) const;
  void SetPipeOrder(CJctCommon& parent, int16_t pipe1, int16_t pipe2, int16_t pipe3) override;
  void ClearAccumulatedOutput() override {
    OutputVolFlowAcc1 = OutputMassFlowAcc1 = OutputVolFlowAcc2 = OutputMassFlowAcc2 = 0.0f;
  }

  // ================================================================ transient data and events
  JctTransientData& Transient() { return transient_; }
  const JctTransientData& Transient() const { return transient_; }
  bool TransientExists() const override { return transient_.TransientExists; }
  void SetTransientExists(bool value) override { transient_.TransientExists = value; }
  int16_t PctDependentValues() const override { return transient_.PctDependentValues; }
  int16_t AbsoluteTime() const override { return transient_.AbsoluteTime; }
  bool RepeatTransient(int16_t index) const override { return transient_.RepeatTransient(index); }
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
  void SetupTransientData() override {}
  void TransientUpdate() override {}
  bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) const;
  std::string GetTransientTextData();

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
  void CopyOptimizationData(const CJctType& other) override;

  // ================================================================ checks and windows
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<int16_t> DefaultMDParams() const override {
    return {101, 102, 104, 105, 110, 112, 113, 114, 115, 116, 117};
  }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

 private:
  //! Cv1 and Cv2 from the opening table at PctOpen (when it is 0 or more and
  //! the table has points).
  void UpdateCvFromOpening();

  float cv1_ = -1.0f;
  float cv2_ = -1.0f;
  float savedGscPctOpen_ = 0.0f;
  float lossMultiplierValue_ = 1.0f;
  float lossMultDiamUnitFactor_ = 1.0f;
  std::unique_ptr<CRawDataSet> openPct_;
  std::unique_ptr<CRawDataSet> lossMult_;
  JctTransientData transient_;
  JctConstraintList constraints_;
};

}  // namespace korvi
