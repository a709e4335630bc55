// The branch junction type.

#include "model/junctions/fittings/jct_branch.h"

#include <algorithm>
#include <cstdlib>

#include "common/controls/edit_grid_rows.h"
#include "common/files/field_reader.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/custom_jct.h"
#include "model/junctions/fittings/jct_scenario_walker.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/jct_record_fields.h"
#include "model/pipes/pipe_name_tables.h"
#include "platform/grid.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = true;
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = true;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 12;
  return d;
}

// Fields of the type part after the per-pipe values and before the two
// transient tables: boundary data (8), optimization and cost (2), transient
// settings (5) and the two events (16).
constexpr int kFixedTailFields = 31;

}  // namespace

CJctBranch::CJctBranch() : CJctType(JctTypeNum::Branch, TypeDescriptor()) {}

CJctBranch::~CJctBranch() = default;

float CJctBranch::PipeValue(const OneBased<float>& a, int16_t position) const {
  if (position < 1 || position > NumJctTypePipes || !a.Valid(position)) return 0.0f;
  return a[static_cast<size_t>(position)];
}

void CJctBranch::SetPipeValue(OneBased<float>& a, int16_t position, float value) {
  if (position < 1 || position > NumJctTypePipes || !a.Valid(position)) return;
  a[static_cast<size_t>(position)] = value;
}

bool CJctBranch::IsThereBoundaryFlow() const { return boundaryFlow_ != 0.0f && IsSpecified(BoundaryFlowUnits); }

void CJctBranch::ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex) {
  const auto valid = [](int16_t i) { return i >= 1 && i <= kMaxPipes; };
  if (otherJctIndex >= 0) {
    const JctModelContext* ctx = Context();
    const CJctCommon* other =
        ctx != nullptr && ctx->Junctions != nullptr ? ctx->Junctions->Junction(otherJctIndex) : nullptr;
    const CJctBranch* src = other != nullptr ? other->JBranch() : nullptr;
    if (src == nullptr || !valid(from) || !valid(to)) return;
    const auto f = static_cast<size_t>(from);
    const auto t = static_cast<size_t>(to);
    kIn_[t] = src->kIn_[f];
    kOut_[t] = src->kOut_[f];
    elevDelta_[t] = src->elevDelta_[f];
    return;
  }
  if (to < 1 || !valid(to)) return;
  const auto t = static_cast<size_t>(to);
  if (from < 1) {
    kIn_[t] = 0.0f;
    kOut_[t] = 0.0f;
    elevDelta_[t] = 0.0f;
    return;
  }
  if (!valid(from)) return;
  for (OneBased<float>* a : {&kIn_, &kOut_, &elevDelta_}) {
    OneBased<float>& v = *a;
    const float saved = v[static_cast<size_t>(from)];
    if (from < to) {
      for (int16_t i = from; i < to; ++i) v[static_cast<size_t>(i)] = v[static_cast<size_t>(i + 1)];
    } else {
      for (int16_t i = from; i > to; --i) v[static_cast<size_t>(i)] = v[static_cast<size_t>(i - 1)];
    }
    v[t] = saved;
  }
}

void CJctBranch::TransferPipeValuesTo(CJctType& target) const {
  if (auto* branch = dynamic_cast<CJctBranch*>(&target)) {
    // A component's branch has no pipes of its own: its arrays take the values.
    for (int16_t i = 1; i <= std::min<int16_t>(NumJctTypePipes, kMaxPipes); ++i) {
      const auto k = static_cast<size_t>(i);
      branch->kIn_[k] = kIn_[k];
      branch->kOut_[k] = kOut_[k];
      branch->elevDelta_[k] = elevDelta_[k];
    }
    return;
  }
  for (int16_t i = 1; i <= std::min<int16_t>(NumJctTypePipes, kMaxPipes); ++i) {
    target.SetK_In(i, kIn_[static_cast<size_t>(i)]);
    target.SetK_Out(i, kOut_[static_cast<size_t>(i)]);
    target.SetElevationDelta(i, elevDelta_[static_cast<size_t>(i)]);
  }
}

void CJctBranch::TransferNonCustomJctType(CCustomJct& custJct) {
  if (CJctType* target = custJct.InternalJctObj()) TransferPipeValuesTo(*target);
}

