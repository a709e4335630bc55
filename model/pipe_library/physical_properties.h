#pragma once
//! \brief Temperature-dependent physical properties of a pipe material (five
//! properties) or an insulation material (three): each a fourth-order
//! polynomial in temperature or X-Y data of a raw data set, with its unit,
//! plus the temperature unit and range of validity.
//!
//! Property indices: 0 density, 1 thermal conductivity, 2 specific heat,
//! 3 bulk modulus of elasticity, 4 Poisson ratio (the last two on materials
//! only).  Only density and conductivity are used by the program; the others
//! are stored, copied, written and read.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvi {

class CRawDataSet;
class RecordCursor;

//! Curve-fit types of a property.
namespace CurveFit {
inline constexpr int16_t Polynomial = 1;
inline constexpr int16_t Interpolated = 2;
}  // namespace CurveFit

//! Evaluates a + bT + cT^2 + dT^3 + eT^4 for curve types 1 and -3 (powers in
//! double precision, the sum kept in single precision); 0 for other types.
float EvalPropertyPolynomial(int16_t curveType, float temperature, const float constants[5]);

class PhysicalProperties {
 public:
  static constexpr int kMaxProperties = 5;
  static constexpr int kMaxConstants = 5;

  //! \p propertyCount is 5 for a pipe material, 3 for an insulation.
  explicit PhysicalProperties(int propertyCount);
  ~PhysicalProperties();
  PhysicalProperties(const PhysicalProperties& other);
  PhysicalProperties& operator=(const PhysicalProperties& other);
  PhysicalProperties(PhysicalProperties&&) noexcept;
  PhysicalProperties& operator=(PhysicalProperties&&) noexcept;

  int PropertyCount() const { return count_; }

  // --- fixed descriptors of the property catalogue
  bool PhysicalPropertyIsUsed(int16_t i) const;
  bool PhysicalPropertyIsPolynomial(int16_t i) const;
  //! Unit family index (8 density, 15 conductivity, 16 specific heat,
  //! 6 pressure), -1 for the dimensionless Poisson ratio, 0 outside the range.
  int16_t PhysicalPropertyUnitFamily(int16_t i) const;
  //! Y column of the raw data set holding the property: 1 for conductivity.
  int16_t InterpolatedColumn(int16_t i) const;

  // --- stored data
  std::string TemperatureUnits = "None";
  float MaxTemp = 0;  //!< in TemperatureUnits
  float MinTemp = 0;  //!< in TemperatureUnits

  //! Unit of the property values; not specified means no data.  Indices
  //! outside the class's range read as empty / 0 and writes are ignored.
  std::string PropertyUnits(int16_t i) const;
  void SetPropertyUnits(int16_t i, std::string units);
  int16_t CurveFitType(int16_t i) const;
  void SetCurveFitType(int16_t i, int16_t type);
  int16_t NumCurveFitConsts(int16_t i) const;
  void SetNumCurveFitConsts(int16_t i, int16_t count);
  //! Constant k of property i, 0 when k is not below NumCurveFitConsts(i).
  float CurveFitConstant(int16_t i, int16_t k) const;
  //! Stores the value for a valid k; stores 0 in slots NumCurveFitConsts(i)
  //! to 4; ignores any other k.
  void SetCurveFitConstant(int16_t i, int16_t k, float value);
  //! The stored slot whatever the count (the merge rule reads it directly).
  float RawConstantSlot(int16_t i, int16_t k) const;

  //! Value of property i at \p temperature (in TemperatureUnits): the
  //! polynomial for curve type 1, the raw data set's interpolated value for
  //! type 2 (a sentinel far below -9999 when none can be formed).
  float PropertyValue(int16_t i, float temperature) const;

  // --- raw data set
  int16_t NumRawDataSets() const { return numRawDataSets_; }
  const CRawDataSet* RawDataSet() const { return raw_.get(); }
  CRawDataSet* RawDataSet() { return raw_.get(); }
  //! Drops the current set and holds a copy of \p source; count 1.
  void CreateRawDataSet(const CRawDataSet& source);
  //! Drops the set; count 0.
  void DestroyRawDataSet();

  //! Copies units, range and, per property, units, curve type, count and the
  //! valid constants; the raw data set is not copied.
  void CopyMeFromPhysicalProperties(const PhysicalProperties& other);

  //! False when property i has no constants, else True when one of its valid
  //! constants is non-zero.  Raw data sets are not considered.
  bool DataExists(int16_t i) const;
  //! True when some property has data (DataExists) or a raw data set is held.
  bool HasPropertyData() const;

  //! The block as written in a record line, from the temperature units to the
  //! raw data set: units, max, min, count, the entries, the raw-data count and
  //! the raw data set.  Resets the raw-data count to 0 when no set is held.
  std::string BuildBlock();

  //! Reads a block (from the temperature units on) at the reader's position,
  //! replacing every value read (insulation records).
  void ParseBlockReplacing(RecordCursor& reader);
  //! Reads a block by the merge rule of material lines: the range always
  //! replaces; a property keeps its data when the line's entry is less
  //! complete (unspecified units, no constants, zero first constant).
  void ParseBlockMerging(RecordCursor& reader);

 private:
  void ReadRawData(RecordCursor& reader);
  bool Valid(int16_t i) const { return i >= 0 && i < count_; }

  int count_;
  std::array<std::string, kMaxProperties> units_;
  std::array<int16_t, kMaxProperties> curveType_{};
  std::array<int16_t, kMaxProperties> numConsts_{};
  std::array<std::array<float, kMaxConstants>, kMaxProperties> consts_{};
  int16_t numRawDataSets_ = 0;
  std::unique_ptr<CRawDataSet> raw_;
};

}  // namespace korvi
