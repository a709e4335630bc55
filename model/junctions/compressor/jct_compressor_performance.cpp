// The compressor or fan junction type: curves, best-efficiency flow, the
// power and efficiency chain, side densities, control flags and set points.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/not_specified.h"
#include "common/text/polynomials.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {

constexpr float kDefaultSideDensity = 0.07f;  // lbm/ft3
constexpr double kNotApplicable = -0.9e30;    // undefined value of kind 3

}  // namespace

float CJctCompressor::ConvertPressureTo(float value, const std::string& from, const std::string& to) const {
  const UnitConverter* u = Units();
  return u != nullptr ? u->ConvertPressure(value, from, to) : value;
}

float CJctCompressor::PressureRiseToPsiFactor(const std::string& unit) const {
  const UnitConverter* u = Units();
  if (u == nullptr) return 1.0f;
  const JctModelContext* ctx = Context();
  const UnitState* state = ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->UnitPrefs : nullptr;
  if (state != nullptr && !IsUnitInFamily(*state, UnitFamilyIndex::PressureDiff, unit) &&
      IsUnitInFamily(*state, UnitFamilyIndex::Pressure, unit)) {
    // A pressure unit (gauge or absolute) used for a rise: its scale only,
    // without the offset of a gauge unit.
    return u->ConvertPressure(1.0f, unit, "psia") - u->ConvertPressure(0.0f, unit, "psia");
  }
  return u->PressureDiffToPsiFactor(unit);
}

// ------------------------------------------------------------------ curves

double CJctCompressor::CurveValue(const CCompressorConfiguration& c, int16_t fitType, int16_t numConsts, int16_t column,
                                  int16_t which, double flow) const {
  if (fitType == 1) {
    double sum = 0.0;
    for (int16_t i = 0; i < numConsts; ++i) {
      const float a = which == 0   ? c.CurveFitConstant(i)
                      : which == 1 ? c.EffCurveFitConstant(i)
                                   : c.NPSHCurveFitConstant(i);
      sum += static_cast<double>(a) * std::pow(flow, i);
    }
    return sum;
  }
  if (fitType == 2) {
    JctModelContext* ctx = Context();
    if (ctx == nullptr || ctx->RawData == nullptr || IsNotSpecified(c.RawDataFileName)) return 0.0;
    const int16_t index = ctx->RawData->GetDataSetIndex(c.RawDataFileName);
    CRawDataSet* set = index > 0 ? ctx->RawData->RawDataSet(index) : nullptr;
    if (set == nullptr || set->NumDataPoints() < 2 || column > set->NumYGroups()) return 0.0;
    const float y = set->GetInterpolatedValue(static_cast<float>(flow), column, true, false);
    return y <= UndefinedValueSingle(0, true) ? 0.0 : y;
  }
  return 0.0;
}

double CJctCompressor::MassFlowOf(double flowrate, float density) const {
  const UnitConverter* u = Units();
  if (FlowType == 1) return (u != nullptr ? u->MassFlowToLbmPerSecFactor(FlowUnits) : 1.0f) * flowrate;
  return (u != nullptr ? u->VolumeFlowToCuFtPerSecFactor(FlowUnits) : 1.0f) * flowrate * density;
}

double CJctCompressor::IdealPowerAt(double massFlow) const {
  if (IdealPowerFunction) return IdealPowerFunction(massFlow);
  return IdealPower;
}

double CJctCompressor::CalcPressureRise(int16_t localConfig, double flowrate, float density) const {
  const CCompressorConfiguration* c = CompConfig(localConfig);
  if (c == nullptr) return 0.0;
  const double v = CurveValue(*c, c->CurveFitType, c->NumCurveFitConsts, 1, 0, flowrate);
  if (PressureType != 0) return v;
  // A head curve: head [ft] times density over 144 gives psi.
  if (!(density > 0.0f)) return 0.0;
  return v / (0.08333333 * 0.08333333 * density);
}

