// The three-way valve junction type.

#include "model/junctions/valves/jct_three_way_valve.h"

#include "common/controls/edit_grid_rows.h"
#include "common/support/sentinels.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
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
#include "model/junctions/valves/valve_sizing.h"
#include "model/pipes/pipe_name_tables.h"
#include "platform/grid.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

constexpr const char* kCrLf = "\r\n";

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
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 18;
  return d;
}

std::unique_ptr<CRawDataSet> NewTable(int16_t columns) {
  auto t = std::make_unique<CRawDataSet>();
  t->ResetNumYGroups(columns);
  t->XUnits = "None";
  for (int16_t c = 1; c <= columns; ++c) t->SetYUnits(c, "None");
  return t;
}

}  // namespace

CJctThreeWayValve::CJctThreeWayValve()
    : CJctType(JctTypeNum::ThreeWayValve, TypeDescriptor()),
      openPct_(NewTable(4)),
      lossMult_(NewTable(2)),
      transient_(*this) {}

CJctThreeWayValve::~CJctThreeWayValve() = default;

void CJctThreeWayValve::SetCv1(float value) {
  cv1_ = value;
  Cv1Solver = value;
}

void CJctThreeWayValve::SetCv2(float value) {
  cv2_ = value;
  Cv2Solver = value;
}

// ------------------------------------------------------------------ tables

void CJctThreeWayValve::SetLossMultipliers(std::unique_ptr<CRawDataSet> table) {
  lossMult_ = std::move(table);
  SetLossMultDiamUnitFactor();
}

void CJctThreeWayValve::AddOpenPct(float pctOpen, float localCv1, float area1, float localCv2, float area2) {
  if (openPct_ == nullptr) openPct_ = NewTable(4);
  const int16_t point = openPct_->AddXYData(pctOpen, localCv1, 1, CRawDataSet::kSortedInsert);
  if (point < 1) return;
  openPct_->AddXYData(pctOpen, area1, 2, point);
  openPct_->AddXYData(pctOpen, localCv2, 3, point);
  openPct_->AddXYData(pctOpen, area2, 4, point);
}

void CJctThreeWayValve::ClearAllOpenPctData(bool terminateObject) {
  if (terminateObject) {
    openPct_.reset();
  } else {
    openPct_ = NewTable(4);
  }
}

void CJctThreeWayValve::AddLossMultiplier(float diam, float multiplier, float lossActual) {
  if (lossMult_ == nullptr) lossMult_ = NewTable(2);
  const int16_t point = lossMult_->AddXYData(diam, multiplier, 1, CRawDataSet::kSortedInsert);
  if (point >= 1) lossMult_->AddXYData(diam, lossActual, 2, point);
}

void CJctThreeWayValve::ClearAllLossMultipliers(bool terminateObject) {
  if (terminateObject) {
    lossMult_.reset();
  } else {
    lossMult_ = NewTable(2);
  }
  lossMultiplierValue_ = 1.0f;
}

void CJctThreeWayValve::SetLossMultDiamUnitFactor() {
  lossMultDiamUnitFactor_ = 1.0f;
  const UnitConverter* units = JctUnits(*this);
  if (lossMult_ != nullptr && IsSpecified(lossMult_->XUnits) && units != nullptr)
    lossMultDiamUnitFactor_ = units->FeetToLengthFactor(lossMult_->XUnits);
}

float CJctThreeWayValve::GetLossMultiplierFromDiameter(float localDiamFt) const {
  const float na = UndefinedValueSingle(3);
  if (lossMult_ == nullptr) return na;
  const float m = lossMult_->GetInterpolatedValue(lossMultDiamUnitFactor_ * localDiamFt, 1, true, false);
  if (m < UndefinedValueSingle(0, true)) return na;
  return m >= 0.0f ? m : 0.0f;
}

// ------------------------------------------------------------------ creation and record

void CJctThreeWayValve::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  lossMult_ = NewTable(2);
  lossMultiplierValue_ = 1.0f;
  lossMultDiamUnitFactor_ = 1.0f;
  openPct_ = NewTable(4);
  PctOpen = -1.0f;
  SetCv1(-1.0f);
  SetCv2(-1.0f);
  SetOptimizeFlag(0);
  ClearConstraints();
  JctCostDBDesc = "NA";
  transient_.Initialize();
  SetTransientSpecialCondition(0);
}

