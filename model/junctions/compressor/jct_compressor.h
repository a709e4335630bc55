#pragma once
//! \class korvi::CJctCompressor
//! \brief The compressor or fan junction type: a machine between two pipes
//! described by curve configurations (compressor_configuration.h) or by a
//! fixed flow, head rise or pressure rise, with its speed and control, its
//! motor and drive efficiencies, its extended-time tables and events and its
//! optimization options.
//!
//! Values with units are held as entered; the set point, the design flow and
//! the nominal efficiency are also held in internal units (psia, lbm/s,
//! ft3/s, fraction), refreshed by their setters.  The record reader and the
//! copy raise the loading flag: the derived values are then computed once at
//! their end.
//!
//! The solver's ideal compression power for a mass flow is reached through
//! IdealPowerFunction (set by the solver); without it the last IdealPower the
//! solver stored is used.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/containers/one_based.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/jct_type.h"

namespace korvi {

class CRawDataManager;
struct AppContext;
class UnitConverter;

//! Output parameter ids of the power and efficiency chain.
namespace CompressorOutput {
inline constexpr int32_t OverallEfficiency = 5;
inline constexpr int32_t OverallPower = 7;
inline constexpr int32_t IdealPower = 16;
inline constexpr int32_t ShaftPower = 17;
inline constexpr int32_t MotorInputPower = 18;
inline constexpr int32_t CompressorEfficiency = 19;
inline constexpr int32_t MotorEfficiency = 20;
inline constexpr int32_t VFDEfficiency = 21;
}  // namespace CompressorOutput

class CJctCompressor : public CJctType {
 public:
  CJctCompressor();
  ~CJctCompressor() override;

  // ================================================================ data (record order)
  int16_t CompressorType() const { return compressorType_; }
  void SetCompressorType(int16_t value);
  float DesignFlowHead() const { return designFlowHead_; }
  void SetDesignFlowHead(float value);
  const std::string& DesignFlowHeadUnits() const { return designFlowHeadUnits_; }
  void SetDesignFlowHeadUnits(const std::string& units);
  int16_t Stagnation = 0;
  int16_t PressureType = 1;
  std::string PressureUnits = "None";
  int16_t FlowType = 1;
  std::string FlowUnits = "None";
  int16_t PowerType = 0;
  std::string PowerUnits = "None";
  int16_t CurrentConfig = 0;
  float Speed = 1.0f;
  int16_t CompressorState() const override { return compressorState_; }
  void SetCompressorState(int16_t value) override { compressorState_ = value; }
  int16_t CurrentSealDrag = -1;
  float ShaftSize = 0.0f;
  std::string ShaftSizeUnits = "None";
  float MaxImpellerDia = 0.0f;
  float MinImpellerDia = 0.0f;
  std::string MaxMinImpellerDiaUnits = "None";
  int16_t ControlType() const { return controlType_; }
  void SetControlType(int16_t value);
  float ControlValue = 0.0f;
  std::string ControlUnits = "None";
  int16_t ControlIfExceeded() const { return controlIfExceeded_; }
  void SetControlIfExceeded(int16_t value);
  int16_t RemoteJct = 0;
  int16_t RemoteJctInOut = 1;
  int16_t ViscosityCorrection = 0;
  int16_t MaxEfficiencyType = 0;
  float MaxEfficiencyFlow = 0.0f;
  std::string MaxEfficiencyFlowUnits;
  //! 0 adiabatic, 1 polytropic (constant in ThermalPercentage), 2 from the
  //! efficiency data.
  int16_t ThermalEffType = 0;
  float ThermalPercentage = 0.0f;
  bool AdjustCurveForDensity = false;
  float BaseFanDensity = 0.0f;
  std::string BaseFanDensityUnits = "None";
  std::string CompressorListName = "None";
  int16_t LinkDataValue = 0;
  float NPSHRefElevation = 0.0f;
  float NominalEfficiency() const { return nominalEfficiency_; }
  void SetNominalEfficiency(float value);
  const std::string& NominalEfficiencyUnits() const { return nominalEfficiencyUnits_; }
  void SetNominalEfficiencyUnits(const std::string& units);
  float NominalNPSH = 0.0f;
  std::string NominalNPSHUnits = "None";
  //! 0 a pressure set point is a stagnation pressure, otherwise static.
  int16_t ControlPressureStagnation = 1;
  int16_t NumPumps() const { return numPumps_; }
  void SetNumPumps(int16_t value) { numPumps_ = value; }
  float ImpellerData() const { return impellerData_; }
  void SetImpellerData(float value) { impellerData_ = value; }
  int16_t PctDependentValues() const override { return pctDependentValues_; }
  void SetPctDependentValues(int16_t value) { pctDependentValues_ = value; }
  bool RepeatTransient(int16_t index) const override;
  void SetRepeatTransient(int16_t index, bool value);
  int16_t AbsoluteTime() const override { return absoluteTime_; }
  void SetAbsoluteTime(int16_t value) { absoluteTime_ = value; }
  bool IntegralCheckValve = false;
  std::string ThermalPercentageUnits = "Percent";

