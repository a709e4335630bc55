// The control valve junction type.

#include "model/junctions/valves/jct_control_valve.h"

#include <cmath>

#include "common/controls/edit_grid_rows.h"
#include "common/files/field_reader.h"
#include "common/text/display_text.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "common/text/scenario_deltas.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_name_tables.h"
#include "platform/grid.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr const char* kCrLf = "\r\n";
// 1 / (144 gc): a velocity head in psi from lbm/ft3 and ft/s.
constexpr double kVelocityHeadPsi = 0.0002158399718807119;

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
  d.HasRestrictedArea = false;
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

const char* ValveTypeName(int16_t type) {
  switch (type) {
    case 0: return "Pressure Reducing (PRV)";
    case 1: return "Pressure Sustaining (PSV)";
    case 2: return "Flow Control (FCV)";
    case 3: return "Pressure Drop Control (PDCV)";
    default: return "";
  }
}

std::unique_ptr<CRawDataSet> NewOpenPctTable() {
  auto t = std::make_unique<CRawDataSet>();
  t->ResetNumYGroups(3);
  t->XUnits = "None";
  for (int16_t c = 1; c <= 3; ++c) t->SetYUnits(c, "None");
  return t;
}

}  // namespace

CJctControlValve::CJctControlValve()
    : CJctType(JctTypeNum::ControlValve, TypeDescriptor()), openPct_(NewOpenPctTable()), transient_(*this) {}

CJctControlValve::~CJctControlValve() = default;

// ------------------------------------------------------------------ creation

void CJctControlValve::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  const JctModelContext* ctx = Context();
  ValveType = 0;
  ControlType = ctx != nullptr ? ctx->Prefs.PreferredPressureType : int16_t{1};
  Stagnation = 1;
  ControlValue = 0.0f;
  ControlUnits = "None";
  RemoteJct = 0;
  RemoteJctInOut = 1;
  CurveFitType = 1;
  ClosedType = -2;
  AlwaysControl = true;
  UseDefaultFailureAction = true;
  FailureActionInlet = 0;
  FailureActionOutlet = 0;
  valveState_ = 0;
  lossType_ = -1;
  FullOpenLoss = 0.0f;
  FullOpenXt = 0.0f;
  SetIDUnits("None");
  FD = 0.0f;
  FL = 0.0f;
  SetID(0.0f);
  openPct_ = NewOpenPctTable();
  SetOptimizeFlag(0);
  CVListName = "None";
  linkData_ = 0;
  ClearConstraints();
  JctCostDBDesc = "NA";
  transient_.Initialize();
  SetTransientSpecialCondition(0);
}

void CJctControlValve::SetID(float value) {
  id_ = value;
  if (IsSpecified(idUnits_)) {
    const UnitConverter* units = JctUnits(*this);
    IDSolver = value * (units != nullptr ? units->LengthToFeetFactor(idUnits_) : 1.0f);
    int32_t kind = 0;
    UpdateLossFactor(kind);
  } else {
    IDSolver = 0.0f;
  }
}

void CJctControlValve::SetIDUnits(const std::string& units) {
  idUnits_ = units;
  SetID(id_);
}

void CJctControlValve::SetDefaultFailureActions() {
  if (UseDefaultFailureAction) {
    switch (ValveType) {
      case 0: FailureActionInlet = 0; FailureActionOutlet = 1; break;
      case 1: FailureActionInlet = 1; FailureActionOutlet = 0; break;
      case 2: FailureActionInlet = 0; FailureActionOutlet = 0; break;
      default: break;
    }
  } else {
    if (FailureActionInlet == -1) FailureActionInlet = 0;
    if (FailureActionOutlet == -1) FailureActionOutlet = 0;
  }
}

void CJctControlValve::ConvertClosedType() {
  if (ClosedType == -2) return;
  if (ClosedType >= -1 && ClosedType <= 1) AlwaysControl = false;
  if (ClosedType == 2) AlwaysControl = true;
  const auto set = [&](bool useDefault, int16_t inlet, int16_t outlet) {
    UseDefaultFailureAction = useDefault;
    FailureActionInlet = inlet;
    FailureActionOutlet = outlet;
  };
  if (ValveType >= 0 && ValveType <= 3) {
    switch (ClosedType) {
      case -1:
        if (ValveType <= 1) set(false, 1, 1);
        else if (ValveType == 2) set(false, 1, 0);
        else set(true, 0, 0);
        break;
      case 0:
        if (ValveType <= 1) set(false, 0, 0);
        else set(true, 0, 0);
        break;
      case 1:
      case 2:
        if (ValveType == 0) set(true, 0, 1);
        else if (ValveType == 1) set(true, 1, 0);
        else set(true, 0, 0);
        break;
      default:
        break;
    }
  }
  ClosedType = -2;
}

// ------------------------------------------------------------------ record

void CJctControlValve::WriteOpenPctTable(JctFieldWriter& w) const {
  w.Raw(openPct_ != nullptr ? openPct_->BuildDataSetData(true) : NewOpenPctTable()->BuildDataSetData(true));
}

std::string CJctControlValve::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(ValveType);
  w.Int(ControlType);
  w.Int(Stagnation);
  w.Single(ControlValue);
  w.Text(ControlUnits);
  w.Int(RemoteJct);
  w.Int(RemoteJctInOut);
  w.Int(ClosedType);
  w.Int(valveState_);
  w.Int(lossType_);
  w.Single(FullOpenLoss);
  WriteOpenPctTable(w);
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Encoded(CVListName);
    w.Int(linkData_);
    constraints_.Write(w);
    w.Encoded(JctCostDBDesc);
  }
  w.Bool(AlwaysControl);
  w.Bool(UseDefaultFailureAction);
  w.Int(FailureActionInlet);
  w.Int(FailureActionOutlet);
  if (!customJctDataOnly) {
    transient_.WriteSettings(w, TransientSpecialCondition());
    transient_.WriteTables(w);
  }
  w.Single(FullOpenXt);
  w.Single(FD);
  w.Single(FL);
  w.Single(id_);
  w.Text(idUnits_);
  return w.Take();
}

