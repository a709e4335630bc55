#pragma once
//! \class korvi::CJctRestrictionLoss
//! \brief The loss model shared by the venturi, the general component and
//! the heat exchanger: the loss model kind and its resistance curve, the
//! constant loss value with its solver copy, the loss multipliers by
//! connected diameter, the base area the loss refers to, the restricted
//! area (CdA) for sonic choking, the design constraint list and the goal
//! seek and control values of the loss value and the CdA.
//!
//! Loss models (LossType()): 0 discharge coefficient, 1 constant K, 2 K
//! varying with a flow quantity, 3 resistance curve (head or pressure loss
//! against a flow quantity).  A curve is either polynomial constants
//! (CurveFitType 1 or -2, NumCurveFitConsts of the five slots in use) or the
//! X-Y data set the owning junction names (CurveFitType 2).
//!
//! The loss value is kept twice: mvarUserLossValue as the user gave it and
//! SolverLossValue, the working copy that goal seek and control and the
//! optimizer change.  LossValue(kind) gives the user value for kinds 0 and 2
//! and the working copy for kinds 1 and 3.
//!
//! Base area kinds (BaseAreaType()): 0 upstream pipe area, 1 downstream pipe
//! area, 2 an entered area, 3 an entered diameter, 4 and 5 the upstream and
//! downstream pipe areas reduced by the pipe's scaling.  BaseAreaSqFt() is 0
//! until the first update and -1 when the area cannot be determined; a
//! change of it recomputes the multipliers and the owner's solver CdA
//! (UpdateLossFactor).  Bulk writers (record reading, copying, the edit grid
//! copy-back) set DeferBaseAreaUpdate while they assign several base area
//! fields and recompute once at the end (BulkAreaUpdate).
//!
//! The multiplier table (LossMultipliers()) has the diameter in its X units
//! and four Y columns: loss multiplier, loss value at that diameter, CdA
//! multiplier, CdA at that diameter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/jct_type.h"

namespace korvi {

class CPipe;
class CRawDataSet;
class JctFieldReader;
class JctFieldWriter;
class UnitConverter;

class CJctRestrictionLoss : public CJctType {
 public:
  CJctRestrictionLoss(int16_t jctType, const JctTypeDescriptor& descriptor);
  ~CJctRestrictionLoss() override;

  // ================================================================ loss model
  int16_t LossType() const override { return lossType_; }
  virtual void SetLossType(int16_t value) { lossType_ = value; }
  //! 0 head loss, 1 pressure loss (resistance curve).
  int16_t PressureType = 1;
  std::string PressureUnits = "None";
  //! 0 volumetric flow, 1 mass flow, 2 velocity, 3 Reynolds number.
  int16_t FlowType = 1;
  std::string FlowUnits = "None";
  //! Largest X of the window's curve graph; -1 automatic.
  float MaxGraphX = -1.0f;
  //! 1 or -2 polynomial constants, 2 the X-Y data set the junction names.
  int16_t CurveFitType = 1;
  //! Constants in use, 0 to 5.
  int16_t NumCurveFitConsts = 5;
  //! Constant \p index; 0 for an index below 0 or not below
  //! NumCurveFitConsts (where a write is ignored).
  float CurveFitConstant(int16_t index) const;
  void SetCurveFitConstant(int16_t index, float value);

  //! The user's constant loss value (Cd for loss type 0, K for 1).
  float mvarUserLossValue = 0.0f;
  //! Its working copy (goal seek and control, optimizer).
  float SolverLossValue = 0.0f;
  //! User value kept while goal seek and control writes results back.
  float KeptLossValueUser = 0.0f;
  float KeptRestrictedArea = 0.0f;

  //! The user value for kinds 0 and 2, the working copy for 1 and 3, else 0.
  float LossValue(int16_t diaChangeType) const override;
  float LossValueUser() const override { return mvarUserLossValue; }
  //! Sets the user value and its working copy.
  void SetLossValueUser(float value);
  //! The working copy takes \p newValue when the loss type is a constant K.
  virtual void SetSolverLossValue(double newValue);

  // ================================================================ multipliers by diameter
  CRawDataSet* LossMultipliers() const { return lossMultipliers_.get(); }
  //! Takes \p table as the multiplier table and refreshes the unit factor.
  void SetLossMultipliers(std::unique_ptr<CRawDataSet> table);
  //! A point at \p diam (X kept ascending) with the four column values.
  virtual void AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier,
                                 float cdAActual);
  //! True releases the table; false empties it (four Y columns, every unit
  //! "None").  Both set the loss multiplier to 1.
  void ClearAllLossMultipliers(bool terminateObject);
  //! Factor from feet to the table's X units; 1 when they are not given.
  void SetLossMultDiamUnitFactor();
  float LossMultDiamUnitFactor() const { return lossMultDiamUnitFactor_; }
  //! Y column 1 (3) at a diameter in feet: interpolated or extrapolated, 0
  //! when negative, the N/A marker when the table gives nothing.
  float GetLossMultiplierFromDiameter(float localDiamFt) const { return MultiplierAt(1, localDiamFt); }
  float GetCdAMultiplierFromDiameter(float localDiamFt) const { return MultiplierAt(3, localDiamFt); }
  float LossMultiplierValue() const override { return lossMultiplierValue_ > 0.0f ? lossMultiplierValue_ : 1.0f; }
  float CdAMultiplier() const { return cdAMultiplier_ > 0.0f ? cdAMultiplier_ : 1.0f; }
  //! Refreshes the multipliers for the connected diameter and hands the
  //! restricted area times its multiplier to the owner as its solver CdA;
  //! nothing while BaseAreaSqFt is not above 0.
  void UpdateLossFactor(int32_t& diaChangeType) override;

