#include "output/driver/checks/output_history.h"

#include <algorithm>

#include "common/support/sentinels.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_output_values.h"
#include "output/pipes/pipe_output_values.h"

namespace korvi {

void OutputHistory::Create(int16_t firstObject, int16_t lastObject, int32_t firstStep, int32_t lastStep) {
  FirstObject = firstObject;
  LastObject = std::max(lastObject, static_cast<int16_t>(firstObject - 1));
  FirstStep = firstStep;
  LastStep = std::max(lastStep, firstStep - 1);
  Values.assign(static_cast<size_t>(LastObject - FirstObject + 1) * static_cast<size_t>(LastStep - FirstStep + 1), 0.0);
}

double& OutputHistory::At(int16_t object, int32_t step) {
  return Values.at(static_cast<size_t>(object - FirstObject) * static_cast<size_t>(LastStep - FirstStep + 1) +
                   static_cast<size_t>(step - FirstStep));
}

double OutputHistory::At(int16_t object, int32_t step) const {
  return const_cast<OutputHistory*>(this)->At(object, step);
}

void ResolveHistorySteps(const CheckEnv& env, int32_t& firstStep, int32_t& lastStep) {
  if (firstStep == -1) firstStep = 0;
  if (lastStep == -1) lastStep = env.TransientStepCount;
  if (lastStep < firstStep) lastStep = firstStep;
}

namespace {

int32_t SaveInterval(const CheckEnv& env) { return env.TransientSaveInterval < 1 ? 1 : env.TransientSaveInterval; }

template <class Getter>
void Gather(const CheckEnv& env, OutputHistory& history, int16_t object, int16_t count, int32_t& firstStep,
            int32_t& lastStep, Getter get) {
  ResolveHistorySteps(env, firstStep, lastStep);
  const int16_t lo = object > 0 ? object : int16_t{1};
  const int16_t hi = object > 0 ? object : count;
  history.Create(lo, hi, firstStep, lastStep);
  OneBased<double> buffer;
  buffer.Resize(static_cast<size_t>(std::max<int16_t>(hi, 0)));
  for (int32_t step = firstStep; step <= lastStep; step += SaveInterval(env)) {
    get(buffer, step);
    for (int16_t o = lo; o <= hi; ++o) history.At(o, step) = buffer[static_cast<size_t>(o)];
  }
}

}  // namespace

void GetPipeOutputHistory(const CheckEnv& env, OutputHistory& history, int16_t paramId, const std::string& unitName,
                          int16_t pipe, bool geometry, bool convert, int32_t& firstStep, int32_t& lastStep) {
  Gather(env, history, pipe, env.PipeCount(), firstStep, lastStep, [&](OneBased<double>& buffer, int32_t step) {
    GetPipeOutputValues(env.Pipes(), buffer, paramId, unitName, pipe, geometry, convert, step, true,
                        OutputCaller::OutputWindow);
  });
}

void GetJunctionOutputHistory(const CheckEnv& env, OutputHistory& history, int16_t paramId,
                              const std::string& unitName, int16_t jct, bool convert, int32_t& firstStep,
                              int32_t& lastStep) {
  Gather(env, history, jct, env.JunctionCount(), firstStep, lastStep, [&](OneBased<double>& buffer, int32_t step) {
    GetJunctionOutputValues(*env.Out, buffer, paramId, unitName, jct, convert, step, false,
                            OutputCaller::OutputWindow);
  });
}

OutputLimits FindOutputLimitTimes(const CheckEnv& env, const OutputHistory& history, int32_t objectType,
                                  int16_t object, int32_t& firstStep, int32_t& lastStep) {
  ResolveHistorySteps(env, firstStep, lastStep);
  int16_t lo = object, hi = object;
  if (object <= 0) {
    lo = 1;
    hi = 0;
    if (objectType == 2) {
      hi = env.PipeCount();
    } else if (objectType == 1) {
      hi = env.JunctionCount();
    } else {
      const int16_t kind = objectType == 21   ? 17
                           : objectType == 22 ? 15
                           : objectType == 23 ? 8
                           : objectType == 26 ? 2
                                              : 0;
      for (int16_t j = 1; j <= env.JunctionCount(); ++j) hi += env.Jct(j).JctType == kind ? 1 : 0;
    }
  }
  lo = std::max(lo, history.FirstObject);
  hi = std::min(hi, history.LastObject);
  OutputLimits limits;
  limits.Largest = limits.Smallest = UndefinedValue(UndefinedKind::NotApplicable);
  for (int32_t step = std::max(firstStep, history.FirstStep); step <= std::min(lastStep, history.LastStep);
       step += SaveInterval(env)) {
    for (int16_t o = lo; o <= hi; ++o) {
      const double v = history.At(o, step);
      if (IsUndefined(v)) continue;  // markers are never compared
      if (!limits.Found) {
        limits.Found = true;
        limits.Largest = limits.Smallest = v;
        limits.LargestTime = limits.SmallestTime = env.Sink->TimeText(step, false);
        continue;
      }
      if (v > limits.Largest) {
        limits.Largest = v;
        limits.LargestTime = env.Sink->TimeText(step, false);
      }
      if (v < limits.Smallest) {
        limits.Smallest = v;
        limits.SmallestTime = env.Sink->TimeText(step, false);
      }
    }
  }
  return limits;
}

}  // namespace korvi
