// The compressor or fan junction type: its rows of the global junction edit
// grid and their write-back.

#include <string>

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "platform/grid.h"

namespace korvi {

namespace {

constexpr int16_t kConstraintKind = 3;

std::string Num(float v) { return SingleToText(v); }

std::string WithUnits(float value, const std::string& units) {
  return IsSpecified(units) ? Num(value) + " " + units : std::string("Unspecified");
}

std::string OptimizationText(int16_t flag) {
  switch (flag) {
    case 5: return "Optimized";
    case 3: return "Cost in Objective";
    case 2: return "Cost Report Only";
    default: return "None";
  }
}

}  // namespace

void CJctCompressor::FillJctTypeGrid(Grid& g, CJctCommon& parent) {
  // One elevation row: the inlet row becomes "Elevation", the outlet row goes.
  for (int32_t r = g.Rows() - 1; r >= 0; --r) {
    if (g.TextMatrix(r, 3) == "Inlet Elevation")
      g.SetTextMatrix(r, 3, "Elevation");
    else if (g.TextMatrix(r, 3) == "Outlet Elevation")
      g.RemoveItem(r);
  }
  JctModelContext* ctx = Context();
  if (ctx != nullptr) ctx->CurrentJctEditAction[kConstraintKind] = "Replace With";
  auto row = [&g](const std::string& caption, const std::string& value, int16_t id) {
    AddEditGridRow(g, caption, value, 0, id, "");
  };

  AddEditGridHeaderRow(g, "Compressor Model", 0, 0);
  if (compressorType_ == 0) {
    std::string value = "No Configurations Defined";
    if (CurrentConfig >= 1) {
      const CCompressorConfiguration* cfg = CompConfig(CurrentConfig);
      value = cfg != nullptr && IsSpecified(cfg->ConfigName) ? "(Current = " + cfg->ConfigName + ")"
                                                             : "(Current = #" + std::to_string(CurrentConfig) + ")";
    }
    row("All Configuration Data", value, 104);
  }
  const std::string design = WithUnits(designFlowHead_, designFlowHeadUnits_);
  if (compressorType_ == 1 || compressorType_ == 2) row("Fixed Flow", design, 102);
  if (compressorType_ == 4) row("Fixed Pressure Rise", design, 102);
  if (compressorType_ == 3) row("Fixed Head Rise", design, 102);
  if (compressorType_ != 0)
    row("Nominal Efficiency", IsSpecified(nominalEfficiencyUnits_) ? Num(nominalEfficiency_) : "Unspecified", 128);
  if (compressorType_ == 0 || compressorType_ == 3 || compressorType_ == 4)
    row("Static/Stagnation Properties", Stagnation == 0 ? "Stagnation Pressure Rise" : "Static Pressure Rise", 151);
  if (OptimizeFlag() == 5 && compressorType_ == 0) row("Design Flow Rate", design, 105);
  row("Check Valve at Discharge", IntegralCheckValve ? "Yes" : "No", 150);
  std::string process = "Adiabatic";
  if (ThermalEffType == 1)
    process =
        "Polytropic Constant: " + (ThermalPercentage > 0.0f ? Num(ThermalPercentage) : std::string("Unspecified"));
  else if (ThermalEffType == 2)
    process = "Use Efficiency Data";
  row("Compression Process", process, 124);
  std::string density = "None";
  if (AdjustCurveForDensity)
    density = IsSpecified(BaseFanDensityUnits) ? Num(BaseFanDensity) + " " + BaseFanDensityUnits
                                               : "Unspecified " + BaseFanDensityUnits;
  row("Gas Density for Curve", density, 114);

  AddEditGridHeaderRow(g, "Variable Speed", 0, 0);
  if (controlType_ != 0) {
    std::string control = "Unspecified";
    if (IsSpecified(ControlUnits)) {
      control = Num(ControlValue) + " " + ControlUnits;
      const bool stat = ControlPressureStagnation != 0;
      if (IsControlDischargePressureCompressor()) control += stat ? " (Discharge Static)" : " (Discharge Stagnation)";
      if (IsControlSuctionPressureCompressor()) control += stat ? " (Suction Static)" : " (Suction Stagnation)";
    }
    row("Pump Control", control, 152);
    if ((IsControlDischargePressureCompressor() || IsControlSuctionPressureCompressor()) && controlIfExceeded_ >= 0 &&
        controlIfExceeded_ <= 2)
      row("Control Type",
          controlIfExceeded_ == 1   ? "Only if value above"
          : controlIfExceeded_ == 2 ? "Only if value below"
                                    : "Always",
          107);
  } else {
    row("Speed", Speed > 0.0f ? Num(Speed * 100.0f) + "%" : "Unspecified", 106);
  }

  AddEditGridHeaderRow(g, "Thermal", 0, 0);
  if (IsNotSpecified(ThermalPercentageUnits))
    row("Thermal Energy Transfer", "Unspecified", 124);
  else if (ThermalEffType == 0)
    row("Thermal Energy Transfer", Num(ThermalPercentage) + "% of ideal efficiency", 124);
  else if (ThermalEffType == 1)
    row("Thermal Energy Transfer", Num(ThermalPercentage) + "% of inefficiency", 124);
  else if (ThermalEffType == 2)
    row("User Specified Heat Input", Num(ThermalPercentage) + " " + ThermalPercentageUnits, 124);

  AddEditGridHeaderRow(g, "Transient Data", 0, 0);
  for (int i = 0; i < 2; ++i)
    row(i == 0 ? "First Event" : "Second Event",
        events_[i].Parameter < 0 ? std::string("Undefined") : GetEventParameterName(events_[i].Parameter, false),
        static_cast<int16_t>(148 + i));
  static const char* const kInitiation[] = {"Start Time", "Single Event", "Cyclic Dual Events",
                                            "Sequential Dual Events"};
  if (absoluteTime_ >= 0 && absoluteTime_ <= 3) row("Transient Initiation", kInitiation[absoluteTime_], 147);
  for (int i = 0; i < 2; ++i)
    row(i == 0 ? "First Transient Data" : "Second Transient Data",
        transientData_[i] && transientData_[i]->YDataVaries(1) ? "Apply New Transient Data" : "None",
        static_cast<int16_t>(142 + i));
  row("Repeat Transient", repeatTransient_[0] || repeatTransient_[1] ? "Yes" : "No", 146);
  if (TransientSpecialCondition() == 0 || TransientSpecialCondition() == 1)
    row("Transient Special Condition", TransientSpecialCondition() == 0 ? "None" : "Ignore Transient Data", 145);

  AddEditGridHeaderRow(g, "Optional", 0, 0);
  parent.FillEditGridJctCommon(g, parent, false);
  const int16_t sc = parent.SpecialCondition();
  if (sc >= 0 && sc <= 2) row("Special Condition", sc == 0 ? "None" : sc == 1 ? "Off" : "Off With Flow Through", 101);
  if (numPumps_ == 0 || numPumps_ == 1) row("Number of Compressor/Fans", std::to_string(NumberParallelPumps()), 140);
  if (numPumps_ >= 2) row("Number of Parallel Compressor/Fans", std::to_string(NumberParallelPumps()), 140);
  if (numPumps_ <= -2) row("Number of Series Compressor/Fans", std::to_string(NumberSeriesPumps()), 140);
  row("Motor and VFD Efficiencies", "Apply New Efficiencies", 139);

  AddEditGridHeaderRow(g, "Optimization", 0, 0);
  row("Optimization Level", OptimizationText(OptimizeFlag()), 115);
  std::string constraints = std::to_string(NumConstraints());
  if (NumConstraints() == 1) constraints += " (" + ConstraintName(1) + ")";
  AddEditGridRow(g, "# Constraints", constraints, kConstraintKind, 117, "Replace With");
}

bool CJctCompressor::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& g) {
  const CJctCompressor* src = sourceJct.JCompressor();
  if (src == nullptr) return false;
  JctModelContext* ctx = Context();
  CJctCommon* owner = Owner();
  const int16_t jctNumber = owner != nullptr ? owner->Number() : int16_t{0};
  bool errors = false;
  for (int32_t r = 0; r < g.Rows(); ++r) {
    if (g.CellChecked(r, 1) != 1) continue;
    switch (g.RowData(r)) {
      case 102:
      case 104:
        if (src->compressorType_ != 0) {
          if (compressorType_ != src->compressorType_) Speed = -1.0f;
          SetCompressorType(src->compressorType_);
          SetDesignFlowHeadUnits(src->designFlowHeadUnits_);
          SetDesignFlowHead(src->designFlowHead_);
          SetNominalEfficiency(src->nominalEfficiency_);
          SetNominalEfficiencyUnits(src->nominalEfficiencyUnits_);
        } else {
          if (compressorType_ != src->compressorType_) Speed = src->Speed;
          ClearConfigs();
          SetCompressorType(src->compressorType_);
          PressureType = src->PressureType;
          PressureUnits = src->PressureUnits;
          FlowType = src->FlowType;
          FlowUnits = src->FlowUnits;
          PowerType = src->PowerType;
          PowerUnits = src->PowerUnits;
          Stagnation = src->Stagnation;
          CurrentConfig = src->CurrentConfig;
          for (const auto& c : src->configs_) {
            const std::string text = c->BuildData(9999);
            AddPumpConfig();
            int32_t pos = 2;
            int16_t err = 0;
            CCompressorConfiguration& added = *configs_.back();
            added.ParseData(text, pos, 0, JctTypeVerNum, err);
            if (IsSpecified(added.RawDataFileName) && jctNumber != 0) {
              if (ctx == nullptr || ctx->RawData == nullptr ||
                  ctx->RawData->AddRawDataReference(added.RawDataFileName, jctNumber, ctx->CurrentScenarioNumber,
                                                    CRawDataSet::kJunctionObject) == 0)
                added.RawDataFileName = "None";
            }
          }
        }
        break;
      case 151: Stagnation = src->Stagnation; break;
      case 105:
        SetDesignFlowHead(src->designFlowHead_);
        SetDesignFlowHeadUnits(src->designFlowHeadUnits_);
        break;
      case 106:
        Speed = src->Speed;
        controlType_ = 0;
        UpdateControlFlags();
        break;
      case 152:
        controlType_ = src->controlType_;
        ControlValue = src->ControlValue;
        ControlUnits = src->ControlUnits;
        ControlPressureStagnation = src->ControlPressureStagnation;
        UpdateControlFlags();
        break;
      case 107: SetControlIfExceeded(src->controlIfExceeded_); break;
      case 150: IntegralCheckValve = src->IntegralCheckValve; break;
      case 124:
        ThermalPercentage = src->ThermalPercentage;
        ThermalEffType = src->ThermalEffType;
        break;
      case 114:
        AdjustCurveForDensity = src->AdjustCurveForDensity;
        BaseFanDensity = src->BaseFanDensity;
        BaseFanDensityUnits = src->BaseFanDensityUnits;
        break;
      case 115: SetOptimizeFlag(src->OptimizeFlag()); break;
      case 117: {
        const std::string actionText = ctx != nullptr ? ctx->CurrentJctEditAction[kConstraintKind] : std::string();
        const int16_t action = GetJctEditActionFromText(actionText);
        if (action == 0) {
          ClearConstraints();
          for (int16_t i = 1; i <= src->NumConstraints(); ++i) AddConstraint(src->ConstraintName(i));
        } else if (action == 2) {
          for (int16_t i = 1; i <= src->NumConstraints(); ++i) {
            int16_t at = 0;
            if (!FindConstraint(src->ConstraintName(i), at)) AddConstraint(src->ConstraintName(i));
          }
        } else if (action == 4) {
          for (int16_t i = 1; i <= src->NumConstraints(); ++i) {
            int16_t at = 0;
            if (FindConstraint(src->ConstraintName(i), at)) RemoveConstraint(src->ConstraintName(i), at);
          }
        }
        break;
      }
      case 128:
        SetNominalEfficiency(src->nominalEfficiency_);
        SetNominalEfficiencyUnits(src->nominalEfficiencyUnits_);
        break;
      case 140: SetNumPumps(src->numPumps_); break;
      case 139:
        ClearAllMotorAndVFDEffData(false);
        if (src->motorEff_) motorEff_->CopyMeFrom(*src->motorEff_);
        if (src->vfdEff_) vfdEff_->CopyMeFrom(*src->vfdEff_);
        break;
      case 142:
      case 143: {
        const int i = g.RowData(r) == 142 ? 0 : 1;
        const std::string targetUnits = controlType_ >= 1      ? ControlUnits
                                        : compressorType_ >= 1 ? designFlowHeadUnits_
                                                               : std::string("Percent");
        const CRawDataSet* set = src->transientData_[i].get();
        const std::string yUnits = set != nullptr ? set->YUnits(1) : std::string();
        if (yUnits != targetUnits && IsSpecified(targetUnits) && yUnits != "Percent") {
          const std::string n = std::to_string(jctNumber);
          if (owner != nullptr) {
            owner->AddStringToErrorArray("Junction J" + n + " - New transient data units (" + yUnits +
                                         ") do not match original Compressor control units (" + targetUnits + ").");
            owner->AddStringToErrorArray("  -- Set the transient data units for J" + n +
                                         " by selecting the correct Compressor control units");
            owner->AddStringToErrorArray(
                "  -- on the Compressor Model or Variable Speed tabs, or by applying changes "
                "to the J" +
                n + " Compressor control data.");
          }
          errors = true;
        } else {
          ClearAllTransientData(static_cast<int16_t>(i), false);
          if (set != nullptr && transientData_[i]) transientData_[i]->CopyMeFrom(*set);
          pctDependentValues_ = src->pctDependentValues_;
        }
        break;
      }
      case 145: SetTransientSpecialCondition(src->TransientSpecialCondition()); break;
      case 146:
        repeatTransient_[0] = src->repeatTransient_[0];
        repeatTransient_[1] = src->repeatTransient_[1];
        break;
      case 147: absoluteTime_ = src->absoluteTime_; break;
      case 148:
      case 149: {
        const int i = g.RowData(r) == 148 ? 0 : 1;
        const int16_t keepFirst = events_[i].FirstObjectIndex;
        const int16_t keepSecond = events_[i].SecondObjectIndex;
        events_[i] = src->events_[i];
        events_[i].FirstObjectIndex = keepFirst;
        events_[i].SecondObjectIndex = keepSecond;
        break;
      }
      default: break;
    }
  }
  UpdateControlFlags();
  InitializeSolverVariables(true);
  return errors;
}

}  // namespace korvi
