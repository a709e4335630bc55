// The valve junction type.

#include "model/junctions/valves/jct_valve.h"

#include <algorithm>
#include <cmath>

#include "common/controls/edit_grid_rows.h"
#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/support/sentinels.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/fittings/add_loss.h"
#include "model/fittings/add_loss_mgr.h"
#include "model/fittings/handbook_losses.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_name_tables.h"
#include "platform/grid.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_lists.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 3;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = true;
  d.SupportsSpecialCondition = true;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = true;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 31;
  return d;
}

constexpr double kN2 = 890.0;   // IEC 60534-2-1, d in inches, Cv
constexpr double kN5 = 1000.0;  // IEC 60534-2-1, d in inches, Cv
constexpr const char* kCrLf = "\r\n";

}  // namespace

CJctValve::CJctValve() : CJctType(JctTypeNum::Valve, TypeDescriptor()) {}

CJctValve::~CJctValve() = default;

const CAddLossMgr* CJctValve::Library() const {
  const JctModelContext* ctx = Context();
  return ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->FittingLossLibrary : nullptr;
}

std::string CJctValve::LossModelName(int16_t lossType) {
  switch (lossType) {
    case 0: return "Cv Constant";
    case 1: return "K Constant";
    case 2: return "K Variable";
    case 3: return "Resistance Curve";
    default: return {};
  }
}

int32_t CJctValve::ConvertOldAddLossID(int32_t oldID) {
  if (oldID < 141) return 0;
  if (oldID <= 143) return oldID + 199860;
  if (oldID <= 152) return 200003;
  if (oldID <= 162) return oldID + 199860;
  if (oldID <= 182) return oldID + 200838;
  if (oldID <= 185) return 202001;
  if (oldID <= 231) return oldID + 201818;
  if (oldID <= 245) return oldID + 202769;
  if (oldID <= 296) return oldID + 203755;
  if (oldID <= 300) return oldID + 204704;
  if (oldID <= 309) return 205004;
  if (oldID <= 315) return 205014;
  if (oldID <= 335) return oldID + 204704;
  if (oldID == 336) return 206001;
  if (oldID <= 354) return oldID + 206664;
  if (oldID <= 356) return oldID + 207646;
  return 0;
}

// ------------------------------------------------------------------ creation

void CJctValve::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  area_.SetSuspended(false);
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  const JctModelContext* ctx = Context();
  const int16_t pressureKind = ctx != nullptr ? ctx->Prefs.PreferredPressureType : int16_t{1};
  SetExitType(false);
  lossType_ = 1;
  PressureType = pressureKind;
  PressureUnits = "None";
  FlowType = ctx != nullptr ? ctx->Prefs.PreferredFlowType : int16_t{1};
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  NumCurveFitConsts = kMaxCurveConstants;
  curve_.fill(0.0f);
  BackPressureType = pressureKind;
  BackPressure = 0.0f;
  BackPressureUnits = "None";
  BackTemperature = 0.0f;
  BackTemperatureUnits = "None";
  userLossValue_ = 0.0f;
  area_.Initialize();
  SpecialLossType = 0;
  valveSource_ = 1;
  AddLossID = 0;
  AddLossIndex = 0;
  SetIDUnits("None");
  FD = 0.0f;
  FL = 0.0f;
  SetID(0.0f);
  SetXTUser(0.0f);
  area_.SetLossMultiplierValue(1.0f);
  area_.SetCdAMultiplier(1.0f);
  ClearAllOpenPctData(true);
  ClearAllOpenPctData(false);
  constraints_.ClearConstraints();
  transient_.Initialize();
  SetTransientSpecialCondition(0);
}

// ------------------------------------------------------------------ loss model

float CJctValve::LossValue(int16_t diaChangeType) const {
  if (diaChangeType == 0 || diaChangeType == 2) return userLossValue_;
  if (diaChangeType == 1 || diaChangeType == 3) return solverLossValue_;
  return 0.0f;
}

void CJctValve::SetLossValueUser(float value) {
  userLossValue_ = value;
  solverLossValue_ = value;
  int32_t kind = 0;
  UpdateLossFactor(kind);
}

void CJctValve::SetSolverLossValue(double newValue) {
  if (lossType_ == 0 || (lossType_ == 1 && valveSource_ == 1)) solverLossValue_ = static_cast<float>(newValue);
}

float CJctValve::XT(int32_t diaChangeType) const {
  if (diaChangeType == 0 || diaChangeType == 2) return xtUser_;
  if (diaChangeType == 1 || diaChangeType == 3) return solverXT_;
  return 0.0f;
}

void CJctValve::SetXTUser(float value) {
  xtUser_ = value;
  solverXT_ = value;
}

void CJctValve::SetID(float value) {
  id_ = value;
  SetIDUnits(idUnits_);
}

void CJctValve::SetIDUnits(const std::string& units) {
  idUnits_ = units;
  const UnitConverter* conv = JctUnits(*this);
  if (IsSpecified(idUnits_) && conv != nullptr) {
    IDSolver = id_ * conv->LengthToFeetFactor(idUnits_);
    int32_t kind = 0;
    UpdateLossFactor(kind);
  } else {
    IDSolver = 0.0f;
  }
}

void CJctValve::SetOpenPctSolver(float value) {
  openPctSolver_ = value;
  if (lossType_ != 6 || openPct_ == nullptr) return;
  solverLossValue_ = openPct_->GetInterpolatedValue(value, 1, true, false);
  solverXT_ = openPct_->GetInterpolatedValue(value, 3, true, false);
  int32_t kind = 1;
  UpdateLossFactor(kind);
}

float CJctValve::CurveFitConstant(int16_t index) const {
  if (index < 0 || index >= std::min<int16_t>(NumCurveFitConsts, kMaxCurveConstants)) return 0.0f;
  return curve_[static_cast<size_t>(index)];
}

void CJctValve::SetCurveFitConstant(int16_t index, float value) {
  if (index < 0 || index >= std::min<int16_t>(NumCurveFitConsts, kMaxCurveConstants)) return;
  curve_[static_cast<size_t>(index)] = value;
}

