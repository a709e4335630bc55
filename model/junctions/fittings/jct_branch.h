#pragma once
//! \class korvi::CJctBranch
//! \brief The branch junction type (1): a meeting point of 2 to 25 pipes
//! that may impose a source or sink flow on the network (the boundary flow,
//! "Imposed Flow"), with loss factors and elevation differences per
//! connected pipe and time-dependent boundary flow for extended-time runs.
//!
//! Per-pipe values: entry i of K_In, K_Out and ElevationDelta belongs to the
//! pipe at position i of the owner's list (1..25); only entries up to
//! NumJctTypePipes read back through the properties.  The owner keeps them
//! in step with its pipe list through ShiftPipeValues.
//!
//! The imposed flow is a mass flow (BoundaryFlowType 1; an older record's
//! volumetric flow is dropped on reading), positive into the network.

#include <cstdint>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "model/junctions/jct_transient_data.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class CJctBranch : public CJctType {
 public:
  static constexpr int16_t kMaxPipes = 25;

  CJctBranch();
  ~CJctBranch() override;

  int16_t BoundaryFlowType = 1;
  std::string BoundaryFlowUnits = "None";
  int16_t BoundaryTempEnthFlag = 0;
  std::string BoundaryTemperatureUnits = "None";
  float BoundaryTemperature = 0.0f;
  std::string Fluidname = "None";
  //! Steady imposed mass flow [lbm/s] and the flow the solver uses.
  float SteadyFlow = 0.0f;
  double BoundaryFlowSolver = 0.0;

  //! The time-dependent boundary flow and its events.
  JctTransientData& Transient() { return transient_; }
  const JctTransientData& Transient() const { return transient_; }

  //! Imposed flow in BoundaryFlowUnits; positive into the network.
  float BoundaryFlow() const override { return boundaryFlow_; }
  void SetBoundaryFlow(float value) { boundaryFlow_ = value; }
  //! True when a flow is imposed (not 0, units specified).
  bool IsThereBoundaryFlow() const;

  // ---- per-pipe values
  float K_In(int16_t position) const override { return PipeValue(kIn_, position); }
  void SetK_In(int16_t position, float value) override { SetPipeValue(kIn_, position, value); }
  float K_Out(int16_t position) const override { return PipeValue(kOut_, position); }
  void SetK_Out(int16_t position, float value) override { SetPipeValue(kOut_, position, value); }
  float ElevationDelta(int16_t position) const override { return PipeValue(elevDelta_, position); }
  void SetElevationDelta(int16_t position, float value) override { SetPipeValue(elevDelta_, position, value); }
  //! Length unit of every ElevationDelta; not specified: the differences
  //! are ignored.
  std::string ElevationDeltaUnits() const override { return elevationDeltaUnits_; }
  void SetElevationDeltaUnits(const std::string& units) { elevationDeltaUnits_ = units; }
  void ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex = -1) override;
  //! Gives another branch object (a component's) this branch's per-pipe
  //! values for positions 1..NumJctTypePipes.
  void TransferPipeValuesTo(CJctType& target) const;
  //! The per-pipe values are model data a component entry does not define:
  //! they go to the entry's own type object.
  void TransferNonCustomJctType(CCustomJct& custJct) override;

  // ---- transient data and events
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

  // ---- creation, record, scenario, copying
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
  std::string GetCustomHeader() const override { return "[Branch List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  // ---- solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ---- edit grid, pop-up, Model Data
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 104}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

  //! How many per-pipe groups of \p fieldsPerPipe fields the full type part
  //! from \p position really holds, when that differs from \p expected: the
  //! largest count up to \p expected whose remaining fields fit the layout
  //! exactly; \p expected when it fits or when no count fits (a record cut
  //! short at its end).
  static int16_t CountPerPipeGroups(const std::string& line, int32_t position, int32_t sepType, int16_t expected,
                                    int16_t fieldsPerPipe);

 private:
  float PipeValue(const OneBased<float>& a, int16_t position) const;
  void SetPipeValue(OneBased<float>& a, int16_t position, float value);

  float boundaryFlow_ = 0.0f;
  std::string elevationDeltaUnits_ = "None";
  OneBased<float> kIn_{kMaxPipes};
  OneBased<float> kOut_{kMaxPipes};
  OneBased<float> elevDelta_{kMaxPipes};
  JctTransientData transient_{*this};
};

}  // namespace korvi