std::string CJctThreeWayValve::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Single(PctOpen);
  w.Single(cv1_);
  w.Single(cv2_);
  w.Raw(openPct_ != nullptr ? openPct_->BuildDataSetData(true) : NewTable(4)->BuildDataSetData(true));
  w.Raw(lossMult_ != nullptr ? lossMult_->BuildDataSetData(true) : NewTable(2)->BuildDataSetData(true));
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    constraints_.Write(w);
    w.Encoded(JctCostDBDesc);
    transient_.WriteSettings(w, TransientSpecialCondition());
    transient_.WriteTables(w);
  }
  return w.Take();
}

void CJctThreeWayValve::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                         bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                         float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  r.Single(PctOpen);
  float cv = cv1_;
  r.Single(cv);
  SetCv1(cv);
  cv = cv2_;
  r.Single(cv);
  SetCv2(cv);
  ClearAllOpenPctData(false);
  if (!openPct_->ParseDataSetData(dataString, iPos, true)) errFlag = 1;
  ClearAllLossMultipliers(false);
  if (!lossMult_->ParseDataSetData(dataString, iPos, true)) errFlag = 1;
  SetLossMultDiamUnitFactor();
  if (!customJctDataOnly) {
    int16_t level = OptimizeFlag();
    r.Int(level);
    SetOptimizeFlag(level);
    constraints_.Read(r);
    r.Encoded(JctCostDBDesc);
    int16_t tsc = TransientSpecialCondition();
    transient_.ReadSettings(r, tsc);
    SetTransientSpecialCondition(tsc);
    transient_.ReadTables(dataString, iPos, errFlag);
  }
  UpdateSpecialConditionFromCv();
}

std::string CJctThreeWayValve::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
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
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  walker.Field(1);
  walker.Field(2);
  walker.Field(3);
  walker.RawDataSet(4);
  walker.RawDataSet(5);
  if (actionType != scenario_action::CompareDelta) {
    walker.Optimization(6);
    transient_.AppendScenarioSettings(walker, 10);
    transient_.AppendScenarioTables(walker, 31, 32);
  }
  return walker.Result();
}

void CJctThreeWayValve::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  int16_t entry = -1;
  switch (slotNumber) {
    case 1: entry = 2; break;
    case 2: entry = 4; break;
    case 3: entry = 5; break;
    case 4: entry = 3; break;
    case 5: entry = 8; break;
    case 6: entry = 6; break;
    case 7: case 8: entry = 7; break;
    case 9: entry = 9; break;
    case 10: entry = 12; break;
    case 11: entry = 13; break;
    case 12: case 13: entry = 14; break;
    case 14: entry = 15; break;
    case 31: entry = 10; break;
    case 32: entry = 11; break;
    default:
      if (slotNumber >= 15 && slotNumber <= 22) entry = 16;
      if (slotNumber >= 23 && slotNumber <= 30) entry = 17;
      break;
  }
  if (entry < 0) return;
  CJctType::SetDataOrigin(entry, scenarioName);
}

std::string CJctThreeWayValve::RemoveNonCustomData(const std::string& inString) const {
  std::string s = ClearNthField(inString, 2, 0);
  s = ClearNthField(s, 3, 0);
  return ClearNthField(s, 4, 0);
}

void CJctThreeWayValve::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  // Curve-only copies concern types with a loss curve; this type has none.
  if (copyLevel == 6) return;
  const auto* other = dynamic_cast<const CJctThreeWayValve*>(otherJct.SpecificJunctionType());
  if (otherJct.JctType != JctTypeNum::ThreeWayValve || other == nullptr || other == this) return;
  PctOpen = other->PctOpen;
  SetCv1(other->cv1_);
  SetCv2(other->cv2_);
  ClearAllOpenPctData(false);
  if (other->openPct_ != nullptr) openPct_->CopyMeFrom(*other->openPct_);
  ClearAllLossMultipliers(false);
  if (other->lossMult_ != nullptr) lossMult_->CopyMeFrom(*other->lossMult_);
  lossMultiplierValue_ = other->lossMultiplierValue_;
  SetLossMultDiamUnitFactor();
  CopyOptimizationData(*other);
  SetTransientSpecialCondition(other->TransientSpecialCondition());
  transient_.CopyFrom(other->transient_);
  UpdateSpecialConditionFromCv();
}

// ------------------------------------------------------------------ solver

