#pragma once
//! \class korvi::CViscosityModel
//! \brief How a fluid's viscosity depends on shear: Newtonian (0), paper
//! stock by Duffy (1) or by Brecht & Heller (2), power law (3) or Bingham
//! plastic (4), with the model's constants and their unit names.
//!
//! Every pipe owns one; the system properties record holds one more.  The
//! model's record is embedded in the pipe record (BuildData / ParseData with
//! a running position).  Setting a constant or a unit name refreshes the four
//! values in internal units that a flow calculation uses.

#include <cstdint>
#include <string>
#include <vector>

#include "common/text/scenario_deltas.h"

namespace korvi {

class UnitConverter;

namespace viscosity_model {
inline constexpr int16_t Newtonian = 0;
inline constexpr int16_t PaperStockDuffy = 1;
inline constexpr int16_t PaperStockBrechtHeller = 2;
inline constexpr int16_t PowerLaw = 3;
inline constexpr int16_t BinghamPlastic = 4;
}  // namespace viscosity_model

class CViscosityModel {
 public:
  //! \p units converts the constants for the solver values; without it the
  //! solver values stay 0.  The converter must outlive the model.
  explicit CViscosityModel(const UnitConverter* units = nullptr);

  int16_t PulpType = 0;         //!< paper stock entry; reset when the model number is set
  float SyBinghamSolver = 0;    //!< Bingham yield stress [lbm/ft-s2]
  float RcBinghamSolver = 0;    //!< Bingham rigidity coefficient [lbm/s-ft]
  float KPowerLawSolver = 0;    //!< power-law consistency index [lbm/s-ft]
  float nPowerLawSolver = 0;    //!< power-law exponent

  const UnitConverter* Units() const { return units_; }
  void SetUnits(const UnitConverter* units) { units_ = units; }

  int16_t ViscosityModel() const { return model_; }
  //! Stores the number; 0 to 4 fix the constant count (others keep it);
  //! PulpType becomes 0 and the constants and unit names are cleared.
  void SetViscosityModel(int16_t model);
  int16_t NumViscosityConstants() const { return numConstants_; }

  //! Constant and unit name \p Index (1 to the count); an index outside
  //! throws std::out_of_range.
  float ViscosityConstant(int16_t Index) const;
  void SetViscosityConstant(int16_t Index, float value);
  std::string ViscosityConstantUnits(int16_t Index) const;
  void SetViscosityConstantUnits(int16_t Index, const std::string& units);

  //! "0" for Newtonian; else model, PulpType, n, then n pairs (constant, unit).
  std::string BuildData() const;
  //! Reads the model from \p DataString at \p IPos (1-based, in/out) and
  //! leaves the position after its last field: 1 field for Newtonian, else
  //! 3 + 2n with n the count of the model number read.
  void ParseData(const std::string& DataString, int32_t& IPos);
  //! Builds the model's field group of a pipe scenario line from this
  //! scenario's line at \p IPos and the parent's full line at \p ParentPos
  //! (both positions move past the group).  \p ActionType: 1 rebuild, 2 or 3
  //! delta, 4 rebuild recording the data origin of slot 26 through
  //! \p origins.  Every field of the result is preceded by a comma.  Sets
  //! \p OverallDataSource to 1 when a field came from this scenario (never
  //! back).  Reads only the two lines, not the object.
  static std::string BuildConfigScenarioData(int16_t ActionType, int32_t& IPos, const std::string& ScenarioString,
                                             int32_t& ParentPos, const std::string& ParentString, int32_t SepType,
                                             int16_t& OverallDataSource, const std::string& ScenarioName,
                                             DataOriginSink* origins = nullptr);
  //! Data slot of the viscosity model group in the pipe's scenario lines.
  static constexpr int16_t kScenarioSlot = 26;

  //! This model becomes a copy of the other (through its record).
  void CopyMeFrom(const CViscosityModel& OtherViscosityObj);

  //! Model name of \p model (-1: this object's own model); empty text for
  //! numbers outside 0 to 4.
  std::string GetViscText(int16_t model = -1) const;
  //! Paper stock entries (Duffy 0 to 20, Brecht & Heller 0 to 7); empty
  //! text outside.
  static std::string StockTextDuffy(int16_t index);
  static std::string StockTextBH(int16_t index);

  //! Psi expressed as lbm/ft-s2 divisor of the yield stress conversion.
  static constexpr double kPsiToLbmPerFtS2Divisor = 0.0002158399718807119;

 private:
  void UpdateSolverValues();

  const UnitConverter* units_ = nullptr;
  int16_t model_ = 0;
  int16_t numConstants_ = 0;
  std::vector<float> constants_;
  std::vector<std::string> constantUnits_;
};

}  // namespace korvi
