// The tank junction type: data, record, scenario fields, copying, parameter
// changes, per-pipe values and solver hand-over.

#include "model/junctions/boundary/jct_tank.h"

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
  d.HasRestrictedArea = false;
  d.HasCostData = true;
  d.HasConstraints = false;
  d.SupportsSpecialCondition = false;
  d.HasEvents = true;
  d.SupportsTransientData = true;
  d.DirectionalType = false;
  d.SupportsReferencePressure = false;
  d.TransientSpecialCondition = 0;
  d.CostDBDesc = "NA";
  d.NumDataOriginSlots = 32;
  return d;
}

std::shared_ptr<CRawDataSet> NewVolumeData() {
  auto data = std::make_shared<CRawDataSet>();
  data->ResetNumYGroups(1);
  data->XUnits = "feet";
  data->SetYUnits(1, "None");
  return data;
}

}  // namespace

CJctTank::CJctTank() : TransientBoundaryType(JctTypeNum::Tank, TypeDescriptor()) {}

CJctTank::~CJctTank() = default;

const UnitConverter* CJctTank::Units() const { return JctUnits(*this); }

void CJctTank::InitializeJctType(std::string& jctName, int16_t& maxNumPipes, int16_t& spcCond) {
  CJctType::InitializeJctType(jctName, maxNumPipes, spcCond);
  maxNumPipes = kMaxPipes;
  spcCond = -1;
  kIn_ = OneBased<float>(kMaxPipes);
  kOut_ = OneBased<float>(kMaxPipes);
  lossType_ = OneBased<int16_t>(kMaxPipes);
  rD_ = OneBased<float>(kMaxPipes);
  depthElev_ = OneBased<float>(kMaxPipes);
  DepthUnits = "None";
  SurfacePressure = 1.0f;
  SurfacePressureUnits = "None";
  DensityUnits = "None";
  TemperatureUnits = "None";
  BalanceEnergy = false;
  BalanceConcentration = false;
  UsePipeElevation = 0;
  TankType = 0;
  LiquidSurfaceType = 0;
  KnownParametersInitially = 0;
  TankElevationBottom = 0.0f;
  TankElevationBottomUnits = "None";
  TankHeight = 0.0f;
  TankHeightUnits = "None";
  UseTankVolumeData = 0;
  PolytropicConstant = 1.0f;
  PressureMax = 0.0f;
  PressureMaxUnits = "None";
  PressureMin = 0.0f;
  PressureMinUnits = "None";
  TankArea = 0.0f;
  TankAreaUnits = "None";
  IsReferencePressure = true;
  volumeData_ = NewVolumeData();
  SetOptimizeFlag(0);
  JctCostDBDesc = "NA";
  Fluidname = "None";
  InitializeTransientData();
  SetTransientSpecialCondition(0);
  TransientModel = 0;
}

// ------------------------------------------------------------------ record

