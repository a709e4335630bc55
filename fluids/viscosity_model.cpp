#include "fluids/viscosity_model.h"

#include <array>
#include <stdexcept>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr std::array<const char*, 5> kModelNames = {"Newtonian", "Paper Stock - Duffy",
                                                    "Paper Stock - Brecht & Heller", "Power Law",
                                                    "Bingham Plastic"};
constexpr std::array<int16_t, 5> kModelConstants = {0, 2, 1, 2, 2};

constexpr std::array<const char*, 21> kDuffy = {
    "Bleached kraft pine dried and reslurried - PVC pipe",
    "Bleached kraft pine dried and reslurried - SS pipe",
    "Bleached straw - copper pipe",
    "Bleached sulfite - copper pipe",
    "Hardwood NSSC CSF = 620 - PVC pipe",
    "Kraft - copper pipe",
    "Kraft birch dried and reslurried - PVC pipe",
    "Long-fibered kraft dried and reslurried - PVC pipe",
    "Long-fibered kraft never dried CSF = 260 - PVC pipe",
    "Long-fibered kraft never dried CSF = 550 - PVC pipe",
    "Long-fibered kraft never dried CSF = 650 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - PVC pipe",
    "Long-fibered kraft never dried CSF = 725 - SS pipe",
    "Newsprint broke CSF = 75 - PVC pipe",
    "Refiner groundwood CSF = 150 - PVC pipe",
    "Refiner groundwood (hardboard) - PVC pipe",
    "Refiner groundwood (insulating board) - PVC pipe",
    "Stone groundwood CSF = 114 - PVC pipe",
    "Unbeaten aspen sulfite never dried - SS pipe",
    "Unbleached straw - copper pipe",
    "Unbleached sulfite - copper pipe",
};

constexpr std::array<const char*, 8> kBrechtHeller = {
    "Bleached sulfite - SW, CSF = 560",
    "Pre-steamed groundwood - SW, CSF = 200",
    "Reclaimed fiber",
    "Soda - HW",
    "Stone groundwood - SW, CSF = 70",
    "Unbleached kraft - SW, CSF = 730",
    "Unbleached sulfite - SW, CSF = 640",
    "Unbleached, unrefined sulfite SW",
};

}  // namespace

CViscosityModel::CViscosityModel(const UnitConverter* units) : units_(units) {
  SetViscosityModel(viscosity_model::Newtonian);
  PulpType = 0;
}

void CViscosityModel::SetViscosityModel(int16_t model) {
  model_ = model;
  if (model >= 0 && model < static_cast<int16_t>(kModelConstants.size()))
    numConstants_ = kModelConstants[static_cast<std::size_t>(model)];
  PulpType = 0;
  const std::size_t n = numConstants_ > 0 ? static_cast<std::size_t>(numConstants_) : 0;
  constants_.assign(n, 0.0f);
  constantUnits_.assign(n, std::string());
}

float CViscosityModel::ViscosityConstant(int16_t Index) const {
  if (Index < 1 || static_cast<std::size_t>(Index) > constants_.size())
    throw std::out_of_range("viscosity model constant index");
  return constants_[static_cast<std::size_t>(Index) - 1];
}

void CViscosityModel::SetViscosityConstant(int16_t Index, float value) {
  if (Index < 1 || static_cast<std::size_t>(Index) > constants_.size())
    throw std::out_of_range("viscosity model constant index");
  constants_[static_cast<std::size_t>(Index) - 1] = value;
  UpdateSolverValues();
}

std::string CViscosityModel::ViscosityConstantUnits(int16_t Index) const {
  if (Index < 1 || static_cast<std::size_t>(Index) > constantUnits_.size())
    throw std::out_of_range("viscosity model unit index");
  return constantUnits_[static_cast<std::size_t>(Index) - 1];
}

void CViscosityModel::SetViscosityConstantUnits(int16_t Index, const std::string& units) {
  if (Index < 1 || static_cast<std::size_t>(Index) > constantUnits_.size())
    throw std::out_of_range("viscosity model unit index");
  constantUnits_[static_cast<std::size_t>(Index) - 1] = units;
  UpdateSolverValues();
}

void CViscosityModel::UpdateSolverValues() {
  SyBinghamSolver = 0;
  RcBinghamSolver = 0;
  KPowerLawSolver = 0;
  nPowerLawSolver = 0;
  if (!units_ || constants_.size() < 2) return;
  if (model_ == viscosity_model::PowerLaw) {
    if (IsSpecified(constantUnits_[0]))
      KPowerLawSolver = constants_[0] * units_->ViscosityToLbmPerSecFtFactor(constantUnits_[0]);
    if (constants_[1] > 0) nPowerLawSolver = constants_[1];
  } else if (model_ == viscosity_model::BinghamPlastic) {
    if (IsSpecified(constantUnits_[0]))
      RcBinghamSolver = constants_[0] * units_->ViscosityToLbmPerSecFtFactor(constantUnits_[0]);
    if (IsSpecified(constantUnits_[1])) {
      const float psia = units_->ConvertPressure(constants_[1], constantUnits_[1], "");
      SyBinghamSolver = static_cast<float>(static_cast<double>(psia) / kPsiToLbmPerFtS2Divisor);
    }
  }
}

std::string CViscosityModel::BuildData() const {
  std::string out = IntegerToText(model_);
  if (model_ == viscosity_model::Newtonian) return out;
  out += ',' + IntegerToText(PulpType);
  out += ',' + IntegerToText(numConstants_);
  for (std::size_t i = 0; i < constants_.size(); ++i) {
    out += ',' + SingleToFileText(constants_[i]);
    out += ',' + constantUnits_[i];
  }
  return out;
}

