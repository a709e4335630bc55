#pragma once
//! \class korvi::CJctReliefValve
//! \brief The relief valve junction type: a valve that opens above a set pressure.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctReliefValve : public CJctType {
 public:
  CJctReliefValve();
  ~CJctReliefValve() override;
};

}  // namespace korvi
