// The assigned flow junction type: data, record, scenario fields, copying,
// parameter changes and solver hand-over.

#include "model/junctions/boundary/jct_flow_known.h"

#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "common/text/numeric_utils.h"
#include "model/junctions/boundary/boundary_scenario.h"
#include "model/junctions/jct_base_area.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_record_fields.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

JctTypeDescriptor TypeDescriptor() {
  JctTypeDescriptor d;
  d.TypeVerNum = 2;
  d.InitialSpecialCondition = 0;
  d.HasPipeValues = false;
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
  d.NumDataOriginSlots = 17;
  return d;
}

}  // namespace

CJctFlowKnown::CJctFlowKnown() : TransientBoundaryType(JctTypeNum::FlowKnown, TypeDescriptor()) {}

CJctFlowKnown::~CJctFlowKnown() = default;

const UnitConverter* CJctFlowKnown::Units() const { return JctUnits(*this); }

void CJctFlowKnown::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = 1;
  spcCond = 0;
  FlowType = 1;
  flow_ = 0.0f;
  FlowUnits = "None";
  position_ = 0;
  TemperatureUnits = "None";  // the temperature value itself is kept
  LossValue = 0.0f;
  Fluidname = "None";
  InitializeTransientData();
  SetTransientSpecialCondition(0);
  SetOptimizeFlag(0);
  JctCostDBDesc = "NA";
}

// ------------------------------------------------------------------ record

void CJctFlowKnown::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                     bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                     float convertFromVer) {
  (void)dataStringVersion, (void)convertFromVer;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  const auto freeText = [&r](std::string& value) {
    if (r.Encoded(value) == 1) value.clear();
  };
  r.Int(FlowType);
  r.Single(flow_);
  r.Text(FlowUnits);
  if (FlowType == 0) {
    FlowType = 1;
    FlowUnits = "None";
  }
  r.Int(position_);
  r.Single(Temperature);
  r.Text(TemperatureUnits);
  r.Single(LossValue);
  freeText(Fluidname);
  if (customJctDataOnly) return;
  r.Int(optimizeFlag_);
  freeText(JctCostDBDesc);
  ReadTransientFlags(r);
  ReadEvents(r);
  ReadTable(dataString, iPos, 0);
  ReadTable(dataString, iPos, 1);
}

std::string CJctFlowKnown::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  w.Int(FlowType);
  w.Single(flow_);
  w.Text(FlowUnits);
  w.Int(position_);
  w.Single(Temperature);
  w.Text(TemperatureUnits);
  w.Single(LossValue);
  w.Encoded(Fluidname);
  if (customJctDataOnly) return w.Take();
  w.Int(OptimizeFlag());
  w.Encoded(JctCostDBDesc);
  WriteTransientFlags(w);
  WriteEvents(w);
  WriteTable(w, 0);
  WriteTable(w, 1);
  return w.Take();
}

std::string CJctFlowKnown::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos,
                                                    const std::string& scenarioString, int16_t numScenarioPipes,
                                                    int32_t& parentPos, const std::string& parentString,
                                                    int16_t numParentPipes, int32_t sepType,
                                                    int16_t& jctTypeDataSource, const std::string& scenarioName,
                                                    int16_t scenarioAppNum, int16_t* scenarioDataVer,
                                                    int16_t parentAppNum, int16_t* parentDataVer) {
  (void)numScenarioPipes, (void)numParentPipes, (void)scenarioAppNum, (void)scenarioDataVer, (void)parentAppNum,
      (void)parentDataVer;
  boundary::ScenarioFieldWalker walk(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                                     [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  // A flow type of 0 carries no flow: its own flow and units read as none.
  bool flowTypeZero = false;
  walk.Field(1, [&](std::string& scen, const std::string& parent) {
    if (!scen.empty()) {
      flowTypeZero = TextToInteger(scen) == 0;
    } else if (!parent.empty()) {
      flowTypeZero = TextToInteger(parent) == 0;
    }
  });
  walk.Field(2, [&](std::string& scen, const std::string&) {
    if (flowTypeZero && !scen.empty()) scen = "0";
  });
  walk.Field(3, [&](std::string& scen, const std::string&) {
    if (flowTypeZero && !scen.empty()) scen = "None";
  });
  walk.Fields(4, 5);
  if (actionType != 3) {
    walk.Fields(9, 2);
    walk.Fields(11, 21);
    walk.DataSet(32);
    walk.DataSet(33);
  }
  if (walk.Changed()) jctTypeDataSource = 1;
  return walk.Result();
}

void CJctFlowKnown::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  static const int16_t kEntry[11] = {-1, 3, 3, 3, 2, 4, 4, 5, 6, 7, 8};
  if (slotNumber < 1 || slotNumber > 10) return;
  CJctType::SetDataOrigin(kEntry[slotNumber], scenarioName);
}

// ------------------------------------------------------------------ copy and change

void CJctFlowKnown::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel != 0 || otherJct.JctType != JctTypeNum::FlowKnown) return;
  const CJctFlowKnown* o = otherJct.JFlowKnown();
  if (o == nullptr) return;
  FlowType = o->FlowType;
  flow_ = o->flow_;
  FlowUnits = o->FlowUnits;
  position_ = o->position_;
  Temperature = o->Temperature;
  TemperatureUnits = o->TemperatureUnits;
  LossValue = o->LossValue;
  Fluidname = o->Fluidname;
  CopyOptimizationData(*o);
  CopyTransientFrom(*o);
}

