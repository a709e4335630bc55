#pragma once
//! \class korvi::CJctReliefValve
//! \brief The relief valve junction type: a valve that stays closed until
//! the pressure difference across it reaches its cracking pressure
//! difference, then opens; inside the network between two pipes (valve type
//! 1), at the end of one pipe discharging to its back pressure (2), or
//! between two pipes acting as an exit (3, inline exit).
//!
//! The loss model, base area, multipliers and constraint links are those of
//! CJctCheckReliefBase; loss type 5 is a Cv curve against the pressure drop.
//! Record (type part): valve type, loss type, the curve, valve state,
//! cracking pressure type, value and units, back pressure and units,
//! restricted area and units, loss value, base area type, value and units,
//! the multiplier table, [optimization level, constraint names, cost
//! database description], FD, FL, valve diameter and units.

#include "model/junctions/valves/check_relief_base.h"

namespace korvi {

class CJctReliefValve : public CJctCheckReliefBase {
 public:
  CJctReliefValve();
  ~CJctReliefValve() override;

  //! Kind of CrackPressure: 1 a pressure difference (0, head, is not kept).
  int16_t CrackPressureType = 1;
  float CrackPressure = 0.0f;
  std::string CrackPressureUnits = "None";
  float BackPressure = 0.0f;
  std::string BackPressureUnits = "None";
  //! Solver values: cracking pressure difference [psid], back pressure
  //! [psia], valve pressure drop and last Cv of the run.
  float PrCrackDiff = 0.0f;
  float RSpray = 0.0f;
  float MDotSpray = 0.0f;
  bool IsChoked = false;
  float CrackPressureSolver = 0.0f;
  float BackPressureSolver = 0.0f;
  float DPValve = 0.0f;
  float CvLast = 0.0f;

  //! The variable Cv loss type is not available: always false, \p msg
  //! unchanged.
  bool VariableCvOK(const CJctCommon& parent, std::string& msg) const {
    (void)parent, (void)msg;
    return false;
  }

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
  std::string GetCustomHeader() const override { return "[Relief Valve List]"; }
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;

  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  void SetupInitialSolverData(int32_t& solverType) override;

  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  std::vector<int16_t> DefaultMDParams() const override { return {101, 106, 107, 108, 109, 102, 103, 104, 105}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

 protected:
  bool HoldsLossType(int16_t lossType) const override { return (lossType >= 0 && lossType <= 3) || lossType == 5; }
  bool UsesRawDataCurve(int16_t lossType) const override { return lossType == 2 || lossType == 3 || lossType == 5; }
  void PipingDiameters(double d, double& d1, double& d2) const override;

 private:
  //! A cracking or back pressure change of the import (ids 2101, 2102).
  int32_t ChangePressure(float& field, const std::string& units, int32_t changeCode, float newSingleParam);
};

}  // namespace korvi
