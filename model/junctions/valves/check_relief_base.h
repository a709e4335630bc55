#pragma once
//! \class korvi::CJctCheckReliefBase
//! \brief What the check valve and the relief valve share: the loss model
//! (Cv with Xt, constant K, or a loss curve), the loss multipliers by
//! diameter, the base area and the piping geometry correction of a valve
//! smaller than its pipes, the valve diameter, the optimization level with
//! its constraint set links, the goal seek and control transfers and the
//! property check of the loss data.
//!
//! Loss types: 0 Cv (LossValueUser holds Cv, RestrictedArea holds Xt with
//! units "None"), 1 constant K on the base area, 2 K against a flow quantity,
//! 3 resistance curve, 5 Cv against the pressure drop (relief valve).  With
//! loss types 1 to 5 RestrictedArea is the optional CdA for the choking
//! test.  The curve is the polynomial of the five constants (CurveFitType 1
//! and -2) or the owning junction's X-Y data set (2).
//!
//! The loss factors (multipliers, Xt in use, FP) are recomputed, never
//! stored: after a changed base area, a changed valve diameter and when the
//! junction refreshes its pipe-based base area before a run.  Bulk writers
//! (record, copy, grid copy-back) suspend the base-area routine and run it
//! once at the end.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_constraints.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class JctFieldReader;
class JctFieldWriter;

//! True when a scenario field pair holds 0 or no number (the own field, or
//! the parent's when the own one is empty): an unset kind field.
bool ScenarioValueUnset(const JctScenarioWalker::Pair& p);

class CJctCheckReliefBase : public CJctType {
 public:
  static constexpr int16_t kMaxCurveFitConsts = 5;

  CJctCheckReliefBase(int16_t jctType, const JctTypeDescriptor& descriptor);
  ~CJctCheckReliefBase() override;

  // ================================================================ public fields
  int16_t ValveType = 0;
  int16_t PressureType = 1;
  std::string PressureUnits = "None";
  int16_t FlowType = 1;
  std::string FlowUnits = "None";
  float MaxGraphX = -1.0f;
  int16_t CurveFitType = 1;
  int16_t NumCurveFitConsts = kMaxCurveFitConsts;
  float FD = 0.0f;
  float FL = 0.0f;
  float PrCrack = 0.0f;
  //! Xt corrected for the piping geometry, the valve diameter
  //! [ft] (0 when its units are not given), the piping geometry factor.
  float XtpSolver = 0.0f;
  float IDSolver = 0.0f;
  float FP = 0.0f;
  //! Written by the solver: Reynolds number factor and valve Reynolds number.
  float FR = 0.0f;
  float ReV = 0.0f;
  float SteadyCV = 0.0f;
  float SteadyK = 0.0f;
  float OutputVolFlowAcc = 0.0f;
  float OutputMassFlowAcc = 0.0f;

  int16_t LossType() const override { return lossType_; }
  void SetLossType(int16_t value) { lossType_ = value; }
  //! Solver state: 0 open, 1 closed.
  int16_t ValveState() const override { return valveState_; }
  void SetValveState(int16_t value) override { valveState_ = value; }
  float RestrictedAreaSqFt() const { return area_.RestrictedAreaSqFt; }
  void SetRestrictedAreaSqFt(float value) { area_.RestrictedAreaSqFt = value; }

  //! While set, changes of the base-area fields do not recompute the base
  //! area.
  void SetLoadFlagForObj(bool loadFlagValue) { area_.SetSuspended(loadFlagValue); }
  bool LoadingFlag() const { return area_.Suspended(); }

  // ================================================================ loss model
  //! Xt in use (loss type 0).
  float XtSolver() const override { return xtSolver_; }
  void SetXtSolver(float value) { xtSolver_ = value; }
  //! The piping geometry factor FP.
  float PipingGeometryFactor() const override { return FP; }
  float LossValueUser() const override { return lossValueUser_; }
  //! Sets the user value and the solver's copy.
  void SetLossValueUser(float value);
  //! 0 and 2 the user value, 1 and 3 the solver's value, else 0.
  float LossValue(int16_t diaChangeType) const override;
  //! The solver's loss value, for loss types 0 and 1 only.
  void SetSolverLossValue(double newValue);
  //! Curve constant \p index (0..NumCurveFitConsts - 1; other indexes read
  //! 0 and are not written).
  float CurveFitConstant(int16_t index) const;
  void SetCurveFitConstant(int16_t index, float value);

