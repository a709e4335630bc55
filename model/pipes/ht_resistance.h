#pragma once
//! \class korvi::CHTResistance
//! \brief One heat-transfer layer of a pipe: the fluid film (1), the wall
//! (2), an insulation layer (3 to 5, possibly lining the inside of the wall)
//! or the external film (6), with its thickness, conductivity or convection
//! coefficient and its one sub-record inside the pipe record.

#include <cstdint>
#include <string>

namespace korvi {

class UnitConverter;
class PipeLibrary;
class DataOriginSink;

class CHTResistance {
 public:
  explicit CHTResistance(const UnitConverter* units = nullptr) : units_(units) {}

  int16_t ResistanceType = 0;  //!< layer number 1..6; 0 until set
  bool Applied = false;
  float HTAreaRatio = 1.0f;
  int16_t ConductivitySourceType = 0;
  float Conductivity = 0.0f;     //!< in the pipe's ConductivityUnits
  float ConvectionCoeff = 0.0f;  //!< in the pipe's U_Units
  bool InternalResistanceFlag = false;
  int16_t FormatCode = 1;

  float Thickness() const { return thickness_; }
  void SetThickness(float value);
  const std::string& ThicknessUnits() const { return thicknessUnits_; }
  void SetThicknessUnits(const std::string& units);
  float SolverThickness() const { return solverThickness_; }
  void SetSolverThickness(float value);
  const std::string& SolverThicknessUnits() const { return solverThicknessUnits_; }
  void SetSolverThicknessUnits(const std::string& units);
  //! 0 the thickness [ft], 1 the solver thickness [ft], else 0.
  float ThicknessFeet(int32_t diaChangeType) const;
  const std::string& ConductivitySourceName() const { return sourceName_; }
  void SetConductivitySourceName(const std::string& name);
  const std::string& SolverConductivitySourceName() const { return solverSourceName_; }
  void SetSolverConductivitySourceName(const std::string& name) { solverSourceName_ = name; }

  //! The layer's sub-record of the pipe record.
  std::string BuildData() const;
  //! Reads a sub-record from the 1-based position \p iPos of \p dataString
  //! and leaves the position after it.
  void ParseData(const std::string& dataString, int32_t& iPos);
  //! Copies what the sub-record carries (not the thickness units).
  void CopyMeFrom(const CHTResistance& other);
  //! Completeness of an applied layer; \p library resolves insulation names
  //! (null: names are not checked).
  bool IsHTResistanceDefined(const PipeLibrary* library) const;

  //! The layer's part of a pipe scenario line from this scenario's line at
  //! \p iPos and the parent's at \p parentPos (both move past the layer):
  //! \p actionType 1 rebuild, 2 or 3 delta, 4 rebuild recording the data
  //! origin of the layers (slot 94) through \p origins.  With
  //! \p onlyExamineScenarioFlag 1 the scenario's layer is copied and the
  //! parent's line is not read.  Every field is preceded by ",".
  static std::string BuildConfigScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                             int32_t& parentPos, const std::string& parentString, int32_t sepType,
                                             int16_t& overallDataSource, const std::string& scenarioName,
                                             int16_t onlyExamineScenarioFlag, DataOriginSink* origins = nullptr);
  //! Fields of a sub-record of a layer type: 6 for 1 and 6, 7 for 2 to 5,
  //! else 3.
  static int16_t FieldCount(int16_t resistanceType);

  const UnitConverter* Units() const { return units_; }

 private:
  float FeetFactor(const std::string& units) const;

  const UnitConverter* units_;
  float thickness_ = 0.0f;
  std::string thicknessUnits_ = "None";
  float thicknessFeet_ = 0.0f;
  float solverThickness_ = 0.0f;
  std::string solverThicknessUnits_ = "None";
  float solverThicknessFeet_ = 0.0f;
  std::string sourceName_ = "None";
  std::string solverSourceName_ = "None";
};

}  // namespace korvi
