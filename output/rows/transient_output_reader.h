#pragma once
//! \file
//! The results file of the run control seen as a ResultsFileReader: values
//! in internal units, read at a stored step.

#include "output/rows/results_reader.h"
#include "solver/run/transient_output.h"

namespace korvi {

class TransientOutputReader final : public ResultsFileReader {
 public:
  explicit TransientOutputReader(CTransientOutput& file) : file_(&file) {}

  bool FileIsOpen() const override { return file_->FileIsOpen; }
  int16_t ScenarioIndexForFile() const override { return file_->ScenarioIndexForFile; }
  int32_t GetObjIndexFromTag(int32_t objectType, int16_t number) const override {
    return file_->GetObjIndexFromTag(objectType, number);
  }
  float GetSingleValue(int32_t objectType, int32_t objectIndex, int16_t paramNumber, int32_t timeStep,
                       int16_t species) const override {
    if (objectIndex < 1 || objectIndex > INT16_MAX) return 0.0f;
    return file_->GetSingleValue(objectType, static_cast<int16_t>(objectIndex), paramNumber, 0.0f, timeStep, "None",
                                 true, species);
  }

 private:
  CTransientOutput* file_;
};

}  // namespace korvi