void CJctBranch::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  for (int16_t i = 1; i <= kMaxPipes; ++i) {
    kIn_[static_cast<size_t>(i)] = 0.0f;
    kOut_[static_cast<size_t>(i)] = 0.0f;
    elevDelta_[static_cast<size_t>(i)] = 0.0f;
  }
  const JctModelContext* ctx = Context();
  BoundaryFlowType = ctx != nullptr ? ctx->Prefs.PreferredFlowType : int16_t{1};
  boundaryFlow_ = 0.0f;
  BoundaryFlowUnits = "None";
  BoundaryTempEnthFlag = 0;
  BoundaryTemperature = 0.0f;
  BoundaryTemperatureUnits = "None";
  Fluidname = "None";
  elevationDeltaUnits_ = "None";
  SteadyFlow = 0.0f;
  BoundaryFlowSolver = 0.0;
  transient_.Initialize();
  transient_.TransientExists = false;
  SetTransientSpecialCondition(0);
}

// ------------------------------------------------------------------ record

std::string CJctBranch::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  if (!customJctDataOnly) {
    for (int16_t i = 1; i <= std::min<int16_t>(NumJctTypePipes, kMaxPipes); ++i) {
      w.Single(kIn_[static_cast<size_t>(i)]);
      w.Single(kOut_[static_cast<size_t>(i)]);
      w.Single(elevDelta_[static_cast<size_t>(i)]);
    }
  }
  w.Int(BoundaryFlowType);
  w.Single(boundaryFlow_);
  w.Text(BoundaryFlowUnits);
  w.Int(BoundaryTempEnthFlag);
  w.Single(BoundaryTemperature);
  w.Text(BoundaryTemperatureUnits);
  w.Encoded(Fluidname);
  w.Text(elevationDeltaUnits_);
  if (customJctDataOnly) return w.Take();
  w.Int(OptimizeFlag());
  w.Encoded(JctCostDBDesc);
  transient_.WriteSettings(w, TransientSpecialCondition());
  transient_.WriteTables(w);
  return w.Take();
}

namespace {

// Walks the fields of one X-Y data set record with its key; false when the
// text ends before the record does or a count does not read.
bool SkipDataSetRecord(std::string_view line, int32_t& pos, int32_t sepType) {
  std::string f;
  int16_t st = 0;
  GetNextField(line, pos, sepType, f, st, true);  // key
  if (st == FieldStatus::OutOfText) return false;
  int32_t groups = 0;
  int32_t points = 0;
  GetNextField(line, pos, sepType, f, st, true);
  if (st != FieldStatus::Read || !StandardWholeNumber(f, groups) || groups < 0) return false;
  GetNextField(line, pos, sepType, f, st, true);
  if (st != FieldStatus::Read || !StandardWholeNumber(f, points) || points < 0) return false;
  const int64_t fields = static_cast<int64_t>(1 + groups) * (1 + points);
  for (int64_t i = 0; i < fields; ++i) {
    GetNextField(line, pos, sepType, f, st, true);
    if (st == FieldStatus::OutOfText) return false;
  }
  return true;
}

// True when the type part from \p pos, after \p skip per-pipe fields, holds
// the rest of the layout exactly up to the end of the text.
bool TailFits(std::string_view line, int32_t pos, int32_t sepType, int skip) {
  std::string f;
  int16_t st = 0;
  for (int i = 0; i < skip + kFixedTailFields; ++i) {
    GetNextField(line, pos, sepType, f, st, true);
    if (st == FieldStatus::OutOfText) return false;
  }
  if (!SkipDataSetRecord(line, pos, sepType) || !SkipDataSetRecord(line, pos, sepType)) return false;
  return pos < 1 || static_cast<size_t>(pos) > line.size();
}

}  // namespace

int16_t CJctBranch::CountPerPipeGroups(const std::string& line, int32_t position, int32_t sepType, int16_t expected,
                                       int16_t fieldsPerPipe) {
  if (expected <= 0 || TailFits(line, position, sepType, expected * fieldsPerPipe)) return expected;
  for (int16_t k = static_cast<int16_t>(expected - 1); k >= 0; --k)
    if (TailFits(line, position, sepType, k * fieldsPerPipe)) return k;
  return expected;
}