double CJctCompressor::CalcEfficiency(int16_t localConfig, double flowrate, float density) const {
  const CCompressorConfiguration* c = CompConfig(localConfig);
  if (c == nullptr) return 0.0;
  if (!c->EfficiencyDataExists(RawData())) return 100.0;
  const UnitConverter* u = Units();
  if (PowerType == 0) {
    const double v = CurveValue(*c, c->EffCurveFitType, c->NumEffCurveFitConsts, 2, 1, flowrate);
    const double factor = u != nullptr ? u->PercentToDecimalFactor(PowerUnits) : 0.01;
    return factor * v * 100.0;
  }
  if (PowerType == 1) {
    const double p =
        CalcPower(localConfig, flowrate, density) * (u != nullptr ? u->PowerToBtuPerSecFactor(PowerUnits) : 1.0f);
    const double ideal = IdealPowerAt(MassFlowOf(flowrate, density));
    if (!(ideal > 0.0)) return 0.0;
    if (!(p > 0.0)) return 100.0;
    return std::min(ideal / p * 100.0, 100.0);
  }
  return 0.0;
}

double CJctCompressor::CalcPower(int16_t localConfig, double flowrate, float density) const {
  const CCompressorConfiguration* c = CompConfig(localConfig);
  if (c == nullptr) return 0.0;
  if (flowrate < 0.0) flowrate = 0.0;
  const bool hasData = c->EfficiencyDataExists(RawData());
  if (hasData && PowerType == 1) return CurveValue(*c, c->EffCurveFitType, c->NumEffCurveFitConsts, 2, 1, flowrate);
  if (hasData && PowerType != 0) return 0.0;
  const double efficiencyPercent = hasData ? CalcEfficiency(localConfig, flowrate, density) : 100.0;
  if (!(efficiencyPercent > 0.0)) return 0.0;
  // The efficiency is a percentage: the shaft power is the ideal power over
  // the efficiency as a fraction, in Btu/s ...
  double power = IdealPowerAt(MassFlowOf(flowrate, density)) / (efficiencyPercent / 100.0);
  // ... expressed in the power unit when the second curve is a power curve.
  if (PowerType == 1) {
    const UnitConverter* u = Units();
    const float factor = u != nullptr ? u->PowerToBtuPerSecFactor(PowerUnits) : 1.0f;
    if (factor > 0.0f) power /= factor;
  }
  return power;
}

double CJctCompressor::CalcNPSHR(int16_t localConfig, double flowrate, float density, float localG) const {
  const CCompressorConfiguration* c = CompConfig(localConfig);
  if (c == nullptr) return 0.0;
  // Tabulated required suction head is the data set's third Y column.
  const double v = CurveValue(*c, c->NPSHCurveFitType, c->NumNPSHCurveFitConsts, 3, 2, flowrate);
  if (PressureType != 1) return v;
  const double weight = static_cast<double>(localG) * density * 0.0002158399718807119;
  if (!(weight > 0.0)) return 0.0;
  const UnitConverter* u = Units();
  const double psi = v * (u != nullptr ? u->PressureDiffToPsiFactor(PressureUnits) : 1.0f);
  return psi / weight;
}

// ------------------------------------------------------------------ best efficiency