void CJctThreeWayValve::UpdateSpecialConditionFromCv() {
  if (ParentJctIndex == 0) return;
  CJctCommon* owner = Owner();
  if (owner == nullptr) return;
  int16_t sc = 0;
  if (cv1_ == 0.0f && cv2_ == 0.0f) {
    sc = 1;
  } else if (cv1_ == 0.0f) {
    sc = 3;
  } else if (cv2_ == 0.0f) {
    sc = 4;
  }
  owner->SetSpecialCondition(sc);
}

void CJctThreeWayValve::SetupInitialSolverData(int32_t& solverType) {
  PctOpenSolver = PctOpen;
  SteadyCV1 = cv1_;
  SteadyCV2 = cv2_;
  const CJctCommon* owner = Owner();
  const int16_t sc = owner != nullptr ? owner->SpecialCondition() : int16_t{0};
  if (sc == 3 || sc == 1) SteadyCV1 = 0.0f;
  if (sc == 4 || sc == 1) SteadyCV2 = 0.0f;
  if (SteadyCV1 == 0.0f) SteadyK1 = -1.0f;
  if (SteadyCV2 == 0.0f) SteadyK2 = -1.0f;
  Cv1Solver = SteadyCV1;
  Cv2Solver = SteadyCV2;
  K1Solver = SteadyK1;
  K2Solver = SteadyK2;
  if (solverType == 0) {
    const CRawDataSet* table = transient_.TransientData(0);
    transient_.TransientExists = TransientSpecialCondition() < 1 && table != nullptr && table->YDataVaries(1);
    StartIndex = 0;
  }
}

void CJctThreeWayValve::SetSolverLossValue(double newPctOpen) {
  PctOpenSolver = static_cast<float>(newPctOpen);
  if (openPct_ == nullptr || openPct_->NumDataPoints() < 1) return;
  const float bound = UndefinedValueSingle(0, true);
  const auto cvAt = [&](int16_t column, float& target) {
    const float cv = openPct_->GetInterpolatedValue(PctOpenSolver, column, true, false);
    if (cv < bound) return;  // the table has no Cv in that column
    target = cv > 0.0f ? cv : 0.0f;
  };
  cvAt(1, Cv1Solver);
  cvAt(3, Cv2Solver);
}

float CJctThreeWayValve::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                                   std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  const bool ok = (solverValueType == 1 && transient_.TransientExists) || (solverValueType == 2 && gscParameter == 0);
  if (!ok) return 0.0f;
  solverValue = PctOpenSolver / 100.0f;
  returnUnits = "Percent";
  return solverValue * 100.0f;
}

void CJctThreeWayValve::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter,
                                                   bool& resetFlag) {
  if ((solverValueType != 0 && solverValueType != 2) || gscParameter != 0) return;
  if (resetFlag) {
    PctOpen = savedGscPctOpen_;
    return;
  }
  savedGscPctOpen_ = PctOpen;
  int32_t type = 2;
  std::string units;
  float solverValue = 0.0f;
  PctOpen = GetSolverValueInUserUnits(type, gscParameter, units, solverValue);
}

void CJctThreeWayValve::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                        float& valueToSet) {
  if ((solverValueType != 0 && solverValueType != 2) || gscParameter != 0) return;
  SetSolverLossValue(static_cast<double>(valueToSet) * 100.0);
}

float CJctThreeWayValve::GetOpenPctFromCV(float localCv, int16_t yColumn) const {
  return InverseCvLookup(openPct_.get(), localCv, yColumn, 0, true, false);
}

float CJctThreeWayValve::GetAreaFromCV(float localCv, int16_t yColumn1, int16_t yColumn2) const {
  return InverseCvLookup(openPct_.get(), localCv, yColumn1, yColumn2, true, false);
}

void CJctThreeWayValve::SetPipeOrder(CJctCommon& parent, int16_t pipe1, int16_t pipe2, int16_t pipe3) {
  if (parent.PipeNumber(1) == pipe1 && parent.PipeNumber(2) == pipe2 && parent.PipeNumber(3) == pipe3) return;
  parent.RemoveAllPipes();
  parent.AddPipe(pipe1, true, false);
  parent.AddPipe(pipe2, true, false);
  parent.AddPipe(pipe3, true, false);
}

// ------------------------------------------------------------------ transient data