void CJctControlValve::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                        bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                        float convertFromVer) {
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Int(ValveType);
  r.Int(ControlType);
  r.Int(Stagnation);
  r.Single(ControlValue);
  r.Text(ControlUnits);
  if (ControlType == 0) {
    ControlType = 1;
    ControlValue = 0.0f;
    ControlUnits = "None";
  }
  r.Int(RemoteJct);
  r.Int(RemoteJctInOut);
  r.Int(ClosedType);
  r.Int(valveState_);
  r.Int(lossType_);
  r.Single(FullOpenLoss);
  ClearAllOpenPctData(false);
  if (convertFromVer == 2.0f) return;  // records of that file version end here
  if (!openPct_->ParseDataSetData(dataString, iPos, true)) errFlag = 1;
  if (!customJctDataOnly) {
    int16_t level = OptimizeFlag();
    r.Int(level);
    SetOptimizeFlag(level);
    r.Encoded(CVListName);
    r.Int(linkData_);
    constraints_.Read(r);
    r.Encoded(JctCostDBDesc);
    if (dataStringVersion <= 1) {
      CJctCommon* owner = Owner();
      std::string text;
      if (r.Text(text) == FieldStatus::Read && owner != nullptr) owner->SetCostMultUnits(text);
      for (int32_t i = 1; i <= 3; ++i) {
        float mult = 0.0f;
        if (r.Single(mult) == FieldStatus::Read && owner != nullptr) owner->SetCostMult(i, mult);
      }
      for (int32_t i = 1; i <= 3; ++i) {
        std::string group;
        if (r.Encoded(group) == FieldStatus::Read && owner != nullptr)
          owner->SetMaxCostGroup(i, group == "All Cost Databases" ? std::string("None") : group);
      }
    }
  }
  if (dataStringVersion < 2) {
    r.Single(FullOpenXt);
    r.Single(FD);
    r.Single(FL);
    float id = 0.0f;
    r.Single(id);
    SetID(id);
    std::string units = "None";
    r.Text(units);
    SetIDUnits(units);
  } else {
    r.Bool(AlwaysControl);
    r.Bool(UseDefaultFailureAction);
    r.Int(FailureActionInlet);
    r.Int(FailureActionOutlet);
    SetDefaultFailureActions();
    if (ClosedType >= -1) ConvertClosedType();
    if (!customJctDataOnly) {
      int16_t tsc = TransientSpecialCondition();
      transient_.ReadSettings(r, tsc);
      SetTransientSpecialCondition(tsc);
      transient_.ReadTables(dataString, iPos, errFlag);
    }
    r.Single(FullOpenXt);
    r.Single(FD);
    r.Single(FL);
    float id = 0.0f;
    r.Single(id);
    SetID(id);
    std::string units = "None";
    r.Text(units);
    SetIDUnits(units);
  }
  if (lossType_ == 0 && FullOpenLoss == 0.0f) lossType_ = -1;
}

std::string CJctControlValve::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
                                                       const std::string& scenarioString, int16_t numScenarioPipes,
                                                       int32_t& parentPos, const std::string& parentString,
                                                       int16_t numParentPipes, int32_t sepType,
                                                       int16_t& jctTypeDataSource, const std::string& scenarioName,
                                                       int16_t scenarioAppNum, int16_t* scenarioDataVer,
                                                       int16_t parentAppNum, int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  const int16_t sv = scenarioDataVer != nullptr ? *scenarioDataVer : JctTypeVerNum;
  const int16_t pv = parentDataVer != nullptr ? *parentDataVer : JctTypeVerNum;
  const bool custom = actionType == scenario_action::CompareDelta;
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  walker.Field(1);
  // A control type of 0 (older set point kind) clears the set point.
  JctScenarioWalker::Pair controlType = walker.Read();
  bool clearSetPoint = false;
  if (!controlType.Current.empty() && controlType.CurrentStatus == FieldStatus::Read) {
    if (TextToInteger(controlType.Current) == 0) {
      if (scenarioAppNum == 6 && sv == 0) {
        controlType.Current = "1";
      } else {
        clearSetPoint = true;
      }
    }
  } else if (controlType.ParentStatus == FieldStatus::Read && !controlType.Parent.empty() &&
             TextToInteger(controlType.Parent) == 0) {
    clearSetPoint = true;
  }
  walker.Write(controlType, 2);
  walker.Field(3);
  JctScenarioWalker::Pair value = walker.Read();
  if (clearSetPoint && !value.Current.empty()) value.Current = "0";
  walker.Write(value, 4);
  JctScenarioWalker::Pair units = walker.Read();
  if (clearSetPoint && !units.Current.empty()) units.Current = "None";
  walker.Write(units, 5);
  for (int16_t slot = 6; slot <= 11; ++slot) walker.Field(slot);
  walker.RawDataSet(12);
  if (!custom) {
    walker.Field(13);
    walker.Field(14);
    walker.Optimization(15);
    if (sv < 2 || pv < 2) {
      // The seven cost fields of version-1 lines.
      for (int16_t slot = 19; slot <= 25; ++slot) {
        JctScenarioWalker::Pair p;
        if (sv < 2) GetNextField(scenarioString, iPos, sepType, p.Current, p.CurrentStatus, true);
        if (pv < 2) GetNextField(parentString, parentPos, sepType, p.Parent, p.ParentStatus, true);
        if (sv < 2 && pv < 2) walker.Write(p, slot);
      }
    }
  }
  if (!custom && sv < 2) {
    // A version-1 line goes on with full-open Xt, FD, FL and the diameter.
    for (int16_t slot = 26; slot <= 33; ++slot) walker.Field(slot);
    return walker.Result();
  }
  for (int16_t slot = 26; slot <= 29; ++slot) walker.Field(slot);
  if (!custom) {
    transient_.AppendScenarioSettings(walker, 30);
    transient_.AppendScenarioTables(walker, 51, 52);
  }
  for (int16_t slot = 53; slot <= 57; ++slot) walker.Field(slot);
  return walker.Result();
}

