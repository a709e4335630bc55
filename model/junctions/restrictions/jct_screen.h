#pragma once
//! \class korvi::CJctScreen
//! \brief The screen junction type: a perforated plate, wire or silk thread
//! screen, or a user-specified restriction, between two pipes.  Its loss
//! model, areas and solver hand-over are those of the restrictions
//! (jct_restriction.h); the screen's open area is always an area.

#include <cstdint>
#include <string>

#include "model/junctions/restrictions/jct_restriction.h"

namespace korvi {

class CJctScreen : public CJctRestriction {
 public:
  CJctScreen();
  ~CJctScreen() override;

  //! 0 perforated plate (sharp-edged), 1 perforated plate (round-edged),
  //! 2 circular wire screen, 3 silk thread screen, 4 user specified.
  int16_t ScreenType = 0;

  bool IsUserSpecified() const override { return ScreenType >= 4; }

  void InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) override;
  std::string GetCustomHeader() const override { return "[Screen List]"; }

  // ---- record, copying, scenario line and data origins
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType, bool customJctDataOnly,
                        int16_t dataStringVersion, int16_t& errFlag, float convertFromVer = 0.0f) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  std::string BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                       int16_t numScenarioPipes, int32_t& parentPos, const std::string& parentString,
                                       int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
                                       const std::string& scenarioName = {}, int16_t scenarioAppNum = 0,
                                       int16_t* scenarioDataVer = nullptr, int16_t parentAppNum = 0,
                                       int16_t* parentDataVer = nullptr) override;
  //! Records the scenario of a record slot (1..24) in its field group.
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;

  // ---- pop-up and checks
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  bool JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) override;

  void SetupInitialSolverData(int32_t& solverType) override;
  void TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) override;
  float GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) override;

 protected:
  float ComputeFlowAreaSqFt() const override;
  float StandardK(float r1, float r2, float ratio, bool& ok) const override;
  std::string KindText() const override {
    static const char* const kKinds[] = {"Sharp-Edged", "Round-Edged", "Wire Mesh", "Silk Thread", "Custom"};
    return ScreenType >= 0 && ScreenType <= 4 ? kKinds[ScreenType] : "";
  }
  int16_t LossValueFieldOffset() const override { return 16; }
  bool AcceptsSpecialConditionRequest() const override { return true; }
  float RatioWithoutDownstreamPipe(float r1) const override { return r1; }
  void SetUserSpecifiedKind() override { ScreenType = 4; }
};

}  // namespace korvi