void CJctBranch::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                  bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                  float convertFromVer) {
  (void)dataStringVersion;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  bool perPipeShort = false;
  if (!customJctDataOnly) {
    const int16_t fields = convertFromVer == 2.0f ? int16_t{2} : int16_t{3};
    const int16_t expected = std::min<int16_t>(NumJctTypePipes, kMaxPipes);
    // A record with fewer per-pipe groups than pipes would shift every later
    // field: read the groups it holds and report the record as damaged.
    const int16_t groups = CountPerPipeGroups(dataString, r.Position(), sepType, expected, fields);
    perPipeShort = groups < expected;
    for (int16_t i = 1; i <= groups; ++i) {
      r.Single(kIn_[static_cast<size_t>(i)]);
      r.Single(kOut_[static_cast<size_t>(i)]);
      if (fields == 3) r.Single(elevDelta_[static_cast<size_t>(i)]);
    }
  }
  r.Int(BoundaryFlowType);
  r.Single(boundaryFlow_);
  r.Text(BoundaryFlowUnits);
  if (BoundaryFlowType == 0) {
    BoundaryFlowType = 1;
    BoundaryFlowUnits = "None";
    boundaryFlow_ = 0.0f;
  }
  r.Int(BoundaryTempEnthFlag);
  r.Single(BoundaryTemperature);
  r.Text(BoundaryTemperatureUnits);
  r.Encoded(Fluidname);
  r.Text(elevationDeltaUnits_);
  if (!customJctDataOnly) {
    int16_t level = OptimizeFlag();
    r.Int(level);
    SetOptimizeFlag(level);
    r.Encoded(JctCostDBDesc);
  }
  if (customJctDataOnly) return;
  int16_t tsc = TransientSpecialCondition();
  transient_.ReadSettings(r, tsc);
  SetTransientSpecialCondition(tsc);
  if (!r.AtEnd()) transient_.ReadTables(dataString, iPos, errFlag);
  if (perPipeShort) errFlag = FieldStatus::Error;
}

std::string CJctBranch::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
                                                 int16_t numScenarioPipes, int32_t& parentPos,
                                                 const std::string& parentString, int16_t numParentPipes,
                                                 int32_t sepType, int16_t& jctTypeDataSource,
                                                 const std::string& scenarioName, int16_t scenarioAppNum,
                                                 int16_t* scenarioDataVer, int16_t parentAppNum,
                                                 int16_t* parentDataVer) {
  (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  JctScenarioWalker walker(*this, actionType, iPos, scenarioString, parentPos, parentString, sepType,
                           jctTypeDataSource, scenarioName);
  if (actionType != 3) {
    int16_t rows = numScenarioPipes;
    if (rows < 0 && -rows == numParentPipes) rows = numParentPipes;
    const int16_t scenarioVer = scenarioDataVer != nullptr ? *scenarioDataVer : JctTypeVerNum;
    const int16_t columns = (scenarioAppNum == 6 && scenarioVer == 0) ? int16_t{2} : int16_t{3};
    walker.Rows(1, rows, numParentPipes, columns);
  }
  // An older volumetric imposed flow is dropped, as the record reader does.
  JctScenarioWalker::Pair type = walker.Read();
  const bool volumetric = (type.CurrentStatus == FieldStatus::Read && !type.Current.empty())
                              ? TextToInteger(type.Current) == 0
                              : (type.ParentStatus == FieldStatus::Read && !type.Parent.empty() &&
                                 TextToInteger(type.Parent) == 0);
  walker.Write(type, 2);
  JctScenarioWalker::Pair flow = walker.Read();
  if (volumetric && flow.CurrentStatus == FieldStatus::Read && !flow.Current.empty()) flow.Current = "0";
  walker.Write(flow, 3);
  JctScenarioWalker::Pair units = walker.Read();
  if (volumetric && units.CurrentStatus == FieldStatus::Read && !units.Current.empty()) units.Current = "None";
  walker.Write(units, 4);
  for (int16_t slot = 5; slot <= 9; ++slot) walker.Field(slot);
  if (actionType == 3) return walker.Result();
  walker.Field(10);
  walker.Field(11);
  transient_.AppendScenarioSettings(walker, 12);
  transient_.AppendScenarioTables(walker, 33, 34);
  return walker.Result();
}

std::string CJctBranch::RemoveNonCustomData(const std::string& inString) const {
  return ClearNthField(inString, 8, SepType::Comma);
}

void CJctBranch::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  if (slotNumber < 1 || slotNumber > 11) return;
  CJctType::SetDataOrigin(slotNumber, scenarioName);
}

