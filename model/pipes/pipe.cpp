#include "model/pipes/pipe.h"

#include <utility>

#include "common/text/field_encoding.h"
#include "fluids/viscosity_model.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

std::string PipeModelContext::PreferredUnit(int family) const {
  if (!UnitPrefs || family < 0 || family >= UnitFamilyIndex::Count) return {};
  return UnitPrefs->PreferredUnits[static_cast<size_t>(family)];
}

CPipe::CPipe(PipeModelContext* context) : ctx_(context) {
  const UnitConverter* units = ctx_ ? ctx_->Units : nullptr;
  const PipePreferences prefs = ctx_ ? ctx_->Prefs : PipePreferences{};
  SetName("Pipe");
  lengthUnits_ = "None";
  elevationUnits_ = "None";
  ResizeVertices(0);
  SetNonCylinderDimension1Units("None");
  SetNonCylinderDimension2Units("None");
  SetRoughnessDB("None");
  SetRoughnessType(prefs.DefaultFrictionModel);
  SetRoughnessUnits("None");
  if (ctx_ && ctx_->NewFittingsList) addLoss_ = ctx_->NewFittingsList();
  SetPipeLossString("");
  DesignFactor = prefs.DesignFactor;
  DesignFactorLosses = prefs.DesignFactorLosses;
  DesignFactorHeatTransfer = prefs.DesignFactorHeatTransfer;
  viscosity_ = std::make_unique<CViscosityModel>(units);
  SetSpecialCondition(0);
  ShowNameNum = prefs.ShowNameNum;
  SetVRDisplayDefaults();
  SetHeatTransferModel(0);
  SetU(0.0f);
  SetU_Units("None");
  SetAmbientTemperature(0.0f);
  SetAmbientTemperatureUnits("None");
  isothermalCache_ = -1.0f;
  WSLabelFontName = prefs.LabelFontName;
  WSLabelFontSize = prefs.LabelFontSize;
  WSLabelFontBold = prefs.LabelFontBold;
  WSLabelFontItalic = prefs.LabelFontItalic;
  WSLabelColor = prefs.PipeLabelColor;
  SetPipeSizeRangeName("None");
  ClearConstraints();
  for (int i = 1; i <= 6; ++i) {
    layers_[i] = std::make_unique<CHTResistance>(units);
    layers_[i]->ResistanceType = i;
    layers_[i]->Conductivity = -1.0f;
  }
  wallHT_ = std::make_unique<CPipeWallHT>();
  ambientConvectionCoef_ = -1.0f;
  internalConvectionCoef_ = -1.0f;
  SetThicknessUnits("None");
  AddCostDB("%ALL%");
  costMultUnits_ = ctx_ ? ctx_->PreferredUnit(UnitFamilyIndex::Percent) : std::string();
  const float multValue = costMultUnits_ == "Percent" ? 100.0f : 1.0f;
  costMults_ = {{1, multValue}, {2, multValue}, {3, multValue}, {0, multValue}};
  ServiceUnits = ctx_ ? ctx_->PreferredUnit(UnitFamilyIndex::TimeLong) : std::string();
}

CPipe::~CPipe() = default;

float CPipe::LengthFactor(const std::string& units) const {
  return ctx_ && ctx_->Units ? ctx_->Units->LengthToFeetFactor(units) : 1.0f;
}

void CPipe::FlagRedraw() {
  if (ctx_) ctx_->WorkspaceRedrawPending = true;
}

void CPipe::SetSpecialCondition(int16_t value) {
  specialCondition_ = value;
  SpecialConditionSolver = value;
}

bool CPipe::SpecialSymbolsExist() const { return PipeIndex > 0 && (specialCondition_ > 0 || IsGSCGoal); }

void CPipe::SetName(const std::string& name) {
  std::string clean = BlankOutCommasAndLineBreaks(name);
  if (clean == name_) return;
  name_ = std::move(clean);
  FlagRedraw();
}

std::string CPipe::GetErrorArray(int16_t index) const {
  if (index < 1 || index > GetNumErrorArray()) return {};
  return errorList_[static_cast<size_t>(index - 1)];
}

std::string CPipe::GetErrorString() {
  std::string text = std::move(lastError_);
  lastError_.clear();
  return text;
}

namespace {

// Data-origin entry of each record field (0: none).
int16_t OriginEntryOfSlot(int16_t slot, int16_t& second, int16_t& third) {
  second = third = 0;
  if (slot >= 3 && slot <= 7) return 7;
  if (slot >= 22 && slot <= 25) return 11;
  if (slot >= 35 && slot <= 37) return 28;
  switch (slot) {
    case 2: return 1;
    case 50: return 3;
    case 28: return 4;
    case 29: return 5;
    case 30: return 6;
    case 27: return 8;
    case 16: case 17: return 9;
    case 103: return 12;
    case 31: case 32: return 13;
    case 38: case 39: return 14;
    case 40: case 41: return 15;
    case 42: case 43: return 16;
    case 44: case 45: return 17;
    case 46: case 47: return 18;
    case 48: case 49: return 19;
    case 67: case 68: return 21;
    case 69: return 22;
    case 72: return 24;
    case 66: return 25;
    case 70: case 71: return 26;
    case 84: return 30;
    case 85: return 31;
    case 87: case 88: return 32;
    case 86: return 33;
    case 14: case 15: return 40;
    case 77: return 51;
    case 73: case 74: return 52;
    case 33: return 53;
    case 34: return 54;
    case 18: case 19: second = 57; third = 59; return 55;
    case 20: case 21: second = 58; return 56;
    case 26: return 60;
    case 89: case 100: case 101: return 69;
    case 93: case 94: return 70;
    case 90: return 71;
    case 91: return 72;
    case 92: return 73;
    case 75: case 76: return 98;
    case 102: return 104;
    default: return 0;
  }
}

}  // namespace

void CPipe::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t second = 0, third = 0;
  const int16_t entry = OriginEntryOfSlot(slotNumber, second, third);
  if (entry == 0) return;
  dataOrigin_[static_cast<size_t>(entry)] = scenarioName;
  if (second) dataOrigin_[static_cast<size_t>(second)] = scenarioName;
  if (third) dataOrigin_[static_cast<size_t>(third)] = scenarioName;
}

const std::string& CPipe::DataOrigin(int16_t entry) const {
  static const std::string empty;
  if (entry < 0 || entry > 105) return empty;
  return dataOrigin_[static_cast<size_t>(entry)];
}

}  // namespace korvi