void CJctValve::UpdateLossFactor(int32_t& diaChangeType) {
  fpSumK_ = 0.0f;
  FP = 1.0f;
  if (!(area_.BaseAreaSqFt() > 0.0f)) return;
  float* target = nullptr;
  if (diaChangeType == 0 || diaChangeType == 2) target = &userLossValue_;
  if (diaChangeType == 1 || diaChangeType == 3) target = &solverLossValue_;
  const float ratio = area_.BaseAreaRatio();
  float d = 0.0f;
  if (valveSource_ != 0) {
    d = area_.LookupDiameterFt(ratio);
    area_.SetLossMultiplierValue(area_.MultiplierOrOne(1, d));
  } else {
    // A handbook valve is a fitting of the base diameter; its library K
    // already refers to the base area.
    d = std::sqrt(4.0f * area_.BaseAreaSqFt() / kJctPi);
    const CAddLossMgr* library = Library();
    if (library != nullptr) {
      AddLossIndex = library->ResolveIndex(AddLossIndex, AddLossID);
      if (AddLossIndex > 0 && target != nullptr)
        *target = static_cast<float>(CalcHandbookValveK(*library, AddLossIndex, d, 1.0));
    }
  }
  area_.SetCdAMultiplier(area_.MultiplierOrOne(3, d));
  if (CJctCommon* owner = Owner())
    owner->CdASolverSet(static_cast<double>(area_.RestrictedAreaSqFt) * static_cast<double>(area_.CdAMultiplier()));
  area_.SetFLMultiplier(area_.MultiplierOrOne(5, d));
  area_.SetIDMultiplier(area_.MultiplierOrOne(7, d));
  if (lossType_ != 0 && lossType_ != 6) return;
  xtSolver_ = solverXT_ * area_.CdAMultiplier();
  XtpSolver = solverXT_;
  if (!(IDSolver > 0.0f)) return;

  // Diameters of the pipes on the valve's inlet (D1) and outlet (D2) side.
  double d1 = IDSolver;
  double d2 = IDSolver;
  const CJctCommon* owner = Owner();
  const int16_t pipes = owner != nullptr ? owner->NumberOfPipes() : int16_t{0};
  const CPipe* p1 = JctConnectedPipe(*this, 1);
  const CPipe* p2 = JctConnectedPipe(*this, 2);
  if (pipes == 2 && !exitType_ && (p1 != nullptr || p2 != nullptr)) {
    const CPipe* u = (p1 != nullptr && p1->OutputFlowPipe >= 0.0) || p2 == nullptr ? p1 : p2;
    const CPipe* o = u == p1 ? p2 : p1;
    if (u != nullptr && u->OutputFlowPipe >= 0.0) {
      d1 = u->IDFeet(3);
      if (o != nullptr) d2 = o->IDFeet(3);
    } else if (u != nullptr) {
      d2 = u->IDFeet(3);
      if (o != nullptr) d1 = o->IDFeet(3);
    }
  } else if (exitType_ && pipes == 1 && p1 != nullptr) {
    if (p1->OutputFlowPipe >= 0.0) d1 = p1->IDFeet(3);
    else d2 = p1->IDFeet(3);
  }
  const double dv = IDSolver;
  double k1 = 0.5, kb1 = 1.0, k2 = 1.0, kb2 = 1.0;
  if (d1 > 0.0) {
    const double r2 = (dv / d1) * (dv / d1);
    k1 = 0.5 * (1.0 - r2) * (1.0 - r2);
    kb1 = 1.0 - r2 * r2;
  }
  if (d2 > 0.0) {
    const double r2 = (dv / d2) * (dv / d2);
    k2 = (1.0 - r2) * (1.0 - r2);
    kb2 = 1.0 - r2 * r2;
  }
  k1 = std::max(k1, 0.0);
  kb1 = std::max(kb1, 0.0);
  k2 = std::max(k2, 0.0);
  kb2 = std::max(kb2, 0.0);
  FP = 1.0f;
  fpSumK_ = static_cast<float>(k1 + k2 + kb1 - kb2);
  if (!(fpSumK_ > 0.0f)) return;
  const double c = static_cast<double>(area_.LossMultiplierValue()) * userLossValue_;
  const double dIn = IDSolver / 0.08333333;
  const double t = (c / (dIn * dIn)) * (c / (dIn * dIn));
  FP = static_cast<float>(1.0 / std::sqrt(1.0 + t * fpSumK_ / kN2));
  const double fp = FP;
  XtpSolver = static_cast<float>((xtSolver_ / (fp * fp)) / (1.0 + t * (k1 + kb1) * xtSolver_ / kN5));
}

// ------------------------------------------------------------------ open percentage

void CJctValve::AddOpenPct(float pct, float cv, float area, float xt) {
  if (openPct_ == nullptr) ClearAllOpenPctData(false);
  const int16_t point = openPct_->AddXYData(pct, cv, 1, CRawDataSet::kSortedInsert);
  if (point < 1) return;
  openPct_->AddXYData(pct, area, 2, point);
  openPct_->AddXYData(pct, xt, 3, point);
}

void CJctValve::ClearAllOpenPctData(bool terminateObject) {
  if (terminateObject) {
    openPct_.reset();
    return;
  }
  if (openPct_ == nullptr) openPct_ = std::make_unique<CRawDataSet>();
  openPct_->ClearAllXYData();
  openPct_->ResetNumYGroups(3);
  openPct_->XUnits = "None";
  for (int16_t c = 1; c <= 3; ++c) openPct_->SetYUnits(c, "None");
}

float CJctValve::InverseLookup(float localCV, int16_t column) const {
  const float na = UndefinedValueSingle(UndefinedKind::NotApplicable);
  if (openPct_ == nullptr || openPct_->NumValidYDataPoints(1) < 2) return na;
  const float bound = UndefinedValueSingle(UndefinedKind::NoValue, true);
  if (localCV < bound) return na;
  std::vector<float> cv;
  std::vector<float> out;
  for (int16_t p = 1; p <= openPct_->NumDataPoints(); ++p) {
    const float c = openPct_->YValue(p, 1);
    const float v = column == 0 ? openPct_->XValue(p) : openPct_->YValue(p, column);
    if (c > bound && v > bound) {
      cv.push_back(c);
      out.push_back(v);
    }
  }
  const size_t n = cv.size();
  if (n < 2) return na;
  if (AreValuesClose(localCV, cv[0], 0.99999)) return out[0];
  if (AreValuesClose(localCV, cv[n - 1], 0.99999)) return out[n - 1];
  size_t lo = 0;
  size_t hi = 0;
  if (localCV < cv[0]) {
    lo = 0;
    hi = 1;
  } else if (localCV > cv[n - 1]) {
    lo = n - 2;
    hi = n - 1;
  } else {
    bool found = false;
    for (size_t k = 1; k < n; ++k) {
      if (cv[k] > localCV) {
        lo = k - 1;
        hi = k;
        found = true;
        break;
      }
    }
    if (!found) return na;
  }
  // A flat segment has no single answer: not applicable, never a made-up 0.
  if (cv[hi] == cv[lo]) return na;
  return static_cast<float>(out[lo] + (static_cast<double>(localCV) - cv[lo]) * (out[hi] - out[lo]) /
                                          (static_cast<double>(cv[hi]) - cv[lo]));
}

float CJctValve::GetOpenPctFromCV(float localCV) const { return InverseLookup(localCV, 0); }

float CJctValve::GetAreaFromCV(float localCV) const { return InverseLookup(localCV, 2); }

// ------------------------------------------------------------------ multipliers, constraints

void CJctValve::ClearAllLossMultipliers(bool terminateObject) {
  area_.ClearAllLossMultipliers(terminateObject);
  area_.SetCdAMultiplier(1.0f);
}

void CJctValve::CopyOptimizationData(const CJctType& other) {
  const auto* valve = dynamic_cast<const CJctValve*>(&other);
  if (valve == nullptr) {
    CJctType::CopyOptimizationData(other);
    return;
  }
  if (valve == this) return;
  constraints_.ClearConstraints();
  SetOptimizeFlag(valve->OptimizeFlag());
  for (int16_t i = 1; i <= valve->constraints_.NumConstraints(); ++i)
    constraints_.AddConstraint(valve->constraints_.ConstraintName(i));
}

// ------------------------------------------------------------------ record

std::string CJctValve::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Bool(exitType_);
  w.Int(lossType_);
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  // The count written is the number of constants that follow it.
  const int16_t constants = std::clamp<int16_t>(NumCurveFitConsts, 0, kMaxCurveConstants);
  w.Int(constants);
  for (int16_t i = 0; i < constants; ++i) w.Single(curve_[static_cast<size_t>(i)]);
  w.Int(BackPressureType);
  w.Single(BackPressure);
  w.Text(BackPressureUnits);
  w.Single(BackTemperature);
  w.Text(BackTemperatureUnits);
  w.Single(area_.RestrictedArea());
  w.Text(area_.RestrictedAreaUnits());
  w.Single(userLossValue_);
  w.Int(area_.BaseAreaType());
  w.Single(area_.BaseAreaValue());
  w.Text(area_.BaseAreaUnits());
  w.Int(SpecialLossType);
  w.Int(valveSource_);
  w.Int(AddLossID);
  const CRawDataSet* multipliers = area_.LossMultipliers();
  w.Raw(multipliers != nullptr ? multipliers->BuildDataSetData(true) : CRawDataSet().BuildDataSetData(true));
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    constraints_.Write(w);
    w.Encoded(JctCostDBDesc);
    transient_.WriteSettings(w, TransientSpecialCondition());
    transient_.WriteTables(w);
  }
  w.Raw("");
  w.Single(PctOpen);
  w.Raw(openPct_ != nullptr ? openPct_->BuildDataSetData(true) : CRawDataSet().BuildDataSetData(true));
  w.Single(FD);
  w.Single(FL);
  w.Single(id_);
  w.Text(idUnits_);
  w.Single(xtUser_);
  return w.Take();
}