// ------------------------------------------------------------------ copying and global change

void CJctBranch::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel == 6 || otherJct.JctType != JctTypeNum::Branch) return;
  const CJctBranch* other = otherJct.JBranch();
  if (other == nullptr || other == this) return;
  BoundaryFlowType = other->BoundaryFlowType;
  boundaryFlow_ = other->boundaryFlow_;
  BoundaryFlowUnits = other->BoundaryFlowUnits;
  BoundaryTemperature = other->BoundaryTemperature;
  BoundaryTempEnthFlag = other->BoundaryTempEnthFlag;
  BoundaryTemperatureUnits = other->BoundaryTemperatureUnits;
  Fluidname = other->Fluidname;
  elevationDeltaUnits_ = other->elevationDeltaUnits_;
  for (int16_t i = 1; i <= std::min<int16_t>(otherJct.NumberOfPipes(), kMaxPipes); ++i) {
    kIn_[static_cast<size_t>(i)] = other->K_In(i);
    kOut_[static_cast<size_t>(i)] = other->K_Out(i);
    elevDelta_[static_cast<size_t>(i)] = other->ElevationDelta(i);
  }
  CopyOptimizationData(*other);
  SetTransientSpecialCondition(other->TransientSpecialCondition());
  transient_.CopyFrom(other->transient_);
}

int32_t CJctBranch::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                            int16_t newIntParam, const std::string& newStringParam) {
  const JctModelContext* ctx = Context();
  int32_t status = 0;
  switch (prameterID) {
    case 100: {
      float value = boundaryFlow_;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (value != 0.0f) {
        boundaryFlow_ = value;
        if (!IsSpecified(BoundaryFlowUnits) && ctx != nullptr)
          BoundaryFlowUnits = ctx->PreferredUnit(BoundaryFlowType == 1 ? UnitFamilyIndex::MassFlow
                                                                       : UnitFamilyIndex::VolumeFlow);
      } else {
        boundaryFlow_ = 0.0f;
        BoundaryFlowUnits = "None";
      }
      return 0;
    }
    case 101: {
      float value = BoundaryTemperature;
      ApplySingleChange(changeCode, newSingleParam, value, status);
      if (status != 0) return status;
      if (value > 0.0f) {
        BoundaryTemperature = value;
        return 0;
      }
      const UnitConverter* units = JctUnits(*this);
      if (units != nullptr && units->ConvertTemperature(value, BoundaryTemperatureUnits, "deg. R") > 0.0f) {
        BoundaryTemperature = value;
        return 0;
      }
      return 4;
    }
    default:
      return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  }
}

// ------------------------------------------------------------------ checks

bool CJctBranch::JctConnectionsOK(const CJctCommon& parent) {
  const int16_t n = parent.NumberOfPipes();
  if (n != NumJctTypePipes) NumJctTypePipes = n;
  const bool ok = n >= 2 && n <= MaxJctTypePipes;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctBranch::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent, (void)allowExtendedResults;
  bool ok = true;
  if (IsSpecified(BoundaryFlowUnits) && boundaryFlow_ != 0.0f) {
    const bool tempOk = BoundaryTemperatureUnits != "None";
    AddPropertyDefinedItem("Imposed Flow Temperature", tempOk);
    if (!tempOk) ok = false;
  }
  const int16_t at = transient_.AbsoluteTime;
  if (GetEventParameterKind(transient_.EventParameter(0)) <= 2 && at >= 1) {
    const bool v = IsSpecified(transient_.EventValueUnits(0));
    AddPropertyDefinedItem(at == 1 ? "Event Value" : "First Event Value", v);
    if (!v) ok = false;
  }
  if (GetEventParameterKind(transient_.EventParameter(1)) < 3 && at >= 2) {
    const bool v = IsSpecified(transient_.EventValueUnits(1));
    AddPropertyDefinedItem("Second Event Value", v);
    if (!v) ok = false;
  }
  return ok;
}

