#pragma once
//! \class korvi::CJctCheckValve
//! \brief The check valve junction type: a valve between two pipes that
//! closes against reverse flow and re-opens when the pressure difference
//! across it exceeds a set value ("Delta Pressure to Reopen").
//!
//! The loss model, base area, multipliers and constraint links are those of
//! CJctCheckReliefBase.  Record (type part): loss type, the curve (pressure
//! and flow axes, graph limit, curve fit type, count and constants), valve
//! state, restricted area and units, loss value, base area type, value and
//! units, the multiplier table, [optimization level, constraint names, cost
//! database description], re-open pressure type, value and units, FD, FL,
//! valve diameter and units.  The bracketed block is left out of the
//! component (custom) form.

#include "model/junctions/valves/check_relief_base.h"

namespace korvi {

class CJctCheckValve : public CJctCheckReliefBase {
 public:
  CJctCheckValve();
  ~CJctCheckValve() override;

  //! Kind of DeltaPressure: 1 a pressure difference (0, head, is not kept).
  int16_t DeltaPressureType = 1;
  float DeltaPressure = 0.0f;
  std::string DeltaPressureUnits = "None";
  //! The re-open pressure difference [psid] the solver reads.
  float DeltaPressureSolver = 0.0f;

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
  std::string GetCustomHeader() const override { return "[Check Valve List]"; }
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;

  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  void SetupInitialSolverData(int32_t& solverType) override;

  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  std::vector<int16_t> DefaultMDParams() const override { return {101, 106, 102, 103, 104, 105}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;
};

}  // namespace korvi