void CJctValve::ConvertHeadCurve() {
  const JctModelContext* ctx = Context();
  const UnitState* state = ctx != nullptr && ctx->Pipe != nullptr ? ctx->Pipe->UnitPrefs : nullptr;
  const UnitConverter* conv = JctUnits(*this);
  if (state != nullptr && (IsUnitInFamily(*state, UnitFamilyIndex::PressureDiff, PressureUnits) ||
                           IsUnitInFamily(*state, UnitFamilyIndex::Pressure, PressureUnits))) {
    // Already a pressure unit: only the kind was wrong.
    PressureType = 1;
    return;
  }
  const float density = ctx != nullptr ? ctx->ReferenceDensityLbmPerCuFt : 0.0f;
  if (state == nullptr || conv == nullptr || !(density > 0.0f) ||
      !IsUnitInFamily(*state, UnitFamilyIndex::Length, PressureUnits)) {
    return;  // kept as a head curve; the check lists its loss value as undefined
  }
  // dP [psi] = dH [ft] x density [lbm/ft3] / 144.  A shared X-Y table is
  // not the valve's to change; constants scale linearly.
  if (CurveFitType == 2) return;
  const float factor = conv->LengthToFeetFactor(PressureUnits) * density / 144.0f;
  for (int16_t i = 0; i < std::min<int16_t>(NumCurveFitConsts, kMaxCurveConstants); ++i)
    curve_[static_cast<size_t>(i)] *= factor;
  PressureType = 1;
  PressureUnits = "psid";
}

void CJctValve::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                 bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                 float convertFromVer) {
  JctBaseArea::Suspension hold(area_);
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  int16_t exitType = exitType_ ? -1 : 0;
  r.Int(exitType);
  exitType_ = exitType != 0;
  r.Int(lossType_);
  r.Int(PressureType);
  r.Text(PressureUnits);
  const bool headCurve = PressureType == 0;
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  r.Int(NumCurveFitConsts);
  for (int16_t i = 0; i < NumCurveFitConsts; ++i) {
    float c = 0.0f;
    if (i < kMaxCurveConstants) {
      c = curve_[static_cast<size_t>(i)];
      r.Single(c);
      curve_[static_cast<size_t>(i)] = c;
    } else {
      r.Skip();  // constants beyond the valve's five are dropped
    }
  }
  NumCurveFitConsts = std::clamp<int16_t>(NumCurveFitConsts, 0, kMaxCurveConstants);

  const JctModelContext* ctx = Context();
  r.Int(BackPressureType);
  r.Single(BackPressure);
  r.Text(BackPressureUnits);
  BackPressureType = 1;
  if (IsSpecified(BackPressureUnits) && ctx != nullptr && ctx->Pipe != nullptr && ctx->Pipe->UnitPrefs != nullptr &&
      !IsUnitInFamily(*ctx->Pipe->UnitPrefs, UnitFamilyIndex::Pressure, BackPressureUnits)) {
    BackPressure = 0.0f;
    BackPressureUnits = "None";
  }
  r.Single(BackTemperature);
  r.Text(BackTemperatureUnits);
  float restricted = area_.RestrictedArea();
  r.Single(restricted);
  area_.SetRestrictedArea(restricted);
  std::string units = area_.RestrictedAreaUnits();
  r.Text(units);
  area_.SetRestrictedAreaUnits(units);
  r.Single(userLossValue_);
  if (convertFromVer == 2.0f && lossType_ < 2) {
    userLossValue_ = curve_[0];
    curve_[0] = 0.0f;
  }
  int16_t baseType = area_.BaseAreaType();
  r.Int(baseType);
  area_.SetBaseAreaType(baseType);
  float baseValue = area_.BaseAreaValue();
  r.Single(baseValue);
  area_.SetBaseAreaValue(baseValue);
  std::string baseUnits = area_.BaseAreaUnits();
  r.Text(baseUnits);
  area_.SetBaseAreaUnits(baseUnits);
  r.Int(SpecialLossType);
  if (SpecialLossType > 0) {
    if (JctModelContext* c = Context()) c->Prefs.SpecialValveCurveEnabled = true;
  }
  r.Int(valveSource_);
  r.Long(AddLossID);
  if (dataStringVersion <= 1) {
    if (valveSource_ == 0) {
      AddLossID = ConvertOldAddLossID(AddLossID);
      if (ParentJctIndex > 0) {
        if (CJctCommon* owner = Owner()) owner->CustomName = "None";
      }
    } else {
      valveSource_ = 1;
      AddLossID = 0;
    }
  }
  if (AddLossID < 1) {
    AddLossIndex = 0;
  } else {
    const CAddLossMgr* library = Library();
    // A handbook valve whose item is not in the libraries loaded now (its
    // database may simply not be connected) keeps its link to the item.
    AddLossIndex = library != nullptr ? library->GetAddLossIndex(AddLossID) : 0;
  }
  area_.ClearAllLossMultipliers(false);
  if (!r.AtEnd() && !area_.LossMultipliers()->ParseDataSetData(dataString, iPos, true)) errFlag = 1;
  area_.SetLossMultDiamUnitFactor();
  if (!customJctDataOnly) {
    int16_t level = OptimizeFlag();
    r.Int(level);
    SetOptimizeFlag(level);
    constraints_.Read(r);
    r.Encoded(JctCostDBDesc);
  }
  const auto readDiameterFields = [&] {
    r.Single(FD);
    r.Single(FL);
    float id = id_;
    r.Single(id);
    SetID(id);
    std::string idUnits = idUnits_;
    if (r.Text(idUnits) == FieldStatus::OutOfText) idUnits = "None";
    SetIDUnits(idUnits);
  };
  if (dataStringVersion < 2) readDiameterFields();
  if (!customJctDataOnly) {
    int16_t tsc = TransientSpecialCondition();
    transient_.ReadSettings(r, tsc);
    SetTransientSpecialCondition(tsc);
    if (!r.AtEnd()) transient_.ReadTables(dataString, iPos, errFlag);
  }
  r.Skip();
  r.Single(PctOpen);
  ClearAllOpenPctData(false);
  if (!r.AtEnd() && !openPct_->ParseDataSetData(dataString, iPos, true)) errFlag = 1;
  if (dataStringVersion >= 2) readDiameterFields();
  if (dataStringVersion > 2 || lossType_ != 0) {
    float xt = xtUser_;
    r.Single(xt);
    SetXTUser(xt);
  } else {
    SetXTUser(area_.RestrictedArea());
    area_.SetRestrictedArea(0.0f);
  }
  if (headCurve) ConvertHeadCurve();
  hold.Finish();
}