  // ================================================================ base area
  int32_t BaseAreaType() const override { return baseAreaType_; }
  void SetBaseAreaType(int32_t value) override;
  float BaseAreaValue() const override { return baseAreaValue_; }
  void SetBaseAreaValue(float value) override;
  std::string BaseAreaUnits() const override { return baseAreaUnits_; }
  void SetBaseAreaUnits(const std::string& units) override;
  float BaseAreaSqFt() const override { return baseAreaSqFt_; }
  //! A different value is stored and the loss factor recomputed (kind 0).
  void SetBaseAreaSqFt(float value);
  //! Recomputes BaseAreaSqFt from the base area kind (not while deferred).
  void UpdateBaseAreaSqFt();
  bool DeferBaseAreaUpdate = false;

  //! Keeps DeferBaseAreaUpdate set for a bulk write; Finish (or the end of
  //! the scope) recomputes the base area once, runs the loss factor update
  //! when asked and puts the flag back as it was.
  class BulkAreaUpdate {
   public:
    explicit BulkAreaUpdate(CJctRestrictionLoss& type);
    ~BulkAreaUpdate();
    BulkAreaUpdate(const BulkAreaUpdate&) = delete;
    BulkAreaUpdate& operator=(const BulkAreaUpdate&) = delete;
    void Finish(bool updateLossFactor);
    //! Puts the flag back without recomputing.
    void Release();

   private:
    CJctRestrictionLoss& type_;
    bool saved_;
    bool done_ = false;
  };

  // ================================================================ restricted area (CdA)
  float RestrictedArea() const override { return restrictedArea_; }
  void SetRestrictedArea(float value) override;
  std::string RestrictedAreaUnits() const override { return restrictedAreaUnits_; }
  void SetRestrictedAreaUnits(const std::string& units) override;
  //! The restricted area in ft2 (follows the setters while the units are
  //! given).
  float RestrictedAreaSqFt = 0.0f;

  // ================================================================ constraints
  int16_t NumConstraints() const override { return static_cast<int16_t>(constraintNames_.size()); }
  std::string ConstraintName(int16_t index) const override;
  //! Appends the trimmed name; an empty name is ignored.
  void AddConstraint(const std::string& name) override;
  void ClearConstraints() override { constraintNames_.clear(); }
  bool FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const;
  //! Removes the name at \p constraintIndex (1..count); always false.
  bool RemoveConstraint(const std::string& constraintName, int16_t constraintIndex);
  void RenameConstraint(int16_t index, const std::string& newName);
  int16_t GetConstraintIndexForJunction(const std::string& constraintName) const;
  //! Clears the list, takes the other's level and adds its names.
  void CopyOptimizationData(const CJctType& other) override;

  // ================================================================ goal seek and control
  //! Parameters 0 the loss value, 1 the CdA (the owner's solver CdA).
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;