int32_t CJctFlowKnown::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                               int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 4) return newIntParam == 0 || newIntParam == 1 ? 0 : 4;
  if (prameterID == 5)
    return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  if (prameterID != 300 && prameterID != 301) return 2;
  int32_t status = 0;
  if (prameterID == 300) {
    float value = flow_;
    ApplySingleChange(changeCode, newSingleParam, value, status);
    if (status != 0) return status;
    if (value <= 0.0f) return 4;
    flow_ = value;
    return 0;
  }
  float value = Temperature;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  if (value <= 0.0f) {
    const UnitConverter* units = Units();
    const float absolute = units != nullptr ? units->ConvertTemperature(value, TemperatureUnits, "deg. R") : value;
    if (absolute <= 0.0f) return 4;
  }
  Temperature = value;
  return 0;
}

// ------------------------------------------------------------------ solver

void CJctFlowKnown::SetupInitialSolverData(int32_t& solverType) {
  const UnitConverter* units = Units();
  if (solverType == 0) {
    StartIndex = 0;
    const CRawDataSet* table = TransientData(0);
    SetTransientExists(TransientSpecialCondition() <= 0 && table != nullptr && table->YDataVaries(1));
  }
  if (IsSpecified(FlowUnits) && FlowType == 1)
    SteadyFlow = flow_ * (units != nullptr ? units->MassFlowToLbmPerSecFactor(FlowUnits) : 1.0f);
  const CJctCommon* owner = Owner();
  if (owner != nullptr && owner->SpecialCondition() == 1) SteadyFlow = 0.0f;
  FlowSolver = SteadyFlow;
  if (IsSpecified(TemperatureUnits))
    TemperatureSolver =
        units != nullptr ? units->ConvertTemperature(Temperature, TemperatureUnits, "deg. R") : Temperature;
}

void CJctFlowKnown::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter,
                                                    float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  if (gscParameter == 0) FlowSolver = valueToSet;
  if (gscParameter == 2) TemperatureSolver = valueToSet;
}

float CJctFlowKnown::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter,
                                               std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  const UnitConverter* units = Units();
  const auto flow = [&](bool signedByPosition) {
    returnUnits = FlowUnits;
    if (FlowType != 1) return 0.0f;
    const float factor = units != nullptr ? units->LbmPerSecToMassFlowFactor(FlowUnits) : 1.0f;
    float value = static_cast<float>(FlowSolver * factor);
    solverValue = static_cast<float>(FlowSolver);
    if (signedByPosition && position_ == 1) {
      value = -value;
      solverValue = -solverValue;
    }
    return value;
  };
  if (solverValueType == 1) return TransientExists() ? flow(true) : 0.0f;
  if (solverValueType == 2 || solverValueType == 0) {
    if (gscParameter == 0) return flow(false);
    if (gscParameter == 2) {
      solverValue = static_cast<float>(TemperatureSolver);
      returnUnits = TemperatureUnits;
      return units != nullptr
                 ? units->ConvertTemperature(static_cast<float>(TemperatureSolver), "deg. R", TemperatureUnits)
                 : static_cast<float>(TemperatureSolver);
    }
  }
  return 0.0f;
}

void CJctFlowKnown::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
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
  if (gscParameter == 0) transfer(flow_, savedFlow_);
  if (gscParameter == 2) transfer(Temperature, savedTemperature_);
}

}  // namespace korvi
