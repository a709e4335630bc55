#pragma once
//! \class korvi::CJctPressureKnown
//! \brief The assigned pressure junction type: a boundary at which the
//! pressure (stagnation or static) and the temperature of the fluid are
//! given; one to 25 pipes, each with two loss factors and the elevation of
//! its connection relative to the junction, and the junction's CdA.
//!
//! Stagnation 0 means Pressure is a stagnation pressure, any other value a
//! static pressure (with which only one pipe may connect).

#include "common/containers/one_based.h"
#include "model/junctions/boundary/transient_boundary_type.h"

namespace korvi {

class UnitConverter;

class CJctPressureKnown : public TransientBoundaryType {
 public:
  static constexpr int16_t kMaxPipes = 25;

  CJctPressureKnown();
  ~CJctPressureKnown() override;

  // ================================================================ user data
  int16_t Stagnation = 0;
  float Pressure = 0.0f;
  std::string PressureUnits = "None";
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  bool BalanceEnergy = false;
  bool BalanceConcentration = false;
  std::string Fluidname = "None";
  //! Base area of loss factors: stored, copied and compared only (the
  //! junction's loss area set-up sees no base area: BaseAreaType() stays -1).
  int16_t BaseAreaTypeCode = 0;
  float BaseAreaValue() const override { return baseAreaValue_; }
  void SetBaseAreaValue(float value) override { baseAreaValue_ = value; }
  std::string BaseAreaUnits() const override { return baseAreaUnits_; }
  void SetBaseAreaUnits(const std::string& units) override { baseAreaUnits_ = units; }
  std::string ElevationDeltaUnitsName = "None";
  //! The CdA in square feet, kept by the two CdA setters.
  float RestrictedAreaSqFt = 0.0f;

  // ================================================================ solver fields
  float PressureSteady = 0.0f;     // psia
  float PressureSolver = 0.0f;     // psia
  float LastPressure = 0.0f;       // psia
  float TemperatureSolver = 0.0f;  // deg R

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
  //! The comparison text with its 14th field (the base area units) emptied.
  std::string RemoveNonCustomData(const std::string& inString) const override;
  std::string GetCustomHeader() const override { return "[Pressure List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;

  // ================================================================ per-pipe values and CdA
  float K_In(int16_t index) const override { return InRange(index) ? kIn_[index] : 0.0f; }
  void SetK_In(int16_t index, float value) override {
    if (InRange(index)) kIn_[index] = value;
  }
  float K_Out(int16_t index) const override { return InRange(index) ? kOut_[index] : 0.0f; }
  void SetK_Out(int16_t index, float value) override {
    if (InRange(index)) kOut_[index] = value;
  }
  float ElevationDelta(int16_t index) const override { return InRange(index) ? elevDelta_[index] : 0.0f; }
  void SetElevationDelta(int16_t index, float value) override {
    if (InRange(index)) elevDelta_[index] = value;
  }
  std::string ElevationDeltaUnits() const override { return ElevationDeltaUnitsName; }
  void ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex = -1) override;

  float RestrictedArea() const override { return restrictedArea_; }
  void SetRestrictedArea(float value) override;
  std::string RestrictedAreaUnits() const override { return restrictedAreaUnits_; }
  void SetRestrictedAreaUnits(const std::string& units) override;
  float CdAMultiplier() const { return 1.0f; }

  // ================================================================ solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ================================================================ checks, texts, tables
  bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<int16_t> DefaultMDParams() const override { return {102, 103, 104, 105, 106}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;

 protected:
  std::string TransientQuantityName() const override { return "Pressure "; }
  std::string TransientUnitName() const override { return PressureUnits; }
  std::string TransientCurrentUnits() const override { return PressureUnits; }
  std::vector<std::string> TransientUnitsRefusal(int16_t jctNumber, const std::string& newUnits,
                                                 const std::string& currentUnits) const override;

 private:
  bool InRange(int16_t index) const { return index >= 1 && index <= NumJctTypePipes && index <= kMaxPipes; }
  const UnitConverter* Units() const;

  OneBased<float> kIn_ = OneBased<float>(kMaxPipes);
  OneBased<float> kOut_ = OneBased<float>(kMaxPipes);
  OneBased<float> elevDelta_ = OneBased<float>(kMaxPipes);
  float baseAreaValue_ = 0.0f;
  std::string baseAreaUnits_ = "None";
  float restrictedArea_ = 0.0f;
  std::string restrictedAreaUnits_ = "None";
  float savedPressure_ = 0.0f;
  float savedTemperature_ = 0.0f;
};

}  // namespace korvi
