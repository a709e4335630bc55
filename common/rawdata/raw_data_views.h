#pragma once
//! \file raw_data_views.h
//! \brief What the raw data sets and their registry need from the rest of the
//! program, as small interfaces that the owning subsystems implement: unit
//! conversion (units of measure), the scenario tree and its data store, the
//! live junctions and the template junction, and a data-entry grid.
//!
//! Common code never includes the higher folders; the model, units and
//! window code hand these views in.

#include <cstdint>
#include <string>

namespace korvi {

//! Unit conversion as the solver copies of raw data sets use it.
class UnitConversionView {
 public:
  virtual ~UnitConversionView() = default;
  //! Index 0..36 of the first family listing the unit; -1 when none does.
  virtual int16_t GetFamilyIndexOfUnit(const std::string& unit) const = 0;
  //! Name of the family's base unit ("psia", "psid", "deg. F", "Decimal"...).
  virtual std::string BaseUnit(int16_t family) const = 0;
  //! Multiplier turning a value in \p fromUnit into \p toUnit (1 for equal
  //! names, families without factors, and indices outside the table).
  virtual float GetUnitConversionFactor(int16_t family, const std::string& fromUnit,
                                        const std::string& toUnit) const = 0;
  //! Pressure through psia (gauge units use the system's atmosphere).
  virtual float ConvertPressure(float value, const std::string& fromUnit,
                                const std::string& toUnit) const = 0;
  //! Temperature through degrees Rankine.
  virtual float ConvertTemperature(float value, const std::string& fromUnit,
                                   const std::string& toUnit) const = 0;
};

//! Unit families that the solver copy converts by their own routines.
namespace unit_family {
inline constexpr int16_t Pressure = 6;
inline constexpr int16_t Temperature = 7;
inline constexpr int16_t PressureDifferential = 11;
inline constexpr int16_t AbsolutePressure = 12;
}  // namespace unit_family

//! The scenario tree and scenario store, as the raw data references use them.
//! Scenarios are numbered 1..NumScenarios() in tree order.
class ScenarioTreeView {
 public:
  virtual ~ScenarioTreeView() = default;
  virtual int16_t NumScenarios() const = 0;
  //! The number of the scenario loaded in the live model.
  virtual int16_t CurrentNumber() const = 0;
  //! The scenario's path name in the tree.
  virtual std::string FullPath(int16_t scenario) const = 0;
  //! True when \p scenarioPath lies below \p checkPath (never for equal paths).
  virtual bool IsScenarioADescendantOf(const std::string& scenarioPath,
                                       const std::string& checkPath) const = 0;
  //! The scenario's number in a file that holds only a branch of the tree,
  //! set while that file is written; 0 when the scenario is not written.
  virtual int16_t PrunedScenarioIndex(int16_t scenario) const = 0;
  //! Index of the object in the scenario's list of all objects present
  //! (object type 1 junctions, 2 pipes); 0 when absent.
  virtual int16_t FindScenarioArrayIndex(int16_t scenario, int16_t objectType, int16_t tag) const = 0;
  //! Type number, as text, of the junction at \p index of the scenario's
  //! list of all junctions; empty outside the list.
  virtual std::string JunctionTypeText(int16_t scenario, int16_t index) const = 0;
  //! Builds the raw data references of every junction of a scenario (0 for
  //! every scenario) from the junction data, through AddRawDataReference.
  virtual void SetRawDataRefForScenarios(int16_t scenario) = 0;
};

//! The junctions of the live model and the template junction, as the raw data
//! registry uses them.  A junction object is named by its index in the
//! program-wide junction array (0 is the scratch junction of the junction
//! windows).
class JunctionDataView {
 public:
  virtual ~JunctionDataView() = default;
  //! Index of the first junction with that number; 0 when none.
  virtual int16_t GetJctIndexFromNumber(int16_t number) const = 0;
  virtual int16_t JctNumber(int16_t index) const = 0;
  virtual int16_t JctType(int16_t index) const = 0;
  //! Loads into the template junction the junction's data in a scenario.
  virtual void SetJctDataOrigin(int16_t scenario, int16_t jctNumber) = 0;
  //! Raw data file name of the template junction.
  virtual std::string TemplateRawDataFileName() const = 0;
  //! Curve configurations of the template junction's compressor.
  virtual int16_t TemplateNumConfigs() const = 0;
  virtual std::string TemplateConfigRawDataFileName(int16_t config) const = 0;
  //! Copy level 6: \p target takes the data of \p source except its number,
  //! its connected pipes and its workspace position.
  virtual void CopyJunctionData(int16_t target, int16_t source) = 0;
  virtual void SetRawDataFileName(int16_t index, const std::string& key) = 0;
  //! First curve configuration of the junction's compressor using \p key; 0
  //! when none or the junction is not a compressor.
  virtual int16_t GetRawDataConfigIndex(int16_t index, const std::string& key) const = 0;
  //! Copies into configuration \p config of \p target the curve data of the
  //! configuration of \p source that uses the same raw data key.
  virtual void CopyCompressorConfigFrom(int16_t target, int16_t source, int16_t config) = 0;
  virtual void SetConfigRawDataFileName(int16_t index, int16_t config, const std::string& key) = 0;
};

//! A data-entry grid: cell texts addressed by row and column from 0, row 0
//! being the header row.
class DataGridView {
 public:
  virtual ~DataGridView() = default;
  virtual int32_t Rows() const = 0;
  virtual int32_t Cols() const = 0;
  virtual void SetCols(int32_t cols) = 0;
  virtual std::string TextMatrix(int32_t row, int32_t col) const = 0;
  virtual void SetTextMatrix(int32_t row, int32_t col, const std::string& text) = 0;
  //! Empties every cell outside the fixed header row and column.
  virtual void ClearNonFixed() = 0;
  //! Appends one empty row at the end.
  virtual void AddRow() = 0;
};

}  // namespace korvi
