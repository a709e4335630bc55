#pragma once
//! \file
//! \brief Local-iteration failures: the list of iterations that stopped
//! without meeting their tolerance (the network solver retries on it and the
//! output shows it as warnings), and the monitor that stops an iteration that
//! no longer improves.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

//! One reported failure, identified by its object and code.
struct LocalIterationFailure {
  std::string Message;
  int16_t ObjectIndex = 0;  //!< -pipe, +junction, 0 neither
  int16_t Code = 0;         //!< 3xx stopped improving, 2xx iteration limit
  float Error = 0.0f;
  float Tolerance = 0.0f;
};

class LocalIterationFailures {
 public:
  //! Number of the pipe or junction in messages (index -> drawn number);
  //! null shows the index.
  using NumberOf = int32_t (*)(int16_t objectIndex, const void* data);
  void SetNumbering(NumberOf numberOf, const void* data) {
    numberOf_ = numberOf;
    data_ = data;
  }

  //! Add an entry, or update the entry of the same object and code unless
  //! the new error is smaller.  \p hasTolerance false leaves error and
  //! tolerance out of the message.
  void Report(int16_t objectIndex, const char* what, int16_t code, double error, double tolerance,
              bool hasTolerance = true);
  //! The monitor step: \p counter -1 before the first monitored pass; comes
  //! back -2 (iteration to stop, failure reported) after the 21st pass in a
  //! row that does not improve on \p best.
  void Monitor(int16_t objectIndex, const char* what, int16_t code, double error, double tolerance, int16_t& counter,
               double& best);

  const std::vector<LocalIterationFailure>& Entries() const { return entries_; }
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }
  void Truncate(std::size_t count) {
    if (count < entries_.size()) entries_.resize(count);
  }

 private:
  std::vector<LocalIterationFailure> entries_;
  NumberOf numberOf_ = nullptr;
  const void* data_ = nullptr;
};

}  // namespace korvi
