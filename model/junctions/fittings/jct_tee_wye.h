#pragma once
//! \class korvi::CJctTeeWye
//! \brief The tee or wye junction type (7): a fitting joining exactly three
//! pipes, kept in the junction's fixed positions 1, 2 and 3 (the roles a, b
//! and c).  It holds the geometry, the branch angle, the rotation of the
//! arrangement drawn in its window and the loss model; the solver's tee
//! correlations compute its loss from these and the three pipes.
//!
//! Geometry (TYType): 0 sharp tee with a straight run, 1 rounded tee with a
//! straight run, 2 sharp tee with an area change along the run, 3
//! symmetrical wye.  Loss model (LossType): 0 post-loss model, 1 detailed, 2
//! simple (no loss; the default of new tees unless the settings say other).

#include <cstdint>
#include <string>

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctTeeWye : public CJctType {
 public:
  CJctTeeWye();
  ~CJctTeeWye() override;

  int16_t TYType = 0;
  //! Whole degrees; 0 or less counts as no angle.
  int16_t Angle = 90;
  //! Icon-rotation code of the window's drawing; -1 follows the icon.
  int16_t Rotation = -1;
  //! The loss model (0 post-loss, 1 detailed, 2 simple).
  int16_t LossType() const override { return lossType_; }
  void SetLossType(int16_t value) { lossType_ = value; }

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
  std::string GetCustomHeader() const override { return "[Tee/Wye List]"; }
  void SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel = 0) override;
  bool JctConnectionsOK(const CJctCommon& parent) override;
  //! Puts the signed pipe numbers a, b and c into positions 1, 2 and 3
  //! (nothing when they are there already).
  void SetPipeOrder(CJctCommon& parent, int16_t pipe1, int16_t pipe2, int16_t pipe3) override;

  void FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) override;
  OneBased<std::string> FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) override;

  std::vector<int16_t> DefaultMDParams() const override { return {102, 105, 103, 104}; }
  void LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const override;
  void FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                         std::string& clipString) const override;
  void FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const override;

  //! Edit grid and pop-up label of a geometry code; empty outside 0..3.
  static std::string GeometryLabel(int16_t code);
  //! Model Data label of a geometry code; empty outside 0..3.
  static std::string GeometryMDLabel(int16_t code);

 private:
  int16_t lossType_ = 2;
};

}  // namespace korvi