bool CJctThreeWayValve::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) const {
  const int16_t sc = parentObj.SpecialCondition();
  JctTransientCheck check;
  check.SteadyValue = sc == 3 ? 0.0f : sc == 4 ? 100.0f : PctOpen;
  check.RepeatFactor = 0.999;
  check.FirstPointMessage = [sc, this](float first, float steady) {
    std::string line;
    if (sc == 3) {
      line = "Steady-state split flow pipe #1 is closed.";
    } else if (sc == 4) {
      line = "Steady-state split flow pipe #2 is closed.";
    } else {
      line = "Steady-state actual open percentage is " + FormatSingleForDisplay(steady, true) + ".";
    }
    (void)this;
    return std::string("Inconsistent input.") + kCrLf + kCrLf + line + kCrLf +
           "Initial transient open percentage is " + FormatSingleForDisplay(first, true) + ".";
  };
  return transient_.SteadyTransientConsistent(check, errorMessage);
}

std::string CJctThreeWayValve::GetTransientTextData() {
  const CJctCommon* owner = Owner();
  const std::string label = owner != nullptr ? owner->NumberAndName(true, 1, false) : std::string();
  // The opening is always given in percent: no line on percentage values.
  const int16_t pct = transient_.PctDependentValues;
  transient_.PctDependentValues = 0;
  std::string text = transient_.GetTransientTextData(label, [](int16_t) { return std::string("Time\tOpen Percent"); },
                                                     false);
  transient_.PctDependentValues = pct;
  return text;
}

// ------------------------------------------------------------------ constraints

void CJctThreeWayValve::DeleteConstraint(int16_t index) {
  const int16_t n = constraints_.NumConstraints();
  if (index < 1 || index > n) return;
  constraints_.RenameConstraint(index, constraints_.ConstraintName(n));
  constraints_.RemoveConstraint({}, n);
}