void CJctControlValve::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t entry = -1;
  if (slotNumber == 1) entry = 2;
  else if (slotNumber >= 2 && slotNumber <= 5) entry = 3;
  else if (slotNumber == 6 || slotNumber == 7) entry = 6;
  else if (slotNumber == 8 || (slotNumber >= 27 && slotNumber <= 29)) entry = 4;
  else if (slotNumber == 9 || slotNumber == 10) entry = 5;
  else if (slotNumber == 12) entry = 7;
  else if (slotNumber == 13) entry = 8;
  else if (slotNumber == 14) entry = 9;
  else if (slotNumber == 15) entry = 11;
  else if (slotNumber == 16 || slotNumber == 17) entry = 10;
  else if (slotNumber == 26) entry = 30;
  else if (slotNumber == 30) entry = 24;
  else if (slotNumber == 31) entry = 25;
  else if (slotNumber == 32 || slotNumber == 33) entry = 26;
  else if (slotNumber == 34) entry = 27;
  else if (slotNumber >= 35 && slotNumber <= 38) entry = 28;
  else if (slotNumber >= 39 && slotNumber <= 50) entry = 29;
  else if (slotNumber == 51) entry = 22;
  else if (slotNumber == 52) entry = 23;
  if (entry < 0) return;
  CJctType::SetDataOrigin(entry, scenarioName);
}

std::string CJctControlValve::RemoveNonCustomData(const std::string& inString) const {
  const std::string table = openPct_ != nullptr ? openPct_->BuildDataSetData(true) : std::string();
  const int n = CountCharacter(table, ",");
  std::string s = inString;
  if (ValveType == 0 || ValveType == 1) s = ClearNthField(s, 4, 0);
  s = ClearNthField(s, 5, 0);
  s = ClearNthField(s, 6, 0);
  s = ClearNthField(s, 9, 0);
  for (int f = n + 14; f <= n + 17; ++f) s = ClearNthField(s, f, 0);
  return s;
}

void CJctControlValve::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  (void)copyLevel;
  const auto* other = dynamic_cast<const CJctControlValve*>(otherJct.SpecificJunctionType());
  if (otherJct.JctType != JctTypeNum::ControlValve || other == nullptr || other == this) return;
  ValveType = other->ValveType;
  ControlType = other->ControlType;
  Stagnation = other->Stagnation;
  ControlValue = other->ControlValue;
  ControlUnits = other->ControlUnits;
  RemoteJct = other->RemoteJct;
  RemoteJctInOut = other->RemoteJctInOut;
  ClosedType = other->ClosedType;
  AlwaysControl = other->AlwaysControl;
  UseDefaultFailureAction = other->UseDefaultFailureAction;
  FailureActionInlet = other->FailureActionInlet;
  FailureActionOutlet = other->FailureActionOutlet;
  valveState_ = other->valveState_;
  lossType_ = other->lossType_;
  FullOpenLoss = other->FullOpenLoss;
  FullOpenXt = other->FullOpenXt;
  SetID(other->id_);
  SetIDUnits(other->idUnits_);
  FD = other->FD;
  FL = other->FL;
  ClearAllOpenPctData(false);
  if (other->openPct_ != nullptr) openPct_->CopyMeFrom(*other->openPct_);
  CopyOptimizationData(*other);
  transient_.PctDependentValues = other->transient_.PctDependentValues;
  SetTransientSpecialCondition(other->TransientSpecialCondition());
  transient_.SetRepeatTransient(0, other->transient_.RepeatTransientStored(0));
  transient_.SetRepeatTransient(1, other->transient_.RepeatTransientStored(1));
  transient_.AbsoluteTime = other->transient_.AbsoluteTime;
  for (int16_t i = 0; i <= 1; ++i) {
    transient_.CopyEvent(i, other->transient_);
    transient_.CopyTable(i, other->transient_);
  }
}

// ------------------------------------------------------------------ open-percentage table

void CJctControlValve::AddOpenPct(float pct, float cv, float area, float xt) {
  if (openPct_ == nullptr) openPct_ = NewOpenPctTable();
  const int16_t point = openPct_->AddXYData(pct, cv, 1, CRawDataSet::kSortedInsert);
  if (point < 1) return;
  openPct_->AddXYData(pct, area, 2, point);
  openPct_->AddXYData(pct, xt, 3, point);
}

void CJctControlValve::ClearAllOpenPctData(bool terminateObject) {
  if (terminateObject) {
    openPct_.reset();
    return;
  }
  openPct_ = NewOpenPctTable();
}

float CJctControlValve::GetOpenPctFromCV(float localCv) const {
  return InverseCvLookup(openPct_.get(), localCv, 1, 0, false, true);
}

float CJctControlValve::GetAreaFromCV(float localCv) const {
  return InverseCvLookup(openPct_.get(), localCv, 1, 2, false, true);
}

// ------------------------------------------------------------------ solver

void CJctControlValve::SetupInitialSolverData(int32_t& solverType) {
  const UnitConverter* units = JctUnits(*this);
  if (ControlType == 1 && IsSpecified(ControlUnits) && units != nullptr) {
    switch (ValveType) {
      case 0:
      case 1:
        PressureControlSteady = units->ConvertPressure(ControlValue, ControlUnits, "psia");
        PressureControlSolver = PressureControlSteady;
        break;
      case 2:
        FlowControlSteady = ControlValue * units->MassFlowToLbmPerSecFactor(ControlUnits);
        FlowControlSolver = FlowControlSteady;
        break;
      case 3:
        PressureControlSteady = units->ConvertPressure(ControlValue, ControlUnits, "psid");
        PressureControlSolver = PressureControlSteady;
        break;
      default:
        break;
    }
  }
  switch (lossType_) {
    case 0:
    case -2:
      FullyOpenCV = FullOpenLoss;
      break;
    case 1:
      FullyOpenCV = SolverHooks != nullptr ? SolverHooks->CalcValveRequiredCv(ParentJctIndex) : 0.0f;
      break;
    default:
      break;
  }
  if (solverType == 0) {
    const CRawDataSet* table = transient_.TransientData(0);
    transient_.TransientExists =
        TransientSpecialCondition() >= 1 ? false : (table != nullptr && table->YDataVaries(1));
    if (const CJctCommon* owner = Owner()) {
      if (owner->ModelStatus == 1 || owner->ModelStatus == 2) {
        if (TransientSpecialCondition() >= 1 || table == nullptr || table->NumDataPoints() == 0)
          TransientState = owner->ModelStatus == 1 ? int16_t{9} : int16_t{8};
      }
    }
    StartIndex = 0;
  }
  valveFailed_ = false;
  ValveAddedPressure = false;
  valveFailureTime_ = 0.0f;
  SolverFailureState = 0;
  FailureActionInletSolver = FailureActionInlet;
  FailureActionOutletSolver = FailureActionOutlet;
  int32_t kind = 2;
  UpdateLossFactor(kind);
}

