#pragma once
//! \class korvi::CJctAreaChange
//! \brief The area change junction type (5): the fitting between two pipes
//! of different flow areas, an abrupt step, a conical transition or a
//! fitting whose loss factor the user enters.
//!
//! For an abrupt or conical change the loss factor follows from the two
//! pipes' areas: the smaller over the larger gives the area ratio, the
//! first pipe larger than the second makes it a contraction, otherwise an
//! expansion; the handbook correlation's K is referred to the base area
//! (times the base area ratio squared).  Kinds 0 and 2 of the area kind
//! (diaChangeType) store the user loss factor, kinds 1 and 3 the solver's.

#include <cstdint>
#include <string>
#include <vector>

#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class CJctAreaChange : public CJctType {
 public:
  CJctAreaChange();
  ~CJctAreaChange() override;

  //! 0 conical, 1 abrupt, 2 user-specified loss factor.
  int16_t ACType = 0;
  //! 1 expansion, 2 contraction (a result of UpdateLossFactor).
  int16_t Transition = 1;
  //! Included angle of a conical change [degrees]; negative: not given.
  float Angle = -1.0f;

  float LossValue(int16_t diaChangeType) const override;
  float LossValueUser() const override;
  //! Stores the value (as its text) as both the user and the solver loss
  //! factor.
  void SetLossValueUser(float value);
  float CdAMultiplier() const { return 1.0f; }

  JctBaseArea& Area() { return area_; }
  const JctBaseArea& Area() const { return area_; }
  float RestrictedAreaSqFt() const { return area_.RestrictedAreaSqFt; }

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
  void UpdateLossFactor(int32_t& diaChangeType) override;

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
  std::string GetCustomHeader() const override { return "[Area Change List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  std::vector<int16_t> DefaultMDParams() const override { return {102, 105, 103, 104}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

 private:
  JctBaseArea area_{*this, JctBaseArea::SetPolicy::Always, 0};
  std::string lossValueUserText_ = "0";
  float solverLossValue_ = 0.0f;
};

}  // namespace korvi
