#pragma once
//! \file
//! \brief A pipe end whose solved state sits on a limit of the run's property
//! range, recorded so the run can warn.

#include <cstdint>

namespace korvi {

struct ClampedPipeEnd {
  int16_t Pipe = 0;
  int16_t End = 0;  //!< 1 or 2
};

}  // namespace korvi
