// The results of a junction: the archive line kept with a scenario, its
// restore, the clearing before a run and the one-deep save of the goal-seek
// iteration.

#include "common/support/sentinels.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_record_fields.h"

namespace korvi {

std::string CJctCommon::ArchiveOutput() const {
  JctFieldWriter w(false);
  w.Int(number_);
  w.Double(OutputPressureStag);
  w.Double(OutputTemperatureStag);
  w.Double(OutputEnthalpyStag);
  w.Double(OutputRg);
  w.Int(NumConcentrations());
  for (int16_t i = 1; i <= NumConcentrations(); ++i) w.Double(OutputConc(i));
  w.Int(ModelStatus);
  w.Int(numCostTypeAmounts_);
  for (int16_t i = 1; i <= numCostTypeAmounts_; ++i) {
    w.Int(CostTypeAt(i));
    w.Double(CostTypeAmountAt(i));
    // A description may hold commas: the record field encoding keeps it one
    // field.
    w.Encoded(CostTypeDBDescAt(i));
  }
  const bool constraints = specific_ != nullptr && specific_->JctHasConstraints && maxParams_ > 0;
  const int16_t c = constraints ? specific_->NumConstraints() : 0;
  w.Int(c);
  w.Int(constraints ? maxParams_ : 0);
  for (int16_t k = 1; k <= c; ++k) {
    for (int16_t j = 1; j <= maxParams_; ++j) w.Int(ContinousConstraintStatus(k, j));
  }
  if (JctType == JctTypeNum::ControlValve) {
    w.Int(9);
    w.Bool(specific_ != nullptr && specific_->ValveFailed());
    w.Double(specific_ != nullptr ? specific_->ValveFailureTime() : 0.0f);
  } else if (JctType == JctTypeNum::Compressor) {
    w.Int(17);
    w.Bool(specific_ != nullptr && specific_->IsCompressorControlling());
  } else {
    w.Int(0);
  }
  return w.Take();
}

void CJctCommon::UnarchiveOutput(const std::string& archiveString) {
  int32_t pos = 1;
  JctFieldReader r(archiveString, pos);
  int16_t number = 0;
  r.Int(number);
  r.Double(OutputPressureStag);
  r.Double(OutputTemperatureStag);
  r.Double(OutputEnthalpyStag);
  r.Double(OutputRg);
  int16_t n = 0;
  if (r.Int(n) == 0 && n >= 0) {
    InitializeConcentrations(n);
    for (int16_t i = 1; i <= n; ++i) {
      double v = 0.0;
      r.Double(v);
      SetOutputConc(i, v);
    }
  }
  r.Int(ModelStatus);
  int16_t m = 0;
  if (r.Int(m) == 0 && m >= 0) {
    ResetCostTypeAmountsStorage(m);
    for (int16_t i = 1; i <= numCostTypeAmounts_; ++i) {
      int16_t type = 0;
      // Read at double precision: an amount (or the "N/A" marker of an
      // amount never computed) comes back exactly as it was archived.
      double amount = 0.0;
      std::string desc;
      r.Int(type);
      r.Double(amount);
      r.Encoded(desc);
      costTypes_[static_cast<size_t>(i)] = type;
      SetCostTypeAmountStorage(i, amount);
      costTypeDBDescs_[static_cast<size_t>(i)] = desc;
    }
  }
  int16_t c = 0;
  int16_t maxParams = 0;
  r.Int(c);
  r.Int(maxParams);
  if (specific_ != nullptr && specific_->JctHasConstraints && specific_->NumConstraints() == c && maxParams > 0) {
    ResetContinousConstraintStatus(maxParams);
    for (int16_t k = 1; k <= c; ++k) {
      for (int16_t j = 1; j <= maxParams; ++j) {
        int16_t v = 0;
        r.Int(v);
        SetContinousConstraintStatus(k, j, v);
      }
    }
  } else {
    ResetContinousConstraintStatus(0);
    const int32_t skip = c > 0 && maxParams > 0 ? static_cast<int32_t>(c) * maxParams : 0;
    for (int32_t i = 0; i < skip; ++i) r.Skip();
  }
  int16_t tag = 0;
  if (r.Int(tag) != 0) tag = 0;
  if (specific_ == nullptr) return;
  if (tag == 9) {
    bool failed = specific_->ValveFailed();
    float time = specific_->ValveFailureTime();
    if (r.Bool(failed) == 0) specific_->SetValveFailed(failed);
    if (r.Single(time) == 0) specific_->SetValveFailureTime(time);
  } else if (tag == 17) {
    bool controlling = specific_->IsCompressorControlling();
    if (r.Bool(controlling) == 0) specific_->SetIsCompressorControlling(controlling);
  }
}

void CJctCommon::ClearOutput() {
  OutputTemperatureStatic = 0.0;
  OutputTemperatureStag = 0.0;
  OutputPressureStatic = 0.0;
  OutputPressureStag = 0.0;
  OutputEnthalpyStag = 0.0;
  OutputRg = 0.0;
  OutputMassFlowAcc = 0.0;
  OutputVolFlowAcc = 0.0;
  OutputMassFlowThruAcc = 0.0;
  OutputVolFlowThruAcc = 0.0;
  JctEqnNumber = 0;
  TransientDataExtrapolated = false;
  if (specific_ != nullptr) specific_->ClearAccumulatedOutput();
}

void CJctCommon::ClearOutputVariables() {
  OutputPressureStag = 0.0;
  OutputPressureStatic = 0.0;
  OutputTemperatureStag = 0.0;
  OutputTemperatureStatic = 0.0;
  OutputEnthalpyStag = 0.0;
  OutputRg = 0.0;
}

void CJctCommon::SaveRecentOutputToTempVars() {
  tempOutputPressureStag_ = OutputPressureStag;
  tempOutputTemperatureStag_ = OutputTemperatureStag;
}

void CJctCommon::LoadRecentOutputFromTempVars() {
  OutputPressureStag = tempOutputPressureStag_;
  OutputTemperatureStag = tempOutputTemperatureStag_;
}

// ------------------------------------------------------------------ cost type amounts (storage)

int16_t CJctCommon::CostTypeAt(int16_t i) const {
  return i >= 0 && static_cast<size_t>(i) < costTypes_.size() ? costTypes_[static_cast<size_t>(i)] : 0;
}

double CJctCommon::CostTypeAmountAt(int16_t i) const {
  return i >= 0 && static_cast<size_t>(i) < costTypeAmounts_.size() ? costTypeAmounts_[static_cast<size_t>(i)] : 0.0;
}

std::string CJctCommon::CostTypeDBDescAt(int16_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= costTypeDBDescs_.size()) return {};
  return TrimSpaces(ReplaceText(costTypeDBDescs_[static_cast<size_t>(i)], "\t", ", ", false));
}

void CJctCommon::ResetCostTypeAmountsStorage(int16_t numCostTypes) {
  const int16_t n = std::max<int16_t>(numCostTypes, 0);
  numCostTypeAmounts_ = n;
  costTypes_.assign(static_cast<size_t>(n) + 1, 0);
  costTypeAmounts_.assign(static_cast<size_t>(n) + 1, UndefinedValue(UndefinedKind::NotApplicable));
  costTypeAmounts_[0] = 0.0;
  costTypeDBDescs_.assign(static_cast<size_t>(n) + 1, std::string());
}

void CJctCommon::SetCostTypeAmountStorage(int16_t i, double value) {
  if (i < 1 || i > numCostTypeAmounts_) return;
  costTypeAmounts_[static_cast<size_t>(i)] = value;
  double total = 0.0;
  for (int16_t k = 1; k <= numCostTypeAmounts_; ++k) {
    const double v = costTypeAmounts_[static_cast<size_t>(k)];
    if (v > UndefinedValue(UndefinedKind::NoValue, true)) total += v;
  }
  costTypeAmounts_[0] = total;
}

}  // namespace korvi