void CJctThreeWayValve::CopyOptimizationData(const CJctType& other) {
  ClearConstraints();
  SetOptimizeFlag(other.OptimizeFlag());
  for (int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

// ------------------------------------------------------------------ checks

bool CJctThreeWayValve::JctConnectionsOK(const CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const bool ok = parent.NumberOfPipes() == 3;
  // A check pass begins with the connections: earlier lines go.
  definedItems_.clear();
  definedItems_.push_back({"Pipe Connections", static_cast<int16_t>(ok ? 1 : 0)});
  return ok;
}

bool CJctThreeWayValve::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent, (void)allowExtendedResults;
  while (!definedItems_.empty() && definedItems_.back().Name != "Pipe Connections") definedItems_.pop_back();
  bool ok = true;
  const auto line = [&](const std::string& name, bool defined) {
    definedItems_.push_back({name, static_cast<int16_t>(defined ? 1 : 0)});
    ok = ok && defined;
  };
  line("Percent Open", PctOpen >= 0.0f);
  line("Cv Pipe #1", cv1_ >= 0.0f);
  line("Cv Pipe #2", cv2_ >= 0.0f);
  const int16_t start = transient_.AbsoluteTime;
  if (start >= 1 && GetEventParameterKind(transient_.EventParameter(0)) <= 2)
    line(start == 1 ? "Event Value" : "First Event Value", IsSpecified(transient_.EventValueUnits(0)));
  if (start >= 2 && GetEventParameterKind(transient_.EventParameter(1)) <= 2)
    line("Second Event Value", IsSpecified(transient_.EventValueUnits(1)));
  return ok;
}

// ------------------------------------------------------------------ pop-up

OneBased<std::string> CJctThreeWayValve::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)typeFlag;
  OneBased<std::string> lines;
  switch (parent.SpecialCondition()) {
    case 3: lines.Add("Special Condition: Split Pipe #1 Closed"); break;
    case 4: lines.Add("Special Condition: Split Pipe #2 Closed"); break;
    case 1: lines.Add("Special Condition: All Pipes Closed"); break;
    default: break;
  }
  if (PctOpen >= 0.0f) lines.Add("Actual % Open= " + JctNumText(PctOpen));
  const int16_t start = transient_.AbsoluteTime;
  const int16_t e0 = transient_.EventParameter(0);
  const int16_t e1 = transient_.EventParameter(1);
  if (start >= 1 && (e0 >= 0 || e1 >= 0)) {
    if (e0 >= 0) lines.Add("First Event Defined " + Parenthesize(GetEventParameterName(e0, false)));
    if (start >= 2 && e1 >= 0) lines.Add("Second Event Defined " + Parenthesize(GetEventParameterName(e1, false)));
  }
  if (transient_.TableVaries(0) || transient_.TableVaries(1)) {
    static const char* const kStart[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
    if (start >= 0 && start <= 3) lines.Add(std::string("Transient Initiation: ") + kStart[start]);
    lines.Add(std::string("First Transient Data") + (transient_.TableVaries(0) ? "" : " = None"));
    if (start >= 2) lines.Add(std::string("Second Transient Data") + (transient_.TableVaries(1) ? "" : " = None"));
    if (TransientSpecialCondition() == 1) lines.Add("Ignore Transient Data");
  }
  lines.Add("Optimization Level= " + JctOptimizationLevelName(OptimizeFlag()));
  lines.Add("# Constraints= " + constraints_.CountText());
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ global editing

void CJctThreeWayValve::UpdateCvFromOpening() {
  if (!(PctOpen >= 0.0f) || openPct_ == nullptr || openPct_->NumDataPoints() < 1) return;
  SetCv1(openPct_->GetInterpolatedValue(PctOpen, 1, true, false));
  SetCv2(openPct_->GetInterpolatedValue(PctOpen, 3, true, false));
}

void CJctThreeWayValve::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Loss Model", 0, 0);
  AddEditGridRow(geGrid, "Actual Percent Open", PctOpen >= 0.0f ? JctNumText(PctOpen) : std::string("Unspecified"), 0,
                 102, "");
  AddEditGridRow(geGrid, "Open Percentage Data", "Apply New Table", 0, 103, "");
  AddEditGridHeaderRow(geGrid, "Transient Data", 0, 0);
  const auto eventName = [&](int16_t i) {
    return transient_.EventParameter(i) < 0 ? std::string("Undefined")
                                            : GetEventParameterName(transient_.EventParameter(i), false);
  };
  AddEditGridRow(geGrid, "First Event", eventName(0), 0, 116, "");
  AddEditGridRow(geGrid, "Second Event", eventName(1), 0, 117, "");
  static const char* const kStart[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
  if (transient_.AbsoluteTime >= 0 && transient_.AbsoluteTime <= 3)
    AddEditGridRow(geGrid, "Transient Initiation", kStart[transient_.AbsoluteTime], 0, 115, "");
  AddEditGridRow(geGrid, "First Transient Data", transient_.TableVaries(0) ? "Apply New Transient Data" : "None", 0,
                 110, "");
  AddEditGridRow(geGrid, "Second Transient Data", transient_.TableVaries(1) ? "Apply New Transient Data" : "None", 0,
                 111, "");
  AddEditGridRow(geGrid, "Repeat Transient",
                 transient_.RepeatTransient(0) || transient_.RepeatTransient(1) ? "Yes" : "No", 0, 114, "");
  if (TransientSpecialCondition() == 0)
    AddEditGridRow(geGrid, "No Transient Special Condition", "None", 0, 113, "");
  if (TransientSpecialCondition() == 1)
    AddEditGridRow(geGrid, "Ignore Transient Data", "Ignore Transient Data", 0, 113, "");
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  switch (parent.SpecialCondition()) {
    case 0: AddEditGridRow(geGrid, "Special Condition", "None", 0, 101, ""); break;
    case 3: AddEditGridRow(geGrid, "Special Condition", "Split Pipe #1 Closed", 0, 101, ""); break;
    case 4: AddEditGridRow(geGrid, "Special Condition", "Split Pipe #2 Closed", 0, 101, ""); break;
    case 1: AddEditGridRow(geGrid, "Special Condition", "All Pipes Closed", 0, 101, ""); break;
    default: break;
  }
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 106, "");
  AddJctListGridRow(*this, geGrid, "# Constraints", constraints_.CountText(), 107);
}

bool CJctThreeWayValve::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const auto* source = dynamic_cast<const CJctThreeWayValve*>(sourceJct.SpecificJunctionType());
  if (source == nullptr || source == this) return false;
  bool openingChanged = false;
  const int32_t rows = geGrid.Rows();
  for (int32_t r = 0; r < rows; ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    const int32_t code = geGrid.RowData(r);
    switch (code) {
      case 102:
        PctOpen = source->PctOpen;
        openingChanged = true;
        break;
      case 103:
        ClearAllOpenPctData(false);
        if (source->openPct_ != nullptr) openPct_->CopyMeFrom(*source->openPct_);
        openingChanged = true;
        break;
      case 106:
        SetOptimizeFlag(source->OptimizeFlag());
        break;
      case 107:
        constraints_.CopyFrom(source->constraints_);
        break;
      case 110:
      case 111: {
        const int16_t k = code == 110 ? int16_t{0} : int16_t{1};
        transient_.CopyTable(k, source->transient_);
        transient_.PctDependentValues = source->transient_.PctDependentValues;
        break;
      }
      case 113:
        SetTransientSpecialCondition(source->TransientSpecialCondition());
        break;
      default:
        transient_.CopyTimingGridRow(code, 114, source->transient_);
        break;
    }
  }
  if (openingChanged) UpdateCvFromOpening();
  UpdateSpecialConditionFromCv();
  return false;
}

