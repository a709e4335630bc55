#pragma once
//! \file
//! \brief Output histories of an extended-time run: the values of one pipe
//! or junction output parameter at every saved step, and the scan for their
//! largest and smallest value with the time text of the earliest step that
//! reaches each.  Undefined-value markers take no part in the scan; a scan
//! that meets no value gives the "N/A" marker with an empty time text.

#include <cstdint>
#include <string>
#include <vector>

#include "output/driver/checks/check_env.h"

namespace korvi {

//! Values over (object FirstObject..LastObject) x (step FirstStep..LastStep);
//! steps that are not saved hold 0.
struct OutputHistory {
  int16_t FirstObject = 1, LastObject = 0;
  int32_t FirstStep = 0, LastStep = -1;
  std::vector<double> Values;

  void Create(int16_t firstObject, int16_t lastObject, int32_t firstStep, int32_t lastStep);
  double& At(int16_t object, int32_t step);
  double At(int16_t object, int32_t step) const;
};

//! Resolves -1 steps (first 0, last TransientStepCount) and a last step
//! below the first.
void ResolveHistorySteps(const CheckEnv& env, int32_t& firstStep, int32_t& lastStep);

//! Gathers pipe parameter \p paramId (in \p unitName when \p convert) of
//! pipe \p pipe (0: all pipes) over the saved steps.
void GetPipeOutputHistory(const CheckEnv& env, OutputHistory& history, int16_t paramId, const std::string& unitName,
                          int16_t pipe, bool geometry, bool convert, int32_t& firstStep, int32_t& lastStep);
//! The same for junction parameter \p paramId of junction \p jct (0: all).
void GetJunctionOutputHistory(const CheckEnv& env, OutputHistory& history, int16_t paramId,
                              const std::string& unitName, int16_t jct, bool convert, int32_t& firstStep,
                              int32_t& lastStep);

struct OutputLimits {
  double Largest = 0.0, Smallest = 0.0;
  std::string LargestTime, SmallestTime;
  //! Some scanned value was defined.
  bool Found = false;
};

//! Scans the saved steps of \p history for objects of \p objectType
//! (1 junction, 2 pipe, 21 compressor, 22 heat exchanger, 23 valve, 26 tank)
//! numbered \p object (0: every object of the type).
OutputLimits FindOutputLimitTimes(const CheckEnv& env, const OutputHistory& history, int32_t objectType,
                                  int16_t object, int32_t& firstStep, int32_t& lastStep);

}  // namespace korvi