std::string CJctValve::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                                int16_t numScenarioPipes, int32_t& parentPos,
                                                const std::string& parentString, int16_t numParentPipes,
                                                int32_t sepType, int16_t& jctTypeDataSource,
                                                const std::string& scenarioName, int16_t scenarioAppNum,
                                                int16_t* scenarioDataVer, int16_t parentAppNum,
                                                int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  int16_t scenarioVer = scenarioDataVer != nullptr ? *scenarioDataVer : JctTypeVerNum;
  if (scenarioAppNum < 0) {
    scenarioVer = JctTypeVerNum;
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  const bool oldKindRule = scenarioAppNum == 6 && scenarioVer == 0;
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  walker.Field(1);
  walker.Field(2);
  // The head curve of an older line is kept (the reader converts it).
  JctScenarioWalker::Pair pressureType = walker.Read();
  if (oldKindRule && pressureType.CurrentStatus == FieldStatus::Read && !pressureType.Current.empty() &&
      TextToInteger(pressureType.Current) == 0)
    pressureType.Current = "1";
  walker.Write(pressureType, 3);
  for (int16_t slot = 4; slot <= 8; ++slot) walker.Field(slot);
  walker.Table(9, 10, 1);
  JctScenarioWalker::Pair backType = walker.Read();
  bool exitReset = false;
  if (backType.CurrentStatus == FieldStatus::Read && !backType.Current.empty() &&
      TextToInteger(backType.Current) == 0) {
    if (oldKindRule) backType.Current = "1";
    else exitReset = true;
  } else if ((backType.CurrentStatus != FieldStatus::Read || backType.Current.empty()) &&
             backType.ParentStatus == FieldStatus::Read && !backType.Parent.empty() &&
             TextToInteger(backType.Parent) == 0) {
    exitReset = true;
  }
  walker.Write(backType, 11);
  JctScenarioWalker::Pair back = walker.Read();
  if (exitReset && back.CurrentStatus == FieldStatus::Read && !back.Current.empty()) back.Current = "0";
  walker.Write(back, 12);
  JctScenarioWalker::Pair backUnits = walker.Read();
  if (exitReset && backUnits.CurrentStatus == FieldStatus::Read && !backUnits.Current.empty())
    backUnits.Current = "None";
  walker.Write(backUnits, 13);
  for (int16_t slot = 14; slot <= 24; ++slot) walker.Field(slot);
  walker.RawDataSet(25);
  if (actionType != 3) {
    walker.Field(26);
    constraints_.AppendScenario(walker, 27, 28);
    walker.Field(29);
    if (scenarioVer < 2)
      for (int16_t slot = 30; slot <= 33; ++slot) walker.Field(slot);
    transient_.AppendScenarioSettings(walker, 30);
    transient_.AppendScenarioTables(walker, 51, 52);
  }
  walker.Field(53);
  walker.Field(54);
  walker.RawDataSet(55);
  for (int16_t slot = 56; slot <= 60; ++slot) walker.Field(slot);
  return walker.Result();
}

std::string CJctValve::RemoveNonCustomData(const std::string& inString) const {
  const int n = std::min<int16_t>(NumCurveFitConsts, kMaxCurveConstants);
  return ClearNthField(ClearNthField(inString, n + 23, SepType::Comma), n + 24, SepType::Comma);
}

void CJctValve::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  static const int16_t kEntry[61] = {
      -1, 6,  2,  4,  4,  4,  4,  -1, 5,  5,  5,  7,  7,  7,  8,  8,  9,  9,  2,  10, 10,
      10, -1, 11, 11, 14, 12, 13, 13, 15, 27, 28, 29, 29, -1, -1, -1, -1, -1, -1, -1, -1,
      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 26, 25, 27, 28, 29, 29, 30};
  if (slotNumber < 1 || slotNumber > 60) return;
  const int16_t entry = kEntry[slotNumber];
  if (entry >= 0) CJctType::SetDataOrigin(entry, scenarioName);
}

void CJctValve::SetAddLossID(int32_t lossID) {
  AddLossID = lossID;
  const CAddLossMgr* library = Library();
  AddLossIndex = library != nullptr && lossID >= 1 ? library->GetAddLossIndex(lossID) : 0;
}

// ------------------------------------------------------------------ copying, references, global change

void CJctValve::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  JctBaseArea::Suspension hold(area_);
  const CJctValve* other = otherJct.JctType == JctTypeNum::Valve ? otherJct.JValve() : nullptr;
  if (other == this) other = nullptr;
  if (other != nullptr && copyLevel == 6) {
    PressureType = other->PressureType;
    PressureUnits = other->PressureUnits;
    FlowType = other->FlowType;
    FlowUnits = other->FlowUnits;
    MaxGraphX = other->MaxGraphX;
    CurveFitType = other->CurveFitType;
    NumCurveFitConsts = other->NumCurveFitConsts;
    curve_ = other->curve_;
    return;  // the Suspension restores the flag
  }
  if (other != nullptr) {
    exitType_ = other->exitType_;
    lossType_ = other->lossType_;
    PressureType = other->PressureType;
    PressureUnits = other->PressureUnits;
    FlowType = other->FlowType;
    FlowUnits = other->FlowUnits;
    MaxGraphX = other->MaxGraphX;
    PctOpen = other->PctOpen;
    BackPressureType = other->BackPressureType;
    BackPressure = other->BackPressure;
    BackPressureUnits = other->BackPressureUnits;
    BackTemperature = other->BackTemperature;
    BackTemperatureUnits = other->BackTemperatureUnits;
    area_.SetRestrictedArea(other->area_.RestrictedArea());
    area_.SetRestrictedAreaUnits(other->area_.RestrictedAreaUnits());
    SetXTUser(other->xtUser_);
    FD = other->FD;
    FL = other->FL;
    SetID(other->id_);
    SetIDUnits(other->idUnits_);
    CurveFitType = other->CurveFitType;
    NumCurveFitConsts = other->NumCurveFitConsts;
    curve_ = other->curve_;
    SetLossValueUser(other->userLossValue_);
    area_.SetBaseAreaType(other->area_.BaseAreaType());
    area_.SetBaseAreaValue(other->area_.BaseAreaValue());
    area_.SetBaseAreaUnits(other->area_.BaseAreaUnits());
    SpecialLossType = other->SpecialLossType;
    valveSource_ = other->valveSource_;
    AddLossID = other->AddLossID;
    AddLossIndex = other->AddLossIndex;
    area_.ClearAllLossMultipliers(false);
    if (other->area_.LossMultipliers() != nullptr)
      area_.LossMultipliers()->CopyMeFrom(*other->area_.LossMultipliers());
    area_.SetLossMultDiamUnitFactor();
    ClearAllOpenPctData(false);
    if (other->openPct_ != nullptr) openPct_->CopyMeFrom(*other->openPct_);
    CopyOptimizationData(*other);
    SetTransientSpecialCondition(other->TransientSpecialCondition());
    transient_.CopyFrom(other->transient_);
  }
  hold.Finish();
  if (ParentJctIndex > 0) {
    int32_t kind = 0;
    UpdateLossFactor(kind);
  }
}

void CJctValve::UpdateRawDataRefs(std::string& rawDataFileName, int16_t jctNumber) {
  if (IsNotSpecified(rawDataFileName)) return;
  JctModelContext* ctx = Context();
  CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (lossType_ == 2 || lossType_ == 3) {
    if (manager == nullptr ||
        manager->AddRawDataReference(rawDataFileName, jctNumber, scenario, CRawDataSet::kJunctionObject) == 0)
      rawDataFileName = "None";
  } else {
    if (manager != nullptr) manager->RemoveRawDataReference(rawDataFileName, jctNumber, scenario);
    rawDataFileName = "None";
  }
}

int32_t CJctValve::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                           int16_t newIntParam, const std::string& newStringParam) {
  int32_t status = 0;
  const UnitConverter* conv = JctUnits(*this);
  switch (prameterID) {
    case 800: {
      if (lossType_ != 0 && lossType_ != 1) return 3;
      float v = userLossValue_;
      ApplySingleChange(changeCode, newSingleParam, v, status);
      if (status != 0) return status;
      if (v > 0.0f || (v == 0.0f && lossType_ == 1)) {
        SetLossValueUser(v);
        return 0;
      }
      return 4;
    }
    case 801: {
      float v = area_.RestrictedArea();
      ApplySingleChange(changeCode, newSingleParam, v, status);
      if (status != 0) return status;
      if (!(v > 0.0f)) return 4;
      area_.SetRestrictedArea(v);
      return 0;
    }
    case 803: {
      if (!exitType_) return 3;
      float v = BackPressure;
      ApplySingleChange(changeCode, newSingleParam, v, status);
      if (status != 0) return status;
      if (v > 0.0f || (conv != nullptr && conv->ConvertPressure(v, BackPressureUnits, "psia") > 0.0f)) {
        BackPressure = v;
        return 0;
      }
      return 4;
    }
    case 804: {
      if (!exitType_) return 3;
      float v = BackTemperature;
      ApplySingleChange(changeCode, newSingleParam, v, status);
      if (status != 0) return status;
      if (v > 0.0f || (conv != nullptr && conv->ConvertTemperature(v, BackTemperatureUnits, "deg. R") > 0.0f)) {
        BackTemperature = v;
        return 0;
      }
      return 4;
    }
    default:
      return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  }
}