  //! The two extended-time events (index 0 and 1).
  struct Event {
    int16_t Parameter = -1;
    int16_t Operator = -1;
    float Value = 0.0f;
    std::string ValueUnits = "None";
    int16_t FirstLocation = -1;
    int16_t FirstObject = -1;
    int16_t SecondLocation = -1;
    int16_t SecondObject = -1;
    int16_t FirstObjectIndex = 0;
    int16_t SecondObjectIndex = 0;
  };
  Event& EventAt(int16_t index) { return events_[index == 1 ? 1 : 0]; }
  int16_t EventParameter(int16_t index) const override { return Ev(index) ? Ev(index)->Parameter : -1; }
  int16_t EventOperator(int16_t index) const override { return Ev(index) ? Ev(index)->Operator : -1; }
  int16_t EventFirstLocation(int16_t index) const override { return Ev(index) ? Ev(index)->FirstLocation : -1; }
  int16_t EventFirstObject(int16_t index) const override { return Ev(index) ? Ev(index)->FirstObject : -1; }
  int16_t EventSecondLocation(int16_t index) const override { return Ev(index) ? Ev(index)->SecondLocation : -1; }
  int16_t EventSecondObject(int16_t index) const override { return Ev(index) ? Ev(index)->SecondObject : -1; }
  int16_t EventFirstObjectIndex(int16_t index) const override { return Ev(index) ? Ev(index)->FirstObjectIndex : 0; }
  int16_t EventSecondObjectIndex(int16_t index) const override { return Ev(index) ? Ev(index)->SecondObjectIndex : 0; }
  void SetEventFirstObjectIndex(int16_t index, int16_t value) override;
  void SetEventSecondObjectIndex(int16_t index, int16_t value) override;
  float EventValue(int16_t index) const override { return Ev(index) ? Ev(index)->Value : 0.0f; }
  std::string EventValueUnits(int16_t index) const override { return Ev(index) ? Ev(index)->ValueUnits : "None"; }
  void SetEventValueUnits(int16_t index, const std::string& units) override;
  void SetEventValue(int16_t index, float value) {
    if (index == 0 || index == 1) events_[index].Value = value;
  }
  CRawDataSet* TransientData(int16_t index) const override;
  //! Replaces table \p index (0 or 1).
  void SetTransientData(int16_t index, std::unique_ptr<CRawDataSet> table);
  //! Releases table \p index, or empties it (one Y column, preferred time
  //! units, Y units "None").
  void ClearAllTransientData(int16_t index, bool terminateObject);
  //! Adds a point to Y column 1 of table \p index in time order.
  void AddTransientData(int16_t index, float time, float trans);
  //! The description of the extended-time data; empty when no table varies.
  std::string GetTransientTextData() const;
  //! True when the start of the first table agrees with the steady-state
  //! data of the compressor owned by \p parentObj; else the reason in
  //! \p errorMessage.  \p steadyStateAnalysis: the model runs steady state
  //! only (the check does not apply); \p runStartSeconds: the extended-time
  //! run's start time [s].
  bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage,
                                 bool steadyStateAnalysis = false, float runStartSeconds = 0.0f) const;

