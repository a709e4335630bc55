// The tank junction type: checks, the time-dependent consistency check and
// text, the pop-up lines, the Model Data columns and the junction edit grid.

#include "common/rawdata/raw_data_set.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/boundary/boundary_texts.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "platform/grid.h"

namespace korvi {

namespace {

using boundary::AppendMDCell;
using boundary::kCrLf;
using boundary::NumberText;

const char* kCrLfText = "\r\n";

constexpr TransientBoundaryType::TransientRowIds kTankTransientRows{128, 129, 127, 122, 123, 126, 125};

}  // namespace

// ------------------------------------------------------------------ time-dependent data

std::string CJctTank::TransientQuantityName() const {
  switch (TransientModel) {
    case 1:
      return "Surface Elev. ";
    case 2:
      return "Surface Pressure ";
    case 3:
      return "Relief Pressure ";
    default:
      return "None ";
  }
}

std::string CJctTank::TransientUnitName() const {
  switch (TransientModel) {
    case 1: {
      const CJctCommon* owner = Owner();
      return owner != nullptr ? owner->ElevationUnits() : LiquidElevationUnits;
    }
    case 2:
      return SurfacePressureUnits;
    case 3:
      return PressureMaxUnits;
    default:
      return "None";
  }
}

std::string CJctTank::TransientCurrentUnits() const {
  switch (TransientModel) {
    case 1:
      return LiquidElevationUnits;
    case 2:
      return SurfacePressureUnits;
    case 3:
      return PressureMaxUnits;
    default:
      return "None";
  }
}

std::vector<std::string> CJctTank::TransientUnitsRefusal(int16_t jctNumber, const std::string& newUnits,
                                                         const std::string& currentUnits) const {
  const std::string n = IntegerToText(jctNumber);
  return {"Junction J" + n + " - New transient data units (" + newUnits +
              ") do not match original Tank Model/Transient Type units (" + currentUnits + ").",
          "  -- Set the transient data units for J" + n + " by selecting the correct Tank Model/Transient Type units",
          "  -- on the Model/Transient tabs, or by applying changes to the J" + n + " Reservoir Model and Transient Type."};
}

bool CJctTank::SteadyTransientConsistent(const CJctCommon& parentObj, std::string& errorMessage) {
  (void)parentObj;
  const CRawDataSet* table = TransientData(0);
  if (table == nullptr || table->NumDataPoints() == 0) return true;
  if (TransientModel == 0 || !IsSpecified(TransientCurrentUnits())) return true;
  const JctModelContext* ctx = Context();
  if (ctx != nullptr && ctx->Run.AnalysisType == 1) return true;
  errorMessage.clear();
  if (TransientSpecialCondition() != 0) return true;
  float steady = 0.0f;
  if (TankType == 0 && TransientModel == 1) {
    steady = LiquidElevation;
  } else if (TankType == 0 && TransientModel == 2) {
    steady = SurfacePressure;
  } else if (TankType == 1) {
    steady = SurfacePressure;
  } else if (TankType == 2) {
    steady = PressureMax;
  } else {
    steady = 0.0f;
  }
  const bool known = (TankType == 0 && (TransientModel == 1 || TransientModel == 2)) || TankType == 1 || TankType == 2;
  if (known && PctDependentValues() != 0) steady = 100.0f;
  return CheckStartAndRepeats(steady, errorMessage, [this](float s, float v) {
    const std::string fs = FormatSingleForDisplay(s, true);
    const std::string fv = FormatSingleForDisplay(v, true);
    if (PctDependentValues() != 0)
      return "Initial transient surface elevation percentage should be 100%, but is specified as " + fv + "%.";
    const char* what = TransientModel == 1   ? "surface elevation"
                       : TransientModel == 2 ? "surface pressure"
                       : TransientModel == 3 ? "relief pressure"
                                             : nullptr;
    if (what == nullptr) return std::string();
    return std::string("Steady-state ") + what + " is " + fs + "." + kCrLfText + "Initial transient " + what +
           " is " + fv + ".";
  });
}

// ------------------------------------------------------------------ checks

bool CJctTank::JctConnectionsOK(const CJctCommon& parent) {
  const int16_t pipes = parent.NumberOfPipes();
  const bool ok = pipes >= 1 && pipes <= kMaxPipes;
  if (NumJctTypePipes != pipes) NumJctTypePipes = pipes;
  AddPropertyDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctTank::JctPropertiesOK(const CJctCommon& parent, bool allowExtendedResults) {
  (void)parent, (void)allowExtendedResults;
  bool ok = true;
  // The longest list of a tank has eleven entries; every entry is kept.
  const auto add = [&](const std::string& label, bool defined) {
    definedItems_.push_back({label, static_cast<int16_t>(defined ? 1 : 0)});
    if (!defined) ok = false;
  };
  add("Pressure", IsSpecified(SurfacePressureUnits));
  add("Temperature", IsSpecified(TemperatureUnits));
  add("Fluid Name", IsSpecified(Fluidname));
  if (TankType >= 1) {
    add("Tank Area", IsSpecified(TankAreaUnits));
    add("Tank Bottom Elevation", IsSpecified(TankElevationBottomUnits));
    add("Tank Height", IsSpecified(TankHeightUnits));
  }
  if (TankType == 2) add("Polytropic Constant", PolytropicConstant > 0.0f);
  if (KnownParametersInitially == 1) {
    if (UsePipeElevation != 0) {
      add("Pipe Depth/Elevation Data", true);
    } else {
      add("Pipe Depth Not Defined When Liquid Surface Level is Unknown", false);
    }
  }
  if (!AddEventDefinedItems()) ok = false;
  return ok;
}

// ------------------------------------------------------------------ pop-up

OneBased<std::string> CJctTank::FillJctTypePopUp(int16_t typeFlag, const CJctCommon& parent) {
  (void)parent;
  const bool full = typeFlag == 2;
  OneBased<std::string> lines(10);
  int16_t n = 0;
  const auto valueLine = [&](const std::string& label, float value, const std::string& units) {
    if (IsSpecified(units)) {
      lines[static_cast<size_t>(++n)] = label + NumberText(value) + " " + units;
    } else if (full) {
      lines[static_cast<size_t>(++n)] = label + "Unspecified";
    }
  };
  lines[static_cast<size_t>(++n)] = "Fluid= " + (IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : "Unspecified");
  valueLine("Pressure= ", SurfacePressure, SurfacePressureUnits);
  valueLine("Temperature= ", Temperature, TemperatureUnits);
  if (full) {
    lines[static_cast<size_t>(++n)] = BalanceEnergy ? "Energy balance ON" : "Energy balance OFF";
    lines[static_cast<size_t>(++n)] = BalanceConcentration ? "Concentration balance ON" : "Concentration balance OFF";
    lines[static_cast<size_t>(++n)] = "K Factor Data";
  }
  lines[static_cast<size_t>(++n)] = "Optimization Level= " + boundary::OptimizationLevelText(OptimizeFlag());
  const int16_t level = OptimizeFlag();
  if (level == 5 || level == 3 || level == 2) lines[static_cast<size_t>(++n)] = "Cost Database= " + JctCostDBDesc;
  NumJctTypePopUpLines = n;
  return lines;
}

// ------------------------------------------------------------------ Model Data columns

void CJctTank::LoadJctTypeMDHeader(Grid& localGrid, int16_t& gridCol, int16_t paramNum) const {
  using boundary::kAlignCentre;
  using boundary::kAlignLeft;
  using boundary::kAlignRight;
  using boundary::WriteMDHeaderColumn;
  const std::string br(kCrLf);
  switch (paramNum) {
    case 110:
      WriteMDHeaderColumn(localGrid, gridCol, "Fluid", kAlignLeft);
      break;
    case 103:
      WriteMDHeaderColumn(localGrid, gridCol, "Pressure", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Pressure" + br + "Units", kAlignLeft);
      break;
    case 105:
      WriteMDHeaderColumn(localGrid, gridCol, "Temperature", kAlignRight);
      WriteMDHeaderColumn(localGrid, gridCol, "Temperature" + br + "Units", kAlignLeft);
      break;
    case 106:
      WriteMDHeaderColumn(localGrid, gridCol, "Energy" + br + "Balance", kAlignCentre);
      break;
    case 107:
      WriteMDHeaderColumn(localGrid, gridCol, "Concentration" + br + "Balance", kAlignCentre);
      break;
    case 108:
      for (int i = 1; i <= kMaxPipes; ++i)
        WriteMDHeaderColumn(localGrid, gridCol, "(Pipe #" + std::to_string(i) + ")" + br + "K In, K Out", kAlignLeft);
      break;
    case 121:
      WriteMDHeaderColumn(localGrid, gridCol, "Transient" + br + "Model", kAlignRight);
      break;
    case 112:
      WriteMDHeaderColumn(localGrid, gridCol, "Optimization" + br + "Level", kAlignCentre);
      break;
    case 113:
      WriteMDHeaderColumn(localGrid, gridCol, "Jct. Cost" + br + "Database", kAlignLeft);
      break;
    default:
      LoadTransientMDHeader(localGrid, gridCol, paramNum, 122, "Data Exists");
      break;
  }
}

void CJctTank::FillJctTypeMDGrid(const CJctCommon& parentObj, Grid& localGrid, int16_t paramNum,
                                 std::string& clipString) const {
  (void)localGrid;
  switch (paramNum) {
    case 110:
      AppendMDCell(clipString, IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : std::string());
      break;
    case 103:
      boundary::AppendMDValueWithUnits(clipString, SurfacePressure, SurfacePressureUnits);
      break;
    case 105:
      boundary::AppendMDValueWithUnits(clipString, Temperature, TemperatureUnits);
      break;
    case 106:
      AppendMDCell(clipString, boundary::YesNo(BalanceEnergy));
      break;
    case 107:
      AppendMDCell(clipString, boundary::YesNo(BalanceConcentration));
      break;
    case 108:
      for (int16_t i = 1; i <= kMaxPipes; ++i) {
        if (i <= parentObj.NumberOfPipes()) {
          const int pipe = parentObj.PipeNumber(i);
          AppendMDCell(clipString, "(P" + std::to_string(pipe < 0 ? -pipe : pipe) + ") " + NumberText(kIn_[i]) +
                                       ", " + NumberText(kOut_[i]));
        } else {
          AppendMDCell(clipString, "");
        }
      }
      break;
    case 121: {
      static const char* kModels[] = {"None", "Liq. Elev.", "Surf. Pressure", "Relief Pressure"};
      AppendMDCell(clipString, TransientModel >= 0 && TransientModel <= 3 ? kModels[TransientModel] : "");
      break;
    }
    case 112:
      AppendMDCell(clipString, boundary::OptimizationLevelText(OptimizeFlag()));
      break;
    case 113:
      AppendMDCell(clipString, JctCostDBDesc);
      break;
    default:
      AppendTransientMDCell(clipString, paramNum, 122);
      break;
  }
}

void CJctTank::FillJctTypeMDSelection(ListControl& localList, int16_t& insertLineNum) const {
  boundary::AddMDSelectionItem(localList, insertLineNum, "Fluid Name", 110);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Pressure", 103);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Temperature", 105);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Balance Energy", 106);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Balance Concentration", 107);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Pipe K Factors", 108);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Optimization Level", 112);
  boundary::AddMDSelectionItem(localList, insertLineNum, "Cost Database", 113);
  boundary::MarkChosenMDItems(localList, *this);
}