void CJctCompressor::UpdateBEP(int16_t localConfig, double maxFlow, float density) {
  bepFlow_ = 0.0;
  const CCompressorConfiguration* c = CompConfig(localConfig);
  if (c == nullptr) return;
  if (IsSpecified(c->BEPUserUnits)) {
    bepFlow_ = c->BEPUser;
    // The user's flow is converted from its unit to the curve flow unit.
    const UnitConverter* u = Units();
    const JctModelContext* ctx = Context();
    const UnitState* state = ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->UnitPrefs : nullptr;
    if (u != nullptr && state != nullptr && IsSpecified(FlowUnits) && c->BEPUserUnits != FlowUnits) {
      const bool userMass = IsUnitInFamily(*state, UnitFamilyIndex::MassFlow, c->BEPUserUnits);
      const bool userVol = IsUnitInFamily(*state, UnitFamilyIndex::VolumeFlow, c->BEPUserUnits);
      double lbm = -1.0, cfs = -1.0;
      if (userMass) lbm = c->BEPUser * u->MassFlowToLbmPerSecFactor(c->BEPUserUnits);
      if (userVol) cfs = c->BEPUser * u->VolumeFlowToCuFtPerSecFactor(c->BEPUserUnits);
      if (FlowType == 1) {
        if (!userMass && userVol && density > 0.0f) lbm = cfs * density;
        const float f = u->MassFlowToLbmPerSecFactor(FlowUnits);
        if (lbm >= 0.0 && f > 0.0f) bepFlow_ = lbm / f;
      } else {
        if (!userVol && userMass && density > 0.0f) cfs = lbm / density;
        const float f = u->VolumeFlowToCuFtPerSecFactor(FlowUnits);
        if (cfs >= 0.0 && f > 0.0f) bepFlow_ = cfs / f;
      }
    }
    return;
  }
  if (!c->EfficiencyDataExists(RawData())) return;
  if (PowerType == 1 && loading_) return;

  JctModelContext* ctx = Context();
  CRawDataSet* set = nullptr;
  if (c->EffCurveFitType == 2 && ctx != nullptr && ctx->RawData != nullptr) {
    const int16_t index = ctx->RawData->GetDataSetIndex(c->RawDataFileName);
    if (index > 0) set = ctx->RawData->RawDataSet(index);
  }
  if (c->EffCurveFitType == 2 && PowerType == 0) {
    if (set != nullptr && set->NumDataPoints() > 1) bepFlow_ = set->GetIndependentAtMaxValue(2);
    return;
  }
  double qMax = maxFlow;
  if (c->EffCurveFitType == 1) {
    if (maxFlow == 0.0) {
      std::vector<float> consts;
      for (int16_t i = 0; i < c->NumCurveFitConsts; ++i) consts.push_back(c->CurveFitConstant(i));
      qMax = consts.empty() ? -1.0 : FindPolynomialRoot(consts, c->NumCurveFitConsts, 1);
      if (!(qMax > 0.0)) qMax = c->MaxGraphX > 0.0f ? c->MaxGraphX : 50.0;
    }
  } else {
    qMax = set != nullptr && set->NumDataPoints() > 1 ? set->XValue(set->NumDataPoints()) : maxFlow;
  }
  if (c->RunoutFlow > 0.0f && qMax > c->RunoutFlow) qMax = c->RunoutFlow;
  if (!(qMax > 0.0)) return;
  const float step = static_cast<float>(qMax * 0.0001);
  double best = 0.0;
  for (int i = 0; i <= 10000; ++i) {
    const double q = static_cast<double>(step) * i;
    if (q > qMax) break;
    const double e = CalcEfficiency(localConfig, q, density);
    if (e > best) {
      best = e;
      bepFlow_ = q;
    }
  }
}

// ------------------------------------------------------------------ power chain

double CJctCompressor::TableEfficiency(const CRawDataSet* table, double powerBtuPerSec) const {
  if (table == nullptr || IsNotSpecified(table->XUnits)) return kNotApplicable;
  const UnitConverter* u = Units();
  const double factor = u != nullptr ? u->GetUnitConversionFactor(UnitFamilyIndex::Power, "Btu/s", table->XUnits) : 1.0;
  const float x = static_cast<float>(powerBtuPerSec * factor);
  const float y = const_cast<CRawDataSet*>(table)->GetInterpolatedValue(x, 1, false, false);
  if (y <= UndefinedValueSingle(0, true)) return y;
  return y / 100.0;
}

double CJctCompressor::CalcMotorEfficiency(double powerBtuPerSec) const {
  return TableEfficiency(motorEff_.get(), powerBtuPerSec);
}

double CJctCompressor::CalcVFDEfficiency(double powerBtuPerSec) const {
  return TableEfficiency(vfdEff_.get(), powerBtuPerSec);
}

double CJctCompressor::GetPowerEffValueAt(int32_t calcLocation) const {
  namespace out = CompressorOutput;
  const double ideal = IdealPowerFunction ? IdealPowerFunction(CompressorFlowSolver) : IdealPower;
  if (calcLocation == out::IdealPower) return ideal;
  double etaC = compressorType_ != 0 ? nominalEfficiencyDecimal_ : EfficiencyDecimal;
  if (calcLocation == out::CompressorEfficiency) return etaC > 0.0 ? etaC : kNotApplicable;
  if (!(etaC > 0.0)) etaC = 1.0;
  const double shaft = compressorType_ == 0 && PowerType == 1 ? static_cast<double>(PowerBtups) : ideal / etaC;
  if (calcLocation == out::ShaftPower) return shaft;
  double etaM = CalcMotorEfficiency(shaft);
  if (calcLocation == out::MotorEfficiency) return etaM;
  if (!(etaM > 0.0)) etaM = 1.0;
  const double motorInput = shaft / etaM;
  if (calcLocation == out::MotorInputPower) return motorInput;
  double etaV = CalcVFDEfficiency(motorInput);
  if (calcLocation == out::VFDEfficiency) return etaV;
  if (!(etaV > 0.0)) etaV = 1.0;
  if (calcLocation == out::OverallPower) return motorInput / etaV;
  if (calcLocation == out::OverallEfficiency) return etaC * etaM * etaV;
  return kNotApplicable;
}