void CJctTank::ParseJctTypeData(const std::string& dataString, int32_t& iPos, int32_t sepType,
                                bool customJctDataOnly, int16_t dataStringVersion, int16_t& errFlag,
                                float convertFromVer) {
  const bool v2 = convertFromVer == 2.0f;
  JctFieldReader r(dataString, iPos, sepType, &errFlag);
  const auto freeText = [&r](std::string& value) {
    if (r.Encoded(value) == 1) value.clear();
  };
  if (!customJctDataOnly) {
    for (int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      r.Single(kIn_[i]);
      r.Single(kOut_[i]);
      if (v2) continue;
      r.Int(lossType_[i]);
      r.Single(rD_[i]);
      r.Single(depthElev_[i]);
    }
  }
  if (!v2) {
    r.Skip();  // the fixed field
    r.Text(DepthUnits);
  }
  r.Single(SurfacePressure);
  r.Text(SurfacePressureUnits);
  if (!v2) {
    r.Single(Density);
    r.Text(DensityUnits);
  }
  r.Single(Temperature);
  r.Text(TemperatureUnits);
  r.Bool(BalanceEnergy);
  r.Bool(BalanceConcentration);
  if (!v2) r.Int(UsePipeElevation);
  if (!v2 && !customJctDataOnly) {
    r.Int(optimizeFlag_);
    freeText(JctCostDBDesc);
  }
  freeText(Fluidname);
  r.Int(TankType);
  r.Int(LiquidSurfaceType);
  r.Single(LiquidElevation);
  r.Text(LiquidElevationUnits);
  r.Int(KnownParametersInitially);
  r.Single(TankElevationBottom);
  r.Text(TankElevationBottomUnits);
  r.Single(TankHeight);
  r.Text(TankHeightUnits);
  r.Int(UseTankVolumeData);
  r.Single(TankArea);
  r.Text(TankAreaUnits);
  r.Single(PolytropicConstant);
  ClearAllTankVolumeData(false);
  if (iPos >= 1 && static_cast<size_t>(iPos) <= dataString.size())
    volumeData_->ParseDataSetData(dataString, iPos, true);
  if (!customJctDataOnly) {
    r.Int(TransientModel);
    ReadTransientFlags(r);
    ReadEvents(r);
    ReadTable(dataString, iPos, 0);
    ReadTable(dataString, iPos, 1);
    r.Single(PressureMax);
    r.Text(PressureMaxUnits);
    r.Single(PressureMin);
    r.Text(PressureMinUnits);
    // The values of the tables are in the units of the quantity the tank
    // model drives; the relief pressure units are known only now.
    for (int16_t k = 0; k <= 1; ++k) {
      CRawDataSet* data = TransientData(k);
      if (data == nullptr || data->NumDataPoints() < 1) continue;
      if (TankType == 0 && TransientModel == 1) {
        data->SetYUnits(1, LiquidElevationUnits);
      } else if ((TankType == 0 && TransientModel == 2) || TankType == 1) {
        data->SetYUnits(1, SurfacePressureUnits);
      } else if (TankType == 2) {
        data->SetYUnits(1, PressureMaxUnits);
      }
    }
  }
  if (dataStringVersion <= 1) {
    // Records before the tank models: the liquid surface is at the
    // junction's elevation.
    TankType = 0;
    if (const CJctCommon* owner = Owner()) {
      LiquidElevationUnits = owner->ElevationUnits();
      LiquidElevation = owner->Elevation();
    }
  }
}

std::string CJctTank::BuildJctTypeData(bool customJctDataOnly) const {
  JctFieldWriter w;
  if (!customJctDataOnly) {
    for (int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      w.Single(kIn_[i]);
      w.Single(kOut_[i]);
      w.Int(lossType_[i]);
      w.Single(rD_[i]);
      w.Single(depthElev_[i]);
    }
  }
  w.Raw("0");
  w.Text(DepthUnits);
  w.Single(SurfacePressure);
  w.Text(SurfacePressureUnits);
  w.Single(Density);
  w.Text(DensityUnits);
  w.Single(Temperature);
  w.Text(TemperatureUnits);
  w.Bool(BalanceEnergy);
  w.Bool(BalanceConcentration);
  w.Int(UsePipeElevation);
  if (!customJctDataOnly) {
    w.Int(OptimizeFlag());
    w.Encoded(JctCostDBDesc);
  }
  w.Encoded(Fluidname);
  w.Int(TankType);
  w.Int(LiquidSurfaceType);
  w.Single(LiquidElevation);
  w.Text(LiquidElevationUnits);
  w.Int(KnownParametersInitially);
  w.Single(TankElevationBottom);
  w.Text(TankElevationBottomUnits);
  w.Single(TankHeight);
  w.Text(TankHeightUnits);
  w.Int(UseTankVolumeData);
  w.Single(TankArea);
  w.Text(TankAreaUnits);
  w.Single(PolytropicConstant);
  w.Raw(volumeData_ ? volumeData_->BuildDataSetData(true) : NewVolumeData()->BuildDataSetData(true));
  if (!customJctDataOnly) {
    w.Int(TransientModel);
    WriteTransientFlags(w);
    WriteEvents(w);
    WriteTable(w, 0);
    WriteTable(w, 1);
    w.Single(PressureMax);
    w.Text(PressureMaxUnits);
    w.Single(PressureMin);
    w.Text(PressureMinUnits);
  }
  return w.Take();
}

