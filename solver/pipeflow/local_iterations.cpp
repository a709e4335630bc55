#include "solver/pipeflow/local_iterations.h"

#include <cstdio>
#include <cstdlib>

namespace korvi {

namespace {
std::string Scientific5(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4E", v);
  return buf;
}
}  // namespace

void LocalIterationFailures::Report(int16_t objectIndex, const char* what, int16_t code, double error,
                                    double tolerance, bool hasTolerance) {
  LocalIterationFailure* entry = nullptr;
  for (LocalIterationFailure& e : entries_) {
    if (e.ObjectIndex == objectIndex && e.Code == code) {
      entry = &e;
      break;
    }
  }
  if (entry != nullptr && static_cast<float>(error) < entry->Error) return;
  std::string msg;
  if (objectIndex != 0) {
    const int32_t number = numberOf_ != nullptr ? numberOf_(objectIndex, data_) : std::abs(objectIndex);
    msg = (objectIndex < 0 ? "Pipe " : "Junction ") + std::to_string(number);
  }
  msg += " ";
  msg += what;
  msg += " calculation";
  msg += code >= 300 ? " failed to continue towards convergence." : " exceeded maximum local iteration limit.";
  if (hasTolerance) msg += " Error value = " + Scientific5(error) + ", Tolerance = " + Scientific5(tolerance);
  msg += " (Code #" + std::to_string(code) + ")";
  if (entry == nullptr) {
    entries_.push_back({});
    entry = &entries_.back();
  }
  entry->Message = std::move(msg);
  entry->ObjectIndex = objectIndex;
  entry->Code = code;
  entry->Error = static_cast<float>(error);
  entry->Tolerance = static_cast<float>(tolerance);
}

void LocalIterationFailures::Monitor(int16_t objectIndex, const char* what, int16_t code, double error,
                                     double tolerance, int16_t& counter, double& best) {
  if (counter < 0 || error < best) {
    best = error;
    counter = 0;
  } else if (counter < 20) {
    ++counter;
  } else {
    Report(objectIndex, what, code, error, tolerance);
    counter = -2;
  }
}

}  // namespace korvi