void CJctCompressor::AddMotorEff(float power, float efficiency) {
  if (!motorEff_) motorEff_ = NewEffTable();
  motorEff_->AddXYData(power, efficiency, 1, -2);
}

void CJctCompressor::AddVFDEff(float power, float efficiency) {
  if (!vfdEff_) vfdEff_ = NewEffTable();
  vfdEff_->AddXYData(power, efficiency, 1, -2);
}

void CJctCompressor::ClearAllMotorAndVFDEffData(bool terminateObject) {
  if (terminateObject) {
    motorEff_.reset();
    vfdEff_.reset();
    return;
  }
  motorEff_ = NewEffTable();
  vfdEff_ = NewEffTable();
}

// ------------------------------------------------------------------ densities

float CJctCompressor::getDensity(int16_t location) const {
  auto side = [this](int16_t connection, int16_t pipeEnd) -> float {
    const CJctCommon* owner = Owner();
    const JctModelContext* ctx = Context();
    if (owner == nullptr || owner->NumberOfPipes() == 0) return kDefaultSideDensity;
    if (ctx == nullptr || ctx->Pipe == nullptr || ctx->Pipe->Pipes == nullptr) return kDefaultSideDensity;
    if (connection > owner->NumberOfPipes()) return kDefaultSideDensity;
    const int16_t number = static_cast<int16_t>(std::abs(owner->PipeNumber(connection)));
    const int16_t index = number != 0 ? ctx->Pipe->Pipes->GetPipeIndexFromNumber(number) : int16_t{0};
    const CPipe* pipe = index > 0 ? ctx->Pipe->Pipes->Pipe(index) : nullptr;
    if (pipe == nullptr) return kDefaultSideDensity;
    const double rho = pipe->OutputRhoStatic(pipeEnd);
    return rho > 0.0 ? static_cast<float>(rho) : kDefaultSideDensity;
  };
  switch (location) {
    case 0: return (side(1, 2) + side(2, 1)) * 0.5f;
    case 1: return side(1, 2);
    case 2: return side(2, 1);
    default: return 0.0f;
  }
}

double CJctCompressor::OutputRhoStatic(int16_t location) const {
  const CJctCommon* owner = Owner();
  const JctModelContext* ctx = Context();
  if (owner == nullptr || owner->NumberOfPipes() == 0 || ctx == nullptr || ctx->Pipe == nullptr ||
      ctx->Pipe->Pipes == nullptr)
    return 0.0;
  const bool discharge = location == 2 && owner->NumberOfPipes() == 2;
  const int16_t number = static_cast<int16_t>(std::abs(owner->PipeNumber(discharge ? 2 : 1)));
  const int16_t index = number != 0 ? ctx->Pipe->Pipes->GetPipeIndexFromNumber(number) : int16_t{0};
  const CPipe* pipe = index > 0 ? ctx->Pipe->Pipes->Pipe(index) : nullptr;
  if (pipe == nullptr) return 0.0;
  return pipe->OutputRhoStatic(discharge ? 1 : 2);
}

// ------------------------------------------------------------------ control

void CJctCompressor::SetControlType(int16_t value) {
  controlType_ = value;
  UpdateControlFlags();
}

void CJctCompressor::SetControlIfExceeded(int16_t value) {
  controlIfExceeded_ = value;
  UpdateControlFlags();
}

void CJctCompressor::UpdateControlFlags() {
  if (loading_) return;
  switch (controlType_) {
    case 0:
      controlFlow_ = controlDischarge_ = controlSuction_ = false;
      controlling_ = false;
      break;
    case 1:
    case 2:
      controlFlow_ = true;
      controlDischarge_ = controlSuction_ = false;
      controlling_ = true;
      break;
    case 3:
    case 4:
      controlDischarge_ = true;
      controlFlow_ = controlSuction_ = false;
      if (controlIfExceeded_ == 0) controlling_ = true;
      break;
    case 5:
    case 6:
      controlSuction_ = true;
      controlFlow_ = controlDischarge_ = false;
      if (controlIfExceeded_ == 0) controlling_ = true;
      break;
    default: break;
  }
  UpdateDensityDependentValues();
}

namespace {
bool OwnerRunsThrough(const CJctType& type) {
  const CJctCommon* owner = type.Owner();
  return owner != nullptr && owner->SpecialCondition() == 2;
}
}  // namespace