// ------------------------------------------------------------------ junction edit grid

void CJctTank::FillJctTypeGrid(Grid& geGrid, CJctCommon& parent) {
  using boundary::AddGridGroup;
  using boundary::AddGridRow;
  boundary::RenameElevationRows(geGrid);
  AddGridGroup(geGrid, "Tank Model");
  AddGridRow(geGrid, "Fluid", IsSpecified(Fluidname) ? TrimSpaces(Fluidname) : "Unspecified", 110);
  AddGridRow(geGrid, "Pressure", boundary::ValueWithUnitsText(SurfacePressure, SurfacePressureUnits), 103);
  AddGridRow(geGrid, "Temperature", boundary::ValueWithUnitsText(Temperature, TemperatureUnits), 105);
  AddGridRow(geGrid, "Energy balance", BalanceEnergy ? "ON" : "OFF", 106);
  AddGridRow(geGrid, "Concentration balance", BalanceConcentration ? "ON" : "OFF", 107);
  AddGridGroup(geGrid, "Loss Coefficients");
  AddGridRow(geGrid, "K Factor Data", "Apply New K Factor Data", 108);
  AddGridGroup(geGrid, "Transient Data");
  static const char* kModels[] = {"None", "Liquid Elevation", "Surface Pressure", "Relief Pressure"};
  if (TransientModel >= 0 && TransientModel <= 3) AddGridRow(geGrid, "Transient Model", kModels[TransientModel], 121);
  FillTransientGridRows(geGrid, kTankTransientRows);
  AddGridGroup(geGrid, "Optional");
  parent.FillEditGridJctCommon(geGrid, parent, false);
  AddGridGroup(geGrid, "Optimization");
  AddGridRow(geGrid, "Optimization Level", boundary::OptimizationLevelText(OptimizeFlag()), 112);
}