  CRawDataSet* LossMultipliers() const { return area_.LossMultipliers(); }
  //! Replaces the table (the loss factors are not recomputed).
  void SetLossMultipliers(std::unique_ptr<CRawDataSet> table) { area_.SetLossMultipliers(std::move(table)); }
  void AddLossMultiplier(float diam, float multiplier, float lossActual, float cdaMultiplier, float cdaActual,
                         float flMultiplier, float flActual, float idMultiplier, float idActual);
  void ClearAllLossMultipliers(bool terminateObject);
  void SetLossMultDiamUnitFactor() { area_.SetLossMultDiamUnitFactor(); }
  float GetLossMultiplierFromDiameter(float localDiamFt) const {
    return area_.GetMultiplierFromDiameter(1, localDiamFt);
  }
  float GetCdAMultiplierFromDiameter(float localDiamFt) const {
    return area_.GetMultiplierFromDiameter(3, localDiamFt);
  }
  float GetFLMultiplierFromDiameter(float localDiamFt) const { return area_.GetMultiplierFromDiameter(5, localDiamFt); }
  float GetIDMultiplierFromDiameter(float localDiamFt) const { return area_.GetMultiplierFromDiameter(7, localDiamFt); }
  float LossMultiplierValue() const override { return area_.LossMultiplierValue(); }
  float CdAMultiplier() const { return area_.CdAMultiplier(); }
  float FLMultiplier() const { return area_.FLMultiplier(); }
  float IDMultiplier() const { return area_.IDMultiplier(); }
  float PipingSumK() const { return pipingSumK_; }

  // ---- base area
  int32_t BaseAreaType() const override { return area_.BaseAreaType(); }
  void SetBaseAreaType(int32_t value) override { area_.SetBaseAreaType(static_cast<int16_t>(value)); }
  float BaseAreaValue() const override { return area_.BaseAreaValue(); }
  void SetBaseAreaValue(float value) override { area_.SetBaseAreaValue(value); }
  std::string BaseAreaUnits() const override { return area_.BaseAreaUnits(); }
  void SetBaseAreaUnits(const std::string& units) override { area_.SetBaseAreaUnits(units); }
  float BaseAreaSqFt() const override { return area_.BaseAreaSqFt(); }
  //! A different value is stored and the loss factors recomputed.
  void SetBaseAreaSqFt(float value) { area_.SetBaseAreaSqFt(value); }
  void UpdateBaseAreaSqFt() { area_.UpdateBaseAreaSqFt(); }
  //! Recomputes the multipliers at the base diameter and, for a Cv valve,
  //! Xt in use and the piping geometry correction (the argument is not
  //! used).
  void UpdateLossFactor(int32_t& diaChangeType) override;