void CJctControlValve::UpdateLossFactor(int32_t& diaChangeType) {
  (void)diaChangeType;
  pipingSumK_ = 0.0f;
  FP = 1.0f;
  if (ParentJctIndex == 0 || (lossType_ != 0 && lossType_ != -2)) return;
  xtSolver_ = FullOpenXt;
  XtpSolver = FullOpenXt;
  if (!(IDSolver > 0.0f)) return;
  const CPipe* p1 = JctConnectedPipe(*this, 1);
  const CPipe* p2 = JctConnectedPipe(*this, 2);
  if (p1 == nullptr || p2 == nullptr) return;
  const CPipe* u = p1->OutputFlowPipe >= 0.0 ? p1 : p2;
  const CPipe* w = u == p1 ? p2 : p1;
  double d1 = 0.0;
  double d2 = 0.0;
  if (u->OutputFlowPipe >= 0.0) {
    d1 = u->IDFeet(3);
    d2 = w->IDFeet(3);
  } else {
    d2 = u->IDFeet(3);
    d1 = w->IDFeet(3);
  }
  const PipingGeometry g = ComputePipingGeometry(IDSolver, d1, d2, FullOpenLoss, FullOpenXt);
  pipingSumK_ = g.SumK;
  if (!(g.SumK > 0.0f)) return;
  FP = g.FP;
  XtpSolver = g.Xtp;
}

float CJctControlValve::FullyOpenK(int16_t jctIndex, double mdot) const {
  switch (lossType_) {
    case 1:
      return FullOpenLoss;
    case 0:
    case -2:
      return SolverHooks != nullptr ? SolverHooks->ValveLossFactors(jctIndex, mdot) : 0.0f;
    default:
      return 0.0f;
  }
}

double CJctControlValve::GetFullOpenDP(double mdot) const {
  const UnitConverter* units = JctUnits(*this);
  if (ValveType == 3 && IsSpecified(ControlUnits)) {
    return units != nullptr ? units->ConvertPressure(ControlValue, ControlUnits, "psid") : ControlValue;
  }
  double k = 0.0;
  switch (lossType_) {
    case 1:
      k = FullOpenLoss;
      if (k == 0.0) return 0.0;
      break;
    case 0:
    case -2:
      k = SolverHooks != nullptr ? SolverHooks->ValveLossFactors(ParentJctIndex, mdot) : 0.0f;
      break;
    default:
      return 0.0;
  }
  const CPipe* pipe = JctConnectedPipe(*this, 1);
  const double rho = pipe != nullptr ? pipe->OutputRhoStatic(2) : 0.0;
  double q = 0.0;
  if (ValveType == 2) {
    if (rho > 0.0 && IsSpecified(ControlUnits) && units != nullptr)
      q = ControlValue * units->MassFlowToLbmPerSecFactor(ControlUnits) / rho;
  } else if (rho > 0.0) {
    q = mdot / rho;
  }
  double v = 0.0;
  if (q > 0.0 && pipe != nullptr && pipe->Area(3) > 0.0f) v = q / pipe->Area(3);
  if (v > 0.0 && rho > 0.0) return v * v * (rho * k / 2.0) * kVelocityHeadPsi;
  return 0.0;
}

void CJctControlValve::ReviewValveCondition(float currentTime) {
  if (valveFailed_ || ValveAddedPressure) return;
  const CJctCommon* owner = Owner();
  if (owner == nullptr || owner->SpecialCondition() != 0) return;
  if (valveState_ != 0) {
    valveFailed_ = true;
    valveFailureTime_ = currentTime;
  } else if (AlwaysControl && owner->ModelStatus == 11) {
    ValveAddedPressure = true;
    valveFailureTime_ = currentTime;
  }
}

void CJctControlValve::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                       float& valueToSet) {
  if ((solverValueType != 0 && solverValueType != 2) || gscParameter != 0) return;
  if (ValveType == 2) {
    FlowControlSolver = valueToSet;
  } else {
    PressureControlSolver = valueToSet;
  }
}

float CJctControlValve::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                                  std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  if (solverValueType == 2) {
    if (gscParameter != 0) return 0.0f;
  } else if (solverValueType == 1) {
    if (!transient_.TransientExists) return 0.0f;
  } else {
    return 0.0f;
  }
  returnUnits = ControlUnits;
  const UnitConverter* units = JctUnits(*this);
  if (ControlType != 1 || units == nullptr) return 0.0f;
  switch (ValveType) {
    case 0:
    case 1:
      solverValue = PressureControlSolver;
      return units->ConvertPressure(solverValue, "psia", ControlUnits);
    case 2:
      solverValue = FlowControlSolver;
      return solverValue * units->LbmPerSecToMassFlowFactor(ControlUnits);
    case 3:
      solverValue = PressureControlSolver;
      return solverValue * units->PsiToPressureDiffFactor(ControlUnits);
    default:
      return 0.0f;
  }
}

void CJctControlValve::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  if ((solverValueType != 0 && solverValueType != 2) || gscParameter != 0) return;
  if (resetFlag) {
    ControlValue = savedGscControlValue_;
    return;
  }
  savedGscControlValue_ = ControlValue;
  int32_t type = 2;
  std::string units;
  float solverValue = 0.0f;
  ControlValue = GetSolverValueInUserUnits(type, gscParameter, units, solverValue);
}

// ------------------------------------------------------------------ transient data

