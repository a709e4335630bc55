#pragma once
//! \class korvi::CJctTank
//! \brief The tank junction type: a pressure and temperature boundary with per-pipe connection depths and losses.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctTank : public CJctType {
 public:
  CJctTank();
  ~CJctTank() override;
};

}  // namespace korvi
