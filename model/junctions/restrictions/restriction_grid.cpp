// Rows of the orifice and the screen in the global junction edit grid and
// their write-back.

#include <string>

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/restrictions/jct_orifice.h"
#include "model/junctions/restrictions/jct_restriction.h"
#include "model/junctions/restrictions/jct_screen.h"
#include "platform/grid.h"

namespace korvi {

namespace {

constexpr int16_t kConstraintKind = 3;

std::string Num(float v) { return SingleToText(v); }

std::string WithUnits(float value, const std::string& units, bool trim = false) {
  return IsSpecified(units) ? Num(value) + " " + (trim ? TrimSpaces(units) : units) : std::string("Unspecified");
}

}  // namespace

void CJctRestriction::FillJctTypeGrid(Grid& g, CJctCommon& parent) {
  const auto* orifice = dynamic_cast<const CJctOrifice*>(this);
  const auto* screen = dynamic_cast<const CJctScreen*>(this);
  const std::string sep = DecimalSymbol() == "," ? ":" : ",";
  for (int32_t r = g.Rows() - 1; r >= 0; --r) {
    if (g.TextMatrix(r, 3) == "Inlet Elevation")
      g.SetTextMatrix(r, 3, "Elevation");
    else if (g.TextMatrix(r, 3) == "Outlet Elevation")
      g.RemoveItem(r);
  }
  auto row = [&g](const std::string& caption, const std::string& value, int16_t id) {
    AddEditGridRow(g, caption, value, 0, id, "");
  };
  AddEditGridHeaderRow(g, "Loss Model", 0, 0);
  if (orifice != nullptr) {
    static const char* const kKinds[] = {"Sharp-Edged", "Round-Edged", "User Specified"};
    if (orifice->OrificeType >= 0 && orifice->OrificeType <= 2) row("Orifice Type", kKinds[orifice->OrificeType], 106);
    if (orifice->OrificeType == 1 && R_D > 0.0f) row("r/D", Num(R_D), 107);
    if (lossType_ == 0 && mvarUserLossValue >= 0.0f) row("Constant Loss Type", "Cd = " + Num(mvarUserLossValue), 102);
    if (lossType_ == 1 && mvarUserLossValue >= 0.0f) row("Constant Loss Type", "K = " + Num(mvarUserLossValue), 102);
  } else if (screen != nullptr) {
    static const char* const kKinds[] = {"Perforated Plate (Sharp-Edged)", "Perforated Plate (Round-Edged)",
                                         "Circular Wire Screen", "Silk Thread Screen", "User Specified"};
    if (screen->ScreenType >= 0 && screen->ScreenType <= 4) row("Screen Type", kKinds[screen->ScreenType], 106);
    if (screen->ScreenType == 1 && R_D > 0.0f) row("r/D", Num(R_D), 107);
    if (lossType_ == 1 && screen->ScreenType == 4) row("Constant Loss Type", "K = " + Num(mvarUserLossValue), 102);
  }
  if (lossType_ == 2 || lossType_ == 3) {
    row("Variable Loss Type", GetLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits), 102);
    if (CurveFitType == 1 || CurveFitType == -2) {
      std::string value;
      for (int16_t i = 0; i < NumCurveFitConsts; ++i) value += (i > 0 ? sep : "") + Num(CurveFitConstant(i));
      row("Constants", NumCurveFitConsts == 0 ? std::string("Unspecified") : value, 105);
    } else if (CurveFitType == 2) {
      row("Values", "X-Y Interpolated", 105);
    }
  }
  if (lossMultipliers_ && lossMultipliers_->NumDataPoints() > 0)
    row("Loss Multipliers", "Losses Change with Diameter", 113);
  if (orifice != nullptr) {
    row("Flow Dimension", WithUnits(flowArea_, flowAreaUnits_), 108);
    row("Exit Pressure/HGL", WithUnits(orifice->BackPressure, orifice->BackPressureUnits, true), 116);
    row("Exit Temperature", WithUnits(orifice->BackTemperature, orifice->BackTemperatureUnits, true), 117);
  } else {
    row("Flow Area", WithUnits(flowArea_, flowAreaUnits_), 108);
  }
  switch (baseAreaType_) {
    case 0: row("Base Area", "Upstream Pipe Area", 110); break;
    case 1: row("Base Area", "Downstream Pipe Area", 110); break;
    case 2: row("Base Area", Num(baseAreaValue_) + " " + baseAreaUnits_, 110); break;
    case 3: row("Base Diameter", Num(baseAreaValue_) + " " + baseAreaUnits_, 110); break;
    case 4: row("Base Area", "Upstream Pipe Area Reduced", 110); break;
    case 5: row("Base Area", "Downstream Pipe Area Reduced", 110); break;
    default: break;
  }
  row("CdA", WithUnits(restrictedArea_, restrictedAreaUnits_), 109);
  AddEditGridHeaderRow(g, "Optional", 0, 0);
  parent.FillEditGridJctCommon(g, parent, false);
  AddEditGridHeaderRow(g, "Optimization", 0, 0);
  const int16_t f = OptimizeFlag();
  row("Optimization Level",
      f == 5   ? "Optimized"
      : f == 3 ? "Cost in Objective"
      : f == 2 ? "Cost Report Only"
               : "None",
      111);
  std::string constraints = std::to_string(NumConstraints());
  if (NumConstraints() == 1) constraints += " (" + ConstraintName(1) + ")";
  if (JctModelContext* ctx = Context()) ctx->CurrentJctEditAction[kConstraintKind] = "Replace With";
  AddEditGridRow(g, "# Constraints", constraints, kConstraintKind, 112, "Replace With");
}

