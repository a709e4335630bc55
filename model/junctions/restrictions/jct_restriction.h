#pragma once
//! \class korvi::CJctRestriction
//! \brief What the orifice and the screen share: the flow area through the
//! restriction, the CdA, the base area to which the loss factor refers, the
//! loss factor (handbook correlations for the standard kinds, the user's
//! loss model for the user-specified kind), the loss and CdA multipliers by
//! diameter, the constraint list and the goal seek and control values.
//!
//! Areas are kept as entered (value and unit name) and in square feet,
//! refreshed by the setters.  The chain of updates: a flow-area input
//! recomputes FlowAreaSqFt and, when it changed, the loss factor (user data);
//! a base-area input recomputes BaseAreaSqFt and, when it changed, the loss
//! factor; the solver's flow area recomputes the solver's loss factor.  While
//! the hold flag is set (record reading, copying, grid write-back) the base
//! area is stored without recomputation; whoever set the flag recomputes
//! once at the end.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/jct_type.h"

namespace korvi {

class JctFieldReader;
class JctFieldWriter;

class CPipe;
class CRawDataSet;
class UnitConverter;

class CJctRestriction : public CJctType {
 public:
  CJctRestriction(int16_t jctType, const JctTypeDescriptor& descriptor);
  ~CJctRestriction() override;

  // ================================================================ loss model
  //! 0 Cd constant, 1 K constant, 2 variable K, 3 resistance curve; a value
  //! above 1 makes the restriction user specified.
  int16_t LossType() const override { return lossType_; }
  void SetLossType(int16_t value);
  //! Edge radius over diameter of the round-edged kinds; not above 0: none.
  float R_D = -1.0f;
  //! The user's Cd or K, or the K computed for a standard kind.
  float mvarUserLossValue = 0.0f;
  //! The loss value for the solver's data.
  float LossValueSolver = 0.0f;
  float LossValueUser() const override { return mvarUserLossValue; }
  //! Sets the user loss value and LossValueSolver alike.
  void SetLossValueUser(float value);
  //! The user loss value for 0 and 2, LossValueSolver for 1 and 3, else 0.
  float LossValue(int16_t diaChangeType) const override;
  //! Dependent quantity of a loss curve: 0 head loss, 1 pressure loss.
  int16_t PressureType = 1;
  std::string PressureUnits = "None";
  //! 0 volumetric flow, 1 mass flow, 2 velocity, 3 Reynolds number.
  int16_t FlowType = 1;
  std::string FlowUnits = "None";
  float MaxGraphX = -1.0f;
  int16_t CurveFitType = 1;
  int16_t NumCurveFitConsts = 5;
  //! Constant \p index (0..4) of the loss polynomial; 0 outside
  //! 0..NumCurveFitConsts - 1, where a set does nothing.
  float CurveFitConstant(int16_t index) const;
  void SetCurveFitConstant(int16_t index, float value);
  //! True for the user-specified kind (no computed K).
  virtual bool IsUserSpecified() const = 0;

  // ================================================================ flow area
  float FlowArea() const { return flowArea_; }
  void SetFlowArea(float value);
  const std::string& FlowAreaUnits() const { return flowAreaUnits_; }
  void SetFlowAreaUnits(const std::string& units);
  //! The flow area from the user's data [ft2].
  float FlowAreaSqFt = 0.0f;
  //! The flow area the solver uses [ft2].
  float FlowAreaSolver() const { return flowAreaSolver_; }
  //! A different value is stored (also in FlowAreaSqFt) and the solver's loss
  //! factor recomputed; the same value does nothing.
  virtual void SetFlowAreaSolver(float value);
  //! Plain write of the solver's flow area.
  void SetFlowAreaSolverField(float value) { flowAreaSolver_ = value; }

  // ================================================================ CdA
  float RestrictedArea() const override { return restrictedArea_; }
  void SetRestrictedArea(float value) override;
  std::string RestrictedAreaUnits() const override { return restrictedAreaUnits_; }
  void SetRestrictedAreaUnits(const std::string& units) override;
  //! The CdA [ft2].
  float RestrictedAreaSqFt = 0.0f;

  // ================================================================ base area
  int32_t BaseAreaType() const override { return baseAreaType_; }
  void SetBaseAreaType(int32_t value) override;
  float BaseAreaValue() const override { return baseAreaValue_; }
  void SetBaseAreaValue(float value) override;
  std::string BaseAreaUnits() const override { return baseAreaUnits_; }
  void SetBaseAreaUnits(const std::string& units) override;
  float BaseAreaSqFt() const override { return baseAreaSqFt_; }
  //! A different value is stored and the loss factor recomputed (user data).
  void SetBaseAreaSqFt(float value);
  void UpdateBaseAreaSqFt();
  bool Hold() const { return hold_; }
  void SetHold(bool value) { hold_ = value; }

  // ================================================================ multipliers
  CRawDataSet* LossMultipliers() const { return lossMultipliers_.get(); }
  void SetLossMultipliers(std::unique_ptr<CRawDataSet> set);
  void ClearAllLossMultipliers(bool terminateObject);
  void AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier, float cdAActual);
  float GetLossMultiplierFromDiameter(float localDiamFt) const { return MultiplierAt(1, localDiamFt); }
  float GetCdAMultiplierFromDiameter(float localDiamFt) const { return MultiplierAt(3, localDiamFt); }
  void SetLossMultDiamUnitFactor();
  float LossMultDiamUnitFactor() const { return lossMultDiamUnitFactor_; }
  float LossMultiplierValue() const override { return lossMultiplierValue_ > 0.0f ? lossMultiplierValue_ : 1.0f; }
  float CdAMultiplier() const { return cdAMultiplier_ > 0.0f ? cdAMultiplier_ : 1.0f; }

