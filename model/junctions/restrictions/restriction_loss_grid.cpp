// Global edit grid rows shared by the venturi, the general component and
// the heat exchanger, and the X-Y data set reference that follows a copied
// loss curve.

#include <algorithm>
#include <vector>

#include "common/controls/edit_grid_rows.h"
#include "common/rawdata/raw_data_manager.h"
#include "common/rawdata/raw_data_set.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/fittings/jct_type_text.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_names.h"
#include "model/junctions/restrictions/restriction_loss_grid.h"
#include "model/junctions/restrictions/restriction_loss.h"

namespace korvi {

void MoveRawDataReference(const CJctType& type, const std::string& sourceKey, std::string& targetKey) {
  if (sourceKey == targetKey) return;
  const JctModelContext* ctx = type.Context();
  CRawDataManager* manager = ctx != nullptr ? ctx->RawData : nullptr;
  const CJctCommon* owner = type.Owner();
  const int16_t number = owner != nullptr ? owner->Number() : int16_t{0};
  const int16_t scenario = ctx != nullptr ? ctx->CurrentScenarioNumber : int16_t{0};
  if (IsSpecified(targetKey) && manager != nullptr) manager->RemoveRawDataReference(targetKey, number, scenario);
  targetKey = sourceKey;
  if (IsSpecified(targetKey) && (manager == nullptr || manager->AddRawDataReference(targetKey, number, scenario, 1) == 0))
    targetKey = "None";
}

std::string GridValueOrUnspecified(float value, const std::string& units) {
  return IsSpecified(units) ? JctNumUnits(value, units) : std::string("Unspecified");
}

void CJctRestrictionLoss::AddLossGridRows(Grid& grid, bool withCd, int16_t multiplierId,
                                          bool tubeConfiguration) const {
  AddEditGridHeaderRow(grid, "Loss Model", 0, 0);
  if (tubeConfiguration && lossType_ == 4) AddEditGridRow(grid, "Loss Model", "Tube Configuration", 0, 102, {});
  if (withCd && lossType_ == 0 && mvarUserLossValue >= 0.0f)
    AddEditGridRow(grid, "Constant Loss Type", "Cd = " + JctNumText(mvarUserLossValue), 0, 102, {});
  if (lossType_ == 1 && mvarUserLossValue >= 0.0f)
    AddEditGridRow(grid, "Constant Loss Type", "K = " + JctNumText(mvarUserLossValue), 0, 102, {});
  if (lossType_ == 2 || lossType_ == 3) {
    AddEditGridRow(grid, "Variable Loss Type",
                   GetLossCurveLabel(lossType_, PressureType, FlowType, PressureUnits, FlowUnits), 0, 102, {});
    if (CurveFitType == 1 || CurveFitType == -2) {
      std::vector<float> values(curveFitConstants_, curveFitConstants_ + std::clamp<int16_t>(NumCurveFitConsts, 0, 5));
      AddEditGridRow(grid, "Constants", values.empty() ? std::string("Unspecified") : JctJoinNumbers(values), 0, 105, {});
    } else if (CurveFitType == 2) {
      AddEditGridRow(grid, "Values", "X-Y Interpolated", 0, 105, {});
    }
  }
  if (lossMultipliers_ && lossMultipliers_->NumDataPoints() >= 1)
    AddEditGridRow(grid, "Loss Multipliers", "Losses Change with Diameter", 0, multiplierId, {});
}

void CJctRestrictionLoss::AddBaseAreaGridRow(Grid& grid, int16_t id) const {
  switch (baseAreaType_) {
    case 2: AddEditGridRow(grid, "Base Area", JctNumUnits(baseAreaValue_, baseAreaUnits_), 0, id, {}); break;
    case 3: AddEditGridRow(grid, "Base Diameter", JctNumUnits(baseAreaValue_, baseAreaUnits_), 0, id, {}); break;
    case 0: AddEditGridRow(grid, "Base Area", "Upstream Pipe Area", 0, id, {}); break;
    case 1: AddEditGridRow(grid, "Base Area", "Downstream Pipe Area", 0, id, {}); break;
    case 4: AddEditGridRow(grid, "Base Area", "Upstream Pipe Area Reduced", 0, id, {}); break;
    case 5: AddEditGridRow(grid, "Base Area", "Downstream Pipe Area Reduced", 0, id, {}); break;
    default: break;
  }
}

void CJctRestrictionLoss::AddRestrictedAreaGridRow(Grid& grid, int16_t id) const {
  AddEditGridRow(grid, "CdA", GridValueOrUnspecified(restrictedArea_, restrictedAreaUnits_), 0, id, {});
}

void CJctRestrictionLoss::AddOptimizationGridRows(Grid& grid, int16_t levelId, int16_t constraintsId) const {
  AddEditGridHeaderRow(grid, "Optimization", 0, 0);
  AddEditGridRow(grid, "Optimization Level", JctOptimizationLevelName(OptimizeFlag()), 0, levelId, {});
  if (constraintsId <= 0) return;
  std::string value = IntegerToText(NumConstraints());
  if (NumConstraints() == 1) value += " (" + ConstraintName(1) + ")";
  AddJctListGridRow(*this, grid, "# Constraints", value, constraintsId);
}

void CJctRestrictionLoss::CopyLossModelFromGrid(const CJctRestrictionLoss& source, const CJctCommon& sourceJct) {
  lossType_ = source.lossType_;
  CopyCurveFrom(source);
  SetLossValueUser(source.mvarUserLossValue);
  if (CJctCommon* owner = Owner()) MoveRawDataReference(*this, sourceJct.RawDataFileName, owner->RawDataFileName);
}

void CJctRestrictionLoss::CopyMultipliersFrom(const CJctRestrictionLoss& source) {
  ClearAllLossMultipliers(false);
  if (source.lossMultipliers_) lossMultipliers_->CopyMeFrom(*source.lossMultipliers_);
  SetLossMultDiamUnitFactor();
}

void CJctRestrictionLoss::CopyBaseAreaFrom(const CJctRestrictionLoss& source) {
  SetBaseAreaType(source.baseAreaType_);
  SetBaseAreaValue(source.baseAreaValue_);
  SetBaseAreaUnits(source.baseAreaUnits_);
}

void CJctRestrictionLoss::CopyConstraintsByAction(const CJctType& source) {
  switch (JctListGridAction(*this)) {
    case 0:
      ClearConstraints();
      for (int16_t i = 1; i <= source.NumConstraints(); ++i) AddConstraint(source.ConstraintName(i));
      break;
    case 2:
      for (int16_t i = 1; i <= source.NumConstraints(); ++i) {
        int16_t at = 0;
        if (!FindConstraint(source.ConstraintName(i), at)) AddConstraint(source.ConstraintName(i));
      }
      break;
    case 4:
      for (int16_t i = 1; i <= source.NumConstraints(); ++i) {
        int16_t at = 0;
        if (FindConstraint(source.ConstraintName(i), at)) RemoveConstraint(source.ConstraintName(i), at);
      }
      break;
    default:
      break;
  }
}

}  // namespace korvi