// ------------------------------------------------------------------ solver

void CJctBranch::SetupInitialSolverData(int32_t& solverType) {
  SteadyFlow = 0.0f;
  BoundaryFlowSolver = 0.0;
  if (IsSpecified(BoundaryFlowUnits)) {
    const UnitConverter* units = JctUnits(*this);
    if (BoundaryFlowType == 1 && units != nullptr)
      SteadyFlow = boundaryFlow_ * units->MassFlowToLbmPerSecFactor(BoundaryFlowUnits);
    const CJctCommon* owner = Owner();
    if (owner != nullptr && owner->SpecialCondition() == 1) SteadyFlow = 0.0f;
  }
  BoundaryFlowSolver = SteadyFlow;
  if (solverType != 0) return;
  transient_.TransientExists = TransientSpecialCondition() >= 1 ? false : transient_.TableVaries(0);
}

void CJctBranch::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
  if ((solverValueType == 0 || solverValueType == 2) && gscParameter == 0) BoundaryFlowSolver = valueToSet;
}

float CJctBranch::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                            std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  const bool accepted = (solverValueType == 1 && transient_.TransientExists) ||
                        (solverValueType == 2 && gscParameter == 0);
  if (!accepted) return 0.0f;
  float result = 0.0f;
  if (BoundaryFlowType == 1) {
    solverValue = static_cast<float>(BoundaryFlowSolver);
    const UnitConverter* units = JctUnits(*this);
    result = units != nullptr ? solverValue * units->LbmPerSecToMassFlowFactor(BoundaryFlowUnits) : 0.0f;
  }
  returnUnits = BoundaryFlowUnits;
  return result;
}

// ------------------------------------------------------------------ transient checks and listing

bool CJctBranch::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) const {
  JctTransientCheck check;
  check.NothingToCheck = !IsSpecified(BoundaryFlowUnits);
  check.Closed = parentObj.SpecialCondition() == 1;
  const bool pct = transient_.PctDependentValues != 0;
  check.SteadyValue = check.Closed ? 0.0f : (pct ? 100.0f : boundaryFlow_);
  check.RepeatFactor = 0.99999;
  check.FirstPointMessage = [pct, closed = check.Closed](float first, float steady) {
    const std::string f = FormatSingleForDisplay(first, true);
    if (pct && closed) return std::string("Steady-state branch is closed. Initial transient branch flow percentage should be 0%.");
    if (pct) return "Initial transient branch flow percentage should be 100%, but is specified as " + f + "%.";
    const std::string head = closed ? std::string("Steady-state branch is closed.")
                                    : "Steady-state branch flow is " + FormatSingleForDisplay(steady, true) + ".";
    return head + " Initial transient branch flow is " + f + ".";
  };
  return transient_.SteadyTransientConsistent(check, errorMessage);
}

std::string CJctBranch::GetTransientTextData() const {
  const CJctCommon* owner = Owner();
  const std::string label = owner != nullptr ? owner->NumberAndName(true, 1, false) : std::string();
  return transient_.GetTransientTextData(
      label,
      [this](int16_t) {
        std::string h = "Time\t";
        if (BoundaryFlowType == 1) h += "Mass Flow Rate ";
        if (BoundaryFlowType == 0) h += "Vol. Flow Rate ";
        return h + Parenthesize(transient_.PctDependentValues != 0 ? "Percent of Steady Value" : BoundaryFlowUnits);
      },
      false);
}

// ------------------------------------------------------------------ edit grid and pop-up