// ------------------------------------------------------------------ checks

bool CJctValve::JctConnectionsOK(const CJctCommon& parent) {
  const int16_t n = parent.NumberOfPipes();
  const int16_t p1 = parent.PipeNumber(1);
  bool ok = false;
  if (exitType_) {
    ok = n == 1 && p1 > 0;
  } else {
    ok = TwoPipesInLine(parent);
  }
  if (NumJctTypePipes != n) NumJctTypePipes = n;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctValve::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  bool ok = true;
  const auto item = [&](const char* name, bool defined, bool counts = true) {
    AddPropertyDefinedItem(name, defined);
    if (!defined && counts) ok = false;
  };
  if (exitType_) {
    item("Back Pressure", IsSpecified(BackPressureUnits));
    item("Back Temperature", IsSpecified(BackTemperatureUnits));
  }
  switch (lossType_) {
    case 0:
      item("Cv", userLossValue_ > 0.0f);
      item("Xt", xtUser_ > 0.0f);
      break;
    case 6:
      if (!(PctOpen > 0.0f)) ok = false;
      item("Cv", userLossValue_ > 0.0f);
      item("Xt", xtUser_ > 0.0f);
      break;
    case 1:
      item("Loss Value", userLossValue_ >= 0.0f, !allowExtendedResults || valveSource_ == 1);
      break;
    case 2:
    case 3: {
      bool defined = false;
      if (CurveFitType == 2) {
        const JctModelContext* ctx = Context();
        const CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
        const int16_t index = manager != nullptr ? manager->GetDataSetIndex(parent.RawDataFileName) : int16_t{0};
        defined = index > 0 && manager->RawDataSet(index)->NumDataPoints() >= 2;
      } else {
        for (int16_t i = 0; i < std::min<int16_t>(NumCurveFitConsts, kMaxCurveConstants); ++i)
          if (curve_[static_cast<size_t>(i)] != 0.0f) defined = true;
      }
      // A resistance curve still given as a head difference cannot be solved.
      if (lossType_ == 3 && PressureType == 0) defined = false;
      item("Loss Value", defined);
      break;
    }
    default:
      AddPropertyDefinedItem("Loss Value", true);
      break;
  }
  const int16_t bt = area_.BaseAreaType();
  if (bt == 2 || bt == 3) item("Base Area", area_.BaseAreaValue() > 0.0f && IsSpecified(area_.BaseAreaUnits()));
  const int16_t at = transient_.AbsoluteTime;
  if (at >= 1 && GetEventParameterKind(transient_.EventParameter(0)) <= 2)
    item(at == 1 ? "Event Value" : "First Event Value", IsSpecified(transient_.EventValueUnits(0)));
  if (at >= 2 && GetEventParameterKind(transient_.EventParameter(1)) <= 2)
    item("Second Event Value", IsSpecified(transient_.EventValueUnits(1)));
  return ok;
}

// ------------------------------------------------------------------ solver

void CJctValve::SetupInitialSolverData(int32_t& solverType) {
  if (solverType == 0) {
    transient_.TransientExists = TransientSpecialCondition() >= 1 ? false : transient_.TableVaries(0);
    const CPipe* first = JctConnectedPipe(*this, 1);
    const float a = first != nullptr ? first->Area(1) : 0.0f;
    const float base = area_.BaseAreaSqFt();
    LossAreaMultiplier = base != 0.0f ? (a / base) * (a / base) : 0.0f;
    const CJctCommon* owner = Owner();
    if (owner != nullptr && owner->SpecialCondition() != 0) {
      SteadyCV = 0.0f;
      SteadyK = -1.0f;
    } else if (lossType_ == 0 || lossType_ == 6) {
      SteadyCV = userLossValue_;
    } else {
      SteadyK = userLossValue_ * LossAreaMultiplier;
    }
    StartIndex = 0;
    LastCv = SteadyCV;
  }
  SetSolverLossValue(userLossValue_);
  SetOpenPctSolver(PctOpen);
}

void CJctValve::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  switch (gscParameter) {
    case 0: solverLossValue_ = valueToSet; break;
    case 2:
      if (CJctCommon* owner = Owner()) owner->CdASolverSet(valueToSet);
      break;
    case 3: SetOpenPctSolver(valueToSet); break;
    default: break;
  }
}

float CJctValve::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                           float& solverValue) {
  returnUnits.clear();
  if (solverValueType == 1) {
    if (!transient_.TransientExists) return 0.0f;
    solverValue = solverLossValue_;
    returnUnits = "None";
    return solverValue;
  }
  if (solverValueType != 2) return 0.0f;
  switch (gscParameter) {
    case 0:
      solverValue = solverLossValue_;
      returnUnits = "None";
      return solverValue;
    case 2: {
      const CJctCommon* owner = Owner();
      solverValue = owner != nullptr ? static_cast<float>(owner->CdASolver(false)) : 0.0f;
      returnUnits = area_.RestrictedAreaUnits();
      const UnitConverter* conv = JctUnits(*this);
      if (IsSpecified(returnUnits) && conv != nullptr) return solverValue * conv->SqFeetToAreaFactor(returnUnits);
      return 0.0f;
    }
    case 3:
      solverValue = openPctSolver_;
      returnUnits = "None";
      return solverValue;
    default:
      return 0.0f;
  }
}

void CJctValve::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if (solverValueType != 0 && solverValueType != 2) return;
  int32_t type = 2;
  std::string units;
  float solverValue = 0.0f;
  switch (gscParameter) {
    case 0:
      if (resetFlag) {
        SetLossValueUser(savedLossValueUser_);
      } else {
        savedLossValueUser_ = userLossValue_;
        SetLossValueUser(GetSolverValueInUserUnits(type, gscParameter, units, solverValue));
      }
      break;
    case 2:
      if (resetFlag) {
        area_.SetRestrictedArea(savedRestrictedArea_);
      } else {
        savedRestrictedArea_ = area_.RestrictedArea();
        area_.SetRestrictedArea(GetSolverValueInUserUnits(type, gscParameter, units, solverValue));
      }
      break;
    case 3:
      if (resetFlag) {
        PctOpen = savedPctOpen_;
      } else {
        savedPctOpen_ = PctOpen;
        PctOpen = GetSolverValueInUserUnits(type, gscParameter, units, solverValue);
      }
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------ transient checks and listing

bool CJctValve::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) const {
  JctTransientCheck check;
  check.NothingToCheck = userLossValue_ < 0.0f;
  check.Closed = parentObj.SpecialCondition() == 1;
  const bool pct = transient_.PctDependentValues != 0;
  const int16_t lt = lossType_;
  if (check.Closed) {
    check.SteadyValue = lt == 1 ? -1.0f : 0.0f;
  } else {
    check.SteadyValue = pct ? 100.0f : userLossValue_;
  }
  check.RepeatFactor = 0.999;
  check.FirstPointMessage = [pct, lt, closed = check.Closed](float first, float steady) {
    const std::string f = FormatSingleForDisplay(first, true);
    const std::string s = FormatSingleForDisplay(steady, true);
    std::string m;
    if (!pct && closed) {
      m = "Steady-state valve state is closed.";
      if (lt == 0) m += std::string(kCrLf) + "Initial transient Cv is " + f + ".";
      if (lt == 1) m += std::string(kCrLf) + "Initial transient K Factor is " + f + ".";
    } else if (!pct) {
      if (lt == 0) m = "Steady-state Cv is " + s + "." + kCrLf + "Initial transient Cv is " + f + ".";
      if (lt == 1) m = "Steady-state K Factor is " + s + "." + kCrLf + "Initial transient K Factor is " + f + ".";
    } else if (closed) {
      m = "Steady-state valve state is closed.";
      if (lt == 0) m += std::string(kCrLf) + "Initial transient Cv percentage should be 0%.";
      if (lt == 1)
        m += std::string(kCrLf) +
             "Initial transient K Factor percentage should be set to -1 to represent a closed valve.";
    } else {
      if (lt == 0) m = "Initial transient Cv percentage should be 100%, but is specified as " + f + "%.";
      if (lt == 1) m = "Initial transient K Factor percentage should be 100%, but is specified as " + f + "%.";
    }
    return std::string("Inconsistent input.") + kCrLf + kCrLf + m;
  };
  check.ClosedPercentMessage =
      std::string("The valve is closed (using a Special Condition) and the transient is specified") +
      " as a percentage of steady-state. Since the steady-state condition is closed" +
      " the steady-state is undefined. This operation is not allowed." + kCrLf + kCrLf +
      "It is recommended that you change the transient to use Absolute Values.";
  return transient_.SteadyTransientConsistent(check, errorMessage);
}

