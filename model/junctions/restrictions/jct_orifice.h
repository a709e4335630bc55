#pragma once
//! \class korvi::CJctOrifice
//! \brief The orifice junction type: a sharp-edged, round-edged or user
//! specified restriction between two pipes, or at the end of one pipe
//! discharging to a back pressure (an exit orifice).

#include <cstdint>
#include <string>

#include "model/junctions/restrictions/jct_restriction.h"

namespace korvi {

class CJctOrifice : public CJctRestriction {
 public:
  CJctOrifice();
  ~CJctOrifice() override;

  //! 0 sharp-edged, 1 round-edged, 2 user specified.
  int16_t OrificeType = 0;
  //! Exit pressure and temperature (0 head, 1 pressure).
  int16_t BackPressureType = 1;
  float BackPressure = 0.0f;
  std::string BackPressureUnits = "None";
  float BackTemperature = 0.0f;
  std::string BackTemperatureUnits = "None";

  //! 0 area, 1 diameter.
  int16_t FlowAreaType() const { return flowAreaType_; }
  void SetFlowAreaType(int16_t value);
  bool ExitType() const { return exitType_; }
  void SetExitType(bool value) { exitType_ = value; }

  bool IsUserSpecified() const override { return OrificeType >= 2; }

  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  //! The orifice's part of a scenario line (action 1 rebuild, 2 delta, 3
  //! component delta, 4 rebuild with data origins).
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  std::string GetCustomHeader() const override { return "[Orifice List]"; }
  //! Records the scenario of a record slot (1..31) in its origin group.
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  //! The origin group (0..18) of a record slot; -1 for slots without one.
  static int16_t OriginGroupOfSlot(int16_t slotNumber);

  void SetupInitialSolverData(int32_t& solverType) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;

  //! The orifice's lines of the workspace pop-up (mode 0).
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

 protected:
  float ComputeFlowAreaSqFt() const override;
  float StandardK(float r1, float r2, float ratio, bool& ok) const override;
  std::string KindText() const override {
    return OrificeType == 0 ? "Sharp-Edged" : OrificeType == 1 ? "Round-Edged" : OrificeType == 2 ? "Custom" : "";
  }
  int16_t LossValueFieldOffset() const override { return 17; }
  float RatioWithoutDownstreamPipe(float r1) const override { return (void)r1, 1.0f; }
  bool IsExit() const override { return exitType_; }
  bool NeedsOwnerForLoss() const override { return true; }
  void SetUserSpecifiedKind() override { OrificeType = 2; }

 private:
  //! FlowAreaSolver in the user's flow dimension (area or diameter).
  float SolverFlowDimension() const;

  int16_t flowAreaType_ = 0;
  bool exitType_ = false;
};

}  // namespace korvi
