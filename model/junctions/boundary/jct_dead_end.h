#pragma once
//! \class korvi::CJctDeadEnd
//! \brief The dead end junction type: the closed end of exactly one pipe.
//! It holds no data of its own beyond the optimization level and a cost
//! database description, and gives the solver nothing.
//!
//! Record type part: ",OptimizeFlag,JctCostDBDesc" (nothing with custom data
//! only).  Data-origin entries: slot 1 (the level) at entry 2, slot 2 (the
//! cost database) at entry 3.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctDeadEnd : public CJctType {
 public:
  CJctDeadEnd();
  ~CJctDeadEnd() override;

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
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  std::string GetCustomHeader() const override { return "[Dead End List]"; }
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;

  //! Exactly one connected pipe.
  bool JctConnectionsOK(const CJctCommon& parent) override;

  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  std::vector<int16_t> DefaultMDParams() const override { return {}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
};

}  // namespace korvi