std::string CJctValve::GetTransientTextData() const {
  const CJctCommon* owner = Owner();
  const std::string label = owner != nullptr ? owner->NumberAndName(true, 1, false) : std::string();
  return transient_.GetTransientTextData(
      label,
      [this](int16_t) {
        if (lossType_ == 0) return std::string("Time\tCv");
        if (lossType_ == 1) return std::string("Time\tK");
        return std::string();
      },
      true);
}

// ------------------------------------------------------------------ edit grid

std::string CJctValve::HandbookDisplayName() const {
  const CAddLossMgr* library = Library();
  const CAddLoss* item = library != nullptr ? library->AddLossItem(library->ResolveIndex(AddLossIndex, AddLossID))
                                            : nullptr;
  return item != nullptr ? item->GetDisplayName(2, true) : std::string();
}

void CJctValve::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Loss Model", 0, 0);
  if (valveSource_ == 0) AddEditGridRow(geGrid, "Valve Data Source", "Handbook - " + HandbookDisplayName(), 0, 111, "");
  if (valveSource_ == 1) AddEditGridRow(geGrid, "Valve Data Source", "User Specified (Not Handbook)", 0, 111, "");
  const auto cvExtras = [&](bool withXt) {
    if (withXt && xtUser_ >= 0.0f) AddEditGridRow(geGrid, "Xt", "Xt= " + JctNumText(xtUser_), 0, 130, "");
    if (FL >= 0.0f) AddEditGridRow(geGrid, "FL", "FL= " + JctNumText(FL), 0, 128, "");
    if (FD >= 0.0f) AddEditGridRow(geGrid, "FD", "FD= " + JctNumText(FD), 0, 127, "");
    if (id_ >= 0.0f) AddEditGridRow(geGrid, "ID", "ID= " + JctNumUnits(id_, idUnits_), 0, 129, "");
  };
  switch (lossType_) {
    case 0:
      if (userLossValue_ >= 0.0f)
        AddEditGridRow(geGrid, "User Specified Cv", "Cv= " + JctNumText(userLossValue_), 0, 102, "");
      cvExtras(true);
      break;
    case 6:
      if (PctOpen >= 0.0f) AddEditGridRow(geGrid, "Cv From Open % Table", "% Open= " + JctNumText(PctOpen), 0, 102, "");
      cvExtras(false);
      break;
    case 1:
      if (userLossValue_ >= 0.0f)
        AddEditGridRow(geGrid, "Constant Loss Type", "K= " + JctNumText(userLossValue_), 0, 102, "");
      break;
    case 2:
    case 3: {
      AddEditGridRow(geGrid, "Variable Loss Type",
                     GetLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits), 0, 102, "");
      if (CurveFitType == 1 || CurveFitType == -2) {
        std::vector<float> values(curve_.begin(), curve_.begin() + std::clamp<int16_t>(NumCurveFitConsts, 0, 5));
        AddEditGridRow(geGrid, "Constants", values.empty() ? std::string("Unspecified") : JctJoinNumbers(values), 0,
                       105, "");
      } else if (CurveFitType == 2) {
        AddEditGridRow(geGrid, "Values", "X-Y Interpolated", 0, 105, "");
      }
      break;
    }
    default:
      break;
  }
  if (area_.LossMultipliers() != nullptr && area_.LossMultipliers()->NumDataPoints() > 0)
    AddEditGridRow(geGrid, "Loss Multipliers", "Losses Change with Diameter", 0, 114, "");
  AddEditGridRow(geGrid, "Exit Pressure/HGL",
                 IsSpecified(BackPressureUnits) ? JctNumUnits(BackPressure, TrimSpaces(BackPressureUnits))
                                                : std::string("Unspecified"),
                 0, 107, "");
  AddEditGridRow(geGrid, "Exit Temperature",
                 IsSpecified(BackTemperatureUnits) ? JctNumUnits(BackTemperature, TrimSpaces(BackTemperatureUnits))
                                                   : std::string("Unspecified"),
                 0, 108, "");
  AddJctAreaGridRows(geGrid, area_, 110, 109);

  AddEditGridHeaderRow(geGrid, "Transient Data", 0, 0);
  const auto eventText = [this](int16_t i) {
    const int16_t p = transient_.EventParameter(i);
    return p < 0 ? std::string("Undefined") : GetEventParameterName(p, false);
  };
  AddEditGridRow(geGrid, "First Event", eventText(0), 0, 122, "");
  AddEditGridRow(geGrid, "Second Event", eventText(1), 0, 123, "");
  static const char* const kStart[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
  const int16_t at = transient_.AbsoluteTime;
  if (at >= 0 && at <= 3) AddEditGridRow(geGrid, "Transient Initiation", kStart[at], 0, 121, "");
  AddEditGridRow(geGrid, "First Transient Data", transient_.TableVaries(0) ? "Apply New Transient Data" : "None", 0,
                 116, "");
  AddEditGridRow(geGrid, "Second Transient Data", transient_.TableVaries(1) ? "Apply New Transient Data" : "None", 0,
                 117, "");
  AddEditGridRow(geGrid, "Repeat Transient",
                 transient_.RepeatTransient(0) || transient_.RepeatTransient(1) ? "Yes" : "No", 0, 120, "");
  const int16_t tsc = TransientSpecialCondition();
  if (tsc == 0 || tsc == 1)
    AddEditGridRow(geGrid, "Transient Special Condition", tsc == 0 ? "None" : "Ignore Transient Data", 0, 119, "");

  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  const int16_t sc = parent.SpecialCondition();
  if (sc == 0 || sc == 1) AddEditGridRow(geGrid, "Special Condition", sc == 0 ? "None" : "Closed", 0, 101, "");
  AddEditGridRow(geGrid, "Open Percentages", "Apply New Table", 0, 125, "");

  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 112, "");
  AddJctListGridRow(*this, geGrid, "# Constraints", constraints_.CountText(), 113);
}