int32_t CJctThreeWayValve::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                   int16_t newIntParam, const std::string& newStringParam) {
  (void)newStringParam;
  switch (prameterID) {
    case 4:
      return (newIntParam == 0 || newIntParam == 3 || newIntParam == 4) ? 0 : 4;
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
    case 2700: {
      float value = PctOpen;
      int32_t status = 0;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (value >= 0.0f) PctOpen = value;
      UpdateCvFromOpening();
      return value >= 0.0f ? 0 : 4;
    }
    default:
      return 2;
  }
}

// ------------------------------------------------------------------ Model Data columns

void CJctThreeWayValve::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  const auto col = [&](std::string_view a, std::string_view b, MDAlign align) {
    MDHeaderColumn(localGrid, gridCol, b.empty() ? std::string(a) : MDTwoLines(a, b), align);
  };
  switch (paramNum) {
    case 102: col("Percent", "Open", MDAlign::Right); break;
    case 104: col("Cv", "Pipe #1", MDAlign::Centre); break;
    case 105: col("Cv", "Pipe #2", MDAlign::Centre); break;
    case 106: col("Optimization", "Level", MDAlign::Centre); break;
    case 107: col("Constraints", "", MDAlign::Left); break;
    case 109: col("Jct. Cost", "Database", MDAlign::Left); break;
    case 110: col("First Transient", "Data Exists", MDAlign::Right); break;
    case 111: col("Second Transient", "Data Exists", MDAlign::Right); break;
    case 112: col("Absolute", "Transient Data", MDAlign::Right); break;
    case 113: col("Transient", "Special Condition", MDAlign::Right); break;
    case 114: col("Repeat", "Transient", MDAlign::Right); break;
    case 115: col("Transient", "Start", MDAlign::Right); break;
    case 116: col("First", "Event", MDAlign::Right); break;
    case 117: col("Second", "Event", MDAlign::Right); break;
    default: break;
  }
}

void CJctThreeWayValve::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                          std::string& row) const {
  (void)parentObj, (void)localGrid;
  const auto number = [](float v) { return v >= 0.0f ? JctNumText(v) : std::string(); };
  switch (paramNum) {
    case 102: MDCell(row, number(PctOpen)); break;
    case 104: MDCell(row, number(cv1_)); break;
    case 105: MDCell(row, number(cv2_)); break;
    case 106: MDCell(row, JctOptimizationLevelName(OptimizeFlag())); break;
    case 107: MDCell(row, constraints_.JoinedNames()); break;
    case 109: MDCell(row, JctCostDBDesc); break;
    case 110: MDCell(row, transient_.TableVaries(0) ? "Yes" : "No"); break;
    case 111: MDCell(row, transient_.TableVaries(1) ? "Yes" : "No"); break;
    case 112: MDCell(row, transient_.PctDependentValues != 0 ? "No" : "Yes"); break;
    case 113:
      MDCell(row, TransientSpecialCondition() == 0 ? "None"
                  : TransientSpecialCondition() == 1 ? "Ignore Transient" : "");
      break;
    case 114: MDCell(row, transient_.RepeatTransient(0) ? "Yes" : "No"); break;
    case 115: MDCell(row, transient_.AbsoluteTime != 0 ? "Event" : "Start Time"); break;
    case 116: MDCell(row, transient_.EventParameter(0) < 0 ? "Does Not Exist" : "Exists"); break;
    case 117: MDCell(row, transient_.EventParameter(1) < 0 ? "Does Not Exist" : "Exists"); break;
    default: break;
  }
}

void CJctThreeWayValve::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  static const std::pair<const char*, int16_t> kItems[] = {
      {"Special Condition", 101}, {"Open Pecentage", 102},      {"Cv Pipe #1", 104},    {"Cv Pipe #2", 105},
      {"Optimization Level", 106}, {"Constraint List", 107}, {"Cost Database", 109}};
  for (const auto& [text, id] : kItems) MDSelectionItem(localList, insertLineNum, text, id);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
