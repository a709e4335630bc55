// The assigned pressure junction type: data, record, scenario fields,
// copying, parameter changes, per-pipe values, CdA and solver hand-over.

#include "model/junctions/boundary/jct_pressure_known.h"

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/boundary/boundary_scenario.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = -1;
  d.HasPipeValues = true;
  d.HasRestrictedArea = true;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = false;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 16;
  return d;
}

}  // namespace

CJctPressureKnown::CJctPressureKnown() : TransientBoundaryType(JctTypeNum::PressureKnown, TypeDescriptor()) {}

CJctPressureKnown::~CJctPressureKnown() = default;

const UnitConverter* CJctPressureKnown::Units() const { return JctUnits(*this); }

void CJctPressureKnown::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = kMaxPipes;
  spcCond = -1;
  kIn_ = OneBased<float>(kMaxPipes);
  kOut_ = OneBased<float>(kMaxPipes);
  elevDelta_ = OneBased<float>(kMaxPipes);
  Stagnation = 0;
  Pressure = 0.0f;
  PressureUnits = "None";
  TemperatureUnits = "None";  // the temperature value itself is kept
  BalanceEnergy = false;
  BalanceConcentration = false;
  SetRestrictedArea(0.0f);
  SetRestrictedAreaUnits("None");
  Fluidname = "None";
  BaseAreaTypeCode = 0;
  baseAreaValue_ = 0.0f;
  baseAreaUnits_ = "None";
  ElevationDeltaUnitsName = "None";
  InitializeTransientData();
  SetTransientSpecialCondition(0);
  SetOptimizeFlag(0);
  JctCostDBDesc = "NA";
}

void CJctPressureKnown::SetRestrictedArea(float value) {
  restrictedArea_ = value;
  const UnitConverter* units = Units();
  if (IsSpecified(restrictedAreaUnits_))
    RestrictedAreaSqFt = value * (units != nullptr ? units->AreaToSqFeetFactor(restrictedAreaUnits_) : 1.0f);
}

void CJctPressureKnown::SetRestrictedAreaUnits(const std::string& units) {
  restrictedAreaUnits_ = units;
  if (IsSpecified(units)) SetRestrictedArea(restrictedArea_);
}

// ------------------------------------------------------------------ record

void CJctPressureKnown::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                         bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                         float convertFromVer) {
  (void)dataStringVersion;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  const auto freeText = [&r](std::string& value) {
    if (r.Encoded(value) == 1) value.clear();
  };
  if (!customJctDataOnly) {
    for (int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      r.Single(kIn_[i]);
      r.Single(kOut_[i]);
      if (convertFromVer != 2.0f) r.Single(elevDelta_[i]);
    }
  }
  r.Int(Stagnation);
  if (Stagnation < 0) Stagnation = 1;
  r.Single(Pressure);
  r.Text(PressureUnits);
  r.Single(Temperature);
  r.Text(TemperatureUnits);
  r.Bool(BalanceEnergy);
  r.Bool(BalanceConcentration);
  float area = 0.0f;
  std::string areaUnits;
  r.Single(area);
  r.Text(areaUnits);
  SetRestrictedArea(area);
  SetRestrictedAreaUnits(areaUnits);
  freeText(Fluidname);
  r.Int(BaseAreaTypeCode);
  r.Single(baseAreaValue_);
  r.Text(baseAreaUnits_);
  r.Text(ElevationDeltaUnitsName);
  if (customJctDataOnly) return;
  r.Int(optimizeFlag_);
  freeText(JctCostDBDesc);
  ReadTransientFlags(r);
  ReadEvents(r);
  ReadTable(dataString, iPos, 0);
  ReadTable(dataString, iPos, 1);
}

std::string CJctPressureKnown::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  if (!customJctDataOnly) {
    for (int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      w.Single(kIn_[i]);
      w.Single(kOut_[i]);
      w.Single(elevDelta_[i]);
    }
  }
  w.Int(Stagnation);
  w.Single(Pressure);
  w.Text(PressureUnits);
  w.Single(Temperature);
  w.Text(TemperatureUnits);
  w.Bool(BalanceEnergy);
  w.Bool(BalanceConcentration);
  w.Single(restrictedArea_);
  w.Text(restrictedAreaUnits_);
  w.Encoded(Fluidname);
  w.Int(BaseAreaTypeCode);
  w.Single(baseAreaValue_);
  w.Text(baseAreaUnits_);
  w.Text(ElevationDeltaUnitsName);
  if (customJctDataOnly) return w.Take();
  w.Int(OptimizeFlag());
  w.Encoded(JctCostDBDesc);
  WriteTransientFlags(w);
  WriteEvents(w);
  WriteTable(w, 0);
  WriteTable(w, 1);
  return w.Take();
}