std::string CJctTank::BuildJctTypeScenarioData(int16_t actionType, int32_t& iPos, const std::string& scenarioString,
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
  const bool oldLayout = scenarioAppNum == 6 && scenarioDataVer != nullptr && *scenarioDataVer == 0;
  boundary::ScenarioFieldWalker walk(actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName,
                                     [this](int16_t slot, const std::string& name) { SetDataOrigin(slot, name); });
  if (actionType != 3) {
    int16_t rows = numScenarioPipes;
    if (numScenarioPipes < 0 && -numScenarioPipes == numParentPipes) rows = numParentPipes;
    walk.PipeTable(1, oldLayout ? 2 : 5, rows, numParentPipes);
  }
  if (oldLayout) {
    walk.Fields(2, 7);
  } else {
    walk.Fields(2, 11);
    if (actionType != 3) walk.Fields(13, 2);
    walk.Fields(15, 14);
    walk.DataSet(29);
    if (actionType != 3) {
      walk.Fields(30, 22);
      walk.DataSet(52);
      walk.DataSet(53);
      walk.Fields(54, 4);
    }
  }
  if (walk.Changed()) jctTypeDataSource = 1;
  return walk.Result();
}

std::string CJctTank::RemoveNonCustomData(const std::string& inString) const {
  return ClearNthField(inString, 2, SepType::Comma);
}

void CJctTank::SetDataOrigin(int16_t slotNumber, const std::string& scenarioName) {
  static const int16_t kEntry[16] = {-1, 8, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 11, 12, 13, 10};
  if (slotNumber < 1 || slotNumber > 15) return;
  CJctType::SetDataOrigin(kEntry[slotNumber], scenarioName);
}

// ------------------------------------------------------------------ copy and change

void CJctTank::CopyJctTypeFrom(const CJctCommon& otherJct, int16_t copyLevel) {
  if (copyLevel != 0 || otherJct.JctType != JctTypeNum::Tank) return;
  const CJctTank* o = otherJct.JTank();
  if (o == nullptr) return;
  DepthUnits = o->DepthUnits;
  SurfacePressure = o->SurfacePressure;
  SurfacePressureUnits = o->SurfacePressureUnits;
  Density = o->Density;
  DensityUnits = o->DensityUnits;
  Temperature = o->Temperature;
  TemperatureUnits = o->TemperatureUnits;
  BalanceEnergy = o->BalanceEnergy;
  BalanceConcentration = o->BalanceConcentration;
  TankType = o->TankType;
  LiquidSurfaceType = o->LiquidSurfaceType;
  LiquidElevation = o->LiquidElevation;
  LiquidElevationUnits = o->LiquidElevationUnits;
  KnownParametersInitially = o->KnownParametersInitially;
  TankElevationBottom = o->TankElevationBottom;
  TankElevationBottomUnits = o->TankElevationBottomUnits;
  TankHeight = o->TankHeight;
  TankHeightUnits = o->TankHeightUnits;
  UseTankVolumeData = o->UseTankVolumeData;
  PolytropicConstant = o->PolytropicConstant;
  PressureMax = o->PressureMax;
  PressureMaxUnits = o->PressureMaxUnits;
  PressureMin = o->PressureMin;
  PressureMinUnits = o->PressureMinUnits;
  TankArea = o->TankArea;
  TankAreaUnits = o->TankAreaUnits;
  ClearAllTankVolumeData(false);
  if (o->volumeData_) volumeData_->CopyMeFrom(*o->volumeData_);
  UsePipeElevation = o->UsePipeElevation;
  for (int16_t i = 1; i <= otherJct.NumberOfPipes() && i <= kMaxPipes; ++i) {
    kIn_[i] = o->K_In(i);
    kOut_[i] = o->K_Out(i);
    lossType_[i] = o->PipeLossType(i);
    rD_[i] = o->R_D(i);
    depthElev_[i] = o->PipeDepthElev(i);
  }
  CopyOptimizationData(*o);
  Fluidname = o->Fluidname;
  CopyTransientFrom(*o);
  TransientModel = o->TransientModel;
}

int32_t CJctTank::ChangeJctSpecificParams(int32_t prameterID, int32_t changeCode, float newSingleParam,
                                          int16_t newIntParam, const std::string& newStringParam) {
  if (prameterID == 5)
    return CJctType::ChangeJctSpecificParams(prameterID, changeCode, newSingleParam, newIntParam, newStringParam);
  if (prameterID != 200 && prameterID != 201) return 2;
  const bool pressure = prameterID == 200;
  float value = pressure ? SurfacePressure : Temperature;
  int32_t status = 0;
  ApplySingleChange(changeCode, newSingleParam, value, status);
  if (status != 0) return status;
  if (value <= 0.0f) {
    // A gauge pressure or a Celsius or Fahrenheit temperature may be 0 or
    // below; the absolute value must stay above 0.
    const UnitConverter* units = Units();
    const float absolute =
        units == nullptr ? value
        : pressure       ? units->ConvertPressure(value, SurfacePressureUnits, "psia")
                         : units->ConvertTemperature(value, TemperatureUnits, "deg. R");
    if (absolute <= 0.0f) return 4;
  }
  (pressure ? SurfacePressure : Temperature) = value;
  return 0;
}