bool CJctValve::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctValve* src = sourceJct.JValve();
  JctBaseArea::Suspension hold(area_);
  CJctCommon* owner = Owner();
  JctModelContext* ctx = Context();
  bool refused = false;
  if (src != nullptr) {
    for (int32_t r = 0; r < geGrid.Rows(); ++r) {
      if (!JctGridRowTicked(geGrid, r)) continue;
      switch (geGrid.RowData(r)) {
        case 102:
        case 105: {
          lossType_ = src->lossType_;
          PressureType = src->PressureType;
          FlowType = src->FlowType;
          PressureUnits = src->PressureUnits;
          FlowUnits = src->FlowUnits;
          MaxGraphX = src->MaxGraphX;
          PctOpen = src->PctOpen;
          valveSource_ = src->valveSource_;
          AddLossID = src->AddLossID;
          AddLossIndex = src->AddLossIndex;
          CurveFitType = src->CurveFitType;
          NumCurveFitConsts = src->NumCurveFitConsts;
          curve_ = src->curve_;
          SetLossValueUser(src->userLossValue_);
          if (owner != nullptr && owner->RawDataFileName != sourceJct.RawDataFileName) {
            CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
            const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
            if (IsSpecified(owner->RawDataFileName) && manager != nullptr)
              manager->RemoveRawDataReference(owner->RawDataFileName, owner->Number(), scenario);
            owner->RawDataFileName = sourceJct.RawDataFileName;
            if (IsSpecified(owner->RawDataFileName) &&
                (manager == nullptr || manager->AddRawDataReference(owner->RawDataFileName, owner->Number(), scenario,
                                                                    CRawDataSet::kJunctionObject) == 0))
              owner->RawDataFileName = "None";
          }
          break;
        }
        case 125:
          ClearAllOpenPctData(false);
          if (src->openPct_ != nullptr) openPct_->CopyMeFrom(*src->openPct_);
          break;
        case 110:
          area_.SetBaseAreaType(src->area_.BaseAreaType());
          area_.SetBaseAreaValue(src->area_.BaseAreaValue());
          area_.SetBaseAreaUnits(src->area_.BaseAreaUnits());
          break;
        case 107:
          exitType_ = src->exitType_;
          BackPressureType = src->BackPressureType;
          BackPressure = src->BackPressure;
          BackPressureUnits = TrimSpaces(src->BackPressureUnits);
          break;
        case 108:
          exitType_ = src->exitType_;
          BackTemperature = src->BackTemperature;
          BackTemperatureUnits = TrimSpaces(src->BackTemperatureUnits);
          break;
        case 109:
          area_.SetRestrictedArea(src->area_.RestrictedArea());
          area_.SetRestrictedAreaUnits(TrimSpaces(src->area_.RestrictedAreaUnits()));
          break;
        case 127: FD = src->FD; break;
        case 128: FL = src->FL; break;
        case 129:
          SetID(src->id_);
          SetIDUnits(src->idUnits_);
          break;
        case 130: SetXTUser(src->xtUser_); break;
        case 114:
          area_.ClearAllLossMultipliers(false);
          if (src->area_.LossMultipliers() != nullptr)
            area_.LossMultipliers()->CopyMeFrom(*src->area_.LossMultipliers());
          area_.SetLossMultDiamUnitFactor();
          break;
        case 112: SetOptimizeFlag(src->OptimizeFlag()); break;
        case 113: constraints_.ApplyGridAction(JctListGridAction(*this), src->constraints_); break;
        case 111:
          valveSource_ = src->valveSource_;
          if (valveSource_ != 0) {
            AddLossID = 0;
            AddLossIndex = 0;
          } else {
            AddLossID = src->AddLossID;
            AddLossIndex = src->AddLossIndex;
            lossType_ = 1;
          }
          break;
        case 116:
        case 117: {
          const int16_t i = geGrid.RowData(r) == 116 ? int16_t{0} : int16_t{1};
          const CRawDataSet* table = src->transient_.TransientData(i);
          const std::string units = table != nullptr ? table->YUnits(1) : std::string();
          if (lossType_ != src->lossType_ && units != "Percent") {
            refused = true;
            if (owner != nullptr) {
              const std::string n = std::to_string(owner->Number());
              owner->AddStringToErrorArray("Junction J" + n + " - New Valve transient Loss Model (" +
                                           LossModelName(src->lossType_) +
                                           ") does not match original Valve Loss Model (" +
                                           LossModelName(lossType_) + ").");
              owner->AddStringToErrorArray("  -- Set the transient Loss Model for J" + n +
                                           " by selecting the correct Valve Loss Model");
              owner->AddStringToErrorArray("  -- on the Loss Model tab, or by applying changes to the J" + n +
                                           " Loss Model.");
            }
            break;
          }
          transient_.CopyTable(i, src->transient_);
          transient_.PctDependentValues = src->transient_.PctDependentValues;
          break;
        }
        case 119: SetTransientSpecialCondition(src->TransientSpecialCondition()); break;
        default: transient_.CopyTimingGridRow(geGrid.RowData(r), 120, src->transient_); break;
      }
    }
  }
  area_.SetSuspended(false);
  area_.UpdateBaseAreaSqFt();
  int32_t kind = 0;
  UpdateLossFactor(kind);
  return refused;
}

// ------------------------------------------------------------------ pop-up

OneBased<std::string> CJctValve::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  OneBased<std::string> lines;
  const bool full = typeFlag == 2;
  const int16_t sc = parent.SpecialCondition();
  if (sc == 1) lines.Add("Special Condition: Closed");
  if (sc == 0 && full) lines.Add("Special Condition: None");
  if (full || valveSource_ == 0) {
    std::string line = "Loss Data Source:";
    if (valveSource_ == 0) line += " Handbook - " + HandbookDisplayName();
    if (valveSource_ == 1) line += " User Specified";
    lines.Add(line);
  }
  switch (lossType_) {
    case 0:
    case 6:
      if (lossType_ == 6 && PctOpen > 0.0f) lines.Add("Open Percent= " + JctNumText(PctOpen) + "%");
      if (userLossValue_ >= 0.0f) lines.Add("Cv= " + JctNumText(userLossValue_));
      if (xtUser_ > 0.0f) lines.Add("Xt= " + JctNumText(xtUser_));
      if (full) {
        if (FD >= 0.0f) lines.Add("FD= " + JctNumText(FD));
        if (FL >= 0.0f) lines.Add("FL= " + JctNumText(FL));
        if (IsSpecified(idUnits_)) lines.Add("Valve Diameter= " + JctNumUnits(id_, idUnits_));
      }
      break;
    case 1:
      if (userLossValue_ >= 0.0f) lines.Add("K= " + JctNumText(userLossValue_));
      break;
    case 2:
    case 3: {
      lines.Add(GetVariableLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits));
      if (CurveFitType == 1 || CurveFitType == -2) {
        std::vector<float> values(curve_.begin(), curve_.begin() + std::clamp<int16_t>(NumCurveFitConsts, 0, 5));
        lines.Add("Constants= " + (values.empty() ? std::string("Unspecified") : JctJoinNumbers(values)));
      } else if (CurveFitType == 2) {
        lines.Add("Loss Data: X-Y Interpolated");
      } else {
        lines.Add("");
      }
      break;
    }
    default:
      break;
  }
  if (full && area_.LossMultipliers() != nullptr && area_.LossMultipliers()->NumDataPoints() > 0)
    lines.Add("Losses Change with Diameter");
  if (full || exitType_) {
    if (IsSpecified(BackPressureUnits)) {
      lines.Add("Exit Pressure= " + JctNumUnits(BackPressure, TrimSpaces(BackPressureUnits)));
    } else if (full) {
      lines.Add("Exit Pressure= Unspecified");
    }
    if (IsSpecified(BackTemperatureUnits)) {
      lines.Add("Exit Temperature= " + JctNumUnits(BackTemperature, TrimSpaces(BackTemperatureUnits)));
    } else if (full) {
      lines.Add("Exit Temperature= Unspecified");
    }
  }
  AddJctAreaPopUpLines(lines, area_, full, true);
  AddJctOptimizationLines(lines, OptimizeFlag(), JctCostDBDesc);
  lines.Add("# Constraints= " + constraints_.CountText());
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ Model Data columns

