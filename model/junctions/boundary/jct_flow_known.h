#pragma once
//! \class korvi::CJctFlowKnown
//! \brief The assigned flow junction type: a given mass flow enters
//! (Position 0) or leaves (Position 1) the network through the one connected
//! pipe, with the temperature of entering fluid and a loss factor.
//!
//! FlowType 1 (a mass flow, whose unit family also holds the standard and
//! normal volume flows) is the only flow kind the type holds: a record or a
//! scenario line with flow type 0 reads as type 1 without flow units.  The
//! owning junction's special condition 1 closes the flow.

#include "model/junctions/boundary/transient_boundary_type.h"

namespace korvi {

class UnitConverter;

class CJctFlowKnown : public TransientBoundaryType {
 public:
  CJctFlowKnown();
  ~CJctFlowKnown() override;

  // ================================================================ user data
  int16_t FlowType = 1;
  //! The flow's size; its direction is Position.
  float Flow() const override { return flow_; }
  void SetFlow(float value) { flow_ = value; }
  std::string FlowUnits = "None";
  //! 0 inflow, 1 outflow; follows the connected pipe's direction.
  int16_t Position() const override { return position_; }
  void SetPosition(int16_t value) { position_ = value; }
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  float LossValue = 0.0f;
  std::string Fluidname = "None";

  // ================================================================ solver fields
  float SteadyFlow = 0.0f;         // lbm/s
  double FlowSolver = 0.0;         // lbm/s, a magnitude
  double TemperatureSolver = 0.0;  // deg R

  // ================================================================ contract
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
  std::string GetCustomHeader() const override { return "[Flow List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;

  // ================================================================ solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ================================================================ checks, texts, tables
  bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) override;
  //! One pipe, in the direction of Position; a single pipe sets Position.
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<int16_t> DefaultMDParams() const override { return {101, 102, 103, 105}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;

 protected:
  std::string TransientQuantityName() const override;
  std::string TransientUnitName() const override { return FlowUnits; }
  std::string TransientCurrentUnits() const override { return FlowUnits; }
  std::vector<std::string> TransientUnitsRefusal(int16_t jctNumber, const std::string& newUnits,
                                                 const std::string& currentUnits) const override;

 private:
  const UnitConverter* Units() const;

  float flow_ = 0.0f;
  int16_t position_ = 0;
  float savedFlow_ = 0.0f;
  float savedTemperature_ = 0.0f;
};

}  // namespace korvi