  // ---- restricted area (Xt for a Cv valve, else CdA) and valve diameter
  float RestrictedArea() const override { return area_.RestrictedArea(); }
  void SetRestrictedArea(float value) override { area_.SetRestrictedArea(value); }
  std::string RestrictedAreaUnits() const override { return area_.RestrictedAreaUnits(); }
  void SetRestrictedAreaUnits(const std::string& units) override { area_.SetRestrictedAreaUnits(units); }
  float ID() const { return id_; }
  void SetID(float value);
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units);

  // ================================================================ constraint set links
  bool FindConstraint(const std::string& name, int16_t& index) const {
    return constraints_.FindConstraint(name, index);
  }
  void RemoveConstraint(const std::string& name, int16_t index) { constraints_.RemoveConstraint(name, index); }
  //! Removes the entry at \p index by moving the last entry into it.
  void DeleteConstraint(int16_t index);
  int16_t NumConstraints() const override { return constraints_.NumConstraints(); }
  std::string ConstraintName(int16_t index) const override { return constraints_.ConstraintName(index); }
  void AddConstraint(const std::string& name) override { constraints_.AddConstraint(name); }
  void ClearConstraints() override { constraints_.ClearConstraints(); }
  void RenameConstraint(int16_t index, const std::string& newName) { constraints_.RenameConstraint(index, newName); }
  int16_t GetConstraintIndexForJunction(const std::string& name) const {
    return constraints_.GetConstraintIndexForJunction(name);
  }
  const JctConstraintList& Constraints() const { return constraints_; }
  //! Replaces the level and the links by the other valve's.
  void CopyOptimizationData(const CJctType& other) override;

  // ================================================================ solver
  void SetupTransientData() override {}
  void TransientUpdate() override {}
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  void ClearAccumulatedOutput() override {
    OutputVolFlowAcc = 0.0f;
    OutputMassFlowAcc = 0.0f;
  }

  //! The loss data a junction of another type takes over when this valve
  //! is replaced, and their take-over (a loss model the valve does not
  //! have leaves its loss model as it was).
  bool GetLossData(JctLossData& data) const override;
  void SetLossData(const JctLossData& data, JctLossWrite what) override;

  //! Keeps the owner's X-Y data set reference in step with the loss type.
  void UpdateRawDataRefs(std::string& rawDataKey, int16_t jctNumber) override;
  std::string RemoveNonCustomData(const std::string& inString) const override { return inString; }

 protected:
  //! Loss types whose curve lives in the owner's X-Y data set.
  virtual bool UsesRawDataCurve(int16_t lossType) const { return lossType == 2 || lossType == 3; }
  //! Loss types the valve can hold.
  virtual bool HoldsLossType(int16_t lossType) const { return lossType >= 0 && lossType <= 3; }
  //! Upstream and downstream pipe diameters of the piping correction; both
  //! start at the valve diameter \p d.
  virtual void PipingDiameters(double d, double& d1, double& d2) const;
  //! Diameters by the flow of the junction's two pipes (check valve rule).
  void TwoPipeDiameters(double d, double& d1, double& d2) const;

  //! Defaults shared by both types (the parts of InitializeJctType that do
  //! not depend on the type; see the classes for the order).
  void InitializeCurve();
  void InitializeLossFields();

  // Record pieces in record order.
  void WriteCurve(JctFieldWriter& w) const;
  //! Reads the curve fields; true when the pressure type read is 0 (an old
  //! head curve).
  bool ReadCurve(JctFieldReader& r);
  //! An old head curve becomes a pressure curve with no constants.
  void ConvertOldCurve();
  void WriteAreaAndTable(JctFieldWriter& w) const;
  void ReadLossValueAndArea(JctFieldReader& r);
  void ReadTable(const std::string& line, int32_t& pos, int16_t& errFlag);
  void WriteOptimization(JctFieldWriter& w) const;
  void ReadOptimization(JctFieldReader& r);
  void WriteValveSize(JctFieldWriter& w) const;
  void ReadValveSize(JctFieldReader& r);
  //! Scenario slots of the curve: the plain fields from \p firstSlot, the
  //! constant count and table; \p oldCurve is set when the pressure type
  //! of the line read is 0 or not a number.
  void WalkCurve(JctScenarioWalker& walker, int32_t& iPos, const std::string& scenarioString, int32_t& parentPos,
                 const std::string& parentString, int32_t sepType, int16_t firstSlot, bool& oldCurve) const;
  void CopyCurveFrom(const CJctCheckReliefBase& other);
  void CopyLossTableFrom(const CJctCheckReliefBase& other);
  //! The full copy of what both types hold (loss model, curve, valve
  //! state, areas, valve diameter, loss table, optimization); the types
  //! copy their own pressures.
  void CopyValveDataFrom(const CJctCheckReliefBase& other);

  //! The loss lines of a check pass; \p cvName names the Cv line.
  bool CheckLossLines(const CJctCommon& parent, const std::string& cvName);
  bool CheckBaseAreaLine();
  //! The connection line of a check pass: empties the list first.
  bool AddConnectionLine(const CJctCommon& parent, bool ok);
  void AddCheckLine(const std::string& name, bool defined);

  // Texts shared by the pop-up, the edit grid and the Model Data columns.
  std::string ConstantsText() const;
  void AddLossPopUpLines(OneBased<std::string>& lines) const;
  void AddBaseAreaPopUpLines(OneBased<std::string>& lines) const;
  void AddCdAPopUpLine(OneBased<std::string>& lines) const;
  void AddOptimizationPopUpLines(OneBased<std::string>& lines) const;
  std::string BaseAreaGridText() const;
  std::string CdAGridText() const;
  //! Model Data cells of the shared parameters.
  void MDRestrictedArea(std::string& row) const;
  void MDLossModel(std::string& row) const;
  void MDLossValue(std::string& row) const;
  void MDBaseArea(std::string& row) const;
  void MDCurveParameters(std::string& row) const;
  void MDConstants(std::string& row) const;
  void MDValueUnits(std::string& row, float value, const std::string& units) const;
  //! The edit grid's loss rows under "Valve Model" (rows 102 and 105).
  void AddLossModelGridRows(Grid& geGrid) const;
  //! The loss multiplier, base area and CdA rows, with the type's row ids.
  void AddAreaGridRows(Grid& geGrid, int32_t multipliersRow, int32_t baseAreaRow, int32_t cdaRow) const;
  //! Edit grid row ids of the rows both types copy back.
  struct SharedGridRows {
    int32_t RestrictedArea;
    int32_t BaseArea;
    int32_t Optimization;
    int32_t LossTable;
    int32_t Constraints;
  };
  //! Copies ticked row \p row when it is one both types share (the loss
  //! model row 102 or one of \p ids); false for any other row.
  bool CopySharedGridRow(const CJctCheckReliefBase& source, const CJctCommon& sourceJct, int32_t row,
                         const SharedGridRows& ids);
  //! Copies the ticked loss rows shared by both types.
  void CopyLossModelFrom(const CJctCheckReliefBase& source);
  //! Moves the owner's X-Y data set reference to the source's set.
  void TakeRawDataReference(const CJctCommon& sourceJct);
  //! The loss value change of the import (ids 1000, 2100).
  int32_t ChangeLossValue(int32_t changeCode, float newSingleParam);
  int32_t ChangeOptimizeFlag(int32_t changeCode, int16_t newIntParam);

  JctBaseArea area_;
  JctConstraintList constraints_;
  int16_t lossType_ = 0;
  int16_t valveState_ = 0;
  std::array<float, kMaxCurveFitConsts> curveFitConsts_{};
  float lossValueUser_ = 0.0f;
  float lossValueSolver_ = 0.0f;
  float id_ = 0.0f;
  std::string idUnits_ = "None";
  float pipingSumK_ = 0.0f;
  float xtSolver_ = 0.0f;
  float savedGscLossValue_ = 0.0f;
  float savedGscRestrictedArea_ = 0.0f;
  //! Lines of the check pass written by the latest connection check.
  size_t connectionLines_ = 0;
};

}  // namespace korvi
