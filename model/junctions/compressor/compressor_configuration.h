#pragma once
//! \class korvi::CCompressorConfiguration
//! \brief One curve configuration of a compressor or fan: the pressure or
//! head rise, efficiency or power and required suction head curves measured
//! at one speed and one impeller diameter, each as polynomial constants or as
//! tabulated X-Y data in a named raw data set.
//!
//! The record is one run of comma-led fields (BuildData / ParseData); the
//! owning compressor (jct_compressor.h) writes its configurations one after
//! another inside its type part.  Index 0 of each constant list is the
//! constant term.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

class CJctCommon;
class CRawDataManager;
class TypeScenarioWalker;

class CCompressorConfiguration {
 public:
  //! Room of a new configuration in each constant list.
  static constexpr int16_t kDefaultRoom = 5;

  //! \p defaultRunoutFlowType: the preferred flow kind (0 volumetric, 1 mass).
  explicit CCompressorConfiguration(int16_t defaultRunoutFlowType = 1);

  std::string ConfigName = "Default";
  float RPM = -1.0f;
  float ImpellerDia = -1.0f;
  std::string ImpellerDiaUnits = "None";
  float MaxGraphX = -1.0f;
  //! 1 polynomial constants, 2 tabulated data in RawDataFileName.
  int16_t CurveFitType = 1;
  int16_t NumCurveFitConsts = 5;
  std::string RawDataFileName = "None";
  int16_t NPSHCurveFitType = 1;
  int16_t NumNPSHCurveFitConsts = 5;
  float NPSHAffinityExponent = 1.7f;
  float NPSHMinAllowable = -9999.0f;
  int16_t EffCurveFitType = 1;
  int16_t NumEffCurveFitConsts = 5;
  //! 0 volumetric, 1 mass flow.
  int16_t RunoutFlowType = 1;
  float RunoutFlow = 0.0f;
  std::string RunoutFlowUnits = "None";
  float BEPUser = 0.0f;
  std::string BEPUserUnits = "None";

  //! Constant \p index of the pressure or head rise curve; 0 outside
  //! 0..NumCurveFitConsts - 1 (a set there does nothing).
  float CurveFitConstant(int16_t index) const { return Get(curve_, NumCurveFitConsts, index); }
  void SetCurveFitConstant(int16_t index, float value) { Set(curve_, NumCurveFitConsts, index, value); }
  float NPSHCurveFitConstant(int16_t index) const { return Get(npsh_, NumNPSHCurveFitConsts, index); }
  void SetNPSHCurveFitConstant(int16_t index, float value) { Set(npsh_, NumNPSHCurveFitConsts, index, value); }
  float EffCurveFitConstant(int16_t index) const { return Get(eff_, NumEffCurveFitConsts, index); }
  void SetEffCurveFitConstant(int16_t index, float value) { Set(eff_, NumEffCurveFitConsts, index, value); }

  //! The record, beginning with ","; the best-efficiency fields only for
  //! \p buildToVersionNum 1 or more.
  std::string BuildData(int16_t buildToVersionNum) const;
  //! Reads the record from \p iPos (the first field); \p errFlag receives the
  //! status of the last read.  Every constant field of a count is consumed,
  //! so the fields after a table always stay in place.
  void ParseData(const std::string& dataString, int32_t& iPos, int32_t sepType, int16_t dataStringVersion,
                 int16_t& errFlag);

  //! The configuration's part of a scenario line, walked on \p walker;
  //! \p configDataSource becomes 1 when a field is the scenario's own.
  void BuildConfigScenarioData(TypeScenarioWalker& walker, int32_t& configDataSource, int16_t scenarioDataVer,
                               int16_t parentDataVer) const;

  //! Copies the three curves' kinds, counts and constants of configuration
  //! \p configIndex of the compressor junction \p tempJctObj.
  void CopyCurveConstantsFrom(const CJctCommon& tempJctObj, int16_t configIndex);
  void CopyCurveConstantsFrom(const CCompressorConfiguration& source);

  //! True when there are efficiency or power data: a positive constant, or a
  //! raw data set of that name with data in Y column 2.
  bool EfficiencyDataExists(const CRawDataManager* rawData) const;
  //! True for a positive NPSH constant, or for a specified data set name.
  bool NPSHDataExists() const;

 private:
  static float Get(const std::vector<float>& list, int16_t count, int16_t index);
  static void Set(std::vector<float>& list, int16_t count, int16_t index, float value);

  std::vector<float> curve_ = std::vector<float>(kDefaultRoom, 0.0f);
  std::vector<float> npsh_ = std::vector<float>(kDefaultRoom, 0.0f);
  std::vector<float> eff_ = std::vector<float>(kDefaultRoom, 0.0f);
};

}  // namespace korvi
