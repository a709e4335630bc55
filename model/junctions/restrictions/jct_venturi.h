#pragma once
//! \class korvi::CJctVenturi
//! \brief The venturi junction type: a flow restriction of its own flow
//! area between one inflowing and one outflowing pipe, whose loss is a
//! discharge coefficient, a constant K, a K varying with a flow quantity or
//! a resistance curve (the shared restriction loss model).

#include <cstdint>
#include <string>
#include <vector>

#include "model/junctions/restrictions/restriction_loss.h"

namespace korvi {

class CJctVenturi : public CJctRestrictionLoss {
 public:
  CJctVenturi();
  ~CJctVenturi() override;

  //! The venturi's own flow area and its unit name ("None" when unset).
  float FlowArea = 0.0f;
  std::string FlowAreaUnits = "None";

  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;

  // ---- record
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  std::string GetCustomHeader() const override { return "[Venturi List]"; }
  //! Records the scenario of a record slot (1..22) in its field group.
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  //! The type part of a scenario line (actions 1 to 4).
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;

  // ---- copying
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;

  // ---- global change: 5 the optimization level, 1300 the loss value
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                  int16_t newIntParam, const std::string& newStringParam) override;

  // ---- global edit grid
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  // ---- Model Data columns
  std::vector<int16_t> DefaultMDParams() const override;
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;
  // ---- pop-up and checks
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;
};

}  // namespace korvi
