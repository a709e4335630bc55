#pragma once
//! \class korvi::CJctHeatExch
//! \brief The heat exchanger junction type: a junction between one
//! inflowing and one outflowing pipe that adds heat to the system fluid or
//! takes it away by one of thirteen thermal models, with a pressure loss by
//! a constant K, a variable K, a resistance curve (the shared restriction
//! loss model) or a tube configuration.
//!
//! Thermal models (HexType): 0 a heat rate, 1 to 6 and 9 an exchange with a
//! secondary fluid by the effectiveness of a flow arrangement, 7 and 8 a
//! controlled outlet static or stagnation temperature, 10 a stagnation
//! temperature rise, 11 a stagnation enthalpy rise, 12 a heat rate that
//! varies with the flow (constants or an X-Y data set).  HeatRate holds the
//! value the model specifies, in units of the family the model implies.
//!
//! A secondary-fluid exchanger may be thermally linked to another heat
//! exchanger (LinkThermalToHexNumber): the partner's system fluid is then
//! its secondary fluid, and the partner mirrors its model, area,
//! coefficient and design factor (ConnectThermalLink).  The link is kept by
//! junction number; FollowThermalLinkRenumber, FollowThermalLinkDelete and
//! FollowThermalLinksOnPaste keep it pointing at the same partner when the
//! partner is renumbered, deleted or pasted along with the exchanger.
//!
//! The tube-configuration loss (loss type 4) keeps its tube data and a
//! temporary tube-side pipe built from them (HexTubeObj).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/restrictions/restriction_loss.h"

namespace korvi {

class CPipe;
class JunctionCollection;

//! The display name of a thermal model code; empty for another code.
std::string GetHexConfigurationName(int16_t hexType);
//! Models that exchange heat with a secondary fluid (1 to 6 and 9).
bool IsSecondaryFluidHexType(int16_t hexType);

class CJctHeatExch : public CJctRestrictionLoss {
 public:
  CJctHeatExch();
  ~CJctHeatExch() override;

  // ================================================================ thermal data
  int16_t HexType = 0;
  float HeatRate = 0.0f;
  std::string HeatRateUnits = "None";
  float SecondFlowRate = 0.0f;
  std::string SecondFlowRateUnits = "None";
  float SecondSpecificHeat = 0.0f;
  std::string SecondSpecificHeatUnits = "None";
  float SecondInletTemp = 0.0f;
  std::string SecondInletTempUnits = "None";
  float SecondArea = 0.0f;
  std::string SecondAreaUnits = "None";
  float SecondConvCoefficient = 0.0f;
  std::string SecondConvCoefficientUnits = "None";
  //! Heat-rate curve of model 12.
  std::string HeatRateRawDataFileName = "None";
  std::string HeatRateCurveUnits = "None";
  //! 0 volumetric, 1 mass flow.
  int16_t HeatRateFlowType = 1;
  std::string HeatRateFlowUnits = "None";
  float HeatRateMaxGraphX = 0.0f;
  //! 1 polynomial constants, 2 the X-Y data set HeatRateRawDataFileName.
  int16_t HeatRateCurveFitType = 1;
  int16_t NumHeatRateCurveFitConsts = 5;
  float DesignFactorHeatTransfer = 1.0f;
  //! Number of the thermally linked heat exchanger; 0 or less none.
  int16_t LinkThermalToHexNumber = -1;
  //! Array index of the partner, resolved from the number at every use.
  int16_t LinkThermalToHexIndex = -1;

  // ================================================================ tube configuration (loss type 4)
  int16_t TubeInfoVersion = 2;
  std::string TubeMaterial = "None";
  std::string TubeSize = "None";
  std::string TubeType = "None";
  float TubeID = 0.0f;
  std::string TubeIDUnits = "None";
  std::string RoughnessDB = "None";
  int16_t RoughnessType = 0;
  float Roughness = 0.0f;
  std::string RoughnessUnits = "None";
  float ScaleFactor = 0.0f;
  int32_t TotalNumTubes = 0;
  int16_t NumPasses = 0;
  float PctBlockedTubes = 0.0f;
  float TubeLengthPerPass = 0.0f;
  std::string TubeLengthUnits = "None";
  float AdditionalLossFactor = 0.0f;
  //! The tube-side pipe of loss type 4; null otherwise.
  const CPipe* HexTubeObj() const { return hexTubeObj_.get(); }