bool CJctCompressor::IsControlDischargePressureCompressor() const {
  return OwnerRunsThrough(*this) ? false : controlDischarge_;
}

bool CJctCompressor::IsControlSuctionPressureCompressor() const {
  return OwnerRunsThrough(*this) ? false : controlSuction_;
}

bool CJctCompressor::IsCompressorControlling() const { return OwnerRunsThrough(*this) ? false : controlling_; }

void CJctCompressor::UpdateDensityDependentValues() {
  controlPressure_ = 0.0f;
  controlFlow_lbm_ = 0.0f;
  controlFlowVol_ = 0.0f;
  if (controlType_ == 0 || ParentJctIndex <= 0 || IsNotSpecified(ControlUnits)) return;
  const float rho = getDensity(0);
  const UnitConverter* u = Units();
  if (controlType_ == 4 || controlType_ == 6) controlPressure_ = ConvertPressureTo(ControlValue, ControlUnits, "psia");
  if (controlType_ == 1) {
    if (!(rho > 0.0f)) return;
    const float f = u != nullptr ? u->VolumeFlowToCuFtPerSecFactor(ControlUnits) : 1.0f;
    controlFlow_lbm_ = f * ControlValue * rho * NumberParallelPumps();
    controlFlowVol_ = f * ControlValue * NumberParallelPumps();
  }
  if (controlType_ == 2)
    controlFlow_lbm_ =
        ControlValue * (u != nullptr ? u->MassFlowToLbmPerSecFactor(ControlUnits) : 1.0f) * NumberParallelPumps();
  if (rho > 0.0f) UpdateBEP(CurrentConfig, 0.0, rho);
}

float CJctCompressor::CompressorControlPressure(float dynPressure) const {
  return ControlPressureStagnation != 0 ? controlPressure_ + dynPressure : controlPressure_;
}

// ------------------------------------------------------------------ design flow and nominal efficiency

void CJctCompressor::SetDesignFlowHead(float value) {
  designFlowHead_ = value;
  UpdateDesignFlowVol();
}

void CJctCompressor::SetDesignFlowHeadUnits(const std::string& units) {
  designFlowHeadUnits_ = units;
  UpdateDesignFlowVol();
}

void CJctCompressor::UpdateDesignFlowVol() {
  designFlowVolUser_ = 0.0f;
  const JctModelContext* ctx = Context();
  const UnitState* state = ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->UnitPrefs : nullptr;
  const UnitConverter* u = Units();
  if (IsSpecified(designFlowHeadUnits_) && state != nullptr && u != nullptr &&
      IsUnitInFamily(*state, UnitFamilyIndex::VolumeFlow, designFlowHeadUnits_))
    designFlowVolUser_ = designFlowHead_ * u->VolumeFlowToCuFtPerSecFactor(designFlowHeadUnits_);
  designFlowVolSolver_ = designFlowVolUser_;
}

float CJctCompressor::CompressorDesignFlowVol(int32_t dataType) const {
  if (dataType == 0 || dataType == 2) return designFlowVolUser_;
  if (dataType == 1 || dataType == 3) return designFlowVolSolver_;
  return 0.0f;
}

void CJctCompressor::CompressorDesignFlowVolSet(double value, int32_t dataType) {
  if (dataType == 0)
    designFlowVolUser_ = static_cast<float>(value);
  else if (dataType == 1)
    designFlowVolSolver_ = static_cast<float>(value);
}

void CJctCompressor::SetNominalEfficiency(float value) {
  nominalEfficiency_ = value;
  UpdateNominalEfficiencyDecimal();
}

void CJctCompressor::SetNominalEfficiencyUnits(const std::string& units) {
  nominalEfficiencyUnits_ = units;
  UpdateNominalEfficiencyDecimal();
}

void CJctCompressor::UpdateNominalEfficiencyDecimal() {
  if (IsNotSpecified(nominalEfficiencyUnits_)) return;
  const UnitConverter* u = Units();
  float factor = 1.0f;
  if (u != nullptr)
    factor = u->PercentToDecimalFactor(nominalEfficiencyUnits_);
  else if (nominalEfficiencyUnits_ == "Percent")
    factor = 0.01f;
  nominalEfficiencyDecimal_ = factor * nominalEfficiency_;
}

// ------------------------------------------------------------------ configuration order

