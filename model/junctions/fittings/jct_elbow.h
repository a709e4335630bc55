#pragma once
//! \class korvi::CJctElbow
//! \brief The bend junction type (6): a pipe bend or elbow between exactly
//! two pipes.  The three handbook shapes (smooth bend, standard elbow, mitre
//! bend) take their loss factor from the handbook bend correlation at the
//! bend's diameter; a user-specified bend keeps the entered loss factor and
//! scales it by the loss multiplier for its diameter.
//!
//! The bend's diameter is that of the area its loss factor is carried over
//! to (the first pipe's working area, BaseAreaSqFt over the base area
//! ratio); the handbook K is referred to the base area (times the ratio
//! squared).  Kinds 0 and 2 of the area kind store the loss factor the user
//! sees (LossValueUser), kinds 1 and 3 the one the solver reads.

#include <cstdint>
#include <string>
#include <vector>

#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_constraints.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class CJctElbow : public CJctType {
 public:
  CJctElbow();
  ~CJctElbow() override;

  //! 0 smooth bend, 1 standard elbow, 2 mitre bend, 3 user specified.
  int16_t ElbowType = 0;
  //! Bend angle [degrees]; exactly 90 selects the 90-degree correlations.
  float Angle = 90.0f;
  //! Bend radius over diameter (smooth bends); 0 or less: not given.
  float R_D = -1.0f;

  //! Kinds 0 and 2 the entered (or last computed user) loss factor, 1 and 3
  //! the solver's, others 0.
  float LossValue(int16_t diaChangeType) const override;
  float LossValueUser() const override { return lossValueUser_; }
  //! Stores the value as both loss factors; computes nothing.
  void SetLossValueUser(float value) {
    lossValueUser_ = value;
    solverLossValue_ = value;
  }

  JctBaseArea& Area() { return area_; }
  const JctBaseArea& Area() const { return area_; }
  JctConstraintList& Constraints() { return constraints_; }
  const JctConstraintList& Constraints() const { return constraints_; }
  float RestrictedAreaSqFt() const { return area_.RestrictedAreaSqFt; }
  float LossMultiplierValue() const override { return area_.LossMultiplierValue(); }
  float CdAMultiplier() const { return area_.CdAMultiplier(); }
  CRawDataSet* LossMultipliers() const { return area_.LossMultipliers(); }
  void AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier, float cdAActual) {
    area_.AddLossMultiplier(diam, {multiplier, lossActual, cdAMultiplier, cdAActual});
  }
  void ClearAllLossMultipliers(bool terminateObject) { area_.ClearAllLossMultipliers(terminateObject); }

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

  int16_t NumConstraints() const override { return constraints_.NumConstraints(); }
  std::string ConstraintName(int16_t index) const override { return constraints_.ConstraintName(index); }
  void AddConstraint(const std::string& name) override { constraints_.AddConstraint(name); }
  void ClearConstraints() override { constraints_.ClearConstraints(); }
  void CopyOptimizationData(const CJctType& other) override;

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
  std::string GetCustomHeader() const override { return "[Elbow List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  std::vector<int16_t> DefaultMDParams() const override { return {102, 104, 103, 105}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

 private:
  void CopyMultipliersFrom(const CJctElbow& other);

  JctBaseArea area_{*this, JctBaseArea::SetPolicy::WhenChanged, 4};
  JctConstraintList constraints_;
  float lossValueUser_ = -1.0f;
  float solverLossValue_ = 0.0f;
};

}  // namespace korvi
