#pragma once
//! \class korvi::CJctThreeWayValve
//! \brief The three-way valve junction type: a valve with three fixed pipe slots.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctThreeWayValve : public CJctType {
 public:
  CJctThreeWayValve();
  ~CJctThreeWayValve() override;
};

}  // namespace korvi