void CJctBranch::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  AdjustJctElevationRows(geGrid);
  AddEditGridHeaderRow(geGrid, "Loss Coefficients", 0, 0);
  AddEditGridRow(geGrid, "K Factor Data", "Apply New K Factor Data", 0, 104, "");
  AddEditGridRow(geGrid, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas", 0, 106, "");
  AddEditGridHeaderRow(geGrid, "Transient Data", 0, 0);
  const auto eventText = [this](int16_t i) {
    const int16_t p = transient_.EventParameter(i);
    return p < 0 ? std::string("Undefined") : GetEventParameterName(p, false);
  };
  AddEditGridRow(geGrid, "First Event", eventText(0), 0, 115, "");
  AddEditGridRow(geGrid, "Second Event", eventText(1), 0, 116, "");
  static const char* const kStart[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
  const int16_t at = transient_.AbsoluteTime;
  if (at >= 0 && at <= 3) AddEditGridRow(geGrid, "Transient Initiation", kStart[at], 0, 114, "");
  AddEditGridRow(geGrid, "First Transient Data", transient_.TableVaries(0) ? "Apply New Transient Data" : "None", 0,
                 109, "");
  AddEditGridRow(geGrid, "Second Transient Data", transient_.TableVaries(1) ? "Apply New Transient Data" : "None", 0,
                 110, "");
  AddEditGridRow(geGrid, "Repeat Transient",
                 transient_.RepeatTransient(0) || transient_.RepeatTransient(1) ? "Yes" : "No", 0, 113, "");
  const int16_t tsc = TransientSpecialCondition();
  if (tsc == 0 || tsc == 1)
    AddEditGridRow(geGrid, "Transient Special Condition", tsc == 0 ? "None" : "Ignore Transient Data", 0, 112, "");
  AddEditGridHeaderRow(geGrid, "Optional", 0, 0);
  parent.FillEditGridJctCommon(geGrid, parent, false);
  const int16_t sc = parent.SpecialCondition();
  if (sc == 0 || sc == 1) AddEditGridRow(geGrid, "Special Condition", sc == 0 ? "None" : "Closed", 0, 101, "");
  AddEditGridRow(geGrid, "Fluid", IsSpecified(Fluidname) ? Fluidname : std::string("Unspecified"), 0, 105, "");
  AddEditGridRow(geGrid, "Imposed Flow",
                 IsSpecified(BoundaryFlowUnits) ? JctNumUnits(boundaryFlow_, BoundaryFlowUnits) : std::string("None"),
                 0, 102, "");
  AddEditGridRow(geGrid, "Imposed Flow Temperature",
                 IsSpecified(BoundaryTemperatureUnits) ? JctNumUnits(BoundaryTemperature, BoundaryTemperatureUnits)
                                                       : std::string("None"),
                 0, 103, "");
  AddEditGridHeaderRow(geGrid, "Optimization", 0, 0);
  AddEditGridRow(geGrid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, 107, "");
}

bool CJctBranch::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctBranch* src = sourceJct.JBranch();
  if (src == nullptr) return false;
  // The unit the transient tables must match.
  std::string unit = BoundaryFlowUnits;
  if (!IsSpecified(unit) && src->TransientData(0) != nullptr) unit = src->TransientData(0)->YUnits(1);
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (JctGridRowTicked(geGrid, r) && geGrid.RowData(r) == 102) {
      if (IsSpecified(src->BoundaryFlowUnits)) unit = src->BoundaryFlowUnits;
      break;
    }
  }
  CJctCommon* owner = Owner();
  const int16_t number = owner != nullptr ? owner->Number() : 0;
  bool refused = false;
  const auto copyTable = [&](int16_t index) {
    const CRawDataSet* table = src->TransientData(index);
    const std::string tableUnit = table != nullptr ? table->YUnits(1) : std::string();
    if (tableUnit == unit || tableUnit == "Percent") {
      transient_.CopyTable(index, src->transient_);
      transient_.PctDependentValues = src->transient_.PctDependentValues;
      return;
    }
    refused = true;
    if (owner == nullptr) return;
    const std::string n = std::to_string(number);
    owner->AddStringToErrorArray("Junction J" + n + " - New transient data units (" + tableUnit +
                                 ") do not match original Source/Sink Flow units (" + unit + ").");
    owner->AddStringToErrorArray("  -- Set the transient data units for J" + n +
                                 " by selecting the correct Source/Sink Flow units");
    owner->AddStringToErrorArray("  -- on the Optional tab, or by applying changes to the J" + n +
                                 " Source/Sink Flow");
  };
  const bool samePipeCount = NumJctTypePipes == sourceJct.NumberOfPipes();
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!JctGridRowTicked(geGrid, r)) continue;
    switch (geGrid.RowData(r)) {
      case 105: Fluidname = src->Fluidname; break;
      case 102:
        BoundaryFlowType = src->BoundaryFlowType;
        boundaryFlow_ = src->boundaryFlow_;
        BoundaryFlowUnits = src->BoundaryFlowUnits;
        break;
      case 103:
        BoundaryTempEnthFlag = src->BoundaryTempEnthFlag;
        BoundaryTemperature = src->BoundaryTemperature;
        BoundaryTemperatureUnits = src->BoundaryTemperatureUnits;
        break;
      case 104:
        for (int16_t p = 1; p <= std::min<int16_t>(NumJctTypePipes, kMaxPipes); ++p) {
          const auto from = static_cast<size_t>(samePipeCount ? p : 1);
          kIn_[static_cast<size_t>(p)] = src->kIn_[from];
          kOut_[static_cast<size_t>(p)] = src->kOut_[from];
        }
        break;
      case 106:
        for (int16_t p = 1; p <= std::min<int16_t>(NumJctTypePipes, kMaxPipes); ++p)
          elevDelta_[static_cast<size_t>(p)] = src->elevDelta_[static_cast<size_t>(samePipeCount ? p : 1)];
        elevationDeltaUnits_ = src->elevationDeltaUnits_;
        break;
      case 107: SetOptimizeFlag(src->OptimizeFlag()); break;
      case 109: copyTable(0); break;
      case 110: copyTable(1); break;
      case 112: SetTransientSpecialCondition(src->TransientSpecialCondition()); break;
      default: transient_.CopyTimingGridRow(geGrid.RowData(r), 113, src->transient_); break;
    }
  }
  return refused;
}

