// Loss data carried from one junction to another when a junction is
// replaced by one of another type: a valve turned into a general component,
// an orifice into a venturi keeps its loss model where both types have one.
// Nine types take part (valve, check valve, orifice, venturi, screen, heat
// exchanger, spray discharge, general component, relief valve).

#include "common/rawdata/raw_data_manager.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"

namespace korvi {

namespace {

// Loss model numbers.
constexpr int16_t kCoefficientModel = 0;  // Cv or Cd
constexpr int16_t kResistanceCurve = 3;
constexpr int16_t kVariableCv = 5;       // relief valve
constexpr int16_t kPolynomialFit = 1;    // curve fit type: constants
constexpr int16_t kDataSetFit = 2;       // curve fit type: an X-Y data set
constexpr int16_t kUserOrifice = 2;
constexpr int16_t kUserScreen = 4;

// Everything of the source's loss data; constants only for a polynomial fit.
JctLossData Everything(const JctLossData& s) {
  JctLossData rec = s;
  if (rec.CurveFitType != kPolynomialFit) rec.CurveFitConstants.clear();
  rec.CopyMultipliers = true;
  return rec;
}

// The Cv of a relief valve whose Cv follows an X-Y data set: the first Y
// column at the set's last point; -1 (no Cv given) without a usable set.
float LastCvOfDataSet(const CRawDataManager* manager, const std::string& key) {
  if (manager == nullptr || IsNotSpecified(key)) return -1.0f;
  const CRawDataSet* set = manager->RawDataSet(manager->GetDataSetIndex(key));
  if (set == nullptr || set->NumDataPoints() < 1) return -1.0f;
  const float y = set->YValue(set->NumDataPoints(), 1);
  return y < 0.0f ? -1.0f : y;
}

}  // namespace

void CJctCommon::CopyPressureDropData(const CJctCommon& otherJct) {
  const CJctType* source = otherJct.SpecificJunctionType();
  CJctType* target = SpecificJunctionType();
  JctLossData s;
  if (source == nullptr || target == nullptr || !source->GetLossData(s)) return;
  const int16_t t = JctType;

  // Step 1: the record the source gives for this target.
  JctLossData rec;
  rec.LossType = -1;
  switch (otherJct.JctType) {
    case JctTypeNum::GenComp:
    case JctTypeNum::HeatExch: rec = Everything(s); break;
    case JctTypeNum::CheckValve:
      if (s.LossType > 0 || t == JctTypeNum::Valve) rec = Everything(s);
      break;
    case JctTypeNum::Orifice:
      if (s.LossType > 0 || s.OrificeType == kUserOrifice) rec = Everything(s);
      break;
    case JctTypeNum::ReliefValve:
      if (s.LossType == kVariableCv) {
        rec.BaseAreaType = s.BaseAreaType;
        rec.BaseAreaValue = s.BaseAreaValue;
        rec.BaseAreaUnits = s.BaseAreaUnits;
        rec.LossType = kCoefficientModel;
        rec.LossValueUser = LastCvOfDataSet(ctx_ ? ctx_->RawData : nullptr, RawDataFileName);
        rec.LossMultipliers = s.LossMultipliers;
        rec.CopyMultipliers = true;
      } else if (s.LossType > 0 || t == JctTypeNum::Valve) {
        rec = Everything(s);
      }
      break;
    case JctTypeNum::Screen:
      if (s.LossType > 0 || s.ScreenType == kUserScreen) rec = Everything(s);
      break;
    case JctTypeNum::Spray:
      if (s.LossType == kResistanceCurve) {
        rec = Everything(s);
        rec.BaseAreaType = 0;
        rec.BaseAreaValue = 0.0f;
        rec.BaseAreaUnits = "None";
        rec.LossValueUser = 0.0f;
        rec.LossMultipliers = nullptr;
        rec.CopyMultipliers = false;
      }
      break;
    case JctTypeNum::Valve:
      if (t == JctTypeNum::ReliefValve || s.LossType > 0 || t == JctTypeNum::CheckValve) rec = Everything(s);
      break;
    case JctTypeNum::Venturi:
      if (s.LossType >= 1) rec = Everything(s);
      break;
    default: break;
  }
  // Step 2: nothing usable.
  if (rec.LossType < 0) return;

  // Step 3: the target takes what its type can hold.
  switch (t) {
    case JctTypeNum::GenComp:
    case JctTypeNum::HeatExch:
    case JctTypeNum::CheckValve:
    case JctTypeNum::ReliefValve:
    case JctTypeNum::Valve:
    case JctTypeNum::Venturi: target->SetLossData(rec, JctLossWrite::Full); break;
    case JctTypeNum::Orifice:
      rec.OrificeType = kUserOrifice;
      target->SetLossData(rec, JctLossWrite::Full);
      break;
    case JctTypeNum::Screen:
      rec.ScreenType = kUserScreen;
      target->SetLossData(rec, JctLossWrite::Full);
      break;
    case JctTypeNum::Spray:
      if (rec.LossType != kResistanceCurve) return;
      target->SetLossData(rec, JctLossWrite::CurveOnly);
      break;
    default: return;
  }

  // A curve from an X-Y data set: the junction becomes one of its users.
  JctLossData now;
  if (target->GetLossData(now) && now.CurveFitType == kDataSetFit && IsSpecified(RawDataFileName) && ctx_ &&
      ctx_->RawData)
    ctx_->RawData->AddRawDataReference(RawDataFileName, Number(), ctx_->CurrentScenarioNumber,
                                       CRawDataSet::kJunctionObject);
}

}  // namespace korvi
