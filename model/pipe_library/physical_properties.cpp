#include "model/pipe_library/physical_properties.h"

#include <cmath>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/files/record_cursor.h"

namespace korvi {

namespace {

std::unique_ptr<CRawDataSet> CopyRawDataSet(const CRawDataSet* source) {
  if (!source) return nullptr;
  auto copy = std::make_unique<CRawDataSet>();
  copy->CopyMeFrom(*source);
  return copy;
}

}  // namespace

float EvalPropertyPolynomial(int16_t curveType, float temperature, const float constants[5]) {
  if (curveType != 1 && curveType != -3) return 0.0f;
  const double t = temperature;
  float sum = constants[0];
  sum += static_cast<float>(constants[1] * t);
  sum += static_cast<float>(constants[2] * std::pow(t, 2));
  sum += static_cast<float>(constants[3] * std::pow(t, 3));
  sum += static_cast<float>(constants[4] * std::pow(t, 4));
  return sum;
}

PhysicalProperties::PhysicalProperties(int propertyCount) : count_(propertyCount) {
  for (int i = 0; i < kMaxProperties; ++i) {
    units_[i] = "None";
    curveType_[i] = CurveFit::Polynomial;
    numConsts_[i] = kMaxConstants;
  }
}

PhysicalProperties::~PhysicalProperties() = default;
PhysicalProperties::PhysicalProperties(PhysicalProperties&&) noexcept = default;
PhysicalProperties& PhysicalProperties::operator=(PhysicalProperties&&) noexcept = default;

PhysicalProperties::PhysicalProperties(const PhysicalProperties& other)
    : TemperatureUnits(other.TemperatureUnits),
      MaxTemp(other.MaxTemp),
      MinTemp(other.MinTemp),
      count_(other.count_),
      units_(other.units_),
      curveType_(other.curveType_),
      numConsts_(other.numConsts_),
      consts_(other.consts_),
      numRawDataSets_(other.numRawDataSets_),
      raw_(CopyRawDataSet(other.raw_.get())) {}

PhysicalProperties& PhysicalProperties::operator=(const PhysicalProperties& other) {
  if (this != &other) {
    PhysicalProperties copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool PhysicalProperties::PhysicalPropertyIsUsed(int16_t i) const { return Valid(i) && (i == 0 || i == 1); }

bool PhysicalProperties::PhysicalPropertyIsPolynomial(int16_t i) const { return Valid(i) && i == 1; }

int16_t PhysicalProperties::PhysicalPropertyUnitFamily(int16_t i) const {
  if (!Valid(i)) return 0;
  static const int16_t kFamilies[] = {8, 15, 16, 6, -1};
  return kFamilies[i];
}

int16_t PhysicalProperties::InterpolatedColumn(int16_t i) const { return Valid(i) && i == 1 ? 1 : 0; }

std::string PhysicalProperties::PropertyUnits(int16_t i) const { return Valid(i) ? units_[i] : std::string(); }
void PhysicalProperties::SetPropertyUnits(int16_t i, std::string units) {
  if (Valid(i)) units_[i] = std::move(units);
}
int16_t PhysicalProperties::CurveFitType(int16_t i) const { return Valid(i) ? curveType_[i] : 0; }
void PhysicalProperties::SetCurveFitType(int16_t i, int16_t type) {
  if (Valid(i)) curveType_[i] = type;
}
int16_t PhysicalProperties::NumCurveFitConsts(int16_t i) const { return Valid(i) ? numConsts_[i] : 0; }
void PhysicalProperties::SetNumCurveFitConsts(int16_t i, int16_t count) {
  if (Valid(i)) numConsts_[i] = count;
}

float PhysicalProperties::CurveFitConstant(int16_t i, int16_t k) const {
  if (!Valid(i) || k < 0 || k >= numConsts_[i] || k >= kMaxConstants) return 0.0f;
  return consts_[i][k];
}

void PhysicalProperties::SetCurveFitConstant(int16_t i, int16_t k, float value) {
  if (!Valid(i) || k < 0 || k >= kMaxConstants) return;
  consts_[i][k] = k < numConsts_[i] ? value : 0.0f;
}

float PhysicalProperties::RawConstantSlot(int16_t i, int16_t k) const {
  if (!Valid(i) || k < 0 || k >= kMaxConstants) return 0.0f;
  return consts_[i][k];
}

float PhysicalProperties::PropertyValue(int16_t i, float temperature) const {
  if (!Valid(i)) return 0.0f;
  if (curveType_[i] == CurveFit::Interpolated) {
    if (!raw_) return UndefinedValueSingle(UndefinedKind::NotApplicable);
    return raw_->GetInterpolatedValue(temperature, InterpolatedColumn(i), true);
  }
  float c[kMaxConstants];
  for (int16_t k = 0; k < kMaxConstants; ++k) c[k] = CurveFitConstant(i, k);
  return EvalPropertyPolynomial(curveType_[i], temperature, c);
}

void PhysicalProperties::CreateRawDataSet(const CRawDataSet& source) {
  raw_ = CopyRawDataSet(&source);
  numRawDataSets_ = 1;
}

void PhysicalProperties::DestroyRawDataSet() {
  raw_.reset();
  numRawDataSets_ = 0;
}

void PhysicalProperties::CopyMeFromPhysicalProperties(const PhysicalProperties& other) {
  TemperatureUnits = other.TemperatureUnits;
  MaxTemp = other.MaxTemp;
  MinTemp = other.MinTemp;
  for (int16_t i = 0; i < count_; ++i) {
    units_[i] = other.PropertyUnits(i);
    curveType_[i] = other.CurveFitType(i);
    numConsts_[i] = other.NumCurveFitConsts(i);
    for (int16_t k = 0; k < numConsts_[i] && k < kMaxConstants; ++k) consts_[i][k] = other.RawConstantSlot(i, k);
  }
}

bool PhysicalProperties::DataExists(int16_t i) const {
  if (!Valid(i) || numConsts_[i] <= 0) return false;
  for (int16_t k = 0; k < numConsts_[i] && k < kMaxConstants; ++k) {
    if (consts_[i][k] != 0.0f) return true;
  }
  return false;
}

bool PhysicalProperties::HasPropertyData() const {
  if (numRawDataSets_ > 0 && raw_) return true;
  for (int16_t i = 0; i < count_; ++i) {
    if (DataExists(i)) return true;
  }
  return false;
}

std::string PhysicalProperties::BuildBlock() {
  std::string out = TemperatureUnits;
  out += "," + SingleToFileText(MaxTemp);
  out += "," + SingleToFileText(MinTemp);
  out += "," + IntegerToText(count_);
  for (int16_t i = 0; i < count_; ++i) {
    out += "," + IntegerToText(i) + "," + units_[i] + "," + IntegerToText(curveType_[i]) + "," +
           IntegerToText(numConsts_[i]);
    for (int16_t k = 0; k < numConsts_[i]; ++k) {
      out += "," + SingleToFileText(k < kMaxConstants ? consts_[i][k] : 0.0f);
    }
  }
  if (!raw_) numRawDataSets_ = 0;
  out += "," + IntegerToText(numRawDataSets_);
  if (numRawDataSets_ > 0) out += "," + raw_->BuildDataSetData(true);
  return out;
}

void PhysicalProperties::ReadRawData(RecordCursor& reader) {
  int16_t r = reader.Integer();
  if (reader.Status() == 0 && r > 0) {
    numRawDataSets_ = r;
    raw_ = std::make_unique<CRawDataSet>();
    int32_t position = reader.Position();
    raw_->ParseDataSetData(reader.Line(), position, true);
    reader.SetPosition(position);
  } else {
    DestroyRawDataSet();
  }
}

void PhysicalProperties::ParseBlockReplacing(RecordCursor& reader) {
  TemperatureUnits = reader.Text();
  MaxTemp = reader.Single();
  MinTemp = reader.Single();
  reader.Integer();  // entry count: the class's own count is always read
  for (int16_t i = 0; i < count_; ++i) {
    reader.Integer();  // entry index
    units_[i] = reader.Text();
    curveType_[i] = reader.Integer();
    int16_t n = reader.Integer();
    for (int16_t k = 0; k < n; ++k) {
      float v = reader.Single();
      if (k < kMaxConstants) consts_[i][k] = v;
    }
    // A line never declares more than five constants; more are read and dropped.
    numConsts_[i] = n > kMaxConstants ? static_cast<int16_t>(kMaxConstants) : n;
  }
  ReadRawData(reader);
}

void PhysicalProperties::ParseBlockMerging(RecordCursor& reader) {
  TemperatureUnits = reader.Text();
  MaxTemp = reader.Single();
  MinTemp = reader.Single();
  reader.Integer();  // entry count
  for (int16_t i = 0; i < count_; ++i) {
    reader.Integer();  // entry index
    std::string units = reader.Text();
    int16_t type = reader.Integer();
    int16_t n = reader.Integer();
    std::array<float, kMaxConstants> scratch{};
    for (int16_t k = 0; k < n; ++k) {
      float v = reader.Single();
      if (k < kMaxConstants) scratch[k] = v;
    }
    const bool keep = (IsNotSpecified(units) && IsSpecified(units_[i])) || (numConsts_[i] > 0 && n == 0) ||
                      (scratch[0] == 0.0f && consts_[i][0] != 0.0f);
    if (keep) continue;
    units_[i] = units;
    curveType_[i] = type;
    numConsts_[i] = n > kMaxConstants ? static_cast<int16_t>(kMaxConstants) : n;
    for (int16_t k = 0; k < numConsts_[i]; ++k) consts_[i][k] = scratch[k];
  }
  ReadRawData(reader);
}

}  // namespace korvi