void CJctControlValve::SetupTransientData() {
  CJctCommon* owner = Owner();
  if (owner == nullptr) return;
  const int16_t status = owner->ModelStatus;
  bool flowStep = false;
  switch (status) {
    case 0: TransientState = 0; break;
    case 1: case 5: TransientState = 2; break;
    case 2: case 6: TransientState = 1; flowStep = true; break;
    case 3: case 4: TransientState = 0; flowStep = true; break;
    default: break;
  }
  if (flowStep) {
    const UnitConverter* units = JctUnits(*this);
    if (!IsSpecified(ControlUnits)) {
      owner->FlowJct = 0.0f;
    } else if (ValveType == 2 && ControlType != 0 && units != nullptr) {
      const float flow = ControlValue * units->MassFlowToLbmPerSecFactor(ControlUnits);
      owner->FlowJct = flow;
    }
  }
  const CRawDataSet* table = transient_.TransientData(0);
  const bool noTable = TransientSpecialCondition() > 0 || table == nullptr || table->NumDataPoints() == 0;
  if (status == 1 && noTable) TransientState = 9;
  if (status == 2 && noTable) TransientState = 8;
  switch (ValveType) {
    case 0: FailureActionInletSolver = 0; FailureActionOutletSolver = 1; break;
    case 1: FailureActionInletSolver = 1; FailureActionOutletSolver = 0; break;
    case 2: FailureActionInletSolver = 0; FailureActionOutletSolver = 0; break;
    default: break;
  }
}

std::string CJctControlValve::QuantityWord() const {
  switch (ValveType) {
    case 0:
    case 1: return "pressure/head";
    case 2: return "flow rate";
    case 3: return "pressure/head drop";
    default: return "";
  }
}

bool CJctControlValve::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) const {
  const JctModelContext* ctx = Context();
  if (ctx == nullptr || ctx->Run.AnalysisType == 1) return true;
  errorMessage.clear();
  if (AlwaysControl) {
    errorMessage =
        "The special condition 'Always Control - Never Fail' is not relevant for transient models and cannot be "
        "used.";
    return false;
  }
  CRawDataSet* table = transient_.TransientData(0);
  if (parentObj.SpecialCondition() == 1 || parentObj.SpecialCondition() == 2 || table == nullptr ||
      table->NumDataPoints() == 0 || !IsSpecified(ControlUnits) || TransientSpecialCondition() != 0)
    return true;
  const float steady = transient_.PctDependentValues != 0 ? 100.0f : ControlValue;
  const std::string word = QuantityWord();
  if (transient_.AbsoluteTime >= 0) {
    float t = 0.0f;
    if (transient_.AbsoluteTime == 0) {
      const UnitConverter* units = JctUnits(*this);
      const std::string timeUnit = ctx->PreferredUnit(UnitFamilyIndex::Time);
      const float factor = units != nullptr && !timeUnit.empty()
                               ? units->GetUnitConversionFactor(UnitFamilyIndex::Time, "seconds", timeUnit)
                               : 1.0f;
      t = ctx->TransientStartTime * factor;
    }
    const float first = table->GetInterpolatedValue(t, 1, true, false);
    if (!AreValuesClose(steady, first, 0.999)) {
      errorMessage = std::string("Inconsistent input.") + kCrLf + kCrLf;
      if (transient_.PctDependentValues != 0) {
        errorMessage += "Initial transient " + word + " percentage should be 100%, but is specified as " +
                        FormatSingleForDisplay(first, true) + "%.";
      } else {
        errorMessage += "Steady-state " + word + " is " + FormatSingleForDisplay(ControlValue, true) + "." + kCrLf +
                        "Initial transient " + word + " is " + FormatSingleForDisplay(first, true) + ".";
      }
      return false;
    }
  }
  if (transient_.RepeatTransient(0)) {
    const float a = table->YValue(1, 1);
    const float b = table->YValue(table->NumDataPoints(), 1);
    if (!AreValuesClose(a, b, 0.99999)) {
      errorMessage = std::string("The first transient is specified to repeat, but the first and last data points are "
                                 "different.") +
                     kCrLf + kCrLf + "The first data point is " + FormatSingleForDisplay(a, true) + "." + kCrLf +
                     "The last data point is " + FormatSingleForDisplay(b, true) + ".";
      return false;
    }
  }
  return true;
}

std::string CJctControlValve::GetTransientTextData() const {
  const CJctCommon* owner = Owner();
  const std::string label = owner != nullptr ? owner->NumberAndName(true, 1, false) : std::string();
  const auto heading = [this](int16_t) {
    std::string quantity;
    switch (ValveType) {
      case 0:
      case 1:
        quantity = std::string(ValveType == 0 ? "Downstream" : "Upstream") +
                   (Stagnation == 0 ? " Stagnation Pressure " : " Static Pressure ");
        break;
      case 2: quantity = "Mass Flow Rate "; break;
      case 3: quantity = "Pressure Loss "; break;
      default: break;
    }
    const std::string units =
        transient_.PctDependentValues != 0 ? std::string("Percent of Steady Value") : ControlUnits;
    return "Time\t" + quantity + Parenthesize(units);
  };
  return transient_.GetTransientTextData(label, heading, false);
}

// ------------------------------------------------------------------ constraints

void CJctControlValve::DeleteConstraint(int16_t index) {
  const int16_t n = constraints_.NumConstraints();
  if (index < 1 || index > n) return;
  constraints_.RenameConstraint(index, constraints_.ConstraintName(n));
  constraints_.RemoveConstraint({}, n);
}