// ------------------------------------------------------------------ per-pipe values

float CJctTank::PipeDepth(int16_t index) const {
  if (!IsSpecified(DepthUnits) || !InRange(index)) return 0.0f;
  const UnitConverter* units = Units();
  const float d = depthElev_[index] * (units != nullptr ? units->LengthToFeetFactor(DepthUnits) : 1.0f);
  if (UsePipeElevation == 1 && ParentJctIndex > 0) {
    const CJctCommon* owner = Owner();
    if (owner == nullptr) return 0.0f;
    return owner->JctElevation() - d;
  }
  return d;
}

float CJctTank::HydroPressAtPipe(int16_t pipeConnectionNum) const {
  if (!InRange(pipeConnectionNum)) return 0.0f;
  // A connection above the reference (a negative depth) has no liquid
  // above it.  The depth decides, not the sign of the stored value: a
  // connection elevation below zero is an ordinary elevation.
  const double h = PipeDepth(pipeConnectionNum);
  if (h < 0.0) return 0.0f;
  const JctModelContext* ctx = Context();
  const double g = ctx != nullptr ? ctx->Run.GravityAcceleration : 0.0;
  const double factor = 0.08333333 * 0.08333333;
  return static_cast<float>(factor * (static_cast<double>(TankDensity) * h * g) / 32.17404);
}

bool CJctTank::AllPipesSameDepth() const {
  if (NumJctTypePipes <= 1) return true;
  for (int16_t i = 2; i <= NumJctTypePipes && i <= kMaxPipes; ++i)
    if (depthElev_[i] != depthElev_[1]) return false;
  return true;
}

void CJctTank::ShiftPipeValues(int16_t from, int16_t to, int16_t otherJctIndex) {
  if (otherJctIndex >= 1) {
    if (!InArray(to)) return;
    const JctModelContext* ctx = Context();
    const CJctCommon* other =
        ctx != nullptr && ctx->Junctions != nullptr ? ctx->Junctions->Junction(otherJctIndex) : nullptr;
    const CJctTank* tank = other != nullptr ? other->JTank() : nullptr;
    kIn_[to] = tank != nullptr ? tank->K_In(from) : 0.0f;
    kOut_[to] = tank != nullptr ? tank->K_Out(from) : 0.0f;
    lossType_[to] = tank != nullptr ? tank->PipeLossType(from) : int16_t{0};
    rD_[to] = tank != nullptr ? tank->R_D(from) : 0.0f;
    depthElev_[to] = tank != nullptr ? tank->PipeDepthElev(from) : 0.0f;
    return;
  }
  if (from >= 1 && to >= 1) {
    if (!InArray(from) || !InArray(to)) return;
    const auto move = [this](int16_t dst, int16_t src) {
      kIn_[dst] = kIn_[src];
      kOut_[dst] = kOut_[src];
      lossType_[dst] = lossType_[src];
      rD_[dst] = rD_[src];
      depthElev_[dst] = depthElev_[src];
    };
    const float a = kIn_[from], b = kOut_[from], d = rD_[from], e = depthElev_[from];
    const int16_t c = lossType_[from];
    if (from < to) {
      for (int16_t p = from; p <= to - 1; ++p) move(p, static_cast<int16_t>(p + 1));
    } else {
      for (int16_t p = from; p >= to + 1; --p) move(p, static_cast<int16_t>(p - 1));
    }
    kIn_[to] = a;
    kOut_[to] = b;
    lossType_[to] = c;
    rD_[to] = d;
    depthElev_[to] = e;
    return;
  }
  if (to >= 1 && InArray(to)) {
    kIn_[to] = 0.0f;
    kOut_[to] = 0.0f;
    lossType_[to] = 0;
    rD_[to] = 0.0f;
    depthElev_[to] = 0.0f;
  }
}