void CViscosityModel::ParseData(const std::string& DataString, int32_t& IPos) {
  int16_t status = 0;
  int16_t model = model_;
  GetNextIntegerField(DataString, IPos, SepType::Comma, model, status);
  SetViscosityModel(model);
  if (model == viscosity_model::Newtonian) return;
  GetNextIntegerField(DataString, IPos, SepType::Comma, PulpType, status);
  int16_t storedCount = 0;  // the count of the model number governs
  GetNextIntegerField(DataString, IPos, SepType::Comma, storedCount, status);
  for (int i = 1; i <= numConstants_; ++i) {
    float value = constants_[static_cast<std::size_t>(i) - 1];
    GetNextSingleField(DataString, IPos, SepType::Comma, value, status);
    SetViscosityConstant(i, value);
    std::string units = constantUnits_[static_cast<std::size_t>(i) - 1];
    GetNextField(DataString, IPos, SepType::Comma, units, status, true);
    SetViscosityConstantUnits(i, units);
  }
}

void CViscosityModel::CopyMeFrom(const CViscosityModel& OtherViscosityObj) {
  const std::string record = OtherViscosityObj.BuildData();
  int32_t pos = 1;
  ParseData(record, pos);
}

std::string CViscosityModel::BuildConfigScenarioData(int16_t ActionType, int32_t& IPos,
                                                     const std::string& ScenarioString, int32_t& ParentPos,
                                                     const std::string& ParentString, int32_t SepType,
                                                     int16_t& OverallDataSource, const std::string& ScenarioName,
                                                     DataOriginSink* origins) {
  constexpr int16_t kPipeObject = 2;
  constexpr int32_t kParentSource = 2;
  constexpr int32_t kOwnSource = 1;
  std::string result;
  int32_t dataSource = kParentSource;
  auto record = [&]() {
    if (ActionType == scenario_action::RebuildWithOrigin && origins)
      origins->SetDataOrigin(kPipeObject, kScenarioSlot, ScenarioName);
  };

  // One field of each line through the field rule; returns both texts and
  // whether this scenario's field was there.
  struct Pair {
    std::string mine, parent;
    int16_t mineStatus = 0, parentStatus = 0;
    int32_t kind = 0;
  };
  auto fieldRule = [&]() {
    Pair p;
    GetNextField(ScenarioString, IPos, SepType, p.mine, p.mineStatus, true);
    GetNextField(ParentString, ParentPos, SepType, p.parent, p.parentStatus, true);
    AppendScenarioField(ActionType, result, p.mine, p.parent, p.kind, dataSource, p.mineStatus, p.parentStatus,
                        field_mode::EmptyWhenEqual);
    return p;
  };
  auto present = [](const Pair& p) { return p.mineStatus == FieldStatus::Read && !p.mine.empty(); };

  // Model numbers.
  const Pair models = fieldRule();
  if (models.kind == kFieldKindOwn) record();
  const int16_t parentModel = TextToInteger(models.parent);
  const int16_t myModel = present(models) ? TextToInteger(models.mine) : parentModel;
  if (myModel == 0 && parentModel == 0) return result;

  if (myModel != parentModel) {
    std::string field;
    int16_t status = 0;
    if (myModel != 0) {
      GetNextField(ScenarioString, IPos, SepType, field, status, true);  // PulpType
      result += ',' + field;
      GetNextField(ScenarioString, IPos, SepType, field, status, true);  // count
      result += ',' + field;
      const int16_t count = TextToInteger(field);
      for (int i = 0; i < 2 * count; ++i) {
        GetNextField(ScenarioString, IPos, SepType, field, status, true);
        result += ',' + field;
      }
    }
    if (parentModel != 0) {
      GetNextField(ParentString, ParentPos, SepType, field, status, true);
      GetNextField(ParentString, ParentPos, SepType, field, status, true);
      const int16_t count = TextToInteger(field);
      for (int i = 0; i < 2 * count; ++i) GetNextField(ParentString, ParentPos, SepType, field, status, true);
    }
    record();
    dataSource = kOwnSource;
  } else {
    fieldRule();  // PulpType
    const Pair counts = fieldRule();
    const int16_t parentCount = TextToInteger(counts.parent);
    const int16_t myCount = present(counts) ? TextToInteger(counts.mine) : parentCount;
    AppendScenarioTableFields(ActionType, kPipeObject, kScenarioSlot, 2, result, myCount, IPos, ScenarioString,
                              parentCount, ParentPos, ParentString, SepType, dataSource, ScenarioName,
                              field_mode::EmptyWhenEqual, false, -1, origins);
  }
  if (dataSource == kOwnSource) OverallDataSource = 1;
  return result;
}

std::string CViscosityModel::GetViscText(int16_t model) const {
  const int16_t m = model == -1 ? model_ : model;
  if (m < 0 || m >= static_cast<int16_t>(kModelNames.size())) return {};
  return kModelNames[static_cast<std::size_t>(m)];
}

std::string CViscosityModel::StockTextDuffy(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(kDuffy.size())) return {};
  return kDuffy[static_cast<std::size_t>(index)];
}

std::string CViscosityModel::StockTextBH(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(kBrechtHeller.size())) return {};
  return kBrechtHeller[static_cast<std::size_t>(index)];
}

}  // namespace korvi