std::string CJctPressureKnown::BuildJctTypeScenarioData(
    int16_t actionType, int32_t& iPos, const std::string& scenarioString, int16_t numScenarioPipes, int32_t& parentPos,
    const std::string& parentString, int16_t numParentPipes, int32_t sepType, int16_t& jctTypeDataSource,
    const std::string& scenarioName, int16_t scenarioAppNum, int16_t* scenarioDataVer, int16_t parentAppNum,
    int16_t* parentDataVer) {
  (void)parentAppNum;
  if (scenarioAppNum < 0) {
    if (scenarioDataVer != nullptr) *scenarioDataVer = JctTypeVerNum;
    if (parentDataVer != nullptr) *parentDataVer = JctTypeVerNum;
  }
  const bool noDeltas = scenarioAppNum == 6 && scenarioDataVer != nullptr && *scenarioDataVer == 0;
  boundary::ScenarioFieldWalker walk(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                                     [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  if (actionType != 3) {
    int16_t rows = numScenarioPipes;
    if (numScenarioPipes < 0 && -numScenarioPipes == numParentPipes) rows = numParentPipes;
    walk.PipeTable(1, noDeltas ? 2 : 3, rows, numParentPipes);
  }
  walk.Fields(2, 14);
  if (actionType != 3) {
    walk.Fields(16, 2);
    walk.Fields(18, 21);
    walk.DataSet(39);
    walk.DataSet(40);
  }
  if (walk.Changed()) jctTypeDataSource = 1;
  return walk.Result();
}

std::string CJctPressureKnown::RemoveNonCustomData(const std::string& inString) const {
  return ClearNthField(inString, 14, SepType::Comma);
}

void CJctPressureKnown::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  static const int16_t kEntry[18] = {-1, 6, 2, 2, 2, 3, 3, 4, 5, 8, 8, 7, 9, 9, 9, 10, 11, 12};
  if (slotNumber < 1 || slotNumber > 17) return;
  CJctType::SetDataOrigin(kEntry[slotNumber], scenarioName);
}

// ------------------------------------------------------------------ copy and change

void CJctPressureKnown::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel != 0 || otherJct.JctType != JctTypeNum::PressureKnown) return;
  const CJctPressureKnown* o = otherJct.JPresKnown();
  if (o == nullptr) return;
  Stagnation = o->Stagnation;
  Pressure = o->Pressure;
  PressureUnits = o->PressureUnits;
  Temperature = o->Temperature;
  TemperatureUnits = o->TemperatureUnits;
  BalanceEnergy = o->BalanceEnergy;
  BalanceConcentration = o->BalanceConcentration;
  SetRestrictedArea(o->RestrictedArea());
  SetRestrictedAreaUnits(o->RestrictedAreaUnits());
  Fluidname = o->Fluidname;
  BaseAreaTypeCode = o->BaseAreaTypeCode;
  baseAreaValue_ = o->baseAreaValue_;
  baseAreaUnits_ = o->baseAreaUnits_;
  for (int16_t n = 1; n <= otherJct.NumberOfPipes() && n <= kMaxPipes; ++n) {
    kIn_[n] = o->K_In(n);
    kOut_[n] = o->K_Out(n);
    elevDelta_[n] = o->ElevationDelta(n);
  }
  ElevationDeltaUnitsName = o->ElevationDeltaUnitsName;
  CopyOptimizationData(*o);
  CopyTransientFrom(*o);
}

int32_t CJctPressureKnown::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                                   int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 4) return newIntParam == 0 || newIntParam == 1 ? 0 : 4;
  if (prameterID == 5)
    return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  if (prameterID != 400 && prameterID != 401) return 2;
  const bool pressure = prameterID == 400;
  float value = pressure ? Pressure : Temperature;
  int32_t status = 0;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  if (value <= 0.0f) {
    const UnitConverter* units = Units();
    const float absolute = units == nullptr ? value
                           : pressure       ? units->ConvertPressure(value, PressureUnits, "psia")
                                            : units->ConvertTemperature(value, TemperatureUnits, "deg. R");
    if (absolute <= 0.0f) return 4;
  }
  (pressure ? Pressure : Temperature) = value;
  return 0;
}