void CJctTank::ClearAllTankVolumeData(bool terminateObject) {
  if (terminateObject) {
    volumeData_.reset();
    return;
  }
  if (!volumeData_) {
    volumeData_ = NewVolumeData();
    return;
  }
  volumeData_->ClearAllXYData();
  volumeData_->ResetNumYGroups(1);
  volumeData_->XUnits = "feet";
  volumeData_->SetYUnits(1, "None");
}

// ------------------------------------------------------------------ solver

void CJctTank::SetupInitialSolverData(int32_t& solverType) {
  const UnitConverter* units = Units();
  const auto toPsia = [units](float v, const std::string& u) {
    return units != nullptr ? units->ConvertPressure(v, u, "psia") : v;
  };
  IsReferencePressure = true;
  SurfacePressureSteady = SurfacePressureSolver = toPsia(SurfacePressure, SurfacePressureUnits);
  PressureMaxSolver = -1.0f;
  PressureMinSolver = -1.0f;
  if (solverType == 0) {
    if (IsSpecified(PressureMaxUnits)) {
      PressureMaxSolver = toPsia(PressureMax, PressureMaxUnits);
      if (PressureMaxSolver == 0.0f) PressureMaxSolver = -1.0f;
    }
    if (IsSpecified(PressureMinUnits)) PressureMinSolver = toPsia(PressureMin, PressureMinUnits);
    StartIndex = 0;
    const CRawDataSet* table = TransientData(0);
    SetTransientExists(TransientSpecialCondition() <= 0 && table != nullptr && table->YDataVaries(1));
  }
  if (IsSpecified(TemperatureUnits))
    TemperatureSolver = units != nullptr ? units->ConvertTemperature(Temperature, TemperatureUnits, "deg. R")
                                         : Temperature;
  SurfacePressureSolverPreviousTime = SurfacePressureSolver;
}

void CJctTank::TransferXTSAndGSCValuesToSolver(int32_t& solverValueType, int16_t& gscParameter, float& valueToSet) {
  if (solverValueType != 0 && solverValueType != 2) return;
  if (gscParameter == 0) SurfacePressureSolver = valueToSet;
  if (gscParameter == 1) TemperatureSolver = valueToSet;
}

float CJctTank::GetSolverValueInUserUnits(int32_t& solverValueType, int16_t& gscParameter, std::string& returnUnits,
                                          float& solverValue) {
  returnUnits.clear();
  const UnitConverter* units = Units();
  const auto pressure = [&]() {
    solverValue = SurfacePressureSolver;
    returnUnits = SurfacePressureUnits;
    return units != nullptr ? units->ConvertPressure(SurfacePressureSolver, "psia", SurfacePressureUnits)
                            : SurfacePressureSolver;
  };
  if (solverValueType == 1) return TransientExists() ? pressure() : 0.0f;
  if (solverValueType == 2 || solverValueType == 0) {
    if (gscParameter == 0) return pressure();
    if (gscParameter == 1) {
      solverValue = TemperatureSolver;
      returnUnits = TemperatureUnits;
      return units != nullptr ? units->ConvertTemperature(TemperatureSolver, "deg. R", TemperatureUnits)
                              : TemperatureSolver;
    }
  }
  return 0.0f;
}

void CJctTank::TransferSolverValuesToUser(int32_t& solverValueType, int16_t& gscParameter, bool& resetFlag) {
  std::string unitsOut;
  float solverValue = 0.0f;
  bool pressureSaved = false;
  const auto transfer = [&](float& user, float& saved, int32_t type, int16_t param) {
    if (resetFlag) {
      user = saved;
      return;
    }
    saved = user;
    user = GetSolverValueInUserUnits(type, param, unitsOut, solverValue);
  };
  if (solverValueType == 1 || solverValueType == 0) {
    if (resetFlag) {
      SurfacePressure = savedSurfacePressure_;
    } else {
      savedSurfacePressure_ = SurfacePressure;
      const UnitConverter* units = Units();
      SurfacePressure = units != nullptr ? units->ConvertPressure(SurfacePressureSolver, "psia", SurfacePressureUnits)
                                         : SurfacePressureSolver;
    }
    pressureSaved = true;
  }
  if (solverValueType == 2 || solverValueType == 0) {
    // A value kept by the first half of type 0 is not kept again.
    if (gscParameter == 0 && !pressureSaved) transfer(SurfacePressure, savedSurfacePressure_, 2, 0);
    if (gscParameter == 1) transfer(Temperature, savedTemperature_, 2, 1);
  }
}

}  // namespace korvi