  // ================================================================ working and solver values
  float HexHeatRate = 0.0f, HexCSecond = 0.0f, HexInletTemp = 0.0f, HexU = 0.0f, HexArea = 0.0f;
  float DischargeTemperatureR = 0.0f, TemperatureRiseR = 0.0f, EnthalpyRise = 0.0f;
  float HeatRateSolver = 0.0f, DischargeTemperatureSolver = 0.0f, TemperatureRiseSolver = 0.0f;
  float EnthalpyRiseSolver = 0.0f, SecondAreaSolver = 0.0f, SecondConvCoefficientSolver = 0.0f;
  float SecondFlowRateSolver = 0.0f, SecondInletTempSolver = 0.0f, SecondSpecificHeatSolver = 0.0f;
  //! Sums over the time steps of an extended-time run.
  float OutputVolFlowAcc = 0.0f, OutputMassFlowAcc = 0.0f, OutputEnergyAcc = 0.0f;

  float HeatRateCurveFitConstant(int16_t index) const;
  void SetHeatRateCurveFitConstant(int16_t index, float value);
  float HeatRateCurveFitConstantSolver(int16_t index) const;
  void SetHeatRateCurveFitConstantSolver(int16_t index, float value);

  // ================================================================ type interface
  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  std::string GetCustomHeader() const override { return "[Heat Exchanger List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  //! The type part of a scenario line (actions 1 to 4).
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  //! Copies the optimization level (the heat exchanger has no constraints).
  void CopyOptimizationData(const CJctType& other) override { SetOptimizeFlag(other.OptimizeFlag()); }
  void ClearAccumulatedOutput() override;

  //! The heat-rate data set of model 12 (slot 1).
  std::vector<std::string> TypeRawDataKeys() const override { return {HeatRateRawDataFileName}; }
  void SetTypeRawDataKey(int16_t slot, const std::string& key) override;
  //! Registers (curve fit type 1, as stored files have it) or removes the
  //! junction's reference to the heat-rate data set \p rawDataKey.
  void UpdateHeatRateRawDataRefs(std::string& rawDataKey, int16_t jctNumber);

  // ---- loss model differences
  //! Multiplier only; the owner's solver CdA becomes 0.
  void UpdateLossFactor(int32_t& diaChangeType) override;
  //! Columns 1 and 2 only.
  void AddLossMultiplier(float diam, float multiplier, float lossActual, float cdAMultiplier,
                         float cdAActual) override;
  void AddLossMultiplier(float diam, float multiplier, float lossActual) {
    AddLossMultiplier(diam, multiplier, lossActual, 0.0f, 0.0f);
  }

  // ---- solver
  //! Converts the thermal data of the model into solver units.
  void SetupInitialSolverData(int32_t& solverType) override;
  //! Makes the partner mirror this exchanger's model and data.
  void ConnectThermalLink();
  //! Releases the partner (its link number becomes -1).
  void BreakThermalLink();
  //! Rebuilds the tube-side pipe (loss type 4 only).
  void SetupHexTubeObj();

  // ---- goal seek and control: 0 loss value, 1 heat rate, 2 discharge
  // temperature, 3 temperature rise, 4 enthalpy rise, 5 area, 6 overall
  // coefficient, 7 secondary flow, 8 secondary inlet temperature
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;

  //! 4 special condition, 5 optimization level, 1500 to 1508 the data.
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

  // ---- the link follows its partner
  //! Every heat exchanger of \p junctions linked to \p oldNumber is linked
  //! to \p newNumber.
  static void FollowThermalLinkRenumber(JunctionCollection& junctions, int16_t oldNumber, int16_t newNumber);
  //! Every heat exchanger linked to \p deletedNumber loses its link.
  static void FollowThermalLinkDelete(JunctionCollection& junctions, int16_t deletedNumber);
  //! Pasted heat exchangers (\p pastedIndexes) whose partner was pasted
  //! with them are linked to the partner's copy (\p newNumberOf maps an
  //! original junction number to its pasted copy's number); a link to a
  //! junction that was not pasted is kept as it is.
  static void FollowThermalLinksOnPaste(JunctionCollection& junctions, const std::vector<int16_t>& pastedIndexes,
                                        const std::map<int16_t, int16_t>& newNumberOf);

 private:
  //! The thermal value of a goal seek parameter: solver field, user field,
  //! units and kept value; false for a parameter the exchanger lacks.
  struct GscField {
    float* Solver = nullptr;
    float* User = nullptr;
    std::string* Units = nullptr;
    float* Kept = nullptr;
  };
  bool GscFieldOf(int16_t parameter, GscField& field);
  //! Solver units to the user field's units for a parameter.
  float ToUserUnits(int16_t parameter, float value) const;
  CJctHeatExch* Partner();

  float heatRateConstants_[5] = {0, 0, 0, 0, 0};
  float heatRateConstantsSolver_[5] = {0, 0, 0, 0, 0};
  float keptHeatRate_ = 0.0f, keptSecondArea_ = 0.0f, keptSecondConvCoefficient_ = 0.0f;
  float keptSecondFlowRate_ = 0.0f, keptSecondInletTemp_ = 0.0f;
  std::unique_ptr<CPipe> hexTubeObj_;
};

}  // namespace korvi