  // ================================================================ run-time members
  float EfficiencyDecimal = 0.0f;
  float PowerBtups = 0.0f;
  float CompressorBaseDensity = 0.0f;
  float PumpCQ = 1.0f, PumpCH = 1.0f, PumpCE = 1.0f, PumpCH_Flow = 0.0f;
  double IdealStagEnthalpyRise = 0.0, IdealPower = 0.0, ControlPressureSolver = 0.0;
  float SteadySpeed = 0.0f, SteadyFlow = 0.0f, SteadyPressureUpstream = 0.0f, SteadyPressureDownstream = 0.0f,
        SteadyPressureRise = 0.0f;
  float SpeedSolver = 0.0f, ImpellerSolver = 0.0f, LastDP = 0.0f, LastPower = 0.0f;
  int16_t StartIndex = 0;
  double CompressorFlowSolver = 0.0, DischargePressureSolver = 0.0, SuctionPressureSolver = 0.0,
         PressureRiseSolver = 0.0, HeadRiseSolver = 0.0, VolFlowSolver = 0.0;
  bool IntegralCheckValveClosed = false;
  bool PumpIsControllingTransient = false;
  float ControlValueSolver = 0.0f, ImpellerRatioSolver = 1.0f, ImpellerSizeSolver = -1.0f;
  float OutputVolFlowAcc = 0.0f, OutputOverallPowerAcc = 0.0f, OutputIdealPowerAcc = 0.0f, OutputShaftPowerAcc = 0.0f,
        OutputMotorPowerAcc = 0.0f;
  int16_t SubmergedPump = 0;
  bool TransientExists() const override { return transientExists_; }
  void SetTransientExists(bool value) override { transientExists_ = value; }

  //! The solver's ideal compression power [Btu/s] for a mass flow [lbm/s]
  //! between the compressor's two sides; empty: IdealPower is used.
  std::function<double(double massFlowLbmPerSec)> IdealPowerFunction;

  // ================================================================ creation and record
  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  //! The compressor's part of a scenario line (action 1 rebuild, 2 delta, 3
  //! component delta, 4 rebuild with data origins).
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  std::string GetCustomHeader() const override { return "[Compressor/Fan List]"; }
  bool Loading() const { return loading_; }

  // ================================================================ configurations
  void AddPumpConfig();
  void ClearConfigs() override;
  int16_t NumConfigs() const { return static_cast<int16_t>(configs_.size()); }
  //! Configuration 1..NumConfigs; null otherwise.
  CCompressorConfiguration* CompConfig(int16_t index) const;
  //! Puts \p config at \p index (1..NumConfigs); nothing otherwise.
  void SetCompConfig(int16_t index, std::shared_ptr<CCompressorConfiguration> config);
  //! Orders the configurations by speed, then impeller diameter; the current
  //! one stays current.
  void SortConfigsByImpeller();

  // ================================================================ seal drags
  void AddSealDrag(const std::string& dragName, float dragValue, const std::string& dragUnits);
  int16_t NumSealDrags() const { return static_cast<int16_t>(sealDrags_.size()); }
  std::string SealDragName(int16_t index) const;
  //! The value as general decimal text; empty outside 1..NumSealDrags.
  std::string SealDrag(int16_t index) const;
  std::string SealDragUnits(int16_t index) const;