void CJctPressureKnown::ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex) {
  const auto inArray = [](int16_t i) { return i >= 1 && i <= kMaxPipes; };
  if (otherJctIndex >= 0) {
    if (!inArray(to)) return;
    const JctModelContext* ctx = Context();
    const CJctCommon* other =
        ctx != nullptr && ctx->Junctions != nullptr ? ctx->Junctions->Junction(otherJctIndex) : nullptr;
    const CJctPressureKnown* o = other != nullptr ? other->JPresKnown() : nullptr;
    kIn_[to] = o != nullptr ? o->K_In(from) : 0.0f;
    kOut_[to] = o != nullptr ? o->K_Out(from) : 0.0f;
    elevDelta_[to] = o != nullptr ? o->ElevationDelta(from) : 0.0f;
    return;
  }
  if (from < 1 || to < 1) {
    if (inArray(to)) kIn_[to] = kOut_[to] = elevDelta_[to] = 0.0f;
    return;
  }
  if (!inArray(from) || !inArray(to)) return;
  const float a = kIn_[from], b = kOut_[from], c = elevDelta_[from];
  if (from < to) {
    for (int16_t i = from; i <= to - 1; ++i) {
      kIn_[i] = kIn_[i + 1];
      kOut_[i] = kOut_[i + 1];
      elevDelta_[i] = elevDelta_[i + 1];
    }
  } else {
    for (int16_t i = from; i >= to + 1; --i) {
      kIn_[i] = kIn_[i - 1];
      kOut_[i] = kOut_[i - 1];
      elevDelta_[i] = elevDelta_[i - 1];
    }
  }
  kIn_[to] = a;
  kOut_[to] = b;
  elevDelta_[to] = c;
}

// ------------------------------------------------------------------ solver

void CJctPressureKnown::SetupInitialSolverData(int32_t& solverType) {
  const UnitConverter* units = Units();
  PressureSteady = PressureSolver = units != nullptr ? units->ConvertPressure(Pressure, PressureUnits, "psia") : Pressure;
  if (IsSpecified(TemperatureUnits))
    TemperatureSolver =
        units != nullptr ? units->ConvertTemperature(Temperature, TemperatureUnits, "deg. R") : Temperature;
  if (solverType != 0) return;
  StartIndex = 0;
  const CRawDataSet* table = TransientData(0);
  SetTransientExists(TransientSpecialCondition() <= 0 && table != nullptr && table->YDataVaries(1));
  LastPressure = PressureSteady;
}

void CJctPressureKnown::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                        float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  if (gscParameter == 0) PressureSolver = valueToSet;
  if (gscParameter == 2) TemperatureSolver = valueToSet;
}

float CJctPressureKnown::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                                   std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  const UnitConverter* units = Units();
  const auto pressure = [&]() {
    solverValue = PressureSolver;
    returnUnits = PressureUnits;
    return units != nullptr ? units->ConvertPressure(PressureSolver, "psia", PressureUnits) : PressureSolver;
  };
  if (solverValueType == 1) return TransientExists() ? pressure() : 0.0f;
  if (solverValueType == 2 || solverValueType == 0) {
    if (gscParameter == 0) return pressure();
    if (gscParameter == 2) {
      solverValue = TemperatureSolver;
      returnUnits = TemperatureUnits;
      return units != nullptr ? units->ConvertTemperature(TemperatureSolver, "deg. R", TemperatureUnits)
                              : TemperatureSolver;
    }
  }
  return 0.0f;
}

void CJctPressureKnown::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter,
                                                   bool& resetFlag) {
  if (solverValueType != 2 && solverValueType != 0) return;
  std::string unitsOut;
  float solverValue = 0.0f;
  int32_t type = 2;
  const auto transfer = [&](float& user, float& saved) {
    if (resetFlag) {
      user = saved;
      return;
    }
    saved = user;
    user = GetSolverValueInUserUnits(type, gscParameter, unitsOut, solverValue);
  };
  if (gscParameter == 0) transfer(Pressure, savedPressure_);
  if (gscParameter == 2) transfer(Temperature, savedTemperature_);
}

}  // namespace korvi
