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
