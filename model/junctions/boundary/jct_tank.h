#pragma once
//! \class korvi::CJctTank
//! \brief The tank junction type: a boundary of the network that gives the
//! pressure at its liquid surface, the temperature of its contents and their
//! fluid; one to 25 pipes connect to it, each with two loss factors, a loss
//! type, a ratio value and the depth (or elevation) of its connection.
//!
//! Tank models (TankType): 0 infinite tank, 1 finite open tank, 2 finite
//! tank.  Values with units are kept as entered (value and unit name; a unit
//! name that is not specified means the value is not given).
//!
//! Per-pipe values are indexed by the position of the pipe in the owning
//! junction's list of connected pipes, 1..NumJctTypePipes: reads outside
//! give 0, writes outside are ignored; ShiftPipeValues keeps them in step
//! with the owner's list.
//!
//! The type part of the record is written in the current layout only; the
//! reader also knows the records of data version 1 (no tank model: the
//! liquid elevation is the junction's) and of version 2.0 model files (two
//! loss factors per pipe, no depths, density or optimization fields).

#include <array>
#include <memory>

#include "common/containers/one_based.h"
#include "model/junctions/boundary/transient_boundary_type.h"

namespace korvi {

class CRawDataSet;

class CJctTank : public TransientBoundaryType {
 public:
  static constexpr int16_t kMaxPipes = 25;

  CJctTank();
  ~CJctTank() override;

  // ================================================================ user data
  std::string DepthUnits = "None";
  float SurfacePressure = 1.0f;
  std::string SurfacePressureUnits = "None";
  float Density = 0.0f;
  std::string DensityUnits = "None";
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  bool BalanceEnergy = false;
  bool BalanceConcentration = false;
  //! 1: the per-pipe values are connection elevations; otherwise depths
  //! below the junction's elevation.
  int16_t UsePipeElevation = 0;
  int16_t TankType = 0;
  int16_t LiquidSurfaceType = 0;
  float LiquidElevation = 0.0f;
  std::string LiquidElevationUnits;
  //! 1: the liquid level is not known at the start (connections must then
  //! be given as elevations).
  int16_t KnownParametersInitially = 0;
  float TankElevationBottom = 0.0f;
  std::string TankElevationBottomUnits = "None";
  float TankHeight = 0.0f;
  std::string TankHeightUnits = "None";
  int16_t UseTankVolumeData = 0;
  float PolytropicConstant = 1.0f;
  float PressureMax = 0.0f;
  std::string PressureMaxUnits = "None";
  float PressureMin = 0.0f;
  std::string PressureMinUnits = "None";
  float TankArea = 0.0f;
  std::string TankAreaUnits = "None";
  //! Which quantity the time-dependent tables drive: 0 none, 1 liquid
  //! surface elevation, 2 surface pressure, 3 relief pressure.
  int16_t TransientModel = 0;
  std::string Fluidname = "None";
  //! Liquid density used by HydroPressAtPipe [lbm/ft3]; not in the record.
  float TankDensity = 0.0f;

  // ================================================================ solver and run fields
  float SurfacePressureSteady = 0.0f;     // psia
  float BottomTankElevationFt = 0.0f;     // ft
  float TankHeightFt = 0.0f;              // ft
  float SurfacePressureSolver = 0.0f;     // psia
  float SurfacePressureSolverPreviousTime = 0.0f;  // psia
  float TemperatureSolver = 0.0f;         // deg R
  float TankAreaFt2 = 0.0f;               // ft2
  bool IsReferencePressure = true;
  float PressureMaxSolver = 0.0f;         // psia, -1 no limit
  float PressureMinSolver = 0.0f;         // psia, -1 no limit

  // ================================================================ contract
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
  //! The comparison text with its second field (the fixed field) emptied.
  std::string RemoveNonCustomData(const std::string& inString) const override;
  std::string GetCustomHeader() const override { return "[Tank List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  int32_t ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam, int16_t newIntParam,
                                  const std::string& newStringParam) override;
  //! Stores 0 for a negative value.
  void SetTransientSpecialCondition(int16_t value) override { transientSpecialCondition_ = value < 0 ? 0 : value; }

  // ================================================================ per-pipe data
  float K_In(int16_t index) const override { return InRange(index) ? kIn_[index] : 0.0f; }
  void SetK_In(int16_t index, float value) override {
    if (InRange(index)) kIn_[index] = value;
  }
  float K_Out(int16_t index) const override { return InRange(index) ? kOut_[index] : 0.0f; }
  void SetK_Out(int16_t index, float value) override {
    if (InRange(index)) kOut_[index] = value;
  }
  int16_t PipeLossType(int16_t index) const { return InRange(index) ? lossType_[index] : int16_t{0}; }
  void SetPipeLossType(int16_t index, int16_t value) {
    if (InRange(index)) lossType_[index] = value;
  }
  float R_D(int16_t index) const { return InRange(index) ? rD_[index] : 0.0f; }
  void SetR_D(int16_t index, float value) {
    if (InRange(index)) rD_[index] = value;
  }
  float PipeDepthElev(int16_t index) const { return InRange(index) ? depthElev_[index] : 0.0f; }
  void SetPipeDepthElev(int16_t index, float value) {
    if (InRange(index)) depthElev_[index] = value;
  }
  //! Depth of the connection below the junction's elevation [ft]; 0 when
  //! DepthUnits is not given or the position is outside.
  float PipeDepth(int16_t index) const override;
  //! Hydrostatic pressure of the liquid above the connection [psi]: 0 for a
  //! position outside or a connection above the liquid surface.
  float HydroPressAtPipe(int16_t pipeConnectionNum) const;
  //! True when every connection has the same stored depth or elevation.
  bool AllPipesSameDepth() const;
  void ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex = -1) override;

  std::shared_ptr<CRawDataSet> TankVolumeData() const { return volumeData_; }
  void SetTankVolumeData(std::shared_ptr<CRawDataSet> data) { volumeData_ = std::move(data); }
  //! \p terminateObject: the tank holds no set afterwards; otherwise the set
  //! loses its points and goes back to one Y column, "feet" and "None".
  void ClearAllTankVolumeData(bool terminateObject);

  // ================================================================ solver
  void SetupInitialSolverData(int32_t& solverType) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ================================================================ checks, texts, tables
  bool SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<int16_t> DefaultMDParams() const override { return {103, 105, 106, 107, 108}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;
  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;

 protected:
  std::string TransientQuantityName() const override;
  std::string TransientUnitName() const override;
  std::string TransientCurrentUnits() const override;
  bool TransientAcceptsAnyUnitsWhenNone() const override { return true; }
  std::vector<std::string> TransientUnitsRefusal(int16_t jctNumber, const std::string& newUnits,
                                                 const std::string& currentUnits) const override;

 private:
  bool InRange(int16_t index) const { return index >= 1 && index <= NumJctTypePipes && index <= kMaxPipes; }
  static bool InArray(int16_t index) { return index >= 1 && index <= kMaxPipes; }
  const class UnitConverter* Units() const;

  OneBased<float> kIn_ = OneBased<float>(kMaxPipes);
  OneBased<float> kOut_ = OneBased<float>(kMaxPipes);
  OneBased<int16_t> lossType_ = OneBased<int16_t>(kMaxPipes);
  OneBased<float> rD_ = OneBased<float>(kMaxPipes);
  OneBased<float> depthElev_ = OneBased<float>(kMaxPipes);
  std::shared_ptr<CRawDataSet> volumeData_;

  float savedSurfacePressure_ = 0.0f;
  float savedTemperature_ = 0.0f;
};

}  // namespace korvi