void CJctControlValve::CopyOptimizationData(const CJctType& other) {
  ClearConstraints();
  SetOptimizeFlag(other.OptimizeFlag());
  if (const auto* cv = dynamic_cast<const CJctControlValve*>(&other)) {
    CVListName = cv->CVListName;
    linkData_ = cv->linkData_;
  }
  for (int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

// ------------------------------------------------------------------ checks

bool CJctControlValve::JctConnectionsOK(const CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const bool ok = TwoPipesInLine(parent);
  // A check pass begins with the connections: earlier lines go.
  definedItems_.clear();
  definedItems_.push_back({"Pipe Connections", static_cast<int16_t>(ok ? 1 : 0)});
  return ok;
}

bool CJctControlValve::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent, (void)allowExtendedResults;
  // Lines of an earlier property check of this pass go; the list grows as
  // needed.
  while (!definedItems_.empty() && definedItems_.back().Name != "Pipe Connections") definedItems_.pop_back();
  bool ok = true;
  const auto line = [&](const std::string& name, bool defined) {
    definedItems_.push_back({name, static_cast<int16_t>(defined ? 1 : 0)});
    ok = ok && defined;
  };
  line("Control Setting", ControlUnits != "None");
  switch (lossType_) {
    case 0:
      line("Loss Value", FullOpenLoss != 0.0f);
      line("Full Open Xt", FullOpenXt != 0.0f);
      break;
    case 1:
      line("Loss Value", FullOpenLoss >= 0.0f);
      break;
    case -2:
      line("Loss Value (from table)", FullOpenLoss != 0.0f);
      line("Full Open Xt (from table)", FullOpenXt > 0.0f);
      break;
    default:
      break;
  }
  const int16_t start = transient_.AbsoluteTime;
  if (start == 1 && GetEventParameterKind(transient_.EventParameter(0)) <= 2)
    line("Event Value", IsSpecified(transient_.EventValueUnits(0)));
  if (start >= 2) {
    if (GetEventParameterKind(transient_.EventParameter(0)) <= 2)
      line("First Event Value", IsSpecified(transient_.EventValueUnits(0)));
    if (GetEventParameterKind(transient_.EventParameter(1)) <= 2)
      line("Second Event Value", IsSpecified(transient_.EventValueUnits(1)));
  }
  return ok;
}

// ------------------------------------------------------------------ pop-up

OneBased<std::string> CJctControlValve::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag;
  OneBased<std::string> lines;
  if (parent.SpecialCondition() == 1) lines.Add("Special Condition: Failed Closed");
  if (parent.SpecialCondition() == 2) lines.Add("Special Condition: Failed Open");
  if (ValveType >= 0 && ValveType <= 3) lines.Add(std::string("Valve Type: ") + ValveTypeName(ValveType));
  if (IsSpecified(ControlUnits)) {
    const std::string value = JctNumUnits(ControlValue, ControlUnits);
    const std::string kind = Stagnation != 0 ? " (static)" : " (stagnation)";
    switch (ValveType) {
      case 0: lines.Add("Control Pressure: " + value + kind); break;
      case 1: lines.Add("Control Pressure= " + value + kind); break;
      case 2: lines.Add("Control Flow= " + value); break;
      case 3: lines.Add("Control Pressure Drop= " + value); break;
      default: break;
    }
  }
  if (AlwaysControl && ValveType != 3) lines.Add("Always Control (add pressure if necessary): Yes");
  const auto action = [](int16_t a) { return a != 0 ? "Close" : "Open Fully"; };
  if (ValveType == 0 || ValveType == 1)
    lines.Add(std::string("Action if Unachievable Upstream Pressure: ") + action(FailureActionInlet));
  if (ValveType == 2) lines.Add(std::string("Action if Insufficient Pressure: ") + action(FailureActionInlet));
  if (ValveType == 0 || ValveType == 1)
    lines.Add(std::string("Action if Unachievable Downstream Pressure: ") + action(FailureActionOutlet));
  switch (lossType_) {
    case -1: lines.Add("No Loss When Fully Open"); break;
    case 0: lines.Add("Full Open Cv= " + JctNumText(FullOpenLoss)); break;
    case -2: lines.Add("Full Open Cv from Table = " + JctNumText(FullOpenLoss)); break;
    default: lines.Add("Full Open K= " + JctNumText(FullOpenLoss)); break;
  }
  lines.Add("Optimization Level= " + JctOptimizationLevelName(OptimizeFlag()));
  lines.Add("# Constraints= " + constraints_.CountText());
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ global editing

void CJctControlValve::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Control Valve Model", 0, 0);
  if (ValveType >= 0 && ValveType <= 3) {
    AddEditGridRow(geGrid, "Valve Type", ValveTypeName(ValveType), 0, ValveType == 0 ? int16_t{102} : int16_t{103}, "");
    if (IsSpecified(ControlUnits)) {
      std::string label = ValveType == 2   ? "Control Flow"
                          : ValveType == 3 ? "Control Pressure Drop"
                                           : "Control Pressure";
      std::string value = JctNumUnits(ControlValue, ControlUnits);
      if (ValveType <= 1) value += Stagnation != 0 ? " (static)" : " (stagnation)";
      AddEditGridRow(geGrid, label, value, 0, 103, "");
    }
  }
  AddEditGridRow(geGrid, "Always Control (add pressure if necessary)", AlwaysControl ? "Yes" : "No", 0, 130, "");
  if (UseDefaultFailureAction) {
    AddEditGridRow(geGrid, "Action if Setpoint Not Achievable", "Default", 0, 104, "");
  } else {
    std::string text = FailureActionInlet != 0 ? "Close if insufficient upstream" : "Open if insufficient upstream";
    text += FailureActionOutlet != 0 ? "/Close if excessive downstream" : "/Open if excessive downstream";
    AddEditGridRow(geGrid, "Control Failure Action", text, 0, 104, "");
  }
  std::string loss;
  switch (lossType_) {
    case -1: loss = "No Loss"; break;
    case 0: loss = "Cv= " + JctNumText(FullOpenLoss); break;
    case -2: loss = "Cv from Table = " + JctNumText(FullOpenLoss); break;
    default: loss = "K= " + JctNumText(FullOpenLoss); break;
  }
  AddEditGridRow(geGrid, "Full Open Loss Type", loss, 0, 105, "");
  AddEditGridHeaderRow(geGrid, "Transient Data", 0, 0);
  const auto eventName = [&](int16_t i) {
    return transient_.EventParameter(i) < 0 ? std::string("Undefined")
                                            : GetEventParameterName(transient_.EventParameter(i), false);
  };
  AddEditGridRow(geGrid, "First Event", eventName(0), 0, 128, "");
  AddEditGridRow(geGrid, "Second Event", eventName(1), 0, 129, "");
  static const char* const kStart[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
  if (transient_.AbsoluteTime >= 0 && transient_.AbsoluteTime <= 3)
    AddEditGridRow(geGrid, "Transient Initiation", kStart[transient_.AbsoluteTime], 0, 127, "");
  AddEditGridRow(geGrid, "First Transient Data", transient_.TableVaries(0) ? "Apply New Transient Data" : "None", 0,
                 122, "");
  AddEditGridRow(geGrid, "Second Transient Data", transient_.TableVaries(1) ? "Apply New Transient Data" : "None", 0,
                 123, "");
  AddEditGridRow(geGrid, "Repeat Transient",
                 transient_.RepeatTransient(0) || transient_.RepeatTransient(1) ? "Yes" : "No", 0, 126, "");
  if (TransientSpecialCondition() == 0 || TransientSpecialCondition() == 1)
    AddEditGridRow(geGrid, "Transient Special Condition",
                   TransientSpecialCondition() == 0 ? "None" : "Ignore Transient Data", 0, 125, "");
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  const int16_t sc = parent.SpecialCondition();
  if (sc >= 0 && sc <= 2) {
    static const char* const kNames[] = {"None", "Closed", "Fully Open - No Control"};
    AddEditGridRow(geGrid, "Special Condition", kNames[sc], 0, 101, "");
  }
  AddEditGridRow(geGrid, "Open Percentages", "Apply New Table", 0, 107, "");
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 108, "");
  AddJctListGridRow(*this, geGrid, "# Constraints", constraints_.CountText(), 110);
}