void CJctCompressor::SortConfigsByImpeller() {
  const int16_t n = NumConfigs();
  if (n < 2 || CurrentConfig == 0) return;
  const CCompressorConfiguration* current = CompConfig(CurrentConfig);
  const float currentRpm = current != nullptr ? current->RPM : 0.0f;
  const float currentDia = current != nullptr ? current->ImpellerDia : 0.0f;
  const UnitConverter* u = Units();
  std::vector<float> keys;
  std::vector<size_t> order;
  for (int16_t i = 0; i < n; ++i) {
    const CCompressorConfiguration& c = *configs_[static_cast<size_t>(i)];
    float key = c.ImpellerDia;
    if (IsSpecified(c.ImpellerDiaUnits) && u != nullptr) key *= u->LengthToFeetFactor(c.ImpellerDiaUnits);
    keys.push_back(key);
    order.push_back(static_cast<size_t>(i));
  }
  auto passes = [&](auto before) {
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (size_t i = 0; i + 1 < order.size(); ++i)
        if (before(i + 1, i)) {
          std::swap(order[i], order[i + 1]);
          std::swap(keys[i], keys[i + 1]);
          swapped = true;
        }
    }
  };
  passes([&](size_t a, size_t b) { return keys[a] < keys[b]; });
  passes([&](size_t a, size_t b) { return configs_[order[b]]->RPM > configs_[order[a]]->RPM; });
  std::vector<std::shared_ptr<CCompressorConfiguration>> sorted;
  for (size_t i : order) sorted.push_back(configs_[i]);
  const int16_t keepCurrent = CurrentConfig;
  ClearConfigs();
  configs_ = std::move(sorted);
  CurrentConfig = keepCurrent;
  for (auto& c : configs_) RegisterRawData(*c);
  for (int16_t i = 1; i <= n; ++i) {
    const CCompressorConfiguration* c = CompConfig(i);
    if (c->ImpellerDia == currentDia && c->RPM == currentRpm) {
      CurrentConfig = i;
      break;
    }
  }
}

// ------------------------------------------------------------------ solver fields

void CJctCompressor::InitializeSolverVariables(bool forceUpdate) {
  (void)forceUpdate;
  if (loading_ || ParentJctIndex == 0) return;
  SpeedSolver = Speed < 0.0f ? 1.0f : Speed;
  ImpellerRatioSolver = 1.0f;
  ImpellerSizeSolver = -1.0f;
  CompressorFlowSolver = HeadRiseSolver = PressureRiseSolver = 0.0;
  const UnitConverter* u = Units();
  const std::string& unit = designFlowHeadUnits_;
  const bool unitOk = IsSpecified(unit);
  switch (compressorType_) {
    case 0:
      if (controlType_ == 0)
        ControlValueSolver = 0.0f;
      else if (controlType_ == 1 || controlType_ == 2)
        ControlValueSolver = controlFlow_lbm_;
      else
        ControlValueSolver = CompressorControlPressure(0.0f);
      break;
    case 1: {
      const float rho = getDensity(0);
      if (unitOk && rho > 0.0f)
        CompressorFlowSolver = static_cast<double>(rho) *
                               (u != nullptr ? u->VolumeFlowToCuFtPerSecFactor(unit) : 1.0f) * designFlowHead_ *
                               NumberParallelPumps();
      break;
    }
    case 2:
      if (unitOk)
        CompressorFlowSolver = static_cast<double>(u != nullptr ? u->MassFlowToLbmPerSecFactor(unit) : 1.0f) *
                               designFlowHead_ * NumberParallelPumps();
      break;
    case 3:
      if (unitOk && getDensity(0) > 0.0f)
        HeadRiseSolver = static_cast<double>(u != nullptr ? u->LengthToFeetFactor(unit) : 1.0f) * designFlowHead_ *
                         NumberSeriesPumps();
      break;
    case 4:
      if (unitOk)
        PressureRiseSolver = static_cast<double>(PressureRiseToPsiFactor(unit)) * designFlowHead_ * NumberSeriesPumps();
      break;
    default: break;
  }
  if (IsSpecified(nominalEfficiencyUnits_)) {
    const float factor = u != nullptr ? u->PercentToDecimalFactor(nominalEfficiencyUnits_)
                                      : (nominalEfficiencyUnits_ == "Percent" ? 0.01f : 1.0f);
    nominalEfficiencyDecimal_ = factor * nominalEfficiency_;
  } else {
    nominalEfficiencyDecimal_ = static_cast<float>(kNotApplicable);
  }
}

}  // namespace korvi