  //! Recomputes the loss value (user data for 0 and 2, solver data for 1 and
  //! 3), the multipliers and the owning junction's CdA.
  void UpdateLossFactor(int32_t& diaChangeType) override;

  // ================================================================ constraints
  int16_t NumConstraints() const override { return static_cast<int16_t>(constraints_.size()); }
  std::string ConstraintName(int16_t index) const override;
  void AddConstraint(const std::string& name) override;
  void ClearConstraints() override { constraints_.clear(); }
  void CopyOptimizationData(const CJctType& other) override;
  //! Position of the first constraint of that exact name; 0 when none.
  int16_t GetConstraintIndexForJunction(const std::string& constraintName) const;
  void RenameConstraint(int16_t index, const std::string& newName);
  //! The entries after \p constraintIndex move down one place; always false.
  bool RemoveConstraint(const std::string& constraintName, int16_t constraintIndex);
  bool FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const;
  //! Level 5, the user loss value (the type's number x 100) and, for the
  //! screen, the special condition request 4.
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  //! The standard kinds compute their loss value: it is emptied from a
  //! component difference.
  std::string RemoveNonCustomData(const std::string& inString) const override;

  // ================================================================ global-edit grid
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;

  // ================================================================ Model Data columns
  std::vector<int16_t> DefaultMDParams() const override { return {106, 108, 107, 109, 102, 103, 104, 105}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

  // ================================================================ solver
  void SetupTransientData() override {}
  void TransientUpdate() override {}
  //! The user-specified kind takes \p newValue as its solver loss value.
  void SetSolverLossValue(double newValue);

  //! Updates the reference of the owner's X-Y data set for the curve loss
  //! types.
  void UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) override;

 protected:
  // Record pieces both kinds write and read in the same order.
  //! R_D, the loss value, the base area, the loss multipliers and (unless
  //! \p customJctDataOnly) the optimization level, constraints and cost
  //! database.
  void WriteLossAndOptimization(JctFieldWriter& w, bool customJctDataOnly) const;
  //! The restricted area and its units.
  void ReadRestrictedArea(JctFieldReader& r);
  //! The flow area and its units.
  void ReadFlowArea(JctFieldReader& r);
  //! R_D, the loss value (a record converted from version 2 with a
  //! constant loss keeps it in the first curve constant), the base area and
  //! the loss multipliers.
  void ReadLossAndBaseArea(JctFieldReader& r, const std::string& dataString, int32_t& iPos, float convertFromVer);
  //! The new flow area in square feet from the entered value and units.
  virtual float ComputeFlowAreaSqFt() const = 0;
  void UpdateFlowAreaSqFt();
  //! The standard kind's K for the area ratios and the reference ratio;
  //! \p ok false when the K cannot be formed.
  virtual float StandardK(float r1, float r2, float ratio, bool& ok) const = 0;
  //! The downstream ratio when the junction has no downstream pipe.
  virtual float RatioWithoutDownstreamPipe(float r1) const = 0;
  //! An orifice discharging to the open.
  virtual bool IsExit() const { return false; }
  //! The orifice needs an owner before anything is recomputed.
  virtual bool NeedsOwnerForLoss() const { return false; }
  //! The Model Data text of the restriction's kind.
  virtual std::string KindText() const = 0;
  //! The field of the user loss value in a component difference, less the
  //! constant count.
  virtual int16_t LossValueFieldOffset() const = 0;
  //! The type answers the junction's special condition request.
  virtual bool AcceptsSpecialConditionRequest() const { return false; }
  //! Makes the kind user specified (a curve loss type).
  virtual void SetUserSpecifiedKind() = 0;
  //! The initial state of the shared members.
  void InitializeRestriction();

  const UnitConverter* Units() const;
  const CPipe* ConnectedPipe(int16_t connection) const;
  float MultiplierAt(int16_t column, float localDiamFt) const;
  std::unique_ptr<CRawDataSet> NewMultiplierSet() const;

  int16_t lossType_ = 1;
  float constants_[5] = {0, 0, 0, 0, 0};
  float flowArea_ = 0.0f;
  std::string flowAreaUnits_ = "None";
  float flowAreaSolver_ = 0.0f;
  float restrictedArea_ = 0.0f;
  std::string restrictedAreaUnits_ = "None";
  int32_t baseAreaType_ = 0;
  float baseAreaValue_ = 0.0f;
  std::string baseAreaUnits_ = "None";
  float baseAreaSqFt_ = 0.0f;
  std::unique_ptr<CRawDataSet> lossMultipliers_;
  float lossMultDiamUnitFactor_ = 1.0f;
  float lossMultiplierValue_ = 1.0f;
  float cdAMultiplier_ = 1.0f;
  bool hold_ = false;
  std::vector<std::string> constraints_;
  float savedLossValue_ = 0.0f;
  float savedFlowArea_ = 0.0f;
  float savedRestrictedArea_ = 0.0f;
};

}  // namespace korvi