bool CJctControlValve::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const auto* source = dynamic_cast<const CJctControlValve*>(sourceJct.SpecificJunctionType());
  if (source == nullptr || source == this) return false;
  bool errors = false;
  const int32_t rows = geGrid.Rows();
  for (int32_t r = 0; r < rows; ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    const int32_t code = geGrid.RowData(r);
    switch (code) {
      case 102:
      case 103:
        ValveType = source->ValveType;
        ControlType = source->ControlType;
        Stagnation = source->Stagnation;
        ControlValue = source->ControlValue;
        ControlUnits = source->ControlUnits;
        break;
      case 130:
        AlwaysControl = source->AlwaysControl;
        break;
      case 104:
        UseDefaultFailureAction = source->UseDefaultFailureAction;
        FailureActionInlet = source->FailureActionInlet;
        FailureActionOutlet = source->FailureActionOutlet;
        SetDefaultFailureActions();
        break;
      case 105:
        lossType_ = source->lossType_;
        FullOpenLoss = source->FullOpenLoss;
        break;
      case 107:
        ClearAllOpenPctData(false);
        if (source->openPct_ != nullptr) openPct_->CopyMeFrom(*source->openPct_);
        break;
      case 108:
        SetOptimizeFlag(source->OptimizeFlag());
        break;
      case 110:
        constraints_.ApplyGridAction(JctListGridAction(*this), source->Constraints());
        break;
      case 122:
      case 123: {
        const int16_t k = code == 122 ? int16_t{0} : int16_t{1};
        const CRawDataSet* table = source->transient_.TransientData(k);
        const std::string u = table != nullptr ? table->YUnits(1) : std::string();
        if (u == ControlUnits || u == "Percent") {
          transient_.CopyTable(k, source->transient_);
          transient_.PctDependentValues = source->transient_.PctDependentValues;
        } else if (CJctCommon* owner = Owner()) {
          const std::string n = std::to_string(owner->Number());
          owner->AddStringToErrorArray("Junction J" + n + " - New transient data units (" + u +
                                       ") do not match original Control Setpoint units (" + ControlUnits + ").");
          owner->AddStringToErrorArray("  -- Set the transient data units for J" + n +
                                       " by selecting the correct Valve Type and Control Setpoint units");
          owner->AddStringToErrorArray("  -- on the Control Valve Model tab, or by applying changes to the J" + n +
                                       " Control Type and Setpoint");
          errors = true;
        } else {
          errors = true;
        }
        break;
      }
      case 125:
        SetTransientSpecialCondition(source->TransientSpecialCondition());
        break;
      default:
        transient_.CopyTimingGridRow(code, 126, source->transient_);
        break;
    }
  }
  return errors;
}

int32_t CJctControlValve::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                  int16_t newIntParam, const std::string& newStringParam) {
  (void)newStringParam;
  switch (prameterID) {
    case 4:
      return (newIntParam >= 0 && newIntParam <= 2) ? 0 : 4;
    case 5: {
      if (OptimizeFlag() == -1) return 4;
      int16_t level = OptimizeFlag();
      int32_t status = 0;
      ApplyIntegerChange(changeCode, newIntParam, level, status);
      if (status != 0) return status;
      if (level != 0 && level != 2 && level != 3) return 4;
      SetOptimizeFlag(level);
      return 0;
    }
    case 900: {
      float value = ControlValue;
      int32_t status = 0;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (value > 0.0f) {
        ControlValue = value;
        return 0;
      }
      const UnitConverter* units = JctUnits(*this);
      if ((ValveType == 0 || ValveType == 1) && units != nullptr && IsSpecified(ControlUnits) &&
          units->ConvertPressure(value, ControlUnits, "psia") > 0.0f) {
        ControlValue = value;
        return 0;
      }
      return 4;
    }
    case 901: {
      if (lossType_ != 0 && lossType_ != 1) return 3;
      float value = FullOpenLoss;
      int32_t status = 0;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (!(value > 0.0f)) return 4;
      FullOpenLoss = value;
      return 0;
    }
    default:
      return 2;
  }
}

// ------------------------------------------------------------------ Model Data columns