bool CJctRestriction::CopyJctTypeDataFromGrid(const CJctCommon& sourceJct, Grid& g) {
  const CJctRestriction* src = dynamic_cast<const CJctRestriction*>(sourceJct.SpecificJunctionType());
  if (src == nullptr || src->TypeNumber() != TypeNumber()) return false;
  auto* orifice = dynamic_cast<CJctOrifice*>(this);
  auto* screen = dynamic_cast<CJctScreen*>(this);
  const bool wasHeld = hold_;
  hold_ = true;
  JctModelContext* ctx = Context();
  CJctCommon* owner = Owner();
  for (int32_t r = 0; r < g.Rows(); ++r) {
    if (g.CellChecked(r, 1) != 1) continue;
    switch (g.RowData(r)) {
      case 102:
      case 103:
      case 105: {
        SetLossType(src->lossType_);
        PressureType = src->PressureType;
        FlowType = src->FlowType;
        PressureUnits = src->PressureUnits;
        FlowUnits = src->FlowUnits;
        MaxGraphX = src->MaxGraphX;
        CurveFitType = src->CurveFitType;
        NumCurveFitConsts = src->NumCurveFitConsts;
        for (int i = 0; i < 5; ++i) constants_[i] = src->constants_[i];
        SetLossValueUser(src->mvarUserLossValue);
        if (owner != nullptr && owner->RawDataFileName != sourceJct.RawDataFileName) {
          CRawDataManager* raw = ctx != nullptr ? ctx->RawData : nullptr;
          const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
          if (IsSpecified(owner->RawDataFileName) && raw != nullptr)
            raw->RemoveRawDataReference(owner->RawDataFileName, owner->Number(), scenario);
          owner->RawDataFileName = sourceJct.RawDataFileName;
          if (IsSpecified(owner->RawDataFileName) &&
              (raw == nullptr || raw->AddRawDataReference(owner->RawDataFileName, owner->Number(), scenario,
                                                          CRawDataSet::kJunctionObject) == 0))
            owner->RawDataFileName = "None";
        }
        break;
      }
      case 106:
      case 107:
        R_D = src->R_D;
        if (orifice != nullptr) {
          orifice->OrificeType = static_cast<const CJctOrifice*>(src)->OrificeType;
          if (orifice->OrificeType == 0 || orifice->OrificeType == 1) lossType_ = 1;
        } else if (screen != nullptr) {
          screen->ScreenType = static_cast<const CJctScreen*>(src)->ScreenType;
          if (screen->ScreenType >= 0 && screen->ScreenType <= 3) lossType_ = 1;
        }
        break;
      case 108:
        if (orifice != nullptr) {
          SetFlowAreaUnits("None");
          orifice->SetFlowAreaType(static_cast<const CJctOrifice*>(src)->FlowAreaType());
        }
        SetFlowArea(src->flowArea_);
        SetFlowAreaUnits(src->flowAreaUnits_);
        break;
      case 109:
        SetRestrictedArea(src->restrictedArea_);
        SetRestrictedAreaUnits(TrimSpaces(src->restrictedAreaUnits_));
        break;
      case 110:
        SetBaseAreaType(src->baseAreaType_);
        SetBaseAreaValue(src->baseAreaValue_);
        SetBaseAreaUnits(src->baseAreaUnits_);
        break;
      case 113:
        ClearAllLossMultipliers(false);
        if (src->lossMultipliers_) lossMultipliers_->CopyMeFrom(*src->lossMultipliers_);
        SetLossMultDiamUnitFactor();
        break;
      case 111: SetOptimizeFlag(src->OptimizeFlag()); break;
      case 112: {
        const int16_t action =
            GetJctEditActionFromText(ctx != nullptr ? ctx->CurrentJctEditAction[kConstraintKind] : std::string());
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
      case 116:
      case 117:
        if (orifice != nullptr) {
          const auto* o = static_cast<const CJctOrifice*>(src);
          orifice->SetExitType(o->ExitType());
          if (g.RowData(r) == 116) {
            orifice->BackPressureType = o->BackPressureType;
            orifice->BackPressure = o->BackPressure;
            orifice->BackPressureUnits = TrimSpaces(o->BackPressureUnits);
          } else {
            orifice->BackTemperature = o->BackTemperature;
            orifice->BackTemperatureUnits = TrimSpaces(o->BackTemperatureUnits);
          }
        }
        break;
      default: break;
    }
  }
  if (screen != nullptr && lossType_ == 0) {
    SetLossType(1);
    SetLossValueUser(-1.0f);
  }
  hold_ = false;
  UpdateBaseAreaSqFt();
  int32_t kind = 0;
  UpdateLossFactor(kind);
  hold_ = wasHeld;
  return false;
}

}  // namespace korvi