void CJctValve::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  const auto two = [&](const char* a, const char* b, MDAlign align) {
    MDHeaderColumn(localGrid, gridCol, MDTwoLines(a, b), align);
  };
  switch (paramNum) {
    case 106: two("Exit", "Valve", MDAlign::Centre); break;
    case 107:
      two("Exit", "Pressure", MDAlign::Right);
      two("Exit", "Pressure Units", MDAlign::Left);
      break;
    case 108:
      two("Exit", "Temperature", MDAlign::Right);
      two("Exit", "Temperature Units", MDAlign::Left);
      break;
    case 109:
      MDHeaderColumn(localGrid, gridCol, "CdA", MDAlign::Right);
      two("CdA", "Units", MDAlign::Left);
      break;
    case 102: two("Loss", "Model", MDAlign::Right); break;
    case 103: two("Loss", "Value", MDAlign::Right); break;
    case 130: MDHeaderColumn(localGrid, gridCol, "Xt", MDAlign::Right); break;
    case 126: two("Percent", "Open", MDAlign::Right); break;
    case 125: two("Open Pct.", "Data Exists", MDAlign::Right); break;
    case 127: MDHeaderColumn(localGrid, gridCol, "FD", MDAlign::Right); break;
    case 128: MDHeaderColumn(localGrid, gridCol, "FL", MDAlign::Right); break;
    case 129:
      MDHeaderColumn(localGrid, gridCol, "Valve Diam.", MDAlign::Right);
      two("Valve Diam.", "Units", MDAlign::Left);
      break;
    case 104:
      two("Independent", "Variable", MDAlign::Right);
      two("Ind. Variable", "Units", MDAlign::Right);
      two("Dependent", "Variable", MDAlign::Right);
      two("Dep. Variable", "Units", MDAlign::Right);
      break;
    case 105:
      for (const char* c : {"Constant a", "Constant b", "Constant c", "Constant d", "Constant e"})
        two("Loss", c, MDAlign::Right);
      break;
    case 110:
      MDHeaderColumn(localGrid, gridCol, "Base Area", MDAlign::Right);
      two("Base Area", "Units", MDAlign::Left);
      break;
    case 111: two("Valve", "Source", MDAlign::Right); break;
    case 116: two("First Transient", "Data Exists", MDAlign::Right); break;
    case 117: two("Second Transient", "Data Exists", MDAlign::Right); break;
    case 122: two("First", "Event", MDAlign::Right); break;
    case 123: two("Second", "Event", MDAlign::Right); break;
    case 118: two("Absolute", "Transient Data", MDAlign::Right); break;
    case 119: two("Transient", "Special Condition", MDAlign::Right); break;
    case 120: two("Repeat", "Transient", MDAlign::Right); break;
    case 121: two("Transient", "Start", MDAlign::Right); break;
    case 112: two("Optimization", "Level", MDAlign::Centre); break;
    case 113: MDHeaderColumn(localGrid, gridCol, "Constraints", MDAlign::Left); break;
    case 115: two("Jct. Cost", "Database", MDAlign::Left); break;
    default: break;
  }
}

void CJctValve::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                  std::string& clipString) const {
  (void)parentObj, (void)localGrid;
  const auto pair = [&](bool shown, float value, const std::string& units) {
    MDCell(clipString, shown ? JctNumText(value) : std::string());
    MDCell(clipString, shown ? TrimSpaces(units) : std::string());
  };
  const bool cvModel = lossType_ == 0 || lossType_ == 6;
  switch (paramNum) {
    case 106: MDCell(clipString, exitType_ ? "Yes" : "No"); break;
    case 107: pair(IsSpecified(BackPressureUnits), BackPressure, BackPressureUnits); break;
    case 108: pair(IsSpecified(BackTemperatureUnits), BackTemperature, BackTemperatureUnits); break;
    case 109: pair(IsSpecified(area_.RestrictedAreaUnits()), area_.RestrictedArea(), area_.RestrictedAreaUnits()); break;
    case 102: {
      std::string text;
      if (lossType_ == 0) text = userLossValue_ > 0.0f ? "Cv Constant" : "";
      if (lossType_ >= 1 && lossType_ <= 3) text = LossModelName(lossType_);
      MDCell(clipString, text);
      break;
    }
    case 103: {
      std::string text;
      if (lossType_ == 0 && userLossValue_ > 0.0f) text = JctNumText(userLossValue_);
      if (lossType_ == 1) text = JctNumText(userLossValue_);
      if (lossType_ == 2 || lossType_ == 3) text = "Variable";
      MDCell(clipString, text);
      break;
    }
    case 130: MDCell(clipString, xtUser_ > 0.0f && cvModel ? JctNumText(xtUser_) : std::string()); break;
    case 126: MDCell(clipString, PctOpen > 0.0f ? JctNumText(PctOpen) : std::string()); break;
    case 125: MDCell(clipString, openPct_ == nullptr || openPct_->NumDataPoints() == 0 ? "No" : "Yes"); break;
    case 127: MDCell(clipString, FD > 0.0f && cvModel ? JctNumText(FD) : std::string()); break;
    case 128: MDCell(clipString, FL > 0.0f && cvModel ? JctNumText(FL) : std::string()); break;
    case 129: pair(cvModel && IsSpecified(idUnits_), id_, idUnits_); break;
    case 104: {
      if (lossType_ != 2 && lossType_ != 3) {
        for (int i = 0; i < 4; ++i) MDCell(clipString, "");
        break;
      }
      static const char* const kFlow[] = {"Vol. Flow Rate", "Mass Flow Rate", "Velocity"};
      if (FlowType >= 0 && FlowType <= 2) {
        MDCell(clipString, kFlow[FlowType]);
        MDCell(clipString, TrimSpaces(FlowUnits));
      } else if (FlowType == 3) {
        MDCell(clipString, "Reynolds No.");
        MDCell(clipString, "None");
      } else {
        MDCell(clipString, "");
        MDCell(clipString, "");
      }
      if (lossType_ == 2) {
        MDCell(clipString, "K");
        MDCell(clipString, "None");
      } else {
        MDCell(clipString, PressureType == 0 ? "Head Loss" : "Pressure Loss");
        MDCell(clipString, TrimSpaces(PressureUnits));
      }
      break;
    }
    case 105:
      for (int16_t i = 0; i < kMaxCurveConstants; ++i) {
        if (lossType_ != 2 && lossType_ != 3) {
          MDCell(clipString, "");
        } else if (CurveFitType == 1 || CurveFitType == -2) {
          MDCell(clipString, JctNumText(i < NumCurveFitConsts ? curve_[static_cast<size_t>(i)] : 0.0f));
        } else if (CurveFitType == 2) {
          MDCell(clipString, "XY-Data");
        } else {
          MDCell(clipString, "");
        }
      }
      break;
    case 110: {
      const int16_t bt = area_.BaseAreaType();
      if (bt == 2 || bt == 3) {
        pair(true, area_.BaseAreaValue(), area_.BaseAreaUnits());
      } else {
        MDCell(clipString, area_.PipeBaseText(true));
        MDCell(clipString, "");
      }
      break;
    }
    case 111: MDCell(clipString, valveSource_ == 0 ? "Generic" : (valveSource_ == 1 ? "User Specified" : "")); break;
    case 116: MDCell(clipString, transient_.TableVaries(0) ? "Yes" : "No"); break;
    case 117: MDCell(clipString, transient_.TableVaries(1) ? "Yes" : "No"); break;
    case 122: MDCell(clipString, transient_.EventParameter(0) < 0 ? "Does Not Exist" : "Exists"); break;
    case 123: MDCell(clipString, transient_.EventParameter(1) < 0 ? "Does Not Exist" : "Exists"); break;
    case 118: MDCell(clipString, transient_.PctDependentValues != 0 ? "No" : "Yes"); break;
    case 119: {
      const int16_t tsc = TransientSpecialCondition();
      MDCell(clipString, tsc == 0 ? "None" : (tsc == 1 ? "Ignore Transient" : ""));
      break;
    }
    case 120: MDCell(clipString, transient_.RepeatTransient(0) ? "Yes" : "No"); break;
    case 121: MDCell(clipString, transient_.AbsoluteTime == 0 ? "Start Time" : "Event"); break;
    case 112: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 113: MDCell(clipString, constraints_.JoinedNames()); break;
    case 115: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctValve::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  static const std::pair<const char*, int16_t> kItems[] = {
      {"Special Condition", 101}, {"Exit Valve", 106},         {"Exit Pressure", 107},
      {"Exit Temperature", 108},  {"CdA", 109},                {"Loss Model", 102},
      {"Loss Value", 103},        {"Xt", 130},                 {"Open Pecentage Value", 126},
      {"Open Percentage Data", 125}, {"Base Area", 110},      {"Curve Fit Parameters", 104},
      {"Polynomial Constants", 105}, {"Valve Source", 111},   {"FD", 127},
      {"FL", 128},                {"Valve Diameter", 129},     {"Optimization Level", 112},
      {"Constraint List", 113},   {"Cost Database", 115}};
  for (const auto& [text, id] : kItems) MDSelectionItem(localList, insertLineNum, text, id);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