  //! Registers (loss types 2 and 3) or removes (0 and 1) the owner's
  //! reference to its curve's data set; a key that cannot be kept becomes
  //! "None".
  void UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) override;

  bool GetLossData(JctLossData& data) const override;
  void SetLossData(const JctLossData& data, JctLossWrite what) override;

  //! The unit converter of the model; null for a stand-alone object.
  const UnitConverter* Units() const;
  //! The model pipe at connection \p position of the owner; null when none.
  const CPipe* ConnectedPipe(int16_t position) const;

 protected:
  //! Defaults shared by the classes: curve, loss value, areas, table,
  //! optimization level and constraints.  \p pressureType and \p flowType
  //! are the preference values.
  void InitializeLossModel();
  //! The pressure and flow kinds of new curves (parameter preferences).
  int16_t PreferredPressureType() const { return 1; }
  int16_t PreferredFlowType() const { return 1; }

  // ---- record pieces (each field preceded by a comma)
  //! Pressure kind and units, flow kind and units, graph maximum, curve fit
  //! kind, constant count and the constants.
  void WriteCurve(JctFieldWriter& w) const;
  void ReadCurve(JctFieldReader& r);
  void WriteBaseArea(JctFieldWriter& w) const;
  //! Through the setters (call under a BulkAreaUpdate).
  void ReadBaseArea(JctFieldReader& r);
  //! The embedded multiplier table with its reference key.
  void WriteMultipliers(JctFieldWriter& w) const;
  void ReadMultipliers(const std::string& line, int32_t& iPos);
  //! The level, the constraint count and the names.
  void WriteConstraints(JctFieldWriter& w) const;
  void ReadConstraints(JctFieldReader& r);
  //! Records of version 2 files kept a constant loss value in constant 0.
  void ConvertOldLossValue(float convertFromVer);
  //! A curve of head loss is no longer offered: a record whose pressure
  //! kind is 0 loses its curve.
  void DropHeadCurve();

  // ---- global edit grid
  //! The "Loss Model" group: the constant loss row (\p withCd: also a Cd
  //! for loss type 0), the variable loss row, the constants row and the
  //! loss multiplier row (\p multiplierId); with \p tubeConfiguration a
  //! "Loss Model" row for loss type 4.
  void AddLossGridRows(Grid& grid, bool withCd, int16_t multiplierId, bool tubeConfiguration = false) const;
  void AddBaseAreaGridRow(Grid& grid, int16_t id) const;
  void AddRestrictedAreaGridRow(Grid& grid, int16_t id) const;
  //! The "Optimization" group: the level and, with \p constraintsId above
  //! 0, the constraint row (edit action kind 3).
  void AddOptimizationGridRows(Grid& grid, int16_t levelId, int16_t constraintsId) const;
  //! The loss model of the source with its X-Y data set reference.
  void CopyLossModelFromGrid(const CJctRestrictionLoss& source, const CJctCommon& sourceJct);
  void CopyMultipliersFrom(const CJctRestrictionLoss& source);
  void CopyBaseAreaFrom(const CJctRestrictionLoss& source);
  //! The constraint names of the source by the chosen edit action.
  void CopyConstraintsByAction(const CJctType& source);

  // ---- scenario line
  //! The curve slots from the pressure kind (\p firstSlot) to the
  //! constants (firstSlot + 7), with the pressure kind rule.
  void ScenarioCurve(class RestrictionScenarioLine& line, int16_t firstSlot, bool earlyForm) const;
  //! Sets both data versions to the type's when the application number is
  //! below 0; true for the early form (application 6, data version 0).
  bool PrepareScenarioVersions(int16_t scenarioAppNum, int16_t* scenarioDataVer, int16_t* parentDataVer) const;

  // ---- copying
  void CopyCurveFrom(const CJctRestrictionLoss& other);
  //! Loss value (through the setter), base area (setters) and table.
  void CopyLossFrom(const CJctRestrictionLoss& other);
  void CopyRestrictedAreaFrom(const CJctRestrictionLoss& other);

  //! The loss value change of the spreadsheet import (venturi 1300,
  //! general component 2000, heat exchanger 1500).
  int32_t ChangeLossValue(int32_t changeCode, float newSingleParam);

  // ---- pop-up lines and checks
  //! The loss lines: "Cd= " (with \p withCd, loss type 0), "K= ", or the
  //! curve label with its constants or "Loss Data: X-Y Interpolated".
  void AddLossPopUpLines(std::vector<std::string>& lines, bool withCd) const;
  void AddRestrictedAreaPopUpLine(std::vector<std::string>& lines) const;
  void AddBaseAreaPopUpLine(std::vector<std::string>& lines) const;
  //! Optimization level, cost database (when costed) and constraints.
  void AddOptimizationPopUpLines(std::vector<std::string>& lines, bool withConstraints) const;
  //! \p count fixed lines of which \p lines are the first; sets
  //! NumJctTypePopUpLines.
  OneBased<std::string> PopUpResult(const std::vector<std::string>& lines, size_t count);
  //! Exactly two pipes, one flowing in and one flowing out.
  bool TwoPipeConnectionsOK(const CJctCommon& parent);
  //! Whether the loss value item is defined for loss types 1 to 3 (loss
  //! type 0: a Cd above 0); \p known false for another loss type.
  bool LossValueDefined(const CJctCommon& parent, bool& known) const;
  //! Adds "Base Area" for an entered area or diameter; false when undefined.
  bool CheckBaseArea();
  //! The constants joined by "," (":" when the regional decimal symbol is
  //! ","); "Unspecified" without constants.
  std::string ConstantsText() const;

  float MultiplierAt(int16_t column, float localDiamFt) const;
  //! The diameter [ft] of the area BaseAreaSqFt over the owner's base area
  //! ratio.
  float LookupDiameterFt() const;
  std::unique_ptr<CRawDataSet> NewMultiplierTable() const;

  int16_t lossType_ = 1;
  float curveFitConstants_[5] = {0, 0, 0, 0, 0};
  std::unique_ptr<CRawDataSet> lossMultipliers_;
  float lossMultDiamUnitFactor_ = 0.0f;
  float lossMultiplierValue_ = 1.0f;
  float cdAMultiplier_ = 0.0f;
  int32_t baseAreaType_ = 0;
  float baseAreaValue_ = 0.0f;
  std::string baseAreaUnits_ = "None";
  float baseAreaSqFt_ = 0.0f;
  float restrictedArea_ = 0.0f;
  std::string restrictedAreaUnits_ = "None";
  std::vector<std::string> constraintNames_;
};

}  // namespace korvi