void CJctControlValve::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  const auto col = [&](std::string_view a, std::string_view b, MDAlign align) {
    MDHeaderColumn(localGrid, gridCol, b.empty() ? std::string(a) : MDTwoLines(a, b), align);
  };
  switch (paramNum) {
    case 102: col("Valve", "Type", MDAlign::Left); break;
    case 103:
      col("Control", "Setting", MDAlign::Right);
      col("Control", "Units", MDAlign::Left);
      col("Pressure/", "Head Type", MDAlign::Left);
      break;
    case 130: col("Always", "Control", MDAlign::Left); break;
    case 104:
      col("Inlet", "Failure Type", MDAlign::Left);
      col("Outlet", "Failure Type", MDAlign::Left);
      break;
    case 105:
      col("Full Open", "Loss Type", MDAlign::Centre);
      col("Full Open", "Loss", MDAlign::Right);
      col("Full Open", "Xt", MDAlign::Right);
      break;
    case 107: col("Open Pct.", "Data Exists", MDAlign::Centre); break;
    case 121:
      col("Valve Diam.", "", MDAlign::Right);
      col("Valve Diam.", "Units", MDAlign::Left);
      break;
    case 108: col("Optimization", "Level", MDAlign::Centre); break;
    case 109: col("Control Valve", "List", MDAlign::Left); break;
    case 110: col("Constraints", "", MDAlign::Left); break;
    case 122: col("First Transient", "Data Exists", MDAlign::Right); break;
    case 123: col("Second Transient", "Data Exists", MDAlign::Right); break;
    case 124: col("Absolute", "Transient Data", MDAlign::Right); break;
    case 125: col("Transient", "Special Condition", MDAlign::Right); break;
    case 126: col("Repeat", "Transient", MDAlign::Right); break;
    case 127: col("Transient", "Start", MDAlign::Right); break;
    case 128: col("First", "Event", MDAlign::Right); break;
    case 129: col("Second", "Event", MDAlign::Right); break;
    default: break;
  }
}

void CJctControlValve::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                         std::string& row) const {
  (void)parentObj, (void)localGrid;
  const auto action = [](int16_t a) { return a == 0 ? "Fully Open" : "Close"; };
  switch (paramNum) {
    case 102: {
      static const char* const kNames[] = {"PRV", "PSV", "FCV", "PDCV"};
      MDCell(row, ValveType >= 0 && ValveType <= 3 ? kNames[ValveType] : "");
      break;
    }
    case 103:
      if (IsSpecified(ControlUnits)) {
        MDCell(row, JctNumText(ControlValue));
        MDCell(row, TrimSpaces(ControlUnits));
        MDCell(row, ValveType <= 1 ? (Stagnation == 0 ? "Stagnation" : "Static") : "N/A");
      } else {
        MDCell(row, "");
        MDCell(row, "");
        MDCell(row, "");
      }
      break;
    case 130: MDCell(row, ValveType == 3 ? "N/A" : (AlwaysControl ? "Yes" : "No")); break;
    case 104:
      if (ValveType == 0 || ValveType == 1) {
        MDCell(row, action(FailureActionInlet));
        MDCell(row, action(FailureActionOutlet));
      } else if (ValveType == 2) {
        MDCell(row, action(FailureActionInlet));
        MDCell(row, "N/A");
      } else {
        MDCell(row, "N/A");
        MDCell(row, "N/A");
      }
      break;
    case 105:
      if (ValveType == 3) {
        for (int i = 0; i < 3; ++i) MDCell(row, "N/A");
        break;
      }
      switch (lossType_) {
        case -1: MDCell(row, "None"); MDCell(row, "N/A"); MDCell(row, "N/A"); break;
        case 0: MDCell(row, "Cv"); MDCell(row, JctNumText(FullOpenLoss)); MDCell(row, JctNumText(FullOpenXt)); break;
        case 1: MDCell(row, "K"); MDCell(row, JctNumText(FullOpenLoss)); MDCell(row, "N/A"); break;
        case -2:
          MDCell(row, "CV Table");
          MDCell(row, openPct_ == nullptr ? std::string("N/A")
                                          : JctNumText(openPct_->GetInterpolatedValue(100.0f, 1, true, false)));
          MDCell(row, JctNumText(FullOpenXt));
          break;
        default: MDCell(row, ""); MDCell(row, ""); MDCell(row, ""); break;
      }
      break;
    case 107:
      MDCell(row, ValveType == 3 ? "N/A" : (openPct_ != nullptr && openPct_->NumDataPoints() >= 1 ? "Yes" : "No"));
      break;
    case 121:
      if (lossType_ == 0 && IsSpecified(idUnits_)) {
        MDCell(row, JctNumText(id_));
        MDCell(row, TrimSpaces(idUnits_));
      } else {
        MDCell(row, "");
        MDCell(row, "");
      }
      break;
    case 108: MDCell(row, JctOptimizationLevelName(OptimizeFlag())); break;
    case 109: MDCell(row, OptimizeFlag() == 5 ? CVListName : std::string("N/A")); break;
    case 110: MDCell(row, constraints_.JoinedNames()); break;
    case 122: MDCell(row, transient_.TableVaries(0) ? "Yes" : "No"); break;
    case 123: MDCell(row, transient_.TableVaries(1) ? "Yes" : "No"); break;
    case 124: MDCell(row, transient_.PctDependentValues != 0 ? "No" : "Yes"); break;
    case 125:
      MDCell(row, TransientSpecialCondition() == 0 ? "None"
                  : TransientSpecialCondition() == 1 ? "Ignore Transient" : "");
      break;
    case 126: MDCell(row, transient_.RepeatTransient(0) ? "Yes" : "No"); break;
    case 127: MDCell(row, transient_.AbsoluteTime != 0 ? "Event" : "Start Time"); break;
    case 128: MDCell(row, transient_.EventParameter(0) < 0 ? "Does Not Exist" : "Exists"); break;
    case 129: MDCell(row, transient_.EventParameter(1) < 0 ? "Does Not Exist" : "Exists"); break;
    default: break;
  }
}

void CJctControlValve::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  static const std::pair<const char*, int16_t> kItems[] = {
      {"Special Condition", 101}, {"Control Valve Type", 102}, {"Control Setting", 103},
      {"Always Control", 130},    {"Action On Failure", 104},  {"Fully Open Loss", 105},
      {"Fully Open Xt", 105},     {"Open Percentage", 107},    {"Valve Diameter", 121},
      {"Optimization Level", 108}, {"Constraint List", 110}};
  for (const auto& [text, id] : kItems) MDSelectionItem(localList, insertLineNum, text, id);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
