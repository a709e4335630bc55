#pragma once
// A model for the tests of the junctions' data services: the junction test
// model with the X-Y data set manager beside it, plus a loss-carrying type
// class that stores what it is given and a way to give a junction a type
// object of the test's own making.

#include <memory>
#include <string>
#include <vector>

#include "common/rawdata/raw_data_manager.h"
#include "model/junctions/custom_jct.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/junctions/jct_context.h"
#include "model/junctions/jct_type.h"
#include "tests/model/junctions/jct_test_env.h"

namespace korvi::testing {

struct JctDataEnv : JctEnv {
  CRawDataManager rawData;

  JctDataEnv() {
    jctx.RawData = &rawData;
    jctx.CurrentScenarioNumber = 1;
  }

  //! A model junction of type \p type numbered \p number.
  CJctCommon& Add(int16_t type, int16_t number) {
    CJctCommon* j = jcts.AddNewJunction(type);
    j->UpdateTagOnly(number);
    return *j;
  }
};

//! A type class with loss data that keeps what it is handed (and what it
//! is asked for), standing in for the loss-carrying classes.
class LossCarryingType : public CJctType {
 public:
  explicit LossCarryingType(int16_t jctType) : CJctType(jctType, JctTypeDescriptor{}) {}
  JctLossData loss;
  std::vector<float> multiplierTable;  // what a copied multiplier table held (its X values)
  int setCalls = 0;
  JctLossWrite lastWrite = JctLossWrite::Full;

  bool GetLossData(JctLossData& data) const override {
    data = loss;
    return true;
  }
  void SetLossData(const JctLossData& data, JctLossWrite what) override {
    ++setCalls;
    lastWrite = what;
    if (what == JctLossWrite::Full) {
      loss.BaseAreaType = data.BaseAreaType;
      loss.BaseAreaValue = data.BaseAreaValue;
      loss.BaseAreaUnits = data.BaseAreaUnits;
      if (data.OrificeType >= 0) loss.OrificeType = data.OrificeType;
      if (data.ScreenType >= 0) loss.ScreenType = data.ScreenType;
    }
    loss.LossType = data.LossType;
    loss.PressureType = data.PressureType;
    loss.PressureUnits = data.PressureUnits;
    loss.FlowType = data.FlowType;
    loss.FlowUnits = data.FlowUnits;
    loss.MaxGraphX = data.MaxGraphX;
    loss.CurveFitType = data.CurveFitType;
    if (data.CurveFitType == 1) loss.CurveFitConstants = data.CurveFitConstants;
    if (what == JctLossWrite::Full) {
      loss.LossValueUser = data.LossValueUser;
      if (data.CopyMultipliers && data.LossMultipliers != nullptr) {
        multiplierTable.clear();
        for (int16_t i = 1; i <= data.LossMultipliers->NumDataPoints(); ++i)
          multiplierTable.push_back(data.LossMultipliers->XValue(i));
      }
    }
  }
};

//! Gives junction \p jct a type object of the test's own making (through a
//! component library entry, the way a junction takes another type object).
template <class T, class... Args>
T& GiveType(CJctCommon& jct, int16_t jctType, Args&&... args) {
  CCustomJct entry(jct.Context());
  entry.JctType = jctType;
  auto type = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *type;
  entry.SetInternalJctObj(std::move(type));
  jct.SetInternalToCustomJct(entry);
  return ref;
}

}  // namespace korvi::testing
