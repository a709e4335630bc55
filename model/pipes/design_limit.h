#pragma once
//! \class korvi::CDesignLimit
//! \brief One design limit of a pipe: a minimum or maximum value of a pipe
//! output parameter, tested against the results as a design alert.

#include <cstdint>
#include <string>

namespace korvi {

class CDesignLimit {
 public:
  int16_t Parameter = 0;  //!< pipe output parameter id (catalogue index)
  int16_t MinMax = 0;     //!< 1 minimum, 2 maximum
  float Value = 0.0f;     //!< in Units
  std::string Units;
};

}  // namespace korvi