bool CJctTank::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& geGrid) {
  const CJctTank* src = sourceJct.JctType == JctTypeNum::Tank ? sourceJct.JTank() : nullptr;
  bool refused = false;
  for (int32_t r = 0; r < geGrid.Rows(); ++r) {
    if (!boundary::GridRowTicked(geGrid, r)) continue;
    const int32_t id = geGrid.RowData(r);
    if (id < 102) continue;  // the owner's rows
    if (src == nullptr) {
      refused = true;
      boundary::ReportUncopiedRow(Owner(), geGrid.TextMatrix(r, 3), "the source junction is not a tank");
      continue;
    }
    switch (id) {
      case 110:
        Fluidname = src->Fluidname;
        break;
      case 103:
        SurfacePressure = src->SurfacePressure;
        SurfacePressureUnits = src->SurfacePressureUnits;
        break;
      case 105:
        Temperature = src->Temperature;
        TemperatureUnits = TrimSpaces(src->TemperatureUnits);
        break;
      case 106:
        BalanceEnergy = src->BalanceEnergy;
        break;
      case 107:
        BalanceConcentration = src->BalanceConcentration;
        break;
      case 108: {
        const bool sameCount = NumJctTypePipes == sourceJct.NumberOfPipes();
        for (int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
          const int16_t s = sameCount ? i : int16_t{1};
          kIn_[i] = src->K_In(s);
          kOut_[i] = src->K_Out(s);
          lossType_[i] = src->PipeLossType(s);
          rD_[i] = src->R_D(s);
        }
        break;
      }
      case 121:
        // The model alone: the target keeps its own units for that model,
        // which the tables copied after it are checked against.
        TransientModel = src->TransientModel;
        break;
      case 112:
        SetOptimizeFlag(src->OptimizeFlag());
        break;
      default:
        CopyTransientGridRow(*src, static_cast<int16_t>(id), kTankTransientRows, refused);
        break;
    }
  }
  return refused;
}

}  // namespace korvi