OneBased<std::string> CJctBranch::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  OneBased<std::string> lines;
  const bool full = typeFlag == 2;
  const int16_t sc = parent.SpecialCondition();
  if (sc == 0 && full) lines.Add("Special Condition: None");
  if (sc == 1) lines.Add("Special Condition: Closed");
  if (IsSpecified(BoundaryFlowUnits)) {
    lines.Add("Imposed Flow= " + JctNumUnits(boundaryFlow_, BoundaryFlowUnits));
  } else if (full) {
    lines.Add("Imposed Flow= None");
  }
  if (IsSpecified(BoundaryTemperatureUnits)) {
    lines.Add("Imposed Flow Temperature= " + JctNumUnits(BoundaryTemperature, BoundaryTemperatureUnits));
  } else if (full) {
    lines.Add("Imposed Flow Temperature= None");
  }
  if (IsSpecified(Fluidname)) {
    lines.Add("Imposed Flow Fluid Name= " + Fluidname);
  } else if (full) {
    lines.Add("Imposed Flow Fluid Name= None");
  }
  if (full) lines.Add("K Factor Data");
  AddJctOptimizationLines(lines, OptimizeFlag(), JctCostDBDesc);
  NumJctTypePopUpLines = static_cast<int16_t>(lines.Count());
  return lines;
}

// ------------------------------------------------------------------ Model Data columns

void CJctBranch::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  switch (paramNum) {
    case 102:
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("Boundary Flow", "(+ = in/- = out)"), MDAlign::Right);
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("Boundary Flow", "Units"), MDAlign::Left);
      break;
    case 103:
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("Boundary Temperature", "(+ = in/- = out)"), MDAlign::Right);
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("Boundary Temperature", "Units"), MDAlign::Left);
      break;
    case 105: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Boundary Fluid", "Name"), MDAlign::Left); break;
    case 104:
      for (int i = 1; i <= kMaxPipes; ++i)
        MDHeaderColumn(localGrid, gridCol, MDTwoLines("(Pipe #" + std::to_string(i) + ")", "K In, K Out"),
                       MDAlign::Left);
      break;
    case 106:
      for (int i = 1; i <= kMaxPipes; ++i)
        MDHeaderColumn(localGrid, gridCol, MDTwoLines("(Pipe #" + std::to_string(i) + ")", "Elev. Delta"),
                       MDAlign::Left);
      MDHeaderColumn(localGrid, gridCol, MDTwoLines("Elev. Delta", "Units"), MDAlign::Left);
      break;
    case 109: MDHeaderColumn(localGrid, gridCol, MDTwoLines("First Transient", "Data Exists"), MDAlign::Right); break;
    case 110: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Second Transient", "Data Exists"), MDAlign::Right); break;
    case 115: MDHeaderColumn(localGrid, gridCol, MDTwoLines("First", "Event"), MDAlign::Right); break;
    case 116: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Second", "Event"), MDAlign::Right); break;
    case 111: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Absolute", "Transient Data"), MDAlign::Right); break;
    case 112: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Transient", "Special Condition"), MDAlign::Right); break;
    case 113: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Repeat", "Transient"), MDAlign::Right); break;
    case 114: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Transient", "Start"), MDAlign::Right); break;
    case 107: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Optimization", "Level"), MDAlign::Centre); break;
    case 108: MDHeaderColumn(localGrid, gridCol, MDTwoLines("Jct. Cost", "Database"), MDAlign::Left); break;
    default: break;
  }
}