  // ================================================================ constraints and optimization
  int16_t NumConstraints() const override { return static_cast<int16_t>(constraints_.size()); }
  std::string ConstraintName(int16_t index) const override;
  void AddConstraint(const std::string& name) override;
  void ClearConstraints() override { constraints_.clear(); }
  void CopyOptimizationData(const CJctType& other) override;
  std::string LinkData() const override { return std::to_string(LinkDataValue); }
  //! The last entry moves into position \p index and the list shrinks.
  void DeleteConstraint(int16_t index);
  //! The entries after \p constraintIndex move down one place; always false.
  bool RemoveConstraint(const std::string& constraintName, int16_t constraintIndex);
  //! True with \p constraintIndex at the first entry of that exact name.
  bool FindConstraint(const std::string& constraintName, int16_t& constraintIndex) const;
  int16_t GetConstraintIndexForJunction(const std::string& constraintName) const;
  void RenameConstraint(int16_t index, const std::string& newName);
  //! One change of the spreadsheet import (speed 1700, fixed flow 1701,
  //! set point 1702, level 5, special condition request 4).
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  //! Empties the fields of a component difference that describe the
  //! compressor's use in the model.
  std::string RemoveNonCustomData(const std::string& inString) const override;
  void UpdateRawDataRefs(std::string& rawDataFileName, int16_t jctNumber) override;
  void UpdateRawDataLink(int16_t oldNumber, int16_t newNumber) override;

  // ================================================================ performance
  double CalcPressureRise(int16_t localConfig, double flowrate, float density) const;
  //! Efficiency in percent.
  double CalcEfficiency(int16_t localConfig, double flowrate, float density) const;
  //! Power of one compressor in PowerUnits (the efficiency route converts the
  //! ideal power to PowerUnits as well).
  double CalcPower(int16_t localConfig, double flowrate, float density) const;
  double CalcNPSHR(int16_t localConfig, double flowrate, float density, float localG) const;
  //! Finds the best-efficiency flow; \p maxFlow 0 finds the scan end itself.
  void UpdateBEP(int16_t localConfig, double maxFlow, float density);
  //! The best-efficiency flow in the curve flow unit; 0 when not positive.
  float BEP_Flow() const { return bepFlow_ > 0.0 ? static_cast<float>(bepFlow_) : 0.0f; }
  void SetBEP_Flow(double value) { bepFlow_ = value; }
  double GetPowerEffValueAt(int32_t calcLocation) const;
  double CalcMotorEfficiency(double powerBtuPerSec) const;
  double CalcVFDEfficiency(double powerBtuPerSec) const;
  CRawDataSet* MotorEfficiency() const { return motorEff_.get(); }
  CRawDataSet* VFDEfficiency() const { return vfdEff_.get(); }
  void AddMotorEff(float power, float efficiency);
  void AddVFDEff(float power, float efficiency);
  void ClearAllMotorAndVFDEffData(bool terminateObject);
  //! Static density [lbm/ft3]: 0 mean, 1 suction, 2 discharge side.
  float getDensity(int16_t location) const;
  double OutputRhoStatic(int16_t location) const;

  bool IsControlFlowCompressor() const { return controlFlow_; }
  bool IsControlDischargePressureCompressor() const;
  bool IsControlSuctionPressureCompressor() const;
  bool IsFixedFlowCompressor() const { return fixedFlow_; }
  bool IsCompressorControlling() const override;
  void SetIsCompressorControlling(bool value) override { controlling_ = value; }
  void UpdateDensityDependentValues();
  float CompressorControlPressure(float dynPressure) const;
  float CompressorControlFlow() const { return controlFlow_lbm_; }
  float CompressorControlFlowVol() const { return controlFlowVol_; }
  void CompressorControlFlowVolSet(double value) { controlFlowVol_ = static_cast<float>(value); }
  float CompressorDesignFlowVol(int32_t dataType) const;
  void CompressorDesignFlowVolSet(double value, int32_t dataType);
  float NominalEfficiencyDecimal() const { return nominalEfficiencyDecimal_; }
  void SetNominalEfficiencyDecimal(float value) { nominalEfficiencyDecimal_ = value; }
  int16_t NumberParallelPumps() const { return numPumps_ >= 2 ? numPumps_ : int16_t{1}; }
  int16_t NumberSeriesPumps() const { return numPumps_ <= -2 ? static_cast<int16_t>(-numPumps_) : int16_t{1}; }
  float PolytropicConstant() const { return ThermalPercentage; }
  void SetPolytropicConstant(float value) { ThermalPercentage = value; }
  void InitializeSolverVariables(bool forceUpdate = true);

  // ================================================================ solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void SetupTransientData() override;
  void TransientUpdate() override {}
  void UpdateSolverControlPoint();
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ================================================================ global-edit grid
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;

