#pragma once
//! \class korvi::CJctControlValve
//! \brief The control valve junction type: a valve that holds a pressure or flow set point.

#include "model/junctions/jct_type.h"

namespace korvi {

class CJctControlValve : public CJctType {
 public:
  CJctControlValve();
  ~CJctControlValve() override;
};

}  // namespace korvi