void CJctBranch::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                   std::string& clipString) const {
  (void)localGrid;
  const auto valuePair = [&](bool specified, float value, const std::string& units) {
    MDCell(clipString, specified ? JctNumText(value) : std::string());
    MDCell(clipString, specified ? TrimSpaces(units) : std::string());
  };
  const int16_t n = parentObj.NumberOfPipes();
  switch (paramNum) {
    case 102: valuePair(IsSpecified(BoundaryFlowUnits), boundaryFlow_, BoundaryFlowUnits); break;
    case 103: valuePair(IsSpecified(BoundaryTemperatureUnits), BoundaryTemperature, BoundaryTemperatureUnits); break;
    case 105: MDCell(clipString, IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : std::string()); break;
    case 104:
      for (int16_t i = 1; i <= kMaxPipes; ++i) {
        if (i > n) {
          MDCell(clipString, "");
          continue;
        }
        MDCell(clipString, "(P" + std::to_string(std::abs(parentObj.PipeNumber(i))) + ") " + JctNumText(K_In(i)) +
                               ", " + JctNumText(K_Out(i)));
      }
      break;
    case 106:
      for (int16_t i = 1; i <= kMaxPipes; ++i) {
        if (i > n) {
          MDCell(clipString, "");
          continue;
        }
        MDCell(clipString,
               "(P" + std::to_string(std::abs(parentObj.PipeNumber(i))) + ") " + JctNumText(ElevationDelta(i)));
      }
      MDCell(clipString, IsSpecified(elevationDeltaUnits_) ? TrimSpaces(elevationDeltaUnits_) : std::string());
      break;
    case 109: MDCell(clipString, transient_.TableVaries(0) ? "Yes" : "No"); break;
    case 110: MDCell(clipString, transient_.TableVaries(1) ? "Yes" : "No"); break;
    case 115: MDCell(clipString, transient_.EventParameter(0) < 0 ? "Does Not Exist" : "Exists"); break;
    case 116: MDCell(clipString, transient_.EventParameter(1) < 0 ? "Does Not Exist" : "Exists"); break;
    case 111: MDCell(clipString, transient_.PctDependentValues != 0 ? "No" : "Yes"); break;
    case 112: {
      const int16_t tsc = TransientSpecialCondition();
      MDCell(clipString, tsc == 0 ? "None" : (tsc == 1 ? "Ignore Transient" : ""));
      break;
    }
    case 113: MDCell(clipString, transient_.RepeatTransientStored(0) != 0 ? "Yes" : "No"); break;
    case 114: MDCell(clipString, transient_.AbsoluteTime != 0 ? "Event" : "Start Time"); break;
    case 107: MDCell(clipString, JctOptimizationLevelName(OptimizeFlag())); break;
    case 108: MDCell(clipString, JctCostDBDesc); break;
    default: break;
  }
}

void CJctBranch::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  MDSelectionItem(localList, insertLineNum, "Special Condition", 101);
  MDSelectionItem(localList, insertLineNum, "Boundary Flow", 102);
  MDSelectionItem(localList, insertLineNum, "Boundary Temperature", 103);
  MDSelectionItem(localList, insertLineNum, "Boundary Fluid", 105);
  MDSelectionItem(localList, insertLineNum, "Loss Factors", 104);
  MDSelectionItem(localList, insertLineNum, "Optimization Level", 107);
  MDSelectionItem(localList, insertLineNum, "Cost Database", 108);
  MDMarkSelection(localList, mdParams_);
}

}  // namespace korvi