  // ================================================================ pop-up
  //! The compressor's lines of the workspace pop-up (mode 0).
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  // ================================================================ Model Data columns
  std::vector<int16_t> DefaultMDParams() const override;
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

  // ================================================================ checks
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

 private:
  const Event* Ev(int16_t index) const { return index == 0 || index == 1 ? &events_[index] : nullptr; }
  const UnitConverter* Units() const;
  const CRawDataManager* RawData() const;
  double CurveValue(const CCompressorConfiguration& c, int16_t fitType, int16_t numConsts, int16_t column,
                    int16_t which, double flow) const;
  double MassFlowOf(double flowrate, float density) const;
  double IdealPowerAt(double massFlow) const;
  double TableEfficiency(const CRawDataSet* table, double powerBtuPerSec) const;
  void UpdateControlFlags();
  void UpdateDesignFlowVol();
  void UpdateNominalEfficiencyDecimal();
  std::unique_ptr<CRawDataSet> NewEffTable() const;
  std::unique_ptr<CRawDataSet> NewTransientTable() const;
  void RegisterRawData(CCompressorConfiguration& config);
  float ConvertPressureTo(float value, const std::string& from, const std::string& to) const;
  //! Factor from a pressure-rise unit to psi: a pressure-difference unit, or
  //! a pressure unit taken as a difference (no gauge offset).
  float PressureRiseToPsiFactor(const std::string& unit) const;

  int16_t compressorType_ = 0;
  float designFlowHead_ = 0.0f;
  std::string designFlowHeadUnits_ = "None";
  int16_t compressorState_ = 0;
  int16_t controlType_ = 0;
  int16_t controlIfExceeded_ = 0;
  float nominalEfficiency_ = 0.0f;
  std::string nominalEfficiencyUnits_ = "None";
  float nominalEfficiencyDecimal_ = 0.0f;
  int16_t numPumps_ = 0;
  float impellerData_ = 1001.0f;
  int16_t pctDependentValues_ = 0;
  bool repeatTransient_[2] = {false, false};
  int16_t absoluteTime_ = 0;
  Event events_[2];
  std::unique_ptr<CRawDataSet> transientData_[2];
  std::unique_ptr<CRawDataSet> motorEff_;
  std::unique_ptr<CRawDataSet> vfdEff_;

  std::vector<std::shared_ptr<CCompressorConfiguration>> configs_;
  struct SealDragEntry {
    std::string Name;
    float Value = 0.0f;
    std::string Units;
  };
  std::vector<SealDragEntry> sealDrags_;
  std::vector<std::string> constraints_;

  bool loading_ = false;
  bool fixedFlow_ = false;
  bool controlFlow_ = false;
  bool controlDischarge_ = false;
  bool controlSuction_ = false;
  bool controlling_ = false;
  bool transientExists_ = false;
  float controlPressure_ = 0.0f;
  float controlFlow_lbm_ = 0.0f;
  float controlFlowVol_ = 0.0f;
  float designFlowVolUser_ = 0.0f;
  float designFlowVolSolver_ = 0.0f;
  double bepFlow_ = 0.0;
  float savedSpeed_ = 0.0f;
  float savedControlValue_ = 0.0f;
  float savedDesignFlowHead_ = 0.0f;
};

//! Control status of the junction at \p jctIndex for the solver: 0 not a
//! compressor, 1 no control, 2 off, 3 conditional control not acting, 4 flow
//! control, 5 conditional control acting, 6 pressure control always.
int16_t GetCompressorControlStatus(const CJctCommon* jct);

//! True when the compressor's polynomial curve closes the first quadrant.
//! With \p jct the current configuration of that junction is checked (its
//! trailing zero constants dropped); without, \p coefficients[0..n].  A curve
//! whose root search does not converge is not acceptable.  With
//! \p showMessage an unacceptable curve is reported through \p app.
bool CheckCompressorCurveFit(CJctCommon* jct, const std::vector<float>& coefficients, int16_t n, bool showMessage,
                             const AppContext* app = nullptr);

}  // namespace korvi
